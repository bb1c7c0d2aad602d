// Topology files in the designer: saving with its name loop and renumbering,
// opening with the progress counts, the repairs written back into the file, the
// old-form upgrade, the readers' failure path, the classroom rule, printing as
// recorded operations and the hand-off to the simulator through load.ini.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QProcess>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/document/save_routines.h"
#include "designer/document/topology_document.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/ui/qt_printer.h"
#include "tests/designer/design_l_telnet.h"
#include "tests/designer/line_pixels.h"
#include "tests/designer/qt_widgets_app.h"
#include "designer/window/main_window.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "topology/topology_file.h"

namespace fs = std::filesystem;
using platform::MessageResult;

namespace {

// The folder of the built program, fixed when the tests are compiled. The language table, the
// shipped sample.top and the topocraft executable come from here, while the document and main
// window get the fixture's own program_folder().
const fs::path built_folder = TESSELT_PROGRAM_DIR;

// Binary mode keeps the CR LF line ends, which the byte comparisons depend on. A file that cannot
// be opened gives an empty string instead of an error, so a wrong name shows up later as a design
// without devices.
std::string source_topology(const std::string& name) {
    std::ifstream in(std::string(TESSELT_SOURCE_DIR) + "/data/topologies/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A slot router, a three-member cloud, an ISDN link and a background colour.
const char* const wan_design =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 2\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=3600\r\nModel=3640\r\nEthernet=0/1\r\n"
    "FastEthernet=\r\nGigabitEthernet=\r\nSerial=0/2,1/4\r\nBri=\r\nxpos= 3500\r\nypos= 200\r\nDCE=0/1,1/3\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2503\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 1\r\nxpos= 6000\r\nypos= 100\r\nDCE=\r\n"
    "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2503\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 1\r\nxpos= 6000\r\nypos= 3000\r\nDCE=\r\n"
    "[Connector1]\r\nConnectorType=FrameRelay\r\ncaption=Cloud A\r\nNumOfDevices=3\r\nxpos=4000\r\nypos=2000\r\n"
    "dev1name=Router 1\r\ndev1interface=Serial 0/0\r\ndev2name=Router 2\r\ndev2interface=Serial 0\r\n"
    "dev3name=Router 3\r\ndev3interface=Serial 0\r\n"
    "Line1=0, 102, 103, 0, 0, 0, 0, 0, \r\nLine2=201, 0, 203, 0, 0, 0, 0, 0, \r\n"
    "Line3=301, 302, 0, 0, 0, 0, 0, 0, \r\nLine4=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine5=0, 0, 0, 0, 0, 0, 0, 0, \r\n"
    "Line6=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine7=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine8=0, 0, 0, 0, 0, 0, 0, 0, \r\n"
    "[Connector2]\r\ndev1name=Router 2\r\ndev2name=Router 3\r\ndev1interface=Bri 0\r\nconnectortype=BRI\r\n"
    "dev2interface=Bri 0\r\ncaption=R2B0-R3B0\r\nToolTip=R2B0-R3B0\r\nIsdnSwitchType=basic-ni\r\n"
    "Dev1Dial1=7782001\r\nDev1Spid1=32177820010100\r\nDev1Spid2=\r\nDev2Dial1=7782002\r\n"
    "Dev2Spid1=32177820020100\r\nDev2Spid2=\r\n"
    "[Colors]\r\nBG Color=255\r\n";

// Stands in for the printer: choose() hands back a prepared answer and print() keeps the
// operations it is given. Tests can then inspect the page as data, or pass the same operations on
// to the Qt printer service.
class Recording_Printer : public designer::Printer_Service {
public:
    std::optional<designer::Print_Choice> choose(const std::string& title) override {
        // The title is recorded before the cancel flag is looked at, so a cancelled dialog counts
        // as shown too.
        titles.push_back(title);
        if (cancel) return std::nullopt;
        return choice;
    }
    // Every character is 100 units wide whatever the font, size or weight. That makes centring
    // exact: the 23 characters of "sample.top - 15/12/2026" measure 2300, so a heading centred on
    // 7500 starts at 6350.
    double text_width(const std::string& text, const std::string&, double, bool) override {
        return 100.0 * static_cast<double>(text.size());
    }
    // Replaces what an earlier print left, so a test reads only its latest printout. It reports
    // success whatever it is given.
    bool print(int orientation, const std::vector<designer::Print_Op>& ops) override {
        printed_orientation = orientation;
        printed = ops;
        return true;
    }
    // Orientation first, then the number of copies, as in {2, 3} for three landscape copies. Tests
    // set it before they print.
    designer::Print_Choice choice;
    // When set, choose() returns no choice, as when the user leaves the print dialog with Cancel.
    bool cancel = false;
    std::vector<std::string> titles;
    int printed_orientation = 0;
    std::vector<designer::Print_Op> printed;
};

// Simulated milliseconds: each sleep moves the clock; a "simulator" takes load.ini at a set time.
class Fake_Clock : public designer::Handoff_Clock {
public:
    // Time stands still between sleeps, so a wait measured with this clock has an exact length and
    // costs no real time.
    int64_t now_ms() override { return now; }
    // The file goes at the first sleep that reaches take_at, not at that exact moment. With
    // take_at 900 ahead and sleeps of 200, for example, it would vanish after the fifth sleep, at
    // 1000. Later sleeps try again, which does no harm once the file is gone.
    void sleep_ms(int ms) override {
        now += ms;
        if (take_at >= 0 && now >= take_at) fs::remove(load_ini);
    }
    int64_t now = 1000;
    // The moment at which load.ini is taken; a negative value means that nobody takes it.
    int64_t take_at = -1;
    // Filled in by SetUp, because the path comes from the document, which is built after this
    // clock.
    fs::path load_ini;
};

// The second end of every new serial cable is its DCE end.
class Second_End_Dce : public designer::Dce_Chooser {
public:
    // The answer is the same whichever ports are offered, so a serial link made from Router 1 to
    // Router 2 puts the clock end on Router 2.
    int16_t choose(const std::string&, const std::string&) override { return 2; }
};

// A complete designer without a screen: scripted boxes and dialogs answer for the user, the two
// clocks are driven by hand and the printer records. Answers are queued before the call that will
// ask for them. The later members hold references to the earlier ones, so the declaration order is
// also the order of construction and must stay.
class TopologyDocument : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        // Has to come before any expected wording is fetched, since text() reads the table filled
        // here.
        designer::Load_Language_Table(built_folder);
        main.Load_Canvas_Controls();
        // Fixed widths for the palette side of the window make positions predictable. In a viewer
        // the devices move left by this 3280, so a router at 4935 appears at 1655.
        main.sLine2.X1 = 3280;
        main.TreeView1.Width = 3255;
        // Connects the window's menu commands to this document; tests that call mnuSaveAs_Click or
        // run_menu depend on it.
        main.set_routines({.Topology = &document});
        fake_clock.load_ini = document.load_ini_path();
    }

    // Looks an expected wording up by its number, so the tests follow the language table instead
    // of repeating its sentences.
    std::string text(int n) const { return designer::Language_Texts[n]; }
    // Goes straight to Open_Top, past the file dialog. If a design is already on the canvas, the
    // save question comes first and needs a queued answer.
    void open(const fs::path& path) {
        std::string p = path.string();
        document.Open_Top(p);
    }
    // Saves under the given name and returns the bytes found on disk, not what memory holds. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
    // after a failed save the caller still receives whatever the file contains.
    std::string save(const fs::path& path) {
        std::string name = path.string();
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(document.Save_Topology(0, name, -1));
        return read_file(path);
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    Recording_Printer printer;
    Fake_Clock fake_clock;
    int beeps = 0;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = program_folder(),
                                     .Data_Folder = folders.home()}};
    // Declared before links, which is given its address.
    Second_End_Dce dce;
    // With this chooser a new serial link gets its DCE end without a dialog.
    designer::Links links{*design, boxes, &dce};
    designer::Canvas_Controller controller{main, links, {boxes, built_folder, folders.home()}};
    // Beep counts into this fixture and Short_Date is a constant, so the sound and the printed
    // heading can both be checked. The lambda captures this, which is sound because the document
    // is destroyed before the members declared above it.
    designer::Topology_Document document{main, controller, links,
                                         designer::Document_Services{.Boxes = boxes,
                                                                     .Dialogs = dialogs,
                                                                     .Processes = processes,
                                                                     .Clock = clock,
                                                                     .Wait_Clock = fake_clock,
                                                                     .Program_Folder = program_folder(),
                                                                     .Data_Folder = folders.home(),
                                                                     .Printer = &printer,
                                                                     .Beep = [this] { ++beeps; },
                                                                     .Short_Date = [] { return "15/12/2026"; }}};
};

}  // namespace

