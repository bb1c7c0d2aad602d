// The link dialogs without windows: the device and port lists, the device
// popup's link entries, the New Connection dialog's pages, the ISDN
// parameters, the connection wizard and the serial type choice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/canvas/link_commands.h"
#include "designer/links/link_dialogs.h"
#include "designer/links/links.h"
#include "designer/window/main_window.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

using designer::Popup_Link_Entry;
using platform::MessageResult;
using Lines = std::vector<std::string>;

namespace {

// Answers each dialog by the script given for its kind; a kind without one is cancelled.
class Scripted_Views : public designer::Link_Dialog_Views {
public:
    // A test may replace these scripts between two dialogs. They run inside show, so whatever a
    // script clicks happens while the dialog counts as open.
    std::function<void(designer::frmAddConnector&)> add;
    std::function<void(designer::frm_ISDN_Parameters&)> isdn;
    std::function<void(designer::frmconnectionwiz&)> wizard;
    std::function<void(designer::frmserialchoose&)> serial;
    // One entry for each dialog shown, added before its script runs, so a dialog opened from
    // within another comes after it.
    std::vector<std::string> shown;

    void show(designer::frmAddConnector& d) override {
        // The page is read before the script acts: "add 2" means the dialog opened on its second
        // page, not that it got there by Next.
        shown.push_back("add " + std::string(d.second_page() ? "2" : "1"));
        if (add) add(d);
    }
    void show(designer::frm_ISDN_Parameters& d) override {
        shown.push_back("isdn");
        if (isdn) isdn(d);
    }
    void show(designer::frmconnectionwiz& d) override {
        shown.push_back("wizard");
        if (wizard) wizard(d);
    }
    void show(designer::frmserialchoose& d) override {
        shown.push_back("serial");
        if (serial) serial(d);
    }
};

class Scripted_Chooser : public designer::Dce_Chooser {
public:
    // Gives the same answer for any two names, so a link that asks for its DCE end needs no
    // window.
    int16_t choose(const std::string&, const std::string&) override { return 2; }
};

class TopocraftLinkDialogs : public TopocraftServices {
protected:
    // The table is loaded first because the tests compare captions with Language_Texts. The views
    // are handed over here since they are declared after dialogs and don't exist yet when it is
    // constructed.
    void SetUp() override {
        TopocraftServices::SetUp();
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
        dialogs.set_views(&views);
    }
    // Adds a router without slots; slot routers start from zero counts and fill in Slots
    // themselves. Tests go on using the returned reference after adding more devices, so Routers
    // must not move its elements.
    designer::Designer_Router& router(const std::string& shown, int e, int s, int b, int f = 0) {
        const int r = design->add_device(designer::Device_Kind::Router);
        auto& x = design->Routers[r];
        x.Devicename = shown;
        x.Series = "2500";
        x.Ethernet_Count = static_cast<int16_t>(e);
        x.Serial_Count = static_cast<int16_t>(s);
        x.Bri_Count = static_cast<int16_t>(b);
        x.FastEthernet_Count = static_cast<int16_t>(f);
        return x;
    }
    designer::Designer_Switch& a_switch(const std::string& shown, const std::string& model, int e, int f) {
        const int i = design->add_device(designer::Device_Kind::Switch);
        auto& x = design->Switches[i];
        x.Devicename = shown;
        x.Model = model;
        x.Ethernet_Count = static_cast<int16_t>(e);
        x.FastEthernet_Count = static_cast<int16_t>(f);
        // Switch ports count from 1 and entry 0 stays unused, hence one entry more than ports: 24
        // ports need 25. An empty text is a free port.
        x.Ports.Ethernet.assign(static_cast<std::size_t>(e + 1), "");
        x.Ports.FastEthernet.assign(static_cast<std::size_t>(f + 1), "");
        return x;
    }
    designer::Designer_Station& a_pc(const std::string& shown) {
        const int i = design->add_device(designer::Device_Kind::Station);
        design->Stations[i].Devicename = shown;
        return design->Stations[i];
    }
    // Design L's devices: three 2503s and a 2950.
    void design_l_devices() {
        // The order gives the numbers: these become "Router 1" to "Router 3" and "Switch 1" in
        // link data, while the dialogs' lists show the names given here.
        router("R1", 1, 2, 1);
        router("R2", 1, 2, 1);
        router("R3", 1, 2, 1);
        a_switch("SW1", "2950", 0, 24);
    }
    // Picks a line by its text.
    static int at(const Lines& lines, const std::string& text) {
        // The whole line must match, with its indent and its " *" mark. Without a match the
        // failure is recorded and the test goes on with -1.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text) return static_cast<int>(i);
        ADD_FAILURE() << text;
        return -1;
    }
    static void pick(designer::frmAddConnector& d, const std::string& device, const std::string& port) {
        // The device comes first because its click fills the port list searched in the next line.
        // Next then turns the first page to the second, or on the second page makes the link.
        d.lstAvailableDevices_Click(at(d.lstAvailableDevices, device));
        d.lstInterfaces_Click(at(d.lstInterfaces, port));
        d.cmdNext_Click();
    }
    std::string text(int n) const { return designer::Language_Texts[n]; }

