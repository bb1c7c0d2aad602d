#include "simulator/routing/ospf.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"
#include "simulator/routing/router_id.h"

namespace routing {

namespace {

constexpr int16_t kNeighbourSilenceLimit = 35;  // seconds; a 36th silent second removes
constexpr int kHelloDeferral = 3;
constexpr int kLsaDeferral = 5;
constexpr int16_t kOspfDistance = 110;
// The age of an entry whose path is gone: it stays in the database and
// stands for no route until the path comes back or the entry arrives again.
constexpr int16_t kMaxAge = 3600;
// Subtypes of the packets that tell neighbours a set of entries lost or
// regained their path through the sender.
const std::string kWithdrawn = "WITHDRAWN";
const std::string kRegained = "REGAINED";
const std::string kAllOspfRouters = "224.0.0.5";

// Bits of Window_Tables::Ospf_Full_Logged.
constexpr uint8_t kFullNeighbours = 1;
constexpr uint8_t kFullDatabase = 2;
constexpr uint8_t kFullPacket = 4;

// Flood numbers come from one counter, so they only ever grow for every
// router, also for a device window created again under an old number.
int32_t g_flood_sequence = 0;
Lsa_Flood_Figures g_figures;
int g_nesting = 0;

int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

int topology_total(const Device_Record& device) {
    return std::min<int>(device.Interface_Count, device.Interfaces.last());
}

int16_t interface_named(const Device_Record& device, const std::string& name) {
    for (int k = 1; k <= interface_total(device); ++k)
        if (device.Interfaces[k].Interface_Name == name) return static_cast<int16_t>(k);
    return 0;
}

// A table found full leaves the entry out; the router says so once per table.
void log_full_once(frmDocument& window, uint8_t table, const char* label) {
    if (window.Tables.Ospf_Full_Logged & table) return;
    window.Tables.Ospf_Full_Logged |= table;
    strovan_log::log_failure(label, "frmDocument", 9, "Subscript out of range");
}

bool ospf_in_area(const Interface_Record& port, const std::string& area) {
    return is_true(port.Ospf_Enabled) && !area.empty() && port.Ospf_Area == area;
}

std::string network_of(const std::string& address, const std::string& mask) {
    return ip_routines::Return_Network_Address(std::string_view(address), std::string_view(mask));
}

// Deferred sends wait in the window's queue; none is ever dropped for want
// of room. The hello receiver keeps a waiting equal request as it is: it runs
// after the change that asked again and sends it too. The LSA receiver
// re-arms a waiting equal request (one batch of summaries after a burst of
// packets); re-arming the one running lets it go with that run, which has
// just sent what is asked.
enum class Placing { keep_waiting, rearm_equal };

void place_pending(frmDocument& window, const std::string& request, int delay, Placing how) {
    std::vector<Pending_Lsa>& queue = window.Tables.Pending_Lsas;
    // Kept as a sum past 32767: the layer-2 timer reads it where the
    // counter will be after its wrap.
    const int32_t due = int32_t{window.State().Tick_Count} + delay;
    for (Pending_Lsa& waiting : queue) {
        if (waiting.Lsa_Text != request) continue;
        if (how == Placing::rearm_equal) {
            waiting.Due_Tick = due;
            return;
        }
        if (!waiting.Running) return;
    }
    queue.push_back(Pending_Lsa{due, request, false});
}

// Requests of types 4 and 5 build no packet: all they run are the router
// LSAs of the added interfaces, which every request runs after its own send.
// So they take a place only in an empty queue.
void place_packetless(frmDocument& window, const std::string& request, int delay) {
    if (!window.Tables.Pending_Lsas.empty()) return;
    place_pending(window, request, delay, Placing::rearm_equal);
}

// Floods reach only the routers that listen when they pass, and a border
// router summarises an area when that area sends it something. A neighbour
// that is new (or changed) on interface n may have missed the summaries of
// the other areas sent into n's area before: they are sent again, one
// request per other area, deferred like those of the LSA receiver.
void summaries_for_new_neighbour(frmDocument& window, int16_t n) {
    const Device_Record& device = window.Record;
    std::vector<std::string> areas{device.Interfaces[n].Ospf_Area};
    for (int k = 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!is_true(port.Ospf_Enabled) || std::find(areas.begin(), areas.end(), port.Ospf_Area) != areas.end())
            continue;
        areas.push_back(port.Ospf_Area);
        place_pending(window, "LSA3:" + std::to_string(k), kLsaDeferral, Placing::rearm_equal);
    }
}

void stamp_flood(frmDocument& window, Packet_Record& packet) {
    packet.Flood_Origin = window.Record.Device_Number;
    packet.Flood_Sequence = ++g_flood_sequence;
    window.Tables.Lsa_Floods_Passed[packet.Flood_Origin] = packet.Flood_Sequence;
}

void send_out(frmDocument& window, const Packet_Record& packet, int16_t interface_number) {
    window.State().Current_Packet() = packet;
    int16_t out = interface_number;
    Send_Packet_Out_Interface_To_Network(window, out);
}

bool append_entry(frmDocument& window, Packet_Record& packet, int& entries, const Ospf_Lsa_Record& entry) {
    if (entries >= Packet_Record::kMaxLsas) {
        log_full_once(window, kFullPacket, "send ospf lsa");
        return false;
    }
    ++entries;
    packet.LSA_Entries[entries] = entry;
    return true;
}

// The router's own copy goes to its own database as received on interface n.
// Router and network copies come from n's address; a summary copy keeps the
// address of the last interface it was sent out of, like its entries' area.
enum class Copy_Source { interface_n, last_sent };

void own_copy(frmDocument& window, Packet_Record& packet, int16_t n, Copy_Source source = Copy_Source::interface_n) {
    const Interface_Record& port = window.Record.Interfaces[n];
    packet.Link_Address = port.Ip_Address;
    packet.Advertising_Router = window.Record.Ospf_Router_Id;
    packet.Link_Mask = port.Subnet_Mask;
    if (source == Copy_Source::interface_n) packet.Source_IP = port.Ip_Address;
    window.State().Current_Packet() = packet;
    Process_OSPF_LSAs(window, n);
}

// An entry for one of the router's own links in the area.
Ospf_Lsa_Record own_link_entry(const Device_Record& device, const Interface_Record& port, int16_t type,
                               const std::string& area) {
    Ospf_Lsa_Record entry;
    entry.Lsa_Type = type;
    entry.Area = area;
    entry.Link_ID = port.Ip_Address;
    entry.Link_Network = network_of(port.Ip_Address, port.Subnet_Mask);
    entry.Mask = port.Subnet_Mask;
    entry.DR = port.Ospf_Dr;
    entry.Link_Router_ID = device.Ospf_Router_Id;
    return entry;
}

void router_lsa(frmDocument& window, Packet_Record& packet, int16_t n, const std::string& area) {
    Device_Record& device = window.Record;
    packet.OSPF_Hello[Packet_Record::kHelloSubtype] = "LSA1";
    packet.Advertising_Router = device.Ospf_Router_Id;
    int entries = 0;
    const int neighbours = std::min<int>(device.Routing.Ospf_Neighbor_Count, Routing_Record::kMaxOspfNeighbors);
    // A link whose line is down leads nowhere: neither it nor the
    // neighbours heard on it are listed.
    for (int j = 1; j <= neighbours; ++j) {
        const Ospf_Neighbor_Record& nb = device.Routing.Ospf_Neighbors[j];
        if (nb.Area != area) continue;
        const int16_t heard_on = interface_named(device, nb.Interface_Name);
        if (heard_on != 0 && device.Interfaces[heard_on].Line_Protocol != "up") continue;
        Ospf_Lsa_Record entry;
        entry.Lsa_Type = 1;
        entry.Area = area;
        entry.Link_ID = nb.Interface_Address;
        entry.Link_Network = network_of(nb.Interface_Address, nb.Mask);
        entry.Mask = nb.Mask;
        entry.DR = nb.DR;
        entry.Link_Router_ID = nb.Neighbor_Id;
        entry.Cost = nb.Cost;
        append_entry(window, packet, entries, entry);
    }
    for (int k = 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!ospf_in_area(port, area) || port.Line_Protocol != "up") continue;
        Ospf_Lsa_Record entry = own_link_entry(device, port, 1, area);
        entry.Adv_Router = port.Ip_Address;
        append_entry(window, packet, entries, entry);
    }
    packet.LSA_Count = static_cast<int16_t>(entries + 1);
    if (entries > 0) {
        stamp_flood(window, packet);
        for (int m = 1; m <= topology_total(device); ++m) {
            const Interface_Record& port = device.Interfaces[m];
            if (!ospf_in_area(port, area)) continue;
            // Each copy names the interface it leaves by: the receiver's
            // next hop must lie on its own link.
            packet.Source_IP = port.Ip_Address;
            send_out(window, packet, static_cast<int16_t>(m));
        }
    }
    own_copy(window, packet, n);
}

