// Device windows in the main window's MDI area: keys typed into a view reach
// its console, and the view shows what the console prints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/ui/device_window_view.h"
#include "tests/ui/widgets_app.h"

namespace {

// Drives two router consoles through their views in an MDI area, with keys sent to a view's input
// line as a user would type them. A key is mapped to a console code, the console behind the view
// changes its own text and cursor, and the view shows the result; the tests compare both ends. The
// fixture installs a parser that knows a single command and creates the consoles in the state
// before it wraps them in views. Later tests cover closing, resizing and unloading the windows.
QApplication& ensure_app() { return ui_test::widgets_app(); }

class ConsoleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_app();
        area = std::make_unique<QMdiArea>();
        global::Initialize_Mode_Tables();
        // One command is all this needs.
        Command_Path_Record show_version;
        // Words are filled from index 1. Together they spell one path: router, usermode, show,
        // version and the closing <cr>.
        show_version.Words[1].Marker = std::string(command_table::Valid_Marker);
        show_version.Words[1].Keyword = "router";
        show_version.Words[2].Keyword = "usermode";
        show_version.Words[3].Keyword = "show";
        show_version.Words[4].Keyword = "version";
        show_version.Words[5].Keyword = "<cr>";
        Install_Command_Parser(std::make_unique<Parser_Class>(std::vector<Command_Path_Record>{show_version}));
        for (int n = 1; n <= 2; ++n) {
            frmDocument* window = state.Add_Device_Window();
            window->Set_Caption("RRouter " + std::to_string(n));
            std::string type = "router";
            window->set_device_type(type);
            // Device captions count from 1 but subs from 0, so view(0) belongs to "RRouter 1".
            subs[n - 1] = strovan_ui::Device_Window_View::add_to_mdi(*area, *window);
        }
        area->resize(800, 600);
        area->show();
        for (QMdiSubWindow* sub : subs) sub->show();
    }
    // The area goes first, and its views with it, while the consoles they show still exist; the
    // state is a member and is destroyed only after TearDown. The parser is taken out so that the
    // next test starts without one.
    void TearDown() override {
        area.reset();
        Install_Command_Parser(nullptr);
    }

    // The cast is unchecked and relies on add_to_mdi having put a Device_Window_View into each sub
    // window.
    strovan_ui::Device_Window_View& view(int i) {
        return *static_cast<strovan_ui::Device_Window_View*>(subs[i]->widget());
    }

    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{3};
    platform::ScriptedMessageBoxes boxes;
    // The state is built from the four services above it, so they have to be declared before it
    // and outlive it.
    Strovan_State state{timers, clock, random, boxes};
    std::unique_ptr<QMdiArea> area;
    QMdiSubWindow* subs[2] = {nullptr, nullptr};
};

TEST_F(ConsoleViewTest, TypingIntoOneWindowShowsInThatWindowOnly) {
    strovan_ui::Device_Window_View& first = view(0);
    strovan_ui::Device_Window_View& second = view(1);
    EXPECT_TRUE(first.screen_text().endsWith(QStringLiteral("Press Enter to Start\n\n")));

    QLineEdit* line = first.input();
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(first.input_text(), QStringLiteral("Router>"));

    QTest::keyClicks(line, "shw");
    EXPECT_EQ(first.input_text(), QStringLiteral("Router>shw"));
    // The prompt is part of the input line: 7 characters of "Router>" plus 3 typed make caret
    // position 10.
    EXPECT_EQ(line->cursorPosition(), 10);
    // TAB stays in the console (no focus change); Ctrl-A moves the caret home.
    QTest::keyClick(line, Qt::Key_Tab);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    // Cursor_Offset counts back from the end of the typed text, while the caret counts from the
    // start of the line. At home the offset is 3 and the caret 10 - 3 = 7, just behind the prompt;
    // one step right makes the offset 2.
    EXPECT_EQ(first.window()->Cursor_Offset, 3);
    EXPECT_EQ(line->cursorPosition(), 7);
    QTest::keyClick(line, Qt::Key_Right);
    EXPECT_EQ(first.window()->Cursor_Offset, 2);

    QTest::keyClick(line, Qt::Key_Return);
    // The marker stands under the first character that fits no command. "sh" still begins "show",
    // but the "w" does not follow, so nine spaces put the ^ under column 9, counted from 0.
    EXPECT_TRUE(first.screen_text().endsWith(
        QStringLiteral("\nRouter>shw\n         ^\n% Invalid input detected at '^' marker.\n")));
    EXPECT_EQ(first.input_text(), QStringLiteral("Router>"));
    EXPECT_EQ(second.input_text(), QString());
    EXPECT_FALSE(second.screen_text().contains(QStringLiteral("shw")));
}

