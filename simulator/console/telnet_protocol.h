#pragma once
// The telnet layer of one client connection of the access server.
//
// Received bytes: telnet commands and option negotiation are answered and
// taken out (libtelnet, whose subnegotiation buffer is bounded), and what is
// left becomes console keys, in order, one key per character. Keys are what
// real terminals send: a cursor key (ESC [ A..D or ESC O A..D) is one key;
// Backspace arrives as DEL on most terminals and as Ctrl-H on others, and
// both erase left of the caret; ESC [3~ deletes right of it; Home and End
// (ESC [H, [F, [1~, [4~, [7~, [8~, O H, O F) go to the line's start and end.
// Other escape sequences carry nothing for a console and are dropped whole.
// A line end (CR LF, CR NUL or a lone CR) is one Enter. Text is read as UTF-8
// and handed on in the console's code page. A sequence split across reads is
// put together again; nothing a client sends is kept beyond a few bytes.
//
// Sent texts go out in UTF-8; IAC is doubled and a CR that is not followed by
// LF goes out as CR NUL, as the network virtual terminal wants it. The
// client's terminal width comes from NAWS when the client offers it.

#include <cstdint>
#include "platform/codepage.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct telnet_t;

namespace telnet_protocol {

// One key from a client.
struct Client_Key {
    enum class Kind : uint8_t {
        Key,     // a console key code
        Delete,  // the console's delete-character operation (ESC [3~)
    };
    Kind kind = Kind::Key;
    int16_t code = 0;

    friend bool operator==(const Client_Key&, const Client_Key&) = default;
};

inline constexpr int16_t Enter_Key = 13;
inline constexpr int16_t Up_Key = 16;     // ESC [ A
inline constexpr int16_t Down_Key = 14;   // ESC [ B
inline constexpr int16_t Right_Key = 6;   // ESC [ C
inline constexpr int16_t Left_Key = 2;    // ESC [ D
inline constexpr int16_t Return_To_Menu_Key = 17;  // Ctrl-Q
inline constexpr int16_t Backspace_Key = 8;  // DEL (127) and Ctrl-H
inline constexpr int16_t Line_Start_Key = 1;  // Home: Ctrl-A
inline constexpr int16_t Line_End_Key = 5;    // End: Ctrl-E
// The width assumed until the client tells its own, and the bounds of one it tells.
inline constexpr int Default_Terminal_Width = 80;
inline constexpr int Min_Terminal_Width = 20;
inline constexpr int Max_Terminal_Width = 1000;
// The rows assumed until the client tells its own, and the bounds of one it tells.
inline constexpr int Default_Terminal_Height = 24;
inline constexpr int Min_Terminal_Height = 4;
inline constexpr int Max_Terminal_Height = 1000;

// Turns the data bytes of a client (telnet commands already taken out) into
// console keys. Keeps what an unfinished sequence has seen between calls.
class Key_Decoder {
public:
    explicit Key_Decoder(codepage::Codepage console_codepage = codepage::Codepage::Cp1252)
        : codepage_(console_codepage) {}
    void feed(std::string_view data, std::vector<Client_Key>& keys);

private:
    enum class State : uint8_t { Text, After_Cr, After_Esc, After_Csi, After_Ss3 };
    void text_byte(unsigned char c, std::vector<Client_Key>& keys);
    void utf8_byte(unsigned char c, std::vector<Client_Key>& keys);
    void end_of_sequence(unsigned char final_byte, std::vector<Client_Key>& keys);
    void flush_utf8(std::vector<Client_Key>& keys);
    void single_bytes(std::string_view bytes, std::vector<Client_Key>& keys);
    codepage::Codepage codepage_;
    State state_ = State::Text;
    // The parameter bytes of an escape sequence; a longer one is no key.
    std::string parameters_;
    // An unfinished UTF-8 character and how many bytes it needs.
    std::string utf8_;
    std::size_t utf8_needed_ = 0;
};

// One client connection: libtelnet's state tracker plus the key decoder.
class Telnet_Connection {
public:
    // Receives every byte that has to go to the client, in order.
    using Writer = std::function<void(std::string_view bytes)>;

    explicit Telnet_Connection(Writer writer,
                               codepage::Codepage console_codepage = codepage::Codepage::Cp1252);
    ~Telnet_Connection();
    Telnet_Connection(const Telnet_Connection&) = delete;
    Telnet_Connection& operator=(const Telnet_Connection&) = delete;

    // Sent right after the connection is accepted: the server will echo and
    // will not send go-ahead, so a client in line mode switches to sending
    // every character as it is typed; and it asks for the window size.
    void Offer_Character_Mode();
    // The bytes as they came from the socket; the keys found are appended.
    // Negotiation answers go out through the writer meanwhile.
    void Receive(std::string_view bytes, std::vector<Client_Key>& keys);
    // A text for the client's screen, in the console's code page.
    void Send(std::string_view text);
    // Columns of the client's terminal (NAWS), or the default.
    int Terminal_Width() const { return width_; }
    // Rows of the client's terminal (NAWS), or the default.
    int Terminal_Height() const { return height_; }

private:
    friend struct Event_Bridge;
    Writer writer_;
    codepage::Codepage codepage_;
    int width_ = Default_Terminal_Width;
    int height_ = Default_Terminal_Height;
    telnet_t* telnet_ = nullptr;
    Key_Decoder decoder_;
    std::vector<Client_Key>* keys_ = nullptr;  // while Receive runs
};

// The bytes that Telnet_Connection::Send writes for a text, IAC doubling
// aside: every CR not followed by LF becomes CR NUL.
std::string with_nvt_line_ends(std::string_view text);

}  // namespace telnet_protocol
