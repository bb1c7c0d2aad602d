// The telnet access server: accepting clients, the device menus, handing a
// client's keys to its console and its console's output back to it.

#include "simulator/console/telnet_server.h"

#include <QAbstractSocket>
#include <QSocketNotifier>
#include <QByteArray>
#include <QHostAddress>
#include <QStandardPaths>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"

namespace {

using telnet_protocol::Client_Key;

const std::string kCrLf = "\r\n";
const std::string kEsc = "\x1b";
constexpr int kLastSlot = Strovan_State::kLastTelnetSlot;

const char kListenTitle[] = "Telnet Access Server";
// Bytes of one client read in one turn, and what may wait unread in the
// socket's own buffer: small enough that a paste never holds up the others.
constexpr qint64 kReadChunk = 512;
constexpr qint64 kSocketReadBuffer = 16 * 1024;
// Keys of a client that may queue behind one of its keys that waits.
constexpr std::size_t kMaxQueuedKeys = 4096;
constexpr int kStallCheckMs = 1000;
constexpr std::chrono::microseconds kTurnBudget{2000};
// How often a client whose console waits for a box's answer looks again.
constexpr int kConsoleWaitMs = 50;

constexpr int kErrorPermission = 10013;
constexpr int kErrorAddressInUse = 10048;
constexpr int kErrorTypeMismatch = 13;

// The code page of the language texts and device output, for the conversion
// to the clients' UTF-8.
codepage::Codepage console_codepage(const std::string& language) {
    const std::string name = text::lcase(language);
    if (name == "korean") return codepage::Codepage::Cp949;
    if (name == "japanese") return codepage::Codepage::Cp932;
    return codepage::Codepage::Cp1252;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string pad(int n) { return n < 10 ? " " : ""; }

// The device at a place of a student's rack.
int rack_device(int student, int position) { return Rack_Size * (student - 1) + position; }

// A client's address in dotted form (an IPv4 client of a dual-stack
// listener arrives as ::ffff:a.b.c.d).
std::string dotted_address(const QHostAddress& address) {
    bool v4 = false;
    const quint32 ipv4 = address.toIPv4Address(&v4);
    if (v4) return QHostAddress(ipv4).toString().toStdString();
    return address.toString().toStdString();
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

bool is_file(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(platform::native_path(path), error);
}

// The program of a telnet command line: up to and including the first
// ".exe"; otherwise the longest part before a blank that names a file, or a
// first word that names a program on the search path.
std::string program_part(const std::string& command) {
    const std::size_t exe = command.find(".exe");
    if (exe != std::string::npos) return command.substr(0, exe + 4);
    if (is_file(command)) return command;
    for (std::size_t blank = command.rfind(' '); blank != std::string::npos && blank > 0;
         blank = command.rfind(' ', blank - 1)) {
        const std::string head = command.substr(0, blank);
        if (is_file(head)) return head;
    }
    const std::string first = command.substr(0, command.find(' '));
    if (!first.empty() && first.find('/') == std::string::npos && first.find('\\') == std::string::npos) {
        const QString found = QStandardPaths::findExecutable(QString::fromStdString(first));
        if (!found.isEmpty()) return first;
    }
    return command;
}

bool program_exists(const std::string& program) {
    if (is_file(program)) return true;
    if (program.find('/') != std::string::npos || program.find('\\') != std::string::npos) return false;
    return !program.empty() && !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

// A client's event may run inside another key's wait (a ping, a reload):
// it must leave the waiting key its client slot, its command context and its
// working copy, or the waiting key would go on with another device's.
class Event_Scope {
public:
    explicit Event_Scope(Strovan_State& state) : state_(state), nested_(state.console_busy()) {
        if (nested_) {
            slot_ = state.Current_Telnet_Slot;
            context_ = state.Current_Command_Context;
            working_copy_ = std::make_unique<Device_Record>(state.Current_Device_Record());
        }
    }
    ~Event_Scope() {
        if (nested_) {
            state_.Current_Telnet_Slot = slot_;
            state_.Current_Command_Context = std::move(context_);
            state_.Current_Device_Record() = std::move(*working_copy_);
        }
    }
    Event_Scope(const Event_Scope&) = delete;
    Event_Scope& operator=(const Event_Scope&) = delete;

private:
    Strovan_State& state_;
    bool nested_;
    int16_t slot_ = 0;
    Command_Context context_;
    std::unique_ptr<Device_Record> working_copy_;
};

}  // namespace

std::string Advanced_Mode_Message() {
    const std::string product = "Tesselt Strovan";
    return "The " + product + " will now switch to Advanced Telnet mode.  Because the " + product +
           " permits the use of real industry standard Telnet, a TCP/IP loopback interface must be enabled on "
           "your computer.  If you are running any kind of personal firewall (e.g. the one included with "
           "Windows XP Service Pack 2), then you must follow your particular firewalls instructions to enable "
           "access to yourself (e.g. standard loopback 127.0.0.1).  This is typically accomplished by clicking "
           "\"Accept\" within the warning message generated by your personal firewall, which may be presented "
           "to you momentarily.";
}

Telnet_Access_Server::Telnet_Access_Server(Strovan_State& state) : state_(state) {
    const std::string rack = platform::GetSetting(Telnet_Settings_App, Telnet_Settings_Section, "StudentRack");
    Student_Rack_Mode = text::ucase(text::trim_blanks(rack)) == "TRUE" ? kTrue : kFalse;
    // Clients are taken as soon as they come; the queue only bridges a busy moment.
    listener_.setMaxPendingConnections(kLastSlot);
    state_.set_telnet_server(this);
    stall_timer_ = state_.Timers.start(kStallCheckMs, [this] { check_stalled_clients(); });
}

Telnet_Access_Server::~Telnet_Access_Server() {
    if (&state_.telnet_server() == this) state_.set_telnet_server(nullptr);
    state_.Timers.stop(stall_timer_);
    state_.Timers.stop(accept_retry_timer_);
    accept_notifier_.reset();
    listener_.close();
    for (Connection& connection : connections_) {
        if (connection.socket == nullptr) continue;
        QObject::disconnect(connection.socket, nullptr, nullptr, nullptr);
        connection.socket->abort();
        delete connection.socket;
        connection.socket = nullptr;
    }
    for (QTcpSocket* closed : closed_while_handling_) delete closed;
}

// ---- Listener ---------------------------------------------------------------------------

int Telnet_Access_Server::Listening_Port() const {
    return listener_.isListening() ? static_cast<int>(listener_.serverPort()) : 0;
}

void Telnet_Access_Server::report_listen_failure(const std::string& problem, int error_number,
                                                 const std::string& log_text) {
    strovan_log::log_failure("Enable Telnet Access", "frmMain", error_number, log_text);
    const std::string how =
        "Choose another port, for example 2323, under \"Port to use for Telnet\" in Tools > Classroom Control "
        "Panel, or as portnum in the section [tesselttest/Strovan] of " +
        platform::settings_path().string() +
        ". Ports below 1024 need administrator rights on this system. The telnet access server listens on the "
        "new port when you leave the Classroom Control Panel or the next time it starts.";
    state_.Message_Boxes.show(problem + "\n\nTelnet clients cannot reach the device consoles until it can.\n\n" + how,
                              kListenTitle, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

bool Telnet_Access_Server::Enable_Telnet_Access() {
    const std::string setting = platform::GetSetting(Telnet_Settings_App, Telnet_Settings_Section, "portnum");
    const std::string port_text = setting.empty() ? std::to_string(Default_Telnet_Port) : text::trim_blanks(setting);
    const std::optional<int32_t> port = text::to_i32(port_text);
    if (!port || *port < 1 || *port > 65535 || !text::is_numeric(port_text)) {
        report_listen_failure("The telnet access server could not start: the setting portnum holds \"" + setting +
                                  "\", which is not a port number from 1 to 65535.",
                              kErrorTypeMismatch, "portnum \"" + setting + "\" is not a port number");
        return false;
    }
    const std::string all_text = platform::GetSetting(Telnet_Settings_App, Telnet_Settings_Section, "ListenAll");
    const bool all = text::ucase(text::trim_blanks(all_text)) == "TRUE";
    if (listener_.isListening() && listener_.serverPort() == *port && listening_all_ == all) return true;

    accept_notifier_.reset();
    listener_.close();
    listening_all_ = all;
    const QHostAddress address = all ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    if (listener_.listen(address, static_cast<quint16>(*port))) {
        start_accepting();
        return true;
    }

    const std::string port_name = "port " + std::to_string(*port);
    switch (listener_.serverError()) {
        case QAbstractSocket::SocketAccessError:
            report_listen_failure("The telnet access server could not listen on " + port_name +
                                      ": permission denied (ports below 1024 need administrator rights).",
                                  kErrorPermission, port_name + ": permission denied");
            break;
        case QAbstractSocket::AddressInUseError:
            report_listen_failure("The telnet access server could not listen on " + port_name +
                                      ": another program is using that port.",
                                  kErrorAddressInUse, port_name + ": address in use");
            break;
        default: {
            const std::string reason = listener_.errorString().toStdString();
            report_listen_failure("The telnet access server could not listen on " + port_name + ": " + reason + ".",
                                  listener_.serverError(), port_name + ": " + reason);
            break;
        }
    }
    return false;
}

// ---- Sessions -----------------------------------------------------------------------------

bool Telnet_Access_Server::slot_open(int slot) const {
    if (slot < 1 || slot > kLastSlot) return false;
    const QTcpSocket* socket = connections_[static_cast<std::size_t>(slot)].socket;
    return socket != nullptr && socket->state() == QAbstractSocket::ConnectedState;
}

int Telnet_Access_Server::Open_Session_Count() const {
    int open = 0;
    for (int slot = 1; slot <= kLastSlot; ++slot) open += slot_open(slot) ? 1 : 0;
    return open;
}

bool Telnet_Access_Server::Idle() const {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const Connection& connection = connections_[static_cast<std::size_t>(slot)];
        // A closed client waits for nothing more.
        if (!slot_open(slot)) continue;
        if (connection.handling || connection.read_scheduled || !connection.keys.empty() ||
            connection.socket->bytesAvailable() > 0 || connection.socket->bytesToWrite() > 0)
            return false;
    }
    return true;
}

bool Telnet_Access_Server::Output_Waiting(int16_t slot) const {
    return slot >= 1 && slot <= kLastSlot && connections_[static_cast<std::size_t>(slot)].output_full;
}

const std::string& Telnet_Access_Server::Menu_Input(int16_t slot) const {
    static const std::string none;
    if (slot < 1 || slot > kLastSlot) return none;
    return connections_[static_cast<std::size_t>(slot)].menu_input;
}

int16_t Telnet_Access_Server::pending_for(int16_t slot) const {
    return connections_[static_cast<std::size_t>(slot)].loopback ? state_.Pending_Device : int16_t{0};
}

// The listener's socket is made by QTcpServer, but its clients are taken
// here: QTcpServer gives no sign when the system has no descriptor for a new
// client and tries again at once, for ever, while the client waits unanswered.
void Telnet_Access_Server::start_accepting() {
    accept_paused_ = false;
    state_.Timers.stop(accept_retry_timer_);
    accept_retry_timer_ = 0;
    listener_.pauseAccepting();
    accept_notifier_ = std::make_unique<QSocketNotifier>(listener_.socketDescriptor(), QSocketNotifier::Read);
    QObject::connect(accept_notifier_.get(), &QSocketNotifier::activated, accept_notifier_.get(),
                     [this] { accept_pending(); });
}

void Telnet_Access_Server::accept_pending() {
    if (accept_paused_ || !accept_notifier_) return;
    const int descriptor = static_cast<int>(listener_.socketDescriptor());
    for (;;) {
        const int client = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            const int error_number = errno;
            if (error_number == EINTR || error_number == ECONNABORTED) continue;
            if (platform::Descriptor_Shortage::is_shortage(error_number)) {
                accept_failed(error_number);
                return;
            }
            // Every waiting client was taken.
            shortage_.ended([] {
                strovan_log::log_failure("Winsock1 ConnectionRequest", "frmMain", 0, "telnet clients are taken again");
            });
            return;
        }
        auto* socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(client)) {
            ::close(client);
            delete socket;
            continue;
        }
        Winsock1_ConnectionRequest(socket);
        // A client's first keys may have run a wait that closed the listener.
        if (!accept_notifier_ || accept_paused_) return;
    }
}

// No descriptor is left for the new client: it waits in the system's queue
// until one is free (a session closes, or the next try).
void Telnet_Access_Server::accept_failed(int error_number) {
    // The log needs a descriptor of its own: the spare one is lent to it.
    shortage_.began([error_number] {
        strovan_log::log_failure("Winsock1 ConnectionRequest", "frmMain", error_number,
                                 std::string("a telnet client could not be taken (") + std::strerror(error_number) +
                                     "); clients wait until a descriptor is free");
    });
    accept_paused_ = true;
    accept_notifier_->setEnabled(false);
    state_.Timers.stop(accept_retry_timer_);
    accept_retry_timer_ = state_.Timers.start(Accept_Retry_Ms, [this] { resume_accepting(); });
}

void Telnet_Access_Server::resume_accepting() {
    state_.Timers.stop(accept_retry_timer_);
    accept_retry_timer_ = 0;
    if (!accept_paused_ || !accept_notifier_) return;
    accept_paused_ = false;
    accept_notifier_->setEnabled(true);
    accept_pending();
}

void Telnet_Access_Server::Winsock1_ConnectionRequest(QTcpSocket* socket) {
    // A slot whose client has gone is taken again before a new one is made.
    int16_t slot = 0;
    for (int i = 1; i <= state_.Telnet_Slot_Count && i <= kLastSlot; ++i) {
        if (!slot_open(i)) {
            slot = static_cast<int16_t>(i);
            break;
        }
    }
    const std::string address = dotted_address(socket->peerAddress());
    bool refuse = slot == 0 && state_.Telnet_Slot_Count >= kLastSlot;
    if (!refuse && platform::GetSetting(Telnet_Settings_App, Telnet_Settings_Section, "OneStudent") == "TRUE") {
        for (int i = 1; i <= state_.Telnet_Slot_Count && i <= kLastSlot; ++i) {
            if (slot_open(i) && state_.Telnet_Sessions[i].Remote_Address == address) refuse = true;
        }
    }
    if (refuse) {
        socket->abort();
        socket->deleteLater();
        return;
    }

    Event_Scope scope(state_);
    if (slot == 0) slot = ++state_.Telnet_Slot_Count;
    state_.Current_Telnet_Slot = slot;
    // The context of the key handled last, but not its half-typed line: that
    // belongs to another client (or the local keyboard).
    Command_Context& context = state_.Telnet_Session_Context(slot);
    context = state_.Current_Command_Context;
    context.Saved_Input_Lines[0].clear();
    forget_client(slot);

    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    if (connection.socket != nullptr) connection.socket->deleteLater();
    const uint64_t generation = ++connection.generation;
    connection.socket = socket;
    connection.keys.clear();
    connection.menu_input.clear();
    connection.handling = false;
    connection.read_scheduled = false;
    connection.output_full = false;
    connection.full_seconds = 0;
    connection.console_waits = false;
    connection.loopback = socket->peerAddress().isLoopback();
    connection.protocol = std::make_unique<telnet_protocol::Telnet_Connection>(
        [this, slot, generation](std::string_view bytes) {
            if (connections_[static_cast<std::size_t>(slot)].generation == generation) write_to_socket(slot, bytes);
        },
        console_codepage(state_.Current_Language));
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // What the client sends beyond this waits in the system's buffers, and
    // then at the client, until its turn comes.
    socket->setReadBufferSize(kSocketReadBuffer);
    socket->setParent(nullptr);
    QObject::connect(socket, &QIODevice::readyRead, socket, [this, slot, generation] {
        if (connections_[static_cast<std::size_t>(slot)].generation == generation) Winsock1_DataArrival(slot);
    });
    QObject::connect(socket, &QIODevice::bytesWritten, socket, [this, slot, generation] {
        if (connections_[static_cast<std::size_t>(slot)].generation == generation) output_drained(slot);
    });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this, slot, generation] {
        if (connections_[static_cast<std::size_t>(slot)].generation == generation) Winsock1_Close(slot);
    });

