#pragma once
// What more than one table of switched rows reads from a lab: a 5002 added
// as the loader adds one, its displays with their pages turned, the far end
// of a cable, the port states of a 2950's or 3550's spanning-tree display
// and its address table's rows.

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/text.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {

// A 5002 with ports 1/1-1/2 and 2/1-2/12, woken and at the privileged level.
inline frmDocument& add_5002(Lab& lab, const std::string& host) {
    frmDocument& window = *lab.state.Add_Device_Window();
    window.MyrouterNum = lab.state.Devices_Loaded;
    std::string type = "Switch5000";
    window.set_device_type(type);
    window.Add_Router_Series_Model("5000", "5002");
    window.createinterface("FASTETHERNET", "14");
    int16_t number = window.MyrouterNum;
    window.set_the_router_number(number);
    lab.name(host, window);
    lab.seams.Switches().Initialize_STP_Interfaces_To_Defaults(window);
    lab.type(host, {"", "enable", ""});
    return window;
}

// A switch of any family as the loader makes it, its console woken and
// named (its tree started from its defaults by the lab's load).
inline frmDocument& add_lab_switch(Lab& lab, const std::string& host, const std::string& model) {
    if (model == "5002") {
        frmDocument& window = add_5002(lab, host);
        lab.type(host, {"set system name " + host});
        return window;
    }
    frmDocument& window = lab.add_switch(model);
    lab.name(host, window);
    lab.type(host, {"", "enable", "configure terminal", "hostname " + host});
    return window;
}

// A 5002 display, its pages turned.
inline std::string cat_show(Lab& lab, const std::string& host, const std::string& command) {
    frmDocument& window = lab[host];
    std::string shown = lab.type(host, {command});
    for (int page = 0; page < 40 && is_true(window.Record.Paused); ++page) {
        const std::size_t before = window.txtout().Text.size();
        int16_t space = 32;
        window.txtin_KeyPress(space);
        shown += window.txtout().Text.substr(std::min(before, window.txtout().Text.size()));
    }
    return shown;
}

// The far end of a device's interface (the device by its panel name): host
// and interface name as cabled; empty when no cable ends there.
inline std::pair<std::string, std::string> cable_far_end(Lab& lab, const std::string& device_name,
                                                         const std::string& interface) {
    for (int k = 1; k <= lab.cable_count; ++k) {
        const shell::Cable_Record& c = lab.cable_table[k];
        const bool first =
            text::equals_ignore_case(c.dev1name, device_name) && text::equals_ignore_case(c.dev1interface, interface);
        const bool second =
            text::equals_ignore_case(c.dev2name, device_name) && text::equals_ignore_case(c.dev2interface, interface);
        if (!first && !second) continue;
        const std::string far_name = first ? c.dev2name : c.dev1name;
        for (const auto& [host, window] : lab.devices())
            if (Lab::name_of(*window) == far_name) return {host, first ? c.dev2interface : c.dev1interface};
    }
    return {};
}

// The state word of each port row of the VLAN's block of a 2950's or
// 3550's "show spanning-tree vlan" ("Fa0/<n>" -> "FWD"); empty when the
// switch shows no such instance.
inline std::map<int, std::string> shown_states(Lab& lab, const std::string& sw, const std::string& vlan) {
    const std::string shown = lab.exec(sw, "show spanning-tree vlan " + vlan);
    std::map<int, std::string> states;
    std::size_t at = shown.find("\r\nVlan " + vlan + "\r\n");
    if (at == std::string::npos) return states;
    while ((at = shown.find("\r\nFa0/", at + 2)) != std::string::npos) {
        const std::string row = shown.substr(at + 2, shown.find("\r\n", at + 2) - at - 2);
        for (const char* state : {"FWD", "BLK", "LIS", "LRN"})
            if (has(row, std::string(" ") + state + " ")) states[std::stoi(row.substr(4))] = state;
    }
    return states;
}

// The switch's "show mac-address-table" lists the host's address under the
// VLAN.
inline Expectation listed_in_vlan(const std::string& sw, const std::string& host, const std::string& vlan) {
    return [=](Lab& lab) -> std::string {
        const std::string mac = lab[host].Record.Interfaces[1].Mac_Address;
        const std::string shown = lab.exec(sw, "show mac-address-table");
        if (has(shown, "   " + vlan + "    " + mac + "    DYNAMIC")) return {};
        return sw + " does not list " + host + "'s " + mac + " under VLAN " + vlan + ":" + shown;
    };
}

}  // namespace fault_injection
