/*
 * Pins the exact text of the show displays by calling the builders directly, without the executor.
 * Helpers for uptime, random numbers and clock text are tested first on plain values; the other
 * tests fill a device record through the fixture, call a builder and compare whole texts, or parts
 * of long ones. Builders read the record afresh on each call, so a test can change one field and
 * build again to see what that field decides. Time and chance come in as arguments, a tick count
 * and a seeded source, which keeps the results repeatable.
 */
#include "simulator/show/show_displays.h"

#include <gtest/gtest.h>

#include <set>

#include "simulator/show/interface_displays.h"
#include "simulator/show/ipx_displays.h"
#include "simulator/show/wan_displays.h"
#include "tests/commands/command_fixture.h"
#include "tests/show/show_fixture.h"

namespace show_test {
namespace {

TEST(Uptime_Text, BothStylesForSomeCounts) {
    struct Case {
        int32_t seconds;
        const char* words;
        const char* clock;
    };
    // Seconds are cut off in words and kept in the clock style: 3725 is 3600 + 2 * 60 + 5, so "1
    // hour, 2 minutes" and 01:02:05. From 86400 on the clock style changes to days and hours, so
    // 90061 gives 1d1h and drops the minute. Only a count of 1 is singular. A negative count reads
    // as zero.
    const Case cases[] = {
        {0, "0 days, 0 hours, 0 minutes", "00:00:00"},        {59, "0 days, 0 hours, 0 minutes", "00:00:59"},
        {119, "0 days, 0 hours, 1 minute", "00:01:59"},       {3725, "0 days, 1 hour, 2 minutes", "01:02:05"},
        {5400, "0 days, 1 hour, 30 minutes", "01:30:00"},     {9001, "0 days, 2 hours, 30 minutes", "02:30:01"},
        {86400, "1 day, 0 hours, 0 minutes", "1d0h"},         {90061, "1 day, 1 hour, 1 minute", "1d1h"},
        {172800, "2 days, 0 hours, 0 minutes", "2d0h"},       {-5, "0 days, 0 hours, 0 minutes", "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The second argument picks the style: 1 for words, 2 for the clock form.
        EXPECT_EQ(Various_Functions::Return_Uptime_Text(c.seconds, 1), c.words);
        EXPECT_EQ(Various_Functions::Return_Uptime_Text(c.seconds, 2), c.clock);
        EXPECT_EQ(Various_Functions::Return_Uptime_Text(c.seconds, 3), "");
    }
}

TEST(Random_Number, BoundsAndTheOverflowAnswer) {
    platform::SeededRandom random{11};
    // The upper bound comes before the lower one, and both belong to the range. With equal bounds
    // just one answer is possible.
    EXPECT_EQ(cmds_show::Return_Random_Number(random, 5, 5), "5");
    // From -1 to 32767 the distance is 32768, one more than a signed 16-bit number holds. The
    // function then answers 154 and not with a number drawn from the range.
    EXPECT_EQ(cmds_show::Return_Random_Number(random, 32767, -1), "154");
    EXPECT_EQ(cmds_show::Return_Random_Number(random, 4, 5), "5");  // an empty span gives the lower bound
    std::set<std::string> seen;
    // 2000 draws over 118 values make it very unlikely that one is missed, and the fixed seed
    // gives the same draws on each run. A change to the generator or to the number of draws above
    // can still upset the check after the loop.
    for (int k = 0; k < 2000; ++k) {
        const int value = std::stoi(cmds_show::Return_Random_Number(random, 122, 5));
        ASSERT_GE(value, 5);
        ASSERT_LE(value, 122);
        seen.insert(std::to_string(value));
    }
    // From 5 to 122 with both ends included: 122 - 5 + 1 = 118.
    EXPECT_EQ(seen.size(), 118u);  // the whole range is reached
    for (int k = 0; k < 50; ++k) {
        // The two answers fit scaling a fraction r from 0 up to but not including 1 by upper -
        // lower + 1, here -1, adding the lower bound and rounding down: -1 - r gives -1 for r = 0
        // and -2 otherwise.
        const int value = std::stoi(cmds_show::Return_Random_Number(random, -3, -1));  // below the lower bound
        EXPECT_TRUE(value == -2 || value == -1) << value;
    }
}

TEST(Clock_Text, BasePlusTheSecondsSinceItsStamp) {
    struct Case {
        int16_t hour, minute, second;
        const char* day;
        // stamp is the tick at which the clock was set and tick is the present one. Their
        // difference is the number of seconds to add.
        int16_t stamp, tick;
        const char* text;
    };
    // For example 1900 - 100 is 1800 seconds, so 10:00:00 becomes 10:30:00, and 23:59:50 plus 15
    // seconds carries into the next day. The day is simply counted up, without regard to the
    // month's length: March 31 goes to 32. Across the wrap, 32760 to 32767 is 7 ticks and the step
    // to 2 is the eighth, hence 10:00:08.
    const Case cases[] = {
        {10, 0, 0, "1", 100, 145, "*10:00:45 UTC March 1 1993"},
        {10, 0, 0, "1", 100, 1900, "*10:30:00 UTC March 1 1993"},
        {23, 59, 50, "1", 0, 15, "*00:00:05 UTC March 2 1993"},
        {23, 59, 50, "1", 0, 25, "*00:00:15 UTC March 2 1993"},
        {22, 0, 0, "1", 10, 7210, "*00:00:00 UTC March 2 1993"},
        {23, 0, 0, "31", 0, 3600, "*00:00:00 UTC March 32 1993"},
        {9, 5, 7, "1", 5, 5, "*09:05:07 UTC March 1 1993"},
        // Across the counter's wrap: 32767 is followed by 2.
        {10, 0, 0, "1", 32760, 2, "*10:00:08 UTC March 1 1993"},
        {10, 0, 0, "1", 32760, 12, "*10:00:18 UTC March 1 1993"},
        {23, 59, 50, "x", 0, 15, "*00:00:05 UTC March x 1993"},  // no number to carry into
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Clock_Record clock{c.hour, c.minute, c.second, "March", c.day, "1993", c.stamp};
        // The time is worked out on the side. The record has to stay as it was, because a changed
        // base with the old stamp would count the same seconds twice on the next call.
        const Clock_Record before = clock;
        EXPECT_EQ(parsecmd::Return_Clock_Time(clock, c.tick), c.text);
        EXPECT_EQ(clock, before);
    }
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Show_Displays_Test : public Show_Test {};

TEST_F(Show_Displays_Test, VersionOfA2501) {
    make_2501();
    // 125 seconds are 2 minutes and 5 seconds, and the uptime line drops the seconds. The
    // interface lines come from the record's table: one Ethernet port and two serial ports.
    EXPECT_EQ(global::Build_Show_Version(device(), 125),
              "\r\n\r\n"
              "Tesselt Operating Simulation Software\r\n"
              "TOSS (tm) C2500 Software (C2500-Enterprise), Version 12.1, RELEASE SOFTWARE\r\n"
              "\r\n"
              "TOSS ROM: System Bootstrap, Version 12.2, RELEASE SOFTWARE\r\n"
              "R1 Uptime Is 0 days, 0 hours, 2 minutes\r\n"
              "System restarted by power-on\r\n"
              "System image file is \"\"flash:c2500-enterprise.12.1.toss\"\", booted via flash\r\n"
              "Tesselt 2500 (TOSS) processor (revision 5.0)\r\n"
              "1 Ethernet/IEEE 802.3 interface(s)\r\n"
              "2 Serial network interface(s)\r\n"
              "\r\n"
              "32K bytes of simulated non-volatile configuration memory.\r\n"
              "8192K bytes of simulated System flash (Read/Write)\r\n"
              "\r\n\r\n"
              "Configuration register is 0X2102\r\n");
}

TEST_F(Show_Displays_Test, VersionInterfaceLinesAndTails) {
    // Builds the text anew at each call, so every check below sees the device as it stands at that
    // point.
    const auto version = [&] { return global::Build_Show_Version(device(), 0); };
    make_2600();
    // Set here so that the register line in the T1 check further down has a known value.
    device().Config_Register = "0X2102";
    EXPECT_NE(version().find("TOSS (tm) C2600 Software (C2600-Enterprise), Version 12.1, RELEASE SOFTWARE\r\n"),
              std::string::npos);
    EXPECT_NE(version().find("processor (revision 5.0)\r\n1 Fast Ethernet/IEEE 802.3 interface(s)\r\n"
                             "1 Serial network interface(s)\r\n\r\n32K"),
              std::string::npos);

    // One BRI port is three table entries; the memory line follows the ISDN line at once.
    add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
    add_port("Bri0:1", "BRI", "0", "", "HDLC", "HDLC");
    add_port("Bri0:2", "BRI", "0", "", "HDLC", "HDLC");
    // Logical interfaces after the physical ones are not counted.
    Interface_Record& loopback = device().Interfaces[device().Interface_Count + 1];
    // Logical interfaces share the table with the ports and start right behind them, at
    // Interface_Count + 1. This one gets the medium SERIAL on purpose: if the count ran past the
    // ports, the text would say 2 serial interfaces and not 1.
    loopback.Interface_Name = "Loopback0";
    loopback.Media = "SERIAL";
    device().Logical_Interface_Count = 1;
    EXPECT_NE(version().find("1 Serial network interface(s)\r\n3 ISDN Basic Rate interface(s)\r\n32K bytes"),
              std::string::npos);

    // The T1 lines come after the flash line and before the register line, so the check spans all
    // three to pin their order.
    device().Controller_T1 = kTrue;
    EXPECT_NE(version().find("(Read/Write)\r\n\r\nPrimary Rate ISDN software, Version 1.1.\r\n"
                             "1 Channelized T1/PRI port(s)\r\n\r\n\r\nConfiguration register is 0X2102\r\n"),
              std::string::npos);

    // A host name that looks like a placeholder shows as typed.
    device() = Device_Record{};
    // The record has just been replaced by an empty one, so the host name and series must be set
    // again and no interface is left to count.
    device().Hostname = "XXXXXX-MMMM";
    device().Series = "2500";
    EXPECT_NE(version().find("\r\nXXXXXX-MMMM Uptime Is 0 days"), std::string::npos);
    EXPECT_NE(version().find("(revision 5.0)\r\n\r\n32K"), std::string::npos);  // no counted interface

    // A switch counts the ports it was given, by kind.
    const auto ports = [&](int fast, int gigabit) {
        // The count and the table size have to change together, since the ports are read from
        // index 1 up to the count.
        device().Interface_Count = static_cast<int16_t>(fast + gigabit);
        device().Interfaces.redim(fast + gigabit);
        for (int i = 1; i <= fast + gigabit; ++i) {
            // Gigabit numbering starts again at 1: with 24 fast ports, index 25 becomes
            // GigabitEthernet0/1. Only the names are filled in, so the kind of a port has to be
            // told from its name.
            device().Interfaces[i].Interface_Name =
                (i <= fast ? "FastEthernet0/" : "GigabitEthernet0/") + std::to_string(i <= fast ? i : i - fast);
        }
    };
    device().Device_Type = "Switch2900";
    device().Series = "2900";
    device().Reload_Reason = "Reload scheduled in 5 minutes";
    ports(12, 0);
    EXPECT_NE(version().find("(revision 5.0)\r\n12 FastEthernet/IEEE 802.3 interface(s)\r\n\r\n32K"),
              std::string::npos);
    // On a switch the reload reason closes the text, in the place where the router has its
    // register line.
    EXPECT_TRUE(version().ends_with("(Read/Write)\r\n\r\n\r\nReload scheduled in 5 minutes\r\n"));
    device().Device_Type = "Switch3550";
    device().Reload_Reason.clear();
    ports(24, 2);
    EXPECT_NE(version().find("24 FastEthernet/IEEE 802.3 interface(s)\r\n2 Gigabit/IEEE 802.3 interface(s)\r\n"),
              std::string::npos);
    // With no reload reason the text stops right after the flash line.
    EXPECT_TRUE(version().ends_with("(Read/Write)\r\n"));
    // The same switch type without gigabit ports: the gigabit line has to go away entirely and not
    // show a count of 0.
    ports(12, 0);
    EXPECT_NE(version().find("(revision 5.0)\r\n12 FastEthernet/IEEE 802.3 interface(s)\r\n\r\n32K"),
              std::string::npos);
}

// The 15 lines that close the block of a physical port in the full listing. The listing of a
// single interface words its second line differently, so this text does not fit there.
const std::string kCounters =
    "  Last input 00:00:00, output 00:00:00, output hang never\r\n"
    "  Last clearing of \"show interface\" counters never\r\n"
    "  Queueing strategy: fifo\r\n"
    "  Output queue 0/40, 0 drops; input queue 0/75, 0 drops\r\n"
    "  5 minute input rate 1000 bits/sec, 2 packets/sec\r\n"
    "  5 minute output rate 1000 bits/sec, 2 packets/sec\r\n"
    "     0 packets input, 0 bytes, 0 no buffer\r\n"
    "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles\r\n"
    "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort\r\n"
    "     0 input packets with dribble condition detected\r\n"
    "     0 packets output, 0 bytes, 0 underruns\r\n"
    "     0 output errors, 0 collisions, 0 interface resets\r\n"
    "     0 babbles, 0 late collision, 0 deferred\r\n"
    "     0 lost carrier, 0 no carrier\r\n"
    "     0 output buffer failures, 0 output buffers swapped out\r\n";

TEST_F(Show_Displays_Test, InterfacesOfA2501InListingOrder) {
    make_2501();
    Interface_Record& serial0 = device().Interfaces[1];
    bring_up(serial0, "10.0.0.1", 30);
    // The description has a line of its own, between the hardware line and the address line.
    serial0.Description = "to R2";
    // Listing order is Position, not the table order.
    device().Interfaces[1].Position = 2;
    // With positions 2, 3 and 1 for table entries 1, 2 and 3, the expected order is Ethernet0,
    // Serial0, Serial1.
    device().Interfaces[2].Position = 3;
    device().Interfaces[3].Position = 1;

    // The whole text is compared, so lines that must be absent are covered as well: the serial
    // ports show no MAC address and no ARP line, and only the port with an address has an address
    // line.
    EXPECT_EQ(main_bas::Build_Show_Interfaces(device()),
              "\r\n"
              "Ethernet0 is administratively down, line protocol is down\r\n"
              "  Hardware is Lance, address is 000C.1234.5670 (bia 000C.1234.5670)\r\n"
              "  MTU 1500 bytes, BW 10000 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
              "  Encapsulation ARPA, loopback not set, keepalive set (10 sec)\r\n"
              "  ARP type: ARPA, ARP Timeout 04:00:00\r\n" +
                  kCounters +
                  "Serial0 is up, line protocol is up\r\n"
                  "  Hardware is HD64570\r\n"
                  "  Description: to R2\r\n"
                  "  Internet address is 10.0.0.1/30\r\n"
                  "  MTU 1500 bytes, BW 1544 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
                  "  Encapsulation HDLC, loopback not set, keepalive set (10 sec)\r\n" +
                  kCounters +
                  "Serial1 is administratively down, line protocol is down\r\n"
                  "  Hardware is HD64570\r\n"
                  "  MTU 1500 bytes, BW 1544 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
                  "  Encapsulation HDLC, loopback not set, keepalive set (10 sec)\r\n" +
                  kCounters);
}

TEST_F(Show_Displays_Test, InterfaceBlocksByKind) {
    make_2600();
    device().Interfaces[1].Position = 0;  // outside the listing
    // This reference is used again after two logical interfaces have been added, so adding them
    // must leave the table's entries where they are.
    Interface_Record& serial = device().Interfaces[2];
    serial.Shutdown = kFalse;
    serial.Status = "up";
    serial.Line_Protocol = "down";
    // Frame relay puts five lines between the encapsulation line and the counters. With the line
    // protocol down, the first of them has to end in "DTE LMI down".
    serial.Encapsulation = "FRAME-RELAY";
    serial.Lmi_Type = "cisco";
    serial.Bandwidth = "1544";
    Interface_Record& loopback = add_logical("Loopback0", "LOOPBACK");
    loopback.Encapsulation = "LOOPBACK";
    loopback.Bandwidth = "8000000";
    Interface_Record& sub = add_logical("FastEthernet0/0.1", "SUBINT");
    sub.Mac_Address = "000C.1234.5670";
    sub.Encapsulation = "ARPA";
    // Parent_Interface holds a table index, here that of FastEthernet0/0. The parent is kept out
    // of the listing by its position, yet the sub-interface is still listed.
    sub.Parent_Interface = 1;
    sub.Bandwidth = "100000";

    const std::string text = main_bas::Build_Show_Interfaces(device());
    // The word "is" belongs to the search: without it the name would also match FastEthernet0/0.1,
    // which does appear.
    EXPECT_EQ(text.find("FastEthernet0/0 is"), std::string::npos);
    EXPECT_NE(text.find("Serial0/0 is up, line protocol is down\r\n  Hardware is HD64570\r\n  MTU 1500 bytes, BW 1544"
                        " Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n  Encapsulation FRAME-RELAY, loopback not "
                        "set, keepalive set (10 sec)\r\n"
                        "  LMI enq sent  0, LMI stat recvd 0, LMI upd recvd 0, DTE LMI down\r\n"
                        "  LMI enq recvd 0, LMI stat sent  0, LMI upd sent  0\r\n"
                        "  LMI DLCI 1023  LMI type is cisco  frame relay DTE\r\n"
                        "  FR SVC disabled, LAPF state down\r\n"
                        "  Broadcast queue 0/64, broadcasts sent/dropped 0/0, interface broadcasts 300\r\n"
                        "  Last input"),
              std::string::npos);
    // A loopback has 12 counter lines, a sub-interface none.
    EXPECT_NE(text.find("Loopback0 is administratively down, line protocol is down\r\n  Hardware is LOOPBACK\r\n"),
              std::string::npos);
    // Compared with the 15 lines of kCounters, the loopback lacks the dribble, babbles and lost
    // carrier lines, which leaves 12. The search runs across the gaps where those lines would
    // stand.
    EXPECT_NE(text.find("0 ignored, 0 abort\r\n     0 packets output, 0 bytes, 0 underruns\r\n     0 output errors, "
                        "0 collisions, 0 interface resets\r\n     0 output buffer failures"),
              std::string::npos);
    // The sub-interface comes last in the listing, so ending on its ARP line proves that no
    // counters follow.
    EXPECT_TRUE(text.ends_with(
        "FastEthernet0/0.1 is administratively down, line protocol is down\r\n"
        "  Hardware is AmdFE, address is 000C.1234.5670 (bia 000C.1234.5670)\r\n"
        "  MTU 1500 bytes, BW 100000 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
        "  Encapsulation ARPA, loopback not set, keepalive set (10 sec)\r\n"
        "  Auto-duplex, Auto Speed, 100BaseTX/FX\r\n"
        "  ARP type: ARPA, ARP Timeout 04:00:00\r\n"));

    // With PPP the LCP lines take the place of the frame relay lines, and they follow the line
    // protocol: Open while it is up, Closed while it is down.
    serial.Encapsulation = "PPP";
    serial.Line_Protocol = "up";
    EXPECT_NE(main_bas::Build_Show_Interfaces(device()).find("keepalive set (10 sec)\r\n  LCP Open\r\n  Open: IPCP, "
                                                             "CDPCP\r\n  Last input"),
              std::string::npos);
    serial.Line_Protocol = "down";
    EXPECT_NE(main_bas::Build_Show_Interfaces(device()).find("  LCP Closed\r\n  Closed: IPCP , CDPCP\r\n"),
              std::string::npos);

    device() = Device_Record{};
    EXPECT_EQ(main_bas::Build_Show_Interfaces(device()), "\r\n");
    // This flag alone, on a record without interfaces, makes the listing print the channels of a
    // primary rate group.
    device().Pri_Group = kTrue;
    const std::string pri = main_bas::Build_Show_Interfaces(device());
    EXPECT_NE(pri.find("\r\nSerial0/0:0 is down, line protocol is down\r\n   Hardware is DSX1\r\n"), std::string::npos);
    // Each channel closes with its own number as the timeslot, so the end of channel 22 stands
    // right before the heading of channel 23. Channel 23 is up, whereas channel 0 above is down.
    EXPECT_NE(pri.find("   0 carrier transitions\r\n   Timeslot(s) Used:22, Transmitter delay is 0 flags\r\n"
                       "Serial0/0:23 is up, line protocol is up\r\n"),
              std::string::npos);
    EXPECT_TRUE(pri.ends_with("   Timeslot(s) Used:23, Transmitter delay is 0 flags\r\n"));
}

TEST_F(Show_Displays_Test, OneInterfaceByItsName) {
    make_2600();
    Interface_Record& fast = device().Interfaces[1];
    fast.Shutdown = kFalse;
    // A port needs both the cable and the status to show as up. Clearing the status further down
    // takes it back to down with the cable still in.
    fast.Cable_Connected = kTrue;
    fast.Status = "up";
    fast.Bandwidth = "100000";
    // Differs from the full listing in the line about the last clearing, which has no quotation
    // marks around show interface here. The text of one display cannot be reused for the other.
    const std::string fast_block =
        "\r\nFastEthernet0/0 is up, line protocol is down\r\n"
        "  Hardware is Lance, address is 000C.1234.5670 (bia 000C.1234.5670)\r\n"
        "  MTU 1500 bytes, BW 100000 Kbit, DLY 1000 usec, rely 255/255, load 1/255\r\n"
        "  Encapsulation ARPA, loopback not set, keepalive set (10 sec)\r\n"
        "  Auto-duplex, Auto Speed, 100BaseTX/FX\r\n"
        "  ARP type: ARPA, ARP Timeout 04:00:00\r\n"
        "  Last input 00:00:00, output 00:00:00, output hang never\r\n"
        "  Last clearing of show interface counters never\r\n";
    EXPECT_TRUE(specific("show interfaces fastethernet 0/0").starts_with(fast_block));
    EXPECT_TRUE(specific("show interfaces fa0/0").starts_with(fast_block));
    // A cabled port whose link went down says so, as the brief list does.
    fast.Status = "down";
    EXPECT_TRUE(specific("show interfaces fa0/0").starts_with("\r\nFastEthernet0/0 is down, line protocol is down\r\n"));
    fast.Status = "up";

    Interface_Record& serial = device().Interfaces[2];
    serial.Shutdown = kFalse;
    serial.Status = "up";  // uncabled and no cloud port: down
    serial.Encapsulation = "PPP";
    // The number may follow the name with or without a space, and the name may be shortened. All
    // three spellings must find the same port.
    for (const char* line : {"show interfaces serial 0/0", "show interfaces s0/0", "show interfaces serial0/0"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(specific(line).find("\r\nSerial0/0 is down, line protocol is down\r\n  Hardware is HD64570\r\n"),
                  std::string::npos);
    }
    // A port that is switched on but has no working link reports ACKRCVD here. The same port
    // reports Closed once it is shut down, as checked below.
    EXPECT_NE(specific("show interfaces serial 0/0").find("  LCP ACKRCVD\r\n  Closed: IPCP , CDPCP\r\n"),
              std::string::npos);
    // A connection to the frame relay cloud counts as a link in place of a cable, so the interface
    // comes up. The line protocol stays down.
    serial.Frame_Relay_Connected = kTrue;
    EXPECT_TRUE(specific("show interfaces serial 0/0").starts_with("\r\nSerial0/0 is up, line protocol is down\r\n"));
    // Shutdown outranks the connection: the cloud link is still set, yet the port reads as
    // administratively down.
    serial.Shutdown = kTrue;
    EXPECT_NE(specific("show interfaces serial 0/0").find("administratively down, line protocol is down\r\n"),
              std::string::npos);
    EXPECT_NE(specific("show interfaces serial 0/0").find("  LCP Closed\r\n"), std::string::npos);

    // An unknown name: the caret message alone.
    for (const char* line : {"show interfaces serial 7", "show interfaces token 0"}) {
        // The first line has a known kind with a number that does not exist, the second a kind
        // this router does not have. Both end in the same refusal.
        SCOPED_TRACE(line);
        EXPECT_EQ(specific(line), "\r\n% Invalid input detected at '^' marker.\r\n");
    }

    Interface_Record& sub = add_logical("Serial0/0.1", "SUBINT");
    sub.Is_Subinterface = kTrue;
    sub.Encapsulation = "FRAME-RELAY";
    sub.Line_Protocol = "up";
    // A frame relay sub-interface stops at its encapsulation line, with neither the LMI lines nor
    // the counters that a main interface would add.
    EXPECT_TRUE(specific("show interfaces s0/0.1").ends_with("keepalive set (10 sec)\r\n"));
}

TEST_F(Show_Displays_Test, BriChannels) {
    make_2600();
    Interface_Record& bri = add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
    bri.Shutdown = kFalse;
    bri.Spoofing = kTrue;
    // The first number is the port and the two behind it are the first and last channel, so the
    // answer holds one block for channel 1 and one for channel 2.
    for (const char* line : {"show interfaces bri0 1 2", "show interfaces bri 0 1 2"}) {
        SCOPED_TRACE(line);
        const std::string text = specific(line);
        // The first channel takes its state from the port's record: Spoofing makes it read as up.
        EXPECT_TRUE(text.starts_with("\r\nBri0:1 is is up (spoofing), line protocol is up\r\n  Hardware is BRI\r\n"));
        // The second channel reads as down in spite of Spoofing, and its block has a layout of its
        // own. The check starts at the last line of the first block to show that the second
        // follows it directly.
        EXPECT_TRUE(text.ends_with("     0 output buffer failures, 0 output buffers swapped out\r\n"
                                   "Bri0/0:2 is down, line protocol is down\r\n  Hardware is BRI\r\n"
                                   "  MTU 1500 bytes, BW 64 Kbit, DLY 20000 usec,\r\n"
                                   "  reliability 255/255, txload 1/255, rxload 1/255\r\n"
                                   "  Encapsulation PPP, loopback not set\r\n  Keepalive set (10 sec)\r\n"
                                   "  LCP Closed, multilink Closed\r\n  Closed: IPCP , CDPCP\r\n"
                                   "  Last input never, output never, output hang never\r\n"
                                   "  Last clearing of \"show interface\" counters never\r\n"
                                   "  Queueing strategy: fifo\r\n"
                                   "  Output queue 0/40, 0 drops; input queue 0/75, 0 drops\r\n"
                                   "     5 minute input rate 0 bits/sec, 0 packets/sec\r\n"
                                   "     5 minute output rate 0 bits/sec, 0 packets/sec\r\n"
                                   "     0 packets input, 0 bytes, 0 no buffer\r\n"
                                   "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles\r\n"
                                   "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort\r\n"
                                   "     0 packets output, 0 bytes, 0 underruns\r\n"
                                   "     0 output errors, 0 collisions, 0 interface resets\r\n"
                                   "     0 output buffer failures, 0 output buffers swapped out\r\n"
                                   "     0 carrier transitions\r\n"));
    }
    // With a single channel number the block is headed by the plain port name, and Spoofing does
    // not lift it to up.
    EXPECT_TRUE(specific("show interfaces bri0 1").starts_with("\r\nBri0 is down, line protocol is down\r\n"));
    // Shutdown takes precedence over Spoofing, which is still set.
    bri.Shutdown = kTrue;
    EXPECT_TRUE(specific("show interfaces bri0 1 2")
                    .starts_with("\r\nBri0:1 is administratively down, line protocol is down\r\n"));
}

TEST_F(Show_Displays_Test, ProtocolsAndHistory) {
    make_2501();
    bring_up(device().Interfaces[1], "10.0.0.1", 30);
    device().Interfaces[3].Ip_Address = "192.168.1.1";
    device().Interfaces[3].Prefix_Length = 24;
    device().Interfaces[3].Ip_Router_Isis = kTrue;
    device().Ipx_Routing = kTrue;
    device().Routing.Isis_Enabled = kTrue;
    // Has an address but must not show up: the expected text stops after the last physical port.
    add_logical("Loopback0", "LOOPBACK").Ip_Address = "1.1.1.1";
    // The ports come in table order. An address line appears only under a port that has an
    // address, and the CLNS line only under the one with Ip_Router_Isis set.
    EXPECT_EQ(main_bas::Build_Show_Protocols(device()),
              "\r\nGlobal values:\r\n"
              "  Internet Protocol routing is enabled\r\n"
              "  IPX routing is enabled\r\n"
              " CLNS Routing is enabled (address )\r\n"
              "Serial0 is up, line protocol is up\r\n"
              "  Internet address is 10.0.0.1/30\r\n"
              "Serial1 is administratively down, line protocol is down\r\n"
              "Ethernet0 is administratively down, line protocol is down\r\n"
              "  Internet address is 192.168.1.1/24\r\n"
              "  CLNS enabled\r\n");

    History_Record& history = device().History;
    history.History_Size = 10;
    EXPECT_EQ(main_bas::Build_Show_History(device()), "");
    // Fills the history as a ring. The counter moves first, so the slots run from 1 to
    // kHistorySlots. Filling the last slot sets the wrapped flag and puts the counter back to 0,
    // and the next line overwrites slot 1. A counter of 0 therefore means an empty history only
    // while the flag is clear.
    const auto type_lines = [&](int count) {
        for (int k = 1; k <= count; ++k) {
            ++history.Exec_History_Count;
            history.Exec_History[history.Exec_History_Count] = "line " + std::to_string(k);
            if (history.Exec_History_Count == History_Record::kHistorySlots) {
                history.Exec_History_Wrapped = kTrue;
                history.Exec_History_Count = 0;
            }
        }
    };
    // Builds the expected lines from the numbers that type_lines wrote, both ends included.
    const auto listed = [](int first, int last) {
        std::string out;
        for (int k = first; k <= last; ++k) out += "\r\n  line " + std::to_string(k);
        return out;
    };
    type_lines(3);
    // With 3 lines typed and room for 10 the text starts directly with the first line. Once the
    // number typed reaches the history size, an extra line break comes first, as in the next
    // check.
    EXPECT_EQ(main_bas::Build_Show_History(device()), listed(1, 3));
    history = History_Record{};
    // Replacing the record clears the size as well, so it has to be set again before each run.
    history.History_Size = 10;
    type_lines(10);
    EXPECT_EQ(main_bas::Build_Show_History(device()), "\r\n" + listed(1, 10));
    history = History_Record{};
    history.History_Size = 10;
    type_lines(12);
    // The newest 10 of 12 lines are those from 12 - 10 + 1 = 3 on.
    EXPECT_EQ(main_bas::Build_Show_History(device()), "\r\n" + listed(3, 12));
    // With a size of 0 the stored lines remain in the record but none is listed.
    history.History_Size = 0;
    EXPECT_EQ(main_bas::Build_Show_History(device()), "\r\n");
    // After the list wrapped: still the newest lines in the order typed.
    history = History_Record{};
    history.History_Size = 5;
    type_lines(103);
    // The newest 5 of 103 lines start at 103 - 5 + 1 = 99. Reading the slots in plain index order
    // would put later lines ahead of earlier ones once the ring has started over.
    EXPECT_EQ(main_bas::Build_Show_History(device()), "\r\n" + listed(99, 103));
    history = History_Record{};
    history.History_Size = 3;
    type_lines(100);
    // The newest 3 of 100 lines start at 100 - 3 + 1 = 98.
    EXPECT_EQ(main_bas::Build_Show_History(device()), "\r\n" + listed(98, 100));
}

TEST_F(Show_Displays_Test, FlashAndNtpByState) {
    make_2501();
    // The figures agree with each other: 5880980 used plus 2507628 available is 8388608, and that
    // divided by 1024 is the 8192K of the last line.
    EXPECT_EQ(parsecmd::Build_Show_Flash(device()),
              "\r\nSystem flash directory:\r\nFile  Length   Name/status\r\n"
              "  1   5880916  c2500-js-mz.121-9.T.bin\r\n"
              "[5880980 bytes used, 2507628 available, 8388608 total]\r\n"
              "8192K bytes of processor board System flash (Read/Write)\r\n");

    // The stamp is 100 and the tick 105, so 5 seconds are added to 10:20:30 and the displays must
    // show 10:20:35.
    device().Clock = Clock_Record{10, 20, 30, "May", "1", "2004", 100};
    const int16_t tick = 105;
    const std::string clock = "*10:20:35 UTC May 1 2004";
    // With neither a master nor a server configured, all three displays give just a line break.
    EXPECT_EQ(parsecmd::Build_Show_NTP_Status(device(), tick), "\r\n");
    EXPECT_EQ(cmds_show::Build_Show_NTP_Associations(device()), "\r\n");
    EXPECT_EQ(cmds_show::Build_Show_NTP_Associations_Detail(device(), tick), "\r\n");

    device().Ntp.Master = kTrue;
    device().Ntp.Master_Stratum = 5;
    // The hexadecimal time is fixed text, while the time in brackets comes from the device's
    // clock. Changing the clock record therefore affects only the bracketed part.
    EXPECT_EQ(parsecmd::Build_Show_NTP_Status(device(), tick),
              "\r\nClock is synchronized, stratum 1, reference is .LOCL.\r\n"
              "nominal freq is 250.0000 Hz, actual freq is 250.0000 Hz, precision is 2**16\r\n"
              "reference time is BF6BF684.B859A771 (" + clock + ")\r\n"
              "clock offset is 0.0000 msec, root delay is 0.00 msec\r\n"
              "root dispersion is 0.02 msec, peer dispersion is 0.02 msec\r\n");
    // The heading starts with seven spaces here and with six for a configured server further down,
    // so the two texts cannot share one constant.
    EXPECT_EQ(cmds_show::Build_Show_NTP_Associations(device()),
              "\r\n       address         ref clock     st  when  poll reach  delay  offset    disp\r\n"
              "*~127.127.7.1      .LOCL.            0    55    64  377     0.0    0.00     0.0\r\n"
              " * master (synced), # master (unsynced), + selected, - candidate, ~ configured\r\n");
    const std::string detail = cmds_show::Build_Show_NTP_Associations_Detail(device(), tick);
    EXPECT_TRUE(detail.starts_with("\r\n127.127.7.1 configured, our_master, sane, valid, stratum 0\r\n"
                                   "ref ID .LOCL., time BF6C049F.55075C87 (" + clock + ")\r\n"));
    EXPECT_NE(detail.find("filtdelay =     0.00    0.00"), std::string::npos);
    EXPECT_NE(detail.find("filtoffset =    0.00    0.00"), std::string::npos);
    EXPECT_TRUE(detail.ends_with("Reference clock status:  Running normally\r\nTimecode:\r\n"));

    device().Ntp.Master = kFalse;
    // A server without a Time_Text counts as never heard: the status is unsynchronized, and its
    // reference time is zero, shown as the start of 1900 and not as the device's clock.
    device().Ntp.Server = "10.0.0.2";
    EXPECT_TRUE(parsecmd::Build_Show_NTP_Status(device(), tick)
                    .starts_with("\r\nClock is unsynchronized, stratum 16, no reference clock\r\n"));
    EXPECT_NE(parsecmd::Build_Show_NTP_Status(device(), tick)
                  .find("reference time is 00000000.00000000 (00:00:00.000 UTC Mon Jan 1 1900)\r\n"),
              std::string::npos);
    // Configured and never heard: nothing marks it a synced master.
    EXPECT_EQ(cmds_show::Build_Show_NTP_Associations(device()),
              "\r\n      address         ref clock     st  when  poll reach  delay  offset    disp\r\n"
              " ~10.0.0.2          0.0.0.0          16     -    64    0     0.0    0.00  16000.\r\n"
              " * master (synced), # master (unsynced), + selected, - candidate, ~ configured\r\n");
    EXPECT_TRUE(cmds_show::Build_Show_NTP_Associations_Detail(device(), tick)
                    .starts_with("\r\n10.0.0.2 configured, insane, invalid, unsynced, stratum 16\r\n"));

    // Filling this field is what marks the server as heard. The same configuration then reads as
    // synchronized, and the association line gains the "*" in front.
    device().Ntp.Time_Text = "10:20:30";
    EXPECT_TRUE(parsecmd::Build_Show_NTP_Status(device(), tick)
                    .starts_with("\r\nClock is synchronized, stratum 2, reference is 10.0.0.2\r\n"));
    // The server is listed at stratum 1, and the device that follows it reports itself one further
    // away, at stratum 2, in the check above.
    EXPECT_EQ(cmds_show::Build_Show_NTP_Associations(device()),
              "\r\n      address         ref clock     st  when  poll reach  delay  offset    disp\r\n"
              "*~10.0.0.2          .LOCL.            1    58    64  377     1.8   -0.37     0.3\r\n"
              " * master (synced), # master (unsynced), + selected, - candidate, ~ configured\r\n");
    EXPECT_NE(cmds_show::Build_Show_NTP_Associations_Detail(device(), tick)
                  .find("xmt time BF6C06E1.0EBC84F9 (" + clock + ")\r\n"),
              std::string::npos);
}

TEST_F(Show_Displays_Test, HostsTerminalSessionsUsers) {
    make_2501();
    EXPECT_EQ(cmds_show::Build_Show_Hosts(device()), "\r\n");
    Ip_Host_Record branch{"Branch", "10.0.0.2"};
    // 30 characters long, to overflow the name column. The column is 25 wide: Branch is filled up
    // with 19 spaces, while this name is cut after "cha" and meets the next column without a gap.
    Ip_Host_Record long_name{"a-host-name-of-thirty-chars-xx", "10.9.9.9"};
    ASSERT_TRUE(add_table_entry(device().Ip_Hosts, device().Ip_Host_Count, branch));
    ASSERT_TRUE(add_table_entry(device().Ip_Hosts, device().Ip_Host_Count, long_name));
    EXPECT_EQ(cmds_show::Build_Show_Hosts(device()),
              "\r\nBranch                   (perm, OK)  0   IP    10.0.0.2\r\n"
              "a-host-name-of-thirty-cha(perm, OK)  0   IP    10.9.9.9\r\n");
    // The search by name ignores case and prints the name as stored.
    EXPECT_EQ(cmds_show::Build_Show_Hosts_Name(device(), "branch"),
              "\r\nBranch                   (perm, OK)  0   IP    10.0.0.2\r\n");
    EXPECT_EQ(cmds_show::Build_Show_Hosts_Name(device(), "other"), "");

    // The size set here has to come back in the terminal text, on its history line.
    device().History.History_Size = 10;
    const std::string terminal = cmds_show::Build_Show_Terminal(device());
    EXPECT_TRUE(terminal.starts_with("\r\nLine 0, Location: \"\", Type: \"\" \r\nLength: 24lines, Width: 80 columns\r\n"));
    EXPECT_NE(terminal.find("\r\n                              Autoselect Intial Wait\r\n"), std::string::npos);
    EXPECT_NE(terminal.find("\r\nEditing is enabled\r\nHistory size is enabled, history size is 10\r\n"),
              std::string::npos);
    EXPECT_TRUE(terminal.ends_with("No output characters are padded\r\nNo special data dispatching characters\r\n"));
    // The middle of the text is only sampled, so the number of line ends guards against a line
    // lost or added there.
    EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 29);

    Telnet_Session_Entry first{"R2", 1, "10.0.0.2", "10.0.0.1", 2};
    Telnet_Session_Entry second{"R3", 2, "10.0.0.6", "10.0.0.5", 3};
    ASSERT_TRUE(add_table_entry(device().Open_Telnet_Sessions, device().Open_Telnet_Count, first));
    ASSERT_TRUE(add_table_entry(device().Open_Telnet_Sessions, device().Open_Telnet_Count, second));
    // The Host and Conn Name columns both show the address of the far end. The names R2 and R3
    // held in the entries do not appear.
    EXPECT_EQ(cmds_show::Build_Show_Sessions(device()),
              "\r\nConn Host                Address             Byte  Idle Conn Name\r\n"
              "*  1 10.0.0.2             10.0.0.2                0     9 10.0.0.2\r\n"
              "*  2 10.0.0.6             10.0.0.6                0     9 10.0.0.6\r\n");
    // The sessions this device opened are no users of it; those opened into
    // it are, seen from its console as from a session.
    EXPECT_EQ(cmds_show::Build_Show_Users(device()), "");
    ASSERT_TRUE(add_table_entry(device().Incoming_Telnet_Sessions, device().Incoming_Telnet_Count, first));
    ASSERT_TRUE(add_table_entry(device().Incoming_Telnet_Sessions, device().Incoming_Telnet_Count, second));
    EXPECT_EQ(cmds_show::Build_Show_Users(device()),
              "\r\n*  1 vty 1                idle                 10.0.0.1\r\n"
              "*  2 vty 2                idle                 10.0.0.5\r\n");
    // A line another device holds is listed while its session is left
    // suspended too.
    device().Telnet_Originator = 0;
    Telnet_Session_Entry incoming{"R1", 3, "10.0.0.9", "10.0.0.10", 4};
    ASSERT_TRUE(add_table_entry(device().Incoming_Telnet_Sessions, device().Incoming_Telnet_Count, incoming));
    EXPECT_EQ(cmds_show::Build_Show_Users(device()),
              "\r\n*  1 vty 1                idle                 10.0.0.1\r\n"
              "*  2 vty 2                idle                 10.0.0.5\r\n"
              "*  3 vty 3                idle                 10.0.0.10\r\n");
}

TEST_F(Show_Displays_Test, IpxInterfaceDisplays) {
    make_2501();
    bring_up(device().Interfaces[1], "10.0.0.1", 30);
    // No port has an IPX network yet, so the detailed display is a bare line break, while the
    // brief one lists every port as unassigned.
    EXPECT_EQ(Ipx_Module::Build_Show_IPX_Interface(device()), "\r\n");
    EXPECT_EQ(Ipx_Module::Build_Show_IPX_Interface_Brief(device()),
              "\r\nInterface            IPX Network Encapsulation Status                 IPX State\r\n"
              "Serial0              unassigned  not config'd  up                     n/a\r\n"
              "Serial1              unassigned  not config'd  administratively down  n/a\r\n"
              "Ethernet0            unassigned  not config'd  administratively down  n/a\r\n");

    device().Interfaces[3].Ipx_Network = "aa";
    // Twelve digits fill the network column exactly, so in the brief list the encapsulation
    // follows without a space. Networks are stored here in small letters and shown in capitals.
    device().Interfaces[1].Ipx_Network = "abcdef123456";
    Interface_Record& bri = add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
    // An encapsulation without a network has no effect: the port must still read as unassigned and
    // not configured.
    bri.Ipx_Encapsulation = "HDLC";
    add_port("Bri0:1", "BRI", "0", "", "", "HDLC");
    Interface_Record& sub = add_logical("Serial0.1", "SUBINT");
    sub.Ipx_Network = "CC";
    const std::string brief = Ipx_Module::Build_Show_IPX_Interface_Brief(device());
    EXPECT_NE(brief.find("\r\nSerial0              ABCDEF123456HDLC          up                     [up]\r\n"),
              std::string::npos);
    EXPECT_NE(brief.find("\r\nEthernet0            AA          NOVELL-ETHER  administratively down  [up]\r\n"),
              std::string::npos);
    const std::string unassigned = "unassigned  not config'd  administratively down  n/a\r\n";
    // The two names are padded differently: Bri0 to 4 + 17 = 21 characters, like the other ports,
    // and the channel Bri0:1 to 6 + 20 = 26.
    EXPECT_NE(brief.find("\r\nBri0" + std::string(17, ' ') + unassigned + "Bri0:1" + std::string(20, ' ') + unassigned),
              std::string::npos);
    // A sub-interface stays out of the brief list even though it has a network.
    EXPECT_EQ(brief.find("Serial0.1"), std::string::npos);

    // A serial port has no MAC address: its node is the router's own.
    device().Ipx_Routing_Node = "000c.1234.5670";
    const std::string blocks = Ipx_Module::Build_Show_IPX_Interface(device());
    // The network is put in capitals, but the router's node is shown just as it was stored.
    // Ethernet0 below uses its own MAC address instead.
    EXPECT_TRUE(blocks.starts_with("\r\nSerial0 is up, line protocol is up\r\n"
                                   "IPX address is ABCDEF123456.000c.1234.5670[up]\r\n"
                                   "  Delay of this IPX network, in ticks is 6 throughput 0 link delay 0\r\n"));
    EXPECT_NE(blocks.find("\r\nEthernet0 is administratively down, line protocol is down\r\n"
                          "IPX address is AA.000C.1234.5670\r\n"),
              std::string::npos);
    EXPECT_TRUE(blocks.ends_with("  SAP packets received 0, SAP packets sent 1\r\n"));
    // One leading line break plus 29 for each of two blocks, Serial0 and Ethernet0. The ports
    // without a network add nothing, and neither does the sub-interface with network CC.
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), '\n'), 1 + 2 * 29);
}

TEST_F(Show_Displays_Test, IpxRoutesDrawTheirFirstBracketPerRow) {
    make_2501();
    const std::string legend =
        "\r\nCodes: C - Connected primary network,    c - Connected secondary network\r\n"
        "       S - Static, F - Floating static, L - Local (internal), W - IPXWAN\r\n"
        "       r -rip, E - EIGRP, N - NLSP, X - External, A - Aggregate\r\n"
        "       s - seconds, u - uses, U - Per-user static\r\n\r\n";
    platform::SeededRandom dice{3};
    // An empty table still prints the legend and the total. With no rows there is nothing to draw
    // from the source.
    EXPECT_EQ(Ipx_Module::Build_IPX_Routing_Table(device(), dice),
              legend + "0 Total IPX routes. Up to 1 parallel paths and 16 hops allowed.\r\n\r\n");

    Ipx_Route_Record connected;
    connected.Route_Code = "C";
    // The network may carry a node part behind a dot, which the table leaves out: this row shows
    // as AA.
    connected.Network = "aa.000c.1234.5670";
    connected.Out_Interface = "Ethernet0";
    Ipx_Route_Record learned;
    learned.Route_Code = "R";
    learned.Network = "bb";  // no node part
    learned.Hops = 1;
    learned.Interface_Index = 2;
    learned.Next_Hop = "CC.000C.1111.2222";
    learned.Out_Interface = "Serial0";
    ASSERT_TRUE(add_table_entry(device().Ipx_Routes, device().Ipx_Route_Count, connected));
    ASSERT_TRUE(add_table_entry(device().Ipx_Routes, device().Ipx_Route_Count, learned));
    // The same record is changed and added again. The rows expected below need the earlier entry
    // to keep its own values, so the table must hold a copy.
    learned.Interface_Index = 3;
    // This network marks the default route: its row reads "R*" with 0 in place of a network.
    learned.Network = "0.0.0.0";
    learned.Out_Interface = "Ethernet0";
    ASSERT_TRUE(add_table_entry(device().Ipx_Routes, device().Ipx_Route_Count, learned));

    // Starts a new source from the seed on every call, so equal seeds must give equal tables.
    const auto table = [&](uint32_t seed) {
        platform::SeededRandom random{seed};
        return Ipx_Module::Build_IPX_Routing_Table(device(), random);
    };
    const std::string text = table(42);
    EXPECT_EQ(text, table(42));
    EXPECT_TRUE(text.starts_with(legend + "3 Total IPX routes. Up to 1 parallel paths and 16 hops allowed.\r\n\r\n"
                                          "C      AA (HDLC),          Et0\r\nR      BB ["));
    std::set<int> brackets;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const std::string one = table(seed);
        // The 11 is the length of the text searched for, so open points at the first digit behind
        // the bracket. std::stoi then stops at the slash.
        const std::size_t open = one.find("R      BB [") + 11;
        const int first = std::stoi(one.substr(open));
        // The first number is drawn from 2 to 11. The second, after the slash, is fixed: it is the
        // route's hop count, 1 in both learned rows.
        EXPECT_GE(first, 2);
        EXPECT_LE(first, 11);
        brackets.insert(first);
        // The encapsulation belongs to the interface that Interface_Index names: entry 2 is a
        // serial port with HDLC, entry 3 the Ethernet port. The name of the outgoing interface is
        // shortened, as in Se0 for Serial0.
        EXPECT_NE(one.find("/1] via CC.000C.1111.2222,     2s, (HDLC),          Se0\r\nR*     0 ["), std::string::npos);
        EXPECT_TRUE(one.ends_with("/1] via CC.000C.1111.2222,     2s, (NOVELL ETHER),  Et0\r\n"));
    }
    // Ten values are possible, so 60 seeds giving more than five of them show that the number
    // really varies with the seed.
    EXPECT_GT(brackets.size(), 5u);
    // What stands before the first dot is the network, and a text without a dot is returned whole.
    EXPECT_EQ(Ipx_Module::Return_IPX_Network("AA.000c.1234.5670"), "AA");
    EXPECT_EQ(Ipx_Module::Return_IPX_Network("AA"), "AA");
}

