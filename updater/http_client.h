#pragma once
// The updater's HTTP transfers behind one interface: the window uses the QtNetwork
// client, tests a scripted one or a loopback server.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {
class TimerService;
}

namespace updater {

// A direct connection, or a named HTTP proxy "host[:port]" with its own user and
// password. Those credentials go to the proxy only, never to the update server,
// and are never logged.
struct Proxy_Settings {
    bool named = false;
    std::string proxy;
    std::string user, password;
};

// The longest body open_url takes: far beyond any update list or signature, so
// that an endless or huge answer fails instead of filling the memory.
inline constexpr std::size_t Max_Open_Url_Bytes = 4 * 1024 * 1024;
// A transfer fails after this long without data.
inline constexpr int Idle_Limit_Ms = 30000;
// open_url gives up after this long in all, however the data trickles in.
inline constexpr int Open_Url_Deadline_Ms = 120000;

// How the last open_url ended without a body: Stalled after Idle_Limit_Ms without
// data, Timed_Out past Open_Url_Deadline_Ms in all.
enum class Transfer_End { Complete, Failed, Too_Large, Stalled, Timed_Out, Cancelled };

class Http_Client {
public:
    virtual ~Http_Client() = default;
    virtual void set_proxy(const Proxy_Settings& settings) = 0;
    // The whole body, window events running meanwhile; nothing on failure, for a
    // body longer than Max_Open_Url_Bytes (which is not read on), past
    // Open_Url_Deadline_Ms and when cancelled. last_end() then says which.
    virtual std::optional<std::string> open_url(const std::string& url) = 0;
    virtual Transfer_End last_end() const { return Transfer_End::Failed; }
    // Ends the transfer waited for now (the user closed the window).
    virtual void cancel() {}
    // Starts a GET; false when it could not be started.
    virtual bool execute_get(const std::string& url) = 0;
    // True until the response headers (or a failure) have arrived.
    virtual bool still_executing() = 0;
    // Waits for events while busy.
    virtual void wait() = 0;
    virtual std::optional<std::string> get_header(const std::string& name) = 0;
    // Up to max bytes of the body, waiting for them; fewer only at its end or on failure.
    virtual std::string get_chunk(size_t max) = 0;
};

// QNetworkAccessManager; Idle_Limit_Ms without data fails a request. Its limits
// run on the timer service given (a Qt one of its own without). Needs a
// QCoreApplication in the process.
class Qt_Http_Client : public Http_Client {
public:
    explicit Qt_Http_Client(platform::TimerService* timers = nullptr);
    ~Qt_Http_Client() override;
    void set_proxy(const Proxy_Settings& settings) override;
    std::optional<std::string> open_url(const std::string& url) override;
    Transfer_End last_end() const override;
    void cancel() override;
    bool execute_get(const std::string& url) override;
    bool still_executing() override;
    void wait() override;
    std::optional<std::string> get_header(const std::string& name) override;
    std::string get_chunk(size_t max) override;

private:
    struct State;
    State* state_;
};

}  // namespace updater
