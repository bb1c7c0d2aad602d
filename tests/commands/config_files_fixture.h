/*
 * Builds the device consoles that the configuration-file tests type into, and the shared state
 * those consoles depend on. Set-up installs a parser, then points the console state at the
 * fixture's own executors and dialogues; teardown withdraws all three. The window helpers hand
 * back references to devices in various stages of waking and login, and typed() sends keys to one
 * and returns the text its screen gained.
 */
#pragma once
// Consoles over the command table the build writes, with the configuration
// files' reload, load and setup-dialogue follow-ups installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {

inline bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Config_Files_Test : public Command_Test {
protected:
    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // types at a console whose command table did not load.
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
        state.set_dialogues(&dialogues);
        // Just the four texts the tests compare are spelled out; another number comes back as
        // itself, so message 287 reads "text 287" and a test can check which message was chosen.
        state.Language_Text = [](int number) -> std::optional<std::string> {
            switch (number) {
            case 289: return ": the file could not be found.";
            case 334: return "Configuration File Not Found";
            case 577: return ": the file could not be read.";
            case 578: return "Configuration Not Loaded";
            default: return "text " + std::to_string(number);
            }
        };
    }
    void TearDown() override {
        // The state outlives executors and dialogues, so its pointers to them are cleared before
        // those members are destroyed.
        state.set_dialogues(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // A 2501: Ethernet0, Serial0 and Serial1, woken with Return.
    frmDocument& new_2501() {
        frmDocument& window = add_device_window("2500", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
        window.Type_Text("\n");
        return window;
    }

    // A window of the model, woken with Return.
    frmDocument& woken(const std::string& model) {
        frmDocument& window = add_model_window(model);
        window.Type_Text("\n");
        return window;
    }

    // A 5002 as the loader builds it: ports 1/1, 1/2 and 2/1 to 2/12.
    frmDocument& new_5002() {
        frmDocument& window = *state.Add_Device_Window();
        std::string type = "Switch5000";
        window.set_device_type(type);
        window.Add_Router_Series_Model("5000", "5002");
        window.createinterface("FASTETHERNET", "14");
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        return window;
    }
    // Logged in and at the privileged level (no passwords set).
    frmDocument& enabled_5002() {
        frmDocument& window = new_5002();
        window.Type_Text("\nenable\n\n");
        return window;
    }

    static std::string typed(frmDocument& window, const std::string& keys) {
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(keys);
        const std::string& screen = window.txtout().Text;
        // A screen shorter than before was cleared or cut, and substr with a start past the end
        // would throw, so its whole text is returned.
        return screen.size() >= before ? screen.substr(before) : screen;
    }

    std::filesystem::path home() const { return folders.home(); }

    Router_Executors executors;
    config_files::Config_File_Dialogues dialogues;
};

}  // namespace commands_test
