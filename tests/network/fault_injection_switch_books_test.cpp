// The lab books' switched labs, typed as the books give them: a VTP server
// of each family (2950, 3550, 5002) with clients of the other families
// (1912 too) over trunks set at both ends or negotiated with a 5002 port
// left as it came, VLANs made before and after the trunks, domain names in
// capitals and in mixed case; and a 5002 port left as it came facing a
// 2950 in each of its port modes, another 5002, a 1912 and a router.
//
// Each row checks who reaches whom and what a student reads: the VLAN
// lists, the VTP domain and revision, and the trunk displays of each
// family.

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/config_files.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_switch_labs.h"

namespace fault_injection {
namespace {

std::string fa(int n) { return "FastEthernet0/" + std::to_string(n); }

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

// The first line of the text whose first word is the word; empty when none.
std::string row_of(const std::string& shown, const std::string& first_word) {
    std::istringstream lines(shown);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> w = words_of(line);
        if (!w.empty() && w[0] == first_word) return line;
    }
    return {};
}

class Book_Lab : public Late_Keepalive_Lab {
public:
    const std::string& model(const std::string& host) { return (*this)[host].Record.Model; }

    // A switch as the loader makes it, its console woken and named.
    frmDocument& add_lab_switch(const std::string& host, const std::string& model) {
        switches_.push_back(host);
        return fault_injection::add_lab_switch(*this, host, model);
    }
    void link(const std::string& a, const std::string& pa, const std::string& b, const std::string& pb) {
        cable((*this)[a], pa, (*this)[b], pb, "Ethernet");
    }
    void add_lab_station(const std::string& host, const std::string& address, const std::string& sw,
                         const std::string& port) {
        add_named_station(host, address, "192.168.1.254");
        cable((*this)[host], "Ethernet0", (*this)[sw], port, "Ethernet");
    }
    // The load's last steps: each switch's tree from its defaults, the
    // cabled ports marked, the lines started.
    void load() {
        for (const std::string& sw : switches_) seams.Switches().Initialize_STP_Interfaces_To_Defaults((*this)[sw]);
        start_lines();
    }

    // The VTP domain and mode, as the switch's family types them.
    void vtp(const std::string& sw, const std::string& domain, const std::string& mode) {
        if (model(sw) == "5002") return void(type(sw, {"set vtp domain " + domain + " mode " + mode}));
        if (model(sw) == "1912") return void(type(sw, {"vtp domain " + domain, "vtp " + mode}));
        type(sw, {"vtp domain " + domain, "vtp mode " + mode});
    }
    void vtp_password(const std::string& sw, const std::string& password) {
        type(sw, {(model(sw) == "5002" ? "set vtp passwd " : "vtp password ") + password});
    }
    void make_vlan(const std::string& sw, const std::string& number, const std::string& vlan_name) {
        type(sw, {(model(sw) == "5002" ? "set vlan " : "vlan ") + number + " name " + vlan_name});
    }
    // The port into the VLAN.
    void access(const std::string& sw, const std::string& port, const std::string& vlan) {
        if (model(sw) == "5002") return void(type(sw, {"set vlan " + vlan + " " + port}));
        if (model(sw) == "1912") return on_interface(sw, text::lcase(port), {"vlan-membership static " + vlan});
        on_interface(sw, text::lcase(port), {"switchport access vlan " + vlan});
    }
    // One end of a trunk: set, or left to negotiate. A 5002 port left to
    // negotiate keeps the mode it came with; a 1912's negotiates as
    // desirable; a 2950's or 3550's trunk is always set.
    void trunk_end(const std::string& sw, const std::string& port, bool set) {
        if (model(sw) == "5002") {
            if (set) type(sw, {"set trunk " + port + " desirable dot1q"});
            return;
        }
        if (model(sw) == "1912") return on_interface(sw, text::lcase(port), {set ? "trunk on" : "trunk desirable"});
        if (model(sw) == "3550") on_interface(sw, text::lcase(port), {"switchport trunk encapsulation dot1q"});
        on_interface(sw, text::lcase(port), {"switchport mode trunk"});
    }

