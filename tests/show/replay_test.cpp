// The save form of the running configuration is a replay script: every line
// must parse in the mode it is replayed in, through the real command table.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "simulator/console/enable_secret.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace show_test {
namespace {

using commands_test::Command_Test;

// Checks that the saved running configuration, typed back into a fresh router, gives the same
// settings and the same text. There are two ways to replay. One checks that each line parses in
// the mode of its block and types just the unindented lines; the other types all the lines as a
// loader would, so the result can be compared with the original record. For that comparison the
// fresh router must first get the same hardware and starting values, since the whole record is
// compared and not merely what the script sets.
class Replay_Test : public Command_Test {
protected:
    // A 2600 with every global setting the builder writes.
    void make_configured_router() {
        // The fields are written directly instead of typed, so the parse test depends on the
        // builder's output and not on the commands that normally set them.
        make_2600();
        Device_Record& d = device();
        // The secret is stored in its kept form, the same text the builder writes after "enable
        // secret 5".
        d.Enable_Secret = enable_secret::Kept_Text("Cisco");
        d.Enable_Password = "pass";
        d.User_Count = 2;
        d.User_Names[1] = "alice";
        d.User_Passwords[1] = "Secret1";
        d.User_Names[2] = "bob";
        d.User_Passwords[2] = "x";
        d.Ip_Host_Count = 2;
        d.Ip_Hosts[1] = {"branch", "10.0.0.1"};
        d.Ip_Hosts[2] = {"averyveryverylongremotehostname", "10.0.0.2"};
        d.Controller_T1 = kTrue;
        d.T1_Settings = {"esf", "b8zs", "1-24"};
        d.Ipx_Routing = kTrue;
        d.Ipx_Routing_Node = "000c.1234.5670";
    }

    std::string save_form() {
        // Saving from a copy leaves the router's console state alone, so a test can save between
        // typed lines.
        Device_Record copy = device();
        copy.Console_State = "SAVING";
        return global::Build_Running_Config(copy);
    }

    // Replays the text line by line in global configuration mode, as a
    // configuration file is loaded: "!" lines are comments, a line that
    // begins with a blank belongs to the block its header opened.
    void replay_expecting_every_line_to_parse(const std::string& script) {
        // Remembers the mode opened by the latest unindented line, because the indented lines
        // after it are checked in that mode.
        int16_t block_mode = global::Mode_Global_Config;
        std::size_t start = 0;
        int lines = 0;
        while (start < script.size()) {
            const std::size_t end = script.find("\r\n", start);
            // The line is not trimmed here: its leading blank decides whether it belongs to a
            // block or opens a new one.
            const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? script.size() : end + 2;
            if (text::trim_blanks(line).empty() || text::trim_blanks(line) == "!") continue;
            ++lines;
            if (line[0] == ' ') {
                // Block lines are checked but not typed, so this replay does not carry their
                // settings into the device. Tests that compare settings from inside a block use
                // the loader's way instead.
                EXPECT_TRUE(prepare_and_check(text::trim_blanks(line), block_mode))
                    << "mode " << block_mode << ": " << line;
                continue;
            }
            // An unindented line is a global one, so the mode left by the previous block is reset
            // before it is checked and typed.
            execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
            std::string typed = line;
            // The check gets the command without its "no", so "no cdp run" is checked as "cdp
            // run". The full line is still what is typed below.
            if (typed.compare(0, 3, "no ") == 0) typed = typed.substr(3);
            EXPECT_TRUE(prepare_and_check(typed, global::Mode_Global_Config)) << line;
            type_line(line);
            // Read after typing, since it is the typed header that moves the device into the
            // block's mode.
            block_mode = device().Cli_Mode;
            // The controller's own mode comes with the controller commands.
            if (block_mode == global::Mode_Global_Config && line.compare(0, 11, "controller ") == 0) {
                block_mode = global::Mode_Controller;
            }
        }
        // Guards against an empty script, which would otherwise pass without a single line being
        // checked.
        EXPECT_GT(lines, 0);
    }

