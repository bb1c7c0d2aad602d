// The canvas's handlers without a window: palette picks and their captions,
// drops and double clicks, naming, moving with lines following, the popups,
// removing devices with their links, and the console request file.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "designer/window/palette.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Kind;
using designer::Drag_Source;
using platform::MessageResult;

namespace {

// The folder is a macro that the build has to define. The language table is loaded from here, so
// the texts compared in these tests are the built ones.
const fs::path built_folder = TESSELT_PROGRAM_DIR;

// The name dialog answered by a script: each step gets the dialog; the last
// step's answer repeats. Without steps, Default.
class Scripted_Window : public designer::Canvas_Window {
public:
    void show_popup(const std::string& popup) override { popups.push_back(popup); }
    // Tries the names in turn until cmdApply_Click accepts one. A refused name leaves the dialog
    // open for the next, which lets a test provoke a refusal and still finish the drop.
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        ++dialogs;
        captions.push_back(dialog.Caption);
        for (const auto& step : names) {
            if (step.empty()) dialog.optDefault_Click();
            else dialog.txtHostName_Change(step);
            dialog.txtHostName_KeyUp();
            if (dialog.cmdApply_Click()) break;
        }
        // Reached with the dialog still open when there were no names or none was accepted.
        // Default is then applied, so that the drop waiting on this call gets a name.
        if (!dialog.Unloaded) {
            dialog.optDefault_Click();
            dialog.cmdApply_Click();
        }
        // Names hold for one dialog only. Left in place, they would also name the next device
        // placed.
        names.clear();
    }
    // Eight twips a character, as a fixed-pitch view would measure.
    float label_width(const std::string& caption) override { return 8.0f * static_cast<float>(caption.size()); }

    std::vector<std::string> names;  // "" picks Default
    std::vector<std::string> popups, captions;
    int dialogs = 0;
};

// One object stands in for both sets of routines, so calls made through either end up in a single
// list and their order can be checked.
class Recording_Routines : public designer::Canvas_Routines, public designer::Dialog_Routines {
public:
    // The index is passed by reference, and this may change it. A non-zero adjust_shift lets a
    // test see whether the caller hands the changed index on to Fill_Free_Interface_Menu.
    void Adjust_Popup_Menu(const std::string& kind, int16_t& index) override {
        calls.push_back("adjust " + kind + " " + std::to_string(index));
        index = static_cast<int16_t>(index + adjust_shift);
    }
    void Fill_Free_Interface_Menu(const std::string& kind, int16_t& index) override {
        calls.push_back("fill " + kind + " " + std::to_string(index));
    }
    void Show_Link_Dialog(const std::string& link_kind) override { calls.push_back("link " + link_kind); }
    void Display_Device_Stats(int16_t index, const std::string& kind) override {
        calls.push_back("stats " + kind + " " + std::to_string(index));
    }
    void Show_Device_Wizard() override { calls.push_back("wizard"); }
    void Show_Legend() override {}
    void Show_About() override {}
    std::vector<std::string> calls;
    int adjust_shift = 0;
};