void network_lsa(frmDocument& window, Packet_Record& packet, int16_t n, const std::string& area) {
    Device_Record& device = window.Record;
    if (device.Interfaces[n].Ip_Address != device.Interfaces[n].Ospf_Dr) return;
    packet.OSPF_Hello[Packet_Record::kHelloSubtype] = "LSA2";
    int entries = 0;
    const int neighbours = std::min<int>(device.Routing.Ospf_Neighbor_Count, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= neighbours; ++j) {
        const Ospf_Neighbor_Record& nb = device.Routing.Ospf_Neighbors[j];
        if (nb.Area != area) continue;
        Ospf_Lsa_Record entry;
        entry.Lsa_Type = 2;
        entry.Area = nb.Area;
        entry.Link_ID = text::trim_blanks(nb.Interface_Address);
        entry.Mask = nb.Mask;
        entry.BDR = nb.BDR;
        entry.DR = nb.DR;
        entry.Priority = std::to_string(nb.Priority);
        append_entry(window, packet, entries, entry);
    }
    for (int k = 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!ospf_in_area(port, area)) continue;
        append_entry(window, packet, entries, own_link_entry(device, port, 2, area));
    }
    packet.LSA_Count = static_cast<int16_t>(entries + 1);
    stamp_flood(window, packet);
    for (int m = 1; m <= interface_total(device); ++m) {
        const Interface_Record& port = device.Interfaces[m];
        if (!ospf_in_area(port, area)) continue;
        packet.Link_Address = text::trim_blanks(port.Ip_Address);
        packet.Advertising_Router = device.Ospf_Router_Id;
        packet.Link_Mask = text::trim_blanks(port.Subnet_Mask);
        packet.Source_IP = port.Ip_Address;
        send_out(window, packet, static_cast<int16_t>(m));
    }
    own_copy(window, packet, n);
}

