#include "simulator/devices/stp_tree.h"

#include <algorithm>

#include "platform/text.h"

namespace {

int port_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

int media_step(const std::string& name) {
    const std::string lower = text::lcase(name);
    if (lower.find("fast") != std::string::npos) return 10;
    if (lower.find("gig") != std::string::npos) return 6;
    return 19;
}

}  // namespace

bool Stp_Port_Is_Trunk(const Interface_Record& port) {
    const std::string mode = text::ucase(port.Trunk_Mode);
    return mode == "ON" || mode == "AUTO";
}

bool Stp_In_Tree(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Status != "down";
}

std::string Stp_Instance_Of(const Interface_Record& port) {
    if (Stp_Port_Is_Trunk(port) || !text::is_numeric(port.Vlan)) return "1";
    return std::to_string(static_cast<long>(text::val(port.Vlan)));
}

std::vector<std::string> Stp_Instances(const Device_Record& device) {
    std::vector<std::string> instances{"1"};
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        const std::string vlan = Stp_Instance_Of(port);
        if (Stp_In_Tree(port) && std::find(instances.begin(), instances.end(), vlan) == instances.end())
            instances.push_back(vlan);
    }
    std::sort(instances.begin() + 1, instances.end(),
              [](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return instances;
}

bool Stp_Better(const Stp_Offer& a, const Stp_Offer& b) {
    if (a.root_priority != b.root_priority) return a.root_priority < b.root_priority;
    if (a.root != b.root) return a.root < b.root;
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.bridge != b.bridge) return a.bridge < b.bridge;
    return a.port < b.port;
}

Stp_Offer Stp_Heard_Offer(const Stp_Port_Record& stp) {
    return {number(stp.STP_Root_Priority), stp.STP_Root_ID, stp.STP_Cost, stp.STP_Bridge_ID, stp.STP_Bridge_Port};
}

Stp_Tree_View Stp_View_Of(const Device_Record& device, const std::string& vlan) {
    Stp_Tree_View view;
    const int ports = port_count(device);
    view.roles.assign(static_cast<std::size_t>(ports) + 1, Stp_Role::Out);
    view.own = {number("32768"), device.Base_Mac_Address, 1, device.Base_Mac_Address, 0};
    const auto in_this_tree = [&](const Interface_Record& port) {
        return Stp_In_Tree(port) && Stp_Instance_Of(port) == vlan;
    };
    Stp_Offer best_path;
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!in_this_tree(port) || port.Stp_Flag != kTrue) continue;
        Stp_Offer path = Stp_Heard_Offer(port.Stp);
        if (path.root == device.Base_Mac_Address) continue;
        const Stp_Offer root_only{path.root_priority, path.root, 0, {}, 0};
        const Stp_Offer own_root_only{view.own.root_priority, view.own.root, 0, {}, 0};
        if (!Stp_Better(root_only, own_root_only)) continue;
        // A cost the user gave the port counts instead of its medium's.
        path.cost += port.Stp_Port_Cost > 0 ? port.Stp_Port_Cost : media_step(port.Interface_Name);
        if (view.root_index == 0 || Stp_Better(path, best_path)) {
            best_path = path;
            view.root_index = i;
        }
    }
    if (view.root_index != 0) {
        const Interface_Record& root = device.Interfaces[view.root_index];
        view.root_port = root.Interface_Name;
        view.priority = root.Stp.STP_Root_Priority;
        view.own = {best_path.root_priority, best_path.root, best_path.cost, device.Base_Mac_Address, 0};
    }
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!in_this_tree(port)) continue;
        if (i == view.root_index) {
            view.roles[i] = Stp_Role::Root;
            continue;
        }
        Stp_Offer mine = view.own;
        mine.port = i;
        const bool designated = port.Stp_Flag != kTrue || Stp_Better(mine, Stp_Heard_Offer(port.Stp));
        view.roles[i] = designated ? Stp_Role::Designated : Stp_Role::Alternate;
    }
    return view;
}

std::vector<Stp_Role> Stp_Roles(const Device_Record& device) {
    std::vector<Stp_Role> roles(static_cast<std::size_t>(port_count(device)) + 1, Stp_Role::Out);
    for (const std::string& vlan : Stp_Instances(device)) {
        const Stp_Tree_View view = Stp_View_Of(device, vlan);
        for (std::size_t i = 1; i < roles.size(); ++i)
            if (view.roles[i] != Stp_Role::Out) roles[i] = view.roles[i];
    }
    return roles;
}
