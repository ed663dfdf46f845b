#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace maischtakt {

// The window has a fixed size and was laid out for one font, Liberation
// Sans (Arial's metrics). Start-up loads its files from the installation,
// where the build puts them, and makes it the application's font, so every
// machine draws the same layout whatever fonts its desktop has. Made right
// after the application and before the first widget.
class LayoutFont {
public:
    static constexpr const char* kFamily = "Liberation Sans";
    // The folder of the font files below an installation folder.
    static constexpr const char* kFolder = "Fonts";
    // The point size of every control.
    static constexpr int kPoints = 9;

    // Looks for the font files in each folder in turn; the system's own
    // copy of the font, if any, serves when no folder holds them.
    explicit LayoutFont(const QStringList& folders);

    // The folder the files came from; empty when none held them.
    const QString& Folder() const { return folder_; }
    // False when the font is neither in the folders nor on the system: the
    // window then draws in a wider font and its texts may be cut off.
    bool InUse() const { return inUse_; }

    // The application's font at another size: what the window, its grid and
    // its message boxes draw in.
    static QFont At(int points);

private:
    QString folder_;
    bool inUse_ = false;
};

} // namespace maischtakt
