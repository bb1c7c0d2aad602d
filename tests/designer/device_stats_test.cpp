// The device information dialog without a window: header, the linked and free
// port lists with their names and orders, frame-relay rows, and Connect, which
// hands a free port to the connection dialogs or offers the device wizard.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/info/device_stats.h"
#include "designer/links/link_lists.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/window/routines.h"
#include "platform/message_box.h"
#include "tests/designer/topocraft_services_fixture.h"

using designer::frmDeviceStats;
using platform::MessageResult;
using Strings = std::vector<std::string>;

namespace {

// Records what Connect opens, with the first link end it was handed.
class Recording_Dialogs : public designer::Canvas_Routines, public designer::Dialog_Routines {
public:
    // Keeps a reference, so the design must outlive the recorder.
    explicit Recording_Dialogs(designer::Design& design) : design_(design) {}
    void Show_Link_Dialog(const std::string& link_kind) override {
        // The design's fields are copied into the record during the call, because the preselected
        // port is emptied again once Connect returns. A serial port gives "link cserial [Router 1,
        // Serial 1] cserial".
        calls.push_back("link " + link_kind + " [" + design_.Preselected_Interface + "] " + design_.Link_Kind);
    }
    void Show_Device_Wizard() override { calls.push_back("wizard"); }
    void Show_Legend() override {}
    void Show_About() override {}
    Strings calls;

private:
    designer::Design& design_;
};

class DeviceStats : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        // Loaded before a dialog is opened, since Form_Load takes its captions from this table and
        // the tests compare against the same entries.
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
    }

    // Adds a router whose counts describe its fixed ports. The device name starts equal to the
    // host name; tests that need to tell them apart change it through the returned record.
    designer::Designer_Router& router(const std::string& model, const std::string& series, int ethernet, int serial) {
        const int n = design->add_device(designer::Device_Kind::Router);
        designer::Designer_Router& r = design->Routers[n];
        r.Devicename = r.Hostname;
        r.Model = model;
        r.Series = series;
        r.Ethernet_Count = static_cast<int16_t>(ethernet);
        r.Serial_Count = static_cast<int16_t>(serial);
        return r;
    }
    // The series is the same for every model here, so differences in port names between the test
    // switches come from the model and the port count.
    designer::Designer_Switch& a_switch(const std::string& model, int ethernet, int fast) {
        const int n = design->add_device(designer::Device_Kind::Switch);
        designer::Designer_Switch& s = design->Switches[n];
        s.Model = model;
        s.Series = "1900";
        s.Ethernet_Count = static_cast<int16_t>(ethernet);
        s.FastEthernet_Count = static_cast<int16_t>(fast);
        // Switch ports are numbered from 1, so the lists need one entry more than the count: 24
        // ports take 25 entries, and entry 0 stays unused.
        s.Ports.Ethernet.assign(static_cast<std::size_t>(ethernet + 1), "");
        s.Ports.FastEthernet.assign(static_cast<std::size_t>(fast + 1), "");
        return s;
    }
    // The image index counts from 0, so open(0, "Router") shows Routers[1]. Each call destroys the
    // previous dialog, which leaves references from earlier calls dangling. The recorder is passed
    // twice because it plays both the link dialogs and the wizard.
    frmDeviceStats& open(int image_index, const std::string& kind) {
        dialog = std::make_unique<frmDeviceStats>(*design, links, boxes, &dialogs, &dialogs);
        dialog->Form_Load();
        dialog->Fill(static_cast<int16_t>(image_index), kind);
        return *dialog;
    }
    // Selects by text, so tests do not depend on row numbers. If the port is missing, the ASSERT
    // leaves this helper alone and the test goes on without a new selection.
    void select(const std::string& port) {
        const auto& list = dialog->ListBox1;
        const auto at = std::find(list.begin(), list.end(), port);
        ASSERT_NE(at, list.end()) << port;
        dialog->ListBox1_Index = static_cast<int>(at - list.begin());
    }
    std::string text(int n) const { return designer::Language_Texts[n]; }

    platform::ScriptedMessageBoxes boxes;
    // Built before SetUp runs, so the design must already exist when the fixture is constructed.
    // The order of members matters: boxes comes before links, which refers to it, and dialog comes
    // last so that it is destroyed before the objects it uses.
    designer::Links links{*design, boxes};
    Recording_Dialogs dialogs{*design};
    std::unique_ptr<frmDeviceStats> dialog;
};

