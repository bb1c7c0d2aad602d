#pragma once
// The designer's captions and messages by number: Language_Texts, filled once
// at start-up from topocraftlang.bdb in the program folder, in the column of
// Language_Name. Texts are kept as the file's ANSI bytes.
//
// After a load of N whole records the numbers run from 0 to N + 1; a number no
// record names holds the empty text. Reading outside the numbers is a logged
// failure that gives the empty text. Before a load the table has no numbers.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/folders.h"

namespace designer {

inline constexpr std::string_view topocraft_language_file_name = "topocraftlang.bdb";

class Language_Table {
public:
    const std::string& operator[](int number) const;
    // Nullptr for a number outside the table.
    const std::string* find(int number) const;
    bool in_bounds(int number) const { return number >= 0 && static_cast<std::size_t>(number) < texts_.size(); }
    // The highest number, -1 before a load.
    int upper_bound() const { return static_cast<int>(texts_.size()) - 1; }
    bool empty() const { return texts_.empty(); }

    std::vector<std::string>& texts() { return texts_; }

private:
    std::vector<std::string> texts_;
};

extern Language_Table Language_Texts;
extern std::string Language_Name;

// Field 3..7 of a record for the language: "english", "spanish", "portuguese",
// "korean", "japanese" in any letter case; empty or any other name is English.
int language_field(std::string_view language_name);
// The ANSI code page of that column, for the window layer's conversion.
codepage::Codepage language_codepage(std::string_view language_name);

// Fills Language_Texts from <program_folder>/topocraftlang.bdb. Failures are
// logged under "Loading" with "Language/openfile", "Language/readfile" or
// "Language/writefile" and end the load (see the header comment).
void Load_Language_Table(const std::filesystem::path& program_folder = platform::program_folder());

}  // namespace designer
