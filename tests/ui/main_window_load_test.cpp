// The main window's load: a topology becomes numbered consoles in the MDI
// area, the menus and the toolbar fit it, the interface mode shapes the window.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/settings.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

QString text_of(ui::frmMain& main, const std::string& control) {
    QAction* action = main.control(control);
    EXPECT_NE(action, nullptr) << control;
    return action ? action->text() : QString();
}

TEST_F(Main_Window_Test, FourDevicesOpenFourNumberedConsoles) {
    ui::frmMain& main = load();
    Strovan_State& state = main.State();

    EXPECT_EQ(main.mdi_area()->subWindowList().size(), 4);
    EXPECT_EQ(state.Devices_Loaded, 4);
    EXPECT_EQ(main.Shell().Number_Of_Devices, 4);
    // Routers first, then the switch, then the station; routers by device
    // number, the others by their number within their kind.
    struct Expected {
        int n;
        const char* caption;
        const char* first_screen;
    };
    const Expected expected[] = {
        {1, "T176 1", "Press Enter to Start"},
        {2, "T176 2", "Press Enter to Start"},
        {3, "T177 1", "CLI session with the switch is open."},
        {4, "T178 1", "Tesselt TOSS 5.0"},
    };
    for (const Expected& e : expected) {
        QMdiSubWindow* sub = main.device_sub_window(e.n);
        ASSERT_NE(sub, nullptr) << e.n;
        EXPECT_EQ(sub->windowTitle(), QString::fromLatin1(e.caption));
        EXPECT_TRUE(view(e.n).screen_text().contains(QString::fromLatin1(e.first_screen))) << e.n;
        EXPECT_EQ(main.Shell().Device_Window(e.n)->MyrouterNum, e.n);
    }
    // Window 1 is in front, maximised, and has answered one Enter.
    EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(1));
    EXPECT_TRUE(main.device_sub_window(1)->isMaximized());
    EXPECT_EQ(view(1).input_text(), QStringLiteral("Router>"));
    EXPECT_EQ(view(2).input_text(), QString());
    EXPECT_TRUE(main.control("mnu_standard_interface")->isChecked());
    EXPECT_FALSE(main.control("mnu_telnet_Interface")->isChecked());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.sbStatusBar()->isVisible());

    // The cable between the switch and the station now names devices by number.
    EXPECT_EQ(main.Shell().Cable_Count, 1);
    EXPECT_EQ(main.Shell().Cable_Table[1].dev1name, "Router3");
    EXPECT_EQ(main.Shell().Cable_Table[1].dev2name, "Router4");
    // Its ends are marked cabled in the windows' own records, no other port.
    for (int n : {3, 4}) {
        const std::string& cabled =
            n == 3 ? main.Shell().Cable_Table[1].dev1interface : main.Shell().Cable_Table[1].dev2interface;
        const Device_Record& record = main.Shell().Device_Window(n)->Record;
        int marked = 0;
        for (int i = 1; i <= record.Interface_Count; ++i) {
            const Interface_Record& port = record.Interfaces[i];
            EXPECT_EQ(port.Cable_Connected, to_flag(port.Interface_Name == cabled)) << n << " " << port.Interface_Name;
            marked += port.Cable_Connected == kTrue ? 1 : 0;
        }
        EXPECT_EQ(marked, 1) << n;
    }
    // Every device got its ports marked and its description; only the switch
    // got the spanning-tree defaults. The working copy holds device 1.
    EXPECT_EQ(parts.port_devices, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(parts.stp_devices, (std::vector<int>{3}));
    EXPECT_EQ(state.Device_Descriptions[3], "2950 of 3");
    EXPECT_EQ(state.Current_Device_Record().Device_Number, 1);
    EXPECT_EQ(parts.patch_panel_loads, 1);
    EXPECT_EQ(parts.telnet_listens, 0);

    // A topology was named: Drillbook is not started. Timer1 runs from the load on.
    EXPECT_TRUE(processes.started().empty());
    EXPECT_EQ(state.Tick_Count, 0);
    timers.advance(1000);
    EXPECT_EQ(state.Tick_Count, 1);
    EXPECT_EQ(log_text(), "");
}

