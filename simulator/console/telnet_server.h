#pragma once
// The telnet access server: real telnet clients at the device consoles.
//
// One listening socket and up to 200 session slots (Telnet_Sessions of
// Strovan_State; the slot number is the session's socket element). A new
// client gets a greeting and the numbered device menu, types a device number
// and Enter, and from then on every key it sends goes to that device's
// console exactly as a key typed in the device window, with
// Current_Telnet_Slot naming the client; the console mirrors its output back
// through Send_To_Slot. Ctrl-Q brings the client back to the menu at any time.
//
// The server speaks enough telnet to put a client into character mode and to
// keep the protocol's bytes out of the consoles (telnet_protocol.h). It
// listens on the loopback interface unless the setting ListenAll is "TRUE",
// and only a client on this machine is bound to the device that the shell
// names in Pending_Device.
//
// A client gets its turn in small portions, so a paste never holds up the
// others; what waits for it to read is bounded (Send_Queue_Limit): while that
// much is queued the server reads nothing more from it, and a client that
// reads nothing for Stalled_Client_Seconds is disconnected. Texts go out in
// UTF-8, and what clients type is read as UTF-8.
//
// When the system has no descriptor left for a new client, the server says
// so once in the log and keeps listening: the clients wait in the system's
// queue and are taken as soon as a descriptor is free (a session closes, or
// the next try after Accept_Retry_Ms).
//
// Socket events run on the one thread between console keys and timer ticks,
// also inside a wait of a running key. A client's keys are handled in the
// order it sent them, even when one of its keys waits (a ping): the keys that
// arrive meanwhile queue behind it. A client's event that runs inside another
// key's wait leaves Current_Telnet_Slot and the current command context as
// it found them, so the waiting key goes on with its own.
//
// The GUI parts of the main window (menus, toolbar, window geometry) are the
// view's; the server keeps to what the engine decides.

#include <QTcpServer>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor_shortage.h"
#include "simulator/console/console_hooks.h"
#include "simulator/console/telnet_protocol.h"

class QSocketNotifier;
class QTcpSocket;
class frmDocument;
class Strovan_State;

// Settings of the server: application tesselttest, section "Strovan".
inline constexpr char Telnet_Settings_App[] = "tesselttest";
inline constexpr char Telnet_Settings_Section[] = "Strovan";
inline constexpr int Default_Telnet_Port = 23;
// The interface mode: application "Tesselt Strovan", section "Settings".
inline constexpr char Interface_Settings_App[] = "Tesselt Strovan";
inline constexpr char Interface_Settings_Section[] = "Settings";

// Language texts of the server.
inline constexpr int Caption_Text = 175;
inline constexpr int File_Not_Found_Title_Text = 340;
inline constexpr int Telnet_Program_Missing_Text = 544;
inline constexpr int Greeting_Text = 554;
inline constexpr int Menu_Heading_Text = 555;
inline constexpr int Menu_Device_Word_Text = 556;
inline constexpr int Menu_Closing_Text = 557;
inline constexpr int Test_Session_First_Text = 558;
inline constexpr int Test_Session_Second_Text = 559;

// Bounds on what one client may hold of the server.
inline constexpr std::size_t Menu_Input_Limit = 16;           // characters typed at a menu
inline constexpr std::size_t Send_Queue_Limit = 256 * 1024;  // bytes waiting for the client to read
inline constexpr int Stalled_Client_Seconds = 30;
inline constexpr int Accept_Retry_Ms = 500;

// Pending_Device value of the telnet setup wizard's test session.
inline constexpr int16_t Test_Session_Device = 9999;
// Student rack mode: racks of 11 devices, at most 8 students.
inline constexpr int Rack_Size = 11;
inline constexpr int Max_Students = 8;

// The text of the confirmation before the switch to telnet mode.
std::string Advanced_Mode_Message();
inline constexpr char Advanced_Mode_Title[] = "Advanced Mode";

class Telnet_Access_Server : public Telnet_Server_Link {
public:
    // Installs itself as the state's telnet server; the state must outlive it.
    explicit Telnet_Access_Server(Strovan_State& state);
    ~Telnet_Access_Server() override;
    Telnet_Access_Server(const Telnet_Access_Server&) = delete;
    Telnet_Access_Server& operator=(const Telnet_Access_Server&) = delete;

    // Fixed for a run; off unless the installation turns it on (the setting
    // StudentRack "TRUE", read when the server is made).
    int16_t Student_Rack_Mode = 0;  // flag

    // ---- The main window's operations -------------------------------------------
    // Starts the listener on the port of the setting portnum (23 when empty),
    // on loopback or, with ListenAll "TRUE", on every interface. Already
    // listening there: nothing changes. A setting that is no port, or a port
    // that cannot be opened, is logged and told to the user with the way to
    // choose another; the server then does not listen. True when listening.
    bool Enable_Telnet_Access();
    // Closes one session as the client's own close does; a slot outside
    // 1..200 is passed over.
    void Close_Winsock_Connection(int16_t index_num);
    // Starts the user's telnet program (Telnet_Command) against 127.0.0.1 as
    // a program and its arguments (no shell). The name is not used. False
    // when the program file is missing (after the message).
    bool Open_Telnet_Session(std::string& name);
    // The three menus, sent to the client of the slot.
    void Display_Telnet_Menu(int16_t Index);
    void Display_Router_Menu(int16_t Index);
    void Display_Student_Menu(int16_t Index);
    std::string menu_prompt(int16_t slot) const;
    // One key typed at a menu by the client of the slot (not bound).
    void Get_Student_Connected(int16_t key, int16_t Index);

