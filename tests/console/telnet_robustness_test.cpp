// The access server under bad input and load: pastes and floods are bounded
// and never hold up the other clients, a client that does not read is
// throttled and then dropped, and the keys real terminals send edit the line.

#include <QFile>
#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/console/telnet_fixture.h"

namespace telnet_test {
namespace {

// The process's resident memory in MB.
long resident_mb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    }
    return 0;
}

// A client that sends and never reads, with a small receive buffer so that
// what the server sends backs up quickly.
class Non_Reader {
public:
    explicit Non_Reader(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~Non_Reader() { ::close(fd_); }
    bool connected() const { return connected_; }
    // Bytes taken by the system now (0 once everything is full).
    long send(const std::string& bytes) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent < 0 ? 0 : static_cast<long>(sent);
    }
    // The server closed its end: reading what is left ends in the end of
    // the stream or an error.
    bool closed() {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got == 0) return true;
            if (got < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

using TelnetRobustness = Telnet_Test;

// Keys typed one at a time by a client, each waiting for its echo, as long
// as busy() holds (at most max_rounds): how many were echoed while busy()
// still held afterwards, or -1 when an echo never came. How fast the echoes
// come depends on the machine (telnet_echo_bench measures it); that they
// come while the others are busy does not.
template <class Busy>
int echoes_while(Client& client, Busy&& busy, int max_rounds) {
    int echoed = 0;
    for (int round = 0; round < max_rounds && busy(); ++round) {
        client.mark();
        client.send(round % 2 == 0 ? "x" : "\x7f");
        if (!client.wait_for(round % 2 == 0 ? "x" : "\b \b")) return -1;
        if (busy()) ++echoed;
    }
    return echoed;
}

TEST_F(TelnetRobustness, PastesAtAConsoleAndAtTheMenuAreBoundedAndHoldUpNobody) {
    add_routers(2);
    start_server();
    auto paster = bound_client(1);
    auto other = bound_client(2);
    auto flooder = connect_client();

    const std::size_t paste = 1024 * 1024;
    std::string text;
    for (std::size_t i = 0; i < paste; ++i) text += static_cast<char>('a' + i % 26);
    paster->send(text);
    flooder->send(std::string(100 * 1024, '7'));

    // Every key past the line's limit is refused with a bell.
    const std::size_t bells = paste - frmDocument::kMaxInputLine;
    auto busy = [&] { return std::count(paster->received().begin(), paster->received().end(), '\a') < static_cast<long>(bells); };
    // The other client's keys are echoed again and again while the paste is
    // still being worked through, not only after it.
    const int echoed = echoes_while(*other, busy, 100000);
    ASSERT_TRUE(wait_until([&] { return !busy(); }, 120000));
    EXPECT_GE(echoed, 5);
    EXPECT_LT(resident_mb(), 150);
    EXPECT_EQ(state.Telnet_Session_Context(1).Saved_Input_Lines[0], text.substr(0, frmDocument::kMaxInputLine));
    ASSERT_TRUE(wait_until([&] { return flooder->received().size() >= 16; }));
    EXPECT_EQ(server->Menu_Input(3), std::string(Menu_Input_Limit, '7'));
    // The menu echoed what it took and no more.
    ASSERT_TRUE(wait_until([&] { return flooder->since_mark().size() >= Menu_Input_Limit; }));
    other->mark();
    other->send("y");
    EXPECT_TRUE(other->wait_for("y"));
}

TEST_F(TelnetRobustness, AClientThatDoesNotReadIsThrottledThenDropped) {
    add_routers(2);
    start_server();
    auto reader = bound_client(2);
    Non_Reader silent(port);
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 2; }));
    silent.send("1\r\n");
    const int16_t slot = 2;
    ASSERT_TRUE(wait_until([&] { return state.Telnet_Sessions[slot].Bound_Device == "1"; }));

    // Help texts asked for again and again, none of them read.
    const std::string asks(4096, '?');
    ASSERT_TRUE(wait_until([&] {
        silent.send(asks);
        return server->Output_Waiting(slot);
    }, 60000));
    // Throttled: another client's keys are all echoed meanwhile.
    EXPECT_EQ(echoes_while(*reader, [] { return true; }, 50), 50);
    EXPECT_LT(resident_mb(), 150);

    // Still not reading after the grace time (and still asking): disconnected,
    // its slot free.
    for (int second = 0; second <= Stalled_Client_Seconds && server->Open_Session_Count() == 2; ++second) {
        silent.send(asks);
        wait_until([] { return false; }, 20);
        timers.advance(1000);
    }
    EXPECT_EQ(server->Open_Session_Count(), 1);
    EXPECT_TRUE(state.Telnet_Sessions[slot].Bound_Device.empty());
    EXPECT_TRUE(wait_until([&] { return silent.closed(); }));
    EXPECT_EQ(echoes_while(*reader, [] { return true; }, 20), 20);
}

TEST_F(TelnetRobustness, AClientThatReadsAgainIsNotDropped) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    client->send("?");
    ASSERT_TRUE(client->wait_for("Router>"));
    timers.advance(static_cast<int64_t>(Stalled_Client_Seconds) * 2000);
    EXPECT_EQ(server->Open_Session_Count(), 1);
}

struct Edit_Case {
    const char* name;
    std::string keys;
    std::string line;  // the client's line afterwards
};

class TelnetEditTest : public Telnet_Test, public ::testing::WithParamInterface<Edit_Case> {};

