#include "qt/LayoutFont.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtGlobal>

namespace maischtakt {

namespace {

// The styles the window draws in: its texts and its bold captions.
constexpr const char* kFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};

bool LoadFrom(const QString& folder) {
    bool all = true;
    for (const char* file : kFiles) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        all = QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0 && all;
    }
    return all;
}

} // namespace

LayoutFont::LayoutFont(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (LoadFrom(folder)) {
            folder_ = folder;
            break;
        }
    }
    const QFont font(QString::fromLatin1(kFamily), kPoints);
    QApplication::setFont(font);
    inUse_ = QFontInfo(font).family() == QString::fromLatin1(kFamily);
    if (!inUse_) {
        qWarning("Schrift %s fehlt (Paket fonts-liberation2): Texte des Fensters können abgeschnitten sein.", kFamily);
    }
}

QFont LayoutFont::At(int points) {
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

} // namespace maischtakt