// Round trips are compared byte by byte, first for the sample and then for a design with slots, a
// cloud and an ISDN link. Finally the separate topology reader parses the saved text and is
// compared with memory field by field, so an error shared by the designer's own reader and writer
// would still show.
TEST_F(TopologyDocument, OpeningAndSavingGiveTheSameBytes) {
    const std::string sample = source_topology("sample.top");
    open(put("sample.top", sample));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(design->Router_Count, 2);
    EXPECT_EQ(design->Switch_Count, 1);
    EXPECT_EQ(design->Station_Count, 2);
    EXPECT_EQ(design->Connection_Count, 4);
    EXPECT_EQ(design->Device_Count, 5);
    // A DCE end is marked with -1. The indexes are slot and port, so this entry is what a DCE list
    // writes as 0/0.
    EXPECT_EQ(design->Routers[1].Ports.Dce_Ends[0][0], -1);
    // The progress bar must end exactly full. The parts add up to 1610, and a loading stage that
    // skipped its share would leave it short.
    EXPECT_EQ(document.Last_Bar_Value, document.Last_Bar_Maximum);
    EXPECT_EQ(document.Last_Bar_Maximum, 200 + 200 + 200 + 600 + 10 + 400);
    EXPECT_EQ(document.Last_Status_Texts.back(), "Done");
    EXPECT_TRUE(links.Loading_Topology.empty());
    // Equality holds only while the writer keeps the key order, the blank after some equals signs
    // and the CR LF line ends of the shipped sample.
    EXPECT_EQ(save(folders.home() / "copy" / "sample-saved.top"), sample);

    // A slot router, a cloud, an ISDN link and a colour survive two round trips.
    boxes.queue_answer(MessageResult::No);  // the sample on the canvas is not saved
    open(put("wan.top", wan_design));
    // Only the save question came up, so the file itself loaded without complaint.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(designer::Open_Save_Question_Text));
    ASSERT_EQ(design->Connection_Count, 2);
    EXPECT_EQ(links.Connections[2].Dev1Spid1, "32177820010100");
    EXPECT_EQ(main.BackColor, 255);
    {
        // The cloud read lies where it was placed, its name below it and centred
        // under it, its three lines meeting it, as when a cloud is placed by hand.
        const designer::Canvas_Control& cloud = design->Canvas.imgFrame[0];
        // The label and the cloud picture share index 0; the name has to follow the cloud when it
        // is placed from a file.
        const designer::Canvas_Control& name = design->Canvas.lblframe[0];
        ASSERT_TRUE(cloud.Visible);
        EXPECT_EQ(cloud.Left, 4000);
        EXPECT_EQ(cloud.Top, 2000);
        ASSERT_GT(cloud.Width, 0);
        ASSERT_GT(cloud.Height, 0);
        EXPECT_EQ(name.Caption, "Cloud A");
        EXPECT_GE(name.Top, cloud.Top + cloud.Height);
        EXPECT_EQ(name.Left + name.Width / 2, cloud.Left + cloud.Width / 2);
        int meeting = 0;
        for (int i = 0; i <= 600; ++i) {
            // Visible lines fill the array from the start without gaps, so the first hidden one
            // ends the search. Member lines finish 55 units right of and below the cloud's centre,
            // and this is how they are told from the ISDN line.
            const designer::Canvas_Line& line = design->Canvas.LineArray[i];
            if (!line.Visible) break;
            if (line.X2 == cloud.Left + cloud.Width / 2 + 55 && line.Y2 == cloud.Top + cloud.Height / 2 + 55) ++meeting;
        }
        EXPECT_EQ(meeting, 3);
    }
    const std::string first = save(folders.home() / "wan-1.top");
    // wan_design is spelled exactly as the writer spells it, including the trailing comma and
    // blank in the DLCI rows. A change to the output format needs the same change there.
    EXPECT_EQ(first, wan_design);
    boxes.queue_answer(MessageResult::No);
    open(folders.home() / "wan-1.top");
    // The second trip starts from the file just written, which catches a value that is saved in a
    // form the reader understands differently.
    EXPECT_EQ(save(folders.home() / "wan-2.top"), first);
    // The shared reader sees what the design holds.
    const topology::TopologyFile read = topology::read_topology_text(first);
    ASSERT_EQ(read.Routers.size(), 3u);
    // Devices count from 1 in the design, while the reader keeps its sections in a vector from 0,
    // hence the r - 1.
    for (int r = 1; r <= 3; ++r) {
        const designer::Designer_Router& held = design->Routers[r];
        const topology::RouterSection& got = read.Routers[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(got.Hostname, held.Hostname);
        EXPECT_EQ(got.Devicename, held.Devicename);
        EXPECT_EQ(got.Model, held.Model);
        EXPECT_EQ(got.xpos, held.xpos);
        EXPECT_EQ(got.ypos, held.ypos);
    }
    const designer::Designer_Router& slotted = design->Routers[1];
    // Slot entries read as slot/count: Ethernet=0/1 gives slot 0 one port, and Serial=0/2,1/4
    // gives slot 0 two ports and slot 1 four, six serial ports in all.
    ASSERT_EQ(slotted.Slot_Count, 2);
    EXPECT_EQ(slotted.Slots[0].Ethernet_Count, 1);
    EXPECT_EQ(slotted.Slots[0].Serial_Count, 2);
    EXPECT_EQ(slotted.Slots[1].Serial_Count, 4);
    EXPECT_EQ(read.Routers[0].Serial.total(), 6);
    // In the DCE list the pairs mean slot/port instead: 0/1,1/3 marks port 1 of slot 0 and port 3
    // of slot 1. The reader must come to the same two pairs.
    EXPECT_EQ(slotted.Ports.Dce_Ends[0][1], -1);
    EXPECT_EQ(slotted.Ports.Dce_Ends[1][3], -1);
    EXPECT_EQ(read.Routers[0].DCE, (std::vector<topology::DceItem>{{0, 1}, {1, 3}}));
    ASSERT_EQ(read.Connectors.size(), 2u);
    const designer::Connection_Record& cloud = links.Connections[1];
    ASSERT_EQ(read.Connectors[0].member_count(), 3);
    // Members count from 1 on both sides, unlike the connector vector around them.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(read.Connectors[0].dev[k].name, cloud.DevName[k]);
    // All 64 cells are compared, so the unused rows and columns of a three-member cloud must be
    // zero in both readers as well.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(read.Connectors[0].DLCI[r][c], cloud.DLCI[r][c]) << r << "," << c;
    const designer::Connection_Record& isdn = links.Connections[2];
    const topology::ConnectorSection& bri = read.Connectors[1];
    EXPECT_EQ(bri.IsdnSwitchType, isdn.IsdnSwitchType);
    EXPECT_EQ(bri.Dev1Dial1, isdn.Dev1Dial1);
    EXPECT_EQ(bri.Dev1Spid1, isdn.Dev1Spid1);
    EXPECT_EQ(bri.Dev2Dial1, isdn.Dev2Dial1);
    EXPECT_EQ(bri.Dev2Spid1, isdn.Dev2Spid1);
    EXPECT_EQ(bri.dev[1].name, isdn.DevName[1]);
    EXPECT_EQ(bri.dev[2].name, isdn.DevName[2]);
    EXPECT_EQ(read.Colors.BG_Color, main.BackColor);
}

// Follows Save As through its loop: choose a name, ask before overwriting, and ask for a name
// again after No. A save that fails must leave the caption, the recent list, the design's path and
// any old file as they were.
TEST_F(TopologyDocument, SaveAsAsksAboutTheFinalNameAndKeepsOldFilesOnFailure) {
    open(put("sample.top", source_topology("sample.top")));
    const fs::path existing = put("old.top", "old");
    // Onto an existing file, No, then Cancel: nothing written, the path kept.
    dialogs.queue_answer(existing.string());
    boxes.queue_answer(MessageResult::No);
    main.mnuSaveAs_Click();
    EXPECT_EQ(read_file(existing), "old");
    EXPECT_EQ(design->Topology_File_Name, (folders.home() / "sample.top").string());
    // No to the overwrite question brings the dialog back. The second dialog finds no queued
    // answer and counts as cancelled, which ends the loop without writing.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].title, "Save Topology");
    EXPECT_EQ(dialogs.shown()[0].pattern, "*.top");
    EXPECT_FALSE(dialogs.shown()[0].all_files);
    EXPECT_EQ(boxes.shown().back().title, "Over Write File?");
    EXPECT_EQ(boxes.shown().back().text, "Are you sure you want to overwrite this file?");

    // "notes" is written as "notes.top"; a file "notes" stays; the case of the path stays.
    const fs::path notes = put("Notes", "mine");
    dialogs.queue_answer(notes.string());
    // No answer for a message box is queued here. The existence check has to look at Notes.top,
    // the final name, and not at the file Notes the user typed; otherwise it would ask about a
    // file it is not going to touch.
    main.mnuSaveAs_Click();
    EXPECT_EQ(read_file(notes), "mine");
    EXPECT_TRUE(fs::exists(folders.home() / "Notes.top"));
    EXPECT_EQ(design->Topology_File_Name, (folders.home() / "Notes.top").string());

    // Kept for comparison with the failed saves below, which must not move their own paths to the
    // front of the recent list.
    const std::string recent = platform::GetSetting("tesselt", "qdesigner", "mru0");
    EXPECT_EQ(recent, (folders.home() / "Notes.top").string());

    // A place that cannot be written: a message; caption, recent list, path and old file unchanged.
    const fs::path locked = folders.home() / "locked";
    put("locked/net.top", "old net");
    // Without write permission on the folder, no file can be created, replaced or removed in it,
    // though net.top can still be read for the comparison.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not bind an administrator; the folder that is a file binds everyone.
    const bool locked_binds = ::access(locked.c_str(), W_OK) != 0;
    // Two ways for a save to fail. The first target already exists in a read-only folder; the
    // second lies under Notes, which is a file and so cannot serve as a folder. Null old bytes
    // mean that no file is there and no overwrite question is expected.
    const struct {
        fs::path target;
        bool binds;
        const char* old_bytes;
    } unwritable[] = {{locked / "net.top", locked_binds, "old net"}, {notes / "net.top", true, nullptr}};
    for (const auto& c : unwritable) {
        if (!c.binds) continue;
        const std::string caption = main.Caption;
        dialogs.queue_answer(c.target.string());
        if (c.old_bytes) boxes.queue_answer(MessageResult::Yes);  // overwrite it
        // Taken before the click and raised by one where an overwrite question will come. With
        // that question counted, exactly one further box, the failure message, must follow.
        const std::size_t messages = boxes.shown().size() + (c.old_bytes ? 1 : 0);
        main.mnuSaveAs_Click();
        if (c.old_bytes) {
            EXPECT_EQ(read_file(c.target), c.old_bytes);
        }
        EXPECT_EQ(read_file(notes), "mine");
        EXPECT_EQ(main.Caption, caption);
        EXPECT_EQ(platform::GetSetting("tesselt", "qdesigner", "mru0"), recent);
        EXPECT_EQ(design->Topology_File_Name, (folders.home() / "Notes.top").string());
        ASSERT_EQ(boxes.shown().size(), messages + 1) << c.target;
        EXPECT_NE(boxes.shown().back().text.find("could not be saved"), std::string::npos);
    }
    // Gives write permission back so that the folder and its contents can be deleted again.
    fs::permissions(locked, fs::perms::owner_all);
    // Leaves a note in the test log that the first case was skipped, since a passing result alone
    // would not show it.
    if (!locked_binds) GTEST_LOG_(INFO) << "running as an administrator: the read-only folder binds nobody";
}

// Removes the first of three routers and saves. Host names are closed up to Router 1 and Router 2,
// and each place that mentions a device by host name has to follow: connectors, serial peers,
// cloud peers, the device table and the canvas lines.
TEST_F(TopologyDocument, SavingRenumbersDevicesEverywhere) {
    const std::string router = "Series=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 3\r\n";
    open(put("three.top",
             "[General]\r\nNumberOfRouters= 3\r\nNumberOfConnectors= 3\r\n"
             "[Router1]\r\nHostname=Router 1\r\nDevicename=A\r\n" + router + "xpos= 4000\r\nypos= 100\r\n"
             "[Router2]\r\nHostname=Router 2\r\nDevicename=B\r\n" + router + "xpos= 6000\r\nypos= 100\r\nDCE=0/1\r\n"
             "[Router3]\r\nHostname=Router 3\r\nDevicename=C\r\n" + router + "xpos= 8000\r\nypos= 100\r\n"
             "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\n"
             "connectortype=Serial\r\ndev2interface=Serial 0\r\n"
             "[Connector2]\r\ndev1name=Router 2\r\ndev2name=Router 3\r\ndev1interface=Serial 1\r\n"
             "connectortype=Serial\r\ndev2interface=Serial 1\r\n"
             "[Connector3]\r\nConnectorType=FrameRelay\r\ncaption=Frame 1\r\nNumOfDevices=2\r\nxpos=7000\r\n"
             "ypos=2000\r\ndev1name=Router 2\r\ndev1interface=Serial 2\r\ndev2name=Router 3\r\n"
             "dev2interface=Serial 2\r\nLine1=0, 203, 0, 0, 0, 0, 0, 0, \r\nLine2=302, 0, 0, 0, 0, 0, 0, 0, \r\n"));
    ASSERT_EQ(design->Connection_Count, 3);
    // Remove_Device works on the device the popup menu was opened for, given by kind and index.
    // That index follows the canvas pictures from 0, so 0 is Routers[1].
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 0;
    controller.Remove_Device();
    // The serial link from Router 1 went with it. Both remaining connectors joined Routers 2 and
    // 3, so after saving they must name Routers 1 and 2.
    ASSERT_EQ(design->Router_Count, 2);
    const std::string saved = save(folders.home() / "two.top");
    const topology::TopologyFile file = topology::read_topology_text(saved);
    ASSERT_EQ(file.Routers.size(), 2u);
    EXPECT_EQ(file.Routers[0].Hostname, "Router 1");
    // The label B stays with its device while the host name changes from Router 2 to Router 1,
    // which shows that the device moved up and was not merely renamed.
    EXPECT_EQ(file.Routers[0].Devicename, "B");
    EXPECT_EQ(file.Routers[1].Hostname, "Router 2");
    EXPECT_NE(saved.find("[Router1]\r\nHostname=Router 1\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[Router2]\r\nHostname=Router 2\r\n"), std::string::npos);
    ASSERT_EQ(file.Connectors.size(), 2u);
    for (const auto& connector : file.Connectors) {
        EXPECT_EQ(connector.dev[1].name, "Router 1");
        EXPECT_EQ(connector.dev[2].name, "Router 2");
    }
    // Every text in memory names the new numbers: peers, cloud peers, the device table, the lines.
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][1], "Router 2, Serial 1");
    EXPECT_EQ(design->Routers[2].Ports.Serial_Peers[0][1], "Router 1, Serial 1");
    for (int r = 1; r <= 2; ++r) {
        // The bounds are taken from the arrays themselves, so unused rows and members are searched
        // for the old name as well.
        const auto& peers = design->Routers[r].Ports.FrameRelay_Peers;
        for (int row = peers.first; row <= peers.last; ++row)
            for (int m = peers[row].first; m <= peers[row].last; ++m)
                EXPECT_EQ(peers[row][m].find("Router 3"), std::string::npos) << peers[row][m];
    }
    // Only entries 1 to Device_Count are in use.
    for (int i = 1; i <= design->Device_Count; ++i)
        EXPECT_NE(design->Device_Table[i].Hostname, "Router 3") << i;
    for (int i = design->Canvas_Lines.first; i <= design->Canvas_Lines.last; ++i) {
        EXPECT_NE(design->Canvas_Lines[i].From_Device, "Router 3") << i;
        EXPECT_NE(design->Canvas_Lines[i].To_Device, "Router 3") << i;
    }
    // Removing the link afterwards clears both ends under the new names.
    std::string port = "Serial 1";
    // Removing by one end's new name must find and clear the other end too. A peer text left with
    // an old number would break that lookup and keep a port occupied.
    links.Remove_Connection("Router 1", port, "Serial");
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][1], "");
    EXPECT_EQ(design->Routers[2].Ports.Serial_Peers[0][1], "");
}

