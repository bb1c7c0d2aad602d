// Which VLAN every frame is in, over switched and routed labs: a router on a
// stick with a plain LAN and a WAN beyond it; one 5002 with four VLANs; a
// 5002 trunked to a 2950 in each trunk mode the 5002 takes; a trunk made
// from an access port, the native network on the router's main interface;
// the blocked port of a redundant pair moved to a VLAN while its link is
// down; a link flapped for 5, 12 and 25 s; a looped lab loaded and a switch
// of it reloaded; the VTP triangle with stations moved between VLANs and a
// trunk shut for 11 s; a reply learnt across a trunk in VLAN 10.
//
// Each lab is loaded as the program loads one (windows, cables, the
// switches' trees from their defaults, the ports marked, then the lines
// start), and every row states what real devices do. After every step, in
// every VLAN: every frame that a switch port takes in is in the VLAN its
// wire gives it (a station's or a router's plain interface sends untagged,
// a sub-interface its VLAN, a trunk's untagged frame is in VLAN 1, an
// access port takes every frame into its own VLAN, and a trunk sends a
// frame in the VLAN it has in the switch); every address a switch lists is
// under a VLAN its owner's frames are in; every port row of a spanning-tree
// display forwards exactly when it says FWD; and a port's `shutdown` is in
// the running configuration exactly when the user typed it. The steps name
// who reaches whom (the devices of their VLAN and, through the routers,
// the networks their routes name, and no one else) and which ports listen
// and learn.

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/test_support.h"
#include "platform/text.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/switching/switching.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"
#include "tests/network/fault_injection_switch_labs.h"

namespace fault_injection {
namespace {

std::string fa(int n) { return "FastEthernet0/" + std::to_string(n); }

// What the row has made of a switch port: a trunk, or an access port of
// its VLAN; and whether the user shut it.
struct Port_Plan {
    bool trunk = false;
    std::string vlan = "1";
    bool shut = false;
};

class Frame_Lab : public Reloading_Lab {
public:
    ~Frame_Lab() override { panel.Frame_Entry_Observer = nullptr; }

    std::vector<std::string> switches;
    // By host and port name in lower case.
    std::map<std::pair<std::string, std::string>, Port_Plan> plan;
    // A router's sub-interfaces and their VLANs, by router and name in lower
    // case.
    std::map<std::pair<std::string, std::string>, std::string> sub_vlans;

    bool is_switch(const std::string& host) const {
        return std::find(switches.begin(), switches.end(), host) != switches.end();
    }
    const std::string& model(const std::string& host) { return (*this)[host].Record.Model; }
    bool is_ios_switch(const std::string& host) { return model(host) == "2950" || model(host) == "3550"; }

    // A switch as the loader makes it, its console woken and named.
    frmDocument& add_lab_switch(const std::string& host, const std::string& model) {
        switches.push_back(host);
        return fault_injection::add_lab_switch(*this, host, model);
    }
    void link(const std::string& a, const std::string& pa, const std::string& b, const std::string& pb) {
        cable((*this)[a], pa, (*this)[b], pb, "Ethernet");
    }
    void add_lab_station(const std::string& host, const std::string& address, const std::string& gateway,
                         const std::string& sw, const std::string& port) {
        add_named_station(host, address, gateway);
        cable((*this)[host], "Ethernet0", (*this)[sw], port, "Ethernet");
    }
    Port_Plan& port_plan(const std::string& host, const std::string& port) { return plan[{host, text::lcase(port)}]; }

    // The port into the VLAN, typed as the switch's model takes it.
    void access(const std::string& sw, const std::string& port, const std::string& vlan) {
        if (model(sw) == "5002") {
            type(sw, {"set vlan " + vlan + " " + port});
        } else if (model(sw) == "1912") {
            on_interface(sw, text::lcase(port), {"vlan-membership static " + vlan});
        } else {
            on_interface(sw, text::lcase(port), {"switchport access vlan " + vlan});
        }
        port_plan(sw, port).vlan = vlan;
    }
    // An 802.1Q trunk on a 2950 or 3550, the 1912's (ISL) trunk.
    void trunk(const std::string& sw, const std::string& port) {
        port_plan(sw, port).trunk = true;
        if (model(sw) == "1912") return on_interface(sw, text::lcase(port), {"trunk on"});
        if (model(sw) == "3550") on_interface(sw, text::lcase(port), {"switchport trunk encapsulation dot1q"});
        on_interface(sw, text::lcase(port), {"switchport mode trunk"});
    }
    void shut(const std::string& host, const std::string& port, bool shut) {
        on_interface(host, text::lcase(port), {shut ? "shutdown" : "no shutdown"});
        if (is_switch(host)) port_plan(host, port).shut = shut;
    }
    // A sub-interface of a router on a stick.
    void stick(const std::string& router, const std::string& port, const std::string& vlan,
               const std::string& address) {
        on_interface(router, text::lcase(port) + "." + vlan,
                     {"encapsulation dot1q " + vlan, "ip address " + address + " 255.255.255.0"});
        sub_vlans[{router, text::lcase(port + "." + vlan)}] = vlan;
    }
    // A VLAN made on a 2950 or 3550 (or its VTP server).
    void vlan(const std::string& sw, const std::string& number) { type(sw, {"vlan " + number}); }

    // The load's last steps, as the program takes them: each switch's tree
    // from its defaults, the cabled ports marked, the lines started; from
    // here on every frame a switch port takes in is checked.
    void load() {
        for (const std::string& sw : switches) seams.Switches().Initialize_STP_Interfaces_To_Defaults((*this)[sw]);
        for (const auto& [host, window] : devices()) host_of_[name_of(*window)] = host;
        panel.Frame_Entry_Observer = [this](const network::Network_Part::Frame_Entry& entry) { observe(entry); };
        start_lines();
    }

    // The frames taken into a VLAN their wire does not give them since the
    // last call, one line each (the first few), and the count.
    std::string misplaced_frames() {
        std::string found;
        for (const std::string& line : misplaced_) found += line + "\n";
        if (misplaced_count_ > static_cast<int>(misplaced_.size()))
            found += "... " + std::to_string(misplaced_count_) + " frames in all\n";
        misplaced_.clear();
        misplaced_count_ = 0;
        return found;
    }

    // The VLANs a device's frames may be in where they enter a switch: a
    // station's and a router's plain interface's are in the VLAN of the port
    // they reach (VLAN 1 on a trunk), a sub-interface's in its own VLAN.
    // A station moved to another VLAN may still be listed under the old one
    // until its entry ages: the VLANs of every step so far count.
    std::map<std::string, std::set<std::string>> owners_vlans() {
        std::map<std::string, std::set<std::string>>& vlans = owners_so_far_;
        for (const auto& [host, window] : devices()) {
            if (is_switch(host)) continue;
            const Device_Record& d = window->Record;
            for (int i = 1; i <= d.Interface_Count; ++i) {
                const Interface_Record& port = d.Interfaces[i];
                const auto [far, far_port] = cable_far_end(*this, name_of(*window), port.Interface_Name);
                if (far.empty() || !is_switch(far) || port.Mac_Address.empty()) continue;
                const Port_Plan& at = port_plan(far, far_port);
                std::set<std::string>& own = vlans[text::lcase(port.Mac_Address)];
                own.insert(at.trunk ? "1" : at.vlan);
                if (!at.trunk) continue;
                // A sub-interface's frames are in its VLAN, under the address
                // it sends them with.
                for (const auto& [sub, vlan] : sub_vlans) {
                    if (sub.first != host || sub.second.rfind(text::lcase(port.Interface_Name) + ".", 0) != 0) continue;
                    own.insert(vlan);
                    vlans[text::lcase(sending_mac(host, sub.second))].insert(vlan);
                }
            }
        }
        return vlans;
    }

