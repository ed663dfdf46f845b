/*
 * Appends each address to opened, keeping order and repeats.
 */
#include "platform/RecordingBrowser.h"

namespace maischtakt {

void RecordingBrowser::OpenUrl(const std::string& url) { opened.push_back(url); }

} // namespace maischtakt
