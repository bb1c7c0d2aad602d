#include "platform/ui/qt_desktop_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform::qt {

bool Qt_Desktop_Opener::open_url(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace platform::qt
