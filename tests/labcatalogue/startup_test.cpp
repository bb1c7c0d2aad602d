#include "drillbook_fixture.h"

#include "labcatalogue/startup.h"
#include "platform/timer_service.h"

namespace drillbook_test {
namespace {

using namespace drillbook;

class RecordingStart : public Startup_View {
public:
    explicit RecordingStart(platform::ManualTimerService& timers) : timers_(timers) {}
    void show_splash() override { steps.push_back("splash"); }
    void set_notice(const std::string& notice) override {
        steps.push_back(notice + " @" + std::to_string(timers_.now_ms()));
    }
    void load_progress() override { steps.push_back("progress"); }
    void load_main() override { steps.push_back("main"); }
    void show_main() override { steps.push_back("show"); }
    void unload_splash() override { steps.push_back("unload"); }
    std::vector<std::string> steps;

private:
    platform::ManualTimerService& timers_;
};

using DrillbookStartup = DrillbookTest;

TEST_F(DrillbookStartup, OrderNoticesWaitAndFirstStartFiles) {
    fs::remove(home() / "LabSettings.ini");
    fs::remove(home() / "Completed_labs" / "GradeMeLabs.txt");
    const fs::path program = folders.root() / "program";
    write_file(program / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    write_file(program / "GradeMeLabs.txt", "");
    platform::ManualTimerService timers;
    RecordingStart view(timers);
    Start_Drillbook(view, timers, program.string());
    EXPECT_EQ(view.steps, (std::vector<std::string>{"splash", "Loading... PDF settings @1000", "Loading... Lab settings @1000",
                                                   "progress", "Loading... Core settings @1000", "main",
                                                   "Loading... Done @1000", "show", "unload"}));
    EXPECT_EQ(read_file(home() / "LabSettings.ini"), "[General]\r\nNumOfTabs=0\r\n");
    EXPECT_TRUE(fs::exists(home() / "Completed_labs" / "GradeMeLabs.txt"));
    EXPECT_TRUE(fs::exists(home() / "log" / "drillbook_error.log"));
    // No PDF reader keys: one "Program Search" line per start.
    Start_Drillbook(view, timers, program.string());
    const std::string log = log_text();
    size_t lines = 0;
    for (size_t at = 0; (at = log.find("[Program Search][MAIN] - 99999 - Unable to find a compatible version of Adobe", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 2u);
    EXPECT_EQ(load_notice_text("  x y  "), "Loading... x y");
}

TEST_F(DrillbookStartup, ExistingListsAreKept) {
    write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=3\r\n");
    const fs::path program = folders.root() / "program";
    write_file(program / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    copy_first_start_files(program.string());
    EXPECT_EQ(read_file(home() / "LabSettings.ini"), "[General]\r\nNumOfTabs=3\r\n");
}

}  // namespace
}  // namespace drillbook_test
