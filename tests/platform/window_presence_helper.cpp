// For the window presence tests: a second program that announces a window under
// each title it is given, prints "ready" once they are all announced, and prints
// each word it is sent. "quit" ends it.

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_presence.h"

namespace {

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<platform::window_presence::Announcement>> windows;
    for (int i = 1; i < argc; ++i) {
        const std::string title = argv[i];
        auto window = std::make_unique<platform::window_presence::Announcement>();
        window->on_show([title] { say("show " + title); });
        window->on_close([title] { say("close " + title); });
        window->on_quit([] { QCoreApplication::quit(); });
        if (!window->announce(title)) {
            say("taken " + title);
            return 2;
        }
        windows.push_back(std::move(window));
    }
    say("ready");
    return app.exec();
}
