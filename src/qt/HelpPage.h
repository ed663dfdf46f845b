#pragma once

#include <filesystem>

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace maischtakt {

class Browser;

// The page "Hilfe": the help document of the installation, with the version
// check's result (VersionCheckResult), the build text (BuildField) and the debug access code
// (DebugCodeField) over its top right corner. Links within the help stay on the
// page; links to the web open in the user's browser.
class HelpPage : public QWidget {
    Q_OBJECT
public:
    HelpPage(std::filesystem::path helpFile, Browser& browser, QWidget* parent = nullptr);

    // Reads the help document again, as it is on the disk now.
    void Reload();

private:
    void FollowLink(const QUrl& link);

    std::filesystem::path helpFile_;
    Browser& browser_;
    QTextBrowser* view_;
};

} // namespace maischtakt
