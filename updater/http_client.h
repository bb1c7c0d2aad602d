#pragma once
// The updater's HTTP transfers behind one interface: the window uses the QtNetwork
// client, tests a scripted one or a loopback server.
#include <cstddef>
#include <optional>
#include <string>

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

class Http_Client {
public:
    virtual ~Http_Client() = default;
    virtual void set_proxy(const Proxy_Settings& settings) = 0;
    // The whole body, waiting without taking user input; nothing on failure
    // and for a body longer than Max_Open_Url_Bytes, which is not read on.
    virtual std::optional<std::string> open_url(const std::string& url) = 0;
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

// QNetworkAccessManager; 30 s without data fails a request. Needs a
// QCoreApplication in the process.
class Qt_Http_Client : public Http_Client {
public:
    Qt_Http_Client();
    ~Qt_Http_Client() override;
    void set_proxy(const Proxy_Settings& settings) override;
    std::optional<std::string> open_url(const std::string& url) override;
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
