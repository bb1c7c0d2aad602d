// The sections of the running configuration that follow the global lines:
// the interface blocks, the routing processes, and the services, lists,
// lines and closing lines.

#include <algorithm>
#include <utility>
#include <vector>
#include <string>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/password_encryption.h"
#include "simulator/devices/dhcp_options.h"
#include "simulator/devices/interface_defaults.h"
#include "simulator/show/running_config.h"

namespace running_config {

namespace {

constexpr const char* kLabel = "build running config";

// Tells these two switch types from the other devices where their text differs: they get the VTP
// and VLAN section, leave out "no ip directed-broadcast", and may have a default route that their
// gateway line already gives.
bool is_new_switch(const Device_Record& device) {
    return device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550";
}

// The switch-port lines belong to the 2950 and to 3550-style switches.
bool has_switch_ports(const Device_Record& device) {
    // The 2950 is known by its model and the 3550 by its device type, so this is not the same test
    // as is_new_switch: a "Switch2900" device of another model passes that one but not this one.
    return device.Model == "2950" || device.Device_Type == "Switch3550";
}

// Physical interfaces fill the slots from 1 up to this number. The clamp keeps a wrong count
// inside the table: -1 becomes 0, and loops that start at 1 then do nothing.
int physical_count(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// Logical interfaces follow the physical ones without a gap, so loops over them run from
// physical_count + 1 to this slot. With 5 physical and 3 logical interfaces these are slots 6 to
// 8; with no logical ones the range is empty.
int last_slot(const Device_Record& device) {
    return std::clamp<int>(static_cast<int>(device.Interface_Count) + device.Logical_Interface_Count, 0,
                           device.Interfaces.last());
}

// Callers test the address first; an empty one would leave a line without its arguments.
void address_line(const Interface_Record& port, Config_Text& out) {
    out.line(" ip address " + port.Ip_Address + " " + port.Subnet_Mask);
}

// A bandwidth equal to the one the interface starts with is left out, so only a value that differs
// from the start value becomes a line.
void bandwidth_line(const Device_Record& device, const Interface_Record& port, Config_Text& out) {
    if (!port.Bandwidth.empty() && port.Bandwidth != Start_Bandwidth(device.Interfaces, port)) {
        out.line(" bandwidth " + port.Bandwidth);
    }
}

void summary_lines(const Interface_Record& port, Config_Text& out) {
    for (const Summary_Address_Record& entry : port.Summary_Addresses) {
        std::string line = " ip summary-address";
        if (entry.Summary_Type == "R") {
            line += " rip ";
        } else if (entry.Summary_Type == "D") {
            line += " eigrp " + std::to_string(entry.Summary_AS) + " ";
        }
        out.line(line + entry.Address + " " + entry.Mask);
    }
}

// The circuit type is the interface's own, shown whether or not the
// interface runs IS-IS yet, so that a save keeps it.
void isis_lines(const Interface_Record& port, Config_Text& out) {
    if (port.Ip_Router_Isis != 0) out.line(" ip router isis " + port.Isis_Tag);
    switch (port.Isis_Circuit_Type) {
        case Routing_Record::kIsisLevel1And2: out.line(" isis circuit-type level-1-2"); break;
        case Routing_Record::kIsisLevel1: out.line(" isis circuit-type level-1"); break;
        case Routing_Record::kIsisLevel2Only: out.line(" isis circuit-type level-2-only"); break;
        default: break;
    }
}

// `inverse_arp_implied`: the interface's kind has inverse ARP off from its
// creation on (a point-to-point sub-interface), so no line says so.
void frame_relay_map_lines(const Interface_Record& port, bool inverse_arp_implied, Config_Text& out) {
    const int maps = std::min<int>(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps);
    for (int k = 1; k <= maps; ++k) {
        const Frame_Map_Record& map = port.Frame_Relay_Maps[k];
        // A map of another kind is left out, because this line would bring it back as a static
        // one.
        if (map.Map_Kind != "static") continue;
        // The IETF mark is written too, so that the map replays as it was.
        out.line(" frame-relay map ip " + map.Map_Address + " " + map.Map_Dlci + (is_true(map.Broadcast) ? " broadcast" : "") +
                 (map.Map_Encapsulation == "ietf" ? " ietf" : ""));
    }
    const int dlcis = std::min<int>(port.Dlci_Count, Interface_Record::kMaxDlcis);
    for (int k = 1; k <= dlcis; ++k) {
        // The comparison is exact and in upper case here, while the maps above are tested for
        // lower-case "ietf"; the two tables keep the mark in different forms, so the tests cannot
        // be made alike without changing what is stored.
        out.line(" frame-relay interface-dlci " + port.Dlcis[k] + (port.Dlci_Encapsulation[k] == "IETF" ? " ietf" : ""));
    }
    if (is_true(port.No_Inverse_Arp) && !inverse_arp_implied) out.line(" no frame-relay inverse-arp");
}

// Both groups: the inbound one first.
void access_group_lines(const Interface_Record& port, Config_Text& out) {
    // The direction text, not the list, tells whether a group is set. Each direction has its own
    // slot, so an interface can write both lines.
    if (!port.Access_Group_Direction[Interface_Record::kAccessGroupIn].empty()) {
        out.line(" ip access-group " + port.Access_Group[Interface_Record::kAccessGroupIn] + " in");
    }
    if (!port.Access_Group_Direction[Interface_Record::kAccessGroupOut].empty()) {
        out.line(" ip access-group " + port.Access_Group[Interface_Record::kAccessGroupOut] + " out");
    }
}

void dialer_map_line(const Dialer_Map_Record& map, Config_Text& out) {
    std::string line = " dialer map ip " + map.Map_Address;
    if (is_true(map.Broadcast)) line += " broadcast ";
    if (!map.Map_Name.empty()) line += (is_true(map.Broadcast) ? "" : " ") + std::string("name ") + map.Map_Name;
    out.line(line + " " + map.Dial_String);
}

void bri_dialer_lines(const Interface_Record& port, Config_Text& out) {
    const Dialer_Record& dialer = port.Dialer;
    if (!dialer.Remote_Name.empty()) out.line(" dialer remote-name " + dialer.Remote_Name);
    if (!dialer.Dialer_String.empty()) out.line(" dialer string " + dialer.Dialer_String);
    // A group number of 0 means that no group is set.
    if (dialer.Dialer_Group > 0) out.line(" dialer-group " + std::to_string(dialer.Dialer_Group));
    if (!dialer.Isdn_Switch_Type.empty()) out.line(" isdn switch-type " + dialer.Isdn_Switch_Type);
    if (!dialer.Spid1.empty()) out.line(" isdn spid1 " + dialer.Spid1);
    if (!dialer.Spid2.empty()) out.line(" isdn spid2 " + dialer.Spid2);
    if (!port.Idle_Timeout.empty()) out.line(" dialer idle-timeout " + port.Idle_Timeout);
    if (!port.Fast_Idle.empty()) out.line(" dialer fast-idle " + port.Fast_Idle);
    // A physical BRI port joins a pool as a member, while a dialer interface names the pool it
    // draws from with "dialer pool"; the same field is therefore written with different words in
    // Append_Dialer_Blocks.
    if (!dialer.Dialer_Pool.empty()) out.line(" dialer pool-member " + dialer.Dialer_Pool);
    const int maps = std::min<int>(port.Dialer_Map_Count, Interface_Record::kMaxDialerMaps);
    for (int k = 1; k <= maps; ++k) dialer_map_line(port.Dialer_Maps[k], out);
}

// Written whatever the line protocol, so that a saved interface that is down
// keeps its OSPF settings.
void ospf_lines(const Device_Record& device, const Interface_Record& port, Config_Text& out) {
    // Without an address or a running OSPF process none of the three lines is written, even when
    // the fields hold values.
    if (port.Ip_Address.empty() || !is_true(device.Routing.Ospf_Enabled)) return;
    // A typed cost, or one the bandwidth would not give (0: never set).
    if (port.Ospf_Cost_Typed ||
        (port.Ospf_Cost > 0 && port.Ospf_Cost != Ospf_Cost_Of_Bandwidth(device.Interfaces, port))) {
        // With a bandwidth that gives 64, a stored cost of 64 that was not typed writes nothing,
        // and a stored 100 writes " ip ospf cost 100". A typed 64 is written as well, so that a
        // later change of bandwidth does not move it after a replay.
        out.line(" ip ospf cost " + std::to_string(port.Ospf_Cost));
    }
    // Only the default priority 1 goes unsaid. Priority 0 must be written, since in OSPF it keeps
    // the router out of the designated router election.
    if (port.Ospf_Priority != 1) out.line(" ip ospf priority " + std::to_string(port.Ospf_Priority));
    if (!port.Ospf_Network_Type.empty()) out.line(" ip ospf network " + text::lcase(port.Ospf_Network_Type));
}

void ppp_lines(const Device_Record& device, const Interface_Record& port, Config_Text& out) {
    // With a PRI group set, Bri0 writes no PPP lines; main_block leaves out the dialer and ISDN
    // lines of BRI ports under the same flag.
    if (port.Interface_Name == "Bri0" && is_true(device.Pri_Group)) return;
    if (port.Encapsulation == "PPP") out.line(" encapsulation ppp");
    if (!port.Ppp_Authentication.empty()) out.line(" ppp authentication " + text::lcase(port.Ppp_Authentication));
}

// A shut interface says so; an open one of a kind that a device creates
// shut when a line names it (a dialer, a switch's VLAN interface) says "no
// shutdown", so that the text typed into a device without it opens it too.
void shutdown_line(bool shut, bool starts_shut, Config_Text& out) {
    if (shut) {
        out.line(" shutdown");
    } else if (starts_shut) {
        out.line(" no shutdown");
    }
}

// Written so that a reload keeps CDP off on the interface.
void no_cdp_line(const Interface_Record& port, Config_Text& out) {
    // Tests for kTrue itself, so any other stored value writes the line.
    if (port.Cdp_Enabled != kTrue) out.line(" no cdp enable");
}

void ipx_nat_lines(const Interface_Record& port, Config_Text& out) {
    if (!port.Ipx_Network.empty()) {
        // Logical interfaces start without an IPX encapsulation; a line that
        // named none would not read back.
        out.line(" ipx network " + port.Ipx_Network +
                 (port.Ipx_Encapsulation.empty() ? "" : " encapsulation " + port.Ipx_Encapsulation));
    }
    if (!port.Nat_Side.empty()) out.line(" ip nat " + text::lcase(port.Nat_Side));
}

// Writes one sub-interface under its parent's name. The parent is passed in because the
// sub-interface supplies only the number after the dot here: Serial0 with number 1,
// point-to-point, gives "interface Serial0.1 point-to-point".
void subinterface_block(const Device_Record& device, const Interface_Record& parent, const Interface_Record& sub,
                        Config_Text& out) {
    std::string header = "interface " + parent.Interface_Name + "." + sub.Subinterface_Number;
    if (is_true(sub.Point_To_Point)) {
        header += " point-to-point";
    } else if (sub.Encapsulation != "ARPA") {
        // An encapsulation of "ARPA" marks a LAN sub-interface, whose header takes no link type;
        // whatever else is not point-to-point is written as multipoint.
        header += " multipoint";
    }
    out.line(header);
    if (!sub.Description.empty()) out.line(" description " + sub.Description);
    bandwidth_line(device, sub, out);
    // Must stay ahead of the address: on IOS a LAN sub-interface accepts an IP address only after
    // its VLAN encapsulation is set.
    if (!sub.Dot1q[Interface_Record::kDot1qVlan].empty()) {
        out.line(" encapsulation " + sub.Dot1q[Interface_Record::kDot1qKeyword] + " " +
                 sub.Dot1q[Interface_Record::kDot1qVlan]);
    }
    if (!sub.Ip_Address.empty()) address_line(sub, out);
    summary_lines(sub, out);
    isis_lines(sub, out);
    // A point-to-point sub-interface has inverse ARP off from the start, so its flag goes in as
    // the reason to leave that line out; a multipoint one still states it.
    frame_relay_map_lines(sub, is_true(sub.Point_To_Point), out);
    access_group_lines(sub, out);
    ospf_lines(device, sub, out);
    ppp_lines(device, sub, out);
    ipx_nat_lines(sub, out);
    if (is_true(sub.Shutdown)) out.line(" shutdown");
    no_cdp_line(sub, out);
    out.line("!");
}

// Writes the block of one physical slot and then the blocks of its sub-interfaces. The lines
// depend on the kind of device as well as on the port: the switch-port lines need
// has_switch_ports, the frame relay lines need that encapsulation, and the dialer lines need a BRI
// port without a PRI group.
void main_block(const Device_Record& device, int slot, Config_Text& out) {
    const Interface_Record& port = device.Interfaces[slot];
    const bool switch_ports = has_switch_ports(device);
    if (port.Media == "SERIAL" || port.Media == "ETHERNET" || port.Media == "BRI") {
        out.line("interface " + port.Interface_Name);
    }
    if (!port.Description.empty()) out.line(" description " + port.Description);
    bandwidth_line(device, port, out);
    // A routed 3550 port says so before its address, which only it takes.
    if (device.Device_Type == "Switch3550" && is_true(port.Switchport_Flag)) out.line(" no switchport");
    if (switch_ports && !port.Switchport_Mode.empty()) out.line(" switchport mode " + port.Switchport_Mode);
    // VLAN 1 is the default access VLAN and goes unsaid.
    if (switch_ports && !port.Vlan.empty() && port.Vlan != "1") out.line(" switchport access vlan " + port.Vlan);
    if (switch_ports && port.Trunk_Encapsulation == "dot1q") out.line(" switchport trunk encapsulation dot1q");
    if (switch_ports && is_true(port.Port_Security)) out.line(" switchport port-security");
    // A maximum of 0 means that none is set.
    if (switch_ports && port.Port_Secure_Max_Mac_Count > 0) {
        out.line(" switchport port-security maximum " + std::to_string(port.Port_Secure_Max_Mac_Count));
    }
    // Only the 2600 series writes a VLAN encapsulation on the main interface itself; on other
    // devices it appears on sub-interfaces only.
    if (device.Series == "2600" && !port.Dot1q[Interface_Record::kDot1qVlan].empty()) {
        out.line(" encapsulation " + port.Dot1q[Interface_Record::kDot1qKeyword] + " " +
                 port.Dot1q[Interface_Record::kDot1qVlan]);
    }
    // An address is written wherever there is one. Without one, "no ip address" is for ports that
    // could take an address: a "Switch2900" port never says it, a 3550 port only when
    // Switchport_Flag marks it as routed, and a port of any other device does.
    if (!port.Ip_Address.empty()) {
        address_line(port, out);
    } else if (device.Device_Type != "Switch2900" &&
               !(device.Device_Type == "Switch3550" && !is_true(port.Switchport_Flag))) {
        out.line(" no ip address");
    }
    summary_lines(port, out);
    isis_lines(port, out);
    if (switch_ports && !port.Speed.empty()) out.line(" speed " + port.Speed);
    if (switch_ports && !port.Duplex.empty()) out.line(" duplex " + port.Duplex);
    // Left out on frame relay interfaces and on the two switch types, and written for every other
    // port whatever its settings.
    if (port.Encapsulation != "FRAME-RELAY" && !is_new_switch(device)) out.line(" no ip directed-broadcast");
    if (!port.Clock_Rate.empty()) out.line(" clock rate " + port.Clock_Rate);
    // The encapsulation line comes before the LMI type, the maps and the DLCIs, because on IOS
    // those commands are accepted only on an interface that already runs frame relay.
    if (port.Encapsulation == "FRAME-RELAY") {
        out.line(std::string(" encapsulation frame-relay") + (port.Layer2_Type == "IETF" ? " ietf" : ""));
        // "CISCO" is the interface's own default; a type typed (the default's
        // included) is kept in lower case and written as typed.
        if (!port.Lmi_Type.empty() && port.Lmi_Type != "CISCO") out.line(" frame-relay lmi-type " + port.Lmi_Type);
        // On a main interface inverse ARP starts on, so turning it off always has to be stated;
        // hence the false.
        frame_relay_map_lines(port, false, out);
    }
    access_group_lines(port, out);
    if (port.Media == "BRI" && !is_true(device.Pri_Group)) bri_dialer_lines(port, out);
    ospf_lines(device, port, out);
    ppp_lines(device, port, out);
    ipx_nat_lines(port, out);
    // A switch port that spanning tree blocked is not shut by the user. An
    // open port says nothing, as on the real devices: a device coming up from
    // the text opens every interface it names, and a merge of the text (copy
    // startup-config running-config) leaves a port the user shut since shut.
    shutdown_line(switch_ports ? Shut_Down_By_Command(port) : is_true(port.Shutdown), false, out);
    no_cdp_line(port, out);
    out.line("!");

    const int last = last_slot(device);
    // Searches all logical slots again for each parent, which keeps every sub-interface directly
    // behind its own main block whatever order they were created in. With 3 physical ports, slot 4
    // belonging to port 2 and slot 5 to port 1, slot 5 is written after port 1 and slot 4 after
    // port 2.
    for (int sub = physical_count(device) + 1; sub <= last; ++sub) {
        if (device.Interfaces[sub].Parent_Interface == slot) subinterface_block(device, port, device.Interfaces[sub], out);
    }
}

// The DHCP pools with their network and each option that is set, so a
// saved configuration keeps them.
void dhcp_pool_lines(const Device_Record& device, Config_Text& out) {
    // The words are picked by the position of the field in the split options, so their order must
    // match that of dhcp_options::Fields, and a new field there needs a word here.
    static constexpr const char* kOptionWords[] = {" default-router ", " dns-server ", " domain-name ",
                                                   " netbios-name-server "};
    const int pools = std::min<int>(device.Dhcp_Pool_Count, Device_Record::kMaxDhcpPools);
    for (int k = 1; k <= pools; ++k) {
        const Dhcp_Pool_Record& pool = device.Dhcp_Pools[k];
        out.line("ip dhcp pool " + pool.Pool_Name);
        if (!pool.Pool_Network.empty()) out.line(" network " + pool.Pool_Network + " " + pool.Pool_Mask);
        const dhcp_options::Fields options = dhcp_options::split(pool.Pool_Options);
        // An option that is not set comes out of the split as an empty field and gets no line.
        for (std::size_t f = 0; f < options.size(); ++f) {
            if (!options[f].empty()) out.line(kOptionWords[f] + options[f]);
        }
    }
}

// The three local functions each write one part of the NAT rules, or nothing when that part is not
// configured. They are defined first and called at the end, so that the order can follow the kind
// of the rule without a second copy of the code.
void nat_lines(const Device_Record& device, Config_Text& out) {
    const Nat_Record& nat = device.Nat;
    // The static translations and the list rule share one record. Its kind
    // names the list or interface rule while one is configured (the static
    // pairs stand beside it and are written first), "STATIC" when only pairs
    // are: the rule of that kind is written last, so that a replay ends with
    // the same kind.
    const auto rule_head = [](const std::string& side) {
        // A rule kept without a side is written as an inside rule, giving "ip nat inside source ".
        return "ip nat " + (side.empty() ? std::string("inside") : side) + " source ";
    };
    const auto static_lines = [&] {
        if (nat.Static_Local.empty()) return;
        out.line(rule_head(nat.Static_Side) + "static " + nat.Static_Local + " " + nat.Static_Global);
        // The second pair has its own kind and side, and is looked at only when the first pair is
        // there.
        if (nat.Second_Kind == "STATIC") {
            out.line(rule_head(nat.Second_Static_Side) + "static " + nat.Second_Static_Local + " " +
                     nat.Second_Static_Global);
        }
    };
    // A pool named 0 is left out with its rule; a named pool is written
    // (and is no failure).
    const bool pool_named = !nat.Pool.Pool_Name.empty() &&
                            !(text::is_numeric(nat.Pool.Pool_Name) && text::val(nat.Pool.Pool_Name) == 0);
    const auto pool_and_list_lines = [&] {
        // The list rule names the pool, so the two stand or fall together, with the pool first
        // because the rule refers to it. The names "0" and "00" count as no pool; "POOL1" is not
        // numeric and counts as one.
        if (!pool_named) return;
        out.line("ip nat pool " + nat.Pool.Pool_Name + " " + nat.Pool.Pool_Start + " " + nat.Pool.Pool_End +
                 " netmask " + nat.Pool.Pool_Netmask);
        // Static pairs can take over the kind while a list rule is still configured. The rule is
        // then known by its leftovers: a list number without an overload interface means a pool
        // rule, and an overload interface means the interface rule below, so under "STATIC" at
        // most one of them is written.
        const bool list_rule = nat.Source_Kind == "LIST" ||
                               (nat.Source_Kind == "STATIC" && nat.Source_List != 0 && nat.Overload_Interface == 0);
        if (list_rule) {
            out.line(rule_head(nat.Source_Side) + "list " + std::to_string(nat.Source_List) + " pool " + nat.Pool.Pool_Name +
                     (is_true(nat.Overload) ? " overload" : ""));
        }
    };
    const auto interface_line = [&] {
        const bool interface_rule =
            nat.Source_Kind == "INTERFACE" || (nat.Source_Kind == "STATIC" && nat.Overload_Interface != 0);
        if (!interface_rule) return;
        const Interface_Record* port = device.Interfaces.find(nat.Overload_Interface);
        // A number that leads to no interface costs only this one line: it is logged, and the pool
        // and static lines are not affected.
        if (port == nullptr) {
            strovan_log::log_failure(kLabel, "", 9, "Subscript out of range");
            return;
        }
        out.line(rule_head(nat.Source_Side) + "list " + std::to_string(nat.Source_List) + " interface " +
                 port->Interface_Name + " " + (is_true(nat.Overload) ? "overload" : ""));
    };
    // With a pool rule and one static pair, kind "STATIC" gives the pool, the list rule and then
    // the pair; kind "LIST" gives the pair, the pool and then the list rule.
    if (nat.Source_Kind == "STATIC") {
        pool_and_list_lines();
        interface_line();
        static_lines();
    } else {
        static_lines();
        pool_and_list_lines();
        interface_line();
    }
}

void access_list_lines(const Device_Record& device, Config_Text& out) {
    const int lists = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    // Runs over the table once for each type, so all standard lists come before the extended ones,
    // and within a type the lists keep their slot order.
    for (const char* type : {"STANDARD", "EXTENDED"}) {
        for (int k = 1; k <= lists; ++k) {
            const Access_List_Record& list = device.Access_Lists[k];
            if (list.List_Type != type) continue;
            const int entries = std::min<int>(list.Entry_Count, Access_List_Record::kMaxEntries);
            // A named list has a heading and its entries are indented below it. Otherwise each
            // entry is a complete command and its text must already start with the list number, as
            // none is added here: "10 permit any" becomes "access-list 10 permit any".
            const bool named = list.List_Type == "EXTENDED" && !list.Name.empty();
            if (named) out.line("ip access-list extended " + list.Name);
            for (int e = 1; e <= entries; ++e) out.line((named ? " " : "access-list ") + list.Entry_Text[e]);
        }
    }
}

// Each route map's entries with their match and set clauses. Of a clause's
// texts, the kind typed last is written last, so that a replay leaves the
// same kind in force.
void route_map_lines(const Device_Record& device, Config_Text& out) {
    // Maps are counted from slot 0 but their entries from slot 1. An empty name marks a free map
    // and a sequence number of 0 a free entry; both are skipped, so gaps do no harm.
    for (int m = 0; m <= Device_Record::kRouteMapLast; ++m) {
        const Route_Map_Record& map = device.Route_Maps[m];
        if (map.Map_Name.empty()) continue;
        bool first_entry = true;
        for (int e = 1; e <= Route_Map_Record::kEntryLast; ++e) {
            if (map.Sequence_Numbers[e] == 0) continue;
            out.line("route-map " + map.Map_Name + (is_true(map.Deny_Flags[e]) ? " deny " : " permit ") +
                     std::to_string(map.Sequence_Numbers[e]));
            // The interfaces a map matches are the map's, not one entry's:
            // they go with its first entry, where typing them back puts them.
            if (std::exchange(first_entry, false)) {
                for (int k = 1; k <= Route_Map_Record::kEntryLast; ++k) {
                    // All clause slots are searched, including those whose entry has no sequence
                    // number. The test for a number above 0 is needed beside the null test,
                    // because 0 means no interface even if the table has a slot 0.
                    if (const Interface_Record* port = device.Interfaces.find(map.Match_Clauses[k].Number_1);
                        port != nullptr && map.Match_Clauses[k].Number_1 > 0) {
                        out.line(" match interface " + port->Interface_Name);
                    }
                }
            }
            const Route_Map_Clause& match = map.Match_Clauses[e];
            std::vector<std::pair<int, std::string>> matches;
            if (!match.Text_1.empty()) {
                // Number_2 holds the kind typed last: 2 for address, 3 for next-hop, 4 for
                // route-source and 5 for metric. Address and next-hop share Text_1, so it is read
                // as a next hop only when the kind is 3 and as an address in every other case.
                const int kind = match.Number_2 == 3 ? 3 : 2;
                matches.emplace_back(kind, (kind == 3 ? " match ip next-hop " : " match ip address ") + match.Text_1);
            }
            if (!match.Text_2.empty()) matches.emplace_back(4, " match ip route-source " + match.Text_2);
            if (!match.Text_3.empty()) matches.emplace_back(5, " match metric " + match.Text_3);
            // Moves the clause of the kind typed last to the end and leaves the others in their
            // order. With all three texts filled and Number_2 at 4, the kinds 2, 4, 5 become 2, 5,
            // 4. If no clause has that kind, nothing moves.
            std::stable_partition(matches.begin(), matches.end(),
                                  [&](const auto& entry) { return entry.first != match.Number_2; });
            for (const auto& entry : matches) out.line(entry.second);
            // The table of set clauses can end before the table of entries; this test must come
            // before the subscript below, and later entries then have match lines only.
            if (e > Route_Map_Record::kSetClauseLast) continue;
            const Route_Map_Clause& set = map.Set_Clauses[e];
            if (!set.Text_1.empty()) out.line(" set ip next-hop " + set.Text_1);
            if (set.Text_3.empty()) continue;
            // Text_3 is shared by three commands, and Number_1 tells which of them it belongs to.
            // The next hop has its own text and can stand beside any of them.
            switch (set.Number_1) {
                case 2: out.line(" set ip precedence " + set.Text_3); break;
                case 3: out.line(" set metric " + set.Text_3); break;
                case 4: out.line(" set metric-type " + set.Text_3); break;
                default: break;
            }
        }
    }
}

// The addresses typed into the address table, each in the line that puts
// it back: "static" with its VLAN, "permanent" on the port's own VLAN.
void fixed_mac_lines(const Device_Record& device, Config_Text& out) {
    const Switch_Settings& settings = device.Switch_Settings;
    const int used = std::min<int>(settings.Fixed_Mac_Count, Switch_Settings::kMaxFixedMacs);
    for (int k = 1; k <= used; ++k) {
        const Fixed_Mac_Entry& entry = settings.Fixed_Macs[k];
        const Interface_Record* port = device.Interfaces.find(entry.Port_Index);
        // An entry whose port cannot be found, or whose number is below 1, is left out without a
        // log line, since the command needs an interface name.
        if (port == nullptr || entry.Port_Index < 1) continue;
        if (entry.Vlan.empty()) {
            out.line("mac-address-table permanent " + entry.Mac_Address + " " + port->Interface_Name);
        } else {
            out.line("mac-address-table static " + entry.Mac_Address + " vlan " + entry.Vlan + " interface " +
                     port->Interface_Name);
        }
    }
}

}  // namespace

void Append_Loopback_Blocks(const Device_Record& device, Config_Text& out) {
    const int last = last_slot(device);
    for (int slot = physical_count(device) + 1; slot <= last; ++slot) {
        const Interface_Record& port = device.Interfaces[slot];
        // The logical slots also hold sub-interfaces and dialers, which have their own sections,
        // so only the loopbacks are picked out here.
        if (port.Media != "LOOPBACK") continue;
        out.line("interface " + port.Interface_Name);
        if (!port.Description.empty()) out.line(" description " + port.Description);
        if (!port.Ip_Address.empty()) {
            address_line(port, out);
        } else {
            out.line(" no ip address");
        }
        isis_lines(port, out);
        if (!is_new_switch(device)) out.line(" no ip directed-broadcast");
        // Loopbacks start open: only a shut one says so.
        if (is_true(port.Shutdown)) out.line(" shutdown");
        out.line("!");
    }
}

void Append_Main_Interface_Blocks(const Device_Record& device, Config_Text& out) {
    const int physical = physical_count(device);
    for (int slot = 1; slot <= physical; ++slot) {
        main_block(device, slot, out);
        // The two B channels are expected in the slots right after their BRI port. Together with
        // the loop's own step this moves on by three: a BRI port in slot 3 is followed by slot 6.
        if (device.Interfaces[slot].Media == "BRI") slot += 2;  // its B channels get no blocks
    }
}

void Append_Pri_Channel_Blocks(const Device_Record& device, Config_Text& out) {
    if (!is_true(device.Pri_Group)) return;
    // The 24 channels, Serial0/0:0 to Serial0/0:23, are not looked up in the record; the flag
    // alone brings out the same blocks each time.
    for (int n = 0; n <= 23; ++n) {
        out.line("interface Serial0/0:" + std::to_string(n));
        out.line(" no ip address");
        out.line(" no ip directed-broadcast");
        out.line("!");
    }
}

void Append_Dialer_Blocks(const Device_Record& device, Config_Text& out) {
    const int last = last_slot(device);
    for (int slot = physical_count(device) + 1; slot <= last; ++slot) {
        const Interface_Record& port = device.Interfaces[slot];
        // A dialer is known by the first six letters of its name, in any case, and not by its
        // media.
        if (text::lcase(text::left(port.Interface_Name, 6)) != "dialer") continue;
        out.line("interface " + port.Interface_Name);
        // Every setting the interface takes, as a main interface shows it.
        if (!port.Description.empty()) out.line(" description " + port.Description);
        bandwidth_line(device, port, out);
        if (port.Ip_Address.empty()) {
            out.line(" no ip address");
        } else {
            address_line(port, out);
        }
        summary_lines(port, out);
        isis_lines(port, out);
        access_group_lines(port, out);
        if (port.Encapsulation == "PPP") out.line(" encapsulation ppp");
        const Dialer_Record& dialer = port.Dialer;
        if (!dialer.Dialer_Pool.empty()) out.line(" dialer pool " + dialer.Dialer_Pool);
        if (!dialer.Remote_Name.empty()) out.line(" dialer remote-name " + dialer.Remote_Name);
        if (!dialer.Dialer_String.empty()) out.line(" dialer string " + dialer.Dialer_String);
        if (!port.Idle_Timeout.empty()) out.line(" dialer idle-timeout " + port.Idle_Timeout);
        if (!port.Fast_Idle.empty()) out.line(" dialer fast-idle " + port.Fast_Idle);
        const int maps = std::min<int>(port.Dialer_Map_Count, Interface_Record::kMaxDialerMaps);
        for (int k = 1; k <= maps; ++k) dialer_map_line(port.Dialer_Maps[k], out);
        if (dialer.Dialer_Group > 0) out.line(" dialer-group " + std::to_string(dialer.Dialer_Group));
        ospf_lines(device, port, out);
        if (!port.Ppp_Authentication.empty()) out.line(" ppp authentication " + text::lcase(port.Ppp_Authentication));
        ipx_nat_lines(port, out);
        // A dialer starts shut when a line creates it, so one of "shutdown" and "no shutdown" is
        // always written here.
        shutdown_line(is_true(port.Shutdown), true, out);
        no_cdp_line(port, out);
    }
}

void Append_Switch_Section(const Device_Record& device, Config_Text& out) {
    if (!is_new_switch(device)) return;
    const Switch_Settings& settings = device.Switch_Settings;
    // A mode set without a domain is kept too; "bigdomain" stands for no
    // domain, and replaying it would name one.
    if (is_true(settings.Vtp_Domain_Set) || (!settings.Vtp_Mode.empty() && settings.Vtp_Mode != "Server")) {
        out.line(" vtp " + settings.Vtp_Mode);
    }
    if (!settings.Vtp_Domain.empty() && settings.Vtp_Domain != "bigdomain") out.line(" vtp domain " + settings.Vtp_Domain);
    // Shown as the switch shows it with "show vtp password": in the clear.
    if (!settings.Vtp_Password.empty()) out.line(" vtp password " + settings.Vtp_Password);
    if (is_true(settings.Vtp_Pruning)) out.line(" vtp pruning enable");
    if (is_true(settings.Vtp_Trap)) out.line(" vtp trap enable");
    const int last = last_slot(device);
    for (int slot = physical_count(device) + 1; slot <= last; ++slot) {
        const Interface_Record& vlan = device.Interfaces[slot];
        out.line("interface " + vlan.Interface_Name);
        // An interface without an address gets a fixed set of lines and ends here; the lines
        // further down can therefore rely on an address being there.
        if (vlan.Ip_Address.empty()) {
            out.line(" no ip address");
            out.line(" no ip route-cache");
            out.line(" shutdown");
            continue;
        }
        address_line(vlan, out);
        out.line(" no ip route-cache");
        // VLAN 1's interface starts shut.
        shutdown_line(is_true(vlan.Shutdown), true, out);
    }
    const int vlans = std::min<int>(settings.Vlan_Count, Switch_Settings::kMaxVlans);
    for (int k = 1; k <= vlans; ++k) {
        const Vlan_Entry& entry = settings.Vlan_Table[k];
        // Puts an empty line before each VLAN. VLAN 10 with the name SALES gives that line and
        // then "vlan 10 name SALES"; without a name the line ends after the number.
        out.raw("\r\n");
        out.line("vlan " + std::to_string(entry.Vlan_Number) + (entry.Vlan_Name.empty() ? "" : " name " + entry.Vlan_Name));
    }
    fixed_mac_lines(device, out);
}

void Append_Services_And_End(const Device_Record& device, Config_Text& out) {
    dhcp_pool_lines(device, out);
    nat_lines(device, out);
    out.line("ip classless");
    out.line(is_true(device.Ip_Http_Server) ? "ip http server" : "no ip http server");
    // A 2950 writes no static routes; its way out is the "ip default-gateway" line among the
    // global lines.
    if (device.Model != "2950") {
        const int routes = std::min<int>(device.Static_Route_Count, Device_Record::kMaxStaticRoutes);
        // A switch's "ip default-gateway" line gives its default route back:
        // written again as a route line, a replay would add it twice.
        bool gateway_route_written = !is_new_switch(device) || device.Switch_Settings.Default_Gateway.empty();
        for (int k = 1; k <= routes; ++k) {
            const Static_Route_Entry& route = device.Static_Routes[k];
            // Only the first route that equals the gateway's is dropped. The flag is then set, so
            // a further equal route is still written, and it starts set when there is no gateway
            // line to give the route back.
            if (!gateway_route_written && route.Network == "0.0.0.0" && route.Mask == "0.0.0.0" &&
                route.Next_Hop == device.Switch_Settings.Default_Gateway && text::val(route.Distance) == 1) {
                gateway_route_written = true;
                continue;
            }
            std::string line = "ip route " + route.Network + " " + route.Mask + " " + route.Next_Hop;
            // Distance 1 is the default of a static route and is left out; a route with distance
            // 120 ends in " 120".
            if (text::val(route.Distance) != 1) line += " " + route.Distance;
            out.line(line);
        }
    }
    access_list_lines(device, out);
    route_map_lines(device, out);
    out.line("!");
    const Cdp_Settings_Record& cdp = device.Cdp_Settings;
    // Each CDP setting becomes a line only when it differs from the IOS default: version 2
    // advertisements on, a holdtime of 180 seconds, a timer of 60 seconds and CDP running.
    if (!is_true(cdp.Cdp_Advertise_V2)) out.line("no cdp advertise-v2");
    if (cdp.Cdp_Holdtime != 180) out.line("cdp holdtime " + std::to_string(cdp.Cdp_Holdtime));
    if (cdp.Cdp_Timer != 60) out.line("cdp timer " + std::to_string(cdp.Cdp_Timer));
    if (!is_true(cdp.Cdp_Run)) out.line("no cdp run");
    const int dialer_lists = std::min<int>(device.Dialer_List_Count, Device_Record::kMaxDialerLists);
    for (int k = 1; k <= dialer_lists; ++k) {
        const Dialer_List_Record& list = device.Dialer_Lists[k];
        // An access list takes precedence over a plain action. Number 1 for protocol ip with
        // access list 101 gives "dialer-list 1 protocol ip list 101"; with no access list and the
        // action permit it gives "dialer-list 1 protocol ip permit".
        const std::string decision = list.Access_List.empty() ? list.Action : "list " + list.Access_List;
        out.line("dialer-list " + std::to_string(list.List_Number) + " protocol " + list.Protocol + " " + decision);
    }
    out.line("!");
    if (!device.Isdn_Switch_Type.empty()) out.line("isdn switch-type " + device.Isdn_Switch_Type);
    if (!device.Logging.Facility.empty()) out.line("logging facility " + device.Logging.Facility);
    if (!device.Logging.History.empty()) out.line("logging history " + device.Logging.History);
    if (!device.Logging.Host.empty()) out.line("logging " + device.Logging.Host);
    if (!device.Banner_Motd.empty()) {
        // The delimiter is written as the two characters ^ and C. The same pair closes the banner
        // directly after its last character, so no line end is added to the message.
        out.line("banner motd ^C");
        out.line(device.Banner_Motd + "^C");
    }
    // The password applies to the line named last, so each call has to follow its own "line"
    // heading and come before the next one. An empty password writes nothing.
    const auto password_line = [&](const std::string& password) {
        if (password.empty()) return;
        out.line(" password " + password_encryption::Shown_Password(password, is_true(device.Password_Encryption)));
    };
    out.line("line con 0");
    if (is_true(device.Console_Login)) out.line(" login");
    out.line(" transport input none");
    password_line(device.Console_Password);
    out.line("line aux 0");
    if (is_true(device.Aux_Login)) out.line(" login");
    password_line(device.Aux_Password);
    // The 2950 has sixteen vty lines, 0 to 15; the other devices have five, 0 to 4.
    out.line(device.Model == "2950" ? "line vty 0 15" : "line vty 0 4");
    if (is_true(device.Vty_Login)) out.line(" login");
    password_line(device.Vty_Password);
    out.line("!");
    const Ntp_Record& ntp = device.Ntp;
    if (is_true(ntp.Master)) {
        // A stratum of 0 means that none was given, and the command is then written without a
        // number.
        out.line(ntp.Master_Stratum == 0 ? std::string("ntp master") : "ntp master " + std::to_string(ntp.Master_Stratum));
    }
    if (is_true(ntp.Authenticate)) out.line("ntp authenticate");
    if (ntp.Authentication_Key_Number != 0 || !ntp.Authentication_Key.empty()) {
        out.line("ntp authentication-key " + std::to_string(ntp.Authentication_Key_Number) + " md5 " +
                 ntp.Authentication_Key);
    }
    if (ntp.Trusted_Key != 0) out.line("ntp trusted-key " + std::to_string(ntp.Trusted_Key));
    if (!ntp.Server.empty()) {
        // The clock period is fixed text, the same for every device, and appears only together
        // with a server.
        out.line("ntp clock-period 17179810");
        out.line("ntp server " + ntp.Server);
    }
    // 0x2102 is the usual register value and goes unsaid. The comparison is made in lower case, so
    // "0X2102" counts as the same value.
    if (!device.Config_Register.empty() && text::lcase(device.Config_Register) != "0x2102") {
        out.line("config-register " + device.Config_Register);
    }
    out.line("no scheduler allocate");
    out.line("end");
    if (device.Device_Type == "pc") out.raw("exit");
}

}  // namespace running_config
