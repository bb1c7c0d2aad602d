/*
 * Fills a window about one router, switch or PC: its name and model, its linked ports beside their
 * peers, and its free ports, from which a new link can be started. Fill finds the device's record
 * in the shared design and sorts its ports by peer text: an empty text puts a port in the free
 * list, other text goes to the paired from and to lists. Command1_Click then takes the selected
 * free port, stores it in the design as the preselected interface and opens a link dialog or
 * offers the wizard. Form_Load sets only captions and layout, and unload runs its callback once.
 */
#include "designer/info/device_stats.h"

#include "designer/canvas/canvas_controller.h"
#include "designer/links/link_lists.h"
#include "designer/links/links.h"
#include "designer/window/main_window.h"
#include "designer/window/routines.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace designer {

namespace {

std::string number(int n) { return std::to_string(n); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The peer text of a port, "" for one outside the tables.
template <class Peers>
const std::string& peer(const Peers& table, int slot, int port) {
    // Static, so the returned reference stays valid after the call. A port missing from the table
    // gives the same empty text as an unlinked one, so routers list it as free.
    static const std::string none;
    const auto* ports = table.find(slot);
    if (!ports) return none;
    const std::string* text = ports->find(port);
    return text ? *text : none;
}

// A switch's list is numbered from 1; a port beyond it is no port.
const std::string* list_peer(const std::vector<std::string>& list, int port) {
    // The index is the port number itself, so port 24 needs a list of at least 25 entries. Null
    // means no such port, and callers then list it neither as free nor as connected; that differs
    // from an empty text, which means free.
    return port >= 0 && static_cast<std::size_t>(port) < list.size() ? &list[static_cast<std::size_t>(port)] : nullptr;
}

std::string router_fast_name(const Designer_Router& router, int port) {
    // Both spellings contain "Ethernet", which Command1_Click looks for when it chooses the link
    // kind. Port 1 becomes "FastEthernet0/1" on series 2600 and "Fast Ethernet 1" elsewhere.
    return router.Series == "2600" ? "FastEthernet0/" + number(port) : "Fast Ethernet " + number(port);
}

// Ports 1 and 2 belong to the first group and later ports restart at 1 in the second: port 2 is
// "Fa 1/2", port 3 is "Fa 2/1". The names lack the word "Ethernet", so Command1_Click has to test
// for "fa" as well.
std::string fa_5002_name(int port) { return port <= 2 ? "Fa 1/" + number(port) : "Fa 2/" + number(port - 2); }

std::string switch_fast_connected_name(const Designer_Switch& sw, int port) {
    if (sw.Model == "5002") return fa_5002_name(port);
    if (sw.Model == "1912") return port == 1 ? "Fast Ethernet 0/26" : "Fast Ethernet 0/27";
    return "Fast Ethernet 0/" + number(port);
}

std::string switch_fast_free_name(const Designer_Switch& sw, int port) {
    // With exactly two ports the numbering starts after 25, so port 1 is shown as 0/26 and port 2
    // as 0/27.
    if (sw.FastEthernet_Count == 2) return "Fast Ethernet 0/" + number(25 + port);
    if (sw.Model == "5002") return fa_5002_name(port);
    return "Fast Ethernet 0/" + number(port);
}

}  // namespace

frmDeviceStats::frmDeviceStats(Design& design, const Links& links, platform::MessageBoxService& boxes,
                               Canvas_Routines* link_dialogs, Dialog_Routines* dialogs)
    : design_(design), links_(links), boxes_(boxes), link_dialogs_(link_dialogs), dialogs_(dialogs) {}

void frmDeviceStats::Form_Load() {
    Caption = language_text(129);
    std::string* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    // The seven labels take the consecutive texts 130 to 136, so the array order must match the
    // order of the texts.
    for (int i = 0; i < 7; ++i) *labels[i] = language_text(130 + i);
    Command1 = language_text(137);
    // A nonzero File_Mode makes the window read-only: the link button is hidden and disabled, the
    // close button gets another caption and the free list grows taller.
    const bool viewer = design_.File_Mode != 0;
    Command1_Visible = Command1_Enabled = !viewer;
    cmdClose = language_text(viewer ? 263 : 138);
    ListBox1_Height = viewer ? 3135 : 2895;
}

void frmDeviceStats::Fill(int16_t index, const std::string& kind) {
    // Callers pass a zero-based index while the design's records are looked up from 1, so index 0
    // reads record 1. The lists are only appended to, so Fill expects them to be empty.
    const int i = index + 1;
    lblDeviceType = kind;
    if (kind == "Router") {
        if (const Designer_Router* router = design_.Routers.find(i)) {
            lblDeviceName = router->Devicename;
            lblDeviceName_Large = true;
            lblModel = router->Model;
            lblSeries = router->Series;
            // The window shows Devicename, but the host name is kept separately because it is what
            // goes into the preselected interface.
            host_name_ = router->Hostname;
        }
    } else if (kind == "Switch") {
        if (const Designer_Switch* sw = design_.Switches.find(i)) {
            lblDeviceName = host_name_ = sw->Hostname;
            lblModel = sw->Model;
            lblSeries = sw->Series;
        }
    } else if (kind == "PC") {
        if (const Designer_Station* pc = design_.Stations.find(i)) {
            lblDeviceName = host_name_ = pc->Name;
            lblModel = lblSeries = "N/A";
        }
    }
    List_Free_Interfaces(i, kind);

    if (kind == "Router") {
        if (const Designer_Router* router = design_.Routers.find(i)) list_connected_router(*router);
    } else if (kind == "Switch") {
        const Designer_Switch* sw = design_.Switches.find(i);
        if (!sw) return;
        for (int p = 1; p <= sw->Ethernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.Ethernet, p)) add_connected("Ethernet 0/" + number(p), *text);
        for (int p = 1; p <= sw->FastEthernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.FastEthernet, p))
                add_connected(switch_fast_connected_name(*sw, p), *text);
        for (int p = 1; p <= sw->GigabitEthernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.GigabitEthernet, p))
                add_connected("Gigabit Ethernet 0/" + number(p), *text);
    } else if (kind == "PC") {
        if (const Designer_Station* pc = design_.Stations.find(i)) add_connected("Ethernet 0", pc->Ethernet_Peer);
    }
}

