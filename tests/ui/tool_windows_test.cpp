// The tool windows on Qt's offscreen platform: the remote control toolbar and
// its topology chooser, the Available Commands window, the lab page browser
// and the paste window, opened through the main window's part.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include "platform/file_dialog.h"
#include "simulator/ui/tool_windows.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

// Builds the tools part on the main window that the base fixture makes, so it comes after the base
// SetUp and after load(), and goes before the base TearDown. Menu items then reach the tool
// windows through set_parts(), and the tests look at the results through tools.
class Tool_Windows_Test : public Main_Window_Test {
protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        // File dialogs are answered from a queue: a test queues a path before the click that opens
        // the dialog, and a dialog with nothing queued counts as cancelled.
        platform::set_file_dialogs(&dialogs);
        load();
        tools = std::make_unique<ui::Tool_Windows_Part>(*main, &parts);
        main->set_parts(tools.get());
    }
    void TearDown() override {
        // The part was given a reference to *main, so it is released before the base fixture takes
        // its own objects down.
        tools.reset();
        // The global pointer refers to a member of this fixture and would dangle after the test if
        // it were left set.
        platform::set_file_dialogs(nullptr);
        Main_Window_Test::TearDown();
    }
    platform::ScriptedFileDialogs dialogs;
    std::unique_ptr<ui::Tool_Windows_Part> tools;
};

TEST_F(Tool_Windows_Test, HidingTheMainWindowAndClosingTheToolbarShowsItAgain) {
    main->control("mnu_remote_control")->trigger();
    ui::frmremote_View* remote = tools->Remote();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->isVisible());
    EXPECT_TRUE(main->control("mnu_remote_control")->isChecked());
    EXPECT_EQ(remote->windowTitle(), "T482");
    // Button 7 is a toggle: the first click hides the main window and changes the caption to T546,
    // the second shows the window again and the caption becomes T491.
    remote->Button(7)->click();
    EXPECT_EQ(remote->Button(7)->text(), "T546");
    EXPECT_FALSE(main->isVisible());
    remote->Button(7)->click();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(remote->Button(7)->text(), "T491");
    // Hidden once more so that the close has something to undo; with the main window already
    // visible the check after close() would prove nothing.
    remote->Button(7)->click();
    remote->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->control("mnu_remote_control")->isChecked());
}

TEST_F(Tool_Windows_Test, TheTopologyChooserReloadsWithTheToolbarOpenAndACancelChangesNothing) {
    tools->Show_Remote_Toolbar();
    // A copy, not a reference, because the state it is compared with may change during the click.
    const std::string before = main->State().Topology_File;
    tools->Remote()->Button(8)->click();  // cancelled
    EXPECT_EQ(main->State().Topology_File, before);
    // Two routers and no switches or PCs, so the loaded count has to become 2 and can't be
    // confused with the 4 devices of the startup topology.
    const std::string other = write_topology(
        "two.top", "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\n"
                   "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
                   "[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n");
    dialogs.queue_answer(other);
    tools->Remote()->Button(8)->click();
    EXPECT_EQ(main->State().Topology_File, other);
    EXPECT_EQ(main->State().Devices_Loaded, 2);
    // The toolbar is asked for again after the reload instead of using an earlier pointer, and
    // must still be there and visible.
    ASSERT_NE(tools->Remote(), nullptr);
    EXPECT_TRUE(tools->Remote()->isVisible());
    // The File menu's Load Gridplan runs the same chooser without a toolbar.
    tools->Remote()->close();
    dialogs.queue_answer(startup.Topology_File);
    main->control("mnu_Load_Network")->trigger();
    EXPECT_EQ(main->State().Topology_File, startup.Topology_File);
    EXPECT_EQ(main->State().Devices_Loaded, 4);
}

