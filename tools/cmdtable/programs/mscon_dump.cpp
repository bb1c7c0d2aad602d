// mscon_dump [--no-header] <table file> [-o <source file>]
//
// Writes a command table file back as source text (stdout unless -o is given).
// What the source cannot express about the records is reported on stderr.
// Fails when the file cannot be read.

#include <cstdio>
#include <string>

#include "tools/cmdtable/cmdtable.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mscon_dump [--no-header] <table file> [-o <source file>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    cmdtable::Dump_Options options;
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-header") {
            options.header = false;
        } else if (arg == "-o") {
            if (++i >= argc) return usage();
            output = argv[i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else if (input.empty()) {
            input = arg;
        } else {
            return usage();
        }
    }
    if (input.empty()) return usage();

    const command_table::Read_Result table = cmdtable::load_file(input);
    if (table.status != command_table::Read_Status::Loaded) {
        std::fprintf(stderr, "mscon_dump: %s\n", table.error.c_str());
        return 1;
    }
    if (table.truncated) std::fprintf(stderr, "mscon_dump: warning: %s\n", table.error.c_str());
    if (table.skipped_records > 0) {
        std::fprintf(stderr, "mscon_dump: warning: %d record(s) without a marker skipped\n", table.skipped_records);
    }

    const cmdtable::Dump_Result result = cmdtable::dump(table.records, options);
    for (const std::string& warning : result.warnings) std::fprintf(stderr, "mscon_dump: warning: %s\n", warning.c_str());

    if (output.empty()) {
        std::fwrite(result.text.data(), 1, result.text.size(), stdout);
        return 0;
    }
    std::string error;
    if (!cmdtable::write_file(output, result.text, error)) {
        std::fprintf(stderr, "mscon_dump: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
