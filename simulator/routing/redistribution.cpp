/*
 * Works out which candidate routes of a router a routing process passes on as its own, and adds
 * them to outgoing updates. A process's settings are found by its code and boiled down to a string
 * of source letters; each candidate is then tested against those letters, with extra rules for
 * connected networks. Redistributed_Routes rewrites the chosen routes for one interface, and
 * Append_Redistributed copies a slice of them into an update after its own routes.
 * Redistributed_Candidates applies the same test without the rewriting, so that RIP can notice
 * when a redistributed network is lost. The access-list and wildcard tests serve the distance
 * setting.
 */
#include "simulator/routing/redistribution.h"

#include <algorithm>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/rip_protocol.h"

namespace routing {

namespace {

std::string two_digits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// HH:MM:SS of the device's clock now.
std::string clock_time(const Device_Record& device, int16_t tick_count) {
    const Clock_Record& clock = device.Clock;
    // The time the clock was set plus the time since, wrapped at midnight: set to 23:59:50 and
    // read 15 seconds later it gives 86405 % 86400 = 5, or 00:00:05. A negative total reads as
    // 00:00:00.
    const long long total = clock.Hour * 3600LL + clock.Minute * 60LL + clock.Second +
                            platform::elapsed_ticks(clock.Set_Stamp, tick_count);
    const long long of_day = total >= 0 ? total % 86400 : 0;
    return two_digits(of_day / 3600) + ":" + two_digits(of_day % 3600 / 60) + ":" + two_digits(of_day % 60);
}

// The default route RIP originates, as the first redistributed entry of the
// update leaving by the interface: metric 1, counted as one hop.
Route_Entry default_route(const Interface_Record& port, int16_t interface_number) {
    Route_Entry route;
    route.NET_PORTION = "0.0.0.0";
    route.Slash_Mask = "0";
    route.Route_Type = "R";
    // The same distance as kRipDistance. When the update has no routes of its own, this entry is
    // its first, and the redistributed ones without a typed distance take 120 from it.
    route.Admin_Dist = 120;
    route.metric = 1;
    route.Out_Interface = port.Interface_Name;
    route.out_interface_IP = port.Ip_Address;
    route.interface_number = interface_number;
    route.Out_Interface_Number = interface_number;
    return route;
}

}  // namespace

bool Address_Matches_Wildcard(const std::string& address, const std::string& base, const std::string& wildcard) {
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(base)) ||
        !ip_routines::Is_IP_Valid(std::string_view(wildcard))) {
        return false;
    }
    const double mask = ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(wildcard));
    return ip_routines::Wildcard_NAND(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(address)),
                                      mask) ==
           ip_routines::Wildcard_NAND(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(base)), mask);
}


bool Standard_Access_List_Allows(frmDocument& window, int16_t, const std::string& address,
                                 const std::string& list_number) {
    Device_Record& device = window.Record;
    const std::optional<int16_t> number = text::to_i16(text::trim_blanks(list_number));
    // A list number that cannot be read permits nothing.
    if (!number) return false;
    const int lists = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    for (int k = 1; k <= lists; ++k) {
        const Access_List_Record& list = device.Access_Lists[k];
        // The first list with the number is the only one consulted; if it is not a standard list,
        // the address is refused without looking further.
        if (list.Number != *number) continue;
        if (list.List_Type != "STANDARD") return false;
        const int entries = std::min<int>(list.Entry_Count, Access_List_Record::kMaxEntries);
        for (int j = 1; j <= entries; ++j) {
            // Entries are tried in order and the first match decides, so a broad entry placed
            // early hides the narrower ones after it.
            if (!Address_Matches_Wildcard(address, list.Entry_Source[j], list.Entry_Source_Wildcard[j])) continue;
            // Any action other than the exact word "PERMIT" denies.
            const bool permit = list.Entry_Action[j] == "PERMIT";
            if (is_true(list.Entry_Log[j])) {
                window.output_text("\r\n" + clock_time(device, window.State().Tick_Count) +
                                   ":  %SEC-6-IPACCESSLOGDP: list " + list_number + (permit ? " permitted " : " denied ") +
                                   address + " 1 packet");
            }
            return permit;
        }
        // The list exists but no entry matched: the implicit deny at the end of an access list.
        return false;
    }
    return false;
}