// Alt and a menu's letter opens the main menu from the program's other
// windows too (here the remote control toolbar and the lab page browser).
TEST_F(Tool_Windows_Test, AltAndAMnemonicOpenTheMainMenuFromAnotherWindow) {
    // Qt takes the letter after & as the mnemonic, so these captions fix Alt+F and Alt+H whatever
    // text the menus had before.
    main->control("mnuFile")->setText("&File");
    main->control("mnuhelp")->setText("&Help");
    main->show();
    tools->Show_Remote_Toolbar();
    tools->Show_Lab_Browser({}, 0);
    // Both windows are cast to QWidget* because a braced list in a range for needs one element
    // type.
    for (QWidget* window : {static_cast<QWidget*>(tools->Remote()), static_cast<QWidget*>(tools->Browser())}) {
        for (const char* menu : {"mnuFile", "mnuhelp"}) {
            SCOPED_TRACE(std::string(window->objectName().toStdString()) + " " + menu);
            window->activateWindow();
            // A real key press goes to the widget with the focus; the window itself stands in when
            // nothing inside it has the focus.
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(target, std::string(menu) == "mnuFile" ? Qt::Key_F : Qt::Key_H, Qt::AltModifier);
            QWidget* popup = QApplication::activePopupWidget();
            // Stops here when no menu opened, since popup is used below. Closing it at the end of
            // the pass keeps this menu from taking the next key press.
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup, main->control(menu)->menu());
            popup->close();
        }
    }
}

TEST_F(Tool_Windows_Test, AvailableCommandsOpensOnRouterAndUserAndHidesTheModesFor5002) {
    ui::frmCommands_View window(main->Startup(), main.get());
    EXPECT_EQ(window.windowTitle(), "T300");
    EXPECT_TRUE(window.Device_Option(0)->isChecked());
    EXPECT_TRUE(window.Mode_Option(0)->isChecked());
    // Opening the window lists nothing; the list is filled by the Show button.
    EXPECT_EQ(window.List()->count(), 0);
    // The second value is the text shown, the third the mode and the fourth the device. With
    // device option 0 and mode option 0 chosen, the usermode/router row matches, so one row,
    // "enable", is listed.
    window.Model().Set_Command_List({{"", "enable", "usermode", "router"}, {"", "show port", "privmode", "5002"}});
    window.Show_Button()->click();
    ASSERT_EQ(window.List()->count(), 1);
    EXPECT_EQ(window.List()->item(0)->text(), "enable");
    // A child of a hidden window is not visible either, so without this show() the check on the
    // mode frame would pass whatever the click did.
    window.show();
    window.Device_Option(3)->click();
    EXPECT_FALSE(window.Mode_Frame()->isVisible());
    window.Show_Button()->click();
    // The 5002 row is listed although it is a privmode row and the test left the mode choice
    // alone: for this device the mode does not filter.
    EXPECT_EQ(window.List()->item(0)->text(), "show port");
}

