// Topology W end to end in the engine: frame relay through the cloud, serial
// keepalives with PPP and CHAP, dialling over ISDN and the T1 controller.

#include "tests/wan/wan_fixture.h"

namespace wan_test {
namespace {

// The search moves on by one character after each hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class Wan_Links : public ::testing::Test {
protected:
    // Declared before the network, so the folders are in place before the routers are built and
    // are removed after them.
    platform::testing::ScopedSuiteFolders folders;
    Wan_Network net;

    // The DLCIs must agree with the cloud that Wan_Network loads: R1 reaches R2 by 102 and R3 by
    // 103, and the spokes come back by 201 and 301. There is no circuit between the spokes. The
    // consoles must be in configuration mode on entry, as the network's constructor leaves them,
    // and the closing "end" makes them ready for ping and show lines.
    void frame_relay_hub_and_spokes(bool spoke3_map = true) {
        net.type_all(net.r1, {"interface serial 0", "encapsulation frame-relay", "ip address 10.0.0.1 255.255.255.0",
                              "frame-relay map ip 10.0.0.2 102 broadcast", "frame-relay map ip 10.0.0.3 103 broadcast",
                              "no shutdown", "end"});
        net.type_all(net.r2, {"interface serial 0", "encapsulation frame-relay", "ip address 10.0.0.2 255.255.255.0",
                              "frame-relay map ip 10.0.0.1 201 broadcast", "no shutdown", "end"});
        net.type_all(net.r3, {"interface serial 0", "encapsulation frame-relay", "ip address 10.0.0.3 255.255.255.0"});
        if (spoke3_map) net.type(net.r3, "frame-relay map ip 10.0.0.1 301 broadcast");
        net.type_all(net.r3, {"no shutdown", "end"});
    }
};

TEST_F(Wan_Links, FrameRelayHubReachesBothSpokesThroughTheCloudAndShowsItsMapsAndCircuits) {
    frame_relay_hub_and_spokes();
    // The links come up through keepalives driven by the manual clock, so time has to pass before
    // the pings.
    net.advance_seconds(10);
    EXPECT_TRUE(net.has(net.type(net.r1, "ping 10.0.0.2"), "!!!!!"));
    EXPECT_TRUE(net.has(net.type(net.r1, "ping 10.0.0.3"), "!!!!!"));
    const std::string lost = net.type(net.r1, "ping 10.0.0.9");
    EXPECT_TRUE(net.has(lost, ".....")) << lost;

    const std::string lmi = net.type(net.r1, "show frame-relay lmi");
    EXPECT_TRUE(net.has(lmi, "LMI Statistics for interface Serial0 (Frame Relay DTE) LMI TYPE = CISCO")) << lmi;
    const std::string map = net.type(net.r1, "show frame-relay map");
    // The pair is the DLCI in hex and its place in the frame-relay address.
    const struct {
        std::string dlci, address, pair;
    } maps[] = {{"102", "10.0.0.2", "(0x66,0x1860)"}, {"103", "10.0.0.3", "(0x67,0x1870)"}};
    // The second number is the DLCI split over the two address bytes: the upper six bits shift
    // left by 10 and the lower four by 4. For 102, which is 6 * 16 + 6, that is 0x1800 + 0x60 =
    // 0x1860.
    for (const auto& [dlci, address, pair] : maps) {
        EXPECT_TRUE(net.has(map, "Serial0 (up): ip " + address + " dlci " + dlci + pair + ", static," + kCrLf +
                                     std::string(15, ' ') + "broadcast,CISCO, status defined, active" + kCrLf))
            << map;
    }
    const std::string pvc = net.type(net.r1, "show frame-relay pvc");
    ASSERT_TRUE(net.has(pvc, "DLCI = 102, DLCI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE = Serial0")) << pvc;
    // Thirteen counters, each within its bounds.
    const std::size_t at = pvc.find("input pkts ");
    std::vector<long> values;
    // Should "input pkts " be missing, the scan starts at npos, the loop does not run and the size
    // check below fails with the text shown.
    for (std::size_t p = at; p < pvc.find("pvc create time 00:32:04") && values.size() < 13; ++p) {
        // A number starts at a digit after a space. The inner loop then steps over its remaining
        // digits, so that one counter is not read twice.
        if (std::isdigit(static_cast<unsigned char>(pvc[p])) && (pvc[p - 1] == ' ')) {
            values.push_back(std::stol(pvc.substr(p)));
            while (std::isdigit(static_cast<unsigned char>(pvc[p]))) ++p;
        }
    }
    ASSERT_EQ(values.size(), 13u) << pvc;
    // True marks the byte counters, the third, fourth and last, which run from 150 to 15000; the
    // packet counters run from 5 to 122.
    const bool bytes[13] = {false, false, true, true, false, false, false, false, false, false, false, false, true};
    for (int k = 0; k < 13; ++k) {
        EXPECT_GE(values[k], bytes[k] ? 150 : 5) << k;
        EXPECT_LE(values[k], bytes[k] ? 15000 : 122) << k;
    }
}

TEST_F(Wan_Links, ASpokeWithoutAMapLearnsOneUnlessInverseArpIsOff) {
    frame_relay_hub_and_spokes(false);
    net.advance_seconds(10);
    const std::string learned = net.type(net.r3, "show frame-relay map");
    // 301 is 0x12D, or 18 * 16 + 13, which gives 0x4800 + 0xD0 = 0x48D0. "dynamic" tells the
    // learned map from a typed one.
    EXPECT_TRUE(net.has(learned, "Serial0 (up): ip 10.0.0.1 dlci 301(0x12D,0x48D0), dynamic,")) << learned;
    EXPECT_TRUE(net.has(net.type(net.r3, "ping 10.0.0.1"), "!!!!!"));

    // The clear line is typed outside configuration mode, hence the "end" before it and the second
    // "configure terminal" after it. Inverse ARP is then turned off before the clock runs again,
    // or R3 could learn the map anew in the ten seconds that follow.
    net.type_all(net.r3, {"configure terminal", "interface serial 0", "no frame-relay map ip 10.0.0.1 301", "end",
                          "clear frame-relay inarp", "configure terminal", "interface serial 0",
                          "no frame-relay inverse-arp", "end"});
    net.advance_seconds(10);
    EXPECT_FALSE(net.has(net.type(net.r3, "show frame-relay map"), "10.0.0.1")) << net.r3.txtout().Text;
}

TEST_F(Wan_Links, SerialKeepalivesBringLinksDownAndUpWhateverTheSecondsCounter) {
    // The second start is seven below 32767, the highest int16_t value, so the timing is also
    // tried where the counter runs into its limit. Each start gets a network of its own.
    for (const int16_t start : {int16_t{0}, int16_t{32760}}) {
        Wan_Network w;
        w.state.Tick_Count = start;
        // Opened while the far end is still shut: the link is found missing
        // at the next second and stays down.
        w.type_all(w.r2, {"interface serial 1", "no shutdown"});
        const std::string shut_far = w.printed_during(w.r2, 5);
        EXPECT_TRUE(w.has(shut_far, kCrLf + "%LINK-3-UPDOWN: Interface Serial1, changed state to down" + kCrLf +
                                        "%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial1, changed state to down"))
            << start << shut_far;
        EXPECT_FALSE(w.has(shut_far, "changed state to up")) << start << shut_far;
        EXPECT_TRUE(w.has(w.type_all(w.r3, {"interface serial 1", "no shutdown"}),
                          "R3(config-if)#no shutdown\r\n%LINK-3-UPDOWN: Interface Serial1, changed state to up"));
        const std::string up = w.printed_during(w.r2, 4);
        EXPECT_TRUE(w.has(up, "%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial1, changed state to up")) << up;
        // Keepalives no longer heard (another encapsulation at the far end):
        // down after four silent ticks, 6 to 8 s.
        w.type_all(w.r3, {"encapsulation ppp"});
        // Five seconds is below the earliest moment for the drop, and the four seconds after it
        // reach nine in total, past the latest. The two checks together pin the timeout down from
        // both sides.
        const std::string quiet = w.printed_during(w.r2, 5);
        EXPECT_FALSE(w.has(quiet, "changed state to down")) << start << quiet;
        const std::string down = w.printed_during(w.r2, 4);
        EXPECT_TRUE(w.has(down, kCrLf + "%LINK-3-UPDOWN: Interface Serial1, changed state to down" + kCrLf +
                                    "%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial1, changed state to down"))
            << start << down;
        // R2 has kept HDLC throughout, so going back to it lets R3's keepalives be heard again.
        w.type_all(w.r3, {"encapsulation hdlc"});
        const std::string back = w.printed_during(w.r2, 4);
        EXPECT_TRUE(w.has(back, "%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial1, changed state to up")) << back;
    }
}

TEST_F(Wan_Links, PppAndChapDecideWhichEndKeepsItsLine) {
    struct Case {
        std::vector<std::string> r2_lines, r3_lines;
        bool r2_up, r3_up;
        // Left empty, no enable secret is typed for R3.
        std::string r3_secret = {};
    };
    const Case cases[] = {
        {{"encapsulation ppp"}, {}, false, false},
        {{"encapsulation ppp", "ppp authentication chap"}, {"encapsulation ppp", "ppp authentication chap"}, true, true},
        // R3's password is not the one R2 holds for it: R2, which checks it,
        // goes down, and R3 with it (R2's keepalives say R3 failed).
        {{"encapsulation ppp", "ppp authentication chap"}, {"encapsulation ppp", "ppp authentication chap"}, false, false},
        // R3's enable secret is the password R2 holds for it: it answers for
        // R3 though only its kept text goes on the line.
        {{"encapsulation ppp", "ppp authentication chap"},
         {"encapsulation ppp", "ppp authentication chap"},
         true,
         true,
         "cisco2"},
    };
    // The index also picks the password R2 holds for R3: "cisco" in the first two cases and
    // "cisco2" in the last two. A case added or moved must keep to that order.
    int n = 0;
    for (const Case& c : cases) {
        Wan_Network w;
        w.type_all(w.r2, {"username R3 password " + std::string(n >= 2 ? "cisco2" : "cisco"), "interface serial 1"});
        // Typed before "interface serial 1", while R3 is still in global configuration mode.
        if (!c.r3_secret.empty()) w.type(w.r3, "enable secret " + c.r3_secret);
        w.type_all(w.r3, {"username R2 password cisco", "interface serial 1"});
        w.type_all(w.r2, c.r2_lines);
        w.type_all(w.r3, c.r3_lines);
        w.type(w.r2, "no shutdown");
        w.type(w.r3, "no shutdown");
        // Twelve seconds is longer than the 6 to 8 a line takes to drop on silence, so both ends
        // have settled when they are checked.
        w.advance_seconds(12);
        EXPECT_EQ(Wan_Network::port(w.r2, "Serial1").Line_Protocol, c.r2_up ? "up" : "down") << n;
        EXPECT_EQ(Wan_Network::port(w.r3, "Serial1").Line_Protocol, c.r3_up ? "up" : "down") << n;
        ++n;
    }
}

TEST_F(Wan_Links, RoutersDialEachOtherWhenBothFindTheTrafficInteresting) {
    for (frmDocument* w : {&net.r1, &net.r2}) net.type(*w, "isdn switch-type basic-ni");
    // Each router dials the other's number from the ISDN cable: R1 calls 5552000, which is R2's,
    // and R2 calls 5551000.
    net.type_all(net.r1, {"interface bri 0", "ip address 10.2.2.1 255.255.255.0", "isdn spid1 0155510000101",
                          "dialer string 5552000", "dialer-group 1", "no shutdown", "exit"});
    net.type_all(net.r2, {"interface bri 0", "ip address 10.2.2.2 255.255.255.0", "isdn spid1 0155520000101",
                          "dialer string 5551000", "dialer-group 1", "no shutdown", "exit",
                          "dialer-list 1 protocol ip permit", "end"});
    net.type(net.r1, "end");
    net.advance_seconds(10);
    // R1 is in dialer group 1 but has no dialer-list yet, so its traffic is not interesting and no
    // call is placed, although R2 already permits its side.
    const std::string refused = net.type(net.r1, "ping 10.2.2.2");
    EXPECT_TRUE(net.has(refused, "Success rate is 0 percent (0/5)")) << refused;

    net.type_all(net.r1, {"configure terminal", "dialer-list 1 protocol ip permit", "end"});
    // No time is advanced between the new list and this ping: the ping itself brings up the call,
    // which is still active when the status is shown.
    const std::string dialled = net.type(net.r1, "ping 10.2.2.2");
    EXPECT_TRUE(net.has(dialled, "!!!!!")) << dialled;
    const std::string status = net.type(net.r1, "show isdn status");
    for (const std::string line : {"Global ISDN Switchtype = basic-ni", "ISDN BRI0 interface", "        ACTIVE",
                                   "        1 Active Layer 3 Call(s)"})
        EXPECT_TRUE(net.has(status, kCrLf + line + kCrLf)) << line << status;
}

TEST_F(Wan_Links, TheT1ControllerExistsOnlyWithAPriModuleAndAnnouncesItsChannelsOnce) {
    // R1 has no PRI module, so the screen gains the echoed line alone and the prompt stays in
    // global configuration.
    EXPECT_EQ(net.type(net.r1, "controller T1 0/0"), "\r\nR1(config)#controller T1 0/0");
    EXPECT_EQ(net.r1.txtin().Text, "R1(config)#");
    net.type(net.r3, "controller T1 0/0");
    EXPECT_EQ(net.r3.txtin().Text, "R3(config-controller)#");
    const std::string first = net.type(net.r3, "pri-group timeslots 1-24");
    EXPECT_TRUE(net.has(first, kCrLf + "1w2d: %CSM-5-PRI:add ISDN at slot 0, unit 0, channel 23 with index 0" + kCrLf)) << first;
    // The 47 is the sum of both message kinds, so a change in how they are split between link and
    // line protocol would not show here.
    EXPECT_EQ(count_of(first, "1w2d: %LINK-3-UPDOWN: Interface Serial0/0:") +
                  count_of(first, "1w2d: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial0/0:"),
              47u);
    // The group already exists, so typing it again adds the echo and no announcements.
    EXPECT_EQ(net.type(net.r3, "pri-group timeslots 1-24"), "\r\nR3(config-controller)#pri-group timeslots 1-24");
    EXPECT_EQ(net.r3.Record.Pri_Group, kTrue);
    net.type(net.r2, "end");
    // The Serial1 cable was made without a DCE end, so R2 reports the DTE side.
    EXPECT_TRUE(net.has(net.type(net.r2, "show controllers serial 1"), "buffer size 1524  HD unit 0,V.35 DTE cable"));
}

}  // namespace
}  // namespace wan_test
