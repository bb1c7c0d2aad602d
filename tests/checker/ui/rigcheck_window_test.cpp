/*
 * Runs the Rigcheck search under Qt and checks the texts, visibility, pixel positions and button
 * effects that follow. A test writes a component list, then calls start(), which builds the
 * windows, hooks the progress bar and runs the search. The list has to be written first, because
 * the search is over when start() returns. Message boxes, opened addresses and launched processes
 * are recorded by the inherited fixture, so the result of a click can be compared.
 */
#include "checker/ui/rigcheck_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/settings.h"
#include "tests/checker/checker_fixture.h"
#include "tests/ui/widgets_app.h"

namespace {

using checker_test::Product;
using checker_test::install_library;
using checker_test::write_file;
namespace fs = std::filesystem;

class RigcheckWindow : public ::testing::Test, protected checker_test::Checker_Test {
protected:
    void SetUp() override {
        ui_test::widgets_app();
        install_library(libraries, "libQt6Core.so.6", "libQt6Core.so.6.4.2");
        install_library(libraries, "libQt6Gui.so.6", "libQt6Gui.so.6.4.2");
        write_file(program / "mscon43.dll", "table");
        write_file(program / "strovan", "");
    }

    void write_five(bool two_missing) {
        std::vector<Product> list = {
            {.name = "Qt 6 Core", .file = "libQt6Core.so.6", .version = "6.4.0.0"},
            {.name = "Qt 6 Gui", .file = "libQt6Gui.so.6", .version = two_missing ? "6.5.0.0" : "6.4.0.0"},
            {.name = "Qt 6 Pdf", .file = two_missing ? "libQt6Pdf.so.6" : "libQt6Core.so.6", .version = "6.4.0.0"},
            {.name = "Command table", .file = "mscon43.dll", .dir = "%TESSELTDIR%\\", .version = ""},
            {.name = "Simulator", .file = "strovan", .dir = "%TESSELTDIR%\\", .version = ""}};
        write_list(list);
    }

    // The callback reads windows->dialog(), so windows is assigned first, and the hook goes in
    // before the search or the opening 0 would be lost. A second call destroys the previous
    // windows, and references taken from them become invalid.
    checker_ui::Rigcheck_Windows& start() {
        windows = std::make_unique<checker_ui::Rigcheck_Windows>(services());
        windows->on_bar_drawn([this](int value) {
            bar_values.push_back(value);
            dialog_shown.push_back(windows->dialog().isVisible());
        });
        windows->Start_Rigcheck();
        return *windows;
    }

    int visible_acquire_buttons() {
        int count = 0;
        auto& main = windows->main_window();
        // isVisibleTo tells whether the button would show if main did, so the count does not
        // depend on main being on screen.
        for (int i = 0; i < main.row_count(); ++i) count += main.cmdAcquire(i)->isVisibleTo(&main);
        return count;
    }

    std::unique_ptr<checker_ui::Rigcheck_Windows> windows;
    // Grows in step with dialog_shown: entry i of both belongs to the same draw.
    std::vector<int> bar_values;
    std::vector<bool> dialog_shown;
};

TEST_F(RigcheckWindow, EverythingFoundShowsContinue) {
    write_five(false);
    auto& main = start().main_window();

    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), "Tesselt Rigcheck");
    EXPECT_EQ(main.cmdPerform()->text(), "Continue");
    EXPECT_EQ(main.lblNote()->text(), "Look below for the search results!  You have everything we need.");
    EXPECT_EQ(visible_acquire_buttons(), 0);
    ASSERT_GE(main.row_count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(main.lblDisplayName(i)->isVisibleTo(&main));
        EXPECT_TRUE(main.shows_found_mark(i));
        // Rows lie 855 twips apart from 2280 on: row 0 lands at pixel 152, row 4 at 5700 / 15 =
        // 380.
        EXPECT_EQ(main.lblDisplayName(i)->y(), (2280 + 855 * i) / 15);
        EXPECT_EQ(main.imgCheck(i)->x(), 4080 / 15);
    }
    EXPECT_EQ(main.lblDisplayName(4)->text(), "Simulator");
    // 15 twips to the pixel: the inner width, and the height grown to fit the button.
    EXPECT_EQ(main.width(), checker_ui::pixels(checker::Main_Width - checker::Main_Frame_Width));
    EXPECT_EQ(main.height(), checker_ui::pixels(6335 + checker::Perform_Height + 25));
    EXPECT_GE(main.cmdPerform()->width(), 65);
    EXPECT_EQ(main.cmdPerform()->height(), 41);
    EXPECT_EQ(main.cmdPerform()->x(), (main.width() - main.cmdPerform()->width()) / 2);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "03/07/2026");

    EXPECT_FALSE(windows->dialog().isVisible());
    EXPECT_EQ(windows->dialog().windowTitle(), "Search in progress...");
    EXPECT_EQ(windows->dialog().lblBlue()->text(), "100 %");
    EXPECT_FALSE(windows->dialog().lblWhite()->isVisibleTo(&windows->dialog()));
    // The search window was up while the bar moved, and the bar never passed 100.
    ASSERT_FALSE(bar_values.empty());
    EXPECT_EQ(bar_values.front(), 0);
    EXPECT_EQ(bar_values.back(), 100);
    // Starts at 1: the first draw is not required to find the dialog visible.
    for (std::size_t i = 1; i < bar_values.size(); ++i) {
        EXPECT_LE(bar_values[i], 100);
        EXPECT_TRUE(dialog_shown[i]) << bar_values[i];
    }
}

