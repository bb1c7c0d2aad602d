// A router console over the command table the build writes into the program
// folder, typed at key by key.

#include <filesystem>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

class RealTableConsole : public Console_Test {
protected:
    void SetUp() override {
        Console_Test::SetUp();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        ASSERT_EQ(Command_Parser().load_problem(), "");
    }
};

TEST_F(RealTableConsole, ARouterAnswersLikeTheDevice) {
    frmDocument& router = new_router();
    EXPECT_EQ(printed(router, [&] { key(router, 13); }), "\r\nRouter>");
    EXPECT_EQ(input(router), "Router>");

    // A mistyped word: the caret stands under its first bad letter.
    std::string shown = printed(router, [&] { type(router, "shw ver\n"); });
    EXPECT_EQ(shown, "\r\nRouter>shw ver\r\n" + std::string(9, ' ') +
                         "^\r\n% Invalid input detected at '^' marker.\r\n");

    // "e" starts both "enable" and "exit".
    shown = printed(router, [&] { type(router, "e\n"); });
    EXPECT_EQ(shown, "\r\nRouter>e\r\n% Ambiguous command:  \"e\"");

    type(router, "en\n");
    type(router, "conf t\n");
    ASSERT_EQ(router.Record.Cli_Mode, 4);
    EXPECT_EQ(input(router), "Router(config)#");
    shown = printed(router, [&] { key(router, 26); });
    EXPECT_EQ(shown, "\r\nRouter(config)#^Z\r\n%SYS-5-CONFIG_I: Configured from console by console\r\n");
    EXPECT_EQ(input(router), "Router#");
    EXPECT_EQ(router.Record.Cli_Mode, 3);
}

}  // namespace
}  // namespace console_test
