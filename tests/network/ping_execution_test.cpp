// The follow-up of ping, traceroute, telnet and the TFTP check on the
// two-router network: the prepared request is routed and the outcome printed
// with the devices' own texts.

#include <gtest/gtest.h>

#include "platform/test_support.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

const std::string kCrLf = "\r\n";

// Fixture for the follow-up tests. Each test calls prepare, adjusts the packet or the words where
// the command needs it, then calls run and compares the text.
class Ping_Execution : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    Two_Router_Network net;

    // As the command leaves it: the request in Current_Packet, the words in
    // the command context.
    void prepare(const std::string& first_word, const std::string& target, const std::string& port = "") {
        // The context is shared by all commands of a test, so all six words are blanked first; a
        // word left from an earlier command would otherwise be read as part of this one.
        Command_Context& context = net.state.Current_Command_Context;
        for (int k = 1; k <= 6; ++k) {
            context.Command_Words[k].clear();
            context.Expanded_Words[k].clear();
        }
        context.Expanded_Words[1] = first_word;
        context.Command_Words[1] = first_word;
        context.Command_Words[2] = target;
        context.Command_Words[3] = port;
        Packet_Record request = Network_Fixture::ping_request(target);
        request.Port = port;
        if (first_word == "telnet" && port.empty()) request.Telnet_Info.Telnet_Flag = kTrue;
        net.state.Current_Packet() = request;
    }
    // Runs the follow-up; the text it printed and the text left for the console.
    std::string run(frmDocument& window) {
        // Text already in the window is skipped by length, so the follow-up may only append to it:
        // if the text became shorter than before, substr would throw.
        const std::size_t before = window.txtout().Text.size();
        // Cleared so that what is found there afterwards belongs to this run.
        window.Record.Output_Text.clear();
        net.panel.ip_ping_execute(window);
        // Text printed directly comes first, then the text still waiting in Output_Text, the order
        // in which a user would read them.
        return window.txtout().Text.substr(before) + window.Record.Output_Text;
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Ping_Execution, RouterPingAcrossTheSerialLinkSucceedsWithTheDeviceTexts) {
    prepare("ping", "10.2.2.10");
    const std::string shown = run(net.r1);
    // The heading is looked for in the combined text, because it is printed directly; Output_Text
    // holds only the marks and the summary.
    EXPECT_TRUE(has(shown, kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf +
                               "Sending 5, 100-byte ICMP Echos to 10.2.2.10, timeout is 2 seconds:" + kCrLf))
        << shown;
    EXPECT_EQ(net.r1.Record.Output_Text,
              "!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms");
    EXPECT_EQ(net.r1.Record.Output_Ready, kTrue);
    // The reply count is back at 0 when the follow-up ends, so the next ping starts clean.
    EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
    EXPECT_EQ(net.r1.txtin().Text, "Router>");
}

