/*
 * Appends error lines to one log file per process and moves the content to dated archives when the
 * file grows too large. Init_Error_Log settles the path, size limit and archive count in one
 * shared state, which each later call reads. Log_Error first lets Rotate_Error_Log copy a full log
 * to an archive, empty it and prune the oldest archives, and then appends its line. File
 * operations use error codes or unchecked streams, so a failed one skips its step. Nothing here
 * locks the shared state.
 */
#include "platform/error_maintenance.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/fixed_table.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace ErrorMaintenance {

namespace {

namespace fs = std::filesystem;

constexpr const char* settings_app = "tesselt";
constexpr const char* settings_section = "settings";

struct Log_State {
    fs::path file;
    std::string stem;
    int32_t limit = default_log_limit;
    int16_t keep = default_log_keep;
};

// An empty file path in this state means Init_Error_Log has not run; Log_Error tests for that.
Log_State& state() {
    static Log_State s;
    return s;
}

std::string two_digits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string date_text(const platform::DateTime& t) {
    return two_digits(t.month) + "-" + two_digits(t.day) + "-" + std::to_string(t.year);
}

// "topocraft_12-15-2026_13-05-09.log" gives its stamp; other names give none.
std::optional<std::tuple<int, int, int, int, int, int>> stamp_of(const std::string& name, std::string_view stem) {
    // The name must be longer than the stem, or substr would throw; old_archives has already
    // checked for the stem, its underscore and the ending.
    const std::string rest = name.substr(stem.size() + 1);
    int month, day, year, hour, minute, second;
    char tail[8] = {};
    // A stamp with its ending, such as "12-15-2026_13-05-09.log", is 10 + 1 + 8 + 4 = 23
    // characters. The length test also rules out text after ".log", which the 4-character tail
    // would cut off unseen.
    if (rest.size() != 23 ||
        std::sscanf(rest.c_str(), "%2d-%2d-%4d_%2d-%2d-%2d%4s", &month, &day, &year, &hour, &minute, &second, tail) != 7 ||
        std::string_view(tail) != ".log")
        return std::nullopt;
    // Year first, so that comparing two tuples compares the times; the name itself starts with the
    // month.
    return std::make_tuple(year, month, day, hour, minute, second);
}

struct Archive {
    fs::path path;
    bool stamped = false;
    std::tuple<int, int, int, int, int, int> stamp{};
    fs::file_time_type modified{};
};

// Every archive of the stem but the live log and the new archive, oldest first:
// by the stamp in the name, then by modification time; names without a stamp
// (foreign files that match the pattern) go before the stamped ones.
std::vector<Archive> old_archives(const fs::path& folder, const fs::path& new_archive) {
    const Log_State& s = state();
    const std::string prefix = s.stem + "_";
    std::vector<Archive> archives;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The minimum length keeps the ending from overlapping the prefix and the offset size() -
        // 4 from wrapping below zero.
        if (name.size() < prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".log") != 0)
            continue;
        const fs::path path = folder / name;
        // A live log such as "topocraft_error.log" matches the pattern too and must not be counted
        // or deleted. Comparing paths works because the folder was taken from the live log's own
        // path.
        if (path == s.file || path == new_archive) continue;
        Archive archive;
        archive.path = path;
        if (const auto stamp = stamp_of(name, s.stem)) {
            archive.stamped = true;
            archive.stamp = *stamp;
        }
        // A separate error code, because the loop condition tests ec: one unreadable time must not
        // end the listing.
        std::error_code time_ec;
        archive.modified = fs::last_write_time(path, time_ec);
        archives.push_back(std::move(archive));
    }
    std::stable_sort(archives.begin(), archives.end(), [](const Archive& a, const Archive& b) {
        // False sorts before true, which puts unstamped names first. The path comes last so that
        // equal times do not leave the order to the directory listing.
        return std::tie(a.stamped, a.stamp, a.modified, a.path) < std::tie(b.stamped, b.stamp, b.modified, b.path);
    });
    return archives;
}

void Prune_Error_Archives(const fs::path& new_archive) {
    const fs::path folder = new_archive.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    const auto candidates = old_archives(folder, new_archive);
    const int keep = state().keep;
    const int m = static_cast<int>(candidates.size());
    if (m < keep) return;
    // The new archive is not among the candidates but takes one of the kept places. With keep 6
    // and 8 candidates, 8 - 6 + 1 = 3 go, and 5 older ones stay beside the new one.
    for (int i = 0; i < m - keep + 1; ++i) fs::remove(candidates[static_cast<std::size_t>(i)].path, ec);
}

