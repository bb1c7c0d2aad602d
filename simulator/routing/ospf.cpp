#include "simulator/routing/ospf.h"

#include <algorithm>
#include <compare>
#include <map>
#include <memory>
#include <set>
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
#include "simulator/routing/router_id.h"

namespace routing {

// ---- Advertisements -------------------------------------------------------------------

// One link of a router advertisement.
struct Ospf_Link {
    static constexpr int16_t kPointToPoint = 1;  // id: the neighbour's router ID; data: own address
    static constexpr int16_t kTransit = 2;       // id: the designated router's address; data: own address
    static constexpr int16_t kStub = 3;          // id: the network; data: its mask
    int16_t kind = 0;
    std::string id;
    std::string data;
    int32_t cost = 0;

    friend bool operator==(const Ospf_Link&, const Ospf_Link&) = default;
};

// One advertisement. Types: 1 router, 2 network, 3 summary, 4 summary of a
// boundary router, 5 external. The area is empty for externals, which
// flood through every area that takes them.
struct Ospf_Lsa {
    int16_t type = 0;
    std::string area;
    std::string id;   // link-state ID
    std::string adv;  // router ID of the originating router
    int32_t seq = 0;
    int32_t age = 0;  // seconds, as sent
    bool border = false;
    bool boundary = false;
    std::vector<Ospf_Link> links;       // router advertisements
    std::string mask;                   // network, summary and external advertisements
    std::vector<std::string> attached;  // network advertisements: router IDs
    int32_t metric = 0;                 // summaries and externals