void frmDeviceStats::list_connected_router(const Designer_Router& router) {
    const Designer_Port_Table& ports = router.Ports;
    // Without slots, the router's own counts apply and the peers are stored under slot 0. With
    // slots, only the slots' counts are used and the slot number becomes part of the name, as in
    // "Serial 1/0".
    if (router.Slot_Count == 0) {
        for (int p = 0; p < router.Ethernet_Count; ++p)
            add_connected("Ethernet " + number(p), peer(ports.Ethernet_Peers, 0, p));
        for (int p = 0; p < router.FastEthernet_Count; ++p)
            add_connected(router_fast_name(router, p), peer(ports.FastEthernet_Peers, 0, p));
        for (int p = 0; p < router.GigabitEthernet_Count; ++p)
            add_connected("Gigabit Ethernet " + number(p), peer(ports.GigabitEthernet_Peers, 0, p));
        for (int p = 0; p < router.Serial_Count; ++p)
            add_serial_connected(router, "Serial " + number(p), peer(ports.Serial_Peers, 0, p));
        for (int p = 0; p < router.Bri_Count; ++p) add_connected("Bri " + number(p), peer(ports.Bri_Peers, 0, p));
        return;
    }
    for (int s = 0; s < router.Slot_Count; ++s) {
        const Designer_Slot* slot = router.Slots.find(s);
        // Slots are expected without gaps, so the first missing record ends the listing.
        if (!slot) break;
        const std::string at = number(s) + "/";
        for (int p = 0; p < slot->Ethernet_Count; ++p)
            add_connected("Ethernet " + at + number(p), peer(ports.Ethernet_Peers, s, p));
        for (int p = 0; p < slot->FastEthernet_Count; ++p)
            add_connected("Fast Ethernet " + at + number(p), peer(ports.FastEthernet_Peers, s, p));
        for (int p = 0; p < slot->GigabitEthernet_Count; ++p)
            add_connected("Gigabit Ethernet " + at + number(p), peer(ports.GigabitEthernet_Peers, s, p));
        for (int p = 0; p < slot->Bri_Count; ++p) add_connected("Bri " + at + number(p), peer(ports.Bri_Peers, s, p));
        for (int p = 0; p < slot->Serial_Count; ++p)
            add_serial_connected(router, "Serial " + at + number(p), peer(ports.Serial_Peers, s, p));
    }
}

