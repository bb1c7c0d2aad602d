#pragma once
// A plain TCP client of Strovan's telnet access server, for tests that type
// at device consoles: what it received with the telnet commands taken out,
// a mark to look only at what came after it, and waits for a text.

#include <gtest/gtest.h>

#include <QAbstractSocket>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

// The text of a telnet stream: IAC commands out.
inline std::string without_telnet_commands(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != 255) {
            out += bytes[i];
        } else if (i + 1 < bytes.size()) {
            const auto command = static_cast<unsigned char>(bytes[i + 1]);
            if (command == 255) out += bytes[i + 1];
            i += command >= 251 && command <= 254 ? 2 : 1;
        }
    }
    return out;
}

class Telnet_Client {
public:
    explicit Telnet_Client(int port, int wait_ms) : wait_ms_(wait_ms) {
        QObject::connect(&socket_, &QIODevice::readyRead, &socket_, [this] {
            const QByteArray bytes = socket_.readAll();
            received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    }
    // False at once when the port refuses: nobody listens there (yet).
    bool connected() {
        (void)QTest::qWaitFor(
            [&] {
                return socket_.state() == QAbstractSocket::ConnectedState ||
                       socket_.state() == QAbstractSocket::UnconnectedState;
            },
            wait_ms_);
        return socket_.state() == QAbstractSocket::ConnectedState;
    }
    bool closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }
    void send(std::string_view bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    std::string screen() const { return without_telnet_commands(received_); }
    std::string since_mark() const { return screen().substr(std::min(mark_, screen().size())); }
    void mark() { mark_ = screen().size(); }
    bool wait_for(std::string_view text) { return wait_for(text, wait_ms_); }
    bool wait_for(std::string_view text, int timeout_ms) {
        return QTest::qWaitFor([&] { return since_mark().find(text) != std::string::npos; }, timeout_ms);
    }
    // Waits for the text, paging on with a blank whenever the console stops
    // at "--MORE--".
    bool wait_paging(std::string_view text) {
        std::size_t answered = 0;  // screen size when the last page was asked for
        return QTest::qWaitFor(
            [&] {
                const std::string seen = since_mark();
                if (seen.find(text) != std::string::npos) return true;
                const std::size_t more = seen.rfind("--MORE--");
                if (more != std::string::npos && more >= answered) {
                    answered = seen.size();
                    send(" ");
                }
                return false;
            },
            wait_ms_);
    }

private:
    QTcpSocket socket_;
    std::string received_;
    std::size_t mark_ = 0;
    int wait_ms_;
};

// The program in telnet mode on a free port, in its own folders; a test
// may hand it a topology through the suite data folder before start().
// The last line of the server's device menu (English texts).
inline constexpr char kDeviceMenuEnd[] =
    "Type a device number and press Enter. Ctrl-Q brings you back to this menu.";

// True once the started program takes telnet clients on the port; false when it ends first.
inline bool Wait_For_Telnet_Port(QProcess& program, int port) {
    const bool listening = QTest::qWaitFor(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
            const bool up = probe.waitForConnected(200);
            probe.abort();
            return up || program.state() == QProcess::NotRunning;
        },
        start_timeout_ms);
    return listening && program.state() == QProcess::Running;
}

// A client that has the whole device menu of the program on that port, once
// the program takes clients; nullptr when the time runs out. The system takes
// a connection before a busy program gets round to it: the menu may come
// seconds after the connection.
inline std::unique_ptr<Telnet_Client> Wait_For_Device_Menu(int port, int timeout_ms) {
    const QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
        auto client = std::make_unique<Telnet_Client>(port, left);
        if (client->connected() &&
            QTest::qWaitFor([&] { return client->screen().find(kDeviceMenuEnd) != std::string::npos || client->closed(); },
                            left) &&
            client->screen().find(kDeviceMenuEnd) != std::string::npos)
            return client;
        QTest::qWait(200);
    }
    return nullptr;
}

// A client bound to device n of the program on that port, at its first prompt
// (or at the password prompt of a console that asks for one first).
inline std::unique_ptr<Telnet_Client> Open_Device_Console(int port, int n, int wait_ms) {
    auto client = std::make_unique<Telnet_Client>(port, wait_ms);
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(client->wait_for(kDeviceMenuEnd)) << client->screen();
    client->mark();
    client->send(std::to_string(n) + "\r\n");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string seen = client->since_mark();
            return seen.find('>') != std::string::npos || seen.find("assword:") != std::string::npos;
        },
        wait_ms))
        << client->since_mark();
    client->mark();
    return client;
}