// Stub areas (and totally stubby NSSAs) get a default route from their
// border router; plain stub areas get the summaries besides.
bool gets_default(const std::string& area_type) {
    return area_type == "STUB" || area_type == "STUBNO-SUMMARY" || area_type == "NSSANO-SUMMARY";
}
bool takes_summaries(const std::string& area_type) { return area_type.find("NO-SUMMARY") == std::string::npos; }

bool is_default_summary(const Ospf_Lsa_Record& entry) {
    return entry.Lsa_Type == 3 && entry.Link_Network == "0.0.0.0" && entry.Mask == "0.0.0.0";
}

Ospf_Lsa_Record default_summary(const Device_Record& device, const Interface_Record& port) {
    Ospf_Lsa_Record entry;
    entry.Lsa_Type = 3;
    entry.Area = port.Ospf_Area;
    entry.Link_ID = "0.0.0.0";
    entry.Link_Network = "0.0.0.0";
    entry.Mask = "0.0.0.0";
    entry.DR = device.Ospf_Router_Id;
    entry.Link_Router_ID = device.Ospf_Router_Id;
    entry.Adv_Router = port.Ip_Address;
    entry.Cost = 1;
    return entry;
}

void summary_lsa(frmDocument& window, Packet_Record& packet, int16_t n, const std::string& area) {
    Device_Record& device = window.Record;
    if (!is_true(device.Ospf_Area_Border)) return;
    packet.OSPF_Router_ID = device.Ospf_Router_Id;
    int entries = 0;
    const int stored = std::min<int>(device.Routing.Ospf_Lsa_Count, Routing_Record::kMaxLsas);
    for (int d = 1; d <= stored; ++d) {
        Ospf_Lsa_Record entry = device.Routing.Ospf_Database[d];
        if (entry.Area != area || entry.Lsa_Type < 1 || entry.Lsa_Type > 3) continue;
        // A stub area's default stays in that area, and the router's own
        // summaries, copied into its database, stand for no path: they are
        // not summarised again (back into the area they came from).
        if (is_default_summary(entry) || entry.Age == kMaxAge) continue;
        if (entry.Lsa_Type == 3 && Is_Own_Address(device, entry.Adv_Router)) continue;
        entry.Lsa_Type = 3;
        bool cheaper_known = false;
        int dearer = 0;
        for (int g = 1; g <= entries; ++g) {
            const Ospf_Lsa_Record& gathered = packet.LSA_Entries[g];
            if (gathered.Link_Network != entry.Link_Network) continue;
            if (gathered.Cost < entry.Cost) cheaper_known = true;
            if (gathered.Cost > entry.Cost) dearer = g;
        }
        if (cheaper_known) continue;
        if (dearer != 0) {
            packet.LSA_Entries[dearer] = entry;
        } else {
            append_entry(window, packet, entries, entry);
        }
    }
    for (OSPF_Area_Range_Record& range : device.Ospf_Area_Ranges) {
        if (!Route_Summarization::OSPF_Area_Has_Range_Routes(range, device)) continue;
        Ospf_Lsa_Record entry;
        entry.Lsa_Type = 3;
        entry.Area = range.Area;
        entry.Link_ID = range.Network;
        entry.Link_Network = range.Network;
        entry.Mask = range.Mask;
        entry.DR = device.Ospf_Router_Id;
        entry.Link_Router_ID = "SUMMARY";
        append_entry(window, packet, entries, entry);
    }
    packet.LSA_Count = static_cast<int16_t>(entries);
    stamp_flood(window, packet);
    const auto stub_copy = std::make_unique<Packet_Record>();
    for (int k = 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!is_true(port.Ospf_Enabled) || port.Ospf_Area == area) continue;
        packet.Source_IP = port.Ip_Address;
        for (int e = 1; e <= entries; ++e) {
            Ospf_Lsa_Record& entry = packet.LSA_Entries[e];
            if (entry.Link_Router_ID != "SUMMARY") entry.Area = port.Ospf_Area;
            entry.Adv_Router = port.Ip_Address;
        }
        if (!gets_default(port.Ospf_Area_Type)) {
            send_out(window, packet, static_cast<int16_t>(k));
            continue;
        }
        // A stub area reaches everything outside through its border
        // router's default; a totally stubby one gets nothing else.
        *stub_copy = packet;
        int stub_entries = takes_summaries(port.Ospf_Area_Type) ? entries : 0;
        append_entry(window, *stub_copy, stub_entries, default_summary(device, port));
        stub_copy->LSA_Count = static_cast<int16_t>(stub_entries);
        send_out(window, *stub_copy, static_cast<int16_t>(k));
    }
    Route_Summarization::Remove_Summary_LSAs(packet);
    own_copy(window, packet, n, Copy_Source::last_sent);
}