// Both lists grow together, so a row in one describes the same link as that row in the other. An
// empty peer text means the port is free and adds nothing.
void frmDeviceStats::add_connected(const std::string& name, const std::string& peer_text) {
    if (peer_text.empty()) return;
    lstFrom.push_back(name);
    lstTo.push_back(peer_text);
}

void frmDeviceStats::add_serial_connected(const Designer_Router& router, const std::string& name,
                                          const std::string& peer_text) {
    if (peer_text.empty()) return;
    // A comma marks a direct link, whose peer text can be shown as it is. Without one, the text
    // names this router's own port in a cloud, and the far ends must be looked up.
    if (peer_text.find(',') != std::string::npos) {
        add_connected(name, peer_text);
        return;
    }
    // A cloud member: its peer text is its own entry in the cloud's member list.
    for (int c = 1; c <= design_.Connection_Count; ++c) {
        const Connection_Record* cloud = links_.Connections.find(c);
        if (!cloud) break;
        if (cloud->ConnectorType != "FrameRelay") continue;
        bool member = false;
        for (int m = 1; m <= cloud->NumOfDevices && !member; ++m) {
            const std::string* device = cloud->DevName.find(m);
            const std::string* port = cloud->DevInterface.find(m);
            // Host and port must both match, since another router in a cloud may use the same port
            // name.
            member = device && port && *port == peer_text && *device == router.Hostname;
        }
        if (!member) continue;
        bool first = true;
        for (int m = 1; m <= cloud->NumOfDevices; ++m) {
            const std::string* device = cloud->DevName.find(m);
            const std::string* port = cloud->DevInterface.find(m);
            // Members on this router are left out, so a cloud holding no other device adds no
            // rows.
            if (!device || !port || *device == router.Hostname) continue;
            // Only the first far end shows the port; the others get a blank cell. If R1's "Serial
            // 0" shares a cloud with R2 and R3, the rows are "Serial 0" to "R2, ..." and "  " to
            // "R3, ...".
            lstFrom.push_back(first ? peer_text : "  ");
            lstTo.push_back(*device + ", " + *port);
            first = false;
        }
        return;
    }
}

void frmDeviceStats::List_Free_Interfaces(int record, const std::string& kind) {
    // The mirror of add_connected: only an empty peer text puts the port in the list. The name
    // stored here is later read back by Command1_Click, so its wording also decides the link kind.
    auto add_free = [this](const std::string& name, const std::string& peer_text) {
        if (peer_text.empty()) ListBox1.push_back(name);
    };
    if (kind == "Router") {
        const Designer_Router* router = design_.Routers.find(record);
        if (!router) return;
        const Designer_Port_Table& ports = router->Ports;
        for (int p = 0; p < router->Ethernet_Count; ++p) add_free("Ethernet " + number(p), peer(ports.Ethernet_Peers, 0, p));
        for (int p = 0; p < router->Serial_Count; ++p) add_free("Serial " + number(p), peer(ports.Serial_Peers, 0, p));
        // The fixed BRI, Fast and Gigabit Ethernet ports are listed once, from slot 0.
        for (int p = 0; p < router->Bri_Count; ++p) add_free("Bri " + number(p), peer(ports.Bri_Peers, 0, p));
        for (int p = 0; p < router->FastEthernet_Count; ++p)
            add_free(router_fast_name(*router, p), peer(ports.FastEthernet_Peers, 0, p));
        for (int p = 0; p < router->GigabitEthernet_Count; ++p)
            add_free("Gigabit Ethernet 0/" + number(p), peer(ports.GigabitEthernet_Peers, 0, p));
        for (int s = 0; s < router->Slot_Count; ++s) {
            const Designer_Slot* slot = router->Slots.find(s);
            if (!slot) break;
            // Slot ports read "Slot 1 Serial 0" here, while the connected list writes "Serial
            // 1/0".
            const std::string at = "Slot " + number(s) + " ";
            for (int p = 0; p < slot->Ethernet_Count; ++p)
                add_free(at + "Ethernet " + number(p), peer(ports.Ethernet_Peers, s, p));
            for (int p = 0; p < slot->FastEthernet_Count; ++p)
                add_free(at + "Fast Ethernet " + number(p), peer(ports.FastEthernet_Peers, s, p));
            for (int p = 0; p < slot->GigabitEthernet_Count; ++p)
                add_free(at + "Gigabit Ethernet " + number(p), peer(ports.GigabitEthernet_Peers, s, p));
            for (int p = 0; p < slot->Serial_Count; ++p)
                add_free(at + "Serial " + number(p), peer(ports.Serial_Peers, s, p));
            for (int p = 0; p < slot->Bri_Count; ++p) add_free(at + "Bri " + number(p), peer(ports.Bri_Peers, s, p));
        }
    } else if (kind == "Switch") {
        const Designer_Switch* sw = design_.Switches.find(record);
        if (!sw) return;
        for (int p = 1; p <= sw->Ethernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.Ethernet, p)) add_free("Ethernet 0/" + number(p), *text);
        for (int p = 1; p <= sw->FastEthernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.FastEthernet, p)) add_free(switch_fast_free_name(*sw, p), *text);
        for (int p = 1; p <= sw->GigabitEthernet_Count; ++p)
            if (const std::string* text = list_peer(sw->Ports.GigabitEthernet, p))
                add_free("Gigabit Ethernet 0/" + number(p), *text);
    } else if (kind == "PC") {
        if (const Designer_Station* pc = design_.Stations.find(record)) add_free("Ethernet 0", pc->Ethernet_Peer);
    }
}

