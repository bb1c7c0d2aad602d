#pragma once
// An HTTP/1.0 server for the updater tests, on 127.0.0.1 only.
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <map>
#include <string>
#include <vector>

namespace updater_test {

// Serves fixed bodies over HTTP/1.0 on 127.0.0.1 only; unknown paths get 404.
class Loopback_Server {
public:
    Loopback_Server() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                if (socket->bytesAvailable() > 0) answer(socket);
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/updates/"; }
    std::map<std::string, std::string> files;  // by path below /updates/
    std::vector<std::string> requests;

private:
    void answer(QTcpSocket* socket) {
        pending_[socket] += socket->readAll().toStdString();
        const std::string& request = pending_[socket];
        if (request.find("\r\n\r\n") == std::string::npos) return;
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        requests.push_back(path);
        pending_.erase(socket);
        const std::string prefix = "/updates/";
        // A file is served by the name as asked, or as a web server decodes it (a name
        // outside ASCII arrives percent-encoded).
        auto found = files.end();
        if (path.rfind(prefix, 0) == 0) {
            const std::string asked = path.substr(prefix.size());
            found = files.find(asked);
            if (found == files.end())
                found = files.find(QUrl::fromPercentEncoding(QByteArray::fromStdString(asked)).toStdString());
        }
        const std::string body = found == files.end() ? "<html>not found</html>" : found->second;
        const std::string status = found == files.end() ? "404 Not Found" : "200 OK";
        const std::string head = "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        socket->write(QByteArray::fromStdString(head + body));
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    std::map<QTcpSocket*, std::string> pending_;
};

}  // namespace updater_test