// Wires a real main window object, links and canvas controller together, with only the visible
// window, the message boxes, the timers and the outer routines replaced.
class TopocraftCanvasModel : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        designer::Load_Language_Table(built_folder);
        designer::Populate_TreeView(main.TreeView);
        main.Load_Canvas_Controls();
        // These two lines mark the palette's right edge and the top of the canvas. Double-clicked
        // nodes are placed from them: 3280 + 150 gives a left of 3430, and 0 + 50 a top of 50.
        main.sLine2.X1 = 3280;
        main.sLine3.Y1 = 0;
        controller.set_window(&window);
        controller.set_routines(&routines);
        // The same recorder is given to the main window as well, since it has its own set of
        // routines beside the controller's.
        main.set_routines({.Dialogs = &routines});
        // The page service is set through a free function and captures this fixture. Setting it in
        // each SetUp makes page requests go to the current test's list.
        designer::set_page_service([this](const std::string& name, int kind) {
            pages.push_back(name + "|" + std::to_string(kind));
        });
    }

    std::string text(int n) const { return designer::Language_Texts[n]; }
    void press(const std::string& key) { controller.TreeView1_MouseDown(1, key); }
    // The palette gesture: press the node, drag, drop at (x, y).
    void drop(const std::string& key, float x, float y, std::vector<std::string> names = {}) {
        // The names must be in place before the drop, because the name dialog opens and closes
        // inside Form_DragDrop.
        window.names = std::move(names);
        press(key);
        // The drag must start just when the node is draggable. A failure here returns from this
        // helper only, so the calling test goes on without the drop.
        ASSERT_EQ(controller.TreeView1_MouseMove(1), designer::Canvas_Controller::draggable(key));
        controller.Form_DragDrop(Drag_Source::Palette, x, y);
    }
    // A device of the kind moved by a grab at (gx, gy) inside it to (x, y).
    void move(Canvas_Kind kind, int index, float gx, float gy, float x, float y) {
        // Hovering marks which kind of device is meant, the press records where inside the image
        // it was grabbed, and the drop places the image at the point less that grab. Leaving out
        // the hover would leave the drop without a device to move.
        controller.Image_MouseMove(kind, index);
        controller.Image_MouseDown(kind, index, 1, gx, gy);
        controller.Form_DragDrop(Drag_Source::Device, x, y);
    }
    // Makes a link without its dialog by filling in what the dialog would leave behind. A kind
    // other than "Ethernet" or "Serial" is made as a BRI link.
    bool link(const std::string& kind, const std::string& from, const std::string& from_port, const std::string& to,
              const std::string& to_port) {
        // The new connection is counted first and its number handed over, as the Make_ routines
        // are given no arguments and work from these shared fields.
        ++design->Connection_Count;
        links.Current_Connection = design->Connection_Count;
        links.Pending_Link = {from, from_port, "", to, to_port, ""};
        if (kind == "Ethernet") return links.Make_Ethernet_Connection();
        if (kind == "Serial") return links.Make_Serial_Connection();
        return links.Make_Bri_Connection();
    }

    // Members are built in the order they stand. The boxes and timers must come before the main
    // window, and the main window and links before the controller, because each is handed to the
    // later ones.
    platform::ScriptedMessageBoxes boxes;
    platform::ManualTimerService timers;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                     .Data_Folder = folders.home()}};
    designer::Links links{*design, boxes};
    designer::Canvas_Controller controller{main, links, {boxes, built_folder, folders.home()}};
    Scripted_Window window;
    Recording_Routines routines;
    std::vector<std::string> pages;
};

}  // namespace

// A click shows the information page and sets the caption, while a double click or a drop places
// devices. Headings such as "R2500" ask for an empty page of kind 0 and leave the caption alone.
TEST_F(TopocraftCanvasModel, PaletteClicksSetCaptionTemplatePageAndLinkKind) {
    struct Click {
        const char* key;
        int caption;  // 0: unchanged
        const char* page;
        const char* link_kind;
        const char* series;
    };
    for (const Click& c : std::vector<Click>{
             {"r2501", 237, "2501|1", "r2501", "2500"},
             {"R2500", 0, "|0", "R2500", nullptr},
             {"s1912", 238, "1912|2", "s1912", "1900"},
             {"pc", 239, "PC|3", "pc", nullptr},
             {"cethernet", 240, "Ethernet|10", "cethernet", nullptr},
             {"cserial", 240, "Serial|11", "cserial", nullptr},
             {"cisdn", 240, "ISDN - BRI|12", "cisdn", nullptr},
         }) {
        SCOPED_TRACE(c.key);
        // A marker text, so that a caption which should not change can be told from one set to
        // something else.
        main.lblInfo.Caption = "before";
        main.wbDeviceInfo.Visible = false;
        pages.clear();
        controller.Selected_Key = c.key;
        controller.TreeView1_Click();
        EXPECT_TRUE(main.wbDeviceInfo.Visible);
        EXPECT_EQ(main.lblInfo.Caption, c.caption ? text(c.caption) : "before");
        EXPECT_EQ(pages, std::vector<std::string>{c.page});
        EXPECT_EQ(design->Link_Kind, c.link_kind);
        // Links and the PC have no series, so the template is not checked for them.
        if (c.series) {
            EXPECT_EQ(design->Router_Template.Series, c.series);
        }
    }
    // The loop ended on a link node, so the 2501 is clicked again to look at the rest of its
    // template.
    controller.Selected_Key = "r2501";
    controller.TreeView1_Click();
    const auto& t = design->Router_Template;
    EXPECT_EQ(t.Model, "2501");
    EXPECT_EQ(t.Ethernet_Count, 1);
    EXPECT_EQ(t.Serial_Count, 2);
    EXPECT_EQ(t.Kind, "none");

    // A slot router describes itself; the click leaves Link_Kind to the press.
    design->Link_Kind = "r3640";
    // The earlier clicks set Link_Kind to the key themselves. For a slot router it is set by hand
    // beforehand, to show that the click leaves it as it was.
    controller.Selected_Key = "r3640";
    pages.clear();
    controller.TreeView1_Click();
    EXPECT_EQ(design->Router_Template.Kind, "slot");
    EXPECT_EQ(design->Link_Kind, "r3640");
    EXPECT_EQ(pages, std::vector<std::string>{"3640|1"});
    // No selection: only the panel shows.
    controller.Selected_Key.clear();
    main.wbDeviceInfo.Visible = false;
    controller.TreeView1_Click();
    EXPECT_TRUE(main.wbDeviceInfo.Visible);
}