TEST_F(DeviceStats, LoadTakesTheLanguageTextsAndTheViewerForm) {
    router("2501", "2500", 1, 2);
    frmDeviceStats& d = open(0, "Router");
    EXPECT_EQ(d.Caption, text(129));
    EXPECT_EQ(d.Label1, text(130));
    EXPECT_EQ(d.Label7, text(136));
    EXPECT_EQ(d.Command1, text(137));
    EXPECT_EQ(d.cmdClose, text(138));
    EXPECT_TRUE(d.Command1_Visible);
    EXPECT_EQ(d.ListBox1_Height, 2895);

    design->File_Mode = -1;
    // The mode is read on loading, so a new dialog is needed to see the viewer form. The first
    // reference is no longer valid from here on.
    frmDeviceStats& viewer = open(0, "Router");
    EXPECT_FALSE(viewer.Command1_Visible);
    EXPECT_FALSE(viewer.Command1_Enabled);
    EXPECT_EQ(viewer.cmdClose, text(263));
    EXPECT_EQ(viewer.cmdClose, "Close");
    EXPECT_EQ(viewer.ListBox1_Height, 3135);
}

TEST_F(DeviceStats, HeaderByKind) {
    designer::Designer_Router& r = router("2501", "2500", 1, 2);
    // Device names that differ from host names show which one the header uses: a router shows
    // "Core" in large type, while the switch shows "Switch 1" and not "Floor".
    r.Devicename = "Core";
    a_switch("1912", 12, 2).Devicename = "Floor";
    design->add_device(designer::Device_Kind::Station);
    design->Stations[1].Devicename = "Desk";

    frmDeviceStats& d = open(0, "Router");
    EXPECT_EQ(d.lblDeviceName, "Core");
    EXPECT_TRUE(d.lblDeviceName_Large);
    EXPECT_EQ(d.lblDeviceType, "Router");
    EXPECT_EQ(d.lblModel, "2501");
    EXPECT_EQ(d.lblSeries, "2500");
    EXPECT_EQ(d.shown_host_name(), "Router 1");
    frmDeviceStats& s = open(0, "Switch");
    EXPECT_EQ(s.lblDeviceName, "Switch 1");
    EXPECT_FALSE(s.lblDeviceName_Large);
    frmDeviceStats& pc = open(0, "PC");
    EXPECT_EQ(pc.lblDeviceName, "PC 1");
    EXPECT_EQ(pc.lblModel, "N/A");
    EXPECT_EQ(pc.lblSeries, "N/A");
    EXPECT_EQ(pc.ListBox1, Strings{"Ethernet 0"});
    // A record that is not there shows an empty dialog.
    frmDeviceStats& none = open(7, "Router");
    EXPECT_TRUE(none.ListBox1.empty());
    EXPECT_TRUE(none.lstFrom.empty());
}