    // The address a router's interface (a sub-interface by its name) sends
    // its frames with: its own, else its main interface's.
    std::string sending_mac(const std::string& host, const std::string& interface) {
        const Device_Record& d = (*this)[host].Record;
        const std::string main = interface.substr(0, interface.find('.'));
        std::string mac;
        for (int i = 1; i <= d.Interface_Count + d.Logical_Interface_Count; ++i) {
            const std::string name = text::lcase(d.Interfaces[i].Interface_Name);
            if (name == main && mac.empty()) mac = d.Interfaces[i].Mac_Address;
            if (name == text::lcase(interface) && !d.Interfaces[i].Mac_Address.empty())
                return d.Interfaces[i].Mac_Address;
        }
        return mac;
    }

private:
    std::string host_of(std::string_view device_name) const {
        const auto at = host_of_.find(std::string(device_name));
        return at == host_of_.end() ? std::string(device_name) : at->second;
    }

    void observe(const network::Network_Part::Frame_Entry& entry) {
        const Packet_Record& p = entry.packet;
        if (p.Protocol != "IP" || p.Keepalive_Flag == kTrue || p.CDP_Info.CDP_Flag == kTrue ||
            p.Packet_Kind == "STP-Packet" || p.Packet_Kind == "VTP-Packet" || entry.from_device.empty())
            return;
        const std::string to = host_of(entry.to_device), from = host_of(entry.from_device);
        const std::string vlan(entry.vlan);
        entered_[{to, entry.depth}] = vlan;
        const std::string expected =
            wire_vlan(from, text::lcase(entry.from_interface), to, text::lcase(entry.to_interface), entry.depth);
        if (expected.empty() || expected == vlan) return;
        if (++misplaced_count_ > 6) return;
        misplaced_.push_back(p.Packet_Kind + " " + p.Source_IP + " > " + p.Destination_IP + " from " + from + " " +
                             std::string(entry.from_interface) + " into " + to + " " + std::string(entry.to_interface) +
                             ": VLAN " + vlan + ", not " + expected);
    }

    // The VLAN the frame is in at the port it enters: an access port's own;
    // on a trunk the frame's tag, VLAN 1 when it has none. A switch tags
    // what it sends out of a trunk with the VLAN the frame had in it (VLAN
    // 1 needs no tag); a router tags only what leaves a sub-interface.
    // Empty when the sender's VLAN is not known (a frame of the switch's
    // own).
    std::string wire_vlan(const std::string& from, const std::string& from_port, const std::string& to,
                          const std::string& to_port, int depth) {
        const Port_Plan& in = port_plan(to, to_port);
        if (!in.trunk) return in.vlan;
        if (is_switch(from)) {
            if (!port_plan(from, from_port).trunk) return "1";
            const auto had = entered_.find({from, depth - 1});
            return had == entered_.end() ? std::string() : had->second;
        }
        const auto sub = sub_vlans.find({from, from_port});
        return sub == sub_vlans.end() ? "1" : sub->second;
    }

    std::map<std::string, std::string> host_of_;
    std::map<std::string, std::set<std::string>> owners_so_far_;
    std::map<std::pair<std::string, int>, std::string> entered_;
    std::vector<std::string> misplaced_;
    int misplaced_count_ = 0;
};

Frame_Lab& frame_lab(Lab& lab) { return static_cast<Frame_Lab&>(lab); }

// ---- What holds after every step -------------------------------------------------------

// Every frame a switch port took in was in the VLAN its wire gives it.
Expectation frames_in_their_vlans() {
    return [](Lab& lab) -> std::string {
        const std::string found = frame_lab(lab).misplaced_frames();
        return found.empty() ? found : "frames in the wrong VLAN:\n" + found;
    };
}

// The rows of a 2950's or 3550's "show mac-address-table": VLAN, address,
// port.
struct Mac_Row {
    std::string vlan, mac, port;
};
std::vector<Mac_Row> mac_rows(Lab& lab, const std::string& sw) {
    const std::string shown = lab.exec(sw, "show mac-address-table");
    std::vector<Mac_Row> rows;
    std::istringstream lines(shown);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string vlan, mac, kind, port;
        if (!(words >> vlan >> mac >> kind >> port) || kind != "DYNAMIC") continue;
        if (!port.empty() && port.back() == '\r') port.pop_back();
        rows.push_back({vlan, mac, port});
    }
    return rows;
}

// Every address a 2950 or 3550 lists of a station or a router is under a
// VLAN its frames are in.
Expectation addresses_in_their_vlans() {
    return [](Lab& base) -> std::string {
        Frame_Lab& lab = frame_lab(base);
        const auto owners = lab.owners_vlans();
        std::string found;
        for (const std::string& sw : lab.switches) {
            if (!lab.is_ios_switch(sw)) continue;
            for (const Mac_Row& row : mac_rows(lab, sw)) {
                const auto owner = owners.find(text::lcase(row.mac));
                if (owner == owners.end() || owner->second.count(row.vlan) != 0) continue;
                found += sw + " lists " + row.mac + " under VLAN " + row.vlan + " on " + row.port + ". ";
            }
        }
        return found;
    };
}

// The VLANs a 2950's or 3550's tree may run in: VLAN 1 and those of its
// access ports and of the lab's sub-interfaces.
std::set<std::string> vlans_of(Frame_Lab& lab, const std::string& sw) {
    std::set<std::string> vlans{"1"};
    for (const auto& [key, port] : lab.plan)
        if (key.first == sw) vlans.insert(port.vlan);
    for (const auto& [key, vlan] : lab.sub_vlans) vlans.insert(vlan);
    return vlans;
}

// Every port row of every VLAN's spanning-tree display of a 2950 or 3550
// forwards exactly when it says FWD, and an access port is shown in its own
// VLAN only.
Expectation trees_shown_as_forwarded() {
    return [](Lab& base) -> std::string {
        Frame_Lab& lab = frame_lab(base);
        std::string found;
        for (const std::string& sw : lab.switches) {
            if (!lab.is_ios_switch(sw)) continue;
            const Device_Record& device = lab[sw].Record;
            for (const std::string& vlan : vlans_of(lab, sw)) {
                for (const auto& [n, state] : shown_states(lab, sw, vlan)) {
                    const Interface_Record& port = device.Interfaces[n];
                    if (Stp_Forwards(device, port, vlan) != (state == "FWD"))
                        found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(n) + " shows " + state + " but " +
                                 (state == "FWD" ? "does not forward. " : "forwards. ");
                    const Port_Plan& plan = lab.port_plan(sw, fa(n));
                    if (!plan.trunk && plan.vlan != vlan)
                        found += sw + " shows Fa0/" + std::to_string(n) + " of VLAN " + plan.vlan + " under VLAN " +
                                 vlan + ". ";
                }
            }
        }
        return found;
    };
}

// A 2950's or 3550's running configuration says `shutdown` under exactly
// the ports the user shut.
Expectation shutdown_only_where_typed() {
    return [](Lab& base) -> std::string {
        Frame_Lab& lab = frame_lab(base);
        std::string found;
        for (const std::string& sw : lab.switches) {
            if (!lab.is_ios_switch(sw)) continue;
            const std::string shown = lab.exec(sw, "show running-config");
            std::size_t at = 0;
            while ((at = shown.find("\r\ninterface ", at)) != std::string::npos) {
                at += 2;
                const std::size_t end = std::min(shown.find("\r\n!", at), shown.size());
                const std::string block = shown.substr(at, end - at);
                const std::string port = block.substr(10, block.find("\r\n") - 10);
                if (port.find('/') == std::string::npos) continue;
                const bool shut = has(block + "\r\n", "\r\n shutdown\r\n");
                if (shut != lab.port_plan(sw, port).shut)
                    found += sw + " " + port + (shut ? " says shutdown, never typed. " : " lacks the shutdown typed. ");
            }
        }
        return found;
    };
}

std::vector<Expectation> always() {
    return {addresses_in_their_vlans(), trees_shown_as_forwarded(), shutdown_only_where_typed()};
}

// A step whose expectations are followed by the checks of every step; the
// frames are checked last, so that the step's pings are checked too.
Step step(const std::string& what, std::function<void(Lab&)> act, int wait, std::vector<Expectation> expect) {
    const std::vector<Expectation> more = always();
    expect.insert(expect.end(), more.begin(), more.end());
    expect.push_back(frames_in_their_vlans());
    return {what, std::move(act), wait, std::move(expect)};
}

// ---- What a step names ---------------------------------------------------------------

// The station reaches each of the addresses, or none of them.
Expectation reaches(const std::string& host, const std::vector<std::string>& addresses, bool answered = true) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const std::string& address : addresses) found += station_pings(host, address, answered)(lab);
        return found;
    };
}

