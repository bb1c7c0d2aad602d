// The main window's companion, print, About and tool-window items, offscreen.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QtTest/QTest>

#include "simulator/shell/about_box.h"
#include "simulator/shell/companion_menus.h"
#include "tests/shell/recording_tool_windows.h"
#include "simulator/ui/companion_windows.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

using companion_test::Recording_Tools;

// One router and two 2950 switches: the second switch is device 3.
const char* const Two_Switch_Topology =
    "[General]\r\nNumberOfRouters= 1\r\nNumberOfSwitches= 2\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 0\r\n"
    "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nSeries=2900\r\nModel=2950\r\nFastEthernet= 12\r\n"
    "[Switch2]\r\nHostname=Switch 2\r\nSeries=2900\r\nModel=2950\r\nFastEthernet= 12\r\n";

using Companion_Items_Test = Main_Window_Test;

// Devices are numbered with the routers first, so the second switch after one router is 1 + 2 = 3.
// The menu entry counts switches only, which is why entry 2 has to end up at device 3. The session
// is opened by name through the parts, and the device's own window has to stay hidden.
TEST_F(Companion_Items_Test, TheTelnetListEntryQuilletTwoGoesToTheSecondSwitchWithNoWindowForward) {
    startup.Telnet_Mode = -1;
    startup.Topology_File = write_topology("two.top", Two_Switch_Topology);
    ui::frmMain& main = load();
    main.control("tbToolBar.Buttons(15).ButtonMenus(2)")->trigger();
    EXPECT_EQ(main.State().Pending_Device, 3);
    EXPECT_EQ(parts.telnet_sessions, (std::vector<std::string>{"Quillet 2"}));
    EXPECT_TRUE(main.device_sub_window(3)->isHidden());
}

// The items start disabled and are enabled by set_tool_windows. The recorder then notes each call
// as text, so one comparison checks both which tool was called and in what order.
TEST_F(Companion_Items_Test, ToolWindowItemsWaitForTheirPartThenButtonsSeventeenAndNineteenUseIt) {
    startup.Current_Language = "Japanese";
    ui::frmMain& main = load();
    EXPECT_FALSE(main.control("mnuDrillbook")->isEnabled());
    EXPECT_FALSE(main.control("tbToolBar.Buttons(19)")->isEnabled());
    Recording_Tools tools;
    main.set_tool_windows(&tools);
    EXPECT_TRUE(main.control("mnuDrillbook")->isEnabled());
    main.tbToolBar_ButtonClick(17);
    main.tbToolBar_ButtonClick(19);
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"browser  10000", "remote shown"}));
    // Showing the remote from toolbar button 19 leaves the menu item unchecked; triggering the
    // menu item itself sets the check mark.
    EXPECT_FALSE(main.control("mnu_remote_control")->isChecked());
    // The calls went to the tool windows given above, so no outside process was started.
    EXPECT_TRUE(processes.started().empty());
    main.control("mnu_remote_control")->trigger();
    EXPECT_TRUE(main.control("mnu_remote_control")->isChecked());
    // Opening the control panel unloads the remote and clears its check mark, so the menu does not
    // show a window that is gone.
    main.control("mnu_Control_Panel")->trigger();
    EXPECT_FALSE(main.control("mnu_remote_control")->isChecked());
    EXPECT_EQ(tools.calls.back(), "remote unloaded");
}

// Qt sends ShortcutOverride before it looks for a matching shortcut. When the focused widget
// accepts it, the key arrives as an ordinary key press, so a Copy shortcut in the menus cannot
// take Ctrl+C from the console.
TEST_F(Companion_Items_Test, CtrlCTypedInAConsoleReachesTheConsole) {
    ui::frmMain& main = load();
    QLineEdit* line = view(1).input();
    int triggered = 0;
    // Every action below the main window is counted, so the test fails whichever of them takes the
    // key.
    for (QAction* action : main.findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    QKeyEvent override_event(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QCoreApplication::sendEvent(line, &override_event);
    EXPECT_TRUE(override_event.isAccepted());
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    // Control letters map to their place in the alphabet, and C is the third.
    EXPECT_EQ(strovan_ui::map_console_key(Qt::Key_C, Qt::ControlModifier).code, 3);
}

// Runs only where no default printer exists, since printing would otherwise take another path. The
// first pass answers No and must leave no file; the second answers Yes and must leave exactly one.
TEST_F(Companion_Items_Test, PrintWithoutAPrinterSavesOneLandscapePageOwnerOnly) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    ui::frmMain& main = load();
    boxes.queue_answer(platform::MessageResult::No);
    main.control("mnuPrint")->trigger();
    EXPECT_EQ(boxes.shown().size(), 1u);
    // The file name is not known beforehand, so each call lists the home folder again and collects
    // what ends in .pdf.
    auto pdfs = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folders.home()))
            if (entry.path().extension() == ".pdf") found.push_back(entry.path());
        return found;
    };
    EXPECT_TRUE(pdfs().empty());

    boxes.clear();
    boxes.queue_answer(platform::MessageResult::Yes);
    main.control("mnuPrint")->trigger();
    const std::vector<fs::path> saved = pdfs();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].filename().string().starts_with("Strovan-snapshot-"));
    // All permission bits are compared, not just the owner's, so any right for group or others, or
    // an execute bit, fails the check.
    EXPECT_EQ(fs::status(saved[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // The first box is the question answered with Yes, the second tells where the file went.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "T592 " + saved[0].string());
    EXPECT_EQ(boxes.shown()[1].title, "T345");
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(saved[0].string())), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    // A page wider than it is high is landscape; the sizes are in points.
    EXPECT_GT(document.pagePointSize(0).width(), document.pagePointSize(0).height());
}

// The credits depend on the third command word (index 2), which is read when About_Content is
// called. The word therefore has to be set before each call, and content fetched earlier keeps its
// old value.
TEST_F(Companion_Items_Test, TheAboutBoxShowsVersionAndCreditsAndNothingOffscreen) {
    ui::frmMain& main = load();
    main.State().Current_Command_Context.Command_Words[2] = "Glimvexor";
    const shell::About_Box_Content content = main.About_Content();
    EXPECT_TRUE(content.Credits_Shown);
    ui::frmAbout box(content, codepage::Codepage::Cp1252, processes, boxes, &main);
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("About Tesselt Strovan\u2122"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral(" v. 6.00"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lbldisclosure"))->text().toStdString(), content.Disclosure);
    main.State().Current_Command_Context.Command_Words[2] = "copyright";
    EXPECT_FALSE(main.About_Content().Credits_Shown);
    // The hostname hook in a run without a user: no box, the command goes on.
    main.State().shell().Show_About_Window();
    EXPECT_TRUE(boxes.shown().empty());
}

// The first trigger finds no manual and has to say so in a box. Once a PDF stands in the program
// folder, triggering twice must open it without a further box.
TEST_F(Companion_Items_Test, TheManualOpensInOnePdfWindowCaptionedWithItsName) {
    ui::frmMain& main = load();
    main.control("mnu_Manual")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T527 Strovan_Docs.pdf T528");
    boxes.clear();
    {
        // The inner block ends the painter first and then the writer, which finishes the PDF on
        // disk before the menu item opens it.
        QPdfWriter writer(QString::fromStdString((program / "Strovan_Docs.pdf").string()));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Strovan"));
    }
    main.control("mnu_Manual")->trigger();
    main.control("mnu_Manual")->trigger();
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_NE(main.manual_window(), nullptr);
    EXPECT_EQ(main.manual_window()->windowTitle(), QStringLiteral("Strovan_Docs.pdf"));
}

}  // namespace
}  // namespace main_window_test
