// catalogue_compile -o <folder> <source>: writes the four catalogue files into
// the folder; every problem stops the build with its file and line.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/catalogue/catalogue.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "-o") {
        std::fprintf(stderr, "usage: catalogue_compile -o <folder> <source>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", argv[3]);
        return 1;
    }
    // Binary mode and a raw copy keep every byte; parse_source deals with carriage returns itself.
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<catalogue::Model_Entry> entries;
    catalogue::Problems problems;
    // Only the file name, without its folder, goes into the messages, so a problem starts like
    // models.txt:12.
    catalogue::parse_source(source, std::filesystem::path(argv[3]).filename().string(), entries, problems);
    const catalogue::Files files = catalogue::compile(entries, problems);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    // Nothing has been written at this point, so a source with problems leaves the existing files
    // as they are.
    if (!problems.empty()) return 1;
    // Same order as file_names, which the loop pairs with it by index.
    const std::string* contents[] = {&files.router_info, &files.wan_routers, &files.slot_routers, &files.models_bdb};
    for (std::size_t i = 0; i < catalogue::file_names.size(); ++i) {
        std::ofstream out(folder / std::string(catalogue::file_names[i]), std::ios::binary | std::ios::trunc);
        out << *contents[i];
        // A failed open leaves the stream in a failed state, so this test covers opening as well
        // as writing. Files finished earlier in the loop stay in the folder.
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", std::string(catalogue::file_names[i]).c_str());
            return 1;
        }
    }
    return 0;
}