// The ports of a 2950's or 3550's VLAN show these states, and forward only
// when FWD.
Expectation states(const std::string& sw, const std::string& vlan, const std::map<int, std::string>& expected) {
    return [=](Lab& lab) -> std::string {
        const std::map<int, std::string> shown = shown_states(lab, sw, vlan);
        const Device_Record& device = lab[sw].Record;
        std::string found;
        for (const auto& [n, state] : expected) {
            const auto at = shown.find(n);
            const std::string seen = at == shown.end() ? "nothing" : at->second;
            if (seen != state)
                found +=
                    sw + " VLAN " + vlan + " Fa0/" + std::to_string(n) + " shows " + seen + ", not " + state + ". ";
            if (Stp_Forwards(device, device.Interfaces[n], vlan) != (state == "FWD"))
                found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(n) +
                         (state == "FWD" ? " does not forward. " : " forwards. ");
        }
        return found.empty() ? found : found + lab.exec(sw, "show spanning-tree vlan " + vlan);
    };
}

// None of the ports forwards in the VLAN yet: each listens or learns, or
// blocks.
Expectation none_forwards(const std::string& sw, const std::string& vlan, const std::vector<int>& ports,
                          const std::string& stage) {
    return [=](Lab& lab) -> std::string {
        const std::map<int, std::string> shown = shown_states(lab, sw, vlan);
        const Device_Record& device = lab[sw].Record;
        std::string found;
        for (int n : ports) {
            const auto at = shown.find(n);
            const std::string seen = at == shown.end() ? "nothing" : at->second;
            if (seen != stage && seen != "BLK")
                found +=
                    sw + " VLAN " + vlan + " Fa0/" + std::to_string(n) + " shows " + seen + ", not " + stage + ". ";
            if (Stp_Forwards(device, device.Interfaces[n], vlan))
                found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(n) + " forwards. ";
        }
        return found;
    };
}

// The broadcasts a station sends when it pings an address nobody holds
// (its address requests, and the requests it sends unanswered) reach each
// of the hosts as often as they were sent, every other station and router
// never, and no frame loops.
Expectation broadcast_reaches(const std::string& from, const std::string& unused, const std::set<std::string>& hosts) {
    return [=](Lab& base) -> std::string {
        Frame_Lab& lab = frame_lab(base);
        std::map<std::string, std::string> host_of;
        for (const auto& [host, window] : lab.devices()) host_of[Lab::name_of(*window)] = host;
        const auto [first_switch, first_port] = cable_far_end(lab, Lab::name_of(lab[from]), "Ethernet0");
        int sent = 0;
        std::map<std::string, int> heard;
        const int64_t dropped = lab.seams.Switches().Dropped_Copies();
        lab.panel.Delivery_Observer = [&](const std::string& device, const std::string& interface,
                                          const Packet_Record& packet) {
            if (packet.Destination_IP != unused ||
                (packet.Packet_Kind != "PING-REQUEST" && packet.Packet_Kind != "ARP-REQUEST"))
                return;
            const std::string& host = host_of[device];
            if (host == first_switch && text::equals_ignore_case(interface, first_port)) ++sent;
            ++heard[host];
        };
        const std::string shown = lab.type(from, {"ping " + unused});
        lab.panel.Delivery_Observer = nullptr;
        if (sent == 0) return from + " sent no broadcast:" + shown;
        std::string found;
        for (const auto& [host, window] : lab.devices()) {
            if (lab.is_switch(host) || host == from) continue;
            const int wanted = hosts.count(host) != 0 ? sent : 0;
            if (heard[host] != wanted)
                found += host + " heard " + std::to_string(heard[host]) + " copies of " + std::to_string(sent) +
                         " broadcasts from " + from + ". ";
        }
        if (lab.seams.Switches().Dropped_Copies() != dropped) found += "copies of a looping frame were dropped. ";
        return found;
    };
}

// A 5002's "show port <port>": the port's row names the VLAN ("trunk" for
// a trunking port).
Expectation cat_port_vlan(const std::string& sw, const std::string& port, const std::string& vlan) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = cat_show(lab, sw, "show port " + port);
        std::istringstream lines(shown);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            if (w.empty() || w[0] != port) continue;
            for (std::size_t k = 1; k + 1 < w.size(); ++k)
                if (w[k] == "connected" || w[k] == "notconnect" || w[k] == "disabled")
                    return w[k + 1] == vlan
                               ? std::string()
                               : sw + " shows " + port + " in VLAN " + w[k + 1] + ", not " + vlan + ":" + shown;
            break;
        }
        return sw + " \"show port " + port + "\" has no row for the port:" + shown;
    };
}

