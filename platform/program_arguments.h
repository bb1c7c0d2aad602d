#pragma once
// The one check of a program's command line, before anything of it starts:
// "--help" (or "-h") prints what the program takes and ends it; an argument it
// does not take ends it at once with a one-line usage on stderr and an error
// status, rather than letting a mistyped option start a whole run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a program takes on its command line.
struct Program_Usage {
    std::string program;             // the name it is started by: "strovan"
    std::string synopsis;            // what may follow the name: "[DEFAULT | /J | /K]"
    std::vector<std::string> lines;  // one line for each option or argument, for --help
};

// Why the program does not take these arguments (one line, naming the word
// refused); empty when it takes them.
using Argument_Refusal = std::function<std::string(const std::vector<std::string>& arguments)>;

// The status a refused command line ends the program with.
inline constexpr int Usage_Error_Status = 2;

struct Argument_Check {
    std::optional<int> exit_status;  // nullopt: the program runs
    std::string output;              // for stdout (the usage asked for)
    std::string error;               // for stderr (the refusal and the usage line)
};

Argument_Check check_arguments(const std::vector<std::string>& arguments, const Program_Usage& usage,
                               const Argument_Refusal& refusal);

// check_arguments, with what it says printed; the status to end with, or nullopt
// when the program goes on.
std::optional<int> settle_arguments(const std::vector<std::string>& arguments, const Program_Usage& usage,
                                    const Argument_Refusal& refusal);

// The refusal of a program that takes no argument at all.
std::string refuse_every_argument(const std::vector<std::string>& arguments);

// settle_arguments for a program that takes no argument: its usage is its name
// and what it does.
std::optional<int> settle_no_arguments(const std::vector<std::string>& arguments, const std::string& program,
                                       const std::string& what_it_does);

}  // namespace platform
