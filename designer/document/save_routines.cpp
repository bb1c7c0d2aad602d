/*
 * Moves a design between memory and its text form: single INI values, a router's DCE marks as a
 * list, and the whole design as topology records. Design_Snapshot ties the parts together. It
 * picks the visible devices, works out their new numbered names, lets Rename_Devices change the
 * records and links to match, and then copies everything out, with Make_DCE_List supplying each
 * router's DCE text. Taking a snapshot therefore changes the design and the links, not just the
 * result.
 */
#include "designer/document/save_routines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "designer/links/links.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace designer {

std::string Read_Ini_Value(const std::string& section, const std::string& key, const std::string& path) {
    std::optional<std::string> value = platform::ini::read_value(path, section, key);
    if (!value) return {};
    // The cut comes before the trim, so blanks within the first 254 characters count toward the
    // limit and the result can be shorter than 254.
    std::string cut = value->substr(0, std::min<std::size_t>(value->size(), 254));
    return text::trim_blanks(cut);
}

bool Write_Ini_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& path) {
    return platform::ini::write_value(path, section, key, value);
}

// Builds the list from the ports whose Dce_Ends entry is -1. Fixed port 0 and port 2 of slot 1
// give "0/0,1/2". The router number is used as an index without a check, so it must name an
// existing record.
std::string Make_DCE_List(const Design& design, int router) {
    const Designer_Router& r = design.Routers[router];
    std::string list;
    // Fixed serial ports are kept in row 0 of Dce_Ends, the same row slot 0 uses, which is why
    // they are written with slot number 0.
    for (int p = 0; p < std::min<int>(r.Serial_Count, max_serial_ports); ++p)
        if (r.Ports.Dce_Ends[0][p] == -1) list += "0/" + std::to_string(p) + ",";
    for (int s = 0; s < std::min<int>(r.Slot_Count, max_slots); ++s)
        for (int p = 0; p < std::min<int>(r.Slots[s].Serial_Count, max_serial_ports); ++p)
            if (r.Ports.Dce_Ends[s][p] == -1) list += std::to_string(s) + "/" + std::to_string(p) + ",";
    // Every item was added with a comma after it, so the last comma goes. An empty list has none,
    // and pop_back on an empty string is undefined.
    if (!list.empty()) list.pop_back();
    return list;
}