    // The order of these members matters: links takes the boxes and the chooser, dialogs takes
    // links, and lists refers into dialogs, and members are constructed in the order of their
    // declaration.
    platform::ScriptedMessageBoxes boxes;
    Scripted_Chooser chooser;
    designer::Links links{*design, boxes, &chooser};
    // The two callbacks only count, so a test sees that the device wizard or the frame-relay
    // dialog was asked for without either opening.
    int device_wizards = 0, frame_relay_dialogs = 0;
    designer::Link_Dialogs dialogs{links,
                                   {boxes, [this] { ++device_wizards; }, [this] { ++frame_relay_dialogs; }}};
    Scripted_Views views;
    designer::Link_Lists& lists = dialogs.lists();
};

}  // namespace

TEST_F(TopocraftLinkDialogs, DeviceAndPortListsByKind) {
    auto& r2600 = router("R-A", 2, 0, 0, 2);
    r2600.Series = "2600";
    // The indexes are slot 0 and port 1. A peer's name marks the port as in use, and its line in
    // the list ends in " *".
    r2600.Ports.FastEthernet_Peers[0][1] = "Switch 1, Ethernet 0/1";
    auto& s1912 = a_switch("S1912", "1912", 12, 2);
    // The 1912's uplinks are shown as 0/26 and 0/27, so entry 1 here is the line "Fast Ethernet
    // 0/26 *".
    s1912.Ports.FastEthernet[1] = "Router 1, FastEthernet0/1";
    a_switch("S5002", "5002", 0, 4);
    auto& slots = router("R-Slot", 0, 0, 0);
    slots.Slot_Count = 3;
    // A slot router's ports are counted in its slots; the router's own counts stay zero.
    slots.Slots[0].Serial_Count = 2;
    slots.Slots[1].FastEthernet_Count = 1;
    slots.Slots[2].Serial_Count = 2;
    slots.Ports.Serial_Peers[2][1] = "Router 9, Serial 0";
    auto& pc = a_pc("PC-A");
    pc.Ethernet_Peer = "Switch 1, Ethernet 0/2";

    // Routers come first, then switches, then stations, each by its shown name.
    EXPECT_EQ(lists.device_list("cethernet"), (Lines{"R-A", "R-Slot", "S1912", "S5002", "PC-A"}));
    EXPECT_EQ(lists.interface_list("cethernet", "R-A"),
              (Lines{"Ethernet 0", "Ethernet 1", "FastEthernet0/0", "FastEthernet0/1 *"}));
    Lines s1912_ports;
    for (int p = 1; p <= 12; ++p) s1912_ports.push_back("Ethernet 0/" + std::to_string(p));
    s1912_ports.insert(s1912_ports.end(), {"Fast Ethernet 0/26 *", "Fast Ethernet 0/27"});
    EXPECT_EQ(lists.interface_list("cethernet", "S1912"), s1912_ports);
    // The 5002 spreads its four ports over two modules of two.
    EXPECT_EQ(lists.interface_list("cethernet", "S5002"), (Lines{"Fa 1/1", "Fa 1/2", "Fa 2/1", "Fa 2/2"}));
    // Only a slot with ports of the asked kind gets a header, so slots 0 and 2, which have serial
    // ports only, are left out.
    EXPECT_EQ(lists.interface_list("cethernet", "R-Slot"), (Lines{"Slot 1", "    Fast Ethernet 0"}));
    EXPECT_EQ(lists.interface_list("cethernet", "PC-A"), (Lines{"Ethernet 0 *"}));
    // The first end's device is left out.
    links.Pending_Link.From_Device = "Router 1";
    // R-A, the switches and the PC have no serial port.
    EXPECT_EQ(lists.device_list("cserial"), (Lines{"R-Slot"}));
    EXPECT_EQ(lists.interface_list("cserial", "R-Slot"),
              (Lines{"Slot 0", "    Serial 0", "    Serial 1", "Slot 2", "    Serial 0", "    Serial 1 *"}));
    EXPECT_TRUE(lists.device_list("cisdn").empty());

    struct Count {
        const char* word;
        bool enough;
    };
    // Blanks around the word and its capitals don't matter. No device here has a token ring or BRI
    // port.
    for (const Count& c : {Count{" Ethernet ", true}, Count{"token", false}, Count{"serial", true}, Count{"bri", false}})
        EXPECT_EQ(designer::Count_Devices_With_Interface(*design, c.word), c.enough) << c.word;
    // One station is not enough, since a link needs two ends; the second one tips the answer.
    auto fresh = designer::make_design();
    fresh->add_device(designer::Device_Kind::Station);
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*fresh, "ethernet"));
    fresh->add_device(designer::Device_Kind::Station);
    EXPECT_TRUE(designer::Count_Devices_With_Interface(*fresh, "ethernet"));
}