    Telnet_Session& session = state_.Telnet_Sessions[slot];
    session = Telnet_Session{};
    session.Remote_Address = address;
    // Gone before it was taken: its close has been and will not come again.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        Winsock1_Close(slot);
        return;
    }

    connection.protocol->Offer_Character_Mode();
    const int16_t pending = pending_for(slot);
    if (pending == Test_Session_Device) {
        send(slot, language(Test_Session_First_Text) + kCrLf + kCrLf);
        send(slot, language(Test_Session_Second_Text) + kCrLf);
    } else if (pending >= 1 && pending <= Strovan_State::kMaxDevices) {
        send(slot, language(Greeting_Text) + kCrLf + kCrLf);
        // Bound first, so the client sees the console it joins at once.
        bind(slot, std::to_string(pending));
        state_.Pending_Device = 0;
        join_device(pending);
        if (connections_[static_cast<std::size_t>(slot)].generation != generation) return;
    } else {
        send(slot, language(Greeting_Text) + kCrLf + kCrLf);
        if (Student_Rack_Mode == kTrue) {
            Display_Student_Menu(slot);
        } else {
            Display_Telnet_Menu(slot);
        }
    }
    // Bytes that came with the connection are not announced again.
    if (connection.generation == generation && socket->bytesAvailable() > 0) Winsock1_DataArrival(slot);
}