    // A privileged display of any family, its pages turned.
    std::string display(const std::string& sw, const std::string& command) {
        return model(sw) == "5002" ? cat_show(*this, sw, command) : exec(sw, command);
    }

private:
    std::vector<std::string> switches_;
};

Book_Lab& book_lab(Lab& lab) { return static_cast<Book_Lab&>(lab); }

// ---- What a student reads -----------------------------------------------------------

// The switch's VLAN list has the VLAN under the name, written as typed.
Expectation lists_vlan(const std::string& sw, const std::string& number, const std::string& vlan_name,
                       bool listed = true) {
    return [=](Lab& base) -> std::string {
        Book_Lab& lab = book_lab(base);
        const std::string command = lab.model(sw) == "2950" || lab.model(sw) == "3550" ? "show vlan brief" : "show vlan";
        const std::string shown = lab.display(sw, command);
        const std::vector<std::string> w = words_of(row_of(shown, number));
        if ((w.size() >= 2 && w[1] == vlan_name) == listed) return {};
        return sw + " \"" + command + "\" " + (listed ? "does not list " : "lists ") + number + " " + vlan_name + ":" +
               shown;
    };
}

// The switch's VTP display names the domain as typed and, when given, the
// configuration revision.
Expectation vtp_shown(const std::string& sw, const std::string& domain, int revision = -1) {
    return [=](Lab& base) -> std::string {
        Book_Lab& lab = book_lab(base);
        const std::string& model = lab.model(sw);
        const std::string rev = std::to_string(revision);
        std::string command, shown;
        bool named = false, numbered = revision < 0;
        if (model == "5002") {
            command = "show vtp domain";
            shown = lab.display(sw, command);
            named = !row_of(shown, domain).empty();
            const std::string rule = "---------- ---------------- --------------- -------------\r\n";
            const std::size_t at = shown.find(rule);
            if (at != std::string::npos && !numbered) {
                const std::vector<std::string> w =
                    words_of(shown.substr(at + rule.size(), shown.find("\r\n", at + rule.size()) - at - rule.size()));
                numbered = w.size() >= 3 && w[2] == rev;
            }
        } else if (model == "1912") {
            command = "show vtp";
            shown = lab.display(sw, command);
            named = has(shown, "VTP domain name         : " + domain + "\r\n");
            numbered = numbered || has(shown, "Configuration revision: " + rev + "\r\n");
        } else {
            command = "show vtp status";
            shown = lab.display(sw, command);
            named = has(shown, "VTP Domain Name                 : " + domain + "\r\n");
            numbered = numbered || has(shown, "Configuration Revision          : " + rev + "\r\n");
        }
        if (named && numbered) return {};
        return sw + " \"" + command + "\" does not show domain " + domain +
               (revision < 0 ? std::string() : " at revision " + rev) + ":" + shown;
    };
}

// The switch's trunk list (a 5002's "show trunk", a 2950's or 3550's "show
// interfaces trunk") shows the port trunking, or does not list it as such.
Expectation trunk_listed(const std::string& sw, const std::string& port, bool trunking = true) {
    return [=](Lab& base) -> std::string {
        Book_Lab& lab = book_lab(base);
        const bool cat = lab.model(sw) == "5002";
        const std::string command = cat ? "show trunk" : "show interfaces trunk";
        const std::string shown = lab.display(sw, command);
        const std::vector<std::string> w = words_of(row_of(shown, port));
        const bool listed = w.size() >= 4 && w[3] == "trunking";
        if (listed == trunking) return {};
        return sw + " \"" + command + "\" " + (trunking ? "does not show " : "shows ") + port + " trunking:" + shown;
    };
}

// A 5002's "show trunk" when none of its ports trunks.
Expectation no_cat_trunks(const std::string& sw) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = cat_show(lab, sw, "show trunk");
        if (has(shown, "No ports trunking.")) return {};
        return sw + " \"show trunk\" does not say that no port trunks:" + shown;
    };
}

// A 5002's saved set holds no trunk line for a port left as it came.
Expectation no_saved_trunk_lines(const std::string& sw) {
    return [=](Lab& lab) -> std::string {
        const std::string saved = config_files::Save_Form_Text(lab[sw].Record);
        if (!has(saved, "set trunk")) return {};
        return sw + "'s saved set grew trunk lines for its defaults:" + saved;
    };
}

Expectation reaches(const std::string& host, const std::vector<std::string>& addresses, bool answered = true) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const std::string& address : addresses) found += station_pings(host, address, answered)(lab);
        return found;
    };
}

// ---- A VTP server of each family and its clients --------------------------------------

