#pragma once
// A headless simulator for executor tests: the working copy, a command
// context filled as line preparation fills it, and the executor run on them.
// Lines can be given with their expanded words spelled out (no parser), or
// typed through the real command table the build writes (mscon43.dll).

#include <gtest/gtest.h>

#include "simulator/console/device_window.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/parser_class.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace commands_test {

inline const std::string kCrLf = "\r\n";

inline std::filesystem::path command_table_path() {
    return std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll";
}

class Command_Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { global::Initialize_Mode_Tables(); }

    Device_Record& device() { return state.Current_Device_Record(); }
    Command_Context& context() { return state.Current_Command_Context; }

    // The working copy becomes a 2600 router with FastEthernet0/0 and
    // Serial0/0, as the device builder makes them.
    void make_2600() {
        Device_Record& d = device();
        d = Device_Record{};
        d.Device_Type = "router";
        d.Series = "2600";
        d.Model = "2621";
        // What the device window's load step gives every device.
        d.Cdp_Settings = {kTrue, 60, 180, kTrue};
        add_port("FastEthernet0/0", "ETHERNET", "0", "000C.1234.5670", "ARPA", "ETHERNET");
        add_port("Serial0/0", "SERIAL", "0", "", "HDLC", "HDLC");
    }

    // A loaded device window of that series and model with ports of each
    // kind ("ETHERNET", "2"), typed into as the window's device type.
    frmDocument& add_device_window(const std::string& series, const std::string& model,
                                   std::initializer_list<std::pair<std::string, std::string>> ports,
                                   std::string type = "router") {
        frmDocument* window = state.Add_Device_Window();
        window->Add_Router_Series_Model(series, model);
        for (const auto& [kind, count] : ports) window->createinterface(kind, count);
        int16_t number = window->MyrouterNum;
        window->set_the_router_number(number);
        window->set_device_type(type);
        return *window;
    }

    // A window of the model as the topology loader makes it: a switch's type
    // before its ports (they are named by it), a router's after them.
    // Models "2501", "1912", "2950", "3550", "5002" and "pc".
    frmDocument& add_model_window(const std::string& model) {
        frmDocument& window = *state.Add_Device_Window();
        std::string type = model == "1912"   ? "Switch1900"
                           : model == "2950" ? "Switch2900"
                           : model == "3550" ? "Switch3550"
                           : model == "5002" ? "Switch5000"
                                             : model;
        if (type == "2501") type = "router";
        const bool is_switch = type.rfind("Switch", 0) == 0;
        if (is_switch) window.set_device_type(type);
        if (model != "pc") window.Add_Router_Series_Model(model == "3550" ? model : model.substr(0, 2) + "00", model);
        if (model == "1912") {
            window.createinterface("ETHERNET", "12");
            window.createinterface("FASTETHERNET", "2");
        } else if (model == "2501") {
            window.createinterface("ETHERNET", "1");
            window.createinterface("SERIAL", "2");
        } else if (model == "5002") {
            window.createinterface("FASTETHERNET", "10");
        } else if (model == "pc") {
            window.createinterface("ETHERNET", "1");
        } else {
            window.createinterface("FASTETHERNET", model == "3550" ? "24" : "12");
            window.createinterface("GIGETHERNET", "2");
        }
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        if (!is_switch) window.set_device_type(type);
        return window;
    }

    // One main interface after the others.
    Interface_Record& add_port(const std::string& name, const std::string& media, const std::string& number,
                               const std::string& mac, const std::string& encapsulation,
                               const std::string& layer2) {
        Device_Record& d = device();
        ++d.Interface_Count;
        Interface_Record& port = d.Interfaces[d.Interface_Count];
        port.Interface_Name = name;
        port.Media = media;
        port.Interface_Number = number;
        port.Mac_Address = mac;
        port.Encapsulation = encapsulation;
        port.Default_Encapsulation = encapsulation;
        port.Layer2_Type = layer2;
        port.Status = "down";
        port.Line_Protocol = "down";
        port.Shutdown = kTrue;
        port.Cdp_Enabled = kTrue;
        port.Position = d.Interface_Count;
        return port;
    }

    // Fills the context as line preparation does. `expanded` gives the
    // parser's words; missing ones are taken as typed (lower case).
    void context_for(std::string line, const std::vector<std::string>& expanded = {}) {
        Command_Context& c = context();
        c.Negate_Flag = kFalse;
        if (line.compare(0, 3, "no ") == 0) {
            line = line.substr(3);
            c.Negate_Flag = kTrue;
        }
        line = console::Normalize_Command_Line(line);
        for (int k = 1; k <= Max_Context_Words; ++k) {
            c.Command_Words[k].clear();
            c.Typed_Words[k].clear();
            c.Expanded_Words[k].clear();
        }
        const std::vector<std::string> words = text::split_words(line);
        for (std::size_t i = 0; i < words.size() && i < static_cast<std::size_t>(Max_Context_Words); ++i) {
            const int k = static_cast<int>(i) + 1;
            c.Typed_Words[k] = words[i];
            c.Command_Words[k] = text::lcase(words[i]);
            c.Expanded_Words[k] = i < expanded.size() ? expanded[i] : c.Command_Words[k];
        }
        c.Normalized_Line = line;
        c.Command_Device_Type = device().Device_Type;
    }

    // Runs one line given with its expanded words; the output when ready.
    std::string run(const std::string& line, const std::vector<std::string>& expanded = {}) {
        context_for(line, expanded);
        return execute();
    }

    std::string execute() {
        // As the console does: the flag goes down, the old text stays.
        device().Output_Ready = kFalse;
        execute_cmd::Execute_Command(state, context());
        return device().Output_Ready == kTrue ? device().Output_Text : std::string();
    }

    // The real command table, read once per test binary.
    static Parser_Class& real_parser() {
        static Parser_Class parser(command_table_path());
        return parser;
    }

    struct Typed_Result {
        bool accepted = false;  // the parser let the line run
        std::string output;
    };

    // Types a line as the console does on Enter: "no " comes off, the line
    // is prepared and parsed with the real table, an accepted line runs; a
    // line refused in a configuration sub-mode is tried again in global
    // configuration mode.
    Typed_Result type_line(std::string line) {
        Typed_Result result;
        Device_Record& d = device();
        Command_Context& c = context();
        c.Negate_Flag = kFalse;
        if (line.compare(0, 3, "no ") == 0) {
            line = line.substr(3);
            c.Negate_Flag = kTrue;
        }
        Parser_Class& parser = real_parser();
        // A negated form declared with its "no" only, as the console takes it.
        const bool declared_with_no = c.Negate_Flag == kTrue && !prepare_and_check(line, d.Cli_Mode) &&
                                      prepare_and_check("no " + line, d.Cli_Mode);
        if (declared_with_no) prepare_and_check(line, d.Cli_Mode);
        if (!declared_with_no && !prepare_and_check(line, d.Cli_Mode)) {
            const int16_t mode = d.Cli_Mode;
            if (mode <= global::Mode_Global_Config || !prepare_and_check(line, global::Mode_Global_Config)) {
                prepare_and_check(line, mode);
                return result;
            }
            d.Cli_Mode = global::Mode_Global_Config;
            d.Prompt_Suffix = global::prompt_suffix_for(global::Mode_Global_Config);
        }
        result.accepted = true;
        state.Caret_Column = parser.Carrot_Count();
        c.Command_Device_Type = d.Device_Type;
        result.output = execute();
        return result;
    }

    // Whether the line parses in that mode (the context is left prepared).
    bool prepare_and_check(std::string line, int16_t mode) {
        Parser_Class& parser = real_parser();
        console::Prepare_to_Parse(line, device().Device_Type, mode, saved_acl_number, context(), parser);
        return (parser.Should_Execute() == "True" || parser.Is_Line_Commmand() == kTrue) && parser.Ambiguous() == 0;
    }

    // Lines of Strovan.log written so far.
    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        std::ifstream in(strovan_log::log_path());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string prompt() { return device().Hostname + device().Prompt_Suffix; }

    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock{platform::DateTime{2024, 3, 7, 14, 5, 9}};
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    std::string saved_acl_number;
};

}  // namespace commands_test
