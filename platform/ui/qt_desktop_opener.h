#pragma once
// The desktop opener as Qt does it: the user's default handler for the URL.

#include "platform/desktop_opener.h"

namespace platform::qt {

class Qt_Desktop_Opener : public DesktopOpener {
protected:
    bool open_url(const std::string& url) override;
    bool open_local(const std::string& path) override;
};

}  // namespace platform::qt