// Only sets marks and clears none, so a caller that wants exactly the listed ports must start from
// a fresh record. Marks made before a bad item stay even though the result is false.
bool Read_DCE_List(Design& design, int router, const std::string& list) {
    Designer_Router* r = design.Routers.find(router);
    if (!r) return false;
    std::size_t start = 0;
    // The bound includes the list's size because a list ending in a comma puts start exactly
    // there. The item is then empty and the scan ends with true, as it does for an empty list.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.empty()) return true;
        const std::size_t slash = item.find('/');
        // An item without a slash is passed over and the scan goes on; only items with a slash are
        // checked and marked.
        if (slash != std::string::npos) {
            const auto slot = digits_number(text::trim_blanks(item.substr(0, slash)));
            const auto port = digits_number(text::trim_blanks(item.substr(slash + 1)));
            if (!slot || !port || *slot > 4 || *port > 16) return false;
            r->Ports.Dce_Ends[*slot][*port] = -1;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

namespace {

// "Router 2, Serial 0" -> "Router 1, Serial 0" when "Router 2" is renamed.
void rename_peer(std::string& peer, const std::map<std::string, std::string>& renames) {
    // Only the part before the comma is looked up, and as a whole, so a rename of "Router 1"
    // leaves "Router 10, Serial 0" alone. The comma and the interface after it are carried over
    // unchanged. A text without a comma is not treated as a peer.
    const std::size_t comma = peer.find(',');
    if (comma == std::string::npos) return;
    const auto it = renames.find(peer.substr(0, comma));
    if (it != renames.end()) peer = it->second + peer.substr(comma);
}

void rename_name(std::string& name, const std::map<std::string, std::string>& renames) {
    const auto it = renames.find(name);
    if (it != renames.end()) name = it->second;
}

// Works for tables of different sizes because both loops take their bounds from the table and from
// its row.
template <class Table>
void rename_table(Table& table, const std::map<std::string, std::string>& renames) {
    for (int s = table.first; s <= table.last; ++s)
        for (int p = table[s].first; p <= table[s].last; ++p)
            if (!table[s][p].empty()) rename_peer(table[s][p], renames);
}

void rename_lists(Designer_Port_Lists& lists, const std::map<std::string, std::string>& renames) {
    for (auto* list : {&lists.Ethernet, &lists.Serial, &lists.Bri, &lists.Token, &lists.FastEthernet,
                       &lists.GigabitEthernet})
        for (std::string& peer : *list) rename_peer(peer, renames);
}

}  // namespace

// Each text is looked up by its old value and replaced once. With Router 3 to Router 2 and Router
// 2 to Router 1 in one map, a peer on Router 3 ends on Router 2; two separate calls could carry it
// on to Router 1.
void Rename_Devices(Design& design, Links& links, const std::map<std::string, std::string>& renames) {
    if (renames.empty()) return;
    for (int i = 1; i <= design.Router_Count && i <= design.Routers.last; ++i) {
        Designer_Router& r = design.Routers[i];
        rename_name(r.Hostname, renames);
        rename_table(r.Ports.Ethernet_Peers, renames);
        rename_table(r.Ports.Serial_Peers, renames);
        rename_table(r.Ports.Bri_Peers, renames);
        rename_table(r.Ports.FastEthernet_Peers, renames);
        rename_table(r.Ports.GigabitEthernet_Peers, renames);
        rename_table(r.Ports.FrameRelay_Peers, renames);
        // All slots are covered, not just the first Slot_Count, so peer texts in a slot beyond the
        // count are renamed as well.
        for (int s = 0; s < max_slots; ++s) rename_lists(r.Slots[s].Ports, renames);
    }
    for (int i = 1; i <= design.Switch_Count && i <= design.Switches.last; ++i) {
        rename_name(design.Switches[i].Hostname, renames);
        rename_lists(design.Switches[i].Ports, renames);
    }
    for (int i = 1; i <= design.Station_Count && i <= design.Stations.last; ++i) {
        rename_name(design.Stations[i].Name, renames);
        rename_peer(design.Stations[i].Ethernet_Peer, renames);
    }
    for (int i = 1; i <= design.Device_Count && i <= design.Device_Table.last; ++i)
        rename_name(design.Device_Table[i].Hostname, renames);
    for (int i = design.Canvas_Lines.first; i <= design.Canvas_Lines.last; ++i) {
        rename_name(design.Canvas_Lines[i].From_Device, renames);
        rename_name(design.Canvas_Lines[i].To_Device, renames);
    }
    for (int i = 1; i <= design.Connection_Count && i <= links.Connections.last; ++i) {
        Connection_Record& c = links.Connections[i];
        for (int k = 1; k <= 10; ++k) rename_name(c.DevName[k], renames);
    }
    // The link still being drawn is held outside Connections, so its two ends need their own pass.
    std::string* pending[] = {&links.Pending_Link.From_Device, &links.Pending_Link.To_Device};
    for (std::string* name : pending) rename_name(*name, renames);
}

void Rename_Device_In_Connectors(Design& design, Links& links, std::string& host_name_field,
                                 const std::string& new_name) {
    // The field may be a record's own host name, which the pass below rewrites, or a string the
    // pass does not reach. Setting it afterwards covers both cases.
    const std::string old = host_name_field;
    Rename_Devices(design, links, {{old, new_name}});
    host_name_field = new_name;
}

bool has_top_extension(const std::string& path) {
    std::string lower = path;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(".top") != std::string::npos;
}

namespace {

// Wraps a plain port count for a router with fixed ports; routers with slots fill slot and count
// items instead.
topology::PortValue count_value(int16_t count) {
    topology::PortValue v;
    v.count = count;
    return v;
}

}  // namespace

// The order is fixed: collect the visible devices, rename, then copy. Copying earlier would put
// old names into the sections while the connectors carried new ones, or the reverse.
topology::TopologyFile Design_Snapshot(Design& design, Links& links) {
    using namespace topology;
    // Renumbering first, all kinds in one pass, so the records match the file.
    std::map<std::string, std::string> renames;
    // These hold record numbers, while the position in the vector gives the number in the file.
    // With router 2 hidden, routers holds 1 and 3, and record 3 becomes the second router of the
    // file.
    std::vector<int> routers, switches, stations;
    for (int i = 1; i <= design.Router_Count && i <= design.Routers.last; ++i) {
        // Records count from 1 and canvas images from 0, hence the i - 1.
        if (!design.Canvas.imgRouter1[i - 1].Visible) continue;
        routers.push_back(i);
        const std::string name = host_name(DeviceKind::Router, static_cast<int>(routers.size()));
        if (design.Routers[i].Hostname != name) renames.emplace(design.Routers[i].Hostname, name);
    }
    for (int i = 1; i <= design.Switch_Count && i <= design.Switches.last; ++i) {
        if (!design.Canvas.imgSwitch1[i - 1].Visible) continue;
        switches.push_back(i);
        const std::string name = host_name(DeviceKind::Switch, static_cast<int>(switches.size()));
        if (design.Switches[i].Hostname != name) renames.emplace(design.Switches[i].Hostname, name);
    }
    for (int i = 1; i <= design.Station_Count && i <= design.Stations.last; ++i) {
        if (!design.Canvas.imgPC1[i - 1].Visible) continue;
        stations.push_back(i);
        const std::string name = host_name(DeviceKind::PC, static_cast<int>(stations.size()));
        if (design.Stations[i].Name != name) renames.emplace(design.Stations[i].Name, name);
    }
    Rename_Devices(design, links, renames);

    TopologyFile file;
    for (int i : routers) {
        const Designer_Router& r = design.Routers[i];
        RouterSection s;
        s.Hostname = r.Hostname;
        s.Devicename = r.Devicename;
        s.Series = r.Series;
        s.Model = r.Model;
        // A router with slots writes each port kind as slot and count items. Two serial ports in
        // slot 1 become the item {1, 2} of Serial. The list flag is set for all five kinds, even
        // one that stays without items.
        if (s.is_slot_router()) {
            PortValue* kinds[] = {&s.Ethernet, &s.FastEthernet, &s.GigabitEthernet, &s.Serial, &s.Bri};
            for (PortValue* kind : kinds) kind->slot_list = true;
            for (int slot = 0; slot < std::min<int>(r.Slot_Count, max_slots); ++slot) {
                const Designer_Slot& m = r.Slots[slot];
                // The order of these counts must match the order of kinds above, since the same k
                // indexes both.
                const int16_t counts[] = {m.Ethernet_Count, m.FastEthernet_Count, m.GigabitEthernet_Count,
                                          m.Serial_Count, m.Bri_Count};
                for (int k = 0; k < 5; ++k)
                    if (counts[k] > 0) kinds[k]->items.push_back({static_cast<int16_t>(slot), counts[k]});
            }
        } else {
            s.Ethernet = count_value(r.Ethernet_Count);
            s.FastEthernet = count_value(r.FastEthernet_Count);
            s.GigabitEthernet = count_value(r.GigabitEthernet_Count);
            s.Token = count_value(r.Token_Count);
            s.Serial = count_value(r.Serial_Count);
            s.Bri = count_value(r.Bri_Count);
        }
        s.xpos = r.xpos;
        s.ypos = r.ypos;
        const std::string dce = Make_DCE_List(design, i);
        // A text that does not parse gives an empty DCE list instead of stopping the snapshot.
        s.DCE = parse_dce_list(dce).value.value_or(std::vector<DceItem>{});
        file.Routers.push_back(std::move(s));
    }
    for (int i : switches) {
        const Designer_Switch& w = design.Switches[i];
        SwitchSection s;
        s.Hostname = w.Hostname;
        s.Devicename = w.Devicename;
        s.Series = w.Series;
        s.Model = w.Model;
        s.Ethernet = w.Ethernet_Count;
        s.FastEthernet = w.FastEthernet_Count;
        s.GigabitEthernet = w.GigabitEthernet_Count;
        s.Token = w.Token_Count;
        s.Serial = w.Serial_Count;
        s.Bri = w.Bri_Count;
        s.xpos = w.xpos;
        s.ypos = w.ypos;
        file.Switches.push_back(std::move(s));
    }
    for (int i : stations) {
        const Designer_Station& p = design.Stations[i];
        PcSection s;
        s.Name = p.Name;
        s.Devicename = p.Devicename;
        s.xpos = p.xpos;
        s.ypos = p.ypos;
        file.PCs.push_back(std::move(s));
    }
    // Each record up to Connection_Count gives one section, even an empty record, so a link's
    // section number stays its connection number.
    for (int i = 1; i <= design.Connection_Count && i <= links.Connections.last; ++i) {
        const Connection_Record& c = links.Connections[i];
        ConnectorSection s;
        s.connectortype = c.ConnectorType;
        s.caption = c.Caption;
        if (c.ConnectorType == "FrameRelay") {
            s.NumOfDevices = c.NumOfDevices;
            // CloudImage is the picture's index kept as text. When it is no number or lies outside
            // the table, the cloud is written at 0, 0.
            const auto image = digits_number(c.CloudImage);
            const Canvas_Control* cloud = image ? design.Canvas.imgFrame.find(*image) : nullptr;
            // Canvas positions are floats and the file takes 16-bit whole numbers. Rounding comes
            // first, then the clamp, so 40000 becomes 32767 instead of overflowing in the cast.
            auto whole = [](float v) { return static_cast<int16_t>(std::clamp(std::nearbyint(v), -32768.0f, 32767.0f)); };
            s.xpos = cloud ? whole(cloud->Left) : int16_t{0};
            s.ypos = cloud ? whole(cloud->Top) : int16_t{0};
            // Members past the eighth are not copied, as the section's member and DLCI entries are
            // filled for 1 to 8 only.
            for (int k = 1; k <= std::min<int>(c.NumOfDevices, 8); ++k) s.dev[k] = {c.DevName[k], c.DevInterface[k]};
            for (int r = 1; r <= 8; ++r)
                for (int col = 1; col <= 8; ++col) s.DLCI[r][col] = c.DLCI[r][col];
        } else {
            s.dev[1] = {c.DevName[1], c.DevInterface[1]};
            s.dev[2] = {c.DevName[2], c.DevInterface[2]};
            s.ToolTip = c.ToolTip;
            s.IsdnSwitchType = c.IsdnSwitchType;
            s.Dev1Dial1 = c.Dev1Dial1;
            s.Dev1Spid1 = c.Dev1Spid1;
            s.Dev1Spid2 = c.Dev1Spid2;
            s.Dev2Dial1 = c.Dev2Dial1;
            s.Dev2Spid1 = c.Dev2Spid1;
            s.Dev2Spid2 = c.Dev2Spid2;
        }
        file.Connectors.push_back(std::move(s));
    }
    return file;
}

}  // namespace designer
