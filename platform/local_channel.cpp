#include "platform/local_channel.h"

#include <QEventLoop>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/descriptor_shortage.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "platform/timer_service.h"

namespace platform::local_channel {
namespace fs = std::filesystem;
namespace {

constexpr char answer_done[] = "ok";
constexpr char answer_refused[] = "unknown";
// Marks a query's answer, so a text "ok" or "unknown" is never taken for the others.
constexpr char answer_text_mark = '=';
constexpr std::size_t name_part_limit = 24;
constexpr int idle_check_ms = 1000;
constexpr int listen_backlog = 64;

// FNV-1a: the same in every program of the suite, unlike std::hash.
std::string checksum(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", hash);
    return buffer;
}

// Letters, digits, "." and "-" only, lower case, limited in length: socket paths are short.
std::string name_part(const std::string& s) {
    std::string part;
    for (char c : text::lcase(s)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        part += plain ? c : '_';
    }
    if (part.size() <= name_part_limit) return part;
    const std::string sum = checksum(text::lcase(s));
    return part.substr(0, name_part_limit - sum.size() - 1) + "-" + sum;
}

// A folder of this user that nobody else may enter or write in.
bool owner_only_folder(const fs::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Makes the socket folder, or tightens one of this user's that others could write
// in; a folder (or anything else) of another user under that name is not used.
bool prepare_socket_folder() {
    const fs::path folder = socket_folder();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
    return true;
}

// The program at the other end of a connected socket runs as this user.
bool peer_is_this_user(int descriptor) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == ::geteuid();
}

bool fits_socket_address(const std::string& path) { return path.size() < sizeof(sockaddr_un{}.sun_path); }

// Every socket name of the channel (two name parts and a dash) fits under folder.
bool leaves_room_for_sockets(const fs::path& folder) {
    return fits_socket_address(folder.string() + "/" + std::string(2 * name_part_limit + 1, 'x'));
}

void report_to_stderr(const std::string& problem) { std::fprintf(stderr, "%s\n", problem.c_str()); }

}  // namespace

// The listening socket and the connections it took; shared with the callbacks of
// connections that may outlive the server while a handler runs.
struct Server::Listener {
    int descriptor = -1;
    std::string path;
    ino_t inode = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    Limits limits;
    TimerService* timers = nullptr;
    std::unique_ptr<TimerService> own_timers;
    std::function<void(const std::string&)> report = report_to_stderr;
    std::shared_ptr<Handlers> handlers;
    int retry_timer = 0;
    int idle_timer = 0;
    bool paused = false;
    Descriptor_Shortage shortage;
    struct Connection {
        int waited_ms = 0;
        bool has_line = false;
    };
    std::map<QLocalSocket*, Connection> connections;