    bool same_body(const Ospf_Lsa& other) const {
        return border == other.border && boundary == other.boundary && links == other.links && mask == other.mask &&
               attached == other.attached && metric == other.metric;
    }
};

// What an OSPF packet carries. An update floods advertisements; an exchange
// hands a new neighbour the sender's database and asks for an answer with
// whatever the neighbour holds newer or the sender lacks.
struct Ospf_Lsa_Bundle {
    std::string target;  // exchanges and their answers: the address of the neighbour meant
    std::vector<Ospf_Lsa> lsas;
};

namespace {

constexpr int16_t kNeighbourSilenceLimit = 35;  // seconds; a 36th silent second removes
constexpr int kHelloDeferral = 3;
constexpr int kLsaDeferral = 5;
constexpr int16_t kOspfDistance = 110;
constexpr int32_t kMaxAge = 3600;
constexpr int32_t kRefreshAge = 1800;
constexpr int32_t kUnreachable = 0xFFFFFF;
constexpr int32_t kDefaultSeedMetric = 20;
constexpr int kMaxRounds = 8;
constexpr int32_t kMinOwnAnswerInterval = 5;  // seconds

const std::string kAllOspfRouters = "224.0.0.5";
const std::string kUpdate = "UPDATE";
const std::string kExchange = "EXCHANGE";
const std::string kAnswer = "ANSWER";
const std::string kBackbone = "0";

// Bits of Window_Tables::Ospf_Full_Logged.
constexpr uint8_t kFullNeighbours = 1;
constexpr uint8_t kFullDatabase = 2;

Lsa_Flood_Figures g_figures;
// Sequence numbers come from one counter that only grows: an instance a
// router originates is newer than any it made before, also after a restart
// that emptied its database.
int32_t g_sequence = 0;
int g_nesting = 0;

// Routers whose database changed while a delivery was under way: their
// calculation runs once the outermost delivery has returned, so that a
// flood travels as deep as the area is wide and no deeper, and each router
// calculates once per burst.
std::vector<frmDocument*> g_waiting;
bool g_draining = false;
void drain_waiting();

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

// ---- The process ----------------------------------------------------------------------

struct Lsa_Key {
    int16_t type = 0;
    std::string area;
    std::string id;
    std::string adv;
    auto operator<=>(const Lsa_Key&) const = default;
    bool operator==(const Lsa_Key&) const = default;
};

struct Held_Lsa {
    Ospf_Lsa lsa;
    int32_t installed = 0;  // Seconds_Count when taken in; lsa.age was its age then
};

// A next hop: the interface, and the neighbour's address (empty for a
// network the router is on itself).
struct Hop {
    int16_t interface = 0;
    std::string address;
    friend bool operator==(const Hop&, const Hop&) = default;
    auto operator<=>(const Hop&) const = default;
};

struct Reach {
    int32_t cost = 0;
    std::vector<Hop> hops;
};

// A destination network of the calculation.
struct Destination {
    int32_t cost = 0;          // the route's metric (for externals the external metric)
    int32_t forward_cost = 0;  // externals: the cost to the boundary router
    std::vector<Hop> hops;
};

using Net_Key = std::pair<std::string, std::string>;  // network, mask

struct Area_Result {
    std::map<std::string, Reach> routers;  // router ID -> reach (the router itself excluded)
    std::map<std::string, bool> boundary;  // reached routers that are boundary routers
    std::map<Net_Key, Destination> networks;  // intra-area destinations, the router's own links at their cost
};

struct Planned_Route {
    std::string network;
    int16_t slash = 0;
    std::string code;
    int32_t metric = 0;
    Hop hop;
};

struct Ospf_Process {
    std::map<Lsa_Key, Held_Lsa> lsdb;
    std::string router_id;  // the ID the own advertisements were originated under
    bool busy = false;
    bool again = false;
    bool calculate = true;
    int view_rows = 0;
    // Neighbours whose databases were exchanged: interface name, address,
    // router ID.
    std::set<std::string> exchanged;
    std::map<std::string, Area_Result> areas;
    std::map<Net_Key, Destination> inter_area;
    std::map<std::string, Reach> boundary_routers;  // reached through summaries
    std::vector<Planned_Route> routes;
    // When the router last answered a copy of its own advertisement (by
    // renewing or withdrawing it): two routers that share a router ID
    // would otherwise answer each other without end.
    std::map<Lsa_Key, int32_t> answered_own;
};

namespace {

int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

int16_t interface_named(const Device_Record& device, const std::string& name) {
    for (int k = 1; k <= interface_total(device); ++k)
        if (device.Interfaces[k].Interface_Name == name) return static_cast<int16_t>(k);
    return 0;
}

void log_full_once(frmDocument& window, uint8_t table, const char* label) {
    if (window.Tables.Ospf_Full_Logged & table) return;
    window.Tables.Ospf_Full_Logged |= table;
    strovan_log::log_failure(label, "frmDocument", 9, "Subscript out of range");
}

std::string network_of(const std::string& address, const std::string& mask) {
    return ip_routines::Return_Network_Address(std::string_view(address), std::string_view(mask));
}

bool line_up(const Interface_Record& port) {
    return port.Line_Protocol == "up" && port.Shutdown != kTrue && !text::trim_blanks(port.Ip_Address).empty();
}

// An interface that takes part in OSPF now: covered by a statement, in an
// area, its line up.
bool running(const Interface_Record& port) {
    return is_true(port.Ospf_Enabled) && !port.Ospf_Area.empty() && line_up(port);
}

bool point_to_point(const Interface_Record& port) {
    return (port.Media == "SERIAL" || port.Media == "BRI") && port.Encapsulation != "FRAME-RELAY" &&
           port.Ospf_Network_Type != "BROADCAST";
}

bool loopback(const Interface_Record& port) { return port.Media == "LOOPBACK"; }

// A frame-relay interface (or a sub-interface of one) reaches each
// neighbour over its own circuit: spokes hear the hub but not one another,
// so no designated router serves them all. Its router advertisement lists a
// point-to-point link to each neighbour.
bool frame_relay(const Device_Record& device, const Interface_Record& port) {
    if (port.Encapsulation == "FRAME-RELAY") return true;
    const Interface_Record* parent =
        is_true(port.Is_Subinterface) ? device.Interfaces.find(port.Parent_Interface) : nullptr;
    return parent != nullptr && parent != &port && parent->Encapsulation == "FRAME-RELAY";
}

int32_t link_cost(const Interface_Record& port) { return std::max<int32_t>(1, port.Ospf_Cost); }

// Stub areas (and totally stubby NSSAs) get a default route from their
// border router; areas without "no-summary" get the summaries besides.
bool gets_default(const std::string& area_type) {
    return area_type == "STUB" || area_type == "STUBNO-SUMMARY" || area_type == "NSSANO-SUMMARY";
}
bool takes_summaries(const std::string& area_type) { return area_type.find("NO-SUMMARY") == std::string::npos; }
bool takes_externals(const std::string& area_type) { return area_type.empty(); }

int32_t now_seconds(frmDocument& window) { return window.State().Seconds_Count; }

int32_t age_of(const Held_Lsa& held, int32_t now) {
    const int32_t elapsed = std::max<int32_t>(0, now - held.installed);
    return std::min(kMaxAge, held.lsa.age + elapsed);
}

Lsa_Key key_of(const Ospf_Lsa& lsa) { return {lsa.type, lsa.area, lsa.id, lsa.adv}; }

// Whether `a` is a newer instance than `b`.
bool newer(const Ospf_Lsa& a, int32_t a_age, const Ospf_Lsa& b, int32_t b_age) {
    if (a.seq != b.seq) return a.seq > b.seq;
    return a_age >= kMaxAge && b_age < kMaxAge;
}

// The neighbours with which the router is adjacent on the interface: heard
// there, in the interface's area.
std::vector<const Ospf_Neighbor_Record*> adjacent_on(const Device_Record& device, const Interface_Record& port) {
    std::vector<const Ospf_Neighbor_Record*> found;
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Name != port.Interface_Name || nb.Area != port.Ospf_Area || nb.Neighbor_Id.empty()) continue;
        found.push_back(&r.Ospf_Neighbors[j]);
    }
    return found;
}

std::vector<std::string> own_areas(const Device_Record& device) {
    std::vector<std::string> areas;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled) || port.Ospf_Area.empty()) continue;
        if (std::find(areas.begin(), areas.end(), port.Ospf_Area) == areas.end()) areas.push_back(port.Ospf_Area);
    }
    return areas;
}

std::string area_type_of(const Device_Record& device, const std::string& area) {
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (is_true(port.Ospf_Enabled) && port.Ospf_Area == area) return port.Ospf_Area_Type;
    }
    return {};
}

const Redistribution_Record* ospf_redistribution(const Device_Record& device) {
    for (int k = 1; k < Routing_Record::kRedistributionLast; ++k) {
        if (device.Routing.Redistribution[k].Process_Code == "O") return &device.Routing.Redistribution[k];
    }
    return nullptr;
}

// ---- Reaching the process ------------------------------------------------------------

// The window's process; a new one when the record was reset beneath it (a
// reload starts from a factory record: the router restarts with an empty
// database and learns it again from its neighbours).
Ospf_Process& process_of(frmDocument& window) {
    std::shared_ptr<Ospf_Process>& held = window.Tables.Ospf;
    if (held && !held->busy && held->view_rows > 0 && window.Record.Routing.Ospf_Lsa_Count == 0) held.reset();
    if (!held) held = std::make_shared<Ospf_Process>();
    return *held;
}

// ---- Sending -------------------------------------------------------------------------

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
    window.State().Current_Packet() = *packet;
    int16_t out = n;
    Send_Packet_Out_Interface_To_Network(window, out);
}

// Whether the advertisement floods through the interface.
bool in_scope(const Ospf_Lsa& lsa, const Interface_Record& port) {
    if (lsa.type == 5) return takes_externals(port.Ospf_Area_Type);
    if (lsa.type == 4 && !takes_externals(port.Ospf_Area_Type)) return false;
    return lsa.area == port.Ospf_Area;
}