// A client bound to device n once the program takes clients again (after a
// reload) and the device's console shows text; nullptr when the time runs out.
inline std::unique_ptr<Telnet_Client> Wait_For_Device_Console(int port, int n, const std::string& text,
                                                              int timeout_ms) {
    // A console that shows something else is asked again on a new connection
    // after a while: the reload may not have reached it yet.
    constexpr int console_wait_ms = 3000;
    const QDeadlineTimer deadline(timeout_ms);
    std::unique_ptr<Telnet_Client> client;
    const bool seen = QTest::qWaitFor(
        [&] {
            client = Wait_For_Device_Menu(port, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
            if (!client) return false;
            client->mark();
            client->send(std::to_string(n) + "\r\n");
            return client->wait_for(text, console_wait_ms);
        },
        timeout_ms);
    if (!seen && client) ADD_FAILURE() << client->screen();
    return seen ? std::move(client) : nullptr;
}

// Types one line and waits until its echo has come back.
inline void Type_Line(Telnet_Client& client, const std::string& line) {
    client.send(line + "\r\n");
    EXPECT_TRUE(client.wait_for(line)) << line;
}

// How often the part stands in the text.
inline std::size_t Count_Of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Sends a line and returns what came until the prompt stood at a line start.
inline std::string Run_To_Prompt(Telnet_Client& client, const std::string& line, const std::string& prompt) {
    client.mark();
    client.send(line + "\r\n");
    EXPECT_TRUE(client.wait_paging("\r\n" + prompt)) << line << client.since_mark();
    return client.since_mark();
}

// Types each line and waits for its echo.
inline void Type_Lines(Telnet_Client& client, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Type_Line(client, line);
}

// Repeats a display every pause until it holds the text, for at most the
// given seconds (real timers run meanwhile); the last answer.
inline std::string Run_Until(Telnet_Client& client, const std::string& line, const std::string& prompt,
                             const std::string& text, int seconds, int pause_ms = 3000) {
    std::string shown;
    for (int waited_ms = 0; waited_ms < seconds * 1000; waited_ms += pause_ms) {
        shown = Run_To_Prompt(client, line, prompt);
        if (shown.find(text) != std::string::npos) return shown;
        QTest::qWait(pause_ms);
    }
    return shown;
}

// A station's ping, repeated until all five replies come (real timers run
// meanwhile); the last answer.
inline std::string Ping_Until(Telnet_Client& station, const std::string& target, int seconds) {
    std::string shown;
    for (int waited = 0; waited <= seconds; waited += 3) {
        shown = Run_To_Prompt(station, "ping " + target, "C:>");
        if (Count_Of(shown, "Reply from " + target) == 5) return shown;
        QTest::qWait(3000);
    }
    return shown;
}

class Telnet_Mode_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        make_program_folder(program);
        copy_sample_topology(program);
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
        platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "YES");
        port = free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    }

    void TearDown() override {
        if (strovan) end_if_running(*strovan);
        remove_instance_socket();
    }

    // Starts the program and waits until its telnet port takes clients.
    void start() {
        strovan = std::make_unique<QProcess>();
        strovan->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // A test that names its own topology has written load.txt already.
        if (!fs::exists(folders.home() / "load.txt")) hand_in_sample_topology(program, folders.home());
        ASSERT_TRUE(start_headless(*strovan, program, folders.home()));
        ASSERT_TRUE(Wait_For_Telnet_Port(*strovan, port)) << strovan->readAllStandardError().toStdString();
    }

    // The topology the program loads at start(), written into the suite data folder.
    void use_topology(const std::string& name, const std::string& topology) {
        std::ofstream(folders.home() / name, std::ios::binary) << topology;
        std::ofstream(folders.home() / "load.txt") << name << "\r\n";
    }
    void use_topology(const std::string& topology) { use_topology("lab.top", topology); }

    // A client bound to device n, at its user prompt.
    std::unique_ptr<Telnet_Client> console_of(int n) { return Open_Device_Console(port, n, end_timeout_ms); }

    // Types one line and waits until its echo has come back.
    static void type(Telnet_Client& client, const std::string& line) { Type_Line(client, line); }
    static void type_all(Telnet_Client& client, const std::vector<std::string>& lines) { Type_Lines(client, lines); }

    // The command's output up to the next prompt.
    static std::string run(Telnet_Client& client, const std::string& line, const std::string& prompt) {
        return Run_To_Prompt(client, line, prompt);
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::unique_ptr<QProcess> strovan;
    int port = 0;
};

}  // namespace e2e
