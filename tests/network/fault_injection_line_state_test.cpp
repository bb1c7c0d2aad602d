// A line comes up only by the rules that decide it, whichever end opened
// last. Each row holds one reason a line must stay down (a DCE without a
// clock rate, a CHAP failure, an encapsulation mismatch, a shut far end, a
// shut BRI, a shut VLAN interface, a shut main interface under a
// sub-interface) while the other end opens in one way ("no shutdown", a
// reload, a load of its saved configuration, "set port enable"): for more
// than 15 s the line is not up and nothing crosses; once the cause is
// mended the line comes up and traffic crosses. A few rows more hold what
// a shut interface must never do on a device with a PRI group, and what a
// dialer interface's call must never open.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "simulator/commands/config_files.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"
#include "tests/network/fault_injection_switch_labs.h"

namespace fault_injection {
namespace {

// ---- Ways the other end opens ---------------------------------------------------------

enum class Opening { No_Shutdown, Reload, Load };

std::string opening_name(Opening way) {
    switch (way) {
    case Opening::No_Shutdown: return "no shutdown";
    case Opening::Reload: return "a reload";
    case Opening::Load: return "a load of its saved configuration";
    }
    return {};
}

// The opener's interface was shut after its open configuration was saved;
// it opens again by the way named.
void open_again(Lab& lab, Opening way, const std::string& host, const std::string& interface) {
    switch (way) {
    case Opening::No_Shutdown:
        lab.on_interface(host, interface, {"no shutdown"});
        return;
    case Opening::Reload:
        static_cast<Reloading_Lab&>(lab).reload(host);
        return;
    case Opening::Load: {
        // The saved set as a file, replayed over a reset device.
        const std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) / ("line_state_" + host + ".cfg");
        std::ofstream(file, std::ios::binary) << lab[host].Record.Startup_Config;
        lab.type(host, {"end"});
        config_files::LoadRouterConfigFromFile(lab[host], file, true, config_files::Start::Boot);
        lab.type(host, {"", "enable", "configure terminal"});
        std::filesystem::remove(file);
        return;
    }
    }
}

// ---- What must hold ------------------------------------------------------------------------

// The interface's line protocol is up and it is not shut.
bool is_up(Lab& lab, const std::string& host, const std::string& interface) {
    const Interface_Record& port = network_test::Network_Fixture::port(lab[host], interface);
    return port.Shutdown != kTrue && port.Line_Protocol == "up";
}

Expectation not_up(const std::vector<Link_End>& ends) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const Link_End& end : ends)
            if (is_up(lab, end.host, end.interface)) found += end.host + " " + end.interface + " is up\n";
        return found;
    };
}

Expectation up(const std::vector<Link_End>& ends) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const Link_End& end : ends) {
            const Interface_Record& port = network_test::Network_Fixture::port(lab[end.host], end.interface);
            if (!is_up(lab, end.host, end.interface))
                found += end.host + " " + end.interface + " is " + port.Status + "/" + port.Line_Protocol + "\n";
        }
        return found;
    };
}

// A ping from a router or a station, answered or not.
struct Crossing {
    std::string host, address;
    bool station = false;
};

Expectation crosses(const Crossing& c, bool answered) {
    return c.station ? station_pings(c.host, c.address, answered) : pings(c.host, c.address, answered);
}

// ---- A cause held while the other end opens ----------------------------------------------------

struct Cause {
    std::string name;
    std::function<std::unique_ptr<Lab>()> build;  // cabled, configured, saved, lines started
    Link_End opener;                              // the other end, which opens
    std::vector<Link_End> line;                   // the ends that must not come up
    std::vector<Crossing> crossings;              // what must not cross
    std::function<void(Lab&)> mend;
    int mend_seconds = 10;
};

