/*
 * Passes URLs and file paths to QDesktopServices and returns its success flag.
 */
#include "platform/ui/qt_desktop_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform::qt {

bool Qt_Desktop_Opener::open_url(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool Qt_Desktop_Opener::open_local(const std::string& path) {
    // fromLocalFile keeps characters such as # in the path instead of parsing them.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace platform::qt