TEST_F(TopocraftLinkDialogs, PopupListsCarryWhatTheirClicksRemove) {
    auto& r1 = router("R1", 1, 2, 1);
    router("R2", 1, 2, 1);
    r1.Ports.Ethernet_Peers[0][0] = "Switch 1, Fast Ethernet 0/1";
    // A serial peer that names a port and no device stands for a frame-relay cloud, whereas the
    // next line names a device and is an ordinary link.
    r1.Ports.Serial_Peers[0][0] = "Serial 0";
    r1.Ports.Serial_Peers[0][1] = "Router 2, Serial 1";
    r1.Ports.Bri_Peers[0][0] = "Router 2, Bri 0";
    r1.Cloud_Count = 1;
    // Goes in as an image number counted from 0 and comes back as the device number counted from
    // 1, here from 0 to 1.
    int16_t index = 0;
    const auto entries = designer::Remove_Connection_Entries(*design, "Router", index, text(254));
    EXPECT_EQ(index, 1);
    std::vector<std::string> captions, data;
    for (const Popup_Link_Entry& e : entries) {
        captions.push_back(e.Caption);
        // Kind, device and interface are what a removal works with. For an ordinary link they name
        // the far end, with the " *" of a port in use; for the cloud they name Router 1 and its
        // own port.
        data.push_back(e.Kind + "|" + e.Device + "|" + e.Interface);
    }
    EXPECT_EQ(captions, (Lines{"Switch 1, Fast Ethernet 0/1", "Frame Relay Cloud Serial 0", "Router 2, Serial 1",
                               "Router 2, Bri 0"}));
    EXPECT_EQ(data, (Lines{"Ethernet|Switch 1|Fast Ethernet 0/1 *", "FrameRelay|Router 1|Serial 0",
                           "Serial|Router 2|Serial 1 *", "Bri|Router 2|Bri 0 *"}));
    // Free ports: Ethernet first, BRI before serial.
    const auto free = designer::Free_Interface_Entries(*design, "router", 2);
    // Router 2 has no links, so all four of its ports are listed.
    captions.clear();
    for (const Popup_Link_Entry& e : free) captions.push_back(e.Caption + "|" + e.Kind);
    EXPECT_EQ(captions, (Lines{"Ethernet 0|Ethernet", "Bri 0|Bri", "Serial 0|Serial", "Serial 1|Serial"}));

    // A 1912's list ends with its two uplinks; a device without links lists none; 20 links list 20.
    auto& s1912 = a_switch("S1912", "1912", 12, 2);
    EXPECT_EQ(designer::Free_Interface_Entries(*design, "SWITCH", 1).back().Caption, "Fast Ethernet 0/27");
    EXPECT_EQ(designer::Free_Interface_Entries(*design, "SWITCH", 1).rbegin()[1].Caption, "Fast Ethernet 0/26");
    index = 0;
    EXPECT_TRUE(designer::Remove_Connection_Entries(*design, "Switch", index, text(254)).empty());
    for (int p = 1; p <= 12; ++p)
        s1912.Ports.Ethernet[static_cast<std::size_t>(p)] = "PC " + std::to_string(p) + ", Ethernet 0";
    auto& s2950 = a_switch("S2950", "2950", 0, 8);
    for (int p = 1; p <= 8; ++p)
        s2950.Ports.FastEthernet[static_cast<std::size_t>(p)] = "PC " + std::to_string(p + 20) + ", Ethernet 0";
    // Image 1 is the second switch, S2950, with its eight linked ports.
    index = 1;
    EXPECT_EQ(designer::Remove_Connection_Entries(*design, "Switch", index, text(254)).size(), 8u);
    index = 0;
    // Turns the same switch into one with twenty linked ports: resize keeps entries 1 to 12 with
    // their PCs and fills only 13 to 20 with the router's name.
    s1912.FastEthernet_Count = 0;
    s1912.Ethernet_Count = 20;
    s1912.Ports.Ethernet.resize(21, "Router 3, Ethernet 0");
    EXPECT_EQ(designer::Remove_Connection_Entries(*design, "Switch", index, text(254)).size(), 20u);
    // With every port in use the list holds a single disabled entry, so the submenu is not empty.
    const auto none = designer::Free_Interface_Entries(*design, "Switch", 1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].Caption, "None");
    EXPECT_FALSE(none[0].Enabled);

    // A 3640 with modules: two blanks before each entry, a line between slots.
    auto& r3640 = router("R3640", 0, 0, 0);
    r3640.Series = "3600";
    r3640.Slot_Count = 2;
    r3640.Slots[0].Ethernet_Count = 1;
    r3640.Slots[1].Serial_Count = 1;
    // Again a port without a device, so the port belongs to a cloud and is not free.
    r3640.Ports.Serial_Peers[1][0] = "Serial 1/0";
    r3640.Cloud_Count = 1;
    captions.clear();
    for (const Popup_Link_Entry& e : designer::Free_Interface_Entries(*design, "Router", 3)) captions.push_back(e.Caption);
    // Slot 1 still brings its dividing line, although its only port is taken.
    EXPECT_EQ(captions, (Lines{"  Slot 0 Ethernet 0", "-"}));
    // Once the port is free it appears after the dividing line.
    r3640.Ports.Serial_Peers[1][0].clear();
    captions.clear();
    for (const Popup_Link_Entry& e : designer::Free_Interface_Entries(*design, "Router", 3)) captions.push_back(e.Caption);
    EXPECT_EQ(captions, (Lines{"  Slot 0 Ethernet 0", "-", "  Slot 1 Serial 0"}));
}

