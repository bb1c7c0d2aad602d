#pragma once
// The OSPF process of one router, shared by the files of OSPF: the
// advertisements and the record that holds the process's state (its
// link-state database, the results of the last calculation, the waits of
// its multi-access interfaces), owned by the device's window
// (Window_Tables::Ospf). Neighbours and the election live in
// ospf_neighbours.cpp, the database with flooding and ageing in
// ospf_database.cpp, the shortest-path calculation and the routes in
// ospf_routes.cpp, the process's rounds in ospf.cpp.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/timer_service.h"
#include "simulator/devices/device_record.h"
#include "simulator/routing/ospf.h"

class frmDocument;

namespace routing {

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
    friend bool operator==(const Planned_Route&, const Planned_Route&) = default;
};

struct Ospf_Process {
    Ospf_Process() = default;
    Ospf_Process(const Ospf_Process&) = delete;
    Ospf_Process& operator=(const Ospf_Process&) = delete;
    ~Ospf_Process() {
        if (timers != nullptr && calculation_timer != 0) timers->stop(calculation_timer);
    }

    std::map<Lsa_Key, Held_Lsa> lsdb;
    std::set<Lsa_Key> own;  // the keys of lsdb the router originated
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
    // Multi-access interfaces running OSPF (by name): the second their wait
    // before the first election ends.
    std::map<std::string, int32_t> wait_ends;
    // The calculation held back for a second after a change, so that a burst
    // of changes costs one run; released when the second is over.
    platform::TimerService* timers = nullptr;
    int calculation_timer = 0;
    bool calculation_released = false;
};

