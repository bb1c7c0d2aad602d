/*
 * Answers the "show ip" commands: the third word picks a display, a builder makes its text and the
 * text is stored in Output_Text of the current device. Words that match no branch leave that field
 * as it was. Interface displays go through a second, smaller dispatcher. For routes the table is
 * first gathered into groups by classful network and measured; the same groups then serve either
 * the full listing or the answer for one address. Both describe routes from those groups with the
 * same metric scaling, so a change to it has to be made in both.
 */
#include "simulator/show/show_ip_displays.h"

#include <set>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/console/device_window.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"
#include "simulator/show/access_list_displays.h"
#include "simulator/show/bgp_displays.h"
#include "simulator/show/eigrp_displays.h"
#include "simulator/show/ospf_displays.h"
#include "simulator/show/show_displays.h"
#include "simulator/show/show_ip_protocols.h"

namespace show_ip_module {

namespace {

const std::string kCrLf = "\r\n";
const std::string kInvalidInput = "% Invalid input detected at '^' marker.";

// The interfaces 1..n in listing order (Position), equal positions by number.
template <class Each>
void for_each_listed(const Device_Record& device, Each each) {
    // The limit bounds the slots and the positions alike. A port whose Position lies outside 1 to
    // n is therefore not listed.
    const int n = Various_Functions::interface_slot_limit(device);
    for (int p = 1; p <= n; ++p) {
        for (int j = 1; j <= n; ++j) {
            // Scanning the slots in ascending order for each position is what settles ties. Slots
            // 1, 2 and 3 with positions 2, 1 and 1 are visited as 2, 3, 1.
            if (device.Interfaces[j].Position == p) each(device.Interfaces[j]);
        }
    }
}

// Looks only at the slots above Interface_Count, which the configured ports do not use, and
// reports whether one of them has its Spoofing flag set. Both interface displays use the answer to
// show channel 0 of a PRI group as up.
bool added_call_connected(const Device_Record& device) {
    const int n = Various_Functions::interface_slot_limit(device);
    for (int j = device.Interface_Count + 1; j <= n; ++j) {
        if (is_true(device.Interfaces[j].Spoofing)) return true;
    }
    return false;
}

// Always returns exactly width characters: shorter values are filled with blanks on the right and
// longer ones lose their tail, so the next column starts at the same place in each row.
std::string padded(const std::string& value, std::size_t width) {
    if (value.size() >= width) return value.substr(0, width);
    return value + std::string(width - value.size(), ' ');
}

// Builds the long description of one port. The full display and the display of a single interface
// both use it, so they cannot differ for the same port.
std::string interface_block(const Interface_Record& port) {
    std::string out = port.Interface_Name;
    // The flag is tested first because Status and Line_Protocol may still hold other texts while
    // the port is shut.
    if (is_true(port.Shutdown)) {
        out += " is administratively down, line protocol is down";
    } else {
        out += " is " + port.Status + ", line protocol is " + port.Line_Protocol;
    }
    out += kCrLf;
    // Without an address the block ends after two lines; everything below, access lists included,
    // belongs to a port that handles IP.
    if (port.Ip_Address.empty()) return out + "  Internet protocol processing disabled" + kCrLf;
    out += "  Internet address is " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + kCrLf;
    // The device shows the mask on this line.
    out += "  Broadcast address is " + port.Subnet_Mask + kCrLf;
    out += "  MTU 1500 bytes," + kCrLf;
    out += "  Helper address is not set" + kCrLf;
    out += "  Directed broadcast forwarding is disabled" + kCrLf;
    // The two constants are indexes into a pair of parallel arrays, one for the direction and one
    // for the list. Whether a list is set is read from the direction text, so the list entry is
    // printed only when its direction is filled.
    const int out_slot = Interface_Record::kAccessGroupOut;
    const int in_slot = Interface_Record::kAccessGroupIn;
    out += port.Access_Group_Direction[out_slot].empty()
               ? "  Outgoing access list is not set" + kCrLf
               : "  Outgoing access list is " + port.Access_Group[out_slot] + kCrLf;
    out += port.Access_Group_Direction[in_slot].empty()
               ? "  Inbound  access list is not set" + kCrLf
               : "  Inbound  access list is " + port.Access_Group[in_slot] + kCrLf;
    static const char* const kFixed[] = {
        "  Proxy ARP Is Enabled",
        "  Security Level Is Default",
        "  ICMP redirects are always sent",
        "  ICMP unreachables are always sent",
        "  ICMP mask replies are never sent",
        "  IP fast switching is enabled",
        "  IP fast switching on the same interface is enabled",
        "  IP Null turbo vector",
        "  IP multicast fast switching is enabled",
        "  IP multicast distributed fast switching is disabled",
        "  router Discovery Is disabled",
        "  IP output packet accounting is disabled",
        "  IP access violation accounting is disabled",
        "  TCP/IP header compression is disabled",
        "  RTP/IP header compression is disabled",
        "  Probe proxy name replies are disabled",
        "  Policy routing Is disabled",
        "  Network address translation is disabled",
        "  WCCP Redirect outbound is disabled",
        "  WCCP Redirect exclude is disabled",
        "  BGP Policy Mapping is disabled",
    };
    // The split horizon line is slipped in by comparing the pointer with kFixed[1], not the text.
    // It follows whatever entry stands second, so putting a new entry before that one moves the
    // split horizon line too.
    for (const char* line : kFixed) {
        out += std::string(line) + kCrLf;
        // After the security level: what the interface keeps.
        if (line == kFixed[1]) {
            out += routing::Split_Horizon_Enabled(port) ? "  Split horizon Is Enabled" : "  Split horizon Is Disabled";
            out += kCrLf;
        }
    }
    return out;
}

// ---- Routing table ---------------------------------------------------------------

int16_t slash_number(const std::string& slash_mask) {
    // Reads the mask length from its text: "24" gives 24, while a value outside 0 to 32 gives 0.
    // The range is checked before the cast, so an oversized number is never forced into 16 bits.
    const double value = text::val(slash_mask);
    return value >= 0 && value <= 32 ? static_cast<int16_t>(value) : int16_t{0};
}

std::string random_between(const Route_Display_Context& how, int low, int high) {
    // Both bounds are included, and each call moves the shared random source on. Showing the same
    // table twice can therefore give different values.
    return std::to_string(how.random.next_int(low, high));
}

std::string route_age(const Route_Entry& route, const Route_Display_Context& how) {
    // The creation time and now are readings of one seconds counter. Created at 275 and shown at
    // 4000 makes 3725 seconds, which prints as "01:02:05"; a creation time after now prints as
    // "00:00:00".
    return Various_Functions::Return_Uptime_Text(how.now - route.Created_Time, 2);
}

// The part of a route line after the network.
std::string route_tail(const Device_Record& device, const Route_Entry& route, const Route_Display_Context& how) {
    // The order of the tests below matters. Connected routes, summaries and held routes are
    // settled first, because their type code alone would send them to a branch that prints a
    // distance and a next hop.
    const std::string& code = route.Route_Type;
    // A sub-interface is named like any other interface; its address says nothing about the way out.
    if (code == "C") return " is directly connected, " + route.Out_Interface;
    // The seconds are drawn between 13 and 35, so they have two digits and need no padding. The
    // way out is Null0, whatever interface the route itself names.
    if (Route_Summarization::Is_Route_Summarized(route, device)) {
        return " is a summary, 00:00:" + random_between(how, 13, 35) + ", Null0";
    }
    // 3 is the mark Build_Route_Groups puts on the entries it makes for OSPF area ranges. Those
    // have type O but no next hop of their own, so they must not reach the O branch below.
    if (route.Area_Range_Mark == 3) return " is a summary, 00:00:" + random_between(how, 13, 33) + ", Null0";
    // A RIP route its neighbour gave up is held, unreachable, until flushed.
    if (routing::Is_Possibly_Down(route)) {
        return " is possibly down, routing via " + route.next_hop + ", " + route.Out_Interface;
    }
    // Opens the bracket and ends with the slash; each branch below adds its metric and the closing
    // bracket.
    const std::string distance = " [" + std::to_string(route.Admin_Dist) + "/";
    // A static route always prints metric 0 and has neither an age nor an interface in its line.
    if (code == "S") return distance + "0] via " + route.next_hop;
    if (code == "D" || code == routing::kEigrpExternalCode) {
        // Computed in 64 bits: a large stored metric still shows its product.
        const long long metric = static_cast<long long>(route.metric) * 2560;
        // A stored metric of 1000 prints as 2560000. One of 1000000 gives 2560000000, which a
        // signed 32-bit number could not hold.
        return distance + std::to_string(metric) + "] via " + route.next_hop + ", " + route_age(route, how) + ", " +
               route.Out_Interface;
    }
    const std::string with_metric = distance + std::to_string(route.metric) + "] via " + route.next_hop;
    // A prefix test, so it covers plain O and the longer types that begin with O. Their age is
    // real, taken from the creation time, unlike the drawn age of the types below.
    if (code.rfind("O", 0) == 0) return with_metric + ", " + route_age(route, how) + ", " + route.Out_Interface;
    // The types left over show a drawn age. The minutes are one digit from 1 to 9 behind the fixed
    // "00:0" and the seconds run from 12 to 44, so the result always has the form hh:mm:ss. Note
    // that Return_Random_Number takes its upper bound first.
    return with_metric + ", 00:0" + cmds_show::Return_Random_Number(how.random, 9, 1) + ":" +
           random_between(how, 12, 44) + ", " + route.Out_Interface;
}

std::string code_and_marker(const Route_Entry& route) {
    return route.Route_Type + (route.NET_PORTION == "0.0.0.0" ? "*" : " ");
}

std::string legend() {
    return kCrLf + "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP" + kCrLf +
           "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area" + kCrLf +
           "       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP" + kCrLf +
           "       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, * - candidate default" + kCrLf +
           "       U - per-user static route" + kCrLf;
}

// The first default route in table order, whatever its source (a static
// one, or the default a stub area's border router announces).
std::string gateway_line(const Device_Record& device) {
    // Stops at the stored count or at the last slot, whichever comes first. An empty table falls
    // through to the "not set" line.
    for (int i = 1; i <= device.Routing_Table_Count && i <= device.Routing_Table.last(); ++i) {
        const Route_Entry& route = device.Routing_Table[i];
        if (route.NET_PORTION == "0.0.0.0") {
            return kCrLf + "Gateway of last resort is " + route.next_hop + " to network " + route.NET_PORTION +
                   kCrLf + kCrLf;
        }
    }
    return kCrLf + "Gateway of last resort is not set" + kCrLf + kCrLf;
}

void measure(Classful_Route_Group& group) {
    // A set, so equal lengths count once and its size is the number of different masks.
    std::set<int16_t> lengths;
    const int16_t classful = ip_routines::Return_Classful_Prefix(group.Network);
    bool longer = false;
    for (const Route_Entry& route : group.Routes) {
        const int16_t length = slash_number(route.Slash_Mask);
        lengths.insert(length);
        if (length > classful) longer = true;
    }
    // The derived fields are plain results of Routes and go stale if routes are added later, so
    // measuring must come last.
    group.Route_Count = static_cast<int32_t>(group.Routes.size());
    group.Mask_Count = static_cast<int32_t>(lengths.size());
    group.Subnet_Count = group.Route_Count;
    group.Prefix_Length = group.Mask_Count > 1 ? classful
                          : group.Routes.empty() ? int16_t{0}
                                                 : slash_number(group.Routes.front().Slash_Mask);
    group.Subnetted = to_flag(group.Mask_Count > 1 || longer);
}

}  // namespace

// ---- Dispatcher ------------------------------------------------------------------------

void IP_Show(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("ipshow()");
    Device_Record& device = state.Current_Device_Record();
    // The choice of display uses the expanded word, trimmed and in lower case.
    const std::string w3 = text::lcase(text::trim_blanks(context.Expanded_Words[3]));
    // e4 is the expanded fourth word and is compared with keywords. t4 and t5 come from
    // Command_Words and serve for arguments such as an address and for testing whether a word is
    // there at all.
    const std::string& e4 = context.Expanded_Words[4];
    const std::string& t4 = context.Command_Words[4];
    const std::string& t5 = context.Command_Words[5];
    // Displays with nothing to list answer one empty line of their own.
    const std::string empty_line = kCrLf;

    if (w3 == "interface") {
        IP_Show_Int(state, context);
    } else if (w3 == "arp") {
        // Writes no text here; the changed console state is the whole answer.
        device.Console_State = "SHOWARP";
    } else if (w3 == "bgp") {
        // Without a fourth word the BGP table is shown. A fourth word other than the two tested
        // below leaves Output_Text as it was.
        if (t4.empty()) {
            device.Output_Text = cmds_show::Build_Show_IP_BGP(device);
        } else if (e4 == "neighbors") {
            device.Output_Text = cmds_show::Build_Show_IP_BGP_Neighbors(device);
        } else if (e4 == "summary") {
            device.Output_Text = cmds_show::Build_Show_IP_BGP_Summary(device, state.Random);
        }
    } else if (w3 == "route") {
        // Hands the random source and the current seconds to the route builders, which have no
        // access to the state. The seconds must come from the counter that stamps Created_Time, or
        // the ages would be wrong.
        const Route_Display_Context how{state.Random, state.Seconds_Count};
        // An empty t4 asks for the full table; anything else is taken as the address to look up.
        device.Output_Text = Build_Routing_Table(device, t4, how);
    } else if (w3 == "protocols") {
        device.Output_Text = cmds_show::Build_Show_IP_Protocols(device, state.Tick_Count, state.Random);
    } else if (w3 == "nat") {
        // The translations belong to the device's window.
        if (const frmDocument* window = state.Device_Form(device.Device_Number, "show ip nat")) {
            // Runs only if a window was found; without one the pointer is null and Output_Text
            // stays as it was.
            device.Output_Text = cmds_show::Show_IP_NAt(device, window->Tables, e4);
        }
    } else if (w3 == "eigrp") {
        // Separate tests rather than a chain, but e4 can equal only one of the words, so at most
        // one text is written.
        if (e4 == "traffic") device.Output_Text = empty_line;
        if (e4 == "topology") device.Output_Text = cmds_show::Build_Show_EIGRP_Topology(device);
        if (e4 == "interfaces") device.Output_Text = cmds_show::Build_Show_EIGRP_Interfaces(device);
        if (e4 == "neighbors") {
            // Picks the longer form of the same display; any other fifth word gives the short one.
            const bool details = context.Expanded_Words[5] == "details";
            device.Output_Text = cmds_show::Build_Show_EIGRP_Neighbors(device, state.Tick_Count, details);
        }
    } else if (w3 == "ospf") {
        // The OSPF tests also exclude one another: an empty fourth word gives the process display,
        // and each keyword has its own.
        if (e4.empty()) device.Output_Text = cmds_show::Build_Show_IP_OSPF(device);
        if (e4 == "database") device.Output_Text = cmds_show::Build_Show_OSPF_Database(device, state.Random);
        if (e4 == "interface") {
            device.Output_Text =
                t5.empty() ? cmds_show::Build_Show_IP_OSPF_Interface(device)
                           : cmds_show::Build_Show_IP_OSPF_Interface_Specific(device, context, state.Caret_Column);
        }
        // The neighbour display splits on the fifth word: none gives the list, "detail" gives the
        // long form and anything else writes no text.
        if (e4 == "neighbor" && t5.empty()) {
            device.Output_Text = cmds_show::Build_Show_OSPF_Neighbors(device, state.Tick_Count);
        }
        if (e4 == "neighbor" && t5 == "detail") {
            device.Output_Text = cmds_show::Build_Show_OSPF_Neighbors_Detail(device, state.Tick_Count);
        }
        // These four keywords are accepted but have no entries to list, so each is answered with
        // one CR LF.
        for (const char* word : {"request-list", "retransmission-list", "summary-address", "virtual-links"}) {
            if (e4 == word) device.Output_Text = empty_line;
        }
    }
}

// ---- Interfaces --------------------------------------------------------------------------

void IP_Show_Int(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("ip show int()");
    Device_Record& device = state.Current_Device_Record();
    const std::string e4 = text::lcase(text::trim_blanks(context.Expanded_Words[4]));
    const std::string& t4 = context.Command_Words[4];
    // The full keyword is tested before anything else, so the later test for "br" sees only words
    // that did not expand to "brief".
    if (e4 == "brief") {
        device.Output_Text = Build_Show_IP_Int_Brief(device);
    } else if (t4.empty()) {
        device.Output_Text = Build_Show_IP_Int(device);
    } else if (t4.compare(0, 2, "br") == 0) {
        // A word that starts with "br" but is not "brief", such as "brx", is treated as a mistyped
        // keyword and marked at the caret instead of being looked up as an interface name. A
        // one-letter word compares as different and goes on to the lookup.
        execute_cmd::Invalid_Input_Marker(device, state.Caret_Column);
    } else {
        // Name and number are passed as two words, so that the lookup can handle a number typed
        // apart from the name; the second may be empty.
        device.Output_Text = Build_Show_IP_Int_Specific(device, t4, context.Command_Words[5]);
    }
}

std::string Build_Show_IP_Int(Device_Record& device) {
    strovan_log::Procedure procedure("build show ip int()");
    std::string out = kCrLf;
    for_each_listed(device, [&](const Interface_Record& port) { out += interface_block(port); });
    // A PRI group on a T1 line has 24 channels, 0 to 23. They are not interface slots of their
    // own, so their lines are made here after the listed ports.
    if (is_true(device.Pri_Group)) {
        const std::string down = "               unassigned      YES unset  down                  down";
        for (int c = 0; c <= 23; ++c) {
            // Channel 23 carries the signalling on a T1 PRI and is shown as up in any case.
            // Channel 0 is up only while added_call_connected finds a call, and the others are
            // always down.
            if (c == 23) {
                out += "Serial0/0:23               unassigned      YES unset  up                    up" + kCrLf;
            } else if (c == 0 && added_call_connected(device)) {
                out += "Serial0/0:0               unassigned      YES unset  up                      up" + kCrLf;
            } else {
                out += "Serial0/0:" + std::to_string(c) + down + kCrLf;
            }
        }
    }
    return out;
}

std::string Build_Show_IP_Int_Specific(Device_Record& device, const std::string& name_word,
                                       const std::string& number_word) {
    const int16_t slot = Various_Functions::Find_Interface(device, name_word, number_word);
    // Slots start at 1, so 0 can stand for "not found" and must be caught before it is used as an
    // index.
    if (slot == 0) return kCrLf + kCrLf + kInvalidInput + kCrLf;
    return kCrLf + interface_block(device.Interfaces[slot]);
}

std::string Build_Show_IP_Int_Brief(const Device_Record& device) {
    strovan_log::Procedure procedure("build show ip int brief()");
    std::string out = kCrLf + "Interface              IP-Address      OK? Method Status                Protocol" + kCrLf;
    for_each_listed(device, [&](const Interface_Record& port) {
        // The widths follow the heading: 23 for the name, 16 for the address, 11 for "YES unset  "
        // and 22 for the status. A change to one of them needs the same change in the heading.
        out += padded(port.Interface_Name + std::string(22, ' '), 23);
        out += port.Ip_Address.empty() ? "unassigned      " : padded(port.Ip_Address, 16);
        out += "YES unset  ";
        if (is_true(port.Shutdown)) {
            // "administratively down " fills the 22 characters of the status column by itself. The
            // protocol is written as down whatever the port still holds.
            out += "administratively down down" + kCrLf;
            // Leaves the lambda and not the display, so the listing goes on with the next port.
            return;
        }
        // The line layer keeps the status: a cabled port whose keepalives
        // stopped is down, as "show interfaces" says.
        const bool up = port.Status == "up";
        // Both forms are 22 characters long: 2 and 20, or 4 and 18. A status other than exactly
        // "up" prints as down, while the protocol text is taken from the record unchanged.
        out += (up ? "up" + std::string(20, ' ') : "down" + std::string(18, ' ')) + port.Line_Protocol + kCrLf;
    });
    if (is_true(device.Pri_Group)) {
        const std::string up = "           unassigned      YES unset  up                      up";
        const std::string down = "           unassigned      YES unset  down                  down";
        for (int c = 0; c <= 23; ++c) {
            if (c == 23) {
                out += "Serial0/0:23           unassigned      YES unset  up                    up" + kCrLf;
                continue;
            }
            // Two characters wide, so that channels 0 to 9 line up with 10 to 22. Channel 23 has
            // its own line above and never gets here.
            const std::string channel = padded(std::to_string(c), 2);
            out += "Serial0/0:" + channel + ((c == 0 && added_call_connected(device)) ? up : down) + kCrLf;
        }
    }
    return out;
}

// ---- Routing table ---------------------------------------------------------------------------

std::vector<Classful_Route_Group> Build_Route_Groups(Device_Record& device) {
    std::vector<Classful_Route_Group> groups;
    // Both bounds are the lower of the stored count and the last slot, so a count beyond its array
    // does no harm.
    const int count = device.Routing_Table_Count < device.Routing_Table.last() ? device.Routing_Table_Count
                                                                                : device.Routing_Table.last();
    const int topology = device.Interface_Count < device.Interfaces.last() ? device.Interface_Count
                                                                              : device.Interfaces.last();
    // One pass over the table: a group is opened, with its summaries and
    // ranges first, where its classful network first appears, and every
    // route joins its group in table order.
    std::unordered_map<std::string, std::size_t> group_of;
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& table_route = device.Routing_Table[i];
        const std::string network = ip_routines::Get_Classful_Network(table_route.NET_PORTION);
        // Stores the index the new group will have once it is appended, and leaves the entry alone
        // if the network is already known. An index and not a pointer, because the vector may move
        // its elements as it grows.
        auto [it, added] = group_of.try_emplace(network, groups.size());
        if (added) {
            Classful_Route_Group group;
            group.Network = network;
            // Summary addresses are kept per interface, so all interfaces are searched for those
            // that fall into this network. They are reached only through a table route of the same
            // network: a summary alone opens no group.
            for (int k = 1; k <= topology; ++k) {
                for (const Summary_Address_Record& entry : device.Interfaces[k].Summary_Addresses) {
                    if (ip_routines::Get_Classful_Network(entry.Summary_Route.NET_PORTION) != network) continue;
                    // A configured summary is listed only while Is_Route_Summarized confirms it,
                    // the same test by which route_tail later prints it as a summary.
                    if (Route_Summarization::Is_Route_Summarized(entry.Summary_Route, device)) {
                        group.Routes.push_back(entry.Summary_Route);
                    }
                }
            }
            // Ranges are looked at on a border router only, and a range without routes behind it
            // is skipped.
            if (is_true(device.Ospf_Area_Border)) {
                for (OSPF_Area_Range_Record& range : device.Ospf_Area_Ranges) {
                    if (ip_routines::Get_Classful_Network(range.Network) != network) continue;
                    if (!Route_Summarization::OSPF_Area_Has_Range_Routes(range, device)) continue;
                    // The range has no table route of its own, so an entry is made up for the
                    // listing. Only type, network, mask and mark are filled; the mark keeps
                    // route_tail from printing the fields left at their defaults.
                    Route_Entry mark;
                    mark.Route_Type = "O";
                    mark.NET_PORTION = range.Network;
                    mark.Slash_Mask = std::to_string(ip_routines::Return_Subnet_Slash(range.Mask));
                    mark.Area_Range_Mark = 3;
                    group.Routes.push_back(mark);
                }
            }
            // Has to happen before the route is added below, since the stored index points at this
            // new last element. Moving avoids copying the routes gathered so far, and group is not
            // used again.
            groups.push_back(std::move(group));
        }
        groups[it->second].Routes.push_back(table_route);
    }
    // Measured after the whole pass, because summaries, ranges and table routes all count towards
    // the totals and the masks.
    for (Classful_Route_Group& group : groups) measure(group);
    return groups;
}

