// The telnet tool windows end to end: the real strovan on the stand-alone lab
// topology finds a terminal and telnet on the PATH, starts them for a device
// handed over by connect.txt, and the tutorial's demonstration lines typed by
// telnet clients end in working pings.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace e2e {
namespace {

constexpr int wait_ms = 20000;
constexpr char kSuccess[] = "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms";

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Tool_Windows_E2e : public Telnet_Mode_Test {
protected:
    void SetUp() override {
        Telnet_Mode_Test::SetUp();
        const fs::path shipped = fs::path(TESSELT_SOURCE_DIR) / "data/topologies/default.ini";
        fs::copy_file(shipped, program / "default.ini");
        std::ofstream(folders.home() / "load.txt", std::ios::binary) << (program / "default.ini").string() << "\n";
    }
};

TEST_F(Tool_Windows_E2e, TheTerminalAndTelnetOnThePathServeADeviceHandedOverByConnectTxt) {
    const fs::path bin = folders.root() / "bin";
    fs::create_directories(bin);
    // The terminal runs what follows "-e"; the telnet stand-in records its
    // arguments and what the server sends it for a few seconds.
    write_program(bin / "x-terminal-emulator", "#!/bin/sh\nshift\nexec \"$@\"\n");
    write_program(bin / "telnet",
                  "#!/bin/bash\necho \"$@\" > \"" + (bin / "args.txt").string() +
                      "\"\nexec 3<>/dev/tcp/$1/$2\ntimeout 5 cat <&3 > \"" + (bin / "screen.txt").string() + "\"\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + path);
    start();
    qputenv("PATH", path);
    const std::string expected = (bin / "x-terminal-emulator").string() + " -e " + (bin / "telnet").string();
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "telnethome"), expected);

    std::ofstream(folders.home() / "connect.txt", std::ios::binary) << "Router 2\r\n";
    const std::string greeting = "Welcome to the Tesselt Strovan telnet access server.";
    // The greeting, then the prompt of the device woken by its Return.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string screen = file_text(bin / "screen.txt");
            const std::size_t at = screen.find(greeting);
            return at != std::string::npos && screen.find(">", at) != std::string::npos;
        },
        wait_ms))
        << file_text(bin / "screen.txt");
    EXPECT_EQ(file_text(bin / "args.txt"), "127.0.0.1 " + std::to_string(port) + "\n");
    // Device 2's console, not the device menu.
    EXPECT_EQ(file_text(bin / "screen.txt").find("Router 1"), std::string::npos) << file_text(bin / "screen.txt");
}

TEST_F(Tool_Windows_E2e, TheDemonstrationsLinesEndInWorkingPings) {
    start();
    auto first = console_of(1);
    auto second = console_of(2);
    ASSERT_TRUE(first && second);
    for (int n = 1; n <= 2; ++n) {
        Telnet_Client& client = n == 1 ? *first : *second;
        const std::string own = std::to_string(n);
        for (const std::string& line : {std::string("en"), std::string("config t"), "hostname Router" + own,
                                       std::string("interface Ethernet 0"), std::string("no shut"),
                                       "ip address 1.1.1." + own + " 255.255.255.0"})
            type(client, line);
        EXPECT_TRUE(client.wait_for("Router" + own + "(config-if)#")) << client.screen();
    }
    // The demonstration waits while its typing goes on; here each router
    // shows its connected route before the ping.
    for (int n = 1; n <= 2; ++n) {
        Telnet_Client& client = n == 1 ? *first : *second;
        type(client, "end");
        const bool routed = QTest::qWaitFor(
            [&] {
                client.mark();
                client.send("show ip route\r\n");
                return QTest::qWaitFor([&] { return client.since_mark().find("1.1.1.0") != std::string::npos; }, 1000);
            },
            wait_ms);
        EXPECT_TRUE(routed) << client.screen();
    }
    for (int n = 1; n <= 2; ++n) {
        Telnet_Client& client = n == 1 ? *first : *second;
        client.mark();
        // After "exit" the console waits for Return before the ping.
        client.send("exit\r\n\r\nping 1.1.1." + std::to_string(3 - n) + "\r\n");
        EXPECT_TRUE(client.wait_for(kSuccess)) << client.screen();
    }
}

}  // namespace
}  // namespace e2e