TEST_F(DeviceStats, PortNamesAndOrders) {
    // A 2501 linked Serial 0 to Router 2.
    router("2501", "2500", 1, 2).Ports.Serial_Peers[0][0] = "Router 2, Serial 0";
    frmDeviceStats& d = open(0, "Router");
    EXPECT_EQ(d.lstFrom, Strings{"Serial 0"});
    EXPECT_EQ(d.lstTo, Strings{"Router 2, Serial 0"});
    EXPECT_EQ(d.ListBox1, (Strings{"Ethernet 0", "Serial 1"}));

    // A 2621: Fast Ethernet ports in the 2600 form; a fixed Gigabit port and a BRI port.
    designer::Designer_Router& r2 = router("2621", "2600", 0, 0);
    r2.FastEthernet_Count = 2;
    r2.GigabitEthernet_Count = 1;
    r2.Bri_Count = 1;
    r2.Ports.FastEthernet_Peers[0][1] = "Switch 1, Fast Ethernet 0/1";
    // The 2600 series writes its names without spaces. The free names come out in alphabetical
    // order, whereas the linked ones below go by kind of port.
    frmDeviceStats& d2 = open(1, "Router");
    EXPECT_EQ(d2.lstFrom, Strings{"FastEthernet0/1"});
    EXPECT_EQ(d2.ListBox1, (Strings{"Bri 0", "FastEthernet0/0", "Gigabit Ethernet 0/0"}));
    // The same Gigabit port is called "Gigabit Ethernet 0/0" while free and "Gigabit Ethernet 0"
    // once linked, so the two lists cannot be matched by name.
    r2.Ports.GigabitEthernet_Peers[0][0] = "Switch 1, Gigabit Ethernet 0/1";
    r2.Ports.Bri_Peers[0][0] = "Router 1, Bri 0";
    frmDeviceStats& d3 = open(1, "Router");
    // Linked: Ethernet, Fast, Gigabit, Serial, BRI.
    EXPECT_EQ(d3.lstFrom, (Strings{"FastEthernet0/1", "Gigabit Ethernet 0", "Bri 0"}));

    // A slot router: slot ports only in the linked list; the fixed BRI port listed once.
    designer::Designer_Router& r3 = router("3640", "3600", 0, 0);
    r3.Bri_Count = 1;
    r3.Slot_Count = 2;
    // Slot 0 holds one Ethernet and one serial port; slot 1 holds two serial ports and a BRI port.
    // Peers at [1][1] and [1][0] link Serial 1/1 and Bri 1/0, which leaves Serial 0 of slot 1,
    // both ports of slot 0 and the fixed BRI port.
    r3.Slots[0].Ethernet_Count = 1;
    r3.Slots[0].Serial_Count = 1;
    r3.Slots[1].Serial_Count = 2;
    r3.Slots[1].Bri_Count = 1;
    r3.Ports.Serial_Peers[1][1] = "Router 1, Serial 1";
    r3.Ports.Bri_Peers[1][0] = "Router 2, Bri 0";
    frmDeviceStats& d4 = open(2, "Router");
    // For slot ports BRI comes before serial, while a fixed BRI port is listed last.
    EXPECT_EQ(d4.lstFrom, (Strings{"Bri 1/0", "Serial 1/1"}));
    EXPECT_EQ(d4.lstTo, (Strings{"Router 2, Bri 0", "Router 1, Serial 1"}));
    EXPECT_EQ(d4.ListBox1, (Strings{"Bri 0", "Slot 0 Ethernet 0", "Slot 0 Serial 0", "Slot 1 Serial 0"}));
}

