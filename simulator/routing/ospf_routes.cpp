#include "simulator/routing/ospf.h"

#include <functional>
#include <queue>
#include <unordered_map>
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
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_database.h"

namespace routing {
namespace ospf {

namespace {

// The router and network advertisements of one area as the vertices of a
// calculation: routers first, then networks (by their designated router's
// address, the newest advertisement of each), each looked up by its ID once
// per calculation; the shortest-path loop then works on vertex numbers.
struct Area_View {
    std::vector<const Ospf_Lsa*> vertices;
    std::size_t router_count = 0;
    std::unordered_map<std::string_view, int> routers;
    std::unordered_map<std::string_view, int> networks;

    int router(std::string_view id) const {
        const auto found = routers.find(id);
        return found == routers.end() ? -1 : found->second;
    }
    int network(std::string_view id) const {
        const auto found = networks.find(id);
        return found == networks.end() ? -1 : found->second;
    }
    bool is_network(int vertex) const { return static_cast<std::size_t>(vertex) >= router_count; }
};

void view_of(const Ospf_Process& p, int32_t now, const std::string& area, Area_View& view) {
    for (auto it = p.lsdb.lower_bound(Lsa_Key{1, area, "", ""}); it != p.lsdb.end(); ++it) {
        if (it->first.type != 1 || it->first.area != area) break;
        if (it->first.id != it->first.adv || age_of(it->second, now) >= kMaxAge) continue;
        view.routers.emplace(it->first.id, static_cast<int>(view.vertices.size()));
        view.vertices.push_back(&it->second.lsa);
    }
    view.router_count = view.vertices.size();
    for (auto it = p.lsdb.lower_bound(Lsa_Key{2, area, "", ""}); it != p.lsdb.end(); ++it) {
        if (it->first.type != 2 || it->first.area != area) break;
        if (age_of(it->second, now) >= kMaxAge) continue;
        const auto [at, added] = view.networks.emplace(it->first.id, static_cast<int>(view.vertices.size()));
        if (added) {
            view.vertices.push_back(&it->second.lsa);
        } else if (it->second.lsa.seq > view.vertices[static_cast<std::size_t>(at->second)]->seq) {
            view.vertices[static_cast<std::size_t>(at->second)] = &it->second.lsa;
        }
    }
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

// A network of the router itself is marked by a hop through no interface.
bool is_own(const Destination& d) { return !d.hops.empty() && d.hops[0].interface == 0; }

// A destination reached at cost with hops: the cheaper wins, equal costs
// keep every next hop. With `unless_own` a network of the router itself takes no offer.
void offer(std::map<Net_Key, Destination>& table, const Net_Key& key, int32_t cost, const std::vector<Hop>& hops,
           int32_t forward_cost = 0, bool unless_own = false) {
    if (hops.empty()) return;
    // One look-up: the destination is found or placed where it belongs.
    auto found = table.lower_bound(key);
    if (unless_own && found != table.end() && found->first == key && is_own(found->second)) return;
    if (found == table.end() || found->first != key) {
        found = table.emplace_hint(found, key, Destination{cost, forward_cost, hops});
        std::sort(found->second.hops.begin(), found->second.hops.end());
        return;
    }
    Destination& d = found->second;
    if (cost < d.cost || (cost == d.cost && forward_cost < d.forward_cost)) {
        d.cost = cost;
        d.forward_cost = forward_cost;
        d.hops = hops;
        std::sort(d.hops.begin(), d.hops.end());
        return;
    }
    if (cost == d.cost && forward_cost == d.forward_cost) merge_hops(d.hops, hops);
}

bool is_own(const std::map<Net_Key, Destination>& table, const Net_Key& key) {
    const auto found = table.find(key);
    return found != table.end() && is_own(found->second);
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
    Area_View view;
    view_of(p, now, area, view);
    const int root = view.router(p.router_id);
    if (root < 0) return result;

    // The nearest tentative vertex comes off a heap (stale entries are
    // skipped), so a calculation grows as n log n with the area. At equal
    // cost a network comes off before a router: its routers are reached
    // through it at no further cost and must still take its next hops.
    enum : char { kUnseen, kTentative, kDone };
    const std::size_t total = view.vertices.size();
    std::vector<char> state(total, kUnseen);
    std::vector<Reach> reach_of(total);
    std::vector<char> attached(total, 0);  // transit networks the root is on
    std::vector<int> done_order;
    done_order.reserve(total);
    struct Queued {
        int32_t cost;
        bool router;
        int vertex;
        bool operator>(const Queued& other) const {
            if (cost != other.cost) return cost > other.cost;
            return router > other.router;
        }
    };
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> nearest;
    // The hops are copied only when the offer is taken.
    const auto relax = [&](int vertex, int32_t cost, const std::vector<Hop>& hops) {
        const std::size_t v = static_cast<std::size_t>(vertex);
        if (state[v] == kDone || hops.empty()) return;
        Reach& reach = reach_of[v];
        if (state[v] == kUnseen || cost < reach.cost) {
            state[v] = kTentative;
            reach.cost = cost;
            reach.hops = hops;
            nearest.push({cost, !view.is_network(vertex), vertex});
        } else if (cost == reach.cost) {
            merge_hops(reach.hops, hops);
        }
    };
    state[static_cast<std::size_t>(root)] = kDone;
    done_order.push_back(root);
    int current = root;
    while (true) {
        // The vertex's own reach is not touched while its links are relaxed:
        // no vertex links to itself, and a done one takes no offers.
        const Reach& reach = reach_of[static_cast<std::size_t>(current)];
        const bool at_root = current == root;
        const Ospf_Lsa& lsa = *view.vertices[static_cast<std::size_t>(current)];
        if (!view.is_network(current)) {
            const std::string& rid = lsa.id;
            for (const Ospf_Link& link : lsa.links) {
                if (link.kind == Ospf_Link::kPointToPoint) {
                    const int far = view.router(link.id);
                    if (far < 0 || !lists_link(*view.vertices[static_cast<std::size_t>(far)], Ospf_Link::kPointToPoint, rid))
                        continue;
                    if (!at_root) {
                        relax(far, reach.cost + link.cost, reach.hops);
                        continue;
                    }
                    std::vector<Hop> hops;
                    const int16_t out = [&] {
                        for (int i = 1; i <= interface_total(device); ++i)
                            if (device.Interfaces[i].Ip_Address == link.data) return static_cast<int16_t>(i);
                        return int16_t{0};
                    }();
                    if (out == 0) continue;
                    for (const Ospf_Neighbor_Record* nb : adjacent_on(device, device.Interfaces[out]))
                        if (nb->Neighbor_Id == link.id) hops.push_back({out, nb->Interface_Address});
                    relax(far, reach.cost + link.cost, hops);
                } else if (link.kind == Ospf_Link::kTransit) {
                    const int net = view.network(link.id);
                    if (net < 0) continue;
                    const std::vector<std::string>& on = view.vertices[static_cast<std::size_t>(net)]->attached;
                    if (std::find(on.begin(), on.end(), rid) == on.end()) continue;
                    if (!at_root) {
                        relax(net, reach.cost + link.cost, reach.hops);
                        continue;
                    }
                    std::vector<Hop> hops;
                    for (int i = 1; i <= interface_total(device); ++i)
                        if (device.Interfaces[i].Ip_Address == link.data) hops.push_back({static_cast<int16_t>(i), ""});
                    attached[static_cast<std::size_t>(net)] = 1;
                    relax(net, reach.cost + link.cost, hops);
                }
            }
        } else {
            const std::string& dr = lsa.id;
            const bool on_it = attached[static_cast<std::size_t>(current)] != 0;
            for (const std::string& rid : lsa.attached) {
                const int router = view.router(rid);
                if (router < 0) continue;
                const Ospf_Link* back = nullptr;
                for (const Ospf_Link& link : view.vertices[static_cast<std::size_t>(router)]->links)
                    if (link.kind == Ospf_Link::kTransit && link.id == dr) back = &link;
                if (back == nullptr) continue;
                if (!on_it) {
                    relax(router, reach.cost, reach.hops);
                    continue;
                }
                std::vector<Hop> hops = reach.hops;
                for (Hop& hop : hops) hop.address = back->data;
                relax(router, reach.cost, hops);
            }
        }
        int next = -1;
        while (!nearest.empty() && next < 0) {
            const Queued top = nearest.top();
            nearest.pop();
            const std::size_t v = static_cast<std::size_t>(top.vertex);
            if (state[v] == kTentative && reach_of[v].cost == top.cost) next = top.vertex;
        }
        if (next < 0) break;
        current = next;
        state[static_cast<std::size_t>(current)] = kDone;
        done_order.push_back(current);
    }

    // The destinations: every stub link of a reached router, every transit
    // network; the router's own at the cost of its own link.
    for (const int vertex : done_order) {
        Reach& reach = reach_of[static_cast<std::size_t>(vertex)];
        const Ospf_Lsa& lsa = *view.vertices[static_cast<std::size_t>(vertex)];
        if (!view.is_network(vertex)) {
            const bool own = vertex == root;
            for (const Ospf_Link& link : lsa.links) {
                if (link.kind != Ospf_Link::kStub) continue;
                const Net_Key key{link.id, link.data};
                if (own) {
                    // The router's own network: no route, but its summary
                    // carries the link's cost.
                    own_network(result.networks, key, link.cost);
                    continue;
                }
                offer(result.networks, key, reach.cost + link.cost, reach.hops, 0, true);
            }
            // The reach is not needed past here: it moves into the result.
            if (!own) {
                result.routers[lsa.id] = std::move(reach);
                if (lsa.boundary) result.boundary[lsa.id] = true;
            }
        } else {
            const Net_Key key{network_of(lsa.id, lsa.mask), lsa.mask};
            if (attached[static_cast<std::size_t>(vertex)] != 0) {
                own_network(result.networks, key, reach.cost);
                continue;
            }
            offer(result.networks, key, reach.cost, reach.hops, 0, true);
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

bool is_ospf_code(const std::string& code) { return !code.empty() && code[0] == 'O'; }

}  // namespace

void calculate(frmDocument& window) {
    Device_Record& device = window.Record;
    Ospf_Process& p = process_of(window);
    const int32_t now = now_seconds(window);
    ++figures().calculations;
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
    // Nearly every network of an area has the same mask: the prefix length
    // of the last one read is kept.
    std::string last_mask;
    int16_t last_slash = 0;
    const auto plan = [&](const Net_Key& key, const Destination& d, const std::string& code) {
        for (const Hop& hop : d.hops) {
            if (hop.interface == 0 || hop.address.empty()) continue;
            if (key.second != last_mask || last_mask.empty()) {
                last_mask = key.second;
                last_slash = ip_routines::Return_Subnet_Slash(std::string_view(key.second));
            }
            routes.push_back({key.first, last_slash, code, d.cost, hop});
        }
    };
    static const std::string intra_area = "O";
    if (p.areas.size() == 1) {
        // One area: its networks are the choice, in their order.
        for (const auto& [key, d] : p.areas.begin()->second.networks)
            if (!is_own(d)) plan(key, d, intra_area);
    } else {
        std::map<Net_Key, Destination> chosen;
        for (const auto& [area, result] : p.areas) {
            for (const auto& [key, d] : result.networks) {
                if (is_own_network(p.areas, key)) continue;
                const auto found = chosen.find(key);
                if (found == chosen.end() || d.cost < found->second.cost) {
                    chosen[key] = d;
                } else if (d.cost == found->second.cost) {
                    merge_hops(found->second.hops, d.hops);
                }
            }
        }
        for (const auto& [key, d] : chosen) plan(key, d, intra_area);
    }
    for (const auto& [key, d] : p.inter_area) plan(key, d, "O IA");
    for (const auto& [key, d] : external) plan(key, d, "O E2");
    p.routes = std::move(routes);
}

void install_routes(frmDocument& window, bool refresh) {
    Device_Record& device = window.Record;
    const Ospf_Process& p = process_of(window);
    const auto out_name = [&](const Planned_Route& route) -> const std::string& {
        static const std::string none;
        return device.Interfaces.in_range(route.hop.interface) ? device.Interfaces[route.hop.interface].Interface_Name
                                                               : none;
    };
    // The planned routes by network; a candidate is planned when one of
    // them matches it in every part.
    // The planned routes of each network are chained in plan order: the
    // first of the chain by network, the next of each.
    constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    std::unordered_map<std::string_view, std::size_t> by_network;
    by_network.reserve(p.routes.size());
    std::vector<std::size_t> next_planned(p.routes.size(), kEnd);
    for (std::size_t k = p.routes.size(); k-- > 0;) {
        std::size_t& first = by_network.try_emplace(p.routes[k].network, kEnd).first->second;
        next_planned[k] = first;
        first = k;
    }
    std::vector<bool> present(p.routes.size(), false);
    const auto planned_as = [&](const Route_Entry& route) -> std::ptrdiff_t {
        const auto found = by_network.find(route.NET_PORTION);
        if (found == by_network.end()) return -1;
        for (std::size_t k = found->second; k != kEnd; k = next_planned[k]) {
            const Planned_Route& planned = p.routes[k];
            if (planned.code == route.Route_Type && planned.metric == route.metric &&
                planned.hop.address == route.next_hop && out_name(planned) == route.Out_Interface &&
                std::to_string(planned.slash) == route.Slash_Mask)
                return static_cast<std::ptrdiff_t>(k);
        }
        return -1;
    };
    // The OSPF candidates that are no longer planned leave in one pass; the
    // others keep their order.
    bool changed = false;
    const int count = device.Candidate_Route_Count;
    if (count >= 0 && count <= device.Candidate_Routes.last()) {
        // Where each candidate moves to (0: it left), so that the candidate
        // index follows the list instead of being rebuilt.
        std::vector<int> moved_to(static_cast<std::size_t>(count) + 1, 0);
        int kept = 0;
        for (int i = 1; i <= count; ++i) {
            Route_Entry& route = device.Candidate_Routes[i];
            if (is_ospf_code(route.Route_Type)) {
                const std::ptrdiff_t k = planned_as(route);
                if (k < 0) {
                    changed = true;
                    continue;
                }
                present[static_cast<std::size_t>(k)] = true;
            }
            ++kept;
            moved_to[static_cast<std::size_t>(i)] = kept;
            if (kept != i) device.Candidate_Routes[kept] = std::move(route);
        }
        for (int i = kept + 1; i <= count; ++i) device.Candidate_Routes[i] = Route_Entry{};
        device.Candidate_Route_Count = static_cast<int16_t>(kept);
        if (changed) device.Candidate_Index.compacted(moved_to, static_cast<int16_t>(kept));
    }
    const int16_t before = device.Candidate_Route_Count;
    for (std::size_t k = 0; k < p.routes.size(); ++k) {
        const Planned_Route& route = p.routes[k];
        if (!device.Interfaces.in_range(route.hop.interface)) continue;
        if (!refresh && present[k]) continue;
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
    // RIP tells at once of an OSPF route it redistributed and lost.
    if (changed) Announce_Rip_Losses(window);
}

void calculate_when_due(frmDocument& window) {
    Ospf_Process& p = process_of(window);
    if (!p.calculate) return;
    if (p.calculation_released) {
        p.calculation_released = false;
        p.calculate = false;
        const std::vector<Planned_Route> before = std::move(p.routes);
        calculate(window);
        // The table is touched only when the routes changed; the periodic
        // offer keeps unchanged ones young.
        if (p.routes != before) install_routes(window, false);
        return;
    }
    if (p.calculation_timer != 0) return;
    p.timers = &window.State().Timers;
    frmDocument* const owner = &window;
    const Ospf_Process* const mine = &p;
    p.calculation_timer = p.timers->start(kCalculationHoldMs, [owner, mine] {
        const std::shared_ptr<Ospf_Process> held = owner->Tables.Ospf;
        if (held.get() != mine) return;
        held->timers->stop(held->calculation_timer);
        held->calculation_timer = 0;
        held->calculation_released = true;
        bring_up_to_date(*owner);
    });
}

}  // namespace ospf
}  // namespace routing
