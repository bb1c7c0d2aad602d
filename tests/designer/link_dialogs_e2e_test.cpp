// Design L linked by hand on the designer's real Qt windows (offscreen), from
// the built program folder, in English: devices dropped from the palette and
// named, links made through the connection wizard, the device popup and a
// dropped serial connector with the real dialogs, one link removed from the
// popup, then File > Save As; a headless simulator loads the file and the
// routers answer over telnet on every link. The file goes to designer-samples/
// beside the program folder, the dialogs' pictures to designer-samples/dialogs/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/canvas/link_commands.h"
#include "designer/document/topology_document.h"
#include "designer/links/link_dialogs.h"
#include "designer/links/links.h"
#include "designer/ui/canvas_window.h"
#include "designer/ui/dce_dialog.h"
#include "designer/ui/frame_relay_dialogs.h"
#include "designer/ui/link_dialogs_view.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/startup.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/timer_service.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/designer/design_l_telnet.h"
#include "tests/designer/dialog_script.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Kind;
using designer::Drag_Source;
using namespace dialog_steps;

namespace {

// The name dialog answered with the name the test wants.
class Naming_Window : public designer::Qt_Canvas_Window {
public:
    using Qt_Canvas_Window::Qt_Canvas_Window;
    // Shows the real name view and answers it within the same call: the name is typed, Apply is
    // clicked, and the view is gone on return. The test therefore has to set next_name before each
    // drop.
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        designer::frmGet_HostName_View view(dialog, owner);
        view.show();
        // Key events, one for each character, take the name through the field's own key handling,
        // as a user's typing does.
        QTest::keyClicks(view.txtHostName(), QString::fromStdString(next_name));
        view.cmdApply()->click();
        // The events left by the click have to run while the view, a local object, still exists.
        QApplication::processEvents();
    }
    // A plain pointer that owns nothing; the main window it is set to must outlive the last drop.
    QWidget* owner = nullptr;
    std::string next_name;
};

// Replaces message boxes, process starts and file dialogs by scripted ones, while the windows and
// timers stay Qt's. These members outlive every object the test body builds on them.
class DesignerLinkDialogs : public TopocraftServices {
protected:
    // The language setting is stored before the test body calls designer::Main, so that the
    // program starts in English and the English captions expected below hold.
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
        platform::SaveSetting("tesselt", "Settings", "language", "English");
        // With a program folder /a/b the samples go to /a/designer-samples. The path must not end
        // in a slash, since parent_path of "/a/b/" is "/a/b" and the folder would land inside the
        // program folder.
        samples = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples";
        pictures = samples / "dialogs";
        // Creates both levels at once, as pictures lies below samples; folders left by an earlier
        // run are no error.
        fs::create_directories(pictures);
    }
    // Pending events run first, so that the picture shows the lists and texts the last clicks
    // left. A picture that can't be saved fails the test but doesn't stop it, and the dialog is
    // still answered.
    void picture(QWidget* dialog, const std::string& name) {
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(QString::fromStdString((pictures / name).string()))) << name;
        expect_window_fits(*dialog, name, "English");
    }

    fs::path samples, pictures;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::ScriptedFileDialogs files;
    platform::QtTimerService timers;
    designer::Steady_Handoff_Clock handoff_clock;
};

}  // namespace