// Whether an area's type refuses a packet whose first entry has that type.
bool area_refuses(const std::string& area_type, int16_t first_type) {
    if (area_type == "STUB" || area_type == "NSSA") return first_type == 5;
    if (area_type == "STUBNO-SUMMARY" || area_type == "NSSANO-SUMMARY")
        return first_type == 5 || first_type == 4 || first_type == 3;
    return false;
}

bool address_in_network(const std::string& address, const std::string& network, const std::string& mask) {
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(mask)))
        return false;
    return network_of(address, mask) == network_of(network, mask);
}

// Whether a neighbour with the address is heard on interface n.
bool neighbour_heard_on(const Device_Record& device, const std::string& address, const Interface_Record& port) {
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Address == address && nb.Interface_Name == port.Interface_Name) return true;
    }
    return false;
}

// An entry stands for a path only while the neighbour it came from is
// heard: its routes leave with that neighbour and come back with it. The
// router's own entries never stand for one.
void install_entry(frmDocument& window, const Ospf_Lsa_Record& entry) {
    Device_Record& device = window.Record;
    if (!device.Interfaces.in_range(entry.In_Interface) || entry.In_Interface < 1) return;
    const Interface_Record& port = device.Interfaces[entry.In_Interface];
    if (entry.Age == kMaxAge || !neighbour_heard_on(device, entry.Adv_Router, port)) return;
    Route_Offer offer;
    offer.NET_PORTION = network_of(entry.Link_ID, entry.Mask);
    offer.Out_Interface = port.Interface_Name;
    offer.next_hop = entry.Adv_Router;
    offer.Slash_Mask = ip_routines::Return_Subnet_Slash(std::string_view(entry.Mask));
    offer.Admin_Dist = kOspfDistance;
    offer.Route_Type = entry.Lsa_Type == 3 ? "O IA" : "O";
    offer.metric = entry.Cost;
    offer.out_interface_IP = port.Ip_Address;
    offer.interface_number = entry.In_Interface;
    update_routes(device, offer, window.State().Seconds_Count);
}

// ---- Paths lost and regained -----------------------------------------------------------
//
// A router that loses a neighbour marks the entries it holds through that
// neighbour with the maximum age and tells its other neighbours; each
// neighbour that holds the same entries through it marks them too and passes
// the word on, into the router's other areas as summaries. When the
// neighbour comes back the same walk gives the entries their path again. Only
// entries held through the sender change, so the word stops where another
// path (or the router's own link) holds.

bool same_key(const Ospf_Lsa_Record& a, const Ospf_Lsa_Record& b) {
    return a.Area == b.Area && a.Lsa_Type == b.Lsa_Type && a.Link_Network == b.Link_Network;
}

// Marks the entries that `wanted` picks lost or regained; the ones that
// changed. The routes of a lost entry leave at once.
std::vector<Ospf_Lsa_Record> mark_entries(frmDocument& window, bool lost,
                                          const std::function<bool(const Ospf_Lsa_Record&)>& wanted) {
    Device_Record& device = window.Record;
    Routing_Record& r = device.Routing;
    std::vector<Ospf_Lsa_Record> changed;
    const int stored = std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
    for (int d = 1; d <= stored; ++d) {
        Ospf_Lsa_Record& held = r.Ospf_Database[d];
        if ((held.Age == kMaxAge) == lost || !wanted(held)) continue;
        held.Age = lost ? kMaxAge : 0;
        changed.push_back(held);
        if (lost && device.Interfaces.in_range(held.In_Interface) && held.In_Interface >= 1) {
            Withdraw_Routes_Via(device, held.Adv_Router, device.Interfaces[held.In_Interface].Interface_Name,
                                kOspfDistance, network_of(held.Link_ID, held.Mask));
        }
    }
    return changed;
}

// The entries held through the address on interface n (all of them, or
// those named in `only`).
std::vector<Ospf_Lsa_Record> mark_path(frmDocument& window, const std::string& address, int16_t n, bool lost,
                                       const Packet_Record* only) {
    const int named = only == nullptr ? 0 : std::clamp<int>(only->LSA_Count, 0, Packet_Record::kMaxLsas);
    return mark_entries(window, lost, [&](const Ospf_Lsa_Record& held) {
        if (held.Adv_Router != address || held.In_Interface != n) return false;
        bool wanted = only == nullptr;
        for (int e = 1; e <= named && !wanted; ++e) wanted = same_key(held, only->LSA_Entries[e]);
        return wanted;
    });
}

// The router's own entries for the link of an OSPF interface: lost while its
// line is down.
std::vector<Ospf_Lsa_Record> mark_own_link(frmDocument& window, const Interface_Record& port, bool lost) {
    const Device_Record& device = window.Record;
    const std::string network = network_of(port.Ip_Address, port.Subnet_Mask);
    return mark_entries(window, lost, [&](const Ospf_Lsa_Record& held) {
        return held.Link_Network == network && Is_Own_Address(device, held.Adv_Router);
    });
}

