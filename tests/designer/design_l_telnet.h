#pragma once
// Design L in the running simulator: a headless strovan, in folders of its
// own, loads a topology file of design L (devices 1-3 the routers, 4 the
// switch; the routers' Ethernets on the switch, R1 and R2 joined by a serial
// cable with R2 the DCE end and by an ISDN cable, all three routers on one
// frame-relay cloud on Serial 0), and a student's configuration typed over
// telnet must carry pings over every one of those links. Each router dials the
// far router's number, the one the far side of the ISDN cable holds (R1 is
// 7782001, R2 7782002).
//
//   Check_Design_L_Over_Telnet(samples / "links-reopened.top");        // DLCIs 102/201
//   Check_Design_L_Over_Telnet(samples / "links-dialogs.top", 17, 71);  // other DLCIs R1->R2, R2->R1

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/e2e/telnet_client.h"

namespace design_l {

namespace fs = std::filesystem;

inline constexpr int kWaitMs = e2e::end_timeout_ms;
inline constexpr int kLinkSeconds = 60;  // how long a link may take to come up and answer

// Starts program/strovan headless on the suite folder, in telnet mode on the
// port, with the topology (if any) named in load.txt; true once the port takes clients.
inline bool Start_Headless_Strovan(QProcess& strovan, const fs::path& program, const fs::path& suite_folder,
                                   const fs::path& topology, int port) {
    if (!fs::exists(program / "strovan")) {
        e2e::make_program_folder(program);
        e2e::copy_sample_topology(program);  // the command tables come with it
    }
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "YES");
    platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    if (!topology.empty()) std::ofstream(suite_folder / "load.txt", std::ios::binary) << topology.string() << "\r\n";
    strovan.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    return e2e::start_headless(strovan, program, suite_folder) && e2e::Wait_For_Telnet_Port(strovan, port);
}

// The telnet server's device menu once it holds the text; empty when the time runs out.
inline std::string Device_Menu_With(int port, const std::string& text, int timeout_ms) {
    std::string menu;
    const bool seen = QTest::qWaitFor(
        [&] {
            e2e::Telnet_Client client(port, 1000);
            if (!client.connected() || !client.wait_for(e2e::kDeviceMenuEnd)) return false;
            menu = client.screen();
            return menu.find(text) != std::string::npos;
        },
        timeout_ms);
    return seen ? menu : std::string();
}

// A router's ping repeated until all five echoes come back (real timers run
// meanwhile); the last answer.
inline std::string Router_Ping_Until(e2e::Telnet_Client& router, const std::string& prompt, const std::string& target) {
    return e2e::Run_Until(router, "ping " + target, prompt, "Success rate is 100 percent (5/5)", kLinkSeconds, 2000);
}

