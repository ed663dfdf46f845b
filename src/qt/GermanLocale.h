#pragma once

#include <QTranslator>

class QCoreApplication;

namespace maischtakt {

// The widgets speak German whatever the desktop's language: Qt's own texts
// (the file dialogs, the context menu of edits) come from Qt's German
// translations, and the widgets' locale is German. Numbers keep "." as the
// decimal separator all the same: the C library's number conversions, which
// the application has set to the desktop's language, go back to "C".
// Made right after the application and before the first widget; the
// translations hold for as long as this object lives.
class GermanLocale {
public:
    explicit GermanLocale(QCoreApplication& application);

    // False when Qt's German translations are not installed
    // (qt6-translations-l10n): Qt's own texts then stay English.
    bool TranslationsLoaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace maischtakt