TEST_F(DeviceStats, SwitchPortNames) {
    struct Case {
        const char* model;
        int fast;
        int linked;  // the Fast Ethernet port linked, 0 none
        Strings from, free_fast;
    };
    // On a 1912, port 1 is shown as 0/26, the port number plus 25. A 5002 with four ports spreads
    // them over two groups of two, so port 3 becomes Fa 2/1, but with two ports it uses the 1912's
    // form. A 2950 shows the port number as it is.
    const Case cases[] = {
        {"1912", 2, 1, {"Fast Ethernet 0/26"}, {"Fast Ethernet 0/27"}},
        {"1912", 2, 2, {"Fast Ethernet 0/27"}, {"Fast Ethernet 0/26"}},
        {"5002", 4, 3, {"Fa 2/1"}, {"Fa 1/1", "Fa 1/2", "Fa 2/2"}},
        {"5002", 2, 0, {}, {"Fast Ethernet 0/26", "Fast Ethernet 0/27"}},
        {"2950", 3, 2, {"Fast Ethernet 0/2"}, {"Fast Ethernet 0/1", "Fast Ethernet 0/3"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        designer::Designer_Switch& s = a_switch(c.model, 1, c.fast);
        if (c.linked) s.Ports.FastEthernet[static_cast<std::size_t>(c.linked)] = "Router 1, Ethernet 0";
        // Switches pile up over the loop, so the image index advances with them; after the five
        // cases it points at the switch added below.
        frmDeviceStats& d = open(index++, "Switch");
        EXPECT_EQ(d.lstFrom, c.from) << c.model << " " << c.linked;
        // Each switch has one Ethernet port, which is never linked here and heads the free list.
        Strings free = {"Ethernet 0/1"};
        free.insert(free.end(), c.free_fast.begin(), c.free_fast.end());
        EXPECT_EQ(d.ListBox1, free) << c.model << " " << c.linked;
    }
    // Linked both: the 1912's uplinks.
    designer::Designer_Switch& s = a_switch("1912", 0, 2);
    s.Ports.FastEthernet[1] = "Router 1, Ethernet 0";
    s.Ports.FastEthernet[2] = "Router 2, Ethernet 0";
    EXPECT_EQ(open(index, "Switch").lstFrom, (Strings{"Fast Ethernet 0/26", "Fast Ethernet 0/27"}));
}

TEST_F(DeviceStats, FrameRelayCloudGivesARowPerOtherMember) {
    // The peer text names no router, so the rows expected below have to come from the connection
    // record.
    for (int n = 0; n < 3; ++n) router("2501", "2500", 1, 2).Ports.Serial_Peers[0][0] = "Serial 0";
    // The port is still marked as linked, so it is missing from the free list too.
    design->Routers[1].Ports.Serial_Peers[0][1] = "Serial 1";  // in no cloud: no row
    design->Connection_Count = 2;
    // An ordinary connection in first place makes sure that the search passes over records of
    // other types.
    links.Connections[1].ConnectorType = "Ethernet";
    designer::Connection_Record& cloud = links.Connections[2];
    cloud.ConnectorType = "FrameRelay";
    cloud.NumOfDevices = 3;
    for (int m = 1; m <= 3; ++m) {
        cloud.DevName[m] = "Router " + std::to_string(m);
        cloud.DevInterface[m] = "Serial 0";
    }
    frmDeviceStats& d = open(0, "Router");
    // One port leads to two other members and so takes two rows. The second row holds two blanks
    // in place of the port name, which keeps both lists the same length.
    EXPECT_EQ(d.lstFrom, (Strings{"Serial 0", "  "}));
    EXPECT_EQ(d.lstTo, (Strings{"Router 2, Serial 0", "Router 3, Serial 0"}));
    EXPECT_EQ(d.ListBox1, Strings{"Ethernet 0"});
}

TEST_F(DeviceStats, ToolTipsFollowThePressedRow) {
    router("2501", "2500", 1, 2).Ports.Serial_Peers[0][0] = "Router 2, Serial 0";
    router("2501", "2500", 1, 2);
    frmDeviceStats& d = open(0, "Router");
    d.lstTo_MouseDown(0);
    EXPECT_EQ(d.lstTo_ToolTip, "Router 2, Serial 0");
    d.lstFrom_MouseDown(0);
    EXPECT_EQ(d.lstFrom_ToolTip, "Serial 0");
    frmDeviceStats& empty = open(1, "Router");
    empty.lstFrom_ToolTip = "kept";
    // Row -1 means that no row was hit, and the earlier tip must survive it.
    empty.lstFrom_MouseDown(-1);
    EXPECT_EQ(empty.lstFrom_ToolTip, "kept");
}

TEST_F(DeviceStats, CountDevicesWithInterface) {
    // The answer is true from a count of two upwards. What is counted is not single ports: the
    // 2501's two fixed serial ports count once.
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*design, "serial"));
    router("2501", "2500", 1, 2);
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*design, "serial"));
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*design, "ethernet"));
    design->add_device(designer::Device_Kind::Station);
    // The router and the station make two. Blanks around the name and its case do not matter.
    EXPECT_TRUE(designer::Count_Devices_With_Interface(*design, " Ethernet "));
    // One router with serial ports fixed and in a slot counts twice.
    designer::Designer_Router& r = design->Routers[1];
    r.Slot_Count = 1;
    r.Slots[0].Serial_Count = 4;
    EXPECT_TRUE(designer::Count_Devices_With_Interface(*design, "SERIAL"));
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*design, "bri"));
    r.Bri_Count = 1;
    // The fixed BRI port and the one in the slot count separately, which reaches two with a single
    // router.
    r.Slots[0].Bri_Count = 1;
    EXPECT_TRUE(designer::Count_Devices_With_Interface(*design, "bri"));
    EXPECT_FALSE(designer::Count_Devices_With_Interface(*design, "token"));
}