bool database_holds_link(const Device_Record& device, const Interface_Record& port) {
    const std::string network = network_of(port.Ip_Address, port.Subnet_Mask);
    const Routing_Record& r = device.Routing;
    const int stored = std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
    for (int d = 1; d <= stored; ++d) {
        const Ospf_Lsa_Record& held = r.Ospf_Database[d];
        if (held.Area == port.Ospf_Area && held.Link_Network == network) return true;
    }
    return false;
}

// Tells every OSPF neighbour but those on interface `except` that the
// entries lost (or regained) their path through this router; into another
// area they go as that area's summaries.
void tell_neighbours(frmDocument& window, const std::vector<Ospf_Lsa_Record>& entries, int16_t except, bool lost) {
    if (entries.empty()) return;
    Device_Record& device = window.Record;
    const auto packet = std::make_unique<Packet_Record>();
    packet->Destination_IP = kAllOspfRouters;
    packet->L2_Encapsulation = "LSA1";
    packet->Protocol = "IP";
    packet->Packet_Kind = "LSA";
    packet->OSPF_Router_ID = device.Ospf_Router_Id;
    packet->OSPF_Hello[Packet_Record::kHelloSubtype] = lost ? kWithdrawn : kRegained;
    for (int k = 1; k <= topology_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (k == except || !is_true(port.Ospf_Enabled)) continue;
        for (std::size_t first = 0; first < entries.size(); first += Packet_Record::kMaxLsas) {
            int count = 0;
            for (std::size_t e = first; e < entries.size() && count < Packet_Record::kMaxLsas; ++e) {
                Ospf_Lsa_Record entry = entries[e];
                if (entry.Area != port.Ospf_Area) {
                    entry.Area = port.Ospf_Area;
                    entry.Lsa_Type = 3;
                }
                packet->LSA_Entries[++count] = entry;
            }
            packet->LSA_Count = static_cast<int16_t>(count);
            packet->Source_IP = port.Ip_Address;
            packet->Source_MAC = port.Mac_Address;
            packet->OSPF_Hello[Packet_Record::kHelloArea] = port.Ospf_Area;
            send_out(window, *packet, static_cast<int16_t>(k));
        }
    }
}

// A neighbour's word that entries lost or regained their path through it.
void receive_path_change(frmDocument& window, int16_t n, const Packet_Record& packet, bool lost) {
    const std::vector<Ospf_Lsa_Record> changed = mark_path(window, packet.Source_IP, n, lost, &packet);
    if (!lost && !changed.empty()) Add_OSPF_Routes(window);
    tell_neighbours(window, changed, n, lost);
}

struct Nesting {
    Nesting() {
        ++g_nesting;
        g_figures.deepest_nesting = std::max(g_figures.deepest_nesting, g_nesting);
    }
    ~Nesting() { --g_nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

}  // namespace

// ---- Hellos and neighbours -----------------------------------------------------------

void Send_OSPF_HELLO(frmDocument& window) {
    Device_Record& device = window.Record;
    if (!is_true(device.Routing.Ospf_Enabled)) return;
    const auto hello = std::make_unique<Packet_Record>();
    hello->Destination_IP = kAllOspfRouters;
    hello->L2_Encapsulation = "OSPFHELLO";
    hello->Protocol = "IP";
    hello->Packet_Kind = "OSPFHELLO";
    hello->OSPF_Router_ID = text::trim_blanks(device.Ospf_Router_Id);
    hello->OSPF_Hello[Packet_Record::kHelloSubtype] = "HELLO";
    const std::string priority = text::trim_blanks(device.Ospf_Priority_Text);
    hello->OSPF_Hello[Packet_Record::kHelloPriority] = priority.empty() ? "1" : priority;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled)) continue;
        hello->Source_IP = text::trim_blanks(port.Ip_Address);
        hello->OSPF_Hello[Packet_Record::kHelloArea] = text::trim_blanks(port.Ospf_Area);
        hello->OSPF_Hello[Packet_Record::kHelloBdr] = text::trim_blanks(port.Ospf_Bdr);
        hello->OSPF_Hello[Packet_Record::kHelloDr] = text::trim_blanks(port.Ospf_Dr);
        hello->OSPF_Hello[Packet_Record::kHelloMask] = text::trim_blanks(port.Subnet_Mask);
        hello->Sender_Out_Interface = port.Interface_Name;
        send_out(window, *hello, static_cast<int16_t>(i));
    }
}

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
    if (hello.Source_IP.empty() || hello.OSPF_Router_ID.empty() || area.empty()) return;
    if (k == 0) {
        if (count >= Routing_Record::kMaxOspfNeighbors) {
            log_full_once(window, kFullNeighbours, "add ospf neighbors");
            return;
        }
        k = ++count;
        r.Ospf_Neighbor_Count = static_cast<int16_t>(count);
        r.Ospf_Neighbors[k] = Ospf_Neighbor_Record{};
        // A neighbour that comes back gives its entries their path again.
        tell_neighbours(window, mark_path(window, hello.Source_IP, n, false, nullptr), n, false);
    }
    Ospf_Neighbor_Record& entry = r.Ospf_Neighbors[k];
    const int16_t priority =
        text::to_i16(text::trim_blanks(hello.OSPF_Hello[Packet_Record::kHelloPriority])).value_or(0);
    const std::string& mask = hello.OSPF_Hello[Packet_Record::kHelloMask];
    const std::string& dr = hello.OSPF_Hello[Packet_Record::kHelloDr];
    const std::string& bdr = hello.OSPF_Hello[Packet_Record::kHelloBdr];
    const bool changed = entry.Interface_Address != hello.Source_IP || entry.Mask != mask ||
                         entry.Priority != priority || entry.Neighbor_Id != hello.OSPF_Router_ID ||
                         entry.Area != area || entry.BDR != bdr || entry.DR != dr;
    const int16_t now = window.State().Tick_Count;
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

    if (changed && is_true(device.Ospf_Area_Border)) summaries_for_new_neighbour(window, n);

    Interface_Record& port = device.Interfaces[n];
    const bool point_to_point = (port.Media == "SERIAL" || port.Media == "BRI") &&
                                port.Encapsulation != "FRAME-RELAY" && port.Ospf_Network_Type != "BROADCAST";
    if (point_to_point) {
        if (changed) Send_OSPF_LSA(window, 1, n);
        return;
    }
    // Addresses rank as texts: the highest wins, the router itself included.
    std::string chosen_dr = port.Ip_Address;
    std::string chosen_bdr;
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Address.empty() || nb.Interface_Name != name) continue;
        if (nb.Interface_Address > chosen_dr) {
            chosen_bdr = chosen_dr;
            chosen_dr = nb.Interface_Address;
        } else if (nb.Interface_Address > chosen_bdr && nb.Interface_Address != chosen_dr) {
            chosen_bdr = nb.Interface_Address;
        }
    }
    port.Ospf_Dr = chosen_dr;
    port.Ospf_Bdr = chosen_bdr;
    if (!changed) return;
    if (port.Ip_Address == port.Ospf_Dr)
        place_pending(window, "LSA2:" + std::to_string(n), kHelloDeferral, Placing::keep_waiting);
    Send_OSPF_LSA(window, 1, n);
}

