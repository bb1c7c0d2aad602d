// CDP advertisements and ageing between two routers, the CDP commands and
// displays, and the NTP client against a router acting as master.

#include <gtest/gtest.h>

#include "network_fixture.h"
#include "simulator/show/cdp_module.h"
#include "simulator/show/show_displays.h"

namespace {

using network_test::Network_Fixture;

// Two 2501s, Serial0 to Serial0 without a clocking end.
class Cdp_Ntp_Test : public ::testing::Test, public Network_Fixture {
public:
    // The addresses are set before connected_routes, which is called for both routers at the end.
    // The host names matter too, since they are what the neighbour tables show as device IDs.
    Cdp_Ntp_Test() : r1(add_router()), r2(add_router()) {
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        address(r1, "Serial0", "10.12.12.1", "255.255.255.0");
        address(r2, "Serial0", "10.12.12.2", "255.255.255.0");
        r1.Record.Hostname = "R1";
        r2.Record.Hostname = "R2";
        connected_routes(r1);
        connected_routes(r2);
    }

    // Runs one configuration word list through the CDP command on a record.
    static void cdp(Device_Record& device, std::vector<std::string> words, bool no = false) {
        // The context counts words from 1, so words[0] lands at index 1. The same text goes into
        // all three word lists, as if typed in full, and the old output is cleared so a test sees
        // only this command's reply.
        Command_Context context;
        for (std::size_t i = 0; i < words.size(); ++i) {
            context.Expanded_Words[static_cast<int>(i) + 1] = words[i];
            context.Command_Words[static_cast<int>(i) + 1] = words[i];
            context.Typed_Words[static_cast<int>(i) + 1] = words[i];
        }
        context.Negate_Flag = no ? kTrue : kFalse;
        device.Output_Text.clear();
        device.Output_Ready = kFalse;
        cdp_module::Exec_CDP(device, context);
    }

    // Runs "show cdp" with up to two further words. The router is made active first because the
    // handler works on the state's current record, and the output is read from there and not from
    // the window's own record.
    std::string show(frmDocument& window, const std::string& word3, const std::string& word4 = "") {
        window.Make_Active_Router();
        Command_Context& context = state.Current_Command_Context;
        context = Command_Context{};
        context.Expanded_Words[1] = "show";
        context.Expanded_Words[2] = "cdp";
        context.Expanded_Words[3] = word3;
        context.Expanded_Words[4] = word4;
        context.Typed_Words[4] = word4;
        cdp_module::CDP_Show(state, context);
        // The handler is expected to blank the third word once it has dealt with it.
        EXPECT_TRUE(context.Expanded_Words[3].empty());
        return state.Current_Device_Record().Output_Text;
    }

