/*
 * Decides from a command line whether a program runs, prints its usage or refuses. check_arguments
 * only builds the texts and the status, so it can be used without printing; settle_arguments calls
 * it and writes the texts out. settle_no_arguments feeds that same path with a refusal that
 * rejects the first argument it sees.
 */
#include "platform/program_arguments.h"

#include <cstdio>

namespace platform {

namespace {

bool asks_for_help(const std::string& argument) { return argument == "--help" || argument == "-h"; }

std::string usage_line(const Program_Usage& usage) {
    return "Usage: " + usage.program + (usage.synopsis.empty() ? "" : " " + usage.synopsis);
}

}  // namespace

Argument_Check check_arguments(const std::vector<std::string>& arguments, const Program_Usage& usage,
                               const Argument_Refusal& refusal) {
    Argument_Check check;
    // Help is looked for in the whole list before the refusal is asked, so "bogus --help" prints
    // the usage with status 0 instead of failing on "bogus".
    for (const std::string& argument : arguments) {
        if (!asks_for_help(argument)) continue;
        check.exit_status = 0;
        check.output = usage_line(usage) + "\n";
        for (const std::string& line : usage.lines) check.output += "  " + line + "\n";
        check.output += "  --help, -h  print this and end\n";
        return check;
    }
    // Without a refusal function every argument is accepted.
    const std::string why = refusal ? refusal(arguments) : std::string();
    if (why.empty()) return check;
    check.exit_status = Usage_Error_Status;
    // For a program "p" without a synopsis, refusing "x" through refuse_every_argument gives "p:
    // it takes no arguments, not 'x'. Usage: p (p --help says more); nothing was started."
    check.error = usage.program + ": " + why + ". " + usage_line(usage) + " (" + usage.program +
                  " --help says more); nothing was started.\n";
    return check;
}

std::optional<int> settle_arguments(const std::vector<std::string>& arguments, const Program_Usage& usage,
                                    const Argument_Refusal& refusal) {
    const Argument_Check check = check_arguments(arguments, usage, refusal);
    if (!check.output.empty()) std::fputs(check.output.c_str(), stdout);
    if (!check.error.empty()) std::fputs(check.error.c_str(), stderr);
    std::fflush(stdout);
    return check.exit_status;
}

std::string refuse_every_argument(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    return "it takes no arguments, not '" + arguments.front() + "'";
}

std::optional<int> settle_no_arguments(const std::vector<std::string>& arguments, const std::string& program,
                                       const std::string& what_it_does) {
    return settle_arguments(arguments, {program, "", {"(nothing)   " + what_it_does + "; it takes no arguments"}},
                            refuse_every_argument);
}

}  // namespace platform