void Maintain_Ospf_Neighbors(frmDocument& window) {
    strovan_log::Procedure procedure("maintain ospf neighbors", "frmDocument");
    Routing_Record& r = window.Record.Routing;
    const int16_t now = window.State().Tick_Count;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    int kept = 0;
    std::vector<Ospf_Neighbor_Record> gone;
    for (int j = 1; j <= count; ++j) {
        if (platform::elapsed_ticks(r.Ospf_Neighbors[j].Last_Heard, now) > kNeighbourSilenceLimit) {
            gone.push_back(r.Ospf_Neighbors[j]);
            continue;
        }
        ++kept;
        if (kept != j) r.Ospf_Neighbors[kept] = r.Ospf_Neighbors[j];
    }
    for (int j = kept + 1; j <= count; ++j) r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = static_cast<int16_t>(kept);
    // Nothing leads through a neighbour that is gone: its routes leave at
    // the next calculation, here and at the routers that reach them
    // through this one.
    for (const Ospf_Neighbor_Record& nb : gone) {
        Withdraw_Routes_Via(window.Record, nb.Interface_Address, nb.Interface_Name, kOspfDistance);
        const int16_t n = interface_named(window.Record, nb.Interface_Name);
        if (n != 0) tell_neighbours(window, mark_path(window, nb.Interface_Address, n, true, nullptr), n, true);
    }
}

// ---- Usability and deferred sends ----------------------------------------------------

void OSPF_USABILITY_Function(frmDocument& window) {
    Device_Record& device = window.Record;
    const Routing_Record& r = device.Routing;
    if (!is_true(r.Ospf_Enabled)) return;
    Find_Ospf_Router_ID(device);
    const int statements = std::clamp<int>(r.Ospf_Network_Count, 0, Routing_Record::kMaxNetworks);
    for (int i = 1; i <= interface_total(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        const int16_t old = port.Ospf_Enabled;
        port.Ospf_Enabled = kFalse;
        if (!text::trim_blanks(port.Ip_Address).empty()) {
            for (int k = 1; k <= statements; ++k) {
                const Ospf_Network_Entry& statement = r.Ospf_Networks[k];
                if (Address_Matches_Wildcard(port.Ip_Address, statement.Network, statement.Wildcard)) {
                    port.Ospf_Enabled = kTrue;
                    port.Ospf_Area = statement.Area;
                    break;
                }
            }
        }
        if (port.Ospf_Enabled != old) Send_OSPF_LSA(window, 1, static_cast<int16_t>(i));
    }
    bool several_areas = false;
    bool first_seen = false;
    std::string first_area;
    for (int i = 1; i <= interface_total(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        port.Ospf_Area_Type.clear();
        if (!is_true(port.Ospf_Enabled)) continue;
        for (int j = 1; j <= Routing_Record::kMaxOspfAreaTypes; ++j) {
            if (r.Ospf_Area_Types[j].Area == port.Ospf_Area) {
                port.Ospf_Area_Type = r.Ospf_Area_Types[j].Type;
                break;
            }
        }
        if (!first_seen) {
            first_seen = true;
            first_area = port.Ospf_Area;
        } else if (port.Ospf_Area != first_area) {
            several_areas = true;
        }
    }
    // A border router joins areas; a boundary router brings routes in from
    // outside. One router may be both.
    bool redistributes = false;
    for (int s = 1; s < Routing_Record::kRedistributionLast; ++s) {
        if (!r.Redistribution[s].Process_Code.empty()) redistributes = true;
    }
    device.Ospf_Area_Border = several_areas ? kTrue : kFalse;
    device.Ospf_As_Boundary = redistributes ? kTrue : kFalse;

    // A link whose line is down leads nowhere, at the neighbours either.
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        // (The OSPF sender's own pass clears Ospf_Enabled of a down line.)
        if (text::trim_blanks(port.Ip_Address).empty()) continue;
        const bool down = port.Line_Protocol != "up";
        tell_neighbours(window, mark_own_link(window, port, down), 0, down);
        // A line that came up after the router last described its links.
        if (!down && is_true(port.Ospf_Enabled) && !database_holds_link(device, port))
            Send_OSPF_LSA(window, 1, static_cast<int16_t>(i));
    }
}

void Execute_Wait_Timer(frmDocument& window, const std::string& request) {
    int16_t type = 0;
    std::string prefix;
    for (int16_t t = 2; t <= 5 && type == 0; ++t) {
        if (request.find("LSA" + std::to_string(t)) != std::string::npos) {
            type = t;
            prefix = "LSA" + std::to_string(t) + ":";
        }
    }
    if (type != 0) {
        std::string rest = request;
        for (std::size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix))
            rest.erase(at, prefix.size());
        const std::optional<int16_t> n = text::to_i16(text::trim_blanks(rest));
        if (!n) {
            strovan_log::log_failure("Timer Layer 2", "frmDocument", 13, "Type mismatch");
            return;
        }
        Send_OSPF_LSA(window, type, *n);
    }
    Device_Record& device = window.Record;
    for (int k = device.Interface_Count + 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!text::trim_blanks(port.Ip_Address).empty() && is_true(port.Ospf_Enabled))
            Send_OSPF_LSA(window, 1, static_cast<int16_t>(k));
    }
}

