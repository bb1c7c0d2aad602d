/*
 * Keeps a device's neighbour table from the CDP frames it receives, keyed by the local port: a
 * frame refreshes what its port already holds, and otherwise appends an entry while there is room.
 * The caller's tick goes into Last_Heard, which the ageing on the CDP timer measures against the
 * holdtime.
 */
#include "simulator/network/cdp_table.h"

#include <algorithm>

#include "platform/text.h"
#include "simulator/devices/device_record.h"

namespace network {

std::string Cdp_Short_Name(const std::string& name) {
    if (name.find('.') != std::string::npos) return name;
    const int slash = text::instr(name, "/");
    if (slash == 0) return text::left(name, 3) + text::right(name, 1);
    return text::left(name, 3) + text::mid(name, slash - 1);
}

void Record_Cdp_Neighbor(Device_Record& device, const Packet_Record& packet, int16_t port, int16_t now) {
    bool refreshed = false;
    for (int k = 1; k <= std::min<int>(device.Cdp_Neighbor_Count, Device_Record::kMaxCdpNeighbors); ++k) {
        Cdp_Neighbor& neighbour = device.Cdp_Neighbors[k];
        if (neighbour.Local_Port != port) continue;
        refreshed = true;
        neighbour.CDP_Block.CDP_Device_ID = packet.CDP_Info.CDP_Device_ID;
        neighbour.CDP_Block.CDP_Address = packet.CDP_Info.CDP_Address;
        neighbour.Last_Heard = now;
    }
    if (refreshed || device.Cdp_Neighbor_Count >= Device_Record::kMaxCdpNeighbors) return;
    ++device.Cdp_Neighbor_Count;
    Cdp_Neighbor& neighbour = device.Cdp_Neighbors[device.Cdp_Neighbor_Count];
    neighbour.CDP_Block = packet.CDP_Info;
    // Must follow the block copy: the port name the sender advertised is replaced here by the
    // short name of the receiving interface.
    neighbour.CDP_Block.CDP_Port_ID = Cdp_Short_Name(device.Interfaces[port].Interface_Name);
    neighbour.Neighbor_Device_Number = packet.CDP_Info.CDP_Device_Number;
    neighbour.Last_Heard = now;
    neighbour.Local_Port = port;
}

}  // namespace network
