/*
 * Builds the text of a topology file from a TopologyFile's records, section by section, in a
 * single string. write_topology_text drives it: it writes [General], then hands a shared Writer to
 * one function per kind of section, adds [Colors] when there is something to put there, and takes
 * the finished string out. Since the Writer only appends, the order of the calls is the order in
 * the file. Sections are numbered by their place in the vectors.
 */
#include "topology/topology_writer.h"

namespace topology {

namespace {

class Writer {
public:
    void section(const std::string& name) { out_ += "[" + name + "]\r\n"; }
    // The value goes out exactly as given, without quotes or escapes, so any formatting has to be
    // done by the caller.
    void key(const char* key, const std::string& value) {
        out_ += key;
        out_ += '=';
        out_ += value;
        out_ += "\r\n";
    }
    // Moves the text out and is meant as the last call, since the Writer's string is not to be
    // relied on afterwards.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

void write_router(Writer& w, const RouterSection& r, int n) {
    w.section(section_name(DeviceKind::Router, n));
    w.key("Hostname", r.Hostname);
    w.key("Devicename", r.Devicename);
    w.key("Series", r.Series);
    w.key("Model", r.Model);
    // The Series decides the form of the ports, matching the check in the reader's port_value:
    // slot routers write their items, others a single total.
    if (r.is_slot_router()) {
        w.key("Ethernet", format_slot_list(r.Ethernet.items));
        w.key("FastEthernet", format_slot_list(r.FastEthernet.items));
        w.key("GigabitEthernet", format_slot_list(r.GigabitEthernet.items));
        w.key("Serial", format_slot_list(r.Serial.items));
        w.key("Bri", format_slot_list(r.Bri.items));
    } else {
        w.key("Ethernet", format_n(r.Ethernet.total()));
        w.key("FastEthernet", format_n(r.FastEthernet.total()));
        w.key("GigabitEthernet", format_n(r.GigabitEthernet.total()));
        w.key("Token", format_n(r.Token.total()));
        w.key("Serial", format_n(r.Serial.total()));
        w.key("Bri", format_n(r.Bri.total()));
    }
    // An unset position is written as 0, so after reading the text back it is a set 0 and no
    // longer nullopt.
    w.key("xpos", format_n(r.xpos.value_or(0)));
    w.key("ypos", format_n(r.ypos.value_or(0)));
    w.key("DCE", format_dce_list(r.DCE));
}

void write_switch(Writer& w, const SwitchSection& s, int n) {
    w.section(section_name(DeviceKind::Switch, n));
    w.key("Hostname", s.Hostname);
    w.key("Devicename", s.Devicename);
    w.key("Series", s.Series);
    w.key("Model", s.Model);
    w.key("Ethernet", format_n(s.Ethernet));
    w.key("FastEthernet", format_n(s.FastEthernet));
    w.key("GigabitEthernet", format_n(s.GigabitEthernet));
    w.key("Token", format_n(s.Token));
    w.key("Serial", format_n(s.Serial));
    w.key("Bri", format_n(s.Bri));
    w.key("xpos", format_n(s.xpos.value_or(0)));
    w.key("ypos", format_n(s.ypos.value_or(0)));
}

void write_pc(Writer& w, const PcSection& p, int n) {
    w.section(section_name(DeviceKind::PC, n));
    w.key("Name", p.Name);
    w.key("Devicename", p.Devicename);
    w.key("xpos", format_n(p.xpos.value_or(0)));
    w.key("ypos", format_n(p.ypos.value_or(0)));
}

void write_connector(Writer& w, const ConnectorSection& c, int i) {
    w.section(connector_section_name(i));
    if (c.connectortype == "FrameRelay") {
        // NumOfDevices is written as stored, while the loop below stops at the size of dev: a
        // count of 12 writes 12 but only members 1 to 8.
        const int members = c.NumOfDevices.value_or(0);
        w.key("ConnectorType", c.connectortype);
        w.key("caption", c.caption);
        w.key("NumOfDevices", format_d(members));
        w.key("xpos", format_d(c.xpos.value_or(0)));
        w.key("ypos", format_d(c.ypos.value_or(0)));
        for (int k = 1; k <= members && k <= Max_Cloud_Members; ++k) {
            const std::string n = std::to_string(k);
            // The joined name lives until the end of the statement, so the pointer from c_str() is
            // good for the whole call.
            w.key(("dev" + n + "name").c_str(), c.dev[k].name);
            w.key(("dev" + n + "interface").c_str(), c.dev[k].interface_text);
        }
        // All eight rows are written whatever the member count or Line_Read says; columns shift
        // from the table's 1 to the row's 0.
        for (int r = 1; r <= 8; ++r) {
            DlciRow row{};
            for (int col = 1; col <= Dlci_Columns; ++col) row[static_cast<std::size_t>(col - 1)] = c.DLCI[r][col];
            w.key(("Line" + std::to_string(r)).c_str(), format_dlci_row(row));
        }
        return;
    }
    w.key("dev1name", c.dev[1].name);
    w.key("dev2name", c.dev[2].name);
    w.key("dev1interface", c.dev[1].interface_text);
    w.key("connectortype", c.connectortype);
    w.key("dev2interface", c.dev[2].interface_text);
    w.key("caption", c.caption);
    // Tests the same two words that connector_kind maps to Isdn, so Ethernet and Serial links go
    // out without these keys.
    if (c.connectortype == "BRI" || c.connectortype == "ISDN") {
        w.key("ToolTip", c.ToolTip);
        w.key("IsdnSwitchType", c.IsdnSwitchType);
        w.key("Dev1Dial1", c.Dev1Dial1);
        w.key("Dev1Spid1", c.Dev1Spid1);
        w.key("Dev1Spid2", c.Dev1Spid2);
        w.key("Dev2Dial1", c.Dev2Dial1);
        w.key("Dev2Spid1", c.Dev2Spid1);
        w.key("Dev2Spid2", c.Dev2Spid2);
    }
}

}  // namespace

std::string write_topology_text(const TopologyFile& file) {
    Writer w;
    w.section("General");
    // The counts come from the vectors and not from file.General, so they agree with the sections
    // written below even if General held a larger number.
    w.key("NumberOfRouters", format_n(static_cast<int>(file.Routers.size())));
    w.key("NumberOfSwitches", format_n(static_cast<int>(file.Switches.size())));
    w.key("NumberOfPCs", format_n(static_cast<int>(file.PCs.size())));
    w.key("NumberOfConnectors", format_n(static_cast<int>(file.Connectors.size())));
    int n = 0;
    // n starts at 0 and is raised before use, so the first record becomes section 1; the record's
    // own number field is not consulted.
    for (const RouterSection& r : file.Routers) write_router(w, r, ++n);
    n = 0;
    for (const SwitchSection& s : file.Switches) write_switch(w, s, ++n);
    n = 0;
    for (const PcSection& p : file.PCs) write_pc(w, p, ++n);
    n = 0;
    for (const ConnectorSection& c : file.Connectors) write_connector(w, c, ++n);
    // The color is tested for being set and not for its value, so a color of 0 is still written.
    if (!file.Colors.BG_Image.empty() || file.Colors.BG_Color) {
        w.section("Colors");
        if (!file.Colors.BG_Image.empty()) w.key("BG Image", file.Colors.BG_Image);
        if (file.Colors.BG_Color) w.key("BG Color", format_d(*file.Colors.BG_Color));
    }
    return w.take();
}

}  // namespace topology