TEST_F(Main_Window_Test, TypingIntoAConsoleReachesThatDeviceOnly) {
    ui::frmMain& main = load();
    strovan_ui::Device_Window_View& second = view(2);
    QTest::keyClick(second.input(), Qt::Key_Return);
    QTest::keyClicks(second.input(), "show version");
    EXPECT_EQ(second.input_text(), QStringLiteral("Router>show version"));
    QTest::keyClick(second.input(), Qt::Key_Return);

    EXPECT_EQ(executors.ran_on, (std::vector<int>{2}));
    EXPECT_TRUE(second.screen_text().contains(QStringLiteral("Router>show version")));
    for (int other : {1, 3, 4}) EXPECT_FALSE(view(other).screen_text().contains(QStringLiteral("show version")));

    // The same on the station, whose console is another kind of device.
    QTest::keyClick(view(4).input(), Qt::Key_Return);
    QTest::keyClicks(view(4).input(), "show version");
    QTest::keyClick(view(4).input(), Qt::Key_Return);
    EXPECT_EQ(executors.ran_on, (std::vector<int>{2, 4}));
    (void)main;
}

// Alt and a menu's mnemonic letter open that menu while a console has the
// focus; the letter is not typed into the command line.
TEST_F(Main_Window_Test, AltAndAMnemonicOpenTheMenuFromAConsole) {
    ui::frmMain& main = load();
    const struct {
        const char* control;
        const char* caption;  // as the language table gives it
        Qt::Key key;
    } menus[] = {{"mnuFile", "&File", Qt::Key_F},   {"mnu_view", "&View", Qt::Key_V},
                 {"mnuView", "&View", Qt::Key_V},   {"mnu_Devices", "&Devices", Qt::Key_D},
                 {"mnu_Tools", "&Tools", Qt::Key_T}, {"mnuWindow", "&Window", Qt::Key_W},
                 {"mnuhelp", "&Help", Qt::Key_H}};
    for (const auto& m : menus) main.control(m.control)->setText(QString::fromLatin1(m.caption));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    strovan_ui::Device_Window_View& console = view(2);
    console.input()->setFocus();
    const QString typed_before = console.input_text();
    for (const auto& m : menus) {
        if (!main.control(m.control)->isVisible()) continue;
        SCOPED_TRACE(m.control);
        QTest::keyClick(console.input(), m.key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup, main.control(m.control)->menu());
        popup->close();
        EXPECT_EQ(console.input_text(), typed_before);
        console.input()->setFocus();
    }
    // A letter no menu carries is typed as before.
    QTest::keyClick(console.input(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Main_Window_Test, CaptionPassTakesEveryListedCaptionFromTheTable) {
    ui::frmMain& main = load();
    for (const shell::CaptionEntry& entry : shell::main_window_captions) {
        EXPECT_EQ(text_of(main, std::string(entry.control)), QStringLiteral("T%1").arg(entry.text_number))
            << entry.control;
    }
    // Not in the table: English in every language.
    EXPECT_EQ(text_of(main, "tbToolBar.Buttons(14)"), QStringLiteral("Vortels"));
    EXPECT_EQ(text_of(main, "mnu_submit_feedback"), QStringLiteral("Submit Feedback"));
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "English");
    // Language text 175, a blank, the version and the suffix.
    // (While a console is maximised its caption follows in brackets.)
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("T175 6 -- Control Panel --- BETA 2")))
        << main.windowTitle().toStdString();
}

TEST_F(Main_Window_Test, CaptionPassStopsAtANumberBeyondTheTable) {
    // 400 records: numbers 0..401 exist, so the pass stops at its 9th control
    // (text 548); the controls before it are set, those after it keep the form's.
    use_language_table(numbered_table_bytes(399));
    ui::frmMain& main = load();
    EXPECT_EQ(text_of(main, "mnuFileExit"), QStringLiteral("T5"));
    EXPECT_EQ(text_of(main, "mnu_view"), QStringLiteral("&View"));
    EXPECT_EQ(text_of(main, "mnu_readme"), QStringLiteral("Readme"));
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "");
    EXPECT_NE(log_text().find("load frmMain() - frmMain - 9 - "), std::string::npos) << log_text();
    // The load carried on.
    EXPECT_EQ(main.mdi_area()->subWindowList().size(), 4);
}