std::string Build_Routing_Table(Device_Record& device, const std::string& address, const Route_Display_Context& how) {
    strovan_log::Procedure procedure("build routing table()");
    std::vector<Classful_Route_Group> groups = Build_Route_Groups(device);
    // A lookup leaves here with its own text, without the legend and the gateway line.
    if (!address.empty()) return Build_Show_IP_Route_Entry(device, groups, address, how);

    std::string out = legend() + gateway_line(device);
    // Built once for the whole listing and asked again for each route.
    const routing::Equal_Cost_Paths paths(device);
    for (const Classful_Route_Group& group : groups) {
        const bool subnetted = is_true(group.Subnetted);
        if (subnetted) {
            out += "     " + group.Network + "/" + std::to_string(group.Prefix_Length) + " is" +
                   (group.Mask_Count > 1 ? " variably" : "") + " subnetted, " + std::to_string(group.Subnet_Count) +
                   " subnets" + kCrLf;
        }
        for (const Route_Entry& route : group.Routes) {
            const bool one_character = route.Route_Type.size() == 1;
            // Keeps the networks in one column for types of one and of four characters. Under a
            // heading, "R", its marker and 6 blanks make 8, and so do "i L1", its marker and 3
            // blanks. Without a heading both come to 5.
            const std::string filler = subnetted ? std::string(one_character ? 6 : 3, ' ')
                                                 : std::string(one_character ? 3 : 0, ' ');
            std::string head = code_and_marker(route) + filler + route.NET_PORTION;
            // Printed with each route only when the masks differ, as a single heading cannot then
            // give the length for all of them.
            if (group.Mask_Count > 1) head += "/" + route.Slash_Mask;
            out += head + route_tail(device, route, how) + kCrLf;
            // Each further equal-cost path on a line of its own, under the
            // first one's bracket.
            for (const Route_Entry* other : paths.others(route)) {
                // As many blanks as the first line has before its bracket, so head must be
                // complete before its size is taken.
                out += std::string(head.size(), ' ') + route_tail(device, *other, how) + kCrLf;
            }
        }
    }
    return out;
}

