#include "simulator/console/telnet_protocol.h"

#include <libtelnet.h>

namespace telnet_protocol {

namespace {

constexpr unsigned char kCr = 13, kLf = 10, kNul = 0, kEsc = 27, kDel = 127;

// What we answer when a client asks: we echo and suppress go-ahead; the
// client may suppress go-ahead too. Every other option is refused.
const telnet_telopt_t kOptions[] = {
    {TELNET_TELOPT_ECHO, TELNET_WILL, TELNET_DONT},
    {TELNET_TELOPT_SGA, TELNET_WILL, TELNET_DO},
    {-1, 0, 0},
};

Client_Key key(int16_t code) { return {Client_Key::Kind::Key, code}; }

}  // namespace

// ---- Key_Decoder ------------------------------------------------------------------

void Key_Decoder::text_byte(unsigned char c, std::vector<Client_Key>& keys) {
    switch (c) {
        case kCr:
            keys.push_back(key(Enter_Key));
            state_ = State::After_Cr;
            return;
        case kEsc:
            state_ = State::After_Esc;
            return;
        case kDel:
            keys.push_back({Client_Key::Kind::Delete, 0});
            return;
        case kNul:
            // A no-operation on the network virtual terminal.
            return;
        default:
            keys.push_back(key(c));
            return;
    }
}

void Key_Decoder::feed(std::string_view data, std::vector<Client_Key>& keys) {
    for (const char byte : data) {
        const auto c = static_cast<unsigned char>(byte);
        switch (state_) {
            case State::Text:
                text_byte(c, keys);
                break;
            case State::After_Cr:
                // CR LF and CR NUL are one Enter; the CR has given it already.
                state_ = State::Text;
                if (c != kLf && c != kNul) text_byte(c, keys);
                break;
            case State::After_Esc:
                if (c == '[') {
                    state_ = State::After_Csi;
                } else {
                    keys.push_back(key(kEsc));
                    state_ = State::Text;
                    text_byte(c, keys);
                }
                break;
            case State::After_Csi: {
                state_ = State::Text;
                int16_t arrow = 0;
                switch (c) {
                    case 'A': arrow = Up_Key; break;
                    case 'B': arrow = Down_Key; break;
                    case 'C': arrow = Right_Key; break;
                    case 'D': arrow = Left_Key; break;
                    default: break;
                }
                if (arrow != 0) {
                    keys.push_back(key(arrow));
                } else {
                    // Not a cursor key: the characters go in as typed.
                    keys.push_back(key(kEsc));
                    keys.push_back(key('['));
                    text_byte(c, keys);
                }
                break;
            }
        }
    }
}

// ---- Sending ----------------------------------------------------------------------

std::string with_nvt_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (static_cast<unsigned char>(text[i]) == kCr &&
            (i + 1 >= text.size() || static_cast<unsigned char>(text[i + 1]) != kLf)) {
            out += static_cast<char>(kNul);
        }
    }
    return out;
}

// ---- Telnet_Connection ---------------------------------------------------------------

struct Event_Bridge {
    static void handle(telnet_t* /*telnet*/, telnet_event_t* event, void* user_data) {
        auto& connection = *static_cast<Telnet_Connection*>(user_data);
        switch (event->type) {
            case TELNET_EV_DATA:
                if (connection.keys_ != nullptr) {
                    connection.decoder_.feed(std::string_view(event->data.buffer, event->data.size),
                                             *connection.keys_);
                }
                break;
            case TELNET_EV_SEND:
                connection.writer_(std::string_view(event->data.buffer, event->data.size));
                break;
            default:
                // Commands (IAC IP, AYT, ...), negotiation results and
                // subnegotiations carry nothing for a console.
                break;
        }
    }
};

Telnet_Connection::Telnet_Connection(Writer writer) : writer_(std::move(writer)) {
    telnet_ = telnet_init(kOptions, &Event_Bridge::handle, 0, this);
}

Telnet_Connection::~Telnet_Connection() {
    if (telnet_ != nullptr) telnet_free(telnet_);
}

void Telnet_Connection::Offer_Character_Mode() {
    if (telnet_ == nullptr) return;
    telnet_negotiate(telnet_, TELNET_WILL, TELNET_TELOPT_ECHO);
    telnet_negotiate(telnet_, TELNET_WILL, TELNET_TELOPT_SGA);
}

void Telnet_Connection::Receive(std::string_view bytes, std::vector<Client_Key>& keys) {
    if (telnet_ == nullptr || bytes.empty()) return;
    keys_ = &keys;
    telnet_recv(telnet_, bytes.data(), bytes.size());
    keys_ = nullptr;
}

void Telnet_Connection::Send(std::string_view text) {
    if (text.empty()) return;
    const std::string bytes = with_nvt_line_ends(text);
    if (telnet_ == nullptr) {
        writer_(bytes);
        return;
    }
    telnet_send(telnet_, bytes.data(), bytes.size());
}

}  // namespace telnet_protocol
