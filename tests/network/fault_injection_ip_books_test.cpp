// IP as the lab books configure it, typed word for word.
//
// Static routes: R1 reaches R2's loopback 192.168.50.1/24 by a static route
// through R2's address on the link between them, and R2's default route
// leads back; the link is a plain Ethernet, a dot1q sub-interface of a
// router on a stick (alone on its port, and beside an addressed native
// interface), a point-to-point frame-relay sub-interface and a serial line.
// Nothing is spoken before the first ping: R1 resolves the next hop when
// the route first carries a packet, by the interface whose network holds
// it, files the route under that interface and lists the neighbour there.
//
// Access lists beside address translation: R1 translates SERVER
// (192.168.10.100, inside) to a public address by a static pair, a pool or
// the outside interface (overload); an access list naming SERVER by its
// public address, then one naming its private address, is put on the
// inside or the outside interface, in or out, while SERVER pings ISP and
// ISP telnets to SERVER's static public address. A real router checks an
// outside interface's lists with the public address (the inbound list
// before it translates outside to inside, the outbound list after it
// translated inside to outside) and an inside interface's lists with the
// private one: the right list lets the traffic through and counts it, the
// other stops it with no match counted.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/network/telnet_sessions.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// ---- Static routes through a next hop ------------------------------------------------

// The links a static route's next hop can sit on.
enum class Hop_Link { Ethernet, Dot1q, Dot1q_Beside_Native, Frame_Relay_Subinterface, Serial };

struct Hop_Case {
    Hop_Link link;
    std::string name;
    std::string next_hop;   // R2's address on the link
    std::string interface;  // R1's interface that holds it
    bool resolved = true;   // the neighbour is listed by "show arp" once reached
};

const std::vector<Hop_Case>& hop_cases() {
    static const std::vector<Hop_Case> cases = {
        {Hop_Link::Ethernet, "a plain Ethernet", "192.168.30.2", "FastEthernet0/0"},
        {Hop_Link::Dot1q, "a dot1q sub-interface on a stick", "192.168.30.2", "FastEthernet0/0.30"},
        {Hop_Link::Dot1q_Beside_Native, "a dot1q sub-interface beside an addressed native interface", "192.168.30.2",
         "FastEthernet0/0.30"},
        {Hop_Link::Frame_Relay_Subinterface, "a point-to-point frame-relay sub-interface", "10.1.12.2", "Serial0.102",
         false},
        {Hop_Link::Serial, "a serial line", "10.0.12.2", "Serial0", false},
    };
    return cases;
}

