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
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

using e2e::free_port;
using e2e::start_timeout_ms;
// An upper limit, not a pause: qWaitFor returns as soon as its condition holds.
constexpr int wait_ms = e2e::end_timeout_ms;

// The English language texts of the server.
const char kGreeting[] = "Welcome to the Tesselt Strovan telnet access server.";
const char kMenuHeading[] = "Tesselt Strovan Device Menu";
const char kMenuEnd[] = "Type a device number and press Enter. Ctrl-Q brings you back to this menu.";

// Keeps the raw stream and works out the readable text anew at each look. Bytes arrive only while
// the event loop runs, which here means inside the qWaitFor calls, so a look without a wait before
// it shows what the last wait let in.
class Client {
public:
    // Returns before the connection stands; connected() waits for it. The handler holds this
    // object's address, so the object must stay where it was made, which is why the tests pass
    // clients around by unique_ptr.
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
    // Looks at the socket's state alone, so a connection that never came up counts too. Tests of a
    // refusal also check received().
    bool closed_by_server() {
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; }, wait_ms);
    }
    // The flush hands the bytes to the system at once instead of leaving them for the event loop,
    // so that consecutive calls can go out as separate writes.
    void send(std::string_view bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    // With nothing left to write the socket may be unconnected already when disconnectFromHost
    // returns; otherwise the wait lets the closing finish.
    void close() {
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState) closed_by_server();
    }
    // Filters the whole stream each time rather than each read, so a telnet command cut in two by
    // the network is still taken out: 255 251 at the end of one read and its option byte in the
    // next leave no stray character.
    std::string screen() const { return e2e::without_telnet_commands(received_); }
    // substr throws when its start lies past the end, hence the min.
    std::string since_mark() const { return screen().substr(std::min(mark_, screen().size())); }
    // The position counts characters of the filtered text, not raw bytes, so it fits only
    // screen().
    void mark() { mark_ = screen().size(); }
    // Text from before the mark does not count, while text that came since then ends the wait at
    // once. A forgotten mark() can therefore let an old prompt pass for a new one.
    bool wait_for(std::string_view text) {
        return QTest::qWaitFor([&] { return since_mark().find(text) != std::string::npos; }, wait_ms);
    }
    // The raw bytes, telnet commands included: comparing them with "" shows that the server sent
    // nothing at all, not merely nothing readable.
    const std::string& received() const { return received_; }
    // The greeting came; false as soon as the server closed instead.
    bool greeted() {
        (void)QTest::qWaitFor(
            [&] {
                return screen().find(kGreeting) != std::string::npos ||
                       socket_.state() == QAbstractSocket::UnconnectedState;
            },
            wait_ms);
        // Looks again because the wait also ends on a close or on timeout. A greeting followed by
        // a close still counts as greeted.
        return screen().find(kGreeting) != std::string::npos;
    }

private:
    QTcpSocket socket_;
    std::string received_;
    std::size_t mark_ = 0;
};

// The usual order in a test is start(), then at_menu(), then bind(), which expects the menu to be
// on the screen already. The base fixture supplies the port and ends the program afterwards.
class TelnetAccess : public e2e::Telnet_Mode_Test {
protected:
    // The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value; the caller gets a client even after a failure. The mark behind the menu
    // lets bind() see only what the console sends.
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
        // With n = 0 just Enter goes out, for a test that has sent the digit itself and looked at
        // its echo.
        client.send((n > 0 ? std::to_string(n) : std::string()) + "\r\n");
        // Waits for the '>' of user mode. A console already in privileged mode shows '#' instead,
        // so this helper does not fit there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.since_mark().find('>') != std::string::npos; }, wait_ms))
            << client.since_mark();
        const std::string seen = client.since_mark();
        // Cuts out the last line up to its '>'. For "1\r\nRouter>" the '>' is at 9 and the '\n' at
        // 2, so seven characters from 3 on give "Router>".
        const std::size_t end = seen.rfind('>');
        const std::size_t begin = seen.rfind('\n', end);
        client.mark();
        // No '>' or no line start before it gives an empty string, which callers test for before
        // they cut the prompt apart.
        if (end == std::string::npos || begin == std::string::npos) return {};
        return seen.substr(begin + 1, end - begin);
    }

};

