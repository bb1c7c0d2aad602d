// strovancmd_compile -o <list file> <source>...
//
// Writes the Available Commands list (strovancmd.bdb) from the command table
// sources, read in the order given as mscon_compile reads them. Messages go to
// stderr; nothing is written when the sources do not compile.

#include <cstdio>
#include <string>
#include <vector>

#include "simulator/shell/available_commands.h"
#include "tools/cmdtable/cmdtable.h"
#include "tools/cmdtable/command_list.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: strovancmd_compile -o <list file> <source>...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o") {
            if (++i >= argc) return usage();
            output = argv[i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            inputs.push_back(arg);
        }
    }
    if (output.empty() || inputs.empty()) return usage();

    std::vector<cmdtable::Source_File> sources;
    for (const std::string& input : inputs) {
        cmdtable::Source_File source;
        source.name = input;
        std::string error;
        if (!cmdtable::read_file(input, source.text, error)) {
            std::fprintf(stderr, "strovancmd_compile: %s\n", error.c_str());
            return 1;
        }
        sources.push_back(std::move(source));
    }
    const cmdtable::Compile_Result result = cmdtable::compile(sources);
    if (!result.ok()) {
        for (const cmdtable::Diagnostic& diagnostic : result.diagnostics)
            if (diagnostic.error) std::fprintf(stderr, "%s\n", diagnostic.to_string().c_str());
        std::fprintf(stderr, "strovancmd_compile: %s not written\n", output.c_str());
        return 1;
    }
    std::string error;
    if (!cmdtable::write_file(output, shell::encode_command_list(cmdtable::command_list(result.records)), error)) {
        std::fprintf(stderr, "strovancmd_compile: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