// Labels and host names drift apart once devices are renumbered, so a free number has to be free
// in both lists.
TEST_F(TopologyDocument, ADefaultNameIsUniqueAmongLabelsAfterSaveAsRenumbered) {
    // Routers 1 to 5 with their default labels; router 2 goes, Save As renumbers the
    // host names to 1 to 4 while the labels still read Router 1, 3, 4 and 5.
    std::string file = "[General]\r\nNumberOfRouters= 5\r\n";
    // Router n lies at 3500 + 600 * n, from 4100 to 6500, so the five pictures have different
    // places.
    for (int n = 1; n <= 5; ++n)
        file += "[Router" + std::to_string(n) + "]\r\nHostname=Router " + std::to_string(n) +
                "\r\nDevicename=Router " + std::to_string(n) +
                "\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nxpos= " + std::to_string(3500 + 600 * n) +
                "\r\nypos= 100\r\n";
    open(put("five.top", file));
    // Index 1 is the second picture, Router 2.
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 1;
    controller.Remove_Device();
    save(folders.home() / "four.top");
    // The fourth router now has host name Router 4 and label Router 5. These two lines fix the
    // starting point on which the expected names below rest.
    ASSERT_EQ(design->Routers[4].Hostname, "Router 4");
    ASSERT_EQ(design->Routers[4].Devicename, "Router 5");
    // Each new device takes a name that no label and no host name shows yet.
    const struct {
        const char* key;
        const char* name;
    } drops[] = {{"r2501", "Router 6"}, {"r2501", "Router 7"}, {"pc", "PC 1"}};
    // Each drop repeats the user's steps: select a palette entry, click it, let go over the
    // canvas. Drop_In_Progress is emptied by hand before the next one.
    for (const auto& drop : drops) {
        controller.Selected_Key = drop.key;
        controller.TreeView1_Click();
        controller.Drop_Palette_Item(9000, 5000);
        controller.Drop_In_Progress.clear();
    }
    // Router 5 is free as a host name but still shown as a label, so the new router skips to 6 for
    // both names. The next takes 7, and the station starts its own count at PC 1.
    EXPECT_EQ(design->Routers[5].Devicename, "Router 6");
    EXPECT_EQ(design->Routers[5].Hostname, "Router 6");
    EXPECT_EQ(design->Routers[6].Devicename, "Router 7");
    EXPECT_EQ(design->Stations[1].Devicename, "PC 1");
    std::set<std::string> names;
    // Inserting into the set fails for a name that is already there, so each label is checked
    // against those before it.
    for (int r = 1; r <= design->Router_Count; ++r) EXPECT_TRUE(names.insert(design->Routers[r].Devicename).second) << r;
    // A label that a user typed in another case counts too.
    design->Routers[1].Devicename = "router 8";
    // The sixth router already took 7, and the typed label router 8 blocks 8 although its case
    // differs, which leaves 9.
    EXPECT_EQ(design->next_host_name(designer::Device_Kind::Router), "Router 9");
}

// The switch uses Core as its host name and has no device name, and the connector refers to it as
// core. Opening gives it the standard host name Switch 1, keeps Core as its label and points the
// connector at the new name, without asking.
TEST_F(TopologyDocument, RepairsAreWrittenIntoTheOpenedFile) {
    const fs::path path =
        put("core.top",
            "[General]\r\nNumberOfRouters= 1\r\nNumberOfSwitches= 1\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 1\r\n"
            "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
            "Serial= 2\r\nxpos= 4000\r\nypos= 100\r\n"
            "[Switch1]\r\nHostname=Core\r\nSeries=2900\r\nModel=2950\r\nFastEthernet= 12\r\n"
            "GigabitEthernet= 2\r\nxpos= 4000\r\nypos= 3000\r\n"
            "[Connector1]\r\ndev1name=Router 1\r\ndev2name=core\r\ndev1interface=Ethernet 0\r\n"
            "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\n");
    open(path);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(design->Switches[1].Hostname, "Switch 1");
    EXPECT_EQ(design->Switches[1].Devicename, "Core");
    EXPECT_EQ(design->Canvas.lblSwitchName[0].Caption, "Core");
    // The connector was matched although its spelling differs in case; a case-sensitive search
    // would have lost the link.
    EXPECT_EQ(links.Connections[1].DevName[2], "Switch 1");
    // Read again from disk through the separate reader, because the repair must reach the file and
    // not only the design in memory.
    const topology::TopologyFile file = topology::read_topology_file(path.string());
    EXPECT_EQ(file.Switches[0].Hostname, "Switch 1");
    EXPECT_EQ(file.Switches[0].Devicename, "Core");
    EXPECT_EQ(file.Connectors[0].dev[2].name, "Switch 1");
}

// The old form has bare LF line ends, names without a blank such as PC1 and Switch1, and short
// interface names such as Fe 0/26. The same file is opened three times: refused, accepted, and
// then once more to show that the upgrade is not offered again.
TEST_F(TopologyDocument, OldFormFilesAreUpgradedOnlyWhenTheUserAgrees) {
    const std::string old_form =
        "[General]\nNumberOfRouters= 0\nNumberOfSwitches= 1\nNumberOfPCs= 1\nNumberOfConnectors= 1\n"
        "[Switch1]\nHostname=Switch 1\nDevicename=S\nSeries=1900\nModel=1912\nEthernet= 12\nFastEthernet= 2\n"
        "xpos= 4000\nypos= 100\n"
        "[PC1]\nName=PC1\nDevicename=P\nxpos= 4000\nypos= 2000\n"
        "[Connector1]\ndev1name=PC1\ndev2name=Switch1\ndev1interface=Ethernet0\nconnectortype=Ethernet\n"
        "dev2interface=Fe 0/26\n";
    const fs::path path = put("old.top", old_form);
    boxes.queue_answer(MessageResult::No);
    open(path);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(274));
    EXPECT_EQ(boxes.shown()[0].title, text(275));
    // After No the file is not loaded in its old form either: the canvas stays empty and the bytes
    // on disk are untouched.
    EXPECT_EQ(design->Device_Count, 0);
    EXPECT_EQ(read_file(path), old_form);
    // The load stops early, so the bar stays 380 short of its end.
    EXPECT_EQ(document.Last_Bar_Value, document.Last_Bar_Maximum - 380);

    boxes.clear();
    // One answer is enough: the refused load left the canvas empty, so no save question comes
    // before the upgrade question.
    boxes.queue_answer(MessageResult::Yes);
    open(path);
    const std::string converted = read_file(path);
    // The line is changed in two ways at once: Fe becomes Fast Ethernet, and the line end becomes
    // CR LF.
    EXPECT_NE(converted.find("dev2interface=Fast Ethernet 0/26\r\n"), std::string::npos);
    EXPECT_NE(converted.find("dev1name=PC 1\r\n"), std::string::npos);
    // A name already spaced gets no second blank.
    EXPECT_NE(converted.find("Hostname=Switch 1\r\n"), std::string::npos);
    EXPECT_NE(converted.find("dev2name=Switch 1\r\n"), std::string::npos);
    // A pair of blanks anywhere would mean that a blank was inserted where one already stood.
    EXPECT_EQ(converted.find("  "), std::string::npos);
    // The converted text closes with one empty line.
    EXPECT_EQ(converted.substr(converted.size() - 4), "\r\n\r\n");
    EXPECT_EQ(design->Connection_Count, 1);
    boxes.clear();
    boxes.queue_answer(MessageResult::No);
    // A single box, the save question, proves that the converted file is now recognised as the new
    // form.
    open(path);
    ASSERT_EQ(boxes.shown().size(), 1u);  // only whether to keep the design on the canvas
    EXPECT_EQ(boxes.shown()[0].text, text(designer::Open_Save_Question_Text));
}

// A device without a usable position stops its reader. The design must then be empty and without a
// file name, so that a later Save cannot write a half-read design over the file.
TEST_F(TopologyDocument, FailingReadersLeaveAnEmptyUnnamedDesign) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nDevicename=R\r\nSeries=2500\r\n"
         "Model=2501\r\nEthernet= 1\r\nypos= 1\r\n",
         "There was an error loading the Routers from the file:\r\n"
         "[Router1] xpos (line 3): missing; the designer needs a position"},
        {"[General]\r\nNumberOfSwitches= 1\r\n[Switch1]\r\nHostname=Switch 1\r\nDevicename=S\r\nypos= 1\r\n",
         "There was an error loading the switches:\r\n[Switch1] xpos (line 3): missing; the designer needs a position"},
        {"[General]\r\nNumberOfPCs= 1\r\n[PC1]\r\nName=PC 1\r\nDevicename=P\r\nxpos= 1\r\nypos= west\r\n",
         "There was an error loading the PC's:\r\n[PC1] ypos (line 7): "},
        // A bad connector costs only itself (see the damaged files below).
    };
    for (const auto& c : cases) {
        boxes.clear();
        open(put("bad.top", c.file));
        ASSERT_FALSE(boxes.shown().empty()) << c.message;
        // The message names the section, key and line the reader stopped at.
        EXPECT_EQ(boxes.shown().back().text.rfind(c.message, 0), 0u) << boxes.shown().back().text;
        // The title is read from the same last box as the text, so a further box shown after the
        // error would make both checks fail.
        EXPECT_EQ(boxes.shown().back().title, "Error");
        EXPECT_EQ(design->Device_Count, 0);
        EXPECT_EQ(design->Topology_File_Name, "");
        // The router's picture must be hidden as well, since the reader may have begun on the
        // device before it stopped.
        EXPECT_FALSE(design->Canvas.imgRouter1[0].Visible);
    }
}