// The ports of each family: a client's trunk to the server, its VLAN 10 and
// VLAN 20 stations' ports.
struct Family_Ports {
    std::string trunk, vlan10, vlan20;
};

Family_Ports client_ports(const std::string& model) {
    if (model == "5002") return {"2/12", "2/1", "2/2"};
    if (model == "1912") return {"FastEthernet0/26", "Ethernet0/1", "Ethernet0/2"};
    return {fa(1), fa(2), fa(3)};
}

// The server's trunk port towards its k-th client (from 0), and its
// stations' ports.
std::string server_trunk_port(const std::string& model, int k) {
    return model == "5002" ? "2/" + std::to_string(k + 3) : fa(k + 1);
}
Family_Ports server_ports(const std::string& model) {
    if (model == "5002") return {"", "2/1", "2/2"};
    return {"", fa(10), fa(11)};
}

// The name the trunk displays give the port: a 2950's or 3550's short form.
std::string shown_port(const std::string& model, const std::string& port) {
    if (model == "5002") return port;
    return "Fa" + port.substr(std::string("FastEthernet").size());
}

struct Client {
    std::string model;
    bool set;  // the trunk set at both ends, else negotiated with a 5002 port as it came
};

struct Campus {
    std::string name;
    std::string server;  // its model
    std::string domain;
    std::string client_domain;  // as the clients' users typed it
    std::vector<Client> clients;
    std::string password;  // empty: none
    bool vlan10_before_trunks = true;
};

std::string client_host(int k) { return "C" + std::to_string(k + 1); }

// SRV and its clients C1, C2 ... each on a trunk of its own; on every switch
// a station in VLAN 10 (SRV: S10 .1, client k: .1(k+1)) and one in VLAN 20
// (S20 .2, client k: .2(k+1)), all in 192.168.1.0/24, so only the VLANs keep
// them apart. The VTP settings are typed, and VLAN 10 made on the server
// when the row makes it before the trunks.
std::unique_ptr<Lab> campus_lab(const Campus& c) {
    auto lab = std::make_unique<Book_Lab>();
    Book_Lab& l = *lab;
    l.add_lab_switch("SRV", c.server);
    const Family_Ports srv = server_ports(c.server);
    l.add_lab_station("S10", "192.168.1.1", "SRV", srv.vlan10);
    l.add_lab_station("S20", "192.168.1.2", "SRV", srv.vlan20);
    for (std::size_t k = 0; k < c.clients.size(); ++k) {
        const std::string host = client_host(static_cast<int>(k));
        l.add_lab_switch(host, c.clients[k].model);
        const Family_Ports p = client_ports(c.clients[k].model);
        l.link("SRV", server_trunk_port(c.server, static_cast<int>(k)), host, p.trunk);
        l.add_lab_station(host + "-10", "192.168.1.1" + std::to_string(k + 1), host, p.vlan10);
        l.add_lab_station(host + "-20", "192.168.1.2" + std::to_string(k + 1), host, p.vlan20);
    }
    l.load();
    l.vtp("SRV", c.domain, "server");
    if (!c.password.empty()) l.vtp_password("SRV", c.password);
    if (c.vlan10_before_trunks) l.make_vlan("SRV", "10", "SALES");
    for (std::size_t k = 0; k < c.clients.size(); ++k) {
        const std::string host = client_host(static_cast<int>(k));
        l.vtp(host, c.client_domain, "client");
        if (!c.password.empty()) l.vtp_password(host, c.password);
    }
    return lab;
}

