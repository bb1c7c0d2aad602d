/*
 * Builds and copies the large records, converts telnet data between its packet and device forms,
 * and works out which open telnet session a device is using. The session functions build on each
 * other: the usable count bounds the recent session number, which in turn selects the slot whose
 * id is reported. Session numbers are table positions and shift when an entry is removed, while
 * ids are stored in the entries.
 */
#include "simulator/devices/records.h"

#include <algorithm>

// The large records keep their copy and move operations here, out of line,
// so that the many files that copy them do not each compile the member-wise
// copy of a few hundred fields.

Interface_Record::Interface_Record() = default;
Interface_Record::Interface_Record(const Interface_Record&) = default;
Interface_Record::Interface_Record(Interface_Record&&) noexcept = default;
Interface_Record& Interface_Record::operator=(const Interface_Record&) = default;
Interface_Record& Interface_Record::operator=(Interface_Record&&) noexcept = default;
Interface_Record::~Interface_Record() = default;

Routing_Record::Routing_Record() = default;
Routing_Record::Routing_Record(const Routing_Record&) = default;
Routing_Record::Routing_Record(Routing_Record&&) noexcept = default;
Routing_Record& Routing_Record::operator=(const Routing_Record&) = default;
Routing_Record& Routing_Record::operator=(Routing_Record&&) noexcept = default;
Routing_Record::~Routing_Record() = default;

Packet_Record::Packet_Record() = default;
// A copy shares the Ospf_Lsas bundle with its source, since that member is a shared pointer to
// constant data.
Packet_Record::Packet_Record(const Packet_Record&) = default;
Packet_Record::Packet_Record(Packet_Record&&) noexcept = default;
Packet_Record& Packet_Record::operator=(const Packet_Record&) = default;
Packet_Record& Packet_Record::operator=(Packet_Record&&) noexcept = default;
Packet_Record::~Packet_Record() = default;

// Gives the five tables their starting bounds, because a default-built DynTable has no entries and
// every index into it would be a table fault.
Device_Record::Device_Record()
    : Bgp_Table(kBgpTableSlots),
      Ip_Hosts(kIpHostSlots),
      Interfaces(kInterfaceSlots),
      Routing_Table(kRoutingTableSlots),
      Candidate_Routes(kCandidateRouteSlots) {}
Device_Record::Device_Record(const Device_Record&) = default;
// Moving takes the dynamic tables' storage along, so the source is left without their entries and
// must be initialized again before reuse.
Device_Record::Device_Record(Device_Record&&) noexcept = default;
Device_Record& Device_Record::operator=(const Device_Record&) = default;
Device_Record& Device_Record::operator=(Device_Record&&) noexcept = default;
Device_Record::~Device_Record() = default;

// Caller_Address is not carried over, so a block converted to a login and back returns with it
// empty.
Telnet_Login_Record to_telnet_login(const Telnet_Info_Record& block) {
    Telnet_Login_Record login;
    login.Banner = block.Telnet_Banner;
    login.Telnet_Flag = block.Telnet_Flag;
    login.Target_Password = block.Vty_State;
    login.Target_Device = block.Target_Device;
    login.Target_Hostname = block.Target_Hostname;
    return login;
}

Telnet_Info_Record to_telnet_info(const Telnet_Login_Record& login) {
    Telnet_Info_Record block;
    block.Telnet_Banner = login.Banner;
    block.Telnet_Flag = login.Telnet_Flag;
    block.Vty_State = login.Target_Password;
    block.Target_Device = login.Target_Device;
    block.Target_Hostname = login.Target_Hostname;
    return block;
}

namespace global {

void Initialize_Device_Record(Device_Record& record) {
    // The fresh record is what the constructor builds; moving it in replaces
    // every field, the dynamic tables' bounds included.
    record = Device_Record{};
}

}  // namespace global

int16_t Line_Telnet_Count(const Device_Record& device) {
    // A device with an originator set counts as having no sessions of its own here, whatever its
    // stored count says.
    if (device.Telnet_Originator != 0) return 0;
    // The clamp keeps a stored count outside the table's range from leading later lookups to a
    // slot that does not exist.
    return static_cast<int16_t>(std::clamp<int>(device.Open_Telnet_Count, 0, Device_Record::kMaxOpenTelnetSessions));
}

int16_t Recent_Telnet_Session(const Device_Record& device) {
    const int16_t count = Line_Telnet_Count(device);
    if (count == 0) return 0;
    const int16_t recent = device.Recent_Telnet_Session;
    // A remembered number that is 0 or too high falls back to the last session: with a count of 3,
    // a recent value of 2 stays 2, but 0 or 5 gives 3.
    return recent >= 1 && recent <= count ? recent : count;
}

int16_t Active_Telnet_Session_Id(const Device_Record& device) {
    // Without a telnet target no session is active, even if some are still open; 0 stands for
    // none.
    if (device.Telnet_Target == 0) return 0;
    const int16_t number = Recent_Telnet_Session(device);
    return number > 0 ? device.Open_Telnet_Sessions[number].Session_Id : int16_t{0};
}

int16_t Free_Telnet_Session_Id(const Device_Record& device) {
    const int count = std::clamp<int>(device.Open_Telnet_Count, 0, Device_Record::kMaxOpenTelnetSessions);
    // The loop always ends: n sessions can hold at most n different ids, so one of 1..n+1 is free.
    // With ids 1, 2 and 4 in use the result is 3.
    for (int16_t id = 1;; ++id) {
        bool taken = false;
        for (int k = 1; k <= count && !taken; ++k) taken = device.Open_Telnet_Sessions[k].Session_Id == id;
        if (!taken) return id;
    }
}

// Keeps the remembered session number in step with the table after entry number is taken out; the
// table and its count are not touched here.
void Telnet_Session_Removed(Device_Record& device, int number) {
    int16_t& recent = device.Recent_Telnet_Session;
    if (recent == number) {
        // Zero makes Recent_Telnet_Session choose the last remaining session.
        recent = 0;
    } else if (recent > number) {
        // Later entries move down one slot, so after session 1 is removed a recent value of 3 must
        // become 2 to mean the same session.
        --recent;
    }
}
