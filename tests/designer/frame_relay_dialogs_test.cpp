// The frame-relay dialogs without widgets: the new-cloud dialog's lists, member
// slots, refusals and Connect, and the DLCI editor's grid, edits and store.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/links/frame_relay_dialogs.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "tests/designer/topocraft_services_fixture.h"

using designer::frm_FrameRelay_Params;
using designer::frmFrameRelayConnect;

namespace {

// Boxes and beeps in the order they came.
class Recording_Boxes : public platform::ScriptedMessageBoxes {
public:
    // Keeps a reference to the caller's vector, which must outlive this object.
    explicit Recording_Boxes(std::vector<std::string>& events) : events_(events) {}
    platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        // The box is noted before the scripted answer is fetched, in the same vector that
        // Fake_Views uses for beeps, so one comparison checks both the content and the order of
        // the signals.
        events_.push_back("box " + text);
        return ScriptedMessageBoxes::show(text, title, icon, buttons);
    }

private:
    std::vector<std::string>& events_;
};

// Stands in for the window side of the dialogs: it records beeps, supplies a label width and
// answers the DLCI editor without showing anything.
class Fake_Views : public designer::Frame_Relay_Views {
public:
    Fake_Views(designer::Design& design, platform::MessageBoxService& boxes, std::vector<std::string>& events)
        : design_(design), boxes_(boxes), events_(events) {}
    void beep() override { events_.push_back("beep"); }
    bool cloud_name_unique(const std::string& name) override {
        // Runs the program's own name check on the design, so the labels a test makes visible on
        // the canvas decide whether a cloud name is refused.
        return designer::Is_Device_Name_Unique(design_, name, "f", boxes_);
    }
    float label_width(const std::string&) override { return width; }
    void show_dlci_editor(frm_FrameRelay_Params& editor) override {
        ++editors;
        // Without a script the editor is accepted as it opens, which stores its default DLCIs and
        // lets Connect finish. A test that sets on_editor has to close the editor itself.
        if (on_editor) on_editor(editor);
        else editor.cmdUseDefaults_Click();
    }
    float width = -1;
    int editors = 0;
    std::function<void(frm_FrameRelay_Params&)> on_editor;

private:
    designer::Design& design_;
    platform::MessageBoxService& boxes_;
    std::vector<std::string>& events_;
};

class TopocraftFrameRelayDialogs : public TopocraftServices {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use the design.
        TopocraftServices::SetUp();
        // Captions and refusal texts are compared with entries of this table, through text() or as
        // literal English, so it must be loaded before a dialog is opened.
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
        // Gives the pictures and labels 0 to 10 a size, as no real canvas does so here. The label
        // position after Connect is computed from these numbers.
        for (int j = 0; j <= 10; ++j) {
            design->Canvas.imgFrame[j].Width = 1215;
            design->Canvas.imgFrame[j].Height = 735;
            design->Canvas.lblframe[j].Width = 1215;
        }
    }
    // A router "R<n>" with two fixed serial ports, or with serial modules in slots 1 and 2.
    int add_router(const std::string& shown, bool slots = false) {
        const int r = design->add_device(designer::Device_Kind::Router, 100, 100);
        auto& router = design->Routers[r];
        // The dialogs list this name, "R1", while link records and the preselected port use the
        // host name, "Router 1". Expected values in the tests switch between the two.
        router.Devicename = shown;
        router.Model = slots ? "3640" : "2503";
        router.Series = slots ? "3600" : "2500";
        router.Ethernet_Count = 1;
        // Slot 0 stays empty. Slots 1 and 2 give a port list of eight rows: a heading with two
        // ports, then a heading with four.
        if (slots) {
            router.Slot_Count = 3;
            router.Slots[1].Serial_Count = 2;
            router.Slots[2].Serial_Count = 4;
        } else {
            router.Serial_Count = 2;
        }
        return r;
    }
    // Replaces the previous dialog, so a reference from an earlier open() is dangling afterwards.
    // The design is kept, which lets loops open a new dialog for each case.
    frmFrameRelayConnect& open() {
        dialog = std::make_unique<frmFrameRelayConnect>(links, boxes, views, platform::suite_data_folder());
        return *dialog;
    }
    // Picks the device and the port by their texts, then Add.
    void add(const std::string& device, const std::string& port) {
        auto& d = *dialog;
        // Setting ListIndex runs no handler, so each click is called by hand. The device click
        // must come before the port lookup, because it fills the port list.
        d.lstAvailableDevices.ListIndex = index_of(d.lstAvailableDevices.items, device);
        d.lstAvailableDevices_Click();
        d.lstPorts.ListIndex = index_of(d.lstPorts.items, port);
        d.lstPorts_Click();
        d.cmdAdd_Click();
    }
    // Returns the first match, so "     Serial 1" on a router with modules means the one under
    // Slot1. A text that is not listed gives -1, which leaves nothing selected.
    static int index_of(const std::vector<std::string>& items, const std::string& item) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    }
    std::string text(int n) const { return designer::Language_Texts[n]; }

    // The order of these members matters: boxes, links and views hold references to those above
    // them, and the dialog, declared last, is destroyed first.
    std::vector<std::string> events;
    Recording_Boxes boxes{events};
    designer::Links links{*design, boxes};
    Fake_Views views{*design, boxes, events};
    std::unique_ptr<frmFrameRelayConnect> dialog;
};

}  // namespace