    frmDocument& r1;
    frmDocument& r2;
};

TEST_F(Cdp_Ntp_Test, FirstFramesLeaveAfter25SecondsAndTheTableShowsTheNeighbour) {
    // The CDP timer ticks every 5 seconds and the first advertisement leaves on the fifth tick, so
    // nothing may arrive at 24 seconds.
    advance_seconds(24);
    EXPECT_EQ(r1.Record.Cdp_Neighbor_Count, 0);
    advance_seconds(1);
    ASSERT_EQ(r1.Record.Cdp_Neighbor_Count, 1);
    EXPECT_EQ(r2.Record.Cdp_Neighbor_Count, 1);
    // Counting starts after the first exchange, so only later frames are included.
    int frames = 0;
    panel.Delivery_Observer = [&](const std::string&, const std::string&, const Packet_Record& p) {
        if (p.CDP_Info.CDP_Flag == kTrue) ++frames;
    };
    advance_seconds(5);  // 30 s
    // The port ID shown is the number of the neighbour's interface, not its name.
    const std::string port = std::to_string(index_of(r2, "Serial0"));
    // The neighbour was heard at 25 s and it is now 30 s, so 175 of the 180 seconds of holdtime
    // are left.
    const std::string table = show(r1, "neighbors");
    for (const std::string& expected : std::vector<std::string>{
             "\r\nCapability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge\r\n",
          "S -Switch, H - Host, i - IGMP, r - Repeater\r\n",
          "Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID\r\n",
          "R2" + std::string(18, ' ') + "Ser0" + std::string(10, ' ') + " 175      " + "    " + "R" +
              std::string(9, ' ') + "2501" + std::string(6, ' ') + port + "\r\n"}) {
        EXPECT_NE(table.find(expected), std::string::npos) << expected << table;
    }
    const std::string detail = show(r1, "neighbors", "detail");
    for (const std::string& expected : std::vector<std::string>{"Device ID: R2\r\n", "  IP address: 10.12.12.2\r\n",
                                       "Platform: Tesselt 2501 , Capabilities: Router\r\n",
                                       "Interface: Ser0, Port ID (outgoing port): " + port + "\r\n",
                                       "Holdtime:  175 sec\r\n"}) {
        EXPECT_NE(detail.find(expected), std::string::npos) << expected << detail;
    }
    // The entry display matches device names by case: "*" and "R2" give the full detail, "r2"
    // gives nothing.
    EXPECT_EQ(show(r1, "entry", "*"), detail);
    EXPECT_EQ(show(r1, "entry", "R2"), detail);
    EXPECT_EQ(show(r1, "entry", "r2"), "");
    // Then every 20 s: the next pair at 45 s.
    advance_seconds(14);
    EXPECT_EQ(frames, 0);
    advance_seconds(1);
    // One frame from each of the two routers.
    EXPECT_EQ(frames, 2);
}

TEST_F(Cdp_Ntp_Test, ANeighbourNoLongerHeardIsDroppedAfterItsHoldtimeAcrossTheWrap) {
    // The tick counter is a 16-bit number that wraps after 32767. Starting at 32700, the neighbour
    // is heard before the wrap and expires after it, so a plain comparison of the two values would
    // go wrong.
    for (const int16_t start : {int16_t{0}, int16_t{32700}}) {
        state.Tick_Count = start;
        r1.Record.Cdp_Neighbor_Count = 0;
        // The previous round switched CDP off on R2, so it has to be switched on again here.
        r2.Record.Cdp_Settings.Cdp_Run = kTrue;
        advance_seconds(30);
        ASSERT_EQ(r1.Record.Cdp_Neighbor_Count, 1);
        // From here R2 is silent and its entry on R1 can only grow older.
        cdp(r2.Record, {"cdp", "run"}, true);
        const int16_t heard = r1.Record.Cdp_Neighbors[1].Last_Heard;
        int dropped_at = -1;
        // The limit of 400 seconds ends the loop if the entry is never dropped; dropped_at then
        // stays -1 and the check below fails.
        for (int s = 0; s < 400 && dropped_at < 0; ++s) {
            advance_seconds(1);
            if (r1.Record.Cdp_Neighbor_Count == 0) {
                dropped_at = platform::elapsed_ticks(heard, state.Tick_Count);
            } else {
                const int32_t left =
                    cdp_module::Remaining_Holdtime(r1.Record, r1.Record.Cdp_Neighbors[1], state.Tick_Count);
                EXPECT_TRUE(left >= 0 && left <= 180) << left;
            }
        }
        EXPECT_GE(dropped_at, 180) << start;
        // Ageing happens only on the 5 second ticks, so the entry may outlive its 180 seconds by
        // up to 4.
        EXPECT_LT(dropped_at, 185) << start;
    }
}

// Entries expire at an age of 180 or more. The first and third go in the same pass, and the second
// has to move down to index 1, since the table is kept without gaps and starts at 1.
TEST_F(Cdp_Ntp_Test, OnePassRemovesEveryExpiredNeighbourAndClosesTheGaps) {
    state.Tick_Count = 1000;
    Device_Record& d = r1.Record;
    d.Cdp_Neighbor_Count = 3;
    for (int k = 1; k <= 3; ++k) {
        d.Cdp_Neighbors[k] = Cdp_Neighbor{};
        d.Cdp_Neighbors[k].CDP_Block.CDP_Device_ID = "N" + std::to_string(k);
    }
    d.Cdp_Neighbors[1].Last_Heard = 1000 - 180;  // expired
    d.Cdp_Neighbors[2].Last_Heard = 1000 - 179;  // one second left
    d.Cdp_Neighbors[3].Last_Heard = 1000 - 200;  // expired
    panel.TimerCDP_Work(r1);
    ASSERT_EQ(d.Cdp_Neighbor_Count, 1);
    EXPECT_EQ(d.Cdp_Neighbors[1].CDP_Block.CDP_Device_ID, "N2");
    // With CDP off nothing is aged.
    d.Cdp_Settings.Cdp_Run = kFalse;
    // The remaining entry was last heard at 821, so it is now 1179 seconds old and would be
    // removed if ageing still ran.
    state.Tick_Count = 2000;
    panel.TimerCDP_Work(r1);
    EXPECT_EQ(d.Cdp_Neighbor_Count, 1);
}

// A station neither counts towards a transmission nor stores what the router sends it. The second
// half shows that a full table of 15 ignores a new neighbour instead of overwriting one.
TEST_F(Cdp_Ntp_Test, StationsSendNothingAndASixteenthNeighbourIsNotStored) {
    frmDocument& pc = add_station();
    cable(r1, "Ethernet0", pc, "Ethernet0", "Ethernet");
    address(pc, "Ethernet0", "10.1.1.10", "255.255.255.0");
    advance_seconds(60);
    EXPECT_EQ(pc.Tables.CDP_Counter, 0);
    EXPECT_EQ(pc.Record.Cdp_Neighbor_Count, 0);
    // Fifteen neighbours on other ports fill the table.
    r1.Record.Cdp_Neighbor_Count = 15;
    // Port 99 matches no real port, so R2's next frame cannot refresh one of these entries. They
    // are stamped with the current tick so that none expires and frees a place.
    for (int k = 1; k <= 15; ++k) {
        r1.Record.Cdp_Neighbors[k] = Cdp_Neighbor{};
        r1.Record.Cdp_Neighbors[k].Local_Port = 99;
        r1.Record.Cdp_Neighbors[k].Last_Heard = state.Tick_Count;
    }
    // One full sending interval, enough for R2 to advertise itself once.
    advance_seconds(20);
    EXPECT_EQ(r1.Record.Cdp_Neighbor_Count, 15);
}

TEST_F(Cdp_Ntp_Test, CommandsCheckTheirNumbersAndNoFormsReset) {
    Device_Record& d = r1.Record;
    struct Case {
        std::vector<std::string> words;
        bool no;
        int32_t timer, holdtime;
        bool refused;
    };
    // The cases build on each other, as all run on the same record: the refused 255 leaves the 254
    // set before it. The timer accepts 5 to 254 and the holdtime 10 to 255, and 12.5 is taken as
    // 12. "no" goes back to 60 and 180; with 300 it resets the holdtime and still prints the
    // marker.
    const Case cases[] = {
        {{"cdp", "timer", "4"}, false, 60, 180, true},   {{"cdp", "timer", "5"}, false, 5, 180, false},
        {{"cdp", "timer", "254"}, false, 254, 180, false}, {{"cdp", "timer", "255"}, false, 254, 180, true},
        {{"cdp", "timer", "30"}, true, 60, 180, false},  {{"cdp", "holdtime", "9"}, false, 60, 180, true},
        {{"cdp", "holdtime", "256"}, false, 60, 180, true}, {{"cdp", "holdtime", "10"}, false, 60, 10, false},
        {{"cdp", "holdtime", "255"}, false, 60, 255, false}, {{"cdp", "holdtime", "300"}, true, 60, 180, true},
        {{"cdp", "timer", "12.5"}, false, 12, 180, false}, {{"cdp", "timer", "abc"}, false, 12, 180, true},
    };
    for (const Case& c : cases) {
        cdp(d, c.words, c.no);
        EXPECT_EQ(d.Cdp_Settings.Cdp_Timer, c.timer) << c.words[2];
        EXPECT_EQ(d.Cdp_Settings.Cdp_Holdtime, c.holdtime) << c.words[2];
        EXPECT_EQ(d.Output_Text, c.refused ? "\r\n% Invalid input detected at '^' marker." : "") << c.words[2];
    }
    cdp(d, {"cdp", "timer", "5"});
    EXPECT_EQ(show(r1, ""),
              "\r\nGlobal CDP information:\r\n        Sending CDP packets every 5 seconds\r\n"
              "        Sending a holdtime value of 180 seconds\r\n        Sending CDPv2 advertisements is enabled");
    cdp(d, {"cdp", "advertise-v2"}, true);
    EXPECT_NE(show(r1, "").find("Sending CDPv2 advertisements is not enabled"), std::string::npos);
    // Every interface is listed in index order, whether up or down, each with its own
    // encapsulation and the global timer and holdtime.
    EXPECT_EQ(show(r1, "interface"),
              "\r\nEthernet0 is down, line protocol is down\r\nencapsulation " +
                  d.Interfaces[1].Default_Encapsulation +
                  "\r\nSending CDP packets every 5 seconds\r\nHoldtime is 180 seconds\r\n"
                  "Serial0 is up, line protocol is up\r\nencapsulation " + d.Interfaces[2].Default_Encapsulation +
                  "\r\nSending CDP packets every 5 seconds\r\nHoldtime is 180 seconds\r\n"
                  "Serial1 is down, line protocol is down\r\nencapsulation " + d.Interfaces[3].Default_Encapsulation +
                  "\r\nSending CDP packets every 5 seconds\r\nHoldtime is 180 seconds\r\n");
    cdp(d, {"cdp", "run"}, true);
    EXPECT_EQ(show(r1, ""), "\r\n% CDP is not enabled");
    EXPECT_EQ(show(r1, "interface"), "\r\nCDP not running\r\n");
    // The traffic display prints its figures even with CDP off. No time has passed in this test,
    // so they do not count frames sent here.
    EXPECT_EQ(show(r1, "traffic"),
              "\r\n        Packets output: 415, Input: 514\r\n"
              "        Hdr syntax: 408, Chksum error: 0, Encaps failed: 6\r\n"
              "        No memory: 0, Invalid packet: 0, Fragmented: 0");
    // CDP off on the interface: it sends nothing.
    cdp(d, {"cdp", "run"});
    // "cdp enable" acts on the current interface, so one has to be chosen before the command.
    d.Current_Interface = index_of(r1, "Serial0");
    cdp(d, {"cdp", "enable"}, true);
    EXPECT_EQ(d.Interfaces[d.Current_Interface].Cdp_Enabled, kFalse);
    // A minute covers the first sending at 25 seconds and the one after it, so R2 would have heard
    // R1 by now.
    advance_seconds(60);
    EXPECT_EQ(r2.Record.Cdp_Neighbor_Count, 0);
}

// The cloud's side of the panel: which DLCIs CDP frames were sent on.
class Dlci_Recorder : public network::Network_Seams {
public:
    explicit Dlci_Recorder(Strovan_State& state) : state_(state) {}
    // Called for a frame that enters the cloud. The DLCI comes from the state's current packet,
    // other traffic is skipped, and nothing is passed on or answered.
    void Packet_into_Frame_Switch(network::Network_Part&, std::string&, std::string& interface_name) override {
        if (state_.Current_Packet().CDP_Info.CDP_Flag == kTrue)
            sent += interface_name + ":" + state_.Current_Packet().DLCI + " ";
    }
    // Entries in sending order, each as interface, colon, DLCI and a blank, for example
    // "Serial0:102 ".
    std::string sent;

private:
    Strovan_State& state_;
};

// Maps flagged for broadcast are served first, then the DLCIs of the interface that no frame has
// gone to yet.
TEST_F(Cdp_Ntp_Test, FrameRelaySendsOneFramePerBroadcastMapAndPerDlciNotYetSent) {
    Dlci_Recorder cloud(state);
    panel.set_seams(&cloud);
    address(r1, "Serial1", "10.9.9.1", "255.255.255.0");
    for (const char* name : {"Serial0", "Serial1"}) {
        port(r1, name).Encapsulation = "FRAME-RELAY";
        port(r1, name).Layer2_Type = "FRAME-RELAY";
    }
    Interface_Record& s0 = port(r1, "Serial0");
    // Maps 1 and 3 allow broadcasts and give 102 and 100. Map 2 does not, so 103 gets no frame.
    s0.Frame_Map_Count = 3;
    s0.Frame_Relay_Maps[1] = {kTrue, "102", "cisco", "10.12.12.2", "static"};
    s0.Frame_Relay_Maps[2] = {kFalse, "103", "cisco", "10.12.12.3", "static"};
    s0.Frame_Relay_Maps[3] = {kTrue, "100", "cisco", "10.12.12.4", "static"};
    s0.Dlci_Count = 3;
    s0.Dlcis[1] = "102";  // sent already by its map
    s0.Dlcis[2] = "10";   // found inside ",100"
    s0.Dlcis[3] = "104";
    // The record of DLCIs already used covers the whole tick and not one interface, so 104 is
    // skipped here and only 201 is sent.
    Interface_Record& s1 = port(r1, "Serial1");
    s1.Dlci_Count = 2;
    s1.Dlcis[1] = "104";  // sent on Serial0 in the same tick
    s1.Dlcis[2] = "201";
    // The tick that sends, before the silent cloud lets the lines go down.
    r1.Tables.CDP_Counter = 4;
    // With the counter at 4 this call is the fifth tick, the one that sends.
    panel.TimerCDP_Work(r1);
    EXPECT_EQ(cloud.sent, "Serial0:102 Serial0:100 Serial0:104 Serial1:201 ");
    // The recorder is a local object, so the panel must let go of it before the test returns.
    panel.set_seams(nullptr);
}

// R2 a master of stratum 1, R1 its client.
class Ntp_Test : public Cdp_Ntp_Test {
public:
    // R2's clock is set to 10:00:00 on 1 March 2004. The stamp records the tick at which that was
    // true; the running time is the set time plus the ticks since then.
    Ntp_Test() {
        Clock_Record& clock = r2.Record.Clock;
        clock.Hour = 10;
        clock.Month = "March";
        clock.Day = "1";
        clock.Year = "2004";
        clock.Set_Stamp = state.Tick_Count;
        r2.Record.Ntp.Master = kTrue;
        r2.Record.Ntp.Master_Stratum = 1;
    }
    // Sends one request as the console command would. Console_State "NTP" marks the console as
    // waiting. The record is filled in before the router is made active, so that the working copy
    // holds the server too. An answer has already been processed when this returns.
    void ask(const std::string& server) {
        r1.Record.Ntp.Server = server;
        r1.Record.Console_State = "NTP";
        r1.Make_Active_Router();
        panel.Send_NTP_Packet(r1);
    }
};

TEST_F(Ntp_Test, TheClientTakesTheServersRunningTime) {
    advance_seconds(100);
    // The working copy is the client's (its command asked): the answer
    // reads the server's own record, not the client's clock.
    ask("10.12.12.2");
    ASSERT_NE(state.Current_Device_Record().Clock, r2.Record.Clock);
    // 100 seconds after 10:00:00 is 10:01:40. The fields are hour, minute, second, day, month and
    // year, without leading zeros.
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "10:1:40:1:March:2004");
    EXPECT_EQ(r1.Record.Console_State, "");
    EXPECT_EQ(r1.Record.Clock.Hour, 10);
    EXPECT_EQ(r1.Record.Clock.Minute, 1);
    EXPECT_EQ(r1.Record.Clock.Second, 40);
    EXPECT_EQ(r1.Record.Clock.Month, "March");
    // The client stamps its clock with the present tick, so its own time runs on from the moment
    // of the answer.
    EXPECT_EQ(r1.Record.Clock.Set_Stamp, state.Tick_Count);
    const int16_t now = state.Tick_Count;
    // The client stands one stratum below its server: 1 + 1 = 2.
    EXPECT_EQ(parsecmd::Build_Show_NTP_Status(r1.Record, now)
                  .rfind("\r\nClock is synchronized, stratum 2, reference is 10.12.12.2", 0), 0u);
    EXPECT_NE(cmds_show::Build_Show_NTP_Associations(r1.Record)
                  .find("*~10.12.12.2          .LOCL.            1    58    64  377     1.8   -0.37     0.3"),
              std::string::npos);
    // Unlike the time text, this display pads minutes and seconds to two digits.
    EXPECT_EQ(parsecmd::Return_Clock_Time(r1.Record.Clock, now), "*10:01:40 UTC March 1 2004");
    EXPECT_EQ(parsecmd::Build_Show_NTP_Status(r2.Record, now)
                  .rfind("\r\nClock is synchronized, stratum 1, reference is .LOCL.", 0), 0u);
    // The clock runs on across the counter's wrap.
    state.Tick_Count = 32760;
    // The stamp moves together with the counter, so the clock still reads 10:01:40 at this point.
    // Twenty seconds later the counter has passed 32767 and the time must be 10:02:00.
    r1.Record.Clock.Set_Stamp = 32760;
    advance_seconds(20);
    EXPECT_EQ(network::Running_Clock_Text(r1.Record.Clock, state.Tick_Count), "10:2:0:1:March:2004");
}