int16_t Check_Route_Map_on_Interface(frmDocument& window, int16_t, const std::string& map_name) {
    for (int k = 1; k <= Device_Record::kRouteMapLast; ++k) {
        // The name must match exactly, case included; slots count from 1, which leaves 0 free to
        // mean none.
        if (window.Record.Route_Maps[k].Map_Name == map_name) return static_cast<int16_t>(k);
    }
    return 0;
}

std::string Redistributed_Sources(const Redistribution_Record& entry, const std::string& code) {
    std::string sources;
    for (int p = 1; p <= Redistribution_Record::kMaxRedistributed; ++p) {
        // Empty slots are passed over, and so is the process's own code, since a process does not
        // redistribute itself. For code "R" with "O" and "R" listed and static routes on, the
        // result is "OS".
        const std::string& protocol = entry.Redistribute_Protocols[p];
        if (!protocol.empty() && protocol != code) sources += protocol;
    }
    if (is_true(entry.Redistribute_Static)) sources += "S";
    if (is_true(entry.Redistribute_Connected)) sources += "C";
    return sources;
}

bool Protocol_Covers_Interface(const Device_Record& device, char code, const Interface_Record& port) {
    const Routing_Record& r = device.Routing;
    const std::string& address = port.Ip_Address;
    // Case matters: 'I' is IGRP and 'i' is IS-IS. RIP, IGRP and EIGRP go by the classful network
    // of the address, while OSPF and IS-IS go by a flag on the interface itself. Letters such as
    // 'S' and 'C' run on no interface and fall to the default.
    switch (code) {
        case 'R': return is_true(r.Rip_Enabled) && Rip_Covers(r, address);
        case 'I': return is_true(r.Igrp_Enabled) && Classful_List_Covers(r.Igrp_Networks, r.Igrp_Network_Count, address);
        case 'D':
            return is_true(r.Eigrp_Enabled) && Classful_List_Covers(r.Eigrp_Networks, r.Eigrp_Network_Count, address);
        case 'O': return is_true(port.Ospf_Enabled);
        case 'i': return is_true(r.Isis_Enabled) && is_true(port.Ip_Router_Isis);
        default: return false;
    }
}

bool Redistribution_Takes(const Device_Record& device, const std::string& sources, const std::string& code,
                          const Route_Entry& route) {
    if (route.Route_Type.empty() || Is_Possibly_Down(route)) return false;
    const bool connected = route.Route_Type == "C";
    // Only the first letter of the route's type counts, so a longer type beginning with "O" is
    // taken wherever "O" is a source. Connected routes go on to the interface tests below.
    if (!connected) return sources.find(route.Route_Type[0]) != std::string::npos;
    const Interface_Record* port = device.Interfaces.find(route.interface_number);
    // A connected network whose interface is gone or has lost its address is not passed on.
    if (port == nullptr || text::trim_blanks(port->Ip_Address).empty()) return false;
    // A network the receiving process runs on is already its own.
    if (!code.empty() && Protocol_Covers_Interface(device, code[0], *port)) return false;
    // Tested after the process's own coverage, so "redistribute connected" does not bring back a
    // network the process already advertises itself.
    if (sources.find('C') != std::string::npos) return true;
    // A protocol's routes include the connected networks its statements
    // cover: it advertises them as its own.
    return std::any_of(sources.begin(), sources.end(),
                       [&](char source) { return Protocol_Covers_Interface(device, source, *port); });
}

std::vector<Route_Entry> Redistributed_Candidates(const Device_Record& device, const std::string& code) {
    std::vector<Route_Entry> routes;
    const std::string sources = Redistribution_Sources_Of(device, code);
    if (sources.empty()) return routes;
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& route = device.Candidate_Routes[k];
        // Routes are handed on unchanged, with their own type, metric and distance, and without
        // regard to any outgoing interface; Redistributed_Routes is where both are dealt with.
        if (Redistribution_Takes(device, sources, code, route)) routes.push_back(route);
    }
    return routes;
}

namespace {

const Redistribution_Record* entry_of(const Device_Record& device, const std::string& code) {
    // An empty code would otherwise match the first slot whose Process_Code is empty.
    if (code.empty()) return nullptr;
    for (int k = 1; k <= 6; ++k) {
        if (device.Routing.Redistribution[k].Process_Code == code) return &device.Routing.Redistribution[k];
    }
    return nullptr;
}

// A distance typed without an access list applies to every redistributed
// route; otherwise they take the distance of the update's first route.
bool typed_distance_applies(const Redistribution_Record& entry) {
    // Distance[0] holds the typed distance and Distance[3] the access list number, both as text.
    return !entry.Distance[0].empty() && entry.Distance[3].empty();
}

}  // namespace

