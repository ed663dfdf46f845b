#include "qt/GermanLocale.h"

#include <clocale>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace maischtakt {

GermanLocale::GermanLocale(QCoreApplication& application) {
    // The program's own numbers are formatted by the C library, as in
    // "64.8 °C" and "1.5000": a German desktop would turn them into "64,8".
    std::setlocale(LC_NUMERIC, "C");

    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(german);

    // "qt_de" gathers the German catalogues of every Qt module.
    loaded_ = translator_.load(german, QStringLiteral("qt"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded_) {
        application.installTranslator(&translator_);
    }
}

} // namespace maischtakt
