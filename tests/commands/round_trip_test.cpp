// What is saved comes back exactly: each router kind is configured with
// every command family its executor takes, saved, changed without saving and
// reloaded; the running configuration is then the saved text, in the
// reloaded device, in a fresh one loaded from the saved file, and after more
// save-and-reload rounds.

#include <gtest/gtest.h>

#include "tests/commands/round_trip_fixture.h"
#include "simulator/shell/handoff_files.h"

namespace commands_test {
namespace {

// Lines every router takes the same way: global settings, lists, services,
// lines and routing processes. Interface blocks are each kind's own.
const std::vector<std::string> kCommonRouterLines = {
    "hostname Edge",
    "enable secret s3cret",
    "enable password plainpw",
    "username alice password userpw",
    "username bob password pw2",
    "ip host branch 10.0.0.2",
    "ip host depot 10.0.0.3",
    "no ip domain-lookup",
    "ip domain-name lab.example",
    "ip name-server 10.1.1.53",
    "ip name-server 10.1.1.54",
    "ip default-gateway 10.1.1.254",
    "ip http server",
    "ip subnet-zero",
    "ip classless",
    "ip route 192.168.50.0 255.255.255.0 10.1.1.254",
    "ip route 192.168.60.0 255.255.255.0 10.1.1.253 200",
    "logging facility local7",
    "logging history warnings",
    "logging 10.1.1.9",
    "ntp master",
    "ntp authenticate",
    "ntp authentication-key 1 md5 keytext",
    "ntp trusted-key 1",
    "ntp server 10.1.1.5",
    "cdp holdtime 120",
    "cdp timer 30",
    "no cdp advertise-v2",
    "config-register 0x2142",
    "ipx routing 0000.0c12.3456",
    "banner motd #Authorised users only#",
    "access-list 10 permit 10.1.1.0 0.0.0.255",
    "access-list 10 deny any",
    "access-list 20 permit host 10.9.9.9",
    "access-list 101 permit tcp any host 10.1.1.1 eq www",
    "access-list 101 deny ip any any",
    "ip access-list extended WEB",
    "permit tcp any any eq 80",
    "deny icmp any any echo",
    "exit",
    "route-map SHAPE permit 10",
    "match metric 5",
    "match ip address 10",
    "set metric 20",
    "route-map SHAPE deny 20",
    "match ip next-hop 10.0.0.2",
    "exit",
    "ip nat pool OUT 200.1.1.1 200.1.1.10 netmask 255.255.255.0",
    "ip nat inside source list 10 pool OUT overload",
    "ip nat inside source static 10.1.1.5 200.1.1.20",
    "ip nat outside source static 10.1.1.6 200.1.1.21",
    "ip dhcp pool LAN",
    "network 10.1.1.0 255.255.255.0",
    "default-router 10.1.1.1",
    "dns-server 10.1.1.2",
    "domain-name example.com",
    "exit",
    "interface loopback 0",
    "description router id",
    "ip address 1.1.1.1 255.255.255.255",
    "ip router isis",
    "exit",
    "interface loopback 1",
    "ip address 10.77.7.1 255.255.255.0",
    "shutdown",
    "exit",
    "router rip",
    "version 2",
    "network 10.0.0.0",
    "redistribute connected",
    "redistribute ospf 1",
    "default-metric 3",
    "distance 95 10.0.0.0 0.255.255.255 5",
    "exit",
    "router igrp 10",
    "network 10.0.0.0",
    "redistribute static",
    "exit",
    "router eigrp 100",
    "network 10.0.0.0",
    "redistribute rip",
    "redistribute ospf 1 route-map SHAPE",
    "distance 90",
    "default-metric 1544 2000 255 1 1500",
    "exit",
    "router ospf 1",
    "network 10.1.1.0 0.0.0.255 area 0",
    "network 10.0.0.0 0.0.0.3 area 1",
    "area 1 stub",
    "area 2 nssa no-summary",
    "area 0 range 10.1.0.0 255.255.0.0",
    "redistribute rip subnets",
    "default-information originate",
    "exit",
    "router isis",
    "net 49.0001.0000.0000.0001.00",
    "is-type level-1",
    "exit",
    "line con 0",
    "password conpw",
    "login",
    "line aux 0",
    "password auxpw",
    "login",
    "line vty 0 4",
    "password vtypw",
    "login",
    "exit",
};


// Changes that are typed after the save and must not survive the reload;
// the distribute list goes on the kind's first serial port.
std::vector<std::string> unsaved_router_lines(const std::string& serial) {
    // The distribute list needs RIP's own mode, so "router rip" opens it and "exit" returns to
    // global mode for the host and http lines. List 20 going out stands beside the saved list 10
    // coming in on the same port. The new host name alone makes the running text differ from the
    // saved one, which check_round_trip asserts before it reloads.
    return {"hostname Unsaved",  "router rip", "distribute-list 20 out " + serial, "exit",
            "ip host unsaved 10.7.7.7", "no ip http server"};
}

// A router kind: its build and its own lines after the common ones. After
// a reload the saved console and enable passwords are asked for.
struct Router_Kind_Parts {
    // Becomes the trace label and, with ".rtr" added, the file saved in the test's home folder. It
    // must therefore be usable as a file name and differ between kinds run in one test.
    std::string name;
    // Takes the fixture as an argument because the kinds are constants built before a test object
    // exists. One round trip calls it three times: for the device under test, for the one loaded
    // from the file and for the one typed back into.
    std::function<frmDocument&(Round_Trip_Test&)> build;
    // Written in the form the lines can use without a blank, such as "Serial0/0". It goes into
    // both the saved list coming in and the unsaved list going out.
    std::string first_serial;
    // These start in global configuration mode, where the common lines end, and must leave the
    // console where "router rip" is taken, because router_kind adds that line next. The three
    // kinds below do so by ending in "exit".
    std::vector<std::string> own_lines;
    // Added after kCommonRequired. Each text is looked for as it stands, line ends included, so a
    // text of several lines also fixes the order of those lines.
    std::vector<std::string> required = {};
};

// Texts every router kind's saved configuration holds from the common lines.
const std::vector<std::string> kCommonRequired = {
    "ip subnet-zero\r\nno ip domain-lookup\r\nip domain-name lab.example\r\nip host branch 10.0.0.2\r\n"
    "ip host depot 10.0.0.3\r\nip name-server 10.1.1.53\r\nip name-server 10.1.1.54\r\n"
    "ip default-gateway 10.1.1.254\r\n",
    "interface Loopback0\r\n description router id\r\n ip address 1.1.1.1 255.255.255.255\r\n ip router isis \r\n",
    // A shut loopback stays shut.
    "interface Loopback1\r\n ip address 10.77.7.1 255.255.255.0\r\n no ip directed-broadcast\r\n shutdown\r\n",
};

// Fills in a full kind from the parts in which the routers differ. The kinds below call this while
// the program's constants are being set up, so kCommonRouterLines and kCommonRequired must stay
// above them in this file: constants of one file are built from top to bottom, and a kind built
// earlier would copy empty lists.
Round_Trip_Kind router_kind(const Router_Kind_Parts& parts) {
    Round_Trip_Kind kind;
    kind.name = parts.name;
    kind.build = parts.build;
    kind.configuration = kCommonRouterLines;
    // The common lines come first because a kind's own lines build on them: the 2501 puts access
    // lists 10 and 101 on its Ethernet port and adds a match to route map SHAPE, sequence 10.
    kind.configuration.insert(kind.configuration.end(), parts.own_lines.begin(), parts.own_lines.end());
    // Reopens the RIP process of the common lines to add the list on this kind's port, for example
    // "distribute-list 10 in Serial0/0" for the 2621. The outer two words are made std::string
    // because all the items of a braced list in a for loop must have the same type as the joined
    // one in the middle.
    for (const std::string& line : {std::string("router rip"), "distribute-list 10 in " + parts.first_serial, std::string("exit")}) {
        kind.configuration.push_back(line);
    }
    kind.unsaved = unsaved_router_lines(parts.first_serial);
    kind.required = kCommonRequired;
    kind.required.insert(kind.required.end(), parts.required.begin(), parts.required.end());
    // The first newline wakes the console, "conpw" answers the login the common lines set on line
    // con 0, and "s3cret" answers "enable", as the enable secret takes precedence over the enable
    // password "plainpw". A change to either password in the common lines must be made here too.
    kind.reloaded_privileged_keys = "\nconpw\nenable\ns3cret\n";
    // Must match the "enable secret" common line. With it set, check_typed_back leaves privileged
    // mode and comes back through the password, which shows that the secret survived as typed text
    // and not just as equal output.
    kind.enable_secret = "s3cret";
    return kind;
}

// A 2501: Ethernet0, Serial0 (frame relay with sub-interfaces) and Serial1.
const Round_Trip_Kind k2501 = router_kind({
    "2501",
    [](Round_Trip_Test& test) -> frmDocument& { return test.build_2501(); },
    "Serial0",
    {
        "router bgp 100",
        "network 10.1.1.0 mask 255.255.255.0",
        "neighbor 10.0.0.2 remote-as 200",
        "synchronization",
        "exit",
        "route-map SHAPE permit 10",
        "match interface ethernet 0",
        "exit",
        "interface ethernet 0",
        "description LAN side",
        "ip address 10.1.1.1 255.255.255.0",
        "bandwidth 5000",
        "ip nat inside",
        "ip access-group 10 in",
        "ip access-group 101 out",
        "ip summary-address eigrp 100 10.0.0.0 255.0.0.0",
        "ip router isis",
        "isis circuit-type level-2-only",
        "ipx network 1a encapsulation sap",
        "ip ospf priority 5",
        "no shutdown",
        "interface serial 0",
        "ip address 10.0.0.1 255.255.255.252",
        "encapsulation frame-relay",
        "frame-relay lmi-type cisco",
        "frame-relay interface-dlci 102",
        "frame-relay interface-dlci 103 ietf",
        "frame-relay map ip 10.0.0.2 102 broadcast",
        "no frame-relay inverse-arp",
        "ip nat outside",
        "ip ospf cost 50",
        "interface serial 0.1 point-to-point",
        "description to branch",
        "ip address 10.5.5.1 255.255.255.252",
        "frame-relay interface-dlci 110",
        "interface serial 0.2 multipoint",
        "ip address 10.6.6.1 255.255.255.0",
        "frame-relay map ip 10.6.6.2 120 broadcast",
        "interface serial 1",
        "ip address 10.9.9.1 255.255.255.0",
        "encapsulation ppp",
        "ppp authentication chap",
        "ip summary-address rip 10.9.0.0 255.255.0.0",
        "no cdp enable",
        "shutdown",
        "exit",
    },
    {"router bgp 100\r\n synchronization\r\n network 10.1.1.0 mask 255.255.255.0\r\n"
     " neighbor 10.0.0.2 remote-as 200\r\n",
     "route-map SHAPE permit 10\r\n match interface Ethernet0\r\n"},
});

// A 2503: the 2501's ports and a BRI, with ISDN, dialing and PPP.
const Round_Trip_Kind k2503 = router_kind({
    "2503",
    [](Round_Trip_Test& test) -> frmDocument& { return test.build_2503(); },
    "Serial0",
    {
        "router bgp 65001",
        "neighbor 10.0.0.2 remote-as 65002",
        "neighbor 10.9.9.2 remote-as 65003",
        "no synchronization",
        "exit",
        "isdn switch-type basic-ni",
        "dialer-list 1 protocol ip permit",
        "dialer-list 2 protocol ip list 101",
        "interface ethernet 0",
        "ip address 10.1.1.1 255.255.255.0",
        "interface serial 0",
        "ip address 10.0.0.1 255.255.255.252",
        "encapsulation frame-relay ietf",
        "frame-relay lmi-type ansi",
        "frame-relay interface-dlci 104",
        "interface serial 1",
        "ip address 10.9.9.1 255.255.255.0",
        "encapsulation ppp",
        "ppp authentication pap",
        "interface bri 0",
        "ip address 10.2.2.1 255.255.255.0",
        "encapsulation ppp",
        "ppp authentication chap",
        "isdn switch-type basic-ni",
        "isdn spid1 0155510000101",
        "isdn spid2 0155510000201",
        "dialer remote-name Central",
        "dialer string 5552000",
        "dialer-group 1",
        "dialer idle-timeout 120",
        "dialer fast-idle 20",
        "dialer pool-member 1",
        "dialer map ip 10.2.2.2 name R2 broadcast 5552000",
        "interface dialer 1",
        "description dial backup",
        "bandwidth 64",
        "ip address 10.3.3.1 255.255.255.0",
        "ip access-group 10 in",
        "isis circuit-type level-1",
        "encapsulation ppp",
        "dialer pool 1",
        "dialer remote-name R3",
        "dialer string 5554000",
        "dialer idle-timeout 300",
        "dialer fast-idle 30",
        "dialer map ip 10.3.3.2 name R3 5554000",
        "dialer-group 2",
        "ip ospf cost 30",
        "ppp authentication pap",
        "ip nat outside",
        "no cdp enable",
        "exit",
    },
    {"router bgp 65001\r\n no synchronization\r\n neighbor 10.0.0.2 remote-as 65002\r\n"
     " neighbor 10.9.9.2 remote-as 65003\r\n!\r\n",
     "interface Dialer1\r\n description dial backup\r\n bandwidth 64\r\n ip address 10.3.3.1 255.255.255.0\r\n"
     " isis circuit-type level-1\r\n ip access-group 10 in\r\n encapsulation ppp\r\n dialer pool 1\r\n"
     " dialer remote-name r3\r\n dialer string 5554000\r\n dialer idle-timeout 300\r\n dialer fast-idle 30\r\n"
     " dialer map ip 10.3.3.2 name r3 5554000\r\n dialer-group 2\r\n ip ospf cost 30\r\n"
     " ppp authentication pap\r\n ip nat outside\r\n shutdown\r\n no cdp enable\r\n"},
});

// A 2621 with two Fast Ethernet ports, two serial ports and a PRI.
const Round_Trip_Kind k2621_pri = router_kind({
    "2621",
    [](Round_Trip_Test& test) -> frmDocument& { return test.build_2621_pri(); },
    "Serial0/0",
    {
        // The passwords of the common lines are then shown and saved encrypted.
        "service password-encryption",
        "router bgp 65001",
        "neighbor 10.0.0.2 remote-as 65002",
        "exit",
        "isdn switch-type primary-5ess",
        "controller t1 0/0",
        "framing esf",
        "linecode b8zs",
        "pri-group timeslots 1-24",
        "exit",
        "interface fastethernet 0/0",
        "ip address 10.1.1.1 255.255.255.0",
        "ip ospf cost 5",
        "interface fastethernet 0/0.10",
        "encapsulation dot1q 10",
        "description VLAN ten",
        "ip address 10.10.10.1 255.255.255.0",
        "bandwidth 64",
        "interface fastethernet 0/1",
        "ip address 10.4.4.1 255.255.255.0",
        "interface serial 0/0",
        "ip address 10.0.0.1 255.255.255.252",
        "clock rate 64000",
        "encapsulation ppp",
        "interface serial 0/1",
        "ip address 10.8.8.1 255.255.255.0",
        "encapsulation frame-relay",
        "frame-relay interface-dlci 130",
        "no frame-relay inverse-arp",
        "interface serial 0/1.1 multipoint",
        "ip address 10.8.9.1 255.255.255.0",
        "exit",
    },
    {"router bgp 65001\r\n no synchronization\r\n neighbor 10.0.0.2 remote-as 65002\r\n!\r\n",
     "\r\nservice password-encryption\r\n", "enable password 7 111915041E1C1B1B\r\n",
     "username alice password 7 06131C245E5E1E\r\n", "username bob password 7 095C595B\r\n",
     "line con 0\r\n login\r\n transport input none\r\n password 7 070C2E425E1E\r\n"},
});

// Runs the whole round trip for the three kinds in one fixture, so their devices pile up side by
// side and the saved files are told apart by the kind's name. A fatal check inside
// check_round_trip ends that call alone; the loop still goes on to the next kind.
TEST_F(Round_Trip_Test, EveryRouterKindComesBackExactlyAsSaved) {
    for (const Round_Trip_Kind* kind : {&k2501, &k2503, &k2621_pri}) check_round_trip(*kind);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// One setting that once doubled, went or changed on its way through a save
// and reloads: what a display shows after them.
struct Reload_Case {
    // Shown as the trace with a failure, so it should say what is expected of the setting.
    std::string what;
    std::vector<std::string> lines;  // typed in global configuration mode
    // How many reloads follow the single save. More than one finds a setting that grows a little
    // each time the startup text is read back.
    int reloads;
    std::string show;                  // the display looked at afterwards
    // Counted as plain pieces of text anywhere in the display, so a piece must be long enough to
    // be unique. The leading blank and the closing "\r\n" pin it to a whole line: without the line
    // end, "dialer-list 1" would also be found in a "dialer-list 10" line.
    std::vector<std::string> present;  // each exactly once
    // Texts that must be missing altogether: mostly the damaged form of the setting, such as a
    // value lost ("BW  Kbit"), or an entry that a later line replaced or removed.
    std::vector<std::string> absent;
    // Last and defaulted, so that rows for a plain 2501 can leave it out.
    bool with_bri = false;  // typed into a 2503, whose BRI dials
};

// Each row gets a router of its own, so rows can't disturb one another and may stand in any order.
// In the dialer map row five lines leave three maps: R3's second line replaces its first and drops
// "broadcast", R2's repeated line adds nothing, and R2 with 5552001 is a map of its own beside
// 5552000. Names come back in lower case, hence "r2" and "r3". In the distribute list row, 11
// replaces 10 on Serial0, 12 typed twice stays one line, and 13 is taken away by its "no" form.
const Reload_Case kReloadCases[] = {
    {"frame-relay DLCIs stay and do not grow",
     {"interface serial 1", "encapsulation frame-relay", "frame-relay interface-dlci 102",
      "frame-relay interface-dlci 103"},
     4,
     "show running-config",
     {" frame-relay interface-dlci 102\r\n", " frame-relay interface-dlci 103\r\n"},
     {" frame-relay interface-dlci \r\n"}},
    {"an EIGRP summary typed twice is one entry",
     {"interface ethernet 0", "ip address 10.1.1.1 255.255.255.0", "ip summary-address eigrp 100 10.0.0.0 255.0.0.0",
      "ip summary-address eigrp 100 10.0.0.0 255.0.0.0"},
     2,
     "show running-config",
     {" ip summary-address eigrp 100 10.0.0.0 255.0.0.0\r\n"},
     {}},
    {"distance and distribute-list are written with blanks",
     {"router rip", "network 10.0.0.0", "distance 95 10.0.0.0 0.255.255.255 5", "distribute-list 10 in serial 0"},
     1,
     "show running-config",
     {" distance 95 10.0.0.0 0.255.255.255 5\r\n", " distribute-list 10 in Serial0\r\n"},
     {}},
    {"the bandwidth of each kind comes back with the reset",
     {"interface serial 0", "bandwidth 64"},
     1,
     "show interfaces",
     {"BW 10000 Kbit", "BW 64 Kbit", "BW 1544 Kbit"},
     {"BW  Kbit"}},
    {"a sub-interface starts with its kind's OSPF values",
     {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "interface serial 0", "encapsulation frame-relay",
      "interface serial 0.1 point-to-point", "ip address 10.5.5.1 255.255.255.252"},
     1,
     "show running-config",
     {"interface Serial0.1 point-to-point\r\n ip address 10.5.5.1 255.255.255.252\r\n"},
     {" ip ospf cost 0\r\n", " ip ospf priority 0\r\n"}},
    {"redistribute connected stays connected",
     {"router rip", "network 10.0.0.0", "redistribute connected"},
     1,
     "show running-config",
     {" redistribute connected\r\n"},
     {" redistribute static\r\n"}},
    {"an interface DLCI's IETF mark stays its own",
     {"interface serial 0", "frame-relay interface-dlci 103 ietf", "encapsulation frame-relay"},
     1,
     "show running-config",
     {" encapsulation frame-relay\r\n", " frame-relay interface-dlci 103 ietf\r\n"},
     {" encapsulation frame-relay ietf\r\n"}},
    {"the IPX node and the default LMI type typed stay",
     {"ipx routing 0000.0c00.0001", "interface serial 0", "encapsulation frame-relay", "frame-relay lmi-type cisco"},
     2,
     "show running-config",
     {"ipx routing 0000.0c00.0001\r\n", " frame-relay lmi-type cisco\r\n"},
     {}},
    {"a one-line banner ends on its line",
     {"banner motd #Hello there#", "hostname AfterBanner"},
     1,
     "show running-config",
     {"hostname AfterBanner\r\n", "banner motd ^C\r\nHello there^C\r\n"},
     {}},
    {"a host address shows its /32",
     {"interface loopback 0", "ip address 1.1.1.1 255.255.255.255"},
     1,
     "show interfaces",
     {"Internet address is 1.1.1.1/32"},
     {"1.1.1.1/0"}},
    {"ntp master without a stratum",
     {"ntp master"},
     1,
     "show running-config",
     {"ntp master\r\n"},
     {"ntp master 0"}},
    {"the five metrics of an EIGRP default metric stay",
     {"router eigrp 100", "network 10.0.0.0", "default-metric 1544 2000 255 1 1500"},
     1,
     "show running-config",
     {" default-metric 1544 2000 255 1 1500\r\n"},
     {" default-metric 1544\r\n"}},
    {"a route map matches an access list",
     {"access-list 10 permit any", "route-map SHAPE permit 10", "match ip address 10"},
     1,
     "show running-config",
     {"route-map SHAPE permit 10\r\n match ip address 10\r\n"},
     {}},
    {"a pool translation keeps its overload",
     {"ip nat pool out 200.1.1.1 200.1.1.10 netmask 255.255.255.0", "ip nat inside source list 10 pool out overload"},
     1,
     "show running-config",
     {"ip nat inside source list 10 pool out overload\r\n"},
     {}},
    {"an outside list rule is shown as typed",
     {"ip nat pool out 200.1.1.1 200.1.1.10 netmask 255.255.255.0", "ip nat outside source list 10 pool out"},
     1,
     "show running-config",
     {"ip nat outside source list 10 pool out\r\n"},
     {"ip nat inside source"}},
    {"outside static and interface rules are shown as typed",
     {"ip nat outside source static 10.1.1.5 200.1.1.20", "ip nat inside source static 10.1.1.6 200.1.1.21",
      "ip nat outside source list 5 interface serial 0 overload"},
     1,
     "show running-config",
     {"ip nat outside source static 10.1.1.5 200.1.1.20\r\n", "ip nat inside source static 10.1.1.6 200.1.1.21\r\n",
      "ip nat outside source list 5 interface Serial0 overload\r\n"},
     {}},
    {"inverse ARP stays off where it was typed and nowhere else",
     {"interface serial 0", "encapsulation frame-relay", "no frame-relay inverse-arp",
      "interface serial 0.1 point-to-point", "ip address 10.5.5.1 255.255.255.252", "interface serial 0.2 multipoint",
      "ip address 10.6.6.1 255.255.255.0"},
     1,
     "show running-config",
     {" no frame-relay inverse-arp\r\n", " encapsulation frame-relay\r\n no frame-relay inverse-arp\r\n"},
     {"\r\n frame-relay inverse-arp\r\n", "10.5.5.1 255.255.255.252\r\n no frame-relay inverse-arp"}},
    {"sub-interfaces and loopbacks show a bandwidth",
     {"interface loopback 0", "ip address 1.1.1.1 255.255.255.255", "interface serial 0", "encapsulation frame-relay",
      "interface serial 0.1 point-to-point", "interface ethernet 0.5"},
     1,
     "show interfaces",
     {"BW 8000000 Kbit", "BW 10000 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n  Encapsulation ARPA, loopback not set, keepalive set (10 sec)\r\n  ARP type: ARPA, ARP Timeout 04:00:00\r\nSerial0 "},
     {"BW  Kbit"}},
    {"passwords shown encrypted come back as the same passwords",
     {"service password-encryption", "username alice password userpw", "line vty 0 4", "password vtypw", "login"},
     2,
     "show running-config",
     {"\r\nservice password-encryption\r\n", "username alice password 7 06131C245E5E1E\r\n",
      "line vty 0 4\r\n login\r\n password 7 10581D001500\r\n"},
     {"no service password-encryption", "userpw", "vtypw"}},
    // Lines a router keeps once per key: the one typed last replaces it.
    {"a later dialer list replaces the earlier for its protocol",
     {"dialer-list 1 protocol ip permit", "access-list 102 permit icmp any any", "dialer-list 1 protocol ip list 102",
      "dialer-list 2 protocol ip permit", "dialer-list 2 protocol ip deny", "dialer-list 3 protocol ip permit",
      "dialer-list 3 protocol ip permit", "dialer-list 4 protocol ip permit", "no dialer-list 4",
      "dialer-list 5 protocol ip list 102", "no dialer-list 5 protocol ip permit"},
     2,
     "show running-config",
     {"dialer-list 1 protocol ip list 102\r\n", "dialer-list 2 protocol ip deny\r\n", "dialer-list 3 protocol ip permit\r\n"},
     {"dialer-list 1 protocol ip permit", "dialer-list 2 protocol ip permit", "dialer-list 4 ", "dialer-list 5 "}},
    {"a dialer map typed again replaces its map",
     {"interface bri 0", "dialer map ip 10.2.2.2 name R2 broadcast 5552000", "dialer map ip 10.2.2.2 name R2 broadcast 5552000",
      "dialer map ip 10.2.2.3 name R3 broadcast 5553000", "dialer map ip 10.2.2.3 name R3 5553000",
      "dialer map ip 10.2.2.2 name R2 broadcast 5552001"},
     2,
     "show running-config",
     {" dialer map ip 10.2.2.2 broadcast name r2 5552000\r\n", " dialer map ip 10.2.2.3 name r3 5553000\r\n",
      " dialer map ip 10.2.2.2 broadcast name r2 5552001\r\n"},
     {" dialer map ip 10.2.2.3 broadcast"},
     true},
    {"a later distribute list replaces the earlier for its direction and interface",
     {"router rip", "network 10.0.0.0", "distribute-list 10 in serial 0", "distribute-list 11 in serial 0",
      "distribute-list 12 in serial 1", "distribute-list 12 in serial 1", "distribute-list 13 in ethernet 0",
      "no distribute-list 13 in ethernet 0"},
     2,
     "show running-config",
     {" distribute-list 11 in Serial0\r\n", " distribute-list 12 in Serial1\r\n"},
     {" distribute-list 10 ", " distribute-list 13 "}},
    {"a loopback's and RIP's lines are typed as they read",
     {"interface loopback 0", "router rip", "version 2", "network 10.0.0.0"},
     1,
     "show running-config",
     {"interface Loopback0\r\n no ip address\r\n no ip directed-broadcast\r\n", "router rip\r\n version 2\r\n"},
     {"directed broadcast", "router rip\r\n\r\n"}},
};

// Counts the places where the part begins, overlapping ones included, because the search moves on
// by a single character: "aa" is found twice in "aaa". An empty part would match at each position
// and give the text's length plus one, so the table must not hold one.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Types a row, saves it once, reloads it the given number of times and counts its texts in one
// display. A count of 0 for a wanted text means the setting was lost, 2 or more that it doubled.
TEST_F(Round_Trip_Test, EachSettingComesBackOnceAfterItsReloads) {
    for (const Reload_Case& c : kReloadCases) {
        SCOPED_TRACE(c.what);
        // Both builders return a reference to the device's window, so the choice refers to the
        // window itself and makes no copy.
        frmDocument& router = c.with_bri ? build_2503() : build_2501();
        router.Type_Text("\nenable\nconfigure terminal\n");
        // Refusals are not looked for here, unlike in type_configuration. A line that the console
        // turns down shows up as a missing text in `present`.
        for (const std::string& line : c.lines) router.Type_Text(line + "\n");
        // "end" leaves whatever mode the row's last line was in, be it an interface, a routing
        // process or global configuration, so that "write memory" is typed at the privileged
        // prompt.
        router.Type_Text("end\nwrite memory\n");
        // Nothing is saved between the rounds, and the box's answer is No, so each reload starts
        // from the startup text of the one save.
        for (int round = 0; round < c.reloads; ++round) {
            // Queued before the keys, since typing "reload" is what may bring the box up.
            boxes.queue_answer(platform::MessageResult::No);
            // No password is sent here. The rows may set user and vty passwords, but one that set
            // a console or enable password would leave these keys stuck at a password question.
            router.Type_Text("reload\n\nenable\n");
        }
        // Marks where the console text ends before the display is asked for. The configuration
        // lines typed earlier are on the same console and would otherwise be counted along with
        // the shown ones.
        const std::size_t before = router.txtout().Text.size();
        router.Type_Text(c.show + "\n");
        // A space brings the next page. The limit of 200 pages ends the loop if the console stays
        // at "--MORE--", so a broken pager fails the counts below and does not hang the test.
        for (int page = 0; page < 200 && router.txtin().Text == "--MORE--"; ++page) router.Type_Text(" ");
        const std::string shown = router.txtout().Text.substr(before);
        for (const std::string& part : c.present) EXPECT_EQ(count_of(shown, part), 1u) << part << shown;
        for (const std::string& part : c.absent) EXPECT_EQ(count_of(shown, part), 0u) << part << shown;
    }
}

// Files saved before distance and distribute-list lines had their blanks
// still load.
TEST_F(Round_Trip_Test, TheJoinedFormsOfOlderFilesAreRead) {
    frmDocument& router = build_2501();
    router.Type_Text("\n");
    config_files::LoadRouterConfigFromText(
        router, "router rip\r\n network 10.0.0.0\r\n distance 9510.0.0.0 0.255.255.255 5 \r\n distribute-list 10inSerial0\r\nend\r\n",
        config_files::Presentation::Quiet, config_files::Start::Merge);
    // Built from the record and not read from the console, so the router need not be in privileged
    // mode and there are no pages to step through.
    const std::string running = global::Build_Running_Config(router.Record);
    // Looks for the form with blanks, closed by its line end, so the joined text must have been
    // taken apart on loading; carrying it through unchanged would fail here.
    EXPECT_NE(running.find(" distance 95 10.0.0.0 0.255.255.255 5\r\n"), std::string::npos) << running;
    EXPECT_NE(running.find(" distribute-list 10 in Serial0\r\n"), std::string::npos) << running;
}

// A load from the File menu leaves the prompt of its last line on the
// input line under "Press Enter to Start".
TEST_F(Round_Trip_Test, AFileLoadShowsThePromptItLeaves) {
    // The same router and file serve both loads, first the merge and then the overwriting one. The
    // file's two lines set a name and leave configuration mode, so the prompt expected after
    // either load is the new name with the user mode sign.
    frmDocument& router = build_2501();
    router.Type_Text("\n");
    const std::filesystem::path file = folders.home() / "short.rtr";
    // Fatal, because without the file the loads below would have nothing to read.
    ASSERT_TRUE(platform::write_file_replacing(file, "hostname Loaded\r\nend\r\n"));
    for (const bool overwrite : {false, true}) {
        // The File menu's commands find their device through this number, so it must be set before
        // the click; focus() in the fixture does the same.
        state.Current_Device_Record().Device_Number = router.Record.Device_Number;
        // Queued inside the loop because each of the two loads asks for a file name of its own.
        dialogs.queue_answer(file.string());
        if (overwrite) menus.mnu_load_router_config_Click();
        else menus.mnu_load_config_merge_Click();
        EXPECT_NE(router.txtout().Text.find("Press Enter to Start"), std::string::npos);
        // The replay typed on a line of its own: the console's line is where
        // it stood (user mode), under the name the file gave.
        EXPECT_EQ(router.txtin().Text, "Loaded>");
    }
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// A station keeps its address, mask and gateway through every way its
// configuration is kept: its saved file typed back at a factory station, the
// File menu's save and load, and a configuration set loaded after a restart
// with the set handed in through load.ini, as a lab hands its starting set.
// After each load the station stands at its own prompt.
struct Station_Case {
    std::string what;
    std::vector<std::string> typed;  // at the station's prompt
    // Address, mask and gateway joined by "|", with no blanks: the test compares it with
    // station_state up to the first blank, and takes the address for the "ipconfig" check from the
    // part before the first "|".
    std::string shown;               // what "ipconfig" shows afterwards (the three values)
};

const std::vector<Station_Case> kStationCases = {
    {"address, mask and gateway",
     {"ipconfig /ip 192.168.1.50 255.255.255.0", "ipconfig /dg 192.168.1.1"},
     "192.168.1.50|255.255.255.0|192.168.1.1"},
    {"a gateway given twice", {"ipconfig /ip 10.1.1.5 255.255.0.0", "ipconfig /dg 10.1.1.9", "ipconfig /dg 10.1.1.1"},
     "10.1.1.5|255.255.0.0|10.1.1.1"},
    {"the gateway alone", {"ipconfig /dg 172.16.1.254"}, "172.16.1.2|255.255.255.0|172.16.1.254"},
    {"the address alone", {"ipconfig /ip 192.168.7.7 255.255.255.128"}, "192.168.7.7|255.255.255.128|172.16.1.1"},
    {"the shell's ip words", {"ip address 10.9.9.9 255.0.0.0", "ip route 0.0.0.0 0.0.0.0 10.9.9.1"},
     "10.9.9.9|255.0.0.0|10.9.9.1"},
    {"as built", {}, "172.16.1.2|255.255.255.0|172.16.1.1"},
    {"a route for one network after the gateway",
     {"ipconfig /ip 192.168.2.60 255.255.255.0", "ipconfig /dg 192.168.2.1", "ip route 10.9.9.0 255.255.255.0 192.168.2.254"},
     "192.168.2.60|255.255.255.0|192.168.2.1"},
};

// What a station's configuration is: its shell's three values, its
// interface's address and its static routes.
std::string station_state(const Device_Record& record) {
    // The three values come first and hold no blank, and each later part starts with one. That
    // lets a caller cut the string at its first blank to get "address|mask|gateway" and compare
    // the whole string for everything else.
    const Pc_Config_Record& ip = record.Pc_Ip_Config;
    std::string text = ip.Ip_Address + "|" + ip.Subnet_Mask + "|" + ip.Default_Gateway;
    // A record without a first interface gives a null pointer here; its part is then left out of
    // the text.
    if (const Interface_Record* port = record.Interfaces.find(1))
        text += " interface " + port->Ip_Address + " " + port->Subnet_Mask;
    // Routes are numbered from 1. The count is held to the array's size, so a count larger than
    // the table can't lead the loop past its end. The order of the routes is part of the text: the
    // same routes stored in another order compare as different.
    for (int k = 1; k <= std::min<int>(record.Static_Route_Count, Device_Record::kMaxStaticRoutes); ++k) {
        const Static_Route_Entry& route = record.Static_Routes[k];
        text += " route " + route.Network + " " + route.Mask + " " + route.Next_Hop;
    }
    return text;
}

// Builds on the router fixture for its shell, menus, file dialogs and executors, whose SetUp and
// TearDown run unchanged, and adds what the station tests share.
class Station_Round_Trip_Test : public Round_Trip_Test {
protected:
    // Unlike the router builders, this returns a station that is already woken, so a test can type
    // at its prompt at once and must not expect the start text to be waiting.
    frmDocument& new_station() {
        frmDocument& station = add_device_window("PC", "PC", {{"ETHERNET", "1"}}, "pc");
        station.Type_Text("\n");
        return station;
    }
    // A failed write is reported as fatal but ends this helper alone; the calling test carries on
    // with its next line.
    void write(const std::filesystem::path& path, const std::string& bytes) {
        ASSERT_TRUE(platform::write_file_replacing(path, bytes));
    }
};

// For each row `configured` is the yardstick: the state of the station that was typed into. The
// station typed back into and the two loaded through the menu are compared with it in full,
// interface and routes included, and not just by the three values of the row. Fresh stations are
// used throughout, so no value can be left over from an earlier path.
TEST_F(Station_Round_Trip_Test, AStationComesBackFromItsFileItsMenusAndItsSet) {
    for (const Station_Case& c : kStationCases) {
        SCOPED_TRACE(c.what);
        frmDocument& station = new_station();
        for (const std::string& line : c.typed) station.Type_Text(line + "\n");
        const std::string configured = station_state(station.Record);
        ASSERT_EQ(configured.substr(0, configured.find(' ')), c.shown);
        const std::string saved = config_files::Save_Form_Text(station.Record);
        // A lab's expected file saved from the station grades: the grader
        // finds each of its lines in the station's dump.
        const std::string dump = config_files::Grading_Dump_Text(station.Record);
        // Steps through the lines by their "\r\n". For "a\r\nb" the first line is 0 to 1, the next
        // starts at 3 and has no line end, so `end` becomes the size, 4; `at` then moves to 6 and
        // the loop stops.
        for (std::size_t at = 0, end; at < saved.size(); at = end + 2) {
            end = saved.find("\r\n", at);
            if (end == std::string::npos) end = saved.size();
            // Each line is looked for on its own, so its place in the dump does not matter. An
            // empty line is found in any text and passes.
            EXPECT_NE(dump.find(saved.substr(at, end - at)), std::string::npos) << saved.substr(at, end - at);
        }

        // Typed back at a factory station's prompt, every line is taken.
        frmDocument& typed = new_station();
        // The keys to enter configuration mode are empty because a station takes its saved lines
        // straight at its own prompt.
        for (const std::string& refusal : typed_back_refusals(typed, saved, "")) ADD_FAILURE() << "refused " << refusal;
        EXPECT_EQ(station_state(typed.Record), configured);
        EXPECT_EQ(typed.Prompt(), "C:>");

        // Saved and loaded (merge and overwrite) through the File menu.
        const std::filesystem::path file = folders.home() / "station.rtr";
        // Another station has been built since, so the one that was configured is named again as
        // the device the menu saves.
        focus(station);
        dialogs.queue_answer(file.string());
        menus.mnu_save_router_config_Click();
        // One saved file feeds both loads, and each goes into a station of its own; otherwise the
        // overwriting load could pass on values the merge had already brought.
        for (const bool overwrite : {false, true}) {
            frmDocument& fresh = new_station();
            focus(fresh);
            dialogs.queue_answer(file.string());
            if (overwrite) menus.mnu_load_router_config_Click();
            else menus.mnu_load_config_merge_Click();
            EXPECT_EQ(station_state(fresh.Record), configured) << "overwrite " << overwrite;
            EXPECT_EQ(fresh.Prompt(), "C:>");
            // The prompt the device reports and the text on its input line are checked separately,
            // since a load could restore the mode and still leave other text on the line.
            EXPECT_EQ(fresh.txtin().Text, "C:>");
            // The newline wakes the console after the load. The command that follows shows that
            // the shell is working and not merely displaying its prompt.
            fresh.Type_Text("\nipconfig\n");
            EXPECT_NE(fresh.txtout().Text.find("IP Address. . . . . . . . . . . . : " +
                                               c.shown.substr(0, c.shown.find('|'))),
                      std::string::npos);
        }
    }
}

// Whatever a device file's last line leaves, a loaded device stands at its
// own exec prompt: a station's older file (a router's text ending in "end"
// and "exit"), a router's file without "end". The replay types on a line of
// its own, so the console's line stays in the mode it was in (here user
// mode).
TEST_F(Station_Round_Trip_Test, ALoadLeavesEveryDeviceAtItsOwnPrompt) {
    struct Case {
        std::string what;
        // Chooses the device built for the case and turns on the gateway checks at the end, which
        // need a file that sets a default route.
        bool station;
        std::string text;
        std::string prompt;
    };
    // The texts stop in different places on purpose: after "end" and a further "exit", inside an
    // interface, inside a routing process, and after a plain "end". Each router text sets its own
    // host name, so the expected prompt also proves that this very file was loaded.
    const std::vector<Case> cases = {
        {"a station's older file", true,
         "\r\n!\r\nVersion 12.1\r\nhostname C:\r\n!\r\ninterface Ethernet0\r\n no ip address\r\n!\r\nip route 0.0.0.0 "
         "0.0.0.0 10.0.0.1\r\nend\r\nexit\r\n",
         "C:>"},
        {"a router's file without end", false, "hostname Cut\r\ninterface Ethernet0\r\n ip address 10.0.0.1 255.0.0.0\r\n",
         "Cut>"},
        {"a router's file ending in a routing process", false, "hostname Rip\r\nrouter rip\r\n network 10.0.0.0\r\n",
         "Rip>"},
        {"a router's file ending in end", false, "hostname Ended\r\nend\r\n", "Ended>"},
    };
    // One path for all the cases; each pass writes its own text over it before loading.
    const std::filesystem::path file = folders.home() / "device.rtr";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(file, c.text);
        frmDocument& device = c.station ? new_station() : build_2501();
        // new_station() has already woken the station, so just the router needs the key.
        if (!c.station) device.Type_Text("\n");
        focus(device);
        dialogs.queue_answer(file.string());
        menus.mnu_load_router_config_Click();
        EXPECT_EQ(device.Prompt(), c.prompt);
        EXPECT_EQ(device.txtin().Text, c.prompt);
        if (c.station) {
            EXPECT_EQ(device.Record.Pc_Ip_Config.Default_Gateway, "10.0.0.1");
            device.Type_Text("\nipconfig /dg 10.0.0.9\n");
            EXPECT_EQ(device.Record.Pc_Ip_Config.Default_Gateway, "10.0.0.9") << "the shell takes its commands";
        }
    }
}

// A set saved from a running lab and handed in again with its topology
// through load.ini, as after a restart: every station has its address, mask
// and gateway back and stands at its prompt, every router at its own.
TEST_F(Station_Round_Trip_Test, ASetHandedInWithItsTopologyBringsEveryStationBack) {
    // Holds everything the lab needs: the topology, the set and the device files written along
    // with the set.
    const std::filesystem::path lab = folders.home() / "lab";
    std::filesystem::create_directories(lab);
    // The counts in [General] must agree with the sections that follow: one [Router1], and one
    // [PCn] for each row of kStationCases, which the loop below adds.
    std::string topology =
        "[General]\r\nNumberOfRouters= 1\r\nNumberOfSwitches= 0\r\nNumberOfPCs= " + std::to_string(kStationCases.size()) +
        "\r\nNumberOfConnectors= 0\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
        "Serial= 2\r\n";
    for (std::size_t n = 1; n <= kStationCases.size(); ++n)
        topology += "[PC" + std::to_string(n) + "]\r\nName=PC " + std::to_string(n) + "\r\n";
    write(lab / "lab.top", topology);
    state.Topology_File = (lab / "lab.top").string();
    shell.Load_Simulation();
    // Seven stations and the router make eight. Fatal, because the lines below use the result of
    // Device_Form without a check of their own.
    ASSERT_EQ(state.Devices_Loaded, static_cast<int>(kStationCases.size()) + 1);

    frmDocument& router = *state.Device_Form(1);
    router.Type_Text("\nenable\nconfigure terminal\nhostname R1\ninterface ethernet 0\nip address 192.168.1.1 255.255.255.0\nend\n");
    std::vector<std::string> configured;
    // The router is device 1 and the stations follow, so station n is device n + 1 and uses row n
    // - 1: PC 3 is device 4 and takes the third row, "the gateway alone". The loop after the
    // restart relies on the same numbering.
    for (std::size_t n = 1; n <= kStationCases.size(); ++n) {
        frmDocument& station = *state.Device_Form(static_cast<int>(n) + 1);
        station.Type_Text("\n");
        for (const std::string& line : kStationCases[n - 1].typed) station.Type_Text(line + "\n");
        // Kept as text in row order, because the comparison comes after the topology has been
        // loaded anew and the first devices can no longer be asked.
        configured.push_back(station_state(station.Record));
    }
    const std::filesystem::path set = lab / "saved.nwc";
    // Writes the set and, beside it, the device files; the router's is "saved1.rtr", the set's
    // name followed by the device number.
    ASSERT_TRUE(sets.Write_Set(set.string()));
    // The router's file cut before its "end": it still ends at its prompt.
    const std::string router_file = platform::read_whole_file(lab / "saved1.rtr").value_or("");
    // The cut falls just before the "!" that precedes "ip classless", and the 2 added below keeps
    // the "\r\n" of the line before it. The shortened file thus ends in a whole line, with the
    // interface block still in it and "end" gone.
    const std::size_t cut = router_file.find("\r\n!\r\nip classless");
    // Must be fatal: a text not found gives the largest size value, and adding 2 to that wraps
    // round to 1, so the file would be cut down to a single character.
    ASSERT_NE(cut, std::string::npos) << router_file;
    write(lab / "saved1.rtr", router_file.substr(0, cut + 2));

    // The restart: the topology and its set handed in.
    write(shell::load_file_path(), "[General]\r\nTop=" + (lab / "lab.top").string() + "\r\nLoadNWC=" + set.string() + "\r\n");
    // Calls the shell's timer handler directly, so the handed-in file is picked up at once and the
    // test does not have to wait for a timer.
    shell.Timer1_Timer();
    // The load file being gone shows that the shell took it. Without this check a handoff that did
    // nothing could go unnoticed, as the lab from the first load would still be there and still
    // hold the expected values.
    ASSERT_FALSE(std::filesystem::exists(shell::load_file_path()));
    // Again eight and not sixteen: the restarted lab takes the place of the first and is not added
    // to it.
    ASSERT_EQ(state.Devices_Loaded, static_cast<int>(kStationCases.size()) + 1);
    // The lab comes back as its devices come up: at the user prompt.
    EXPECT_EQ(state.Device_Form(1)->Prompt(), "R1>");
    // The address stands in the part of the router's file that was kept, so it must be back
    // although the file no longer has its "end".
    EXPECT_NE(global::Build_Running_Config(state.Device_Form(1)->Record).find(" ip address 192.168.1.1 255.255.255.0\r\n"),
              std::string::npos);
    for (std::size_t n = 1; n <= kStationCases.size(); ++n) {
        SCOPED_TRACE(kStationCases[n - 1].what);
        // Looked up anew after the second load; the references taken before the restart are not
        // used again.
        frmDocument& station = *state.Device_Form(static_cast<int>(n) + 1);
        EXPECT_EQ(station_state(station.Record), configured[n - 1]);
        EXPECT_EQ(station.Prompt(), "C:>");
        station.Type_Text("\nipconfig /dg 192.168.1.254\n");
        EXPECT_EQ(station.Record.Pc_Ip_Config.Default_Gateway, "192.168.1.254") << "the shell takes its commands";
    }
}

}  // namespace
}  // namespace commands_test
