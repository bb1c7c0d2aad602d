// The telnet layer of a client connection: keys from received bytes, the
// negotiation the server offers and answers, and the bytes it sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/console/telnet_protocol.h"

namespace {

using telnet_protocol::Client_Key;
using telnet_protocol::Key_Decoder;
using telnet_protocol::Telnet_Connection;

// Codes are the console's own: an ordinary character keeps its code, and cursor keys are expected
// as control codes. Up is 16, Down 14, Right 6, Left 2, Home 1 and End 5, so ESC [ A must come out
// as key(16).
Client_Key key(int code) { return {Client_Key::Kind::Key, static_cast<int16_t>(code)}; }
// The Delete key has a Kind of its own because it erases to the right, while DEL (0x7f) and Ctrl-H
// both decode to key(8), which erases to the left.
const Client_Key kDelete{Client_Key::Kind::Delete, 0};

// Takes a list of codes because a C string literal converted to std::string would end at the first
// zero byte, and telnet data such as CR NUL or a window size contains zeros.
std::string bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes) out += static_cast<char>(c);
    return out;
}

// The name becomes part of the googletest test name, so it must be unique in the table and hold
// only letters and digits. Where the text is cut into chunks is part of the case: "\r" then "\nb"
// checks that the LF is still dropped in a later read.
struct Decode_Case {
    const char* name;
    std::vector<std::string> chunks;  // as they arrive, one read each
    std::vector<Client_Key> keys;
};

class DecoderTest : public ::testing::TestWithParam<Decode_Case> {};

TEST_P(DecoderTest, TurnsBytesIntoConsoleKeys) {
    // One decoder serves all the chunks, since a half-received escape sequence, CR LF pair or
    // UTF-8 character has to be remembered between feeds.
    Key_Decoder decoder;
    std::vector<Client_Key> keys;
    for (const std::string& chunk : GetParam().chunks) decoder.feed(chunk, keys);
    EXPECT_EQ(keys, GetParam().keys);
}

