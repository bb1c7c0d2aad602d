/*
 * Keeps the neighbour table up to date and acts on its changes. A received hello adds or refreshes
 * a row, may end the election wait, and leads to an election and new advertisements when something
 * changed; silent neighbours are removed by Maintain_Ospf_Neighbors. Elections pass through
 * elect_on, which holds them back until the wait for the port is over. exchange_databases compares
 * the adjacent neighbours with p.exchanged and sends the database to the new ones, so the table
 * and the port's DR fields must be settled before it runs.
 */
#include "simulator/routing/ospf.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/ospf_election.h"
#include "simulator/routing/ospf_process.h"
#include "simulator/routing/packet_output.h"

namespace routing {
namespace ospf {

// First drops neighbours on ports that no longer run, then offers the whole database once to each
// neighbour that has become adjacent since the last call.
void exchange_databases(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    Routing_Record& r = device.Routing;
    int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    int kept = 0;
    std::set<int16_t> lost_on;
    for (int j = 1; j <= count; ++j) {
        const int16_t n = interface_named(device, r.Ospf_Neighbors[j].Interface_Name);
        if (n == 0 || running(device.Interfaces[n])) {
            ++kept;
            if (kept != j) r.Ospf_Neighbors[kept] = r.Ospf_Neighbors[j];
            continue;
        }
        lost_on.insert(n);
    }
    // Kept rows have moved up, so the tail holds leftovers. With rows 2 and 4 of 5 lost, rows 1, 3
    // and 5 become 1 to 3, and 4 and 5 are reset.
    for (int j = kept + 1; j <= count; ++j) r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = static_cast<int16_t>(kept);
    // The DR and BDR were elected among neighbours that are now gone, so the port must not keep
    // naming them.
    for (const int16_t n : lost_on) {
        Interface_Record& port = device.Interfaces[n];
        port.Ospf_Dr.clear();
        port.Ospf_Bdr.clear();
    }

    std::set<std::string> current;
    // Gathered before anything is sent, since a send can lead to answers that change the neighbour
    // table.
    std::vector<std::pair<int16_t, std::string>> fresh;
    count = kept;
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        const int16_t n = interface_named(device, nb.Interface_Name);
        if (n == 0 || nb.Area != device.Interfaces[n].Ospf_Area || nb.Neighbor_Id.empty()) continue;
        if (!Ospf_Adjacent(device, device.Interfaces[n], nb)) continue;
        // The ID is part of the key, so a neighbour that comes back with another router ID gets a
        // new exchange.
        const std::string key = nb.Interface_Name + "|" + nb.Interface_Address + "|" + nb.Neighbor_Id;
        current.insert(key);
        if (p.exchanged.count(key) == 0) fresh.emplace_back(n, nb.Interface_Address);
    }
    // Replaced as a whole and before sending. A neighbour that is no longer adjacent drops out and
    // gets the database again when it returns, and a nested call does not send to the same ones
    // twice.
    p.exchanged = current;
    for (const auto& [n, address] : fresh) {
        auto bundle = std::make_shared<Ospf_Lsa_Bundle>();
        bundle->target = address;
        bundle->lsas = database_for(window, device.Interfaces[n]);
        send_bundle(window, n, kExchange, std::move(bundle));
    }
}

// Runs the election on one port once its wait is over. A port that holds no election loses its DR,
// its BDR and its wait, so it waits afresh when it qualifies again.
void elect_on(frmDocument& window, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    Interface_Record& port = device.Interfaces[n];
    if (!is_true(device.Routing.Ospf_Enabled) || !running(port) || point_to_point(device, port) || loopback(port)) {
        if (window.Tables.Ospf) window.Tables.Ospf->wait_ends.erase(port.Interface_Name);
        if (Ospf_Names_Router(port.Ospf_Dr) || Ospf_Names_Router(port.Ospf_Bdr)) {
            port.Ospf_Dr.clear();
            port.Ospf_Bdr.clear();
        }
        return;
    }
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    // The first call fixes the end of the wait and later calls leave it alone. If the first comes
    // at 100, the end stays 100 + kWaitInterval, however many hellos arrive meanwhile.
    const auto wait = p.wait_ends.try_emplace(port.Interface_Name, now + kWaitInterval).first;
    if (now < wait->second) return;
    Elect_Designated_Router(device, n, device.Ospf_Router_Id);
}

void elect_everywhere(frmDocument& window) {
    for (int i = 1; i <= interface_total(window.Record); ++i) elect_on(window, static_cast<int16_t>(i));
}

}  // namespace ospf

