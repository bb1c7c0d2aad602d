// strovancmd_dump <list file>
//
// Writes the Available Commands list as text to stdout, one entry per line:
// device word, mode word, source mode and command text, separated by tabs.

#include <cstdio>
#include <string>

#include "simulator/shell/available_commands.h"
#include "tools/cmdtable/cmdtable.h"
#include "tools/cmdtable/command_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: strovancmd_dump <list file>\n");
        return 2;
    }
    std::string bytes, error;
    if (!cmdtable::read_file(argv[1], bytes, error)) {
        std::fprintf(stderr, "strovancmd_dump: %s\n", error.c_str());
        return 1;
    }
    const std::string text = cmdtable::dump_command_list(shell::read_command_list_bytes(bytes));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
