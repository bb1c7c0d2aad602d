/*
 * Runs complete updates through get_updates_ini(), read_lists() and download_updates(), and checks
 * the files, messages and progress they leave. The fixture holds a local updates.ini, a signed
 * list and signed packages in the client's table of answers, and each test changes one part of
 * that before calling run(). A run fails by throwing Update_Failure, whose text run() returns.
 * Failed runs are also checked for what they must not leave behind, such as unpacked files from a
 * package with a bad signature.
 */
#include <gtest/gtest.h>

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

// Bytes the codec cannot shrink, so the package takes several chunks.
std::string noise(size_t size) {
    // The fixed seed makes the same size give the same bytes, so a test can call noise(3000) again
    // to compare with the installed file.
    std::string out;
    uint32_t state = 12345;
    // The unsigned arithmetic wraps at 2^32 by definition. The top byte is taken because the low
    // bits of such a generator repeat after a short cycle.
    for (size_t i = 0; i < size; ++i) state = state * 1103515245u + 12345u, out += static_cast<char>(state >> 24);
    return out;
}

constexpr char kUrl[] = "http://127.0.0.1:1/updates/";

class UpdateRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_message_boxes(&boxes);
        platform::set_process_starter(&starter);
        write_text(folders.home() / "updates.ini",
                   std::string("[general]\r\nurl=") + kUrl +
                       "\r\nmanualurl=https://www.tesselt.example/updates/manual.htm\r\nnumberofproducts=1\r\n"
                       "[product1]\r\nname=Demo\r\nversion=2.1\r\npath=\r\n");
        // Demo is installed as 2.1 and offered as 2.2, so it is an upgrade; Tools has no local
        // entry, so it is a new product.
        serve("updates.ini",
              "[general]\nnumberofproducts=2\n[product1]\nname=Demo\nversion=2.2\nsize=1\ndate=06-01-2026\npath=\n"
              "[product2]\nname=Tools\nversion=1.0\nsize=2\ndate=d\npath=tools\n");
        // The entries cover a plain file, a subfolder written with a backslash, and the updater
        // itself. The literal is split after \x7f because E is a hex digit and would otherwise be
        // read as part of the escape.
        serve("Demo.cmp", package_bytes({{"readme.txt", "hello"}, {"labs\\x.htm", "<p>"}, {"updates", "\x7f" "ELF"}}));
        serve("Tools.cmp", package_bytes({{"tool.txt", noise(3000)}}));
        context.app_folder = folders.home().string() + "/";
        context.client = &client;
        context.presence = &presence;
        context.timers = &timers;
        context.view = &view;
        context.public_key = key.public_base64();
        // The manual clock stands still by itself; moving it 100 on with each chunk gives the
        // download a duration from which rates can be worked out.
        client.on_chunk = [this] { timers.advance(100); };
    }
    void TearDown() override {
        platform::set_message_boxes(nullptr);
        platform::set_process_starter(nullptr);
    }
    // Stores the body together with a matching signature, so a test that wants a bad one has to
    // overwrite or erase the .sig entry afterwards.
    void serve(const std::string& name, const std::string& body) {
        client.bodies[std::string(kUrl) + name] = body;
        client.bodies[std::string(kUrl) + name + ".sig"] = key.sign(body);
    }
    // The whole run up to the end; the failure text, or "" when it finished.
    std::string run(bool tick_tools = false) {
        try {
            updater::get_updates_ini(context);
            lists.read_lists();
            // Ticks come after read_lists(), since that fills Listed_Products. By default Demo
            // alone is ticked.
            for (auto& product : lists.Listed_Products) product.selected = product.name == "Demo" || tick_tools;
            updater::download_updates(context, lists);
        } catch (const updater::Update_Failure& failure) {
            return failure.what();
        }
        return "";
    }
    // Searches subfolders as well, so a leftover download is found wherever the run put it.
    bool remains(const char* extension) const {
        for (const auto& entry : fs::recursive_directory_iterator(folders.home()))
            if (entry.path().extension() == extension) return true;
        return false;
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter starter;
    platform::ManualTimerService timers;
    Test_Key key;
    Scripted_Client client;
    No_Windows presence;
    Recording_View view;
    updater::Run_Context context;
    // Initialised from folders, so it has to be declared after it: members are built in the order
    // of declaration.
    updater::Product_Lists lists{folders.home().string() + "/"};
};

