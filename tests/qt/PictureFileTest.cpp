/*
 * Checks the picture reader on three kinds of file: installed bitmaps, a picture whose content
 * contradicts its name, and files that yield none. The first test must stay first, because it also
 * proves that reading bitmaps loads no image plugin into the process.
 */
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "qt/PictureFile.h"

namespace maischtakt {

namespace {

// The image plugins this process has loaded, from its memory map.
bool AnyImagePluginLoaded() {
    // Linux lists each mapped library there with its path, and Qt keeps its image plugins in a
    // folder named imageformats.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    // First in the run: nothing has read a picture before.
    void readsThePicturesOfTheInstallationWithoutTheImagePlugins() {
        for (const char* name : {"Graphics/Feuer.bmp", "Graphics/btn-start.bmp", "Graphics/Alarm-aus.bmp"}) {
            const QPixmap picture = PictureFile::Read(QStringLiteral(MAISCHTAKT_DATA_DIR "/") + QLatin1String(name));
            QVERIFY2(!picture.isNull(), name);
        }
        QVERIFY(!AnyImagePluginLoaded());
    }

    void readsAPictureThatIsNotWhatItsNameSays() {
        const QTemporaryDir temp;
        QImage drawn(7, 5, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        const QString path = temp.filePath(QStringLiteral("Feuer.bmp"));
        // PNG content under a .bmp name: the reader must go by the bytes.
        QVERIFY(drawn.save(path, "PNG"));
        const QPixmap picture = PictureFile::Read(path);
        QCOMPARE(picture.size(), QSize(7, 5));
        QCOMPARE(picture.toImage().pixelColor(3, 2), QColor(Qt::red));
    }

    void givesNoPictureForAMissingOrUnreadableFile() {
        const QTemporaryDir temp;
        QVERIFY(PictureFile::Read(temp.filePath(QStringLiteral("fehlt.bmp"))).isNull());
        const QString garbage = temp.filePath(QStringLiteral("kaputt.bmp"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Starts with the BMP signature, but no valid header follows.
        file.write("BM kein Bild");
        file.close();
        QVERIFY(PictureFile::Read(garbage).isNull());
    }
};

} // namespace maischtakt

// QPixmap needs a GUI application, which the guiless main would not create.
QTEST_MAIN(maischtakt::PictureFileTest)
#include "PictureFileTest.moc"