// Lines settle; the opener's interface is shut and opens again by the way;
// for 16 s, checked every second, the line is not up, and at 2, 4, 8 and
// 16 s nothing crosses; the cause mended, the line is up and all crosses.
Row held_down_row(const Cause& cause, Opening way) {
    Row row{cause.name + ", the other end (" + cause.opener.host + " " + cause.opener.interface + ") opens by " +
                opening_name(way),
            cause.build,
            {}};
    const auto none_cross = [&] {
        std::vector<Expectation> all{not_up(cause.line)};
        for (const Crossing& c : cause.crossings) all.push_back(crosses(c, false));
        return all;
    };
    row.steps.push_back({"lines settled", nullptr, 12, none_cross()});
    row.steps.push_back({cause.opener.host + " " + cause.opener.interface + " shut",
                         typing(cause.opener.host, cause.opener.interface, "shutdown"), 3, {not_up(cause.line)}});
    const Link_End opener = cause.opener;
    row.steps.push_back({"opened by " + opening_name(way),
                         [=](Lab& lab) { open_again(lab, way, opener.host, opener.interface); }, 0,
                         {not_up(cause.line)}});
    for (int second = 1; second <= 16; ++second) {
        const bool ping_now = second == 2 || second == 4 || second == 8 || second == 16;
        row.steps.push_back({std::to_string(second) + " s after the opening", nullptr, 1,
                             ping_now ? none_cross() : std::vector<Expectation>{not_up(cause.line)}});
    }
    std::vector<Expectation> mended{up(cause.line)};
    for (const Crossing& c : cause.crossings) mended.push_back(crosses(c, true));
    row.steps.push_back({"the cause mended", cause.mend, cause.mend_seconds, mended});
    return row;
}

// R1 and R2 (2501s) on one serial cable, R1 Serial0 the DCE: 10.0.0.1/30
// and 10.0.0.2/30, opened, with what the row changes; both saved.
std::unique_ptr<Lab> serial_pair(const std::function<void(Lab&)>& configure) {
    auto lab = std::make_unique<Reloading_Lab>();
    Reloading_Lab& l = *lab;
    l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    l.add_named_router("R2");
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.start_lines();
    l.on_interface("R1", "serial0", {"ip address 10.0.0.1 255.255.255.252"});
    l.on_interface("R2", "serial0", {"ip address 10.0.0.2 255.255.255.252"});
    configure(l);
    l.on_interface("R1", "serial0", {"no shutdown"});
    l.on_interface("R2", "serial0", {"no shutdown"});
    l.exec("R1", "write memory");
    l.exec("R2", "write memory");
    return lab;
}

std::vector<Crossing> serial_crossings() { return {{"R2", "10.0.0.1"}, {"R1", "10.0.0.2"}}; }

void ppp_chap(Lab& lab, const std::string& r2_knows_r1_by) {
    lab.type("R1", {"username R2 password cisco"});
    lab.type("R2", {"username R1 password " + r2_knows_r1_by});
    for (const char* host : {"R1", "R2"}) lab.on_interface(host, "serial0", {"encapsulation ppp", "ppp authentication chap"});
}

std::vector<Cause> serial_causes() {
    const std::vector<Link_End> both = {{"R1", "Serial0"}, {"R2", "Serial0"}};
    const auto no_clock = [] { return serial_pair([](Lab&) {}); };
    const auto mend_clock = typing("R1", "serial0", "clock rate 64000");
    return {
        {"R1 Serial0 a DCE without a clock rate", no_clock, {"R2", "serial0"}, both, serial_crossings(), mend_clock},
        {"R1 Serial0 a DCE without a clock rate (the DCE opens)", no_clock, {"R1", "serial0"}, both,
         serial_crossings(), mend_clock},
        {"CHAP fails at R2 (wrong password for R1)",
         [] {
             return serial_pair([](Lab& l) {
                 l.on_interface("R1", "serial0", {"clock rate 64000"});
                 ppp_chap(l, "wrong");
             });
         },
         {"R1", "serial0"}, both, serial_crossings(), [](Lab& l) { l.type("R2", {"username R1 password cisco"}); }},
        {"CHAP fails at R2, R2 opens",
         [] {
             return serial_pair([](Lab& l) {
                 l.on_interface("R1", "serial0", {"clock rate 64000"});
                 ppp_chap(l, "wrong");
             });
         },
         {"R2", "serial0"}, both, serial_crossings(), [](Lab& l) { l.type("R2", {"username R1 password cisco"}); }},
        {"PPP at R1, HDLC at R2",
         [] {
             return serial_pair([](Lab& l) {
                 l.on_interface("R1", "serial0", {"clock rate 64000", "encapsulation ppp"});
             });
         },
         {"R2", "serial0"}, both, serial_crossings(), typing("R2", "serial0", "encapsulation ppp")},
        {"R1 Serial0 shut",
         [] {
             auto lab = serial_pair([](Lab& l) { l.on_interface("R1", "serial0", {"clock rate 64000"}); });
             lab->on_interface("R1", "serial0", {"shutdown"});
             return lab;
         },
         {"R2", "serial0"}, both, serial_crossings(), typing("R1", "serial0", "no shutdown")},
    };
}

