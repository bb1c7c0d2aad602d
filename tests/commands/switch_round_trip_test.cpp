// What a switch saves comes back exactly: a wide configuration typed at each
// switch kind's console is saved, a few unsaved changes follow, and the
// reload (or the overwrite load of the saved file) must give back the saved
// text and nothing else; the saved file loaded into a fresh switch through
// the file menu gives the same; further save-and-reload rounds change
// nothing; what a switch shows, typed back into a factory one, is taken
// whole and shown again the same. One data table per kind: a new command family is one line more.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/safe_path.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/show/cat_displays.h"
#include "simulator/show/running_config.h"
#include "simulator/show/switch1900_displays.h"
#include "tests/commands/config_files_fixture.h"
#include "tests/commands/round_trip_fixture.h"

namespace commands_test {
namespace {

using platform::MessageResult;

// The lines typed from the privileged prompt, one command each.
using Typed_Lines = std::vector<std::string>;

const Typed_Lines k2950Configuration = {
    "configure terminal",
    "hostname Access1",
    "enable secret Sekr1t",
    "enable password Plain1",
    "username admin password Adm1n",
    "service password-encryption",
    "ip name-server 10.5.5.9",
    "ip host server1 10.5.5.20",
    "ip default-gateway 10.5.5.1",
    "ip http server",
    "no cdp advertise-v2",
    "cdp holdtime 200",
    "cdp timer 30",
    "vtp domain Lab",
    "vtp mode transparent",
    "vtp pruning",
    "vlan 10 name Sales",
    "vlan 20",
    "interface vlan 1",
    "ip address 10.5.5.2 255.255.255.0",
    "no shutdown",
    "exit",
    "interface fastethernet 0/2",
    "description Uplink to core",
    "switchport mode trunk",
    "switchport trunk encapsulation dot1q",
    "speed 100",
    "duplex full",
    "no cdp enable",
    "exit",
    "interface fastethernet 0/3",
    "switchport access vlan 10",
    "switchport mode access",
    "switchport port-security",
    "switchport port-security maximum 5",
    "exit",
    "interface fastethernet 0/4",
    "switchport access vlan 20",
    "shutdown",
    "exit",
    "interface fastethernet 0/5",
    "switchport access vlan 30",
    "exit",
    "mac-address-table static 0000.1111.2222 vlan 1 interface fastethernet 0/7",
    "mac-address-table static 0000.aaaa.bbbb vlan 10 interface fastethernet 0/1",
    "vtp password VtpPw",
    "banner motd #",
    "Authorised staff only",
    "#",
    "line con 0",
    "password Con1",
    "login",
    "exit",
    "line vty 0 15",
    "password Vty1",
    "login",
    "exit",
    "end",
    "vlan database",
    "vlan 40 name Eng",
    "vlan 10 name Sales",
    "exit",
};

// The 3550 takes every 2950 family, and routes.
Typed_Lines configuration_3550() {
    Typed_Lines lines = k2950Configuration;
    const Typed_Lines routed = {
        "configure terminal",
        "ip routing",
        "ip route 192.168.9.0 255.255.255.0 10.5.5.254",
        "ip route 192.168.8.0 255.255.255.0 10.5.5.253 5",
        "interface fastethernet 0/9",
        "no switchport",
        "ip address 10.9.9.1 255.255.255.0",
        "exit",
        "interface vlan 10",
        "ip address 10.10.10.1 255.255.255.0",
        "no shutdown",
        "end",
    };
    lines.insert(lines.end(), routed.begin(), routed.end());
    return lines;
}

// Typed after the save: none of it may survive the reload.
const Typed_Lines kIosUnsaved = {
    "configure terminal",
    "hostname Changed",
    "ip default-gateway 10.5.5.99",
    "vlan 99 name Unsaved",
    "vtp domain Other",
    "interface fastethernet 0/8",
    "switchport access vlan 10",
    "switchport mode trunk",
    "description unsaved",
    "exit",
    "interface vlan 1",
    "ip address 10.6.6.6 255.255.255.0",
    "exit",
    "no cdp run",
    "end",
};

const Typed_Lines k1912Configuration = {
    "configure terminal",
    "hostname Floor2",
    "enable secret level 15 Sekr1t",
    "enable password level 15 Plain1",
    "ip address 10.7.7.2 255.255.255.0",
    "ip default-gateway 10.7.7.1",
    "ip domain-name lab.local",
    "ip name-server 10.7.7.9",
    "ip name-server 10.7.7.10",
    "vtp domain Lab",
    "vtp transparent",
    "vtp pruning enable",
    "vtp password VtpPw",
    "vtp trap enable",
    "vlan 10 name Sales",
    "vlan 20",
    "mac-address-table permanent 0000.1111.2222 ethernet 0/5",
    "mac-address-table restricted static 0000.3333.4444 ethernet 0/6",
    "interface ethernet 0/2",
    "description Printer",
    "duplex full",
    "vlan-membership static 10",
    "exit",
    "interface ethernet 0/3",
    "vlan-membership static 20",
    "port secure",
    "port secure max-mac-count 5",
    "shutdown",
    "exit",
    "interface fastethernet 0/26",
    "trunk on",
    "exit",
    "interface fastethernet 0/27",
    "trunk desirable",
    "exit",
    "banner motd #",
    "Floor two switch",
    "#",
    "line console",
    "password Con1",
    "exit",
    "end",
};

const Typed_Lines k1912Unsaved = {
    "configure terminal", "hostname Changed", "vlan 99 name Unsaved", "interface ethernet 0/5",
    "vlan-membership static 10", "exit", "ip default-gateway 10.7.7.99", "end",
};

// The 5002's set commands, typed at its privileged level.
const Typed_Lines k5002Configuration = {
    "set system name CAT5",
    "set banner motd #Core switch; staff only#",
    "set interface sc0 10.8.8.2 255.255.255.0",
    "set interface sc0 down",
    "set interface sl0 10.9.9.1 10.9.9.2",
    "set vtp domain LabCore",
    "set vtp passwd VtpWord",
    "set vtp mode Server",
    "set vtp v2 enable",
    "set vtp pruning enable",
    "set vlan 5 name Sales",
    "set vlan 20",
    "set vlan 5 2/3",
    "set vlan 20 2/4",
    "set vlan 20 2/5",
    "clear trunk 2/6 11-1005",
    "set trunk 2/6 on",
    "set trunk 2/7 on",
    "set trunk 2/7 dot1q",
    "clear trunk 1/2 100-1005",
    "set port name 2/3 Sales desk",
    "set port duplex 2/4 half",
    "set port speed 2/4 10",
    "set port security 2/5 enable",
    "set port membership 2/5 dynamic",
    "set port disable 2/8",
    "set spantree priority 8192",
    "set spantree portcost 2/3 50",
    "set spantree portpri 2/4 20",
    "set trunk 1/1 on",
    "set trunk 1/1 dot1q",
    "clear trunk 1/1 50-60",
    "clear trunk 2/9 20-1005",
    "set trunk 2/9 30-40",
    "set interface sc0 5",
    "clear trunk 2/10 2-1005",
    "set trunk 2/10 desirable isl 1-20",
    "set vlan 5 2/11-12",
    "set trunk 2/12 off",
};

const Typed_Lines k5002Unsaved = {
    "set system name Changed", "set vlan 99 name Unsaved", "set vlan 5 2/9", "clear trunk 2/10 5-1005",
    "set trunk 2/11 on",       "set vtp mode transparent",
};

class Switch_Round_Trip_Test : public Config_Files_Test {
protected:
    static void type_lines(frmDocument& window, const Typed_Lines& lines) {
        for (const std::string& line : lines) {
            typed(window, line + "\n");
            // A long reply pauses at "--More--": a blank pages on.
            for (int page = 0; page < 100 && window.Record.Paused == kTrue; ++page) typed(window, " ");
        }
    }

