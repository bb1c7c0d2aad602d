#pragma once
// The telnet layer of one client connection of the access server.
//
// Received bytes: telnet commands and option negotiation are answered and
// taken out (libtelnet), and what is left becomes console keys, in order, one
// key per character. A cursor key (ESC [ A..D) is one key, a line end (CR LF,
// CR NUL or a lone CR) is one Enter, DEL is the delete-character operation.
// A sequence split across reads is put together again.
//
// Sent texts: IAC is doubled and a CR that is not followed by LF goes out as
// CR NUL, as the network virtual terminal wants it; everything else goes out
// byte for byte as the console wrote it.

#include <cstdint>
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
        Delete,  // the console's delete-character operation (DEL, 127)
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

// Turns the data bytes of a client (telnet commands already taken out) into
// console keys. Keeps what an unfinished sequence has seen between calls.
class Key_Decoder {
public:
    void feed(std::string_view data, std::vector<Client_Key>& keys);

private:
    enum class State : uint8_t { Text, After_Cr, After_Esc, After_Csi };
    void text_byte(unsigned char c, std::vector<Client_Key>& keys);
    State state_ = State::Text;
};

// One client connection: libtelnet's state tracker plus the key decoder.
class Telnet_Connection {
public:
    // Receives every byte that has to go to the client, in order.
    using Writer = std::function<void(std::string_view bytes)>;

    explicit Telnet_Connection(Writer writer);
    ~Telnet_Connection();
    Telnet_Connection(const Telnet_Connection&) = delete;
    Telnet_Connection& operator=(const Telnet_Connection&) = delete;

    // Sent right after the connection is accepted: the server will echo and
    // will not send go-ahead, so a client in line mode switches to sending
    // every character as it is typed.
    void Offer_Character_Mode();
    // The bytes as they came from the socket; the keys found are appended.
    // Negotiation answers go out through the writer meanwhile.
    void Receive(std::string_view bytes, std::vector<Client_Key>& keys);
    // A text for the client's screen.
    void Send(std::string_view text);

private:
    friend struct Event_Bridge;
    Writer writer_;
    telnet_t* telnet_ = nullptr;
    Key_Decoder decoder_;
    std::vector<Client_Key>* keys_ = nullptr;  // while Receive runs
};

// The bytes that Telnet_Connection::Send writes for a text, IAC doubling
// aside: every CR not followed by LF becomes CR NUL.
std::string with_nvt_line_ends(std::string_view text);

}  // namespace telnet_protocol