TEST_F(DeviceStats, ConnectWithoutASelectionAsksAndStays) {
    router("2501", "2500", 1, 2);
    frmDeviceStats& d = open(0, "Router");
    d.Command1_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(139));
    EXPECT_EQ(boxes.shown()[0].title, text(250));
    // The dialog stays open so that the user can still pick a port.
    EXPECT_FALSE(d.Unloaded);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DeviceStats, ConnectOffersTheWizardWhenNothingCouldTakeTheLink) {
    // With a single 2501 the serial count is one, so there is nothing to link to and Connect asks
    // about the wizard.
    router("2501", "2500", 1, 2);
    frmDeviceStats& d = open(0, "Router");
    bool window_closed_first = false;
    // Runs when the window closes. An empty call list at that moment proves that the wizard had
    // not opened yet.
    d.Unload_Window = [&] { window_closed_first = dialogs.calls.empty(); };
    select("Serial 1");
    // The answer must be queued before the click, because the scripted box replies during it.
    boxes.queue_answer(MessageResult::No);
    d.Command1_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(242));
    EXPECT_EQ(boxes.shown()[0].title, designer::Program_Title);
    EXPECT_FALSE(d.Unloaded);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(design->Preselected_Interface, "");

    boxes.queue_answer(MessageResult::Yes);
    // After No the dialog and its selection are unchanged, so a second click asks again without
    // selecting anew.
    d.Command1_Click();
    EXPECT_TRUE(d.Unloaded);
    EXPECT_TRUE(window_closed_first);
    EXPECT_EQ(dialogs.calls, Strings{"wizard"});
    EXPECT_EQ(design->Preselected_Interface, "");
}

TEST_F(DeviceStats, ConnectHandsThePortToTheLinkDialogs) {
    designer::Designer_Router& r1 = router("2501", "2500", 1, 2);
    r1.Devicename = "Core";
    r1.Bri_Count = 1;
    // A second router with the same three kinds of port brings each count to two, so the wizard
    // question does not come up; the empty box list at the end confirms it.
    router("2503", "2500", 1, 2).Bri_Count = 1;
    a_switch("2950", 0, 24);
    struct Case {
        const char* port;
        const char* call;
    };
    const Case cases[] = {
        {"Ethernet 0", "link cethernet [Router 1, Ethernet 0] cethernet"},
        {"Serial 1", "link cserial [Router 1, Serial 1] cserial"},
        {"Bri 0", "link cisdn [Router 1, Bri 0] cisdn"},
    };
    for (const Case& c : cases) {
        dialogs.calls.clear();
        frmDeviceStats& d = open(0, "Router");
        select(c.port);
        d.Command1_Click();
        EXPECT_EQ(dialogs.calls, Strings{c.call});
        EXPECT_TRUE(d.Unloaded) << c.port;
        // The port was there during the call, as the record shows, and must be empty afterwards so
        // that a later link dialog does not start with it.
        EXPECT_EQ(design->Preselected_Interface, "");
    }
    // A switch's port, by the host name.
    dialogs.calls.clear();
    frmDeviceStats& s = open(0, "Switch");
    select("Fast Ethernet 0/3");
    s.Command1_Click();
    EXPECT_EQ(dialogs.calls, Strings{"link cethernet [Switch 1, Fast Ethernet 0/3] cethernet"});
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
