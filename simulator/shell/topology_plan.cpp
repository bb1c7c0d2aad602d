#include "simulator/shell/topology_plan.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "platform/text.h"
#include "simulator/shell/cable_table.h"
#include "simulator/shell/shell_routines.h"

namespace shell {
namespace {

// The keys each kind of section is read for; the reader notes problems of keys
// the simulator never reads (positions, tokens) and of the designer's own rules,
// which do not concern the simulator.
constexpr std::array<std::string_view, 10> Router_Keys{"Hostname", "Devicename", "Series", "Model", "Serial",
                                                       "DCE",      "Ethernet",   "FastEthernet", "PRI", "Bri"};
constexpr std::array<std::string_view, 7> Switch_Keys{"Hostname", "Devicename",   "Series",         "Model",
                                                      "Ethernet", "FastEthernet", "GigabitEthernet"};
constexpr std::array<std::string_view, 2> PC_Keys{"Devicename", "Name"};
constexpr std::array<std::string_view, 3> General_Keys{"NumberOfRouters", "NumberOfSwitches", "NumberOfPCs"};

template <std::size_t N>
bool read_key(const std::array<std::string_view, N>& keys, const std::string& key) {
    if (key.empty()) return true;  // the whole section
    return std::any_of(keys.begin(), keys.end(),
                       [&](std::string_view k) { return text::equals_ignore_case(k, key); });
}

// The reader's problems by lower-cased section name, so each device finds its
// own without going through every problem of the file.
class Problem_Index {
public:
    explicit Problem_Index(const topology::TopologyFile& topology) {
        for (const topology::Problem& p : topology.problems) {
            if (p.text.find("designer") != std::string::npos) continue;
            by_section_[text::lcase(p.section)].push_back(&p);
        }
    }

    template <std::size_t N>
    std::vector<std::string> problems_of(const std::string& section, const std::array<std::string_view, N>& keys) const {
        std::vector<std::string> out;
        for (const topology::Problem* p : of(section))
            if (read_key(keys, p->key)) out.push_back(p->text);
        return out;
    }