// One dialog object carries both pages, and a link comes into being only with the second Next;
// each part below leaves the dialog at a different point.
TEST_F(TopocraftLinkDialogs, NewConnectionPagesMakeOneLinkOrNone) {
    design_l_devices();
    int made_before = 0;
    views.add = [&](designer::frmAddConnector& d) {
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R1", "R2", "R3", "SW1"}));
        d.lstAvailableDevices_Click(0);
        EXPECT_EQ(d.lblHost, "Router 1");
        d.lstInterfaces_Click(at(d.lstInterfaces, "Ethernet 0"));
        // Another device empties the port list, and Next waits for a port again.
        d.lstAvailableDevices_Click(1);
        EXPECT_FALSE(d.cmdNext_Enabled);
        // The click handler is called directly, past the disabled button, so the handler itself
        // must refuse to go on without a port.
        d.cmdNext_Click();
        EXPECT_FALSE(d.second_page());
        pick(d, "R1", "Ethernet 0");
        EXPECT_EQ(d.cmdNext, text(68));
        EXPECT_EQ(d.lblInstructions, text(204));
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R2", "R3", "SW1"}));
        EXPECT_TRUE(d.cmdBack_Enabled);
        // Read just before the last Next: one more afterwards shows that the count rises when the
        // link is made, not when the dialog opens.
        made_before = design->Connection_Count;
        pick(d, "SW1", "Fast Ethernet 0/1");
        EXPECT_TRUE(d.Unloaded);
    };
    design->Link_Kind = "cethernet";
    dialogs.open_add_connector(0);
    EXPECT_EQ(design->Connection_Count, made_before + 1);
    // The caption is built from the devices' numbers, not their shown names: SW1 is Switch 1 and
    // gives S1.
    EXPECT_EQ(links.Connections[1].Caption, "R1E0-S1EFast0/1");

    // Cancel on either page makes nothing.
    for (int page = 1; page <= 2; ++page) {
        views.add = [&](designer::frmAddConnector& d) {
            // The second round goes on to the second page first, so Cancel has a chosen first end
            // to drop.
            if (page == 2) pick(d, "R2", "Ethernet 0");
            d.cmdCancel_Click();
        };
        dialogs.open_add_connector(0);
        EXPECT_EQ(design->Connection_Count, 1) << page;
    }

    // A slot router's port line and its header.
    auto& r4 = router("R4", 0, 0, 0);
    r4.Series = "3600";
    r4.Slot_Count = 3;
    // Slot 2 has serial ports 0 and 1, and the peer in the next line takes port 1.
    r4.Slots[2].Serial_Count = 2;
    r4.Ports.Serial_Peers[2][1] = "Router 9, Serial 0";
    views.add = [&](designer::frmAddConnector& d) {
        d.lstAvailableDevices_Click(at(d.lstAvailableDevices, "R4"));
        // A slot's header can be clicked but is no port, so Next stays on the first page.
        d.lstInterfaces_Click(at(d.lstInterfaces, "Slot 2"));
        d.cmdNext_Click();
        EXPECT_FALSE(d.second_page());
        EXPECT_FALSE(d.cmdBack_Enabled);
        // A port in use can still be chosen. Its stored name trades the indent for the slot and
        // keeps the mark: "    Serial 1 *" under "Slot 2" becomes "Slot 2 Serial 1 *".
        d.lstInterfaces_Click(at(d.lstInterfaces, "    Serial 1 *"));
        d.cmdNext_Click();
        EXPECT_EQ(links.Pending_Link.From_Interface, "Slot 2 Serial 1 *");
        EXPECT_EQ(links.Pending_Link.From_Slot, "2");
        // Back selects the first end again.
        d.cmdBack_Click();
        EXPECT_FALSE(d.second_page());
        EXPECT_EQ(d.lstAvailableDevices[static_cast<std::size_t>(d.Device_Index)], "R4");
        EXPECT_EQ(d.lstInterfaces[static_cast<std::size_t>(d.Interface_Index)], "    Serial 1 *");
        d.cmdCancel_Click();
    };
    design->Link_Kind = "cserial";
    dialogs.open_add_connector(0);

    // A preselected end opens the second page without its device.
    views.add = [&](designer::frmAddConnector& d) {
        // The preselected end is taken over and emptied before the dialog is shown, so it can't
        // carry over into a later link.
        EXPECT_EQ(design->Preselected_Interface, "");
        // R2 is the first end and SW1 has no serial port, so both are missing.
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R1", "R3", "R4"}));
        EXPECT_FALSE(d.cmdBack_Enabled);
        EXPECT_FALSE(d.cmdNext_Enabled);
        d.cmdCancel_Click();
    };
    // Device and port are split at the comma into the two fields of Pending_Link checked below.
    design->Preselected_Interface = "Router 2, Serial 0";
    dialogs.open_add_connector(0);
    EXPECT_EQ(views.shown.back(), "add 2");
    EXPECT_EQ(links.Pending_Link.From_Device, "Router 2");
    EXPECT_EQ(links.Pending_Link.From_Interface, "Serial 0");

    // A full link table refuses before anything is shown.
    design->Connection_Count = designer::max_connections;
    const std::size_t shown = views.shown.size();
    // The refusal returns -1 after its message box, and neither the views nor the count change.
    EXPECT_EQ(dialogs.open_add_connector(0), -1);
    EXPECT_EQ(views.shown.size(), shown);
    EXPECT_EQ(boxes.shown().back().text, text(280));
    EXPECT_EQ(design->Connection_Count, designer::max_connections);
}

