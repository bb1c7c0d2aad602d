/*
 * Checks announced window titles between real processes: the fixture starts the helper program,
 * waits for its "ready", and the tests then list titles, post words to them and match the lines
 * the helper prints back. Announcements made inside the test process cover renaming, refusal of a
 * taken title and withdrawal. Titles belong to the suite folders the fixture holds, so those must
 * outlive the helpers, which TearDown ends first.
 */
#include "platform/window_presence.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/local_channel.h"
#include "platform/test_support.h"
#include "qt_app.h"

namespace {

namespace presence = platform::window_presence;
namespace channel = platform::local_channel;
using Titles = std::vector<std::string>;

constexpr int wait_ms = 10000;

class WindowPresence : public ::testing::Test {
protected:
    void SetUp() override { ensure_qt_app(); }

    // Asked to quit, a program takes its socket files with it; killed, it leaves them.
    void TearDown() override {
        // One title per program is enough, because "quit" to whichever title ends the whole
        // helper; for a program that has already ended the post just returns false.
        for (const std::string& title : first_titles) presence::post(title, "quit");
        for (auto& program : programs) {
            if (!QTest::qWaitFor([&] { return program->state() == QProcess::NotRunning; }, wait_ms)) program->kill();
            program->waitForFinished(wait_ms);
        }
    }

    // Another program announcing these titles; running once it has said so.
    QProcess& announce_elsewhere(const QStringList& titles) {
        // Held by pointer so that the returned reference stays valid when a later call makes the
        // vector grow.
        programs.push_back(std::make_unique<QProcess>());
        first_titles.push_back(titles.front().toStdString());
        QProcess& program = *programs.back();
        program.start(QCoreApplication::applicationDirPath() + "/window_presence_helper", titles);
        EXPECT_TRUE(wait_for_line(program, "ready"));
        return program;
    }

    // Each program's output is read by this test alone, one program at a time.
    static bool wait_for_line(QProcess& program, const QByteArray& line) {
        // Bytes gather here because a line may arrive in pieces, but they are dropped on return: a
        // line read together with the awaited one is lost to the next call.
        QByteArray seen;
        return QTest::qWaitFor(
            [&] {
                seen += program.readAllStandardOutput();
                return seen.contains(line + "\n");
            },
            wait_ms);
    }

    platform::testing::ScopedSuiteFolders folders;  // the titles are per suite data folder
    std::vector<std::unique_ptr<QProcess>> programs;
    std::vector<std::string> first_titles;
};

TEST_F(WindowPresence, ListsOtherProgramsTitlesNewestFirstButNotItsOwn) {
    presence::Announcement own;
    ASSERT_TRUE(own.announce("Tesselt Strovan Drillbook"));
    announce_elsewhere({"Lab Guide"});
    // The first helper is ready before this one starts, which fixes the order the listing is
    // checked against.
    announce_elsewhere({"Tesselt Strovan"});

    EXPECT_EQ(presence::list_titles(), (Titles{"Tesselt Strovan", "Lab Guide"}));
}

TEST_F(WindowPresence, PostsWordsToATitleWithoutRegardToCase) {
    QProcess& other = announce_elsewhere({"Tesselt Rigcheck"});

    EXPECT_TRUE(presence::post("TESSELT RIGCHECK", "show"));
    EXPECT_TRUE(wait_for_line(other, "show Tesselt Rigcheck"));
    EXPECT_TRUE(presence::post("tesselt rigcheck", "close"));
    EXPECT_TRUE(wait_for_line(other, "close Tesselt Rigcheck"));
    EXPECT_EQ(channel::query("tesselt rigcheck", presence::Topic, "title"), "Tesselt Rigcheck");
    // The helper sets handlers for show, close and quit alone, so another word is refused although
    // the title is served.
    EXPECT_FALSE(presence::post("Tesselt Rigcheck", "minimise"));

    EXPECT_TRUE(presence::post("Tesselt Rigcheck", "quit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.state() == QProcess::NotRunning; }, wait_ms));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_EQ(presence::list_titles(), Titles{});
}

TEST_F(WindowPresence, PostingToATitleNobodyServesDoesNothing) {
    EXPECT_FALSE(presence::post("Nobody Here", "close"));
    EXPECT_EQ(presence::list_titles(), Titles{});
}

TEST_F(WindowPresence, AChangedCaptionIsAnnouncedUnderTheNewTitle) {
    presence::Announcement window;
    int shown = 0;
    window.on_show([&] { ++shown; });
    ASSERT_TRUE(window.announce("Untitled - Topocraft"));
    ASSERT_TRUE(window.announce("lab1.top - Topocraft"));

    EXPECT_EQ(window.title(), "lab1.top - Topocraft");
    EXPECT_FALSE(channel::query("Untitled - Topocraft", presence::Topic, "title"));
    EXPECT_EQ(channel::query("LAB1.TOP - TOPOCRAFT", presence::Topic, "title"), "lab1.top - Topocraft");
    EXPECT_TRUE(presence::post("lab1.top - topocraft", "show"));
    // Read without a wait: a post to a title of the same process has to run its handler before it
    // returns.
    EXPECT_EQ(shown, 1);

    window.withdraw();
    EXPECT_FALSE(presence::post("lab1.top - Topocraft", "show"));
}

TEST_F(WindowPresence, ATitleIsServedOnceAndLongTitlesStayApart) {
    // The whole of this 45-character text opens the third title, so names cut to a common length
    // would collide there.
    const std::string long_title = "Tesselt Strovan 6 -- Control Panel --- BETA 2";
    presence::Announcement first, second, third;
    ASSERT_TRUE(first.announce(long_title));
    EXPECT_FALSE(second.announce("tesselt strovan 6 -- control panel --- beta 2"));
    EXPECT_TRUE(third.announce(long_title + " [lab1.top]"));
    EXPECT_EQ(channel::query(long_title, presence::Topic, "title"), long_title);
    EXPECT_EQ(channel::query(long_title + " [LAB1.TOP]", presence::Topic, "title"), long_title + " [lab1.top]");
}

TEST_F(WindowPresence, ASocketLeftByAnEndedProgramIsNotListed) {
    const std::string left = channel::server_name("Gone Window", presence::Topic);
    std::filesystem::create_directories(channel::socket_folder());
    // A plain file under the socket's name stands for one nobody listens on; the temporary stream
    // closes at the end of this statement, so the file is complete before the listing.
    std::ofstream(left) << "left over";
    announce_elsewhere({"Still Here"});

    EXPECT_EQ(presence::list_titles(), Titles{"Still Here"});
    std::filesystem::remove(left);
}

TEST_F(WindowPresence, TitlesOfAnotherSuiteFolderAreNotListed) {
    announce_elsewhere({"Tesselt Strovan"});
    // Created after the helper started in the fixture's folders, and gone again before TearDown
    // posts its quit there.
    platform::testing::ScopedSuiteFolders elsewhere;
    EXPECT_EQ(presence::list_titles(), Titles{});
    EXPECT_FALSE(presence::post("Tesselt Strovan", "show"));
}

}  // namespace