// Covers a file in a folder named Classroom, the return of the scroll bars on opening, and the
// same file seen in a viewer.
TEST_F(TopologyDocument, ClassroomFilesDisableSaveAndScrolledCanvasesReturnHome) {
    main.Canvas_Scroll_Width = 10000;
    main.Canvas_Scroll_Height = 8000;
    // Setting the value and calling the change routine together imitate a user moving the bar; the
    // routine is what records the last value.
    main.Hscroll_Value = 50;
    main.Hscroll_Change();
    main.Vscroll_Value = 300;
    main.Vscroll_Change();
    // Makes sure the canvas really was scrolled, because the zero checks after opening would
    // otherwise prove nothing.
    ASSERT_NE(main.Last_Hscroll_Value, 0);
    open(put("Classroom/lab.top", source_topology("sample.top")));
    EXPECT_EQ(main.Last_Hscroll_Value, 0);
    EXPECT_EQ(main.Last_Vscroll_Value, 0);
    // The bars went home before the devices were placed: they lie where the file puts them.
    EXPECT_EQ(design->Canvas.imgRouter1[0].Left, 4935);
    // A load that placed devices before resetting the bars would leave them displaced by the
    // scrolled distance.
    EXPECT_EQ(design->Canvas.imgRouter1[0].Top, 1485);
    EXPECT_EQ(main.Hscroll_Value, 0);
    EXPECT_EQ(main.Vscroll_Value, 0);
    // Only Save is barred. Save As stays available, so the user can keep a copy elsewhere.
    EXPECT_FALSE(main.menu("mnuSave")->Enabled);
    EXPECT_TRUE(main.menu("mnuSaveAs")->Enabled);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "You will not be permitted to edit this topology file.");
    EXPECT_EQ(boxes.shown()[0].title, "Classroom Topology Notice");
    // Opening asks to save the design on the canvas first, as File New does.
    boxes.clear();
    boxes.queue_answer(MessageResult::No);
    open(put("plain.top", source_topology("sample.top")));
    EXPECT_EQ(boxes.shown()[0].text, text(designer::Open_Save_Question_Text));
    // The ban belongs to the file and not to the session: an ordinary file switches Save on again.
    EXPECT_TRUE(main.menu("mnuSave")->Enabled);
    // In a viewer no notice shows, and the devices move into the palette's place.
    design->File_Mode = -1;
    boxes.clear();
    boxes.queue_answer(MessageResult::No);
    open(put("Classroom/lab.top", source_topology("sample.top")));
    // The one box is the save question, so the classroom notice is absent.
    EXPECT_EQ(boxes.shown().size(), 1u);
    // The picture moves left by the palette's 3280, to 1655, while the stored xpos stays at 4935.
    // Writing the shifted value back would move the device with each viewing.
    EXPECT_EQ(design->Canvas.imgRouter1[0].Left, 4935 - 3280);
    EXPECT_EQ(design->Routers[1].xpos, 4935);
}

// Printing is checked as a list of operations, without a page being drawn: heading, order of lines
// and pictures, their positions, and the number of copies.
TEST_F(TopologyDocument, PrintingRecordsTheCanvasAsPageOperations) {
    open(put("sample.top", source_topology("sample.top")));
    // Landscape, three copies.
    printer.choice = {2, 3};
    ASSERT_EQ(document.Print_Topology(), designer::Print_Printed);
    EXPECT_EQ(printer.titles, std::vector<std::string>{"Print Topology"});
    const auto& ops = printer.printed;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].Text, "sample.top - 15/12/2026");
    EXPECT_TRUE(ops[0].Underline);
    // Start plus half the width gives the centre: 6350 + 1150 = 7500 for the 23-character heading.
    EXPECT_EQ(ops[0].X + 100 * ops[0].Text.size() / 2, 7500u);
    int pages = 0, first_picture = -1, last_line = -1;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].What == designer::Print_Op::Kind::New_Page) ++pages;
        // Once a new page begins, lines and pictures are ignored. The copies that follow start
        // with lines again and would spoil the order check.
        if (pages > 0) continue;
        if (ops[i].What == designer::Print_Op::Kind::Picture && first_picture < 0) first_picture = static_cast<int>(i);
        if (ops[i].What == designer::Print_Op::Kind::Line) last_line = static_cast<int>(i);
    }
    // New_Page stands between copies, so three copies need two of them.
    EXPECT_EQ(pages, 2);
    // Later operations paint over earlier ones. With all lines first, the device pictures cover
    // the line ends, as they do on the canvas.
    EXPECT_LT(last_line, first_picture);
    // The canvas place 4935, 1485 becomes 1635, 1785 on the page: 3300 to the left and 300 down,
    // below the heading.
    EXPECT_EQ(ops[static_cast<std::size_t>(first_picture)].X, 4935 - 3300);
    EXPECT_EQ(ops[static_cast<std::size_t>(first_picture)].Y, 1485 + 300);

    printer.choice = {1, 1};
    document.Print_Topology();
    // In portrait the centre is 5750, so the same heading starts at 4600.
    EXPECT_EQ(printer.printed[0].X + 100 * printer.printed[0].Text.size() / 2, 5750u);

    // An empty canvas: the message after OK, nothing after Cancel.
    boxes.queue_answer(MessageResult::No);
    main.mnuNew_Click();
    boxes.clear();
    // An empty design is noticed only after the print dialog has been accepted, which is why
    // cancelling below brings no message.
    main.mnuPrint_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Please draw or load a topology");
    printer.cancel = true;
    boxes.clear();
    main.mnuPrint_Click();
    EXPECT_TRUE(boxes.shown().empty());
}

// Every line and picture of the first page, against the canvas: shifted left
// 3300 outside a viewer, unshifted in one, and 300 down; cloud member lines yellow.
TEST_F(TopologyDocument, PrintedLinesAndPicturesKeepTheCanvasPlaces) {
    const struct {
        int16_t file_mode;
        double shift;
    } cases[] = {{0, 3300}, {-1, 0}};
    for (const auto& c : cases) {
        // The mode is set before opening because it decides where the devices are placed, and
        // again how far printing shifts them. In a viewer both leave out the palette's width.
        design->File_Mode = c.file_mode;
        boxes.queue_answer(MessageResult::No);
        open(put("wan.top", wan_design));
        ASSERT_EQ(design->Connection_Count, 2);
        printer.choice = {2, 1};
        ASSERT_EQ(document.Print_Topology(), designer::Print_Printed);
        // Sorted by kind with their order kept, so the comparisons below cover the sequence as
        // well as the places.
        std::vector<designer::Print_Op> lines, pictures;
        for (const designer::Print_Op& op : printer.printed) {
            if (op.What == designer::Print_Op::Kind::Line) lines.push_back(op);
            if (op.What == designer::Print_Op::Kind::Picture) pictures.push_back(op);
        }
        const designer::Canvas_Model& canvas = design->Canvas;
        std::vector<designer::Print_Op> expected_lines;
        int yellow = 0;
        // Rebuilds the expected operations from the canvas lines; these fill the array from 0, so
        // the first hidden one ends the list.
        for (int i = 0; i <= 600 && canvas.LineArray[i].Visible; ++i) {
            const designer::Canvas_Line& l = canvas.LineArray[i];
            designer::Print_Op op;
            op.What = designer::Print_Op::Kind::Line;
            // Rounded to the nearest whole number and narrowed to 16 bits, as the operations hold
            // it. Cutting off the fraction instead could differ by one unit.
            op.X = static_cast<int16_t>(std::nearbyint(l.X1 - c.shift));
            op.Y = static_cast<int16_t>(std::nearbyint(l.Y1 + 300));
            op.X2 = static_cast<int16_t>(std::nearbyint(l.X2 - c.shift));
            op.Y2 = static_cast<int16_t>(std::nearbyint(l.Y2 + 300));
            // White lines would not show on paper. With red in the lowest byte, 0xFFFF is full red
            // and green without blue, which is yellow; other colours pass unchanged.
            op.Color = l.Color == 0xFFFFFF ? 0xFFFF : l.Color;
            op.Line_Width = 8;
            // Counted from the canvas colour, before the replacement, to be sure that the design
            // contains lines for which the rule matters.
            if (l.Color == 0xFFFFFF) ++yellow;
            expected_lines.push_back(op);
        }
        EXPECT_EQ(yellow, 3) << c.file_mode;  // the cloud's three members
        EXPECT_EQ(lines, expected_lines) << c.file_mode;
        std::vector<std::pair<int, int>> placed, expected;
        for (const designer::Print_Op& op : pictures) placed.emplace_back(op.X, op.Y);
        // Routers come before clouds, the order in which they are printed. This design has no
        // switches or stations, so these two loops cover its pictures.
        for (int i = 0; i <= 200 && canvas.imgRouter1[i].Visible; ++i)
            expected.emplace_back(std::nearbyint(canvas.imgRouter1[i].Left - c.shift),
                                  std::nearbyint(canvas.imgRouter1[i].Top + 300));
        for (int i = 0; i <= 10 && canvas.imgFrame[i].Visible; ++i)
            expected.emplace_back(std::nearbyint(canvas.imgFrame[i].Left - c.shift),
                                  std::nearbyint(canvas.imgFrame[i].Top + 300));
        // Three routers and one cloud.
        EXPECT_EQ(placed.size(), 4u);
        EXPECT_EQ(placed, expected) << c.file_mode;
        ASSERT_FALSE(pictures.empty());
        // Clouds are printed last, and their picture is named by the word cloud.
        EXPECT_EQ(pictures.back().Text, "cloud");
    }
}