// Floods the advertisements out of every interface whose scope takes them
// and that has an adjacent neighbour, but the one they came in by.
void flood(frmDocument& window, const std::vector<Ospf_Lsa>& lsas, int16_t except) {
    if (lsas.empty()) return;
    for (int k = 1; k <= interface_total(window.Record); ++k) {
        if (k == except) continue;
        const Interface_Record& port = window.Record.Interfaces[k];
        if (!running(port) || adjacent_on(window.Record, port).empty()) continue;
        auto bundle = std::make_shared<Ospf_Lsa_Bundle>();
        for (const Ospf_Lsa& lsa : lsas)
            if (in_scope(lsa, port)) bundle->lsas.push_back(lsa);
        if (bundle->lsas.empty()) continue;
        send_bundle(window, static_cast<int16_t>(k), kUpdate, std::move(bundle));
    }
}

// The held advertisements that flood through the interface, at their
// current age.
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

// ---- The view the displays read ------------------------------------------------------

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
        Ospf_Lsa_Record& row = r.Ospf_Database[rows];
        row = Ospf_Lsa_Record{};
        const Ospf_Lsa& lsa = held.lsa;
        row.Lsa_Type = lsa.type;
        row.Area = lsa.area;
        row.Link_ID = lsa.id;
        row.Mask = lsa.mask;
        row.Link_Network = lsa.type == 2 ? network_of(lsa.id, lsa.mask) : lsa.id;
        row.Link_Router_ID = lsa.adv;
        row.Adv_Router = lsa.adv;
        row.Age = static_cast<int16_t>(age);
        row.Cost = static_cast<int16_t>(std::min<int32_t>(lsa.metric, 32767));
    }
    for (int d = rows + 1; d <= std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas); ++d)
        r.Ospf_Database[d] = Ospf_Lsa_Record{};
    r.Ospf_Lsa_Count = static_cast<int16_t>(rows);
    p.view_rows = rows;
}

// ---- Own advertisements --------------------------------------------------------------

// Takes the advertisement in as the router's own: a new instance when its
// body changed, it is not held yet or it is due for refreshing; the new
// instance floods. `force` refreshes an unchanged one.
void originate(frmDocument& window, Ospf_Lsa lsa, bool force = false) {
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
    p.lsdb[key] = Held_Lsa{lsa, now};
    p.calculate = true;
    flood(window, {lsa}, 0);
}

// Withdraws an own advertisement: it floods at the maximum age and leaves.
void flush(frmDocument& window, const Lsa_Key& key) {
    Ospf_Process& p = process_of(window);
    const auto found = p.lsdb.find(key);
    if (found == p.lsdb.end()) return;
    Ospf_Lsa lsa = found->second.lsa;
    lsa.age = kMaxAge;
    p.lsdb.erase(found);
    p.calculate = true;
    flood(window, {lsa}, 0);
}

// Makes the router's own advertisements of the given types exactly the
// wanted ones: new or changed ones originate, the others are withdrawn.
void own_set(frmDocument& window, const std::vector<Ospf_Lsa>& wanted, std::initializer_list<int16_t> types) {
    Ospf_Process& p = process_of(window);
    std::set<Lsa_Key> keep;
    for (const Ospf_Lsa& lsa : wanted) keep.insert(key_of(lsa));
    std::vector<Lsa_Key> gone;
    for (const auto& [key, held] : p.lsdb) {
        if (key.adv != p.router_id || keep.count(key) != 0) continue;
        if (std::find(types.begin(), types.end(), key.type) != types.end()) gone.push_back(key);
    }
    for (const Lsa_Key& key : gone) flush(window, key);
    for (const Ospf_Lsa& lsa : wanted) originate(window, lsa);
}

// The router and network advertisements the router's links call for.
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
            if (point_to_point(port) || frame_relay(device, port)) {
                for (const Ospf_Neighbor_Record* nb : neighbours)
                    router.links.push_back({Ospf_Link::kPointToPoint, nb->Neighbor_Id, port.Ip_Address, cost});
                router.links.push_back({Ospf_Link::kStub, network, port.Subnet_Mask, cost});
                continue;
            }
            const std::string& dr = port.Ospf_Dr;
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

// ---- The shortest paths --------------------------------------------------------------

const Ospf_Lsa* held_lsa(const Ospf_Process& p, int32_t now, int16_t type, const std::string& area,
                         const std::string& id, const std::string& adv) {
    const auto found = p.lsdb.find(Lsa_Key{type, area, id, adv});
    if (found == p.lsdb.end() || age_of(found->second, now) >= kMaxAge) return nullptr;
    return &found->second.lsa;
}

// The network advertisement of a designated router's address, whoever
// originated it (the newest when several did).
const Ospf_Lsa* network_lsa(const Ospf_Process& p, int32_t now, const std::string& area, const std::string& id) {
    const Ospf_Lsa* best = nullptr;
    for (auto it = p.lsdb.lower_bound(Lsa_Key{2, area, id, ""}); it != p.lsdb.end(); ++it) {
        if (it->first.type != 2 || it->first.area != area || it->first.id != id) break;
        if (age_of(it->second, now) >= kMaxAge) continue;
        if (best == nullptr || it->second.lsa.seq > best->seq) best = &it->second.lsa;
    }
    return best;
}

bool lists_link(const Ospf_Lsa& router, int16_t kind, const std::string& id) {
    for (const Ospf_Link& link : router.links)
        if (link.kind == kind && link.id == id) return true;
    return false;
}

void merge_hops(std::vector<Hop>& into, const std::vector<Hop>& from) {
    for (const Hop& hop : from)
        if (std::find(into.begin(), into.end(), hop) == into.end()) into.push_back(hop);
    std::sort(into.begin(), into.end());
}

