// mscon_compile [--strict] -o <table file> <source>...
//
// Compiles the command table sources, in the order given, into the table file
// the simulator reads. Messages go to stderr as "file:line: error: ...". With
// --strict a warning (a keyword without help, an unused help line, an unknown
// mode name) fails the run as an error does. Nothing is written on failure.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/cmdtable/cmdtable.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mscon_compile [--strict] -o <table file> <source>...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool strict = false;
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--strict") {
            strict = true;
        } else if (arg == "-o") {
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
            std::fprintf(stderr, "mscon_compile: %s\n", error.c_str());
            return 1;
        }
        sources.push_back(std::move(source));
    }

    const cmdtable::Compile_Result result = cmdtable::compile(sources);
    for (const cmdtable::Diagnostic& diagnostic : result.diagnostics) {
        std::fprintf(stderr, "%s\n", diagnostic.to_string().c_str());
    }
    if (!result.ok() || (strict && !result.clean())) {
        std::fprintf(stderr, "mscon_compile: %s not written\n", output.c_str());
        return 1;
    }

    std::string error;
    if (!cmdtable::write_file(output, cmdtable::encode(result.records), error)) {
        std::fprintf(stderr, "mscon_compile: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
