#include "simulator/routing/lost_routes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

// Answers can bring news that raises questions again; the rounds are few in
// any lab, and bounded whatever happens.
constexpr int kAnswerRounds = 4;

bool still_usable(Device_Record& device, const Vector_Path& path) {
    const int16_t slash = text::to_i16(path.Slash_Mask).value_or(-1);
    const std::string key = Candidate_Route_Index::key(path.Admin_Dist, path.Network, slash, path.Out_Interface);
    for (const int index : device.Candidate_Index.find(device.Candidate_Routes, device.Candidate_Route_Count, key)) {
        const Route_Entry& route = device.Candidate_Routes[index];
        if (route.next_hop == path.Next_Hop && Interface_Carries_Routes(device, route.interface_number) &&
            !Is_Own_Address(device, route.next_hop))
            return true;
    }
    return false;
}

// The routes of other sources the router brings into the protocol now.
std::vector<Vector_Path> redistributed_paths(const Device_Record& device, const Vector_Protocol& protocol) {
    std::vector<Vector_Path> paths;
    if (protocol.redistributes == nullptr) return paths;
    for (const Route_Entry& route : protocol.redistributes(device))
        paths.push_back(
            {route.Admin_Dist, route.NET_PORTION, route.Slash_Mask, route.Out_Interface, route.next_hop, true});
    return paths;
}

std::vector<Vector_Path> paths_in_use(const Device_Record& device, const Vector_Protocol& protocol) {
    std::vector<Vector_Path> paths = redistributed_paths(device, protocol);
    const Equal_Cost_Paths equal(device);
    const int count = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& route = device.Routing_Table[k];
        if (!protocol.advertises(device, route)) continue;
        paths.push_back({route.Admin_Dist, route.NET_PORTION, route.Slash_Mask, route.Out_Interface, route.next_hop});
        // The equal-cost paths beside it are in use as well.
        for (const Route_Entry* other : equal.others(route))
            paths.push_back({other->Admin_Dist, other->NET_PORTION, other->Slash_Mask, other->Out_Interface,
                             other->next_hop});
    }
    return paths;
}

// Whether a candidate of the distance is one the protocol's neighbours gave.
bool is_protocols(const Vector_Protocol& protocol, int16_t distance) {
    return distance == protocol.distance || (protocol.external_distance != 0 && distance == protocol.external_distance);
}

// The neighbour's paths to the network on the interface leave, internal and
// external.
void withdraw_via(Device_Record& device, const Vector_Protocol& protocol, const std::string& next_hop,
                  const std::string& out_interface, const std::string& network) {
    Withdraw_Routes_Via(device, next_hop, out_interface, protocol.distance, network);
    if (protocol.external_distance != 0)
        Withdraw_Routes_Via(device, next_hop, out_interface, protocol.external_distance, network);
}

// Every path a neighbour gave for the network leaves: with its own path gone
// the router cannot tell which of them leads back through itself.
void forget_neighbours_paths(Device_Record& device, const Vector_Protocol& protocol, const std::string& network) {
    std::vector<std::pair<std::string, std::string>> given;
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (route.NET_PORTION == network && !route.next_hop.empty() && is_protocols(protocol, route.Admin_Dist))
            given.emplace_back(route.next_hop, route.Out_Interface);
    }
    for (const auto& [next_hop, out_interface] : given)
        withdraw_via(device, protocol, next_hop, out_interface, network);
}

// Sends the update out of interface i, keeping the packet being delivered
// when this runs: the news can go out in the middle of a reception.
void send_keeping_packet(frmDocument& window, const Vector_Protocol& protocol, int16_t i, const Packet_Record& update) {
    Strovan_State& state = window.State();
    const auto saved = std::make_unique<Packet_Record>(state.Current_Packet());
    protocol.send(window, i, update);
    state.Current_Packet() = *saved;
}

// The routes go out of interface i in as many updates as they fill.
void send_routes(frmDocument& window, const Vector_Protocol& protocol, int16_t i, const Packet_Record& header,
                 const std::vector<Route_Entry>& routes) {
    Send_Split_Updates(header, routes, Redistributed{},
                       [&](const Packet_Record& update) { send_keeping_packet(window, protocol, i, update); });
}

void send_unreachable(frmDocument& window, const Vector_Protocol& protocol, const std::vector<Vector_Path>& lost) {
    const std::set<std::string> none;
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= Interface_Total(window.Record); ++i) {
        if (!protocol.takes_part(window.Record, i)) continue;
        protocol.fill(window.Record, i, *header, routes, &none);
        for (const Vector_Path& path : lost) {
            Route_Entry& entry = routes.emplace_back();
            entry.NET_PORTION = path.Network;
            entry.Slash_Mask = path.Slash_Mask;
            entry.Route_Type = protocol.update_code;
            entry.metric = kUnreachableMetric;
            entry.Age = 1;
        }
        send_routes(window, protocol, i, *header, routes);
    }
}

// The metric of every network the protocol advertises now.
std::map<std::string, int32_t> metrics_in_use(const Device_Record& device, const Vector_Protocol& protocol) {
    std::map<std::string, int32_t> metrics;
    const int count = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& route = device.Routing_Table[k];
        if (protocol.advertises(device, route)) metrics[route.NET_PORTION] = route.metric;
    }
    return metrics;
}

