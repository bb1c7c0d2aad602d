#include "platform/local_channel.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/text.h"

namespace platform::local_channel {
namespace {

constexpr char answer_done[] = "ok";
constexpr char answer_refused[] = "unknown";

// Letters, digits, "." and "-" only, lower case, limited in length: socket paths are short.
std::string name_part(const std::string& s) {
    std::string part;
    for (char c : text::lcase(s)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        part += plain ? c : '_';
        if (part.size() == 24) break;
    }
    return part;
}

// FNV-1a: the same in every program of the suite, unlike std::hash.
std::string folder_tag(const std::string& folder) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : folder) hash = (hash ^ c) * 16777619u;
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", hash);
    return buffer;
}

void serve(QLocalSocket* socket, const std::shared_ptr<std::map<std::string, std::function<void()>>>& handlers) {
    // One command per connection; a handler may wait, so take the line once.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto read_command = [socket, handlers] {
        if (!socket->canReadLine()) return;
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        std::string command = text::lcase(socket->readLine().trimmed().toStdString());
        QPointer<QLocalSocket> alive(socket);
        auto found = handlers->find(command);
        bool known = found != handlers->end();
        if (known) {
            std::function<void()> handler = found->second;  // the handler may replace the table
            handler();
        }
        if (!alive) return;
        socket->write(known ? answer_done : answer_refused);
        socket->write("\n");
        socket->flush();
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read_command);
    read_command();
}

}  // namespace

std::string server_name(const std::string& app, const std::string& topic) {
    return "tesselt-" + std::to_string(::getuid()) + "-" + folder_tag(suite_data_folder().string()) + "-" +
           name_part(app) + "-" + name_part(topic);
}

Server::Server(std::string app, std::string topic)
    : app_(std::move(app)),
      topic_(std::move(topic)),
      handlers_(std::make_shared<Handlers>()) {}

Server::~Server() = default;

bool Server::listen() {
    if (listening()) return true;
    // Listening with user-only access replaces an existing socket, so ask first.
    if (is_running(app_, topic_)) return false;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QString name = QString::fromStdString(server_name(app_, topic_));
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
    (*handlers_)[text::lcase(command)] = std::move(handler);
}

bool execute(const std::string& app, const std::string& topic, const std::string& command, int timeout_ms) {
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool answered = false;
    std::string answer;

    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (answered || !socket.canReadLine()) return;
        answer = socket.readLine().trimmed().toStdString();
        answered = true;
        loop.quit();
    });

    const QByteArray line = QByteArray::fromStdString(command + "\n");
    bool sent = false;
    auto send = [&] {
        if (sent) return;
        sent = true;
        socket.write(line);
        socket.flush();
    };
    QObject::connect(&socket, &QLocalSocket::connected, &loop, send);

    socket.connectToServer(QString::fromStdString(server_name(app, topic)));
    if (socket.state() == QLocalSocket::UnconnectedState) return false;
    if (socket.state() == QLocalSocket::ConnectedState) send();
    timeout.start(timeout_ms);
    if (!answered && socket.state() != QLocalSocket::UnconnectedState) loop.exec();
    socket.abort();
    return answered && answer == answer_done;
}

bool is_running(const std::string& app, const std::string& topic) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(server_name(app, topic)));
    bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

}  // namespace platform::local_channel