TEST_F(Ping_Execution, StationPingsListFiveRepliesTimeoutsOrUnreachables) {
    // The gateway has no route to 10.7.7.7 and says so; nothing answers for
    // 10.1.1.99 on the station's own LAN.
    enum class Answer { Reply, Timeout, Unreachable };
    struct Case {
        std::string target;
        Answer answer;
    };
    // In order: the gateway, R2's side of the serial link, a station behind R2, a silent address
    // on the own LAN, an address without a route, and loopback.
    for (const Case& c : {Case{"10.1.1.1", Answer::Reply}, Case{"10.0.0.2", Answer::Reply},
                          Case{"10.2.2.10", Answer::Reply}, Case{"10.1.1.99", Answer::Timeout},
                          Case{"10.7.7.7", Answer::Unreachable}, Case{"127.0.0.1", Answer::Reply}}) {
        prepare("ping", c.target);
        run(net.pc1);
        const std::string& shown = net.pc1.Record.Output_Text;
        EXPECT_TRUE(has(shown, kCrLf + "Pinging " + c.target + " with 32 bytes of data:" + kCrLf + kCrLf)) << shown;
        const std::string line = c.answer == Answer::Reply     ? "Reply from " + c.target + ": bytes=32 time=60ms TTL=241"
                                 : c.answer == Answer::Timeout ? std::string("Request timed out.")
                                                               : std::string("Reply from 10.1.1.1: Destination net unreachable.");
        std::string five;
        for (int n = 0; n < 5; ++n) five += line + kCrLf;
        // The five lines must follow one another without a gap, and a blank line must separate
        // them from the statistics.
        EXPECT_TRUE(has(shown, five + kCrLf + "Ping statistics for " + c.target + ":")) << shown;
        // An unreachable answer still counts as a received packet: 5 received, 0 lost. Only the
        // timeouts give 0 received and 5 lost.
        EXPECT_TRUE(has(shown, c.answer == Answer::Timeout ? "     Packets: Sent = 5, Received = 0, Lost = 5 (100% loss),"
                                                           : "     Packets: Sent = 5, Received = 5, Lost = 0 (0% loss),"))
            << shown;
        // The round trip block is left out for unreachable answers only; it is printed even when
        // all five requests timed out.
        EXPECT_EQ(has(shown, "Approximate round trip times"), c.answer != Answer::Unreachable) << shown;
    }
}

TEST_F(Ping_Execution, FailedRouterPingPrintsDotsOrUnreachable) {
    prepare("ping", "10.9.9.9");
    run(net.r1);
    const std::string& shown = net.r1.Record.Output_Text;
    // Either mark is accepted, as both mean failure, but it must be the same mark five times with
    // a rate of 0/5.
    EXPECT_TRUE(shown == "UUUUU" + kCrLf + "Success rate is 0 percent (0/5)" ||
                shown == "....." + kCrLf + "Success rate is 0 percent (0/5)")
        << shown;
}

TEST_F(Ping_Execution, OwnAddressIsLocalOnlyWhileItsLineIsUp) {
    // This is R1's own LAN address, the one its stations use as gateway, so the ping has to
    // succeed without any other device answering.
    prepare("ping", "10.1.1.1");
    run(net.r1);
    EXPECT_TRUE(has(net.r1.Record.Output_Text, "Success rate is 100 percent (5/5)"));
}

TEST_F(Ping_Execution, TheOutcomeIsDecidedBeforeTheWait) {
    // A timer that runs during the one-second wait clears the exchange state.
    const int spoiler = net.timers.start(500, [this] {
        net.panel.Ping_Reply_Received = 0;
        net.r1.Record.Output_Text.clear();
    });
    prepare("ping", "10.2.2.10");
    run(net.r1);
    // The callback captures the fixture, so the timer is stopped before the test ends.
    net.timers.stop(spoiler);
    EXPECT_EQ(net.r1.Record.Output_Text,
              "!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms");
}