TEST_F(Main_Window_Test, MenusAndToolbarListTheLoadedDevices) {
    startup.Topology_File = write_topology(
        "three.top",
        "[General]\r\nNumberOfRouters= 3\r\n"
        "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n"
        "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\n"
        "[Router3]\r\nHostname=Router 3\r\nSeries=2500\r\nModel=2501\r\n");
    ui::frmMain& main = load();

    const char* const shown[] = {"Vortel 1", "R2", "Vortel 3"};
    for (int i = 1; i <= 50; ++i) {
        QAction* item = main.control("mnu_router(" + std::to_string(i) + ")");
        QAction* entry = main.control("tbToolBar.Buttons(14).ButtonMenus(" + std::to_string(i) + ")");
        ASSERT_TRUE(item && entry) << i;
        EXPECT_EQ(item->isVisible(), i <= 3) << i;
        EXPECT_EQ(entry->isVisible(), i <= 3) << i;
        if (i <= 3) {
            EXPECT_EQ(item->text(), QString::fromLatin1(shown[i - 1]));
            EXPECT_EQ(entry->text(), QString::fromLatin1(shown[i - 1]));
        }
    }
    // No switches, no stations: their lists cannot be chosen.
    for (const char* name : {"mnu_Quillet", "mnu_Dorvins", "tbToolBar.Buttons(15)", "tbToolBar.Buttons(16)"})
        EXPECT_FALSE(main.control(name)->isEnabled()) << name;
    EXPECT_TRUE(main.control("mnu_Vortels")->isEnabled());
    // Only buttons 14 to 19 show.
    for (int index = 1; index <= 19; ++index) {
        EXPECT_EQ(main.control("tbToolBar.Buttons(" + std::to_string(index) + ")")->isVisible(), index >= 14)
            << index;
    }
}

TEST_F(Main_Window_Test, CommandsOfOtherPartsWaitDisabledUntilInstalled) {
    ui::frmMain& main = load();
    // The tool windows' items wait for their part too.
    const char* const waiting[] = {"mnu_Load_Network",       "mnu_telnet_Interface", "mnu_Available_commands",
                                   "mnu_remote_control",     "mnu_Tutorial_Wizard",  "tbToolBar.Buttons(19)"};
    for (const char* name : waiting) EXPECT_FALSE(main.control(name)->isEnabled()) << name;
    for (const char* name : {"mnuFileExit", "mnuWindowCascade", "mnuWindowTileVertical", "mnu_router(1)",
                             "tbToolBar.Buttons(17)", "tbToolBar.Buttons(18)", "mnu_Create_Topology", "mnuPrint",
                             "mnuHelpAbout", "mnuDrillbook", "mnu_Manual", "mnu_readme", "mnu_load_router_config",
                             "mnu_load_config_merge", "mnu_save_router_config", "mnu_save_entire_config",
                             "mnu_load_network_config"})
        EXPECT_TRUE(main.control(name)->isEnabled()) << name;
    // Edit and the second View menu never show and never act.
    for (const char* name : {"mnuEdit", "mnuEditCopy", "mnuView", "mnuViewStatusBar"})
        EXPECT_FALSE(main.control(name)->isEnabled()) << name;
    EXPECT_FALSE(main.control("mnuEdit")->isVisible());

    int about = 0;
    main.set_command("mnuHelpAbout", [&] { ++about; });
    EXPECT_TRUE(main.control("mnuHelpAbout")->isEnabled());
    main.control("mnuHelpAbout")->trigger();
    EXPECT_EQ(about, 1);
    // A reload builds the form anew; the installed command stays.
    Various_Functions::Reload_Topology(main.Shell(), startup.Topology_File);
    EXPECT_TRUE(main.control("mnuHelpAbout")->isEnabled());
    main.control("mnuHelpAbout")->trigger();
    EXPECT_EQ(about, 2);
}

// Qt keeps scaled copies of every icon it has shown in its pixmap cache, keyed
// by the icon: a reload must show the same icons, not new ones each time.
TEST_F(Main_Window_Test, AReloadShowsTheSamePictures) {
    ui::frmMain& main = load();
    const qint64 router = main.device_sub_window(1)->windowIcon().cacheKey();
    const qint64 button = main.control("tbToolBar.Buttons(14)")->icon().cacheKey();
    for (int reload = 0; reload < 3; ++reload) {
        Various_Functions::Reload_Topology(main.Shell(), startup.Topology_File);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(main.device_sub_window(1)->windowIcon().cacheKey(), router);
        EXPECT_EQ(main.device_sub_window(2)->windowIcon().cacheKey(), router);
        EXPECT_EQ(main.control("tbToolBar.Buttons(14)")->icon().cacheKey(), button);
    }
}