// Codes come in three kinds: Press for control characters, Up for the arrows (37 to 40) and Down
// for Delete and the function keys, where F1 is 112 and F12 is 112 + 11 = 123. Ctrl with 6 and
// Ctrl with ^ both give 30, as keyboards may report either. A plain letter gives None with code 0,
// although typed letters do reach the console, as "shw" does above.
TEST_F(ConsoleViewTest, KeysMapToConsoleCodes) {
    using strovan_ui::Console_Key;
    using strovan_ui::map_console_key;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        Console_Key::Kind kind;
        int16_t code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::ControlModifier, Console_Key::Kind::Press, 1},
        {Qt::Key_Z, Qt::ControlModifier, Console_Key::Kind::Press, 26},
        {Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier, Console_Key::Kind::Press, 30},
        {Qt::Key_AsciiCircum, Qt::ControlModifier, Console_Key::Kind::Press, 30},
        {Qt::Key_Left, Qt::NoModifier, Console_Key::Kind::Up, 37},
        {Qt::Key_Up, Qt::NoModifier, Console_Key::Kind::Up, 38},
        {Qt::Key_Right, Qt::NoModifier, Console_Key::Kind::Up, 39},
        {Qt::Key_Down, Qt::NoModifier, Console_Key::Kind::Up, 40},
        {Qt::Key_Delete, Qt::NoModifier, Console_Key::Kind::Down, 46},
        {Qt::Key_F1, Qt::NoModifier, Console_Key::Kind::Down, 112},
        {Qt::Key_F12, Qt::NoModifier, Console_Key::Kind::Down, 123},
        {Qt::Key_Tab, Qt::NoModifier, Console_Key::Kind::Press, 9},
        {Qt::Key_Return, Qt::NoModifier, Console_Key::Kind::Press, 13},
        {Qt::Key_Backspace, Qt::NoModifier, Console_Key::Kind::Press, 8},
        {Qt::Key_Escape, Qt::NoModifier, Console_Key::Kind::Press, 27},
        {Qt::Key_Q, Qt::NoModifier, Console_Key::Kind::None, 0},
    };
    for (const Case& c : cases) {
        const Console_Key got = map_console_key(c.key, c.modifiers);
        EXPECT_EQ(got.kind, c.kind) << c.key;
        EXPECT_EQ(got.code, c.code) << c.key;
    }
}

TEST_F(ConsoleViewTest, DeviceWindowsCannotBeClosed) {
    // The close request must be refused, leaving the window both visible and in the area's list.
    subs[0]->close();
    EXPECT_TRUE(subs[0]->isVisible());
    EXPECT_EQ(area->subWindowList().size(), 2);
    // So their title bars offer no close button (the system menu hint draws one).
    EXPECT_FALSE(subs[0]->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(subs[0]->windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// Tile and Cascade resize the consoles: one that showed its newest line still shows
// it, one the user scrolled back stays where it was.
TEST_F(ConsoleViewTest, AResizedConsoleKeepsShowingItsNewestLine) {
    std::string lines;
    // 200 long lines overflow the view at every size used below and wrap differently at each
    // width, so the scroll range changes with each resize.
    for (int i = 1; i <= 200; ++i) lines += "Line " + std::to_string(i) + " of a long console text to wrap\r\n";
    for (int i = 0; i < 2; ++i) view(i).window()->Append_Screen(lines);
    QScrollBar* newest = view(0).screen()->verticalScrollBar();
    QScrollBar* scrolled_back = view(1).screen()->verticalScrollBar();
    // The layout and the scroll range are brought up to date by pending events, so they must run
    // before the bars are read.
    QApplication::processEvents();
    ASSERT_EQ(newest->value(), newest->maximum());
    scrolled_back->setValue(10);
    for (const QSize size : {QSize(200, 150), QSize(700, 500), QSize(180, 400)}) {
        for (QMdiSubWindow* sub : subs) sub->resize(size);
        QApplication::processEvents();
        // Without this check a view with nothing to scroll would pass the next one as 0 == 0.
        EXPECT_GT(newest->maximum(), 0);
        EXPECT_EQ(newest->value(), newest->maximum()) << size.width() << "x" << size.height();
        // The second console was scrolled back to 10, so following the newest line here would be
        // wrong.
        EXPECT_EQ(scrolled_back->value(), 10);
    }
    area->tileSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(newest->value(), newest->maximum());
}

}  // namespace

namespace {

TEST_F(ConsoleViewTest, UnloadingTheConsolesTakesTheirWindowsAway) {
    EXPECT_EQ(subs[0]->windowTitle(), QStringLiteral("RRouter 1"));
    state.Unload_Device_Windows();
    // The sub windows go by deferred deletion, which no running event loop carries out here, so
    // the posted deletions are sent by hand before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

}  // namespace