void Telnet_Access_Server::Winsock1_DataArrival(int16_t Index) {
    Connection& connection = connections_[static_cast<std::size_t>(Index)];
    connection.read_scheduled = false;
    if (connection.socket == nullptr || !connection.protocol) return;
    // Bytes that come while this client's keys are handled (inside a wait)
    // queue behind them, up to a bound; the rest is taken once they are done.
    if (connection.handling) {
        if (connection.keys.size() < kMaxQueuedKeys) read_some(Index);
        return;
    }
    // A client that does not read what it is sent gets no more keys handled
    // until it does; the others go on.
    if (connection.output_full) return;
    const uint64_t generation = connection.generation;
    if (connection.keys.size() < kMaxQueuedKeys) read_some(Index);
    handle_keys(Index);
    if (connection.generation == generation && connection.socket != nullptr && !connection.console_waits &&
        (connection.socket->bytesAvailable() > 0 || !connection.keys.empty())) {
        schedule_read(Index);
    }
}

// One portion of what the client sent, turned into queued keys.
void Telnet_Access_Server::read_some(int16_t slot) {
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    if (connection.socket == nullptr || !connection.protocol || connection.socket->bytesAvailable() <= 0) return;
    const QByteArray bytes = connection.socket->read(kReadChunk);
    bytes_read_ += static_cast<uint64_t>(bytes.size());
    std::vector<Client_Key> keys;
    connection.protocol->Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), keys);
    connection.keys.insert(connection.keys.end(), keys.begin(), keys.end());
}

