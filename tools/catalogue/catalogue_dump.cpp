// catalogue_dump <folder>: prints the catalogue files of a program folder in
// source form.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/catalogue/catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue_dump <folder>\n");
        return 2;
    }
    // A file that cannot be opened comes back as an empty string, with no message.
    auto read = [&](std::string_view name) {
        std::ifstream in(std::filesystem::path(argv[1]) / std::string(name), std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    // The fields are filled by position, so file_names has to keep the order in which Files
    // declares them.
    catalogue::Files files{read(catalogue::file_names[0]), read(catalogue::file_names[1]),
                           read(catalogue::file_names[2]), read(catalogue::file_names[3])};
    catalogue::Problems problems;
    // The text is printed even when there are problems; the exit code tells the two cases apart.
    std::fputs(catalogue::dump(files, problems).c_str(), stdout);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