// A 5002's "show trunk <port>": the mode the user set, the encapsulation,
// and whether the port trunks.
Expectation cat_trunk(const std::string& sw, const std::string& port, const std::string& mode, bool trunking) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = cat_show(lab, sw, "show trunk " + port);
        std::istringstream lines(shown);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            if (w.size() < 4 || w[0] != port) continue;
            const std::string status = trunking ? "trunking" : "not-trunking";
            if (w[1] == mode && w[2] == "dot1q" && w[3] == status) return {};
            return sw + " shows " + port + " \"" + line + "\", not " + mode + " dot1q " + status + ":" + shown;
        }
        return sw + " \"show trunk " + port + "\" has no row for the port:" + shown;
    };
}

// A 2950's "show interfaces trunk" lists the VLANs as the trunk's allowed
// and active ones.
Expectation trunk_active(const std::string& sw, const std::string& port, const std::string& vlans) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(sw, "show interfaces trunk");
        const std::string heading = "Vlans allowed and active in management domain\r\n";
        const std::size_t at = shown.find(heading);
        if (at != std::string::npos) {
            std::istringstream row(
                shown.substr(at + heading.size(), shown.find("\r\n", at + heading.size()) - at - heading.size()));
            std::string name, list;
            if (row >> name >> list && name == port && list == vlans) return {};
        }
        return sw + " does not show " + port + " with VLANs " + vlans + " allowed and active:" + shown;
    };
}

// ---- The router on a stick with a plain LAN and a WAN beyond it --------------------------

// R1 (2621) Fa0/0 on SW1 Fa0/1, a trunk, with Fa0/0.10 192.168.10.1 for
// PC1 (SW1 Fa0/2, VLAN 10); R1 Fa0/1 192.168.50.1 on SW2 Fa0/1, PC2 on SW2
// Fa0/2; R1 S0/0 10.0.12.1 (clock) to R2 (2501) S0 10.0.12.2; R2 E0
// 192.168.30.1 on SW3 Fa0/1, PC3 on SW3 Fa0/2. R1 routes 192.168.30.0 to
// R2; R2's default route leads to R1.
std::unique_ptr<Lab> stick_and_wan() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    for (const char* sw : {"SW1", "SW2", "SW3"}) l.add_lab_switch(sw, "2950");
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "0/2"}}, "0/0");
    l.add_named_router("R2");
    l.add_lab_station("PC1", "192.168.10.11", "192.168.10.1", "SW1", fa(2));
    l.add_lab_station("PC2", "192.168.50.12", "192.168.50.1", "SW2", fa(2));
    l.add_lab_station("PC3", "192.168.30.13", "192.168.30.1", "SW3", fa(2));
    l.link("R1", "FastEthernet0/0", "SW1", fa(1));
    l.link("R1", "FastEthernet0/1", "SW2", fa(1));
    l.link("R2", "Ethernet0", "SW3", fa(1));
    l.cable(l["R1"], "Serial0/0", l["R2"], "Serial0", "Serial");
    l.load();
    l.vlan("SW1", "10");
    l.trunk("SW1", fa(1));
    l.access("SW1", fa(2), "10");
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    l.stick("R1", "FastEthernet0/0", "10", "192.168.10.1");
    l.on_interface("R1", "fastethernet0/1", {"ip address 192.168.50.1 255.255.255.0", "no shutdown"});
    l.on_interface("R1", "serial0/0", {"ip address 10.0.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.on_interface("R2", "serial0", {"ip address 10.0.12.2 255.255.255.0", "no shutdown"});
    l.on_interface("R2", "ethernet0", {"ip address 192.168.30.1 255.255.255.0", "no shutdown"});
    l.type("R1", {"ip route 192.168.30.0 255.255.255.0 10.0.12.2"});
    l.type("R2", {"ip route 0.0.0.0 0.0.0.0 10.0.12.1"});
    return lab;
}

Row stick_row() {
    const std::vector<std::string> all = {"192.168.10.11", "192.168.50.12", "192.168.30.13"};
    const auto everyone_reaches_everyone = [all] {
        return std::vector<Expectation>{reaches("PC1", {"192.168.10.1", "192.168.50.12", "192.168.30.13"}),
                                        reaches("PC2", {"192.168.10.11", "192.168.30.13"}),
                                        reaches("PC3", {"192.168.10.11", "192.168.50.12"}),
                                        pings("R1", "192.168.50.12"), pings("R2", "192.168.10.11")};
    };
    return {"a router on a stick routes to a plain LAN and over a WAN, untagged on every plain interface",
            stick_and_wan,
            {step("converged", nullptr, 45,
                  [&] {
                      auto e = everyone_reaches_everyone();
                      e.push_back(listed_in_vlan("SW2", "PC2", "1"));
                      e.push_back(listed_in_vlan("SW1", "PC1", "10"));
                      e.push_back(shows("R1", "show ip route", "S    192.168.30.0 [1/0] via 10.0.12.2"));
                      return e;
                  }()),
             step("R1 Fa0/1 shut", [](Lab& lab) { frame_lab(lab).shut("R1", "fastethernet0/1", true); }, 5,
                  {reaches("PC1", {"192.168.50.12"}, false), reaches("PC1", {"192.168.30.13"})}),
             step(
                 "R1 Fa0/1 opened", [](Lab& lab) { frame_lab(lab).shut("R1", "fastethernet0/1", false); }, 5,
                 everyone_reaches_everyone())}};
}

// ---- One 5002 with four VLANs --------------------------------------------------------------

// CAT (5002): VLANs 10, 20 and 30 made; PC1 on 2/1 and PC3 on 2/3 in VLAN
// 10, PC2 on 2/2 in VLAN 20, PC4 on 2/4 left in VLAN 1, PC5 on 2/5 and PC6
// on 2/6 in VLAN 30; every station in 192.168.1.0/24, so that only the
// VLANs keep them apart.
std::unique_ptr<Lab> one_5002() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("CAT", "5002");
    const std::pair<const char*, const char*> stations[] = {{"PC1", "2/1"}, {"PC2", "2/2"}, {"PC3", "2/3"},
                                                            {"PC4", "2/4"}, {"PC5", "2/5"}, {"PC6", "2/6"}};
    for (int k = 0; k < 6; ++k)
        l.add_lab_station(stations[k].first, "192.168.1." + std::to_string(k + 1), "192.168.1.254", "CAT",
                          stations[k].second);
    l.load();
    l.type("CAT", {"set vtp domain LAB", "set vlan 10", "set vlan 20", "set vlan 30"});
    l.access("CAT", "2/1", "10");
    l.access("CAT", "2/2", "20");
    l.access("CAT", "2/3", "10");
    l.access("CAT", "2/5", "30");
    l.access("CAT", "2/6", "30");
    return lab;
}