TEST_F(TopocraftFrameRelayDialogs, LoadListsSerialRoutersAndNamesTheNextFreePicture) {
    add_router("R1");
    add_router("R2", true);
    const int pc_like = add_router("R3");
    // Without a serial port R3 cannot join a cloud, so it must be absent from the device list
    // below.
    design->Routers[pc_like].Serial_Count = 0;
    auto& d = open();
    EXPECT_EQ(d.Caption, "Frame Relay Connections");
    EXPECT_EQ(d.cmdAdd_Caption, "Add ->");
    EXPECT_EQ(d.lstAvailableDevices.items, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_FALSE(d.lstPorts.Enabled);
    EXPECT_EQ(d.TxtName, "Frame 1");
    EXPECT_FALSE(d.cmdConnect_Enabled);
    EXPECT_FALSE(d.cmdRemove_Enabled);
    d.lstAvailableDevices.ListIndex = 1;
    d.lstAvailableDevices_Click();
    EXPECT_TRUE(d.lstPorts.Enabled);
    EXPECT_EQ(d.lstPorts.items, (std::vector<std::string>{"Slot1", "     Serial 0", "     Serial 1", "Slot2",
                                                          "     Serial 0", "     Serial 1", "     Serial 2",
                                                          "     Serial 3"}));

    // With pictures 0 and 1 shown, the first free one is index 2, and the proposed name counts
    // from one: "Frame 3".
    design->Canvas.imgFrame[0].Visible = design->Canvas.imgFrame[1].Visible = true;
    EXPECT_EQ(open().TxtName, "Frame 3");
}

TEST_F(TopocraftFrameRelayDialogs, AddRefusesUsedPortsHeadingsAndNoPortWithABeepFirst) {
    add_router("R1", true);
    add_router("R2");
    // The first index is the slot, 0 for fixed ports, and the second the port. A peer stored here
    // makes the list show that port as " Serial 1 *".
    design->Routers[2].Ports.Serial_Peers[0][1] = "Router 1, Serial 1/0";
    struct Case {
        std::string device, port, message;
    };
    // The empty port text is not in the list, so add() leaves no port selected. A slot heading is
    // refused with the same message as no selection at all.
    const Case cases[] = {{"R2", " Serial 1 *", designer::Port_In_Use_Message},
                          {"R1", "Slot1", text(243)},
                          {"R1", "", text(243)}};
    for (const Case& c : cases) {
        auto& d = open();
        events.clear();
        add(c.device, c.port);
        EXPECT_EQ(events, (std::vector<std::string>{"beep", "box " + c.message})) << c.port;
        EXPECT_TRUE(d.lstSelected.items.empty());
        EXPECT_EQ(d.lstAvailableDevices.items.size(), 2u);
    }
}

TEST_F(TopocraftFrameRelayDialogs, ANinthMemberIsRefusedWithTheInformationBoxThenABeep) {
    // One router more than a cloud can hold. Each accepted router leaves the device list, so R9 is
    // the only one left there at the end.
    for (int i = 1; i <= 9; ++i) add_router("R" + std::to_string(i));
    auto& d = open();
    for (int i = 1; i <= 8; ++i) add("R" + std::to_string(i), " Serial 0");
    ASSERT_EQ(d.lstSelected.items.size(), 8u);
    EXPECT_TRUE(events.empty());
    add("R9", " Serial 0");
    // Here the box comes before the beep, the reverse of the refusals for a used or missing port.
    EXPECT_EQ(events, (std::vector<std::string>{"box " + text(264), "beep"}));
    EXPECT_EQ(boxes.shown().back().title, text(265));
    EXPECT_EQ(boxes.shown().back().icon, platform::MessageIcon::Information);
    EXPECT_EQ(d.lstSelected.items.size(), 8u);
    EXPECT_EQ(d.lstAvailableDevices.items, (std::vector<std::string>{"R9"}));
}

TEST_F(TopocraftFrameRelayDialogs, MemberSlotsFollowTheirEntriesThroughRemove) {
    add_router("R1");
    add_router("R2", true);
    add_router("R3", true);
    auto& d = open();
    add("R1", " Serial 1");
    // Port 3 lies under the second heading.
    d.lstAvailableDevices.ListIndex = 0;
    // R1 left the list when it was added, so index 0 is now R2.
    d.lstAvailableDevices_Click();
    // Row 0 is the Slot1 heading, rows 1 and 2 its ports, row 3 the Slot2 heading and rows 4 to 7
    // its ports, so row 7 is Serial 3 of slot 2. The entry text carries no slot number, which is
    // why Member_Slots has to hold it.
    d.lstPorts.ListIndex = 7;
    d.lstPorts_Click();
    d.cmdAdd_Click();
    add("R3", "     Serial 1");
    EXPECT_EQ(d.lstSelected.items,
              (std::vector<std::string>{"R1,  Serial 1", "R2,      Serial 3", "R3,      Serial 1"}));
    // A fixed port has no slot, so its entry is an empty string and not "0".
    EXPECT_EQ(d.Member_Slots[0], "");
    EXPECT_EQ(d.Member_Slots[1], "2");
    EXPECT_EQ(d.Member_Slots[2], "1");
    EXPECT_TRUE(d.lstAvailableDevices.items.empty());
    EXPECT_TRUE(d.cmdConnect_Enabled);

    d.lstSelected.ListIndex = 0;
    d.cmdRemove_Click();
    EXPECT_EQ(d.lstSelected.items, (std::vector<std::string>{"R2,      Serial 3", "R3,      Serial 1"}));
    // Removing the first member moves the later slots down one place and clears the last.
    // Otherwise R2 would be paired with the empty slot of R1 and connected to the wrong port.
    EXPECT_EQ(d.Member_Slots[0], "2");
    EXPECT_EQ(d.Member_Slots[1], "1");
    EXPECT_EQ(d.Member_Slots[2], "");
    EXPECT_EQ(d.lstAvailableDevices.items, (std::vector<std::string>{"R1"}));

    d.cmdRemove_Click();  // nothing selected: every member goes
    EXPECT_TRUE(d.lstSelected.items.empty());
    EXPECT_EQ(d.Member_Slots[0], "");
    EXPECT_FALSE(d.cmdConnect_Enabled);
    EXPECT_FALSE(d.cmdRemove_Enabled);
    EXPECT_EQ(d.lstAvailableDevices.items.size(), 3u);
}

TEST_F(TopocraftFrameRelayDialogs, APreselectedHostPortBecomesTheFirstMember) {
    add_router("R1", true);
    add_router("R2");
    struct Case {
        std::string preselected, member, slot;
    };
    // The host name is turned into the shown name and the slot moves into Member_Slots. For a
    // fixed port the member text has three spaces after the comma, where Add leaves two.
    const Case cases[] = {{"Router 1, Slot 1 Serial 0", "R1,      Serial 0", "1"},
                          {"Router 2, Serial 0", "R2,   Serial 0", ""}};
    for (const Case& c : cases) {
        design->Preselected_Interface = c.preselected;
        auto& d = open();
        EXPECT_EQ(d.lstSelected.items, (std::vector<std::string>{c.member}));
        EXPECT_EQ(d.Member_Slots[0], c.slot);
        EXPECT_EQ(d.lstAvailableDevices.items.size(), 1u);
        EXPECT_TRUE(d.cmdRemove_Enabled);
        // Opening the dialog uses up the preselection, so it cannot turn up again in a later
        // dialog.
        EXPECT_TRUE(design->Preselected_Interface.empty());
    }
}

TEST_F(TopocraftFrameRelayDialogs, ConnectBuildsTheCloudWithTheEditorsDefaultsAndCentresItsLabel) {
    add_router("R1");
    add_router("R2", true);
    add_router("R3");
    design->Drop_Point = {3500, 6000};
    views.width = 615;
    auto& d = open();
    add("R1", " Serial 0");
    add("R2", "     Serial 1");
    add("R3", " Serial 1");
    // Both counts are taken before Connect. One cloud must add one connection record, however many
    // members it has, and one device entry, stored at the new count.
    const int devices = design->Device_Count, records = design->Connection_Count;
    d.cmdConnect_Click();
    EXPECT_TRUE(d.Unloaded);
    EXPECT_EQ(views.editors, 1);
    EXPECT_EQ(d.Cloud_Index, 0);
    EXPECT_EQ(design->Connection_Count, records + 1);
    EXPECT_EQ(design->Device_Count, devices + 1);
    EXPECT_EQ(design->Device_Table[devices + 1].Hostname, "Frame 1");
    const auto& image = design->Canvas.imgFrame[0];
    const auto& label = design->Canvas.lblframe[0];
    EXPECT_TRUE(image.Visible && label.Visible);
    EXPECT_EQ(image.Left, 3500);
    EXPECT_EQ(image.Top, 6000);
    EXPECT_EQ(label.Caption, "Frame 1");
    // Centres the label under the picture: 3500 - (307.5 - 607.5) = 3800. Both then have their
    // middle at 4107.5.
    EXPECT_FLOAT_EQ(label.Left, 3500 - (615 / 2.0f - 1215 / 2.0f));
    EXPECT_FLOAT_EQ(label.Top, 6000 + 735 + 50);
    const auto& record = links.Connections[design->Connection_Count];
    EXPECT_EQ(record.ConnectorType, "FrameRelay");
    EXPECT_EQ(record.NumOfDevices, 3);
    EXPECT_EQ(record.DevName[2], "Router 2");
    // The slot becomes part of the port name in the record, so Serial 1 in slot 1 is "Serial 1/1",
    // while the fixed port of R3 stays "Serial 1".
    EXPECT_EQ(record.DevInterface[2], "Serial 1/1");
    EXPECT_EQ(record.DevSlot[2], 1);
    EXPECT_EQ(record.DevInterface[3], "Serial 1");
    // A default DLCI is the row times 100 plus the column: member 1 towards member 2 gets 102,
    // member 3 towards member 2 gets 302. The diagonal stays 0, as a router has no DLCI to itself.
    EXPECT_EQ(record.DLCI[1][2], 102);
    EXPECT_EQ(record.DLCI[3][2], 302);
    EXPECT_EQ(record.DLCI[2][2], 0);
    EXPECT_EQ(design->Routers[2].Ports.Serial_Peers[1][1], "Serial 1/1");
    EXPECT_EQ(design->Routers[1].Cloud_Count, 1);
}

TEST_F(TopocraftFrameRelayDialogs, ConnectRefusalsCreateAndCountNothing) {
    add_router("R1");
    add_router("R2");
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int text;
    };
    // Each case brings one limit to its end after the members are chosen. The name check ignores
    // case, so "FRAME 1" blocks "Frame 1". Showing pictures 0 to 9 is enough for a refusal
    // although picture 10 is still hidden.
    const Case cases[] = {
        {"name of a shown cloud, other case",
         [&] {
             design->Canvas.lblframe[5].Visible = true;
             design->Canvas.lblframe[5].Caption = "FRAME 1";
         },
         244},
        {"pictures 0-9 shown", [&] { for (int j = 0; j < 10; ++j) design->Canvas.imgFrame[j].Visible = true; }, 277},
        {"a member in eight clouds",
         [&] { for (int e = 0; e < 8; ++e) design->Routers[2].Cloud_Images[e] = "3"; }, 278},
        {"device table full", [&] { design->Device_Count = 205; }, 279},
        {"link table full", [&] { design->Connection_Count = 601; }, 280},
        {"line table full", [&] { design->Line_Count = 600; }, 280},
    };
    for (const Case& c : cases) {
        // Saved before the case changes them, so that the end of the loop can put them back for
        // the next case.
        const int16_t saved_devices = design->Device_Count, saved_links = design->Connection_Count;
        auto& d = open();
        add("R1", " Serial 0");
        add("R2", " Serial 0");
        // Runs only after the dialog is open and has two members, so the refusal comes from
        // Connect and not from loading or adding.
        c.prepare();
        // Read after prepare, since some cases set these counts themselves; the checks below are
        // about what Connect adds.
        const auto devices = design->Device_Count, records = design->Connection_Count;
        events.clear();
        d.cmdConnect_Click();
        EXPECT_EQ(events, (std::vector<std::string>{"box " + text(c.text)})) << c.what;
        EXPECT_FALSE(d.Unloaded) << c.what;
        // Only the name refusal sends the focus to the name field, the one thing the user can
        // correct there.
        EXPECT_EQ(d.Focus_Name, c.text == 244) << c.what;
        EXPECT_EQ(views.editors, 0) << c.what;
        EXPECT_EQ(design->Device_Count, devices) << c.what;
        EXPECT_EQ(design->Connection_Count, records) << c.what;
        // A refused Connect must leave no label behind. The only one visible is label 5, which the
        // name case showed itself.
        for (int j = 0; j <= 10; ++j)
            EXPECT_EQ(design->Canvas.lblframe[j].Visible, j == 5 && c.text == 244) << c.what << j;
        // The design is shared by all cases, so what one case filled is emptied here. Otherwise
        // the next case could be refused for the previous reason.
        for (int j = 0; j <= 10; ++j) design->Canvas.imgFrame[j].Visible = design->Canvas.lblframe[j].Visible = false;
        design->Routers[2].Cloud_Images.clear();
        design->Device_Count = saved_devices;
        design->Connection_Count = saved_links;
        design->Line_Count = 0;
    }
}