using namespace ospf;

// ---- Hellos and neighbours -----------------------------------------------------------

void Send_OSPF_HELLO(frmDocument& window) {
    Device_Record& device = window.Record;
    if (!is_true(device.Routing.Ospf_Enabled)) return;
    // One packet serves all ports. The fields that differ are written again in each round, and the
    // packet is copied into the current packet, so sending does not disturb this one.
    const auto hello = std::make_unique<Packet_Record>();
    hello->Destination_IP = kAllOspfRouters;
    hello->Protocol = "IP";
    hello->Packet_Kind = "OSPFHELLO";
    hello->OSPF_Router_ID = text::trim_blanks(device.Ospf_Router_Id);
    hello->OSPF_Hello[Packet_Record::kHelloSubtype] = "HELLO";
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled)) continue;
        // Each interface's own priority: the election depends on it.
        hello->OSPF_Hello[Packet_Record::kHelloPriority] = std::to_string(std::max<int16_t>(0, port.Ospf_Priority));
        hello->Source_IP = text::trim_blanks(port.Ip_Address);
        hello->OSPF_Hello[Packet_Record::kHelloArea] = text::trim_blanks(port.Ospf_Area);
        hello->OSPF_Hello[Packet_Record::kHelloBdr] = text::trim_blanks(port.Ospf_Bdr);
        hello->OSPF_Hello[Packet_Record::kHelloDr] = text::trim_blanks(port.Ospf_Dr);
        hello->OSPF_Hello[Packet_Record::kHelloMask] = text::trim_blanks(port.Subnet_Mask);
        hello->Sender_Out_Interface = port.Interface_Name;
        // Over frame relay the packet rides the cloud, whose DLCI names the
        // far end's (sub-)interface.
        hello->L2_Encapsulation = frame_relay(device, port) ? port.Layer2_Type : "OSPFHELLO";
        window.State().Current_Packet() = *hello;
        int16_t out = static_cast<int16_t>(i);
        Send_Packet_Out_Interface_To_Network(window, out);
    }
}

