// The main window's telnet part: the listener at a telnet-mode load, the
// View menu's two modes, the classroom panel's command, sessions dropped by
// a topology reload, and the other parts still doing their load steps.

#include <functional>

#include <QAction>
#include <QMdiSubWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "platform/settings.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/ui/telnet_access_part.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

int free_port() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

class Telnet_Part_Test : public Main_Window_Test {
protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        port = free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    }
    void TearDown() override {
        part.reset();
        Main_Window_Test::TearDown();
    }

    ui::frmMain& load_with_part() {
        make();
        part = std::make_unique<ui::Telnet_Access_Part>(*main, &parts);
        main->set_parts(part.get());
        return load();
    }

    bool checked(const char* control) { return main->control(control) && main->control(control)->isChecked(); }
    // Reads from the client into seen until it holds text (or 5 s pass).
    static bool read_until(QTcpSocket& client, QByteArray& seen, const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                seen += client.readAll();
                return done();
            },
            5000);
    }

    int port = 0;
    std::unique_ptr<ui::Telnet_Access_Part> part;
};

TEST_F(Telnet_Part_Test, ATelnetModeLoadListensAndTheOtherPartsStillWork) {
    startup.Telnet_Mode = -1;
    load_with_part();
    EXPECT_TRUE(part->Server().Listening());
    EXPECT_EQ(part->Server().Listening_Port(), port);
    // The other parts did their steps; the descriptions feed the device menu.
    EXPECT_EQ(parts.port_devices.size(), 4u);
    EXPECT_EQ(main->State().Device_Descriptions[1], "2501 of 1");
    EXPECT_TRUE(main->control("mnu_classroom_panel")->isEnabled());
    EXPECT_TRUE(main->control("mnu_classroom_panel")->isVisible());

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    QByteArray seen;
    ASSERT_TRUE(read_until(client, seen, [&] { return seen.contains("2501 of 1"); })) << seen.toStdString();
}

TEST_F(Telnet_Part_Test, TheViewMenuSwitchesBetweenTheModes) {
    load_with_part();
    EXPECT_FALSE(part->Server().Listening());

    boxes.queue_answer(platform::MessageResult::Cancel);
    main->control("mnu_telnet_Interface")->trigger();
    EXPECT_EQ(main->State().Telnet_Mode, 0);
    EXPECT_FALSE(checked("mnu_telnet_Interface"));
    EXPECT_TRUE(checked("mnu_standard_interface"));

    boxes.queue_answer(platform::MessageResult::Ok);
    main->control("mnu_telnet_Interface")->trigger();
    EXPECT_EQ(main->State().Telnet_Mode, -1);
    EXPECT_TRUE(part->Server().Listening());
    EXPECT_TRUE(checked("mnu_telnet_Interface"));
    EXPECT_FALSE(checked("mnu_standard_interface"));
    EXPECT_TRUE(checked("mnu_remote_control"));
    // (A maximised console adds its own caption after the main window's.)
    EXPECT_TRUE(main->windowTitle().startsWith("T175 6 -- Control Panel")) << main->windowTitle().toStdString();
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer"), "YES");

    main->control("mnu_standard_interface")->trigger();
    EXPECT_EQ(main->State().Telnet_Mode, 0);
    EXPECT_TRUE(checked("mnu_standard_interface"));
    EXPECT_FALSE(checked("mnu_telnet_Interface"));
    EXPECT_FALSE(checked("mnu_remote_control"));
    EXPECT_TRUE(main->windowTitle().startsWith("T175 6")) << main->windowTitle().toStdString();
    EXPECT_FALSE(main->windowTitle().contains("Control Panel"));
    EXPECT_TRUE(main->device_sub_window(1)->isMaximized());
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer"), "NO");
    // The listener stays.
    EXPECT_TRUE(part->Server().Listening());
}

// The window interface needs no telnet program: its start looks for none and
// says nothing. The telnet interface, at its start or when chosen, says what
// is missing, titled by what it is.
TEST_F(Telnet_Part_Test, OnlyTheTelnetInterfaceLooksForATelnetProgram) {
    const fs::path none = folders.root() / "none";
    const fs::path only_telnet = folders.root() / "only";
    fs::create_directories(none);
    fs::create_directories(only_telnet);
    std::ofstream(only_telnet / "telnet") << "#!/bin/sh\n";
    fs::permissions(only_telnet / "telnet", fs::perms::owner_all);
    struct Case {
        const char* name;
        int16_t mode;       // the interface the run starts in
        bool choose_telnet;  // then View > Telnet (Advanced)
        fs::path path;
        std::string title;  // of the box about the telnet program; empty: none
    };
    const Case cases[] = {
        {"window interface, nothing installed", 0, false, none, ""},
        {"window interface, telnet without a terminal", 0, false, only_telnet, ""},
        {"telnet interface, nothing installed", -1, false, none, "T568"},
        {"telnet interface, telnet without a terminal", -1, false, only_telnet, "T598"},
        {"telnet interface chosen later, nothing installed", 0, true, none, "T568"},
        {"telnet interface chosen later, telnet without a terminal", 0, true, only_telnet, "T598"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        part.reset();
        main.reset();
        boxes.clear();
        parts.telnet_searches = 0;
        parts.telnet_path = c.path.string();
        startup.Telnet_Mode = c.mode;
        load_with_part();
        if (c.choose_telnet) {
            EXPECT_EQ(parts.telnet_searches, 0);
            boxes.queue_answer(platform::MessageResult::Ok);
            main->control("mnu_telnet_Interface")->trigger();
        }
        std::vector<std::string> titles;
        for (const auto& box : boxes.shown()) {
            if (box.title == "T568" || box.title == "T598") titles.push_back(box.title);
        }
        if (c.title.empty()) {
            EXPECT_EQ(parts.telnet_searches, 0);
            EXPECT_TRUE(titles.empty());
        } else {
            EXPECT_EQ(parts.telnet_searches, 1);
            EXPECT_EQ(titles, std::vector<std::string>{c.title});
        }
    }
}

TEST_F(Telnet_Part_Test, ATopologyReloadDropsTheSessions) {
    startup.Telnet_Mode = -1;
    load_with_part();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->State().Telnet_Slot_Count == 1; }, 5000));
    Various_Functions::Reload_Topology(main->Shell(), startup.Topology_File);
    EXPECT_EQ(main->State().Telnet_Slot_Count, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(part->Server().Listening());
}

// A topology that holds none keeps the lab and its sessions: the client and
// the window are told why.
TEST_F(Telnet_Part_Test, ARefusedTopologyKeepsTheSessionsAndTellsThem) {
    startup.Telnet_Mode = -1;
    load_with_part();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    QByteArray seen;
    ASSERT_TRUE(read_until(client, seen, [&] { return seen.contains("2501 of 1"); }));
    const std::string empty = write_topology("empty.top", "");
    EXPECT_FALSE(Various_Functions::Reload_Topology(main->Shell(), empty));
    EXPECT_EQ(main->State().Telnet_Slot_Count, 1);
    EXPECT_EQ(main->State().Devices_Loaded, 4);
    ASSERT_TRUE(read_until(client, seen,
                           [&] { return seen.contains("the file is empty") && seen.endsWith("Device Number?"); }))
        << seen.toStdString();
    EXPECT_TRUE(seen.contains(QByteArray::fromStdString(empty)));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "T596");
    EXPECT_EQ(boxes.shown()[0].text, "T595\r\n\r\n" + empty + "\r\nthe file is empty");
    EXPECT_EQ(client.state(), QAbstractSocket::ConnectedState);
}

}  // namespace
}  // namespace main_window_test
