// The local channel's server under misuse and shortage: descriptors running
// out, too many or idle connections, over-long messages, and a socket folder
// or peer of another user.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/local_channel.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "descriptor_limit.h"
#include "qt_app.h"

namespace {

namespace channel = platform::local_channel;
namespace fs = std::filesystem;

// Keeps the event loop turning while it waits, because the server runs in this same thread and
// could not accept or answer otherwise. The condition is tested before the deadline, so one that
// already holds passes at once.
template <class Pred>
bool wait_until(Pred&& pred, int timeout_ms = 5000) {
    QDeadlineTimer deadline(timeout_ms);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

sockaddr_un address_of(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field; the zeroed structure supplies the ending NUL,
    // and a longer path is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A client of plain system calls, so it never waits inside the event loop the
// server needs.
class Raw_Client {
public:
    explicit Raw_Client(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_un address = address_of(path);
        // A local connect succeeds once the connection is queued at the listening socket, before
        // the server accepts it. So connected() says nothing about being served.
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Raw_Client() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool connected() const { return connected_; }
    // Sends as much as the system takes now.
    std::size_t send(const std::string& bytes) {
        // MSG_NOSIGNAL turns a send to a closed server into an error instead of a SIGPIPE that
        // would end the test program. Errors and a full buffer both count as 0 bytes sent.
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent < 0 ? 0 : static_cast<std::size_t>(sent);
    }
    // Reads what came; true once the server has closed its end.
    bool closed() {
        char buffer[4096];
        // Reads until nothing is left, so a reply sent just before the close is kept in received_.
        for (;;) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got == 0) return true;
            // "Nothing there yet" means the connection is still open; any other error, such as a
            // reset, counts as closed.
            return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }
    const std::string& received() const { return received_; }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string received_;
};

class LocalChannelLimits : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        // With manual timers the retry and idle times pass only when a test calls advance, not by
        // the clock.
        server.set_timer_service(timers);
        server.on("qdump", [this] { ++dumps; });
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    // Declared after folders and timers, so it is built when both exist and destroyed before them.
    channel::Server server{"Tesselt Strovan", "frmmain"};
    int dumps = 0;
};

TEST_F(LocalChannelLimits, ServesAgainAfterRunningOutOfDescriptors) {
    std::vector<std::string> problems;
    server.on_problem([&](const std::string& problem) { problems.push_back(problem); });
    ASSERT_TRUE(server.listen());
    std::vector<std::unique_ptr<Raw_Client>> waiting;
    {
        testing_support::Descriptor_Squeeze squeeze;
        for (int round = 0; round < 3; ++round) {
            // Leaves one free descriptor, which the client's own socket takes on the next line.
            // The server then has none left to accept with.
            squeeze.fill(1);
            waiting.push_back(std::make_unique<Raw_Client>(server.name()));
            ASSERT_TRUE(waiting.back()->connected());
            waiting.back()->send("qdump\n");
            ASSERT_TRUE(wait_until([&] { return server.accept_paused(); }));
            // The retry falls due while descriptors are still short, so the server has to end up
            // paused again rather than give up.
            timers.advance(channel::Limits{}.retry_ms);
            ASSERT_TRUE(wait_until([&] { return server.accept_paused(); }));
        }
        // The socket stays where the clients find it.
        EXPECT_TRUE(fs::exists(server.name()));
        EXPECT_EQ(dumps, 0);
        // Several failed accepts make one report, not one for each retry.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("as soon as a descriptor is free"), std::string::npos) << problems[0];
    }
    // The descriptors are free again, but accepting resumes only when the retry timer fires.
    timers.advance(channel::Limits{}.retry_ms);
    for (auto& client : waiting) EXPECT_TRUE(wait_until([&] { return client->closed(); }));
    // The clients' commands were sent during the shortage and waited in the system's buffers; they
    // are answered now without being sent again.
    for (auto& client : waiting) EXPECT_EQ(client->received(), "ok\n");
    EXPECT_EQ(dumps, 3);
    EXPECT_FALSE(server.accept_paused());
    // One more report has come since the shortage ended.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_TRUE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 2000));
    EXPECT_EQ(dumps, 4);
}

TEST_F(LocalChannelLimits, RefusesAnOverlongMessage) {
    ASSERT_TRUE(server.listen());
    Raw_Client client(server.name());
    ASSERT_TRUE(client.connected());
    // A command word that never ends: the server stops reading at the length
    // of a command and closes.
    const std::string chunk(64 * 1024, 'q');
    std::size_t sent = 0;
    EXPECT_TRUE(wait_until([&] {
        // Sends go on until the server closes. A server that kept reading would let sent grow
        // until the wait runs out, hence the bound checked below.
        sent += client.send(chunk);
        return client.closed();
    }));
    EXPECT_LT(sent, 64u * 1024 * 1024);
    // The connection is closed without any reply, not even "unknown".
    EXPECT_EQ(client.received(), "");
    EXPECT_EQ(dumps, 0);
    EXPECT_TRUE(wait_until([&] { return server.open_connections() == 0; }));
    // One line of exactly the longest length is still a command.
    Raw_Client longest(server.name());
    // The line end counts towards the limit: max_line_bytes - 1 letters and "\n" make exactly
    // max_line_bytes. The answer "unknown" shows that the line was read whole and looked up.
    longest.send(std::string(channel::Limits{}.max_line_bytes - 1, 'x') + "\n");
    EXPECT_TRUE(wait_until([&] { return longest.closed(); }));
    EXPECT_EQ(longest.received(), "unknown\n");
    EXPECT_TRUE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 2000));
}