    // From the user prompt after a reload back to the privileged one.
    static void enable(frmDocument& window, const std::string& secret) {
        typed(window, "enable\n");
        if (window.Record.Hostname + window.Record.Prompt_Suffix != window.txtin().Text || window.Record.Cli_Mode < 3) {
            typed(window, secret + "\n");
        }
    }

    std::filesystem::path file(const std::string& name) const { return home() / (name + ".rtr"); }

    // A factory switch of the model at the prompt its saved form is typed
    // at: the 1912's global configuration mode, the 5002's privileged level.
    frmDocument& factory_switch_at_typing_prompt(const std::string& model) {
        if (model == "5002") return enabled_5002();
        frmDocument& sw = woken(model);
        typed(sw, "enable\nconfigure terminal\n");
        return sw;
    }

    // Types the text line by line, as a student pastes it; the lines the
    // switch answers with a refusal, each with what it answered.
    static std::vector<std::string> refused_lines(frmDocument& window, const std::string& text) {
        static const char* const kRefusals[] = {"% Invalid input",  "Incomplete command", "% Ambiguous command",
                                                "Unknown command",  "Usage:",             "Cannot add/modify",
                                                "TYPO",             "does not exist",     "Duplicate VLAN",
                                                "Error:"};
        std::vector<std::string> refused;
        for (const std::string& line : text::split_lines(text)) {
            // The heading the 1912 writes above its configuration is no
            // command; comment lines are typed like any other.
            const std::string trimmed = text::trim_blanks(line);
            if (trimmed == "Building configuration..." || trimmed == "Current configuration:") continue;
            std::string shown = typed(window, line + "\n");
            for (int page = 0; page < 100 && window.Record.Paused == kTrue; ++page) shown += typed(window, " ");
            for (const char* refusal : kRefusals) {
                if (!holds(shown, refusal)) continue;
                refused.push_back(line + " answered " + shown);
                break;
            }
        }
        return refused;
    }