Row one_5002_row() {
    return {
        "one 5002 keeps its four VLANs apart",
        one_5002,
        {step("converged", nullptr, 40,
              {reaches("PC1", {"192.168.1.3"}), reaches("PC1", {"192.168.1.2", "192.168.1.4", "192.168.1.5"}, false),
               reaches("PC2", {"192.168.1.1", "192.168.1.3", "192.168.1.4", "192.168.1.6"}, false),
               reaches("PC4", {"192.168.1.1", "192.168.1.2", "192.168.1.5"}, false), reaches("PC5", {"192.168.1.6"}),
               broadcast_reaches("PC1", "192.168.1.99", {"PC3"}), broadcast_reaches("PC4", "192.168.1.99", {}),
               cat_port_vlan("CAT", "2/1", "10"), cat_port_vlan("CAT", "2/2", "20"), cat_port_vlan("CAT", "2/4", "1"),
               cat_port_vlan("CAT", "2/5", "30")}),
         step("PC3's port moved to VLAN 20", [](Lab& lab) { frame_lab(lab).access("CAT", "2/3", "20"); }, 35,
              {reaches("PC3", {"192.168.1.2"}), reaches("PC3", {"192.168.1.1", "192.168.1.4"}, false),
               reaches("PC1", {"192.168.1.2", "192.168.1.3"}, false), cat_port_vlan("CAT", "2/3", "20")}),
         step("PC3's port moved to VLAN 1", [](Lab& lab) { frame_lab(lab).access("CAT", "2/3", "1"); }, 35,
              {reaches("PC3", {"192.168.1.4"}), reaches("PC3", {"192.168.1.1", "192.168.1.2", "192.168.1.5"}, false),
               cat_port_vlan("CAT", "2/3", "1")})}};
}

// ---- A 5002 trunked to a 2950 in each trunk mode ---------------------------------------------

// CAT (5002) 1/1 to SW1 (2950) Fa0/1, a trunk on the 2950; VLAN 10 on both.
// PC1 on CAT 2/1 (VLAN 10), PC2 on CAT 2/2 (VLAN 1), PC3 on SW1 Fa0/5
// (VLAN 10), PC4 on SW1 Fa0/6 (VLAN 1), all in 192.168.1.0/24.
std::unique_ptr<Lab> cat_and_2950() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("CAT", "5002");
    l.add_lab_switch("SW1", "2950");
    l.link("CAT", "1/1", "SW1", fa(1));
    l.add_lab_station("PC1", "192.168.1.1", "192.168.1.254", "CAT", "2/1");
    l.add_lab_station("PC2", "192.168.1.2", "192.168.1.254", "CAT", "2/2");
    l.add_lab_station("PC3", "192.168.1.3", "192.168.1.254", "SW1", fa(5));
    l.add_lab_station("PC4", "192.168.1.4", "192.168.1.254", "SW1", fa(6));
    l.load();
    l.type("CAT", {"set vtp domain LAB", "set vlan 10"});
    l.access("CAT", "2/1", "10");
    l.vlan("SW1", "10");
    l.trunk("SW1", fa(1));
    l.access("SW1", fa(5), "10");
    return lab;
}

// The 5002's port set to the mode: a real pair trunks unless the 5002's
// side is off, and then only VLAN 1's untagged frames cross.
Step cat_mode_step(const std::string& mode, int wait) {
    const bool trunking = mode != "off";
    std::vector<Expectation> expect = {
        reaches("PC2", {"192.168.1.4"}), reaches("PC1", {"192.168.1.2", "192.168.1.4"}, false),
        reaches("PC2", {"192.168.1.1", "192.168.1.3"}, false), cat_trunk("CAT", "1/1", mode, trunking),
        cat_port_vlan("CAT", "1/1", trunking ? "trunk" : "1")};
    expect.push_back(reaches("PC1", {"192.168.1.3"}, trunking));
    expect.push_back(
        broadcast_reaches("PC1", "192.168.1.99", trunking ? std::set<std::string>{"PC3"} : std::set<std::string>{}));
    expect.push_back(broadcast_reaches("PC4", "192.168.1.99", {"PC2"}));
    const std::string line = "set trunk 1/1 " + mode + (mode == "off" ? "" : " dot1q");
    return step(
        "CAT " + line,
        [=](Lab& lab) {
            lab.type("CAT", {line});
            frame_lab(lab).port_plan("CAT", "1/1").trunk = trunking;
        },
        wait, expect);
}

Row cat_modes_row() {
    Row row{"a 5002 trunked to a 2950 in each trunk mode the 5002 takes", cat_and_2950, {}};
    for (const char* mode : {"desirable", "off", "on", "auto", "off", "nonegotiate"})
        row.steps.push_back(cat_mode_step(mode, 40));
    return row;
}

// ---- A trunk made from an access port --------------------------------------------------------

// SW1 (2950): VLAN 10; Fa0/1 put in VLAN 10, then made a trunk. R1 (2621)
// Fa0/0 on SW1 Fa0/1: 192.168.1.1 on the main interface, Fa0/0.10
// 192.168.10.1. PC1 192.168.1.3 on Fa0/2 in VLAN 1, PC2 192.168.10.2 on
// Fa0/3 in VLAN 10.
std::unique_ptr<Lab> trunk_from_access_port() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW1", "2950");
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.link("R1", "FastEthernet0/0", "SW1", fa(1));
    l.add_lab_station("PC1", "192.168.1.3", "192.168.1.1", "SW1", fa(2));
    l.add_lab_station("PC2", "192.168.10.2", "192.168.10.1", "SW1", fa(3));
    l.load();
    l.vlan("SW1", "10");
    l.access("SW1", fa(1), "10");
    l.trunk("SW1", fa(1));
    l.access("SW1", fa(3), "10");
    l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
    l.stick("R1", "FastEthernet0/0", "10", "192.168.10.1");
    return lab;
}

Row trunk_from_access_row() {
    const auto all = [] {
        return std::vector<Expectation>{pings("R1", "192.168.1.3"), pings("R1", "192.168.10.2"),
                                        reaches("PC1", {"192.168.1.1", "192.168.10.2"}),
                                        reaches("PC2", {"192.168.10.1", "192.168.1.3"})};
    };
    std::vector<Expectation> converged = all();
    converged.push_back(trunk_active("SW1", "Fa0/1", "1,10"));
    converged.push_back(listed_in_vlan("SW1", "R1", "1"));
    converged.push_back([](Lab& lab) -> std::string {
        const std::string mac = frame_lab(lab).sending_mac("R1", "fastethernet0/0.10");
        const std::string shown = lab.exec("SW1", "show mac-address-table");
        if (has(shown, "   10    " + mac + "    DYNAMIC")) return {};
        return "SW1 does not list R1's Fa0/0.10 " + mac + " under VLAN 10:" + shown;
    });
    return {"a trunk made from an access port: its untagged frames are in VLAN 1",
            trunk_from_access_port,
            {step("converged", nullptr, 40, converged),
             step("Fa0/1 made an access port again",
                  [](Lab& lab) {
                      lab.on_interface("SW1", "fastethernet0/1", {"switchport mode access"});
                      frame_lab(lab).port_plan("SW1", fa(1)).trunk = false;
                  },
                  35, {reaches("PC1", {"192.168.1.1"}, false)}),
             step(
                 "Fa0/1 a trunk again", [](Lab& lab) { frame_lab(lab).trunk("SW1", fa(1)); }, 35, all())}};
}

