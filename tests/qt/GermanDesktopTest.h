#pragma once

#include <memory>

#include <QObject>

#include "qt/GermanLocale.h"
#include "qt/LayoutFont.h"

// The base of the test classes that show the window: their tests run as the
// program's own do on a German desktop, with German widgets whose numbers
// keep the point and in the font the window was laid out for, both made in
// initTestCase, before the first window.
class GermanDesktopTest : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase();

protected:
    std::unique_ptr<maischtakt::GermanLocale> german_;
    std::unique_ptr<maischtakt::LayoutFont> font_;
};
