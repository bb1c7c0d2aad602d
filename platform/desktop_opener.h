#pragma once
// Opening a location with the desktop's own handler (the web browser for a web
// page). The GUI installs its Qt form at start (platform/ui/qt_desktop_opener.h),
// tests install ScriptedDesktopOpener. Until something is installed a request is
// written to stderr and refused.

#include <string>
#include <vector>

namespace platform {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // A web page in the user's browser. Only http and https addresses are passed
    // on: a location read from a file must not run a program or open a local file
    // by naming another scheme. False when refused or nothing took it.
    bool open_web(const std::string& address);
    // A file of ours (a page or text of the program folder) with the desktop's
    // handler for its kind. False when it is not an existing regular file or
    // nothing took it; then the user is told (No_Program_Text in a message box).
    bool open_file(const std::string& path);

protected:
    // The checked location, as a URL.
    virtual bool open_url(const std::string& url) = 0;
    // The checked file, as an absolute path.
    virtual bool open_local(const std::string& path) = 0;
};

// What the user is told when nothing opens an existing file of ours.
inline constexpr char No_Program_Title[] = "No Program Found";
std::string No_Program_Text(const std::string& path);

// True for an http or https address with a host (scheme in any case).
bool is_web_address(const std::string& address);

// Records every URL it was given and reports the result it was told to.
class ScriptedDesktopOpener : public DesktopOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& opened_files() const { return opened_files_; }
    void set_result(bool succeed) { succeed_ = succeed; }

protected:
    bool open_url(const std::string& url) override {
        opened_.push_back(url);
        return succeed_;
    }
    bool open_local(const std::string& path) override {
        opened_files_.push_back(path);
        return succeed_;
    }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> opened_files_;
    bool succeed_ = true;
};

DesktopOpener& desktop_opener();
// The caller keeps ownership; nullptr returns to the stderr fallback.
void set_desktop_opener(DesktopOpener* opener);

}  // namespace platform
