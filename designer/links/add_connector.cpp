// frmAddConnector and the ISDN boxes' number rule.

#include "designer/links/link_dialogs.h"
#include "designer/links/links.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace designer {

namespace {

// Two leading blanks mark a port listed under a slot header; headers and ports without a slot
// start at the margin.
bool indented(const std::string& line) { return line.rfind("  ", 0) == 0; }

// "Slot 2" -> "2": the header's text after its first blank.
std::string header_slot(const std::string& header) {
    const auto blank = header.find(' ');
    return blank == std::string::npos ? std::string() : header.substr(blank + 1);
}

}  // namespace

// Cuts from the end until the rest reads as a number or is blank: "12a4" loses "4" and then "a",
// leaving "12". One wrong character therefore takes everything after it too.
std::string frm_ISDN_Parameters::Numeric_Filter(std::string text) {
    while (!text::trim_blanks(text).empty() && !text::is_numeric(text)) text.pop_back();
    return text;
}

frmAddConnector::frmAddConnector(Link_Dialogs& owner) : owner_(owner) {}

// Only switches the state and the texts; the lists and the pending link are left to the caller.
// Second_Page also decides which end current_slot writes.
void frmAddConnector::set_page(bool second) {
    Second_Page = second;
    cmdNext = link_text(second ? 68 : 66);
    lblInstructions = link_text(second ? 204 : 59);
}

std::string& frmAddConnector::current_slot() {
    Pending_Link_Record& link = owner_.links().Pending_Link;
    return Second_Page ? link.To_Slot : link.From_Slot;
}

void frmAddConnector::Form_Load() {
    Design& design = owner_.design();
    Pending_Link_Record& link = owner_.links().Pending_Link;
    Caption = link_text(67);
    set_page(false);
    Label2 = link_text(60);
    for (int i = 0; i < 3; ++i) lblInterface[i] = link_text(61 + i);
    Label3 = "Device Name For Selected Device.";
    cmdBack = link_text(64);
    cmdCancel = link_text(65);
    Interface_Heading = design.Link_Kind == "cethernet" ? 0 : design.Link_Kind == "cserial" ? 1 : 2;
    link.From_Device.clear();
    link.From_Interface.clear();
    // A preselected "device,port" fills the first end, so the dialog opens on the second page. The
    // text is cleared once read, or the next opening would use it again.
    if (!design.Preselected_Interface.empty()) {
        const std::string& pre = design.Preselected_Interface;
        const auto comma = pre.find(',');
        link.From_Device = owner_.host_of(pre.substr(0, comma));
        link.From_Interface = comma == std::string::npos ? std::string() : text::trim_blanks(pre.substr(comma + 1));
        design.Preselected_Interface.clear();
        set_page(true);
    }
    lstAvailableDevices_Enabled = lstInterfaces_Enabled = true;
    if (lstAvailableDevices.empty()) lstAvailableDevices = owner_.lists().device_list(design.Link_Kind);
    cmdBack_Enabled = cmdNext_Enabled = false;
}

// An index outside the list counts as no selection: ports, host name and choice are emptied.
void frmAddConnector::lstAvailableDevices_Click(int index) {
    const bool selected = index >= 0 && index < static_cast<int>(lstAvailableDevices.size());
    Device_Index = selected ? index : -1;
    lstInterfaces_Enabled = true;
    lstInterfaces = selected ? owner_.lists().interface_list(owner_.design().Link_Kind,
                                                            lstAvailableDevices[static_cast<std::size_t>(index)])
                             : std::vector<std::string>();
    // The new list has no line chosen yet: nothing to go on with.
    Interface_Index = -1;
    cmdNext_Enabled = false;
    lblHost = selected ? owner_.links().Host_Name_Of_Device(lstAvailableDevices[static_cast<std::size_t>(index)])
                       : std::string();
}

// Next is enabled by any valid row, headers included; cmdNext_Click sorts the headers out. A port
// under a slot also sets the slot of the end being chosen.
void frmAddConnector::lstInterfaces_Click(int index) {
    if (index < 0 || index >= static_cast<int>(lstInterfaces.size())) return;
    Interface_Index = index;
    cmdNext_Enabled = true;
    const std::string& line = lstInterfaces[static_cast<std::size_t>(index)];
    if (!indented(line)) {
        Selected_Slot_Header.clear();
        current_slot().clear();
    } else {
        // Walks up to the nearest line at the margin, which is the port's slot header. With "Slot
        // 1", "  Serial0", "Slot 2", "  Serial0", row 3 finds "Slot 2".
        for (int i = index; i >= 0; --i) {
            const std::string& above = lstInterfaces[static_cast<std::size_t>(i)];
            if (indented(above)) continue;
            Selected_Slot_Header = above;
            current_slot() = above;
            break;
        }
    }
    if (Device_Index < 0) {
        lstInterfaces.clear();
        Interface_Index = -1;
        cmdNext_Enabled = false;
    }
}