// The networks go out with their paths now on every interface of the
// protocol, each interface's split horizon kept.
void send_news(frmDocument& window, const Vector_Protocol& protocol, const std::set<std::string>& news) {
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= Interface_Total(window.Record); ++i) {
        if (!protocol.takes_part(window.Record, i)) continue;
        protocol.fill(window.Record, i, *header, routes, &news);
        if (!routes.empty()) send_routes(window, protocol, i, *header, routes);
    }
}

// Compares the paths in use with those of the last look; the networks whose
// path is gone and that the router no longer reaches go out as unreachable,
// and those it reaches at another metric than before (a neighbour's path
// grew longer or shorter, a network came) go out with the new one, so that
// the neighbours need not wait for the next periodic update.
void settle(frmDocument& window, const Vector_Protocol& protocol) {
    Device_Record& device = window.Record;
    Vector_Protocol_State& kept = window.Tables.*protocol.state;
    if (!protocol.runs(device)) {
        kept = Vector_Protocol_State{};
        return;
    }
    std::vector<Vector_Path> gone;
    std::set<std::string> still_reached;
    const std::vector<Vector_Path> redistributed = redistributed_paths(device, protocol);
    for (const Vector_Path& path : kept.Paths) {
        const bool usable = path.Redistributed
                                ? std::find(redistributed.begin(), redistributed.end(), path) != redistributed.end()
                                : still_usable(device, path);
        if (!usable)
            gone.push_back(path);
        else
            still_reached.insert(path.Network);
    }
    if (!gone.empty()) {
        // A network that keeps one of its equal-cost paths is not lost: the
        // path left takes the traffic at once, and the neighbours' other
        // paths stay as they are.
        for (const Vector_Path& path : gone)
            if (still_reached.count(path.Network) == 0) forget_neighbours_paths(device, protocol, path.Network);
        Calculate_Routing_Table(device);
    }
    // Noted before anything is sent: the news may come back here at once.
    kept.Paths = paths_in_use(device, protocol);
    std::vector<Vector_Path> lost;
    for (const Vector_Path& path : gone) {
        const auto same_network = [&](const Vector_Path& other) { return other.Network == path.Network; };
        if (std::none_of(kept.Paths.begin(), kept.Paths.end(), same_network) &&
            std::none_of(lost.begin(), lost.end(), same_network))
            lost.push_back(path);
    }
    std::map<std::string, int32_t> metrics = metrics_in_use(device, protocol);
    std::set<std::string> news;
    for (const auto& [network, metric] : metrics) {
        const auto before = kept.Metrics.find(network);
        if (before == kept.Metrics.end() || before->second != metric) news.insert(network);
    }
    kept.Metrics = std::move(metrics);
    if (!lost.empty()) send_unreachable(window, protocol, lost);
    if (!news.empty()) send_news(window, protocol, news);
}

// Each router answers the networks it was asked about, on the interface the
// question came in by, with the path it has now; true when one had questions.
bool answer_queries(Strovan_State& state, const Vector_Protocol& protocol) {
    bool asked = false;
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int n = 1; n <= state.Devices_Loaded; ++n) {
        frmDocument* window = state.Device_Form(n);
        if (window == nullptr) continue;
        Vector_Protocol_State& kept = window->Tables.*protocol.state;
        if (kept.Queries.empty()) continue;
        asked = true;
        std::map<int16_t, std::set<std::string>> by_interface;
        for (const Vector_Query& query : kept.Queries) by_interface[query.Interface].insert(query.Network);
        kept.Queries.clear();
        if (!protocol.runs(window->Record)) continue;
        for (const auto& [r, networks] : by_interface) {
            if (!protocol.takes_part(window->Record, r)) continue;
            protocol.fill(window->Record, r, *header, routes, &networks);
            if (!routes.empty()) send_routes(*window, protocol, r, *header, routes);
        }
    }
    return asked;
}

}  // namespace

void Settle_Received_Update(frmDocument& window, const Vector_Protocol& protocol, int16_t r,
                            const Packet_Record& update) {
    Device_Record& device = window.Record;
    const std::string out_interface = device.Interfaces[r].Interface_Name;
    std::vector<std::string> asked;
    const int count = std::clamp<int>(update.Route_Count, 0, Packet_Record::kMaxRoutes);
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& entry = update.Routes[k];
        if (entry.metric != kUnreachableMetric) continue;
        withdraw_via(device, protocol, update.Source_IP, out_interface, entry.NET_PORTION);
        asked.push_back(entry.NET_PORTION);
    }
    if (!asked.empty()) Calculate_Routing_Table(device);
    settle(window, protocol);
    Vector_Protocol_State& kept = window.Tables.*protocol.state;
    for (const std::string& network : asked) kept.Queries.push_back({r, network});
}

void Settle_Lost_Routes(frmDocument& window) {
    settle(window, Eigrp_Vector());
    settle(window, Isis_Vector());
    Strovan_State& state = window.State();
    for (int round = 0; round < kAnswerRounds; ++round) {
        const bool eigrp = answer_queries(state, Eigrp_Vector());
        const bool isis = answer_queries(state, Isis_Vector());
        if (!eigrp && !isis) break;
    }
}

}  // namespace routing