TEST_F(TopocraftLinkDialogs, IsdnParametersStoreTheBoxesAsTheyStand) {
    design_l_devices();
    // This dialog opens from within the New Connection dialog, on its last Next, so both scripts
    // must be set before the one call that opens the first.
    views.isdn = [&](designer::frm_ISDN_Parameters& d) {
        EXPECT_EQ(d.Caption, text(56));
        EXPECT_EQ(d.Switch_Types.size(), 8u);
        d.cmd_Use_Defaults_Click();
    };
    views.add = [&](designer::frmAddConnector& d) {
        pick(d, "R1", "Bri 0");
        pick(d, "R2", "Bri 0");
    };
    design->Link_Kind = "cisdn";
    dialogs.open_add_connector(0);
    // The New Connection dialog is recorded once, as turning its page is no new show.
    EXPECT_EQ(views.shown, (Lines{"add 1", "isdn"}));
    const auto& c = links.Connections[1];
    EXPECT_EQ(c.ConnectorType, "BRI");
    // Compared as one list, so that a failure shows all the boxes together, the empty second SPIDs
    // included.
    EXPECT_EQ((Lines{c.IsdnSwitchType, c.Dev1Dial1, c.Dev1Spid1, c.Dev1Spid2, c.Dev2Dial1, c.Dev2Spid1, c.Dev2Spid2}),
              (Lines{"basic-ni", "7782001", "32177820010100", "", "7782002", "32177820020100", ""}));

    // A second dialog on the same links works on the link just made.
    designer::frm_ISDN_Parameters typed(links);
    typed.Form_Load();
    typed.comboSwitchTypes = "basic-qsig";
    // Apply stores the boxes and leaves the dialog open.
    typed.cmdApply_Click();
    EXPECT_EQ(links.Connections[1].IsdnSwitchType, "basic-qsig");
    EXPECT_FALSE(typed.Unloaded);
    // The filter keeps what reads as a number from the front: "12a" loses its letter and "7e" its
    // unfinished exponent, while "-1.5e3" stays whole and blanks stay as typed.
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"12a", "12"}, {"abc", ""}, {" 5 ", " 5 "}, {"   ", "   "}, {"-1.5e3", "-1.5e3"}, {"7e", "7"}})
        EXPECT_EQ(designer::frm_ISDN_Parameters::Numeric_Filter(in), out) << in;
}