    bool has_problem(const std::string& section, std::string_view key) const {
        const auto& list = of(section);
        return std::any_of(list.begin(), list.end(),
                           [&](const topology::Problem* p) { return text::equals_ignore_case(p->key, key); });
    }

private:
    const std::vector<const topology::Problem*>& of(const std::string& section) const {
        static const std::vector<const topology::Problem*> none;
        auto it = by_section_.find(text::lcase(section));
        return it == by_section_.end() ? none : it->second;
    }
    std::unordered_map<std::string, std::vector<const topology::Problem*>> by_section_;
};

// A router's port key as createinterface takes it: each slot item on its own,
// or the plain count.
void add_port_calls(std::vector<Interface_Call>& calls, const char* kind, const topology::PortValue& value) {
    if (value.slot_list) {
        for (const topology::SlotCount& item : value.items)
            calls.push_back({kind, std::to_string(item.slot) + "/" + std::to_string(item.count)});
    } else {
        calls.push_back({kind, std::to_string(value.count)});
    }
}

// Where a device's plan stands, and the problems of the keys its kind is read for.
template <std::size_t N>
Device_Plan plan_head(const Problem_Index& problems, Device_Kind kind, topology::DeviceKind section_kind,
                      int number, int index, const std::array<std::string_view, N>& keys) {
    Device_Plan d;
    d.kind = kind;
    d.number = number;
    d.index = index;
    d.section = topology::section_name(section_kind, index);
    d.problems = problems.problems_of(d.section, keys);
    return d;
}

// The Devicename, else the host name without its blanks, else the fallback.
std::string device_name(const std::string& devicename, std::string_view host_name, const std::string& fallback) {
    std::string name = devicename;
    if (name.empty()) name = text::without_blanks(host_name);
    if (name.empty()) name = fallback;
    return name;
}

// Series and model as read, or the kind's pair when either reads as missing.
void set_series(Device_Plan& d, const std::string& series, const std::string& model, const char* default_series,
                const char* default_model) {
    d.series = series;
    d.model = model;
    if (reads_as_missing(d.series) || reads_as_missing(d.model)) {
        d.series = default_series;
        d.model = default_model;
    }
}

Device_Plan plan_router(const Problem_Index& problems, const topology::RouterSection& r, int number) {
    Device_Plan d =
        plan_head(problems, Device_Kind::Router, topology::DeviceKind::Router, number, r.number, Router_Keys);
    d.caption_text = Router_Caption_Text;
    d.caption_number = number;
    d.name = device_name(r.Devicename, r.Hostname, "Router" + std::to_string(number));
    set_series(d, r.Series, r.Model, "2500", "2501");
    d.device_type = "router";
    d.dce_list = topology::format_dce_list(r.DCE);

    if (r.PRI != 0) d.interfaces.push_back({"PRI", std::to_string(r.PRI)});
    add_port_calls(d.interfaces, "SERIAL", r.Serial);
    add_port_calls(d.interfaces, "ETHERNET", r.Ethernet);
    add_port_calls(d.interfaces, "FASTETHERNET", r.FastEthernet);
    add_port_calls(d.interfaces, "BRI", r.Bri);
    return d;
}

Device_Plan plan_switch(const Problem_Index& problems, const topology::SwitchSection& w, int number) {
    Device_Plan d =
        plan_head(problems, Device_Kind::Switch, topology::DeviceKind::Switch, number, w.number, Switch_Keys);
    d.caption_text = Switch_Caption_Text;
    d.caption_number = w.number;
    d.name = device_name(w.Devicename, w.Hostname, "Switch" + std::to_string(w.number));
    set_series(d, w.Series, w.Model, "1900", "1912");
    d.device_type = "Switch" + text::trim_blanks(d.series);

    // A port count the reader could not use gives no call (its problem is
    // logged); a 1900 always has its twelve Ethernet ports.
    auto port_call = [&](const char* kind, const char* key, int16_t value) {
        if (problems.has_problem(d.section, key)) return;
        d.interfaces.push_back({kind, std::to_string(value)});
    };
    if (d.series == "1900") d.interfaces.push_back({"ETHERNET", "12"});
    else port_call("ETHERNET", "Ethernet", w.Ethernet);
    port_call("FASTETHERNET", "FastEthernet", w.FastEthernet);
    port_call("GIGETHERNET", "GigabitEthernet", w.GigabitEthernet);
    return d;
}

Device_Plan plan_pc(const Problem_Index& problems, const topology::PcSection& p, int number) {
    Device_Plan d = plan_head(problems, Device_Kind::PC, topology::DeviceKind::PC, number, p.number, PC_Keys);
    d.caption_text = PC_Caption_Text;
    d.caption_number = p.number;
    d.name = device_name(p.Devicename, p.Name, "PC" + std::to_string(p.number));
    d.device_type = "pc";
    d.interfaces.push_back({"ETHERNET", "1"});
    return d;
}

}  // namespace

bool reads_as_missing(const std::string& value) { return value.size() >= 2 && value[1] == ':'; }

std::optional<std::string> topology_refusal(const topology::TopologyFile& topology) {
    if (!topology.file_read)
        return topology.problems.empty() ? std::string("the file cannot be read") : topology.problems.front().text;
    if (topology.document.sections().empty() && topology.document.notes().empty()) return std::string("the file is empty");
    if (!topology.document.has_section("General"))
        return std::string("the file holds no [General] section: it is no topology file");
    return std::nullopt;
}

std::vector<std::string> topology_damage(const topology::TopologyFile& topology) {
    std::vector<std::string> damage;
    for (const topology::Problem& p : topology.problems) {
        if (p.text.find("designer") != std::string::npos) continue;
        const bool look_only = text::equals_ignore_case(p.section, "Colors") ||
                               text::equals_ignore_case(p.section, "ColorCode") ||
                               text::equals_ignore_case(p.section, "BackGroundImage");
        if (!look_only) damage.push_back(p.text);
    }

    // Each cable end and cloud member names a device the file makes, as the
    // cable table will look it up.
    const Topology_Plan plan = plan_topology(topology);
    const int devices = std::min(plan.device_count(), Max_Device_Windows);
    Device_Names_Table names;
    int number = 0;
    for (const std::vector<Device_Plan>* kind : {&plan.routers, &plan.switches, &plan.pcs}) {
        for (const Device_Plan& d : *kind) {
            if (++number > devices) break;
            names[number] = d.name;
        }
    }
    const Various_Functions::Device_Naming naming{plan.Number_Of_Routers, plan.Number_Of_Switches,
                                                  plan.Number_Of_PCs, static_cast<int16_t>(devices), &names};
    const auto names_a_device = [&](const std::string& name) {
        std::string found = name;
        Various_Functions::Normalize_Device_Name(found, naming);
        if (found.rfind("Router", 0) != 0) return false;
        const std::optional<int16_t> n = text::to_i16(found.substr(6));
        if (!n || *n < 1 || *n > devices) return false;
        // A name left as it was is a device only as a router's own number.
        return found != name || *n <= plan.Number_Of_Routers;
    };
    for (const topology::ConnectorSection& c : topology.Connectors) {
        if (!c.present) continue;
        const int ends = c.kind == topology::ConnectorKind::FrameRelay ? c.member_count() : c.is_link() ? 2 : 0;
        for (int k = 1; k <= ends; ++k) {
            const std::string& name = c.dev[k].name;
            if (name.empty() || names_a_device(name)) continue;
            damage.push_back(topology::make_problem(topology::connector_section_name(c.number),
                                                    "dev" + std::to_string(k) + "name", 0,
                                                    topology::in_quotes(name) + " names no device of the file")
                                 .text);
        }
    }
    return damage;
}

Topology_Plan plan_topology(const topology::TopologyFile& topology) {
    Topology_Plan plan;
    plan.file_read = topology.file_read;
    // Bounded by the sections the reader reads (it logs a count above that), so
    // no sum of the counts can overflow and every count names real sections.
    plan.Number_Of_Routers = static_cast<int16_t>(std::clamp<int>(topology.General.NumberOfRouters, 0, topology::Max_Routers));
    plan.Number_Of_Switches =
        static_cast<int16_t>(std::clamp<int>(topology.General.NumberOfSwitches, 0, topology::Max_Switches));
    plan.Number_Of_PCs = static_cast<int16_t>(std::clamp<int>(topology.General.NumberOfPCs, 0, topology::Max_PCs));

    for (const topology::Problem& p : topology.problems) {
        if (p.section.empty() || (text::equals_ignore_case(p.section, "General") && read_key(General_Keys, p.key)))
            plan.problems.push_back(p.text);
    }

    const Problem_Index problems(topology);
    int number = 0;
    for (const topology::RouterSection& r : topology.Routers) plan.routers.push_back(plan_router(problems, r, ++number));
    for (const topology::SwitchSection& w : topology.Switches)
        plan.switches.push_back(plan_switch(problems, w, ++number));
    for (const topology::PcSection& p : topology.PCs) plan.pcs.push_back(plan_pc(problems, p, ++number));
    return plan;
}

}  // namespace shell