// The client's next portion, after every other event waiting now.
void Telnet_Access_Server::schedule_read(int16_t slot) {
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    if (connection.read_scheduled) return;
    connection.read_scheduled = true;
    const uint64_t generation = connection.generation;
    QTimer::singleShot(0, &listener_, [this, slot, generation] {
        Connection& c = connections_[static_cast<std::size_t>(slot)];
        if (c.generation == generation && c.read_scheduled) Winsock1_DataArrival(slot);
    });
}

void Telnet_Access_Server::write_to_socket(int16_t slot, std::string_view bytes) {
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    if (connection.socket == nullptr) return;
    // Past the limit the client has stopped reading: what it would not read
    // is not kept.
    if (connection.socket->bytesToWrite() + static_cast<qint64>(bytes.size()) > static_cast<qint64>(Send_Queue_Limit)) {
        connection.output_full = true;
        return;
    }
    const qint64 written = connection.socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written > 0) bytes_written_ += static_cast<uint64_t>(written);
    if (connection.socket->bytesToWrite() >= static_cast<qint64>(Send_Queue_Limit) / 2) connection.output_full = true;
}

void Telnet_Access_Server::output_drained(int16_t slot) {
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    if (!connection.output_full || connection.socket == nullptr) return;
    if (connection.socket->bytesToWrite() >= static_cast<qint64>(Send_Queue_Limit) / 4) return;
    connection.output_full = false;
    schedule_read(slot);
}