// Only nodes that stand for something placeable give an icon and start a drag. Headings still
// become the Link_Kind, but nothing else comes of them.
TEST_F(TopocraftCanvasModel, PressesChooseIconsAndOnlyNodesDragOrDoubleClick) {
    struct Press {
        const char* key;
        bool drags;
        const char* icon;
    };
    for (const Press& p : std::vector<Press>{{"r2501", true, "router"}, {"s2950", true, "switch"},
                                             {"pc", true, "pc"}, {"cserial", true, "connector"},
                                             {"R2500", false, ""}, {"Routers", false, ""}}) {
        SCOPED_TRACE(p.key);
        controller.Drag_Icon.clear();
        // Stands for a mark left by hovering a cloud. Pressing a draggable node must clear it, or
        // the drop that follows could be taken for moving the cloud. A heading leaves it alone.
        links.Moving_Kind.Cloud = true;
        // A wrong position on purpose: each press must put the tree back at 360.
        main.TreeView1.Top = 999;
        press(p.key);
        EXPECT_EQ(controller.Drag_Icon, p.icon);
        EXPECT_EQ(links.Moving_Kind.Cloud, !p.drags);
        EXPECT_EQ(design->Link_Kind, p.key);
        EXPECT_EQ(main.TreeView1.Top, 360);
        EXPECT_EQ(controller.TreeView1_MouseMove(1), p.drags);
        // A drag starts with button value 1 only, even on a draggable node.
        EXPECT_FALSE(controller.TreeView1_MouseMove(3));
    }
    // A press beside every node keeps the selection but clears the highlight: the drop places nothing.
    press("pc");
    // An empty key means the press hit no node. The selection alone is therefore not enough for a
    // drop, since it still says "pc" here and nothing is placed.
    controller.TreeView1_MouseDown(1, "");
    EXPECT_EQ(controller.Selected_Key, "pc");
    controller.Form_DragDrop(Drag_Source::Palette, 5000, 5000);
    EXPECT_EQ(design->Station_Count, 0);
    // Double-clicking a heading does nothing; "PC" lands 150 right of the palette and 50 below the top.
    press("R2500");
    controller.TreeView1_DblClick();
    EXPECT_EQ(design->Device_Count, 0);
    press("pc");
    controller.TreeView1_DblClick();
    ASSERT_EQ(design->Station_Count, 1);
    EXPECT_EQ(design->Canvas.imgPC1[0].Left, 3430);
    EXPECT_EQ(design->Canvas.imgPC1[0].Top, 50);
    EXPECT_EQ(design->Stations[1].Name, "PC 1");
}

// Checks all the places that learn of a new device: image, record, label and device table. Record
// 1 belongs to image and label 0.
TEST_F(TopocraftCanvasModel, DroppedRouterIsPlacedNamedAndLabelled) {
    drop("r2501", 5000, 3000);
    ASSERT_EQ(design->Router_Count, 1);
    const auto& image = design->Canvas.imgRouter1[0];
    EXPECT_TRUE(image.Visible);
    EXPECT_EQ(image.Left, 5000);
    EXPECT_EQ(image.Top, 3000);
    const auto& r = design->Routers[1];
    EXPECT_EQ(r.xpos, 5000);
    EXPECT_EQ(r.ypos, 3000);
    EXPECT_EQ(r.Model, "2501");
    EXPECT_EQ(r.Series, "2500");
    EXPECT_EQ(r.Ethernet_Count, 1);
    EXPECT_EQ(r.Serial_Count, 2);
    EXPECT_EQ(r.Hostname, "Router 1");
    EXPECT_EQ(r.Devicename, "Router 1");
    EXPECT_EQ(window.captions, std::vector<std::string>{text(188)});
    const auto& label = design->Canvas.lblHostName[0];
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Caption, "Router 1");
    // "Router 1" has eight characters at eight units each, which gives 64. The label is centred
    // under an image 480 wide: half the image less half the label is 240 - 32, so its left is
    // 5208. Its top is 50 below the image's foot, at 3530.
    EXPECT_EQ(label.Width, 64);
    EXPECT_EQ(label.Top, 3000 + 480 + 50);
    EXPECT_EQ(label.Left, 5000 - (32 - 240));
    EXPECT_EQ(design->Device_Count, 1);
    EXPECT_EQ(design->Device_Table[1].Hostname, "Router 1");
    EXPECT_EQ(design->Device_Table[1].Left, 5000);
    EXPECT_TRUE(controller.Drop_In_Progress.empty());

    // Halves round to even in the record; the image keeps the point.
    drop("s2950", 100.5f, 201.5f);
    // 100.5 goes down to 100 and 201.5 up to 202, as both round to the even neighbour. Plain
    // rounding up would give 101 for the first.
    EXPECT_EQ(design->Switches[1].xpos, 100);
    EXPECT_EQ(design->Switches[1].ypos, 202);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Left, 100.5f);
    // Ports are numbered from 1 and element 0 is not a port, so twelve Fast Ethernet ports need 13
    // elements and two Gigabit ports need 3.
    EXPECT_EQ(design->Switches[1].Ports.FastEthernet.size(), 13u);
    EXPECT_EQ(design->Switches[1].Ports.GigabitEthernet.size(), 3u);
    EXPECT_TRUE(design->Switches[1].Ports.Serial.empty());
    EXPECT_EQ(design->Canvas.lblSwitchName[0].Caption, "Switch 1");
    EXPECT_EQ(design->Link_Kind, "switch");
}

