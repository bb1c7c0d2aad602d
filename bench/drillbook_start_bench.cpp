// Drillbook's start over many installed labs: the tab loader lists every tab's
// gradable labs in Completed_labs/GradeMeLabs.txt. 8 tabs of 1,000 labs each.
// Target: the whole tab load under 0.5 s, growing with the lab count, not its square.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "labcatalogue/form1.h"
#include "platform/message_box.h"
#include "platform/test_support.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void install_tabs(const fs::path& home, int tabs, int labs) {
    std::string list = "[General]\r\nNumOfTabs=" + std::to_string(tabs) + "\r\n";
    for (int t = 1; t <= tabs; ++t) {
        const std::string package = "Pack" + std::to_string(t);
        list += "[Tab" + std::to_string(t) + "]\r\nTitle=Tab " + std::to_string(t) + "\r\nIniPath=MyLabs/" + package +
                "/\r\n";
        const fs::path folder = home / "MyLabs" / package;
        std::string ini = "[General]\r\nTabTitle=Tab " + std::to_string(t) +
                          "\r\nNumOfSections=1\r\n[Section0]\r\nSectionName=All\r\nNumberOfEntries=" +
                          std::to_string(labs) + "\r\n";
        for (int j = 0; j < labs; ++j) {
            const std::string n = std::to_string(j);
            const fs::path set = folder / "All" / ("Lab " + n) / "set.nwc";
            ini += "Lab" + n + "=Lab " + n + "\r\nNWCFile" + n + "=" + set.string() + "\r\n";
        }
        write(folder / "LabSettings.ini", ini);
    }
    write(home / "LabSettings.ini", list);
}

void BM_DrillbookTabLoad(benchmark::State& state) {
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    install_tabs(folders.home(), 8, static_cast<int>(state.range(0)) / 8);
    drillbook::Form1_View view;
    for (auto _ : state) {
        state.PauseTiming();
        write(folders.home() / "Completed_labs" / "GradeMeLabs.txt", "");
        state.ResumeTiming();
        drillbook::Form1 form(view);
        form.LoadTabs();
        benchmark::DoNotOptimize(form.tabs().size());
    }
    platform::set_message_boxes(nullptr);
}
BENCHMARK(BM_DrillbookTabLoad)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A tab list whose NumOfTabs is far above the three sections it holds (an
// edited or damaged list): the start says so once and loads the three.
// Target: as quick as a list of three tabs, whatever the count; never growing
// with the count's square.
void BM_DrillbookTabCountAboveSections(benchmark::State& state) {
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    install_tabs(folders.home(), 3, 10);
    const std::string sections = [&] {
        std::ifstream in(folders.home() / "LabSettings.ini", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.substr(text.find("[Tab1]"));
    }();
    const std::string damaged = "[General]\r\nNumOfTabs=" + std::to_string(state.range(0)) + "\r\n" + sections;
    drillbook::Form1_View view;
    for (auto _ : state) {
        state.PauseTiming();
        write(folders.home() / "LabSettings.ini", damaged);
        write(folders.home() / "Completed_labs" / "GradeMeLabs.txt", "");
        state.ResumeTiming();
        drillbook::Form1 form(view);
        form.LoadTabs();
        benchmark::DoNotOptimize(form.tabs().size());
    }
    platform::set_message_boxes(nullptr);
}
BENCHMARK(BM_DrillbookTabCountAboveSections)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
