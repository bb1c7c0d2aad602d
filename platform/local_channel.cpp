#include "platform/local_channel.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/text.h"

namespace platform::local_channel {
namespace {

constexpr char answer_done[] = "ok";
constexpr char answer_refused[] = "unknown";
// Marks a query's answer, so a text "ok" or "unknown" is never taken for the others.
constexpr char answer_text_mark = '=';
constexpr std::size_t name_part_limit = 24;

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

std::string name_prefix() {
    return "tesselt-" + std::to_string(::getuid()) + "-" + checksum(suite_data_folder().string()) + "-";
}

void serve(QLocalSocket* socket, const std::shared_ptr<Server::Handlers>& handlers) {
    // One command per connection; a handler may wait, so take the line once.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto read_command = [socket, handlers] {
        if (!socket->canReadLine()) return;
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        std::string command = text::lcase(socket->readLine().trimmed().toStdString());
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

// One word to the server of that socket name; its raw answer line.
std::optional<std::string> exchange(const std::string& name, const std::string& word, int timeout_ms) {
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    std::optional<std::string> answer;

    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (answer || !socket.canReadLine()) return;
        answer = socket.readLine().trimmed().toStdString();
        loop.quit();
    });

    const QByteArray line = QByteArray::fromStdString(word + "\n");
    bool sent = false;
    auto send = [&] {
        if (sent) return;
        sent = true;
        socket.write(line);
        socket.flush();
    };
    QObject::connect(&socket, &QLocalSocket::connected, &loop, send);

    socket.connectToServer(QString::fromStdString(name));
    if (socket.state() == QLocalSocket::UnconnectedState) return std::nullopt;
    if (socket.state() == QLocalSocket::ConnectedState) send();
    timeout.start(timeout_ms);
    if (!answer && socket.state() != QLocalSocket::UnconnectedState) loop.exec();
    // The answer may have arrived together with the server's disconnect.
    if (!answer && socket.canReadLine()) answer = socket.readLine().trimmed().toStdString();
    socket.abort();
    return answer;
}

}  // namespace

std::string server_name(const std::string& app, const std::string& topic) {
    return name_prefix() + name_part(app) + "-" + name_part(topic);
}

Server::Server(std::string app, std::string topic)
    : app_(std::move(app)),
      topic_(std::move(topic)),
      name_(server_name(app_, topic_)),
      handlers_(std::make_shared<Handlers>()) {}

Server::~Server() = default;

bool Server::listen() {
    if (listening()) return true;
    // Listening with user-only access replaces an existing socket, so ask first.
    if (is_running(app_, topic_)) return false;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QString name = QString::fromStdString(name_);
    if (!server->listen(name)) {
        // A socket file left by a program that ended without closing it.
        if (server->serverError() != QAbstractSocket::AddressInUseError) return false;
        QLocalServer::removeServer(name);
        if (!server->listen(name)) return false;
    }
    QLocalServer* raw = server.get();
    auto handlers = handlers_;
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw, handlers] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) {
            socket->setParent(nullptr);  // outlives the server while its handler runs
            serve(socket, handlers);
        }
    });
    server_ = std::move(server);
    return true;
}

bool Server::listening() const { return server_ && server_->isListening(); }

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
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(server_name(app, topic)));
    bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

std::vector<std::string> servers_of_topic(const std::string& topic) {
    // QLocalServer keeps a relative name's socket in the temporary folder.
    const std::string prefix = name_prefix();
    const std::string suffix = "-" + name_part(topic);
    std::vector<std::string> names;
    const QStringList entries = QDir(QDir::tempPath()).entryList(QDir::System | QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        std::string name = entry.toStdString();
        if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix))
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace platform::local_channel
