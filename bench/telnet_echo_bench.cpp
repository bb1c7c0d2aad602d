// Key-to-echo latency over telnet: clients in their own threads type one key
// at a time (a letter, then its erasing) at a typist's pace, each waiting for
// its echo, while the access server runs in this thread's event loop. Reports
// p50, p99 and the longest time from sending a key to its echo, with 1 and
// with 50 clients typing at five router consoles, and with 50 beside the
// soak test's hostile clients: the soak test holds on a loaded machine by
// asserting only that nothing is lost or mixed, and its speed is measured here.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/console/telnet_server.h"
#include "simulator/devices/modes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRouters = 5;
constexpr int kKeysPerClient = 400;
constexpr auto kTypingInterval = std::chrono::milliseconds(20);

QCoreApplication& qt_app() {
    static int argc = 1;
    static char name[] = "telnet_echo_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

int free_port() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

struct Server_Bench {
    platform::testing::ScopedSuiteFolders folders;  // settings of its own
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{1};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    std::unique_ptr<Telnet_Access_Server> server;
    int port = 0;

    Server_Bench() {
        qt_app();
        global::Initialize_Mode_Tables();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        for (int n = 1; n <= kRouters; ++n) {
            frmDocument* router = state.Add_Device_Window();
            router->Add_Router_Series_Model("2600", "2621");
            router->createinterface("FASTETHERNET", "2");
            router->createinterface("SERIAL", "2");
            int16_t number = static_cast<int16_t>(n);
            router->set_the_router_number(number);
            std::string type = "router";
            router->set_device_type(type);
            state.Device_Descriptions[n] = "2621 2FE 2S";
        }
        state.Total_Devices = state.Devices_Loaded;
        port = free_port();
        platform::SaveSetting(Telnet_Settings_App, Telnet_Settings_Section, "portnum", std::to_string(port));
        server = std::make_unique<Telnet_Access_Server>(state);
        server->Enable_Telnet_Access();
    }
    ~Server_Bench() {
        server.reset();
        Install_Command_Parser(nullptr);
    }
};

// Reads until the received text holds what, or the time is up.
bool read_until(int fd, std::string& seen, const std::string& what, Clock::time_point deadline) {
    char buffer[4096];
    while (seen.find(what) == std::string::npos) {
        if (Clock::now() > deadline) return false;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// A client socket connected to the server on loopback; -1 when it could not connect.
int connect_loopback(int port, int receive_buffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (receive_buffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The hostile clients of the soak script, at device 1 while the typists
// type: one pastes a megabyte without Enter and reads what comes back, one
// asks for help again and again and never reads.
void hostile_paster(int port, const std::atomic<bool>& stop) {
    const int fd = connect_loopback(port);
    if (fd < 0) return;
    const std::string choice = "1\r\n";
    ::send(fd, choice.data(), choice.size(), MSG_NOSIGNAL);
    std::string chunk(64 * 1024, 'a');
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>('a' + i % 26);
    char buffer[65536];
    for (int sent = 0; sent < 16 && !stop; ++sent) {
        ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
    }
    while (!stop) {
        if (::recv(fd, buffer, sizeof buffer, 0) == 0) break;
    }
    ::close(fd);
}

void hostile_non_reader(int port, const std::atomic<bool>& stop) {
    const int fd = connect_loopback(port, 4096);
    if (fd < 0) return;
    const std::string choice = "1\r\n";
    ::send(fd, choice.data(), choice.size(), MSG_NOSIGNAL);
    const std::string asks(1024, '?');
    while (!stop) {
        if (::send(fd, asks.data(), asks.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN &&
            errno != EWOULDBLOCK)
            break;  // dropped by the server, as it should be
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
}

// One typist: binds to its device, then types and times every echo.
void typist(int port, int device, std::vector<double>& latencies_us, std::atomic<int>& failures) {
    const int fd = connect_loopback(port);
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    if (fd < 0 || !read_until(fd, seen, "\r\n", deadline)) {
        ++failures;
        if (fd >= 0) ::close(fd);
        return;
    }
    const std::string choice = std::to_string(device) + "\r\n";
    ::send(fd, choice.data(), choice.size(), MSG_NOSIGNAL);
    if (!read_until(fd, seen, "Router>", deadline)) {
        ++failures;
        ::close(fd);
        return;
    }
    char buffer[4096];
    for (int i = 0; i < kKeysPerClient; ++i) {
        std::this_thread::sleep_for(kTypingInterval);
        const char key = i % 2 == 0 ? 'k' : '\x7f';
        const auto sent = Clock::now();
        if (::send(fd, &key, 1, MSG_NOSIGNAL) != 1) break;
        // Any answer is the echo: the key, its erasing, or the line redrawn.
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) {
            ++failures;
            break;
        }
        latencies_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    ::close(fd);
}

// range(0): typists; range(1): 1 when the soak's hostile clients run beside them.
void BM_KeyToEcho(benchmark::State& bench) {
    const int clients = static_cast<int>(bench.range(0));
    const bool hostile = bench.range(1) != 0;
    Server_Bench setup;
    std::vector<double> all;
    int failed = 0;
    for (auto _ : bench) {
        std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
        std::atomic<int> failures{0};
        std::atomic<int> running{clients};
        std::vector<std::thread> threads;
        std::atomic<bool> stop{false};
        std::vector<std::thread> hostiles;
        if (hostile) {
            hostiles.emplace_back([&] { hostile_paster(setup.port, stop); });
            hostiles.emplace_back([&] { hostile_non_reader(setup.port, stop); });
        }
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                typist(setup.port, c % kRouters + 1, latencies[static_cast<std::size_t>(c)], failures);
                --running;
            });
        }
        // The loop sleeps until a socket speaks; the timer only notices the end.
        QTimer wake;
        wake.start(50);
        while (running > 0) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        for (std::thread& thread : threads) thread.join();
        stop = true;
        setup.server->Reset_Sessions();
        for (std::thread& thread : hostiles) thread.join();
        for (const auto& one : latencies) all.insert(all.end(), one.begin(), one.end());
        failed += failures;
        setup.server->Reset_Sessions();
        QCoreApplication::processEvents();
    }
    std::sort(all.begin(), all.end());
    auto percentile = [&](double p) {
        if (all.empty()) return 0.0;
        return all[std::min(all.size() - 1, static_cast<std::size_t>(p * static_cast<double>(all.size())))];
    };
    bench.counters["p50_ms"] = percentile(0.50) / 1000.0;
    bench.counters["p99_ms"] = percentile(0.99) / 1000.0;
    bench.counters["max_ms"] = all.empty() ? 0.0 : all.back() / 1000.0;
    bench.counters["keys"] = static_cast<double>(all.size());
    bench.counters["failed_clients"] = failed;
}
// {50, 1} is the soak test's load (scripts/telnet_soak.py --hostile); its
// max_ms is the longest wait of a typist for an echo.
BENCHMARK(BM_KeyToEcho)
    ->Args({1, 0})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
