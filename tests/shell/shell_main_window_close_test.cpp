/*
 * Drives the closing of the main window in its two steps. MDIForm_QueryUnload decides whether the
 * close may go on and, for a quit, sends the companion programs their message; MDIForm_Unload then
 * stores the window's place in the settings. Quit_Confirmed is the state they turn on: a Yes sets
 * it to -1, and once set it suppresses the question. Answers are queued before the call that asks,
 * and the fixture's recorded boxes, messages and view calls are checked afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings.h"
#include "simulator/shell/shell_routines.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::Topology_Text;

class ShellMainWindowClose : public shell_test::Shell_Fixture {
protected:
    // Gives the raw stored strings in left, top, width, height order, so a test also sees how the
    // numbers were written.
    std::vector<std::string> saved_place() {
        std::vector<std::string> values;
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            values.push_back(platform::GetSetting("Tesselt Strovan", "Settings", key));
        return values;
    }
    // Compared whole with what was sent, so order and duplicates count too.
    const std::vector<std::string> qexit_both{"Tesselt Drillbook|tessdrillbook|qexit",
                                              "Tesselt Topocraft|tesstopocraft|qexit"};
};

TEST_F(ShellMainWindowClose, NoKeepsTheSimulatorRunningAndYesQuits) {
    boxes.queue_answer(platform::MessageResult::No);
    int16_t cancel = 0;
    shell.MDIForm_QueryUnload(cancel);
    // Flags use -1 for true, so -1 here refuses the close.
    EXPECT_EQ(cancel, -1);
    EXPECT_TRUE(companions.sent.empty());
    EXPECT_EQ(shell.Quit_Confirmed, 0);
    EXPECT_EQ(view.unload_all, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T151");
    EXPECT_EQ(boxes.shown()[0].title, "T312");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);

    boxes.queue_answer(platform::MessageResult::Yes);
    cancel = 0;
    shell.MDIForm_QueryUnload(cancel);
    EXPECT_EQ(cancel, 0);
    // The list of boxes accumulates: one from the refusal, one from this close.
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(companions.sent, qexit_both);
    EXPECT_EQ(shell.Quit_Confirmed, -1);
    EXPECT_EQ(view.unload_all, 1);
}

TEST_F(ShellMainWindowClose, ConfirmedQuitAsksNoSecondQuestion) {
    shell.Quit_Confirmed = -1;
    int16_t cancel = 0;
    shell.MDIForm_QueryUnload(cancel);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(companions.sent, qexit_both);
}

TEST_F(ShellMainWindowClose, ReloadAsksNothingTellsNobodyAndSavesThePlace) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    view.geometry = shell::Main_Window_Geometry{50, 50, 8150, 1590.5, false};
    Various_Functions::Reload_Topology(shell, state.Topology_File);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(companions.sent.empty());
    EXPECT_EQ(view.unload_all, 0);
    EXPECT_EQ(shell.Quit_Confirmed, 0);
    EXPECT_EQ(saved_place(), (std::vector<std::string>{"50", "50", "8150", "1590.5"}));
}

TEST_F(ShellMainWindowClose, MinimisedWindowKeepsTheSavedPlace) {
    int16_t cancel = 0;
    shell.MDIForm_Unload(cancel, shell::Main_Window_Geometry{10, 20, 300, 400, false});
    EXPECT_EQ(saved_place(), (std::vector<std::string>{"10", "20", "300", "400"}));
    EXPECT_EQ(view.unload_all, 1);
    // The last field marks the window as minimised; its off-screen coordinates must not replace
    // the stored place.
    shell.MDIForm_Unload(cancel, shell::Main_Window_Geometry{-32000, -32000, 160, 31, true});
    EXPECT_EQ(saved_place(), (std::vector<std::string>{"10", "20", "300", "400"}));
    EXPECT_EQ(cancel, 0);
}

TEST_F(ShellMainWindowClose, QuitStopsTheClock) {
    shell.Start_Timer1();
    // Two ticks for 2000 means one per 1000, so a clock still running would add five below.
    timers.advance(2000);
    EXPECT_EQ(state.Tick_Count, 2);
    shell.Quit_Confirmed = -1;
    int16_t cancel = 0;
    shell.MDIForm_QueryUnload(cancel);
    shell.MDIForm_Unload(cancel);
    timers.advance(5000);
    EXPECT_EQ(state.Tick_Count, 2);
}

TEST(ShellSingleText, CoordinatesAreWrittenAsSingles) {
    EXPECT_EQ(shell::single_text(50), "50");
    EXPECT_EQ(shell::single_text(8150), "8150");
    EXPECT_EQ(shell::single_text(-120), "-120");
    EXPECT_EQ(shell::single_text(1234.5), "1234.5");
    // 0.1 has no exact binary form; widened from single to double it would print extra digits.
    EXPECT_EQ(shell::single_text(0.1), "0.1");
}

}  // namespace