TEST_P(TelnetEditTest, TheKeysOfRealTerminalsEditTheLine) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    client->send(GetParam().keys);
    ASSERT_TRUE(client->wait_for_line("Router>" + GetParam().line)) << client->current_line();
    EXPECT_EQ(state.Telnet_Session_Context(1).Saved_Input_Lines[0], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TelnetEditTest,
    ::testing::Values(Edit_Case{"DelErasesLeft", "shox\x7f", "sho"}, Edit_Case{"DelTwice", "shox\x7f\x7f", "sh"},
                      Edit_Case{"CtrlHErasesLeft", "shox\x08", "sho"},
                      Edit_Case{"DelInsideTheLine", "abcd\x1b[D\x1b[D\x7f", "acd"},
                      Edit_Case{"DeleteKeyErasesRight", "abc\x1b[D\x1b[D\x1b[3~", "ac"},
                      Edit_Case{"HomeThenType", "bc\x1b[Ha", "abc"}, Edit_Case{"HomeEndThenType", "bc\x1b[1~a\x1b[4~d", "abcd"},
                      Edit_Case{"EscapeSequencesAndControlsAreNoText", "R\x1b[2J\x1b[31mX\x07\x0b", "RX"},
                      Edit_Case{"UnknownWordStaysOnTab", "sh xyz\t", "sh xyz"}),
    [](const ::testing::TestParamInfo<Edit_Case>& info) { return std::string(info.param.name); });

TEST_F(TelnetRobustness, TheEchoOfKeysAtTheEndIsTheKeyOrItsErasing) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    client->send("s");
    ASSERT_TRUE(client->wait_for("s"));
    client->mark();
    client->send("x");
    ASSERT_TRUE(client->wait_for("x"));
    client->mark();
    client->send("\x7f");
    ASSERT_TRUE(client->wait_for("\b \b"));
    EXPECT_EQ(client->since_mark(), "\b \b");
}

TEST_F(TelnetRobustness, AHostnameTypedWithEscapesStoresNone) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    client->send("enable\r\nconfigure terminal\r\nhostname R\x1b[2J\x1b[31mX\r\n");
    ASSERT_TRUE(client->wait_for("RX(config)#")) << client->since_mark();
    frmDocument* router = state.Device_Form(1);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Record.Hostname, "RX");
}

TEST_F(TelnetRobustness, TwoClientsOnOneDeviceKeepTheirOwnLineAndCaret) {
    add_routers(1);
    start_server();
    auto a = bound_client(1);
    auto b = bound_client(1);
    a->send("abc\x1b[D\x1b[D");
    ASSERT_TRUE(wait_until([&] { return state.Telnet_Session_Context(1).Saved_Cursor_Offset == 2; }));
    b->send("xyz");
    ASSERT_TRUE(b->wait_for_line("Router>xyz")) << b->current_line();
    a->send("Q");
    ASSERT_TRUE(a->wait_for_line("Router>aQbc")) << a->current_line();
    EXPECT_EQ(b->current_line(), "Router>xyz");
    EXPECT_EQ(state.Telnet_Session_Context(1).Saved_Input_Lines[0], "aQbc");
    EXPECT_EQ(state.Telnet_Session_Context(2).Saved_Input_Lines[0], "xyz");
}

TEST_F(TelnetRobustness, ALineWiderThanTheTerminalScrollsAndLeavesNoCopies) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    const std::string line = "access-list 101 permit tcp host 192.168.100.1 host 10.200.30.4 eq 8080 log-input ZZZZZZZZ";
    for (std::size_t i = 0; i < line.size(); ++i) {
        client->send(line.substr(i, 1));
        ASSERT_TRUE(wait_until([&] { return state.Telnet_Session_Context(1).Saved_Input_Lines[0].size() == i + 1; }));
    }
    ASSERT_TRUE(wait_until([&] { return terminal_of(client->screen()).line().find("ZZZZZZ") != std::string::npos; }));
    const Terminal terminal = terminal_of(client->screen());
    EXPECT_FALSE(terminal.wrapped);
    EXPECT_EQ(terminal.line().substr(0, 8), "Router>$");
    EXPECT_LT(terminal.line().size(), 80u);
    EXPECT_EQ(terminal.trimmed_line().substr(terminal.trimmed_line().size() - 6), "ZZZZZZ");
    int copies = 0;
    for (const std::string& row : terminal.rows) copies += row.find("access-list") != std::string::npos ? 1 : 0;
    EXPECT_LE(copies, 1);
    // Home shows the line's start with a "$" where it is cut on the right.
    client->send("\x1b[H");
    ASSERT_TRUE(wait_until([&] { return terminal_of(client->screen()).line().find("Router>access-list") == 0; }));
    EXPECT_EQ(terminal_of(client->screen()).trimmed_line().back(), '$');
}

TEST_F(TelnetRobustness, TextsReachTheClientInUtf8) {
    state.Current_Language = "Korean";
    state.Language_Text = [](int number) -> std::optional<std::string> {
        if (number == 557) return std::string("\xb9\xf8\xc8\xa3?");  // "번호?" in its code page
        return test_language_text(number);
    };
    add_routers(1);
    start_server();
    Client client(port);
    ASSERT_TRUE(client.connected());
    EXPECT_TRUE(client.wait_for("\xeb\xb2\x88\xed\x98\xb8?")) << client.screen();
}

}  // namespace
}  // namespace telnet_test