std::string Redistribution_Sources_Of(const Device_Record& device, const std::string& code) {
    const Redistribution_Record* entry = entry_of(device, code);
    if (entry == nullptr) return {};
    std::string sources = Redistributed_Sources(*entry, code);
    // The updates take static routes with the default as well.
    if (is_true(entry->Default_Information) && sources.find('S') == std::string::npos) sources += "S";
    return sources;
}

bool Originates_Rip_Default(const Device_Record& device) {
    const Redistribution_Record* entry = entry_of(device, "R");
    return entry != nullptr && is_true(entry->Default_Information);
}

Redistributed Redistributed_Routes(frmDocument& window, int16_t interface_number, const std::string& code) {
    Redistributed out;
    Device_Record& device = window.Record;
    const Redistribution_Record* entry = entry_of(device, code);
    // No settings for this code means nothing to redistribute; the empty result makes
    // Append_Redistributed add nothing.
    if (entry == nullptr) return out;
    // RIP originates a default route of its own, whether or not the router
    // has one.
    const bool originates_default = code == "R" && Originates_Rip_Default(device);
    if (originates_default && device.Interfaces.in_range(interface_number)) {
        // Must be the first element, because Append_Redistributed recognises the default by index
        // 0 together with first_is_default.
        out.routes.push_back(default_route(device.Interfaces[interface_number], interface_number));
        out.first_is_default = true;
    }
    const std::string sources = Redistribution_Sources_Of(device, code);
    if (sources.empty()) return out;

    const int candidates = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int k = 1; k <= candidates; ++k) {
        const Route_Entry& route = device.Candidate_Routes[k];
        if (!Redistribution_Takes(device, sources, code, route)) continue;
        // Nor a network's own subnet back out of it.
        if (route.Route_Type == "C" && route.interface_number == interface_number) continue;
        if (originates_default && route.NET_PORTION == "0.0.0.0" && route.Slash_Mask == "0") continue;
        if (!entry->Route_Map_Name.empty()) Check_Route_Map_on_Interface(window, interface_number, entry->Route_Map_Name);
        // Changes go into a copy, so the candidate table keeps the route as it was learnt. An OSPF
        // route taken into RIP leaves with type "R" and the metric of the RIP settings.
        Route_Entry added = route;
        added.metric = entry->Metric;
        added.Route_Type = code;
        if (!entry->Distance[0].empty()) {
            if (typed_distance_applies(*entry)) {
                const std::optional<int16_t> distance = text::to_i16(text::trim_blanks(entry->Distance[0]));
                // A distance that is no number ends the gathering at the first route taken. That
                // route is still returned, with own_distance left false, so it takes the distance
                // of the update's first route.
                if (!distance) {
                    strovan_log::log_failure("Routes for Ospf", "frmDocument", 13, "Type mismatch");
                    out.routes.push_back(std::move(added));
                    return out;
                }
                added.Admin_Dist = *distance;
            } else {
                Standard_Access_List_Allows(window, interface_number, route.NET_PORTION, entry->Distance[3]);
            }
        }
        out.routes.push_back(std::move(added));
    }
    // Tells Append_Redistributed whether the distances set above are to stand.
    out.own_distance = typed_distance_applies(*entry);
    return out;
}

void Append_Redistributed(Packet_Record& update, const Redistributed& redistributed, std::size_t first,
                          std::size_t count) {
    // The slice may reach past the end of the list; it is cut there, so a caller can pass all the
    // room it has left.
    const std::size_t last = std::min(redistributed.routes.size(), first + count);
    for (std::size_t k = first; k < last; ++k) {
        // Stops at a full update without logging; Send_Split_Updates passes only the free room and
        // carries the rest over to the next update.
        if (update.Route_Count >= Packet_Record::kMaxRoutes) return;
        const int n = update.Route_Count + 1;
        update.Routes[n] = redistributed.routes[k];
        update.Route_Count = static_cast<int16_t>(n);
        // k counts through the whole redistributed list, not the slots of this update, so a later
        // update of a split does not mistake its first route for the default.
        const bool is_default = k == 0 && redistributed.first_is_default;
        // Slot 1 is read after the new route is stored. If the update was empty, the route is
        // itself slot 1 and keeps its distance; behind an own route of distance 120 it becomes
        // 120.
        if (!is_default && !redistributed.own_distance) update.Routes[n].Admin_Dist = update.Routes[1].Admin_Dist;
    }
}

}  // namespace routing
