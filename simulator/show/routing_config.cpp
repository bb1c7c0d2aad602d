/*
 * Turns the routing part of a device record into configuration lines, one block for each running
 * protocol, in the fixed order RIP, IGRP, EIGRP, OSPF, IS-IS and BGP. Append_Routing_Processes
 * writes a block's head, networks and protocol options, and calls Build_Redistribution_Config with
 * the protocol's route code for the redistribution and filtering lines. That builder returns
 * finished lines with their line ends, so its text goes into the output raw. The record is only
 * read, and a stored count is capped at its table's size before it bounds a loop.
 */
#include "simulator/show/routing_config.h"

#include <algorithm>

#include "platform/text.h"
#include "simulator/devices/interface_names.h"
#include "simulator/routing/protocol_codes.h"
#include "simulator/show/running_config.h"

namespace cmds_show {

// Goes through all six records instead of stopping at the first match, so several records with the
// same code are all written, in slot order. An empty code gives an empty text: without that test
// it would match a record whose own code is empty.
std::string Build_Redistribution_Config(const Device_Record& device, const std::string& code) {
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    const int16_t interfaces = Various_Functions::interface_slot_limit(device);
    for (int k = 1; k <= 6; ++k) {
        const Redistribution_Record& entry = device.Routing.Redistribution[k];
        if (entry.Process_Code != code || code.empty()) continue;
        // "subnets" belongs to the process's redistribution as a whole; it
        // goes on each of its redistribute lines so that a replay sets it.
        const std::string subnets = is_true(entry.Subnets) ? " subnets" : "";
        for (int p = 1; p <= Redistribution_Record::kMaxRedistributed; ++p) {
            const std::string& protocol = entry.Redistribute_Protocols[p];
            if (protocol.empty()) continue;
            std::string text = " redistribute " + IP_Functions::Return_Protocol_Name(protocol);
            // A value of 0 stands for no number and leaves the protocol's name alone; a value of
            // 100 adds " 100" after the name.
            if (entry.Redistribute_Values[p] != 0) text += " " + std::to_string(entry.Redistribute_Values[p]);
            line(text + subnets);
        }
        // The distance words as typed, each after one blank: the line is
        // typed back as it reads.
        if (!entry.Distance[0].empty()) {
            std::string text = " distance";
            for (int w = 0; w <= Redistribution_Record::kDistanceLast; ++w) {
                if (!entry.Distance[w].empty()) text += " " + entry.Distance[w];
            }
            line(text);
        }
        if (!entry.Default_Metric.empty()) line(" default-metric " + entry.Default_Metric);
        if (is_true(entry.Redistribute_Connected)) line(" redistribute connected" + subnets);
        if (is_true(entry.Redistribute_Static)) line(" redistribute static" + subnets);
        if (!entry.Route_Map_Name.empty()) line(" route-map " + entry.Route_Map_Name);
        for (int d = 1; d <= Redistribution_Record::kMaxDistributeLists; ++d) {
            const Distribute_List_Entry& list = entry.Distribute_Lists[d];
            // The number is used as a subscript into the interface table just below, so an entry
            // with 0 or with a number past the device's slot limit must be dropped first.
            if (list.Interface_Number < 1 || list.Interface_Number > interfaces) continue;
            line(" distribute-list " + list.Access_List + " " + list.Direction + " " +
                 device.Interfaces[list.Interface_Number].Interface_Name);
        }
        if (is_true(entry.Default_Information)) line(" default-information originate");
    }
    return out;
}

}  // namespace cmds_show

