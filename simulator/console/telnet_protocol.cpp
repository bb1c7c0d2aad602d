#include "simulator/console/telnet_protocol.h"

#include <libtelnet.h>

#include <algorithm>

namespace telnet_protocol {

namespace {

constexpr unsigned char kCr = 13, kLf = 10, kNul = 0, kEsc = 27, kDel = 127;

// What we answer when a client asks: we echo and suppress go-ahead; the
// client may suppress go-ahead too and tell its window size. Every other
// option is refused.
const telnet_telopt_t kOptions[] = {
    {TELNET_TELOPT_ECHO, TELNET_WILL, TELNET_DONT},
    {TELNET_TELOPT_SGA, TELNET_WILL, TELNET_DO},
    {TELNET_TELOPT_NAWS, TELNET_WONT, TELNET_DO},
    {-1, 0, 0},
};

// Parameter bytes kept of one escape sequence: enough for every key.
constexpr std::size_t kMaxParameters = 8;

Client_Key key(int16_t code) { return {Client_Key::Kind::Key, code}; }

// The length of a UTF-8 character from its first byte; 0 for a byte that
// cannot start one.
std::size_t utf8_length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

// ---- Key_Decoder ------------------------------------------------------------------

void Key_Decoder::text_byte(unsigned char c, std::vector<Client_Key>& keys) {
    if (c >= 0x80 || !utf8_.empty()) {
        utf8_byte(c, keys);
        return;
    }
    switch (c) {
        case kCr:
            keys.push_back(key(Enter_Key));
            state_ = State::After_Cr;
            return;
        case kEsc:
            state_ = State::After_Esc;
            return;
        case kDel:
            keys.push_back(key(Backspace_Key));
            return;
        case kNul:
            // A no-operation on the network virtual terminal.
            return;
        default:
            keys.push_back(key(c));
            return;
    }
}

void Key_Decoder::flush_utf8(std::vector<Client_Key>& keys) {
    const std::string converted = codepage::from_utf8(utf8_, codepage_);
    // A character the code page lacks comes back as "?", which the console
    // would take for a help request in the middle of the line: it is left out.
    for (const char b : converted) {
        if (b == '?') continue;
        keys.push_back(key(static_cast<int16_t>(static_cast<unsigned char>(b))));
    }
    utf8_.clear();
    utf8_needed_ = 0;
}

// Bytes that are no UTF-8 come from a client writing in an 8-bit character
// set: in the Western code page a letter of Latin-1 reads as itself; any
// other byte is no character and is dropped (never "?", which asks for help).
void Key_Decoder::single_bytes(std::string_view bytes, std::vector<Client_Key>& keys) {
    if (codepage_ != codepage::Codepage::Cp1252) return;
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if (c >= 0xA0) keys.push_back(key(static_cast<int16_t>(c)));
    }
}

void Key_Decoder::utf8_byte(unsigned char c, std::vector<Client_Key>& keys) {
    const bool continuation = c >= 0x80 && c <= 0xBF;
    if (!utf8_.empty() && !continuation) {
        // A character cut short: its bytes were no UTF-8.
        const std::string cut = utf8_;
        utf8_.clear();
        utf8_needed_ = 0;
        single_bytes(cut, keys);
        text_byte(c, keys);
        return;
    }
    if (utf8_.empty()) {
        utf8_needed_ = utf8_length(c);
        if (utf8_needed_ == 0) {
            single_bytes(std::string(1, static_cast<char>(c)), keys);
            return;
        }
    }
    utf8_ += static_cast<char>(c);
    if (utf8_.size() == utf8_needed_) flush_utf8(keys);
}

void Key_Decoder::end_of_sequence(unsigned char final_byte, std::vector<Client_Key>& keys) {
    state_ = State::Text;
    std::string parameters;
    parameters.swap(parameters_);
    if (parameters.empty() || parameters == "1") {
        switch (final_byte) {
            case 'A': keys.push_back(key(Up_Key)); return;
            case 'B': keys.push_back(key(Down_Key)); return;
            case 'C': keys.push_back(key(Right_Key)); return;
            case 'D': keys.push_back(key(Left_Key)); return;
            case 'H': keys.push_back(key(Line_Start_Key)); return;
            case 'F': keys.push_back(key(Line_End_Key)); return;
            default: break;
        }
    }
    if (final_byte == '~') {
        if (parameters == "3") {
            keys.push_back({Client_Key::Kind::Delete, 0});
        } else if (parameters == "1" || parameters == "7") {
            keys.push_back(key(Line_Start_Key));
        } else if (parameters == "4" || parameters == "8") {
            keys.push_back(key(Line_End_Key));
        }
    }
    // Any other sequence (function keys, mouse, colours) is no console key.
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
                    parameters_.clear();
                } else if (c == 'O') {
                    state_ = State::After_Ss3;
                    parameters_.clear();
                } else {
                    keys.push_back(key(kEsc));
                    state_ = State::Text;
                    text_byte(c, keys);
                }
                break;
            case State::After_Ss3:
                end_of_sequence(c, keys);
                break;
            case State::After_Csi:
                if (c >= 0x40 && c <= 0x7E) {
                    end_of_sequence(c, keys);
                } else if (c >= 0x20 && c <= 0x3F) {
                    // A sequence too long for a key is read to its end all the same.
                    if (parameters_.size() < kMaxParameters) parameters_ += static_cast<char>(c);
                    else parameters_ = "overlong";
                } else {
                    // Not part of a sequence: the sequence ends unfinished.
                    parameters_.clear();
                    state_ = State::Text;
                    text_byte(c, keys);
                }
                break;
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
            case TELNET_EV_SUBNEGOTIATION:
                if (event->sub.telopt == TELNET_TELOPT_NAWS && event->sub.size >= 2) {
                    const auto* size = reinterpret_cast<const unsigned char*>(event->sub.buffer);
                    const int width = size[0] * 256 + size[1];
                    // 0 means the client does not know its width (or height).
                    connection.width_ = width == 0 ? Default_Terminal_Width
                                                   : std::clamp(width, Min_Terminal_Width, Max_Terminal_Width);
                    if (event->sub.size >= 4) {
                        const int height = size[2] * 256 + size[3];
                        connection.height_ = height == 0 ? Default_Terminal_Height
                                                         : std::clamp(height, Min_Terminal_Height, Max_Terminal_Height);
                    }
                }
                break;
            default:
                // Commands (IAC IP, AYT, ...), negotiation results and
                // subnegotiations carry nothing for a console.
                break;
        }
    }
};

