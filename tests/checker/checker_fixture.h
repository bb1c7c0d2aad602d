#pragma once
// What the checker tests share: a program folder with a component list of the
// test's own, a library folder standing for %SYSTEMDIR%, scripted services and a
// view that records what the logic asked of the windows.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "checker/system_check.h"
#include "platform/clock.h"
#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/test_support.h"

namespace checker_test {

namespace fs = std::filesystem;

inline void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A shared library as Debian installs it: the versioned file and the link to it.
inline void install_library(const fs::path& folder, const std::string& link, const std::string& file) {
    write_file(folder / file, "\x7f" "ELF");
    fs::create_symlink(file, folder / link);
}

// One product element of a component list.
struct Product {
    std::string name, file, dir = "%SYSTEMDIR%\\", version;
    std::string registry;  // a whole registryEntry tag, or none
    std::string source = "web", location = "https://www.tesselt.example/runtime/";
};

inline std::string component_list(const std::vector<Product>& products) {
    std::string list = "<?xml version=\"1.0\"?>\r\n<systemSearch>\r\n";
    for (const Product& p : products) {
        list += "  <product name=\"" + p.name + "\">\r\n";
        if (!p.registry.empty()) list += "    " + p.registry + "\r\n";
        if (!p.file.empty())
            list += "    <fileEntry name=\"" + p.file + "\" dir=\"" + p.dir + "\" version=\"" + p.version + "\"/>\r\n";
        list += "    <remedy source=\"" + p.source + "\" location=\"" + p.location + "\"/>\r\n";
        list += "  </product>\r\n";
    }
    return list + "</systemSearch>\r\n";
}

class Recording_View : public checker::Rigcheck_View {
public:
    void show_main() override { events.push_back("show main"); }
    void hide_main() override { events.push_back("hide main"); }
    void lay_out(const checker::Main_Layout& layout) override { last = layout; }
    void center_main() override { events.push_back("center main"); }
    void show_dialog() override { events.push_back("show dialog"); }
    void unload_dialog() override { events.push_back("unload dialog"); }
    void draw_bar(const checker::Bar_Layout& bar) override { bars.push_back(bar); }
    void pump_events() override { events.push_back("pump events"); }
    void unload_all() override { events.push_back("unload all"); }

    std::vector<std::string> events;
    checker::Main_Layout last;
    std::vector<checker::Bar_Layout> bars;
};

class Checker_Test {
protected:
    Checker_Test() { fs::create_directories(program), fs::create_directories(libraries); }

    checker::Rigcheck_Services services() {
        return {.message_boxes = boxes,
                .processes = processes,
                .opener = opener,
                .clock = clock,
                .program_folder = program,
                .folders = {program.string(), libraries.string(), (folders.root() / "usr").string()}};
    }

    void write_list(const std::vector<Product>& products) {
        write_file(program / "filespecs.xml", component_list(products));
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    fs::path libraries = folders.root() / "lib";
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::ScriptedDesktopOpener opener;
    platform::FixedWallClock clock{{2026, 3, 7, 10, 30, 0}};
};

}  // namespace checker_test