TEST_F(Main_Window_Test, DevicesComeForwardFromTheMenusAndTheToolbar) {
    ui::frmMain& main = load();
    struct Case {
        const char* how;
        std::function<void()> choose;
        int device;
        bool enter;  // the Devices menu sends the console one Enter, the toolbar list does not
    };
    const Case cases[] = {
        {"Devices > switch 1", [&] { main.control("mnu_switch(1)")->trigger(); }, 3, true},
        {"toolbar station 1", [&] { main.control("tbToolBar.Buttons(16).ButtonMenus(1)")->trigger(); }, 4, false},
        {"Devices > router 2", [&] { main.mnu_router_Click(2); }, 2, true},
    };
    for (const Case& c : cases) {
        const QString before = view(c.device).screen_text();
        c.choose();
        EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(c.device)) << c.how;
        EXPECT_TRUE(main.device_sub_window(c.device)->isMaximized()) << c.how;
        EXPECT_EQ(view(c.device).screen_text() != before, c.enter) << c.how;
    }
    EXPECT_EQ(main.State().Current_Device_Record().Device_Number, 2);
    std::string name = "quillet1";
    main.Connect_To_Device(name);
    EXPECT_EQ(name, "Quillet 1");
}

TEST_F(Main_Window_Test, ChangeDevicesFindsAWindowByItsCaptionLessItsFirstCharacter) {
    ui::frmMain& main = load();
    struct Case {
        std::string caption;
        std::string rewritten;
        int in_front;
    };
    const Case cases[] = {
        {"176 2", "176 2", 2},
        {"T176 2", "T176 2", 1},   // a window's own caption finds nothing
        {"PC 1", "Station 1", 1},  // "PC" stands for "Station"
        {"pc 1", "pc 1", 1},       // only the capitals are replaced
    };
    for (const Case& c : cases) {
        main.mnu_router_Click(1);
        std::string caption = c.caption;
        main.Change_Devices(caption);
        EXPECT_EQ(caption, c.rewritten);
        EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(c.in_front)) << c.caption;
        EXPECT_EQ(main.State().Current_Device_Record().Device_Number, c.in_front) << c.caption;
    }
}

TEST_F(Main_Window_Test, TheTimerBringsForwardTheDeviceConnectTxtNames) {
    ui::frmMain& main = load();
    std::ofstream(folders.home() / "connect.txt") << "Switch 1\r\n";
    timers.advance(1000);
    EXPECT_FALSE(fs::exists(folders.home() / "connect.txt"));
    EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(3));
    EXPECT_TRUE(main.device_sub_window(3)->isMaximized());
    EXPECT_EQ(main.State().Pending_Device, 3);
}

TEST_F(Main_Window_Test, TileArrangementsCoverTheAreaWithoutOverlap) {
    ui::frmMain& main = load();
    for (auto arrange : {&ui::frmMain::mnuWindowTileVertical_Click, &ui::frmMain::mnuWindowTileHorizontal_Click}) {
        (main.*arrange)();
        const QRect area = main.mdi_area()->viewport()->rect();
        int covered = 0;
        for (int a = 1; a <= 4; ++a) {
            const QRect ra = main.device_sub_window(a)->geometry();
            EXPECT_FALSE(main.device_sub_window(a)->isMaximized());
            EXPECT_TRUE(area.contains(ra)) << a;
            covered += ra.width() * ra.height();
            for (int b = a + 1; b <= 4; ++b) EXPECT_FALSE(ra.intersects(main.device_sub_window(b)->geometry()));
        }
        EXPECT_EQ(covered, area.width() * area.height());
    }
}

TEST_F(Main_Window_Test, CascadeStepsTheWindowsWithTheActiveOneInFront) {
    ui::frmMain& main = load();
    main.mnu_router_Click(2);
    main.mnuWindowCascade_Click();
    EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(2));
    const QRect area = main.mdi_area()->viewport()->rect();
    int last_offset = -1;
    for (int n : {1, 3, 4, 2}) {
        const QRect r = main.device_sub_window(n)->geometry();
        EXPECT_FALSE(main.device_sub_window(n)->isMaximized()) << n;
        EXPECT_TRUE(area.contains(r)) << n;
        EXPECT_EQ(r.x(), r.y()) << n;
        EXPECT_GT(r.x(), last_offset) << n;
        last_offset = r.x();
    }
}

