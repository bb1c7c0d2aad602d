// The design in memory and the progress window.

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "designer/services/wait_progress.h"
#include "designer/ui/wait_window.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace {

using designer::Device_Kind;

// Records are numbered from 1, and a device's name can differ from its place in the table. With
// three routers added and one removed, two are left, yet the next name is "Router 4". Numbering
// from the live count alone would give "Router 3" a second time.
TEST_F(TopocraftServices, HostNamesCountTheDeletedDevices) {
    EXPECT_EQ(design->next_host_name(Device_Kind::Router), "Router 1");
    // The Left values become 0, 100 and 200, so a record can still be recognised after the tables
    // shift.
    for (int i = 0; i < 3; ++i) design->add_device(Device_Kind::Router, 100.0f * i, 50);
    EXPECT_EQ(design->Routers[3].Hostname, "Router 3");
    EXPECT_EQ(design->Device_Count, 3);
    // Removal closes the gap: the third router moves to index 2 in both Routers and Device_Table,
    // and its old entry at index 3 is blanked.
    ASSERT_TRUE(design->remove_device(Device_Kind::Router, 2));
    EXPECT_EQ(design->Router_Count, 2);
    EXPECT_EQ(design->Routers[2].Hostname, "Router 3");
    EXPECT_EQ(design->Routers[3].Hostname, "");
    EXPECT_EQ(design->Device_Table[2].Hostname, "Router 3");
    EXPECT_EQ(design->Device_Table[2].Left, 200.0f);
    EXPECT_EQ(design->next_host_name(Device_Kind::Router), "Router 4");
    // The returned value is the table index, 3, while the host name carries number 4.
    EXPECT_EQ(design->add_device(Device_Kind::Router), 3);
    EXPECT_EQ(design->Routers[3].Hostname, "Router 4");
    // The image index counts from 0, so the router at index 3 has image 2.
    EXPECT_EQ(design->Current_Image_Index, 2);
    EXPECT_EQ(design->next_host_name(Device_Kind::Station), "PC 1");
    EXPECT_FALSE(design->remove_device(Device_Kind::Switch, 1));

    // Clearing also forgets the removed devices, so numbering starts again at 1.
    design->clear();
    EXPECT_EQ(design->next_host_name(Device_Kind::Router), "Router 1");
    EXPECT_EQ(design->Routers[1].Hostname, "");
    EXPECT_EQ(design->Canvas.Canvas_Color, designer::default_canvas_color);
}

TEST_F(TopocraftServices, TablesKeepTheirBounds) {
    // add_device returns 0 when it refuses, which is unambiguous because the first record has
    // index 1. The 201 switches fill their own table, and 4 stations then bring the shared device
    // table to 205.
    for (int i = 0; i < designer::max_devices_of_a_kind; ++i) ASSERT_NE(design->add_device(Device_Kind::Switch), 0);
    EXPECT_EQ(design->add_device(Device_Kind::Switch), 0);  // 201 switches at most
    for (int i = 0; i < 4; ++i) ASSERT_NE(design->add_device(Device_Kind::Station), 0);
    EXPECT_EQ(design->add_device(Device_Kind::Station), 0);  // 205 canvas devices at most
    EXPECT_EQ(design->Device_Count, 205);

    // The first index is the slot and the second the port; [4][16] is still accepted. Of the
    // writes that follow, four are out of range and give one log line apiece, while
    // imgRouter1[200] is within bounds.
    design->Routers[1].Ports.Serial_Peers[4][16] = "Router 2, Serial 0";
    design->Routers[1].Ports.Serial_Peers[5][0] = "bad slot";
    design->Routers[1].Ports.FastEthernet_Peers[0][3] = "bad port";
    design->Routers[1].Slots[4].Serial_Count = 9;
    design->Canvas.LineArray[601].Visible = true;
    design->Canvas.imgRouter1[200].Visible = true;
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[4][16], "Router 2, Serial 0");
    // The write to slot 4 must not spill into its neighbour.
    EXPECT_EQ(design->Routers[1].Slots[3].Serial_Count, 0);
    EXPECT_TRUE(design->Canvas.imgRouter1[200].Visible);
    EXPECT_EQ(log_lines().size(), 4u);
}

