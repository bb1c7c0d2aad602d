/*
 * Builds a state on test doubles for time, chance and message boxes, builds a shell on that state
 * and connects recorders to it. A test usually calls load(), which writes a topology file, puts
 * its path into the state and starts the simulation, and then drives the shell by its timer or by
 * direct calls. What happened is read from the vectors and counters of the recorders or from the
 * device windows. The order of the members at the end is part of the design, as the state refers
 * to the doubles and the shell to the state.
 */
#pragma once
// A headless simulator shell: manual timers, a fixed date, seeded dice,
// scripted message boxes, language texts "T<n>", and a view, a configuration
// set store and a companion link that record what the shell asks of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/shell_ini.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/strovan_shell.h"
#include "tests/shell/shell_topology_text.h"

namespace shell_test {

class Recording_View : public shell::Shell_View {
public:
    std::vector<int> created;            // device windows in creation order
    std::vector<int> brought_forward;    // connect.txt
    std::vector<bool> on_top;            // Set_Main_Window_On_Top calls
    std::vector<std::string> telnet_sessions;
    std::vector<std::string> refused;  // "title|text" of each refused topology
    int reloads = 0;
    int unload_all = 0;
    // Counts the notices that device windows are about to be unloaded, apart from unload_all,
    // which counts requests to close all windows.
    int unloading = 0;
    // Handed back by Current_Geometry; it is empty until a test sets it, which tells the shell
    // that no geometry is known.
    std::optional<shell::Main_Window_Geometry> geometry;

    void Device_Window_Created(int16_t n, frmDocument&) override { created.push_back(n); }
    void Device_Windows_Unloading() override { ++unloading; }
    void Bring_Device_Forward(int16_t n) override { brought_forward.push_back(n); }
    void Set_Main_Window_On_Top(bool top) override { on_top.push_back(top); }
    void Open_Telnet_Session(std::string& label) override { telnet_sessions.push_back(label); }
    void Topology_Refused(const std::string& text, const std::string& title) override {
        refused.push_back(title + "|" + text);
    }
    // Counted first and then passed on to the base class, so a test sees the number of reloads and
    // the real rebuilding still takes place.
    void Reload_Main_Window(shell::Strovan_Shell& shell) override {
        ++reloads;
        shell::Shell_View::Reload_Main_Window(shell);
    }
    std::optional<shell::Main_Window_Geometry> Current_Geometry() override { return geometry; }
    void Unload_All_Windows() override { ++unload_all; }
};

class Recording_Sets : public shell::Configuration_Sets {
public:
    std::vector<std::string> saved, loaded;
    // Reports success without writing a file, so tests check the path that was asked for and not a
    // file on disk.
    bool Save_Entire_Config(const std::string& path) override {
        saved.push_back(path);
        return true;
    }
    void Load_Multi_Device_Configs(const std::string& path) override { loaded.push_back(path); }
};

class Recording_Companions : public shell::Companion_Link {
public:
    std::vector<std::string> sent;  // "app|topic|command"
    // Each command is kept and then answered with false, as if no companion program had taken it.
    bool Execute(const std::string& app, const std::string& topic, const std::string& command) override {
        sent.push_back(app + "|" + topic + "|" + command);
        return false;
    }
};

class Shell_Fixture : public ::testing::Test {
protected:
    Shell_Fixture()
        : clock(platform::DateTime{2024, 3, 7, 14, 5, 9}),
          random(7),
          state(timers, clock, random, boxes),
          shell(state) {
        // The lookup is global, not part of the shell. Text 596 reads as "T596", so a test can
        // name a message by its number in place of its wording.
        global::Set_Language_Text_Lookup([](int n) { return "T" + std::to_string(n); });
        shell.set_view(&view);
        shell.set_configuration_sets(&sets);
        shell.set_companions(&companions);
    }
    // Takes the global lookup away again, so that the next test does not inherit this one.
    ~Shell_Fixture() override { global::Set_Language_Text_Lookup(nullptr); }

    // Writes the topology into the suite data folder and returns its path.
    std::string write_topology(const Topology_Text& t, const std::string& name = "lab.top") {
        const std::string path = (folders.home() / name).string();
        t.write(path);
        return path;
    }
    // The first load of the main window with this topology.
    void load(const Topology_Text& t, const std::string& name = "lab.top") {
        // The path has to be in the state before Load_Simulation runs, since the call itself takes
        // no file name.
        state.Topology_File = write_topology(t, name);
        shell.Load_Simulation();
    }
    // Throws when there is no window, which makes the running test fail with the device number
    // instead of following a null pointer.
    frmDocument& window(int n) {
        frmDocument* w = shell.Device_Window(n);
        if (!w) throw std::runtime_error("no device window " + std::to_string(n));
        return *w;
    }
    std::vector<std::string> interface_names(int n) {
        std::vector<std::string> names;
        // Physical interfaces, then the logical ones after them (a switch's Vlan 1).
        const Device_Record& r = window(n).Record;
        // The sum is cut at the last valid index, so a device with a full interface array is not
        // read past its end. With 12 physical and 1 logical interface the last index is 13.
        const int last = std::min<int>(r.Interface_Count + r.Logical_Interface_Count, r.Interfaces.last());
        for (int i = 1; i <= last; ++i) names.push_back(r.Interfaces[i].Interface_Name);
        return names;
    }
    std::vector<std::string> dce_names(int n) {
        std::vector<std::string> names;
        const Device_Record& r = window(n).Record;
        // Looks at physical interfaces alone, and counts one as DCE when the flag is exactly -1.
        for (int i = 1; i <= r.Interface_Count; ++i)
            if (r.Interfaces[i].Is_Dce == -1) names.push_back(r.Interfaces[i].Interface_Name);
        return names;
    }

    platform::testing::ScopedSuiteFolders folders;  // first: the others write into it
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random;
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state;
    Recording_View view;
    Recording_Sets sets;
    Recording_Companions companions;
    // Declared last, so it is built after the state and the recorders and destroyed before them;
    // the pointers it was given stay valid for its whole life.
    shell::Strovan_Shell shell;
};

}  // namespace shell_test
