/*
 * Keeps the link-state database of a router and spreads its changes. Advertisements the router
 * makes pass through own_set, which withdraws stale ones with flush and sends new ones with
 * originate; both change p.lsdb first and then flood. Received bundles enter at Receive_OSPF_LSA
 * and are sorted by Process_OSPF_LSAs into ones to store and pass on, ones to answer and ones to
 * withdraw. Sending can deliver to another router on the same call stack, so code here takes what
 * it needs from the current packet before it sends. Changes set p.calculate, and the calculation
 * waits until the outermost delivery ends.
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
#include "simulator/routing/redistribution.h"
#include "simulator/routing/router_id.h"

namespace routing {

namespace {

Lsa_Flood_Figures g_figures;
// Sequence numbers come from one counter that only grows: an instance a
// router originates is newer than any it made before, also after a restart
// that emptied its database.
int32_t g_sequence = 0;
// Deliveries now on the call stack, counted over all routers together; zero means nobody is in the
// middle of receiving.
int g_nesting = 0;

// Routers whose database changed while a delivery was under way: their
// calculation runs once the outermost delivery has returned, so that a
// flood travels as deep as the area is wide and no deeper, and each router
// calculates once per burst.
std::vector<frmDocument*> g_waiting;
// True while drain_waiting runs its loop. A calculation can flood, and those deliveries bring the
// depth back to zero inside the loop; this flag stops them from starting a second loop, and the
// first one picks up whatever they queued.
bool g_draining = false;
void drain_waiting();

// Counts one delivery for as long as the object lives. The count drops before the drain, so
// calculations run at depth zero. Copying is deleted because a copy would count down without
// having counted up.
struct Nesting {
    Nesting() {
        ++g_nesting;
        g_figures.deepest_nesting = std::max(g_figures.deepest_nesting, g_nesting);
    }
    ~Nesting() {
        --g_nesting;
        if (g_nesting == 0) drain_waiting();
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

}  // namespace

namespace ospf {

Lsa_Flood_Figures& figures() { return g_figures; }

// Builds a packet for interface n around the bundle and makes it the current packet before
// sending. Whatever the caller still needs from the old current packet must be copied out
// beforehand.
void send_bundle(frmDocument& window, int16_t n, const std::string& subtype, std::shared_ptr<Ospf_Lsa_Bundle> bundle) {
    Device_Record& device = window.Record;
    const Interface_Record& port = device.Interfaces[n];
    const auto packet = std::make_unique<Packet_Record>();
    packet->Destination_IP = kAllOspfRouters;
    packet->Source_IP = port.Ip_Address;
    packet->Source_MAC = port.Mac_Address;
    packet->L2_Encapsulation = "LSA";
    packet->Protocol = "IP";
    packet->Packet_Kind = "LSA";
    packet->OSPF_Router_ID = device.Ospf_Router_Id;
    packet->OSPF_Hello[Packet_Record::kHelloArea] = port.Ospf_Area;
    packet->OSPF_Hello[Packet_Record::kHelloSubtype] = subtype;
    packet->Sender_Out_Interface = port.Interface_Name;
    packet->Ospf_Lsas = std::move(bundle);
    // Over frame relay the packet must carry the port's own layer 2 type in place of the "LSA"
    // mark set above.
    if (frame_relay(device, port)) packet->L2_Encapsulation = port.Layer2_Type;
    window.State().Current_Packet() = std::move(*packet);
    int16_t out = n;
    Send_Packet_Out_Interface_To_Network(window, out);
}

// True for a designated router on a multi-access frame-relay port. Spokes do not hear each other
// there, so the hub has to send an update out again through the port it came in on.
bool floods_back(const Device_Record& device, const Interface_Record& port) {
    return frame_relay(device, port) && !point_to_point(device, port) && Ospf_Names_Router(port.Ospf_Dr) &&
           port.Ospf_Dr == port.Ip_Address;
}

// Decides whether an advertisement may cross a port. Type 5 belongs to no area, so the kind of
// area alone decides; type 4 is useful only where externals are taken; the rest must match the
// port's area. A type 3 made for area "1" thus stays off a port in area "0".
bool in_scope(const Ospf_Lsa& lsa, const Interface_Record& port) {
    if (lsa.type == 5) return takes_externals(port.Ospf_Area_Type);
    if (lsa.type == 4 && !takes_externals(port.Ospf_Area_Type)) return false;
    return lsa.area == port.Ospf_Area;
}

// Sends the advertisements out of the running ports that have an adjacent neighbour. The port
// given as except is left out unless floods_back holds; interfaces count from 1, so 0 leaves out
// none.
void flood(frmDocument& window, const std::vector<Ospf_Lsa>& lsas, int16_t except) {
    if (lsas.empty()) return;
    for (int k = 1; k <= interface_total(window.Record); ++k) {
        const Interface_Record& port = window.Record.Interfaces[k];
        if (k == except && !floods_back(window.Record, port)) continue;
        if (!running(port) || adjacent_on(window.Record, port).empty()) continue;
        // Built anew for each port, since ports in different areas let different advertisements
        // through.
        auto bundle = std::make_shared<Ospf_Lsa_Bundle>();
        for (const Ospf_Lsa& lsa : lsas)
            if (in_scope(lsa, port)) bundle->lsas.push_back(lsa);
        if (bundle->lsas.empty()) continue;
        send_bundle(window, static_cast<int16_t>(k), kUpdate, std::move(bundle));
    }
}

// Copies what may cross the port, with ages brought up to now. The held entry keeps its age on
// arrival and the time of storing, so sending it unchanged would make it look younger than it is.
std::vector<Ospf_Lsa> database_for(frmDocument& window, const Interface_Record& port) {
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    std::vector<Ospf_Lsa> lsas;
    for (const auto& [key, held] : p.lsdb) {
        if (!in_scope(held.lsa, port)) continue;
        const int32_t age = age_of(held, now);
        if (age >= kMaxAge) continue;
        lsas.push_back(held.lsa);
        lsas.back().age = age;
    }
    return lsas;
}

// Copies the live database into the fixed table of the device record, rows counted from 1. Entries
// that reached kMaxAge are left out even if they are still in p.lsdb.
void write_view(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    Routing_Record& r = device.Routing;
    const int32_t now = now_seconds(window);
    int rows = 0;
    for (const auto& [key, held] : p.lsdb) {
        const int32_t age = age_of(held, now);
        if (age >= kMaxAge) continue;
        if (rows >= Routing_Record::kMaxLsas) {
            log_full_once(window, kFullDatabase, "process ospf lsas");
            break;
        }
        ++rows;
        // Every field is written in place: the rows keep their strings'
        // room, and a database that did not change costs no allocation.
        Ospf_Lsa_Record& row = r.Ospf_Database[rows];
        const Ospf_Lsa& lsa = held.lsa;
        row.Lsa_Type = lsa.type;
        row.Area = lsa.area;
        row.Mask = lsa.mask;
        row.Priority.clear();
        row.DR.clear();
        row.BDR.clear();
        row.Link_ID = lsa.id;
        if (lsa.type == 2) {
            row.Link_Network = network_of(lsa.id, lsa.mask);
        } else {
            row.Link_Network = lsa.id;
        }
        row.Link_Router_ID = lsa.adv;
        row.Age = static_cast<int16_t>(age);
        row.In_Interface = 0;
        row.Adv_Router = lsa.adv;
        // The row holds 16 bits, so a larger metric is capped: 65535 shows as 32767 and does not
        // turn negative.
        row.Cost = static_cast<int16_t>(std::min<int32_t>(lsa.metric, 32767));
    }
    // Clears rows left from a longer view. If 12 rows were shown and 9 remain, rows 10 to 12 are
    // reset; the old count is clamped first so that the loop stays inside the table.
    for (int d = rows + 1; d <= std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas); ++d)
        r.Ospf_Database[d] = Ospf_Lsa_Record{};
    r.Ospf_Lsa_Count = static_cast<int16_t>(rows);
    p.view_rows = rows;
}

// Stores and floods one of the router's own advertisements with a fresh sequence number and age 0.
// Without force, an unchanged body younger than kRefreshAge is left alone, so callers can offer
// their full set again and again without causing a flood.
void originate(frmDocument& window, Ospf_Lsa lsa, bool force) {
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    const Lsa_Key key = key_of(lsa);
    const auto found = p.lsdb.find(key);
    if (found != p.lsdb.end()) {
        const int32_t age = age_of(found->second, now);
        if (!force && age < kRefreshAge && found->second.lsa.same_body(lsa)) return;
    }
    lsa.seq = ++g_sequence;
    lsa.age = 0;
    // Stored before flooding: the flood can come back to this router while it is still running,
    // and must then meet the new instance.
    p.lsdb[key] = Held_Lsa{lsa, now};
    // own_set looks in p.own for what to withdraw, so an advertisement missing here would never be
    // withdrawn by it.
    p.own.insert(key);
    // The router's own summaries and externals never enter its own routes.
    if (lsa.type <= 2) p.calculate = true;
    flood(window, {lsa}, 0);
}

// Withdraws an advertisement by flooding its last instance with age kMaxAge, which makes receivers
// drop their copy. The entry is copied and erased first, so the flood does not depend on the
// database. A key that is not held does nothing.
void flush(frmDocument& window, const Lsa_Key& key) {
    Ospf_Process& p = process_of(window);
    const auto found = p.lsdb.find(key);
    if (found == p.lsdb.end()) return;
    Ospf_Lsa lsa = found->second.lsa;
    lsa.age = kMaxAge;
    p.lsdb.erase(found);
    p.own.erase(key);
    if (lsa.type <= 2) p.calculate = true;
    flood(window, {lsa}, 0);
}

// Makes the router's own advertisements of the given types equal to wanted, which must be the
// complete set: what is absent is withdrawn. With types {3, 4} the router's types 1, 2 and 5 stay
// untouched.
void own_set(frmDocument& window, const std::vector<Ospf_Lsa>& wanted, std::initializer_list<int16_t> types) {
    Ospf_Process& p = process_of(window);
    std::set<Lsa_Key> keep;
    for (const Ospf_Lsa& lsa : wanted) keep.insert(key_of(lsa));
    // Collected first because flush erases from p.own, which would break a loop running over it.
    std::vector<Lsa_Key> gone;
    for (const Lsa_Key& key : p.own) {
        if (key.adv != p.router_id || keep.count(key) != 0) continue;
        if (std::find(types.begin(), types.end(), key.type) != types.end()) gone.push_back(key);
    }
    for (const Lsa_Key& key : gone) flush(window, key);
    for (const Ospf_Lsa& lsa : wanted) originate(window, lsa);
}

// Rebuilds the type 1 advertisement for each of the router's areas, and a type 2 for each network
// where it is designated router and has an adjacent neighbour. When a port goes down its links are
// simply missing from the new set, and own_set does the rest.
void originate_link_states(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    std::vector<Ospf_Lsa> wanted;
    const bool boundary = ospf_redistribution(device) != nullptr;
    for (const std::string& area : own_areas(device)) {
        Ospf_Lsa router;
        router.type = 1;
        router.area = area;
        router.id = p.router_id;
        router.adv = p.router_id;
        router.border = is_true(device.Ospf_Area_Border);
        router.boundary = boundary;
        for (int i = 1; i <= interface_total(device); ++i) {
            const Interface_Record& port = device.Interfaces[i];
            if (!running(port) || port.Ospf_Area != area) continue;
            const int32_t cost = link_cost(port);
            const std::string network = network_of(port.Ip_Address, port.Subnet_Mask);
            const std::vector<const Ospf_Neighbor_Record*> neighbours = adjacent_on(device, port);
            if (loopback(port)) {
                router.links.push_back({Ospf_Link::kStub, network, port.Subnet_Mask, cost});
                continue;
            }
            if (point_to_point(device, port)) {
                // One link for each adjacent neighbour, and the subnet itself as a stub. Without a
                // neighbour the stub still goes out, so the subnet stays reachable.
                for (const Ospf_Neighbor_Record* nb : neighbours)
                    router.links.push_back({Ospf_Link::kPointToPoint, nb->Neighbor_Id, port.Ip_Address, cost});
                router.links.push_back({Ospf_Link::kStub, network, port.Subnet_Mask, cost});
                continue;
            }
            const std::string& dr = port.Ospf_Dr;
            // True when there is an adjacent neighbour and the designated router is this router or
            // one of those neighbours. A designated router alone on its network therefore
            // advertises a stub and no type 2.
            bool with_dr = false;
            for (const Ospf_Neighbor_Record* nb : neighbours)
                with_dr = with_dr || dr == port.Ip_Address || nb->Interface_Address == dr;
            if (!dr.empty() && with_dr) {
                router.links.push_back({Ospf_Link::kTransit, dr, port.Ip_Address, cost});
                if (dr == port.Ip_Address) {
                    Ospf_Lsa net;
                    net.type = 2;
                    net.area = area;
                    net.id = port.Ip_Address;
                    net.adv = p.router_id;
                    net.mask = port.Subnet_Mask;
                    // The router lists itself first and then its neighbours: with two adjacent
                    // neighbours the type 2 names three routers.
                    net.attached.push_back(p.router_id);
                    for (const Ospf_Neighbor_Record* nb : neighbours) net.attached.push_back(nb->Neighbor_Id);
                    wanted.push_back(std::move(net));
                }
            } else {
                router.links.push_back({Ospf_Link::kStub, network, port.Subnet_Mask, cost});
            }
        }
        wanted.push_back(std::move(router));
    }
    own_set(window, wanted, {1, 2});
}

// Works out what an area border router tells each area about the others, from the results in
// p.areas, p.inter_area and p.boundary_routers, so it depends on those being current. On a router
// that is not a border the set stays empty, and own_set withdraws old summaries.
void originate_summaries(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    std::vector<Ospf_Lsa> wanted;
    const bool border = is_true(device.Ospf_Area_Border);
    if (border) {
        const bool on_backbone = p.areas.count(kBackbone) != 0;
        for (const std::string& into : own_areas(device)) {
            const std::string type = area_type_of(device, into);
            std::map<std::pair<int16_t, Net_Key>, int32_t> summaries;
            // Keeps the lowest cost for each type and destination. A network reached through two
            // areas at 64 and 20 goes out once, with 20.
            const auto add = [&](int16_t lsa_type, const Net_Key& key, int32_t cost) {
                const auto at = std::make_pair(lsa_type, key);
                const auto found = summaries.find(at);
                if (found == summaries.end() || cost < found->second) summaries[at] = cost;
            };
            if (gets_default(type)) add(3, {"0.0.0.0", "0.0.0.0"}, 1);
            if (takes_summaries(type)) {
                std::map<int, int32_t> ranges;  // range index -> largest cost inside
                for (const auto& [from, result] : p.areas) {
                    if (from == into) continue;
                    for (const auto& [key, d] : result.networks) {
                        // A network the target area already knows from inside is not summarised
                        // into it. The count test comes first because p.areas[into] would
                        // otherwise create an empty entry for an unknown area.
                        if (p.areas.count(into) != 0 && p.areas[into].networks.count(key) != 0) continue;
                        bool ranged = false;
                        for (int r = 1; r <= device.Ospf_Area_Ranges.last(); ++r) {
                            const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[r];
                            if (range.Area != from || !ip_routines::Is_IP_Valid(std::string_view(range.Mask))) continue;
                            if (network_of(key.first, range.Mask) != network_of(range.Network, range.Mask)) continue;
                            ranged = true;
                            // A range costs as much as its farthest network: 10 and 30 inside give
                            // 30. The entry is created here, so a range with no network inside is
                            // not advertised.
                            ranges[r] = std::max(ranges[r], d.cost);
                            break;
                        }
                        if (!ranged) add(3, key, d.cost);
                    }
                    if (takes_externals(type)) {
                        for (const auto& [rid, boundary] : result.boundary) {
                            // Type 4 names a router, so it carries no mask. Each router in
                            // result.boundary must also be in result.routers, since at throws
                            // otherwise.
                            if (rid != p.router_id) add(4, {rid, ""}, result.routers.at(rid).cost);
                        }
                    }
                }
                for (const auto& [r, cost] : ranges) {
                    const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[r];
                    add(3, {network_of(range.Network, range.Mask), range.Mask}, cost);
                }
                // Routes learnt from other areas go from the backbone into the other areas and not
                // back into the backbone, which keeps summaries from circling.
                if (into != kBackbone && on_backbone) {
                    for (const auto& [key, d] : p.inter_area) add(3, key, d.cost);
                    if (takes_externals(type)) {
                        for (const auto& [rid, reach] : p.boundary_routers)
                            if (rid != p.router_id) add(4, {rid, ""}, reach.cost);
                    }
                }
            }
            for (const auto& [at, cost] : summaries) {
                Ospf_Lsa lsa;
                lsa.type = at.first;
                lsa.area = into;
                lsa.id = at.second.first;
                lsa.adv = p.router_id;
                lsa.mask = at.second.second;
                lsa.metric = cost;
                wanted.push_back(std::move(lsa));
            }
        }
    }
    own_set(window, wanted, {3, 4});
}

// Turns the routes taken by the redistribution entry into type 5 advertisements. Without an entry
// the set is empty, so removing redistribution withdraws them all.
void originate_externals(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    std::vector<Ospf_Lsa> wanted;
    const Redistribution_Record* entry = ospf_redistribution(device);
    if (entry != nullptr) {
        const std::string sources = Redistributed_Sources(*entry, "O");
        const int32_t metric = entry->Metric > 0 ? entry->Metric : kDefaultSeedMetric;
        std::set<Net_Key> seen;
        bool has_default = false;
        const int routes = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
        for (int k = 1; k <= routes; ++k) {
            const Route_Entry& route = device.Routing_Table[k];
            // Routes whose type begins with 'O' came from OSPF itself and must not return to it as
            // externals.
            if (route.Route_Type.empty() || route.Route_Type[0] == 'O') continue;
            const int16_t slash = static_cast<int16_t>(text::val(route.Slash_Mask));
            // A default route is only noted here. It goes out below when Default_Information is
            // set, and not as a redistributed route.
            if (route.NET_PORTION == "0.0.0.0" && slash == 0) {
                has_default = true;
                continue;
            }
            if (!Redistribution_Takes(device, sources, "O", route)) continue;
            // Without "subnets" only classful networks go out.
            if (!is_true(entry->Subnets) && slash != ip_routines::Return_Classful_Prefix(route.NET_PORTION)) continue;
            const std::string mask =
                slash >= 1 && slash <= 32 ? std::string(ip_routines::Mask_Table[static_cast<std::size_t>(slash)]) : "0.0.0.0";
            // Two routes to the same network and mask would share one key, so the first in the
            // table is kept.
            if (!seen.insert({route.NET_PORTION, mask}).second) continue;
            Ospf_Lsa lsa;
            lsa.type = 5;
            lsa.id = route.NET_PORTION;
            lsa.adv = p.router_id;
            lsa.mask = mask;
            lsa.metric = metric;
            wanted.push_back(std::move(lsa));
        }
        if (is_true(entry->Default_Information) && has_default) {
            Ospf_Lsa lsa;
            lsa.type = 5;
            lsa.id = "0.0.0.0";
            lsa.adv = p.router_id;
            lsa.mask = "0.0.0.0";
            lsa.metric = 1;
            wanted.push_back(std::move(lsa));
        }
    }
    own_set(window, wanted, {5});
}

// Drops other routers' advertisements at kMaxAge and renews the router's own at kRefreshAge. Both
// are gathered first because erasing and originating change the map being walked.
void age_database(frmDocument& window) {
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    std::vector<Lsa_Key> expired;
    std::vector<Ospf_Lsa> renew;
    for (const auto& [key, held] : p.lsdb) {
        const int32_t age = age_of(held, now);
        if (key.adv == p.router_id && !p.router_id.empty()) {
            if (age >= kRefreshAge) renew.push_back(held.lsa);
        } else if (age >= kMaxAge) {
            expired.push_back(key);
        }
    }
    // Nothing is flooded for an expired entry; it just leaves this database.
    for (const Lsa_Key& key : expired) p.lsdb.erase(key);
    if (!expired.empty()) p.calculate = true;
    // While the process is busy the renewal is put off. The entries stay past kRefreshAge, so a
    // later call finds them again.
    if (p.busy) return;
    // Forced, because an unchanged body would pass the same-body test if the age were the only
    // news.
    for (const Ospf_Lsa& lsa : renew) originate(window, lsa, true);
}

}  // namespace ospf

using namespace ospf;

// Handles the bundle in the current packet: compares each advertisement with the held one, then
// answers the sender, floods on what was new, and either calculates or queues the router for it.
void Process_OSPF_LSAs(frmDocument& window, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    // What the packet brought, kept apart from the current packet, which
    // the answers and the flooding below overwrite.
    const Packet_Record& current = window.State().Current_Packet();
    const std::shared_ptr<const Ospf_Lsa_Bundle> lsas = current.Ospf_Lsas;
    const std::string subtype = current.OSPF_Hello[Packet_Record::kHelloSubtype];
    const std::string source = current.Source_IP;
    const std::string number = std::to_string(n);
    if (is_true(device.Ospf_Area_Border)) {
        place_pending(window, "LSA3:" + number, kLsaDeferral, Placing::rearm_equal);
        place_packetless(window, "LSA4:" + number, kLsaDeferral);
    }
    if (is_true(device.Ospf_As_Boundary)) place_packetless(window, "LSA5:" + number, kLsaDeferral);

    if (!is_true(device.Routing.Ospf_Enabled) || !lsas) return;
    const Interface_Record& port = device.Interfaces[n];
    if (!running(port)) return;
    const Ospf_Lsa_Bundle& bundle = *lsas;
    const bool exchange = subtype == kExchange;
    // Exchanges and answers are meant for one router, though others on a shared link may receive
    // them too. Updates carry no such limit.
    if ((exchange || subtype == kAnswer) && bundle.target != port.Ip_Address) return;

    Ospf_Process& p = process_of(window);
    // Keeps the process alive until the end: p refers into it, and the sends below can run other
    // code that replaces the table's pointer.
    const std::shared_ptr<Ospf_Process> hold = window.Tables.Ospf;
    // A process that has not run yet still knows its own advertisements by
    // the router's ID.
    if (p.router_id.empty()) {
        p.router_id = Find_Ospf_Router_ID(device);
    }
    const int32_t now = now_seconds(window);
    std::vector<Ospf_Lsa> onward;       // newer: flood on
    std::vector<Ospf_Lsa> back;         // older than held: the sender gets ours
    std::vector<Ospf_Lsa> withdraw;     // own ones no longer originated
    std::set<Lsa_Key> offered;
    std::vector<Lsa_Key> renew;
    for (const Ospf_Lsa& lsa : bundle.lsas) {
        if (!in_scope(lsa, port) || lsa.adv.empty()) continue;
        const Lsa_Key key = key_of(lsa);
        offered.insert(key);
        const int32_t age = std::min(kMaxAge, lsa.age);
        const auto found = p.lsdb.find(key);
        const bool held = found != p.lsdb.end();
        const int32_t held_age = held ? age_of(found->second, now) : 0;
        // Not newer than ours. If ours is newer the sender gets it back: a sequence number 5
        // arriving against a held 7 is answered with 7. An equal copy goes no further, which is
        // what ends a flood on a looped network.
        if (held && !newer(lsa, age, found->second.lsa, held_age)) {
            if (newer(found->second.lsa, held_age, lsa, age)) {
                back.push_back(found->second.lsa);
                back.back().age = held_age;
            } else if (subtype == kUpdate) {
                ++g_figures.held_back;
            }
            continue;
        }
        if (lsa.adv == p.router_id) {
            // A copy of its own from before (a restart, or a flood still
            // travelling): an advertisement the router still makes goes out
            // again past it; one it no longer makes is withdrawn. Once in a
            // while at most, for each advertisement.
            const auto last = p.answered_own.find(key);
            if (last != p.answered_own.end() && now - last->second < kMinOwnAnswerInterval) continue;
            p.answered_own[key] = now;
            // Renewing gives the held one a fresh number from g_sequence. One no longer held is
            // sent back at kMaxAge, unless it already arrived as a withdrawal.
            if (held) {
                renew.push_back(key);
            } else if (age < kMaxAge) {
                Ospf_Lsa gone = lsa;
                gone.age = kMaxAge;
                withdraw.push_back(gone);
            }
            continue;
        }
        // A withdrawal removes the held copy and travels on. A router that holds none passes
        // nothing on, so the withdrawal dies out.
        if (age >= kMaxAge) {
            if (!held) continue;
            p.lsdb.erase(found);
        } else {
            Ospf_Lsa stored = lsa;
            stored.age = age;
            p.lsdb[key] = Held_Lsa{stored, now};
        }
        // Set for each accepted change from another router, whatever its type, unlike the router's
        // own, where only types 1 and 2 count.
        p.calculate = true;
        onward.push_back(lsa);
        onward.back().age = age;
    }
    if (exchange) {
        // The answer: whatever the neighbour lacks.
        for (const Ospf_Lsa& lsa : database_for(window, port))
            if (offered.count(key_of(lsa)) == 0) back.push_back(lsa);
    }
    if (!back.empty() || exchange) {
        auto answer = std::make_shared<Ospf_Lsa_Bundle>();
        answer->target = source;
        answer->lsas = std::move(back);
        if (!answer->lsas.empty()) send_bundle(window, n, kAnswer, std::move(answer));
    }
    // What was learnt goes to every port but the arrival one; withdrawals of own advertisements go
    // out there as well, because the stale copy came from that side.
    flood(window, onward, n);
    flood(window, withdraw, 0);
    // Looked up again by key, since the floods above can come back to this router and change the
    // database.
    for (const Lsa_Key& key : renew) {
        const auto found = p.lsdb.find(key);
        if (found != p.lsdb.end()) originate(window, Ospf_Lsa(found->second.lsa), true);
    }
    if (!p.calculate) return;
    if (g_nesting > 0) {
        // Queued once however many bundles arrive. The queue holds plain pointers, so a window
        // must live until it has been drained.
        if (std::find(g_waiting.begin(), g_waiting.end(), &window) == g_waiting.end()) g_waiting.push_back(&window);
        return;
    }
    bring_up_to_date(window);
}

// Process_OSPF_LSAs reads the current packet, so the delivered one is put there first. nesting is
// declared first and thus ends last, after all work of this delivery.
void Receive_OSPF_LSA(frmDocument& window, int16_t r, Packet_Record& packet) {
    const Nesting nesting;
    ++g_figures.received;
    window.State().Current_Packet() = packet;
    Process_OSPF_LSAs(window, r);
}

namespace {

// Runs the queued calculations in order of arrival. Each router is taken off the queue before its
// calculation, so that changes caused by the calculation's own floods can queue it again.
void drain_waiting() {
    if (g_draining) return;
    g_draining = true;
    while (!g_waiting.empty()) {
        frmDocument* window = g_waiting.front();
        g_waiting.erase(g_waiting.begin());
        bring_up_to_date(*window);
    }
    g_draining = false;
}

}  // namespace

Lsa_Flood_Figures Flood_Figures() { return g_figures; }
// Clears the counters alone; the current depth and the sequence counter keep running.
void Reset_Flood_Figures() { g_figures = {}; }

}  // namespace routing
