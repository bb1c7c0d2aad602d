/*
 * Works out, for one VLAN at a time, which ports take part in spanning tree, what role each has
 * and whether it lets frames through. The VLAN tests build on each other, from trunk mode through
 * VLAN table and allowed list up to Stp_Port_In_Vlan. Stp_View_Of uses them to pick ports, reads
 * what each has heard through Stp_Part_Of and ranks the offers with Stp_Better. Results are
 * computed afresh from the device record on each call; the Stp_Part_Of that takes a changeable
 * port is the one function here that can alter the record.
 */
#include "simulator/devices/stp_tree.h"

#include <algorithm>

#include "platform/text.h"

namespace {

// Clamped to the table, so loops from 1 to this count stay inside Interfaces even when
// Interface_Count is out of range.
int port_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

// The cost one hop adds to a heard path, judged by the interface name: "FastEthernet0/1" gives 10,
// "GigabitEthernet0/1" gives 6, and a name with neither word gives 19.
int media_step(const std::string& name) {
    const std::string lower = text::lcase(name);
    if (lower.find("fast") != std::string::npos) return 10;
    if (lower.find("gig") != std::string::npos) return 6;
    return 19;
}

}  // namespace

bool Stp_Port_Is_Trunk(const Interface_Record& port) {
    const std::string mode = text::lcase(port.Trunk_Mode);
    if (mode == "on" || mode == "nonegotiate" || mode == "nonnegotiate") return true;
    // The peer's mode is compared as it stands, so it has to be stored in lower case, the form
    // Trunk_Offer returns. Two ports in auto form no trunk, since neither side asks for one.
    const std::string& peer = port.Trunk_Peer_Mode;
    if (mode == "desirable") return peer == "on" || peer == "desirable" || peer == "auto";
    if (mode == "auto") return peer == "on" || peer == "desirable";
    return false;
}

std::string Trunk_Offer(const Interface_Record& port) {
    const std::string mode = text::lcase(port.Trunk_Mode);
    // A nonegotiate port offers the empty text although it is itself a trunk; a far end in
    // desirable or auto that holds this as its peer mode stays an access port.
    return mode == "on" || mode == "desirable" || mode == "auto" ? mode : std::string{};
}

bool Stp_In_Tree(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Status != "down";
}

// An access port belongs to the tree of its own VLAN, while a trunk, or a port whose VLAN is no
// number, is counted in VLAN 1. The number is written out again, so "010" gives "10".
std::string Stp_Instance_Of(const Interface_Record& port) {
    if (Stp_Port_Is_Trunk(port) || !text::is_numeric(port.Vlan)) return "1";
    return std::to_string(static_cast<long>(text::val(port.Vlan)));
}