// Each map line shows its DLCI in hex and the DLCI's place in the two-byte
// frame-relay address.
TEST_F(Show_Displays_Test, FrameRelayMapsShowTheirOwnDlciValues) {
    make_2501();
    Interface_Record& serial = device().Interfaces[1];
    serial.Encapsulation = "FRAME-RELAY";
    // The frame relay address puts the upper six bits of the DLCI at bit 10 and the lower four at
    // bit 4. For 102, which is 0x66, that is 6 << 10 = 0x1800 plus 6 << 4 = 0x60, so 0x1860. For
    // 1007, 0x3EF, it is 0xF800 plus 0xF0. Leading zeros are not printed, so 16 gives 0x400.
    const struct {
        const char* dlci;
        const char* shown;
    } cases[] = {{"102", "(0x66,0x1860)"}, {"122", "(0x7A,0x1CA0)"}, {"16", "(0x10,0x400)"}, {"1007", "(0x3EF,0xF8F0)"}};
    serial.Frame_Map_Count = 0;
    for (const auto& c : cases) {
        // The count moves before the slot is taken, so the maps fill slots 1 to 4 and the count
        // always equals the index of the last one.
        Frame_Map_Record& map = serial.Frame_Relay_Maps[++serial.Frame_Map_Count];
        map.Map_Dlci = c.dlci;
        map.Map_Address = "10.0.0.2";
        map.Map_Kind = "static";
    }
    const std::string shown = cmds_show::Build_Show_Frame_Relay_Map(device());
    // Four maps with the same address on one interface differ only in the DLCI, so a value
    // computed once and repeated for all lines would fail here.
    for (const auto& c : cases)
        EXPECT_NE(shown.find(serial.Interface_Name + " (up): ip 10.0.0.2 dlci " + c.dlci + c.shown + ", static,"),
                  std::string::npos)
            << c.dlci << shown;
}

}  // namespace
}  // namespace show_test