    // What the switch shows of its configuration: the 1912's running
    // configuration, the 5002's "show config".
    static std::string shown_configuration(const Device_Record& record) {
        if (record.Device_Type == "Switch5000") return Cat_Commands::Show_Cat_Config(record);
        return Switch_commands::Build_Switch_Running_Config(record);
    }
};

// 2950 and 3550: "write memory", unsaved changes, "reload" answered No.
TEST_F(Switch_Round_Trip_Test, IosSwitchesComeBackFromTheirSavedConfigurationExactly) {
    struct Case {
        std::string model;
        Typed_Lines configuration;
    };
    const Case cases[] = {{"2950", k2950Configuration}, {"3550", configuration_3550()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        frmDocument& sw = woken(c.model);
        typed(sw, "enable\n");
        type_lines(sw, c.configuration);
        typed(sw, "write memory\n");
        const std::string saved = sw.Record.Startup_Config;
        ASSERT_EQ(global::Build_Running_Config(sw.Record), saved);
        EXPECT_TRUE(holds(printed_for(sw, "show startup-config\n"),
                          "Current configuration : " + std::to_string(saved.size()) + " bytes\r\n"));
        for (const char* part : {"hostname Access1", "ip default-gateway 10.5.5.1", "interface Vlan 1",
                                 "vlan 10 name Sales", "vlan 40 name Eng", "switchport access vlan 30",
                                 "\r\nmac-address-table static 0000.aaaa.bbbb vlan 10 interface FastEthernet0/1\r\n",
                                 "\r\nmac-address-table static 0000.1111.2222 vlan 1 interface FastEthernet0/7\r\n",
                                 "\r\n vtp password VtpPw\r\n vtp pruning enable\r\n",
                                 "\r\n switchport port-security\r\n switchport port-security maximum 5\r\n",
                                 "\r\nservice password-encryption\r\n", "\r\nenable password 7 "}) {
            EXPECT_TRUE(holds(saved, part)) << part;
        }
        EXPECT_FALSE(holds(saved, "0.0.0.0 0.0.0.0 0.0.0.0"));
        EXPECT_FALSE(holds(saved, "Vlan0001"));
        if (c.model == "3550") {
            EXPECT_TRUE(holds(saved, "interface FastEthernet0/9\r\n no switchport\r\n switchport mode dynamic desirable\r\n"
                                     " ip address 10.9.9.1 255.255.255.0\r\n"));
        }

        // What it shows, typed back into a factory switch, is taken whole
        // and shown again the same.
        {
            SCOPED_TRACE("typed back");
            const std::string shown = shown_running_config(sw);
            frmDocument& factory = woken(c.model);
            typed(factory, "enable\n");
            for (const std::string& refusal : typed_back_refusals(factory, shown, "configure terminal\n")) {
                ADD_FAILURE() << "refused " << refusal;
            }
            EXPECT_EQ(shown_running_config(factory), shown);
            // The secret line shown gave the same secret.
            typed(factory, "disable\n");
            enable(factory, "Sekr1t");
            EXPECT_EQ(factory.txtin().Text, "Access1#");
        }

        type_lines(sw, kIosUnsaved);
        ASSERT_NE(global::Build_Running_Config(sw.Record), saved);
    
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            boxes.queue_answer(MessageResult::No);
            typed(sw, "reload\n");
            // The console line has a login: the switch waits for Return and
            // asks its password.
            EXPECT_EQ(sw.Record.Console_State, "WAITING-FOR-A-RETURN");
            EXPECT_EQ(global::Build_Running_Config(sw.Record), saved);
            EXPECT_EQ(sw.Record.Startup_Config, saved);
            typed(sw, "\n");
            ASSERT_EQ(sw.txtin().Text, "Password:");
            typed(sw, "Con1\n");
            ASSERT_EQ(sw.txtin().Text, "Access1>");
            enable(sw, "Sekr1t");
            ASSERT_EQ(sw.txtin().Text, "Access1#");
            typed(sw, "write memory\n");
        }

        // The file menu's save of the reloaded switch, loaded into a fresh
        // one and over a changed one, gives the saved configuration.
        ASSERT_TRUE(config_files::SaveRouterConfig(sw, file(c.model + "b")));
        frmDocument& fresh = woken(c.model);
        ASSERT_TRUE(
            config_files::LoadRouterConfigFromFile(fresh, file(c.model + "b"), false, config_files::Start::Merge));
        EXPECT_EQ(global::Build_Running_Config(fresh.Record), saved);
        frmDocument& other = woken(c.model);
        type_lines(other, {"enable", "configure terminal", "hostname Gone", "vlan 77", "end"});
        ASSERT_TRUE(
            config_files::LoadRouterConfigFromFile(other, file(c.model + "b"), true, config_files::Start::Boot));
        EXPECT_EQ(global::Build_Running_Config(other.Record), saved);
    }
}

// The 1912 keeps every change as it is made; its saved file is what a load
// overwrites a changed switch with, and what a fresh one takes.
TEST_F(Switch_Round_Trip_Test, The1912ComesBackFromItsSavedFileExactly) {
    frmDocument& sw = woken("1912");
    typed(sw, "enable\n");
    type_lines(sw, k1912Configuration);
    ASSERT_TRUE(config_files::SaveRouterConfig(sw, file("floor2")));
    const std::string saved = config_files::Save_Form_Text(sw.Record);
    const std::string shown = Switch_commands::Build_Switch_Running_Config(sw.Record);
    for (const char* part : {"hostname Floor2", "vlan 10 name Sales", "vlan-membership static 20", "trunk On",
                             "ip default-gateway 10.7.7.1", "\r\nvtp trap enable\r\nvtp password VtpPw\r\n",
                             "\r\nmac-address-table permanent 0000.1111.2222 Ethernet0/5\r\n"
                             "mac-address-table restricted static 0000.3333.4444 Ethernet0/6\r\n",
                             "interface FastEthernet0/27\r\n\r\n!\r\n!\r\n  trunk Desirable\r\n",
                             "  port secure\r\n  port secure max-mac-count 5\r\n"}) {
        EXPECT_TRUE(holds(saved, part)) << part;
    }

    type_lines(sw, k1912Unsaved);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(config_files::LoadRouterConfigFromFile(sw, file("floor2"), true, config_files::Start::Boot));
        EXPECT_EQ(config_files::Save_Form_Text(sw.Record), saved);
        EXPECT_EQ(Switch_commands::Build_Switch_Running_Config(sw.Record), shown);
        ASSERT_TRUE(config_files::SaveRouterConfig(sw, file("floor2")));
    }

