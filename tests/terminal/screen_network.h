#pragma once
// A network of every console family with the telnet access server listening
// on a free loopback port, and the terminal of each client rendered by a real
// terminal emulator (libvterm) at 80 x 24: what a client of the access
// server sees, row for row, against the device window.

#include <gtest/gtest.h>
#include <vterm.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"
#include "platform/text.h"
#include "platform/test_support.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/line_view.h"
#include "simulator/console/parser_class.h"
#include "simulator/console/telnet_server.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/routing/routing_services.h"
#include "tests/console/telnet_bytes.h"
#include "tests/network/network_fixture.h"
#include "tests/platform/qt_app.h"

namespace terminal_test {

constexpr int kRows = 24;
constexpr int kColumns = 80;
constexpr int kWaitMs = 10000;

// ---- The client's terminal ------------------------------------------------------

inline void append_utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// An 80 x 24 terminal fed with what the client received.
class Vterm_Screen {
public:
    explicit Vterm_Screen(std::string_view text) : vt_(vterm_new(kRows, kColumns)) {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
        vterm_input_write(vt_, text.data(), text.size());
    }
    ~Vterm_Screen() { vterm_free(vt_); }
    Vterm_Screen(const Vterm_Screen&) = delete;
    Vterm_Screen& operator=(const Vterm_Screen&) = delete;

    std::string row(int r) const {
        std::string text;
        for (int c = 0; c < kColumns;) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
            if (cell.chars[0] == 0) {
                text += ' ';
            } else {
                for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && cell.chars[k] != 0; ++k) append_utf8(text, cell.chars[k]);
            }
            c += cell.width > 0 ? cell.width : 1;
        }
        return trimmed(text);
    }
    int cursor_row() const {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos.row;
    }
    // The rows down to the caret's, or to the last one written if that is lower.
    std::vector<std::string> rows() const {
        int last = cursor_row();
        for (int r = kRows - 1; r > last; --r) {
            if (!row(r).empty()) {
                last = r;
                break;
            }
        }
        std::vector<std::string> out;
        for (int r = 0; r <= last; ++r) out.push_back(row(r));
        return out;
    }

private:
    VTerm* vt_;
    VTermScreen* screen_ = nullptr;
};

// What the device window shows, as rows of an 80-column terminal: its screen
// text with each line wrapped at the width, then its input line as a row
// shows it (scrolled sideways when it does not fit).
inline std::vector<std::string> window_rows(const frmDocument& window) {
    std::vector<std::string> rows;
    std::string line;
    auto flush = [&] {
        if (line.empty()) rows.emplace_back();
        for (std::size_t at = 0; at < line.size(); at += kColumns) rows.push_back(trimmed(line.substr(at, kColumns)));
        line.clear();
    };
    for (char c : window.txtout().Text) {
        if (c == '\r') continue;
        if (c == '\n') {
            flush();
        } else {
            line += c;
        }
    }
    flush();
    const std::string& input = window.txtin().Text;
    const std::string prompt = window.Prompt();
    const std::size_t prompt_length = input.compare(0, prompt.size(), prompt) == 0 ? prompt.size() : 0;
    rows.push_back(trimmed(scrolled_line(input, prompt_length, window.Cursor_Offset, kColumns).text));
    return rows;
}

inline std::string joined(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& r : rows) out += "|" + r + "\n";
    return out;
}

// ---- The network -------------------------------------------------------------------

