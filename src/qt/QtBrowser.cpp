/*
 * Hands the URL to the desktop through QDesktopServices, without reporting whether a page opened.
 */
#include "qt/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

#include "qt/Conversions.h"

namespace maischtakt {

void QtBrowser::OpenUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(ToQString(url))); }

} // namespace maischtakt
