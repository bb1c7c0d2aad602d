// A headless run stopped from outside (Ctrl-C, SIGTERM) keeps what was typed:
// it writes the configuration set of every device and says where, and the one
// step the README gives (run.sh --resume: resume.ini copied to load.ini)
// brings every device back at the next start, stations included, and each
// router's saved configuration as it was saved: a router saved and then
// changed comes back changed, with the saved text as its startup
// configuration; a router with nothing saved still has nothing saved.

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/safe_path.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

class Stop_Keeps_Work : public e2e::Telnet_Mode_Test {
protected:
    // Starts the program with its stderr kept for the test.
    void start_keeping_stderr() {
        strovan = std::make_unique<QProcess>();
        ASSERT_TRUE(e2e::start_headless(*strovan, program, folders.home()));
        ASSERT_TRUE(e2e::Wait_For_Telnet_Port(*strovan, port)) << strovan->readAllStandardError().toStdString();
    }
};

TEST_F(Stop_Keeps_Work, AStoppedRunLeavesASetThatTheResumeStepBringsBack) {
    struct Round {
        int signal;
        const char* name;
        std::string router_address;  // R1's Ethernet0, PC1's gateway
        std::string pc1_address;
        std::string pc2_gateway;
    };
    const Round rounds[] = {
        {SIGINT, "Ctrl-C", "192.168.1.1", "192.168.1.50", "10.2.2.1"},
        {SIGTERM, "SIGTERM", "192.168.5.1", "192.168.5.77", "10.7.7.1"},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        fs::remove_all(folders.home() / "autosave");
        use_topology(e2e::Two_2501s_Topology("0"));
        start_keeping_stderr();

        {
            std::unique_ptr<e2e::Telnet_Client> r1 = console_of(1);
            type_all(*r1, {"enable", "configure terminal", "hostname Saved1", "interface ethernet 0",
                           "ip address " + round.router_address + " 255.255.255.0", "no shutdown", "end"});
            ASSERT_TRUE(r1->wait_for("Saved1#"));
            EXPECT_NE(run(*r1, "copy running-config startup-config", "Saved1#").find("[OK]"), std::string::npos);
            // Changed after the save and never saved again.
            type_all(*r1, {"configure terminal", "hostname Kept1", "end"});
            ASSERT_TRUE(r1->wait_for("Kept1#"));
            std::unique_ptr<e2e::Telnet_Client> pc1 = console_of(3);
            type_all(*pc1, {"ipconfig /ip " + round.pc1_address + " 255.255.255.0",
                            "ipconfig /dg " + round.router_address});
            std::unique_ptr<e2e::Telnet_Client> pc2 = console_of(4);
            type_all(*pc2, {"ipconfig /dg " + round.pc2_gateway});
            run(*pc2, "ipconfig", "C:>");
        }

        ::kill(static_cast<pid_t>(strovan->processId()), round.signal);
        ASSERT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
        EXPECT_EQ(strovan->exitCode(), 0);
        const std::string said = strovan->readAllStandardError().toStdString();
        const fs::path resume = folders.home() / "autosave" / "resume.ini";
        ASSERT_TRUE(fs::exists(resume)) << said;
        const std::string note = platform::read_whole_file(resume).value_or("");
        const std::size_t at = note.find("LoadNWC=");
        ASSERT_NE(at, std::string::npos) << note;
        const std::string set = note.substr(at + 8, note.find("\r\n", at) - at - 8);
        EXPECT_NE(said.find("is saved in " + set), std::string::npos) << said;
        EXPECT_NE(said.find("./run.sh --resume"), std::string::npos) << said;
        EXPECT_TRUE(fs::exists(set));

        // The documented step, then a start as run.sh makes it.
        fs::copy_file(resume, folders.home() / "load.ini", fs::copy_options::overwrite_existing);
        start_keeping_stderr();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folders.home() / "load.ini"); }, e2e::start_timeout_ms));
        // The lab comes back as its devices come up: each console at its
        // user prompt.
        std::unique_ptr<e2e::Telnet_Client> r1 = e2e::Wait_For_Device_Console(port, 1, "Kept1>", e2e::start_timeout_ms);
        ASSERT_NE(r1, nullptr);
        run(*r1, "enable", "Kept1#");
        EXPECT_NE(run(*r1, "show running-config", "Kept1#").find(" ip address " + round.router_address + " 255.255.255.0"),
                  std::string::npos);
        const std::string saved = run(*r1, "show startup-config", "Kept1#");
        EXPECT_NE(saved.find("hostname Saved1"), std::string::npos) << saved;
        EXPECT_NE(saved.find(" ip address " + round.router_address + " 255.255.255.0"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Kept1\r\n"), std::string::npos) << saved;
        std::unique_ptr<e2e::Telnet_Client> r2 = e2e::Wait_For_Device_Console(port, 2, "Router>", e2e::start_timeout_ms);
        ASSERT_NE(r2, nullptr);
        run(*r2, "enable", "Router#");
        const std::string r2_saved = run(*r2, "show startup-config", "Router#");
        EXPECT_NE(r2_saved.find("Non-volatile configuration memory is not present"), std::string::npos) << r2_saved;
        std::unique_ptr<e2e::Telnet_Client> pc1 = e2e::Wait_For_Device_Console(port, 3, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc1, nullptr);
        const std::string pc1_shown = run(*pc1, "ipconfig", "C:>");
        EXPECT_NE(pc1_shown.find("IP Address. . . . . . . . . . . . : " + round.pc1_address), std::string::npos)
            << pc1_shown;
        EXPECT_NE(pc1_shown.find("Default Gateway . . . . . . . . . : " + round.router_address), std::string::npos)
            << pc1_shown;
        std::unique_ptr<e2e::Telnet_Client> pc2 = e2e::Wait_For_Device_Console(port, 4, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc2, nullptr);
        EXPECT_NE(run(*pc2, "ipconfig", "C:>").find("Default Gateway . . . . . . . . . : " + round.pc2_gateway),
                  std::string::npos);
        // The station answers its own commands again and reaches its gateway
        // once the link is up.
        const std::string pinged =
            e2e::Run_Until(*pc1, "ping " + round.router_address, "C:>", "Reply from " + round.router_address, 30);
        EXPECT_NE(pinged.find("Reply from " + round.router_address), std::string::npos) << pinged;

        r1.reset();
        r2.reset();
        pc1.reset();
        pc2.reset();
        ::kill(static_cast<pid_t>(strovan->processId()), SIGTERM);
        ASSERT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
        e2e::remove_instance_socket();
    }
}

}  // namespace