Telnet_Connection::Telnet_Connection(Writer writer, codepage::Codepage console_codepage)
    : writer_(std::move(writer)), codepage_(console_codepage), decoder_(console_codepage) {
    telnet_ = telnet_init(kOptions, &Event_Bridge::handle, 0, this);
}

Telnet_Connection::~Telnet_Connection() {
    if (telnet_ != nullptr) telnet_free(telnet_);
}

void Telnet_Connection::Offer_Character_Mode() {
    if (telnet_ == nullptr) return;
    telnet_negotiate(telnet_, TELNET_WILL, TELNET_TELOPT_ECHO);
    telnet_negotiate(telnet_, TELNET_WILL, TELNET_TELOPT_SGA);
    telnet_negotiate(telnet_, TELNET_DO, TELNET_TELOPT_NAWS);
}

void Telnet_Connection::Receive(std::string_view bytes, std::vector<Client_Key>& keys) {
    if (telnet_ == nullptr || bytes.empty()) return;
    keys_ = &keys;
    telnet_recv(telnet_, bytes.data(), bytes.size());
    keys_ = nullptr;
}

void Telnet_Connection::Send(std::string_view text) {
    if (text.empty()) return;
    const std::string bytes = with_nvt_line_ends(codepage::to_utf8(text, codepage_));
    if (telnet_ == nullptr) {
        writer_(bytes);
        return;
    }
    telnet_send(telnet_, bytes.data(), bytes.size());
}

}  // namespace telnet_protocol