    frmDocument& fresh = woken("1912");
    ASSERT_TRUE(config_files::LoadRouterConfigFromFile(fresh, file("floor2"), false, config_files::Start::Merge));
    EXPECT_EQ(config_files::Save_Form_Text(fresh.Record), saved);
    EXPECT_EQ(Switch_commands::Build_Switch_Running_Config(fresh.Record), shown);
}

// The 5002 has no reload of its own: its saved set commands are what an
// overwrite load replays, and what a fresh one takes.
TEST_F(Switch_Round_Trip_Test, The5002ComesBackFromItsSavedSetCommandsExactly) {
    frmDocument& sw = enabled_5002();
    type_lines(sw, k5002Configuration);
    ASSERT_TRUE(config_files::SaveRouterConfig(sw, file("core5")));
    const std::string saved = config_files::Save_Form_Text(sw.Record);
    const std::string shown = Cat_Commands::Show_Cat_Config(sw.Record);
    for (const char* part : {"set vtp mode Server", "set vlan 5 2/3", "set vlan 20 2/5",
                             "set vlan 20 name VLAN0020 type ethernet", "set vlan 5 name Sales type ethernet"}) {
        EXPECT_TRUE(holds(saved, part)) << part;
    }

    type_lines(sw, k5002Unsaved);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(config_files::LoadRouterConfigFromFile(sw, file("core5"), true, config_files::Start::Boot));
        EXPECT_EQ(config_files::Save_Form_Text(sw.Record), saved);
        EXPECT_EQ(Cat_Commands::Show_Cat_Config(sw.Record), shown);
        EXPECT_EQ(sw.Record.Interfaces[7].Vlan, "20");
        ASSERT_TRUE(config_files::SaveRouterConfig(sw, file("core5")));
    }
    EXPECT_EQ(sw.Record.Interfaces[8].Trunk_Allowed_Vlans, "1-10");
    // Trunk states come back as they were: 2/7 on, 2/12 off, 2/1 as the
    // switch made it (auto).
    EXPECT_EQ(sw.Record.Interfaces[9].Trunk_Mode, "on");
    EXPECT_EQ(sw.Record.Interfaces[14].Trunk_Mode, "Off");
    EXPECT_EQ(sw.Record.Interfaces[3].Trunk_Mode, "auto");
    EXPECT_EQ(sw.Record.Interfaces[2].Trunk_Allowed_Vlans, "1-99");