TEST_F(TelnetAccess, ARealTelnetClientWorksAtAConsole) {
    const QString expect = QStandardPaths::findExecutable(QStringLiteral("expect"));
    // Both tools come from the system, so a machine without them skips the test instead of failing
    // it.
    if (expect.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("telnet")).isEmpty()) {
        GTEST_SKIP() << "expect or telnet is not installed";
    }
    start();
    QProcess session;
    // Error output goes into the same stream, so that the report printed on a failure holds it as
    // well.
    session.setProcessChannelMode(QProcess::MergedChannels);
    // The script gets the port and the texts to expect as arguments, which keeps the wording in
    // one place, the constants above.
    session.start(expect, {QStringLiteral(TESSELT_SOURCE_DIR "/tests/e2e/telnet_session.exp"), QString::number(port),
                           kGreeting, kMenuHeading, kMenuEnd, QStringLiteral("configure terminal"),
                           QStringLiteral("Enter configuration commands, one per line.")});
    ASSERT_TRUE(session.waitForStarted());
    ASSERT_TRUE(session.waitForFinished(60000)) << session.readAll().toStdString();
    const std::string report = session.readAll().toStdString();
    // Exit code and the "OK " in the output are both required: a script that ended early with code
    // 0 would not pass.
    EXPECT_EQ(session.exitCode(), 0) << report;
    EXPECT_NE(report.find("OK "), std::string::npos) << report;
}

TEST_F(TelnetAccess, PastedAndSplitLinesReachTheConsoleWhole) {
    start();
    auto client = at_menu();
    const std::string prompt = bind(*client, 1);
    ASSERT_FALSE(prompt.empty());
    // Drops the '>': "Router>" becomes "Router", from which the privileged and configuration
    // prompts are built below.
    const std::string host = prompt.substr(0, prompt.size() - 1);
    client->send("enable\r\n");
    ASSERT_TRUE(client->wait_for(host + "#")) << client->since_mark();
    // Split across writes, the line end too.
    client->mark();
    // The pieces add up to "configure terminal\r\n". The cuts fall inside both words and between
    // CR and LF, so the console has to join them into one line and one Enter.
    for (const char* piece : {"confi", "gure ter", "minal\r", "\n"}) client->send(piece);
    ASSERT_TRUE(client->wait_for("Enter configuration commands")) << client->since_mark();
    ASSERT_TRUE(client->wait_for(host + "(config)#")) << client->since_mark();
    // Pasted in one write.
    client->mark();
    client->send("exit\r\n");
    // The leading line break asks for a prompt at the start of a line; "(config)#" cannot match,
    // as the host name is followed by a bracket there.
    ASSERT_TRUE(client->wait_for("\r\n" + host + "#")) << client->since_mark();
    // Ctrl-Q: the return menu.
    client->mark();
    // 0x11 is the code of Ctrl-Q.
    client->send("\x11");
    ASSERT_TRUE(client->wait_for(kMenuEnd)) << client->since_mark();
    std::string return_menu;
    // The heading must follow directly on fifteen line breaks. A longer run would match too, since
    // find may start inside it.
    for (int i = 0; i < 15; ++i) return_menu += "\r\n";
    EXPECT_NE(client->since_mark().find(return_menu + kMenuHeading), std::string::npos);
}

// A headless run serves its consoles by telnet even when the stored choice is
// window mode, and a command typed there changes the device.
TEST_F(TelnetAccess, HeadlessWindowModeServesConsolesAndHostnameTakes) {
    // Replaces the YES that SetUp stored, and has to come before start() so that the program finds
    // it when it starts.
    platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "NO");
    start();
    auto client = at_menu();
    ASSERT_EQ(bind(*client, 1), "Router>");
    // The four lines go out without waiting for any echo. The wait below needs both of the last
    // two: before "end" the prompt is not a bare R1#, and before "hostname" it does not say R1.
    for (const char* line : {"en\r\n", "conf t\r\n", "hostname R1\r\n", "end\r\n"}) client->send(line);
    ASSERT_TRUE(client->wait_for("\r\nR1#")) << client->since_mark();
    client->mark();
    client->send("sh run\r\n");
    ASSERT_TRUE(client->wait_for("hostname R1\r\n")) << client->since_mark();
    // The text is longer than a page: a blank shows the next one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Sends a blank at every poll until the closing "end" is there, without looking for
            // "--MORE--". Surplus blanks may land at the prompt, which does no harm here because
            // nothing is typed afterwards.
            if (client->since_mark().find("end\r\n") != std::string::npos) return true;
            client->send(" ");
            return false;
        },
        wait_ms))
        << client->since_mark();
    // Serving telnet must not change the stored choice: it still reads NO after the run.
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer", ""), "NO");
}

