#include "GermanDesktopTest.h"

#include <clocale>

#include <QCoreApplication>
#include <QTest>

#include "VirtualTimeWindow.h"

void GermanDesktopTest::initTestCase() {
    // The tests run as on a German desktop (LANG in Tests.cmake), where the
    // C library writes "3,5" until the program sets the widgets up.
    if (qEnvironmentVariable("LANG").startsWith(QStringLiteral("de_DE"))) {
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }
    german_ = std::make_unique<maischtakt::GermanLocale>(*QCoreApplication::instance());
    font_ = VirtualTimeWindow::LoadTheProgramsFont();
}