// R1 and R2 (2621s) joined Fa0/0 to Fa0/0, each with Fa0/0.10 in VLAN 10
// (192.168.10.k/24); R1's main interface shut.
Cause shut_main_under_subinterface() {
    return {"R1 Fa0/0 shut under Fa0/0.10",
            [] {
                auto lab = std::make_unique<Reloading_Lab>();
                Reloading_Lab& l = *lab;
                for (const char* host : {"R1", "R2"}) l.add_named_router(host, "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
                l.cable(l["R1"], "FastEthernet0/0", l["R2"], "FastEthernet0/0", "Ethernet");
                l.start_lines();
                for (const char* host : {"R1", "R2"}) {
                    const std::string n = std::string(host).substr(1);
                    l.on_interface(host, "fastethernet0/0", {"no shutdown"});
                    l.on_interface(host, "fastethernet0/0.10",
                                   {"encapsulation dot1q 10", "ip address 192.168.10." + n + " 255.255.255.0"});
                    l.exec(host, "write memory");
                }
                l.on_interface("R1", "fastethernet0/0", {"shutdown"});
                return lab;
            },
            {"R2", "fastethernet0/0"},
            {{"R1", "FastEthernet0/0.10"}},
            {{"R2", "192.168.10.1"}, {"R1", "192.168.10.2"}},
            typing("R1", "fastethernet0/0", "no shutdown")};
}

// SW1 (2950) with Vlan1 192.168.1.2/24 opened and then shut; PC1
// 192.168.1.10 on Fa0/1, R1 Ethernet0 192.168.1.1 on Fa0/2.
Cause shut_vlan_interface() {
    return {"SW1 Vlan1 shut",
            [] {
                auto lab = std::make_unique<Reloading_Lab>();
                Reloading_Lab& l = *lab;
                l.add_named_router("R1");
                l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
                frmDocument& sw = l.add_switch("2950");
                l.name("SW1", sw);
                l.seams.Switches().Initialize_STP_Interfaces_To_Defaults(sw);
                l.type("SW1", {"", "enable", "configure terminal", "hostname SW1"});
                l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
                l.cable(l["R1"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
                l.start_lines();
                l.on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
                l.exec("R1", "write memory");
                l.type("SW1", {"line vty 0 4", "password cisco", "login", "exit"});
                l.on_interface("SW1", "vlan 1", {"ip address 192.168.1.2 255.255.255.0", "no shutdown"});
                l.on_interface("SW1", "vlan 1", {"shutdown"});
                return lab;
            },
            {"R1", "ethernet0"},
            {{"SW1", "Vlan 1"}},
            {{"PC1", "192.168.1.2", true}, {"R1", "192.168.1.2"}, {"SW1", "192.168.1.10"}},
            typing("SW1", "vlan 1", "no shutdown"),
            35};
}

TEST(FaultInjectionLineState, ALineHeldDownStaysDownHoweverTheOtherEndOpens) {
    std::vector<Cause> causes = serial_causes();
    causes.push_back(shut_main_under_subinterface());
    causes.push_back(shut_vlan_interface());
    for (const Cause& cause : causes)
        for (const Opening way : {Opening::No_Shutdown, Opening::Reload, Opening::Load}) run_row(held_down_row(cause, way));
}

// A shut management interface answers no telnet either, and is shown so.
TEST(FaultInjectionLineState, AShutVlanInterfaceAnswersNoTelnet) {
    const Cause cause = shut_vlan_interface();
    Row row{"SW1 Vlan1 shut: telnet", cause.build, {}};
    row.steps.push_back({"settled", nullptr, 12,
                         {shows("SW1", "show ip interface brief", "administratively down"),
                          [](Lab& lab) -> std::string {
                              const std::string shown = lab.type("PC1", {"telnet 192.168.1.2"});
                              if (!has(shown, "% Destination unreachable; gateway or host down") ||
                                  lab["PC1"].txtin().Text.rfind("Password", 0) == 0)
                                  return "PC1 reached the shut Vlan1 by telnet:" + shown + lab["PC1"].txtin().Text;
                              return {};
                          }}});
    run_row(row);
}

// A shut port's far end opened by "set port enable" on a 5002: R1 Ethernet0
// (shut) on CAT 2/1, PC1 on CAT 2/2.
TEST(FaultInjectionLineState, ASetPortEnableOpensNoShutFarEnd) {
    Row row{"R1 Ethernet0 shut, CAT 2/1 disabled and enabled",
            [] {
                auto lab = std::make_unique<Keepalive_Lab>();
                Keepalive_Lab& l = *lab;
                add_5002(l, "CAT");
                l.add_named_router("R1");
                l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
                l.cable(l["R1"], "Ethernet0", l["CAT"], "2/1", "Ethernet");
                l.cable(l["PC1"], "Ethernet0", l["CAT"], "2/2", "Ethernet");
                l.mark_cabled_ports();
                l.on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "shutdown"});
                return lab;
            },
            {}};
    row.steps.push_back({"settled", nullptr, 40, {not_up({{"R1", "Ethernet0"}})}});
    row.steps.push_back({"CAT 2/1 disabled", [](Lab& l) { l.type("CAT", {"set port disable 2/1"}); }, 3, {}});
    row.steps.push_back({"CAT 2/1 enabled", [](Lab& l) { l.type("CAT", {"set port enable 2/1"}); }, 0,
                         {not_up({{"R1", "Ethernet0"}})}});
    for (int second = 1; second <= 16; ++second)
        row.steps.push_back({std::to_string(second) + " s after", nullptr, 1, {not_up({{"R1", "Ethernet0"}})}});
    row.steps.back().expect.push_back(station_pings("PC1", "192.168.1.1", false));
    row.steps.push_back({"R1 Ethernet0 opened", typing("R1", "ethernet0", "no shutdown"), 40,
                         {up({{"R1", "Ethernet0"}}), station_pings("PC1", "192.168.1.1")}});
    run_row(row);
}

// ---- A shut BRI --------------------------------------------------------------------------

// R1 and R2 (2503s) on one ISDN cable: BRI0 172.16.99.k/24, PPP with CHAP,
// a dialer map to the far end marked "broadcast", "dialer-list 1 protocol ip
// permit", RIP over the BRI, idle 60 s; PCk on Ethernet0 192.168.k.0/24.
// Both saved.
std::unique_ptr<Lab> bri_pair() {
    auto lab = std::make_unique<Reloading_Lab>();
    Reloading_Lab& l = *lab;
    add_bri_pair(l);
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        address_bri_end(l, k);
        l.type(host, {"dialer-list 1 protocol ip permit"});
        l.on_interface(host, "bri0", {"dialer idle-timeout 60"});
        l.type(host, {"router rip", "network 172.16.0.0", "network 192.168." + n + ".0", "exit"});
        l.exec(host, "write memory");
    }
    l.start_lines();
    return lab;
}

