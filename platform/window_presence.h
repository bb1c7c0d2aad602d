#pragma once
// Finding, showing and closing another program's top-level window by its title:
// the stand-in for the desktop's window list. A program announces a window under
// its title, as a local-channel server whose application is the title and whose
// topic is "window"; it answers "show", "close" and "quit" with "ok" and "title"
// with the title. Others list the titles announced for the same user and suite
// data folder and post a word to a title. Titles compare without regard to case.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::local_channel {
class Server;
}

namespace platform::window_presence {

inline constexpr char Topic[] = "window";

// One announced window. Needs a running Qt event loop to answer.
class Announcement {
public:
    Announcement();
    ~Announcement();
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // What the window does on each word; an unset one only answers.
    void on_show(std::function<void()> handler) { show_ = std::move(handler); }
    void on_close(std::function<void()> handler) { close_ = std::move(handler); }
    void on_quit(std::function<void()> handler) { quit_ = std::move(handler); }

    // Announces the window under this title, withdrawing an earlier one (a window
    // whose caption changes announces the new title). False when another window
    // of this user and folder already has that title.
    bool announce(const std::string& title);
    void withdraw();
    const std::string& title() const { return title_; }

private:
    std::string title_;
    std::unique_ptr<local_channel::Server> server_;
    std::function<void()> show_, close_, quit_;
};

// The titles others announce for this user and suite data folder, newest
// announcement first; this process's own are left out, and so is a title whose
// program does not answer.
std::vector<std::string> list_titles();

// Sends a word ("show", "close", "quit") to the window of that title. False when
// nobody serves it or the word is unknown; nothing else happens then.
bool post(const std::string& title, const std::string& word);

}  // namespace platform::window_presence
