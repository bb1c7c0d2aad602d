/*
 * Checks the parts of an update run separately: proxy settings, time and rate texts, the ticked
 * total, closing open programs, the error routine and unpacking a package. The first ones are
 * plain calls with tables of inputs. Tests that would show a dialog, open a web page or end the
 * process first install scripted objects through global hooks, and replace them before those
 * locals go out of scope. The unpacking tests build a record on disk, unpack it into a product
 * folder and look at the files afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/desktop_opener.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_path.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "updater/update_run.h"
#include "updater_support.h"

namespace {
namespace fs = std::filesystem;
using namespace updater_test;

// Keeps the posted words in call order, so a test can compare the whole exchange at once. The
// titles stay the same after a quit is posted, so a true result from close_running_programs() does
// not depend on the window vanishing from the list.
struct Scripted_Presence : updater::Presence {
    std::vector<std::string> open;
    std::vector<std::pair<std::string, std::string>> posts;
    std::vector<std::string> titles() override { return open; }
    bool post(const std::string& title, const std::string& word) override {
        posts.emplace_back(title, word);
        return true;
    }
};

TEST(UpdateWizard, ProxyFieldsAndSettings) {
    // The same object goes through the calls from the fullest choice down, so a flag that a later
    // call failed to clear would show. Index 4 lies past the last choice and returns false.
    updater::Proxy_Fields fields;
    ASSERT_TRUE(updater::proxy_fields(3, fields));
    EXPECT_TRUE(fields.user && fields.password);
    ASSERT_TRUE(updater::proxy_fields(1, fields));  // "Normal" after "SOCKS5"
    EXPECT_TRUE(fields.address);
    EXPECT_FALSE(fields.user || fields.password);
    ASSERT_TRUE(updater::proxy_fields(0, fields));
    EXPECT_FALSE(fields.address);
    EXPECT_FALSE(updater::proxy_fields(4, fields));

    struct Case {
        int index;
        std::string port;
        bool named;
        std::string proxy, user, password;
    };
    // Address, user and password are passed in every case; the index decides what is kept. 0 drops
    // them all, 1 keeps the address, 2 adds the user and 3 the password. Without a port the
    // address gets no colon.
    const Case cases[] = {{0, "8080", false, "", "", ""},
                          {1, "", true, "10.0.0.1", "", ""},
                          {1, "8080", true, "10.0.0.1:8080", "", ""},
                          {2, "8080", true, "10.0.0.1:8080", "u", ""},
                          {3, "3128", true, "10.0.0.1:3128", "u", "p"}};
    for (const Case& c : cases) {
        const auto settings = updater::proxy_settings(c.index, "10.0.0.1", c.port, "u", "p");
        EXPECT_EQ(settings.named, c.named);
        EXPECT_EQ(settings.proxy, c.proxy);
        EXPECT_EQ(settings.user, c.user);
        EXPECT_EQ(settings.password, c.password);
    }
}

TEST(UpdateWizard, EstimateAndRates) {
    struct Case {
        int kb;
        float speed;
        std::string time, unit;
    };
    // Time is size over speed in seconds, and minutes begin at 60: 312 / 5.2 = 60 gives 1.0 Min,
    // while 311 / 5.2 = 59.8 stays in Sec.
    const Case cases[] = {{312, 5.2f, "1.0", "Min"}, {311, 5.2f, "59.8", "Sec"}, {0, 50.0f, "0.0", "Sec"},
                          {151, 151.0f, "1.0", "Sec"}};
    for (const Case& c : cases) {
        const auto shown = updater::estimate(c.kb, c.speed);
        EXPECT_EQ(shown.time, c.time) << c.kb;
        EXPECT_EQ(shown.unit, c.unit) << c.kb;
    }
    // The units step up by thousands of bytes per second. Below 1000 the text is 0.0 KB/Sec, not a
    // fraction. Kilobytes are rounded to a whole number, so 45600 gives 46, and the larger units
    // keep one decimal.
    EXPECT_EQ(updater::rate_text(999), "0.0 KB/Sec");
    EXPECT_EQ(updater::rate_text(45600), "46 KB/Sec");
    EXPECT_EQ(updater::rate_text(2500000), "2.5 MB/Sec");
    EXPECT_EQ(updater::rate_text(3.2e9f), "3.2 GB/Sec");
    // The slash becomes %2F, so a product name cannot add a path segment to an address. The
    // percent sign is encoded as well, or decoding would be ambiguous.
    EXPECT_EQ(updater::percent_encode("My Demo/..%"), "My%20Demo%2F..%25");
}

TEST(UpdateWizard, TicksAndToggles) {
    std::vector<updater::Product_Entry> listed(3);
    listed[0].size = 100, listed[1].size = 200, listed[2].size = 12;
    int total = updater::tick_all(listed);
    EXPECT_EQ(total, 312);
    EXPECT_TRUE(listed[0].selected && listed[1].selected && listed[2].selected);
    // The running total is adjusted, not summed again: 312 - 200 = 112 when the entry is unticked,
    // and 200 more when it is ticked once again. The caller has to hand back the latest total.
    total = updater::toggle(listed, 1, total);
    EXPECT_EQ(total, 112);
    EXPECT_FALSE(listed[1].selected);
    total = updater::toggle(listed, 1, total);
    EXPECT_EQ(total, 312);
    // With three entries the highest index is 2.
    EXPECT_THROW(updater::toggle(listed, 3, total), updater::Update_Failure);
    // 32767 + 200 + 12 = 32979 is beyond a signed 16-bit total, though no single size is.
    listed[0].size = 32767;
    EXPECT_THROW(updater::tick_all(listed), updater::Update_Failure);
}

TEST(SuiteClose, TitleRule) {
    struct Case {
        std::string title;
        bool suite;
    };
    // The updater's own window does not count. A browser page carrying the suite's title is left
    // alone too, but only when the full browser name follows: a bare Microsoft at the end still
    // counts. The upper-case title shows that capitals do not hide a suite window.
    const Case cases[] = {{"Tesselt Strovan", true},           {"Tesselt Strovan Drillbook", true},
                          {"Tesselt Updates", false},          {"Tesselt Rigcheck", false},
                          {"ARDENHALL Topocraft", true},        {"Ardenhall notes", false},
                          {"TESSELT STROVAN", true},           {"Tesselt Strovan - Microsoft Internet Explorer", false},
                          {"Tesselt Strovan - Microsoft", true}};
    for (const Case& c : cases) EXPECT_EQ(updater::is_suite_title(c.title), c.suite) << c.title;
}

TEST(SuiteClose, AsksAndQuitsOrStops) {
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    Scripted_Presence presence;
    // Two of the four titles belong to the suite, so two answers are queued.
    presence.open = {"Tesselt Updates", "Tesselt Strovan", "Tesselt Rigcheck", "Tesselt Strovan Drillbook"};
    boxes.queue_answer(platform::MessageResult::Yes);
    boxes.queue_answer(platform::MessageResult::Yes);
    EXPECT_TRUE(updater::close_running_programs(presence));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text,
              "Tesselt Strovan\r\n\r\nThis application must be shut down before updates can continue.\r\n"
              "Would you like to close it now?");
    EXPECT_EQ(boxes.shown()[0].title, "Tesselt Strovan");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown()[1].title, "Tesselt Strovan Drillbook");
    // Both windows get show and then quit, and the first is finished before the second is begun.
    const std::vector<std::pair<std::string, std::string>> expected = {{"Tesselt Strovan", "show"},
                                                                       {"Tesselt Strovan", "quit"},
                                                                       {"Tesselt Strovan Drillbook", "show"},
                                                                       {"Tesselt Strovan Drillbook", "quit"}};
    EXPECT_EQ(presence.posts, expected);

    boxes.clear();
    presence.posts.clear();
    // A single No stops the round: the second suite window is not asked about. One post is left
    // where a Yes makes two, so quit is withheld.
    boxes.queue_answer(platform::MessageResult::No);
    EXPECT_FALSE(updater::close_running_programs(presence));
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(presence.posts.size(), 1u);
    platform::set_message_boxes(nullptr);
}

TEST(SuiteClose, ErrorRoutineOffersThePageAndExits) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDesktopOpener opener;
    platform::set_message_boxes(&boxes);
    platform::set_desktop_opener(&opener);
    int exits = 0;
    // The hook takes the place of ending the process, which lets the routine come back as
    // Update_Aborted and the test go on counting.
    updater::set_exit_hook([&] { ++exits; });
    boxes.queue_answer(platform::MessageResult::Yes);
    EXPECT_THROW(updater::raise_update_error("Error Downloading Updates", "https://www.tesselt.example/m.htm"),
                 updater::Update_Aborted);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "An error has occurred before updates could be installed:\r\nError Downloading Updates\r\n"
              "Would you like to manually download the updates?");
    EXPECT_EQ(opener.opened().size(), 1u);

    boxes.clear();
    // No leads to a second box that names the address, so the user can still fetch the updates by
    // hand.
    boxes.queue_answer(platform::MessageResult::No);
    EXPECT_THROW(updater::raise_update_error("x", "file:///etc/passwd"), updater::Update_Aborted);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text,
              "Tesselt Updates has not completed updating your files.\r\nPlease run Updates again or download the "
              "manual updates from\r\nfile:///etc/passwd");
    // Yes on a non-web address opens nothing.
    boxes.queue_answer(platform::MessageResult::Yes);
    EXPECT_THROW(updater::raise_update_error("x", "file:///etc/passwd"), updater::Update_Aborted);
    EXPECT_EQ(opener.opened().size(), 1u);
    // Three calls, three exits: neither the answer nor the kind of address makes a difference.
    EXPECT_EQ(exits, 3);
    // The counting hook refers to a local variable, so it has to be replaced before this function
    // returns. Its successor ends the process with status 1.
    updater::set_exit_hook([] { std::_Exit(1); });
    platform::set_desktop_opener(nullptr);
    platform::set_message_boxes(nullptr);
}

class UpdateUnpack : public ::testing::Test {
protected:
    // Names and contents are parallel lists in the record, matched by index. The package is
    // written beside the product folder, without the Huffman step, and then unpacked into it. When
    // unpack_files() throws, replaced keeps its previous value and the text goes to failure, if
    // one was given; on success failure is left alone.
    std::string unpack(const std::vector<std::pair<std::string, std::string>>& entries, std::string* failure = nullptr) {
        labpackage::Lab_Package record;
        for (const auto& [name, content] : entries) {
            record.File_Names.push_back(name);
            record.File_Contents.push_back(content);
        }
        write_text(folders.home() / "p.pck", labpackage::write_record(record));
        try {
            replaced = updater::unpack_files(product().string() + "/", (folders.home() / "p.pck").string(), view);
        } catch (const updater::Update_Failure& error) {
            if (failure) *failure = error.what();
        }
        return {};
    }
    // One level below home, so that an entry climbing out with .. would land where the tests can
    // look for it.
    fs::path product() const { return folders.home() / "app"; }
    void SetUp() override { fs::create_directories(product()); }
    platform::testing::ScopedSuiteFolders folders;
    Recording_View view;
    bool replaced = false;
};

TEST_F(UpdateUnpack, WritesEntriesWithProgressAndTheUpdaterAsNew) {
    // The old updater has to exist with its own mode, since updates.new is expected to take over
    // 0750.
    write_text(product() / "updates", "old");
    fs::permissions(product() / "updates", fs::perms(0750));
    // Longer than its replacement, so a file that was not truncated would keep a tail.
    write_text(product() / "readme.txt", "a much longer old readme");
    // Updates differs in case from the file on disk and still counts as the updater: it goes to
    // updates.new and the old file stays. The literal is split after \x7f because E is a
    // hexadecimal digit and would join the escape.
    unpack({{"readme.txt", "new"}, {"labs\\x.htm", "<p>"}, {"Updates", "\x7f" "ELF new updater"}});
    EXPECT_TRUE(replaced);
    EXPECT_EQ(platform::read_whole_file(product() / "readme.txt"), "new");
    EXPECT_EQ(platform::read_whole_file(product() / "labs" / "x.htm"), "<p>");
    EXPECT_EQ(platform::read_whole_file(product() / "updates.new"), "\x7f" "ELF new updater");
    EXPECT_EQ(platform::read_whole_file(product() / "updates"), "old");
    EXPECT_EQ(fs::status(product() / "updates.new").permissions() & fs::perms::all, fs::perms(0750));
    // After n of 3 entries the text is n / 3, rounded: 33, 67, 100. The opening 0 has no percent
    // sign.
    const std::vector<std::string> percents = {"0", "33%", "67%", "100%"};
    EXPECT_EQ(view.percents, percents);
}

TEST_F(UpdateUnpack, NestedFoldersEmptyNamesAndExecutables) {
    // The entry with an empty name gives no progress text but still counts in the total, so the
    // first text after 0 is 2 / 4 = 50%. A file called updates in a subfolder is an ordinary one
    // and does not set replaced.
    unpack({{"", "skipped"}, {"a\\b/c.txt", "c"}, {"bin\\updates", "#!/bin/sh\n"}, {"tool", "#!/bin/sh\n"}});
    EXPECT_FALSE(replaced);
    EXPECT_EQ(platform::read_whole_file(product() / "a" / "b" / "c.txt"), "c");
    EXPECT_TRUE(fs::exists(product() / "bin" / "updates"));
    // tool starts with #! and gets its execute bit; the plain text in c.txt does not.
    EXPECT_NE(fs::status(product() / "tool").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(product() / "a" / "b" / "c.txt").permissions() & fs::perms::owner_exec, fs::perms::none);
    const std::vector<std::string> percents = {"0", "50%", "75%", "100%"};
    EXPECT_EQ(view.percents, percents);
}

TEST_F(UpdateUnpack, RefusedNamesWriteNothingOutside) {
    // The link leads back to home, so link\x would leave the folder without any .. in its name.
    fs::create_symlink(folders.home(), product() / "link");
    // The explicit length of 3 keeps the zero byte, where a plain literal would end after a. The
    // other names climb up, start at a root or drive, or pass through the link.
    const std::string names[] = {"..\\x", "../x", "/etc/x", "C:x", std::string("a\0b", 3), "link\\x", "\\x"};
    for (const std::string& name : names) {
        std::string failure;
        // Entries are written one after another, so first.txt is already there when the bad name
        // is met and is not taken back; the unpacking stops before after.txt.
        unpack({{"first.txt", "1"}, {name, "evil"}, {"after.txt", "2"}}, &failure);
        // 19 is the length of the fixed beginning: two line-end characters and 17 letters and
        // blanks.
        EXPECT_EQ(failure.substr(0, 19), "\r\nThe package entry") << name;
        EXPECT_NE(failure.find("would be written outside the product folder."), std::string::npos);
        EXPECT_FALSE(fs::exists(product() / "after.txt")) << name;
    }
    EXPECT_FALSE(fs::exists(folders.home() / "x"));
    EXPECT_TRUE(fs::exists(product() / "first.txt"));
    std::string failure;
    unpack({{"..\\x", "evil"}}, &failure);
    EXPECT_EQ(failure, "\r\nThe package entry ..\\x would be written outside the product folder.");
}

}  // namespace