TEST_F(Ntp_Test, AMasterAnswersAtAnyStratum) {
    // "ntp master" without a stratum, and the lab books' 3 and 5.
    for (const int16_t stratum : {0, 1, 3, 5}) {
        // Cleared so that the answer of the previous round cannot pass for this one. No time
        // passes between the rounds, hence the same text each time.
        r1.Record.Ntp.Time_Text.clear();
        r2.Record.Ntp.Master_Stratum = stratum;
        ask("10.12.12.2");
        EXPECT_EQ(r1.Record.Ntp.Time_Text, "10:0:0:1:March:2004") << stratum;
        EXPECT_EQ(r1.Record.Console_State, "") << stratum;
    }
}

// A request without an answer leaves the console waiting. R2 is first no master at all, then a
// master whose key differs from the client's.
TEST_F(Ntp_Test, NoAnswerFromARouterThatIsNoMasterOrAMismatchedKeyAndTheCutOffEndsThePendingState) {
    r2.Record.Ntp.Master = kFalse;
    ask("10.12.12.2");
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "");
    EXPECT_EQ(r1.Record.Console_State, "NTP");
    EXPECT_NE(parsecmd::Build_Show_NTP_Status(r1.Record, state.Tick_Count)
                  .find("Clock is unsynchronized, stratum 16, no reference clock"),
              std::string::npos);
    r2.Record.Ntp.Master = kTrue;
    r2.Record.Ntp.Authenticate = kTrue;
    // Both sides use key number 1 and trust it, so the text of the key is the only difference.
    r2.Record.Ntp.Authentication_Key_Number = 1;
    r2.Record.Ntp.Authentication_Key = "secret";
    r2.Record.Ntp.Trusted_Key = 1;
    r1.Record.Ntp.Authenticate = kTrue;
    r1.Record.Ntp.Authentication_Key_Number = 1;
    r1.Record.Ntp.Authentication_Key = "other";
    r1.Record.Ntp.Trusted_Key = 1;
    // The request above was the first, so these 99 bring the total to 100, and the console is
    // still waiting.
    for (int n = 2; n <= 100; ++n) ask("10.12.12.2");
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "");
    EXPECT_EQ(r1.Record.Console_State, "NTP");
    ask("10.12.12.2");  // the 101st
    EXPECT_EQ(r1.Record.Console_State, "");
    // With the matching key the server answers.
    r1.Record.Ntp.Authentication_Key = "secret";
    // The blanks around the address do not keep the request from reaching the server.
    ask(" 10.12.12.2 ");
    EXPECT_FALSE(r1.Record.Ntp.Time_Text.empty());
}

