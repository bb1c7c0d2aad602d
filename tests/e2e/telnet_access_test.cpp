// Strovan's telnet access server as students meet it: the real program on
// the sample topology, headless, in telnet mode on a free port; the Debian
// telnet client driven by expect, and plain TCP clients for what a person
// cannot time (a pasted line, a line split across writes, 200 sessions).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;

using e2e::free_port;
using e2e::start_timeout_ms;
constexpr int wait_ms = e2e::end_timeout_ms;

// The English language texts of the server.
const char kGreeting[] = "Welcome to the Tesselt Strovan telnet access server.";
const char kMenuHeading[] = "Tesselt Strovan Device Menu";
const char kMenuEnd[] = "Type the number of a device and press Enter. Ctrl-Q brings you back to this menu.";

// The text of a telnet stream: IAC commands out.
std::string without_telnet_commands(const std::string& bytes) {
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

class Client {
public:
    explicit Client(int port) {
        QObject::connect(&socket_, &QIODevice::readyRead, &socket_, [this] {
            const QByteArray bytes = socket_.readAll();
            received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    }
    bool connected() {
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; }, wait_ms);
    }
    bool closed_by_server() {
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; }, wait_ms);
    }
    void send(std::string_view bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    void close() {
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState) closed_by_server();
    }
    std::string screen() const { return without_telnet_commands(received_); }
    std::string since_mark() const { return screen().substr(std::min(mark_, screen().size())); }
    void mark() { mark_ = screen().size(); }
    bool wait_for(std::string_view text) {
        return QTest::qWaitFor([&] { return since_mark().find(text) != std::string::npos; }, wait_ms);
    }
    const std::string& received() const { return received_; }
    // The greeting came; false as soon as the server closed instead.
    bool greeted() {
        (void)QTest::qWaitFor(
            [&] {
                return screen().find(kGreeting) != std::string::npos ||
                       socket_.state() == QAbstractSocket::UnconnectedState;
            },
            wait_ms);
        return screen().find(kGreeting) != std::string::npos;
    }

private:
    QTcpSocket socket_;
    std::string received_;
    std::size_t mark_ = 0;
};

class TelnetAccess : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        e2e::make_program_folder(program);
        e2e::copy_sample_topology(program);
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
        platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "YES");
        port = free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    }

    void TearDown() override {
        if (strovan) e2e::end_if_running(*strovan);
        e2e::remove_instance_socket();
    }

    // Starts the program and waits until its telnet port takes clients.
    void start() {
        strovan = std::make_unique<QProcess>();
        strovan->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        ASSERT_TRUE(e2e::start_headless(*strovan, program, folders.home()));
        const bool listening = QTest::qWaitFor(
            [&] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
                const bool up = probe.waitForConnected(200);
                probe.abort();
                return up || strovan->state() == QProcess::NotRunning;
            },
            start_timeout_ms);
        ASSERT_TRUE(listening && strovan->state() == QProcess::Running)
            << strovan->readAllStandardError().toStdString();
    }

    std::unique_ptr<Client> at_menu() {
        auto client = std::make_unique<Client>(port);
        EXPECT_TRUE(client->connected());
        EXPECT_TRUE(client->wait_for(kMenuEnd)) << client->screen();
        client->mark();
        return client;
    }

    // Bound to device n (0: the number is typed already); returns the prompt
    // its console showed.
    std::string bind(Client& client, int n) {
        client.send((n > 0 ? std::to_string(n) : std::string()) + "\r\n");
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.since_mark().find('>') != std::string::npos; }, wait_ms))
            << client.since_mark();
        const std::string seen = client.since_mark();
        const std::size_t end = seen.rfind('>');
        const std::size_t begin = seen.rfind('\n', end);
        client.mark();
        if (end == std::string::npos || begin == std::string::npos) return {};
        return seen.substr(begin + 1, end - begin);
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::unique_ptr<QProcess> strovan;
    int port = 0;
};

TEST_F(TelnetAccess, ARealTelnetClientWorksAtAConsole) {
    const QString expect = QStandardPaths::findExecutable(QStringLiteral("expect"));
    if (expect.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("telnet")).isEmpty()) {
        GTEST_SKIP() << "expect or telnet is not installed";
    }
    start();
    QProcess session;
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(expect, {QStringLiteral(TESSELT_SOURCE_DIR "/tests/e2e/telnet_session.exp"), QString::number(port),
                           kGreeting, kMenuHeading, kMenuEnd, QStringLiteral("configure terminal"),
                           QStringLiteral("Enter configuration commands, one per line.")});
    ASSERT_TRUE(session.waitForStarted());
    ASSERT_TRUE(session.waitForFinished(60000)) << session.readAll().toStdString();
    const std::string report = session.readAll().toStdString();
    EXPECT_EQ(session.exitCode(), 0) << report;
    EXPECT_NE(report.find("OK "), std::string::npos) << report;
}

