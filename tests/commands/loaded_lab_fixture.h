#pragma once
// A lab loaded from its topology file under labs/ of the test's home folder,
// with the executors, file dialogues and configuration sets a running
// Strovan has, and a view that records what the shell refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/safe_path.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/shell/shell_routines.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {

class Loaded_Lab_Test : public Command_Test {
protected:
    class Refusals : public shell::Shell_View {
    public:
        std::vector<std::string> refused;  // "title|text"
        void Topology_Refused(const std::string& text, const std::string& title) override {
            refused.push_back(title + "|" + text);
        }
    };

    // Writes the topology as labs/lab.top and loads it; fails the test unless
    // it builds this many devices.
    void load_lab(const std::string& topology, int devices) {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
        state.set_dialogues(&dialogues);
        global::Set_Language_Text_Lookup([](int number) { return "T" + std::to_string(number); });
        shell.set_configuration_sets(&sets);
        shell.set_view(&view);
        std::filesystem::create_directories(lab);
        ASSERT_TRUE(platform::write_file_replacing(lab / "lab.top", topology));
        state.Topology_File = (lab / "lab.top").string();
        shell.Load_Simulation();
        ASSERT_EQ(state.Devices_Loaded, devices);
    }
    void TearDown() override {
        shell.Stop_Timer1();
        shell.set_configuration_sets(nullptr);
        shell.set_view(nullptr);
        global::Set_Language_Text_Lookup(nullptr);
        state.set_dialogues(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    const std::filesystem::path lab = folders.home() / "labs";
    Router_Executors executors;
    config_files::Config_File_Dialogues dialogues;
    Refusals view;
    shell::Strovan_Shell shell{state};
    config_sets::Configuration_Set_Files sets{shell};
};

}  // namespace commands_test
