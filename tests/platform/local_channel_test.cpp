/*
 * Exercises named channels on which one program asks another to act on a word or to answer with
 * text. Server and caller share one process here: a test gives a Server its handlers, calls
 * listen, then reaches it through execute or query by program name, topic and word. The channel is
 * a socket file whose path server_name works out from both names and the current suite folders, so
 * the fixture sets those up first. Names and words match without regard to case.
 */
#include "platform/local_channel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/test_support.h"
#include "qt_app.h"

namespace {

namespace channel = platform::local_channel;

class LocalChannel : public ::testing::Test {
protected:
    void SetUp() override { ensure_qt_app(); }
    platform::testing::ScopedSuiteFolders folders;  // the channel names depend on it
};

TEST_F(LocalChannel, NestedExchangeBetweenTwoPrograms) {
    // The grader asks the simulator for a dump; the simulator's handler answers the
    // grader's own topic before its execute returns.
    std::vector<std::string> events;
    channel::Server grader("Drillbook", "Grader");
    channel::Server simulator("Tesselt Strovan", "System");
    grader.on("qtmpdone", [&] { events.push_back("qtmpdone"); });
    // This handler runs while the outer execute is still waiting, and itself waits for the grader,
    // so both servers must stay able to answer during a wait.
    simulator.on("qdump", [&] {
        events.push_back("dump");
        events.push_back(channel::execute("Drillbook", "Grader", "qtmpdone", 5000) ? "answered" : "lost");
    });
    ASSERT_TRUE(grader.listen());
    ASSERT_TRUE(simulator.listen());

    EXPECT_TRUE(channel::execute("tesselt strovan", "system", "QDUMP", 5000));
    // The order proves the nesting: "answered" is pushed after the inner execute returns, by which
    // time the grader's handler has run.
    EXPECT_EQ(events, (std::vector<std::string>{"dump", "qtmpdone", "answered"}));
}

TEST_F(LocalChannel, RefusesUnknownWordsAndAbsentServers) {
    channel::Server simulator("Strovan", "System");
    int exits = 0;
    simulator.on("qexit", [&] { ++exits; });
    EXPECT_FALSE(channel::is_running("Strovan", "System"));
    EXPECT_FALSE(channel::execute("Strovan", "System", "qexit", 2000));
    ASSERT_TRUE(simulator.listen());
    EXPECT_TRUE(channel::is_running("Strovan", "System"));
    EXPECT_FALSE(channel::execute("Strovan", "System", "qreboot", 2000));
    EXPECT_TRUE(channel::execute("Strovan", "System", "qexit", 2000));
    EXPECT_TRUE(channel::execute("Strovan", "System", "qexit", 2000));
    // The try before listen and the refused qreboot leave the counter alone; the two accepted
    // qexit calls make 2.
    EXPECT_EQ(exits, 2);
}

TEST_F(LocalChannel, ServerTakingEveryWordAcceptsUnknownOnes) {
    channel::Server catalogue("Tesselt Drillbook", "tessdrillbook");
    std::vector<std::string> words;
    catalogue.on("qexit", [&] { words.push_back("exit"); });
    // Gets the words without a handler of their own, in lower case: QRELOAD arrives as qreload,
    // while QExit still goes to the qexit handler.
    catalogue.on_other([&](const std::string& word) { words.push_back("other " + word); });
    ASSERT_TRUE(catalogue.listen());
    EXPECT_TRUE(channel::execute("Tesselt Drillbook", "tessdrillbook", "QRELOAD", 2000));
    EXPECT_TRUE(channel::execute("Tesselt Drillbook", "tessdrillbook", "QExit", 2000));
    EXPECT_EQ(channel::query("Tesselt Drillbook", "tessdrillbook", "anything", 2000), std::optional<std::string>("ok"));
    EXPECT_EQ(words, (std::vector<std::string>{"other qreload", "exit", "other anything"}));
}

TEST_F(LocalChannel, SecondServerOfTheSameNameIsRefused) {
    channel::Server first("Topocraft", "System");
    channel::Server second("topocraft", "system");
    ASSERT_TRUE(first.listen());
    EXPECT_FALSE(second.listen());
}

TEST_F(LocalChannel, StaleSocketFileIsReplaced) {
    // server_name gives the full path of the socket, so a plain file can be put in its place. No
    // server has listened yet, so the folder is made here.
    std::string path = channel::server_name("Drillbook", "System");
    std::filesystem::create_directories(channel::socket_folder());
    std::ofstream(path) << "left over";
    channel::Server server("Drillbook", "System");
    EXPECT_TRUE(server.listen());
    EXPECT_TRUE(channel::is_running("Drillbook", "System"));
}

TEST_F(LocalChannel, NamesDependOnTheSuiteFolder) {
    std::string here = channel::server_name("Strovan", "System");
    // A second set of folders takes over while it lives, so the same two names now give another
    // path.
    platform::testing::ScopedSuiteFolders other;
    EXPECT_NE(channel::server_name("Strovan", "System"), here);
    EXPECT_EQ(std::filesystem::path(channel::server_name("Strovan", "System")).parent_path(), channel::socket_folder());
}

TEST_F(LocalChannel, QueryWordsAnswerWithTheirText) {
    channel::Server window("Tesselt Rigcheck", "window");
    int shown = 0;
    window.on("show", [&] { ++shown; });
    // The trailing line end is there to be cut: the caller gets "Tesselt Rigcheck" alone.
    window.on_query("title", [] { return std::string("Tesselt Rigcheck\r\n"); });
    window.on_query("empty", [] { return std::string(); });
    // An answer that reads like a refusal must come through as text; a word nobody handles, such
    // as hide, gives nullopt instead.
    window.on_query("word", [] { return std::string("unknown"); });
    EXPECT_FALSE(channel::query("Tesselt Rigcheck", "window", "title", 2000));
    ASSERT_TRUE(window.listen());

    EXPECT_EQ(channel::query("tesselt rigcheck", "WINDOW", "TITLE", 2000), "Tesselt Rigcheck");
    EXPECT_EQ(channel::query("Tesselt Rigcheck", "window", "empty", 2000), "");
    EXPECT_EQ(channel::query("Tesselt Rigcheck", "window", "word", 2000), "unknown");
    EXPECT_EQ(channel::query("Tesselt Rigcheck", "window", "show", 2000), "ok");
    EXPECT_EQ(channel::query("Tesselt Rigcheck", "window", "hide", 2000), std::nullopt);
    EXPECT_TRUE(channel::execute("Tesselt Rigcheck", "window", "title", 2000));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(channel::servers_of_topic("window"), std::vector<std::string>{window.name()});
    EXPECT_EQ(channel::servers_of_topic("instance"), std::vector<std::string>{});
}

TEST_F(LocalChannel, LongNamesStayApartAndShort) {
    const std::string a = channel::server_name("Tesselt Strovan 6 -- Control Panel", "window");
    const std::string b = channel::server_name("Tesselt Strovan 6 -- Control Panel 2", "window");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, channel::server_name("TESSELT STROVAN 6 -- CONTROL PANEL", "Window"));
    EXPECT_LE(a.size(), channel::server_name("Strovan", "System").size() + 2 * 24);
}