// Some literals are split, as in "\x11" "2", because a hex escape would otherwise swallow the
// following digit or letter. In the code page cases, C3 A9 gives 0xe9, E2 82 AC gives 0x80, and C5
// 82 has no place in the code page and gives no key.
INSTANTIATE_TEST_SUITE_P(
    Keys, DecoderTest,
    ::testing::Values(
        Decode_Case{"EveryCharacterOfAChunk", {"show"}, {key('s'), key('h'), key('o'), key('w')}},
        Decode_Case{"CrLfIsOneEnter", {"ab\r\n"}, {key('a'), key('b'), key(13)}},
        Decode_Case{"CrNulIsOneEnter", {bytes({13, 0, 'x'})}, {key(13), key('x')}},
        Decode_Case{"LoneCrIsEnter", {"\rx"}, {key(13), key('x')}},
        Decode_Case{"CrLfSplitAcrossReads", {"a\r", "\nb"}, {key('a'), key(13), key('b')}},
        Decode_Case{"TwoEntersInARow", {"\r\n\r\n"}, {key(13), key(13)}},
        Decode_Case{"CursorKeys", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, {key(16), key(14), key(6), key(2)}},
        Decode_Case{"CursorKeySplitAcrossReads", {"\x1b", "[", "D"}, {key(2)}},
        Decode_Case{"OtherEscapeSequenceIsDropped", {"\x1b[Zx\x1b[1;5Py"}, {key('x'), key('y')}},
        Decode_Case{"ApplicationCursorKeys", {"\x1bOA\x1bOD"}, {key(16), key(2)}},
        Decode_Case{"DeleteKeyDeletesRight", {"a\x1b[3~"}, {key('a'), kDelete}},
        Decode_Case{"HomeAndEnd", {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1bOF"},
                    {key(1), key(5), key(1), key(5), key(1), key(5)}},
        Decode_Case{"OverlongSequenceIsNoKey", {"\x1b[" + std::string(100, '3') + "~z"}, {key('z')}},
        Decode_Case{"EscapeAndLetter", {"\x1bx"}, {key(27), key('x')}},
        Decode_Case{"EscapeAndEnter", {"\x1b\r\n"}, {key(27), key(13)}},
        Decode_Case{"DelAndCtrlHAreBackspace", {"a\x7f\x08"}, {key('a'), key(8), key(8)}},
        Decode_Case{"NulAloneIsNothing", {bytes({'a', 0, 'b'})}, {key('a'), key('b')}},
        Decode_Case{"LineFeedAloneIsAKey", {"\n"}, {key(10)}},
        Decode_Case{"CtrlQAndTheRest", {"\x11" "2\r\n"}, {key(17), key('2'), key(13)}},
        Decode_Case{"Utf8IsReadIntoTheCodePage", {"\xc3\xa9", "\xc3", "\xa0"}, {key(0xe9), key(0xe0)}},
        // A Latin-1 letter is that letter; a byte that is no character in the
        // code page is dropped. Never "?", which would ask for help.
        Decode_Case{"BytesThatAreNoUtf8AreLatin1Letters", {bytes({0xe9, 'x', 0xff})}, {key(0xe9), key('x'), key(0xff)}},
        Decode_Case{"ALatin1LetterBeforeEnter", {bytes({'a', 0xe9, 13, 10})}, {key('a'), key(0xe9), key(13)}},
        Decode_Case{"ControlBytesAboveAsciiAreDropped", {bytes({0x81, 'x', 0x9d})}, {key('x')}},
        Decode_Case{"ACharacterTheCodePageLacksIsDropped", {"a\xe2\x82\xac\xc5\x82" "b"}, {key('a'), key(0x80), key('b')}}),
    [](const ::testing::TestParamInfo<Decode_Case>& info) { return std::string(info.param.name); });

// ---- Telnet_Connection ------------------------------------------------------------------

class ConnectionTest : public ::testing::Test {
protected:
    // Declared before the connection, whose writer appends here, so it is built first and
    // destroyed last.
    std::string written;
    Telnet_Connection connection{[this](std::string_view b) { written.append(b); }};

    // Returns the keys of this read alone; an unfinished command stays in the connection for the
    // next call.
    std::vector<Client_Key> receive(const std::string& in) {
        std::vector<Client_Key> keys;
        connection.Receive(in, keys);
        return keys;
    }
};

constexpr int IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240, NOP = 241;
constexpr int ECHO = 1, SGA = 3, TTYPE = 24, NAWS = 31, LINEMODE = 34;

TEST_F(ConnectionTest, OffersToEchoAndSuppressGoAhead) {
    connection.Offer_Character_Mode();
    // WILL announces what the server does itself, DO asks the client for something: here, to
    // report its window size.
    EXPECT_EQ(written, bytes({IAC, WILL, ECHO, IAC, WILL, SGA, IAC, DO, NAWS}));
    // The client's agreement needs no further answer.
    written.clear();
    EXPECT_TRUE(receive(bytes({IAC, DO, ECHO, IAC, DO, SGA, IAC, WILL, NAWS})).empty());
    // Answering an agreement could make both ends acknowledge each other forever.
    EXPECT_EQ(written, "");
}

TEST_F(ConnectionTest, NegotiationIsAnsweredAndNeverReachesTheConsole) {
    // What a line-mode client sends as it connects, then its first choice.
    const std::string in = bytes({IAC, WILL, TTYPE, IAC, WILL, NAWS, IAC, DO, SGA, IAC, WILL, LINEMODE}) + "2\r\n";
    EXPECT_EQ(receive(in), (std::vector<Client_Key>{key('2'), key(13)}));
    // Nothing was offered beforehand, so each request gets one answer, in order: DO or DONT to a
    // WILL, WILL to a DO. Terminal type and line mode are refused.
    EXPECT_EQ(written, bytes({IAC, DONT, TTYPE, IAC, DO, NAWS, IAC, WILL, SGA, IAC, DONT, LINEMODE}));
}

TEST_F(ConnectionTest, CommandsAndSubnegotiationsAreTakenOut) {
    // A leaking payload would show up as keys, since the width byte 80 is also the letter P.
    const std::string in = bytes({'a', IAC, NOP, 'b', IAC, SB, NAWS, 0, 80, 0, 24, IAC, SE, 'c'});
    EXPECT_EQ(receive(in), (std::vector<Client_Key>{key('a'), key('b'), key('c')}));
}

TEST_F(ConnectionTest, CommandSplitAcrossReads) {
    // The read ends right after IAC. Unless that is remembered, the WILL and TTYPE bytes of the
    // next read would be taken for typed data.
    std::vector<Client_Key> keys = receive(bytes({'x', IAC}));
    const std::vector<Client_Key> rest = receive(bytes({WILL, TTYPE, 'y'}));
    keys.insert(keys.end(), rest.begin(), rest.end());
    EXPECT_EQ(keys, (std::vector<Client_Key>{key('x'), key('y')}));
}

TEST_F(ConnectionTest, DoubledIacIsTheByte255) {
    // No UTF-8: the Latin-1 letter of that byte.
    EXPECT_EQ(receive(bytes({IAC, IAC})), (std::vector<Client_Key>{key(0xff)}));
}

TEST_F(ConnectionTest, TheWindowSizeGivesTheTerminalWidthAndHeight) {
    EXPECT_EQ(connection.Terminal_Width(), 80);
    EXPECT_EQ(connection.Terminal_Height(), 24);
    // Width and height are two bytes each, high byte first, so 0, 132 is 132 columns and 0, 50 is
    // 50 rows.
    receive(bytes({IAC, SB, NAWS, 0, 132, 0, 50, IAC, SE}));
    EXPECT_EQ(connection.Terminal_Width(), 132);
    EXPECT_EQ(connection.Terminal_Height(), 50);
    // A size of zero means the client does not state one, which brings back the default 80 by 24.
    receive(bytes({IAC, SB, NAWS, 0, 0, 0, 0, IAC, SE}));
    EXPECT_EQ(connection.Terminal_Width(), 80);
    EXPECT_EQ(connection.Terminal_Height(), 24);
    // Tiny sizes are raised to a minimum: 5 by 2 becomes 20 by 4.
    receive(bytes({IAC, SB, NAWS, 0, 5, 0, 2, IAC, SE}));
    EXPECT_EQ(connection.Terminal_Width(), 20);
    EXPECT_EQ(connection.Terminal_Height(), 4);
}

TEST_F(ConnectionTest, AnUnendedSubnegotiationIsNotKeptWithoutBound) {
    // The library gives up on a subnegotiation past its buffer; what follows
    // is data again, so nothing piles up.
    std::string in = bytes({IAC, SB, NAWS});
    in += std::string(200 * 1024, 'a');
    const std::vector<Client_Key> keys = receive(in);
    // The bytes swallowed before the library gives up are lost, so the count is only bounded from
    // below: over 153600 of the 204800 sent.
    EXPECT_GT(keys.size(), 150u * 1024u);
    // No IAC SE was ever sent, so a plain Enter arriving as one key shows the connection is back
    // to reading data.
    EXPECT_EQ(receive("\r\n"), (std::vector<Client_Key>{key(13)}));
}

struct Send_Case {
    std::string text;
    std::string sent;
};

// A CR without a LF after it goes out as CR NUL, while CR LF stays as it is. The "end\r" case gets
// its NUL at once, so a caller must keep CR and LF in the same Send.
TEST_F(ConnectionTest, SendsTextAsTheVirtualTerminalWantsIt) {
    const std::vector<Send_Case> cases{
        {"Router>", "Router>"},
        {"\r\nRouter#", "\r\nRouter#"},
        {"a\rb", bytes({'a', 13, 0, 'b'})},
        {"end\r", bytes({'e', 'n', 'd', 13, 0})},
        {"\x1b[2K\x1b[1A", "\x1b[2K\x1b[1A"},
        // In UTF-8 no byte is IAC.
        {bytes({'x', 255, 'y'}), "x\xc3\xbfy"},
        // The console's code page goes out as UTF-8.
        {bytes({0xe9}), "\xc3\xa9"},
    };
    for (const Send_Case& c : cases) {
        // The cases share one connection, so each starts from an empty record.
        written.clear();
        connection.Send(c.text);
        EXPECT_EQ(written, c.sent) << c.text;
    }
}

}  // namespace