bool Trunk_Allows_Vlan(const Device_Record& device, const Interface_Record& port, long vlan) {
    // On these two models the allowed list is not consulted here.
    if (device.Model == "2950" || device.Model == "3550") return true;
    const std::string& list = port.Trunk_Allowed_Vlans;
    if (list.empty()) return true;
    std::size_t start = 0;
    // Walks the comma-separated entries; the last one has no comma after it and ends the loop.
    // With "2-5, 9", VLAN 4 matches the first entry, and 9 is read as the range 9 to 9.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string entry = text::trim_blanks(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const std::size_t dash = entry.find('-');
        const std::string low = entry.substr(0, dash);
        const std::string high = dash == std::string::npos ? low : entry.substr(dash + 1);
        if (text::is_numeric(low) && text::is_numeric(high) && vlan >= text::val(low) && vlan <= text::val(high))
            return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

namespace {

// The VLAN as decimal text without leading zeros or blanks; empty when it is
// no number.
std::string vlan_key(const std::string& vlan) {
    return text::is_numeric(vlan) ? std::to_string(static_cast<long>(text::val(vlan))) : std::string{};
}

bool in_table(const Device_Record& device, long vlan) {
    const Switch_Settings& settings = device.Switch_Settings;
    const int count = std::clamp<int>(settings.Vlan_Count, 0, Switch_Settings::kMaxVlans);
    for (int k = 1; k <= count; ++k)
        if (settings.Vlan_Table[k].Vlan_Number == vlan) return true;
    return false;
}

// The models whose ports depend on their VLAN database.
bool keeps_vlan_database(const Device_Record& device) {
    return device.Model == "2950" || device.Model == "3550" || device.Model == "5002";
}

}  // namespace

bool Switch_Holds_Vlan(const Device_Record& device, const std::string& vlan) {
    // A model without a VLAN database accepts whatever VLAN text it is asked about, so this comes
    // before the number check.
    if (!keeps_vlan_database(device)) return true;
    const std::string key = vlan_key(vlan);
    if (key.empty()) return false;
    const long number = std::stol(key);
    // VLAN 1 and 1002 to 1005 exist without a row in the table.
    return number == 1 || (number >= 1002 && number <= 1005) || in_table(device, number);
}

bool Trunk_Carries_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan) {
    if (!Stp_Port_Is_Trunk(port)) return false;
    // An untagged frame on a trunk is in its native VLAN, VLAN 1.
    if (text::trim_blanks(vlan).empty()) return true;
    const std::string key = vlan_key(vlan);
    if (key.empty()) return false;
    const long number = std::stol(key);
    // VLAN 1 passes before the table and the allowed list are asked, so a list of "2-5" does not
    // keep it off the trunk.
    if (number == 1) return true;
    return Switch_Holds_Vlan(device, key) && Trunk_Allows_Vlan(device, port, number);
}

bool Port_Passes_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan) {
    if (Stp_Port_Is_Trunk(port)) return Trunk_Carries_Vlan(device, port, vlan);
    const std::string key = vlan_key(vlan);
    // Both sides are normalised, so "05" matches "5". The empty check is needed because two texts
    // that are no numbers would otherwise compare equal.
    return !key.empty() && key == vlan_key(port.Vlan) && Switch_Holds_Vlan(device, key);
}

std::vector<std::string> Stp_Vlans_Of(const Device_Record& device, const Interface_Record& port) {
    if (!Stp_Port_Is_Trunk(port)) return {Stp_Instance_Of(port)};
    std::vector<long> numbers;
    const Switch_Settings& settings = device.Switch_Settings;
    const int count = std::clamp<int>(settings.Vlan_Count, 0, Switch_Settings::kMaxVlans);
    for (int k = 1; k <= count; ++k) {
        const long vlan = settings.Vlan_Table[k].Vlan_Number;
        // VLAN 1 is left out here because the result starts with it anyway; a number that stands
        // twice in the table is taken once.
        if (vlan > 1 && Trunk_Carries_Vlan(device, port, std::to_string(vlan)) &&
            std::find(numbers.begin(), numbers.end(), vlan) == numbers.end())
            numbers.push_back(vlan);
    }
    // Sorted as numbers before they become text, since "10" would sort ahead of "2" as a string.
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> vlans{"1"};
    for (long vlan : numbers) vlans.push_back(std::to_string(vlan));
    return vlans;
}

bool Stp_Port_In_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan) {
    // The tree of a VLAN the port passes; a trunk of an older model that
    // carries a VLAN outside its table has no tree of that VLAN.
    const std::string key = vlan_key(vlan);
    if (key.empty() || !Port_Passes_Vlan(device, port, key)) return false;
    return !Stp_Port_Is_Trunk(port) || key == "1" || in_table(device, std::stol(key));
}

