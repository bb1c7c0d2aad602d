#pragma once
// Command words between the suite's programs ("qdump", "qexit", "qtmpdone") over a
// per-user local socket named after application and topic; the stand-in for the
// desktop's DDE execute. Needs a running Qt event loop (QCoreApplication or
// QApplication) in both programs.
//
// The sockets lie in a folder only their owner can create files in: the user's
// runtime folder ($XDG_RUNTIME_DIR/tesselt-<suite folder checksum>) when the
// system gives one, else "channel" in the suite data folder, and when that is too
// deep for a socket path, /tmp/tesselt-<user id>-<suite folder checksum>. Every
// socket path fits the system's limit whatever the suite data folder. Programs (and tests)
// running with different TESSELT_HOME folders never meet. Each end refuses a peer
// that runs as another user.
//
// A server bounds what its clients may hold of it: a few connections at a time,
// one short line each, sent within a few seconds. When the system has no
// descriptor left for a new connection the server says so once in its log, keeps
// its socket and takes the waiting clients as soon as a descriptor is free.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TimerService;
}

namespace platform::local_channel {

// What one server allows its clients.
struct Limits {
    int max_connections = 32;           // connections open at once; one more is closed at once
    std::size_t max_line_bytes = 4096;  // a command line longer than this is refused and closed
    int idle_ms = 10000;                // a connection that sends no whole line within this is closed
    int retry_ms = 500;                 // after running out of descriptors, the next try to accept
};

// The server side of one application and topic.
class Server {
public:
    Server(std::string app, std::string topic);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // False when another program already serves this application and topic (the
    // second-instance test) or the socket cannot be made.
    bool listen();
    bool listening() const;
    // After a listen() that failed: true when another program serves this
    // application and topic, false when the channel itself failed (no socket
    // folder, no socket), which is never another instance.
    bool served_elsewhere() const { return served_elsewhere_; }
    // Command words compare without regard to case; an unknown word is refused
    // unless on_other is set.
    void on(const std::string& command, std::function<void()> handler);
    // Accepts every word that has no handler of its own and hands it over, lower-cased.
    void on_other(std::function<void(const std::string&)> handler);
    // A word answered with a text (one line; line breaks are dropped) rather than "ok".
    void on_query(const std::string& word, std::function<std::string()> answer);

    const std::string& name() const { return name_; }

    // Before listen(): other limits (tests), the timer service that runs the idle
    // and retry timers (a Qt one of its own unless given), and where a problem of
    // the server is reported (standard error unless given).
    void set_limits(const Limits& limits);
    void set_timer_service(TimerService& timers);
    void on_problem(std::function<void(const std::string&)> report);
    // Connections open now.
    int open_connections() const;
    // Accepting waits for a free descriptor.
    bool accept_paused() const;

    struct Handlers {
        std::map<std::string, std::function<void()>> commands;
        std::map<std::string, std::function<std::string()>> queries;
        std::function<void(const std::string&)> other;
    };
    // The listening socket and its connections (local_channel.cpp).
    struct Listener;

private:
    std::string app_, topic_, name_;
    bool served_elsewhere_ = false;
    std::shared_ptr<Handlers> handlers_;
    std::shared_ptr<Listener> listener_;
};

// Sends one command word and waits for the server's answer, serving this program's
// own events (timers, its own server) meanwhile, so exchanges may nest: a handler
// may itself execute a command on the program that is waiting for it.
// True when the server ran a handler for the word; false when no server answers,
// the word is unknown, or timeout_ms passes.
bool execute(const std::string& app, const std::string& topic, const std::string& command,
             int timeout_ms = 5000);

// Asks a server one word and returns its answer: the text of a query word, "ok" for a
// command word it ran. Nothing when no server answers, the word is unknown, or
// timeout_ms passes. Events are served while waiting, as for execute.
std::optional<std::string> query(const std::string& app, const std::string& topic, const std::string& word,
                                 int timeout_ms = 5000);
// The same, addressed by socket name (as servers_of_topic lists them).
std::optional<std::string> query_server(const std::string& name, const std::string& word, int timeout_ms = 5000);

bool is_running(const std::string& app, const std::string& topic);

// The socket used for an application and topic: its full path in socket_folder().
// Long names keep their first letters and a checksum of the whole, so two long
// names stay apart.
std::string server_name(const std::string& app, const std::string& topic);

// The folder of this user's sockets (see above). Made owner-only on first use;
// when it belongs to another user or cannot be made so, no server listens and no
// client connects.
std::filesystem::path socket_folder();

// The socket names of every server of this user and suite data folder on that
// topic, whatever their application; some may be left by programs that ended.
std::vector<std::string> servers_of_topic(const std::string& topic);

}  // namespace platform::local_channel
