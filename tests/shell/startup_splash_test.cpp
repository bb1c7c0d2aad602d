/*
 * Covers two parts of program start: taking over a topology named in load.txt, and holding the
 * splash for two seconds while timers keep firing. The hand-in tests write their files first,
 * because run() does the whole start in one call, and then compare the returned topology with what
 * the main window was given. The last test bypasses run() and drives the wait routine with its own
 * clock, which advances only inside a wait.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "simulator/shell/splash.h"
#include "startup_fixture.h"

namespace {

using namespace startup_testing;

// ---- load.txt -----------------------------------------------------------------

struct HandInCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* load_txt;               // nullptr: no load.txt
    std::vector<std::string> existing;  // files made in the suite data folder
    const char* topology;               // expected, relative to the suite data folder; "" for none
};

class StartupHandIn : public Startup_Test, public ::testing::WithParamInterface<HandInCase> {};

TEST_P(StartupHandIn, LoadTxtIsTakenOverAndDeleted) {
    const HandInCase& c = GetParam();
    const fs::path home = folders.home();
    for (const auto& file : c.existing) write_file(home / file, "[Routers]\n");
    // A null pointer writes no file, while "" writes an empty one that must still be deleted.
    if (c.load_txt) write_file(home / "load.txt", c.load_txt);

    const shell::Startup_Result result = run();

    EXPECT_FALSE(fs::exists(home / "load.txt"));
    // Joining "" to the home folder would yield the folder's own path, so the no-topology case is
    // kept apart.
    const std::string expected = *c.topology ? (home / c.topology).string() : "";
    EXPECT_EQ(result.Topology_File, expected);
    EXPECT_EQ(windows.main_window_startup.Topology_File, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupHandIn,
    ::testing::Values(HandInCase{"none", nullptr, {"lab.top"}, ""},
                      HandInCase{"existing", "lab.top", {"lab.top"}, "lab.top"},
                      HandInCase{"crlf_and_more_lines", "lab.top\r\nother.top\r\n", {"lab.top", "other.top"}, "lab.top"},
                      HandInCase{"only_first_line_counts", "missing.top\nother.top\n", {"other.top"}, ""},
                      HandInCase{"missing", "missing.top\n", {}, ""},
                      HandInCase{"empty", "", {}, ""},
                      HandInCase{"backslashes", "labs\\Lab 1.top", {"labs/Lab 1.top"}, "labs/Lab 1.top"},
                      HandInCase{"folder_is_no_topology", "labs", {"labs/x.top"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup_Test, AbsoluteTopologyPathIsKept) {
    const fs::path topology = folders.root() / "elsewhere" / "Net.top";
    write_file(topology, "[Routers]\n");
    // An absolute path must not be joined to the home folder, and the line end must not become
    // part of the file name.
    write_file(folders.home() / "load.txt", topology.string() + "\r\n");
    EXPECT_EQ(run().Topology_File, topology.string());
    EXPECT_FALSE(fs::exists(folders.home() / "load.txt"));
}

TEST_F(Startup_Test, LoadTxtInTheProgramFolderIsNoHandIn) {
    write_file(folders.home() / "lab.top", "[Routers]\n");
    write_file(program / "load.txt", "lab.top\n");
    EXPECT_EQ(run().Topology_File, "");
    EXPECT_TRUE(fs::exists(program / "load.txt"));
}

// ---- The two seconds ---------------------------------------------------------------

TEST_F(Startup_Test, SplashWaitServesTimersAndEndsAfterTwoSeconds) {
    std::vector<int64_t> ticks;
    timers.start(500, [&] { ticks.push_back(timers.now_ms()); });

    run();

    // The tick due at exactly 2000 ms is still served before the main window appears.
    EXPECT_EQ(ticks, (std::vector<int64_t>{500, 1000, 1500, 2000}));
    EXPECT_EQ(windows.main_shown_at_ms, 2000);
}

// A timer service whose waits come back early, as a nested event loop may.
class Short_Waits : public platform::TimerService {
public:
    int start(int, std::function<void()>) override { return 1; }
    void stop(int) override {}
    bool active(int) const override { return false; }
    void wait_serving_events(int ms) override {
        waits.push_back(ms);
        // Passes at most 300 ms however long a wait was asked for.
        now += ms < 300 ? ms : 300;
    }
    std::vector<int> waits;
    int64_t now = 0;
};

TEST(SplashWait, WaitsOutTheWholeTimeByTheClock) {
    struct Case {
        int64_t clock_start;  // where the monotonic clock stands when the wait begins
    };
    // Just before midnight in milliseconds of the day, and far beyond a day: no wrap matters.
    for (const Case& c : {Case{0}, Case{86'399'500}, Case{int64_t{1} << 40}}) {
        Short_Waits timers;
        timers.now = c.clock_start;
        shell::wait_serving_events_for(timers, [&] { return timers.now; }, shell::Splash_Wait_Ms);
        EXPECT_EQ(timers.now - c.clock_start, 2000);
        // The remaining time is asked for anew after every early return: six waits pass 300 ms
        // each, 1800 in all, and the last passes its full 200.
        EXPECT_EQ(timers.waits, (std::vector<int>{2000, 1700, 1400, 1100, 800, 500, 200}));
    }
}

}  // namespace
