// The soak script against the server in this process: 50 clients typing
// lines at five consoles for a short while, every line back whole, in order
// and to its own client, and the server still answering a newcomer, while
// hostile clients paste, flood the menu, never read and send random bytes.

#include <QProcess>
#include <QStandardPaths>
#include <iostream>

#include "tests/console/telnet_fixture.h"

namespace telnet_test {
namespace {

// Short under CTest; TESSELT_SOAK_SECONDS=600 runs ten minutes.
int soak_seconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TESSELT_SOAK_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 10;
}

constexpr int kSettleSeconds = 120;

using TelnetSoak = Telnet_Test;

TEST_F(TelnetSoak, FiftyClientsTypingLeaveNothingLostOrMixed) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    add_routers(5);
    start_server();

    const int seconds = soak_seconds();
    QProcess soak;
    soak.setProcessChannelMode(QProcess::MergedChannels);
    soak.start(python, {QStringLiteral(TESSELT_SOURCE_DIR "/scripts/telnet_soak.py"), QStringLiteral("--port"),
                        QString::number(port), QStringLiteral("--clients"), QStringLiteral("50"),
                        QStringLiteral("--lines"), QStringLiteral("200"), QStringLiteral("--duration"),
                        QString::number(seconds), QStringLiteral("--devices"), QStringLiteral("5"),
                        // How long a client waits for an answer: only a bound for a
                        // server that never answers, as a loaded machine may be slow.
                        QStringLiteral("--settle"), QString::number(kSettleSeconds), QStringLiteral("--hostile"),
                        QStringLiteral("--pid"), QString::number(QCoreApplication::applicationPid())});
    ASSERT_TRUE(soak.waitForStarted());
    // The server runs in this event loop while the script types. The echo
    // times the script reports are figures only (telnet_echo_bench measures
    // them); what must hold on any machine is that nothing is lost or mixed
    // and every client is answered.
    const bool finished =
        wait_until([&] { return soak.state() == QProcess::NotRunning; }, (seconds + 2 * kSettleSeconds) * 1000);
    const std::string report = soak.readAll().toStdString();
    if (!finished) {
        soak.kill();
        soak.waitForFinished();
    }
    ASSERT_TRUE(finished) << report;
    EXPECT_EQ(soak.exitCode(), 0) << report;
    std::cout << report;
}

}  // namespace
}  // namespace telnet_test
