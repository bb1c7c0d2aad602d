// lang_compile -o <table.bdb> <source.txt>...
// Compiles the readable language table source into the simulator's table file.
// Nothing is written when any problem is found.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/langtable/langtable.h"

// Gathers the entries of all sources before compiling, so a number used in two files is found as a
// duplicate and one run reports the problems of every file. The order of the arguments decides
// which entry counts as the first.
int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else {
            inputs.push_back(arg);
        }
    }
    if (output.empty() || inputs.empty()) {
        std::cerr << "usage: lang_compile -o <table.bdb> <source.txt>...\n";
        return 2;
    }

    langtable::Problems problems;
    std::vector<langtable::Entry> entries;
    for (const auto& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            // The remaining files are still parsed for their problems; this one alone already
            // prevents writing.
            problems.push_back(input + ": cannot be read");
            continue;
        }
        const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        langtable::parse_source(source, input, entries, problems);
    }
    // Runs even after parse problems, so its own findings join the same list.
    const std::string bytes = langtable::compile_table(entries, problems);
    if (!problems.empty()) {
        for (const auto& problem : problems) std::cerr << problem << "\n";
        return 1;
    }

    // The table is written beside its final name, so a failed write leaves an existing table as it
    // was.
    const std::string temporary = output + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << temporary << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}
