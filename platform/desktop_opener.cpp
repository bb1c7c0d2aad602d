/*
 * Checks a web address or a file path and then hands it to whichever opener is installed. The
 * public open_web and open_file do the checks and call the protected open_url and open_local, so
 * an implementation is given only locations that passed. One process-wide pointer holds the
 * installed opener; while it is null, desktop_opener() returns a static fallback instead.
 */
#include "platform/desktop_opener.h"

#include <QString>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/message_box.h"

namespace platform {
namespace {

class StderrDesktopOpener : public DesktopOpener {
protected:
    bool open_url(const std::string& url) override {
        std::fprintf(stderr, "[open] %s\n", url.c_str());
        return false;
    }
    bool open_local(const std::string& path) override {
        std::fprintf(stderr, "[open] %s\n", path.c_str());
        return false;
    }
};

DesktopOpener*& installed() {
    static DesktopOpener* opener = nullptr;
    return opener;
}

// Gives an empty QUrl for whatever is refused, which is what both callers test for. Strict parsing
// makes a malformed address invalid instead of letting Qt repair it.
QUrl web_url(const std::string& address) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

}  // namespace

bool is_web_address(const std::string& address) { return !web_url(address).isEmpty(); }

bool DesktopOpener::open_web(const std::string& address) {
    const QUrl url = web_url(address);
    if (url.isEmpty()) return false;
    return open_url(url.toString(QUrl::FullyEncoded).toStdString());
}

bool DesktopOpener::open_file(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // A missing file or a folder is refused here without a message; the box below is only for an
    // existing file that nothing took.
    if (error || !std::filesystem::is_regular_file(absolute, error)) return false;
    if (open_local(absolute.string())) return true;
    // Every caller would otherwise leave the user with a menu item that does nothing.
    message_boxes().show(No_Program_Text(absolute.string()), No_Program_Title, MessageIcon::Warning,
                         MessageButtons::Ok);
    return false;
}

std::string No_Program_Text(const std::string& path) {
    std::string kind = std::filesystem::path(path).extension().string();
    // A name without an extension yields "this kind of"; "guide.html" yields ".html" in quotes.
    kind = kind.empty() ? "this kind of" : "\"" + kind + "\"";
    return "No program on this computer opens the file " + path + ".\r\n\r\nInstall a program that opens " + kind +
           " files, or open the file with a program of your own.";
}

DesktopOpener& desktop_opener() {
    static StderrDesktopOpener fallback;
    return installed() ? *installed() : fallback;
}

void set_desktop_opener(DesktopOpener* opener) { installed() = opener; }

}  // namespace platform
