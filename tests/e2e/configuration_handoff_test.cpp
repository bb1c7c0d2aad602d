// Configurations between the simulator and Drillbook: a lab's starting
// configuration set handed over with its topology in load.ini, and the
// grader's "qdump" over the local channel, answered only after "qtmpdone".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/local_channel.h"
#include "platform/safe_path.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

const char kTopology[] =
    "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 0\r\n"
    "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
    "[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n";

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class Configuration_Handoff : public e2e::Telnet_Mode_Test {};

TEST_F(Configuration_Handoff, TheLabSetLoadsAfterTheTopologyAndTheGraderGetsEveryDevice) {
    const fs::path lab = folders.home() / "lab";
    fs::create_directories(lab);
    write(lab / "net.top", kTopology);
    write(folders.home() / "load.txt", (lab / "net.top").string() + "\r\n");
    start();

    write(lab / "start.nwc", "Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n");
    // Device files as a save writes them; the lab comes back at the user prompt.
    write(lab / "start1.rtr", "hostname Start1\r\nend\r\n\r\n");
    write(lab / "start2.rtr", "hostname Start2\r\nend\r\n\r\n");
    write(folders.home() / "load.ini",
          "[General]\r\nTop=" + (lab / "net.top").string() + "\r\nLoadNWC=" + (lab / "start.nwc").string() + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folders.home() / "load.ini"); }, e2e::start_timeout_ms));
    // The telnet server answers again once the reload is over.
    ASSERT_NE(e2e::Wait_For_Device_Console(port, 1, "Start1>", e2e::start_timeout_ms), nullptr);

    // The grader is told while its "qdump" is still unanswered, with every file complete.
    const fs::path dump = folders.home() / "Completed_labs";
    std::optional<platform::local_channel::Server> grader;
    grader.emplace("Tesselt Drillbook", "tessgrader");
    std::string complete_at_reply;
    grader->on("qtmpdone", [&] {
        for (int n = 1; n <= 2; ++n)
            complete_at_reply += platform::read_whole_file(dump / ("temp" + std::to_string(n) + ".rtr")).value_or("-");
    });
    ASSERT_TRUE(grader->listen());
    ASSERT_TRUE(platform::local_channel::execute("Tesselt Strovan", "frmmain", "QDUMP", e2e::end_timeout_ms));
    const std::string first = platform::read_whole_file(dump / "temp1.rtr").value_or("");
    const std::string second = platform::read_whole_file(dump / "temp2.rtr").value_or("");
    EXPECT_NE(first.find("hostname Start1\r\n"), std::string::npos) << first;
    EXPECT_NE(second.find("hostname Start2\r\n"), std::string::npos) << second;
    EXPECT_EQ(first.substr(first.size() - 7), "end\r\n\r\n");
    EXPECT_EQ(complete_at_reply, first + second);

    // Without a grader the answer still comes, and the files with it.
    grader.reset();
    fs::remove(dump / "temp1.rtr");
    EXPECT_TRUE(platform::local_channel::execute("Tesselt Strovan", "frmmain", "qdump", e2e::end_timeout_ms));
    EXPECT_EQ(platform::read_whole_file(dump / "temp1.rtr").value_or(""), first);
}


// A start set the teacher wrote by hand, handed in as Drillbook hands it: a
// byte-order mark, abbreviated commands and no line end on the last line in
// one file, an interface block alone in the other. Both load, and the
// routers show what their files say.
TEST_F(Configuration_Handoff, AHandWrittenStartSetLoadsAsTheConsoleTakesIt) {
    const fs::path lab = folders.home() / "MyLabs" / "pack" / "lab1";
    fs::create_directories(lab);
    write(lab / "net.top", kTopology);
    write(folders.home() / "load.txt", (lab / "net.top").string() + "\r\n");
    start();

    write(lab / "start.nwc", "Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n");
    write(lab / "start1.rtr", "\xEF\xBB\xBFhost CR1\r\nint e0\r\n ip add 192.168.9.1 255.255.255.0\r\nend");
    write(lab / "start2.rtr", "interface Ethernet0\r\n ip address 192.168.9.2 255.255.255.0\r\n no shutdown\r\n");
    write(folders.home() / "load.ini",
          "[General]\r\nTop=" + (lab / "net.top").string() + "\r\nLoadNWC=" + (lab / "start.nwc").string() + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folders.home() / "load.ini"); }, e2e::start_timeout_ms));
    std::unique_ptr<e2e::Telnet_Client> first = e2e::Wait_For_Device_Console(port, 1, "CR1>", e2e::start_timeout_ms);
    ASSERT_NE(first, nullptr);
    e2e::Type_Line(*first, "enable");
    const std::string shown1 = e2e::Run_To_Prompt(*first, "show running-config", "CR1#");
    EXPECT_NE(shown1.find("hostname CR1\r\n"), std::string::npos) << shown1;
    EXPECT_NE(shown1.find("interface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\n"), std::string::npos) << shown1;
    first.reset();
    std::unique_ptr<e2e::Telnet_Client> second = e2e::Wait_For_Device_Console(port, 2, "Router>", e2e::start_timeout_ms);
    ASSERT_NE(second, nullptr);
    e2e::Type_Line(*second, "enable");
    const std::string shown2 = e2e::Run_To_Prompt(*second, "show running-config", "Router#");
    EXPECT_NE(shown2.find("interface Ethernet0\r\n ip address 192.168.9.2 255.255.255.0\r\n"), std::string::npos) << shown2;
}

}  // namespace