void frmDeviceStats::lstFrom_MouseDown(int row) {
    // A row outside the list, such as -1, leaves the previous tooltip in place. The sign is tested
    // before the cast because a negative row would turn into a huge unsigned number.
    if (!lstFrom.empty() && row >= 0 && static_cast<std::size_t>(row) < lstFrom.size())
        lstFrom_ToolTip = lstFrom[static_cast<std::size_t>(row)];
}

void frmDeviceStats::lstTo_MouseDown(int row) {
    if (!lstTo.empty() && row >= 0 && static_cast<std::size_t>(row) < lstTo.size())
        lstTo_ToolTip = lstTo[static_cast<std::size_t>(row)];
}

// Returns whether the window should close. On Yes it is unloaded before the wizard appears; on any
// other answer it stays open so that another port can be picked.
bool frmDeviceStats::offer_wizard() {
    const auto answer = boxes_.show(language_text(242), Program_Title, platform::MessageIcon::None,
                                    platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) return false;
    unload();
    if (dialogs_) dialogs_->Show_Device_Wizard();
    return true;
}

void frmDeviceStats::Command1_Click() {
    const bool selected = ListBox1_Index >= 0 && static_cast<std::size_t>(ListBox1_Index) < ListBox1.size();
    const std::string interface = selected ? ListBox1[static_cast<std::size_t>(ListBox1_Index)] : std::string();
    if (interface.empty()) {
        boxes_.show(language_text(139), language_text(250), platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    // Must be set before a dialog opens, and is cleared at the end of this method, so it holds
    // only while the calls below run. Host R1 with "Serial 0" gives "R1, Serial 0".
    design_.Preselected_Interface = host_name_ + ", " + interface;
    auto link_or_offer = [&](const char* count_kind, const char* link_kind) {
        // A link needs a device with a matching interface; when the count is zero, the wizard is
        // offered instead and Link_Kind is left unchanged.
        if (!Count_Devices_With_Interface(design_, count_kind)) return offer_wizard();
        design_.Link_Kind = link_kind;
        if (link_dialogs_) link_dialogs_->Show_Link_Dialog(link_kind);
        return true;
    };
    bool close = true;
    // The tests look for words anywhere in the name, so "Slot 1 Serial 0" counts as serial. Fast
    // and Gigabit ports share the Ethernet link kind.
    if (contains(interface, "Serial")) close = link_or_offer("serial", "cserial");
    else if (contains(interface, "Gigabit") || contains(interface, "Ethernet") || contains(text::lcase(interface), "fa"))
        close = link_or_offer("ethernet", "cethernet");
    else if (contains(interface, "Bri"))
        close = link_or_offer("bri", "cisdn");
    // After a Yes to the wizard the window is already unloaded, and the guard in unload makes this
    // second call harmless.
    if (close) unload();
    design_.Preselected_Interface.clear();
}

void frmDeviceStats::unload() {
    if (Unloaded) return;
    // Set before the callback runs, so a nested call returns at once. The callback must leave this
    // object alive, because offer_wizard and Command1_Click still use its members afterwards.
    Unloaded = true;
    if (Unload_Window) Unload_Window();
}

}  // namespace designer
