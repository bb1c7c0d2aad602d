// Closing the main window ends the simulator after the user confirms; a
// topology reload closes and loads it again without asking anybody.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "platform/settings.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

// Listed in the order the quit sends them, in the form Recording_Companions stores. Whole vectors
// are compared, so a swapped, repeated or dropped message fails. The first message is answered
// with false, and the second must still go out.
const std::vector<std::string> Both_Told{"Tesselt Drillbook|tessdrillbook|qexit",
                                         "Tesselt Topocraft|tesstopocraft|qexit"};

// The tests here take an empty string to mean that the value was never written.
std::string saved(const char* key) { return platform::GetSetting("Tesselt Strovan", "Settings", key); }

TEST_F(Main_Window_Test, CloseBoxAsksFirstAndQuitsOnlyOnYes) {
    struct Case {
        platform::MessageResult answer;
        bool closes;
    };
    // No has to come first: nothing in the loop clears the settings, so a MainWidth written by the
    // Yes case would still be there when the No case expects it empty.
    for (const Case c : {Case{platform::MessageResult::No, false}, Case{platform::MessageResult::Yes, true}}) {
        // load() reuses a window that exists, so the old one goes first. The recorders belong to
        // the fixture and outlive it; clearing them afterwards also drops anything recorded during
        // its destruction.
        main.reset();
        companions.sent.clear();
        boxes.clear();
        ui::frmMain& window = load();
        QSignalSpy unloaded(&window, &ui::frmMain::all_windows_unloaded);
        boxes.queue_answer(c.answer);

        EXPECT_EQ(window.close(), c.closes);
        // Quitting keeps the lab first, as a stop does, and a second box says where.
        ASSERT_EQ(boxes.shown().size(), c.closes ? 2u : 1u);
        EXPECT_EQ(boxes.shown()[0].text, "T151");
        EXPECT_EQ(boxes.shown()[0].title, "T312");
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Question);
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(unloaded.count(), c.closes ? 1 : 0);
        EXPECT_EQ(companions.sent, c.closes ? Both_Told : std::vector<std::string>{});
        EXPECT_EQ(window.Shell().Quit_Confirmed, c.closes ? -1 : 0);
        EXPECT_EQ(saved("MainWidth").empty(), !c.closes);
        // Quitting unloads the consoles and stops the clock.
        EXPECT_EQ(window.Shell().Device_Window(1) == nullptr, c.closes);
        // One simulated second tells a stopped clock from a running one: after Yes the count
        // stays, after No it rises by exactly one.
        const int16_t tick = window.State().Tick_Count;
        timers.advance(1000);
        EXPECT_EQ(window.State().Tick_Count, c.closes ? tick : tick + 1);
    }
}

TEST_F(Main_Window_Test, QuittingSavesThePlaceInTwips) {
    ui::frmMain& window = load();
    window.showNormal();
    window.setGeometry(20, 30, 600, 400);
    // Read before closing. The frame includes the title bar and borders, which setGeometry leaves
    // out, so the expected values come from here. At 15 twips a pixel, a frame left of 20 would be
    // saved as 300.
    const QRect frame = window.frameGeometry();
    ASSERT_TRUE(window.close());
    EXPECT_EQ(saved("MainLeft"), std::to_string(frame.x() * 15));
    EXPECT_EQ(saved("MainTop"), std::to_string(frame.y() * 15));
    EXPECT_EQ(saved("MainWidth"), std::to_string(frame.width() * 15));
    EXPECT_EQ(saved("MainHeight"), std::to_string(frame.height() * 15));
}

TEST_F(Main_Window_Test, AMinimisedWindowKeepsTheSavedPlace) {
    // 77 is no multiple of 15, so no whole pixel position could produce it; finding it again shows
    // that the value was left alone. MainHeight is not seeded and must stay empty.
    platform::SaveSetting("Tesselt Strovan", "Settings", "MainLeft", "77");
    ui::frmMain& window = load();
    window.showMinimized();
    ASSERT_TRUE(window.close());
    EXPECT_EQ(saved("MainLeft"), "77");
    EXPECT_EQ(saved("MainHeight"), "");
    EXPECT_EQ(companions.sent, Both_Told);
}

TEST_F(Main_Window_Test, FileExitAsksOnceWithOkAndCancel) {
    for (const auto answer : {platform::MessageResult::Cancel, platform::MessageResult::Ok}) {
        main.reset();
        companions.sent.clear();
        boxes.clear();
        ui::frmMain& window = load();
        boxes.queue_answer(answer);
        window.control("mnuFileExit")->trigger();
        const bool quits = answer == platform::MessageResult::Ok;
        // The close that follows an OK asks no second question; it says
        // where the lab is kept.
        ASSERT_EQ(boxes.shown().size(), quits ? 2u : 1u);
        if (quits) EXPECT_EQ(boxes.shown()[1].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::OkCancel);
        EXPECT_EQ(boxes.shown()[0].text, "T151");
        EXPECT_EQ(window.isVisible(), !quits);
        EXPECT_EQ(companions.sent, quits ? Both_Told : std::vector<std::string>{});
    }
}

TEST_F(Main_Window_Test, ReloadBuildsTheNewTopologyWithoutAskingAnybody) {
    ui::frmMain& window = load();
    // Moves the count off 0, so that the 0 expected after the reload shows a restart.
    timers.advance(3000);
    ASSERT_EQ(window.State().Tick_Count, 3);
    const std::string one_router = write_topology(
        "one.top", "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n");

    Various_Functions::Reload_Topology(window.Shell(), one_router);
    // Qt carries out deleteLater only when its event is delivered, and no event loop runs here, so
    // pending deletions are pushed through before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(companions.sent.empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Shell().Reloading_Topology, 0);
    // A reload saves the window's place as a quit does, though it tells no companion.
    EXPECT_FALSE(saved("MainWidth").empty());
    EXPECT_EQ(window.mdi_area()->subWindowList().size(), 1);
    EXPECT_EQ(window.device_sub_window(1)->windowTitle(), QStringLiteral("T176 1"));
    EXPECT_EQ(window.device_sub_window(2), nullptr);
    EXPECT_EQ(window.State().Devices_Loaded, 1);
    // The menus are fitted anew and the clock starts again at 0.
    EXPECT_FALSE(window.control("mnu_router(2)")->isVisible());
    EXPECT_FALSE(window.control("mnu_Quillet")->isEnabled());
    EXPECT_EQ(window.State().Tick_Count, 0);
    timers.advance(1000);
    EXPECT_EQ(window.State().Tick_Count, 1);
    // The new console answers.
    QTest::keyClick(view(1).input(), Qt::Key_Return);
    EXPECT_EQ(view(1).input_text(), QStringLiteral("Router>"));
}

}  // namespace
}  // namespace main_window_test