// The seven steps work on one design and each builds on the links before it: the link count goes
// 1, 2, 3, 4, 5, 6 and back to 5. The count checks are ASSERTs because later steps and the saved
// file depend on those numbers.
TEST_F(DesignerLinkDialogs, DesignLByHandSavesTheConnectorsOfDesignL) {
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    designer::Startup_Services s{.Boxes = boxes,
                                 .Processes = processes,
                                 .Timers = timers,
                                 .Program_Folder = TESSELT_PROGRAM_DIR,
                                 .Data_Folder = folders.home()};
    // The window, the design and the main form used below are all reached through run and windows.
    // Both are declared before the parts built on them and so are destroyed after them.
    designer::Main("", s, windows, run);
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    designer::frmMain_View* view = windows.main_window();
    ASSERT_NE(view, nullptr);
    designer::Design& design = *run.Design_Data;
    designer::frmMain& main = *run.Main;

    // The parts as the program puts them together.
    designer::Dce_Dialog_Chooser dce(view);
    designer::Links links(design, boxes, &dce);
    designer::Canvas_Controller canvas(main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
    Naming_Window window(*view);
    // Set before the canvas gets the window, so that the first name dialog already has its owner.
    window.owner = view;
    canvas.set_window(&window);
    view->set_canvas_controller(&canvas);
    designer::Topology_Document document(main, canvas, links,
                                         {.Boxes = boxes,
                                          .Dialogs = files,
                                          .Processes = processes,
                                          .Clock = clock,
                                          .Wait_Clock = handoff_clock,
                                          .Program_Folder = TESSELT_PROGRAM_DIR,
                                          .Data_Folder = folders.home()});
    designer::Canvas_Routine_Parts canvas_routines;
    designer::Connection_Routine_Parts connection_routines;
    designer::Qt_Frame_Relay_Routines frame_relay(links, boxes, folders.home(), view, &window);
    // The two callbacks look up main.routines() when they are called, not here, because the
    // routines are installed only further down. The null checks cover a routine that is not set:
    // this test installs no Dialogs, so the device wizard callback does nothing.
    designer::Link_Dialogs dialogs(links, {boxes, [&main] {
                                               if (main.routines().Dialogs) main.routines().Dialogs->Show_Device_Wizard();
                                           },
                                           [&main] {
                                               if (main.routines().Connections)
                                                   main.routines().Connections->Show_Frame_Relay_Connect();
                                           }});
    designer::Qt_Link_Dialog_Views dialog_views(view);
    dialogs.set_views(&dialog_views);
    designer::Link_Commands commands(main, dialogs, [view] { view->refresh(); });
    // One Link_Commands object fills both places, so the popup menus and the link dialogs share
    // the same state.
    canvas_routines.Popup_Menus = canvas_routines.Link_Dialogs = &commands;
    connection_routines.Wizard = &commands;
    connection_routines.Frame_Relay = &frame_relay;
    canvas.set_routines(&canvas_routines);
    canvas.Popup_Commands = [&commands](const std::string& name) { return commands.run_popup_command(name); };
    // Comes after the routine parts have been filled in; from here on the menu commands reach the
    // document and the connection routines.
    main.set_routines({.Topology = &document, .Connections = &connection_routines});
    QApplication::processEvents();

    // The devices of design L at their places.
    struct Drop {
        const char *key, *name;
        float x, y;
    };
    // The order of the drops fixes the numbers used later: R3 is Routers[3] and "Router 3", but
    // popup image 2, because devices count from 1 and images from 0.
    for (const Drop& d : {Drop{"r2503", "R1", 1000, 1000}, Drop{"r2503", "R2", 6000, 1000},
                          Drop{"r2503", "R3", 3500, 4500}, Drop{"s2950", "SW1", 3500, 2500}}) {
        // Must precede Form_DragDrop, which opens the name dialog.
        window.next_name = d.name;
        canvas.TreeView1_MouseDown(1, d.key);
        canvas.Form_DragDrop(Drag_Source::Palette, d.x, d.y);
    }
    ASSERT_EQ(design.Router_Count, 3);
    ASSERT_EQ(design.Switch_Count, 1);
    EXPECT_EQ(design.Routers[3].Devicename, "R3");
    EXPECT_EQ(design.Switches[1].Devicename, "SW1");

    // Answers are added to the script before run performs the action that opens their dialogs. The
    // same script serves all steps.
    Dialog_Script script;
    // (1) The wizard, Ethernet: R1 "Ethernet 0" to SW1 "Fast Ethernet 0/1".
    script.add("frmconnectionwiz", [&](QWidget* w) {
        EXPECT_TRUE(child<QRadioButton>(w, "OptionButton1")->isChecked());
        picture(w, "connection-wizard.png");
        press(w, "CommandButton1");
    });
    script.add("frmAddConnector", [&](QWidget* d) {
        EXPECT_EQ(lines(d, "lstAvailableDevices"), (std::vector<std::string>{"R1", "R2", "R3", "SW1"}));
        click_line(d, "lstAvailableDevices", "R1");
        EXPECT_EQ(child<QLabel>(d, "lblHost")->text().toStdString(), "Router 1");
        click_line(d, "lstInterfaces", "Ethernet 0");
        picture(d, "new-connection-1.png");
        press(d, "cmdNext");
        // Next keeps the same dialog and turns it to its second page: button and instructions
        // change their texts, and R1, now the first end, leaves the device list.
        EXPECT_EQ(child<QPushButton>(d, "cmdNext")->text().toStdString(), designer::Language_Texts[68]);
        EXPECT_EQ(child<QLabel>(d, "lblInstructions")->text().toStdString(), designer::Language_Texts[204]);
        EXPECT_EQ(lines(d, "lstAvailableDevices"), (std::vector<std::string>{"R2", "R3", "SW1"}));
        click_line(d, "lstAvailableDevices", "SW1");
        click_line(d, "lstInterfaces", "Fast Ethernet 0/1");
        picture(d, "new-connection-2.png");
        press(d, "cmdNext");
    });
    ASSERT_TRUE(script.run([&] { main.run_menu("mnuCwiz"); }));
    ASSERT_EQ(design.Connection_Count, 1);

    // A popup entry of a device, clicked as a user does.
    auto popup_click = [&](Canvas_Kind kind, int image, const char* submenu, const std::string& caption) {
        // Button 2 fills and opens the popup for the device with this image number, so the submenu
        // read below belongs to that device.
        canvas.Image_MouseUp(kind, image, 2);
        QMenu* menu = view->menu(submenu);
        // A failed ASSERT leaves only this lambda, not the test; the link count checked after each
        // call is what stops the test.
        ASSERT_NE(menu, nullptr) << submenu;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().toStdString() == caption) chosen = action;
        ASSERT_NE(chosen, nullptr) << caption;
        // The popup is closed before the entry is triggered, so that it doesn't stay open over the
        // dialog the entry brings up.
        view->menu("popup")->hide();
        chosen->trigger();
    };

    // (2) The popup of R3: Add "Ethernet 0" to SW1 "Fast Ethernet 0/3".
    script.add("frmAddConnector", [&](QWidget* d) {
        // The popup entry has already fixed the first end, so the dialog starts with the second
        // one: R3 is missing and a single pick_end completes the link.
        EXPECT_EQ(lines(d, "lstAvailableDevices"), (std::vector<std::string>{"R1", "R2", "SW1"}));
        pick_end(d, "SW1", "Fast Ethernet 0/3");
    });
    ASSERT_TRUE(script.run([&] { popup_click(Canvas_Kind::Router, 2, "mnuPopAddConn", "Ethernet 0"); }));
    ASSERT_EQ(design.Connection_Count, 2);

    // (3) The wizard: R2 "Ethernet 0" to SW1 "Fast Ethernet 0/2".
    script.add("frmconnectionwiz", [&](QWidget* w) { press(w, "CommandButton1"); });
    script.add("frmAddConnector", [&](QWidget* d) {
        pick_end(d, "R2", "Ethernet 0");
        pick_end(d, "SW1", "Fast Ethernet 0/2");
    });
    ASSERT_TRUE(script.run([&] { main.run_menu("mnuCwiz"); }));
    ASSERT_EQ(design.Connection_Count, 3);

    // (4) The popup of R1: Add "Serial 1", back-to-back, R2 "Serial 1", R2 the DCE end.
    script.add("frmserialchoose", [&](QWidget* s) {
        picture(s, "serial-choice.png");
        choose(s, "OptionButton1");
        press(s, "CommandButton2");
    });
    script.add("frmAddConnector", [&](QWidget* d) {
        // SW1 has no serial port and R1 is the first end, which leaves two routers.
        EXPECT_EQ(lines(d, "lstAvailableDevices"), (std::vector<std::string>{"R2", "R3"}));
        pick_end(d, "R2", "Serial 1");
    });
    script.add("frmdcedte", [&](QWidget* d) {
        picture(d, "dce.png");
        auto* dcedte = qobject_cast<designer::frmdcedte*>(d);
        ASSERT_NE(dcedte, nullptr);
        // The box counts from 0, so index 1 is the second end, R2.
        dcedte->ComboBox1()->setCurrentIndex(1);
        press(d, "CommandButton1");
    });
    ASSERT_TRUE(script.run([&] { popup_click(Canvas_Kind::Router, 0, "mnuPopAddConn", "Serial 1"); }));
    ASSERT_EQ(design.Connection_Count, 4);
    // The popup entry left its port here as the first end. It must be used up, or the next dialog
    // would open on its second page.
    EXPECT_EQ(design.Preselected_Interface, "");

    // (5) The wizard, ISDN: R1 "Bri 0" to R2 "Bri 0", OK in the ISDN dialog.
    script.add("frmconnectionwiz", [&](QWidget* w) {
        choose(w, "OptionButton3");
        press(w, "CommandButton1");
    });
    script.add("frmAddConnector", [&](QWidget* d) {
        pick_end(d, "R1", "Bri 0");
        pick_end(d, "R2", "Bri 0");
    });
    script.add("frm_ISDN_Parameters", [&](QWidget* d) {
        picture(d, "isdn.png");
        press(d, "cmd_Use_Defaults");
    });
    ASSERT_TRUE(script.run([&] { main.run_menu("mnuCwiz"); }));
    ASSERT_EQ(design.Connection_Count, 5);
    // Connections counts from 1, and the ISDN link is the fifth made.
    EXPECT_EQ(links.Connections[5].Dev1Spid1, "32177820010100");

    // (6) A serial connector dropped at (3500, 6000), frame relay: R1, R2 and R3 on Serial 0,
    // DLCI 17 from R1 to R2 and 71 back.
    script.add("frmserialchoose", [&](QWidget* s) {
        choose(s, "OptionButton2");
        press(s, "CommandButton2");
    });
    script.add("frmFrameRelayConnect", [&](QWidget* f) {
        for (const char* router : {"R1", "R2", "R3"}) {
            click_line(f, "lstAvailableDevices", router);
            // The leading blank belongs to the line's text. It is also why the member lines below
            // have two blanks after the comma.
            click_line(f, "lstPorts", " Serial 0");
            press(f, "cmdAdd");
        }
        EXPECT_EQ(lines(f, "lstSelected"), (std::vector<std::string>{"R1,  Serial 0", "R2,  Serial 0", "R3,  Serial 0"}));
        picture(f, "frame-relay.png");
        press(f, "cmdConnect");
    });
    script.add("frm_FrameRelay_Params", [&](QWidget* e) {
        auto* editor = qobject_cast<designer::frm_FrameRelay_Params_View*>(e);
        ASSERT_NE(editor, nullptr);
        // Row and column 0 hold the members' names, so cell (1, 2) is R1 to R2 and cell (2, 1) the
        // way back.
        for (const auto& [row, column, dlci] : {std::tuple{1, 2, "17"}, std::tuple{2, 1, "71"}}) {
            editor->FlexGrid()->setCurrentCell(row, column);
            // The first digit goes to the grid and the rest to the edit box: for "17" the grid
            // gets "1" and the box "7", and Return then puts 17 into the cell.
            QTest::keyClicks(editor->FlexGrid(), QString(dlci).left(1));
            QTest::keyClicks(editor->txtEdit(), QString(dlci).mid(1));
            QTest::keyClick(editor->txtEdit(), Qt::Key_Return);
        }
        EXPECT_EQ(editor->FlexGrid()->item(1, 2)->text().toStdString(), "17");
        picture(e, "dlci.png");
        // The button fills only what was not typed: the saved file has 103 from R1 to R3 but keeps
        // 17 from R1 to R2.
        press(e, "cmdUseDefaults");
    });
    ASSERT_TRUE(script.run([&] {
        canvas.TreeView1_MouseDown(1, "cserial");
        canvas.Form_DragDrop(Drag_Source::Palette, 3500, 6000);
    }));
    // The cloud counts as one connection, although it has three members.
    ASSERT_EQ(design.Connection_Count, 6);
    EXPECT_TRUE(design.Canvas.imgFrame[0].Visible);
    EXPECT_EQ(design.Canvas.imgFrame[0].Left, 3500);
    EXPECT_EQ(design.Canvas.imgFrame[0].Top, 6000);

    // (7) The popup of SW1: Remove 'Router 3, Ethernet 0'.
    popup_click(Canvas_Kind::Switch, 0, "mnu_removeconnection", "Router 3, Ethernet 0");
    // The removal may finish only after the trigger has returned, so events are processed until
    // the count drops, in at most 20 rounds of at most 20 ms each.
    for (int i = 0; i < 20 && design.Connection_Count != 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(design.Connection_Count, 5);
    // The link was removed from the switch's side, and the router's record of it must be empty as
    // well. The indexes are slot 0 and port 0.
    EXPECT_EQ(design.Routers[3].Ports.Ethernet_Peers[0][0], "");

    // File > Save As.
    const fs::path saved = samples / "links-dialogs.top";
    // A file from an earlier run must not be able to satisfy the checks below.
    fs::remove(saved);
    // The scripted file dialog needs its answer before the menu command asks for a name.
    files.queue_answer(saved.string());
    ASSERT_TRUE(main.run_menu("mnuSaveAs"));
    const std::string made = read_file(saved);
    EXPECT_NE(made.find("NumberOfConnectors= 5\r\n"), std::string::npos);
    // Removing link 2 moved the later ones down: the links of steps 3 to 6 are saved as Connector2
    // to Connector5. The text for Connector3 runs on into "[Connector4]" to show that a
    // back-to-back link's section ends with its caption.
    for (const char* part :
         {"[Connector1]\r\ndev1name=Router 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\n"
          "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=R1E0-S1EFast0/1\r\n",
          "[Connector2]\r\ndev1name=Router 2\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\n"
          "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/2\r\ncaption=R2E0-S1EFast0/2\r\n",
          "[Connector3]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 1\r\n"
          "connectortype=Serial\r\ndev2interface=Serial 1\r\ncaption=R1S1-R2S1\r\n[Connector4]",
          "dev1interface=Bri 0\r\nconnectortype=BRI\r\ndev2interface=Bri 0\r\ncaption=R1B0-R2B0\r\n"
          "ToolTip=R1B0-R2B0\r\nIsdnSwitchType=basic-ni\r\nDev1Dial1=7782001\r\n"
          "Dev1Spid1=32177820010100\r\nDev1Spid2=\r\nDev2Dial1=7782002\r\nDev2Spid1=32177820020100\r\n"
          "Dev2Spid2=\r\n",
          "[Connector5]\r\nConnectorType=FrameRelay\r\ncaption=Frame 1\r\nNumOfDevices=3\r\n",
          "Line1=0, 17, 103, 0, 0, 0, 0, 0, \r\nLine2=71, 0, 203, 0, 0, 0, 0, 0, \r\n"
          "Line3=301, 302, 0, 0, 0, 0, 0, 0, \r\n"})
        EXPECT_NE(made.find(part), std::string::npos) << part;
    EXPECT_EQ(made.find("[Connector6]"), std::string::npos);
    main.close(designer::Unload_App_Code);

    // The simulator loads the file with the same cables, and the cloud's DLCIs are the typed ones.
    design_l::Check_Design_L_Over_Telnet(saved, 17, 71);
}
