#pragma once
// Command words between the suite's programs ("qdump", "qexit", "qtmpdone") over a
// per-user local socket named after application and topic; the stand-in for the
// desktop's DDE execute. Needs a running Qt event loop (QCoreApplication or
// QApplication) in both programs.
//
// The socket's name also carries the suite data folder, so programs (and tests)
// running with different TESSELT_HOME folders never meet.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLocalServer;

namespace platform::local_channel {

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
    // Command words compare without regard to case; an unknown word is refused
    // unless on_other is set.
    void on(const std::string& command, std::function<void()> handler);
    // Accepts every word that has no handler of its own and hands it over, lower-cased.
    void on_other(std::function<void(const std::string&)> handler);
    // A word answered with a text (one line; line breaks are dropped) rather than "ok".
    void on_query(const std::string& word, std::function<std::string()> answer);

    const std::string& name() const { return name_; }

    struct Handlers {
        std::map<std::string, std::function<void()>> commands;
        std::map<std::string, std::function<std::string()>> queries;
        std::function<void(const std::string&)> other;
    };

private:
    std::string app_, topic_, name_;
    std::shared_ptr<Handlers> handlers_;
    std::unique_ptr<QLocalServer> server_;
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

// The socket name used for an application and topic. Long names keep their first
// letters and a checksum of the whole, so two long names stay apart.
std::string server_name(const std::string& app, const std::string& topic);

// The socket names of every server of this user and suite data folder on that
// topic, whatever their application; some may be left by programs that ended.
std::vector<std::string> servers_of_topic(const std::string& topic);

}  // namespace platform::local_channel