TEST_F(TopocraftFrameRelayDialogs, AnAddThatFailsWritesTheLogBlockAndAddsNoMember) {
    add_router("R1");
    auto& d = open();
    d.lstAvailableDevices.ListIndex = 0;
    d.lstAvailableDevices_Click();
    d.lstPorts.ListIndex = 0;
    // Drops the device while a port is still selected, a state the add() helper does not produce.
    // Add then fails with error 5, which it catches and logs instead of throwing.
    d.lstAvailableDevices.ListIndex = -1;
    d.cmdAdd_Click();
    EXPECT_TRUE(d.lstSelected.items.empty());
    // The block goes to Topocraft.log in the suite data folder, not to the rotating error log. Its
    // date is written year, day, month: 2026/15/12 is 15 December.
    EXPECT_EQ(read_file(platform::suite_data_folder() / "Topocraft.log"),
              "--- 2026/15/12 1305hrs ---\r\n"
              " ERROR #5 DESCRIPTION: Invalid procedure call or argument SOURCE: frmFrameRelayConnect.cmdAdd_Click\r\n"
              "--- END ---\r\n");
    // Each block replaces the last.
    designer::Write_Add_Error_Block(platform::suite_data_folder(), 9, "Subscript out of range");
    EXPECT_EQ(read_file(platform::suite_data_folder() / "Topocraft.log").find("#5"), std::string::npos);
}