// ---- The blocked port moved while its link is down ------------------------------------------

// Two 2950s joined twice, Fa0/11-Fa0/11 and Fa0/12-Fa0/12, SW2 the lower
// bridge address; PC1 on SW1 Fa0/1 and PC2 on SW2 Fa0/1.
std::unique_ptr<Frame_Lab> redundant_pair(uint32_t seed) {
    auto lab = std::make_unique<Frame_Lab>();
    lab->random = platform::SeededRandom(seed);
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW1", "2950");
    l.add_lab_switch("SW2", "2950");
    l.link("SW1", fa(11), "SW2", fa(11));
    l.link("SW1", fa(12), "SW2", fa(12));
    l.add_lab_station("PC1", "192.168.1.1", "192.168.1.254", "SW1", fa(1));
    l.add_lab_station("PC2", "192.168.1.2", "192.168.1.254", "SW2", fa(1));
    return lab;
}

Expectation root_is(const std::string& root, const std::string& other) {
    return [=](Lab& lab) -> std::string {
        if (lab[root].Record.Base_Mac_Address < lab[other].Record.Base_Mac_Address) return {};
        return root + " " + lab[root].Record.Base_Mac_Address + " is not below " + other + " " +
               lab[other].Record.Base_Mac_Address;
    };
}

Row blocked_port_moved_row() {
    return {"the blocked port of a redundant pair moved to a VLAN while its link is down",
            [] {
                auto lab = redundant_pair(3);
                lab->load();
                return std::unique_ptr<Lab>(std::move(lab));
            },
            {step("converged", nullptr, 45,
                  {root_is("SW2", "SW1"), states("SW1", "1", {{11, "FWD"}, {12, "BLK"}}),
                   states("SW2", "1", {{11, "FWD"}, {12, "FWD"}}), reaches("PC1", {"192.168.1.2"})}),
             step("SW2 Fa0/12 shut", [](Lab& lab) { frame_lab(lab).shut("SW2", fa(12), true); }, 20,
                  {reaches("PC1", {"192.168.1.2"})}),
             step("SW1 Fa0/12 moved to VLAN 10",
                  [](Lab& lab) {
                      frame_lab(lab).vlan("SW1", "10");
                      frame_lab(lab).access("SW1", fa(12), "10");
                  },
                  5, {reaches("PC1", {"192.168.1.2"})}),
             step("SW2 Fa0/12 opened", [](Lab& lab) { frame_lab(lab).shut("SW2", fa(12), false); }, 5,
                  {states("SW1", "10", {{12, "LIS"}}), states("SW2", "1", {{11, "FWD"}, {12, "LIS"}})}),
             step("SW2 Fa0/12 learning", nullptr, 20,
                  {states("SW1", "10", {{12, "LRN"}}), states("SW2", "1", {{12, "LRN"}})}),
             step("SW2 Fa0/12 back for a minute", nullptr, 40,
                  {states("SW1", "10", {{12, "FWD"}}), states("SW2", "1", {{11, "FWD"}, {12, "FWD"}}),
                   states("SW1", "1", {{11, "FWD"}}),
                   shows("SW1", "show interfaces fastethernet0/12", "is up, line protocol is up"),
                   reaches("PC1", {"192.168.1.2"})})}};
}

// ---- A link flapped for 5, 12 and 25 s ------------------------------------------------------

// Two 2950s joined once, Fa0/12-Fa0/12; PC1 on SW1 Fa0/1, PC2 on SW2 Fa0/1.
std::unique_ptr<Lab> single_link() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW1", "2950");
    l.add_lab_switch("SW2", "2950");
    l.link("SW1", fa(12), "SW2", fa(12));
    l.add_lab_station("PC1", "192.168.1.1", "192.168.1.254", "SW1", fa(1));
    l.add_lab_station("PC2", "192.168.1.2", "192.168.1.254", "SW2", fa(1));
    l.load();
    return lab;
}

// The link's end shut for the outage and opened: both ends listen (15 s),
// learn (15 s), then forward, and nothing crosses before. The stages move on
// the five-second tick and the far end hears the link at its next line tick,
// so each check stands a few seconds inside its stage.
void flap(Row& row, const std::string& sw, int outage) {
    const std::string what = sw + " Fa0/12 shut for " + std::to_string(outage) + " s";
    row.steps.push_back(step(what, [=](Lab& lab) { frame_lab(lab).shut(sw, fa(12), true); }, outage,
                             {reaches("PC1", {"192.168.1.2"}, false)}));
    row.steps.push_back(step(what + ", opened 5 s ago", [=](Lab& lab) { frame_lab(lab).shut(sw, fa(12), false); }, 5,
                             {states("SW1", "1", {{12, "LIS"}}), states("SW2", "1", {{12, "LIS"}}),
                              reaches("PC1", {"192.168.1.2"}, false)}));
    row.steps.push_back(step(what + ", opened 25 s ago", nullptr, 20,
                             {states("SW1", "1", {{12, "LRN"}}), states("SW2", "1", {{12, "LRN"}}),
                              reaches("PC1", {"192.168.1.2"}, false)}));
    row.steps.push_back(
        step(what + ", opened 40 s ago", nullptr, 15,
             {states("SW1", "1", {{12, "FWD"}}), states("SW2", "1", {{12, "FWD"}}), reaches("PC1", {"192.168.1.2"})}));
}

Row flap_row() {
    Row row{"a link between two switches flapped for 5, 12 and 25 s listens and learns at both ends",
            single_link,
            {step("converged", nullptr, 40,
                  {states("SW1", "1", {{12, "FWD"}}), states("SW2", "1", {{12, "FWD"}}),
                   reaches("PC1", {"192.168.1.2"})})}};
    flap(row, "SW1", 5);
    flap(row, "SW2", 12);
    flap(row, "SW1", 25);
    return row;
}

// ---- A looped lab loaded and reloaded -------------------------------------------------------

// Three 2950s in a ring, SW1 Fa0/11-SW2 Fa0/11, SW2 Fa0/12-SW3 Fa0/12, SW3
// Fa0/11-SW1 Fa0/12; PCk on SWk Fa0/1.
std::unique_ptr<Lab> ring() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    for (const char* sw : {"SW1", "SW2", "SW3"}) l.add_lab_switch(sw, "2950");
    l.link("SW1", fa(11), "SW2", fa(11));
    l.link("SW2", fa(12), "SW3", fa(12));
    l.link("SW3", fa(11), "SW1", fa(12));
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        l.add_lab_station("PC" + n, "192.168.1." + n, "192.168.1.254", "SW" + n, fa(1));
    }
    l.load();
    return lab;
}

// Every port of the ring listens or learns (or blocks), none forwards.
std::vector<Expectation> ring_not_forwarding(const std::string& stage) {
    std::vector<Expectation> e;
    for (const char* sw : {"SW1", "SW2", "SW3"}) e.push_back(none_forwards(sw, "1", {11, 12}, stage));
    return e;
}