// A typed name becomes the Devicename and the label, while the Hostname keeps its number. Names
// are compared without regard to case and only among devices of one kind.
TEST_F(TopocraftCanvasModel, OwnNamesAreCutCheckedPerKindAndNeverBecomeHostNames) {
    drop("r2501", 1000, 1000, {"Core"});
    EXPECT_EQ(design->Routers[1].Devicename, "Core");
    EXPECT_EQ(design->Routers[1].Hostname, "Router 1");
    // "core" is taken among routers: text 217, then an empty box: text 214, then Default.
    drop("r2501", 2000, 1000, {"core", "x", "AbcdefghijKLM"});
    // "core" is refused because the first router is "Core", and the second try, "x", is accepted.
    // The third name of that script is therefore not used.
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(217));
    EXPECT_EQ(boxes.shown()[0].title, designer::Program_Title);
    EXPECT_EQ(design->Routers[2].Devicename, "x");
    drop("r2501", 3000, 1000, {"AbcdefghijKLM"});
    // The thirteen characters typed are cut to ten.
    EXPECT_EQ(design->Routers[3].Devicename, "Abcdefghij");
    // A switch may take a router's name.
    drop("s2950", 1000, 3000, {"core"});
    EXPECT_EQ(design->Switches[1].Devicename, "core");
    EXPECT_EQ(design->Canvas.lblSwitchName[0].Caption, "core");

    // The name test directly: an empty name box, the record being named left out, clouds by label.
    designer::frmGet_HostName dialog(controller);
    dialog.Form_Load();
    design->Link_Kind = "r2501";
    // The record being named is left out of the comparison. With router 1 current, "CORE" is free
    // although that router is called "Core"; with router 2 current the same name is taken.
    design->Current_Router = 1;
    dialog.txtHostName_Change("");
    boxes.clear();
    EXPECT_FALSE(dialog.cmdApply_Click());
    EXPECT_EQ(boxes.shown().at(0).text, text(214));
    EXPECT_TRUE(designer::Is_Device_Name_Unique(*design, "CORE", "r", boxes));
    design->Current_Router = 2;
    EXPECT_FALSE(designer::Is_Device_Name_Unique(*design, "CORE", "r", boxes));
    // Clouds are checked against their visible labels, so a label is enough to make the name
    // taken, without a device behind it.
    design->Canvas.lblframe[3].Visible = true;
    design->Canvas.lblframe[3].Caption = "Frame 4";
    EXPECT_FALSE(designer::Is_Device_Name_Unique(*design, "frame 4", "f", boxes));
    boxes.clear();
    // The kind letter does matter in its case: "R" is not a known kind, so the answer is false
    // with a message of its own instead of the one for a taken name.
    EXPECT_FALSE(designer::Is_Device_Name_Unique(*design, "x", "R", boxes));
    EXPECT_EQ(boxes.shown().at(0).text, "HOSTNAME PROBLEM");
}