void Telnet_Access_Server::check_stalled_clients() {
    for (int16_t slot = 1; slot <= kLastSlot; ++slot) {
        Connection& connection = connections_[static_cast<std::size_t>(slot)];
        // Behind from the moment its queue filled until it has read it all.
        const bool behind = connection.socket != nullptr && connection.socket->bytesToWrite() > 0 &&
                            (connection.output_full || connection.full_seconds > 0);
        if (!behind) {
            connection.full_seconds = 0;
            continue;
        }
        connection.full_seconds += kStallCheckMs / 1000;
        if (connection.full_seconds < Stalled_Client_Seconds) continue;
        // What it never read goes with it.
        strovan_log::log_failure("Winsock1 DataArrival", "frmMain", 0,
                                 "telnet client " + state_.Telnet_Sessions[slot].Remote_Address +
                                     " read nothing for " + std::to_string(Stalled_Client_Seconds) +
                                     " seconds and was disconnected");
        connection.socket->abort();
        Winsock1_Close(slot);
    }
}

void Telnet_Access_Server::handle_keys(int16_t slot) {
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    // Keys that arrive while one of this client's keys waits queue behind it.
    if (connection.handling) return;
    Event_Scope scope(state_);
    ++handling_depth_;
    connection.handling = true;
    const uint64_t generation = connection.generation;
    // A turn ends after a few milliseconds of work, so a client whose keys
    // are costly (help asked a thousand times) never holds up the others.
    const auto turn_end = std::chrono::steady_clock::now() + kTurnBudget;
    while (connection.generation == generation && !connection.keys.empty()) {
        const Client_Key key = connection.keys.front();
        if (console_waits(slot, key)) {
            // Nothing is lost: the key is taken once the console is free.
            if (!connection.console_waits) {
                connection.console_waits = true;
                QTimer::singleShot(kConsoleWaitMs, &listener_, [this, slot, generation] {
                    Connection& c = connections_[static_cast<std::size_t>(slot)];
                    if (c.generation != generation) return;
                    c.console_waits = false;
                    Winsock1_DataArrival(slot);
                });
            }
            break;
        }
        connection.keys.pop_front();
        handle_key(slot, key);
        if (std::chrono::steady_clock::now() >= turn_end) break;
    }
    if (connection.generation == generation) connection.handling = false;
    if (--handling_depth_ == 0) {
        for (QTcpSocket* closed : closed_while_handling_) closed->deleteLater();
        closed_while_handling_.clear();
    }
}

bool Telnet_Access_Server::console_waits(int16_t slot, const Client_Key& key) {
    const Telnet_Session& session = state_.Telnet_Sessions[slot];
    if (key.kind == Client_Key::Kind::Key && key.code == telnet_protocol::Return_To_Menu_Key) return false;
    if (session.Active != kTrue || !text::is_numeric(session.Bound_Device)) return false;
    const std::optional<int16_t> device = text::to_i16(session.Bound_Device);
    if (!device || *device < 1 || *device > Strovan_State::kMaxDevices) return false;
    const frmDocument* window = state_.Device_Form(*device, "Winsock1 DataArrival");
    return window != nullptr && window->Reload_Busy == kTrue;
}

void Telnet_Access_Server::handle_key(int16_t slot, const Client_Key& key) {
    state_.Current_Telnet_Slot = slot;
    Telnet_Session& session = state_.Telnet_Sessions[slot];
    const int16_t code = key.kind == Client_Key::Kind::Delete ? int16_t{127} : key.code;

    if (key.kind == Client_Key::Kind::Key && code == telnet_protocol::Return_To_Menu_Key) {
        session.Bound_Device = "0";
        session.Active = kFalse;
        connections_[static_cast<std::size_t>(slot)].menu_input.clear();
        left_consoles(slot);
        state_.Current_Telnet_Slot = slot;
        Display_Router_Menu(slot);
        return;
    }
    const int16_t pending = pending_for(slot);
    if (session.Active != kTrue && pending <= 0) {
        Get_Student_Connected(code, slot);
        return;
    }
    if (pending > 0) {
        // A pending device goes to whichever client on this machine speaks first.
        bind(slot, std::to_string(pending));
        state_.Pending_Device = 0;
    }
    if (session.Bound_Device == std::to_string(Test_Session_Device)) return;
    if (!text::is_numeric(session.Bound_Device)) return;
    const std::optional<int16_t> device = text::to_i16(session.Bound_Device);
    if (!device) return;
    key_to_device(*device, key);
}

void Telnet_Access_Server::bind(int16_t slot, const std::string& device_text) {
    Telnet_Session& session = state_.Telnet_Sessions[slot];
    session.Bound_Device = device_text;
    session.Active = kTrue;
    session.Socket_Index = slot;
    const QTcpSocket* socket = connections_[static_cast<std::size_t>(slot)].socket;
    if (socket != nullptr) session.Remote_Address = dotted_address(socket->peerAddress());
}