namespace ospf {

inline constexpr int16_t kNeighbourSilenceLimit = 35;  // seconds; a 36th silent second removes
inline constexpr int kHelloDeferral = 3;
inline constexpr int kLsaDeferral = 5;
inline constexpr int16_t kOspfDistance = 110;
inline constexpr int32_t kMaxAge = 3600;
inline constexpr int32_t kRefreshAge = 1800;
inline constexpr int32_t kUnreachable = 0xFFFFFF;
inline constexpr int32_t kDefaultSeedMetric = 20;
inline constexpr int kMaxRounds = 8;
inline constexpr int32_t kMinOwnAnswerInterval = 5;  // seconds
// A multi-access interface that starts running OSPF listens this long
// before it elects, unless a hello shows a backup already serving.
inline constexpr int32_t kWaitInterval = 40;  // seconds
// The shortest-path calculation waits this long after a change: one run
// for a burst of changes.
inline constexpr int kCalculationHoldMs = 2000;
inline const std::string kAllOspfRouters = "224.0.0.5";
inline const std::string kUpdate = "UPDATE";
inline const std::string kExchange = "EXCHANGE";
inline const std::string kAnswer = "ANSWER";
inline const std::string kBackbone = "0";
// Bits of Window_Tables::Ospf_Full_Logged.
inline constexpr uint8_t kFullNeighbours = 1;
inline constexpr uint8_t kFullDatabase = 2;

// The figures since the program started.
Lsa_Flood_Figures& figures();


// ---- The interfaces and the process (ospf.cpp)
int interface_total(const Device_Record& device);
int16_t interface_named(const Device_Record& device, const std::string& name);
void log_full_once(frmDocument& window, uint8_t table, const char* label);
std::string network_of(const std::string& address, const std::string& mask);
bool line_up(const Interface_Record& port);
// An interface that takes part in OSPF now: covered by a statement, in an
// area, its line up.
bool running(const Interface_Record& port);
bool loopback(const Interface_Record& port);
// A frame-relay interface (or a sub-interface of one) reaches each
// neighbour over its own circuit: spokes hear the hub but not one another.
// A multipoint one is a multi-access network all the same: the hub, as its
// designated router, describes it to every spoke.
bool frame_relay(const Device_Record& device, const Interface_Record& port);
bool point_to_point(const Device_Record& device, const Interface_Record& port);
int32_t link_cost(const Interface_Record& port);
// Stub areas (and totally stubby NSSAs) get a default route from their
// border router; areas without "no-summary" get the summaries besides.
bool gets_default(const std::string& area_type);
bool takes_summaries(const std::string& area_type);
bool takes_externals(const std::string& area_type);
int32_t now_seconds(frmDocument& window);
int32_t age_of(const Held_Lsa& held, int32_t now);
Lsa_Key key_of(const Ospf_Lsa& lsa);
// Whether `a` is a newer instance than `b`.
bool newer(const Ospf_Lsa& a, int32_t a_age, const Ospf_Lsa& b, int32_t b_age);
// The neighbours with which the router is adjacent on the interface: heard
// there, in the interface's area; on a multi-access link only the DR and
// the BDR are adjacent with everyone.
std::vector<const Ospf_Neighbor_Record*> adjacent_on(const Device_Record& device, const Interface_Record& port);
std::vector<std::string> own_areas(const Device_Record& device);
std::string area_type_of(const Device_Record& device, const std::string& area);
const Redistribution_Record* ospf_redistribution(const Device_Record& device);
// The window's process; a new one when the record was reset beneath it (a
// reload starts from a factory record: the router restarts with an empty
// database and learns it again from its neighbours).
Ospf_Process& process_of(frmDocument& window);

// ---- The rounds (ospf.cpp)
void teardown(frmDocument& window);
// Neighbours, own advertisements, the calculation and the routes, until
// nothing the flooding brought back asks for another round. A call made
// while a round runs (from a packet that came back meanwhile) only asks for
// another round.
void bring_up_to_date(frmDocument& window);
// Deferred sends wait in the window's queue; none is ever dropped for want
// of room. The hello receiver keeps a waiting equal request as it is; the
// LSA receiver re-arms a waiting equal request (one run after a burst of
// packets).
enum class Placing { keep_waiting, rearm_equal };
void place_pending(frmDocument& window, const std::string& request, int delay, Placing how);
// Requests of types 4 and 5 run no more than the others do: they take a
// place only in an empty queue.
void place_packetless(frmDocument& window, const std::string& request, int delay);

// ---- Neighbours, the election and the database exchange (ospf_neighbours.cpp)
// Neighbours on an interface that is down or no longer runs OSPF are gone
// at once; a new adjacent neighbour gets the router's database.
void exchange_databases(frmDocument& window);
// The election on interface n, once its wait is over. An interface that
// stops running OSPF forgets its DR and BDR and waits again when it comes
// back.
void elect_on(frmDocument& window, int16_t n);
void elect_everywhere(frmDocument& window);

// ---- The link-state database, flooding and ageing (ospf_database.cpp)
void send_bundle(frmDocument& window, int16_t n, const std::string& subtype, std::shared_ptr<Ospf_Lsa_Bundle> bundle);
// The designated router of a frame-relay multipoint network passes what it
// takes in from one spoke back out of the same interface: the other spokes
// hear only the hub.
bool floods_back(const Device_Record& device, const Interface_Record& port);
// Whether the advertisement floods through the interface.
bool in_scope(const Ospf_Lsa& lsa, const Interface_Record& port);
// Floods the advertisements out of every interface whose scope takes them
// and that has an adjacent neighbour, but the one they came in by.
void flood(frmDocument& window, const std::vector<Ospf_Lsa>& lsas, int16_t except);
// The held advertisements that flood through the interface, at their
// current age.
std::vector<Ospf_Lsa> database_for(frmDocument& window, const Interface_Record& port);
void write_view(frmDocument& window);
// Takes the advertisement in as the router's own: a new instance when its
// body changed, it is not held yet or it is due for refreshing; the new
// instance floods. `force` refreshes an unchanged one.
void originate(frmDocument& window, Ospf_Lsa lsa, bool force = false);
// Withdraws an own advertisement: it floods at the maximum age and leaves.
void flush(frmDocument& window, const Lsa_Key& key);
// Makes the router's own advertisements of the given types exactly the
// wanted ones: new or changed ones originate, the others are withdrawn.
void own_set(frmDocument& window, const std::vector<Ospf_Lsa>& wanted, std::initializer_list<int16_t> types);
// The router and network advertisements the router's links call for.
void originate_link_states(frmDocument& window);
void originate_summaries(frmDocument& window);
// The routes the router redistributes into OSPF, from its routing table.
void originate_externals(frmDocument& window);
// Advertisements that reached the maximum age leave; own ones are renewed
// before that.
void age_database(frmDocument& window);

// ---- The shortest paths and the routes (ospf_routes.cpp)
// Every area's shortest paths, then the summaries' and the externals'
// routes: the routes the router should hold.
void calculate(frmDocument& window);
// The candidate list holds exactly the planned OSPF routes: others leave,
// the new ones are offered, and with `refresh` every planned one (which
// keeps their age young).
void install_routes(frmDocument& window, bool refresh = true);
// The calculation and the routes a second after the first change asked for
// them, once for however many changes come meanwhile.
void calculate_when_due(frmDocument& window);

}  // namespace ospf
}  // namespace routing
