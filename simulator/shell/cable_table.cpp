#include "simulator/shell/cable_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/strovan_log.h"
#include "platform/text.h"

namespace shell {
namespace {

// Failures of the cable reader are written under the main window load's label,
// which is where they surface.
constexpr char Log_Label[] = "load frmMain";
constexpr char Log_Form[] = "frmMain";

std::string replace_all(std::string text, std::string_view what, std::string_view with) {
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
    return text;
}

// Keys of a connector section that the cable reader uses; a cloud's own keys
// are the patch panel's business.
constexpr std::array<std::string_view, 13> Cable_Keys{
    "connectortype", "dev1name",  "dev1interface", "dev2name",  "dev2interface", "IsdnSwitchType", "Dev1Spid1",
    "Dev1Spid2",     "Dev2Spid1", "Dev2Spid2",     "Dev1Dial1", "Dev2Dial1",     ""};

void log_section_problems(const topology::TopologyFile& topology, const std::string& section) {
    for (const topology::Problem& p : topology.problems) {
        if (!text::equals_ignore_case(p.section, section)) continue;
        bool used = std::any_of(Cable_Keys.begin(), Cable_Keys.end(),
                                [&](std::string_view k) { return text::equals_ignore_case(k, p.key); });
        if (used) strovan_log::log_failure(Log_Label, Log_Form, 0, p.text);
    }
}

// The 2620 and 2621 have Fast Ethernet where the designer may still say
// Ethernet: an end on such a router gets the Fast Ethernet name. The end is
// still in the host-name form ("Router 1"), whose number is the device number.
void apply_fast_ethernet_router_rule(const std::string& device_name, std::string& interface_text,
                                     const Cable_Reader_Links& links, int connector) {
    if (text::instr(device_name, "Router") == 0) return;
    std::string number_text = text::mid(device_name, 7);
    std::optional<int16_t> r = text::to_i16(number_text);
    if (!r) {
        strovan_log::log_failure(Log_Label, Log_Form, 13,
                                 "Type mismatch (connector " + std::to_string(connector) + ", \"" + device_name +
                                     "\")");
        return;
    }
    std::optional<std::string> model = links.device_model ? links.device_model(*r) : std::nullopt;
    if (!model) {
        strovan_log::log_failure(Log_Label, Log_Form, 9,
                                 "Subscript out of range (connector " + std::to_string(connector) + ", \"" +
                                     device_name + "\")");
        return;
    }
    if (*model != "2620" && *model != "2621") return;
    if (interface_text == "FastEthernet0/0" || interface_text == "FastEthernet0/1") return;
    if (text::instr(interface_text, "Ethernet") == 0) return;
    // An end already written as Fast Ethernet ("Fast Ethernet 0/1",
    // "FastEthernet 0/1") keeps its port number; cutting it at the ninth
    // character would leave a name no port has.
    if (interface_text.rfind("Fast", 0) == 0) {
        const std::size_t cut = interface_text.find_last_of("/ ");
        interface_text = "FastEthernet0/" + (cut == std::string::npos ? std::string("0") : interface_text.substr(cut + 1));
        return;
    }
    interface_text = "FastEthernet0/" + text::mid(interface_text, 9);
}

}  // namespace

std::string expand_interface_short_forms(std::string interface_text, int end) {
    if (interface_text == "Fe 0/26") interface_text = "FastEthernet0/26";
    else if (interface_text == "Fe 0/27") interface_text = "FastEthernet0/27";
    // The two ends were written to test different spellings.
    if (end == 1 && interface_text == "Fast Ethernet 0") interface_text = "FastEthernet0/0";
    if (end == 2 && interface_text == "FastEthernet 0") interface_text = "FastEthernet0/0";
    if (interface_text.find("Fe ") != std::string::npos) interface_text = replace_all(interface_text, "Fe ", "FastEthernet");
    // The designer writes a 5002's ports "Fa 1/2", "Fa 2/3"; the switch names them "1/2", "2/3".
    if (interface_text.rfind("Fa 1/", 0) == 0 || interface_text.rfind("Fa 2/", 0) == 0) interface_text.erase(0, 3);
    return interface_text;
}

void read_connector_ini_info(const topology::TopologyFile& topology, Cable_Table_Type& Cable_Table,
                             int16_t& Cable_Count, const Cable_Reader_Links& links) {
    // A reload must not leave a record of the earlier topology behind: the patch
    // panel finds cables by their ends, and a stale end would still connect.
    Cable_Table.clear();

    const int declared = static_cast<int>(topology.Connectors.size());
    const int count = std::min(declared, Max_Cables);
    if (topology.General.NumberOfConnectors > Max_Cables)
        strovan_log::log_failure(Log_Label, Log_Form, 9,
                                 "Subscript out of range (" + std::to_string(topology.General.NumberOfConnectors) +
                                     " connectors; connectors after " + std::to_string(Max_Cables) +
                                     " are not read)");
    Cable_Count = static_cast<int16_t>(count);

    for (int k = 1; k <= count; ++k) {
        const topology::ConnectorSection& c = topology.Connectors[static_cast<std::size_t>(k - 1)];
        Cable_Record& record = Cable_Table[k];
        log_section_problems(topology, topology::connector_section_name(k));

        record.connectortype = c.connectortype;
        if (record.connectortype == "FrameRelay") {
            if (links.frame_relay_cloud) links.frame_relay_cloud(static_cast<int16_t>(k), c);
            continue;
        }

        record.dev1name = c.dev[1].name;
        record.dev2name = c.dev[2].name;
        record.dev1interface = expand_interface_short_forms(c.dev[1].interface_text, 1);
        record.dev2interface = expand_interface_short_forms(c.dev[2].interface_text, 2);

        apply_fast_ethernet_router_rule(record.dev1name, record.dev1interface, links, k);
        apply_fast_ethernet_router_rule(record.dev2name, record.dev2interface, links, k);

        record.dev1name = text::without_blanks(record.dev1name);
        record.dev2name = text::without_blanks(record.dev2name);
        record.dev1interface = text::without_blanks(record.dev1interface);
        record.dev2interface = text::without_blanks(record.dev2interface);

        const std::string kind = text::ucase(record.connectortype);
        if (kind == "BRI" || kind == "ISDN") {
            record.IsdnSwitchType = c.IsdnSwitchType;
            record.Dev1Dial1 = c.Dev1Dial1;
            record.Dev1Spid1 = c.Dev1Spid1;
            record.Dev2Dial1 = c.Dev2Dial1;
            record.Dev2Spid1 = c.Dev2Spid1;
            record.Dev1Spid2 = c.Dev1Spid2;
            record.Dev2Spid2 = c.Dev2Spid2;
            record.connectortype = "ISDN";
            if (record.Dev1Spid2.size() >= 2 && record.Dev1Spid2[1] == ':') record.Dev1Spid2.clear();
            if (record.Dev2Spid2.size() >= 2 && record.Dev2Spid2[1] == ':') record.Dev2Spid2.clear();
        }
    }
}

}  // namespace shell
