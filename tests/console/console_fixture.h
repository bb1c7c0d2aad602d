#pragma once
// A headless simulator for console tests: manual timers, a fixed clock,
// seeded dice, scripted message boxes, a small command table of our own and
// an executor that knows a handful of commands.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace console_test {

// One command path: device type, mode name, the words from level 3 on; a
// complete command gets "<cr>" after its last word. A word "WORD", "LINE",
// "IP" or "MASK" is an argument of that kind.
inline Command_Path_Record path(const std::string& device, const std::string& mode,
                                std::initializer_list<std::string> words, bool complete = true) {
    Command_Path_Record record;
    record.Words[1].Marker = std::string(command_table::Valid_Marker);
    record.Words[1].Keyword = device;
    record.Words[2].Keyword = mode;
    int level = 3;
    for (const std::string& word : words) {
        Command_Word_Entry& entry = record.Words[level++];
        if (word == "WORD" || word == "LINE" || word == "IP" || word == "MASK") {
            entry.Keyword = "<" + word + ">";
            entry.Argument_Kind = word;
        } else {
            entry.Keyword = word;
        }
        entry.Help_Text = "help for " + word;
    }
    if (complete) record.Words[level].Keyword = "<cr>";
    return record;
}

inline std::vector<Command_Path_Record> test_table() {
    return {
        path("router", "usermode", {"show", "version"}),
        path("router", "usermode", {"show", "ip", "route"}),
        path("router", "usermode", {"systat"}),
        path("router", "usermode", {"enable"}),
        path("router", "usermode", {"ping", "WORD"}),
        path("router", "usermode", {"copy", "tftp", "running-config", "WORD", "WORD"}),
        path("router", "privmode", {"show", "version"}),
        path("router", "privmode", {"configure", "terminal"}),
        path("router", "privmode", {"copy", "tftp", "running-config"}),
        path("router", "privmode", {"copy", "tftp", "running-config", "WORD", "WORD"}),
        path("router", "globmode", {"hostname", "WORD"}),
        path("router", "globmode", {"interface", "WORD"}),
        path("router", "globmode", {"ip", "route", "IP", "MASK", "IP"}),
        path("router", "ethemode", {"shutdown"}),
        path("router", "ethemode", {"ip", "address", "IP", "MASK"}),
    };
}

// Knows the commands of test_table(); records what it ran.
class Test_Executor : public Executors {
public:
    struct Run {
        std::string command;  // expanded words joined by blanks
        int16_t negate = 0;
        std::string device_type;
        int16_t mode = 0;
    };
    std::vector<Run> runs;
    std::string next_console_state;  // set on the working copy by the next command
    std::string route_output;        // what "show ip route" prints

    void Execute_Command(Strovan_State& state) override {
        Command_Context& context = state.Current_Command_Context;
        Device_Record& device = state.Current_Device_Record();
        std::string command;
        for (int k = 1; k <= 6 && !context.Expanded_Words[k].empty(); ++k) {
            if (k > 1) command += ' ';
            command += context.Expanded_Words[k];
        }
        runs.push_back({command, context.Negate_Flag, context.Command_Device_Type, device.Cli_Mode});
        const std::string& first = context.Expanded_Words[1];
        if (command == "show version") {
            device.Output_Text = "\r\nTesselt IOS Software, Version 12.1\r\n";
            device.Output_Ready = -1;
        } else if (command == "show ip route") {
            device.Output_Text = route_output;
            device.Output_Ready = -1;
        } else if (command == "configure terminal") {
            device.Cli_Mode = 4;
            device.Prompt_Suffix = global::prompt_suffix_for(4);
        } else if (command == "enable") {
            device.Cli_Mode = 3;
            device.Prompt_Suffix = global::prompt_suffix_for(3);
        } else if (first == "hostname") {
            device.Hostname = context.Typed_Words[2];
        } else if (first == "interface") {
            device.Cli_Mode = 5;
            device.Prompt_Suffix = global::prompt_suffix_for(5);
        }
        if (!next_console_state.empty()) {
            device.Console_State = next_console_state;
            next_console_state.clear();
        }
    }
};

// Sends to telnet clients, recorded per slot.
class Recording_Telnet_Server : public Telnet_Server_Link {
public:
    std::vector<std::pair<int16_t, std::string>> sent;
    void Send_To_Slot(int16_t slot, std::string_view text) override {
        sent.emplace_back(slot, std::string(text));
        ++sends[slot];
    }
    uint64_t Slot_Send_Count(int16_t slot) const override {
        const auto found = sends.find(slot);
        return found == sends.end() ? 0 : found->second;
    }
    int Slot_Terminal_Height(int16_t slot) const override {
        const auto found = heights.find(slot);
        return found == heights.end() ? 24 : found->second;
    }
    std::map<int16_t, uint64_t> sends;
    std::map<int16_t, int> heights;  // rows of a slot's terminal; 24 when not set
};

class Console_Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { global::Initialize_Mode_Tables(); }

    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(test_table()));
        state.set_executors(&executor);
    }
    void TearDown() override { Install_Command_Parser(nullptr); }

    // A router as the shell builds one (fresh console, no key typed yet).
    frmDocument& new_router(const std::string& series = "2600", const std::string& model = "2621") {
        frmDocument* window = state.Add_Device_Window();
        window->Add_Router_Series_Model(series, model);
        window->createinterface("FASTETHERNET", "2");
        window->createinterface("SERIAL", "2");
        int16_t number = window->MyrouterNum;
        window->set_the_router_number(number);
        std::string type = "router";
        window->set_device_type(type);
        return *window;
    }

    // A router whose console has been woken (Enter) and shows "Router>".
    frmDocument& woken_router() {
        frmDocument& window = new_router();
        key(window, 13);
        return window;
    }

    static void key(frmDocument& window, int16_t code) { window.txtin_KeyPress(code); }
    static void type(frmDocument& window, const std::string& text) { window.Type_Text(text); }
    // Keys of the telnet client of the slot, handed to the console as the
    // access server hands them ("\n" for Enter). The window's own keys
    // (key, type) are those of one more client, with a line of its own.
    void client_type(frmDocument& window, int16_t slot, const std::string& text) {
        for (const char c : text) {
            if (c == '\r') continue;
            int16_t code = c == '\n' ? int16_t{13} : static_cast<int16_t>(static_cast<unsigned char>(c));
            state.Current_Telnet_Slot = slot;
            window.Console_KeySTroke(code);
        }
    }
    void client_key(frmDocument& window, int16_t slot, int16_t code) {
        state.Current_Telnet_Slot = slot;
        window.Console_KeySTroke(code);
    }
    static const std::string& screen(const frmDocument& window) { return window.txtout().Text; }
    static const std::string& input(const frmDocument& window) { return window.txtin().Text; }

    // The screen text added by f().
    template <class F>
    static std::string printed(frmDocument& window, F&& f) {
        const std::size_t before = window.txtout().Text.size();
        f();
        return window.txtout().Text.substr(before);
    }

    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock{platform::DateTime{2024, 3, 7, 14, 5, 9}};
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    Test_Executor executor;
    Strovan_State state{timers, clock, random, boxes};
};

}  // namespace console_test
