#pragma once
// The rotating error log of the designer, the lab catalogue and the lab packer:
// one log file per program in the "log" folder of the suite data folder, one
// line per trapped failure,
//
//   [12-15-2026 - 13:05:09] - [Acquire][RTR_INFO] - 13 - Type mismatch
//
// (month-day-year, 24-hour time, CR LF). When the log has reached its size
// limit the next line first moves the content into an archive named with the
// date and time ("topocraft_12-15-2026_13-05-09.log") and the oldest archives
// beyond the kept number are deleted. The limit and the number kept are per-user
// settings ([tesselt/settings]), checked and written back at every start.
//
// Logging never fails its caller: a line that cannot be written is lost.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace ErrorMaintenance {

struct Program_Names {
    std::string_view log_file;          // "topocraft_error.log"
    std::string_view size_setting;      // "topocraftefs"
    std::string_view archive_setting;   // "topocrafteab"
    std::string_view archive_stem;      // "topocraft"
};

inline constexpr Program_Names topocraft_names{"topocraft_error.log", "topocraftefs", "topocrafteab", "topocraft"};
inline constexpr Program_Names drillbook_names{"drillbook_error.log", "drillbookefs", "drillbookeab", "drillbook"};
inline constexpr Program_Names kitwright_names{"kitwright_error.log", "kitwrightefs", "kitwrighteab", "kitwright"};

inline constexpr int32_t default_log_limit = 524288;
inline constexpr int16_t default_log_keep = 6;

// First thing at start-up: settles the log file, creates it empty when missing,
// reads, checks and writes back the two settings.
void Init_Error_Log(const Program_Names& names);

// Appends one line stamped with platform::wall_clock(), rotating first when the
// log has reached its limit. Does nothing before Init_Error_Log.
void Log_Error(const std::string& category, const std::string& location, int32_t number,
               const std::string& description);

// The state Init_Error_Log settled (empty path before it ran).
std::filesystem::path Error_Log_File();
int32_t Error_Log_Limit();
int16_t Error_Log_Keep();

// The parts of the log's names, for tests and the rotation.
std::string format_log_line(const platform::DateTime& time, const std::string& category,
                            const std::string& location, int32_t number, const std::string& description);
std::string archive_name(std::string_view stem, const platform::DateTime& time);

// Makes every out-of-range FixedTable index write a line ("Table" category,
// error 9 "Subscript out of range") to this log.
void install_table_fault_hook();

}  // namespace ErrorMaintenance
