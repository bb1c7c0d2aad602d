// INI text through the whole-file reader and through the line-keeping reader
// and writer the settings file uses: a write keeps every other line as it was.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ini.h"
#include "tests/fuzz/fuzz_support.h"
#include "topology/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string file = (fuzz::private_folder() / "fuzz.ini").string();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const topology::IniDocument doc = topology::IniDocument::parse(bytes);
    // Every key of the first section of a name is found (later ones of the name are never read).
    for (const topology::IniSection& section : doc.sections()) {
        if (doc.find_section(section.name) != &section) continue;
        for (const topology::IniEntry& entry : section.entries)
            if (!doc.find_entry(section.name, entry.key)) __builtin_trap();
    }

    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const auto before = platform::ini::read_value(file, "General", "Top");
    if (platform::ini::write_value(file, "Fuzz Section", "fuzzkey", "value")) {
        // Another key's value does not change when one is added.
        if (platform::ini::read_value(file, "General", "Top") != before) __builtin_trap();
        if (platform::ini::read_value(file, "fuzz section", "FUZZKEY") != "value") __builtin_trap();
    }
    if (platform::ini::delete_key(file, "General", "Top") && platform::ini::read_value(file, "General", "Top"))
        __builtin_trap();
    platform::ini::delete_section(file, "Fuzz Section");
    return 0;
}
