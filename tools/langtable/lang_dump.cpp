// lang_dump [--skip-empty] <table.bdb>
// Prints a language table file as readable source text (UTF-8).

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/langtable/langtable.h"

// Problems inside the table do not change the exit code, because dump_table turns them into
// comment lines; only a missing argument (2) or a file that cannot be opened (1) does.
int main(int argc, char** argv) {
    langtable::DumpOptions options;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--skip-empty") {
            options.skip_empty = true;
        } else {
            input = arg;
        }
    }
    if (input.empty()) {
        std::cerr << "usage: lang_dump [--skip-empty] <table.bdb>\n";
        return 2;
    }
    // Binary mode keeps record bytes from being altered by line-end translation.
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input << ": cannot be read\n";
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::cout << langtable::dump_table(bytes, options);
    return 0;
}