Row campus_row(const Campus& c) {
    const bool same_domain = c.domain == c.client_domain;
    std::vector<Expectation> trunked;
    std::vector<Expectation> second_vlan = {vtp_shown("SRV", c.domain, 2)};
    std::vector<Expectation> placed;
    std::vector<std::string> vlan10 = {}, vlan20 = {};
    for (std::size_t k = 0; k < c.clients.size(); ++k) {
        const std::string host = client_host(static_cast<int>(k));
        const std::string& model = c.clients[k].model;
        const std::string srv_port = server_trunk_port(c.server, static_cast<int>(k));
        trunked.push_back(trunk_listed("SRV", shown_port(c.server, srv_port)));
        if (model != "1912") trunked.push_back(trunk_listed(host, shown_port(model, client_ports(model).trunk)));
        trunked.push_back(vtp_shown(host, c.client_domain));
        if (c.vlan10_before_trunks) trunked.push_back(lists_vlan(host, "10", "SALES", same_domain));
        second_vlan.push_back(lists_vlan(host, "10", "SALES", same_domain));
        second_vlan.push_back(lists_vlan(host, "20", "ADMIN", same_domain));
        second_vlan.push_back(vtp_shown(host, c.client_domain, same_domain ? 2 : 0));
        vlan10.push_back("192.168.1.1" + std::to_string(k + 1));
        vlan20.push_back("192.168.1.2" + std::to_string(k + 1));
    }
    if (same_domain) {
        placed.push_back(reaches("S10", vlan10));
        placed.push_back(reaches("S20", vlan20));
        placed.push_back(reaches("S10", vlan20, false));
        placed.push_back(reaches("S20", vlan10, false));
    }
    const Campus campus = c;
    return {c.name,
            [campus] { return campus_lab(campus); },
            {{"running in VLAN 1", nullptr, 5, {}},
             {"trunks made",
              [campus](Lab& base) {
                  Book_Lab& lab = book_lab(base);
                  for (std::size_t k = 0; k < campus.clients.size(); ++k) {
                      const Client& client = campus.clients[k];
                      lab.trunk_end("SRV", server_trunk_port(campus.server, static_cast<int>(k)), client.set);
                      lab.trunk_end(client_host(static_cast<int>(k)), client_ports(client.model).trunk, client.set);
                  }
              },
              45, trunked},
             {"VLANs made on the server after the trunks",
              [campus](Lab& base) {
                  Book_Lab& lab = book_lab(base);
                  if (!campus.vlan10_before_trunks) lab.make_vlan("SRV", "10", "SALES");
                  lab.make_vlan("SRV", "20", "ADMIN");
              },
              35, second_vlan},
             {"stations placed in VLANs 10 and 20",
              [campus, same_domain](Lab& base) {
                  Book_Lab& lab = book_lab(base);
                  const Family_Ports srv = server_ports(campus.server);
                  lab.access("SRV", srv.vlan10, "10");
                  lab.access("SRV", srv.vlan20, "20");
                  if (!same_domain) return;
                  for (std::size_t k = 0; k < campus.clients.size(); ++k) {
                      const std::string host = client_host(static_cast<int>(k));
                      const Family_Ports p = client_ports(campus.clients[k].model);
                      lab.access(host, p.vlan10, "10");
                      lab.access(host, p.vlan20, "20");
                  }
              },
              35, placed}}};
}

std::vector<Campus> campuses() {
    return {
        // The campus lab: the 5002 serves a domain in capitals; VLANs
        // made 45 s after the trunks.
        {"a 5002 serving CAMPUS to a 2950 on a set trunk, a 3550 and a 1912 on negotiated ones",
         "5002", "CAMPUS", "CAMPUS", {{"2950", true}, {"3550", false}, {"1912", false}}, "", false},
        {"a 5002 serving CampusNet to a 1912 on a set trunk and a 2950 on a negotiated one",
         "5002", "CampusNet", "CampusNet", {{"1912", true}, {"2950", false}}, "", true},
        {"a 2950 serving CampusNet with a password to a 5002 on a negotiated trunk, a 3550 and a 1912",
         "2950", "CampusNet", "CampusNet", {{"5002", false}, {"3550", true}, {"1912", true}}, "Books", true},
        {"a 3550 serving LAB to a 2950, a 5002 on a set trunk and a 1912 on a negotiated one",
         "3550", "LAB", "LAB", {{"2950", true}, {"5002", true}, {"1912", false}}, "", false},
        // Names that differ in case only are different domains.
        {"a 5002 serving CAMPUS to a 2950 and a 1912 whose users typed campus",
         "5002", "CAMPUS", "campus", {{"2950", true}, {"1912", true}}, "", true},
    };
}