// R1 and R2 over the link of the case, addressed and opened; R2's
// Loopback0 192.168.50.1/24 and its default route back to R1; R1's static
// route to 192.168.50.0/24 through R2.
std::unique_ptr<Lab> static_route_lab(const Hop_Case& c) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    const bool frame_relay = c.link == Hop_Link::Frame_Relay_Subinterface;
    const bool serial = c.link == Hop_Link::Serial;
    if (frame_relay || serial) {
        l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    } else {
        l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "0/2"}}, "0/0");
    }
    l.add_named_router("R2");
    const bool stick = c.link == Hop_Link::Dot1q || c.link == Hop_Link::Dot1q_Beside_Native;
    if (stick) {
        frmDocument& sw = l.add_switch("2950");
        l.name("SW1", sw);
        l.type("SW1", {"", "enable", "configure terminal", "hostname SW1"});
        l.cable(l["R1"], "FastEthernet0/0", sw, "FastEthernet0/1", "Ethernet");
        l.cable(l["R2"], "Ethernet0", sw, "FastEthernet0/2", "Ethernet");
        l.seams.Initialize_STP_Interfaces_To_Defaults(sw);
    } else if (c.link == Hop_Link::Ethernet) {
        l.cable(l["R1"], "FastEthernet0/0", l["R2"], "Ethernet0", "Ethernet");
    } else if (serial) {
        l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    } else {
        load_frame_relay_cloud(l, {"R1", "R2"}, {{0, 102}, {201, 0}});
    }
    l.start_lines();
    if (frame_relay) {
        for (const char* host : {"R1", "R2"}) wan::Find_Frame_Relay_Ports(l[host]);
    }
    switch (c.link) {
    case Hop_Link::Ethernet:
        l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.30.1 255.255.255.0", "no shutdown"});
        l.on_interface("R2", "ethernet0", {"ip address 192.168.30.2 255.255.255.0", "no shutdown"});
        break;
    case Hop_Link::Dot1q:
    case Hop_Link::Dot1q_Beside_Native:
        l.type("SW1", {"vlan 30"});
        l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
        l.on_interface("SW1", "fastethernet0/2", {"switchport access vlan 30"});
        l.on_interface("R1", "fastethernet0/0",
                       {c.link == Hop_Link::Dot1q ? "no ip address" : "ip address 192.168.1.1 255.255.255.0",
                        "no shutdown"});
        l.on_interface("R1", "fastethernet0/0.30", {"encapsulation dot1q 30", "ip address 192.168.30.1 255.255.255.0"});
        l.on_interface("R2", "ethernet0", {"ip address 192.168.30.2 255.255.255.0", "no shutdown"});
        break;
    case Hop_Link::Frame_Relay_Subinterface:
        l.on_interface("R1", "serial0", {"encapsulation frame-relay", "no shutdown"});
        l.on_interface("R1", "serial0.102 point-to-point",
                       {"ip address 10.1.12.1 255.255.255.0", "frame-relay interface-dlci 102"});
        l.on_interface("R2", "serial0",
                       {"encapsulation frame-relay", "ip address 10.1.12.2 255.255.255.0",
                        "frame-relay map ip 10.1.12.1 201 broadcast", "no shutdown"});
        break;
    case Hop_Link::Serial:
        l.on_interface("R1", "serial0", {"ip address 10.0.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
        l.on_interface("R2", "serial0", {"ip address 10.0.12.2 255.255.255.0", "no shutdown"});
        break;
    }
    l.on_interface("R2", "loopback0", {"ip address 192.168.50.1 255.255.255.0"});
    const std::string r1_address = c.next_hop.substr(0, c.next_hop.rfind('.')) + ".1";
    l.type("R2", {"ip route 0.0.0.0 0.0.0.0 " + r1_address});
    l.type("R1", {"ip route 192.168.50.0 255.255.255.0 " + c.next_hop});
    return lab;
}

// R1's route to R2's loopback leaves by the interface that holds the next
// hop, and the routing table shows so.
Expectation filed_under(const Hop_Case& c) {
    return [=](Lab& lab) -> std::string {
        const std::string held = holds("R1", "192.168.50.0", "S", c.next_hop)(lab);
        if (!held.empty()) return held;
        const Route_Entry* route = table_route(lab, "R1", "192.168.50.0");
        if (route->Out_Interface != c.interface)
            return "R1 files 192.168.50.0 under " + route->Out_Interface + ", not " + c.interface;
        const std::string table = lab.exec("R1", "show ip route");
        if (!has(table, "S    192.168.50.0 [1/0] via " + c.next_hop + "\r\n"))
            return "R1 \"show ip route\" lacks the static route:" + table;
        const std::string entry = lab.exec("R1", "show ip route 192.168.50.1");
        if (!has(entry, "* " + c.next_hop + ", from " + c.next_hop + ", via " + c.interface + "\r\n"))
            return "R1 \"show ip route 192.168.50.1\" does not name " + c.interface + ":" + entry;
        return {};
    };
}

// R1's address table lists the next hop on its interface, or does not list
// it at all.
Expectation neighbour_listed(const Hop_Case& c, bool listed) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec("R1", "show arp");
        const std::size_t at = shown.find("Internet  " + c.next_hop + " ");
        if (!listed) return at == std::string::npos ? std::string() : "R1 lists " + c.next_hop + " already:" + shown;
        if (at == std::string::npos) return "R1 \"show arp\" lacks " + c.next_hop + ":" + shown;
        const std::string line = shown.substr(at, shown.find("\r\n", at) - at);
        if (line.size() < c.interface.size() || line.substr(line.size() - c.interface.size() - 1) != " " + c.interface)
            return "R1 lists " + c.next_hop + " elsewhere than " + c.interface + ":" + shown;
        return {};
    };
}