    frmDocument& fresh = enabled_5002();
    ASSERT_TRUE(config_files::LoadRouterConfigFromFile(fresh, file("core5"), false, config_files::Start::Merge));
    EXPECT_EQ(config_files::Save_Form_Text(fresh.Record), saved);
    EXPECT_EQ(Cat_Commands::Show_Cat_Config(fresh.Record), shown);
}

// The saved form typed back line by line into a factory switch of the same
// model, as a student pastes it, is taken without one refusal and makes the
// same switch: the same saved form and the same shown configuration.
TEST_F(Switch_Round_Trip_Test, TheSavedFormTypedBackMakesTheSameSwitch) {
    struct Case {
        std::string model;
        Typed_Lines configuration;
        // Lines the saved form must hold: settings once lost or changed.
        std::vector<std::string> saved_lines;
        // The prompt the factory switch shows after the last typed line.
        std::string prompt;
    };
    const Case cases[] = {
        {"1912",
         k1912Configuration,
         {"ip name-server 10.7.7.9", "ip name-server 10.7.7.10", "banner motd ^C", "hostname Floor2"},
         "Floor2#"},
        {"5002",
         k5002Configuration,
         {"set prompt CAT5>", "set system name CAT5", "set banner motd ^CCore switch; staff only^C",
          "set interface sl0 10.9.9.1 10.9.9.2", "set vtp domain LabCore", "set vtp passwd VtpWord",
          "set interface sc0 5", "set trunk 1/1 on dot1q", "clear trunk 1/1 50-60", "set port name 2/3 Sales desk",
          "set port duplex 2/4 half", "set port speed 2/4 10", "set port security 2/5 enable",
          "set port membership 2/5 dynamic", "set port disable 2/8", "set spantree portcost 2/3 50",
          "set spantree portpri 2/4 20", "clear trunk 2/9 20-29,41-1005", "set spantree priority 8192",
          "clear trunk 2/10 21-1005", "set trunk 2/10 desirable isl", "set vlan 5 2/11", "set vlan 5 2/12",
          "set trunk 2/12 off"},
         "CAT5> (enable) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        frmDocument& sw = c.model == "5002" ? enabled_5002() : woken(c.model);
        if (c.model != "5002") typed(sw, "enable\n");
        type_lines(sw, c.configuration);
        const std::string saved = config_files::Save_Form_Text(sw.Record);
        for (const std::string& part : c.saved_lines) EXPECT_TRUE(holds(saved, "\r\n" + part)) << part << saved;

        frmDocument& fresh = factory_switch_at_typing_prompt(c.model);
        EXPECT_EQ(refused_lines(fresh, saved), std::vector<std::string>{});
        EXPECT_EQ(config_files::Save_Form_Text(fresh.Record), saved);
        EXPECT_EQ(shown_configuration(fresh.Record), shown_configuration(sw.Record));
        EXPECT_EQ(fresh.txtin().Text, c.prompt);

        // Typed back once more over the switch it made, nothing doubles.
        if (c.model == "5002") {
            EXPECT_EQ(refused_lines(fresh, saved), std::vector<std::string>{});
            EXPECT_EQ(config_files::Save_Form_Text(fresh.Record), saved);
        }
    }
}

// The 1912's running configuration as "show running-config" shows it, names
// in double quotes, typed back makes the same switch too, its enable secret
// included.
TEST_F(Switch_Round_Trip_Test, The1912ShownConfigurationTypedBackMakesTheSameSwitch) {
    frmDocument& sw = woken("1912");
    typed(sw, "enable\n");
    type_lines(sw, k1912Configuration);
    const std::string shown = shown_configuration(sw.Record);
    EXPECT_TRUE(holds(shown, "hostname \"Floor2\"")) << shown;

    frmDocument& fresh = factory_switch_at_typing_prompt("1912");
    EXPECT_EQ(refused_lines(fresh, shown), std::vector<std::string>{});
    EXPECT_EQ(shown_configuration(fresh.Record), shown);
    EXPECT_EQ(fresh.Record.Hostname, "Floor2");
    EXPECT_EQ(fresh.Record.Switch_Settings.Vtp_Domain, "Lab");
    EXPECT_EQ(fresh.Record.Enable_Password, "Plain1");
    EXPECT_FALSE(holds(shown, "Sekr1t"));
    typed(fresh, "end\ndisable\nenable\nSekr1t\n");
    EXPECT_EQ(fresh.Record.Cli_Mode, global::Mode_Privileged);
}

// The 5002 has no save command: it keeps each set command as it is typed,
// so a reload with nothing saved brings back everything it had, passwords
// included, again and again.
TEST_F(Switch_Round_Trip_Test, The5002KeepsEverySettingAcrossAReloadWithoutASave) {
    frmDocument& sw = enabled_5002();
    // A new switch comes back as new.
    const std::string factory = config_files::Save_Form_Text(sw.Record);
    boxes.queue_answer(MessageResult::No);
    typed(sw, "reload\nenable\n\n");
    EXPECT_EQ(config_files::Save_Form_Text(sw.Record), factory);
    ASSERT_EQ(sw.txtin().Text, "Console> (enable) ");

    type_lines(sw, k5002Configuration);
    // The enable password's dialogue: old (none), new, retyped.
    typed(sw, "set enablepass\n\nEn5pass\nEn5pass\n");
    const std::string saved = config_files::Save_Form_Text(sw.Record);
    const std::string shown = Cat_Commands::Show_Cat_Config(sw.Record);
    // The save commands stay refused and save nothing.
    const std::string kept = sw.Record.Startup_Config;
    for (const char* refused : {"copy running-config startup-config", "write memory", "copy config flash"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(holds(typed(sw, std::string(refused) + "\n"), "[OK]"));
        EXPECT_EQ(sw.Record.Startup_Config, kept);
    }
    const MessageResult answers[] = {MessageResult::No, MessageResult::Yes, MessageResult::No};
    for (const MessageResult answer : answers) {
        SCOPED_TRACE(answer == MessageResult::Yes ? "Yes" : "No");
        boxes.queue_answer(answer);
        typed(sw, "reload\n");
        EXPECT_EQ(sw.txtin().Text, "CAT5>");
        EXPECT_EQ(config_files::Save_Form_Text(sw.Record), saved);
        EXPECT_EQ(Cat_Commands::Show_Cat_Config(sw.Record), shown);
        EXPECT_EQ(sw.Record.Banner_Motd, "Core switch; staff only");
        typed(sw, "enable\nEn5pass\n");
        ASSERT_EQ(sw.txtin().Text, "CAT5> (enable) ");
    }
}

// The command table declares every line these tables type where it is
// typed: none is answered with the caret or "Unknown command" (the command
// agreement test holds the table to the executors for every declared path).
TEST_F(Switch_Round_Trip_Test, EveryTypedLineIsDeclaredWhereItIsTyped) {
    struct Case {
        std::string model;
        Typed_Lines configuration;
        Typed_Lines unsaved;
    };
    const Case cases[] = {{"2950", k2950Configuration, kIosUnsaved},
                          {"3550", configuration_3550(), kIosUnsaved},
                          {"1912", k1912Configuration, k1912Unsaved},
                          {"5002", k5002Configuration, k5002Unsaved}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const bool cat = c.model == "5002";
        frmDocument& sw = cat ? enabled_5002() : woken(c.model);
        if (!cat) typed(sw, "enable\n");
        for (const Typed_Lines* lines : {&c.configuration, &c.unsaved}) {
            for (const std::string& line : *lines) {
                std::string shown = typed(sw, line + "\n");
                for (int page = 0; page < 100 && sw.Record.Paused == kTrue; ++page) shown += typed(sw, " ");
                EXPECT_FALSE(holds(shown, "% Invalid input")) << line << shown;
                EXPECT_FALSE(holds(shown, "Unknown command")) << line << shown;
            }
        }
    }
}

}  // namespace
}  // namespace commands_test