// Two limits are kept apart here: 205 devices in all and 201 records for one kind. Counts are set
// by hand to reach them without placing that many devices.
TEST_F(TopocraftCanvasModel, CapsFullKindsModuleRoutersAndTheWizard) {
    // At 205 devices nothing is placed and nothing shown.
    design->Device_Count = 205;
    for (const char* key : {"r2501", "pc", "cethernet"}) drop(key, 4000, 4000);
    EXPECT_EQ(design->Router_Count + design->Station_Count, 0);
    EXPECT_TRUE(boxes.shown().empty());
    // A kind whose 201 records are used takes no more.
    design->Device_Count = 0;
    design->Station_Count = 201;
    drop("pc", 4000, 4000);
    EXPECT_EQ(design->Station_Count, 201);
    // The refusal comes before naming, so the user is not asked for a name that would be thrown
    // away.
    EXPECT_EQ(window.dialogs, 0);
    design->Station_Count = 0;
    // A slot router without its dialog is taken back as Cancel does.
    drop("r3640", 4000, 4000);
    // No module dialog answers in this fixture, so the router placed for a moment must leave no
    // count, image or table entry behind.
    EXPECT_EQ(design->Router_Count, 0);
    EXPECT_EQ(design->Device_Count, 0);
    EXPECT_FALSE(design->Canvas.imgRouter1[0].Visible);
    EXPECT_TRUE(design->Device_Table[1].Hostname.empty());
    // With the wizard open the router is counted without the dialog.
    controller.Device_Wizard_Open = true;
    // While the wizard is open the drop does not open the name dialog, so the host name is put
    // into the record by hand. The drop then copies it to the device table.
    design->Routers[1].Hostname = "Router 1";
    drop("r2501", 4000, 4000);
    EXPECT_EQ(design->Router_Count, 1);
    EXPECT_EQ(window.dialogs, 0);
    EXPECT_EQ(design->Device_Table[1].Hostname, "Router 1");
}

// A link needs two suitable devices. With fewer, a question offers the wizard: Cancel does nothing
// and Ok opens it. With enough, the link dialog opens for the dropped kind.
TEST_F(TopocraftCanvasModel, LinkDropsAskForDevicesOrOpenTheirDialog) {
    drop("pc", 1000, 1000);
    // One PC is not enough for an Ethernet link. The answer is queued ahead, as the question is
    // put during the drop.
    boxes.queue_answer(MessageResult::Cancel);
    drop("cethernet", 5000, 5000);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(101) + " ethernet " + text(102));
    EXPECT_EQ(boxes.shown()[0].title, text(103));
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_TRUE(routines.calls.empty());
    EXPECT_TRUE(controller.Drop_In_Progress.empty());
    boxes.queue_answer(MessageResult::Ok);
    drop("cisdn", 5000, 5000);
    EXPECT_EQ(boxes.shown()[1].text, text(101) + " isdn " + text(102));
    EXPECT_EQ(routines.calls, std::vector<std::string>{"wizard"});
    // Two Ethernet devices, two routers with serial ports: the dialogs open.
    drop("r2501", 3000, 1000);
    // The PC and the router now make two Ethernet devices, so the link dialog is expected. There
    // is only one router with serial ports, though, so the serial drop still asks.
    routines.calls.clear();
    drop("cethernet", 5000, 5000);
    boxes.queue_answer(MessageResult::Cancel);
    drop("cserial", 5000, 5000);
    EXPECT_EQ(boxes.shown().back().text, text(101) + " serial " + text(102));
    EXPECT_NE(boxes.shown().back().text.find("for a new serial connection."), std::string::npos);
    EXPECT_EQ(routines.calls, std::vector<std::string>{"link cethernet"});
    drop("r2501", 3000, 3000);
    drop("cserial", 5000, 5000);
    EXPECT_EQ(routines.calls, (std::vector<std::string>{"link cethernet", "link cserial"}));
    // A drop while another runs is ignored; a node that places nothing says so.
    controller.Drop_In_Progress = "router";
    // Drop_In_Progress guards against a drop started from within another, such as while a dialog
    // is open. With it set, the call must return without placing a router.
    controller.Drop_Palette_Item(10, 10);
    EXPECT_EQ(design->Router_Count, 2);
    controller.Drop_In_Progress.clear();
    boxes.clear();
    // The call goes straight to Drop_Palette_Item, past the press and drag that would have stopped
    // a key like this one.
    controller.Selected_Key = "Other";
    controller.Drop_Palette_Item(10, 10);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text(104));
}

// A move has to carry along the label, the record's position and the end of the line, all worked
// out from the new image position.
TEST_F(TopocraftCanvasModel, MovedRouterTakesItsLabelRecordAndLineAlong) {
    drop("r2501", 1000, 1000);
    drop("s2950", 1000, 4000);
    ASSERT_TRUE(link("Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/1"));
    move(Canvas_Kind::Router, 0, 100, 80, 5000, 3000);
    const auto& image = design->Canvas.imgRouter1[0];
    // The grab point is taken off: 5000 - 100 gives 4900 and 3000 - 80 gives 2920. Without this
    // the image would jump so that its corner sat under the pointer.
    EXPECT_EQ(image.Left, 4900);
    EXPECT_EQ(image.Top, 2920);
    EXPECT_EQ(design->Routers[1].xpos, 4900);
    EXPECT_EQ(design->Routers[1].ypos, 2920);
    const auto& label = design->Canvas.lblHostName[0];
    EXPECT_EQ(label.Top, 2920 + 480 + 50);
    EXPECT_EQ(label.Left + label.Width / 2, 4900 + 240);
    // A reference, so it also shows the second move below. X1 belongs to the router, named first
    // in the link, and X2 to the switch. Here X1 is 4900 + 240 - 110, which is 5030.
    const auto& line = design->Canvas.LineArray[0];
    EXPECT_EQ(line.X1, 4900 + 240 - 110);
    EXPECT_FALSE(links.Moving_Kind.Router);

    // A drag begun on the switch's label moves the switch.
    controller.Label_MouseMove(Canvas_Kind::Switch, 0);
    // The grab is given inside the label, but it is taken off the image's new place just the same:
    // 2010 - 10 is 2000 and 6010 - 10 is 6000.
    controller.Label_MouseDown(Canvas_Kind::Switch, 0, 1, 10, 10);
    controller.Form_DragDrop(Drag_Source::Device, 2010, 6010);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Left, 2000);
    EXPECT_EQ(design->Switches[1].ypos, 6000);
    EXPECT_EQ(line.X2, 2000 + 240 - 110);
}

