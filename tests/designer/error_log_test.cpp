// The rotating error log of the designer (shared with the lab programs).

#include <algorithm>
#include <set>

#include "tests/designer/topocraft_services_fixture.h"

namespace {

namespace fs = std::filesystem;

// Returns the name of each entry in the folder except the live topocraft log, so unrelated files
// count as well and a test that adds one must include it in its total. The set makes the result
// independent of listing order. A missing folder throws from directory_iterator.
std::set<std::string> archives_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "topocraft_error.log") names.insert(name);
    }
    return names;
}

// The body never calls Init_Error_Log, so the empty log file and both stored settings must exist
// by the time the fixture's set-up is done.
TEST_F(TopocraftServices, AFreshStartCreatesTheLogAndStoresTheDefaults) {
    ASSERT_TRUE(fs::is_regular_file(log_path()));
    EXPECT_EQ(fs::file_size(log_path()), 0u);
    EXPECT_EQ(ErrorMaintenance::Error_Log_File(), log_path());
    EXPECT_EQ(platform::GetSetting("tesselt", "settings", "topocraftefs"), "524288");
    EXPECT_EQ(platform::GetSetting("tesselt", "settings", "topocrafteab"), "6");

    ErrorMaintenance::Log_Error("Acquire", "RTR_INFO", 13, "Type mismatch");
    ErrorMaintenance::Log_Error("OPEN", "CSVFILE", -5, "x");
    // The comparison is byte for byte: each line ends in CR LF, a negative number keeps its own
    // sign after the separator, and both lines carry the same time because the test clock does not
    // move between the calls.
    EXPECT_EQ(read_file(log_path()),
              "[12-15-2026 - 13:05:09] - [Acquire][RTR_INFO] - 13 - Type mismatch\r\n"
              "[12-15-2026 - 13:05:09] - [OPEN][CSVFILE] - -5 - x\r\n");
}

TEST_F(TopocraftServices, TheOtherProgramsKeepTheirOwnNames) {
    // Log_Error takes no program name, so this call redirects the lines that follow: the error
    // after it lands in the drillbook file.
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::drillbook_names);
    ErrorMaintenance::Log_Error("a", "b", 1, "c");
    EXPECT_TRUE(fs::is_regular_file(folders.home() / "log" / "drillbook_error.log"));
    EXPECT_EQ(platform::GetSetting("tesselt", "settings", "drillbookeab"), "6");
    EXPECT_EQ(ErrorMaintenance::archive_name(ErrorMaintenance::kitwright_names.archive_stem, clock.now()),
              "kitwright_12-15-2026_13-05-09.log");
}

struct Setting_Case {
    const char* size;     // nullptr: not set
    const char* archive;  // nullptr: not set
    int32_t limit;
    int16_t keep;
};