// ---- Link-state packets ---------------------------------------------------------------

void Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    const Interface_Record& port = device.Interfaces[n];
    if (!is_true(port.Ospf_Enabled)) return;
    const auto packet = std::make_unique<Packet_Record>();
    packet->Destination_IP = kAllOspfRouters;
    packet->Source_IP = port.Ip_Address;
    packet->Source_MAC = port.Mac_Address;
    packet->L2_Encapsulation = "LSA" + std::to_string(lsa_type);
    packet->Protocol = "IP";
    packet->Packet_Kind = "LSA";
    packet->OSPF_Router_ID = device.Ospf_Router_Id;
    packet->OSPF_Hello[Packet_Record::kHelloArea] = port.Ospf_Area;
    const std::string area = port.Ospf_Area;
    if (lsa_type == 1) router_lsa(window, *packet, n, area);
    if (lsa_type == 2) network_lsa(window, *packet, n, area);
    if (lsa_type == 3) summary_lsa(window, *packet, n, area);
}

void Process_OSPF_LSAs(frmDocument& window, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    const auto packet = std::make_unique<Packet_Record>(window.State().Current_Packet());
    const int count = std::clamp<int>(packet->LSA_Count, 0, Packet_Record::kMaxLsas);
    const int16_t first_type = count >= 1 ? packet->LSA_Entries[1].Lsa_Type : 0;
    // An area that refuses summaries still takes its border router's default.
    const bool refused = area_refuses(device.Interfaces[n].Ospf_Area_Type, first_type);
    bool holds_default = false;
    for (int e = 1; e <= count; ++e) holds_default = holds_default || is_default_summary(packet->LSA_Entries[e]);
    if (refused && !holds_default) return;

    Routing_Record& r = device.Routing;
    for (int e = 1; e <= count; ++e) {
        const Ospf_Lsa_Record& entry = packet->LSA_Entries[e];
        if (refused && !is_default_summary(entry)) continue;
        const int stored = std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
        bool known = false;
        for (int d = 1; d <= stored; ++d) {
            Ospf_Lsa_Record& held = r.Ospf_Database[d];
            if (held.Area == entry.Area && held.Lsa_Type == entry.Lsa_Type && held.Link_Network == entry.Link_Network) {
                held.Age = 0;
                known = true;
            }
        }
        if (known || entry.Area.empty() || entry.Lsa_Type == 0) continue;
        if (stored >= Routing_Record::kMaxLsas) {
            log_full_once(window, kFullDatabase, "process ospf lsas");
            continue;
        }
        r.Ospf_Lsa_Count = static_cast<int16_t>(stored + 1);
        Ospf_Lsa_Record& added = r.Ospf_Database[stored + 1];
        added = entry;
        added.Adv_Router = packet->Source_IP;
        added.In_Interface = n;
        added.Cost = static_cast<int16_t>(entry.Cost + device.Interfaces[n].Ospf_Cost);
    }
    const std::string number = std::to_string(n);
    if (is_true(device.Ospf_Area_Border)) {
        place_pending(window, "LSA3:" + number, kLsaDeferral, Placing::rearm_equal);
        place_packetless(window, "LSA4:" + number, kLsaDeferral);
    }
    if (is_true(device.Ospf_As_Boundary)) place_packetless(window, "LSA5:" + number, kLsaDeferral);
    Add_OSPF_Routes(window);
}