std::vector<std::string> Stp_Instances(const Device_Record& device) {
    std::vector<std::string> instances{"1"};
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!Stp_In_Tree(port)) continue;
        for (const std::string& vlan : Stp_Vlans_Of(device, port))
            if (std::find(instances.begin(), instances.end(), vlan) == instances.end()) instances.push_back(vlan);
    }
    // VLAN 1 stays in front even when no port is in its tree, so sorting starts at the second
    // element.
    std::sort(instances.begin() + 1, instances.end(),
              [](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return instances;
}

Stp_Part Stp_Part_Of(Interface_Record& port, const std::string& vlan) {
    // VLAN 1 of a trunk and the single tree of an access port live in the port's own fields; a
    // trunk's other VLANs each have a record in Stp_Vlans. The pointers lead into the port, so
    // they must not outlive it.
    if (!Stp_Port_Is_Trunk(port) || vlan == "1") return {&port.Stp, &port.Stp_Flag, &port.Stp_Blocked};
    const auto [found, made] = port.Stp_Vlans.try_emplace(vlan);
    Stp_Vlan_Record& part = found->second;
    // A part made just now starts blocked, so the VLAN passes nothing until its tree releases the
    // port.
    if (made) part.Stp_Blocked = kTrue;
    return {&part.Stp, &part.Stp_Flag, &part.Stp_Blocked};
}

Stp_Part_View Stp_Part_Of(const Interface_Record& port, const std::string& vlan) {
    // Static, because the returned view keeps a pointer to it after the call.
    static const Stp_Port_Record kNothingHeard;
    if (!Stp_Port_Is_Trunk(port) || vlan == "1") return {&port.Stp, port.Stp_Flag, port.Stp_Blocked};
    const auto found = port.Stp_Vlans.find(vlan);
    // The read-only form adds no record; it answers as a new one would stand, blocked and with
    // nothing heard.
    if (found == port.Stp_Vlans.end()) return {&kNothingHeard, kFalse, kTrue};
    return {&found->second.Stp, found->second.Stp_Flag, found->second.Stp_Blocked};
}

bool Stp_Forwards(const Device_Record& device, const Interface_Record& port, const std::string& vlan) {
    if (Shut_Down_By_Command(port)) return false;
    // For an access port the VLAN asked about is not checked; whether the port carries it is
    // Port_Passes_Vlan's question.
    if (!Stp_Port_Is_Trunk(port)) return port.Stp_Blocked != kTrue;
    const std::string key = vlan_key(vlan);
    if (key.empty() || key == "1") return port.Stp_Blocked != kTrue;
    if (const auto found = port.Stp_Vlans.find(key); found != port.Stp_Vlans.end())
        return found->second.Stp_Blocked != kTrue;
    // A VLAN whose tree has not started on the port yet passes nothing; an
    // older model's VLAN outside its table has no tree and follows VLAN 1's.
    if (Stp_Port_In_Vlan(device, port, key)) return false;
    return port.Stp_Blocked != kTrue;
}

// The lower value wins and a later field counts only when the earlier ones tie. Equal offers are
// not better either way round. The root and bridge IDs are compared as text, so both sides must
// write them in the same form.
bool Stp_Better(const Stp_Offer& a, const Stp_Offer& b) {
    if (a.root_priority != b.root_priority) return a.root_priority < b.root_priority;
    if (a.root != b.root) return a.root < b.root;
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.bridge != b.bridge) return a.bridge < b.bridge;
    return a.port < b.port;
}

Stp_Offer Stp_Heard_Offer(const Stp_Port_Record& stp) {
    // The priority is turned into a number because as text "32768" would rank before "4096".
    return {number(stp.STP_Root_Priority), stp.STP_Root_ID, stp.STP_Cost, stp.STP_Bridge_ID, stp.STP_Bridge_Port};
}