// A destination reached at cost with hops: the cheaper wins, equal costs
// keep every next hop.
void offer(std::map<Net_Key, Destination>& table, const Net_Key& key, int32_t cost, const std::vector<Hop>& hops,
           int32_t forward_cost = 0) {
    if (hops.empty()) return;
    const auto found = table.find(key);
    if (found == table.end() || cost < found->second.cost ||
        (cost == found->second.cost && forward_cost < found->second.forward_cost)) {
        Destination d{cost, forward_cost, hops};
        std::sort(d.hops.begin(), d.hops.end());
        table[key] = std::move(d);
        return;
    }
    if (cost == found->second.cost && forward_cost == found->second.forward_cost) merge_hops(found->second.hops, hops);
}

// A network of the router itself is marked by a hop through no interface.
bool is_own(const std::map<Net_Key, Destination>& table, const Net_Key& key) {
    const auto found = table.find(key);
    return found != table.end() && !found->second.hops.empty() && found->second.hops[0].interface == 0;
}

void own_network(std::map<Net_Key, Destination>& table, const Net_Key& key, int32_t cost) {
    if (is_own(table, key) && table[key].cost <= cost) return;
    table[key] = Destination{cost, 0, {Hop{0, ""}}};
}

// Dijkstra over the two-way links of one area, the router at the root.
Area_Result shortest_paths(frmDocument& window, const std::string& area) {
    const Device_Record& device = window.Record;
    const Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    Area_Result result;
    const Ospf_Lsa* root = held_lsa(p, now, 1, area, p.router_id, p.router_id);
    if (root == nullptr) return result;

    // Vertices: "R" + router ID, "N" + designated router's address.
    std::map<std::string, Reach> tentative;
    std::map<std::string, Reach> done;
    std::set<std::string> attached_networks;  // transit networks the root is on
    const auto relax = [&](const std::string& vertex, int32_t cost, const std::vector<Hop>& hops) {
        if (done.count(vertex) != 0 || hops.empty()) return;
        const auto found = tentative.find(vertex);
        if (found == tentative.end() || cost < found->second.cost) {
            tentative[vertex] = Reach{cost, hops};
        } else if (cost == found->second.cost) {
            merge_hops(found->second.hops, hops);
        }
    };
    const std::string root_vertex = "R" + p.router_id;
    done[root_vertex] = Reach{0, {}};
    std::string current = root_vertex;
    while (true) {
        const Reach reach = done[current];
        const bool at_root = current == root_vertex;
        if (current[0] == 'R') {
            const std::string rid = current.substr(1);
            const Ospf_Lsa* lsa = held_lsa(p, now, 1, area, rid, rid);
            if (lsa != nullptr) {
                for (const Ospf_Link& link : lsa->links) {
                    if (link.kind == Ospf_Link::kPointToPoint) {
                        const Ospf_Lsa* far = held_lsa(p, now, 1, area, link.id, link.id);
                        if (far == nullptr || !lists_link(*far, Ospf_Link::kPointToPoint, rid)) continue;
                        std::vector<Hop> hops = reach.hops;
                        if (at_root) {
                            hops.clear();
                            const int16_t out = [&] {
                                for (int i = 1; i <= interface_total(device); ++i)
                                    if (device.Interfaces[i].Ip_Address == link.data) return static_cast<int16_t>(i);
                                return int16_t{0};
                            }();
                            if (out == 0) continue;
                            for (const Ospf_Neighbor_Record* nb : adjacent_on(device, device.Interfaces[out]))
                                if (nb->Neighbor_Id == link.id) hops.push_back({out, nb->Interface_Address});
                        }
                        relax("R" + link.id, reach.cost + link.cost, hops);
                    } else if (link.kind == Ospf_Link::kTransit) {
                        const Ospf_Lsa* net = network_lsa(p, now, area, link.id);
                        if (net == nullptr ||
                            std::find(net->attached.begin(), net->attached.end(), rid) == net->attached.end())
                            continue;
                        std::vector<Hop> hops = reach.hops;
                        if (at_root) {
                            hops.clear();
                            for (int i = 1; i <= interface_total(device); ++i)
                                if (device.Interfaces[i].Ip_Address == link.data)
                                    hops.push_back({static_cast<int16_t>(i), ""});
                            attached_networks.insert("N" + link.id);
                        }
                        relax("N" + link.id, reach.cost + link.cost, hops);
                    }
                }
            }
        } else {
            const std::string dr = current.substr(1);
            const Ospf_Lsa* net = network_lsa(p, now, area, dr);
            if (net != nullptr) {
                const bool on_it = attached_networks.count(current) != 0;
                for (const std::string& rid : net->attached) {
                    const Ospf_Lsa* router = held_lsa(p, now, 1, area, rid, rid);
                    if (router == nullptr) continue;
                    const Ospf_Link* back = nullptr;
                    for (const Ospf_Link& link : router->links)
                        if (link.kind == Ospf_Link::kTransit && link.id == dr) back = &link;
                    if (back == nullptr) continue;
                    std::vector<Hop> hops = reach.hops;
                    if (on_it) {
                        for (Hop& hop : hops) hop.address = back->data;
                    }
                    relax("R" + rid, reach.cost, hops);
                }
            }
        }
        if (tentative.empty()) break;
        auto next = tentative.begin();
        for (auto it = tentative.begin(); it != tentative.end(); ++it)
            if (it->second.cost < next->second.cost) next = it;
        current = next->first;
        done[current] = next->second;
        tentative.erase(next);
    }

    // The destinations: every stub link of a reached router, every transit
    // network; the router's own at the cost of its own link.
    for (const auto& [vertex, reach] : done) {
        if (vertex[0] == 'R') {
            const std::string rid = vertex.substr(1);
            const Ospf_Lsa* lsa = held_lsa(p, now, 1, area, rid, rid);
            if (lsa == nullptr) continue;
            const bool own = vertex == root_vertex;
            if (!own) {
                result.routers[rid] = reach;
                if (lsa->boundary) result.boundary[rid] = true;
            }
            for (const Ospf_Link& link : lsa->links) {
                if (link.kind != Ospf_Link::kStub) continue;
                const Net_Key key{link.id, link.data};
                if (own) {
                    // The router's own network: no route, but its summary
                    // carries the link's cost.
                    own_network(result.networks, key, link.cost);
                    continue;
                }
                if (!is_own(result.networks, key)) offer(result.networks, key, reach.cost + link.cost, reach.hops);
            }
        } else {
            const Ospf_Lsa* net = network_lsa(p, now, area, vertex.substr(1));
            if (net == nullptr) continue;
            const Net_Key key{network_of(net->id, net->mask), net->mask};
            if (attached_networks.count(vertex) != 0) {
                own_network(result.networks, key, reach.cost);
                continue;
            }
            if (!is_own(result.networks, key)) offer(result.networks, key, reach.cost, reach.hops);
        }
    }
    return result;
}