void Add_OSPF_Routes(frmDocument& window) {
    Device_Record& device = window.Record;
    const Routing_Record& r = device.Routing;
    const int statements = std::clamp<int>(r.Ospf_Network_Count, 0, Routing_Record::kMaxNetworks);
    auto foreign = [&](const Ospf_Lsa_Record& summary) {
        for (int k = 1; k <= statements; ++k) {
            if (r.Ospf_Networks[k].Area == summary.Area) return false;
        }
        return true;
    };
    const int stored = std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
    std::vector<int> summaries;
    for (int d = 1; d <= stored; ++d) {
        if (r.Ospf_Database[d].Link_Router_ID == "SUMMARY") summaries.push_back(d);
    }
    for (int d = 1; d <= stored; ++d) {
        const Ospf_Lsa_Record& entry = r.Ospf_Database[d];
        bool suppressed = false;
        for (int s : summaries) {
            const Ospf_Lsa_Record& summary = r.Ospf_Database[s];
            if (entry.Link_Router_ID == "SUMMARY" ||
                address_in_network(entry.Link_Network, summary.Link_Network, summary.Mask)) {
                suppressed = foreign(summary);
            }
        }
        if (!suppressed) install_entry(window, entry);
    }
    for (int s : summaries) {
        if (foreign(r.Ospf_Database[s])) install_entry(window, r.Ospf_Database[s]);
    }
    for (int i = 1; i <= topology_total(device); ++i) {
        if (!is_true(device.Interfaces[i].Ospf_Enabled)) continue;
        Packet_Record& scratch = window.State().Current_Packet();
        scratch.Route_Count = 0;
        Add_Redistributed_Routes(window, static_cast<int16_t>(i), "O");
        const auto update = std::make_unique<Packet_Record>(window.State().Current_Packet());
        const int routes = std::clamp<int>(update->Route_Count, 0, Packet_Record::kMaxRoutes);
        const Interface_Record& port = device.Interfaces[i];
        for (int k = 1; k <= routes; ++k) {
            const Route_Entry& route = update->Routes[k];
            if (route.metric >= 16) continue;
            Route_Offer offer;
            offer.NET_PORTION = route.NET_PORTION;
            offer.Out_Interface = port.Interface_Name;
            // The redistributed route's own next hop: the router reaches the
            // outside network the way it learnt it.
            offer.next_hop = route.next_hop;
            offer.Slash_Mask = text::to_i16(text::trim_blanks(route.Slash_Mask)).value_or(0);
            offer.Admin_Dist = 120;
            offer.Route_Type = "O E2";
            offer.metric = route.metric;
            offer.out_interface_IP = port.Ip_Address;
            offer.interface_number = static_cast<int16_t>(i);
            update_routes(device, offer, window.State().Seconds_Count);
        }
    }
}

// ---- Reception -----------------------------------------------------------------------

void Receive_OSPF_Hello(frmDocument& window, int16_t r, Packet_Record& packet) {
    const auto hello = std::make_unique<Packet_Record>(packet);
    Add_Ospf_Neighbors(window, *hello, r);
}

void Receive_OSPF_LSA(frmDocument& window, int16_t r, Packet_Record& packet) {
    const Nesting nesting;
    const auto received = std::make_unique<Packet_Record>(packet);
    const std::string& subtype = received->OSPF_Hello[Packet_Record::kHelloSubtype];
    if (subtype == kWithdrawn || subtype == kRegained) {
        if (window.Record.Interfaces.in_range(r) && r >= 1) receive_path_change(window, r, *received, subtype == kWithdrawn);
        return;
    }
    window.State().Current_Packet() = *received;
    Process_OSPF_LSAs(window, r);

    if (received->Flood_Sequence != 0) {
        auto& passed = window.Tables.Lsa_Floods_Passed;
        const auto seen = passed.find(received->Flood_Origin);
        if (seen != passed.end() && seen->second >= received->Flood_Sequence) {
            ++g_figures.held_back;
            return;
        }
        passed[received->Flood_Origin] = received->Flood_Sequence;
    }
    Device_Record& device = window.Record;
    const std::string area = device.Interfaces[r].Ospf_Area;
    const int count = std::clamp<int>(received->LSA_Count, 0, Packet_Record::kMaxLsas);
    const auto copy = std::make_unique<Packet_Record>();
    for (int k = 1; k <= interface_total(device); ++k) {
        if (k == r) continue;
        const Interface_Record& port = device.Interfaces[k];
        if (port.Ospf_Area != area || !is_true(port.Ospf_Enabled)) continue;
        *copy = *received;
        const int raise = device.Interfaces[r].Ospf_Cost + port.Ospf_Cost;
        for (int e = 1; e <= count; ++e) {
            Ospf_Lsa_Record& entry = copy->LSA_Entries[e];
            entry.Cost = static_cast<int16_t>(std::min(entry.Cost + raise, 32767));
        }
        copy->Source_IP = port.Ip_Address;
        send_out(window, *copy, static_cast<int16_t>(k));
    }
}

Lsa_Flood_Figures Flood_Figures() { return g_figures; }
void Reset_Flood_Figures() { g_figures = {}; }

}  // namespace routing