TEST_F(TelnetAccess, TwoClientsAtTheMenuDoNotMixTheirTyping) {
    start();
    auto a = at_menu();
    auto b = at_menu();
    // Digits without Enter, so both menus hold a half-typed choice at the same time.
    a->send("1");
    b->send("2");
    // Each key is echoed as itself after the menu's own prompt.
    ASSERT_TRUE(a->wait_for("1"));
    ASSERT_TRUE(b->wait_for("2"));
    // The digit must stand right behind the menu's last line; anything echoed in between, such as
    // the other client's key, would break the match.
    EXPECT_NE(a->screen().find(std::string(kMenuEnd) + "1"), std::string::npos);
    EXPECT_NE(b->screen().find(std::string(kMenuEnd) + "2"), std::string::npos);
    // Enter alone completes the digit already typed. Each menu must have kept its own choice to
    // reach a console.
    EXPECT_FALSE(bind(*a, 0).empty());
    EXPECT_FALSE(bind(*b, 0).empty());
    EXPECT_EQ(a->screen().find("Device Number?12"), std::string::npos);
    EXPECT_EQ(b->screen().find("Device Number?21"), std::string::npos);
}

// A reload's question belongs to the client that typed "reload", though
// every client of the console sees it and could answer it: when that client
// closes its connection unanswered, the question goes with it, the client
// that stayed at the console gets the prompt and is answered at once, and
// the next client finds the prompt, not the question.
TEST_F(TelnetAccess, AReloadQuestionGoesWithTheClientThatLeft) {
    start();
    auto stayed = at_menu();
    const std::string prompt = bind(*stayed, 1);
    ASSERT_FALSE(prompt.empty());
    const std::string hostname = prompt.substr(0, prompt.size() - 1);
    // A second client on the same device: both share one console and see the same output.
    auto asked = at_menu();
    bind(*asked, 1);
    // Privileged mode belongs to the console, not the client, so from here on the prompts awaited
    // on either side end in '#'.
    asked->send("enable\r\n");
    ASSERT_TRUE(asked->wait_for(hostname + "#")) << asked->since_mark();
    asked->mark();
    asked->send("reload\r\n");
    // Either question will do: both leave the console waiting for an answer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string seen = asked->since_mark();
            return seen.find("Proceed with reload? [confirm]") != std::string::npos ||
                   seen.find("Save? [yes/no]:") != std::string::npos;
        },
        wait_ms))
        << asked->since_mark();
    // The one that stayed sees the question too, and would answer it with
    // any key: it waits until the question has gone with its asker, which
    // gives it the prompt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stayed->since_mark().find("[confirm]") != std::string::npos ||
                                             stayed->since_mark().find("Save? [yes/no]:") != std::string::npos; },
                                wait_ms))
        << stayed->since_mark();
    // The "enable" above already put a '#' prompt on this screen. Marking after the question makes
    // sure that the prompt awaited next came after the asker left.
    stayed->mark();
    asked->close();
    ASSERT_TRUE(stayed->wait_for(hostname + "#")) << stayed->since_mark();

    // Its Return and a command are answered at once.
    stayed->mark();
    // The mark just before is needed, or the prompt that arrived with the close would pass for the
    // answer.
    stayed->send("\r\n");
    ASSERT_TRUE(stayed->wait_for(hostname + "#")) << stayed->since_mark();
    stayed->mark();
    // Its keys echo one by one after the prompt it has, and the answer ends
    // at the prompt again.
    stayed->send("show clock\r\n");
    // Both later searches start at the echo, so the prompt that stood before the command is not
    // counted as the one after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string seen = stayed->since_mark();
            const std::size_t echo = seen.find("show clock");
            return echo != std::string::npos && seen.find("UTC", echo) != std::string::npos &&
                   seen.find(hostname + "#", echo) != std::string::npos;
        },
        wait_ms))
        << stayed->since_mark();
    // Looks at the whole screen, not just at the part since the mark, so a restart at any time
    // during the test would show.
    EXPECT_EQ(stayed->screen().find("Simulated Bootstrap"), std::string::npos) << "the device reloaded";

    // A new client finds the prompt.
    auto next = at_menu();
    // Not bind(): the console is still in privileged mode, so its prompt ends in '#' and the '>'
    // that helper waits for would not come.
    next->send("1\r\n");
    ASSERT_TRUE(next->wait_for(hostname + "#")) << next->since_mark();
    EXPECT_EQ(next->since_mark().find("[confirm]"), std::string::npos) << next->since_mark();
    EXPECT_EQ(next->since_mark().find("[yes/no]"), std::string::npos) << next->since_mark();
}