// Walks through the hand-off to the simulator: refusal, Cancel, nobody taking the file, a missing
// program, starting it, a running simulator, a load.ini that is a link, and a copy that cannot be
// written. The steps share files and clock state, so their order matters.
TEST_F(TopologyDocument, HandOffWritesLoadIniAndOffersToStartTheSimulator) {
    // The window's half-second tick counter runs on the manual timer.
    ASSERT_TRUE(main.Form_Load(""));
    ASSERT_TRUE(main.Timer1_Enabled());
    // The hand-off copy's full path. Each round below expects the same name, so the fixture's
    // clock must not move on between them.
    const std::string temporary = (folders.home() / "202615121305.top").string();
    // No devices, one device, or two devices without a link: refused, nothing written.
    const char* const router = "Series=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\nxpos= 4000\r\nypos= 100\r\n";
    // An empty entry stands for File New. The others hold one router alone, and two routers
    // without a link.
    const std::string refused[] = {
        "",
        std::string("[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nDevicename=A\r\n") + router,
        std::string("[General]\r\nNumberOfRouters= 2\r\n[Router1]\r\nHostname=Router 1\r\nDevicename=A\r\n") +
            router + "[Router2]\r\nHostname=Router 2\r\nDevicename=B\r\n" + router,
    };
    for (const std::string& file : refused) {
        // Cleared once before opening and once after it, so the only box left to count is the
        // refusal itself.
        boxes.clear();
        boxes.queue_answer(MessageResult::No);  // the design on the canvas is not saved
        if (file.empty())
            main.mnuNew_Click();
        else
            open(put("refused.top", file));
        boxes.clear();
        main.run_menu("mnuFile_LoadStrovan");
        ASSERT_EQ(boxes.shown().size(), 1u) << file;
        EXPECT_EQ(boxes.shown()[0].text, text(259));
        EXPECT_EQ(boxes.shown()[0].title, text(260));
        EXPECT_FALSE(document.Load_Ini_Pending());
        // The refusal has to come before the copy is written, or a stray file would remain in the
        // data folder.
        EXPECT_FALSE(fs::exists(temporary));
    }

    boxes.queue_answer(MessageResult::No);
    open(put("sample.top", source_topology("sample.top")));
    // Cancel at the announcement writes nothing.
    boxes.clear();
    // The answer to the announcement, which is shown before anything is written; the absence of
    // the copy confirms that order.
    boxes.queue_answer(MessageResult::Cancel);
    document.Load_Into_Strovan();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(document.Load_Ini_Pending());
    // An existing load.ini with another setting. The hand-off has to add its own entry without
    // dropping this one.
    put("load.ini", "[General]\r\nLoadNWC=/labs/set.nwc\r\n");
    // Nobody takes it: text 262 after three ticks and 5 s; No beeps and load.ini keeps LoadNWC.
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    // Answers are used in order: Ok for the announcement, No for the offer to start the simulator.
    boxes.queue_answer(MessageResult::No);
    // Two clocks and a counter are noted first, because the wait has two parts: ticks of the
    // window's timer on the manual timer, and a span on the fake clock.
    const int64_t start = fake_clock.now;
    const int64_t ticked_from = timers.now_ms();
    const int16_t ticks = main.Timer1_Ticks;
    document.Load_Into_Strovan();
    // Three ticks at half a second each account for the 1500 ms on the manual timer.
    EXPECT_GE(main.Timer1_Ticks - ticks, 3);
    EXPECT_GE(timers.now_ms() - ticked_from, 1500);
    EXPECT_GE(fake_clock.now - start, 5000);
    // The upper bound keeps the checking interval short: the wait may pass its five seconds by
    // less than 200 ms.
    EXPECT_LT(fake_clock.now - start, 5200);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, text(261));
    EXPECT_EQ(boxes.shown()[1].text, text(262));
    EXPECT_EQ(boxes.shown()[1].title, text(260));
    EXPECT_EQ(beeps, 1);
    // After No the entry stays in load.ini, so a simulator started later can still find the
    // design.
    EXPECT_EQ(designer::Read_Ini_Value("General", "Top", document.load_ini_path().string()), temporary);
    EXPECT_EQ(designer::Read_Ini_Value("General", "LoadNWC", document.load_ini_path().string()), "/labs/set.nwc");
    EXPECT_EQ(read_file(temporary), source_topology("sample.top"));
    // The hand-off copy is not the user's document: the design still is the file
    // its title names, and File Save and the printout keep to it.
    const std::string sample = (folders.home() / "sample.top").string();
    EXPECT_EQ(design->Topology_File_Name, sample);
    // Both files are deleted so that the save shows which one it writes. Only the user's own file
    // may come back.
    fs::remove(sample);
    fs::remove(temporary);
    std::string save_name = design->Topology_File_Name;
    EXPECT_TRUE(document.Save_Topology(0, save_name, -1));
    EXPECT_EQ(read_file(sample), source_topology("sample.top"));
    EXPECT_FALSE(fs::exists(temporary));

    // Yes without the simulator's program: text 257 titled 258.
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    boxes.queue_answer(MessageResult::Yes);
    document.Load_Into_Strovan();
    EXPECT_EQ(boxes.shown().back().text, text(257));
    EXPECT_EQ(boxes.shown().back().title, text(258));
    // The missing program is noticed before a start is attempted; the starter has no record of
    // one.
    EXPECT_TRUE(processes.started().empty());

    // Yes with the simulator in the program folder starts it, without arguments, there.
    write_file(program_folder() / "strovan", "#!/bin/sh\n");
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    boxes.queue_answer(MessageResult::Yes);
    document.Load_Into_Strovan();
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The earlier rounds started nothing, so the single entry belongs to this one. The program is
    // named by its full path.
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, (program_folder() / "strovan").string());
    EXPECT_TRUE(processes.started()[0].arguments.empty());

    // A running simulator takes it within the wait: no question.
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    // The file disappears 900 ms into the simulated wait, well inside the five seconds. The
    // designer must notice and end without asking; a second box would mean that it waited on
    // regardless.
    fake_clock.take_at = fake_clock.now + 900;
    document.Load_Into_Strovan();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(document.Load_Ini_Pending());

    // A load.ini that is a link to another file: the link is replaced, the file it named stays.
    const fs::path elsewhere = put("elsewhere.ini", "[General]\r\nTop=mine\r\n");
    // Creating the link fails if something already has that name. It works here because the
    // simulator in the previous step took load.ini away.
    fs::create_symlink(elsewhere, document.load_ini_path());
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    boxes.queue_answer(MessageResult::No);
    // Switched off again; the time set earlier has already passed, so the next sleep would
    // otherwise remove the file.
    fake_clock.take_at = -1;
    document.Load_Into_Strovan();
    EXPECT_EQ(read_file(elsewhere), "[General]\r\nTop=mine\r\n");
    // Writing through the link would have changed elsewhere.ini. The link has to give way to an
    // ordinary file of its own.
    EXPECT_FALSE(fs::is_symlink(document.load_ini_path()));
    EXPECT_EQ(designer::Read_Ini_Value("General", "Top", document.load_ini_path().string()), temporary);
    // Cleared away so that the last check, that no load.ini is pending, speaks about the failed
    // hand-off alone.
    fs::remove(document.load_ini_path());

    // A design that cannot be written is never announced: a message, no load.ini.
    fs::remove(temporary);
    // A folder with the copy's name makes writing it fail for any user, including an administrator
    // whom file permissions would not stop.
    fs::create_directories(temporary);
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    document.Load_Into_Strovan();
    // The announcement and then the save error. As the copy failed, load.ini must not be written,
    // or it would point the simulator at a design that is not there.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].text.find("could not be saved"), std::string::npos);
    EXPECT_FALSE(document.Load_Ini_Pending());
}

// Checks the two halves of the DCE text against each other: reading a list sets marks on ports,
// and making a list writes the marks out again. Some inputs shrink on the way.
TEST(TopologyDceLists, MakeAndReadAgree) {
    auto design = designer::make_design();
    designer::Designer_Router& r = design->Routers[1];
    // The router has two serial ports of its own, plus four in slot 1. These sizes decide which
    // slot/port pairs are printed.
    r.Serial_Count = 2;
    r.Slot_Count = 2;
    r.Slots[1].Serial_Count = 4;
    design->Router_Count = 1;
    // No marks give an empty text, not a list of zeros.
    EXPECT_EQ(designer::Make_DCE_List(*design, 1), "");
    // An empty item ends the reading without an error: 0/1,,1/3 keeps 0/1 and drops the rest. Slot
    // 5 and port 17 lie out of range and fail, while x is accepted and marks nothing.
    const struct {
        const char* list;
        bool ok;
        const char* made;
    } cases[] = {{"0/0,0/1", true, "0/0,0/1"}, {"1/3", true, "1/3"}, {"0/1,,1/3", true, "0/1"},
                 {"5/0", false, ""},         {"0/17", false, ""},  {"x", true, ""}};
    for (const auto& c : cases) {
        // Marks are added to whatever is there, so each case starts from a clean set.
        r.Ports.Dce_Ends.clear();
        EXPECT_EQ(designer::Read_DCE_List(*design, 1, c.list), c.ok) << c.list;
        EXPECT_EQ(designer::Make_DCE_List(*design, 1), c.made) << c.list;
    }
}