// A drop on top of another image gives a point inside that image, which has to be turned into a
// canvas point before the move.
TEST_F(TopocraftCanvasModel, DropsOnImagesMoveToThePointOrNothing) {
    drop("s2950", 1000, 1000);
    drop("s2950", 4000, 1000);
    drop("r2501", 8000, 1000);
    // Switch 1 dropped on switch 2's image at (30, 40) inside it.
    controller.Image_MouseMove(Canvas_Kind::Switch, 0);
    controller.Image_MouseDown(Canvas_Kind::Switch, 0, 1, 0, 0);
    controller.Image_DragDrop(Canvas_Kind::Switch, 1, Drag_Source::Device, 30, 40);
    // Switch 2 stands at 4000, 1000, and the point inside it is 30, 40, so switch 1 goes to 4030,
    // 1040. The grab was at 0, 0 and takes nothing off. The switch underneath stays where it is.
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Left, 4030);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Top, 1040);
    EXPECT_EQ(design->Canvas.imgSwitch1[1].Left, 4000);
    EXPECT_EQ(design->Switches[2].xpos, 4000);
    EXPECT_EQ(design->Canvas.lblSwitchName[1].Caption, "Switch 2");
    // On a router image nothing happens and the mark stays.
    controller.Image_MouseMove(Canvas_Kind::Switch, 0);
    controller.Image_MouseDown(Canvas_Kind::Switch, 0, 1, 0, 0);
    controller.Image_DragDrop(Canvas_Kind::Router, 0, Drag_Source::Device, 30, 40);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Left, 4030);
    EXPECT_TRUE(links.Moving_Kind.Switch);
    // Hovering a device, then dragging a palette node places the node.
    controller.Image_MouseMove(Canvas_Kind::Router, 0);
    // The hover has marked the router, and the switch's mark is still set from the refused drop.
    // The palette press must clear such marks, or this drop would move a device instead of placing
    // the PC.
    drop("pc", 7000, 7000);
    EXPECT_EQ(design->Station_Count, 1);
    EXPECT_EQ(design->Canvas.imgRouter1[0].Left, 8000);
}

// Only button 2 opens a popup. Which menu opens depends on File_Mode and on whether a device or a
// cloud was clicked.
TEST_F(TopocraftCanvasModel, PopupsByModeAndTheirBuilders) {
    drop("r2501", 1000, 1000);
    drop("r2501", 3000, 1000);
    routines.adjust_shift = 5;
    controller.Image_MouseUp(Canvas_Kind::Router, 1, 1);
    EXPECT_TRUE(window.popups.empty());
    controller.Image_MouseUp(Canvas_Kind::Router, 1, 2);
    EXPECT_EQ(design->Popup_Device_Kind, "Router");
    EXPECT_EQ(design->Popup_Device_Index, 1);
    // The adjusting routine was given 1 and added the shift of 5, and the filling routine received
    // 6. So the changed index is passed on, while Popup_Device_Index still holds the device
    // clicked.
    EXPECT_EQ(routines.calls, (std::vector<std::string>{"adjust Router 1", "fill Router 6"}));
    design->File_Mode = -1;
    controller.Image_MouseUp(Canvas_Kind::Router, 0, 2);
    EXPECT_EQ(window.popups, (std::vector<std::string>{"popup", "popup2"}));
    std::vector<std::string> shown;
    for (const designer::Menu_Item* entry : main.entries("popup"))
        if (entry->Visible) shown.push_back(entry->Name);
    EXPECT_EQ(shown, (std::vector<std::string>{"mnuPopAddConn", "PopupDelete", "mnu_removeconnection"}));
    // A cloud without a frame-relay record points one past the records.
    design->Connection_Count = 3;
    controller.Image_MouseUp(Canvas_Kind::Cloud, 2, 2);
    // Three connections and none of them for this cloud, so the result is 3 + 1. Callers must be
    // ready for a number past the last connection in use.
    EXPECT_EQ(design->Cloud_Connection, 4);
    EXPECT_EQ(design->Popup_Device_Kind, "FRAME");
    EXPECT_EQ(window.popups.back(), "mnu_popup3");
    // The record is found by its connector type together with the cloud's image number, which is
    // kept as text.
    links.Connections[2].ConnectorType = "FrameRelay";
    links.Connections[2].CloudImage = "2";
    controller.Image_MouseUp(Canvas_Kind::Cloud, 2, 2);
    EXPECT_EQ(design->Cloud_Connection, 2);
    routines.calls.clear();
    controller.Image_DblClick(Canvas_Kind::Router, 1);
    EXPECT_EQ(routines.calls, std::vector<std::string>{"stats Router 1"});
}