// A device number without a window (a rack position beyond the topology)
// takes no keys; the session stays until Ctrl-Q or its close.
void Telnet_Access_Server::key_to_device(int device, const Client_Key& key) {
    if (device < 1 || device > Strovan_State::kMaxDevices) return;
    frmDocument* window = state_.Device_Form(device, "Winsock1 DataArrival");
    if (window == nullptr) return;
    if (key.kind == Client_Key::Kind::Delete) {
        delete_to_device(*window);
        return;
    }
    int16_t code = key.code;
    window->Console_KeySTroke(code);
}

// The delete-character operation works on the command context loaded last.
// For a client that is its own saved context, loaded and stored back as the
// console does around a key, so the deletion lands in its own line and
// lasts to its next key.
void Telnet_Access_Server::delete_to_device(frmDocument& window) {
    const int16_t slot = state_.Current_Telnet_Slot;
    const bool own_context = state_.Telnet_Slot_Count > 0 && window.Config_Replay_Active != kTrue;
    if (own_context) state_.Current_Command_Context = state_.Telnet_Session_Context(slot);
    window.Console_Delete_Char();
    if (own_context) state_.Telnet_Session_Context(slot) = state_.Current_Command_Context;
}

// What a client typed and did not enter, what its screen shows and the
// questions it was asked leave with it: the next client of the slot starts
// afresh, and the consoles it sat at serve the others.
void Telnet_Access_Server::forget_client(int16_t slot) {
    state_.Client_Row(slot) = Telnet_Client_Row{};
    for (int n = 1; n <= state_.Devices_Loaded && n <= Strovan_State::kMaxDevices; ++n) {
        if (frmDocument* window = state_.Device_Form(n, "Winsock1 Close")) {
            window->Forget_Pending_Line(slot);
            window->Drop_Questions_Of(slot);
        }
    }
}

// A client that goes back to its menu keeps the line it typed for its
// return, but not its questions: no one else could answer them meanwhile.
void Telnet_Access_Server::left_consoles(int16_t slot) {
    for (int n = 1; n <= state_.Devices_Loaded && n <= Strovan_State::kMaxDevices; ++n) {
        if (frmDocument* window = state_.Device_Form(n, "Winsock1 DataArrival")) window->Drop_Questions_Of(slot);
    }
}

void Telnet_Access_Server::join_device(int device) {
    if (device < 1 || device > Strovan_State::kMaxDevices) return;
    if (frmDocument* window = state_.Device_Form(device, "Winsock1 DataArrival")) window->Client_Joined();
}

void Telnet_Access_Server::Winsock1_Close(int16_t Index) {
    if (Index < 1 || Index > kLastSlot) return;
    state_.Telnet_Sessions[Index] = Telnet_Session{};
    forget_client(Index);
    Connection& connection = connections_[static_cast<std::size_t>(Index)];
    ++connection.generation;
    connection.keys.clear();
    connection.menu_input.clear();
    connection.handling = false;
    connection.read_scheduled = false;
    connection.output_full = false;
    connection.full_seconds = 0;
    connection.console_waits = false;
    connection.loopback = false;
    connection.protocol.reset();
    if (QTcpSocket* socket = connection.socket) {
        connection.socket = nullptr;
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->close();
        // A wait serves the deferred deletions posted inside it: deleted
        // there, a socket whose signal started the wait would be gone
        // before that signal returns.
        if (handling_depth_ > 0) {
            closed_while_handling_.push_back(socket);
        } else {
            socket->deleteLater();
        }
        // Its descriptor is free once the socket is gone: waiting clients go next.
        if (accept_paused_) {
            QTimer::singleShot(0, &listener_, [this] { resume_accepting(); });
        }
    }
}

void Telnet_Access_Server::Close_Winsock_Connection(int16_t index_num) { Winsock1_Close(index_num); }

void Telnet_Access_Server::Reset_Sessions() {
    for (int16_t slot = 1; slot <= kLastSlot; ++slot) Winsock1_Close(slot);
    state_.Telnet_Slot_Count = 0;
}

// ---- Sending and menus -------------------------------------------------------------------

void Telnet_Access_Server::Tell_Every_Session(std::string_view text) {
    for (int16_t slot = 1; slot <= kLastSlot; ++slot) {
        if (!slot_open(slot)) continue;
        send(slot, kCrLf + std::string(text) + kCrLf);
        if (state_.Telnet_Sessions[slot].Active != kTrue) send(slot, kCrLf + menu_prompt(slot));
    }
}

// The question a client at a menu is answering, with what it has typed: a
// student still choosing a rack is asked for the student number.
std::string Telnet_Access_Server::menu_prompt(int16_t slot) const {
    if (Student_Rack_Mode == kTrue && state_.Telnet_Sessions[slot].Student_Mode != kTrue) return "Student number?";
    return "Device Number?" + connections_[static_cast<std::size_t>(slot)].menu_input;
}

void Telnet_Access_Server::Send_To_Slot(int16_t slot, std::string_view text) { send(slot, text); }

uint64_t Telnet_Access_Server::Slot_Send_Count(int16_t slot) const {
    if (slot < 1 || slot > kLastSlot) return 0;
    return connections_[static_cast<std::size_t>(slot)].sends;
}