TEST_F(TopocraftLinkDialogs, WizardAndSerialChoiceOpenTheirDialogOrOfferDevices) {
    auto run_wizard = [&](int option) {
        // The option is copied, because this script stays in views.wizard after run_wizard has
        // returned.
        views.wizard = [&, option](designer::frmconnectionwiz& w) {
            // Each time the wizard opens it starts on Ethernet, whatever was chosen the time
            // before.
            EXPECT_EQ(w.Option, 1);
            w.Option = option;
            w.CommandButton1_Click();
        };
        dialogs.Show_Connection_Wizard();
    };
    // Empty design: text 249; Yes asks for the Device Wizard.
    boxes.queue_answer(MessageResult::Yes);
    run_wizard(1);
    EXPECT_EQ(boxes.shown().back().text, text(249));
    EXPECT_EQ(device_wizards, 1);
    // With one device the design is no longer empty but still too small for a link, so the wizard
    // asks with text 242 instead. No leaves the counter at 1.
    a_pc("PC1");
    boxes.queue_answer(MessageResult::No);
    run_wizard(1);
    EXPECT_EQ(boxes.shown().back().text, text(242));
    EXPECT_EQ(device_wizards, 1);
    // No option: text 125 under the wizard's title, the wizard stays.
    views.wizard = [&](designer::frmconnectionwiz& w) {
        // Option 0 stands for no choice, a state the wizard doesn't open in, so the test sets it
        // by hand.
        w.Option = 0;
        w.CommandButton1_Click();
        EXPECT_FALSE(w.Unloaded);
        EXPECT_EQ(boxes.shown().back().title, text(116));
    };
    dialogs.Show_Connection_Wizard();
    EXPECT_EQ(boxes.shown().back().text, text(125));

    // Frame relay with two serial routers opens the frame-relay dialog.
    router("R1", 1, 2, 0);
    router("R2", 1, 2, 0);
    run_wizard(4);
    // The wizard passes its choice on through Link_Kind and then calls the frame-relay callback.
    EXPECT_EQ(design->Link_Kind, "cframe");
    EXPECT_EQ(frame_relay_dialogs, 1);

    // The serial choice: nothing chosen, then each option.
    views.serial = [&](designer::frmserialchoose& s) {
        // Unlike the wizard, this dialog opens with nothing chosen, so Next without a choice
        // answers with a message and keeps the dialog open.
        EXPECT_EQ(s.Option, 0);
        s.CommandButton2_Click();
        EXPECT_EQ(boxes.shown().back().text, text(202));
        EXPECT_EQ(boxes.shown().back().title, text(193));
        EXPECT_FALSE(s.Unloaded);
        // The same dialog goes on after the message; option 2 closes it and leads to the
        // frame-relay callback, the second call in this test.
        s.Option = 2;
        s.CommandButton2_Click();
        EXPECT_TRUE(s.Unloaded);
    };
    dialogs.Show_Link_Dialog("cserial");
    EXPECT_EQ(frame_relay_dialogs, 2);
    views.serial = [&](designer::frmserialchoose& s) {
        s.Option = 1;
        s.CommandButton2_Click();
    };
    views.add = [&](designer::frmAddConnector& d) {
        EXPECT_EQ(d.Interface_Heading, 1);
        // Router 1 is the first end and the PC has no serial port.
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R2"}));
        d.cmdCancel_Click();
    };
    // The popup's serial entry of Router 1.
    dialogs.Add_Connection({"Serial 1", "Serial", "Router 1", "Serial 1"});
    // The serial choice came first and kept the popup's port, so the dialog after it opens on the
    // second page.
    EXPECT_EQ(views.shown.back(), "add 2");
    EXPECT_EQ(design->Link_Kind, "cserial");
    EXPECT_EQ(design->Preselected_Interface, "");
    // The device-information dialog's way: a first end by display name, then the link kind's dialog.
    views.add = [&](designer::frmAddConnector& d) {
        // The shown name "R2" was turned into "Router 2", the form that link data uses.
        EXPECT_EQ(links.Pending_Link.From_Device, "Router 2");
        // Ethernet links also take stations, so the PC appears beside the other router.
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R1", "PC1"}));
        d.cmdCancel_Click();
    };
    design->Preselected_Interface = "R2, Ethernet 0";
    dialogs.Show_Link_Dialog("cethernet");
    EXPECT_EQ(views.shown.back(), "add 2");
    // A cancelled serial choice leaves no first end for a later link.
    views.serial = [&](designer::frmserialchoose& s) { s.CommandButton1_Click(); };
    design->Preselected_Interface = "Router 2, Serial 0";
    dialogs.Show_Link_Dialog("cserial");
    EXPECT_EQ(views.shown.back(), "serial");
    EXPECT_EQ(design->Preselected_Interface, "");
}

