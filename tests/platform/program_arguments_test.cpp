// The one check of a program's command line: --help says what it takes and
// ends it with 0; an argument it does not take ends it with a one-line usage
// on stderr and an error status; what it takes lets it run.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/program_arguments.h"

namespace {

const platform::Program_Usage Usage{"tool", "[/J]", {"/J   Japanese"}};

std::string refuse_all_but_j(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument != "/J") return "it does not take '" + argument + "'";
    return {};
}

TEST(Program_Arguments, HelpRefusalAndRunByTable) {
    struct Row {
        std::vector<std::string> arguments;
        std::optional<int> status;
        bool usage_out, refused;
    };
    const Row rows[] = {
        {{}, std::nullopt, false, false},
        {{"/J"}, std::nullopt, false, false},
        {{"--help"}, 0, true, false},
        {{"-h"}, 0, true, false},
        {{"--version", "--help"}, 0, true, false},
        {{"--version"}, platform::Usage_Error_Status, false, true},
        {{"/J", "-x"}, platform::Usage_Error_Status, false, true},
    };
    for (const Row& row : rows) {
        const std::string line = row.arguments.empty() ? "(none)" : row.arguments.front();
        const platform::Argument_Check check = platform::check_arguments(row.arguments, Usage, refuse_all_but_j);
        EXPECT_EQ(check.exit_status, row.status) << line;
        if (row.usage_out) {
            EXPECT_EQ(check.output, "Usage: tool [/J]\n  /J   Japanese\n  --help, -h  print this and end\n") << line;
        } else {
            EXPECT_EQ(check.output, "") << line;
        }
        if (row.refused) {
            // One line: who refuses what, and how the program is used.
            EXPECT_EQ(check.error.rfind("tool: it does not take '", 0), 0u) << check.error;
            EXPECT_NE(check.error.find("Usage: tool [/J]"), std::string::npos) << check.error;
            EXPECT_EQ(check.error.find('\n'), check.error.size() - 1) << check.error;
        } else {
            EXPECT_EQ(check.error, "") << line;
        }
    }
}

TEST(Program_Arguments, AProgramThatTakesNothingRefusesEveryArgument) {
    EXPECT_EQ(platform::refuse_every_argument({}), "");
    EXPECT_EQ(platform::refuse_every_argument({"x", "y"}), "it takes no arguments, not 'x'");
    const platform::Argument_Check check =
        platform::check_arguments({"lab.top"}, {"drillbook", "", {}}, platform::refuse_every_argument);
    EXPECT_EQ(check.exit_status, platform::Usage_Error_Status);
    EXPECT_EQ(check.error.rfind("drillbook: it takes no arguments, not 'lab.top'. Usage: drillbook (", 0), 0u)
        << check.error;
}

}  // namespace
