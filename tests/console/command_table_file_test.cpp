/*
 * Checks how command records become table bytes, how those bytes are read back, and how the parser
 * copes with a table that is good, cut, damaged or missing. The byte tests stay in memory: they
 * build or compile records, encode them, alter or cut them, and decode the result. The file tests
 * write such bytes into a folder of their own and then look at the record count, the log text and
 * the messages shown. The shared parser and the program folder outlive a test, so a test that
 * replaces them has to put them back at its end.
 */
#include "simulator/console/command_table_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "tests/console/table_source.h"

namespace fs = std::filesystem;

namespace {

// Compiles to two records, "show version" first and "show clock" second; several tests rely on
// that order. The lines with a question mark carry help wording and make no record of their own.
constexpr std::string_view two_commands = R"(
[router privmode]
? show    = Show running system information
? version = System hardware and software status
? clock   = Display the system clock
show version
show clock
)";

// A folder of its own for each test, also serving as the suite data folder
// (where Strovan.log goes).
class Table_File : public testing::Test {
protected:
    // The process id and the test name together keep parallel runs out of each other's folder.
    // Anything left there under the same name is removed first, so an old log cannot satisfy a
    // check.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tesselt-cmdtable-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const char* home = std::getenv("TESSELT_HOME");
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        // An empty optional means the variable was not set, which is different from being set to
        // an empty text.
        old_home_ = home ? std::optional<std::string>(home) : std::nullopt;
        ::setenv("TESSELT_HOME", folder_.c_str(), 1);
    }
    // Puts the environment back exactly, which includes removing the variable if it did not exist
    // before.
    void TearDown() override {
        if (old_home_) {
            ::setenv("TESSELT_HOME", old_home_->c_str(), 1);
        } else {
            ::unsetenv("TESSELT_HOME");
        }
        fs::remove_all(folder_);
    }

    // Binary mode keeps the bytes unchanged. The stream is closed on return, so the caller can
    // open the file at once.
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder_ / name;
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // A log that does not exist reads as an empty text, so a search in it fails as an ordinary
    // check.
    std::string log_text() const {
        std::ifstream in(folder_ / "Strovan.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    std::optional<std::string> old_home_;
};

TEST(Table_Bytes, RecordIsCountedTextsInOrder) {
    Command_Path_Record record;
    record.Words[1].Marker = "1";
    record.Words[1].Keyword = "router";
    record.Words[2].Keyword = "privmode";
    record.Words[3].Keyword = "show";
    record.Words[3].Help_Text = "Show running system information";
    record.Words[4].Keyword = "WORD";
    record.Words[4].Argument_Kind = "WORD";
    const std::string bytes = command_table::table_bytes({record});

    // Each of the 127 texts costs a two-byte count even when it is empty, which makes 254 bytes.
    // The seven filled texts add 1, 6, 8, 4, 31, 4 and 4, so the record is 312 bytes long.
    ASSERT_EQ(bytes.size(), 127u * 2 + 1 + 6 + 8 + 4 + 31 + 4 + 4);
    // 8 header texts and the 7 texts of slot 0, all empty.
    EXPECT_EQ(bytes.substr(0, 30), std::string(30, '\0'));
    // Fifteen empty texts take 30 bytes, so slot 1 starts at offset 30 with its marker, followed
    // by its keyword at 33. Counts are stored low byte first. The explicit lengths keep the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(30, 3), std::string("\x01\x00" "1", 3));
    EXPECT_EQ(bytes.substr(33, 8), std::string("\x06\x00" "router", 8));
    const std::size_t help_at = bytes.find("Show running");
    ASSERT_NE(help_at, std::string::npos);
    EXPECT_EQ(bytes.substr(help_at - 2, 2), std::string("\x1f\x00", 2));

    const command_table::Read_Result read = command_table::read_table_bytes(bytes);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], record);
    EXPECT_FALSE(read.truncated);
}