TEST_F(TopocraftLinkDialogs, PopupCommandsLinkFromThePortAndRemoveByTheirData) {
    design_l_devices();
    // Router 1's Ethernet 0 to the switch from the popup.
    views.add = [&](designer::frmAddConnector& d) {
        EXPECT_TRUE(d.second_page());
        EXPECT_EQ(d.lstAvailableDevices, (Lines{"R2", "R3", "SW1"}));
        // One pick is enough: the first end came from the popup entry, so this Next makes the
        // link.
        pick(d, "SW1", "Fast Ethernet 0/1");
    };
    dialogs.Add_Connection({"Ethernet 0", "Ethernet", "Router 1", "Ethernet 0"});
    ASSERT_EQ(design->Connection_Count, 1);
    // The peer is stored under "Switch 1", not the shown name SW1, so that the popup's entries can
    // find the device again.
    EXPECT_EQ(design->Routers[1].Ports.Ethernet_Peers[0][0], "Switch 1, Fast Ethernet 0/1");
    // Removal from the switch's side, whatever the entry's caption says.
    int16_t index = 0;
    // The text given here reaches the caption at most; the removal goes by the entry's kind,
    // device and interface.
    const auto entries = designer::Remove_Connection_Entries(*design, "Switch", index, "anything");
    ASSERT_EQ(entries.size(), 1u);
    dialogs.Remove_Connection(entries[0]);
    EXPECT_EQ(design->Connection_Count, 0);
    // Removing from the switch's side also frees the router's port, so neither end keeps half a
    // link.
    EXPECT_EQ(design->Routers[1].Ports.Ethernet_Peers[0][0], "");
    // BRI with only one BRI router: text 242, Yes asks for the Device Wizard.
    design->Routers[2].Bri_Count = design->Routers[3].Bri_Count = 0;
    boxes.queue_answer(MessageResult::Yes);
    dialogs.Add_Connection({"Bri 0", "Bri", "Router 1", "Bri 0"});
    EXPECT_EQ(boxes.shown().back().text, text(242));
    EXPECT_EQ(device_wizards, 1);
    // The first end is also emptied when the link is refused before any dialog opens.
    EXPECT_EQ(design->Preselected_Interface, "");
}