// One port of the ring blocks, every other forwards, and a broadcast
// reaches each station once.
Expectation ring_converged() {
    return [](Lab& lab) -> std::string {
        int blocked = 0;
        std::string found;
        for (const char* sw : {"SW1", "SW2", "SW3"})
            for (const auto& [n, state] : shown_states(lab, sw, "1")) {
                if (n < 11) continue;
                if (state == "BLK")
                    ++blocked;
                else if (state != "FWD")
                    found += std::string(sw) + " Fa0/" + std::to_string(n) + " shows " + state + ". ";
            }
        if (blocked != 1) found += std::to_string(blocked) + " ports of the ring block. ";
        return found + broadcast_reaches("PC1", "192.168.1.99", {"PC2", "PC3"})(lab);
    };
}

Row load_reload_row() {
    std::vector<Expectation> at_once = ring_not_forwarding("LIS");
    at_once.push_back(broadcast_reaches("PC1", "192.168.1.99", {}));
    // SW2 and SW3 face SW1 by their Fa0/11.
    std::vector<Expectation> reloaded = {none_forwards("SW1", "1", {11, 12}, "LIS"),
                                         none_forwards("SW2", "1", {11}, "LIS"), none_forwards("SW3", "1", {11}, "LIS"),
                                         broadcast_reaches("PC1", "192.168.1.99", {})};
    const std::vector<Expectation> converged = {ring_converged(), reaches("PC1", {"192.168.1.2", "192.168.1.3"}),
                                                reaches("PC2", {"192.168.1.3"})};
    return {
        "a looped lab loaded, and a switch of it reloaded, listens and learns before it forwards",
        ring,
        {step("loaded 5 s ago", nullptr, 5, at_once), step("loaded 25 s ago", nullptr, 20, ring_not_forwarding("LRN")),
         step("loaded 40 s ago", nullptr, 15, converged),
         step(
             "SW1 reloaded 6 s ago", [](Lab& lab) { frame_lab(lab).reload("SW1"); }, 6, reloaded),
         step("SW1 reloaded 26 s ago", nullptr, 20,
              {none_forwards("SW1", "1", {11, 12}, "LRN"), none_forwards("SW2", "1", {11}, "LRN"),
               none_forwards("SW3", "1", {11}, "LRN")}),
         step("SW1 reloaded 45 s ago", nullptr, 19, converged)}};
}

// ---- The VTP triangle with stations moved between VLANs -------------------------------------

// SW1 (3550, VTP server) Fa0/11-SW2 Fa0/11, SW1 Fa0/12-SW3 Fa0/11, SW2
// Fa0/12-SW3 Fa0/12, all trunks; R1 (2621) on SW1 Fa0/1 on a stick for
// VLANs 10, 20 and 30; PC11 on SW2 Fa0/1 and PC12 on SW3 Fa0/1 in VLAN 10,
// PC21 on SW2 Fa0/2 in VLAN 20, PC31 on SW3 Fa0/2 in VLAN 30.
std::unique_ptr<Lab> vtp_triangle() {
    auto lab = std::make_unique<Frame_Lab>();
    lab->random = platform::SeededRandom(13);
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW1", "3550");
    l.add_lab_switch("SW2", "2950");
    l.add_lab_switch("SW3", "2950");
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.link("SW1", fa(11), "SW2", fa(11));
    l.link("SW1", fa(12), "SW3", fa(11));
    l.link("SW2", fa(12), "SW3", fa(12));
    l.link("R1", "FastEthernet0/0", "SW1", fa(1));
    l.add_lab_station("PC11", "192.168.10.11", "192.168.10.1", "SW2", fa(1));
    l.add_lab_station("PC12", "192.168.10.12", "192.168.10.1", "SW3", fa(1));
    l.add_lab_station("PC21", "192.168.20.21", "192.168.20.1", "SW2", fa(2));
    l.add_lab_station("PC31", "192.168.30.31", "192.168.30.1", "SW3", fa(2));
    l.load();
    return lab;
}

// The triangle as the lab has it, typed once its links run: the VTP
// domain and the VLANs on the server, the clients, the trunks, the
// stations' ports and the router's sub-interfaces.
void configure_vtp_triangle(Lab& lab) {
    Frame_Lab& l = frame_lab(lab);
    l.type("SW1", {"vtp domain LAB", "vtp mode server"});
    for (const char* vlan : {"10", "20", "30"}) l.vlan("SW1", vlan);
    for (const char* sw : {"SW2", "SW3"}) l.type(sw, {"vtp domain LAB", "vtp mode client"});
    for (const char* sw : {"SW1", "SW2", "SW3"})
        for (int port : {11, 12}) l.trunk(sw, fa(port));
    l.trunk("SW1", fa(1));
    l.access("SW2", fa(1), "10");
    l.access("SW3", fa(1), "10");
    l.access("SW2", fa(2), "20");
    l.access("SW3", fa(2), "30");
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    for (const char* vlan : {"10", "20", "30"})
        l.stick("R1", "FastEthernet0/0", vlan, std::string("192.168.") + vlan + ".1");
}

// Every station reaches every other through the router, and a broadcast of
// each VLAN reaches its own devices only.
std::vector<Expectation> triangle_reaches(const std::map<std::string, std::string>& addresses,
                                          const std::map<std::string, std::set<std::string>>& broadcasts) {
    std::vector<Expectation> e;
    for (const auto& [host, address] : addresses) {
        std::vector<std::string> others;
        for (const auto& [other, other_address] : addresses)
            if (other != host) others.push_back(other_address);
        e.push_back(reaches(host, others));
    }
    for (const auto& [host, heard] : broadcasts) {
        const std::string& address = addresses.at(host);
        e.push_back(broadcast_reaches(host, address.substr(0, address.rfind('.')) + ".99", heard));
    }
    return e;
}