    // The View menu. Window-in-window: false when already in window mode;
    // else Telnet_Mode 0, TelnetVer "NO" and one Enter to device 1 (the view
    // shows and maximises it first). Sessions stay as they are.
    bool mnu_standard_interface_Click();
    // Telnet: false when already in telnet mode or when the user cancels the
    // confirmation; else Telnet_Mode -1, TelnetVer "YES" and the listener.
    bool mnu_telnet_Interface_Click();
    // The main window's caption in telnet mode.
    std::string Telnet_Mode_Caption() const;

    // A main-window reload with another topology: every session is closed and
    // the table starts anew (Telnet_Slot_Count 0); the listener stays.
    void Reset_Sessions();

    // A word from the simulator to every client, on lines of its own (lines end
    // in CR LF). A client at a menu then sees its prompt and what it typed
    // again; a client at a console goes on where it was.
    void Tell_Every_Session(std::string_view text);

    // ---- Telnet_Server_Link ---------------------------------------------------------
    void Send_To_Slot(int16_t slot, std::string_view text) override;
    int Slot_Terminal_Width(int16_t slot) const override;
    int Slot_Terminal_Height(int16_t slot) const override;
    uint64_t Slot_Send_Count(int16_t slot) const override;

    // ---- Inspection -----------------------------------------------------------------
    bool Listening() const { return listener_.isListening(); }
    // The port listened on (0 when not listening).
    int Listening_Port() const;
    bool Listening_On_All_Interfaces() const { return listening_all_; }
    // The characters typed at the menu so far by the client of the slot.
    const std::string& Menu_Input(int16_t slot) const;
    // Sessions with a client connected now.
    int Open_Session_Count() const;
    // The slot's client has left the send queue full: its keys wait.
    bool Output_Waiting(int16_t slot) const;
    // New clients wait for a free descriptor.
    bool Accept_Paused() const { return accept_paused_; }
    // Bytes taken from every client's socket, and handed to them, since the
    // server was made. With Idle, a waiting client knows the server has seen
    // all it sent and sent all it had (however slowly the machine runs).
    uint64_t Bytes_Read() const { return bytes_read_; }
    uint64_t Bytes_Written() const { return bytes_written_; }
    // No client has bytes unread in its socket, keys unhandled or a
    // portion to come, and nothing waits in a socket to go out.
    bool Idle() const;

private:
    struct Connection {
        QTcpSocket* socket = nullptr;  // deleted later once closed
        std::unique_ptr<telnet_protocol::Telnet_Connection> protocol;
        std::deque<telnet_protocol::Client_Key> keys;
        std::string menu_input;
        bool loopback = false;
        bool handling = false;  // its keys are being handled (perhaps inside a wait)
        bool read_scheduled = false;
        bool output_full = false;  // its send queue reached the limit; reading waits
        bool console_waits = false;  // its console waits for a box's answer; its keys wait too
        int full_seconds = 0;
        uint64_t sends = 0;  // texts sent to it
        uint64_t generation = 0;
    };

    void start_accepting();
    void accept_pending();
    void accept_failed(int error_number);
    void resume_accepting();
    void Winsock1_ConnectionRequest(QTcpSocket* socket);
    void Winsock1_DataArrival(int16_t Index);
    void Winsock1_Close(int16_t Index);
    void read_some(int16_t slot);
    void schedule_read(int16_t slot);
    void output_drained(int16_t slot);
    void check_stalled_clients();
    void write_to_socket(int16_t slot, std::string_view bytes);
    void handle_keys(int16_t slot);
    // The console the slot's client types at waits inside a key of its own
    // (the window's reload box): the client's keys wait for it, in order.
    bool console_waits(int16_t slot, const telnet_protocol::Client_Key& key);
    void handle_key(int16_t slot, const telnet_protocol::Client_Key& key);
    void menu_input_device_mode(int16_t slot, int16_t key);
    void menu_input_student_mode(int16_t slot, int16_t key);
    void bind(int16_t slot, const std::string& device_text);
    // The client of the current slot, just bound, joins the device's console.
    void join_device(int device);
    void forget_client(int16_t slot);
    void left_consoles(int16_t slot);
    void delete_to_device(frmDocument& window);
    void key_to_device(int device, const telnet_protocol::Client_Key& key);
    void redraw_prompt_line(int16_t slot);
    void menu_key(int16_t slot, int16_t key);
    void send(int16_t slot, std::string_view text);
    std::string language(int number) const;
    bool slot_open(int slot) const;
    // Pending_Device as this client may take it: only a client on this machine.
    int16_t pending_for(int16_t slot) const;
    void report_listen_failure(const std::string& problem, int error_number, const std::string& log_text);

    Strovan_State& state_;
    QTcpServer listener_;
    bool listening_all_ = false;
    std::array<Connection, 201> connections_;
    int stall_timer_ = 0;
    std::unique_ptr<QSocketNotifier> accept_notifier_;
    int accept_retry_timer_ = 0;
    platform::Descriptor_Shortage shortage_;
    bool accept_paused_ = false;
    // Keys are being handled; a wait inside may close a client whose read
    // signal is still running further out, so its socket is kept until then.
    int handling_depth_ = 0;
    std::vector<QTcpSocket*> closed_while_handling_;
    uint64_t bytes_read_ = 0;
    uint64_t bytes_written_ = 0;
};