Stp_Tree_View Stp_View_Of(const Device_Record& device, const std::string& vlan) {
    Stp_Tree_View view;
    const int ports = port_count(device);
    // One slot more than there are ports, so roles is indexed by port number; slot 0 stays Out.
    view.roles.assign(static_cast<std::size_t>(ports) + 1, Stp_Role::Out);
    // The switch first assumes that it is the root itself, at cost 1; this stands unless a better
    // root is heard below.
    view.own = {number("32768"), device.Base_Mac_Address, 1, device.Base_Mac_Address, 0};
    const auto in_this_tree = [&](const Interface_Record& port) {
        return Stp_In_Tree(port) && Stp_Port_In_Vlan(device, port, vlan);
    };
    Stp_Offer best_path;
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!in_this_tree(port)) continue;
        const Stp_Part_View part = Stp_Part_Of(port, vlan);
        if (part.heard != kTrue) continue;
        Stp_Offer path = Stp_Heard_Offer(*part.stp);
        // A path whose root is this very switch leads back here and cannot lead to another root.
        if (path.root == device.Base_Mac_Address) continue;
        const Stp_Offer root_only{path.root_priority, path.root, 0, {}, 0};
        const Stp_Offer own_root_only{view.own.root_priority, view.own.root, 0, {}, 0};
        // Only the root's priority and ID decide here: a heard 4096 beats the own 32768, and at
        // equal priority the lower ID wins. A root that loses to this switch is ignored however
        // cheap the path.
        if (!Stp_Better(root_only, own_root_only)) continue;
        // A cost the user gave the port counts instead of its medium's.
        path.cost += port.Stp_Port_Cost > 0 ? port.Stp_Port_Cost : media_step(port.Interface_Name);
        // Index 0 means no root port yet, so the first usable path is taken as it is. With cost 1
        // heard on both a Fast and a Gigabit port, the totals are 11 and 7 and the Gigabit port
        // wins; on a full tie the lower port number stays.
        if (view.root_index == 0 || Stp_Better(path, best_path)) {
            best_path = path;
            view.root_index = i;
        }
    }
    if (view.root_index != 0) {
        const Interface_Record& root = device.Interfaces[view.root_index];
        view.root_port = root.Interface_Name;
        view.priority = Stp_Part_Of(root, vlan).stp->STP_Root_Priority;
        // From here on the switch offers the root it found at its own path cost, under its own
        // bridge ID. The second loop needs this finished offer, which is why the roles wait until
        // all ports were searched.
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
        const Stp_Part_View part = Stp_Part_Of(port, vlan);
        // A port that heard nothing is designated at once; otherwise the better offer decides. If
        // port 3 heard this switch's own offer from port 4 and port 4 that from port 3, all else
        // ties, so 3 becomes Designated and 4 Alternate.
        const bool designated = part.heard != kTrue || Stp_Better(mine, Stp_Heard_Offer(*part.stp));
        view.roles[i] = designated ? Stp_Role::Designated : Stp_Role::Alternate;
    }
    return view;
}

Stp_Stage Stp_Stage_Shown(const Stp_Part_View& part, Stp_Role role) {
    const Stp_Stage stage = stp_stage(part.blocked, part.stp->STP_Port);
    // A root or designated port still marked blocked is shown as listening, while an alternate
    // port stays blocking. Only the shown stage differs; the stored state is left alone.
    if (stage == Stp_Stage::Blocking && (role == Stp_Role::Root || role == Stp_Role::Designated))
        return Stp_Stage::Listening;
    return stage;
}

Stp_Stage Stp_Stage_Shown(const Device_Record& device, int index) {
    const Interface_Record* port = device.Interfaces.find(index);
    if (port == nullptr) return Stp_Stage::Forwarding;
    // For a trunk this is VLAN 1, so the stage shown is that of its VLAN 1 tree.
    const std::string vlan = Stp_Instance_Of(*port);
    const Stp_Tree_View view = Stp_View_Of(device, vlan);
    // roles reaches only as far as the counted ports; an index the table holds beyond that is
    // treated as Out.
    const Stp_Role role = index < static_cast<int>(view.roles.size()) ? view.roles[index] : Stp_Role::Out;
    return Stp_Stage_Shown(Stp_Part_Of(*port, vlan), role);
}