TEST_F(LocalChannelLimits, RefusesAnExtraConnectionAndClosesIdleOnes) {
    channel::Limits limits;
    limits.max_connections = 2;
    limits.idle_ms = 3000;
    server.set_limits(limits);
    ASSERT_TRUE(server.listen());
    Raw_Client first(server.name()), second(server.name());
    // Both places must be taken before the third client connects, or it would not be the extra
    // one.
    ASSERT_TRUE(wait_until([&] { return server.open_connections() == 2; }));
    Raw_Client extra(server.name());
    EXPECT_TRUE(wait_until([&] { return extra.closed(); }));
    // The newcomer is turned away; connections already open are not dropped to make room.
    EXPECT_FALSE(first.closed());
    EXPECT_EQ(server.open_connections(), 2);

    // Idle ones go after the idle time, not before.
    timers.advance(limits.idle_ms - 1000);
    // 2000 of the 3000 ms have passed, so a turn of the event loop must not close anything yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(first.closed());
    // Brings the idle time to exactly 3000 ms, which is enough.
    timers.advance(1000);
    EXPECT_TRUE(wait_until([&] { return first.closed() && second.closed(); }));
    EXPECT_TRUE(wait_until([&] { return server.open_connections() == 0; }));
    EXPECT_TRUE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 2000));
    EXPECT_EQ(dumps, 1);
}

TEST_F(LocalChannelLimits, SocketsLieInAnOwnerOnlyFolder) {
    ASSERT_TRUE(server.listen());
    const fs::path folder = channel::socket_folder();
    EXPECT_EQ(fs::path(server.name()).parent_path(), folder);
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link in the folder's place would not pass for
    // the folder.
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
    ASSERT_EQ(::lstat(server.name().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Neither group nor others have any right on the socket itself.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(LocalChannelLimits, FolderOpenToOthersIsClosedBeforeUse) {
    const fs::path folder = channel::socket_folder();
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    ASSERT_TRUE(server.listen());
    struct stat info {};
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    // listen() has narrowed the existing folder from 0777 to the owner's rights alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Another user: only a test run as root can be one for a moment.
constexpr uid_t kStranger = 65534;

TEST_F(LocalChannelLimits, FolderOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to stand for another user";
    const fs::path folder = channel::socket_folder();
    // Only the parent is made here, so that the mkdir below creates the folder itself and its
    // success is sure to mean a new one.
    fs::create_directories(folder.parent_path());
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chown(folder.c_str(), kStranger, kStranger), 0);
    // Root could write to this folder whatever its mode, so the refusal has to come from the check
    // of its owner.
    EXPECT_FALSE(server.listen());
    EXPECT_FALSE(fs::exists(server.name()));
    EXPECT_FALSE(channel::is_running("Tesselt Strovan", "frmmain"));
    EXPECT_FALSE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 1000));
}

TEST_F(LocalChannelLimits, ServerOfAnotherUserIsRefusedAndReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to stand for another user";
    // The folder was left open to others (an older or hand-made one), and
    // another user's program took the name in it.
    const fs::path folder = channel::socket_folder();
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    ::chmod(folders.root().c_str(), 0755);  // the stranger may pass through the test's folders
    // The child writes one byte here once it is listening, so the parent does not try to connect
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string path = server.name();
    const pid_t stranger = ::fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        // The group is changed first, since after setuid the process would no longer have the
        // right to do it. The child leaves through _exit, so it does not run the test program's
        // own cleanup.
        if (::setgid(kStranger) != 0 || ::setuid(kStranger) != 0) ::_exit(1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = address_of(path);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
            ::_exit(2);
        (void)!::write(ready[1], "r", 1);
        // Answers "ok" to whoever connects, as the real server would after a command. A client
        // that looked only at the reply would take this for success. The loop runs until the
        // parent kills the child.
        for (;;) {
            const int client = ::accept(fd, nullptr, nullptr);
            if (client >= 0) {
                (void)!::write(client, "ok\n", 3);
                ::close(client);
            }
        }
    }
    ::close(ready[1]);
    char mark = 0;
    // The parent has closed its own write end, so if the child exits early this read returns 0
    // instead of waiting forever.
    const ssize_t got = ::read(ready[0], &mark, 1);
    ::close(ready[0]);
    if (got != 1) {
        ::waitpid(stranger, nullptr, 0);
        FAIL() << "the other user's server did not start";
    }

    EXPECT_FALSE(channel::is_running("Tesselt Strovan", "frmmain"));
    // The "ok" is not accepted because the process at the other end belongs to another user.
    EXPECT_FALSE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 1000));
    // Our own server takes the name and the folder becomes ours alone.
    ASSERT_TRUE(server.listen());
    EXPECT_TRUE(channel::execute("Tesselt Strovan", "frmmain", "qdump", 2000));
    // The count shows that the command reached our server; the stranger's "ok" would have left it
    // at 0.
    EXPECT_EQ(dumps, 1);
    struct stat info {};
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
}

}  // namespace
