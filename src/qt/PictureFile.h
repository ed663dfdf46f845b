#pragma once

#include <QPixmap>
#include <QString>

namespace maischtakt {

// Reads a picture by the handler its file name's extension names (BMP, PNG,
// built into Qt). Left to find the format itself, Qt shows the file to every
// image plugin first, which loads all of them and their libraries; only a
// picture that is not what its name says goes that way here.
class PictureFile {
public:
    // A null pixmap when the file is missing or no handler reads it.
    static QPixmap Read(const QString& path);
};

} // namespace maischtakt