TEST(Process, DetachedStartTakesAnArgumentList) {
    platform::DetachedProcessStarter starter;
    EXPECT_TRUE(starter.start("true", {"a b", "\"quoted\""}));
    EXPECT_FALSE(starter.start("/nonexistent/program", {}));
}

TEST_F(LocalChannel, SocketPathsFitWhateverTheDataFolderAndFailuresAreNoOtherInstance) {
    // Without a runtime folder the sockets would lie under the data folder; a deep
    // one must neither keep the channel from listening nor pass for another program.
    struct Case {
        size_t extra;  // characters added to the data folder's path
    };
    for (const Case c : {Case{0}, Case{40}, Case{57}, Case{120}, Case{400}}) {
        std::filesystem::path home = folders.root() / "data";
        // Adds exactly extra characters in parts of at most 50, a slash and up to 49 letters,
        // since a single file name is limited in length: 57 becomes 49 letters, then 6.
        for (size_t left = c.extra; left > 0; left -= std::min<size_t>(left, 50))
            home /= std::string(std::min<size_t>(left, 50) - 1, 'd');
        std::filesystem::create_directories(home);
        ::setenv("TESSELT_HOME", home.c_str(), 1);
        const std::string name = channel::server_name("Tesselt Topocraft", "tesstopocraft-editor Tesselt Topocraft");
        // A Linux socket address holds 108 bytes with the closing zero, so the path may have 107
        // at most.
        EXPECT_LT(name.size(), 108u) << c.extra;
        channel::Server first("Tesselt Topocraft", "tesstopocraft-editor Tesselt Topocraft");
        channel::Server second("Tesselt Topocraft", "tesstopocraft-editor Tesselt Topocraft");
        ASSERT_TRUE(first.listen()) << c.extra;
        EXPECT_FALSE(first.served_elsewhere());
        EXPECT_FALSE(second.listen()) << c.extra;
        // second fails because first holds the name, and served_elsewhere tells that from a
        // channel that could not be made.
        EXPECT_TRUE(second.served_elsewhere()) << c.extra;
        EXPECT_TRUE(channel::is_running("Tesselt Topocraft", "tesstopocraft-editor Tesselt Topocraft"));
        const std::filesystem::path folder = channel::socket_folder();
        // rfind gives 0 here just when the path starts with the test's root; a socket folder
        // elsewhere is removed by hand, so nothing carries over to the next length.
        if (folder.string().rfind(folders.root().string(), 0) != 0) std::filesystem::remove_all(folder);
    }
    // A channel that cannot be made (its folder's place is taken by a file) fails,
    // and says it is no other program.
    ::setenv("TESSELT_HOME", folders.home().c_str(), 1);
    std::ofstream(channel::socket_folder()) << "not a folder";
    channel::Server blocked("Tesselt Topocraft", "tesstopocraft");
    std::vector<std::string> problems;
    blocked.on_problem([&](const std::string& problem) { problems.push_back(problem); });
    EXPECT_FALSE(blocked.listen());
    EXPECT_FALSE(blocked.served_elsewhere());
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