TEST_F(Main_Window_Test, TelnetModeHidesTheConsolesAndNarrowsTheWindowToAStrip) {
    startup.Telnet_Mode = -1;
    ui::frmMain& main = load();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(main.device_sub_window(n)->isHidden()) << n;
    EXPECT_TRUE(main.control("mnu_telnet_Interface")->isChecked());
    EXPECT_FALSE(main.control("mnu_standard_interface")->isChecked());
    EXPECT_EQ(parts.telnet_listens, 1);
    // The strip's lower right end, in pixels of 15 twips.
    EXPECT_EQ(parts.remote_toolbar_at, (std::vector<std::pair<int, int>>{{543, 109}}));
    EXPECT_EQ(main.frameGeometry().topLeft(), QPoint(3, 3));
    EXPECT_FALSE(main.isMaximized());
    // The hidden windows are not asked to take the focus: nothing failed, nothing is logged.
    EXPECT_EQ(log_text().find("load frmMain()"), std::string::npos) << log_text();

    // A device chosen from a list gets the next telnet connection; no window comes forward.
    main.control("tbToolBar.Buttons(15).ButtonMenus(1)")->trigger();
    EXPECT_EQ(main.State().Pending_Device, 3);
    EXPECT_EQ(parts.telnet_sessions, (std::vector<std::string>{"Quillet 1"}));
    EXPECT_TRUE(main.device_sub_window(3)->isHidden());
}

TEST_F(Main_Window_Test, LabFiveBringsTheThirdDeviceForward) {
    startup.Topology_File = write_topology("lab5.top", Four_Device_Topology);
    ui::frmMain& main = load();
    EXPECT_EQ(main.mdi_area()->activeSubWindow(), main.device_sub_window(3));
    EXPECT_TRUE(main.device_sub_window(3)->isMaximized());
    EXPECT_FALSE(main.device_sub_window(1)->isMaximized());
}

TEST_F(Main_Window_Test, WithoutATopologyTheWindowOpensEmptyAndDrillbookStarts) {
    struct Case {
        const char* topology;
        size_t starts;
    };
    const Case cases[] = {{"", 1}, {"missing.top", 0}};
    for (const Case& c : cases) {
        startup.Topology_File = *c.topology ? (folders.home() / c.topology).string() : std::string();
        main.reset();
        load();
        EXPECT_TRUE(main->mdi_area()->subWindowList().isEmpty()) << c.topology;
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->State().Devices_Loaded, 0);
        // The device steps failed and were logged.
        EXPECT_NE(log_text().find("load frmMain() - frmMain - 9 - Subscript out of range"), std::string::npos);
    }
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, startup.Drillbook_Command);
    EXPECT_TRUE(processes.started()[0].arguments.empty());
}

TEST_F(Main_Window_Test, JapaneseHidesTheEntriesItHasNoPagesFor) {
    startup.Current_Language = "Japanese";
    use_language_table(numbered_table_bytes(600));
    ui::frmMain& main = load();
    for (const char* name : {"linearray(1)", "mnu_submit_feedback", "mnuhelpbar1", "mnu_readme", "mnu_web_update",
                             "mnu_load_real_configs", "mnu_Manual", "mnu_Tutorial_Wizard"})
        EXPECT_FALSE(main.control(name)->isVisible()) << name;
    main.device_sub_window(1)->showNormal();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("T175 6"));
    // Visible in every language after the load.
    for (const char* name : {"mnu_classroom_panel", "linearrays(2)", "mnu_load_autosaved_config"})
        EXPECT_TRUE(main.control(name)->isVisible()) << name;
    EXPECT_FALSE(main.control("Book_Tutorial_Wizard")->isVisible());
}

TEST_F(Main_Window_Test, ToolbarStartsTheCompanionProgramsAndReleasesItsButtons) {
    ui::frmMain& main = load();
    main.control("tbToolBar.Buttons(17)")->trigger();
    main.control("tbToolBar.Buttons(18)")->trigger();
    ASSERT_EQ(processes.started().size(), 2u);
    EXPECT_EQ(processes.started()[0].program, startup.Drillbook_Command);
    EXPECT_EQ(processes.started()[1].program, startup.Designer_Command);
    EXPECT_EQ(processes.started()[1].arguments, (std::vector<std::string>{startup.Topology_File}));
    EXPECT_FALSE(main.control("tbToolBar.Buttons(17)")->isChecked());
    EXPECT_EQ(main.State().Current_Device_Record().Device_Number, 0);

    // A program that does not start leaves one line in the log and nothing else.
    processes.set_result(false);
    main.control("tbToolBar.Buttons(18)")->trigger();
    EXPECT_NE(log_text().find("frmmain button click() - frmMain - 53 - "), std::string::npos) << log_text();
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace main_window_test