// A record with an empty marker in slot 1 is read past and counted, and reading goes on with the
// next one, so "show clock" survives.
TEST(Table_Bytes, RecordWithoutMarkerIsSkipped) {
    std::vector<Command_Path_Record> records = console_test::compile_table(two_commands);
    ASSERT_EQ(records.size(), 2u);
    records[0].Words[1].Marker.clear();
    const command_table::Read_Result read = command_table::read_table_bytes(command_table::table_bytes(records));
    EXPECT_EQ(read.skipped_records, 1);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].Words[4].Keyword, "clock");

    // The same rule holds for records handed to the parser directly: one is left, and the command
    // of the skipped one no longer executes.
    Parser_Class parser(records);
    EXPECT_EQ(parser.record_count(), 1);
    parser.Parse_Commands("router privmode show version");
    EXPECT_EQ(parser.Should_Execute(), "False");
}

TEST(Table_Bytes, CutFinalRecordIsDroppedWhole) {
    const std::vector<Command_Path_Record> records = console_test::compile_table(two_commands);
    const std::string whole = command_table::table_bytes(records);
    // The length of the first record alone, so first + n lies n bytes into the second. Its marker
    // ends at 33, which is 15 empty texts of two bytes plus the three marker bytes; three bytes
    // more take in the next count and one letter.
    const std::size_t first = command_table::table_bytes({records[0]}).size();
    // Cut inside a byte count, inside a text, right after the marker, and one byte short.
    for (const std::size_t cut : {first + 1, first + 33 + 3, first + 33, whole.size() - 1}) {
        const command_table::Read_Result read = command_table::read_table_bytes(whole.substr(0, cut));
        EXPECT_TRUE(read.truncated) << cut;
        ASSERT_EQ(read.records.size(), 1u) << cut;
        EXPECT_EQ(read.records[0], records[0]) << cut;
    }
    // Ending exactly on a record boundary counts as a normal end, as the bytes carry no total
    // number of records to compare with.
    const command_table::Read_Result exact = command_table::read_table_bytes(whole.substr(0, first));
    EXPECT_FALSE(exact.truncated);
    EXPECT_EQ(exact.records.size(), 1u);
}

// The byte reader alone would keep the complete first record of this file. The parser is stricter:
// a cut table is refused as a whole, leaving no records.
TEST_F(Table_File, ParserRefusesACutTableWithALogLine) {
    const std::vector<Command_Path_Record> records = console_test::compile_table(two_commands);
    const std::string whole = command_table::table_bytes(records);
    const fs::path file = write("mscon43.dll", whole.substr(0, whole.size() - 5));

    Parser_Class parser(file);
    EXPECT_EQ(parser.record_count(), 0);
    EXPECT_NE(parser.load_problem(), "");
    EXPECT_NE(log_text().find("Class_Initialize() - Parser_Class - 62 - Input past end of file"), std::string::npos)
        << log_text();
    parser.Parse_Commands("router privmode sh ver");
    EXPECT_EQ(parser.Should_Execute(), "False");
}