TEST_F(TelnetAccess, PastedAndSplitLinesReachTheConsoleWhole) {
    start();
    auto client = at_menu();
    const std::string prompt = bind(*client, 1);
    ASSERT_FALSE(prompt.empty());
    const std::string host = prompt.substr(0, prompt.size() - 1);
    client->send("enable\r\n");
    ASSERT_TRUE(client->wait_for(host + "#")) << client->since_mark();
    // Split across writes, the line end too.
    client->mark();
    for (const char* piece : {"confi", "gure ter", "minal\r", "\n"}) client->send(piece);
    ASSERT_TRUE(client->wait_for("Enter configuration commands")) << client->since_mark();
    ASSERT_TRUE(client->wait_for(host + "(config)#")) << client->since_mark();
    // Pasted in one write.
    client->mark();
    client->send("exit\r\n");
    ASSERT_TRUE(client->wait_for("\r\n" + host + "#")) << client->since_mark();
    // Ctrl-Q: the return menu.
    client->mark();
    client->send("\x11");
    ASSERT_TRUE(client->wait_for(kMenuEnd)) << client->since_mark();
    std::string return_menu;
    for (int i = 0; i < 15; ++i) return_menu += "\r\n";
    EXPECT_NE(client->since_mark().find(return_menu + kMenuHeading), std::string::npos);
}

// A headless run serves its consoles by telnet even when the stored choice is
// window mode, and a command typed there changes the device.
TEST_F(TelnetAccess, HeadlessWindowModeServesConsolesAndHostnameTakes) {
    platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "NO");
    start();
    auto client = at_menu();
    ASSERT_EQ(bind(*client, 1), "Router>");
    for (const char* line : {"en\r\n", "conf t\r\n", "hostname R1\r\n", "end\r\n"}) client->send(line);
    ASSERT_TRUE(client->wait_for("\r\nR1#")) << client->since_mark();
    client->mark();
    client->send("sh run\r\n");
    ASSERT_TRUE(client->wait_for("hostname R1\r\n")) << client->since_mark();
    EXPECT_TRUE(client->wait_for("end\r\n")) << client->since_mark();
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer", ""), "NO");
}

TEST_F(TelnetAccess, TwoClientsAtTheMenuDoNotMixTheirTyping) {
    start();
    auto a = at_menu();
    auto b = at_menu();
    a->send("1");
    b->send("2");
    // Each key is echoed as itself after the menu's own prompt.
    ASSERT_TRUE(a->wait_for("1"));
    ASSERT_TRUE(b->wait_for("2"));
    EXPECT_NE(a->screen().find(std::string(kMenuEnd) + "1"), std::string::npos);
    EXPECT_NE(b->screen().find(std::string(kMenuEnd) + "2"), std::string::npos);
    EXPECT_FALSE(bind(*a, 0).empty());
    EXPECT_FALSE(bind(*b, 0).empty());
    EXPECT_EQ(a->screen().find("Device Number?12"), std::string::npos);
    EXPECT_EQ(b->screen().find("Device Number?21"), std::string::npos);
}

TEST_F(TelnetAccess, TwoHundredSessionsThenANewOne) {
    start();
    {
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 200; ++i) clients.push_back(at_menu());
        Client refused(port);
        EXPECT_TRUE(refused.closed_by_server());
        EXPECT_EQ(refused.received(), "");
        for (auto& client : clients) client->close();
    }
    // Once the server has seen the closes, a newcomer gets the menu.
    std::unique_ptr<Client> newcomer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            newcomer = std::make_unique<Client>(port);
            return newcomer->greeted();
        },
        wait_ms));
    EXPECT_TRUE(newcomer->wait_for(kMenuEnd)) << newcomer->screen();
}

TEST_F(TelnetAccess, OneStudentRefusesASecondConnectionUntilTheFirstCloses) {
    start();
    // Read at every connection request; the start's probe may still be
    // closing, so the first gets in on a retry.
    platform::SaveSetting("tesselttest", "Strovan", "OneStudent", "TRUE");
    std::unique_ptr<Client> first;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            first = std::make_unique<Client>(port);
            return first->greeted();
        },
        wait_ms));
    Client second(port);
    EXPECT_TRUE(second.closed_by_server());
    EXPECT_EQ(second.received(), "");
    first->close();
    std::unique_ptr<Client> third;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            third = std::make_unique<Client>(port);
            return third->greeted();
        },
        wait_ms));
}

TEST_F(TelnetAccess, SoakLeavesTheSimulatorResponsive) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    start();
    QProcess soak;
    soak.setProcessChannelMode(QProcess::MergedChannels);
    soak.start(python, {QStringLiteral(TESSELT_SOURCE_DIR "/scripts/telnet_soak.py"), QStringLiteral("--port"),
                        QString::number(port), QStringLiteral("--clients"), QStringLiteral("50"),
                        QStringLiteral("--lines"), QStringLiteral("100"), QStringLiteral("--duration"),
                        QStringLiteral("10"), QStringLiteral("--devices"), QStringLiteral("3")});
    ASSERT_TRUE(soak.waitForStarted());
    ASSERT_TRUE(soak.waitForFinished(120000)) << soak.readAll().toStdString();
    const std::string report = soak.readAll().toStdString();
    EXPECT_EQ(soak.exitCode(), 0) << report;
    EXPECT_EQ(strovan->state(), QProcess::Running);
}

}  // namespace