Expectation no_call() {
    return [](Lab& lab) -> std::string {
        std::string found;
        for (const char* host : {"R1", "R2"}) {
            const std::string shown = lab.exec(host, "show isdn status");
            if (!has(shown, "0 Active Layer 3 Call(s)")) found += std::string(host) + " shows a call:" + shown;
        }
        if (is_up(lab, "R2", "Bri0:1")) found += "R2 Bri0:1 is up\n";
        return found;
    };
}

struct Bri_Opening {
    std::string name;
    std::function<void(Lab&)> act;
};

Row shut_bri_row(const Bri_Opening& way) {
    Row row{"R2 BRI0 shut after a call crossed; " + way.name, bri_pair, {}};
    row.steps.push_back({"a call crossed", nullptr, 40, {station_pings("PC1", "192.168.2.10")}});
    row.steps.push_back({"R2 BRI0 shut", typing("R2", "bri0", "shutdown"), 1, {no_call()}});
    row.steps.push_back({way.name, way.act, 0, {no_call()}});
    for (int second = 2; second <= 34; second += 2) {
        std::vector<Expectation> expect{no_call()};
        if (second % 8 == 0) expect.push_back(station_pings("PC1", "192.168.2.10", false));
        row.steps.push_back({std::to_string(second) + " s after", nullptr, 2, expect});
    }
    row.steps.push_back({"R2 BRI0 opened", typing("R2", "bri0", "no shutdown"), 40,
                         {station_pings("PC1", "192.168.2.10")}});
    return row;
}

TEST(FaultInjectionLineState, AShutBriAnswersNoCall) {
    const Bri_Opening ways[] = {
        {"R1 goes on sending (RIP and pings)", nullptr},
        {"R1 BRI0 shut and opened", [](Lab& l) { l.on_interface("R1", "bri0", {"shutdown", "no shutdown"}); }},
        {"R1 reloads", [](Lab& l) { static_cast<Reloading_Lab&>(l).reload("R1"); }},
        {"R2 reloads with its BRI0 shut",
         [](Lab& l) {
             l.exec("R2", "write memory");
             static_cast<Reloading_Lab&>(l).reload("R2");
         }},
    };
    for (const Bri_Opening& way : ways) run_row(shut_bri_row(way));
}