// Whatever lies under the table's name, the program goes on with an empty
// table, one log line and one message.
TEST_F(Table_File, ADamagedTableGivesAnEmptyTableALogLineAndAMessage) {
    const std::string whole = command_table::table_bytes(console_test::compile_table(two_commands));
    // The fixed seed gives the same bytes in each run. The top byte of the seed is used because
    // the low bits of such a generator repeat after short periods; the unsigned multiplication
    // simply wraps.
    std::string random(40000, '\0');
    uint32_t seed = 12345;
    for (char& c : random) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    // make puts the damaged thing at the table's path. logged is the expected end of the log line,
    // or null where neither a log line nor a message is looked for.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* logged;
    };
    // Opening a pipe for reading normally blocks until somebody writes to it, so the pipe case
    // also shows that loading does not wait there.
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, " - 75 - Path/File access error"},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, " - 75 - Path/File access error"},
        {"truncated", [&](const fs::path& f) { write(f.filename().string(), whole.substr(0, whole.size() / 2)); },
         " - 62 - Input past end of file"},
        {"random bytes", [&](const fs::path& f) { write(f.filename().string(), random); }, " - 62 - Input past end of file"},
        {"empty", [&](const fs::path& f) { write(f.filename().string(), ""); }, nullptr},
    };
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    platform::set_program_folder(folder_);
    for (const Case& c : cases) {
        const fs::path table = folder_ / "mscon43.dll";
        // remove_all is needed because the folder case leaves a directory with something in it.
        // The log and the recorded messages are emptied too, so each case sees only its own.
        fs::remove_all(table);
        fs::remove(folder_ / "Strovan.log");
        boxes.clear();
        c.make(table);
        // Installing null takes the shared parser out, and the next call of Command_Parser() loads
        // a new one. The table must therefore be in place before this point.
        std::unique_ptr<Parser_Class> earlier = Install_Command_Parser(nullptr);
        Parser_Class& parser = Command_Parser();
        EXPECT_EQ(parser.record_count(), 0) << c.name;
        if (c.logged) {
            EXPECT_NE(log_text().find(std::string("Class_Initialize() - Parser_Class") + c.logged), std::string::npos)
                << c.name << ": " << log_text();
            // Fatal, because the lines below index the first message.
            ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown()[0].title, Command_Table_Problem_Title);
            EXPECT_NE(boxes.shown()[0].text.find("could not be loaded"), std::string::npos);
        } else {
            // An empty file is an empty table, nothing more to say.
            EXPECT_TRUE(boxes.shown().empty()) << c.name;
        }
        parser.Parse_Commands("router privmode show version");
        EXPECT_EQ(parser.Should_Execute(), "False") << c.name;
        // The parser under test comes back as the return value and is destroyed here, so the
        // reference to it must not be used after this line.
        Install_Command_Parser(std::move(earlier));
    }
    // Undoes both global settings; the message box pointer would otherwise outlive the local
    // object it points to.
    platform::set_program_folder({});
    platform::set_message_boxes(nullptr);
}

// A missing table has its own error number, 53, but ends like a damaged one: the constructor
// returns normally and the parser has no records.
TEST_F(Table_File, MissingFileGivesAnEmptyTableAndALogLine) {
    Parser_Class parser(folder_ / "mscon43.dll");
    EXPECT_EQ(parser.record_count(), 0);
    EXPECT_NE(parser.load_problem().find("File not found"), std::string::npos);
    EXPECT_NE(log_text().find("Class_Initialize() - Parser_Class - 53 - File not found"), std::string::npos)
        << log_text();
    parser.Parse_Commands("router privmode show version");
    EXPECT_EQ(parser.Should_Execute(), "False");
}

TEST_F(Table_File, SharedParserComesFromTheProgramFolder) {
    write("mscon43.dll", command_table::table_bytes(console_test::compile_table(two_commands)));
    platform::set_program_folder(folder_);
    std::unique_ptr<Parser_Class> earlier = Install_Command_Parser(nullptr);
    Parser_Class& shared = Command_Parser();
    // The second call must return the same object, not load the table again.
    EXPECT_EQ(&shared, &Command_Parser());
    EXPECT_EQ(shared.record_count(), 2);

    auto own = std::make_unique<Parser_Class>();
    // Taken before the move, which leaves own empty.
    Parser_Class* installed = own.get();
    // Installing hands the previous parser to the caller. It is held only by a temporary here, so
    // it is gone after this statement and only its address is compared.
    EXPECT_EQ(Install_Command_Parser(std::move(own)).get(), &shared);
    EXPECT_EQ(&Command_Parser(), installed);

    Install_Command_Parser(std::move(earlier));
    platform::set_program_folder({});
}

}  // namespace