// Removal closes the gap: each later router moves down by one in the records, images, labels and
// device table, and the last place in use is cleared.
TEST_F(TopocraftCanvasModel, RemovingTheFirstRouterClosesUpRecordsImagesAndTable) {
    for (float x : {1000.0f, 3000.0f, 5000.0f}) drop("r2501", x, 1000);
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 0;
    // Deleting asks first, and Cancel must leave all three routers. The same command is then run
    // again with Ok.
    boxes.queue_answer(MessageResult::Cancel);
    controller.run_popup_command("PopupDelete");
    EXPECT_EQ(boxes.shown().at(0).text, text(112));
    EXPECT_EQ(boxes.shown().at(0).title, text(113));
    EXPECT_EQ(design->Router_Count, 3);
    boxes.queue_answer(MessageResult::Ok);
    controller.run_popup_command("PopupDelete");
    ASSERT_EQ(design->Router_Count, 2);
    EXPECT_EQ(design->Routers[1].Hostname, "Router 2");
    EXPECT_EQ(design->Routers[2].Hostname, "Router 3");
    EXPECT_TRUE(design->Routers[3].Hostname.empty());
    EXPECT_EQ(design->Canvas.imgRouter1[0].Left, 3000);
    EXPECT_EQ(design->Canvas.imgRouter1[1].Left, 5000);
    EXPECT_EQ(design->Canvas.lblHostName[0].Caption, "Router 2");
    EXPECT_TRUE(design->Canvas.imgRouter1[1].Visible);
    EXPECT_FALSE(design->Canvas.imgRouter1[2].Visible);
    EXPECT_FALSE(design->Canvas.lblHostName[2].Visible);
    EXPECT_EQ(design->Device_Count, 2);
    EXPECT_EQ(design->Device_Table[1].Hostname, "Router 2");
    EXPECT_EQ(design->Device_Table[2].Hostname, "Router 3");
    // Deleted routers are counted so that default names are not given out twice. Two routers
    // remain, so the next would be "Router 3", which is taken; with the one deleted added it
    // becomes "Router 4".
    EXPECT_EQ(design->Routers_Deleted, 1);
    drop("r2501", 7000, 1000);
    EXPECT_EQ(design->Routers[3].Hostname, "Router 4");
    EXPECT_EQ(design->Device_Table[3].Hostname, "Router 4");
    EXPECT_EQ(design->Device_Table[2].Hostname, "Router 3");
}