int Telnet_Access_Server::Slot_Terminal_Width(int16_t slot) const {
    if (slot < 1 || slot > kLastSlot) return telnet_protocol::Default_Terminal_Width;
    const Connection& connection = connections_[static_cast<std::size_t>(slot)];
    return connection.protocol ? connection.protocol->Terminal_Width() : telnet_protocol::Default_Terminal_Width;
}

int Telnet_Access_Server::Slot_Terminal_Height(int16_t slot) const {
    if (slot < 1 || slot > kLastSlot) return telnet_protocol::Default_Terminal_Height;
    const Connection& connection = connections_[static_cast<std::size_t>(slot)];
    return connection.protocol ? connection.protocol->Terminal_Height() : telnet_protocol::Default_Terminal_Height;
}

void Telnet_Access_Server::send(int16_t slot, std::string_view text) {
    if (!slot_open(slot)) return;
    Connection& connection = connections_[static_cast<std::size_t>(slot)];
    ++connection.sends;
    if (connection.protocol) connection.protocol->Send(text);
}

std::string Telnet_Access_Server::language(int number) const {
    if (!state_.Language_Text) return {};
    return state_.Language_Text(number).value_or(std::string());
}

void Telnet_Access_Server::Display_Telnet_Menu(int16_t Index) {
    send(Index, kCrLf + kCrLf + language(Menu_Heading_Text) + kCrLf + kCrLf);
    const std::string word = language(Menu_Device_Word_Text);
    const int last = std::min<int>(state_.Total_Devices, Strovan_State::kMaxDevices);
    for (int n = 1; n <= last; ++n) {
        const std::string number = std::to_string(n);
        send(Index, number + pad(n) + "     " + word + "  " + pad(n) + number + "     " +
                        state_.Device_Descriptions[n] + kCrLf);
    }
    send(Index, language(Menu_Closing_Text));
}

void Telnet_Access_Server::Display_Router_Menu(int16_t Index) {
    send(Index, repeat(kCrLf, 15) + language(Menu_Heading_Text) + kCrLf + kCrLf);
    const std::string word = language(Menu_Device_Word_Text);
    const int last = std::min<int>(state_.Total_Devices, Strovan_State::kMaxDevices);
    const Telnet_Session* student = nullptr;
    if (Index >= 1 && Index <= kLastSlot && Student_Rack_Mode == kTrue &&
        state_.Telnet_Sessions[Index].Student_Mode == kTrue) {
        student = &state_.Telnet_Sessions[Index];
    }
    if (student != nullptr) {
        // A student types the place in the rack: each line shows that place
        // and the device it binds, and only the rack's devices that exist.
        for (int position = 1; position <= Rack_Size; ++position) {
            const int n = rack_device(student->Student_Number, position);
            if (n < 1 || n > last || n > state_.Devices_Loaded) break;
            const std::string place = std::to_string(position);
            const std::string number = std::to_string(n);
            send(Index, place + pad(position) + "     " + word + " " + pad(n) + number + "       " +
                            state_.Device_Descriptions[n] + kCrLf);
        }
        send(Index, kCrLf + kCrLf + kCrLf + language(Menu_Closing_Text));
        return;
    }
    for (int n = 1; n <= last; ++n) {
        const std::string number = std::to_string(n);
        send(Index, number + pad(n) + "     " + word + " " + pad(n) + number + "       " +
                        state_.Device_Descriptions[n] + kCrLf);
    }
    send(Index, kCrLf + kCrLf + kCrLf + language(Menu_Closing_Text));
}

void Telnet_Access_Server::Display_Student_Menu(int16_t Index) {
    send(Index, kCrLf + kCrLf + "Please select your student number from the list below." + kCrLf + kCrLf);
    for (int k = 1; k * Rack_Size <= state_.Devices_Loaded; ++k) {
        const std::string number = std::to_string(k);
        send(Index, number + pad(k) + "     Student #" + pad(k) + number + kCrLf);
    }
    send(Index, "Student number?");
}

void Telnet_Access_Server::redraw_prompt_line(int16_t slot) {
    send(slot, kEsc + "[2K");
    send(slot, kEsc + "[1A");
    send(slot, kCrLf + menu_prompt(slot));
}

void Telnet_Access_Server::Get_Student_Connected(int16_t key, int16_t Index) {
    if (Student_Rack_Mode == kTrue) {
        menu_input_student_mode(Index, key);
    } else {
        menu_input_device_mode(Index, key);
    }
}

// A key typed into a menu's line: echoed as typed; the line holds a device
// number, so more than a few characters are ignored, as are control keys.
void Telnet_Access_Server::menu_key(int16_t slot, int16_t key) {
    std::string& input = connections_[static_cast<std::size_t>(slot)].menu_input;
    if (key == telnet_protocol::Backspace_Key) {
        if (input.empty()) return;
        input.pop_back();
        send(slot, "\b \b");
        return;
    }
    if (key < 32 || key > 255 || key == 127 || input.size() >= Menu_Input_Limit) return;
    input += static_cast<char>(static_cast<unsigned char>(key));
    send(slot, input.substr(input.size() - 1));
}

