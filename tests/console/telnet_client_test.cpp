// The Debian telnet client, driven by expect, at a console of the server in
// this process: negotiation into character mode, the menu, keys echoed one
// by one, a command's answer and Ctrl-Q.

#include <QProcess>
#include <QStandardPaths>

#include "tests/console/telnet_fixture.h"

namespace telnet_test {
namespace {

using TelnetClient = Telnet_Test;

TEST_F(TelnetClient, ARealTelnetClientWorksAtAConsole) {
    const QString expect = QStandardPaths::findExecutable(QStringLiteral("expect"));
    if (expect.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("telnet")).isEmpty()) {
        GTEST_SKIP() << "expect or telnet is not installed";
    }
    add_routers(2);
    start_server();

    QProcess session;
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(expect, {QStringLiteral(TESSELT_SOURCE_DIR "/tests/e2e/telnet_session.exp"), QString::number(port),
                           QStringLiteral("WELCOME"), QStringLiteral("DEVICE MENU"), QStringLiteral("Pick one."),
                           QStringLiteral("show version"), QStringLiteral("Tesselt IOS Software, Version 12.1")});
    ASSERT_TRUE(session.waitForStarted());
    const bool finished = wait_until([&] { return session.state() == QProcess::NotRunning; }, 60000);
    const std::string report = session.readAll().toStdString();
    if (!finished) {
        session.kill();
        session.waitForFinished();
    }
    ASSERT_TRUE(finished) << report;
    EXPECT_EQ(session.exitCode(), 0) << report;
    EXPECT_NE(report.find("OK Router"), std::string::npos) << report;
    ASSERT_EQ(executor.runs.size(), 2u);
    EXPECT_EQ(executor.runs[0].command, "enable");
    EXPECT_EQ(executor.runs[1].command, "show version");
    // The client closed; its slot is free again.
    EXPECT_TRUE(wait_until([&] { return server->Open_Session_Count() == 0; }));
}

}  // namespace
}  // namespace telnet_test