    ~Listener() {
        if (timers != nullptr) {
            timers->stop(retry_timer);
            timers->stop(idle_timer);
        }
        notifier.reset();
        if (descriptor >= 0) ::close(descriptor);
        // The socket file goes with the server, unless another has taken its name since.
        struct stat info {};
        if (!path.empty() && ::lstat(path.c_str(), &info) == 0 && info.st_ino == inode) ::unlink(path.c_str());
    }
};

namespace {

using Listener = Server::Listener;

void close_connection(QLocalSocket* socket) {
    QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
    socket->abort();
    socket->deleteLater();
}

void serve(QLocalSocket* socket, const std::shared_ptr<Listener>& listener) {
    // One command per connection; a handler may wait, so take the line once.
    const std::shared_ptr<Server::Handlers> handlers = listener->handlers;
    const std::size_t max_line = listener->limits.max_line_bytes;
    std::weak_ptr<Listener> weak = listener;
    // What the client sends beyond one line's length is left with the system.
    socket->setReadBufferSize(static_cast<qint64>(max_line) + 1);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QObject::destroyed, [weak, socket] {
        if (auto owner = weak.lock()) owner->connections.erase(socket);
    });
    auto read_command = [socket, handlers, max_line, weak] {
        if (!socket->canReadLine()) {
            // No line end within the length of a command: not a command.
            if (static_cast<std::size_t>(socket->bytesAvailable()) > max_line) close_connection(socket);
            return;
        }
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        const QByteArray line = socket->readLine(static_cast<qint64>(max_line) + 1);
        if (!line.endsWith('\n')) {
            close_connection(socket);
            return;
        }
        if (auto owner = weak.lock()) owner->connections[socket].has_line = true;
        std::string command = text::lcase(line.trimmed().toStdString());
        QPointer<QLocalSocket> alive(socket);
        std::string answer = answer_refused;
        if (auto query = handlers->queries.find(command); query != handlers->queries.end()) {
            std::function<std::string()> handler = query->second;  // the handler may replace the table
            std::string text = handler();
            std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
            answer = answer_text_mark + text;
        } else if (auto found = handlers->commands.find(command); found != handlers->commands.end()) {
            std::function<void()> handler = found->second;
            handler();
            answer = answer_done;
        } else if (handlers->other) {
            std::function<void(const std::string&)> handler = handlers->other;
            handler(command);
            answer = answer_done;
        }
        if (!alive) return;
        socket->write(QByteArray::fromStdString(answer + "\n"));
        socket->flush();
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read_command);
    read_command();
}

void accept_waiting(const std::shared_ptr<Listener>& listener);

// Out of descriptors: the clients wait in the system's queue until one is free.
void pause_accepting(const std::shared_ptr<Listener>& listener, int error_number) {
    listener->shortage.began([&] {
        listener->report("local channel " + listener->path + ": a new connection could not be taken (" +
                         std::strerror(error_number) + "); it is taken as soon as a descriptor is free");
    });
    listener->paused = true;
    listener->notifier->setEnabled(false);
    listener->timers->stop(listener->retry_timer);
    std::weak_ptr<Listener> weak = listener;
    listener->retry_timer = listener->timers->start(listener->limits.retry_ms, [weak] {
        auto owner = weak.lock();
        if (!owner) return;
        owner->timers->stop(owner->retry_timer);
        owner->retry_timer = 0;
        owner->paused = false;
        owner->notifier->setEnabled(true);
        accept_waiting(owner);
    });
}

void accept_waiting(const std::shared_ptr<Listener>& listener) {
    if (listener->paused) return;
    for (;;) {
        const int descriptor = ::accept4(listener->descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            const int error_number = errno;
            if (error_number == EINTR || error_number == ECONNABORTED) continue;
            if (Descriptor_Shortage::is_shortage(error_number)) {
                pause_accepting(listener, error_number);
                return;
            }
            // The queue is empty (or the error passes): every waiting client was taken.
            listener->shortage.ended(
                [&] { listener->report("local channel " + listener->path + ": taking connections again"); });
            return;
        }
        if (!peer_is_this_user(descriptor) ||
            static_cast<int>(listener->connections.size()) >= listener->limits.max_connections) {
            ::close(descriptor);
            continue;
        }
        auto* socket = new QLocalSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        listener->connections[socket] = {};
        serve(socket, listener);
    }
}

// Connections that have not sent their line within the idle time are closed.
void close_idle(Listener& listener, int elapsed_ms) {
    std::vector<QLocalSocket*> idle;
    for (auto& [socket, connection] : listener.connections) {
        if (connection.has_line) continue;
        connection.waited_ms += elapsed_ms;
        if (connection.waited_ms >= listener.limits.idle_ms) idle.push_back(socket);
    }
    for (QLocalSocket* socket : idle) {
        listener.connections.erase(socket);
        close_connection(socket);
    }
}

// One word to the server of that socket name; its raw answer line.
std::optional<std::string> exchange(const std::string& name, const std::string& word, int timeout_ms) {
    if (!owner_only_folder(fs::path(name).parent_path())) return std::nullopt;
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    std::optional<std::string> answer;
    bool stranger = false;

    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (stranger || answer || !socket.canReadLine()) return;
        answer = socket.readLine().trimmed().toStdString();
        loop.quit();
    });

    const QByteArray line = QByteArray::fromStdString(word + "\n");
    bool sent = false;
    auto send = [&] {
        if (sent) return;
        sent = true;
        // A program of another user gets no word of ours.
        if (!peer_is_this_user(static_cast<int>(socket.socketDescriptor()))) {
            stranger = true;
            loop.quit();
            return;
        }
        socket.write(line);
        socket.flush();
    };
    QObject::connect(&socket, &QLocalSocket::connected, &loop, send);

    socket.connectToServer(QString::fromStdString(name));
    if (socket.state() == QLocalSocket::UnconnectedState) return std::nullopt;
    if (socket.state() == QLocalSocket::ConnectedState) send();
    timeout.start(timeout_ms);
    if (!stranger && !answer && socket.state() != QLocalSocket::UnconnectedState) loop.exec();
    // The answer may have arrived together with the server's disconnect.
    if (!stranger && !answer && socket.canReadLine()) answer = socket.readLine().trimmed().toStdString();
    socket.abort();
    if (stranger) return std::nullopt;
    return answer;
}

}  // namespace

fs::path socket_folder() {
    const std::string suite = suite_data_folder().string();
    const std::string short_name = "tesselt-" + checksum(suite);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        const fs::path folder = fs::path(runtime) / short_name;
        if (owner_only_folder(runtime) && leaves_room_for_sockets(folder)) return folder;
    }
    const fs::path own = fs::path(suite) / "channel";
    if (leaves_room_for_sockets(own)) return own;
    // A data folder too deep for any socket path: a folder of this user's own in
    // the system's temporary folder, named after the data folder. The folder is
    // made owner-only, and one that another user made first is never used.
    return fs::path("/tmp") / ("tesselt-" + std::to_string(::geteuid()) + "-" + checksum(suite));
}

