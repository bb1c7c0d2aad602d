// The Classroom Control Panel's window: it shows what the model read, hands
// the controls back on its buttons, and cannot be left but by Exit.

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/classroom_panel.h"
#include "simulator/console/strovan_state.h"
#include "simulator/console/telnet_server.h"
#include "simulator/ui/classroom_panel_dialog.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/ui/widgets_app.h"

namespace {

// Runs the classroom panel's dialog offscreen against a real telnet server and session table, with
// timers, clock, random numbers and message boxes replaced by controllable ones. Each test fills
// the shared state first, because the dialog reads settings and sessions through the panel when it
// is built. It then works the controls and checks what came back: stored settings, the listening
// port, the session slots and the boxes shown. The members are declared in dependency order, since
// the state takes the services, the server takes the state and the panel takes both.
class ClassroomPanelDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ui_test::widgets_app(); }

    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock{platform::DateTime{2024, 3, 7, 14, 5, 9}};
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    Telnet_Access_Server server{state};
    int16_t autosave_seconds = 90;
    Classroom_Panel panel{state, server, autosave_seconds};
};

// Port 0 lets the system choose a port that is free at that moment. The probe closes when it
// leaves scope, so the number can be used for the server's own listener. A failed probe gives 0.
int free_port() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

TEST_F(ClassroomPanelDialogTest, ShowsTheSettingsAndWritesThemOnExit) {
    // A listener that runs keeps its port when the panel is left.
    const std::string port = std::to_string(free_port());
    platform::SaveSetting("tesselttest", "Strovan", "portnum", port);
    ASSERT_TRUE(server.Enable_Telnet_Access());
    Telnet_Session& session = state.Telnet_Sessions[3];
    session.Bound_Device = "2";
    session.Active = -1;
    session.Socket_Index = 3;
    session.Remote_Address = "10.0.0.7";
    state.Telnet_Slot_Count = 3;

    ui::Classroom_Panel_Dialog dialog(panel);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.txt_port_num()->text().toStdString(), port);
    EXPECT_TRUE(dialog.check_Save_configs()->isChecked());
    // The seconds are shown as minutes: 90 / 60 = 1.5.
    EXPECT_EQ(dialog.txt_timer_configs()->text(), "1.5");
    EXPECT_FALSE(dialog.checkone_student()->isChecked());
    // Only slot 3 was filled, so the list has one row even though the slot count is 3.
    ASSERT_EQ(dialog.ListBox1()->count(), 1);
    EXPECT_EQ(dialog.ListBox1()->item(0)->text().toStdString(), Classroom_Panel::Session_Row(3, session));

    // Escape does not close it.
    dialog.show();
    // QDialog turns Escape into reject(), so calling it directly tests the same path.
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());

    dialog.txt_port_num()->setText("2424");
    dialog.checkone_student()->setChecked(true);
    dialog.check_listen_all()->setChecked(true);
    dialog.Command5()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "portnum"), "2424");
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "OneStudent"), "TRUE");
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "ListenAll"), "TRUE");
    // The minutes box was left at 1.5, yet 120 seconds are stored: leaving the panel turns the
    // value into whole minutes, here 2.
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "savetimer"), "120");
    EXPECT_EQ(autosave_seconds, 120);
    // The new port 2424 goes to the settings only; the running listener stays on the port it was
    // opened with.
    EXPECT_EQ(std::to_string(server.Listening_Port()), port);
}

// In the window interface nothing listens until the panel is left: its Exit
// starts the telnet access server on the port it shows, as the telnet
// interface would.
TEST_F(ClassroomPanelDialogTest, ExitInTheWindowInterfaceStartsTheServer) {
    state.Telnet_Mode = 0;
    const int port = free_port();
    ASSERT_NE(port, 0);
    ASSERT_FALSE(server.Listening());
    ui::Classroom_Panel_Dialog dialog(panel);
    dialog.show();
    dialog.txt_port_num()->setText(QString::number(port));
    dialog.Command5()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(server.Listening());
    EXPECT_EQ(server.Listening_Port(), port);
    EXPECT_FALSE(server.Listening_On_All_Interfaces());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(state.Telnet_Mode, 0);
}

// Slots 2 and 5 are in use with a gap between them, so a row number differs from its slot number
// and a mix-up of the two would show.
TEST_F(ClassroomPanelDialogTest, KillSessionTakesTheSelectedRow) {
    for (int16_t slot : {2, 5}) {
        Telnet_Session& session = state.Telnet_Sessions[slot];
        session.Bound_Device = std::to_string(slot);
        session.Active = -1;
        session.Socket_Index = slot;
        session.Remote_Address = slot == 2 ? "127.0.0.1" : "192.168.100.200";
    }
    state.Telnet_Slot_Count = 5;
    ui::Classroom_Panel_Dialog dialog(panel);
    ASSERT_EQ(dialog.ListBox1()->count(), 2);
    // Every text fits, and each session line shows its whole origin address.
    dialog.show();
    expect_window_fits(dialog, "classroom-panel", "English");
    // The 4 added pixels leave some room beside the text, so a row that fills the viewport exactly
    // still fails.
    const QFontMetrics metrics(dialog.ListBox1()->font());
    for (int row = 0; row < 2; ++row)
        EXPECT_LE(metrics.horizontalAdvance(dialog.ListBox1()->item(row)->text()) + 4,
                  dialog.ListBox1()->viewport()->width())
            << dialog.ListBox1()->item(row)->text().toStdString();
    dialog.ListBox1()->setCurrentRow(1);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    boxes.queue_answer(platform::MessageResult::Yes);
    dialog.CommandButton1()->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The question counts rows from one, so row 1 is session #2, while the slot that gets emptied
    // is 5.
    EXPECT_EQ(boxes.shown()[0].text, "Ok to close Session #2");
    EXPECT_EQ(state.Telnet_Sessions[5], Telnet_Session{});
    EXPECT_EQ(dialog.ListBox1()->count(), 1);

    // A refused minutes box keeps the panel open.
    dialog.show();
    dialog.check_Save_configs()->setChecked(true);
    // 600 minutes would be 36000 seconds, more than the int16_t autosave_seconds can hold (32767).
    dialog.txt_timer_configs()->setText("600");
    dialog.Command5()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

}  // namespace