bool is_own_network(const std::map<std::string, Area_Result>& areas, const Net_Key& key) {
    for (const auto& [area, result] : areas)
        if (is_own(result.networks, key)) return true;
    return false;
}

bool is_intra_area(const std::map<std::string, Area_Result>& areas, const Net_Key& key) {
    for (const auto& [area, result] : areas)
        if (result.networks.count(key) != 0) return true;
    return false;
}

// Every area's shortest paths, then the summaries' and the externals'
// routes: the routes the router should hold.
void calculate(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    ++g_figures.calculations;
    p.areas.clear();
    p.inter_area.clear();
    p.boundary_routers.clear();
    const std::vector<std::string> areas = own_areas(device);
    for (const std::string& area : areas) p.areas[area] = shortest_paths(window, area);

    // Summaries: a border router takes the backbone's only.
    const bool border = is_true(device.Ospf_Area_Border) && p.areas.count(kBackbone) != 0;
    for (const auto& [area, result] : p.areas) {
        if (border && area != kBackbone) continue;
        for (int16_t type = 3; type <= 4; ++type)
        for (auto it = p.lsdb.lower_bound(Lsa_Key{type, area, "", ""}); it != p.lsdb.end(); ++it) {
            const Ospf_Lsa& lsa = it->second.lsa;
            if (lsa.type != type || lsa.area != area) break;
            if (lsa.adv == p.router_id || lsa.metric >= kUnreachable) continue;
            if (age_of(it->second, now) >= kMaxAge) continue;
            const auto via = result.routers.find(lsa.adv);
            if (via == result.routers.end()) continue;
            const int32_t cost = via->second.cost + lsa.metric;
            if (lsa.type == 3) {
                const Net_Key key{lsa.id, lsa.mask};
                if (is_intra_area(p.areas, key)) continue;
                offer(p.inter_area, key, cost, via->second.hops);
            } else if (lsa.type == 4) {
                const auto found = p.boundary_routers.find(lsa.id);
                if (found == p.boundary_routers.end() || cost < found->second.cost) {
                    p.boundary_routers[lsa.id] = Reach{cost, via->second.hops};
                } else if (cost == found->second.cost) {
                    merge_hops(found->second.hops, via->second.hops);
                }
            }
        }
    }

    // Externals, through the boundary router that announced them: within an
    // area first, else through a border router's summary of it.
    std::map<Net_Key, Destination> external;
    for (auto it = p.lsdb.lower_bound(Lsa_Key{5, "", "", ""}); it != p.lsdb.end(); ++it) {
        const Ospf_Lsa& lsa = it->second.lsa;
        if (lsa.type != 5) break;
        if (lsa.adv == p.router_id || lsa.metric >= kUnreachable || age_of(it->second, now) >= kMaxAge) continue;
        const Net_Key key{lsa.id, lsa.mask};
        if (is_intra_area(p.areas, key) || p.inter_area.count(key) != 0) continue;
        Reach path;
        bool found = false;
        for (const auto& [area, result] : p.areas) {
            const auto via = result.routers.find(lsa.adv);
            if (via == result.routers.end()) continue;
            if (!found || via->second.cost < path.cost) {
                path = via->second;
                found = true;
            } else if (via->second.cost == path.cost) {
                merge_hops(path.hops, via->second.hops);
            }
        }
        if (!found) {
            const auto via = p.boundary_routers.find(lsa.adv);
            if (via == p.boundary_routers.end()) continue;
            path = via->second;
        }
        offer(external, key, lsa.metric, path.hops, path.cost);
    }

    std::vector<Planned_Route> routes;
    const auto plan = [&](const Net_Key& key, const Destination& d, const std::string& code) {
        for (const Hop& hop : d.hops) {
            if (hop.interface == 0 || hop.address.empty()) continue;
            routes.push_back({key.first, ip_routines::Return_Subnet_Slash(std::string_view(key.second)), code, d.cost, hop});
        }
    };
    std::map<Net_Key, std::pair<Destination, std::string>> chosen;
    for (const auto& [area, result] : p.areas) {
        for (const auto& [key, d] : result.networks) {
            if (is_own_network(p.areas, key)) continue;
            const auto found = chosen.find(key);
            if (found == chosen.end() || d.cost < found->second.first.cost) {
                chosen[key] = {d, "O"};
            } else if (d.cost == found->second.first.cost) {
                merge_hops(found->second.first.hops, d.hops);
            }
        }
    }
    for (const auto& [key, d] : chosen) plan(key, d.first, d.second);
    for (const auto& [key, d] : p.inter_area) plan(key, d, "O IA");
    for (const auto& [key, d] : external) plan(key, d, "O E2");
    p.routes = std::move(routes);
}

