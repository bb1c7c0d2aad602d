/*
 * Turns the bytes of the table file into numbered texts in one language column and hands them out
 * by number. Loading reads the whole file, splits it into records and places the chosen field of
 * each record in the slot its number names; a file that cannot be read is logged and leaves a
 * table without bounds. Lookups go through find(), where null means a number outside a bounded
 * table. The process-wide table holds such texts only after Load_Language_Table has run.
 */
#include "simulator/shell/language_table.h"

#include <optional>

#include "platform/file_read.h"
#include "platform/fixed_table.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/shell/language_table_file.h"

namespace shell {

LanguageTable Language_Text;

namespace {

struct LoadFailure {
    int number;
    std::string text;
};

void log_load_failure(const LoadFailure& failure) {
    strovan_log::log_failure("Get Lang for ID()", "", failure.number, failure.text);
}

// No language table comes near this; a larger file is not one.
constexpr std::uintmax_t Max_Table_Bytes = 16u * 1024u * 1024u;

// Sets failure only when it returns nothing; on success its number stays uninitialised, so read it
// only after an empty result.
std::optional<std::string> read_whole_file(const std::filesystem::path& path, LoadFailure& failure) {
    platform::File_Read read = platform::read_regular_file(path, Max_Table_Bytes);
    switch (read.status) {
        case platform::File_Read_Status::Read: return std::move(read.bytes);
        case platform::File_Read_Status::Missing:
        case platform::File_Read_Status::Not_A_File: failure = {53, "File not found"}; break;
        case platform::File_Read_Status::Unreadable: failure = {70, "Permission denied"}; break;
        case platform::File_Read_Status::Too_Large: failure = {7, "Out of memory"}; break;
    }
    return std::nullopt;
}

}  // namespace

const LanguageColumn& language_column(std::string_view current_language) {
    const std::string word = current_language.empty() ? std::string("english") : text::lcase(current_language);
    for (const auto& column : language_columns)
        if (column.word == word) return column;
    // The first column is English, so an unknown word still gets a valid reference into the
    // constant array.
    return language_columns.front();
}

std::string_view startup_message_font(std::string_view current_language) {
    return current_language == "Korean" || current_language == "Japanese" ? gothic_message_font
                                                                         : default_message_font;
}

std::string_view splash_message_font(std::string_view current_language) {
    return current_language == "Japanese" ? gothic_message_font : default_message_font;
}

LanguageTable LanguageTable::from_bytes(std::string_view bytes, std::string_view current_language) {
    const int field = language_column(current_language).field;
    const auto read = read_language_records(bytes);
    // Logged but not fatal: the records that were read still fill the table below.
    if (read.over_limit) log_load_failure({6, "Overflow"});

    LanguageTable table;
    table.bounded_ = true;
    table.records_read_ = read.records.size();
    // Two more slots than records: 3 records give slots 0 to 4, so a record numbered 4 is kept and
    // one numbered 5 is skipped below. Slots are filled by number, not by position in the file,
    // and when two records share a number the later one wins.
    table.slots_.assign(read.records.size() + 2, std::string());
    for (const auto& record : read.records) {
        const auto number = text::to_i32(record[0]);
        if (!number || !table.in_bounds(*number)) continue;
        // Fields count from 1 and the record array from 0: Spanish, field 4, is record[3].
        table.slots_[static_cast<std::size_t>(*number)] =
            text::trim_blanks(record[static_cast<std::size_t>(field - 1)]);
    }
    return table;
}

bool LanguageTable::in_bounds(int number) const {
    if (!bounded_) return true;
    return number >= 0 && static_cast<std::size_t>(number) < slots_.size();
}

const std::string* LanguageTable::find(int number) const {
    static const std::string empty;
    if (!in_bounds(number)) return nullptr;
    // Empty text rather than null, so that without a file the caption pass runs to its end instead
    // of stopping at its first entry.
    if (!bounded_) return &empty;
    return &slots_[static_cast<std::size_t>(number)];
}

const std::string& LanguageTable::operator[](int number) const {
    static const std::string empty;
    if (const auto* text = find(number)) return *text;
    platform::report_table_fault(number, 0, upper_bound());
    return empty;
}

bool apply_main_window_captions(
    const LanguageTable& table,
    const std::function<void(std::string_view control, const std::string& caption)>& set_caption) {
    for (const auto& entry : main_window_captions) {
        const std::string* caption = table.find(entry.text_number);
        if (!caption) {
            platform::report_table_fault(entry.text_number, 0, table.upper_bound());
            return false;
        }
        set_caption(entry.control, *caption);
    }
    return true;
}

LanguageTable load_language_table(const std::filesystem::path& program_folder,
                                  std::string_view current_language) {
    LoadFailure failure;
    const auto bytes = read_whole_file(program_folder / language_table_file_name, failure);
    if (!bytes) {
        log_load_failure(failure);
        return LanguageTable();
    }
    return LanguageTable::from_bytes(*bytes, current_language);
}

}  // namespace shell

namespace Various_Functions {

void Load_Language_Table(std::string_view current_language, const std::filesystem::path& program_folder) {
    // Replaces the whole table, so references and pointers taken earlier from operator[] or find()
    // into its slots must not be used afterwards.
    shell::Language_Text = shell::load_language_table(program_folder, current_language);
}

}  // namespace Various_Functions