TEST_F(TelnetAccess, TwoHundredSessionsThenANewOne) {
    start();
    {
        std::vector<std::unique_ptr<Client>> clients;
        // at_menu() returns once the menu is complete, and the vector keeps each connection open,
        // so 200 sessions are being served together before the next one tries.
        for (int i = 0; i < 200; ++i) clients.push_back(at_menu());
        // The 201st connection is closed without a single byte, not even a telnet command or the
        // greeting.
        Client refused(port);
        EXPECT_TRUE(refused.closed_by_server());
        EXPECT_EQ(refused.received(), "");
        // Each close() waits until its socket is down, before the clients are destroyed at the end
        // of the block.
        for (auto& client : clients) client->close();
    }
    // Once the server has seen the closes, a newcomer gets the menu.
    std::unique_ptr<Client> newcomer;
    // A refused connection stays refused, so each try makes a new client, and the assignment
    // destroys the one before. greeted() returns early on a refusal, which leaves time for more
    // tries.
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
            // Assigning a new client drops the previous try, so no refused connection is left over
            // while the next one asks.
            first = std::make_unique<Client>(port);
            return first->greeted();
        },
        wait_ms));
    // Tried while the first client still holds its connection; a close without any bytes is the
    // expected refusal.
    Client second(port);
    EXPECT_TRUE(second.closed_by_server());
    EXPECT_EQ(second.received(), "");
    // Frees the only place. The server may notice a little later, hence the retries for the third
    // client.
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
    // Fifty clients, 100 lines and three devices, with a duration of 10. The wait below allows the
    // script up to two minutes in all.
    soak.start(python, {QStringLiteral(TESSELT_SOURCE_DIR "/scripts/telnet_soak.py"), QStringLiteral("--port"),
                        QString::number(port), QStringLiteral("--clients"), QStringLiteral("50"),
                        QStringLiteral("--lines"), QStringLiteral("100"), QStringLiteral("--duration"),
                        QStringLiteral("10"), QStringLiteral("--devices"), QStringLiteral("3")});
    ASSERT_TRUE(soak.waitForStarted());
    ASSERT_TRUE(soak.waitForFinished(120000)) << soak.readAll().toStdString();
    const std::string report = soak.readAll().toStdString();
    EXPECT_EQ(soak.exitCode(), 0) << report;
    // The script's exit code speaks for the sessions; this adds that the program itself has not
    // ended under the load.
    EXPECT_EQ(strovan->state(), QProcess::Running);
}

}  // namespace

// The router show displays as a student reads them over telnet: two 2501s
// cabled Serial0 to Serial0 (R1 the DCE end), a 2621 and a station on R1's
// Ethernet0.
class TelnetShowCommands : public TelnetAccess {
protected:
    // The base comes first, as it prepares the program folder and the port. Writing load.txt here
    // keeps start() from handing in the sample topology.
    void SetUp() override {
        TelnetAccess::SetUp();
        const fs::path lab = folders.home() / "show.top";
        // The stream is a temporary, flushed and closed at the end of the statement, so the file
        // is complete on disk before the program is started.
        std::ofstream(lab, std::ios::binary)
            << "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 2\r\n"
               "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
               "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/0\r\n"
               "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
               "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
               "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2600\r\nModel=2621\r\nEthernet=\r\n"
               "FastEthernet=0/1\r\nGigabitEthernet=\r\nSerial=0/1\r\nBri=\r\nDCE=\r\n"
               "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
               "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\n"
               "connectortype=Serial\r\ndev2interface=Serial 0\r\n"
               "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Router 1\r\ndev1interface=Ethernet 0\r\n"
               "connectortype=Ethernet\r\ndev2interface=Ethernet 0\r\n";
        std::ofstream(folders.home() / "load.txt") << "show.top\r\n";
    }