TEST_F(UpdateRun, SignedPackageInstallsAndStartsSwapin) {
    ASSERT_EQ(run(), "");
    const fs::path app = folders.home();
    EXPECT_EQ(platform::read_whole_file(app / "readme.txt"), "hello");
    EXPECT_EQ(platform::read_whole_file(app / "labs" / "x.htm"), "<p>");
    // The packed "updates" arrives as updates.new, since the running updater is not replaced
    // directly, and it must be executable to take over later.
    EXPECT_NE(fs::status(app / "updates.new").permissions() & fs::perms::owner_exec, fs::perms::none);
    const std::string local = (app / "updates.ini").string();
    // After the install the local file carries the list's values, here version 2.1 turned into
    // 2.2, so the same update is not seen as new again.
    EXPECT_EQ(platform::ini::read_value(local, "product1", "version"), "2.2");
    EXPECT_EQ(platform::ini::read_value(local, "product1", "size"), "1");
    EXPECT_EQ(platform::ini::read_value(local, "product1", "date"), "06-01-2026");
    EXPECT_EQ(platform::ini::read_value(local, "product1", "path"), "");
    EXPECT_FALSE(remains(".cmp"));
    EXPECT_FALSE(remains(".pck"));
    EXPECT_FALSE(fs::exists(app / "updates.temp.ini"));
    // The package has three entries: 1/3 rounds to 33% and 2/3 to 67%, where cutting off would
    // have given 66%.
    EXPECT_NE(std::find(view.percents.begin(), view.percents.end(), "33%"), view.percents.end());
    EXPECT_NE(std::find(view.percents.begin(), view.percents.end(), "67%"), view.percents.end());
    EXPECT_EQ(view.percents.back(), "100%");
    const std::vector<std::string> captions = {"Decompression Status", "Unpacking Files"};
    EXPECT_EQ(view.captions, captions);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, "Files have been updated");
    // swapin is started once, without arguments and in the program folder, to put updates.new in
    // place.
    ASSERT_EQ(starter.started().size(), 1u);
    EXPECT_EQ(starter.started()[0].program, context.app_folder + "swapin");
    EXPECT_TRUE(starter.started()[0].arguments.empty());
    EXPECT_EQ(starter.started()[0].working_folder, context.app_folder);
}

TEST_F(UpdateRun, ChunksOfAtMost1024AndRates) {
    // Product 2 is listed with path=tools, so its file belongs in this folder below the program
    // folder.
    fs::create_directory(folders.home() / "tools");
    ASSERT_EQ(run(true), "");
    // The 3000 bytes don't shrink, so at 1024 a chunk they need at least three; a chunk lost or
    // out of order would show in this comparison.
    EXPECT_EQ(platform::read_whole_file(folders.home() / "tools" / "tool.txt"), noise(3000));
    EXPECT_FALSE(view.rates.empty());
    EXPECT_EQ(platform::ini::read_value((folders.home() / "updates.ini").string(), "product2", "path"), "tools");
}

TEST_F(UpdateRun, BadSignatureInstallsNothing) {
    // An empty signature, one that is just filler, and one made with the right key but for other
    // bytes. A missing signature file follows after the loop.
    const std::string wrong[] = {"", std::string(64, 'x'), key.sign("other bytes")};
    for (const std::string& signature : wrong) {
        client.bodies[std::string(kUrl) + "Demo.cmp.sig"] = signature;
        EXPECT_EQ(run(), "Error Downloading Updates");
        EXPECT_FALSE(fs::exists(folders.home() / "readme.txt"));
        EXPECT_FALSE(remains(".pck"));
        EXPECT_FALSE(remains(".cmp"));
    }
    client.bodies.erase(std::string(kUrl) + "Demo.cmp.sig");
    EXPECT_EQ(run(), "Error Downloading Updates");
    EXPECT_FALSE(fs::exists(folders.home() / "readme.txt"));
    EXPECT_TRUE(starter.started().empty());
}