// A client whose requests found no way or no answer asks again by itself
// every fourth tick of the CDP timer (20 s), not only when its console is
// typed at; the answer leaves a console's other business alone and ends the
// polls, and a master or a router without a server never polls.
TEST_F(Ntp_Test, AnUnsynchronisedClientPollsEveryTwentySeconds) {
    // The one request typed at the console fails because R2 is not a master yet. R2 then becomes
    // one without telling R1, so only a poll can fetch the time.
    r2.Record.Ntp.Master = kFalse;
    ask("10.12.12.2");
    ASSERT_EQ(r1.Record.Ntp.Time_Text, "");
    r2.Record.Ntp.Master = kTrue;
    // Stands for another question open at the console, which an answer to a poll must not close.
    r1.Record.Console_State = "YES-NO";
    // Calls the timer's work directly, so the poll counter advances while the clock stays at
    // 10:00:00.
    const auto ticks = [&](int n) {
        for (int k = 0; k < n; ++k) panel.TimerCDP_Work(r1);
    };
    // Three ticks are one short of a poll; the fourth sends it.
    ticks(3);
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "");
    ticks(1);
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "10:0:0:1:March:2004");
    EXPECT_EQ(r1.Record.Console_State, "YES-NO");
    EXPECT_EQ(r1.Tables.Ntp_Send_Count, 1);  // polls are not the console's sends

    // Synchronised: no more requests, even from a server that has moved on.
    r2.Record.Clock.Hour = 11;
    // Eight ticks are two polling periods. A request in that time would bring back hour 11.
    ticks(8);
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "10:0:0:1:March:2004");

    // Neither a master nor a router without a server asks anyone.
    for (Device_Record* device : {&r2.Record, &r1.Record}) {
        device->Ntp.Time_Text.clear();
        // Only R1 loses its server. R2 is given one below, so that being a master is the only
        // thing that keeps it from asking.
        if (device == &r1.Record) device->Ntp.Server.clear();
    }
    r2.Record.Ntp.Server = "10.12.12.1";
    ticks(8);
    for (int k = 0; k < 8; ++k) panel.TimerCDP_Work(r2);
    EXPECT_EQ(r1.Record.Ntp.Time_Text, "");
    EXPECT_EQ(r2.Record.Ntp.Time_Text, "");
}

// The text must be accepted as a whole before the clock changes; a bad field after a good hour may
// not leave the new hour behind.
TEST_F(Ntp_Test, AMalformedTimeTextLeavesTheClockAsItWas) {
    r1.Record.Clock.Hour = 7;
    // In turn: the year is missing, the hour is not a number, the minute is far out of range, and
    // the text is empty.
    for (const char* bad : {"10:5:9:1:March", "x:5:9:1:March:1993", "10:99999:9:1:March:1993", ""}) {
        EXPECT_FALSE(panel.Set_The_Time(r1, bad)) << bad;
        EXPECT_EQ(r1.Record.Clock.Hour, 7) << bad;
    }
    // A well-formed text is accepted, and as no tick has passed since, it reads back unchanged.
    EXPECT_TRUE(panel.Set_The_Time(r1, "10:5:9:1:March:1993"));
    EXPECT_EQ(network::Running_Clock_Text(r1.Record.Clock, state.Tick_Count), "10:5:9:1:March:1993");
}

}  // namespace