// ---- Summaries and externals ---------------------------------------------------------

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
                        if (p.areas.count(into) != 0 && p.areas[into].networks.count(key) != 0) continue;
                        bool ranged = false;
                        for (int r = 1; r <= device.Ospf_Area_Ranges.last(); ++r) {
                            const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[r];
                            if (range.Area != from || !ip_routines::Is_IP_Valid(std::string_view(range.Mask))) continue;
                            if (network_of(key.first, range.Mask) != network_of(range.Network, range.Mask)) continue;
                            ranged = true;
                            ranges[r] = std::max(ranges[r], d.cost);
                            break;
                        }
                        if (!ranged) add(3, key, d.cost);
                    }
                    if (takes_externals(type)) {
                        for (const auto& [rid, boundary] : result.boundary) {
                            if (rid != p.router_id) add(4, {rid, ""}, result.routers.at(rid).cost);
                        }
                    }
                }
                for (const auto& [r, cost] : ranges) {
                    const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[r];
                    add(3, {network_of(range.Network, range.Mask), range.Mask}, cost);
                }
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

// The routes the router redistributes into OSPF, from its routing table.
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
            if (route.Route_Type.empty() || route.Route_Type[0] == 'O') continue;
            const int16_t slash = static_cast<int16_t>(text::val(route.Slash_Mask));
            if (route.NET_PORTION == "0.0.0.0" && slash == 0) {
                has_default = true;
                continue;
            }
            if (!Redistribution_Takes(device, sources, "O", route)) continue;
            // Without "subnets" only classful networks go out.
            if (!is_true(entry->Subnets) && slash != ip_routines::Return_Classful_Prefix(route.NET_PORTION)) continue;
            const std::string mask =
                slash >= 1 && slash <= 32 ? std::string(ip_routines::Mask_Table[static_cast<std::size_t>(slash)]) : "0.0.0.0";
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

// ---- Routes --------------------------------------------------------------------------

bool is_ospf_code(const std::string& code) { return !code.empty() && code[0] == 'O'; }

// The candidate list holds exactly the planned OSPF routes: others leave,
// the planned ones are offered (and so keep their age young).
void install_routes(frmDocument& window) {
    Device_Record& device = window.Record;
    const Ospf_Process& p = process_of(window);
    std::set<std::string> planned;
    const auto identity = [](const std::string& net, const std::string& slash, const std::string& code, int32_t metric,
                             const std::string& out, const std::string& next) {
        return net + "/" + slash + "|" + code + "|" + std::to_string(metric) + "|" + out + "|" + next;
    };
    for (const Planned_Route& route : p.routes) {
        const std::string out = device.Interfaces.in_range(route.hop.interface)
                                    ? device.Interfaces[route.hop.interface].Interface_Name
                                    : std::string();
        planned.insert(identity(route.network, std::to_string(route.slash), route.code, route.metric, out,
                                route.hop.address));
    }
    bool changed = false;
    for (int i = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last()); i >= 1; --i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (!is_ospf_code(route.Route_Type)) continue;
        const std::string id =
            identity(route.NET_PORTION, route.Slash_Mask, route.Route_Type, route.metric, route.Out_Interface, route.next_hop);
        if (planned.count(id) != 0) continue;
        remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, i);
        changed = true;
    }
    if (changed) device.Candidate_Index.invalidate();
    const int16_t before = device.Candidate_Route_Count;
    for (const Planned_Route& route : p.routes) {
        if (!device.Interfaces.in_range(route.hop.interface)) continue;
        const Interface_Record& port = device.Interfaces[route.hop.interface];
        Route_Offer offer;
        offer.NET_PORTION = route.network;
        offer.Out_Interface = port.Interface_Name;
        offer.next_hop = route.hop.address;
        offer.Slash_Mask = route.slash;
        offer.Admin_Dist = kOspfDistance;
        offer.Route_Type = route.code;
        offer.metric = route.metric;
        offer.out_interface_IP = port.Ip_Address;
        offer.interface_number = route.hop.interface;
        update_routes(device, offer, window.State().Seconds_Count);
    }
    if (changed || device.Candidate_Route_Count != before) Calculate_Routing_Table(device);
}

// ---- Neighbours and database exchange ------------------------------------------------

// Neighbours on an interface that is down or no longer runs OSPF are gone
// at once; a new adjacent neighbour gets the router's database.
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
    for (int j = kept + 1; j <= count; ++j) r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = static_cast<int16_t>(kept);
    for (const int16_t n : lost_on) {
        Interface_Record& port = device.Interfaces[n];
        port.Ospf_Dr.clear();
        port.Ospf_Bdr.clear();
    }

    std::set<std::string> current;
    std::vector<std::pair<int16_t, std::string>> fresh;
    count = kept;
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        const int16_t n = interface_named(device, nb.Interface_Name);
        if (n == 0 || nb.Area != device.Interfaces[n].Ospf_Area || nb.Neighbor_Id.empty()) continue;
        const std::string key = nb.Interface_Name + "|" + nb.Interface_Address + "|" + nb.Neighbor_Id;
        current.insert(key);
        if (p.exchanged.count(key) == 0) fresh.emplace_back(n, nb.Interface_Address);
    }
    p.exchanged = current;
    for (const auto& [n, address] : fresh) {
        auto bundle = std::make_shared<Ospf_Lsa_Bundle>();
        bundle->target = address;
        bundle->lsas = database_for(window, device.Interfaces[n]);
        send_bundle(window, n, kExchange, std::move(bundle));
    }
}

// ---- Bringing everything up to date --------------------------------------------------