void Telnet_Access_Server::menu_input_device_mode(int16_t slot, int16_t key) {
    std::string& input = connections_[static_cast<std::size_t>(slot)].menu_input;
    if (key != telnet_protocol::Enter_Key) {
        menu_key(slot, key);
        return;
    }
    const std::string line = input;
    input.clear();
    redraw_prompt_line(slot);
    if (line.empty()) return;
    if (!text::is_numeric(line)) {
        Display_Telnet_Menu(slot);
        return;
    }
    const std::optional<int16_t> device = text::to_i16(line);
    if (!device || *device < 1 || *device > Strovan_State::kMaxDevices || *device > state_.Devices_Loaded) return;
    bind(slot, line);
    join_device(*device);
}

void Telnet_Access_Server::menu_input_student_mode(int16_t slot, int16_t key) {
    Telnet_Session& session = state_.Telnet_Sessions[slot];
    std::string& input = connections_[static_cast<std::size_t>(slot)].menu_input;

    if (session.Student_Mode != kTrue) {
        // The key itself is the student number: no Enter, no redraw.
        const std::string choice(1, static_cast<char>(static_cast<unsigned char>(key)));
        if (!text::is_numeric(choice)) {
            Display_Student_Menu(slot);
            return;
        }
        const std::optional<int16_t> student = text::to_i16(choice);
        if (!student || *student < 1 || *student > Max_Students) return;
        session.Student_Number = *student;
        session.Student_Mode = kTrue;
        Display_Router_Menu(slot);
        input.clear();
        return;
    }
    if (key != telnet_protocol::Enter_Key) {
        menu_key(slot, key);
        return;
    }
    const std::string line = input;
    input.clear();
    if (!text::is_numeric(line)) {
        Display_Router_Menu(slot);
        return;
    }
    const std::optional<int16_t> position = text::to_i16(line);
    const int device = position ? rack_device(session.Student_Number, *position) : 0;
    // A number that is no place of the rack, or a place whose device the
    // topology lacks, binds nothing (the menu does not offer it); the line
    // is emptied on the screen too, so the next number is not read after it.
    if (!position || *position < 1 || *position > Rack_Size || device < 1 || device > Strovan_State::kMaxDevices ||
        device > state_.Devices_Loaded) {
        redraw_prompt_line(slot);
        return;
    }
    bind(slot, std::to_string(device));
    join_device(device);
}

// ---- The user's telnet program -----------------------------------------------------------

bool Telnet_Access_Server::Open_Telnet_Session(std::string& /*name*/) {
    const std::string command = state_.Telnet_Command;
    const std::string program = program_part(command);
    if (!program_exists(program)) {
        state_.Message_Boxes.show(language(Telnet_Program_Missing_Text), language(File_Not_Found_Title_Text),
                                  platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    const std::string local = "127.0.0.1";
    std::vector<std::string> arguments = text::split_words(command.substr(program.size()));
    std::string start = program;
    if (command.find("IP") != std::string::npos) {
        start = replace_all(start, "IP", local);
        for (std::string& argument : arguments) argument = replace_all(argument, "IP", local);
    } else if (command.find("telnet") != std::string::npos) {
        arguments.push_back(local);
        // Without an "IP" placeholder the command names no port: a client
        // that is told none tries 23, so any other listening port goes along.
        const int port = Listening_Port();
        if (port != 0 && port != Default_Telnet_Port) arguments.push_back(std::to_string(port));
    } else if (command.find("hyper") != std::string::npos) {
        arguments.push_back("/t");
        arguments.push_back(local);
    }
    platform::process_starter().start(platform::native_path(start), arguments);
    return true;
}

// ---- Interface modes -----------------------------------------------------------------------

bool Telnet_Access_Server::mnu_standard_interface_Click() {
    if (state_.Telnet_Mode == kFalse) return false;
    state_.Telnet_Mode = kFalse;
    platform::SaveSetting(Interface_Settings_App, Interface_Settings_Section, "TelnetVer", "NO");
    if (state_.Devices_Loaded >= 1) {
        if (frmDocument* window = state_.Device_Form(1, "mnu standard interface Click")) {
            int16_t enter = telnet_protocol::Enter_Key;
            window->txtin_KeyPress(enter);
        }
    }
    return true;
}

bool Telnet_Access_Server::mnu_telnet_Interface_Click() {
    if (state_.Telnet_Mode == kTrue) return false;
    const platform::MessageResult answer = state_.Message_Boxes.show(
        Advanced_Mode_Message(), Advanced_Mode_Title, platform::MessageIcon::None, platform::MessageButtons::OkCancel);
    if (answer != platform::MessageResult::Ok) return false;
    state_.Telnet_Mode = kTrue;
    platform::SaveSetting(Interface_Settings_App, Interface_Settings_Section, "TelnetVer", "YES");
    Enable_Telnet_Access();
    return true;
}

std::string Telnet_Access_Server::Telnet_Mode_Caption() const {
    std::string caption = language(Caption_Text) + " " + state_.Version_Text;
    if (state_.Current_Language != "Japanese") caption += " -- Control Panel";
    return caption;
}