namespace {

// Design L: three routers with Ethernet, serial and BRI ports, a switch, two
// Ethernet links, a serial link, an ISDN link and a three-member cloud, made
// through the calls the connection dialogs make.
class DesignerLinksHandoff : public TopologyDocument {
protected:
    // Does by hand what dropping and configuring a router does. The port counts go into the shared
    // template and the router is made current, and only then does Set_Connection_Arrays build the
    // port arrays. Called earlier, it would work with the previous device's counts or on the wrong
    // router.
    int add_router(int n, float x, float y) {
        const int i = design->add_device(designer::Device_Kind::Router, x, y);
        designer::Designer_Router& r = design->Routers[i];
        r.Devicename = "R" + std::to_string(n);
        r.Series = "2500";
        r.Model = "2503";
        r.xpos = static_cast<int16_t>(x);
        r.ypos = static_cast<int16_t>(y);
        // The template is shared by all devices, so every count is written, zeros included; what
        // one device leaves there would otherwise reach the next.
        design->Router_Template.Ethernet_Count = 1;
        design->Router_Template.Serial_Count = 2;
        design->Router_Template.Bri_Count = 1;
        design->Router_Template.FastEthernet_Count = design->Router_Template.GigabitEthernet_Count = 0;
        design->Router_Template.Token_Count = 0;
        design->Current_Router = static_cast<int16_t>(i);
        designer::Set_Connection_Arrays(*design, true);
        // Devices count from 1 and their pictures and labels from 0, hence i - 1.
        show(design->Canvas.imgRouter1[i - 1], design->Canvas.lblHostName[i - 1], r.Devicename, x, y);
        return i;
    }
    // The same sequence for a switch, with Current_Switch set and false passed to say that the
    // arrays are not a router's. Its counts replace the router counts left in the template.
    void add_switch(float x, float y) {
        const int i = design->add_device(designer::Device_Kind::Switch, x, y);
        designer::Designer_Switch& s = design->Switches[i];
        s.Devicename = "SW1";
        s.Series = "2900";
        s.Model = "2950";
        s.xpos = static_cast<int16_t>(x);
        s.ypos = static_cast<int16_t>(y);
        design->Router_Template.Ethernet_Count = design->Router_Template.Serial_Count = 0;
        design->Router_Template.Bri_Count = 0;
        design->Router_Template.FastEthernet_Count = 12;
        design->Router_Template.GigabitEthernet_Count = 2;
        design->Current_Switch = static_cast<int16_t>(i);
        designer::Set_Connection_Arrays(*design, false);
        show(design->Canvas.imgSwitch1[i - 1], design->Canvas.lblSwitchName[i - 1], s.Devicename, x, y);
    }
    // Makes a picture and its label visible and gives the picture a place and a size of 720 by
    // 720. Link drawing needs that size to find a device's centre, and nothing has loaded a real
    // picture here.
    static void show(designer::Canvas_Control& image, designer::Canvas_Control& label, const std::string& caption,
                     float x, float y) {
        image.Visible = label.Visible = true;
        image.Left = x;
        image.Top = y;
        image.Width = image.Height = 720;
        label.Caption = caption;
    }
    // Reserves the next connection record, makes it current, fills in both ends as the dialog
    // would and calls the routine for the kind. Anything other than Ethernet or Serial is treated
    // as ISDN. The count goes up before the link is made and stays up if it fails, so callers
    // assert the result.
    bool link(const char* kind, const char* from, const char* from_port, const char* to, const char* to_port) {
        links.Current_Connection = ++design->Connection_Count;
        links.Pending_Link = {from, from_port, "0", to, to_port, "0"};
        if (std::string(kind) == "Ethernet") return links.Make_Ethernet_Connection();
        if (std::string(kind) == "Serial") return links.Make_Serial_Connection();
        designer::Connection_Record& c = links.Connections[links.Current_Connection];
        // The switch type, dial numbers and SPIDs go into the record before the link is made. The
        // second SPID of each end is left out and must be saved as an empty value.
        c.IsdnSwitchType = "basic-ni";
        c.Dev1Dial1 = "7782001";
        c.Dev1Spid1 = "32177820010100";
        c.Dev2Dial1 = "7782002";
        c.Dev2Spid1 = "32177820020100";
        return links.Make_Bri_Connection();
    }
    // The order of the calls fixes the numbers in the saved file: two Ethernet links, then serial,
    // ISDN and the cloud as Connector1 to Connector5. Devices come first because the links refer
    // to them by host name.
    void build() {
        add_router(1, 4000, 500);
        add_router(2, 8000, 500);
        add_router(3, 6000, 4000);
        add_switch(6000, 2000);
        ASSERT_TRUE(link("Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/1"));
        ASSERT_TRUE(link("Ethernet", "Router 2", "Ethernet 0", "Switch 1", "Fast Ethernet 0/2"));
        ASSERT_TRUE(link("Serial", "Router 1", "Serial 1", "Router 2", "Serial 1"));
        ASSERT_TRUE(link("BRI", "Router 1", "Bri 0", "Router 2", "Bri 0"));
        // The cloud dialog places the cloud, then makes it.
        designer::Canvas_Control& picture = design->Canvas.imgFrame[0];
        picture.Visible = true;
        picture.Left = 6000, picture.Top = 3000, picture.Width = 720, picture.Height = 720;
        designer::Canvas_Control& label = design->Canvas.lblframe[0];
        label.Visible = true;
        label.Left = 5640, label.Top = 3480, label.Width = 1000, label.Height = 250;
        label.Caption = "Frame 1";
        // A cloud is not created through add_device here, so its entry in the device table is
        // written by hand, under its caption.
        ++design->Device_Count;
        design->Device_Table[design->Device_Count] = {"Frame 1", 6000, 3000};
        links.Current_Connection = ++design->Connection_Count;
        designer::Connection_Record& cloud = links.Connections[links.Current_Connection];
        // The hundreds digit is the member's own number and the last digit its partner's: 102
        // leads from member 1 to member 2. The diagonal stays 0, as no member connects to itself.
        const int dlci[3][3] = {{0, 102, 103}, {201, 0, 203}, {301, 302, 0}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) cloud.DLCI[r + 1][c + 1] = static_cast<int16_t>(dlci[r][c]);
        // Each router joins through Serial 0, which is still free because the serial link above
        // uses Serial 1 on both of its routers.
        std::vector<std::string> names{"Router 1", "Router 2", "Router 3"}, ports(3, "Serial 0"), member_slots(3, "");
        ASSERT_TRUE(links.Make_Frame_Relay_Connection(3, names, ports, member_slots, 0));
    }
    // Lies beside the built folder and not in the fixture's temporary one, so the files written
    // there remain after the test.
    static fs::path samples() { return built_folder.parent_path() / "designer-samples"; }
};

}  // namespace

// Links made through the dialogs' calls are saved, and the exact text of each connector is
// checked. The file is then opened, saved again and compared, and the second copy is handed to the
// check over Telnet.
TEST_F(DesignerLinksHandoff, DesignLSavesReopensAndAnswersOverTelnet) {
    build();
    fs::create_directories(samples());
    const std::string made = save(samples() / "links-made.top");
    const topology::TopologyFile file = topology::read_topology_text(made);
    EXPECT_NE(made.find("NumberOfConnectors= 5\r\n"), std::string::npos);
    // The chooser always picks the second end. The serial link runs from Router 1 to Router 2 on
    // Serial 1, so slot 0, port 1 of Router 2 is marked and Router 1 has none.
    EXPECT_EQ(file.document.value("Router2", "DCE"), "0/1");
    EXPECT_EQ(file.document.value("Router1", "DCE"), "");
    // The caption is put together from both ends: R1 and E0 for Router 1 Ethernet 0, then S1 and
    // EFast0/1 for Switch 1 Fast Ethernet 0/1.
    EXPECT_NE(made.find("[Connector1]\r\ndev1name=Router 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\n"
                        "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=R1E0-S1EFast0/1\r\n"),
              std::string::npos);
    EXPECT_NE(made.find("caption=R2E0-S1EFast0/2\r\n"), std::string::npos);
    // The next section's heading is part of the expected text, which proves that nothing follows
    // the caption of a serial link.
    EXPECT_NE(made.find("[Connector3]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 1\r\n"
                        "connectortype=Serial\r\ndev2interface=Serial 1\r\ncaption=R1S1-R2S1\r\n[Connector4]"),
              std::string::npos);
    EXPECT_NE(made.find("dev1interface=Bri 0\r\nconnectortype=BRI\r\ndev2interface=Bri 0\r\ncaption=R1B0-R2B0\r\n"
                        "ToolTip=R1B0-R2B0\r\nIsdnSwitchType=basic-ni\r\nDev1Dial1=7782001\r\n"
                        "Dev1Spid1=32177820010100\r\nDev1Spid2=\r\nDev2Dial1=7782002\r\nDev2Spid1=32177820020100\r\n"
                        "Dev2Spid2=\r\n"),
              std::string::npos);
    std::string zero_rows;
    // Rows for members 4 to 8 are written although the cloud has three; a saved cloud has eight
    // rows of eight values.
    for (int r = 4; r <= 8; ++r) zero_rows += "Line" + std::to_string(r) + "=0, 0, 0, 0, 0, 0, 0, 0, \r\n";
    EXPECT_NE(made.find("[Connector5]\r\nConnectorType=FrameRelay\r\ncaption=Frame 1\r\nNumOfDevices=3\r\n"
                        "xpos=6000\r\nypos=3000\r\ndev1name=Router 1\r\ndev1interface=Serial 0\r\n"
                        "dev2name=Router 2\r\ndev2interface=Serial 0\r\ndev3name=Router 3\r\n"
                        "dev3interface=Serial 0\r\n"
                        "Line1=0, 102, 103, 0, 0, 0, 0, 0, \r\nLine2=201, 0, 203, 0, 0, 0, 0, 0, \r\n"
                        "Line3=301, 302, 0, 0, 0, 0, 0, 0, \r\n" +
                        zero_rows),
              std::string::npos);
    EXPECT_NE(made.find("ypos= 4000\r\nDCE=\r\n"), std::string::npos);  // Router 3's, the last router

    boxes.queue_answer(MessageResult::No);
    open(samples() / "links-made.top");
    EXPECT_EQ(design->Connection_Count, 5);
    const std::string reopened = save(samples() / "links-reopened.top");
    // Links built by hand and links read from the file must give the same bytes, or a design would
    // change by merely being opened and saved.
    EXPECT_EQ(reopened, made);
    design_l::Check_Design_L_Over_Telnet(samples() / "links-reopened.top");
}

// The real designer as a viewer of design L draws its Ethernet links blue, the
// serial link black, the ISDN link red and the cloud's member lines white.
TEST_F(DesignerLinksHandoff, TheViewerPictureShowsEachKindOfLinkInItsColour) {
    // Lays the design out in this process to learn where each line belongs, then starts the real
    // program on the same file and looks for those lines in its screenshot.
    build();
    const fs::path made = folders.home() / "links-made.top";
    save(made);
    boxes.queue_answer(MessageResult::No);
    open(made);
    const fs::path reopened = folders.home() / "links-reopened.top";
    save(reopened);
    // The lines where the viewer puts them.
    boxes.queue_answer(MessageResult::No);
    // Has to be set before opening, so that the lines are placed as in a viewer, without the
    // palette's width.
    design->File_Mode = -1;
    open(reopened);
    std::vector<designer::Canvas_Line> lines;
    for (int i = 0; i <= 600; ++i)
        if (design->Canvas.LineArray[i].Visible) lines.push_back(design->Canvas.LineArray[i]);
    // Two Ethernet links, one serial, one ISDN and three cloud members.
    ASSERT_EQ(lines.size(), 7u);
    std::map<QRgb, int> kinds;
    // Counts lines by screen colour, after the conversion from the canvas number, in which red is
    // the lowest byte.
    for (const designer::Canvas_Line& line : lines) ++kinds[Screen_Colour(line.Color).rgb()];
    EXPECT_EQ(kinds, (std::map<QRgb, int>{{QColor(Qt::blue).rgb(), 2}, {QColor(Qt::black).rgb(), 1},
                                          {QColor(Qt::red).rgb(), 1}, {QColor(Qt::white).rgb(), 3}}));

    fs::create_directories(samples());
    const fs::path picture = samples() / "links-reopened.png";
    // The samples folder outlives the test, so an older picture could be there and end the wait
    // below at once.
    fs::remove(picture);
    QProcess viewer;
    QProcessEnvironment env = e2e::headless_environment();
    // The viewer reads from this variable where to put its screenshot.
    env.insert("TESSELT_SCREENSHOT", QString::fromStdString(picture.string()));
    viewer.setProcessEnvironment(env);
    viewer.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    viewer.setWorkingDirectory(QString::fromStdString(folders.home().string()));
    viewer.start(QString::fromStdString((built_folder / "topocraft").string()),
                 {QString::fromStdString(reopened.string())});
    ASSERT_TRUE(viewer.waitForStarted(e2e::start_timeout_ms));
    // Waits until the picture can be decoded and does not stop at its mere existence, since a file
    // that is still being written gives a null image.
    const bool written = QTest::qWaitFor(
        [&] { return fs::exists(picture) && !QImage(QString::fromStdString(picture.string())).isNull(); },
        e2e::start_timeout_ms);
    viewer.terminate();  // a termination signal closes without the question
    if (!viewer.waitForFinished(e2e::end_timeout_ms)) e2e::end_if_running(viewer);
    // Checked only after the viewer has been closed, because ASSERT leaves the test at once and
    // would skip the orderly ending above.
    ASSERT_TRUE(written);

    const QImage shot(QString::fromStdString(picture.string()));
    // The screenshot shows the window with its frame parts around the canvas, so the canvas
    // position in it is first found by fitting the known lines within these limits.
    const QPoint offset = Canvas_Offset(shot, lines, {-60, 0}, {60, 120});
    // Each line must have its own colour along at least 60 percent of its length; the message
    // prints the line and the offset, which tells a wrong colour from a wrong position.
    for (const designer::Canvas_Line& line : lines)
        EXPECT_GE(Line_Colour_Share(shot, line, Screen_Colour(line.Color), offset), 0.6)
            << std::hex << line.Color << std::dec << " " << line.X1 << "," << line.Y1 << " " << line.X2 << ","
            << line.Y2 << " at " << offset.x() << "," << offset.y();
}

