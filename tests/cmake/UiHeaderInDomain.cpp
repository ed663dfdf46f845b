// Compiled with the domain's include path, where the window's objects lie
// above and out of sight: the build stops at this include. Compiled with the
// ui's include path, it builds.
#include "ui/MainForm.h"