TEST_F(TopocraftServices, TheTemplateCountsCopyByName) {
    design->add_device(Device_Kind::Router);
    auto& t = design->Router_Template;
    // Six different values make a swapped pair of counts show up in the comparison.
    t.Ethernet_Count = 1, t.Serial_Count = 2, t.GigabitEthernet_Count = 3, t.FastEthernet_Count = 4, t.Bri_Count = 5,
    t.Token_Count = 6;
    designer::Set_Connection_Arrays(*design, true);
    const auto& r = design->Routers[1];
    EXPECT_EQ(std::vector<int>({r.Ethernet_Count, r.Serial_Count, r.GigabitEthernet_Count, r.FastEthernet_Count,
                                r.Bri_Count, r.Token_Count}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
}

TEST_F(TopocraftServices, TheProgressBarCountsWholePercent) {
    platform::ManualTimerService timers;
    int ticks = 0;
    timers.start(1, [&] { ++ticks; });
    designer::Wait_Progress wait(&timers);
    wait.SetDisplayOn(true);
    wait.MaxValue(40);
    // BarValue with an argument adds to the bar, so three calls of 1 leave it at 3.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(wait.BarValue(1));
    EXPECT_EQ(wait.BarValue(), 3);
    // 3 of 40 is 7.5 percent; the fraction is dropped, not rounded.
    EXPECT_EQ(wait.Percent_Text(), "7 %");
    wait.StatusText("Clearing");
    EXPECT_EQ(wait.StatusText(), "Clearing");
    EXPECT_EQ(timers.now_ms(), 0);  // events ran without time passing

    EXPECT_FALSE(wait.BarValue(100));  // 100 is past a maximum of 40 as well
    EXPECT_EQ(wait.BarValue(), 3);

    // A maximum of 0 is replaced by 100, which also keeps the percentage from dividing by zero.
    wait.MaxValue(0);
    EXPECT_EQ(wait.MaxValue(), 100);
    // 3 + 97 lands exactly on the maximum, which is still accepted.
    EXPECT_TRUE(wait.BarValue(97));
    EXPECT_EQ(wait.Percent_Text(), "100 %");
    // The sum would be -50. A true result therefore does not prove that the bar moved.
    EXPECT_TRUE(wait.BarValue(-150));  // refused: the bar shows 100, the label keeps its text
    EXPECT_EQ(wait.BarValue(), 100);
    EXPECT_EQ(wait.Percent_Text(), "100 %");
}

TEST_F(TopocraftServices, WithTheDisplayOffNothingChanges) {
    designer::Wait_Progress wait;
    wait.StatusText("x");
    wait.MaxValue(40);
    // With the display off the call still reports true, so a caller's loop goes on, but nothing is
    // stored: switching on starts from 100, 0 and an empty text.
    EXPECT_TRUE(wait.BarValue(5));
    wait.SetDisplayOn(true);
    EXPECT_EQ(wait.MaxValue(), 100);
    EXPECT_EQ(wait.BarValue(), 0);
    EXPECT_EQ(wait.StatusText(), "");
    wait.StatusText("y");
    wait.SetDisplayOn(false);
    EXPECT_EQ(wait.StatusText(), "");
    EXPECT_EQ(wait.MaxValue(), 0);
    EXPECT_EQ(wait.BarValue(), 0);
    EXPECT_EQ(wait.Percent_Text(), "");
}

TEST_F(TopocraftServices, WhileTheWaitWindowShowsTheMainWindowTakesNoCommands) {
    EXPECT_FALSE(designer::Wait_Progress::any_shown());
    {
        // The inner scope ends without a call to unload, so the destructor has to take the window
        // off the shown count.
        designer::Wait_Progress wait;
        wait.show();
        EXPECT_TRUE(designer::Wait_Progress::any_shown());
    }
    EXPECT_FALSE(designer::Wait_Progress::any_shown());
}

TEST_F(TopocraftServices, TheWaitWindowMirrorsItsModel) {
    // QApplication keeps its argc and argv for its lifetime.
    static int argc = 1;
    static char name[] = "designer_tests";
    static char* argv[] = {name, nullptr};
    // Widgets need a QApplication, and there may be just one per process, so an existing one is
    // reused. The new one is left undeleted and serves later tests too.
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    designer::Wait_Progress wait;
    designer::frmWait view(wait);
    EXPECT_EQ(view.windowTitle(), "Please Wait...");
    EXPECT_FALSE(view.isVisible());
    wait.SetDisplayOn(true);
    // The test writes to the model alone; the view must pick up values set before show as well as
    // the bar step after it.
    wait.MaxValue(40);
    wait.StatusText("Clearing routers");
    wait.show();
    wait.BarValue(3);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.lblStatus()->text(), "Clearing routers");
    EXPECT_EQ(view.pbStatus()->maximum(), 40);
    EXPECT_EQ(view.pbStatus()->value(), 3);
    EXPECT_EQ(view.lblPercent()->text(), "7 %");
    wait.unload();
    EXPECT_FALSE(view.isVisible());
}

}  // namespace
