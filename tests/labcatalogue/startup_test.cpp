#include "drillbook_fixture.h"

#include <optional>

#include "labcatalogue/registry_tools.h"
#include "labcatalogue/startup.h"
#include "platform/timer_service.h"

namespace drillbook_test {
namespace {

using namespace drillbook;

// Keeps every call in one list, so that notices and window steps can be compared in a single
// order.
class RecordingStart : public Startup_View {
public:
    explicit RecordingStart(platform::ManualTimerService& timers) : timers_(timers) {}
    void show_splash() override { steps.push_back("splash"); }
    void set_notice(const std::string& notice) override {
        // The stamp comes from the clock that Start_Drillbook waits on, so it shows how much
        // waiting lies before each notice.
        steps.push_back(notice + " @" + std::to_string(timers_.now_ms()));
    }
    void load_progress() override { steps.push_back("progress"); }
    void load_main() override { steps.push_back("main"); }
    void show_main() override { steps.push_back("show"); }
    void unload_splash() override { steps.push_back("unload"); }
    std::vector<std::string> steps;

private:
    platform::ManualTimerService& timers_;
};

using DrillbookStartup = DrillbookTest;

TEST_F(DrillbookStartup, OrderNoticesWaitAndFirstStartFiles) {
    // With both lists gone from home() this counts as a first start, and the copies in the program
    // folder have to take their place.
    fs::remove(home() / "LabSettings.ini");
    fs::remove(home() / "Completed_labs" / "GradeMeLabs.txt");
    const fs::path program = folders.root() / "program";
    write_file(program / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    write_file(program / "GradeMeLabs.txt", "");
    platform::ManualTimerService timers;
    RecordingStart view(timers);
    Start_Drillbook(view, timers, program.string());
    // Each notice is stamped 1000: the one second of waiting lies wholly before the first notice
    // and nothing waits after it. The splash is unloaded only after the main window is shown, so
    // there is always a window on the screen.
    EXPECT_EQ(view.steps, (std::vector<std::string>{"splash", "Loading... PDF settings @1000", "Loading... Lab settings @1000",
                                                   "progress", "Loading... Core settings @1000", "main",
                                                   "Loading... Done @1000", "show", "unload"}));
    EXPECT_EQ(read_file(home() / "LabSettings.ini"), "[General]\r\nNumOfTabs=0\r\n");
    EXPECT_TRUE(fs::exists(home() / "Completed_labs" / "GradeMeLabs.txt"));
    EXPECT_TRUE(fs::exists(home() / "log" / "drillbook_error.log"));
    // No PDF reader keys: one "Program Search" line per start.
    Start_Drillbook(view, timers, program.string());
    const std::string log = log_text();
    size_t lines = 0;
    // Stepping one past the start of each match keeps find from returning the same line for ever.
    // Two starts have to give two lines.
    for (size_t at = 0; (at = log.find("[Program Search][MAIN] - 99999 - Unable to find a compatible version of Adobe", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 2u);
    // Spaces at both ends are cut and the one inside is kept.
    EXPECT_EQ(load_notice_text("  x y  "), "Loading... x y");
}

TEST_F(DrillbookStartup, ExistingListsAreKept) {
    // The counts differ, 3 here and 0 in the program folder, so the text left afterwards tells
    // which file won.
    write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=3\r\n");
    const fs::path program = folders.root() / "program";
    write_file(program / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    copy_first_start_files(program.string());
    EXPECT_EQ(read_file(home() / "LabSettings.ini"), "[General]\r\nNumOfTabs=3\r\n");
}

// The PDF reader's keys as a desktop might hold them, and what one start leaves.
TEST_F(DrillbookStartup, PdfReaderAdjustment) {
    const std::string acrobat6 = "Software\\Adobe\\Adobe Acrobat\\6.0";
    const std::string reader_updater = "Software\\Adobe\\Acrobat Reader\\6.0\\Updater";
    const std::string acrobat_updater = "Software\\Adobe\\Adobe Acrobat\\6.0\\Updater";
    const std::string value = "bShowAutoUpdateConfDialog";
    // A DWORD is stored as four bytes, lowest first, so 1 is 01 00 00 00. The length is given
    // because the text would otherwise end at the first zero byte.
    const Registry_Value one{REG_DWORD, std::string("\x01\0\0\0", 4)};
    const Registry_Value zero{REG_DWORD, std::string(4, '\0')};
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::string updater;                 // holds the value when not empty
        std::optional<Registry_Value> stored;
        int32_t write_error;
        std::string expected_value;          // as read afterwards; empty when absent
        std::string log;                     // the one line's category and text, or empty
    };
    // A stored text "1" is turned off just like a number 1. A 6.0 key without an updater key is
    // logged, while an updater key without the value is passed over in silence. When the write
    // fails the value stays "1" and the failure is logged.
    const std::vector<Case> cases = {
        {"reader 6.0 asks", {acrobat6, reader_updater}, reader_updater, one, 0, "0", ""},
        {"acrobat 6.0 asks", {acrobat6, acrobat_updater}, acrobat_updater, Registry_Value{REG_SZ, "1"}, 0, "0", ""},
        {"already off", {acrobat6, reader_updater}, reader_updater, zero, 0, "0", ""},
        {"no value", {acrobat6, reader_updater}, "", std::nullopt, 0, "", ""},
        {"no updater key", {acrobat6}, "", std::nullopt, 0, "", "[Adobe Maintenance][MAIN] - 99999 - Unable to inspect Adobe Reader information"},
        {"store fails", {acrobat6, reader_updater}, reader_updater, one, 5, "1", "[Adobe Maintenance][MAIN] - 99999 - Unable to make changes"},
        {"only 5.0", {"Software\\Adobe\\Acrobat Reader\\5.0"}, "", std::nullopt, 0, "", ""},
        {"no reader", {}, "", std::nullopt, 0, "", "[Program Search][MAIN] - 99999 - Unable to find a compatible version of Adobe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is removed for each row, so that an empty one proves this row wrote nothing.
        fs::remove(ErrorMaintenance::Error_Log_File());
        Registry_Stand_In desktop;
        for (const auto& key : c.keys) desktop.add_key(HKEY_CURRENT_USER, key);
        if (c.stored) desktop.set_value(HKEY_CURRENT_USER, c.updater, value, *c.stored);
        // 0 lets writes succeed, and any other number is the error they return.
        desktop.fail_writes_with(c.write_error);
        set_registry(&desktop);
        Adobe_Maintenance();
        set_registry(nullptr);
        const std::string log = log_text();
        if (c.log.empty()) {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
        }
        // A failed write leaves two lines, this one from the registry helper with the system's
        // error and the one in `log` from its caller.
        if (c.write_error) {
            EXPECT_NE(log.find("[Reg Write][Reg Tools] - 5 - Access is denied."), std::string::npos) << log;
        }
        // Rows without a stored value have nothing to read back.
        if (c.updater.empty()) continue;
        const Registry_Value* after = desktop.value(HKEY_CURRENT_USER, c.updater, value);
        ASSERT_NE(after, nullptr);
        std::string text;
        int32_t type = 0;
        desktop.fail_writes_with(0);
        set_registry(&desktop);
        EXPECT_TRUE(Registry_Read_Value(c.updater, value, text, type, HKEY_CURRENT_USER));
        set_registry(nullptr);
        EXPECT_EQ(text, c.expected_value);
        if (c.expected_value == "0") {
            // Checks the type as well as the text, since one row starts from a text value and has
            // to end with a number.
            EXPECT_EQ(after->type, REG_DWORD);
        }
    }
}

TEST(DrillbookRegistry, ReadAndWriteValues) {
    Registry_Stand_In desktop;
    const std::string key = "Software\\Tesselt";
    desktop.add_key(HKEY_CURRENT_USER, key);
    // The text is cut at its zero byte and then trimmed, which leaves "1".
    desktop.set_value(HKEY_CURRENT_USER, key, "sz", {REG_SZ, std::string(" 1 \0rest", 8)});
    // Only the first byte of a binary value counts: C8 is 200.
    desktop.set_value(HKEY_CURRENT_USER, key, "bin", {REG_BINARY, "\xC8\x01"});
    // A DWORD is read as a signed number, so all bits set gives -1.
    desktop.set_value(HKEY_CURRENT_USER, key, "dword", {REG_DWORD, std::string("\xFF\xFF\xFF\xFF", 4)});
    desktop.set_value(HKEY_CURRENT_USER, key, "multi", {REG_MULTI_SZ, std::string("a\0b\0\0", 5)});
    set_registry(&desktop);
    struct Read { const char* name; bool ok; const char* text; int32_t type; };
    // A type that cannot be shown as text still counts as found: the text is emptied but the type
    // is left alone. A missing value leaves both as they were, which the starting values "x" and
    // 99 make visible.
    for (const Read& r : {Read{"sz", true, "1", REG_SZ}, Read{"bin", true, "200", REG_BINARY},
                          Read{"dword", true, "-1", REG_DWORD}, Read{"multi", true, "", 99},
                          Read{"missing", false, "x", 99}}) {
        std::string text = "x";
        int32_t type = 99;
        EXPECT_EQ(Registry_Read_Value(key, r.name, text, type, HKEY_CURRENT_USER), r.ok) << r.name;
        EXPECT_EQ(text, r.text) << r.name;
        EXPECT_EQ(type, r.type) << r.name;
    }
    // Key names are compared without regard to case. The same name under another root is a
    // different key.
    EXPECT_TRUE(Registry_Key_Exists("software\\TESSELT", HKEY_CURRENT_USER));
    EXPECT_FALSE(Registry_Key_Exists(key, 0x80000002));
    // The number is trimmed before it is converted, so " 7 " is stored as 07 00 00 00.
    EXPECT_TRUE(Registry_Write_Value(key, "n", " 7 ", REG_DWORD, HKEY_CURRENT_USER));
    EXPECT_EQ(desktop.value(HKEY_CURRENT_USER, key, "n")->data, std::string("\x07\0\0\0", 4));
    EXPECT_TRUE(Registry_Write_Value(key, "t", "  text ", REG_SZ, HKEY_CURRENT_USER));
    EXPECT_EQ(desktop.value(HKEY_CURRENT_USER, key, "t")->data, "text");
    // Binary values can be read but not written, and text that is no number is refused for a
    // DWORD.
    EXPECT_FALSE(Registry_Write_Value(key, "b", "1", REG_BINARY, HKEY_CURRENT_USER));
    EXPECT_FALSE(Registry_Write_Value(key, "n", "many", REG_DWORD, HKEY_CURRENT_USER));
    // Keys are never made.
    EXPECT_FALSE(Registry_Write_Value("Software\\Other", "n", "1", REG_DWORD, HKEY_CURRENT_USER));
    EXPECT_FALSE(desktop.has_key(HKEY_CURRENT_USER, "Software\\Other"));
    set_registry(nullptr);
    // The desktop's own stand-in holds nothing.
    EXPECT_FALSE(Registry_Key_Exists(key, HKEY_CURRENT_USER));
    // Built with its length so that the zero byte and what follows it are really in the argument.
    EXPECT_EQ(Cut_At_Nul(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(Cut_At_Nul("abc"), "abc");
}

}  // namespace
}  // namespace drillbook_test