Row static_route_row(const Hop_Case& c) {
    Row row{"a static route through a next hop on " + c.name, [c] { return static_route_lab(c); }, {}};
    std::vector<Expectation> first = {filed_under(c)};
    if (c.resolved) first.push_back(neighbour_listed(c, false));
    first.push_back(pings("R1", "192.168.50.1"));
    if (c.resolved) first.push_back(neighbour_listed(c, true));
    first.push_back(pings("R1", "192.168.50.1"));
    // The lines come up and the switch's ports forward; nothing pings.
    row.steps.push_back({"converged, nothing spoken", nullptr, 60, first});
    std::vector<Expectation> again = {pings("R1", "192.168.50.1"), filed_under(c)};
    if (c.resolved) again.push_back(neighbour_listed(c, true));
    row.steps.push_back({"R1 clear arp", [](Lab& lab) { lab.exec("R1", "clear arp"); }, 1, again});
    const std::string r2_link = c.interface.rfind("Serial", 0) == 0 ? "serial0" : "ethernet0";
    row.steps.push_back({"R2 " + r2_link + " shut", typing("R2", r2_link, "shutdown"), 15,
                         {pings("R1", "192.168.50.1", false)}});
    row.steps.push_back({"R2 " + r2_link + " opened", typing("R2", r2_link, "no shutdown"), 40,
                         {pings("R1", "192.168.50.1"), filed_under(c)}});
    return row;
}