void teardown(frmDocument& window) {
    const std::shared_ptr<Ospf_Process> held = window.Tables.Ospf;
    if (!held || held->busy) return;
    Ospf_Process& p = *held;
    // A record reset beneath the process (a reload) takes nothing down: the
    // router simply restarted.
    if (p.view_rows > 0 && window.Record.Routing.Ospf_Lsa_Count == 0) {
        window.Tables.Ospf.reset();
        return;
    }
    p.busy = true;
    std::vector<Lsa_Key> own;
    for (const auto& [key, lsa] : p.lsdb)
        if (key.adv == p.router_id) own.push_back(key);
    for (const Lsa_Key& key : own) flush(window, key);
    p.routes.clear();
    install_routes(window);
    Routing_Record& r = window.Record.Routing;
    for (int j = 1; j <= std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors); ++j)
        r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = 0;
    for (int d = 1; d <= std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas); ++d)
        r.Ospf_Database[d] = Ospf_Lsa_Record{};
    r.Ospf_Lsa_Count = 0;
    window.Tables.Ospf.reset();
}

// The router ID of a running process stays while it is still one of the
// router's addresses, whatever the lines do: a link going down does not
// rename the router to its neighbours.
void settle_router_id(Device_Record& device, const Ospf_Process& p) {
    if (!p.router_id.empty()) {
        for (int i = 1; i <= interface_total(device); ++i) {
            if (device.Interfaces[i].Ip_Address == p.router_id) {
                device.Ospf_Router_Id = p.router_id;
                return;
            }
        }
    }
    Find_Ospf_Router_ID(device);
}

// Neighbours, own advertisements, the calculation and the routes, until
// nothing the flooding brought back asks for another round. A call made
// while a round runs (from a packet that came back meanwhile) only asks for
// another round.
void bring_up_to_date(frmDocument& window) {
    Device_Record& device = window.Record;
    if (!is_true(device.Routing.Ospf_Enabled)) {
        teardown(window);
        return;
    }
    Ospf_Process& p = process_of(window);
    if (p.busy) {
        p.again = true;
        return;
    }
    // The process object outlives this call even if the record is reset
    // meanwhile: hold it.
    const std::shared_ptr<Ospf_Process> hold = window.Tables.Ospf;
    p.busy = true;
    for (int round = 0; round < kMaxRounds; ++round) {
        p.again = false;
        settle_router_id(device, p);
        if (device.Ospf_Router_Id != p.router_id) {
            // A new router ID: what was originated under the old one goes.
            std::vector<Lsa_Key> old;
            for (const auto& [key, lsa] : p.lsdb)
                if (!p.router_id.empty() && key.adv == p.router_id) old.push_back(key);
            for (const Lsa_Key& key : old) flush(window, key);
            p.router_id = device.Ospf_Router_Id;
            p.exchanged.clear();
        }
        if (p.router_id.empty()) break;
        exchange_databases(window);
        originate_link_states(window);
        if (p.calculate) {
            p.calculate = false;
            calculate(window);
            install_routes(window);
        }
        originate_summaries(window);
        originate_externals(window);
        if (p.calculate) {
            p.calculate = false;
            calculate(window);
            install_routes(window);
        }
        if (!p.again && !p.calculate) break;
    }
    p.busy = false;
    write_view(window);
}

// Advertisements that reached the maximum age leave; own ones are renewed
// before that.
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
    for (const Lsa_Key& key : expired) p.lsdb.erase(key);
    if (!expired.empty()) p.calculate = true;
    if (p.busy) return;
    for (const Ospf_Lsa& lsa : renew) originate(window, lsa, true);
}

// Deferred sends wait in the window's queue; none is ever dropped for want
// of room. The hello receiver keeps a waiting equal request as it is; the
// LSA receiver re-arms a waiting equal request (one run after a burst of
// packets).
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

// Requests of types 4 and 5 run no more than the others do: they take a
// place only in an empty queue.
void place_packetless(frmDocument& window, const std::string& request, int delay) {
    if (!window.Tables.Pending_Lsas.empty()) return;
    place_pending(window, request, delay, Placing::rearm_equal);
}

// The designated and backup designated router of interface n, chosen
// among the router itself and its neighbours there: the highest address,
// compared as text, wins.
void choose_designated_router(Device_Record& device, int16_t n) {
    Interface_Record& port = device.Interfaces[n];
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    std::string chosen_dr = port.Ip_Address;
    std::string chosen_bdr;
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Address.empty() || nb.Interface_Name != port.Interface_Name) continue;
        if (nb.Interface_Address > chosen_dr) {
            chosen_bdr = chosen_dr;
            chosen_dr = nb.Interface_Address;
        } else if (nb.Interface_Address > chosen_bdr && nb.Interface_Address != chosen_dr) {
            chosen_bdr = nb.Interface_Address;
        }
    }
    port.Ospf_Dr = chosen_dr;
    port.Ospf_Bdr = chosen_bdr;
}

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
        window.State().Current_Packet() = *hello;
        int16_t out = static_cast<int16_t>(i);
        Send_Packet_Out_Interface_To_Network(window, out);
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

    Interface_Record& port = device.Interfaces[n];
    if (point_to_point(port)) {
        if (changed) Send_OSPF_LSA(window, 1, n);
        return;
    }
    const std::string old_dr = port.Ospf_Dr;
    choose_designated_router(device, n);
    if (!changed && port.Ospf_Dr == old_dr) return;
    if (changed && port.Ip_Address == port.Ospf_Dr)
        place_pending(window, "LSA2:" + std::to_string(n), kHelloDeferral, Placing::keep_waiting);
    Send_OSPF_LSA(window, 1, n);
}

