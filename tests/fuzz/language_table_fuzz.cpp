// Language table bytes in every column, and every text number looked up.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator/shell/language_table.h"
#include "tests/fuzz/fuzz_support.h"

// Parses the same bytes once per language name and looks up numbers at and beyond the edges, such
// as -1 and 32767. The results are dropped; only a crash or sanitizer report matters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::private_folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* language : {"English", "Spanish", "Portuguese", "Korean", "Japanese"}) {
        const shell::LanguageTable table = shell::LanguageTable::from_bytes(bytes, language);
        for (int n : {-1, 0, 1, 175, 573, 32767}) (void)table.find(n);
    }
    return 0;
}
