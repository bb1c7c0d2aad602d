// The reload over telnet to the headless simulator: a router boots back to
// its saved configuration, and the first router of the lab that asks for it
// runs the setup dialogue, whose answers become its configuration: the
// interface it addressed comes up and answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

// Two routers and two stations. The tests open consoles by number, routers first, so 1 and 2 are
// the routers and 3 is PC 1. Each router has one Ethernet and two serial ports, and the setup test
// relies on that total of three. Connector2 puts PC 1 on Router 1's Ethernet 0, the link the final
// ping uses.
const char kLab[] =
    "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 3\r\n"
    "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\nDCE=0/0\r\n"
    "[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\nDCE=\r\n"
    "[PC1]\r\nName=PC 1\r\n[PC2]\r\nName=PC 2\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\n"
    "[Connector2]\r\ndev1name=Router 1\r\ndev2name=PC 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\n"
    "[Connector3]\r\ndev1name=Router 2\r\ndev2name=PC 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\n";

class Reload_Setup : public e2e::Telnet_Mode_Test {
protected:
    // The base set-up runs first, and both files are written before start(). Each ofstream is a
    // temporary that closes at the end of its statement, so the topology and the load.txt naming
    // it are complete on disk when the program starts.
    void SetUp() override {
        Telnet_Mode_Test::SetUp();
        const fs::path lab = folders.home() / "labs";
        fs::create_directories(lab);
        std::ofstream(lab / "lab6.top", std::ios::binary) << kLab;
        std::ofstream(folders.home() / "load.txt", std::ios::binary) << (lab / "lab6.top").string() << "\r\n";
        start();
    }

    // Sends one line and waits for the text that should follow. The mark is set before sending, so
    // a quick reply cannot slip in ahead of it, and since_mark() afterwards holds the reply to
    // this line. Empty keys send a bare Return, which takes the default shown in brackets.
    bool answer(e2e::Telnet_Client& client, const std::string& keys, const std::string& next) {
        client.mark();
        client.send(keys + "\r\n");
        return client.wait_for(next);
    }
};

TEST_F(Reload_Setup, ARouterBootsBackToItsSavedConfiguration) {
    auto client = console_of(2);
    type(*client, "enable");
    type(*client, "configure terminal");
    type(*client, "hostname R7");
    type(*client, "end");
    // Over telnet the reload asks what the device asks; "no" restarts from
    // the saved configuration, of which there is none.
    ASSERT_TRUE(answer(*client, "reload", "System configuration has been modified. Save? [yes/no]:"));
    ASSERT_TRUE(answer(*client, "no", "Proceed with reload? [confirm]"));
    client->mark();
    client->send("\r\n");
    // All the parts are awaited from the one mark set before the confirming Return. The last is
    // the default prompt, not R7>, because the typed hostname was never saved.
    for (const char* part : {"Simulated Bootstrap, Version 5.0, RELEASE SOFTWARE",
                             "C2500 Simulated processor with 20480 Kbytes of main memory",
                             "TOSS (tm) 2500 Simulator (C2500-enterprise), Version 5.0, RELEASE SOFTWARE",
                             "1 Ethernet/IEEE 802.3 interface(s)", "2 Serial network interface(s)", "Router>"}) {
        EXPECT_TRUE(client->wait_for(part)) << part << client->since_mark();
    }
    type(*client, "enable");
    type(*client, "configure terminal");
    type(*client, "hostname R2");
    type(*client, "end");
    // Only R2 is saved; R9 exists just in the running configuration. Answering "no" to the save
    // question must therefore bring back R2>, where R9> would mean that unsaved work survived the
    // reload.
    type(*client, "write memory");
    type(*client, "configure terminal");
    type(*client, "hostname R9");
    type(*client, "end");
    ASSERT_TRUE(answer(*client, "reload", "System configuration has been modified. Save? [yes/no]:"));
    ASSERT_TRUE(answer(*client, "no", "Proceed with reload? [confirm]"));
    client->mark();
    client->send("\r\n");
    EXPECT_TRUE(client->wait_for("R2>")) << client->since_mark();
}