// Takes the recorded operations of one copy and draws them with the Qt printer code into a file,
// joining the two halves that the other print tests check apart.
TEST_F(TopologyDocument, PageOperationsRenderOnePagePerCopyIntoAPdf) {
    // QPrinter, like the widgets, needs the Qt application object first.
    widgets_app();
    open(put("sample.top", source_topology("sample.top")));
    printer.choice = {2, 1};
    ASSERT_EQ(document.Print_Topology(), designer::Print_Printed);
    const fs::path pdf = folders.home() / "print.pdf";
    QPrinter qt_printer(QPrinter::HighResolution);
    qt_printer.setOutputFormat(QPrinter::PdfFormat);
    qt_printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // Matches orientation 2 in the choice above, for which the operations were laid out.
    qt_printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(designer::Qt_Printer_Service::render(qt_printer, printer.printed));
    const std::string bytes = read_file(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    // The page tree of a PDF states its number of pages as /Count.
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
}

// Without an installed printer, OK in the real print dialog writes the PDF the
// service falls back to: three copies, three pages.
TEST_F(TopologyDocument, ThePrintDialogWithoutPrintersWritesThePdf) {
    widgets_app();
    // With a printer installed, accepting the dialog would send pages to it instead of the file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    open(put("sample.top", source_topology("sample.top")));
    const fs::path pdf = folders.home() / "Topology.pdf";
    designer::Qt_Printer_Service service(nullptr, QString::fromStdString(pdf.string()));
    // Queued before choose() is called, because the dialog blocks until it is closed. The timer
    // fires inside the dialog's own event loop, where the dialog is the active modal window and
    // can be accepted.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    const std::optional<designer::Print_Choice> choice = service.choose("Print Topology");
    ASSERT_TRUE(choice);
    // The page content comes from the recording printer with its own three copies; of the real
    // dialog's choice only the orientation is passed on.
    printer.choice = {2, 3};
    ASSERT_EQ(document.Print_Topology(), designer::Print_Printed);
    platform::ScriptedMessageBoxes told;
    // Redirects boxes shown through the global entry, which the Qt printer service uses, to a
    // local script. It has to be reset before told goes out of scope, or the global pointer would
    // dangle.
    platform::set_message_boxes(&told);
    ASSERT_TRUE(service.print(choice->Orientation, printer.printed));
    const std::string bytes = read_file(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/Count 3"), std::string::npos);
    // The user did not choose a file, so one message has to say where the printout went.
    ASSERT_EQ(told.shown().size(), 1u);
    EXPECT_NE(told.shown()[0].text.find(pdf.string()), std::string::npos) << told.shown()[0].text;

    // A second printout keeps the first and goes beside it, and says so.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    // The same service object is asked again, so it has to notice that its file name is already
    // taken.
    ASSERT_TRUE(service.choose("Print Topology"));
    printer.choice = {2, 1};
    ASSERT_EQ(document.Print_Topology(), designer::Print_Printed);
    ASSERT_TRUE(service.print(choice->Orientation, printer.printed));
    platform::set_message_boxes(nullptr);
    const fs::path second = folders.home() / "Topology 2.pdf";
    // After the second print, pdf_file() names the new file, not the one given at construction.
    EXPECT_EQ(service.pdf_file().toStdString(), second.string());
    // Three pages here and one in the second file show that the first was neither overwritten nor
    // extended.
    EXPECT_NE(read_file(pdf).find("/Count 3"), std::string::npos);
    EXPECT_NE(read_file(second).find("/Count 1"), std::string::npos);
    ASSERT_EQ(told.shown().size(), 2u);
    EXPECT_NE(told.shown()[1].text.find(second.string()), std::string::npos) << told.shown()[1].text;
}

// The File menu over the built program folder: Open of the shipped sample,
// Save As, Print into a PDF and the recent files after opening six labs.
TEST_F(TopologyDocument, TopocraftTopologyFilesThroughTheFileMenu) {
    // Private: the end-to-end suite leaves its own copies in the samples folder.
    const fs::path files = folders.home() / "files";
    // Created beforehand because the Save As below goes through the menu, without the save()
    // helper that makes missing folders.
    fs::create_directories(files);
    dialogs.queue_answer((built_folder / "sample.top").string());
    ASSERT_TRUE(main.run_menu("mnuOpen"));
    EXPECT_EQ(dialogs.shown()[0].title, "Open Topology");
    EXPECT_EQ(dialogs.shown()[0].pattern, "*.top");
    // Open also offers all files, which the Save As dialog does not.
    EXPECT_TRUE(dialogs.shown()[0].all_files);
    EXPECT_EQ(dialogs.shown()[0].start_folder, program_folder());
    EXPECT_EQ(design->Device_Count, 5);
    EXPECT_NE(main.Caption.find("[sample.top]"), std::string::npos);

    const fs::path saved = files / "sample-saved.top";
    // With no file of that name there is no overwrite question, for which no answer is queued.
    fs::remove(saved);
    dialogs.queue_answer(saved.string());
    ASSERT_TRUE(main.run_menu("mnuSaveAs"));
    // Compared with the shipped file itself, so the sample delivered with the program must be in
    // exactly the form the writer gives.
    EXPECT_EQ(read_file(saved), read_file(built_folder / "sample.top"));
    EXPECT_NE(main.Caption.find("[sample-saved.top]"), std::string::npos);

    widgets_app();
    printer.choice = {2, 1};
    ASSERT_TRUE(main.run_menu("mnuPrint"));
    QPrinter qt_printer(QPrinter::HighResolution);
    qt_printer.setOutputFormat(QPrinter::PdfFormat);
    qt_printer.setOutputFileName(QString::fromStdString((files / "print.pdf").string()));
    qt_printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(designer::Qt_Printer_Service::render(qt_printer, printer.printed));

    for (int n = 1; n <= 6; ++n) put("Labs/Lab" + std::to_string(n) + ".top", source_topology("sample.top"));
    // Opening the six files in turn leaves 6, 5, 4, 3, 2, since the list holds five and Lab1 falls
    // off. Opening Lab3 again moves it to the front without a second entry: 3, 6, 5, 4, 2.
    for (int n : {1, 2, 3, 4, 5, 6, 3}) {
        dialogs.queue_answer((folders.home() / "Labs" / ("Lab" + std::to_string(n) + ".top")).string());
        // There is a design on the canvas each time, so each opening asks whether to save it
        // first.
        boxes.queue_answer(MessageResult::No);
        ASSERT_TRUE(main.run_menu("mnuOpen"));
    }
    const char* expected[] = {"/Labs/Lab3.top", "/Labs/Lab6.top", "/Labs/Lab5.top", "/Labs/Lab4.top",
                              "/Labs/Lab2.top"};
    for (int k = 0; k < 5; ++k) {
        const std::string entry = platform::GetSetting("tesselt", "qdesigner", "mru" + std::to_string(k));
        // Only the end of each path is compared, as the folder in front differs from run to run.
        // The length is checked first, because the subtraction below would wrap round for a
        // shorter entry.
        ASSERT_GE(entry.size(), std::string(expected[k]).size());
        EXPECT_EQ(entry.substr(entry.size() - std::string(expected[k]).size()), expected[k]) << k;
    }
    fs::copy_file(platform::settings_path(), files / "settings.ini", fs::copy_options::overwrite_existing);
}

// ---------------------------------------------------------------------------
// Damaged files: each gives a clear message (or none where nothing is wrong with
// what can be used) and leaves a designer that takes new devices.

namespace {

// Two routers with serial ports and a station, placed; no links.
std::string devices(const std::string& general_counts) {
    // The counts come from the caller while the sections stay the same: two routers and a station.
    // A test can so declare more, fewer or unreadable numbers of devices than the file contains.
    return "[General]\r\n" + general_counts +
           "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
           "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nxpos= 3500\r\nypos= 200\r\n"
           "DCE=\r\n"
           "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
           "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nxpos= 6000\r\nypos= 200\r\n"
           "DCE=\r\n"
           "[PC1]\r\nName=PC 1\r\nDevicename=P1\r\nxpos= 3500\r\nypos= 3000\r\n";
}

std::string two_with(int connectors) {
    return devices("NumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= " +
                   std::to_string(connectors) + "\r\n");
}

// One point-to-point connector section. Nothing checks the names or ports, so callers can describe
// impossible links.
std::string link(int n, const char* type, const char* a, const char* ai, const char* b, const char* bi) {
    return "[Connector" + std::to_string(n) + "]\r\nconnectortype=" + type + "\r\ndev1name=" + a +
           "\r\ndev1interface=" + ai + "\r\ndev2name=" + b + "\r\ndev2interface=" + bi + "\r\n";
}

// Only the two rows that a cloud of two uses; the rows for further members are left out.
const char* const dlci_rows =
    "Line1=0, 102, 0, 0, 0, 0, 0, 0, \r\nLine2=201, 0, 0, 0, 0, 0, 0, 0, \r\n";

std::string cloud(int n, const std::string& members, const std::string& rows, const char* position) {
    // Member count, rows and position are passed in as text, so each can be damaged or omitted
    // alone. The two members are fixed to Serial 1 of Routers 1 and 2, and a cloud clashes with
    // any link already on those ports.
    return "[Connector" + std::to_string(n) + "]\r\nConnectorType=FrameRelay\r\ncaption=Cloud A\r\n" + members +
           "dev1name=Router 1\r\ndev1interface=Serial 1\r\ndev2name=Router 2\r\ndev2interface=Serial 1\r\n" + rows +
           position;
}

}  // namespace

// Each case loads a good design, then the damaged file over it, and compares boxes, log and
// counts. At the end it drops a router and a station, because a design that loads but refuses new
// devices would be of no use.
TEST_F(TopologyDocument, DamagedFilesGiveAClearMessageAndAUsableDesigner) {
    // Texts with zero bytes are built with an explicit length, since a plain literal would end at
    // the first zero and the picture case would no longer be one. Message and log are parts to
    // search for, not whole texts.
    const struct Case {
        const char* what;
        std::string file;
        std::string message;      // a part of the one message shown; empty: no message at all
        int routers, stations, links;  // what was read; -1: the previous design stays
        std::string log;          // a part of the error log's new lines; empty: no line
    } cases[] = {
        {"negative device count", devices("NumberOfRouters= -5\r\nNumberOfPCs= 1\r\n"), "", 0, 1, 0, ""},
        {"negative connector count", two_with(-3) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0"),
         "", 2, 1, 0, ""},
        {"connector naming a missing device",
         two_with(2) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 9", "Ethernet 0") +
             link(2, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0"),
         "Connector1 names \"PC 9\", which is not in the design", 2, 1, 1,
         "[Acquire][CONN_INFO] - 9 - Subscript out of range: Connector1 names \"PC 9\""},
        {"serial link to a station",
         two_with(1) + link(1, "Serial", "Router 1", "Serial 0", "PC 1", "Serial 0"),
         "Connector1 names \"PC 1\", which is not a router of the design", 2, 1, 0, "- 9 - Subscript out of range"},
        {"cloud member that does not exist",
         two_with(2) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0") +
             "[Connector2]\r\nConnectorType=FrameRelay\r\ncaption=Cloud A\r\nNumOfDevices=2\r\n"
             "dev1name=Router 1\r\ndev1interface=Serial 1\r\ndev2name=Router 7\r\ndev2interface=Serial 1\r\n" +
             dlci_rows + "xpos=4000\r\nypos=2000\r\n",
         "Connector2 names \"Router 7\", which is not a router of the design", 2, 1, 1, "Connector2"},
        {"one Ethernet port for two links",
         two_with(2) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0") +
             link(2, "Ethernet", "Router 1", "Ethernet 0", "Router 2", "Ethernet 0"),
         "Connector2 uses Ethernet 0 of Router 1, which is already linked", 2, 1, 1,
         "- 5 - Invalid procedure call or argument: Connector2 uses Ethernet 0 of Router 1"},
        {"one serial port for two links",
         two_with(2) + link(1, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0") +
             link(2, "Serial", "Router 2", "Serial 1", "Router 1", "Serial 0"),
         "Connector2 uses Serial 0 of Router 1, which is already linked", 2, 1, 1, "Connector2"},
        {"a link from a port to itself",
         two_with(1) + link(1, "Serial", "Router 1", "Serial 0", "Router 1", "Serial 0"),
         "Connector1 uses Serial 0 of Router 1, which is already linked", 2, 1, 0, "Connector1"},
        {"a cloud on a linked port",
         two_with(2) + link(1, "Serial", "Router 1", "Serial 1", "Router 2", "Serial 0") +
             cloud(2, "NumOfDevices=2\r\n", dlci_rows, "xpos=4000\r\nypos=2000\r\n"),
         "Connector2 uses Serial 1 of Router 1, which is already linked", 2, 1, 1, "Connector2"},
        {"a cloud of nine", two_with(1) + cloud(1, "NumOfDevices=9\r\n", dlci_rows, "xpos=4000\r\nypos=2000\r\n"),
         "Connector1 has 9 members; a cloud holds at most 8", 2, 1, 0, "- 9 - Subscript out of range: Connector1"},
        {"a short DLCI row",
         two_with(1) + cloud(1, "NumOfDevices=2\r\n", "Line1=0, 102, \r\nLine2=201, 0, 0, 0, 0, 0, 0, 0, \r\n",
                             "xpos=4000\r\nypos=2000\r\n"),
         "Connector1 has an unreadable DLCI row Line1", 2, 1, 0, "- 13 - Type mismatch: Connector1"},
        {"a cloud without its place", two_with(1) + cloud(1, "NumOfDevices=2\r\n", dlci_rows, ""),
         "Connector1 has no readable cloud position", 2, 1, 0, "Connector1"},
        {"an interface without its slot",
         two_with(1) + link(1, "Ethernet", "Router 1", "Ethernet x/0", "PC 1", "Ethernet 0"),
         "Connector1 names the interface \"Ethernet x/0\", which has no slot number", 2, 1, 0, "- 13 - Type mismatch"},
        {"more connectors than a design holds",
         two_with(700) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0"),
         "Connector602 to Connector700 lie beyond the 601 connections a design can hold", 2, 1, 1, "Connector602"},
        {"a connector of no known type", two_with(1) + "[Connector1]\r\nconnectortype=ethernet\r\n", "", 2, 1, 0, ""},
        {"a router without its place",
         "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nDevicename=R\r\nSeries=2500\r\n"
         "Model=2501\r\nEthernet= 1\r\nypos= 1\r\n",
         "There was an error loading the Routers from the file", 0, 0, 0, "[Acquire][RTR_INFO] - 13 - Type mismatch"},
        // Counts and sections read as the simulator reads them: what is wrong is named,
        // what can be read loads.
        {"a count beyond 16 bits", "[General]\r\nNumberOfRouters= 99999\r\n",
         "[General] NumberOfRouters (line 2): \"99999\" lies outside -32768 to 32767; none is read", 0, 0, 0,
         "[Acquire][RTR_INFO] - 6 - Overflow: [General] NumberOfRouters (line 2)"},
        {"a connector count beyond 16 bits",
         two_with(99999) + link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0"),
         "[General] NumberOfConnectors (line 5): \"99999\" lies outside -32768 to 32767; no connector is read", 2, 1, 0,
         "[Acquire][CONN_INFO] - 6 - Overflow: [General] NumberOfConnectors (line 5)"},
        {"a router section and the connector count",
         devices("NumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 99999\r\n"),
         "[Router3]: section missing although NumberOfRouters is 3; the device is placed with its defaults\r\n"
         "[General] NumberOfConnectors (line 5): \"99999\" lies outside -32768 to 32767; no connector is read\r\n"
         "The rest of the design was loaded.",
         3, 1, 0, "[Acquire][CONN_INFO] - 6 - Overflow"},
        {"a router section missing",
         devices("NumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 1\r\n") +
             link(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0"),
         "[Router3]: section missing although NumberOfRouters is 3; the device is placed with its defaults", 3, 1, 1,
         "[Acquire][RTR_INFO] - 9 - Subscript out of range: [Router3]"},
        {"an empty file", "", "could not be read as a topology: it is empty", -1, -1, -1,
         "[OPEN][TOPFILE] - 321 - Invalid file format"},
        {"blanks only", " \r\n\t\r\n", "could not be read as a topology: it is empty", -1, -1, -1, "TOPFILE"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "[General]\r\n",
         "could not be read as a topology: it is not a text file", -1, -1, -1, "TOPFILE"},
        {"no [General] section", "[Router1]\r\nHostname=Router 1\r\nxpos= 1\r\nypos= 1\r\n",
         "could not be read as a topology: it has no [General] section", -1, -1, -1, "TOPFILE"},
    };
    const fs::path previous = put("previous.top", source_topology("sample.top"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.queue_answer(MessageResult::No);  // whatever is on the canvas is not saved
        // Loaded afresh for each case, so files that cannot be read at all have a known design to
        // leave in place, and routers dropped in the case before are gone.
        open(previous);
        const int previous_devices = design->Device_Count;
        ASSERT_GT(previous_devices, 0);
        // The log grows over the whole loop; only lines after this position belong to the case.
        const std::size_t log_before = log_lines().size();
        boxes.clear();
        boxes.queue_answer(MessageResult::No);
        const fs::path bad = put("damaged.top", c.file);
        open(bad);
        // The save question comes only for a readable file; it speaks of opening.
        std::vector<std::string> messages;
        // The save question is set apart from the error messages, because it appears for readable
        // files and is missing for unreadable ones.
        for (const auto& box : boxes.shown()) {
            if (box.text == text(designer::Open_Save_Question_Text)) {
                EXPECT_EQ(box.title, text(designer::Open_Save_Title_Text));
                continue;
            }
            messages.push_back(box.text);
            EXPECT_EQ(box.title, "Error");
        }
        if (c.message.empty()) {
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            // Several faults in one file are gathered in a single box, as in the case with a
            // missing router section and an overflowing connector count.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        }
        const std::vector<std::string> lines = log_lines();
        std::string new_lines;
        for (std::size_t i = log_before; i < lines.size(); ++i) new_lines += lines[i] + "\n";
        if (c.log.empty()) EXPECT_EQ(new_lines, "");
        else EXPECT_NE(new_lines.find(c.log), std::string::npos) << new_lines;
        // A negative count marks a file that is not a topology. It must be turned down before the
        // design on the canvas is cleared.
        if (c.routers < 0) {
            // Nothing was replaced: the previous design and its file stay.
            EXPECT_EQ(design->Topology_File_Name, previous.string());
            EXPECT_EQ(design->Device_Count, previous_devices);
        } else {
            EXPECT_EQ(design->Router_Count, c.routers);
            EXPECT_EQ(design->Station_Count, c.stations);
            int made = 0;
            // A refused connector can leave an empty record inside the count, so only records with
            // a type are counted as links. A file with two connectors, one of them naming PC 9,
            // yields one.
            for (int i = 1; i <= design->Connection_Count; ++i) made += links.Connections[i].ConnectorType.empty() ? 0 : 1;
            EXPECT_EQ(made, c.links);
            EXPECT_GE(design->Connection_Count, 0);
            // For a file that declares 700 connectors the count must stop at the array's limit of
            // 601.
            EXPECT_LE(design->Connection_Count, designer::max_connections);
            // One line per point-to-point link: a refused connector draws nothing.
            int lines_shown = 0;
            for (int j = 0; j <= design->Canvas.LineArray.last; ++j) lines_shown += design->Canvas.LineArray[j].Visible;
            // The cases that keep a link keep only point-to-point ones, each drawn as one line, so
            // lines and links must agree. An extra line would belong to a refused connector.
            EXPECT_EQ(lines_shown, c.links);
        }
        // Usable: a new router and a new station take their places and their names.
        const int routers = design->Router_Count, stations = design->Station_Count;
        // Taken after the load's own entries, so the check at the end sees only what dropping the
        // two devices might log.
        const std::size_t log_now = log_lines().size();
        controller.Selected_Key = "r2501";
        controller.TreeView1_Click();
        controller.Drop_Palette_Item(9000, 5000);
        controller.Drop_In_Progress.clear();
        controller.Selected_Key = "pc";
        controller.TreeView1_Click();
        controller.Drop_Palette_Item(9000, 7000);
        controller.Drop_In_Progress.clear();
        EXPECT_EQ(design->Router_Count, routers + 1);
        EXPECT_EQ(design->Station_Count, stations + 1);
        // Pictures count from 0, so the old number of routers is the index of the new one.
        EXPECT_TRUE(design->Canvas.imgRouter1[routers].Visible);
        EXPECT_FALSE(design->Routers[routers + 1].Devicename.empty());
        // A leftover from the damaged file could fail silently in the drop routines; an unchanged
        // log shows that they ran without an error.
        EXPECT_EQ(log_lines().size(), log_now);
    }
}

// Cancel has to stop before the new file replaces anything; the other file is valid, so only the
// answer can hold it back.
TEST_F(TopologyDocument, OpeningOverADesignAsksAboutOpeningAndKeepsItOnCancel) {
    open(put("sample.top", source_topology("sample.top")));
    const int devices = design->Device_Count;
    boxes.clear();
    // The third way out: Yes and No would both go on to open the other file.
    boxes.queue_answer(MessageResult::Cancel);
    open(put("other.top", wan_design));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Do you want to save the current design before opening another one?");
    EXPECT_EQ(boxes.shown()[0].title, "Open Design");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(design->Device_Count, devices);
    // The old path is kept too, so the next Save still goes to the file whose design is on the
    // canvas.
    EXPECT_EQ(design->Topology_File_Name, (folders.home() / "sample.top").string());
}

TEST_F(TopologyDocument, AStartUpFileThatHoldsNoTopologyIsNamedAndLeftAside) {
    // The length of 8 is given because the text starts with two zero bytes; without it the string
    // would be empty and would meet the message for an empty file instead.
    const fs::path bad = put("viewer.top", std::string("\0\0binary", 8));
    // At start-up the file is passed through the design's file name, not as an argument. The name
    // is therefore already set when the reading fails.
    design->Topology_File_Name = bad.string();
    document.Read_Startup_Topology();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The file viewer.top could not be read as a topology: it is not a text file.");
    // The name must be taken back, or a later Save would write an empty design over the file that
    // could not be read.
    EXPECT_EQ(design->Topology_File_Name, "");
    EXPECT_EQ(design->Device_Count, 0);
}