// The telnet checks on a running simulator that has loaded design L.
inline void Check_Design_L_Consoles(int port, int r1_to_r2, int r2_to_r1) {
    const std::string d12 = std::to_string(r1_to_r2), d21 = std::to_string(r2_to_r1);
    auto r1 = e2e::Open_Device_Console(port, 1, kWaitMs);
    e2e::Type_Lines(*r1, {"enable", "configure terminal", "hostname R1", "isdn switch-type basic-ni",
                          "interface ethernet 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
                          "interface serial 1", "ip address 10.12.12.1 255.255.255.0", "no shutdown",
                          "interface serial 0", "encapsulation frame-relay", "ip address 10.0.0.1 255.255.255.0",
                          "frame-relay map ip 10.0.0.2 " + d12 + " broadcast",
                          "frame-relay map ip 10.0.0.3 103 broadcast", "no shutdown", "interface bri 0",
                          "ip address 10.2.2.1 255.255.255.0", "isdn spid1 32177820010100", "dialer string 7782002",
                          "dialer-group 1", "no shutdown", "exit", "dialer-list 1 protocol ip permit"});
    e2e::Run_To_Prompt(*r1, "end", "R1#");
    auto r2 = e2e::Open_Device_Console(port, 2, kWaitMs);
    e2e::Type_Lines(*r2, {"enable", "configure terminal", "hostname R2", "isdn switch-type basic-ni",
                          "interface ethernet 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
                          "interface serial 1", "ip address 10.12.12.2 255.255.255.0", "clock rate 64000",
                          "no shutdown", "interface serial 0", "encapsulation frame-relay",
                          "ip address 10.0.0.2 255.255.255.0", "frame-relay map ip 10.0.0.1 " + d21 + " broadcast",
                          "no shutdown", "interface bri 0", "ip address 10.2.2.2 255.255.255.0",
                          "isdn spid1 32177820020100", "dialer string 7782001", "dialer-group 1", "no shutdown",
                          "exit", "dialer-list 1 protocol ip permit"});
    e2e::Run_To_Prompt(*r2, "end", "R2#");
    auto r3 = e2e::Open_Device_Console(port, 3, kWaitMs);
    e2e::Type_Lines(*r3, {"enable", "configure terminal", "hostname R3", "interface ethernet 0",
                          "ip address 10.1.1.3 255.255.255.0", "no shutdown", "interface serial 0",
                          "encapsulation frame-relay", "ip address 10.0.0.3 255.255.255.0",
                          "frame-relay map ip 10.0.0.1 301 broadcast", "no shutdown", "exit"});
    e2e::Run_To_Prompt(*r3, "end", "R3#");

    // R1 reaches R2 through the switch, over the serial cable, the cloud and
    // ISDN, and R3 over the cloud; R3's Ethernet is on no cable.
    for (const char* target : {"10.1.1.2", "10.12.12.2", "10.0.0.2", "10.2.2.2", "10.0.0.3"}) {
        const std::string shown = Router_Ping_Until(*r1, "R1#", target);
        EXPECT_NE(shown.find("Success rate is 100 percent (5/5)"), std::string::npos) << target << shown;
    }
    const std::string unlinked = e2e::Run_To_Prompt(*r1, "ping 10.1.1.3", "R1#");
    EXPECT_NE(unlinked.find("Success rate is 0 percent (0/5)"), std::string::npos) << unlinked;

    const std::string dce = e2e::Run_To_Prompt(*r2, "show controllers serial 1", "R2#");
    EXPECT_NE(dce.find("buffer size 1524  HD unit 0,V.35 DCE cable"), std::string::npos) << dce;
    const std::string dte = e2e::Run_To_Prompt(*r1, "show controllers serial 1", "R1#");
    EXPECT_NE(dte.find("buffer size 1524  HD unit 0,V.35 DTE cable"), std::string::npos) << dte;
    const std::string isdn = e2e::Run_Until(*r1, "show isdn status", "R1#", "        ACTIVE", kLinkSeconds, 2000);
    EXPECT_NE(isdn.find("        ACTIVE"), std::string::npos) << isdn;
    const std::string pvc = "DLCI = " + d12 + ", DLCI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE = Serial0";
    const std::string pvcs = e2e::Run_Until(*r1, "show frame-relay pvc", "R1#", pvc, kLinkSeconds, 2000);
    EXPECT_NE(pvcs.find(pvc), std::string::npos) << pvcs;
}

// Starts a headless strovan on the topology file in private folders, runs
// the checks of design L over telnet and ends the program again.
inline void Check_Design_L_Over_Telnet(const fs::path& topology, int r1_to_r2 = 102, int r2_to_r1 = 201) {
    widgets_app();
    ASSERT_TRUE(fs::exists(topology)) << topology;
    platform::testing::ScopedSuiteFolders folders;
    const int port = e2e::free_port();
    ASSERT_NE(port, 0);
    QProcess strovan;
    const bool started = Start_Headless_Strovan(strovan, folders.root() / "program", folders.home(),
                                                fs::absolute(topology), port);
    if (started) Check_Design_L_Consoles(port, r1_to_r2, r2_to_r1);
    else ADD_FAILURE() << "strovan did not take telnet clients: " << strovan.readAllStandardError().toStdString();
    e2e::end_if_running(strovan);
    e2e::remove_instance_socket();
}

}  // namespace design_l