// ---------------------------------------------------------------------------
// DLCI editor

TEST_F(TopocraftFrameRelayDialogs, ANewCloudShowsDefaultsAndCannotBeCancelled) {
    design->Cloud_Connection = 1;
    // The flag marks a new cloud and the list holds its members as the connect dialog shows them.
    // The text before the comma becomes the heading of both a row and a column.
    frm_FrameRelay_Params editor(links, boxes, true, {"R1,  Serial 0", "R2,      Serial 1"});
    EXPECT_EQ(editor.Caption, "Set Frame Relay Parameters");
    EXPECT_EQ(editor.Label3, "T O   R  O  U  T  E  R");
    EXPECT_FALSE(editor.cmdCancel_Enabled);
    EXPECT_FALSE(editor.cmdhelp_Visible);
    EXPECT_EQ(editor.Grid_Size, 2);
    EXPECT_EQ(editor.Grid[1][0], "R1");
    EXPECT_EQ(editor.Grid[0][2], "R2");
    EXPECT_EQ(editor.Grid[1][2], "102");
    EXPECT_EQ(editor.Grid[2][1], "201");
    EXPECT_EQ(editor.Grid[1][1], "");
    EXPECT_EQ(editor.Grid[1][3], "");
    // For a new cloud Cancel does nothing, even when its handler is called directly; the editor
    // can only be left by storing.
    editor.cmdCancel_Click();
    EXPECT_FALSE(editor.Unloaded);
    editor.cmdUseDefaults_Click();
    EXPECT_TRUE(editor.Unloaded);
    EXPECT_EQ(links.Connections[1].DLCI[1][2], 102);
    EXPECT_EQ(links.Connections[1].DLCI[2][1], 201);
}

