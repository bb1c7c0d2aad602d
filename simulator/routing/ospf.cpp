/*
 * Keeps a router's OSPF process in step with its device record. The usability pass marks
 * interfaces with their area and area type, and then it, the deferred requests and the route
 * refresh all end in bring_up_to_date, which repeats election, exchange, origination and
 * calculation until nothing asks for more. The process object hangs on the window. Its busy flag
 * makes a nested call leave only a note in again, so rounds never run inside one another. When
 * OSPF is off, the same entry points lead to teardown instead. The small helpers at the top hold
 * the rules on interfaces, areas and ages.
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
#include "simulator/routing/redistribution.h"
#include "simulator/routing/router_id.h"

namespace routing {
namespace ospf {

// Physical and logical interfaces share one array counted from 1. The sum is capped at the array's
// last index, so loops up to it stay in range.
int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

// Gives 0 when no interface has the name; 0 is never a match, since the search starts at 1.
int16_t interface_named(const Device_Record& device, const std::string& name) {
    for (int k = 1; k <= interface_total(device); ++k)
        if (device.Interfaces[k].Interface_Name == name) return static_cast<int16_t>(k);
    return 0;
}

// Each table has its own bit in Ospf_Full_Logged, so a full table is logged once per window while
// its bit stays set, however often an insertion fails.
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

// Stricter than Ospf_Enabled alone: that flag stays set on an interface whose line is down.
bool running(const Interface_Record& port) {
    return is_true(port.Ospf_Enabled) && !port.Ospf_Area.empty() && line_up(port);
}

bool loopback(const Interface_Record& port) { return port.Media == "LOOPBACK"; }

bool frame_relay(const Device_Record& device, const Interface_Record& port) { return Ospf_Frame_Relay(device, port); }

bool point_to_point(const Device_Record& device, const Interface_Record& port) {
    return Ospf_Point_To_Point(device, port);
}

// A cost of 0 or less counts as 1, so every link adds to the length of a path.
int32_t link_cost(const Interface_Record& port) { return std::max<int32_t>(1, port.Ospf_Cost); }

// A plain "NSSA" area is left out and gets no default; only its no-summary form does.
bool gets_default(const std::string& area_type) {
    return area_type == "STUB" || area_type == "STUBNO-SUMMARY" || area_type == "NSSANO-SUMMARY";
}

bool takes_summaries(const std::string& area_type) { return area_type.find("NO-SUMMARY") == std::string::npos; }

bool takes_externals(const std::string& area_type) { return area_type.empty(); }

int32_t now_seconds(frmDocument& window) { return window.State().Seconds_Count; }

// The age on arrival plus the seconds held since, capped at kMaxAge. A copy that came with age 100
// at second 50 is 130 old at second 80. If the clock reads earlier than the installation, the
// elapsed time counts as 0.
int32_t age_of(const Held_Lsa& held, int32_t now) {
    const int32_t elapsed = std::max<int32_t>(0, now - held.installed);
    return std::min(kMaxAge, held.lsa.age + elapsed);
}

// Sequence number and age stay out of the key, so an old and a new copy of one advertisement share
// it and can be compared.
Lsa_Key key_of(const Ospf_Lsa& lsa) { return {lsa.type, lsa.area, lsa.id, lsa.adv}; }

// The higher sequence number wins whatever the ages. At equal numbers, a is newer only when it has
// reached kMaxAge and b has not, which lets a withdrawal displace the live copy. Two equal copies
// give false both ways.
bool newer(const Ospf_Lsa& a, int32_t a_age, const Ospf_Lsa& b, int32_t b_age) {
    if (a.seq != b.seq) return a.seq > b.seq;
    return a_age >= kMaxAge && b_age < kMaxAge;
}

// The pointers lead into the device record's own neighbour table, so they must not be kept across
// a change to that table.
std::vector<const Ospf_Neighbor_Record*> adjacent_on(const Device_Record& device, const Interface_Record& port) {
    std::vector<const Ospf_Neighbor_Record*> found;
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Name != port.Interface_Name || nb.Area != port.Ospf_Area || nb.Neighbor_Id.empty()) continue;
        if (!Ospf_Adjacent(device, port, nb)) continue;
        found.push_back(&r.Ospf_Neighbors[j]);
    }
    return found;
}

// Lists each area once, in interface order. Line state is not asked, so an area whose interfaces
// are all down is still listed.
std::vector<std::string> own_areas(const Device_Record& device) {
    std::vector<std::string> areas;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled) || port.Ospf_Area.empty()) continue;
        if (std::find(areas.begin(), areas.end(), port.Ospf_Area) == areas.end()) areas.push_back(port.Ospf_Area);
    }
    return areas;
}

// Empty means either an area without a special type or an area no enabled interface is in; the
// caller cannot tell them apart.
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

// A process that has written view rows while the record now shows none belongs to a record that
// was reset, so it is dropped and a fresh one made. A busy process is kept, because a round up the
// call stack still works on it.
Ospf_Process& process_of(frmDocument& window) {
    std::shared_ptr<Ospf_Process>& held = window.Tables.Ospf;
    if (held && !held->busy && held->view_rows > 0 && window.Record.Routing.Ospf_Lsa_Count == 0) held.reset();
    if (!held) held = std::make_shared<Ospf_Process>();
    return *held;
}

// ---- The rounds --------------------------------------------------------------------

void teardown(frmDocument& window) {
    // This copy of the pointer keeps the object alive after the window lets go of it below, since
    // p refers to it until the end.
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
    // The keys are gathered before the first flush, so the database is not being iterated while
    // flush works on it.
    std::vector<Lsa_Key> own;
    for (const auto& [key, lsa] : p.lsdb)
        if (key.adv == p.router_id) own.push_back(key);
    for (const Lsa_Key& key : own) flush(window, key);
    // Installing an empty route set is what takes the process's routes out.
    p.routes.clear();
    install_routes(window);
    Routing_Record& r = window.Record.Routing;
    // The rows are blanked before the count is zeroed, because the count bounds the loop.
    for (int j = 1; j <= std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors); ++j)
        r.Ospf_Neighbors[j] = Ospf_Neighbor_Record{};
    r.Ospf_Neighbor_Count = 0;
    for (int d = 1; d <= std::clamp<int>(r.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas); ++d)
        r.Ospf_Database[d] = Ospf_Lsa_Record{};
    r.Ospf_Lsa_Count = 0;
    window.Tables.Ospf.reset();
    // A process started again takes its ID afresh (a loopback added
    // meanwhile counts), unless BGP still goes by it.
    if (!is_true(r.Bgp_Enabled)) window.Record.Ospf_Router_Id.clear();
}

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
        // Cleared at the start of the round, so that any request made during it is still seen at
        // the end. kMaxRounds bounds the loop should requests keep coming.
        p.again = false;
        Find_Ospf_Router_ID(device);
        if (device.Ospf_Router_Id != p.router_id) {
            // A new router ID: what was originated under the old one goes.
            std::vector<Lsa_Key> old;
            for (const auto& [key, lsa] : p.lsdb)
                if (!p.router_id.empty() && key.adv == p.router_id) old.push_back(key);
            for (const Lsa_Key& key : old) flush(window, key);
            p.router_id = device.Ospf_Router_Id;
            p.exchanged.clear();
            p.own.clear();
            // Advertisements already held under the new ID, such as those learnt back from
            // neighbours, count as the router's own from here on.
            for (const auto& [key, held] : p.lsdb)
                if (key.adv == p.router_id) p.own.insert(key);
        }
        // Without a router ID nothing can be originated; leaving by break still clears busy and
        // writes the view.
        if (p.router_id.empty()) break;
        elect_everywhere(window);
        exchange_databases(window);
        originate_link_states(window);
        // Calculated before the summaries and externals, so they start from this round's routes,
        // and again after them to take in what they changed.
        calculate_when_due(window);
        originate_summaries(window);
        originate_externals(window);
        calculate_when_due(window);
        if (!p.again) break;
    }
    p.busy = false;
    write_view(window);
}

void place_pending(frmDocument& window, const std::string& request, int delay, Placing how) {
    std::vector<Pending_Lsa>& queue = window.Tables.Pending_Lsas;
    // Kept as a sum past 32767: the layer-2 timer reads it where the
    // counter will be after its wrap.
    const int32_t due = int32_t{window.State().Tick_Count} + delay;
    // With rearm_equal, an equal request gets the new due time: "LSA2:3" placed at tick 100 with
    // delay 5 is due at 105, and asked again at 103 it moves to 108. Otherwise the waiting one
    // keeps 105 and the new one is dropped, unless the waiting one is already running; then a
    // second is queued.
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

void place_packetless(frmDocument& window, const std::string& request, int delay) {
    // Any waiting request, whatever its text, is enough to drop this one.
    if (!window.Tables.Pending_Lsas.empty()) return;
    place_pending(window, request, delay, Placing::rearm_equal);
}

}  // namespace ospf

using namespace ospf;

// ---- Usability and deferred sends ----------------------------------------------------

void OSPF_USABILITY_Function(frmDocument& window) {
    Device_Record& device = window.Record;
    const Routing_Record& r = device.Routing;
    if (!is_true(r.Ospf_Enabled)) {
        teardown(window);
        return;
    }
    Find_Ospf_Router_ID(device);
    const int statements = std::clamp<int>(r.Ospf_Network_Count, 0, Routing_Record::kMaxNetworks);
    for (int i = 1; i <= interface_total(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        // Cleared first, so an interface whose network statement was removed leaves OSPF.
        // Ospf_Area keeps its old value then, so it means something only together with this flag.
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
        // Comparing with the first area found is enough: areas 0, 0, 1 make a border router at the
        // third interface.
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

    // Ageing comes first, so the rounds work on a database with current ages.
    age_database(window);
    bring_up_to_date(window);
}

void Execute_Wait_Timer(frmDocument& window, const std::string& request) {
    int16_t type = 0;
    std::string prefix;
    // "LSA3: 4" gives type 3 and interface 4. The search does not ask for the colon but the prefix
    // to erase has it, so "LSA3 4" finds a type, fails as a number and is logged.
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
    // A request naming none of the types 2 to 5 comes here. Logical interfaces follow the physical
    // ones in the array, and the first usable one is enough, since a single send brings the whole
    // router up to date.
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
    // The interface number is only checked for range; the update covers every area and interface.
    if (n < 1 || !device.Interfaces.in_range(n)) return;
    bring_up_to_date(window);
}

void Add_OSPF_Routes(frmDocument& window) {
    if (!is_true(window.Record.Routing.Ospf_Enabled)) {
        teardown(window);
        return;
    }
    bring_up_to_date(window);
    // Fetched after the update, which may have replaced the process. If it is busy, this call came
    // from inside a round, and the routes are left to that round.
    Ospf_Process& p = process_of(window);
    if (!p.busy) install_routes(window);
}

}  // namespace routing