TEST_F(Ping_Execution, TracesListEveryHop) {
    prepare("traceroute", "10.2.2.10");
    run(net.r1);
    const std::string& trace = net.r1.Record.Output_Text;
    EXPECT_TRUE(has(trace, "Tracing the route to 10.2.2.10" + kCrLf)) << trace;
    EXPECT_TRUE(has(trace, " 1 10.0.0.2 0 msec 16 msec 0 msec" + kCrLf + " 2 10.2.2.10 20 msec 16 msec *")) << trace;

    prepare("tracert", "10.2.2.10");
    run(net.pc1);
    EXPECT_TRUE(has(net.pc1.Record.Output_Text, " 3 10.2.2.10 20 msec 16 msec *")) << net.pc1.Record.Output_Text;

    // Nothing beyond R2's LAN answers: R2 names itself, then only stars, up to ten hops.
    Network_Fixture::route(net.r1, "S", "10.9.9.0", 24, "Serial0", "10.0.0.2");
    Network_Fixture::route(net.r2, "S", "10.9.9.0", 24, "Ethernet0", "10.2.2.99");
    prepare("traceroute", "10.9.9.9");
    run(net.r1);
    EXPECT_TRUE(has(net.r1.Record.Output_Text, " 1 10.0.0.2 0 msec 16 msec 0 msec" + kCrLf + "  2  *  *  *" + kCrLf))
        << net.r1.Record.Output_Text;
    // Hop 1 is R2 and hops 2 to 10 are stars. The check for 11 makes sure that the trace stops
    // there.
    EXPECT_TRUE(has(net.r1.Record.Output_Text, "  10  *  *  *" + kCrLf));
    EXPECT_FALSE(has(net.r1.Record.Output_Text, "  11  *"));

    // R1 has no route to 10.8.8.8: the station's gateway says so at once.
    prepare("tracert", "10.8.8.8");
    run(net.pc1);
    EXPECT_TRUE(has(net.pc1.Record.Output_Text, " 1 10.1.1.1 reports: Destination net unreachable." + kCrLf))
        << net.pc1.Record.Output_Text;
    // No second line may follow: the trace ends with the first unreachable report.
    EXPECT_FALSE(has(net.pc1.Record.Output_Text, " 2 ")) << net.pc1.Record.Output_Text;
    // R2 has none either: R1's trace ends on R2's mark.
    Network_Fixture::route(net.r1, "S", "10.8.8.0", 24, "Serial0", "10.0.0.2");
    prepare("traceroute", "10.8.8.8");
    run(net.r1);
    EXPECT_TRUE(has(net.r1.Record.Output_Text, " 1 10.0.0.2 !N  !N  !N" + kCrLf)) << net.r1.Record.Output_Text;
    EXPECT_FALSE(has(net.r1.Record.Output_Text, " 2 ")) << net.r1.Record.Output_Text;
    // No host answers for 10.2.2.99 on R2's LAN: R2 is a hop on the way,
    // then says so.
    prepare("traceroute", "10.2.2.99");
    run(net.r1);
    // R2 is listed twice: once as the hop where the probe expires, once for the host it cannot
    // find. A missing host gives !H, a missing route !N.
    EXPECT_TRUE(has(net.r1.Record.Output_Text,
                    " 1 10.0.0.2 0 msec 16 msec 0 msec" + kCrLf + " 2 10.0.0.2 !H  !H  !H" + kCrLf))
        << net.r1.Record.Output_Text;
    prepare("tracert", "10.2.2.99");
    run(net.pc1);
    // The same path from the station: the gateway comes first, and the final refusal is spelled
    // out in words instead of marks.
    EXPECT_TRUE(has(net.pc1.Record.Output_Text, " 1 10.1.1.1 0 msec 16 msec 0 msec" + kCrLf +
                                                    " 2 10.0.0.2 20 msec 16 msec 16 msec" + kCrLf +
                                                    " 3 10.0.0.2 reports: Destination host unreachable." + kCrLf))
        << net.pc1.Record.Output_Text;

    prepare("traceroute", "10.0.0.2");
    run(net.r1);
    // The target is R1's direct neighbour, so it is already the first hop.
    EXPECT_TRUE(has(net.r1.Record.Output_Text, " 1 10.0.0.2 ")) << net.r1.Record.Output_Text;
}

TEST_F(Ping_Execution, TelnetToAStationIsNotAvailableAndUnreachableHostsSaySo) {
    prepare("telnet", "10.1.1.10");
    run(net.r1);
    EXPECT_EQ(net.r1.Record.Output_Text, kCrLf + "Telnet not available");

    prepare("telnet", "10.9.9.9");
    run(net.r1);
    EXPECT_EQ(net.r1.Record.Output_Text,
              kCrLf + "Trying 10.9.9.9 ..." + kCrLf + "% Destination unreachable; gateway or host down");
}