void Rotate_Error_Log() {
    const Log_State& s = state();
    std::error_code ec;
    const auto size = fs::file_size(s.file, ec);
    // The size is tested before the next line is added, so a log may pass the limit by its last
    // line. An unreadable size leaves the log as it is.
    if (ec || size == 0 || size < static_cast<std::uintmax_t>(s.limit)) return;
    const fs::path archive = s.file.parent_path() / archive_name(s.stem, platform::wall_clock().now());
    // The log is emptied only after the copy succeeded; otherwise its lines stay and the next call
    // tries again.
    if (!fs::copy_file(s.file, archive, fs::copy_options::overwrite_existing, ec)) return;
    // Opening with trunc empties the file, and the temporary stream closes it at the end of the
    // statement.
    std::ofstream(s.file, std::ios::binary | std::ios::trunc);
    Prune_Error_Archives(archive);
}

// The folder "log" of the suite data folder; the suite data folder itself when
// it cannot be made (or a file of that name stands in its way).
fs::path log_folder() {
    const fs::path base = platform::suite_data_folder();
    const fs::path folder = base / "log";
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
    if (fs::exists(folder, ec)) return base;
    if (fs::create_directory(folder, ec)) return folder;
    return base;
}

}  // namespace

std::string format_log_line(const platform::DateTime& time, const std::string& category,
                            const std::string& location, int32_t number, const std::string& description) {
    return "[" + date_text(time) + " - " + two_digits(time.hour) + ":" + two_digits(time.minute) + ":" +
           two_digits(time.second) + "] - [" + text::escape_for_log(category) + "][" + text::escape_for_log(location) +
           "] - " + std::to_string(number) + " - " + text::escape_for_log(description) + "\r\n";
}

std::string archive_name(std::string_view stem, const platform::DateTime& time) {
    return std::string(stem) + "_" + date_text(time) + "_" + two_digits(time.hour) + "-" + two_digits(time.minute) +
           "-" + two_digits(time.second) + ".log";
}

void Init_Error_Log(const Program_Names& names) {
    Log_State& s = state();
    s.stem = std::string(names.archive_stem);
    s.file = log_folder() / std::string(names.log_file);
    std::error_code ec;
    // Only when missing: opening an output stream this way would empty an existing log.
    if (!fs::exists(s.file, ec)) std::ofstream(s.file, std::ios::binary);

    s.limit = default_log_limit;
    s.keep = default_log_keep;
    const std::string size_text = platform::GetSetting(settings_app, settings_section, std::string(names.size_setting),
                                                       std::to_string(default_log_limit));
    bool read_keep = true;
    if (text::is_numeric(size_text)) {
        if (const auto limit = text::to_i32(size_text)) {
            // Accepts 16384 to 1048576. A number outside that range keeps the default limit, yet
            // the archive count is still read.
            if (*limit > 16383 && *limit < 1048577) s.limit = *limit;
        } else {
            read_keep = false;  // too large for the limit: the defaults stand for both
        }
    }
    if (read_keep) {
        const std::string keep_text = platform::GetSetting(
            settings_app, settings_section, std::string(names.archive_setting), std::to_string(default_log_keep));
        if (text::is_numeric(keep_text)) {
            const auto keep = text::to_i16(keep_text);
            // A count from 1 to 100 is taken; "250" leaves the default of 6. The lower bound of 1
            // leaves room for the archive just made.
            if (keep && *keep >= 1 && *keep <= 100) s.keep = *keep;
        }
    }
    // Writes back the values in force, so a setting that was refused is replaced by the default.
    platform::SaveSetting(settings_app, settings_section, std::string(names.size_setting), std::to_string(s.limit));
    platform::SaveSetting(settings_app, settings_section, std::string(names.archive_setting),
                          std::to_string(s.keep));
}

void Log_Error(const std::string& category, const std::string& location, int32_t number,
               const std::string& description) {
    if (state().file.empty()) return;
    // Must come before the stream is opened, so that the new line starts the emptied log instead
    // of going into the archive.
    Rotate_Error_Log();
    std::ofstream out(state().file, std::ios::binary | std::ios::app);
    out << format_log_line(platform::wall_clock().now(), category, location, number, description);
}

fs::path Error_Log_File() { return state().file; }
int32_t Error_Log_Limit() { return state().limit; }
int16_t Error_Log_Keep() { return state().keep; }

void install_table_fault_hook() {
    // Index 12 in a table of 1..10 is logged with the location "index 12 of 1..10". The line goes
    // through Log_Error, so faults before Init_Error_Log leave no trace.
    platform::table_fault_hook() = [](int index, int first, int last) {
        Log_Error("Table", "index " + std::to_string(index) + " of " + std::to_string(first) + ".." +
                               std::to_string(last),
                  9, "Subscript out of range");
    };
}

}  // namespace ErrorMaintenance