// Router 1 has one link of each kind here, so removing it must drop three connections and free the
// far ends on both the switch and router 2.
TEST_F(TopocraftCanvasModel, RemovingALinkedRouterTakesEveryLinkAlong) {
    drop("r2503", 1000, 1000);
    drop("r2503", 5000, 1000);
    drop("s2950", 3000, 4000);
    ASSERT_TRUE(link("Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/1"));
    ASSERT_TRUE(link("Serial", "Router 1", "Serial 0", "Router 2", "Serial 0"));
    ASSERT_TRUE(link("BRI", "Router 1", "Bri 0", "Router 2", "Bri 0"));
    ASSERT_EQ(design->Connection_Count, 3);
    // Makes sure the far end was really filled in, as otherwise finding it empty later would prove
    // nothing.
    ASSERT_FALSE(design->Routers[2].Ports.Serial_Peers[0][0].empty());
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 0;
    // Called directly, so the question that the popup command puts first is not asked and no
    // answer is queued.
    controller.Remove_Device();
    EXPECT_EQ(design->Connection_Count, 0);
    EXPECT_EQ(design->Line_Count, 0);
    // Router 2 is record 1 now; its peer texts are clear, as is the switch port.
    EXPECT_EQ(design->Routers[1].Hostname, "Router 2");
    EXPECT_TRUE(design->Routers[1].Ports.Serial_Peers[0][0].empty());
    EXPECT_TRUE(design->Routers[1].Ports.Bri_Peers[0][0].empty());
    // Port 0/1 is element 1, the one taken by the link made above.
    EXPECT_TRUE(design->Switches[1].Ports.FastEthernet[1].empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(design->Canvas.LineArray[i].Visible) << i;
}

// The removed router is the second end of the link here, and the first end moves from record 2 to
// record 1 as the gap closes. The clearing must reach it even though it changes place.
TEST_F(TopocraftCanvasModel, RemovingTheLastOfALinkedPairClearsTheFarEnd) {
    drop("r2503", 1000, 1000);
    drop("r2503", 5000, 1000);
    ASSERT_TRUE(link("Serial", "Router 2", "Serial 0", "Router 1", "Serial 0"));
    // Router 1 goes, its far end is the last router record.
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 0;
    controller.Remove_Device();
    // This is Router 2, now in record 1. A peer text left here would keep its port taken by a
    // router that no longer exists.
    EXPECT_TRUE(design->Routers[1].Ports.Serial_Peers[0][0].empty());
    // A PC with a switch link, then the switch.
    drop("s2950", 1000, 4000);
    drop("pc", 3000, 4000);
    // The highest Fast Ethernet port of the 2950 is used, so the last element is covered as well.
    ASSERT_TRUE(link("Ethernet", "PC 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/12"));
    design->Popup_Device_Kind = "Switch";
    design->Popup_Device_Index = 0;
    controller.Remove_Device();
    EXPECT_EQ(design->Switch_Count, 0);
    EXPECT_TRUE(design->Stations[1].Ethernet_Peer.empty());
    EXPECT_EQ(design->Connection_Count, 0);
    // Only the kind changes and the index stays 0, which is the single PC. Its link went with the
    // switch, so it is removed unconnected.
    design->Popup_Device_Kind = "PC";
    controller.Remove_Device();
    EXPECT_EQ(design->Station_Count, 0);
    EXPECT_EQ(design->Device_Count, 1);
    EXPECT_FALSE(design->Canvas.imgPC1[0].Visible);
    // Another kind, or a record not in use, changes nothing.
    design->Popup_Device_Kind = "FRAME";
    controller.Remove_Device();
    design->Popup_Device_Kind = "Router";
    // One router is left, so image index 7 has no record in use and must be ignored.
    design->Popup_Device_Index = 7;
    controller.Remove_Device();
    EXPECT_EQ(design->Router_Count, 1);
}

// With all 201 records in use there is no further one to move down from. Record 201 must still
// reach place 200 and then be cleared, without reading past the end.
TEST_F(TopocraftCanvasModel, AFullKindLosesNothingOnRemoval) {
    for (int i = 1; i <= 201; ++i) {
        design->Routers[i].Hostname = "Router " + std::to_string(i);
        design->Device_Table[i > 205 ? 205 : i].Hostname = design->Routers[i].Hostname;
    }
    design->Router_Count = 201;
    design->Device_Count = 201;
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 0;
    controller.Remove_Device();
    EXPECT_EQ(design->Router_Count, 200);
    EXPECT_EQ(design->Routers[200].Hostname, "Router 201");
    EXPECT_TRUE(design->Routers[201].Hostname.empty());
    EXPECT_EQ(design->Device_Count, 200);
}

// The popup command writes the device's default name to connect.txt. The return value of
// run_popup_command tells whether the command belongs to the popups, so a main menu name gives
// false.
TEST_F(TopocraftCanvasModel, ConfigureReplacesTheRequestFileOrSaysWhyNot) {
    const fs::path file = folders.home() / "connect.txt";
    write_file(file, "PC 1\r\nold\r\n");
    design->Popup_Device_Kind = "Router";
    design->Popup_Device_Index = 2;
    EXPECT_TRUE(controller.run_popup_command("popup2_config"));
    // Image index 2 is written as "Router 3", counting from 1. The two old lines are gone, so the
    // file is replaced and not added to.
    EXPECT_EQ(read_file(file), "Router 3\r\n");
    EXPECT_TRUE(controller.run_popup_command("popup2_cancel"));
    EXPECT_FALSE(controller.run_popup_command("mnuNew"));
    EXPECT_TRUE(boxes.shown().empty());

    // A second controller on the same window and links, with a data folder that does not exist, so
    // the file cannot be created. The user gets a message naming the file, and the failure is also
    // logged.
    designer::Canvas_Controller unwritable{main, links, {boxes, built_folder, folders.home() / "missing" / "deeper"}};
    unwritable.popup2_config_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("connect.txt"), std::string::npos);
    const auto lines = log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("[Action][Configure]"), std::string::npos);
}
