/*
 * Loads the numbered texts of one language into a table shared by the whole program and answers
 * lookups by number. Language_Name must be set before the load, because it picks the column that
 * is read; the same name picks the code page those bytes are in. A load replaces the whole table,
 * so references handed out earlier do not survive it.
 */
#include "designer/services/language_table.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/error_maintenance.h"
#include "platform/fixed_table.h"
#include "platform/language_table_file.h"
#include "platform/text.h"

namespace designer {

Language_Table Language_Texts;
std::string Language_Name;

const std::string* Language_Table::find(int number) const {
    return in_bounds(number) ? &texts_[static_cast<std::size_t>(number)] : nullptr;
}

const std::string& Language_Table::operator[](int number) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    if (const auto* text = find(number)) return *text;
    platform::report_table_fault(number, 0, upper_bound());
    return empty;
}

int language_field(std::string_view language_name) {
    static constexpr std::string_view words[] = {"english", "spanish", "portuguese", "korean", "japanese"};
    const std::string word = text::lcase(language_name);
    for (int i = 0; i < 5; ++i)
        if (word == words[i]) return 3 + i;
    return 3;
}

codepage::Codepage language_codepage(std::string_view language_name) {
    switch (language_field(language_name)) {
        case 6: return codepage::Codepage::Cp949;
        case 7: return codepage::Codepage::Cp932;
        default: return codepage::Codepage::Cp1252;
    }
}

void Load_Language_Table(const std::filesystem::path& program_folder) {
    auto fail = [](const char* location, int32_t number, const char* description) {
        ErrorMaintenance::Log_Error("Loading", location, number, description);
    };
    // Fields count from 1 and the array from 0: "korean" is field 6, so index 5 is read.
    const auto field = static_cast<std::size_t>(language_field(Language_Name) - 1);
    const auto path = program_folder / std::string(topocraft_language_file_name);

    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return fail("Language/openfile", 53, "File not found");
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return fail("Language/readfile", 57, "Device I/O error");
    in.close();

    const auto read = langfile::read_language_records(bytes);
    if (read.over_limit) return fail("Language/readfile", 6, "Overflow");
    auto& texts = Language_Texts.texts();
    texts.assign(read.records.size() + 2, std::string());
    for (const auto& record : read.records) {
        // Skipped records still count towards the table's size. When a number repeats, the later
        // record wins.
        if (!text::is_numeric(record[0])) continue;
        const auto number = text::to_i32(record[0]);
        // A failure from here on keeps the texts already stored and leaves the remaining numbers
        // empty.
        if (!number) return fail("Language/writefile", 6, "Overflow");
        if (!Language_Texts.in_bounds(*number)) return fail("Language/writefile", 9, "Subscript out of range");
        texts[static_cast<std::size_t>(*number)] = text::trim_blanks(record[field]);
    }
}

}  // namespace designer
