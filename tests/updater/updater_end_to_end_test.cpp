/*
 * Drives update runs through the real Qt client against servers on the loopback interface. The
 * fixture serves a list and a package, signed with a key made for the test, and run() takes them
 * through download, comparison, ticking and installing. Later tests bring servers that never
 * finish an answer, to check the size and time limits. A simulated clock shared by server and
 * client lets minutes of waiting pass quickly. Results are read from the folder, the failure texts
 * and the client's last_end().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_path.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "updater/http_client.h"
#include "updater/update_run.h"
#include "loopback_server.h"
#include "updater_support.h"

namespace {
namespace fs = std::filesystem;
using namespace updater_test;

// The context holds plain pointers to client and presence, so it relies on both living as long as
// the fixture. Each test gets a new server and key.
class UpdaterEndToEnd : public ::testing::Test {
protected:
    // Before the fixture's members: the server and the client need the application.
    static void SetUpTestSuite() { ensure_application(); }
    void SetUp() override {
        platform::set_message_boxes(&boxes);
        platform::set_process_starter(&starter);
        // Demo is installed at 2.1 and served at 2.2, so it is offered; Tools is absent locally,
        // so it is offered too. run() leaves Tools unticked, which matters because no Tools.cmp is
        // served.
        write_text(folders.home() / "updates.ini",
                   "[general]\r\nurl=" + server.base() +
                       "\r\nmanualurl=https://www.tesselt.example/updates/manual.htm\r\nnumberofproducts=1\r\n"
                       "[product1]\r\nname=Demo\r\nversion=2.1\r\npath=\r\n");
        serve("updates.ini",
              "[general]\nnumberofproducts=2\n[product1]\nname=Demo\nversion=2.2\nsize=1\ndate=06-01-2026\npath=\n"
              "[product2]\nname=Tools\nversion=1.0\nsize=2\ndate=d\npath=\n");
        serve("Demo.cmp", package_bytes({{"readme.txt", "hello"}, {"labs\\x.htm", "<p>"}, {"updates", "\x7f" "ELF"}}));
        context.app_folder = folders.home().string() + "/";
        context.client = &client;
        context.presence = &presence;
        context.public_key = key.public_base64();
    }
    void TearDown() override {
        platform::set_message_boxes(nullptr);
        platform::set_process_starter(nullptr);
    }
    // The signature covers the exact bytes served and lies beside them under the name plus .sig.
    // Writing to server.files directly leaves it out or lets a test choose a wrong one.
    void serve(const std::string& name, const std::string& body) {
        server.files[name] = body;
        server.files[name + ".sig"] = key.sign(body);
    }
    // The order is fixed: the list must be fetched before Product_Lists can read it, and products
    // must be ticked before the download. An empty result means success. Update_Cancelled is a
    // separate type and would pass through.
    std::string run() {
        try {
            updater::get_updates_ini(context);
            updater::Product_Lists lists(context.app_folder);
            lists.read_lists();
            for (auto& product : lists.Listed_Products) product.selected = product.name != "Tools";
            updater::download_updates(context, lists);
        } catch (const updater::Update_Failure& failure) {
            return failure.what();
        }
        return "";
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter starter;
    Loopback_Server server;
    Test_Key key;
    updater::Qt_Http_Client client;
    No_Windows presence;
    updater::Run_Context context;
};

TEST_F(UpdaterEndToEnd, SignedPackageInstalls) {
    ASSERT_EQ(run(), "");
    const fs::path app = folders.home();
    EXPECT_EQ(platform::read_whole_file(app / "readme.txt"), "hello");
    EXPECT_EQ(platform::read_whole_file(app / "labs" / "x.htm"), "<p>");
    // The updates entry arrives under a new name. The downloaded package and the temporary list
    // are gone after a good run, and the local list carries the new version.
    EXPECT_TRUE(fs::exists(app / "updates.new"));
    EXPECT_FALSE(fs::exists(app / "Demo.cmp"));
    EXPECT_FALSE(fs::exists(app / "updates.temp.ini"));
    EXPECT_EQ(platform::ini::read_value((app / "updates.ini").string(), "product1", "version"), "2.2");
    ASSERT_EQ(starter.started().size(), 1u);
    EXPECT_EQ(boxes.shown().back().text, "Files have been updated");
}

TEST_F(UpdaterEndToEnd, BadSignatureInstallsNothing) {
    // A valid signature from the right key, but over other bytes, so the content must be checked
    // and not just the signer.
    server.files["Demo.cmp.sig"] = key.sign("something else");
    EXPECT_EQ(run(), "Error Downloading Updates");
    EXPECT_FALSE(fs::exists(folders.home() / "readme.txt"));
    EXPECT_FALSE(fs::exists(folders.home() / "Demo.pck"));
    server.files.erase("Demo.cmp.sig");  // the server's error page in its place
    EXPECT_EQ(run(), "Error Downloading Updates");
    EXPECT_FALSE(fs::exists(folders.home() / "readme.txt"));
}

TEST_F(UpdaterEndToEnd, TraversalWritesNothingOutside) {
    // The program folder moves one level down, so that ..\x would land in home, where it can be
    // seen, and the local list has to be copied along. The package is properly signed, so the name
    // check is what stops it.
    const fs::path app = folders.home() / "app";
    fs::create_directory(app);
    fs::copy_file(folders.home() / "updates.ini", app / "updates.ini");
    context.app_folder = app.string() + "/";
    serve("Demo.cmp", package_bytes({{"..\\x", "evil"}}));
    EXPECT_EQ(run(), "\r\nThe package entry ..\\x would be written outside the product folder.");
    EXPECT_FALSE(fs::exists(folders.home() / "x"));
}

TEST_F(UpdaterEndToEnd, ProductNameIsOneEncodedSegment) {
    serve("updates.ini", "[general]\nnumberofproducts=1\n[product1]\nname=My Demo\nversion=3\nsize=1\ndate=d\npath=\n");
    // The request must carry %20 for the blank. The name with a plain blank holds an unsigned
    // body, so a run that asked for that one would fail.
    serve("My%20Demo.cmp", package_bytes({{"a.txt", "a"}}));
    server.files["My Demo.cmp"] = "unused";
    EXPECT_EQ(run(), "");
    EXPECT_EQ(platform::read_whole_file(folders.home() / "a.txt"), "a");
}

TEST_F(UpdaterEndToEnd, UnreachableServerFailsTheList) {
    // No server of this test listens on port 1, so no answer comes and the message carries no
    // reason, unlike those for the size and time limits.
    write_text(folders.home() / "updates.ini", "[general]\r\nurl=http://127.0.0.1:1/\r\nnumberofproducts=0\r\n");
    EXPECT_EQ(run(), "Could not retrieve update list");
}

// A loopback server that answers each connection once, as answer() says, after
// its request came.
class Answering_Server {
public:
    // Port 0 lets the system choose a free port, which base() then reads back. Nothing is answered
    // during construction: answer() runs later from the event loop, once the derived class is
    // complete.
    Answering_Server() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Frees the socket when the client leaves. deleteLater waits for the event loop,
                // so a handler still running on the socket can finish.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { begin(socket); });
                // The request may have come with the connection.
                if (socket->bytesAvailable() > 0) begin(socket);
            }
        });
    }
    virtual ~Answering_Server() = default;
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/updates/"; }

protected:
    virtual void answer(QTcpSocket* socket) = 0;

private:
    // The mark lives and dies with its socket.
    void begin(QTcpSocket* socket) {
        // readyRead may fire several times for one request, as its bytes can arrive in pieces. The
        // first piece triggers the answer; later ones are only drained.
        socket->readAll();
        if (socket->property("answered").toBool()) return;
        socket->setProperty("answered", true);
        answer(socket);
    }
    QTcpServer server_;
};

// A server whose answer never ends: a header without a length, then data for
// as long as the client reads.
class Endless_Server : public Answering_Server {
public:
    qint64 sent = 0;

private:
    void answer(QTcpSocket* socket) override {
        // When data has left the buffer and less than 256 KB is waiting, another 64 KB is added.
        // The client's reading thus sets the pace and the buffer stays bounded.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
            if (socket->bytesToWrite() < 256 * 1024) more(socket);
        });
        socket->write("HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n");
        more(socket);
    }
    void more(QTcpSocket* socket) {
        const QByteArray chunk(64 * 1024, '[');
        socket->write(chunk);
        // Counts what was handed to the socket, which runs ahead of what the client has read.
        sent += chunk.size();
    }
};

TEST_F(UpdaterEndToEnd, EndlessListAnswerIsCutOff) {
    Endless_Server endless;
    write_text(folders.home() / "updates.ini", "[general]\r\nurl=" + endless.base() + "\r\nnumberofproducts=0\r\n");
    EXPECT_EQ(client.open_url(endless.base() + "updates.ini"), std::nullopt);
    // Read no further than the limit and what was on its way.
    EXPECT_GE(endless.sent, static_cast<qint64>(updater::Max_Open_Url_Bytes));
    // The 32 MB of slack is for bytes in buffers, which count as sent though the client did not
    // take them.
    EXPECT_LT(endless.sent, static_cast<qint64>(updater::Max_Open_Url_Bytes) + 32 * 1024 * 1024);
    EXPECT_EQ(client.last_end(), updater::Transfer_End::Too_Large);
    // This opens a second connection and raises sent again, so the bounds on it are checked first.
    EXPECT_EQ(run(), "Could not retrieve update list: the server sent more than 4096 KB, far more than an update list");
}

// A server that answers a header and then one byte per five seconds of the
// client's (simulated) clock, for ever; or nothing at all after the request.
class Dribbling_Server : public Answering_Server {
public:
    // The timers are held by reference and must outlive the server.
    Dribbling_Server(platform::ManualTimerService& timers, bool silent) : timers_(timers), silent_(silent) {}
    int dripped = 0;

private:
    void answer(QTcpSocket* socket) override {
        if (silent_) return;
        socket->write("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n");
        drip(socket);
    }
    void drip(QTcpSocket* socket) {
        // The pointer turns null if the socket is deleted, and the state check ends the chain once
        // the client has hung up. One real millisecond passes for five simulated seconds.
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(1, socket, [this, alive] {
            if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
            timers_.advance(5000);
            alive->write("[");
            ++dripped;
            drip(alive);
        });
    }
    platform::ManualTimerService& timers_;
    bool silent_;
};

TEST_F(UpdaterEndToEnd, ListWaitHasAnOverallDeadlineAndCanBeCancelled) {
    // Declared before the client that uses it, so it is destroyed after it.
    platform::ManualTimerService timers;
    updater::Qt_Http_Client slow_client(&timers);
    context.client = &slow_client;
    struct Case {
        bool silent;
        bool cancel;
        updater::Transfer_End end;
        std::string failure;
    };
    const std::vector<Case> cases{
        {false, false, updater::Transfer_End::Timed_Out,
         "Could not retrieve update list: the server did not send it within 120 seconds"},
        {true, true, updater::Transfer_End::Cancelled, "cancelled"},
        {true, false, updater::Transfer_End::Stalled, "Could not retrieve update list: the server sent nothing for 30 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        Dribbling_Server server(timers, c.silent);
        write_text(folders.home() / "updates.ini", "[general]\r\nurl=" + server.base() + "\r\nnumberofproducts=0\r\n");
        // The clock runs on from case to case, so only the difference counts.
        const int64_t start = timers.now_ms();
        // The user closes the window while the list is awaited; a silent server
        // otherwise meets the idle limit, one that dribbles the overall deadline.
        if (c.cancel) QTimer::singleShot(0, [&slow_client] { slow_client.cancel(); });
        else if (c.silent) QTimer::singleShot(0, [&timers] { timers.advance(updater::Idle_Limit_Ms); });
        std::string outcome;
        try {
            // Blocks until the wait ends, yet runs the event loop, so the zero-delay timers fire
            // in the middle of the wait. They have to be queued before this call.
            updater::get_updates_ini(context);
        } catch (const updater::Update_Failure& failure) {
            outcome = failure.what();
        } catch (const updater::Update_Cancelled&) {
            outcome = "cancelled";
        }
        EXPECT_EQ(outcome, c.failure);
        EXPECT_EQ(slow_client.last_end(), c.end);
        if (!c.silent) {
            EXPECT_EQ(timers.now_ms() - start, updater::Open_Url_Deadline_Ms);
            // 120000 / 5000 = 24 bytes are dripped. The gaps of five seconds stay below the idle
            // limit of 30, so only the overall deadline can end this wait.
            EXPECT_EQ(server.dripped, updater::Open_Url_Deadline_Ms / 5000);
        }
        // A list that was cut short leaves no temporary file that could be read as a whole one.
        EXPECT_FALSE(fs::exists(folders.home() / "updates.temp.ini"));
    }
}

TEST_F(UpdaterEndToEnd, ListWithoutAConfiguredKeySaysSo) {
    context.public_key.clear();
    // Emptied first, so that the last check shows the key is looked at before anything is
    // requested.
    server.requests.clear();
    const std::string failure = run();
    // rfind from position 0 tests for a beginning. The path after it depends on the test folder,
    // so only settings.ini is looked for in it.
    EXPECT_EQ(failure.rfind("Could not retrieve update list: no public key is configured to check it (PublicKey in "
                            "[Tesselt Updates/Settings] of ", 0), 0u) << failure;
    EXPECT_NE(failure.find("settings.ini"), std::string::npos);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(UpdaterEndToEnd, ListUpToTheLimitIsRead) {
    // Exactly the limit is accepted and one byte more is refused. open_url() returns the bytes
    // without needing a signature, so none is served.
    const std::string body(updater::Max_Open_Url_Bytes, ';');
    server.files["long.ini"] = body;
    EXPECT_EQ(client.open_url(server.base() + "long.ini"), body);
    server.files["longer.ini"] = body + ";";
    EXPECT_EQ(client.open_url(server.base() + "longer.ini"), std::nullopt);
}

}  // namespace