// 1: R1, a 2501, Ethernet0 cabled to 2: PC1 (10.1.1.10, gateway 10.1.1.1);
// 3: a 5000-style switch; 4: a 1900-style switch; 5: R2, a 2501, whose
// Serial0 is cabled to R1's (R1 the DCE end); 6: a 2950 whose FastEthernet0/1
// is cabled to R2's Ethernet0; 7: a 3550. The telnet access server listens
// on a free loopback port.
class Screen_Network : public network_test::Network_Fixture {
public:
    Screen_Network() {
        ensure_qt_app();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_routing(&routing);
        state.set_dialogues(&dialogues);
        state.set_telnet_links(&telnet_links);
        execute_cmd::Set_Originator_Session_Closer(&network::Telnet_Session_Links::Close_Originator_Session);
        panel.set_seams(&seams);
        seconds_timer_ = timers.start(1000, [this] { ++state.Seconds_Count; });

        frmDocument& r1 = add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
        frmDocument& pc1 = add_station();
        address(pc1, "Ethernet0", "10.1.1.10", "255.255.255.0");
        connected_routes(pc1);
        route(pc1, "S", "0.0.0.0", 0, "Ethernet0", "10.1.1.1");
        cable(r1, "Ethernet0", pc1, "Ethernet0", "Ethernet");
        frmDocument& cat = *state.Add_Device_Window();
        std::string cat_type = "Switch5000";
        cat.set_device_type(cat_type);
        cat.Add_Router_Series_Model("5000", "5002");
        cat.createinterface("FASTETHERNET", "14");
        int16_t cat_number = cat.MyrouterNum;
        cat.set_the_router_number(cat_number);
        add_switch("1912");
        frmDocument& r2 = add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        cable(add_switch("2950"), "FastEthernet0/1", r2, "Ethernet0", "Ethernet");
        add_switch("3550");
        for (int n = 1; n <= state.Devices_Loaded; ++n) {
            frmDocument* w = state.Device_Form(n);
            if (w->Record.Model == "5002" || w->Record.Model == "1912")
                seams.Switches().Initialize_STP_Interfaces_To_Defaults(*w);
            state.Device_Descriptions[n] = w->Record.Model;
        }
        mark_cabled_ports();
        state.Total_Devices = state.Devices_Loaded;

        state.Language_Text = [](int number) -> std::optional<std::string> {
            switch (number) {
                case 554: return std::string("Welcome to the simulated consoles.");
                case 555: return std::string("Devices");
                case 556: return std::string("Device");
                case 557: return std::string("Type the number of a device and press Enter.");
                default: return std::string();
            }
        };
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port_ = probe.serverPort();
        probe.close();
        platform::SaveSetting(Telnet_Settings_App, Telnet_Settings_Section, "portnum", std::to_string(port_));
        server = std::make_unique<Telnet_Access_Server>(state);
        EXPECT_TRUE(server->Enable_Telnet_Access());
    }
    ~Screen_Network() {
        clients_.clear();
        server.reset();
        timers.stop(seconds_timer_);
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
        state.set_telnet_links(nullptr);
        state.set_dialogues(nullptr);
        state.set_routing(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // A client at device n's console, after the device's first prompt.
    void connect_to(int n) {
        device_ = n;
        ASSERT_NO_FATAL_FAILURE(add_client(n));
        // From here on the window's rows and the terminal's are compared.
        first_row_ = static_cast<int>(window_rows(window()).size()) - 1;
    }

    // One more client, at device n's console; its number (0 for the first).
    int add_client(int n) {
        auto client = std::make_unique<Client>();
        client->socket = std::make_unique<QTcpSocket>();
        Client* raw = client.get();
        QObject::connect(raw->socket.get(), &QIODevice::readyRead, raw->socket.get(), [raw] {
            const QByteArray bytes = raw->socket->readAll();
            raw->received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        raw->socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        EXPECT_TRUE(raw->socket->waitForConnected(kWaitMs));
        clients_.push_back(std::move(client));
        settle();
        const int number = static_cast<int>(clients_.size()) - 1;
        type(std::to_string(n) + "\r\n", number);
        return number;
    }

    frmDocument& window() { return *state.Device_Form(device_); }

    // The client leaves: it closes its connection, and the server has seen
    // its session end.
    void close_client(int client) {
        const int open_before = server->Open_Session_Count();
        QTcpSocket& socket = *clients_.at(static_cast<std::size_t>(client))->socket;
        socket.disconnectFromHost();
        QDeadlineTimer deadline(kWaitMs);
        while (server->Open_Session_Count() >= open_before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        EXPECT_LT(server->Open_Session_Count(), open_before) << "the server never saw the client leave";
        settle();
    }

    // Keys as the client sends them, then the events run until the clients
    // have had nothing new for a moment.
    void type(const std::string& keys, int client = 0) {
        QTcpSocket& socket = *clients_.at(static_cast<std::size_t>(client))->socket;
        const qint64 written = socket.write(keys.data(), static_cast<qint64>(keys.size()));
        if (written > 0) sent_total_ += static_cast<uint64_t>(written);
        socket.flush();
        settle();
    }

    // Keys of one step: typed by the client, or in a device's window when
    // window is not 0 ("\n" for Enter); then the seconds pass.
    void run_step(const std::string& keys, int window, int client, int seconds) {
        if (window != 0) {
            device(window).Type_Text(keys);
            settle();
        } else if (!keys.empty()) {
            type(keys, client);
        }
        if (seconds > 0) advance(seconds);
    }

    void advance(int seconds) {
        advance_seconds(seconds);
        settle();
    }

    // Until the exchange is over, however slowly the machine runs: the
    // server has read every byte the clients sent and handled their keys,
    // and the clients have every byte the server sent.
    void settle() {
        QDeadlineTimer deadline(kWaitMs);
        while (!settled() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    bool settled() const {
        return !clients_busy() && server->Bytes_Read() == sent_total_ && server->Idle() &&
               received_total() == server->Bytes_Written();
    }

    // The rows of the terminal and the window since the client's first
    // prompt, at most one screen.
    std::vector<std::string> terminal_rows(int client = 0) const {
        return Vterm_Screen(without_telnet_commands(clients_.at(static_cast<std::size_t>(client))->received)).rows();
    }
    // Bytes the client has received so far.
    std::size_t received_bytes(int client = 0) const { return clients_.at(static_cast<std::size_t>(client))->received.size(); }
    std::pair<std::vector<std::string>, std::vector<std::string>> compared_rows() {
        std::vector<std::string> terminal = terminal_rows();
        std::vector<std::string> shown = window_rows(window());
        const int since = static_cast<int>(shown.size()) - first_row_;
        const int count = std::min({static_cast<int>(terminal.size()), since, kRows});
        terminal.erase(terminal.begin(), terminal.end() - count);
        shown.erase(shown.begin(), shown.end() - count);
        return {terminal, shown};
    }

    engine::Engine_Seams seams;
    Router_Executors executors;
    Routing_Table_Services routing;
    config_files::Config_File_Dialogues dialogues;
    network::Telnet_Session_Links telnet_links;
    std::unique_ptr<Telnet_Access_Server> server;

private:
    struct Client {
        std::unique_ptr<QTcpSocket> socket;
        std::string received;
    };
    bool clients_busy() const {
        return std::any_of(clients_.begin(), clients_.end(),
                           [](const auto& c) { return c->socket->bytesToWrite() > 0; });
    }
    std::size_t received_total() const {
        std::size_t total = 0;
        for (const auto& c : clients_) total += c->received.size();
        return total;
    }

    platform::testing::ScopedSuiteFolders folders_;
    int seconds_timer_ = 0;
    int port_ = 0;
    int device_ = 0;
    int first_row_ = 0;
    uint64_t sent_total_ = 0;  // bytes the clients wrote
    std::vector<std::unique_ptr<Client>> clients_;
};

// Nothing stands at the client's console: it shows the prompt, what it
// types next is a command run at once after the prompt (a 5000's echo ends
// in a blank), and a client that joins now sees the prompt too.
inline void expect_nothing_stands(Screen_Network& net, int client, int device, const std::string& prompt) {
    EXPECT_EQ(net.terminal_rows(client).back(), prompt) << joined(net.terminal_rows(client));
    net.type("show clock\r\n", client);
    const std::vector<std::string> rows = net.terminal_rows(client);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
        return row.rfind(prompt, 0) == 0 && text::trim_blanks(row.substr(prompt.size())) == "show clock";
    })) << joined(rows);
    EXPECT_EQ(rows.back(), prompt) << joined(rows);
    const int next = net.add_client(device);
    EXPECT_EQ(net.terminal_rows(next).back(), prompt) << joined(net.terminal_rows(next));
}

}  // namespace terminal_test