TEST_F(Tool_Windows_Test, TheBrowserShowsLabPagesWithoutScriptsAndHandsWebLinksOn) {
    fs::create_directories(program / "labs");
    // One page with each case in it: script text must not appear, the noscript text must, and the
    // value of an input field is left out.
    std::ofstream(program / "labs" / "techsupport.htm")
        << "<p>Support</p><script>document.write('ran')</script><noscript>No scripts</noscript>"
           "<input type=\"text\" value=\"field\"><a href=\"other.htm\">other</a>";
    std::ofstream(program / "labs" / "other.htm") << "<p>Other page</p>";
    main->control("mnu_tech_support")->trigger();
    ui::frmBrowser1* browser = tools->Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), "T460");
    const QString shown = browser->Pane()->toPlainText();
    EXPECT_TRUE(shown.contains("Support"));
    EXPECT_TRUE(shown.contains("No scripts"));
    EXPECT_FALSE(shown.contains("document.write"));
    EXPECT_FALSE(shown.contains("field"));
    browser->Navigate((program / "labs" / "other.htm").string());
    EXPECT_TRUE(browser->Pane()->toPlainText().contains("Other page"));
    // An existing kind of path outside the labs folder: the browser stays on the page it had
    // instead of going blank or showing the file.
    browser->Navigate("/etc/passwd");
    EXPECT_TRUE(browser->Pane()->toPlainText().contains("Other page"));
    // Resizing keeps the close button centred 935 twips above the bottom.
    browser->resize(600, 500);
    QPushButton* close = browser->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    // Centred by whole-number division: a button 100 pixels wide would sit at x = (600 - 100) / 2
    // = 250.
    EXPECT_EQ(close->x(), (600 - close->width()) / 2);
    EXPECT_EQ(close->y(), 500 - 935 / ui::Twips_Per_Pixel);
    // Opened again without a width of its own (the support page), the browser takes
    // its layout width, not the one it had before (the Japanese catalogue's).
    tools->Show_Lab_Browser({}, 10000);
    EXPECT_EQ(browser->width(), 10000 / ui::Twips_Per_Pixel);
    main->control("mnu_tech_support")->trigger();
    EXPECT_EQ(browser->width(), 7260 / ui::Twips_Per_Pixel);
    // Pages wrap at blanks, never inside a word.
    EXPECT_EQ(browser->Pane()->wordWrapMode(), QTextOption::WordWrap);
}

// The browser is made once and only hidden: each opening shows its own page,
// the lab catalogue's (Drillbook's place in Japanese) after Tech Support too.
TEST_F(Tool_Windows_Test, EachOpeningOfTheBrowserShowsItsOwnPage) {
    fs::create_directories(program / "labs");
    std::ofstream(program / "labs" / "techsupport.htm") << "<p>Support page</p>";
    std::ofstream(program / "labs" / "ccna.htm") << "<p>Lab catalogue page</p>";
    // Each row is an action and a phrase found on one of the two pages only, so a stale page can't
    // pass for the right one. The lab catalogue rows name no page and get ccna.htm.
    const struct {
        const char* opening;
        std::function<void()> open;
        const char* page;
    } openings[] = {
        {"Tech Support", [&] { main->control("mnu_tech_support")->trigger(); }, "Support page"},
        {"lab catalogue", [&] { tools->Show_Lab_Browser({}, 10000); }, "Lab catalogue page"},
        {"Tech Support again", [&] { main->control("mnu_tech_support")->trigger(); }, "Support page"},
        {"lab catalogue after a close", [&] { tools->Browser()->close(); tools->Show_Lab_Browser({}, 10000); },
         "Lab catalogue page"},
    };
    // The order of the rows matters, because each opening starts from the page and visibility the
    // one before it left behind.
    for (const auto& o : openings) {
        SCOPED_TRACE(o.opening);
        o.open();
        ASSERT_NE(tools->Browser(), nullptr);
        EXPECT_TRUE(tools->Browser()->isVisible());
        EXPECT_TRUE(tools->Browser()->Pane()->toPlainText().contains(o.page)) << tools->Browser()->Pane()->toPlainText().toStdString();
    }
}

TEST_F(Tool_Windows_Test, ThePasteWindowNamesTheRealMenuItemAndNeedsAFocusedDevice) {
    main->control("mnu_load_real_configs")->trigger();
    ui::frmpasteconfigs_View* paste = tools->Paste();
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->windowTitle(), "Paste Configs in Router");
    QLabel* label = paste->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains("Available Commands option under the Tools menu"));
    // Device number 0 stands for no focused device. Ok then has to show the T593 message and leave
    // the paste window open instead of going ahead with the text.
    main->State().Current_Device_Record().Device_Number = 0;
    paste->Text()->setPlainText("hostname X");
    paste->Ok()->click();
    // back() on an empty list is undefined, so the test stops here when no message was shown.
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, "T593");
    EXPECT_EQ(boxes.shown().back().title, "T594");
    EXPECT_TRUE(paste->isVisible());
}

}  // namespace
}  // namespace main_window_test
