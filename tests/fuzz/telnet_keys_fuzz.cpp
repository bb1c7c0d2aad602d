// Bytes from a telnet client, in two reads split at the first byte's value,
// through the telnet layer to console keys; everything answered goes nowhere.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "simulator/console/telnet_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t answered = 0;
    telnet_protocol::Telnet_Connection connection([&](std::string_view out) { answered += out.size(); });
    connection.Offer_Character_Mode();
    std::vector<telnet_protocol::Client_Key> keys;
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    connection.Receive(bytes.substr(0, split), keys);
    connection.Receive(bytes.substr(split), keys);
    // Never more keys than bytes.
    if (keys.size() > size) __builtin_trap();
    connection.Send(bytes);
    return 0;
}
