#pragma once
// The telnet access server in process: a headless simulator with routers of
// the console fixture, the server listening on a free loopback port, and
// clients that are plain QTcpSockets in the same event loop. Waits pump the
// event loop until a condition holds or a bound passes; nothing sleeps.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cctype>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"
#include "simulator/console/telnet_server.h"
#include "tests/console/console_fixture.h"
#include "tests/console/telnet_bytes.h"
#include "tests/platform/qt_app.h"

namespace telnet_test {

// A bound for a server that never answers, not a speed: a loaded machine may
// hold up an answer for seconds.
constexpr int kWaitMs = 30000;

// Pumps the event loop until pred() holds; false when the bound passed first.
template <class Pred>
bool wait_until(Pred&& pred, int timeout_ms = kWaitMs) {
    QDeadlineTimer deadline(timeout_ms);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// A port nobody listens on now.
inline int free_port() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// What a terminal of the given width shows after the text (telnet commands
// already taken out): the rows, the caret's row and column. Knows the few
// controls the server sends: CR, LF, BS, BEL, ESC [nA/C/D and ESC [2K.
struct Terminal {
    std::vector<std::string> rows{std::string()};
    std::size_t row = 0, column = 0;
    int width = 80;
    bool wrapped = false;  // a row ever reached the last column and wrapped

    void feed(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r') {
                column = 0;
            } else if (c == '\n') {
                if (++row == rows.size()) rows.emplace_back();
            } else if (c == '\b') {
                if (column > 0) --column;
            } else if (c == '\a' || c == '\0') {
            } else if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
                std::size_t j = i + 2;
                int n = 0;
                bool has_n = false;
                while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
                    n = n * 10 + (text[j] - '0');
                    has_n = true;
                    ++j;
                }
                if (j >= text.size()) break;
                if (!has_n) n = 1;
                switch (text[j]) {
                    case 'A': row = row >= static_cast<std::size_t>(n) ? row - n : 0; break;
                    case 'C': column += n; break;
                    case 'D': column = column >= static_cast<std::size_t>(n) ? column - n : 0; break;
                    case 'K': rows[row].clear(); break;
                    default: break;
                }
                i = j;
            } else {
                if (column >= static_cast<std::size_t>(width)) {
                    wrapped = true;
                    column = 0;
                    if (++row == rows.size()) rows.emplace_back();
                }
                std::string& line = rows[row];
                if (line.size() <= column) line.resize(column + 1, ' ');
                line[column++] = c;
            }
        }
    }
    const std::string& line() const { return rows[row]; }
    // The line's text with trailing blanks taken off.
    std::string trimmed_line() const {
        std::string text = line();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

inline Terminal terminal_of(const std::string& text, int width = 80) {
    Terminal terminal;
    terminal.width = width;
    terminal.feed(text);
    return terminal;
}

// A raw TCP client: what it receives piles up in received().
class Client {
public:
    explicit Client(int port, const QHostAddress& host = QHostAddress(QHostAddress::LocalHost)) {
        QObject::connect(&socket_, &QIODevice::readyRead, &socket_, [this] {
            const QByteArray bytes = socket_.readAll();
            received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        socket_.connectToHost(host, static_cast<quint16>(port));
    }

    bool connected() {
        return wait_until([&] { return socket_.state() == QAbstractSocket::ConnectedState; });
    }
    // Closed by the server (or never connected).
    bool closed_by_server() {
        return wait_until([&] { return socket_.state() == QAbstractSocket::UnconnectedState; });
    }
    void send(std::string_view bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    void close() {
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState) {
            wait_until([&] { return socket_.state() == QAbstractSocket::UnconnectedState; });
        }
    }

    // Raw bytes, telnet commands included.
    const std::string& received() const { return received_; }
    // The text: telnet commands taken out.
    std::string screen() const { return without_telnet_commands(received_); }
    // Text received since the last mark().
    std::string since_mark() const { return screen().substr(std::min(mark_, screen().size())); }
    void mark() { mark_ = screen().size(); }

    bool wait_for(std::string_view text, int timeout_ms = kWaitMs) {
        return wait_until([&] { return since_mark().find(text) != std::string::npos; }, timeout_ms);
    }
    // Until the caret's line on an 80-column terminal reads line.
    bool wait_for_line(const std::string& line, int timeout_ms = kWaitMs) {
        return wait_until([&] { return terminal_of(screen()).trimmed_line() == line; }, timeout_ms);
    }
    std::string current_line() const { return terminal_of(screen()).trimmed_line(); }
    QTcpSocket& socket() { return socket_; }

private:
    QTcpSocket socket_;
    std::string received_;
    std::size_t mark_ = 0;
};

// The language texts the server sends, easy to find in a stream.
inline std::optional<std::string> test_language_text(int number) {
    static const std::map<int, std::string> texts{
        {175, "Tesselt Strovan v"}, {340, "File Not Found"}, {544, "No telnet program."},
        {554, "WELCOME"},          {555, "DEVICE MENU"},    {556, "Device"},
        {557, "Pick one."},        {558, "CONGRATULATIONS"}, {559, "GO BACK"},
    };
    const auto found = texts.find(number);
    if (found == texts.end()) return std::string();
    return found->second;
}

class Telnet_Test : public console_test::Console_Test {
protected:
    void SetUp() override {
        Console_Test::SetUp();
        ensure_qt_app();
        state.Language_Text = test_language_text;
        port = free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    }

    // The server, listening; the routers exist before it starts.
    Telnet_Access_Server& start_server() {
        server = std::make_unique<Telnet_Access_Server>(state);
        EXPECT_TRUE(server->Enable_Telnet_Access());
        return *server;
    }

    // n routers, each with its description for the menus.
    void add_routers(int n) {
        for (int i = 0; i < n; ++i) {
            frmDocument& window = new_router();
            state.Device_Descriptions[window.MyrouterNum] = "2621 2FE 2S #" + std::to_string(window.MyrouterNum);
        }
        state.Total_Devices = state.Devices_Loaded;
    }

    // A connected client that has its greeting and menu.
    std::unique_ptr<Client> connect_client() {
        auto client = std::make_unique<Client>(port);
        EXPECT_TRUE(client->connected());
        EXPECT_TRUE(client->wait_for("Pick one.")) << client->screen();
        client->mark();
        return client;
    }

    // A client bound to device n, past its first prompt.
    std::unique_ptr<Client> bound_client(int n) {
        auto client = connect_client();
        client->send(std::to_string(n) + "\r\n");
        EXPECT_TRUE(client->wait_for("Router>")) << client->screen();
        client->mark();
        return client;
    }

    int port = 0;
    std::unique_ptr<Telnet_Access_Server> server;
};

}  // namespace telnet_test