class Static_Route_Next_Hops : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Static_Route_Next_Hops, ResolvedWhenFirstUsedAndFiledUnderTheInterfaceThatHoldsIt) {
    run_row(static_route_row(hop_cases()[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(Links, Static_Route_Next_Hops, ::testing::Range<std::size_t>(0, 5));

// ---- Access lists beside address translation -------------------------------------------

enum class Translation { Static, Pool, Overload };
enum class Placement { Inside_In, Inside_Out, Outside_In, Outside_Out };

std::string translation_name(Translation t) {
    switch (t) {
    case Translation::Static: return "a static pair";
    case Translation::Pool: return "a pool";
    case Translation::Overload: return "overload on the outside interface";
    }
    return {};
}

// SERVER's public address under the translation.
std::string public_address(Translation t) {
    switch (t) {
    case Translation::Static: return "200.1.2.10";
    case Translation::Pool: return "200.1.2.20";
    case Translation::Overload: return "200.1.1.1";
    }
    return {};
}

const std::string kPrivate = "192.168.10.100";

bool inside(Placement p) { return p == Placement::Inside_In || p == Placement::Inside_Out; }
bool inbound(Placement p) { return p == Placement::Inside_In || p == Placement::Outside_In; }
std::string placement_name(Placement p) {
    return std::string(inside(p) ? "the inside" : "the outside") + " interface " + (inbound(p) ? "in" : "out");
}

// A lab whose devices telnet to each other as the program lets them.
class Telnet_Lab : public Late_Keepalive_Lab {
public:
    Telnet_Lab() {
        state.set_telnet_links(&links_);
        execute_cmd::Set_Originator_Session_Closer(&network::Telnet_Session_Links::Close_Originator_Session);
    }
    ~Telnet_Lab() override {
        execute_cmd::Set_Originator_Session_Closer(nullptr);
        state.set_telnet_links(nullptr);
    }

private:
    network::Telnet_Session_Links links_;
};

// R1 (2621): FastEthernet0/0 192.168.10.1/24 inside, to SERVER (2501)
// Ethernet0 192.168.10.100/24 (vty password "cisco", default route to R1);
// Serial0/0 200.1.1.1/30 outside (the DCE), to ISP (2501) Serial0
// 200.1.1.2/30, whose route to 200.1.2.0/24 leads to R1.
std::unique_ptr<Lab> translating_lab(Translation t) {
    auto lab = std::make_unique<Telnet_Lab>();
    Telnet_Lab& l = *lab;
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "0/2"}}, "0/0");
    l.add_named_router("SERVER");
    l.add_named_router("ISP");
    l.cable(l["R1"], "FastEthernet0/0", l["SERVER"], "Ethernet0", "Ethernet");
    l.cable(l["R1"], "Serial0/0", l["ISP"], "Serial0", "Serial");
    l.start_lines();
    l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.10.1 255.255.255.0", "ip nat inside", "no shutdown"});
    l.on_interface("R1", "serial0/0",
                   {"ip address 200.1.1.1 255.255.255.252", "clock rate 64000", "ip nat outside", "no shutdown"});
    switch (t) {
    case Translation::Static: l.type("R1", {"ip nat inside source static 192.168.10.100 200.1.2.10"}); break;
    case Translation::Pool:
        l.type("R1", {"access-list 1 permit 192.168.10.0 0.0.0.255",
                      "ip nat pool PUBLIC 200.1.2.20 200.1.2.30 netmask 255.255.255.0",
                      "ip nat inside source list 1 pool PUBLIC"});
        break;
    case Translation::Overload:
        l.type("R1", {"access-list 1 permit 192.168.10.0 0.0.0.255",
                      "ip nat inside source list 1 interface serial0/0 overload"});
        break;
    }
    l.on_interface("SERVER", "ethernet0", {"ip address 192.168.10.100 255.255.255.0", "no shutdown"});
    l.type("SERVER", {"ip route 0.0.0.0 0.0.0.0 192.168.10.1", "line vty 0 4", "password cisco", "login", "exit"});
    l.on_interface("ISP", "serial0", {"ip address 200.1.1.2 255.255.255.252", "no shutdown"});
    l.type("ISP", {"ip route 200.1.2.0 255.255.255.0 200.1.1.1"});
    return lab;
}

// ISP's telnet to the address reaches SERVER's password prompt (the
// session is then opened and closed), or fails.
Expectation isp_telnets(const std::string& address, bool reached) {
    return [=](Lab& lab) -> std::string {
        lab.type("ISP", {"end"});
        const std::string shown = lab.type("ISP", {"telnet " + address});
        const bool prompted = lab["ISP"].txtin().Text == "Password:";
        if (prompted) lab.type("ISP", {"cisco", "exit"});
        lab.type("ISP", {"configure terminal"});
        if (prompted == reached) return {};
        return "ISP telnet " + address + (reached ? " did not reach the password prompt:" : " reached SERVER:") + shown;
    };
}

// The one line of R1's list has counted matches, or none.
Expectation list_counted(const std::string& list, bool counted) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec("R1", "show access-lists " + list);
        const bool none = has(shown, "(0 matches)");
        if (!has(shown, " matches)")) return "R1 \"show access-lists " + list + "\" shows no line:" + shown;
        if (none != counted) return {};
        return "R1 list " + list + (counted ? " counted nothing:" : " counted a match:") + shown;
    };
}

// What crosses the list: SERVER's pings to ISP, or ISP's telnet to
// SERVER's static public address.
enum class Traffic { Server_Pings_Isp, Isp_Telnets_Server };

// The list's one line, naming SERVER by the address: as the source of what
// SERVER sends, as the destination of what is sent to it.
std::string list_line(const std::string& list, Placement p, Traffic traffic, const std::string& address) {
    // Inside in and outside out carry what SERVER sends.
    const bool from_server = p == Placement::Inside_In || p == Placement::Outside_Out;
    const std::string head = "access-list " + list + " permit ";
    if (traffic == Traffic::Server_Pings_Isp)
        return head + (from_server ? "ip host " + address + " any" : "ip any host " + address);
    return head + (from_server ? "tcp host " + address + " any" : "tcp any host " + address + " eq telnet");
}