TEST_F(Ping_Execution, WebPortAnswersTheBadRequestPageDatedByTheClock) {
    // Makes R2 answer on port 80, which the request below asks for.
    net.r2.Record.Ip_Http_Server = kTrue;
    // A fixed clock makes the page predictable. The date is printed day first and padded: 16
    // December 2026, 8:05:09 becomes "16/12/2026 08:05:09".
    net.clock.set(platform::DateTime{2026, 12, 16, 8, 5, 9});
    prepare("telnet", "10.0.0.2", "80");
    run(net.r1);
    const std::string& page = net.r1.Record.Output_Text;
    EXPECT_TRUE(has(page, "Open" + kCrLf + "?HTTP/1.0 400 Bad Request" + kCrLf + "Date :16/12/2026 08:05:09 UTC")) << page;
    EXPECT_TRUE(has(page, "[Connection to 10.0.0.2 closed by foreign host]" + kCrLf));
}

TEST_F(Ping_Execution, CopyToAnUnreachableTftpServerPrintsTheErrorAndLeavesNoText) {
    prepare("copy", "running-config");
    Command_Context& context = net.state.Current_Command_Context;
    context.Command_Words[3] = "tftp";
    context.Command_Words[4] = "10.9.9.9";
    context.Command_Words[5] = "r1.cfg";
    // prepare took "running-config" for the target, so the real server address has to be put in
    // afterwards.
    net.state.Current_Packet().Destination_IP = "10.9.9.9";
    // This flag makes the follow-up a copy to the server. It is cleared even when the copy fails,
    // so that it cannot affect the next command.
    net.state.Tftp_Copy_Out = kTrue;
    const std::string shown = run(net.r1);
    EXPECT_TRUE(has(shown, kCrLf + "Error opening tftp://10.9.9.9/r1.cfg")) << shown;
    // The error is printed directly and nothing is left waiting for the console.
    EXPECT_EQ(net.r1.Record.Output_Text, "");
    EXPECT_EQ(net.state.Tftp_Copy_Out, kFalse);
}

TEST_F(Ping_Execution, CopyToAReachableStationStoresTheFileAndReportsTheBytes) {
    prepare("copy", "running-config");
    Command_Context& context = net.state.Current_Command_Context;
    context.Command_Words[3] = "tftp";
    context.Command_Words[4] = "10.1.1.10";
    context.Command_Words[5] = "r1.cfg";
    net.state.Current_Packet().Destination_IP = "10.1.1.10";
    // The file travels in the packet's text: the name up to the "$", then a line break and the
    // contents. The station files it under "r1.cfg", without the mark.
    net.state.Current_Packet().Result_Text = "r1.cfg$" + kCrLf + "hostname R1";
    net.state.Tftp_Copy_Out = kTrue;
    const std::string shown = run(net.r1);
    EXPECT_TRUE(has(shown, kCrLf + "!!!!!!!!!!" + kCrLf + "[OK]" + kCrLf)) << shown;
    EXPECT_TRUE(has(shown, " bytes copied in ")) << shown;
    EXPECT_EQ(net.r1.Record.Output_Text, "");
    // Stops the test when nothing was stored, before entry 1 is read. Stored files are indexed
    // from 1.
    ASSERT_EQ(net.pc1.Record.Tftp_File_Count, 1);
    EXPECT_EQ(net.pc1.Record.Tftp_Files[1].File_Name, "r1.cfg");

    // The file comes back by name into the startup configuration.
    prepare("copy", "tftp");
    // prepare has blanked the words and replaced the packet, so the address, text and flag are all
    // set again. The context reference still holds, as prepare writes to the same object.
    context.Command_Words[3] = "startup-config";
    context.Command_Words[4] = "10.1.1.10";
    context.Command_Words[5] = "r1.cfg";
    net.state.Current_Packet().Destination_IP = "10.1.1.10";
    // On the way back the text is only the name to look for; the contents come from the station.
    net.state.Current_Packet().Result_Text = "r1.cfg";
    net.state.Tftp_Copy_In = kTrue;
    const std::string back = run(net.r1);
    EXPECT_FALSE(has(back, "Error opening")) << back;
    // The line sent out with the first copy must turn up here, which shows that the contents
    // survived both directions.
    EXPECT_TRUE(has(net.r1.Record.Startup_Config, "hostname R1")) << net.r1.Record.Startup_Config;
}

}  // namespace
}  // namespace network_test
