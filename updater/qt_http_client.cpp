/*
 * Runs HTTP GETs over QNetworkAccessManager and lets callers wait for them as if they were
 * blocking: State::wait_for spins a nested event loop until the data is there, the reply ends or a
 * limit strikes. open_url owns its reply for one call and collects the whole body. execute_get
 * stores a reply in State instead, and still_executing, wait, get_header and get_chunk work on
 * that one, so it has to come first. Both ways share failed and end, which start() resets for each
 * request.
 */
#include "updater/http_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/timer_service.h"

namespace updater {

struct Qt_Http_Client::State {
    QNetworkAccessManager manager;
    // deleteLater leaves the delete to the event loop, so a reply replaced during one of its own
    // signals is not destroyed under the emitter.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply{nullptr, [](QNetworkReply* r) {
                                                                         if (r) r->deleteLater();
                                                                     }};
    std::unique_ptr<platform::QtTimerService> own_timers;
    platform::TimerService* timers = nullptr;
    // Set only when a wait is stopped by a limit or cancel(); a network error shows in the reply's
    // error() instead.
    bool failed = false;
    Transfer_End end = Transfer_End::Complete;
    // Ends the wait going on now; empty while none is.
    std::function<void(Transfer_End)> stop_wait;

    // Runs a nested loop until done() holds, the reply ends, no data arrives for
    // the idle limit, deadline_ms pass (when given) or the transfer is cancelled.
    // Window events run meanwhile unless exclude_input.
    template <class Done>
    void wait_for(QNetworkReply* r, Done done, int deadline_ms, bool exclude_input) {
        // Asked before any loop starts: data already buffered or a reply already finished sends no
        // further signal, and the loop would sit until the idle limit.
        if (done() || r->isFinished()) return;
        QEventLoop loop;
        stop_wait = [this, r, &loop](Transfer_End why) {
            failed = true;
            end = why;
            r->abort();
            loop.quit();
        };
        int idle = timers->start(Idle_Limit_Ms, [this] { stop_wait(Transfer_End::Stalled); });
        const int deadline =
            deadline_ms > 0 ? timers->start(deadline_ms, [this] { stop_wait(Transfer_End::Timed_Out); }) : 0;
        // Runs for headers as well as data. For open_url done() also drains the reply, which keeps
        // its bounded read buffer from filling up and halting the transfer.
        auto check = [&] {
            // Data came: the idle limit counts from now.
            timers->stop(idle);
            idle = timers->start(Idle_Limit_Ms, [this] { stop_wait(Transfer_End::Stalled); });
            if (done() || r->isFinished()) loop.quit();
        };
        // With loop as the context object these connections vanish with it, so check cannot run
        // later on locals that are gone.
        QObject::connect(r, &QNetworkReply::readyRead, &loop, check);
        QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, check);
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(exclude_input ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
        timers->stop(idle);
        if (deadline) timers->stop(deadline);
        // The function refers to the local loop, so it must be empty before this returns; cancel()
        // tests for that.
        stop_wait = nullptr;
    }

    QNetworkReply* start(const std::string& url) {
        QNetworkRequest request(QUrl(QString::fromStdString(url)));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        failed = false;
        end = Transfer_End::Complete;
        return manager.get(request);
    }
};

Qt_Http_Client::Qt_Http_Client(platform::TimerService* timers) : state_(new State) {
    if (!timers) {
        state_->own_timers = std::make_unique<platform::QtTimerService>();
        timers = state_->own_timers.get();
    }
    state_->timers = timers;
}
Qt_Http_Client::~Qt_Http_Client() { delete state_; }

Transfer_End Qt_Http_Client::last_end() const { return state_->end; }

void Qt_Http_Client::cancel() {
    if (state_->stop_wait) state_->stop_wait(Transfer_End::Cancelled);
}

void Qt_Http_Client::set_proxy(const Proxy_Settings& settings) {
    // NoProxy is set outright because a manager without a proxy of its own follows the
    // application's.
    if (!settings.named) {
        state_->manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    const QString text = QString::fromStdString(settings.proxy);
    // "cache:3128" gives host "cache" and port 3128; "cache" alone gets port 8080.
    const qsizetype colon = text.lastIndexOf(':');
    QString host = colon < 0 ? text : text.left(colon);
    const quint16 port = colon < 0 ? 8080 : text.mid(colon + 1).toUShort();
    state_->manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, port,
                                           QString::fromStdString(settings.user),
                                           QString::fromStdString(settings.password)));
}

std::optional<std::string> Qt_Http_Client::open_url(const std::string& url) {
    std::unique_ptr<QNetworkReply> reply(state_->start(url));
    QNetworkReply* r = reply.get();
    // The body is taken out as it comes, so the reply's own buffer stays small and
    // the limit is met at its exact byte; past it nothing more is read.
    reply->setReadBufferSize(256 * 1024);
    std::string body;
    bool too_large = false;
    // Returning true ends the wait. A body of exactly 4194304 bytes still passes, one byte more is
    // too large.
    auto take = [r, &body, &too_large] {
        const QByteArray part = r->readAll();
        body.append(part.constData(), static_cast<size_t>(part.size()));
        too_large = too_large || body.size() > Max_Open_Url_Bytes;
        return too_large;
    };
    // The user may close the window meanwhile: that cancels the wait.
    state_->wait_for(r, take, Open_Url_Deadline_Ms, false);
    // Leaves first, since end already says Stalled, Timed_Out or Cancelled and must not be
    // overwritten below.
    if (state_->failed) return std::nullopt;
    // finished quits the loop without running take, so bytes that came with the end are still in
    // the reply.
    take();
    if (too_large) {
        reply->abort();
        state_->end = Transfer_End::Too_Large;
        return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError) {
        state_->end = Transfer_End::Failed;
        return std::nullopt;
    }
    return body;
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
    // A deadline of 0 means no limit in all, only the idle one.
    state_->wait_for(r, [r] { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid(); }, 0, true);
}

std::optional<std::string> Qt_Http_Client::get_header(const std::string& name) {
    QNetworkReply* r = state_->reply.get();
    if (!r || state_->failed) return std::nullopt;
    const QByteArray key = QByteArray::fromStdString(name);
    // rawHeader gives an empty value for a missing header too, so presence is asked separately.
    if (!r->hasRawHeader(key)) return std::nullopt;
    return r->rawHeader(key).toStdString();
}

std::string Qt_Http_Client::get_chunk(size_t max) {
    QNetworkReply* r = state_->reply.get();
    if (!r || state_->failed) return {};
    const auto wanted = static_cast<qint64>(max);
    // With 300 bytes left and max 1000 the wait ends when the reply finishes, and the read returns
    // those 300.
    state_->wait_for(r, [r, wanted] { return r->bytesAvailable() >= wanted; }, 0, true);
    const QByteArray chunk = r->read(wanted);
    return std::string(chunk.constData(), static_cast<size_t>(chunk.size()));
}

}  // namespace updater