// Records the sender of a hello, found by its address and the receiving interface. A refresh that
// changes neither the row nor the election result ends quietly, so steady hellos cause no new
// advertisements.
void Add_Ospf_Neighbors(frmDocument& window, const Packet_Record& hello, int16_t n) {
    strovan_log::Procedure procedure("add ospf neighbors", "frmDocument");
    Device_Record& device = window.Record;
    if (!device.Interfaces.in_range(n) || n < 1) return;
    Routing_Record& r = device.Routing;
    const std::string name = device.Interfaces[n].Interface_Name;
    const std::string& area = hello.OSPF_Hello[Packet_Record::kHelloArea];
    int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    int k = 0;
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Address == hello.Source_IP && nb.Interface_Name == name) {
            k = j;
            break;
        }
    }
    // A hello without source address, router ID or area cannot make a usable row, and is dropped
    // before the table is touched.
    if (hello.Source_IP.empty() || hello.OSPF_Router_ID.empty() || area.empty()) return;
    if (k == 0) {
        if (count >= Routing_Record::kMaxOspfNeighbors) {
            log_full_once(window, kFullNeighbours, "add ospf neighbors");
            return;
        }
        k = ++count;
        r.Ospf_Neighbor_Count = static_cast<int16_t>(count);
        r.Ospf_Neighbors[k] = Ospf_Neighbor_Record{};
    }
    Ospf_Neighbor_Record& entry = r.Ospf_Neighbors[k];
    // A priority that cannot be read counts as 0, which keeps the neighbour out of the election.
    const int16_t priority =
        text::to_i16(text::trim_blanks(hello.OSPF_Hello[Packet_Record::kHelloPriority])).value_or(0);
    const std::string& mask = hello.OSPF_Hello[Packet_Record::kHelloMask];
    const std::string& dr = hello.OSPF_Hello[Packet_Record::kHelloDr];
    const std::string& bdr = hello.OSPF_Hello[Packet_Record::kHelloBdr];
    // Compared before the fields are overwritten. The neighbour's own view of DR and BDR counts
    // too, because the election reads it.
    const bool changed = entry.Interface_Address != hello.Source_IP || entry.Mask != mask ||
                         entry.Priority != priority || entry.Neighbor_Id != hello.OSPF_Router_ID ||
                         entry.Area != area || entry.BDR != bdr || entry.DR != dr;
    const int16_t now = window.State().Tick_Count;
    // State_Stamp moves only with a change, while Last_Heard moves with each accepted hello and
    // keeps the row from being removed as silent.
    if (changed) entry.State_Stamp = now;
    entry.Last_Heard = now;
    entry.Interface_Address = hello.Source_IP;
    entry.Interface_Name = name;
    entry.Mask = mask;
    entry.Priority = priority;
    entry.Neighbor_Id = hello.OSPF_Router_ID;
    entry.Area = area;
    entry.BDR = bdr;
    entry.DR = dr;
    entry.Cost = device.Interfaces[n].Ospf_Cost;

    Interface_Record& port = device.Interfaces[n];
    // No election here, so a change in the neighbour is the sole reason to advertise.
    if (point_to_point(device, port)) {
        if (changed) Send_OSPF_LSA(window, 1, n);
        return;
    }
    // A neighbour that declares itself backup, or DR with no backup beside
    // it, shows the election is over: no need to wait any longer.
    const bool says_bdr = bdr == hello.Source_IP;
    const bool says_dr_alone = dr == hello.Source_IP && !Ospf_Names_Router(bdr);
    if ((says_bdr || says_dr_alone) && running(port)) {
        const int32_t now = now_seconds(window);
        // Ends the wait now, or creates one that is already over. Taking the smaller time means
        // that a wait which ended earlier is never pushed forward.
        const auto [wait, fresh] = process_of(window).wait_ends.try_emplace(name, now);
        if (!fresh) wait->second = std::min(wait->second, now);
    }
    // Copied, because elect_on may rewrite the port's fields, and the comparison below needs the
    // earlier values.
    const std::string old_dr = port.Ospf_Dr;
    const std::string old_bdr = port.Ospf_Bdr;
    elect_on(window, n);
    if (!changed && port.Ospf_Dr == old_dr && port.Ospf_Bdr == old_bdr) return;
    // Tested after the election, so it goes by the new DR: the pending entry is placed when this
    // router holds that role and the neighbour changed.
    if (changed && port.Ip_Address == port.Ospf_Dr)
        place_pending(window, "LSA2:" + std::to_string(n), kHelloDeferral, Placing::keep_waiting);
    Send_OSPF_LSA(window, 1, n);
}

// Removes neighbours not heard for longer than kNeighbourSilenceLimit, closes the gaps in the
// table, and then repairs what depended on them.
void Maintain_Ospf_Neighbors(frmDocument& window) {
    strovan_log::Procedure procedure("maintain ospf neighbors", "frmDocument");
    Device_Record& device = window.Record;
    Routing_Record& r = device.Routing;
    const int16_t now = window.State().Tick_Count;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    int kept = 0;
    // A set, so two neighbours lost on the same interface lead to one election there.
    std::set<std::string> lost_on;
    for (int j = 1; j <= count; ++j) {
        if (platform::elapsed_ticks(r.Ospf_Neighbors[j].Last_Heard, now) > kNeighbourSilenceLimit) {
            lost_on.insert(r.Ospf_Neighbors[j].Interface_Name);
            continue;
        }
        ++kept;
        if (kept != j) r.Ospf_Neighbors[kept] = r.Ospf_Neighbors[j];
    }
    for (int j = kept + 1; j <= count; ++j) r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = static_cast<int16_t>(kept);
    // With nobody lost, the elections and the calculation are skipped.
    if (lost_on.empty()) return;
    // A designated router that is gone is replaced by its backup, and a new
    // backup is chosen; the links and routes through the lost neighbours go.
    for (const std::string& name : lost_on) {
        // The table is already compacted, so the lost neighbours are no longer candidates. All
        // elections come before the calculation, which then sees the final DR of each port.
        const int16_t n = interface_named(device, name);
        if (n != 0) elect_on(window, n);
    }
    if (is_true(r.Ospf_Enabled)) bring_up_to_date(window);
}

// ---- Reception -----------------------------------------------------------------------

void Receive_OSPF_Hello(frmDocument& window, int16_t r, Packet_Record& packet) {
    // Works on a copy: handling a hello can send packets, which overwrites the current packet, and
    // the fields must hold even if packet refers to it.
    const auto hello = std::make_unique<Packet_Record>(packet);
    Add_Ospf_Neighbors(window, *hello, r);
}

}  // namespace routing
