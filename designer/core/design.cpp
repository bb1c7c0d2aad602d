/*
 * Keeps the device records, their counters and the table of placed devices in step. Records in use
 * run from 1 to the kind's count without gaps: adding takes the next number and removing closes
 * the gap, so a number kept from before a removal may mean another record afterwards. Default
 * names start from the count plus the removals so far and skip names already taken. Port counts
 * reach a record through the current index, so the device must be made current first.
 */
#include "designer/core/design.h"

#include <cctype>
#include <utility>

namespace designer {

namespace {

const char* host_word(Device_Kind kind) {
    switch (kind) {
        case Device_Kind::Router: return "Router ";
        case Device_Kind::Switch: return "Switch ";
        case Device_Kind::Station: return "PC ";
    }
    return "";
}

// Moves records number+1..count down one place and clears the last one.
template <class Table>
void close_up(Table& table, int number, int count) {
    // With number 2 and count 4, record 3 moves to 2 and 4 to 3; place 4 is then replaced by a
    // fresh record, because a moved-from one may still hold old values. When number equals count,
    // nothing moves and the record is just cleared.
    for (int i = number; i < count; ++i) table[i] = std::move(table[i + 1]);
    table[count] = typename Table::value_type{};
}

}  // namespace

void Design::clear() {
    Routers.clear();
    Switches.clear();
    Stations.clear();
    Device_Table.clear();
    Canvas_Lines.clear();
    Router_Count = Switch_Count = Station_Count = 0;
    // With the counts and the deleted counters both at 0, the next router is "Router 1" again.
    Routers_Deleted = Switches_Deleted = Stations_Deleted = 0;
    Device_Count = Line_Count = Connection_Count = 0;
    Current_Router = Current_Switch = Current_Station = Current_Image_Index = 0;
    Popup_Device_Index = 0;
    Popup_Device_Kind.clear();
    Cloud_Connection = 0;
    Drop_Point = {};
    Link_Kind.clear();
    Preselected_Interface.clear();
    Topology_File_Name.clear();
    Router_Template = {};

    Canvas.imgRouter1.clear();
    Canvas.lblHostName.clear();
    Canvas.imgSwitch1.clear();
    Canvas.lblSwitchName.clear();
    Canvas.imgPC1.clear();
    Canvas.lblPC.clear();
    Canvas.imgFrame.clear();
    Canvas.lblframe.clear();
    Canvas.LineArray.clear();
    Canvas.lblLine.clear();
    Canvas.imgBGimage = {};
    Canvas.Canvas_Color = default_canvas_color;
}

int16_t Design::count(Device_Kind kind) const {
    switch (kind) {
        case Device_Kind::Router: return Router_Count;
        case Device_Kind::Switch: return Switch_Count;
        case Device_Kind::Station: return Station_Count;
    }
    return 0;
}

std::string Design::next_host_name(Device_Kind kind) const {
    int deleted = 0;
    switch (kind) {
        case Device_Kind::Router: deleted = Routers_Deleted; break;
        case Device_Kind::Switch: deleted = Switches_Deleted; break;
        case Device_Kind::Station: deleted = Stations_Deleted; break;
    }
    // Three routers with one removed leave a count of 2 and a deleted counter of 1, so the search
    // starts at 2 + 1 + 1 = 4 and "Router 3" is not given out a second time.
    return free_default_name(kind, count(kind) + 1 + deleted);
}

std::string Design::free_default_name(Device_Kind kind, int number, const std::string* own_host) const {
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    auto taken = [&](const std::string& name) {
        const std::string n = lower(name);
        auto same = [&](const std::string& host, const std::string& label) {
            // The excluded device is recognised by address, not by text: own_host has to point at
            // the record's own name field, as a pointer to a copy would exclude nothing.
            return &host != own_host && (lower(host) == n || lower(label) == n);
        };
        for (int i = 1; i <= Router_Count && i <= Routers.last; ++i)
            if (same(Routers[i].Hostname, Routers[i].Devicename)) return true;
        for (int i = 1; i <= Switch_Count && i <= Switches.last; ++i)
            if (same(Switches[i].Hostname, Switches[i].Devicename)) return true;
        for (int i = 1; i <= Station_Count && i <= Stations.last; ++i)
            if (same(Stations[i].Name, Stations[i].Devicename)) return true;
        return false;
    };
    // Every device holds at most two names, so a free one lies within that many steps.
    const int last = number + 2 * (Router_Count + Switch_Count + Station_Count) + 1;
    while (number < last && taken(host_word(kind) + std::to_string(number))) ++number;
    // With one device and a start of 1, last is 4: the loop can test 1, 2 and 3, and the device's
    // two names block at most two of them.
    return host_word(kind) + std::to_string(number);
}

int Design::add_device(Device_Kind kind, float left, float top) {
    if (count(kind) >= max_devices_of_a_kind || Device_Count >= max_canvas_devices) return 0;
    // The name is made before the count rises, because next_host_name itself adds the 1 for the
    // new record.
    const std::string host = next_host_name(kind);
    int number = 0;
    switch (kind) {
        case Device_Kind::Router:
            number = Current_Router = ++Router_Count;
            Routers[number].Hostname = Routers[number].Devicename = host;
            break;
        case Device_Kind::Switch:
            number = Current_Switch = ++Switch_Count;
            Switches[number].Hostname = Switches[number].Devicename = host;
            break;
        case Device_Kind::Station:
            number = Current_Station = ++Station_Count;
            Stations[number].Name = Stations[number].Devicename = host;
            break;
    }
    Current_Image_Index = static_cast<int16_t>(number - 1);
    ++Device_Count;
    Device_Table[Device_Count] = {host, left, top};
    return number;
}

bool Design::remove_device(Device_Kind kind, int number) {
    const int n = count(kind);
    if (number < 1 || number > n) return false;
    // Copied out before close_up overwrites the record, since the table entry is looked up by this
    // name afterwards.
    std::string host;
    switch (kind) {
        case Device_Kind::Router:
            host = Routers[number].Hostname;
            close_up(Routers, number, n);
            --Router_Count;
            ++Routers_Deleted;
            break;
        case Device_Kind::Switch:
            host = Switches[number].Hostname;
            close_up(Switches, number, n);
            --Switch_Count;
            ++Switches_Deleted;
            break;
        case Device_Kind::Station:
            host = Stations[number].Name;
            close_up(Stations, number, n);
            --Station_Count;
            ++Stations_Deleted;
            break;
    }
    remove_table_entry(host);
    return true;
}

bool Design::remove_table_entry(const std::string& name) {
    for (int i = 1; i <= Device_Count && i <= Device_Table.last; ++i) {
        // The match is exact, letter case included, and the first hit ends the search, so an equal
        // name further down stays.
        if (Device_Table[i].Hostname != name) continue;
        close_up(Device_Table, i, Device_Count);
        --Device_Count;
        return true;
    }
    return false;
}

std::unique_ptr<Design> make_design() { return std::make_unique<Design>(); }

void Set_Connection_Arrays(Design& design, bool router) {
    const Router_Template_Record& t = design.Router_Template;
    // Router and switch records share these field names, so one generic body serves both.
    auto copy = [&](auto& record) {
        record.Ethernet_Count = t.Ethernet_Count;
        record.Serial_Count = t.Serial_Count;
        record.FastEthernet_Count = t.FastEthernet_Count;
        record.GigabitEthernet_Count = t.GigabitEthernet_Count;
        record.Bri_Count = t.Bri_Count;
        record.Token_Count = t.Token_Count;
    };
    if (router) {
        copy(design.Routers[design.Current_Router]);
        return;
    }
    Designer_Switch& sw = design.Switches[design.Current_Switch];
    copy(sw);
    // Each list with ports starts empty with room for port numbers 0..count.
    auto size = [](std::vector<std::string>& list, int16_t count) {
        // A count of 24 gives 25 strings, so port 24 is element 24. A count of 0 leaves the list
        // as it was.
        if (count > 0) list.assign(static_cast<std::size_t>(count) + 1, std::string());
    };
    size(sw.Ports.Ethernet, t.Ethernet_Count);
    size(sw.Ports.Serial, t.Serial_Count);
    size(sw.Ports.FastEthernet, t.FastEthernet_Count);
    size(sw.Ports.GigabitEthernet, t.GigabitEthernet_Count);
    size(sw.Ports.Bri, t.Bri_Count);
    size(sw.Ports.Token, t.Token_Count);
}

}  // namespace designer