// The list put on R1's interface of the placement, replacing the one there.
std::function<void(Lab&)> list_on(const std::string& list, Placement p, Traffic traffic, const std::string& address) {
    return [=](Lab& lab) {
        lab.type("R1", {list_line(list, p, traffic, address)});
        lab.on_interface("R1", inside(p) ? "fastethernet0/0" : "serial0/0",
                         {"ip access-group " + list + (inbound(p) ? " in" : " out")});
    };
}

Row translated_list_row(Translation t, Placement p, Traffic traffic) {
    const std::string shown_address = public_address(t);
    const bool sees_public = !inside(p);
    const auto crosses = [=](bool passes) -> Expectation {
        if (traffic == Traffic::Server_Pings_Isp) return pings("SERVER", "200.1.1.2", passes);
        return isp_telnets(shown_address, passes);
    };
    const std::string first = traffic == Traffic::Server_Pings_Isp ? "101" : "120";
    const std::string second = traffic == Traffic::Server_Pings_Isp ? "102" : "121";
    Row row{translation_name(t) + ", a list on " + placement_name(p) +
                (traffic == Traffic::Server_Pings_Isp ? ", SERVER pinging ISP" : ", ISP telnetting to SERVER"),
            [t] { return translating_lab(t); },
            {}};
    row.steps.push_back({"converged", nullptr, 15, {crosses(true)}});
    row.steps.push_back({"list " + first + " names SERVER's public address " + shown_address,
                         list_on(first, p, traffic, shown_address), 1, {crosses(sees_public), list_counted(first, sees_public)}});
    row.steps.push_back({"list " + second + " names SERVER's private address " + kPrivate,
                         list_on(second, p, traffic, kPrivate), 1, {crosses(!sees_public), list_counted(second, !sees_public)}});
    return row;
}

std::vector<Row> translated_list_rows() {
    std::vector<Row> rows;
    for (const Placement p : {Placement::Inside_In, Placement::Inside_Out, Placement::Outside_In, Placement::Outside_Out}) {
        for (const Translation t : {Translation::Static, Translation::Pool, Translation::Overload})
            rows.push_back(translated_list_row(t, p, Traffic::Server_Pings_Isp));
        rows.push_back(translated_list_row(Translation::Static, p, Traffic::Isp_Telnets_Server));
    }
    return rows;
}

class Access_Lists_Beside_Translation : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Access_Lists_Beside_Translation, OutsideListsSeeThePublicAddressInsideListsThePrivateOne) {
    run_row(translated_list_rows()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Placements, Access_Lists_Beside_Translation, ::testing::Range<std::size_t>(0, 16));

// The lab book's own lines: the server's public address in an inbound list
// on the outside interface lets the outside reach it, and the list counts it.
TEST(Access_Lists_Beside_Translation_Book, InboundListOnTheOutsideNamesThePublicAddress) {
    run_row({"the lab book's list 120 on Serial0/0 in",
             [] { return translating_lab(Translation::Static); },
             {{"converged", nullptr, 15, {isp_telnets("200.1.2.10", true)}},
              {"access-list 120 on Serial0/0 in",
               [](Lab& lab) {
                   lab.type("R1", {"access-list 120 permit tcp any host 200.1.2.10 eq telnet"});
                   lab.on_interface("R1", "serial0/0", {"ip access-group 120 in"});
               },
               1,
               {isp_telnets("200.1.2.10", true),
                shows("R1", "show access-lists 120", "permit tcp any host 200.1.2.10 eq telnet (0 matches)", false),
                list_counted("120", true)}}}});
}

}  // namespace
}  // namespace fault_injection