    // Types a line and returns what came back up to the next prompt, pressing
    // the space bar at every "--MORE--".
    static std::string shown(Client& client, const std::string& line, const std::string& prompt) {
        // The mark stays at the start of the answer until the next call sets it anew, so a failing
        // check can still print the whole answer.
        client.mark();
        client.send(line + "\r\n");
        // The screen length at the last blank sent. The condition is polled many times while the
        // same "--MORE--" stands; equal length means that page is answered already, and one more
        // blank would skip ahead or land at the prompt.
        std::size_t answered = 0;
        const bool done = QTest::qWaitFor(
            [&] {
                const std::string seen = client.since_mark();
                if (seen.ends_with("--MORE--") && seen.size() != answered) {
                    answered = seen.size();
                    client.send(" ");
                }
                // The length test keeps a late prompt of the command before from passing as the
                // answer. For "show clock" and "\r\nRouter>" at least 10 + 9 = 19 characters must
                // be there, while such a prompt alone has 9. The ending with a blank covers a page
                // key that arrived after the listing was done.
                return seen.size() >= line.size() + prompt.size() &&
                       (seen.ends_with(prompt) || seen.ends_with(prompt + " "));
            },
            wait_ms);
        EXPECT_TRUE(done) << line << ": " << client.since_mark();
        // Copied before the backspace goes out, so the echo of the correction is not part of the
        // returned text.
        const std::string output = client.since_mark();
        // The key that answers the last "--MORE--" is typed at the prompt.
        if (output.ends_with(prompt + " ")) {
            // Without this the blank would stay on the input line and stand in front of the next
            // command. Waiting for the echo keeps it out of the next call's output.
            client.send("\b");
            // Backspace at the end of the line echoes as "\b \b".
            EXPECT_TRUE(QTest::qWaitFor([&] { return client.since_mark().ends_with(prompt + " \b \b"); }, wait_ms));
        }
        return output;
    }

