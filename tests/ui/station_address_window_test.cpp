// The station address window over its model: it opens with the station's
// octets, the full-stop key moves on, a refused entry keeps it open, DHCP
// sends a request and changes no address.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/strovan_state.h"
#include "simulator/ui/station_address_window.h"
#include "tests/ui/widgets_app.h"

namespace {

// Each test opens the window over a state holding one PC with a single interface, works its boxes
// and buttons as a user would, and then reads the result back from the device record, the current
// packet or the recorded message boxes. The fixture is built anew for each test, so an address set
// by one is not seen by the next. SetUp must fill the record before the window is constructed,
// since the window takes its octets from there.
class StationAddressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets cannot be created before a QApplication exists.
        ui_test::widgets_app();
        Device_Record& d = state.Current_Device_Record();
        d.Device_Type = "pc";
        d.Interface_Count = 1;
        d.Interfaces[1].Interface_Name = "Ethernet0";
        d.Interfaces[1].Mac_Address = "000C.1111.2222";
        d.Pc_Ip_Config = {kFalse, "172.16.1.2", "255.255.255.0", "172.16.1.1"};
        // Each text carries its own number, so a test can tell which message was asked for: 295
        // gives "text 295".
        state.Language_Text = [](int n) -> std::optional<std::string> { return "text " + std::to_string(n); };
    }

    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    // Members are constructed in the order they are declared, and this one is given the four above
    // it, so it has to stay below them.
    Strovan_State state{timers, clock, random, boxes};
};

TEST_F(StationAddressWindowTest, OpensWithTheStationOctetsAndTheFullStopMovesOn) {
    ui::Station_Address_Window window(state);
    // Boxes 0 to 3 hold the address, 4 to 7 the mask and 8 to 11 the third dotted value from
    // SetUp.
    const char* expected[] = {"172", "16", "1", "2", "255", "255", "255", "0", "172", "16", "1", "1"};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(window.octet(k)->text().toStdString(), expected[k]) << k;
    window.show();
    window.activateWindow();
    window.octet(0)->setFocus();
    window.octet(0)->setText("192");
    QTest::keyClick(window.octet(0), Qt::Key_Period);
    EXPECT_EQ(window.focusWidget(), window.octet(1));
    // The full stop only moves the focus; it is not typed into the box.
    EXPECT_EQ(window.octet(0)->text().toStdString(), "192");
}

TEST_F(StationAddressWindowTest, EmptyBoxIsRefusedAndValidValuesSetTheStation) {
    ui::Station_Address_Window window(state);
    window.show();
    window.octet(3)->clear();
    window.cmd_ok()->click();
    EXPECT_TRUE(window.isVisible());
    // ASSERT stops the test here if no box was shown, before element 0 is read.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "text 295");
    EXPECT_EQ(boxes.shown()[0].title, "text 350");

    const char* values[] = {"10", "1", "1", "10", "255", "255", "255", "0", "10", "1", "1", "1"};
    for (int k = 0; k < 12; ++k) window.octet(k)->setText(values[k]);
    window.cmd_ok()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.Current_Device_Record().Pc_Ip_Config.Ip_Address, "10.1.1.10");
    EXPECT_EQ(state.Current_Device_Record().Console_State, "IPROUTE");
}

TEST_F(StationAddressWindowTest, DhcpSendsOneRequestAndChangesNoAddress) {
    ui::Station_Address_Window window(state);
    window.show();
    window.optiondhcp()->click();
    EXPECT_FALSE(window.octet(0)->isEnabled());
    window.cmd_ok()->click();
    EXPECT_EQ(state.Current_Device_Record().Console_State, "DHCP-REQUEST");
    EXPECT_EQ(state.Current_Packet().Packet_Kind, "DHCP-REQUEST");
    // This is still the address from SetUp, as the request alone must not alter it.
    EXPECT_EQ(state.Current_Device_Record().Pc_Ip_Config.Ip_Address, "172.16.1.2");
}

}  // namespace