namespace running_config {

namespace {

void append_networks(const platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t count,
                     Config_Text& out) {
    // The smaller of the stored count and the table size bounds the loop, so a count that is too
    // large cannot read past the table, and a count of 0 writes nothing.
    const int last = std::min<int>(count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) out.line(" network " + list[k]);
}

void redistribution(const Device_Record& device, const std::string& code, Config_Text& out) {
    // The lines already end in CR LF; sending them through line() would add an empty line after
    // them, and a stray one when there are none.
    out.raw(cmds_show::Build_Redistribution_Config(device, code));
}

}  // namespace

// Each block opens with "!" and its "router" line, and the indented lines after it belong to that
// process, so nothing else may be written between them.
void Append_Routing_Processes(const Device_Record& device, Config_Text& out) {
    const Routing_Record& r = device.Routing;
    if (is_true(r.Rip_Enabled)) {
        out.line("!");
        out.line("router rip");
        if (is_true(r.Rip_Version_2)) out.line(" version 2");
        redistribution(device, "R", out);
        append_networks(r.Rip_Networks, r.Rip_Network_Count, out);
    }
    if (is_true(r.Igrp_Enabled)) {
        out.line("!");
        out.line("router igrp " + std::to_string(r.Igrp_As[1]));
        redistribution(device, "I", out);
        append_networks(r.Igrp_Networks, r.Igrp_Network_Count, out);
    }
    if (is_true(r.Eigrp_Enabled)) {
        out.line("!");
        out.line("router eigrp " + std::to_string(r.Eigrp_As[1]));
        redistribution(device, "D", out);
        append_networks(r.Eigrp_Networks, r.Eigrp_Network_Count, out);
    }
    if (is_true(r.Ospf_Enabled)) {
        out.line("!");
        out.line("router ospf " + std::to_string(r.Ospf_Process_Ids[1]));
        for (int k = 1; k <= device.Ospf_Area_Ranges.last(); ++k) {
            const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[k];
            out.line(" area " + range.Area + " range " + range.Network + " " + range.Mask);
        }
        for (int k = 1; k <= Routing_Record::kMaxOspfAreaTypes; ++k) {
            const Ospf_Area_Type_Entry& area = r.Ospf_Area_Types[k];
            // Free slots may lie between used ones, so an empty area is passed over and the search
            // goes on to the end of the table.
            if (area.Area.empty()) continue;
            // The kind and the option are both read from one upper-case text: "NSSA NO-SUMMARY" on
            // area 1 gives " area 1 nssa no-summary", and "STUB" gives " area 1 stub". Whatever
            // does not begin with "NSSA" is written as a stub.
            const std::string kind = text::left(area.Type, 4) == "NSSA" ? "nssa" : "stub";
            const bool no_summary = area.Type.find("NO-SUMMARY") != std::string::npos;
            out.line(" area " + area.Area + " " + kind + (no_summary ? " no-summary" : ""));
        }
        redistribution(device, "O", out);
        const int last = std::min<int>(r.Ospf_Network_Count, Routing_Record::kMaxNetworks);
        for (int k = 1; k <= last; ++k) {
            const Ospf_Network_Entry& n = r.Ospf_Networks[k];
            out.line(" network " + n.Network + " " + n.Wildcard + " area " + n.Area);
        }
    }
    if (is_true(r.Isis_Enabled)) {
        out.line("!");
        // A tag of 0 means that none is set, and the line then ends after "isis".
        out.line(r.Isis_Tag != 0 ? "router isis " + std::to_string(r.Isis_Tag) : "router isis");
        const int nets = std::min<int>(r.Isis_Net_Count, Routing_Record::kMaxIsisNets);
        for (int k = 1; k <= nets; ++k) out.line(" net " + r.Isis_Nets[k]);
        redistribution(device, "i", out);
        // The three tests exclude each other; a type outside these values writes no line.
        if (r.Isis_Is_Type == Routing_Record::kIsisLevel1And2) out.line(" is-type level-1-2");
        if (r.Isis_Is_Type == Routing_Record::kIsisLevel1) out.line(" is-type level-1");
        if (r.Isis_Is_Type == Routing_Record::kIsisLevel2Only) out.line(" is-type level-2-only");
    }
    // The process stands from "router bgp" on, with neighbours alone too;
    // its synchronization is stated either way, as the routers show it.
    if (is_true(r.Bgp_Enabled) || !r.Bgp_As.empty()) {
        out.line("!");
        out.line("router bgp " + r.Bgp_As);
        out.line(is_true(device.Bgp_Synchronization) ? " synchronization" : " no synchronization");
        const int networks = std::min<int>(r.Bgp_Network_Count, Routing_Record::kMaxBgpNetworks);
        for (int k = 1; k <= networks; ++k) {
            out.line(" network " + r.Bgp_Networks[k].Network + " mask " + r.Bgp_Networks[k].Mask);
        }
        redistribution(device, "B", out);
        const int neighbors = std::min<int>(r.Bgp_Neighbor_Count, Routing_Record::kMaxBgpNeighbors);
        for (int k = 1; k <= neighbors; ++k) {
            out.line(" neighbor " + r.Bgp_Neighbors[k].Address + " remote-as " + r.Bgp_Neighbors[k].Remote_As);
        }
    }
    // Stands outside the conditions, so it is written even when no protocol runs.
    out.line("!");
}

}  // namespace running_config