TEST_F(RigcheckWindow, TwoMissingShowTwoAcquireButtons) {
    write_five(true);
    auto& main = start().main_window();

    EXPECT_EQ(main.cmdPerform()->text(), "Perform Retest");
    EXPECT_EQ(main.lblNote()->text(),
              "Look below for the search results!  You are missing 2 required components.");
    EXPECT_EQ(visible_acquire_buttons(), 2);
    EXPECT_TRUE(main.cmdAcquire(1)->isVisibleTo(&main));
    EXPECT_TRUE(main.cmdAcquire(2)->isVisibleTo(&main));
    EXPECT_FALSE(main.shows_found_mark(1));
    EXPECT_EQ(main.cmdAcquire(1)->text(), "Acquire");
    EXPECT_EQ(main.cmdAcquire(1)->x(), 4800 / 15);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");

    // Queued before the click, because the box is answered while click() is still running. Yes
    // opens the address and disables this row's button alone.
    boxes.queue_answer(platform::MessageResult::Yes);
    main.cmdAcquire(1)->click();
    EXPECT_FALSE(main.cmdAcquire(1)->isEnabled());
    EXPECT_TRUE(main.cmdAcquire(2)->isEnabled());
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://www.tesselt.example/runtime/"});

    // Perform Retest: the missing files are there now.
    write_five(false);
    main.cmdPerform()->click();
    EXPECT_EQ(main.cmdPerform()->text(), "Continue");
    EXPECT_EQ(visible_acquire_buttons(), 0);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "03/07/2026");
}

TEST_F(RigcheckWindow, ContinueAsksAndEndsEitherWay) {
    for (platform::MessageResult answer : {platform::MessageResult::Yes, platform::MessageResult::No}) {
        write_five(false);
        // Drops the process recorded for the previous answer, so the No round can expect an empty
        // list. The boxes are not reset, which is why the text is taken from back().
        processes = {};
        auto& main = start().main_window();
        // Attached after start(), since start() replaces the object that sends the signal.
        QSignalSpy ended(windows.get(), &checker_ui::Rigcheck_Windows::all_unloaded);
        boxes.queue_answer(answer);
        main.cmdPerform()->click();

        EXPECT_EQ(boxes.shown().back().text,
                  "The Tesselt Rigcheck is about to quit, would you like to have it launch the Tesselt Strovan for "
                  "you?");
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(main.isVisible());
        EXPECT_TRUE(windows->unloaded());
        if (answer == platform::MessageResult::Yes) {
            ASSERT_EQ(processes.started().size(), 1u);
            EXPECT_EQ(processes.started()[0].program, (program / "strovan").string());
            EXPECT_TRUE(processes.started()[0].arguments.empty());
        } else {
            EXPECT_TRUE(processes.started().empty());
        }
    }
}

TEST_F(RigcheckWindow, WithoutTheListTheFirstLayoutShows) {
    auto& main = start().main_window();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "The system cannot open the device or file specified.");
    EXPECT_EQ(main.cmdPerform()->text(), "Perform Test");
    EXPECT_EQ(main.lblNote()->text(), "Look below for the search results!");
    EXPECT_FALSE(main.lblDisplayName(0)->isVisibleTo(&main));
    EXPECT_EQ(visible_acquire_buttons(), 0);
    EXPECT_EQ(main.height(), checker_ui::pixels(checker::Main_First_Height - checker::Main_Frame_Height));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(windows->dialog().isVisible());
}

// Closing differs from Continue: the program ends once without asking and without launching the
// simulator, even with components missing.
TEST_F(RigcheckWindow, ClosingTheMainWindowEndsTheProgram) {
    write_five(true);
    auto& main = start().main_window();
    QSignalSpy ended(windows.get(), &checker_ui::Rigcheck_Windows::all_unloaded);
    main.close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(processes.started().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RigcheckWindow, TheSearchWindowsBar) {
    checker_ui::frmDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(checker_ui::pixels(checker::Dialog_Width - checker::Dialog_Frame_Width),
                                   checker_ui::pixels(checker::Dialog_Height - checker::Dialog_Frame_Height)));
    // 33 percent of 5790 twips is 1910.7, rounded to 1911 for the blue part; the white part takes
    // the remaining 3879. At 100 percent nothing remains, so the white label is hidden after a
    // finished search.
    dialog.draw_bar(checker::Search_Bar::Set_Bar(33));
    EXPECT_EQ(dialog.lblBlue()->text(), "33 %");
    EXPECT_EQ(dialog.lblBlue()->geometry(), QRect(8, 19, checker_ui::pixels(1911), 15));
    EXPECT_EQ(dialog.lblWhite()->x(), checker_ui::pixels(1911 + 105));
    EXPECT_EQ(dialog.lblWhite()->width(), checker_ui::pixels(5790 - 1911));
    EXPECT_TRUE(dialog.lblWhite()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