TEST_F(Reload_Setup, TheLabsFirstRouterRunsTheSetupDialogue) {
    auto client = console_of(1);
    type(*client, "enable");
    ASSERT_TRUE(answer(*client, "reload", "System configuration has been modified. Save? [yes/no]:"));
    ASSERT_TRUE(answer(*client, "no", "Proceed with reload? [confirm]"));
    client->mark();
    client->send("\r\n");
    ASSERT_TRUE(client->wait_for("--- System Configuration Dialog ---")) << client->since_mark();
    ASSERT_TRUE(client->wait_for("Would you like to enter the initial configuration dialog? [yes/no]: "));
    ASSERT_TRUE(answer(*client, "yes", "Would you like to enter basic management setup? [yes/no]: "));
    ASSERT_TRUE(answer(*client, "no", "First, would you like to see the current interface summary? [yes]: "));
    ASSERT_TRUE(answer(*client, "", "Any interface listed with OK? value \"NO\""));
    // Nothing is sent here: the host name question follows the interface summary in the same
    // output, so it is awaited from the mark of the answer before.
    ASSERT_TRUE(client->wait_for("  Enter host name [Router]: "));
    ASSERT_TRUE(answer(*client, "R1", "  Enter enable secret: "));
    // The three passwords differ, so the later login with sesame shows that the enable secret is
    // the one in force, not the enable password.
    ASSERT_TRUE(answer(*client, "sesame", "  Enter enable password: "));
    ASSERT_TRUE(answer(*client, "plainword", "  Enter virtual terminal password: "));
    ASSERT_TRUE(answer(*client, "vtyword", "  Configure SNMP Network Management? [yes]: "));
    // The list runs one question ahead: each Return accepts the default of the question already on
    // screen, and the text is the question that comes next. The first Return thus answers SNMP and
    // awaits bridging.
    for (const char* next : {"  Configure bridging? [no]: ", "  Configure DECnet? [no]: ", "  Configure AppleTalk? [no]: ",
                             "  Configure IPX? [no]: ", "  Configure IP? [yes]: "}) {
        ASSERT_TRUE(answer(*client, "", next)) << next << client->since_mark();
    }
    // Every interface is asked, in the router's order: Ethernet0 gets its
    // address, the serial ports stay unconfigured.
    ASSERT_TRUE(answer(*client, "", "  interface? [yes]: "));
    // One pass for each of the three interfaces. Passes 0 and 1 end at the next interface
    // question, pass 2 at the selection menu. If Ethernet0 comes first, pass 0 gives four answers
    // and passes 1 and 2 a single "no".
    for (int asked = 0; asked < 3; ++asked) {
        // The awaited prompt ends alike for every interface, so the name is looked for in the text
        // since the last answer. Searching the whole screen would find Ethernet0 again on later
        // passes.
        if (client->since_mark().find("Ethernet0  interface") != std::string::npos) {
            ASSERT_TRUE(answer(*client, "", "  Configure IP on this interface? [yes]: "));
            ASSERT_TRUE(answer(*client, "", "    IP address for this interface: "));
            ASSERT_TRUE(answer(*client, "10.1.1.1", "    Subnet mask for this interface [255.0.0.0] : "));
            ASSERT_TRUE(answer(*client, "255.255.255.0", asked < 2 ? "  interface? [yes]: " : "Enter your selection [2]: "));
        } else {
            ASSERT_TRUE(answer(*client, "no", asked < 2 ? "  interface? [yes]: " : "Enter your selection [2]: "))
                << client->since_mark();
        }
    }
    const std::string shown = client->screen();
    // The secret line is compared in full, so this needs the same encrypted text for sesame on
    // every run.
    for (const char* part : {"hostname R1", "enable secret 5 $1$B06W$muzo8DGCrG0O1NmKN6nHP0", "Interface Ethernet0",
                             "ip address 10.1.1.1 255.255.255.0", "End"}) {
        EXPECT_NE(shown.find(part), std::string::npos) << part << shown;
    }
    ASSERT_TRUE(answer(*client, "", "Press Return to get started!"));
    EXPECT_NE(client->since_mark().find("[OK]"), std::string::npos);
    EXPECT_NE(client->since_mark().find("Use the enabled mode 'configure' command to modify this configuration."),
              std::string::npos);
    ASSERT_TRUE(answer(*client, "", "R1>"));
    ASSERT_TRUE(answer(*client, "enable", "Password:"));
    ASSERT_TRUE(answer(*client, "sesame", "R1#"));
    client->mark();
    client->send("show startup-config\r\n");
    EXPECT_TRUE(client->wait_for("hostname R1")) << client->since_mark();

    // The interface the script addressed came up, and is saved open; the
    // station on it reaches the router.
    const std::string brief = e2e::Run_Until(*client, "show ip interface brief", "R1#",
                                             "Ethernet0              10.1.1.1        YES unset  up                    up", 30);
    // The match includes the column spacing, so a changed table layout fails here just as an
    // interface that is down does.
    EXPECT_NE(brief.find("Ethernet0              10.1.1.1        YES unset  up                    up"), std::string::npos)
        << brief;
    for (const char* shown : {"show running-config", "show startup-config"}) {
        const std::string text = e2e::Run_To_Prompt(*client, shown, "R1#");
        const std::size_t block = text.find("interface Ethernet0");
        ASSERT_NE(block, std::string::npos) << text;
        // The block runs from the interface line to the next "!", or to the end of the text if
        // there is none. The search would match " no shutdown" too, so neither form may appear.
        EXPECT_EQ(text.substr(block, text.find('!', block) - block).find(" shutdown"), std::string::npos) << text;
    }
    auto pc1 = console_of(3);
    type(*pc1, "ipconfig /ip 10.1.1.2 255.255.255.0");
    const std::string ping = e2e::Ping_Until(*pc1, "10.1.1.1", 30);
    // Exactly five replies are required, so one lost reply fails the test.
    EXPECT_EQ(e2e::Count_Of(ping, "Reply from 10.1.1.1"), 5u) << ping;

    std::error_code error;
    // Looks for temporary files left directly in the data folder; subfolders such as labs are not
    // searched. With the error code, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& item : fs::directory_iterator(folders.home(), error)) {
        EXPECT_NE(item.path().extension(), ".tmp") << item.path();
    }
}

}  // namespace