void Maintain_Ospf_Neighbors(frmDocument& window) {
    strovan_log::Procedure procedure("maintain ospf neighbors", "frmDocument");
    Device_Record& device = window.Record;
    Routing_Record& r = device.Routing;
    const int16_t now = window.State().Tick_Count;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    int kept = 0;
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
    if (lost_on.empty()) return;
    // A designated router that is gone is replaced at once among those left,
    // and the links and routes through the lost neighbours go.
    for (const std::string& name : lost_on) {
        const int16_t n = interface_named(device, name);
        if (n != 0 && !point_to_point(device.Interfaces[n])) choose_designated_router(device, n);
    }
    if (is_true(r.Ospf_Enabled)) bring_up_to_date(window);
}

// ---- Usability and deferred sends ----------------------------------------------------

void OSPF_USABILITY_Function(frmDocument& window) {
    Device_Record& device = window.Record;
    const Routing_Record& r = device.Routing;
    if (!is_true(r.Ospf_Enabled)) {
        teardown(window);
        return;
    }
    if (window.Tables.Ospf) {
        settle_router_id(device, *window.Tables.Ospf);
    } else {
        Find_Ospf_Router_ID(device);
    }
    const int statements = std::clamp<int>(r.Ospf_Network_Count, 0, Routing_Record::kMaxNetworks);
    for (int i = 1; i <= interface_total(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        port.Ospf_Enabled = kFalse;
        if (text::trim_blanks(port.Ip_Address).empty()) continue;
        for (int k = 1; k <= statements; ++k) {
            const Ospf_Network_Entry& statement = r.Ospf_Networks[k];
            if (Address_Matches_Wildcard(port.Ip_Address, statement.Network, statement.Wildcard)) {
                port.Ospf_Enabled = kTrue;
                port.Ospf_Area = statement.Area;
                break;
            }
        }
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

    age_database(window);
    bring_up_to_date(window);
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
        return;
    }
    Device_Record& device = window.Record;
    for (int k = device.Interface_Count + 1; k <= interface_total(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        if (!text::trim_blanks(port.Ip_Address).empty() && is_true(port.Ospf_Enabled)) {
            Send_OSPF_LSA(window, 1, static_cast<int16_t>(k));
            return;
        }
    }
}

// ---- Link-state packets ---------------------------------------------------------------

void Send_OSPF_LSA(frmDocument& window, int16_t, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    bring_up_to_date(window);
}

void Process_OSPF_LSAs(frmDocument& window, int16_t n) {
    Device_Record& device = window.Record;
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    const auto packet = std::make_unique<Packet_Record>(window.State().Current_Packet());
    const std::string number = std::to_string(n);
    if (is_true(device.Ospf_Area_Border)) {
        place_pending(window, "LSA3:" + number, kLsaDeferral, Placing::rearm_equal);
        place_packetless(window, "LSA4:" + number, kLsaDeferral);
    }
    if (is_true(device.Ospf_As_Boundary)) place_packetless(window, "LSA5:" + number, kLsaDeferral);

    if (!is_true(device.Routing.Ospf_Enabled) || !packet->Ospf_Lsas) return;
    const Interface_Record& port = device.Interfaces[n];
    if (!running(port)) return;
    const Ospf_Lsa_Bundle& bundle = *packet->Ospf_Lsas;
    const std::string& subtype = packet->OSPF_Hello[Packet_Record::kHelloSubtype];
    const bool exchange = subtype == kExchange;
    if ((exchange || subtype == kAnswer) && bundle.target != port.Ip_Address) return;

    Ospf_Process& p = process_of(window);
    const std::shared_ptr<Ospf_Process> hold = window.Tables.Ospf;
    // A process that has not run yet still knows its own advertisements by
    // the router's ID.
    if (p.router_id.empty()) {
        settle_router_id(device, p);
        p.router_id = device.Ospf_Router_Id;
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
            if (held) {
                renew.push_back(key);
            } else if (age < kMaxAge) {
                Ospf_Lsa gone = lsa;
                gone.age = kMaxAge;
                withdraw.push_back(gone);
            }
            continue;
        }
        if (age >= kMaxAge) {
            if (!held) continue;
            p.lsdb.erase(found);
        } else {
            Ospf_Lsa stored = lsa;
            stored.age = age;
            p.lsdb[key] = Held_Lsa{stored, now};
        }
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
        answer->target = packet->Source_IP;
        answer->lsas = std::move(back);
        if (!answer->lsas.empty()) send_bundle(window, n, kAnswer, std::move(answer));
    }
    flood(window, onward, n);
    flood(window, withdraw, 0);
    for (const Lsa_Key& key : renew) {
        const auto found = p.lsdb.find(key);
        if (found != p.lsdb.end()) originate(window, Ospf_Lsa(found->second.lsa), true);
    }
    if (!p.calculate) return;
    if (g_nesting > 0) {
        if (std::find(g_waiting.begin(), g_waiting.end(), &window) == g_waiting.end()) g_waiting.push_back(&window);
        return;
    }
    bring_up_to_date(window);
}

void Add_OSPF_Routes(frmDocument& window) {
    if (!is_true(window.Record.Routing.Ospf_Enabled)) {
        teardown(window);
        return;
    }
    bring_up_to_date(window);
    Ospf_Process& p = process_of(window);
    if (!p.busy) install_routes(window);
}

// ---- Reception -----------------------------------------------------------------------

void Receive_OSPF_Hello(frmDocument& window, int16_t r, Packet_Record& packet) {
    const auto hello = std::make_unique<Packet_Record>(packet);
    Add_Ospf_Neighbors(window, *hello, r);
}

void Receive_OSPF_LSA(frmDocument& window, int16_t r, Packet_Record& packet) {
    const Nesting nesting;
    window.State().Current_Packet() = packet;
    Process_OSPF_LSAs(window, r);
}

namespace {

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
void Reset_Flood_Figures() { g_figures = {}; }

}  // namespace routing