    // Moves on by one character after each hit, so overlapping hits count: "aa" is found twice in
    // "aaa". An empty part must not be passed.
    static std::size_t count_of(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(TelnetShowCommands, VersionInterfacesAndTheOtherDisplays) {
    start();
    auto r1 = at_menu();
    ASSERT_EQ(bind(*r1, 1), "Router>");

    // Has to come soon after the start: the expected text gives an uptime of 0 minutes, which no
    // longer fits once a minute has passed.
    const std::string version = shown(*r1, "show version", "\r\nRouter>");
    // The interface counts follow from the topology: Router1 has Ethernet= 1 and Serial= 2. The
    // text begins with the command's own echo, so nothing may slip in between the two.
    EXPECT_NE(version.find("show version\r\n"
                           "\r\n"
                           "Tesselt Operating Simulation Software\r\n"
                           "TOSS (tm) C2500 Software (C2500-Enterprise), Version 12.1, RELEASE SOFTWARE\r\n"
                           "\r\n"
                           "TOSS ROM: System Bootstrap, Version 12.2, RELEASE SOFTWARE\r\n"
                           "Router Uptime Is 0 days, 0 hours, 0 minutes\r\n"
                           "System restarted by power-on\r\n"
                           "System image file is \"\"flash:c2500-enterprise.12.1.toss\"\", booted via flash\r\n"
                           "Tesselt 2500 (TOSS) processor (revision 5.0)\r\n"
                           "1 Ethernet/IEEE 802.3 interface(s)\r\n"
                           "2 Serial network interface(s)\r\n"
                           "\r\n"
                           "32K bytes of simulated non-volatile configuration memory.\r\n"
                           "8192K bytes of simulated System flash (Read/Write)\r\n"
                           "\r\n"
                           "\r\n"
                           "Configuration register is 0X2102\r\n"),
              std::string::npos)
        << version;

    // The whole listing comes page by page.
    const std::string all = shown(*r1, "show interfaces", "\r\nRouter>");
    // Two stops or more show that the paging in shown() was really used and that the listing went
    // on after it.
    EXPECT_GE(count_of(all, "--MORE--"), 2u) << all;
    EXPECT_NE(all.find("Serial0 is administratively down, line protocol is down"), std::string::npos) << all;
    EXPECT_NE(all.find("Serial1 is administratively down, line protocol is down"), std::string::npos) << all;
    EXPECT_NE(all.find("Ethernet0 is administratively down, line protocol is down"), std::string::npos) << all;
    EXPECT_NE(all.find("  Hardware is Lance, address is 000C."), std::string::npos) << all;
    EXPECT_NE(all.find("  ARP type: ARPA, ARP Timeout 04:00:00"), std::string::npos) << all;
    // The checks above matter for these two: a missing second name would give npos, the largest
    // value, and the comparison would pass.
    EXPECT_LT(all.find("Serial0 is"), all.find("Serial1 is"));
    EXPECT_LT(all.find("Serial1 is"), all.find("Ethernet0 is"));

    // No address is set yet, so the MTU line follows the hardware line directly; the test after
    // this one expects an "Internet address" line between them.
    const std::string serial = shown(*r1, "show interfaces serial 0", "\r\nRouter>");
    EXPECT_NE(serial.find("\r\nSerial0 is administratively down, line protocol is down\r\n"
                          "  Hardware is HD64570\r\n"
                          "  MTU 1500 bytes, BW 1544 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
                          "  Encapsulation HDLC, loopback not set, keepalive set (10 sec)\r\n"),
              std::string::npos)
        << serial;

    // The blanks count: heading and rows are compared with their column widths.
    const std::string brief = shown(*r1, "show ipx interface brief", "\r\nRouter>");
    EXPECT_NE(brief.find("\r\nInterface            IPX Network Encapsulation Status                 IPX State\r\n"
                         "Serial0              unassigned  not config'd  administratively down  n/a\r\n"
                         "Serial1              unassigned  not config'd  administratively down  n/a\r\n"
                         "Ethernet0            unassigned  not config'd  administratively down  n/a\r\n"),
              std::string::npos)
        << brief;

    EXPECT_NE(shown(*r1, "show sessions", "\r\nRouter>").find("\r\n% No connections open"), std::string::npos);
    EXPECT_NE(shown(*r1, "show terminal", "\r\nRouter>").find("\r\nHistory size is enabled, history size is 10\r\n"),
              std::string::npos);
    EXPECT_NE(shown(*r1, "show flash", "\r\nRouter>").find("\r\n  1   5880916  c2500-js-mz.121-9.T.bin\r\n"),
              std::string::npos);
    const std::string clock = shown(*r1, "show clock", "\r\nRouter>");
    // The device clock starts at midnight, and "00:0" leaves room for minutes 00 to 09, so a slow
    // run still passes.
    EXPECT_NE(clock.find("\r\n*00:0"), std::string::npos) << clock;
    EXPECT_NE(clock.find(" UTC March 1 1993"), std::string::npos) << clock;
    // In user mode the saved configuration is taken and shows nothing.
    const std::string saved = shown(*r1, "show startup-config", "\r\nRouter>");
    EXPECT_EQ(saved.find("% Invalid input"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Non-volatile"), std::string::npos) << saved;

    r1->mark();
    r1->send("enable\r\n");
    ASSERT_TRUE(r1->wait_for("\r\nRouter#")) << r1->since_mark();
    EXPECT_NE(shown(*r1, "show startup-config", "\r\nRouter#")
                  .find("\r\n%% Non-volatile configuration memory is not present"),
              std::string::npos);
    // The history holds ten lines. Of the twelve typed here "show flash" and "show clock" are the
    // seventh and eighth, so they are still kept; several more commands in between would push them
    // out.
    const std::string history = shown(*r1, "sh history", "\r\nRouter#");
    EXPECT_NE(history.find("\r\n  show flash\r\n  show clock\r\n"), std::string::npos) << history;

    // The first client stays connected to its router; a second session goes to another device of
    // the same program.
    auto r3 = at_menu();
    ASSERT_EQ(bind(*r3, 3), "Router>");
    const std::string version3 = shown(*r3, "show version", "\r\nRouter>");
    EXPECT_NE(version3.find("\r\nTOSS (tm) C2600 Software (C2600-Enterprise), Version 12.1, RELEASE SOFTWARE\r\n"),
              std::string::npos)
        << version3;
    // "FastEthernet=0/1" and "Serial=0/1" of Router3 give one interface each, which the commands
    // below address as 0/0.
    EXPECT_NE(version3.find("\r\n1 Fast Ethernet/IEEE 802.3 interface(s)\r\n1 Serial network interface(s)\r\n"),
              std::string::npos)
        << version3;
    const std::string fast = shown(*r3, "show interfaces fastethernet 0/0", "\r\nRouter>");
    EXPECT_NE(fast.find("\r\nFastEthernet0/0 is administratively down"), std::string::npos) << fast;
    EXPECT_NE(fast.find("\r\n  Auto-duplex, Auto Speed, 100BaseTX/FX\r\n"), std::string::npos) << fast;
    EXPECT_NE(shown(*r3, "show interfaces serial 0/0", "\r\nRouter>").find("\r\nSerial0/0 is administratively down"),
              std::string::npos);
}

// The displays read back what was configured by typing: addresses, a serial link
// that comes up with its keepalives, the saved configuration, hosts, clock and NTP.
TEST_F(TelnetShowCommands, ConfiguredSettingsShowInTheDisplays) {
    start();
    auto r2 = at_menu();
    // The prompt is "Router>" on each of these routers, whatever the Devicename in the topology,
    // until a hostname is typed.
    ASSERT_EQ(bind(*r2, 2), "Router>");
    for (const char* line : {"enable", "configure terminal", "interface serial 0",
                             "ip address 10.0.0.2 255.255.255.252", "no shutdown", "end"}) {
        // A bare "#" fits the prompts of privileged, configuration and interface mode alike, so
        // one loop can walk through all of them.
        shown(*r2, line, "#");
    }
    auto r1 = at_menu();
    ASSERT_EQ(bind(*r1, 1), "Router>");
    // The order matters: R1 is the DCE end and sets the clock rate on the interface, "exit" leaves
    // interface mode for the host and NTP lines, and "clock set" is typed after "end" because it
    // is not a configuration command.
    for (const char* line : {"enable", "configure terminal", "interface serial 0",
                             "ip address 10.0.0.1 255.255.255.252", "clock rate 64000", "no shutdown", "exit",
                             "ip host branch 10.0.0.2", "ntp master 1", "end", "clock set 10:20:30 1 May 2004"}) {
        shown(*r1, line, "#");
    }

    // Keepalives every two seconds bring the line protocol up.
    std::string serial;
    // Each poll runs the whole display again, with the wait inside shown() nested in this one. The
    // last answer stays in serial for the checks below.
    const bool up = QTest::qWaitFor(
        [&] {
            serial = shown(*r1, "show interfaces serial 0", "\r\nRouter#");
            return serial.find("\r\nSerial0 is up, line protocol is up\r\n") != std::string::npos;
        },
        20000);
    EXPECT_TRUE(up) << serial;
    EXPECT_NE(serial.find("\r\n  Hardware is HD64570\r\n  Internet address is 10.0.0.1/30\r\n"
                          "  MTU 1500 bytes, BW 1544 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
                          "  Encapsulation HDLC, loopback not set, keepalive set (10 sec)\r\n"),
              std::string::npos)
        << serial;
    const std::string brief = shown(*r1, "show ipx interface brief", "\r\nRouter#");
    EXPECT_NE(brief.find("\r\nSerial0              unassigned  not config'd  up                     n/a\r\n"),
              std::string::npos)
        << brief;

    EXPECT_NE(shown(*r1, "show hosts", "\r\nRouter#").find("\r\nbranch                   (perm, OK)  0   IP    10.0.0.2"),
              std::string::npos);
    const std::string clock = shown(*r1, "show clock", "\r\nRouter#");
    // The clock was set to 10:20:30, and "10:20:3" fits up to 10:20:39. Slow steps added between
    // setting and showing it use up those ten seconds.
    EXPECT_NE(clock.find("\r\n*10:20:3"), std::string::npos) << clock;
    EXPECT_NE(clock.find(" UTC May 1 2004"), std::string::npos) << clock;
    EXPECT_NE(shown(*r1, "show ntp status", "\r\nRouter#")
                  .find("\r\nClock is synchronized, stratum 1, reference is .LOCL."),
              std::string::npos);

    // Must come before the next display: with nothing saved, "show startup-config" reports that
    // the memory is not present, as the test above shows.
    const std::string written = shown(*r1, "write", "\r\nRouter#");
    EXPECT_NE(written.find("Building configuration..."), std::string::npos) << written;
    const std::string startup = shown(*r1, "show startup-config", "\r\nRouter#");
    // The heading gives the saved text's size (the unit tests hold it to the byte).
    EXPECT_TRUE(std::regex_search(startup, std::regex("\r\nCurrent configuration : [1-9][0-9]+ bytes\r\n"))) << startup;
    // The leading blank is part of the saved text, where the settings of an interface are indented
    // under its heading.
    EXPECT_NE(startup.find("\r\n ip address 10.0.0.1 255.255.255.252\r\n"), std::string::npos) << startup;
}
