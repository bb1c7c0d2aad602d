// Saving and reopening a design at the designer's limits: 205 canvas devices
// (100 routers, 40 switches, 60 PCs, 5 clouds) and 590 lines, every link
// rebuilt on open. Targets: save under 0.1 s, open under 1 s of CPU.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "designer/canvas/canvas_controller.h"
#include "designer/document/topology_document.h"
#include "designer/links/links.h"
#include "designer/window/main_window.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"

namespace {

namespace fs = std::filesystem;

// The arguments run along the link (device, its interface, cable type, far device, its interface),
// while the section lists both device names before the interfaces.
std::string link(int i, const std::string& a, const std::string& ai, const std::string& type, const std::string& b,
                 const std::string& bi) {
    return "[Connector" + std::to_string(i) + "]\r\ndev1name=" + a + "\r\ndev2name=" + b + "\r\ndev1interface=" + ai +
           "\r\nconnectortype=" + type + "\r\ndev2interface=" + bi + "\r\ncaption=x\r\n";
}

// The running number c covers every connector section, clouds included: 100 ring links, 50 router
// pairs, 300 router Ethernets, 60 PC links and 40 switch links make 550, and five clouds bring it
// to 555.
std::string big_design() {
    std::string routers, switches, pcs, connectors;
    int c = 0;
    // Lays the routers out in columns by n % 20 and rows by n / 20: Router 1 lands at 3900, 0 and
    // Router 20 at 3300, 900.
    for (int n = 1; n <= 100; ++n)
        routers += "[Router" + std::to_string(n) + "]\r\nHostname=Router " + std::to_string(n) + "\r\nDevicename=R" +
                   std::to_string(n) + "\r\nSeries=2500\r\nModel=25xx\r\nEthernet= 3\r\nSerial= 4\r\nxpos= " +
                   std::to_string(3300 + (n % 20) * 600) + "\r\nypos= " + std::to_string((n / 20) * 900) + "\r\n";
    for (int n = 1; n <= 40; ++n)
        switches += "[Switch" + std::to_string(n) + "]\r\nHostname=Switch " + std::to_string(n) +
                    "\r\nDevicename=S\r\nSeries=2900\r\nModel=2950\r\nFastEthernet= 12\r\nGigabitEthernet= 2\r\n"
                    "xpos= 4000\r\nypos= 6000\r\n";
    for (int n = 1; n <= 60; ++n)
        pcs += "[PC" + std::to_string(n) + "]\r\nName=PC " + std::to_string(n) + "\r\nDevicename=P\r\nxpos= 5000\r\n"
               "ypos= 8000\r\n";
    auto r = [](int n) { return "Router " + std::to_string(n); };
    auto s = [](int n) { return "Switch " + std::to_string(n); };
    // The remainder closes the ring: router 100 connects to 100 % 100 + 1 = 1.
    for (int n = 1; n <= 100; ++n)  // a serial ring on ports 0 and 1
        connectors += link(++c, r(n), "Serial 0", "Serial", r(n % 100 + 1), "Serial 1");
    // Stepping by two pairs 1 with 2 up to 99 with 100. Serial 2 stays unused here because the
    // clouds take it on routers 1 to 40.
    for (int n = 1; n <= 100; n += 2) connectors += link(++c, r(n), "Serial 3", "Serial", r(n + 1), "Serial 3");
    int port = 0;
    // Hands out switch ports in sequence, twelve to a switch: port 0 is Switch 1 0/1 and port 12
    // is Switch 2 0/1. The router and PC loops share the counter, so no port is given twice. Their
    // 360 links end at Switch 30 0/12, within the 40 switches.
    auto next_switch_port = [&] {
        const int sw = port / 12 + 1, p = port % 12 + 1;
        ++port;
        return std::make_pair(s(sw), "Fast Ethernet 0/" + std::to_string(p));
    };
    for (int n = 1; n <= 100; ++n)
        for (int e = 0; e < 3; ++e) {
            const auto [sw, p] = next_switch_port();
            connectors += link(++c, r(n), "Ethernet " + std::to_string(e), "Ethernet", sw, p);
        }
    for (int n = 1; n <= 60; ++n) {
        const auto [sw, p] = next_switch_port();
        connectors += link(++c, "PC " + std::to_string(n), "Ethernet 0", "Ethernet", sw, p);
    }
    for (int n = 1; n <= 40; ++n)
        connectors += link(++c, s(n), "Gigabit Ethernet 0/1", "Ethernet", s(n % 40 + 1), "Gigabit Ethernet 0/2");
    // A cloud is a single connector section with eight members, and cloud k takes routers k * 8 +
    // 1 to k * 8 + 8, so the last one ends at Router 40 and no router's Serial 2 is used twice.
    for (int k = 0; k < 5; ++k) {
        std::string cloud = "[Connector" + std::to_string(++c) + "]\r\nConnectorType=FrameRelay\r\ncaption=Cloud " +
                            std::to_string(k + 1) + "\r\nNumOfDevices=8\r\nxpos=" + std::to_string(4000 + k * 1000) +
                            "\r\nypos=5000\r\n";
        for (int m = 1; m <= 8; ++m)
            cloud += "dev" + std::to_string(m) + "name=" + r(k * 8 + m) + "\r\ndev" + std::to_string(m) +
                     "interface=Serial 2\r\n";
        for (int row = 1; row <= 8; ++row) cloud += "Line" + std::to_string(row) + "=0, 0, 0, 0, 0, 0, 0, 0, \r\n";
        connectors += cloud;
    }
    // Assembled last because the general section comes first in the text but needs the final value
    // of c.
    return "[General]\r\nNumberOfRouters= 100\r\nNumberOfSwitches= 40\r\nNumberOfPCs= 60\r\nNumberOfConnectors= " +
           std::to_string(c) + "\r\n" + routers + switches + pcs + connectors;
}

// Time stands still and a sleep returns at once, so sleeping adds nothing to the measured figures.
struct Bench_Clock : designer::Handoff_Clock {
    int64_t now_ms() override { return 0; }
    void sleep_ms(int) override {}
};

// Declaration order matters: links needs the design, the controller needs main and links, and the
// document needs all of these and the scripted services above it.
struct Designer_Fixture {
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    Bench_Clock wait_clock;
    std::unique_ptr<designer::Design> design = designer::make_design();
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = {}, .Data_Folder = folders.home()}};
    designer::Links links{*design, boxes};
    designer::Canvas_Controller controller{main, links, {boxes, {}, folders.home()}};
    designer::Topology_Document document{
        main, controller, links,
        designer::Document_Services{.Boxes = boxes, .Dialogs = dialogs, .Processes = processes, .Clock = clock,
                                    .Wait_Clock = wait_clock, .Program_Folder = {},
                                    .Data_Folder = folders.home()}};
    fs::path source = folders.home() / "big.top";

    Designer_Fixture() {
        main.Load_Canvas_Controls();
        // Binary mode keeps the "\r\n" endings as written, and the temporary stream closes at the
        // end of the statement, so the whole design is on disk before open() reads it.
        std::ofstream(source, std::ios::binary) << big_design();
    }
    // Resets the scripted boxes and queues one "No" before every open, so each pass starts from
    // the same answers.
    void open() {
        boxes.clear();
        boxes.queue_answer(platform::MessageResult::No);
        std::string path = source.string();
        document.Open_Top(path);
    }
};

void BM_OpenLargestDesign(benchmark::State& state) {
    Designer_Fixture f;
    for (auto _ : state) {
        f.open();
        // The 590 lines are the 550 plain links plus eight for each of the five clouds, against
        // 555 connections where a cloud counts once. The empty test must come before back(), which
        // needs at least one box.
        if (f.design->Connection_Count != 555 || f.design->Line_Count != 590 ||
            (!f.boxes.shown().empty() && f.boxes.shown().back().title == "Error"))
            state.SkipWithError("links not rebuilt");
    }
}
BENCHMARK(BM_OpenLargestDesign)->Unit(benchmark::kMillisecond);

void BM_SaveLargestDesign(benchmark::State& state) {
    Designer_Fixture f;
    // The design is opened once outside the timed loop, so only saving is measured.
    f.open();
    const std::string target = (f.folders.home() / "saved.top").string();
    for (auto _ : state) {
        // A fresh copy for each save, so that a change made to the argument could not carry over
        // into the next pass.
        std::string name = target;
        if (!f.document.Save_Topology(0, name, -1)) state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