// Runs once per page: the first pass stores the first end and reloads the device list for the
// second, the second pass stores the far end, makes the link and closes.
void frmAddConnector::cmdNext_Click() {
    if (!cmdNext_Enabled || Interface_Index < 0 || Interface_Index >= static_cast<int>(lstInterfaces.size())) return;
    Links& links = owner_.links();
    Design& design = owner_.design();
    Pending_Link_Record& link = links.Pending_Link;
    const std::string line = lstInterfaces[static_cast<std::size_t>(Interface_Index)];
    cmdBack_Enabled = true;
    // A line naming a slot is a header and not a port, so the dialog stays on its page.
    if (text::lcase(line).find("slot") != std::string::npos) {
        cmdBack_Enabled = false;
        return;
    }
    if (!second_page()) {
        link.From_Device = lblHost;
        link.From_Interface = line;
        // The port is stored with its header: "Slot 2" and "  Serial0" become "Slot 2 Serial0",
        // with "2" as the slot. cmdBack_Click takes this form apart again. The header is then
        // cleared so that it cannot reach the second end.
        if (!Selected_Slot_Header.empty()) {
            link.From_Interface = Selected_Slot_Header + " " + text::trim_blanks(line);
            link.From_Slot = header_slot(Selected_Slot_Header);
            Selected_Slot_Header.clear();
        }
        set_page(true);
        lstAvailableDevices.clear();
        lstInterfaces.clear();
        Device_Index = Interface_Index = -1;
        lblHost.clear();
        cmdNext_Enabled = false;
        lstAvailableDevices = owner_.lists().device_list(design.Link_Kind);
        return;
    }
    link.To_Device = lblHost;
    link.To_Interface = line;
    if (link.To_Device == link.From_Device && link.To_Interface == link.From_Interface) {
        owner_.boxes().show(link_text(205), Program_Title, platform::MessageIcon::Information,
                            platform::MessageButtons::Ok);
        return;
    }
    if (!Selected_Slot_Header.empty()) {
        link.To_Interface = Selected_Slot_Header + " " + text::trim_blanks(line);
        link.To_Slot = header_slot(Selected_Slot_Header);
        Selected_Slot_Header.clear();
    }
    // Nothing has been counted yet, so closing here needs no undoing.
    if (!owner_.room_for_link()) {
        Unloaded = true;
        return;
    }
    ++design.Connection_Count;
    links.Current_Connection = design.Connection_Count;
    const int16_t made = design.Connection_Count;
    bool placed;
    if (design.Link_Kind == "cethernet") placed = links.Make_Ethernet_Connection();
    else if (design.Link_Kind == "cserial") placed = links.Make_Serial_Connection();
    else {
        owner_.show_isdn();
        placed = links.Make_Bri_Connection();
    }
    // A link that could not be placed leaves no empty record behind.
    if (!placed && design.Connection_Count == made && links.Connections[made].ConnectorType.empty()) {
        links.Connections[made] = Connection_Record{};
        --design.Connection_Count;
    }
    Unloaded = true;
}

// Goes back to the first page with the earlier choice selected again. The click handlers do the
// selecting, so the port list, host name and Next follow as if the user had clicked.
void frmAddConnector::cmdBack_Click() {
    Links& links = owner_.links();
    Pending_Link_Record& link = links.Pending_Link;
    cmdBack_Enabled = cmdNext_Enabled = false;
    const std::string device = link.From_Device, interface = link.From_Interface;
    link.From_Device.clear();
    link.From_Interface.clear();
    lstAvailableDevices.clear();
    lstInterfaces.clear();
    Device_Index = Interface_Index = -1;
    lstAvailableDevices = owner_.lists().device_list(owner_.design().Link_Kind);
    link.From_Device = device;
    link.From_Interface = interface;
    if (!device.empty() && !interface.empty()) {
        for (std::size_t i = 0; i < lstAvailableDevices.size(); ++i) {
            if (links.Host_Name_Of_Device(lstAvailableDevices[i]) != device) continue;
            lstAvailableDevices_Click(static_cast<int>(i));
            break;
        }
        // A port under a slot header is "Slot n <port>" in the first end.
        std::string header, port = interface;
        if (interface.rfind("Slot ", 0) == 0) {
            // The search starts behind the blank after "Slot": "Slot 2 Serial0" splits into "Slot
            // 2" and "Serial0".
            const auto blank = interface.find(' ', 5);
            header = interface.substr(0, blank);
            port = blank == std::string::npos ? std::string() : interface.substr(blank + 1);
        }
        // Without a header every line qualifies. With one, only the lines between the matching
        // header and the next do, since the same port name can stand under several slots.
        bool under = header.empty();
        for (std::size_t i = 0; i < lstInterfaces.size(); ++i) {
            const std::string& line = lstInterfaces[i];
            if (!header.empty() && !indented(line)) under = line == header;
            if (!under || (!header.empty() && !indented(line))) continue;
            if ((header.empty() ? line : text::trim_blanks(line)) != port) continue;
            lstInterfaces_Click(static_cast<int>(i));
            break;
        }
    }
    if (second_page()) set_page(false);
}

}  // namespace designer