TEST_F(TopocraftLinkDialogs, PopupSubmenusHoldEveryLinkAndActOnTheirData) {
    platform::ManualTimerService timers;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = program_folder(),
                                     .Data_Folder = folders.home()}};
    // Joins the two sides: it fills the menus of main and carries out their entries through
    // dialogs.
    designer::Link_Commands commands(main, dialogs);
    auto& hub = a_switch("SW1", "2950", 0, 24);
    int16_t index = 0;
    commands.Adjust_Popup_Menu("Switch", index);
    EXPECT_EQ(index, 1);
    // Without links the submenu is disabled as a whole.
    EXPECT_FALSE(main.menu("mnu_removeconnection")->Enabled);
    // Sixteen PCs on the switch: every link is listed, the last one removable.
    for (int p = 1; p <= 16; ++p) {
        a_pc("P" + std::to_string(p));
        // Does by hand what the dialog would do: the count goes up, the new number becomes the
        // current connection, and the link is then made from Pending_Link.
        links.Current_Connection = ++design->Connection_Count;
        // The six fields are device, interface and slot of the first end, then the same of the
        // second; the slots stay empty here.
        links.Pending_Link = {"PC " + std::to_string(p), "Ethernet 0", "", "Switch 1",
                              "Fast Ethernet 0/" + std::to_string(p), ""};
        ASSERT_TRUE(links.Make_Ethernet_Connection());
    }
    index = 0;
    commands.Adjust_Popup_Menu("Switch", index);
    EXPECT_TRUE(main.menu("mnu_removeconnection")->Enabled);
    ASSERT_EQ(main.entries("mnu_removeconnection").size(), 16u);
    const designer::Menu_Item* last = main.entries("mnu_removeconnection").back();
    // The number in an entry's name counts from 0, so the sixteenth link is entry 15.
    EXPECT_EQ(last->Name, "mnu_device1(15)");
    EXPECT_EQ(last->Caption, "PC 16, Ethernet 0");
    // Set so that the check after the removal can show that the window's title stays as it was.
    main.Caption = "Tesselt Topocraft - design.top";
    // The name leads to the entry, and the entry's own data tell which link goes, here PC 16 on
    // switch port 16.
    EXPECT_TRUE(commands.run_popup_command("mnu_device1(15)"));
    EXPECT_EQ(design->Connection_Count, 15);
    EXPECT_EQ(hub.Ports.FastEthernet[16], "");
    EXPECT_EQ(main.Caption, "Tesselt Topocraft - design.top");
    // False means that the name is not one of the link entries, which leaves the command to the
    // caller.
    EXPECT_FALSE(commands.run_popup_command("PopupDelete"));
    // The add list of a PC with its port in use: the disabled "None", which does nothing.
    index = 0;
    // This call takes the device number counted from 1, so index is raised first. PC 1 still has
    // its link, as only the sixteenth was removed.
    commands.Fill_Free_Interface_Menu("PC", ++index);
    ASSERT_EQ(main.entries("mnuPopAddConn").size(), 1u);
    EXPECT_EQ(main.entries("mnuPopAddConn")[0]->Caption, "None");
    // The entry counts as handled although it opens nothing, so the caller doesn't look for
    // another command.
    EXPECT_TRUE(commands.run_popup_command("mnuPopAddConnDev(0)"));
    EXPECT_TRUE(views.shown.empty());
}