// ---- What a PRI group and a dialer's call must never open ----------------------------------------------

// R1 (2621 with a PRI module and a PRI group) between PC1 on Fa0/0
// (192.168.1.0/24) and PC2 on Fa0/1 (192.168.2.0/24), counting the ICMP it
// routes out of Fa0/1 with access list 110. With Fa0/0 shut nothing PC1
// sends is taken in and routed on, and nothing is answered.
int routed_to_pc2(Lab& lab) {
    const std::string shown = lab.exec("R1", "show access-lists");
    const std::string entry = "permit icmp any any (";
    const std::size_t at = shown.find(entry);
    return at == std::string::npos ? 0 : std::stoi(shown.substr(at + entry.size()));
}

TEST(FaultInjectionLineState, AShutPortOfADeviceWithAPriGroupPassesNothing) {
    auto noted = std::make_shared<int>(0);
    Row row{"R1 with a PRI group, Fa0/0 shut",
            [] {
                auto lab = std::make_unique<Late_Keepalive_Lab>();
                Late_Keepalive_Lab& l = *lab;
                l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"PRI", "1"}});
                l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
                l.add_named_station("PC2", "192.168.2.10", "192.168.2.1");
                l.cable(l["R1"], "FastEthernet0/0", l["PC1"], "Ethernet0", "Ethernet");
                l.cable(l["R1"], "FastEthernet0/1", l["PC2"], "Ethernet0", "Ethernet");
                l.start_lines();
                l.type("R1", {"isdn switch-type primary-5ess", "controller t1 0/0", "framing esf", "linecode b8zs",
                              "pri-group timeslots 1-24", "exit", "access-list 110 permit icmp any any"});
                l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
                l.on_interface("R1", "fastethernet0/1",
                               {"ip address 192.168.2.1 255.255.255.0", "ip access-group 110 out", "no shutdown"});
                return lab;
            },
            {}};
    const Expectation note = [noted](Lab& lab) -> std::string {
        *noted = routed_to_pc2(lab);
        return *noted > 0 ? std::string() : "R1 routed nothing to PC2";
    };
    const Expectation none_routed = [noted](Lab& lab) -> std::string {
        const int now = routed_to_pc2(lab);
        return now == *noted ? std::string() : "R1 routed what came in by its shut Fa0/0: " + std::to_string(now - *noted);
    };
    row.steps.push_back({"open", nullptr, 10, {station_pings("PC1", "192.168.2.10"), note}});
    row.steps.push_back({"Fa0/0 shut", typing("R1", "fastethernet0/0", "shutdown"), 16,
                         {not_up({{"R1", "FastEthernet0/0"}}), station_pings("PC1", "192.168.2.10", false),
                          station_pings("PC1", "192.168.1.1", false), pings("R1", "192.168.1.10", false),
                          none_routed}});
    row.steps.push_back({"Fa0/0 opened", typing("R1", "fastethernet0/0", "no shutdown"), 10,
                         {station_pings("PC1", "192.168.2.10")}});
    run_row(row);
}

// A call completed on a dialer interface brings up that call's own line
// only: the interface in the slot after the dialer (here a loopback the
// user shut) stays shut.
TEST(FaultInjectionLineState, ADialerCallOpensNoOtherInterface) {
    Lab lab;
    lab.add_named_router("R1", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    lab.on_interface("R1", "dialer 1", {"ip address 172.16.1.1 255.255.255.0", "dialer pool 1", "encapsulation ppp"});
    lab.on_interface("R1", "loopback 0", {"ip address 10.9.9.9 255.255.255.255", "shutdown"});
    const int16_t dialer = network_test::Network_Fixture::index_of(lab["R1"], "Dialer1");
    const int16_t loopback = network_test::Network_Fixture::index_of(lab["R1"], "Loopback0");
    ASSERT_NE(dialer, 0);
    ASSERT_EQ(loopback, dialer + 1);
    network::Call_Up(lab["R1"].Record, dialer);
    EXPECT_EQ(lab["R1"].Record.Interfaces[dialer].Spoofing, kTrue);
    EXPECT_EQ(lab["R1"].Record.Interfaces[loopback].Shutdown, kTrue);
}

}  // namespace
}  // namespace fault_injection
