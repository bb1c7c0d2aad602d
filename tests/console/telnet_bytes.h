#pragma once
// The text of a telnet stream as a client shows it: the server's commands,
// option negotiation and subnegotiation left out, a doubled IAC kept as one byte.

#include <string>

inline std::string without_telnet_commands(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c != 255) {
            out += bytes[i];
            continue;
        }
        if (i + 1 >= bytes.size()) break;
        const auto command = static_cast<unsigned char>(bytes[i + 1]);
        if (command == 255) {
            out += bytes[i + 1];
            ++i;
        } else if (command >= 251 && command <= 254) {
            i += 2;  // WILL/WONT/DO/DONT option
        } else if (command == 250) {  // subnegotiation up to IAC SE
            const std::size_t end = bytes.find("\xff\xf0", i + 2);
            if (end == std::string::npos) break;
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}
