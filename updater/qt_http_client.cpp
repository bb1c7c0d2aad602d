#include "updater/http_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace updater {
namespace {
constexpr int kIdleLimitMs = 30000;
}

struct Qt_Http_Client::State {
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply{nullptr, [](QNetworkReply* r) {
                                                                         if (r) r->deleteLater();
                                                                     }};
    bool failed = false;

    // Runs a nested loop (no user input) until done() holds, the reply ends, or
    // no data arrives for the idle limit.
    template <class Done>
    void wait_for(QNetworkReply* r, Done done) {
        if (done() || r->isFinished()) return;
        QEventLoop loop;
        QTimer idle;
        idle.setSingleShot(true);
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
            failed = true;
            r->abort();
            loop.quit();
        });
        auto check = [&] {
            idle.start(kIdleLimitMs);
            if (done() || r->isFinished()) loop.quit();
        };
        QObject::connect(r, &QNetworkReply::readyRead, &loop, check);
        QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, check);
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        idle.start(kIdleLimitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QNetworkReply* start(const std::string& url) {
        QNetworkRequest request(QUrl(QString::fromStdString(url)));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        failed = false;
        return manager.get(request);
    }
};

Qt_Http_Client::Qt_Http_Client() : state_(new State) {}
Qt_Http_Client::~Qt_Http_Client() { delete state_; }

void Qt_Http_Client::set_proxy(const Proxy_Settings& settings) {
    if (!settings.named) {
        state_->manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    const QString text = QString::fromStdString(settings.proxy);
    const qsizetype colon = text.lastIndexOf(':');
    QString host = colon < 0 ? text : text.left(colon);
    const quint16 port = colon < 0 ? 8080 : text.mid(colon + 1).toUShort();
    state_->manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, port,
                                           QString::fromStdString(settings.user),
                                           QString::fromStdString(settings.password)));
}

std::optional<std::string> Qt_Http_Client::open_url(const std::string& url) {
    std::unique_ptr<QNetworkReply> reply(state_->start(url));
    constexpr auto limit = static_cast<qint64>(Max_Open_Url_Bytes);
    // Past the limit the reply stops reading from the network, and the wait ends.
    reply->setReadBufferSize(limit + 1);
    QNetworkReply* r = reply.get();
    state_->wait_for(r, [r] { return r->bytesAvailable() > limit; });
    if (reply->bytesAvailable() > limit) {
        reply->abort();
        return std::nullopt;
    }
    if (state_->failed || reply->error() != QNetworkReply::NoError) return std::nullopt;
    const QByteArray body = reply->readAll();
    return std::string(body.constData(), static_cast<size_t>(body.size()));
}

bool Qt_Http_Client::execute_get(const std::string& url) {
    state_->reply.reset(state_->start(url));
    return state_->reply != nullptr;
}

bool Qt_Http_Client::still_executing() {
    QNetworkReply* r = state_->reply.get();
    if (!r || r->isFinished() || state_->failed) return false;
    return !r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void Qt_Http_Client::wait() {
    QNetworkReply* r = state_->reply.get();
    if (!r) return;
    state_->wait_for(r, [r] { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid(); });
}

std::optional<std::string> Qt_Http_Client::get_header(const std::string& name) {
    QNetworkReply* r = state_->reply.get();
    if (!r || state_->failed) return std::nullopt;
    const QByteArray key = QByteArray::fromStdString(name);
    if (!r->hasRawHeader(key)) return std::nullopt;
    return r->rawHeader(key).toStdString();
}

std::string Qt_Http_Client::get_chunk(size_t max) {
    QNetworkReply* r = state_->reply.get();
    if (!r || state_->failed) return {};
    const auto wanted = static_cast<qint64>(max);
    state_->wait_for(r, [r, wanted] { return r->bytesAvailable() >= wanted; });
    const QByteArray chunk = r->read(wanted);
    return std::string(chunk.constData(), static_cast<size_t>(chunk.size()));
}

}  // namespace updater