class Campus_Books : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Campus_Books, EveryFamilyServesAndLearnsTheDomainAsTyped) { run_row(campus_row(campuses().at(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(Rows, Campus_Books, ::testing::Range<std::size_t>(0, campuses().size()));

// ---- A 5002 port as it came, facing each far end --------------------------------------

// What faces CAT's port 2/12, and whether the pair trunks: the 2950's
// dynamic modes offer nothing here (the README says so), so only its trunk
// does.
struct Facing {
    std::string name;
    std::string far_model;   // "2950", "5002", "1912", "2621"
    std::string far_line;    // typed on the far end's port facing CAT (5002: a set line)
    bool trunks;
};

// CAT (5002) as it came: "set vlan 10 2/1" (PC1 .1), PC3 on 2/2 in VLAN 1
// (.3); its 2/12 cabled to the far end's first port. A switch far end has
// VLAN 10 with PC2 (.2) on its VLAN 10 port and PC4 (.4) on a VLAN 1 port;
// a router's Fa0/0 is 192.168.1.254.
std::unique_ptr<Lab> facing_lab(const Facing& f) {
    auto lab = std::make_unique<Book_Lab>();
    Book_Lab& l = *lab;
    l.add_lab_switch("CAT", "5002");
    l.add_lab_station("PC1", "192.168.1.1", "CAT", "2/1");
    l.add_lab_station("PC3", "192.168.1.3", "CAT", "2/2");
    if (f.far_model == "2621") {
        l.add_named_router("FAR", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
        l.link("CAT", "2/12", "FAR", "FastEthernet0/0");
    } else {
        l.add_lab_switch("FAR", f.far_model);
        const Family_Ports p = client_ports(f.far_model);
        const std::string first = f.far_model == "5002" ? "2/12" : p.trunk;
        l.link("CAT", "2/12", "FAR", first);
        l.add_lab_station("PC2", "192.168.1.2", "FAR", p.vlan10);
        l.add_lab_station("PC4", "192.168.1.4", "FAR", p.vlan20);
    }
    l.load();
    l.type("CAT", {"set vlan 10 2/1"});
    if (f.far_model == "2621") {
        l.on_interface("FAR", "fastethernet0/0", {"ip address 192.168.1.254 255.255.255.0", "no shutdown"});
        return lab;
    }
    const Family_Ports p = client_ports(f.far_model);
    if (f.far_model == "5002") {
        l.type("FAR", {"set vtp domain LAB", "set vlan 10 " + p.vlan10});
        if (!f.far_line.empty()) l.type("FAR", {f.far_line});
        return lab;
    }
    l.make_vlan("FAR", "10", "VLAN0010");
    l.access("FAR", p.vlan10, "10");
    if (!f.far_line.empty()) l.on_interface("FAR", text::lcase(p.trunk), {f.far_line});
    return lab;
}

Row facing_row(const Facing& f) {
    std::vector<Expectation> expect;
    if (f.far_model == "2621") {
        expect = {reaches("PC3", {"192.168.1.254"}), reaches("PC1", {"192.168.1.254"}, false),
                  no_cat_trunks("CAT")};
    } else {
        expect = {reaches("PC3", {"192.168.1.4"}), reaches("PC1", {"192.168.1.2"}, f.trunks),
                  reaches("PC1", {"192.168.1.4"}, false), reaches("PC3", {"192.168.1.2"}, false),
                  f.trunks ? trunk_listed("CAT", "2/12") : no_cat_trunks("CAT")};
        if (f.far_model == "2950") expect.push_back(trunk_listed("FAR", "Fa0/1", f.trunks));
    }
    expect.push_back(no_saved_trunk_lines("CAT"));
    const Facing facing = f;
    return {f.name, [facing] { return facing_lab(facing); }, {{"trunk negotiated, the trees forwarding", nullptr, 45, expect}}};
}

std::vector<Facing> facings() {
    return {
        {"a 2950 trunk", "2950", "switchport mode trunk", true},
        {"a 2950 port in dynamic desirable", "2950", "switchport mode dynamic desirable", false},
        {"a 2950 port in dynamic auto", "2950", "switchport mode dynamic auto", false},
        {"a 2950 access port", "2950", "switchport mode access", false},
        {"a 2950 port as it came", "2950", "", false},
        {"a 5002 port as it came", "5002", "", false},
        {"a 5002 port set desirable", "5002", "set trunk 2/12 desirable", true},
        {"a 1912 trunk", "1912", "trunk on", true},
        {"a router", "2621", "", false},
    };
}

class Factory_Cat_Port_Books : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Factory_Cat_Port_Books, TrunksWithWhatOffersATrunk) { run_row(facing_row(facings().at(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(Rows, Factory_Cat_Port_Books, ::testing::Range<std::size_t>(0, facings().size()));

}  // namespace
}  // namespace fault_injection