Row vtp_triangle_row() {
    const std::map<std::string, std::string> first = {
        {"PC11", "192.168.10.11"}, {"PC12", "192.168.10.12"}, {"PC21", "192.168.20.21"}, {"PC31", "192.168.30.31"}};
    std::map<std::string, std::string> moved = first;
    moved["PC12"] = "192.168.20.12";
    std::vector<Expectation> trunk_listening;
    trunk_listening.push_back(states("SW2", "10", {{11, "LIS"}}));
    trunk_listening.push_back(none_forwards("SW1", "10", {11}, "LIS"));
    return {"the VTP triangle: stations moved between VLANs, a trunk shut for 11 s",
            vtp_triangle,
            {step("running in VLAN 1", nullptr, 40, {}),
             step("configured", configure_vtp_triangle, 75,
                  triangle_reaches(first, {{"PC11", {"PC12", "R1"}}, {"PC21", {"R1"}}, {"PC31", {"R1"}}})),
             step(
                 "PC12 moved to VLAN 20 and readdressed",
                 [](Lab& lab) {
                     frame_lab(lab).access("SW3", fa(1), "20");
                     lab.type("PC12", {"ipconfig /ip 192.168.20.12 255.255.255.0", "ipconfig /dg 192.168.20.1"});
                 },
                 35, triangle_reaches(moved, {{"PC11", {"R1"}}, {"PC12", {"PC21", "R1"}}})),
             step(
                 "PC21 moved to VLAN 30 and readdressed",
                 [](Lab& lab) {
                     frame_lab(lab).access("SW2", fa(2), "30");
                     lab.type("PC21", {"ipconfig /ip 192.168.30.21 255.255.255.0", "ipconfig /dg 192.168.30.1"});
                 },
                 35,
                 [&] {
                     std::map<std::string, std::string> again = moved;
                     again["PC21"] = "192.168.30.21";
                     return triangle_reaches(again, {{"PC21", {"PC31", "R1"}}, {"PC12", {"R1"}}});
                 }()),
             step("SW2 Fa0/11 shut for 11 s", [](Lab& lab) { frame_lab(lab).shut("SW2", fa(11), true); }, 11, {}),
             step(
                 "SW2 Fa0/11 opened 5 s ago", [](Lab& lab) { frame_lab(lab).shut("SW2", fa(11), false); }, 5,
                 trunk_listening),
             step("SW2 Fa0/11 opened 40 s ago", nullptr, 35,
                  {states("SW2", "10", {{11, "FWD"}}),
                   reaches("PC11", {"192.168.10.1", "192.168.20.12", "192.168.30.21"})})}};
}

// ---- A reply learnt across a trunk in VLAN 10 -----------------------------------------------

// SW1 Fa0/1-SW2 Fa0/1, a trunk (2950s); PC1 on SW1 Fa0/2 and PC3 on SW2
// Fa0/2 in VLAN 10, PC2 on SW1 Fa0/3 and PC4 on SW2 Fa0/3 in VLAN 1.
std::unique_ptr<Lab> trunk_pair() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW1", "2950");
    l.add_lab_switch("SW2", "2950");
    l.link("SW1", fa(1), "SW2", fa(1));
    l.add_lab_station("PC1", "192.168.1.1", "192.168.1.254", "SW1", fa(2));
    l.add_lab_station("PC3", "192.168.1.3", "192.168.1.254", "SW2", fa(2));
    l.add_lab_station("PC2", "192.168.1.2", "192.168.1.254", "SW1", fa(3));
    l.add_lab_station("PC4", "192.168.1.4", "192.168.1.254", "SW2", fa(3));
    l.load();
    return lab;
}

// On both switches: VLAN 10, the trunk, the VLAN 10 station's port.
void configure_trunk_pair(Lab& lab) {
    Frame_Lab& l = frame_lab(lab);
    for (const char* sw : {"SW1", "SW2"}) {
        l.vlan(sw, "10");
        l.trunk(sw, fa(1));
        l.access(sw, fa(2), "10");
    }
}

Row trunk_reply_row() {
    return {"a reply crossing a trunk in VLAN 10 is learnt in VLAN 10",
            trunk_pair,
            {step("running in VLAN 1", nullptr, 40, {}), step("configured", configure_trunk_pair, 40, {}),
             step("PC1 pings PC3", [](Lab& lab) { lab.type("PC1", {"ping 192.168.1.3"}); }, 1,
                  {listed_in_vlan("SW1", "PC3", "10"), listed_in_vlan("SW1", "PC1", "10"),
                   listed_in_vlan("SW2", "PC1", "10"), listed_in_vlan("SW2", "PC3", "10")}),
             step("PC2 pings PC4", [](Lab& lab) { lab.type("PC2", {"ping 192.168.1.4"}); }, 1,
                  {listed_in_vlan("SW1", "PC4", "1"), listed_in_vlan("SW2", "PC2", "1"),
                   reaches("PC1", {"192.168.1.3"}), reaches("PC1", {"192.168.1.2", "192.168.1.4"}, false),
                   reaches("PC4", {"192.168.1.2"}), reaches("PC4", {"192.168.1.3"}, false)})}};
}

// ---- A 1912 and a 5002 joined by an ISL trunk --------------------------------------------

// SW19 (1912) FastEthernet0/26 to CAT (5002) 1/1, a trunk at both ends;
// VLAN 10 on both. PC1 on SW19 Ethernet0/1 (VLAN 10), PC2 on SW19
// Ethernet0/2 (VLAN 1), PC3 on CAT 2/1 (VLAN 10), PC4 on CAT 2/2 (VLAN 1),
// all in 192.168.1.0/24.
std::unique_ptr<Lab> isl_pair() {
    auto lab = std::make_unique<Frame_Lab>();
    Frame_Lab& l = *lab;
    l.add_lab_switch("SW19", "1912");
    l.add_lab_switch("CAT", "5002");
    l.link("SW19", "FastEthernet0/26", "CAT", "1/1");
    l.add_lab_station("PC1", "192.168.1.1", "192.168.1.254", "SW19", "Ethernet0/1");
    l.add_lab_station("PC2", "192.168.1.2", "192.168.1.254", "SW19", "Ethernet0/2");
    l.add_lab_station("PC3", "192.168.1.3", "192.168.1.254", "CAT", "2/1");
    l.add_lab_station("PC4", "192.168.1.4", "192.168.1.254", "CAT", "2/2");
    l.load();
    l.type("SW19", {"vlan 10 name ten"});
    l.access("SW19", "Ethernet0/1", "10");
    l.trunk("SW19", "FastEthernet0/26");
    l.type("CAT", {"set vtp domain LAB", "set vlan 10", "set trunk 1/1 on isl"});
    l.port_plan("CAT", "1/1").trunk = true;
    l.access("CAT", "2/1", "10");
    return lab;
}

Row isl_pair_row() {
    return {"a 1912 and a 5002 joined by an ISL trunk keep VLANs 1 and 10 apart",
            isl_pair,
            {step("converged", nullptr, 40,
                  {reaches("PC1", {"192.168.1.3"}), reaches("PC2", {"192.168.1.4"}),
                   reaches("PC1", {"192.168.1.2", "192.168.1.4"}, false),
                   reaches("PC3", {"192.168.1.2", "192.168.1.4"}, false),
                   broadcast_reaches("PC1", "192.168.1.99", {"PC3"}), broadcast_reaches("PC4", "192.168.1.99", {"PC2"}),
                   cat_port_vlan("CAT", "2/1", "10"), cat_port_vlan("CAT", "1/1", "trunk")})}};
}

std::vector<Row> frame_vlan_rows() {
    return {stick_row(), one_5002_row(),    cat_modes_row(),    trunk_from_access_row(), blocked_port_moved_row(),
            flap_row(),  load_reload_row(), vtp_triangle_row(), trunk_reply_row(),       isl_pair_row()};
}

class Frame_Vlan_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Frame_Vlan_Fault_Injection, EveryFrameInItsVlanAtEveryPort) { run_row(frame_vlan_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Frame_Vlan_Fault_Injection, ::testing::Range<std::size_t>(0, frame_vlan_rows().size()));

}  // namespace
}  // namespace fault_injection
