/*
 * Checks the failure log: the layout of a line, the masking of secrets, the escaping of foreign
 * bytes and the logging of table faults. A fixture gives each test its own folders and a clock
 * fixed at one moment, so whole lines can be compared as text. Failures arrive either by a direct
 * log_failure call or through the table fault hook, which takes the command from a command source
 * and the procedure name from the Procedure objects alive at that moment.
 */
#include "platform/strovan_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/fixed_table.h"
#include "platform/test_support.h"

namespace {

// Splits at LF in binary mode, so a stray carriage return would stay visible in the comparison. A
// log that does not exist gives no lines.
std::vector<std::string> log_lines() {
    std::ifstream in(strovan_log::log_path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class StrovanLog : public ::testing::Test {
protected:
    void SetUp() override { platform::set_wall_clock(&clock); }
    void TearDown() override {
        // The clock is a member of the fixture and dies after TearDown, so the global pointer to
        // it has to be cleared here. The command source and the hook are global too and would
        // reach into later tests.
        platform::set_wall_clock(nullptr);
        strovan_log::set_command_source(nullptr);
        platform::table_fault_hook() = nullptr;
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::FixedWallClock clock{{2024, 3, 7, 14, 5, 9}};
};

TEST_F(StrovanLog, OneLineInTheConventionalFormatWithTheSecretMasked) {
    // The command part has four word places joined by blanks. Three words leave the fourth place
    // empty, hence the two blanks before the dashes in the expected line.
    strovan_log::log_failure("enable secret cisco123", "exec cmd", "frmDocument", 9, "Subscript out of range");
    ASSERT_EQ(strovan_log::log_path(), folders.home() / "Strovan.log");
    EXPECT_EQ(log_lines(), std::vector<std::string>{
                               "3/7/2024 2:05:09 PM - cmd: enable secret *****  -- exec cmd() - frmDocument - "
                               "9 - Subscript out of range"});
}

TEST_F(StrovanLog, BytesFromOutsideInputAreEscaped) {
    // A damaged topology's value and a client's line: one log line each, no raw bytes.
    strovan_log::log_failure("show \x1b[2Jrun", "Load_Topology", "", 13,
                             std::string("Type mismatch: xpos=\x89PNG\r\n\x1a\0", 28));
    // The command is put in lower case before it is escaped: J becomes j, yet the hex digits of
    // \x1B stay upper case. The explicit length of 28 in the call keeps the final NUL byte in the
    // message.
    EXPECT_EQ(log_lines(), std::vector<std::string>{
                               "3/7/2024 2:05:09 PM - cmd: show \\x1B[2jrun   -- Load_Topology() - 13 - "
                               "Type mismatch: xpos=\\x89PNG\\x0D\\x0A\\x1A\\x00"});
}

TEST_F(StrovanLog, ModuleProceduresHaveNoFormPart) {
    // Runs of blanks collapse, the fifth word is dropped, and a name that already ends in "()"
    // gets no second pair. The empty form name leaves out its whole part.
    strovan_log::log_failure("SHOW   IP route static extra", "show cmd()", "", 13, "Type mismatch");
    EXPECT_EQ(log_lines(), std::vector<std::string>{
                               "3/7/2024 2:05:09 PM - cmd: show ip route static -- show cmd() - 13 - Type mismatch"});
}

TEST_F(StrovanLog, SecretsAreMaskedAfterTheirKeywordAndTypeNumber) {
    // A number after the keyword counts as a type only if another word follows: "secret 5 $1$abcd"
    // keeps the 5, while in "enable password 7" the 7 is itself the secret. In the username line
    // the secret is the fifth word, so the cut to four words removes it.
    const std::pair<const char*, const char*> cases[] = {
        {"enable password letmein", "enable password ***** "},
        {"enable secret 5 $1$abcd", "enable secret 5 *****"},
        {"username bob password 7 0822455D0A16", "username bob password 7"},
        {"enable password 7", "enable password ***** "},
        {"password", "password   "},
        {"ip ospf authentication-key s3cr3t", "ip ospf authentication-key *****"},
        {"md5 abc", "md5 *****  "},
        {"set enable-password topsecret", "set enable-password ***** "},
        {"", "   "},
    };
    for (auto [line, words] : cases) EXPECT_EQ(strovan_log::command_words(line), words) << line;
    // Here the full word list is kept, so the fifth word has to appear masked.
    EXPECT_EQ(strovan_log::mask_secrets({"username", "bob", "password", "7", "0822455D0A16"}),
              (std::vector<std::string>{"username", "bob", "password", "7", "*****"}));
}

TEST_F(StrovanLog, TimeIsTheDesktopDefaultDisplay) {
    // Hour 0 is shown as 12 AM and hour 12 stays 12 PM. Month, day and hour have no leading zero,
    // minutes and seconds do.
    EXPECT_EQ(strovan_log::format_time({2024, 12, 31, 0, 0, 0}), "12/31/2024 12:00:00 AM");
    EXPECT_EQ(strovan_log::format_time({2024, 1, 2, 12, 30, 5}), "1/2/2024 12:30:05 PM");
    EXPECT_EQ(strovan_log::format_time({2024, 1, 2, 23, 59, 59}), "1/2/2024 11:59:59 PM");
}

TEST_F(StrovanLog, DeletedAtStart) {
    strovan_log::log_failure("x", "p", "", 1, "e");
    ASSERT_EQ(log_lines().size(), 1u);
    strovan_log::delete_log();
    EXPECT_FALSE(std::filesystem::exists(strovan_log::log_path()));
    strovan_log::delete_log();  // nothing to delete is fine
}

TEST_F(StrovanLog, TableFaultsAreLoggedUnderTheRunningProcedure) {
    strovan_log::install_table_fault_hook();
    strovan_log::set_command_source([] { return "show ip route"; });
    platform::FixedTable<int, 3> table;
    {
        strovan_log::Procedure running("5 second timer", "frmDocument");
        // For this table of three, both 4 and 0 are faults. The access must also return, since the
        // test goes on after it.
        table[4] = 1;
        {
            // The innermost procedure names the line, and having no form of its own it does not
            // take over frmDocument. Once both objects are gone, the name falls back to "table
            // access".
            strovan_log::Procedure inner("calculate routing table");
            (void)table[0];
        }
    }
    (void)std::as_const(table)[-1];
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{
                  "3/7/2024 2:05:09 PM - cmd: show ip route  -- 5 second timer() - frmDocument - 9 - Subscript out of range",
                  "3/7/2024 2:05:09 PM - cmd: show ip route  -- calculate routing table() - 9 - Subscript out of range",
                  "3/7/2024 2:05:09 PM - cmd: show ip route  -- table access() - 9 - Subscript out of range"}));
}

}  // namespace