TEST_F(UpdateRun, ListNeedsTheMakersKey) {
    const std::string no_key = "Could not retrieve update list: no public key is configured";
    const std::string other_key = "Could not retrieve update list: its signature does not match the configured public key";
    // No key at all has its own message; a different key and a text that is no key at all share
    // the other one.
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string(), no_key}, {Test_Key().public_base64(), other_key}, {"not base64!", other_key}};
    for (const auto& [public_key, failure] : cases) {
        context.public_key = public_key;
        client.requested.clear();
        // rfind(failure, 0) == 0 tests for a prefix, so more text may follow the expected message.
        EXPECT_EQ(run().rfind(failure, 0), 0u) << public_key;
        // The list is refused before any package is asked for; requested is cleared in each pass
        // so the check covers that pass alone.
        for (const auto& url : client.requested) EXPECT_EQ(url.find(".cmp"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folders.home() / "updates.temp.ini"));
}

TEST_F(UpdateRun, TraversalWritesNothingOutside) {
    // The program folder is moved one level down, so an entry that climbs out of it would land in
    // the temporary home folder, where the test can look for it.
    const fs::path app = folders.home() / "app";
    fs::create_directory(app);
    fs::copy_file(folders.home() / "updates.ini", app / "updates.ini");
    context.app_folder = app.string() + "/";
    // Made anew because the fixture's list object was built for the former folder.
    lists = updater::Product_Lists(context.app_folder);
    serve("Demo.cmp", package_bytes({{"ok.txt", "1"}, {"..\\x", "evil"}}));
    EXPECT_EQ(run(), "\r\nThe package entry ..\\x would be written outside the product folder.");
    // Entries are written in order and not rolled back: ok.txt comes before the refused entry and
    // stays.
    EXPECT_TRUE(fs::exists(app / "ok.txt"));
    EXPECT_FALSE(fs::exists(folders.home() / "x"));
}

TEST_F(UpdateRun, RunFailures) {
    struct Case {
        std::string list, failure;
    };
    // Places a signed list must not name: a path that climbs up, one of two levels, a product name
    // of "..", and an absolute path.
    const Case cases[] = {
        {"[general]\nnumberofproducts=1\n[product1]\nname=Demo\nversion=3\npath=..\\up\n", "Error Downloading Updates"},
        {"[general]\nnumberofproducts=1\n[product1]\nname=Demo\nversion=3\npath=a\\b\n", "Error Downloading Updates"},
        {"[general]\nnumberofproducts=1\n[product1]\nname=..\nversion=3\npath=\n", "Error Downloading Updates"},
        {"[general]\nnumberofproducts=1\n[product1]\nname=Demo\nversion=3\npath=/tmp\n", "Error Downloading Updates"},
    };
    for (const Case& c : cases) {
        serve("updates.ini", c.list);
        lists = updater::Product_Lists(context.app_folder);
        // Everything is ticked because the product named ".." would be left out by the default
        // choice of Demo.
        EXPECT_EQ(run(true), c.failure) << c.list;
    }
    // A damaged but signed package fails decoding.
    serve("updates.ini", "[general]\nnumberofproducts=1\n[product1]\nname=Demo\nversion=3\npath=\n");
    // serve() signs these bytes too, so the signature check passes and the failure comes from the
    // decoding step, which names the .pck file.
    serve("Demo.cmp", "HE3\rnot really");
    EXPECT_EQ(run(), "Error Decompressing " + context.app_folder + "Demo.pck");
    // Nothing ticked.
    try {
        // Lists that were never read hold no ticked product, so the call has to throw; returning
        // normally reaches ADD_FAILURE().
        updater::Product_Lists none(context.app_folder);
        updater::download_updates(context, none);
        ADD_FAILURE();
    } catch (const updater::Update_Failure& failure) {
        EXPECT_STREQ(failure.what(), "No updates were selected from the list");
    }
}

}  // namespace