std::string Build_Show_IP_Route_Entry(const Device_Record& device, const std::vector<Classful_Route_Group>& groups,
                                      const std::string& address, const Route_Display_Context& how) {
    // The answers for a failed lookup have no CR LF at the end, unlike the other texts built here.
    const std::string not_in_table = kCrLf + "% Network not in table";
    // A word that is no address names no network.
    if (!ip_routines::Is_IP_Valid(std::string_view(address))) return not_in_table;
    const std::string classful = ip_routines::Get_Classful_Network(address);
    // Separates the two failures: no group for the classful network means the network is unknown,
    // while a known group without a fitting route ends in the subnet message at the bottom.
    bool known = false;
    for (const Classful_Route_Group& group : groups) known = known || group.Network == classful;
    if (!known) return not_in_table;

    for (const Classful_Route_Group& group : groups) {
        if (group.Network == address) {
            int attached = 0;
            // Adds 1 for each directly connected route. Summaries and ranges in the group are part
            // of the known subnets but not of this number.
            for (const Route_Entry& route : group.Routes) attached += route.Route_Type == "C" ? 1 : 0;
            std::string out = kCrLf + "Routing entry for " + group.Network + "/" +
                              std::to_string(group.Prefix_Length) + ", " + std::to_string(group.Route_Count) +
                              " known subnets" + kCrLf + "Attached (" + std::to_string(attached) + " connections)" +
                              kCrLf;
            if (group.Mask_Count > 1) out += "Variably subnetted with " + std::to_string(group.Mask_Count) + " masks" + kCrLf;
            out += kCrLf;
            for (const Route_Entry& route : group.Routes) {
                // Each route shows its length here even when all masks are equal, and a
                // one-character type gets three blanks so that it lines up with a four-character
                // one.
                out += code_and_marker(route) + (route.Route_Type.size() == 1 ? "   " : "") + route.NET_PORTION + "/" +
                       route.Slash_Mask + route_tail(device, route, how) + kCrLf;
            }
            return out;
        }
        // An address can only belong to the group of its own class, so the other groups are passed
        // over.
        if (group.Network != classful) continue;
        for (const Route_Entry& route : group.Routes) {
            const std::string mask = ip_routines::Return_Subnet(slash_number(route.Slash_Mask));
            if (ip_routines::Return_Network_Address(address, std::string_view(mask)) != route.NET_PORTION) continue;
            // Stays 0 for static and connected routes. The value is printed again in the
            // descriptor lines, so it is kept as a number beside the text.
            long long metric = 0;
            std::string metric_part = "metric 0";
            if (routing::Is_Eigrp_Route(route)) {
                // The same factor and the same 64-bit product as in route_tail, so that the table
                // and this entry show one metric for a route.
                metric = static_cast<long long>(route.metric) * 2560;
                metric_part = "metric " + std::to_string(metric);
            } else if (route.Route_Type != "S" && route.Route_Type != "C") {
                metric = route.metric;
                metric_part = "metric " + std::to_string(metric);
            }
            std::string out = kCrLf + "Routing entry for " + route.NET_PORTION + "/" + route.Slash_Mask + kCrLf;
            out += "  Known via \"" + route.Out_Interface + "\", admin distance " + std::to_string(route.Admin_Dist) +
                   ", " + metric_part;
            // The level is part of the type code for IS-IS, so at most one of these two lines
            // applies.
            if (route.Route_Type == "i L1") out += ", type level-1";
            if (route.Route_Type == "i L2") out += ", type level-2";
            out += kCrLf + "  Routing Descriptor Blocks:" + kCrLf;
            // A connected route is described by its interface alone, as it needs no next hop.
            if (route.Route_Type == "C") {
                out += "  * directly connected, via " + route.Out_Interface + kCrLf;
            } else {
                out += "  * " + route.next_hop + ", from " + route.next_hop + ", via " + route.Out_Interface + kCrLf;
            }
            out += "      Route metric is " + std::to_string(metric) + ", traffic share count is 1" + kCrLf;
            // The other equal-cost paths, unmarked: the star is the one in use.
            for (const Route_Entry* other : routing::Equal_Cost_Paths(device).others(route)) {
                out += "    " + other->next_hop + ", from " + other->next_hop + ", via " + other->Out_Interface + kCrLf;
                // Uses the metric of the chosen route, because paths of equal cost share it by
                // definition.
                out += "      Route metric is " + std::to_string(metric) + ", traffic share count is 1" + kCrLf;
            }
            return out;
        }
    }
    return kCrLf + "% Subnet not in table";
}

}  // namespace show_ip_module