    // As a configuration file is loaded: the interfaces are opened first,
    // then every line, trimmed, is typed from global configuration mode
    // ("!" lines are comments).
    void replay_as_the_loader_does(const std::string& script) {
        Device_Record& d = device();
        // This covers the physical interfaces. Logical ones such as loopbacks have their own count
        // and are created by the script's own lines.
        for (int slot = 1; slot <= d.Interface_Count; ++slot) {
            Interface_Record& port = d.Interfaces[slot];
            // Opened as "no shutdown" opens it: the line protocol is left to
            // the keepalives, which no replay may decide.
            port.Shutdown = kFalse;
            port.Status = "up";
        }
        execute_cmd::Set_Mode(d, global::Mode_Global_Config);
        std::size_t start = 0;
        while (start < script.size()) {
            const std::size_t end = script.find("\r\n", start);
            // Trimming removes the indentation, so here the block a line belongs to follows from
            // the mode the device is in. A header that failed to change the mode would send the
            // lines after it to the wrong place.
            const std::string line =
                text::trim_blanks(script.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? script.size() : end + 2;
            // Unlike the parsing replay, "no" lines and indented lines go through type_line like
            // the others and must be accepted.
            if (line.empty() || line == "!") continue;
            EXPECT_TRUE(type_line(line).accepted) << line;
        }
    }

    // The working copy equals the configured record, but for what belongs
    // to the console rather than to the configuration.
    // A fresh 2600 whose Serial0/0 is a clocking end, replayed from the
    // script: the same save form and the same configuration.
    void expect_replayed_from(const std::string& script, const Device_Record& configured) {
        make_2600();
        // The clocking end is a property of the cable and is set by hand on the configured router
        // too. It has to be in place before the replay reaches a "clock rate" line.
        device().Interfaces[2].Is_Dce = kTrue;
        // The configured router started from the same register value, and both records must start
        // alike for the comparison at the end to hold.
        device().Config_Register = "0X2102";
        replay_as_the_loader_does(script);
        // The text is compared first, then the record, which also catches differences that the
        // saved form does not show.
        EXPECT_EQ(save_form(), script);
        expect_same_configuration(configured);
    }

    void expect_same_configuration(const Device_Record& configured) {
        // The console fields are overwritten in a copy, so the device itself is not changed by
        // being compared. The two routers were typed at differently, and mode, output and history
        // would differ for that reason alone.
        Device_Record replayed = device();
        replayed.Console_State = configured.Console_State;
        replayed.Output_Text = configured.Output_Text;
        replayed.Output_Ready = configured.Output_Ready;
        replayed.Cli_Mode = configured.Cli_Mode;
        replayed.Prompt_Suffix = configured.Prompt_Suffix;
        replayed.Current_Interface = configured.Current_Interface;
        replayed.History = configured.History;
        EXPECT_TRUE(replayed == configured);
        // Comparing whole records does not tell where they differ, so this loop names the
        // interface. Logical interfaces follow the physical ones in the same array, hence the sum
        // of both counts.
        for (int slot = 1; slot <= configured.Interface_Count + configured.Logical_Interface_Count; ++slot) {
            EXPECT_TRUE(replayed.Interfaces[slot] == configured.Interfaces[slot]) << configured.Interfaces[slot].Interface_Name;
        }
    }
};

// Every configuration command, typed as a user would, on a 2600 whose
// Serial0/0 is a clocking end.
const char* const kConfiguredRouterLines[] = {
    "configure terminal",
    "hostname R1",
    "enable secret s3cret",
    "enable password plainpw",
    "username admin password userpw",
    "username bob password pw2",
    "ip host branch 10.0.0.2",
    "ip http server",
    "logging facility local7",
    "logging history warnings",
    "logging 10.0.0.9",
    "ntp master 3",
    "ntp authenticate",
    "ntp authentication-key 1 md5 keytext",
    "ntp trusted-key 1",
    "ntp server 10.0.0.5",
    "cdp holdtime 120",
    "cdp timer 30",
    "no cdp run",
    "no cdp advertise-v2",
    "config-register 0x2142",
    "ipx routing",
    "line con 0",
    "password conpw",
    "login",
    "line aux 0",
    "password auxpw",
    "login",
    "line vty 0 4",
    "password vtypw",
    "login",
    "interface loopback 0",
    "description loop back",
    "ip address 1.1.1.1 255.255.255.255",
    "interface fa0/0",
    "description LAN side",
    "ip address 10.1.1.1 255.255.255.0",
    "bandwidth 512",
    "ip access-group 10 in",
    "ip access-group 20 out",
    "ip summary-address rip 10.0.0.0 255.0.0.0",
    "ip summary-address eigrp 100 10.1.0.0 255.255.0.0",
    "ip router isis tag1",
    "ipx network 1a encapsulation sap",
    "no shutdown",
    "interface fa0/0.10",
    "encapsulation dot1q 10",
    "description VLAN ten",
    "ip address 10.2.2.1 255.255.255.0",
    "bandwidth 64",
    "ip access-group 30 out",
    "ipx network 2b",
    "shutdown",
    "interface serial 0/0",
    "description Link to R2",
    "ip address 10.0.0.1 255.255.255.252",
    "clock rate 64000",
    "encapsulation ppp",
    "bandwidth 128",
    "no cdp enable",
    "no shutdown",
    "end",
};

TEST_F(Replay_Test, ARouterSetByEveryCommandComesBackFromItsSavedForm) {
    make_2600();
    // Slot 2 is Serial0/0. It is made the clocking end because the list gives that interface a
    // clock rate.
    device().Interfaces[2].Is_Dce = kTrue;
    device().Config_Register = "0X2102";
    // The list begins with "configure terminal", which is typed from privileged mode.
    device().Cli_Mode = global::Mode_Privileged;
    for (const char* line : kConfiguredRouterLines) {
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    // Taken before anything is replayed, since expect_replayed_from builds a new router in place
    // of this one.
    const Device_Record configured = device();
    const std::string script = save_form();
    // Several of these strings join neighbouring lines to fix their order, such as the bandwidth
    // after the description. They also show spelling made uniform: "sap" is saved as "SAP" and
    // "fa0/0.10" as "FastEthernet0/0.10".
    for (const std::string& expected : std::vector<std::string>{
             "enable secret 5 " + enable_secret::Kept_Text("s3cret") + "\r\n",
             " ip access-group 10 in\r\n ip access-group 20 out\r\n",
          " ipx network 1a encapsulation SAP\r\n", "interface FastEthernet0/0.10\r\n description VLAN ten\r\n bandwidth 64\r\n",
          "ntp master 3\r\nntp authenticate\r\nntp authentication-key 1 md5 keytext\r\nntp trusted-key 1\r\n",
          "config-register 0x2142\r\nno scheduler allocate\r\n", " clock rate 64000\r\n",
          "no cdp advertise-v2\r\ncdp holdtime 120\r\ncdp timer 30\r\nno cdp run\r\n", " no cdp enable\r\n!\r\n"}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << script;
    }

    expect_replayed_from(script, configured);
}

// OSPF's cost follows the bandwidth unless one was typed; the save form
// writes only a typed cost and brings both back.
TEST_F(Replay_Test, OspfCostsFromBandwidthAndTypedComeBackFromTheSaveForm) {
    make_2600();
    device().Interfaces[2].Is_Dce = kTrue;
    device().Config_Register = "0X2102";
    device().Cli_Mode = global::Mode_Privileged;
    for (const char* line : {"configure terminal", "interface fa0/0", "ip address 10.1.1.1 255.255.255.0", "bandwidth 512",
                             "ip ospf priority 0", "no shutdown", "interface serial 0/0",
                             "ip address 10.0.0.1 255.255.255.252", "ip ospf cost 7", "bandwidth 64",
                             "ip ospf network point-to-point", "no shutdown", "interface loopback 0",
                             "ip address 10.9.9.9 255.255.255.0", "router ospf 1",
                             "network 10.0.0.0 0.255.255.255 area 0", "end"}) {
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    // 100000 / 512 is 195.3, and the fraction is dropped.
    EXPECT_EQ(device().Interfaces[1].Ospf_Cost, 195);  // 100 Mbit/s over 512 kbit/s
    // The typed cost stands although a bandwidth was typed after it; 64 kbit/s alone would have
    // given 100000 / 64 = 1562.
    EXPECT_EQ(device().Interfaces[2].Ospf_Cost, 7);
    const Device_Record configured = device();
    const std::string script = save_form();
    EXPECT_NE(script.find(" ip ospf cost 7\r\n"), std::string::npos) << script;
    EXPECT_NE(script.find(" ip ospf priority 0\r\n"), std::string::npos) << script;
    // A derived cost must stay out of the script, because on replay it would be read as a typed
    // one and no longer follow the bandwidth.
    EXPECT_EQ(script.find(" ip ospf cost 195"), std::string::npos) << script;
    // The loopback's own cost and priority are not written.
    EXPECT_EQ(script.find(" ip ospf cost 1\r\n"), std::string::npos) << script;
    // The search string runs from the header through the address to the start of an OSPF line, so
    // it can match nothing but the loopback's own block.
    EXPECT_EQ(script.find("interface Loopback0\r\n ip address 10.9.9.9 255.255.255.0\r\n ip ospf"), std::string::npos)
        << script;

    expect_replayed_from(script, configured);
}

// Covers the lines the builder writes when nothing has been configured, which any other saved form
// is likely to contain as well.
TEST_F(Replay_Test, EveryLineOfAFreshRoutersSaveFormParses) {
    make_2600();
    replay_expecting_every_line_to_parse(save_form());
}

TEST_F(Replay_Test, EveryGlobalLineOfAConfiguredRouterParses) {
    make_configured_router();
    const std::string script = save_form();
    // These two stop the test if the secret or the T1 line is absent from the script, since the
    // parse check would then pass without having seen them.
    ASSERT_NE(script.find("enable secret 5 " + enable_secret::Kept_Text("Cisco") + "\r\n"), std::string::npos);
    ASSERT_NE(script.find(" pri-group timeslots 1-24\r\n"), std::string::npos);
    // The script is replayed on a router without the settings, so its lines must parse without
    // help from what was configured before.
    make_2600();
    replay_expecting_every_line_to_parse(script);
}

TEST_F(Replay_Test, EnableSecretAndPasswordSurviveASaveAndReplay) {
    make_2600();
    device().Enable_Secret = enable_secret::Kept_Text("Cisco");
    device().Enable_Password = "pass";
    const std::string script = save_form();
    // The plain secret must not appear anywhere in the script, including in other lines.
    EXPECT_EQ(script.find("Cisco"), std::string::npos);
    make_2600();
    replay_expecting_every_line_to_parse(script);
    // The script holds the kept text after the 5, so the replay must store it as it stands.
    // Converting it a second time would give a different value.
    EXPECT_EQ(device().Enable_Secret, enable_secret::Kept_Text("Cisco"));
    EXPECT_EQ(device().Enable_Password, "pass");
    EXPECT_EQ(save_form(), script);
}

// Under "service password-encryption" every password is saved in its type-7
// form, and the saved form typed back gives the same passwords, and the
// same saved form, again.
TEST_F(Replay_Test, EncryptedPasswordsSurviveASaveAndReplay) {
    make_2600();
    device().Cli_Mode = global::Mode_Privileged;
    for (const char* line : {"configure terminal", "service password-encryption", "enable password pass",
                             "username alice password userpw", "line con 0", "password conpw", "line aux 0",
                             "password auxpw", "line vty 0 4", "password vtypw", "end"}) {
        // The passwords are typed in plain form after encryption is switched on, so the saved form
        // has to convert them itself.
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    const Device_Record configured = device();
    const std::string script = save_form();
    // Just the start of each line is checked, up to the 7, and not the encoded text. The leading
    // line end makes sure the service line does not begin with "no".
    for (const char* expected : {"\r\nservice password-encryption\r\n", "\r\nenable password 7 ",
                                 "\r\nusername alice password 7 ", "\r\n password 7 "}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << script;
    }
    // "pass" is searched together with its line end, because on its own it would be found inside
    // the word "password".
    for (const char* plain : {"pass\r\n", "userpw", "conpw", "auxpw", "vtypw", "no service password-encryption"}) {
        EXPECT_EQ(script.find(plain), std::string::npos) << plain << script;
    }
    make_2600();
    replay_as_the_loader_does(script);
    // The router keeps the passwords in plain form, so the replay has to turn the type-7 text back
    // before storing it.
    EXPECT_EQ(device().Enable_Password, "pass");
    EXPECT_EQ(device().User_Passwords[1], "userpw");
    EXPECT_EQ(device().Console_Password, "conpw");
    EXPECT_EQ(device().Aux_Password, "auxpw");
    EXPECT_EQ(device().Vty_Password, "vtypw");
    EXPECT_EQ(device().Password_Encryption, configured.Password_Encryption);
    EXPECT_EQ(save_form(), script);
}

// Every WAN command, typed as a user would, on a 2600 with a second serial
// interface, a BRI and a PRI module.
const char* const kWanRouterLines[] = {
    "configure terminal",
    "hostname R1",
    "isdn switch-type basic-ni",
    "username R2 password cisco",
    "dialer-list 1 protocol ip permit",
    "dialer-list 2 protocol ip list 101",
    "dialer-list 3 protocol ip deny",
    "controller t1 0/0",
    "framing esf",
    "linecode b8zs",
    "interface serial 0/0",
    "encapsulation frame-relay",
    "ip address 10.0.0.1 255.255.255.0",
    "frame-relay map ip 10.0.0.2 102 broadcast",
    "frame-relay map ip 10.0.0.3 103",
    "frame-relay map ip 10.0.0.4 104 ietf broadcast",
    "frame-relay lmi-type ansi",
    "no frame-relay inverse-arp",
    "no shutdown",
    "interface serial 0/0.1 point-to-point",
    "ip address 10.5.5.1 255.255.255.252",
    "frame-relay interface-dlci 110",
    "interface serial 0/1",
    "encapsulation ppp",
    "ppp authentication chap",
    "interface bri 0",
    "ip address 10.2.2.1 255.255.255.0",
    "isdn switch-type basic-ni",
    "isdn spid1 0155510000101",
    "isdn spid2 0155510000201",
    "dialer string 5552000",
    "dialer-group 1",
    "dialer idle-timeout 120",
    "dialer fast-idle 20",
    "dialer pool-member 1",
    "dialer map ip 10.2.2.2 name R2 broadcast 5552000",
    "dialer map ip 10.2.2.3 5553000",
    "dialer map ip 10.2.2.4 broadcast",
    "encapsulation ppp",
    "ppp authentication chap",
    "interface dialer 1",
    "ip address 10.3.3.1 255.255.255.0",
    "encapsulation ppp",
    "dialer pool 1",
    "dialer remote-name R3",
    "dialer string 5554000",
    "dialer-group 2",
    "ppp authentication pap",
    "end",
};

// Adds the ports and the controller that the WAN lines refer to and that no typed line creates.
// The router is built this way both before typing and before replaying, so the two records start
// out equal.
class Wan_Replay_Test : public Replay_Test {
protected:
    void make_wan_router() {
        make_2600();
        // With fa0/0 and Serial0/0 in slots 1 and 2, the added ports follow in order: Serial0/1 in
        // slot 3, Bri0 in slot 4 and its two channels in 5 and 6. Tests address them by these
        // numbers.
        add_port("Serial0/1", "SERIAL", "1", "", "HDLC", "HDLC");
        for (const char* name : {"Bri0", "Bri0:1", "Bri0:2"}) add_port(name, "BRI", "0", "", "HDLC", "HDLC");
        // Slots 2 and 3 are the two serial interfaces, which get the same starting LMI type.
        for (int slot = 2; slot <= 3; ++slot) device().Interfaces[slot].Lmi_Type = "CISCO";
        device().Controller_T1 = kTrue;
        device().Cli_Mode = global::Mode_Privileged;
        // Open as the loader opens them, B channels included.
        for (int slot = 1; slot <= device().Interface_Count; ++slot) {
            Interface_Record& port = device().Interfaces[slot];
            // Opened as "no shutdown" opens it: the line protocol is left to
            // the keepalives, which no replay may decide.
            port.Shutdown = kFalse;
            port.Status = "up";
        }
    }
};

TEST_F(Wan_Replay_Test, EveryWanLineComesBackFromTheSavedForm) {
    make_wan_router();
    for (const char* line : kWanRouterLines) {
        const Typed_Result typed = type_line(line);
        EXPECT_TRUE(typed.accepted) << line;
        // A line can be accepted and still answer with a complaint about its values, so the output
        // is checked as well.
        EXPECT_EQ(typed.output.find("Invalid"), std::string::npos) << line << typed.output;
    }
    const Device_Record configured = device();
    const std::string script = save_form();
    // The saved form has its own order and case: "name R2 broadcast 5552000" comes back as
    // "broadcast name r2 5552000". The replay therefore has to accept a different wording from the
    // one typed.
    for (const char* expected :
         {" frame-relay map ip 10.0.0.2 102 broadcast\r\n", " frame-relay lmi-type ansi\r\n",
          " no frame-relay inverse-arp\r\n", " frame-relay interface-dlci 110\r\n",
          " dialer map ip 10.2.2.2 broadcast name r2 5552000\r\n", "dialer-list 2 protocol ip list 101\r\n",
          "isdn switch-type basic-ni\r\n", " framing esf\r\n linecode b8zs\r\n", " ppp authentication pap\r\n"}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << script;
    }

    // The shared helper is not used here because it builds a plain 2600, which lacks the second
    // serial port and the BRI.
    make_wan_router();
    replay_as_the_loader_does(script);
    EXPECT_EQ(save_form(), script);
    // Includes the slot-by-slot comparison, which covers the subinterface and the dialer interface
    // as well as the ports.
    expect_same_configuration(configured);
}

// A PRI group adds channel blocks such as Serial0/0:23 to the saved text, each an interface header
// followed by settings. If such a header did not take effect on replay, the lines below it would
// act on whichever interface was open before.
TEST_F(Wan_Replay_Test, ThePriChannelBlocksChangeNothingOnReplay) {
    make_wan_router();
    for (const char* line : {"configure terminal", "interface bri 0", "ip address 10.2.2.1 255.255.255.0",
                             "controller t1 0/0", "pri-group timeslots 1-24", "end"})
        EXPECT_TRUE(type_line(line).accepted) << line;
    const std::string script = save_form();
    // Without this block in the script the test would prove nothing, so its absence stops the
    // test.
    ASSERT_NE(script.find("interface Serial0/0:23\r\n no ip address\r\n"), std::string::npos) << script;
    make_wan_router();
    replay_as_the_loader_does(script);
    // Slot 4 is Bri0. Its address must survive the "no ip address" lines of the channel blocks.
    EXPECT_EQ(device().Interfaces[4].Ip_Address, "10.2.2.1");
    EXPECT_EQ(device().Pri_Group, kTrue);
    EXPECT_EQ(save_form(), script);
}

}  // namespace
}  // namespace show_test

namespace show_test {
namespace {

// The IS-IS block with its titles and levels, and an interface's circuit
// type, come back to the same record.
TEST_F(Replay_Test, IsisTitlesAndLevelsComeBackFromTheSavedForm) {
    make_2600();
    device().Cli_Mode = global::Mode_Privileged;
    for (const char* line : {"configure terminal", "router isis", "net 49.0001.0000.0000.0001.00",
                             "net 49.0002.0000.0000.0001.00", "is-type level-1", "exit", "interface fa0/0",
                             "ip address 10.1.1.1 255.255.255.0", "ip router isis", "isis circuit-type level-2-only",
                             "interface serial 0/0", "isis circuit-type level-1", "interface loopback 0",
                             "ip address 1.1.1.1 255.255.255.255", "ip router isis", "end"}) {
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    const Device_Record configured = device();
    // These stop the test if typing did not give the expected record, since a faithful replay of a
    // wrong record would still pass.
    ASSERT_EQ(configured.Routing.Isis_Net_Count, 2);
    const int slots = configured.Interface_Count + configured.Logical_Interface_Count;
    // The loopback was created last, so it sits in the highest slot in use, after the physical
    // interfaces.
    ASSERT_EQ(configured.Interfaces[slots].Media, "LOOPBACK");
    ASSERT_NE(configured.Interfaces[slots].Ip_Router_Isis, 0);
    ASSERT_EQ(configured.Interfaces[1].Isis_Circuit_Type, Routing_Record::kIsisLevel2Only);
    const std::string script = save_form();
    EXPECT_NE(script.find("router isis\r\n net 49.0001.0000.0000.0001.00\r\n net 49.0002.0000.0000.0001.00\r\n"
                          " is-type level-1\r\n"),
              std::string::npos)
        << script;
    // The blank after "isis" stands where a tag would follow; none was typed. The replay trims it
    // away before the line is typed.
    EXPECT_NE(script.find(" ip router isis \r\n isis circuit-type level-2-only\r\n"), std::string::npos) << script;
    // A circuit type is kept without ip router isis; a loopback runs IS-IS.
    EXPECT_NE(script.find("interface Serial0/0\r\n no ip address\r\n isis circuit-type level-1\r\n"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("interface Loopback0\r\n ip address 1.1.1.1 255.255.255.255\r\n ip router isis \r\n"),
              std::string::npos)
        << script;
    make_2600();
    replay_as_the_loader_does(script);
    EXPECT_EQ(save_form(), script);
    // The routing record is compared as a whole, which covers both titles and the level. The
    // interface fields are kept elsewhere and are compared slot by slot below.
    EXPECT_TRUE(device().Routing == configured.Routing);
    // Stops here if the loopback was not created again, because the loop runs over the configured
    // router's slots.
    ASSERT_EQ(device().Logical_Interface_Count, configured.Logical_Interface_Count);
    for (int slot = 1; slot <= slots; ++slot) {
        const Interface_Record& port = device().Interfaces[slot];
        EXPECT_EQ(port.Ip_Router_Isis, configured.Interfaces[slot].Ip_Router_Isis) << slot;
        EXPECT_EQ(port.Isis_Tag, configured.Interfaces[slot].Isis_Tag) << slot;
        EXPECT_EQ(port.Isis_Circuit_Type, configured.Interfaces[slot].Isis_Circuit_Type) << slot;
    }
}

}  // namespace
}  // namespace show_test

namespace show_test {
namespace {

// The BGP block with its networks, neighbours (one without an AS) and
// synchronization comes back to the same record.
TEST_F(Replay_Test, BgpNeighboursNetworksAndSynchronizationComeBackFromTheSavedForm) {
    make_2600();
    device().Cli_Mode = global::Mode_Privileged;
    for (const char* line : {"configure terminal", "router bgp 100", "network 10.1.1.0 mask 255.255.255.0",
                             "network 172.16.5.0", "neighbor 10.0.0.2 remote-as 200", "neighbor 10.0.0.3",
                             "synchronization", "end"}) {
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    const Device_Record configured = device();
    // The neighbour typed without an AS counts too, so both must be in the record before the round
    // trip means anything.
    ASSERT_EQ(configured.Routing.Bgp_Neighbor_Count, 2);
    ASSERT_EQ(configured.Routing.Bgp_Network_Count, 2);
    const std::string script = save_form();
    EXPECT_NE(script.find("!\r\nrouter bgp 100\r\n synchronization\r\n network 10.1.1.0 mask 255.255.255.0\r\n"
                          " network 172.16.0.0 mask 255.255.0.0\r\n neighbor 10.0.0.2 remote-as 200\r\n"
                          " neighbor 10.0.0.3 remote-as \r\n!\r\n"),
              std::string::npos)
        << script;
    // This parse check runs on the router that is already configured. What it types there is
    // discarded by the make_2600 that follows, so the full replay starts clean.
    replay_expecting_every_line_to_parse(script);
    make_2600();
    replay_as_the_loader_does(script);
    EXPECT_EQ(save_form(), script);
    // An equal routing record shows that "remote-as" without a number leaves the AS empty, as it
    // was after the short form was typed.
    EXPECT_TRUE(device().Routing == configured.Routing);
    EXPECT_EQ(device().Bgp_Synchronization, kTrue);

    // Without synchronization the block says so, and the line comes back.
    for (const char* line : {"configure terminal", "router bgp 100", "no synchronization"}) {
        EXPECT_TRUE(type_line(line).accepted) << line;
    }
    // Saved while still in the BGP block, without typing "end". The text is expected to depend on
    // the settings and not on the mode.
    const std::string unsynchronized = save_form();
    EXPECT_NE(unsynchronized.find("router bgp 100\r\n no synchronization\r\n network "), std::string::npos)
        << unsynchronized;
    make_2600();
    // Set to the opposite value first, so that the check below passes only if the "no
    // synchronization" line is carried out and not because of a default.
    device().Bgp_Synchronization = kTrue;
    replay_as_the_loader_does(unsynchronized);
    EXPECT_EQ(device().Bgp_Synchronization, kFalse);
    EXPECT_EQ(save_form(), unsynchronized);
}

}  // namespace
}  // namespace show_test
