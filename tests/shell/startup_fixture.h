/*
 * Lets a test run the whole start-up in one thread of control without real windows, processes or
 * waiting. Startup_Test sets up a program folder, and run() packs its scripted parts into
 * Startup_Services and calls frmsystemcheck::Form_Load. The views write what happens into one
 * Window_Log, which the test reads afterwards together with the boxes, processes and seeds. Tests
 * change the members before run(); whatever is recorded adds up over several runs unless the test
 * clears it.
 */
#pragma once
// A start-up run over scripted services: message boxes, process start, the
// running-instance guard, manual timers, and windows that only record.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fixed_table.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/shell_ini.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/language_table_file.h"
#include "simulator/shell/startup.h"

namespace startup_testing {

namespace fs = std::filesystem;

// Answers each claim with first and counts the calls. Setting first to false plays a start that
// finds another instance running.
class Scripted_Guard : public shell::Instance_Guard {
public:
    bool claim() override {
        ++claims;
        return first;
    }
    bool first = true;
    int claims = 0;
};

// What the windows saw, in order.
struct Window_Log {
    std::vector<std::string> events;
    std::string splash_caption;
    // Stays -1 until the main window is shown, so "never shown" differs from "shown at time 0".
    int64_t main_shown_at_ms = -1;
    shell::Startup_Result main_window_startup;
};

// Writes to a log it does not own, so what it recorded can still be read after the splash itself
// is gone.
class Recorded_Splash : public shell::Splash_View {
public:
    Recorded_Splash(Window_Log& log) : log_(log) {}
    void set_caption(const std::string& caption) override {
        log_.splash_caption = caption;
        // The text is kept apart from the event, so the list of events is the same for every
        // language.
        log_.events.push_back("caption");
    }
    void show_now() override { log_.events.push_back("splash shown"); }
    void unload() override { log_.events.push_back("splash unloaded"); }

private:
    Window_Log& log_;
};

class Recorded_Views : public shell::Startup_Views {
public:
    Recorded_Views(Window_Log& log, platform::ManualTimerService& timers) : log_(log), timers_(timers) {}
    // The caller owns the splash. Its unloading is recorded when unload() is called, not when the
    // object is destroyed.
    std::unique_ptr<shell::Splash_View> make_splash(const shell::Startup_Result&) override {
        log_.events.push_back("splash made");
        return std::make_unique<Recorded_Splash>(log_);
    }
    void show_main_window(const shell::Startup_Result& startup) override {
        log_.events.push_back("main shown");
        // Read from the manual timers, so a test can compare the splash's waiting time exactly.
        log_.main_shown_at_ms = timers_.now_ms();
        log_.main_window_startup = startup;
    }

private:
    Window_Log& log_;
    platform::ManualTimerService& timers_;
};

// Creates missing folders and replaces an existing file. The stream is a temporary, so the content
// is written out and closed when the statement ends.
inline void write_file(const fs::path& path, const std::string& content = "#!/bin/sh\n") {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class Startup_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before any run, because a start changes where table faults are reported and the
        // hook outlives the test.
        saved_fault_hook_ = platform::table_fault_hook();
        fs::create_directories(program);
        // An installed suite: the companions are there and the runtime check is done.
        write_file(program / shell::Drillbook_File);
        write_file(program / shell::Topocraft_File);
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    }
    void TearDown() override {
        // The hook, the text lookup and the language table are shared by the whole process, so
        // each is put back to keep one test from changing the next.
        platform::table_fault_hook() = saved_fault_hook_;
        global::Set_Language_Text_Lookup(nullptr);
        shell::Language_Text = shell::LanguageTable();
    }

    // A language table in the program folder. The table only keeps numbers up to
    // its record count plus one, so unnumbered records make room for the texts.
    void write_language_table(const std::vector<shell::LanguageRecord>& records) {
        std::string bytes;
        for (const auto& record : records) shell::append_language_record(bytes, record);
        // With one record the table would keep numbers up to 2 and drop text 175. With 400 fillers
        // it holds 401 records and keeps numbers up to 402, enough for 175 and 389.
        for (int filler = 0; filler < 400; ++filler)
            shell::append_language_record(bytes, {"room", "", "", "", "", "", ""});
        write_file(program / shell::language_table_file_name, bytes);
    }

    // Reads the members afresh at each call, so a test can change guard, has_user or run_to_end
    // between two runs. The clock is the manual one that also drives the timers.
    shell::Startup_Result run(const std::string& command_line = {}) {
        shell::Startup_Services services{.instance = guard,
                                         .message_boxes = boxes,
                                         .processes = processes,
                                         .timers = timers,
                                         .clock = [this] { return timers.now_ms(); },
                                         .program_folder = program,
                                         .seed_random = [this](uint32_t seed) { seeds.push_back(seed); },
                                         .has_user = has_user,
                                         .run_to_end = run_to_end,
                                         .stop_requested = stop_requested};
        return frmsystemcheck::Form_Load(command_line, services, views);
    }

    std::vector<std::string> box_titles() const {
        std::vector<std::string> titles;
        for (const auto& box : boxes.shown()) titles.push_back(box.title);
        return titles;
    }

    // Members are built in this order: program needs folders, and views needs windows and timers.
    // They are destroyed in reverse, so folders goes last of these.
    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    Scripted_Guard guard;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    Window_Log windows;
    Recorded_Views views{windows, timers};
    std::vector<uint32_t> seeds;
    // A run without a display, and what it waits for there.
    bool has_user = true;
    // Takes its type from the service's own field, so the two cannot drift apart.
    decltype(shell::Startup_Services::run_to_end) run_to_end = nullptr;
    std::function<bool()> stop_requested = nullptr;

private:
    platform::TableFaultHook saved_fault_hook_;
};

}  // namespace startup_testing