std::string server_name(const std::string& app, const std::string& topic) {
    return (socket_folder() / (name_part(app) + "-" + name_part(topic))).string();
}

Server::Server(std::string app, std::string topic)
    : app_(std::move(app)),
      topic_(std::move(topic)),
      name_(server_name(app_, topic_)),
      handlers_(std::make_shared<Handlers>()),
      listener_(std::make_shared<Listener>()) {}

Server::~Server() = default;

void Server::set_limits(const Limits& limits) { listener_->limits = limits; }

void Server::set_timer_service(TimerService& timers) {
    if (listener_->descriptor < 0) listener_->timers = &timers;
}

void Server::on_problem(std::function<void(const std::string&)> report) {
    listener_->report = report ? std::move(report) : report_to_stderr;
}

int Server::open_connections() const { return static_cast<int>(listener_->connections.size()); }

bool Server::accept_paused() const { return listener_->paused; }

bool Server::listen() {
    if (listening()) return true;
    served_elsewhere_ = false;
    if (!prepare_socket_folder()) {
        listener_->report("local channel: " + socket_folder().string() +
                          " is not a folder of this user only; no channel is served");
        return false;
    }
    if (!fits_socket_address(name_)) {
        listener_->report("local channel: the socket path " + name_ + " is too long");
        return false;
    }
    // A socket that answers here is another running program's (of this user: a
    // stranger's answer is not taken, and its socket is replaced).
    if (is_running(app_, topic_)) {
        served_elsewhere_ = true;
        return false;
    }

    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        listener_->report("local channel " + name_ + ": no socket (" + std::strerror(errno) + ")");
        return false;
    }
    // A socket file left by a program that ended without closing it.
    struct stat info {};
    if (::lstat(name_.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(name_.c_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name_.c_str(), name_.size() + 1);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(name_.c_str(), 0600) != 0 || ::listen(descriptor, listen_backlog) != 0 ||
        ::lstat(name_.c_str(), &info) != 0) {
        listener_->report("local channel " + name_ + ": cannot listen (" + std::strerror(errno) + ")");
        ::close(descriptor);
        return false;
    }

    Listener& listener = *listener_;
    listener.descriptor = descriptor;
    listener.path = name_;
    listener.inode = info.st_ino;
    listener.handlers = handlers_;
    if (listener.timers == nullptr) {
        listener.own_timers = std::make_unique<QtTimerService>();
        listener.timers = listener.own_timers.get();
    }
    listener.notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    std::weak_ptr<Listener> weak = listener_;
    QObject::connect(listener.notifier.get(), &QSocketNotifier::activated, listener.notifier.get(), [weak] {
        if (auto owner = weak.lock()) accept_waiting(owner);
    });
    const int tick = std::min(idle_check_ms, std::max(1, listener.limits.idle_ms));
    listener.idle_timer = listener.timers->start(tick, [weak, tick] {
        if (auto owner = weak.lock()) close_idle(*owner, tick);
    });
    return true;
}

bool Server::listening() const { return listener_->descriptor >= 0; }

void Server::on(const std::string& command, std::function<void()> handler) {
    handlers_->commands[text::lcase(command)] = std::move(handler);
}

void Server::on_other(std::function<void(const std::string&)> handler) { handlers_->other = std::move(handler); }

void Server::on_query(const std::string& word, std::function<std::string()> answer) {
    handlers_->queries[text::lcase(word)] = std::move(answer);
}

bool execute(const std::string& app, const std::string& topic, const std::string& command, int timeout_ms) {
    std::optional<std::string> answer = exchange(server_name(app, topic), command, timeout_ms);
    return answer && (*answer == answer_done || answer->starts_with(answer_text_mark));
}

std::optional<std::string> query_server(const std::string& name, const std::string& word, int timeout_ms) {
    std::optional<std::string> answer = exchange(name, word, timeout_ms);
    if (!answer) return std::nullopt;
    if (answer->starts_with(answer_text_mark)) return answer->substr(1);
    if (*answer == answer_done) return *answer;
    return std::nullopt;
}

std::optional<std::string> query(const std::string& app, const std::string& topic, const std::string& word,
                                 int timeout_ms) {
    return query_server(server_name(app, topic), word, timeout_ms);
}

bool is_running(const std::string& app, const std::string& topic) {
    const std::string name = server_name(app, topic);
    if (!owner_only_folder(fs::path(name).parent_path())) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(name));
    bool connected = socket.waitForConnected(1000) && peer_is_this_user(static_cast<int>(socket.socketDescriptor()));
    socket.abort();
    return connected;
}

std::vector<std::string> servers_of_topic(const std::string& topic) {
    const std::string suffix = "-" + name_part(topic);
    std::vector<std::string> names;
    const fs::path folder = socket_folder();
    if (!owner_only_folder(folder)) return names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.ends_with(suffix)) names.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform::local_channel