TEST_F(TopocraftFrameRelayDialogs, EntriesOutside11To1007OrNotNumbersBecomeZero) {
    design->Cloud_Connection = 1;
    struct Case {
        std::string typed, shown;
        int16_t stored;
    };
    // The typed text stays in the grid when its value is accepted, so "11.5" is still shown while
    // the record gets 12. A refused entry is replaced by "0" in both places. Numbers too large for
    // the stored type, even "1e400", end as 0 as well.
    const Case cases[] = {{"10", "0", 0},      {"-5", "0", 0},        {"1008", "0", 0},
                          {"abc", "0", 0},     {" ", "0", 0},         {"0", "0", 0},
                          {"11", "11", 11},    {"1007", "1007", 1007}, {" 15 ", " 15 ", 15},
                          {"10.5", "0", 0},    {"11.5", "11.5", 12},  {"1007.5", "0", 0},
                          {"99999999999999999999", "0", 0},           {"1e400", "0", 0}};
    for (const Case& c : cases) {
        // A new editor for each case starts again from the defaults, so an earlier entry cannot
        // affect the next one.
        frm_FrameRelay_Params editor(links, boxes, true, {"R1, x", "R2, x"});
        editor.Set_Current(1, 2);
        // A typed key opens the edit box with that key in place of the old text, 102 here.
        editor.FlexGrid_KeyPress('7');
        ASSERT_TRUE(editor.TxtEdit_Visible);
        EXPECT_EQ(editor.TxtEdit, "7");
        editor.TxtEdit = c.typed;
        // 13 is Enter, which commits the text, closes the box and stores the whole grid. That is
        // why the untouched 201 is in the record below as well.
        editor.txtEdit_KeyDown(13);
        EXPECT_FALSE(editor.TxtEdit_Visible);
        EXPECT_EQ(editor.Grid[1][2], c.shown) << c.typed;
        EXPECT_EQ(links.Connections[1].DLCI[1][2], c.stored) << c.typed;
        EXPECT_EQ(links.Connections[1].DLCI[2][1], 201) << c.typed;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TopocraftFrameRelayDialogs, AnEmptyCellStopsTheStoreAndIsNamedByItsRouters) {
    design->Cloud_Connection = 1;
    frm_FrameRelay_Params editor(links, boxes, true, {"R1, x", "R2, x", "R3, x"});
    editor.Set_Current(2, 3);
    // A double click opens the box with the cell's current text, whereas a typed key replaces it.
    editor.FlexGrid_DblClick();
    EXPECT_EQ(editor.TxtEdit, "203");
    editor.TxtEdit.clear();
    editor.Set_Current(3, 1);  // leaving the cell commits the emptied text
    EXPECT_EQ(editor.Grid[2][3], "");
    editor.Set_Current(2, 3);
    editor.FlexGrid_KeyPress('5');
    EXPECT_FALSE(editor.TxtEdit_Visible);  // an empty cell cannot be opened
    // This button stores the grid as it stands and does not fill in defaults again, so it runs
    // into the emptied cell.
    editor.cmdUseDefaults_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Please enter the DLCI that R2 uses towards R3.");
    EXPECT_EQ(boxes.shown()[0].title, "Set Frame Relay Parameters");
    // The cells before it in row order are stored; it and the rest of the record are untouched.
    EXPECT_EQ(editor.Grid[2][3], "");
    EXPECT_EQ(links.Connections[1].DLCI[1][2], 102);
    EXPECT_EQ(links.Connections[1].DLCI[1][3], 103);
    EXPECT_EQ(links.Connections[1].DLCI[2][1], 201);
    // The record started with zeros, so a 0 here and in row 3 shows that the store stopped before
    // writing these cells.
    EXPECT_EQ(links.Connections[1].DLCI[2][3], 0);
    EXPECT_EQ(links.Connections[1].DLCI[3][1], 0);
    EXPECT_EQ(links.Connections[1].DLCI[3][2], 0);
    // It stays empty, so every store names it again.
    editor.cmdApply_Click();
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(TopocraftFrameRelayDialogs, CancelKeepsWhatTheCloudHadAlsoAfterAnEnter) {
    add_router("R1");
    add_router("R2");
    design->Cloud_Connection = 2;
    auto& record = links.Connections[2];
    record.NumOfDevices = 2;
    record.DevName[1] = "Router 1";
    record.DevName[2] = "Router 2";
    record.DLCI[1][2] = 102;
    record.DLCI[2][1] = 201;
    // A copy of the values, not a reference, so later stores into the record do not change it.
    const auto saved = record.DLCI;
    frm_FrameRelay_Params editor(links, boxes, false);
    editor.Set_Current(1, 2);
    editor.FlexGrid_KeyPress('4');
    editor.TxtEdit = "44";
    editor.txtEdit_KeyDown(13);
    EXPECT_EQ(record.DLCI[1][2], 44);  // Enter stores at once
    // An emptied cell stops a store; its message names the two routers.
    editor.Set_Current(2, 1);
    editor.FlexGrid_KeyPress(32);
    editor.TxtEdit.clear();
    // Enter tries to store the grid at once, meets the empty cell and stops, so the record keeps
    // 201 for it.
    editor.txtEdit_KeyDown(13);
    EXPECT_EQ(boxes.shown().back().text, "Please enter the DLCI that R2 uses towards R1.");
    EXPECT_EQ(record.DLCI[2][1], 201);
    editor.cmdCancel_Click();
    EXPECT_TRUE(editor.Unloaded);
    // Dropping the grid would not be enough, as Enter already wrote 44 into the record. Cancel has
    // to put back the values from when the editor was opened.
    EXPECT_EQ(record.DLCI, saved);
}

TEST_F(TopocraftFrameRelayDialogs, AnExistingCloudKeepsItsValuesAndNamesOnlyPlacedRouters) {
    add_router("R1");
    add_router("R2");
    // A record beyond the count is no router of the design.
    design->Routers[3].Hostname = "Router 9";
    design->Routers[3].Devicename = "Ghost";
    design->Cloud_Connection = 4;
    auto& record = links.Connections[4];
    // One member more than the grid can show, so that Grid_Size has to stop at 8.
    record.NumOfDevices = 9;
    for (int i = 1; i <= 9; ++i) record.DevName[i] = "Router " + std::to_string(i);
    // These values differ from the defaults: cell 1,2 holds 503 and not 102, cell 8,7 holds 515
    // and not 807. An editor that filled in defaults would be noticed.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) record.DLCI[r][c] = static_cast<int16_t>(r == c ? 0 : 500 + r + c);
    const auto saved = record.DLCI;
    frm_FrameRelay_Params editor(links, boxes, false);
    EXPECT_TRUE(editor.cmdCancel_Enabled);
    EXPECT_EQ(editor.Grid_Size, 8);
    EXPECT_EQ(editor.Grid[1][0], "R1");
    EXPECT_EQ(editor.Grid[0][2], "R2");
    // Only two routers are placed, so "Router 8" has no shown name and its headings stay blank,
    // although its DLCIs are still listed.
    EXPECT_EQ(editor.Grid[0][8], "");
    EXPECT_EQ(editor.Grid[9 - 1][0], "");
    EXPECT_EQ(editor.Grid[1][2], "503");
    EXPECT_EQ(editor.Grid[8][7], "515");
    // Despite its name, the button keeps the values of an existing cloud and writes them back
    // unchanged.
    editor.cmdUseDefaults_Click();
    EXPECT_TRUE(editor.Unloaded);
    EXPECT_EQ(record.DLCI, saved);

    // Keys in the edit box: Escape drops the text, Up and Down commit and move within rows 1 to 8.
    frm_FrameRelay_Params keys(links, boxes, false);
    keys.Set_Current(1, 2);
    keys.FlexGrid_KeyPress('9');
    keys.txtEdit_KeyDown(27);
    EXPECT_FALSE(keys.TxtEdit_Visible);
    EXPECT_EQ(keys.Grid[1][2], "503");
    keys.FlexGrid_KeyPress('9');
    keys.txtEdit_KeyDown(38);
    // Up (38) commits the text without the range check, so 9 stays in the grid although Enter
    // would have turned it into 0. The row stays at 1 because row 0 holds the headings.
    EXPECT_EQ(keys.Grid[1][2], "9");
    EXPECT_EQ(keys.Row, 1);
    keys.Set_Current(8, 2);
    // Down (40) in the last row stays there; the Up that follows moves to row 7.
    keys.txtEdit_KeyDown(40);
    EXPECT_EQ(keys.Row, 8);
    keys.txtEdit_KeyDown(38);
    EXPECT_EQ(keys.Row, 7);
    // Up and Down change only the grid, so the 9 is still waiting to be stored and Cancel can
    // leave without the record having changed.
    EXPECT_TRUE(keys.Values_Pending);
    keys.cmdCancel_Click();
    EXPECT_TRUE(keys.Unloaded);
    EXPECT_EQ(record.DLCI, saved);
}
