#pragma once
// The save-and-replay round trip of one device kind, for every kind alike:
// a wide configuration is typed, saved, a few unsaved changes follow, and
// the device is reloaded; what it runs must then be the saved text exactly.
// The saved file is loaded into a fresh device of the kind through the File
// menu, which must run the same text, and two more save-and-reload rounds
// must change nothing. The text shown, typed back line by line into a
// factory device of the kind, must be taken whole and shown again the same.
//
// A kind is one Round_Trip_Kind: how the device is built, the lines typed in
// global configuration mode (one command family more is one line more), the
// unsaved lines, and how the kind saves, reloads and shows its running
// configuration when it differs from a router's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/safe_path.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_menus.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/shell/strovan_shell.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {

class Round_Trip_Test;

struct Round_Trip_Kind {
    std::string name;
    // Builds a fresh device of the kind (not yet woken).
    std::function<frmDocument&(Round_Trip_Test&)> build;
    // Typed after "enable" and "configure terminal"; "end" follows.
    std::vector<std::string> configuration;
    // Typed in global configuration mode after the save; the reload loses them.
    std::vector<std::string> unsaved;
    // Keys that wake the console and reach privileged mode.
    std::string privileged_keys = "\nenable\n";
    // The same after a reload, when the saved passwords are asked for.
    std::string reloaded_privileged_keys = "\nenable\n";
    // Keys that enter configuration mode, and that leave it.
    std::string configure_keys = "configure terminal\n";
    std::string end_keys = "end\n";
    // Keys that save the running configuration.
    std::string save_keys = "copy running-config startup-config\n";
    // Keys that reload (the message box, where one is asked, is answered No).
    std::string reload_keys = "reload\n";
    // The enable secret the configuration sets, if any: typed back, the text
    // must give the same secret.
    std::string enable_secret;
    // The running configuration as "show running-config" prints it, from the
    // console; empty gives the router form.
    std::function<std::string(Round_Trip_Test&, frmDocument&)> running = nullptr;
    // Texts the saved configuration must hold: lines once taken but not kept. Being
    // in the saved text, they are in what the device runs after the reload
    // and in a fresh device loaded from the file too.
    std::vector<std::string> required = {};
};

// What the console printed for the keys typed, read through every page of
// a long reply ("--MORE--" on routers, a paused 5000-style console). The
// console's screen trim may have cut older text meanwhile; one reply is far
// shorter than what the trim keeps.
inline std::string printed_for(frmDocument& window, const std::string& keys) {
    const std::size_t before = window.txtout().Text.size();
    window.Type_Text(keys);
    for (int page = 0; page < 200 && (window.txtin().Text == "--MORE--" || window.Record.Paused == kTrue); ++page) {
        window.Type_Text(" ");
    }
    const std::string& text = window.txtout().Text;
    return before <= text.size() ? text.substr(before) : text;
}

// The running configuration a router, station or 2950/3550 shows: the
// console's "show running-config" text after its heading (a router's) or
// after the echoed command (a switch prints no heading). The builder's text
// starts with its own empty line.
inline std::string shown_running_config(frmDocument& window) {
    const std::string command = "show running-config";
    const std::string screen = printed_for(window, command + "\n");
    const std::string heading = "Building configuration...\r\n";
    if (const std::size_t at = screen.rfind(heading); at != std::string::npos) {
        return screen.substr(at + heading.size());
    }
    if (const std::size_t at = screen.find(command); at != std::string::npos) {
        return screen.substr(at + command.size());
    }
    return "(no running configuration shown)" + screen;
}

// A configuration text typed back as a student pastes what a device showed:
// `enter_keys` first (say "configure terminal\n"), then every line of the
// text as it stands, comments and blank lines included. Returns each line the
// device refused, with what it answered: a message line of the refusal kinds
// the device kinds print. A notice of a line that was taken ("% Access VLAN
// does not exist. Creating vlan 10") is no refusal.
inline std::vector<std::string> typed_back_refusals(frmDocument& window, const std::string& text,
                                                    const std::string& enter_keys) {
    std::vector<std::string> refused;
    window.Type_Text(enter_keys);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string answer = printed_for(window, line + "\n");
        std::size_t from = 0;
        while (from < answer.size()) {
            std::size_t to = answer.find("\r\n", from);
            if (to == std::string::npos) to = answer.size();
            const std::string printed = answer.substr(from, to - from);
            from = to + 2;
            for (const char* refusal : {"% Invalid input", "%Incomplete command", "% Incomplete command",
                                        "% Ambiguous command", "Unknown command", "Invalid Command",
                                        "% IP addresses may not be"}) {
                if (printed.rfind(refusal, 0) == 0) {
                    refused.push_back("\"" + line + "\": " + printed);
                    break;
                }
            }
        }
    }
    return refused;
}

class Round_Trip_Test : public Command_Test {
public:

    frmDocument& build_2501() { return add_device_window("2500", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}); }
    frmDocument& build_2503() {
        return add_device_window("2500", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    }
    frmDocument& build_2621_pri() {
        return add_device_window("2600", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "0/2"}, {"PRI", "1"}});
    }

    // The whole round trip of one kind.
    void check_round_trip(const Round_Trip_Kind& kind) {
        SCOPED_TRACE(kind.name);
        frmDocument& device = kind.build(*this);
        device.Type_Text(kind.privileged_keys);
        type_configuration(device, kind, kind.configuration, "typing");
        device.Type_Text(kind.save_keys);
        const std::string saved = device.Record.Startup_Config;
        ASSERT_FALSE(saved.empty());
        for (const std::string& part : kind.required) EXPECT_NE(saved.find(part), std::string::npos) << part << saved;
        EXPECT_EQ(running(kind, device), saved) << "the running configuration is not what was saved";
        if (!kind.running) {
            const std::string heading = "Current configuration : " + std::to_string(saved.size()) + " bytes\r\n";
            EXPECT_NE(printed_for(device, "show startup-config\n").find(heading), std::string::npos) << heading;
        }

        type_configuration(device, kind, kind.unsaved, "the unsaved lines");
        EXPECT_NE(running(kind, device), saved) << "the unsaved lines changed nothing";
        reload(kind, device);
        EXPECT_EQ(running(kind, device), saved) << "after the reload";

        // The saved file, from the File menu into a fresh device.
        const std::filesystem::path file = folders.home() / (kind.name + ".rtr");
        focus(device);
        dialogs.queue_answer(file.string());
        menus.mnu_save_router_config_Click();
        ASSERT_TRUE(std::filesystem::exists(file));
        {
            std::ifstream in(file, std::ios::binary);
            const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (const std::string& part : kind.required) EXPECT_NE(written.find(part), std::string::npos) << part;
        }
        frmDocument& fresh = kind.build(*this);
        fresh.Type_Text(kind.privileged_keys);
        focus(fresh);
        dialogs.queue_answer(file.string());
        menus.mnu_load_router_config_Click();
        fresh.Type_Text("\n");
        EXPECT_EQ(running(kind, fresh), saved) << "loaded into a fresh device";

        check_typed_back(kind, saved);

        // Saved and reloaded again and again: nothing doubles, nothing goes.
        for (int round = 2; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            device.Type_Text(kind.save_keys);
            EXPECT_EQ(device.Record.Startup_Config, saved);
            reload(kind, device);
            EXPECT_EQ(running(kind, device), saved);
        }
    }

    // The shown text typed back line by line into a factory device of the
    // kind, as a student pastes it: no line refused, the same text shown.
    // Typed lines change only what they say, and the text of an open port
    // says nothing of it, as on a real router: a router's ports, which start
    // shut, are opened first, as the student opens them.
    void check_typed_back(const Round_Trip_Kind& kind, const std::string& shown) {
        SCOPED_TRACE("typed back into a factory device");
        frmDocument& fresh = kind.build(*this);
        fresh.Type_Text(kind.privileged_keys);
        if (fresh.Record.Device_Type == "router") {
            std::string keys = kind.configure_keys;
            for (int slot = 1; slot <= fresh.Record.Interface_Count; ++slot) {
                const Interface_Record& port = fresh.Record.Interfaces[slot];
                if (port.Interface_Name.find(':') != std::string::npos) continue;  // a BRI's B channel
                keys += "interface " + port.Interface_Name + "\nno shutdown\n";
            }
            fresh.Type_Text(keys + kind.end_keys);
        }
        for (const std::string& refusal : typed_back_refusals(fresh, shown, kind.configure_keys)) {
            ADD_FAILURE() << "refused " << refusal;
        }
        EXPECT_EQ(running(kind, fresh), shown);
        if (kind.enable_secret.empty()) return;
        fresh.Type_Text("disable\nenable\n");
        EXPECT_NE(fresh.Record.Cli_Mode, global::Mode_Privileged) << "privileged mode without the secret";
        fresh.Type_Text(kind.enable_secret + "\n");
        EXPECT_EQ(fresh.Record.Cli_Mode, global::Mode_Privileged) << "the secret typed back does not open privileged mode";
    }

protected:
    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
        state.set_dialogues(&dialogues);
        state.Language_Text = [](int number) -> std::optional<std::string> { return "text " + std::to_string(number); };
        platform::set_file_dialogs(&dialogs);
        shell.set_configuration_sets(&sets);
    }
    void TearDown() override {
        shell.set_configuration_sets(nullptr);
        platform::set_file_dialogs(nullptr);
        state.set_dialogues(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    Router_Executors executors;
    config_files::Config_File_Dialogues dialogues;
    shell::Strovan_Shell shell{state};
    config_sets::Configuration_Set_Files sets{shell};
    platform::ScriptedFileDialogs dialogs;
    config_menus::Config_Menus menus{shell};

    // The device the File menu's commands work on.
    void focus(frmDocument& window) { state.Current_Device_Record().Device_Number = window.Record.Device_Number; }

private:
    std::string running(const Round_Trip_Kind& kind, frmDocument& window) {
        if (kind.running) return kind.running(*this, window);
        return shown_running_config(window);
    }

    // Each line typed must be taken: a refused line would prove nothing.
    void type_configuration(frmDocument& window, const Round_Trip_Kind& kind, const std::vector<std::string>& lines,
                            const std::string& what) {
        window.Type_Text(kind.configure_keys);
        for (const std::string& line : lines) {
            const std::size_t before = window.txtout().Text.size();
            window.Type_Text(line + "\n");
            // The screen trim may have cut the text while the line printed.
            const std::string& text = window.txtout().Text;
            const std::string shown = before <= text.size() ? text.substr(before) : text;
            for (const char* refusal : {"% Invalid input", "%Incomplete command", "% Ambiguous command"}) {
                if (shown.find(refusal) != std::string::npos) ADD_FAILURE() << what << ": \"" << line << "\" refused";
            }
        }
        window.Type_Text(kind.end_keys);
    }

    void reload(const Round_Trip_Kind& kind, frmDocument& window) {
        boxes.queue_answer(platform::MessageResult::No);
        window.Type_Text(kind.reload_keys);
        window.Type_Text(kind.reloaded_privileged_keys);
    }
};

}  // namespace commands_test