TEST_F(TopocraftServices, SettingsOutsideTheirRangeGiveTheDefaultsWrittenBack) {
    // Each setting is judged alone: "30000" with "99999" keeps the size and resets only the
    // archive count to 6. The accepted ranges are 16384 to 1048576 and 1 to 100, ends included.
    // Halves round to the even neighbour, so "20000.5" gives 20000 and "20001.5" gives 20002.
    // Spaces around a number are ignored, as in " 7 ".
    const Setting_Case cases[] = {
        {"16384", "100", 16384, 100},  {"1048576", "1", 1048576, 1}, {"16383", "0", 524288, 6},
        {"1048577", "101", 524288, 6}, {"abc", "x", 524288, 6},      {"20000.5", "5.5", 20000, 6},
        {"20001.5", " 7 ", 20002, 7},  {"9999999999", "50", 524288, 6}, {"30000", "99999", 30000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        platform::SaveSetting("tesselt", "settings", "topocraftefs", c.size);
        platform::SaveSetting("tesselt", "settings", "topocrafteab", c.archive);
        ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
        EXPECT_EQ(ErrorMaintenance::Error_Log_Limit(), c.limit);
        EXPECT_EQ(ErrorMaintenance::Error_Log_Keep(), c.keep);
        // Accepted values are written back in normal form too, so "20001.5" is stored as "20002"
        // and " 7 " as "7".
        EXPECT_EQ(platform::GetSetting("tesselt", "settings", "topocraftefs"), std::to_string(c.limit));
        EXPECT_EQ(platform::GetSetting("tesselt", "settings", "topocrafteab"), std::to_string(c.keep));
    }
}

TEST_F(TopocraftServices, ALogAtItsLimitMovesIntoADatedArchive) {
    // Two bytes over the default limit of 524288. The size is checked before the new line is
    // written, so the archive receives exactly the old content and the new line starts a fresh
    // file.
    const std::string old_content(524290, 'x');
    write_file(log_path(), old_content);
    ErrorMaintenance::Log_Error("Loading", "Main Startup", 53, "File not found");

    const fs::path archive = log_path().parent_path() / "topocraft_12-15-2026_13-05-09.log";
    ASSERT_TRUE(fs::exists(archive));
    EXPECT_EQ(read_file(archive), old_content);
    EXPECT_EQ(log_lines(), std::vector<std::string>{"[12-15-2026 - 13:05:09] - [Loading][Main Startup] - 53 - File not found"});

    // Below the limit nothing rotates.
    ErrorMaintenance::Log_Error("a", "b", 1, "c");
    EXPECT_EQ(log_lines().size(), 2u);
    EXPECT_EQ(archives_in(log_path().parent_path()).size(), 1u);
}

TEST_F(TopocraftServices, PruningDeletesTheArchiveWithTheOldestStamp) {
    platform::SaveSetting("tesselt", "settings", "topocraftefs", "16384");
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
    const fs::path folder = log_path().parent_path();
    // Created in shuffled order; the oldest stamp is written last and has the
    // newest modification time, so neither listing nor file times find it.
    const char* stamps[] = {"03-01-2026_10-00-00", "11-30-2025_23-59-59", "12-01-2026_08-00-00",
                            "03-01-2026_09-59-59", "01-15-2026_00-00-00", "06-30-2024_12-00-00"};
    for (const char* stamp : stamps) write_file(folder / ("topocraft_" + std::string(stamp) + ".log"), "old");
    // Exactly at the limit of 16384 set above, which is already enough to rotate.
    write_file(log_path(), std::string(16384, 'y'));

    ErrorMaintenance::Log_Error("a", "b", 1, "c");
    const auto names = archives_in(folder);
    // Six old archives and the new one make seven; the default count of 6 lets one go.
    EXPECT_EQ(names.size(), 6u);
    // The stamps start with the month, so a plain text sort would take 01-15-2026 for the oldest.
    // The year has to be compared first to find 06-30-2024.
    EXPECT_FALSE(names.count("topocraft_06-30-2024_12-00-00.log"));
    EXPECT_TRUE(names.count("topocraft_12-15-2026_13-05-09.log"));
    EXPECT_TRUE(names.count("topocraft_11-30-2025_23-59-59.log"));
}

TEST_F(TopocraftServices, FiveOlderArchivesAreAllKept) {
    platform::SaveSetting("tesselt", "settings", "topocraftefs", "16384");
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
    const fs::path folder = log_path().parent_path();
    for (int day = 1; day <= 5; ++day) write_file(folder / ("topocraft_12-0" + std::to_string(day) + "-2026_10-00-00.log"), "old");
    // If pruning counted this file there would be seven candidates for six places and an archive
    // would be lost.
    write_file(folder / "other.log", "not an archive");
    write_file(log_path(), std::string(16384, 'y'));
    ErrorMaintenance::Log_Error("a", "b", 1, "c");
    EXPECT_EQ(archives_in(folder).size(), 7u);  // five, the new one and the foreign file
}

TEST_F(TopocraftServices, AFileNamedLogMakesTheSuiteFolderTheLogFolder) {
    // The folder has to go first, because a plain file cannot be written over a directory. With
    // the name "log" then taken by a file, Init_Error_Log falls back to its parent folder.
    fs::remove_all(folders.home() / "log");
    write_file(folders.home() / "log", "in the way");
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
    EXPECT_EQ(ErrorMaintenance::Error_Log_File(), folders.home() / "topocraft_error.log");
    ErrorMaintenance::Log_Error("a", "b", 1, "c");
    EXPECT_EQ(read_file(folders.home() / "topocraft_error.log"),
              ErrorMaintenance::format_log_line(clock.now(), "a", "b", 1, "c"));
}

TEST_F(TopocraftServices, ABadTableIndexIsALoggedFailure) {
    design->Routers[5].Hostname = "Router 5";
    // Index 202 is one past the end. The write neither throws nor spills into entry 201, as the
    // empty host name there shows, and it leaves one log line with error 9. The accesses to 5 and
    // 201 log nothing.
    design->Routers[202].Hostname = "Router 202";
    EXPECT_EQ(design->Routers[5].Hostname, "Router 5");
    EXPECT_EQ(design->Routers[201].Hostname, "");
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[12-15-2026 - 13:05:09] - [Table][index 202 of 0..201] - 9 - Subscript out of range");
}

}  // namespace
