#include "kbh/KbhDatabase.h"
#include "kbh/SqliteKbhDatabase.h"

// The one symbol the library maischtakt-kbh.so shows; everything else in it
// stays hidden.
extern "C" __attribute__((visibility("default"))) maischtakt::KbhDatabase* maischtakt_make_kbh_database(
    maischtakt::Dialogs& dialogs) {
    return new maischtakt::SqliteKbhDatabase(dialogs);
}
