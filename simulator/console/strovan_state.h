#pragma once
// The simulator's shared state as the device consoles see it: the device
// windows by number, the shell's counters and paths, the working copy and
// packet, the current command context, the texts that travel with a console
// action, the telnet access server's sessions, and the services and parts
// that the consoles call. One object holds all of it, so a test builds a
// fresh simulator per test; nothing here is a scattered global.
//
// Everything runs on one thread. A wait or a message box inside a command
// lets timers and telnet clients run meanwhile, so no code keeps a pointer
// into the working copy across one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/fixed_table.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "simulator/console/console_hooks.h"
#include "simulator/console/command_context.h"
#include "simulator/devices/simulation.h"

class frmDocument;

// One session of the telnet access server (slots 0..200).
struct Telnet_Session {
    std::string Remote_Address;
    std::string Bound_Device;  // device number as typed; "0" after Ctrl-Q; "9999" test session
    int16_t Active = 0;        // flag
    int16_t Student_Mode = 0;  // flag
    int16_t Student_Number = 0;
    int16_t Socket_Index = 0;

    friend bool operator==(const Telnet_Session&, const Telnet_Session&) = default;
};

// What a telnet client's input row shows. It belongs to the client, not to
// a console: consoles share it when one draws through another (a telnet
// target through its originator's client).
struct Telnet_Client_Row {
    std::string Line;    // the row's text (prompt and typed line)
    uint64_t Sends = 0;  // the server's count of texts sent to the client when it was drawn
    bool Drawn = false;  // the row stands below the screen text
    int Caret_Left = 0;  // columns from the row's end back to its caret
};

class Strovan_State {
public:
    static constexpr int kMaxDevices = 200;
    static constexpr int kLastTelnetSlot = 200;
    // Keys forwarded from a console to its telnet target, and output handed
    // from a target to its originator, travel along chains of windows; a
    // chain can hold every window once and no more.
    static constexpr int kMaxChainDepth = kMaxDevices;
    // Keys handled inside keys: a forwarding chain plus what program code
    // types into consoles from within a key.
    static constexpr int kMaxKeyDepth = 2 * kMaxChainDepth;

    Strovan_State(platform::TimerService& timers, platform::WallClock& clock,
                  platform::RandomSource& random, platform::MessageBoxService& message_boxes);
    ~Strovan_State();
    Strovan_State(const Strovan_State&) = delete;
    Strovan_State& operator=(const Strovan_State&) = delete;

    // ---- Services ------------------------------------------------------------
    platform::TimerService& Timers;
    platform::WallClock& Clock;
    platform::RandomSource& Random;
    platform::MessageBoxService& Message_Boxes;

    // ---- The parts the consoles call ----------------------------------------
    // Installed by their owners; the caller keeps ownership. nullptr goes
    // back to the default: the console's own dialogues for set_dialogues,
    // for the others one that does nothing.
    void set_executors(Executors* part);
    void set_dialogues(Console_Dialogues* part);
    void set_telnet_links(Telnet_Links* part);
    void set_telnet_server(Telnet_Server_Link* part);
    void set_network(Network_Services* part);
    void set_routing(Routing_Services* part);
    void set_shell(Shell_Links* part);
    Executors& executors() { return *executors_; }
    Console_Dialogues& dialogues() { return *dialogues_; }
    Telnet_Links& telnet_links() { return *telnet_links_; }
    Telnet_Server_Link& telnet_server() { return *telnet_server_; }
    Network_Services& network() { return *network_; }
    Routing_Services& routing() { return *routing_; }
    Shell_Links& shell() { return *shell_; }

    // ---- Device windows (Device_Forms) ---------------------------------------
    // Window n (1..200), or nullptr when none is loaded there. A number
    // outside 1..200 is a logged failure under the caller's label.
    frmDocument* Device_Form(int n, const char* caller = "Device Forms");
    // The same for a number that must name a loaded window (a telnet peer):
    // an empty slot is a logged failure too.
    frmDocument* Linked_Form(int n, const char* caller);
    // Creates and loads window n, replacing one already there; Devices_Loaded
    // rises to n when it was lower. nullptr when n is outside 1..200.
    frmDocument* Load_Device_Window(int n);
    // The next window: number Devices_Loaded + 1 (nullptr when all 200 exist).
    frmDocument* Add_Device_Window();
    // Unloads every window (a topology reload).
    void Unload_Device_Windows();

    int16_t Devices_Loaded = 0;
    int16_t Total_Devices = 0;
    // Per device number the model-and-interfaces text ("PC 1E" for a station).
    platform::FixedTable<std::string, kMaxDevices, 0> Device_Descriptions;
    int16_t Tick_Count = 0;
    // Simulated seconds, advanced and reset with Tick_Count but never
    // wrapping: route creation times, so ages stay right after hours.
    int32_t Seconds_Count = 0;
    std::string Topology_File;
    std::string Program_Folder;  // with its final backslash
    std::string Current_Language = "English";
    std::string Version_Text;
    int16_t Telnet_Mode = 0;  // -1 telnet mode, 0 window mode
    // Language text n of the current language; nothing for a number outside
    // the table (the caller logs and passes over).
    std::function<std::optional<std::string>(int)> Language_Text;

    // ---- Working copy, packet and command --------------------------------------
    Simulation& simulation() { return *simulation_; }
    Device_Record& Current_Device_Record() { return simulation_->Current_Device_Record; }
    Packet_Record& Current_Packet() { return simulation_->Current_Packet; }
    // The command being prepared or executed, and the caret position handed
    // to the invalid-input marker.
    Command_Context Current_Command_Context;
    int16_t Caret_Column = 0;
    // The text that goes with a console action: the "YES-NO" question, the
    // "LOADING-CONFIG" configuration, the DCE list before interface creation.
    std::string Pending_Action_Text;
    // A copy into the running configuration under way: the consoles keep
    // their input lines empty meanwhile. Set by the copy commands and by a
    // replay; cleared by the replay's end and by End_Tftp_Transfer.
    int16_t Copy_To_Running = 0;  // flag
    int16_t Tftp_Copy_In = 0;     // flag: the exchange under way is a tftp copy from the server
    int16_t Tftp_Copy_Out = 0;    // flag: the exchange under way is a tftp copy to the server
    // The end of a device's ping exchange, a tftp copy's whatever came of it
    // (its text replayed, a file the server lacks, no server answering): no
    // transfer stands any more, and a copy from the server that never got
    // its text leaves no console of the lab without its prompt.
    void End_Tftp_Transfer();

    // ---- Telnet access server --------------------------------------------------
    platform::FixedTable<Telnet_Session, kLastTelnetSlot, 0> Telnet_Sessions;
    // One saved command context per slot.
    Command_Context& Telnet_Session_Context(int slot);
    // The input row of the client of a slot (1..200).
    Telnet_Client_Row& Client_Row(int slot);
    int16_t Current_Telnet_Slot = 0;  // 0 = the local keyboard
    int16_t Telnet_Slot_Count = 0;
    int16_t Pending_Device = 0;
    std::string Telnet_Command;
    // The load's telnet search has said what is missing in this run.
    bool Telnet_Missing_Told = false;

    // ---- Re-entrancy -------------------------------------------------------------
    // True while a console key is being handled (possibly inside a wait); the
    // shell defers a topology reload until it is false.
    bool console_busy() const { return key_depth_ > 0; }

    // Depth counters of the window chains; used by the consoles.
    struct Chain_Guard {
        Chain_Guard(int& depth) : depth_(depth) { ++depth_; }
        ~Chain_Guard() { --depth_; }
        bool too_deep() const { return depth_ > kMaxChainDepth; }
        Chain_Guard(const Chain_Guard&) = delete;
        Chain_Guard& operator=(const Chain_Guard&) = delete;

    private:
        int& depth_;
    };
    int key_depth_ = 0;
    int forward_depth_ = 0;
    int redirect_depth_ = 0;

private:
    std::unique_ptr<Simulation> simulation_;
    std::vector<Command_Context> telnet_contexts_;  // slots 0..200
    std::vector<Telnet_Client_Row> client_rows_;     // slots 0..200
    platform::FixedTable<std::unique_ptr<frmDocument>, kMaxDevices> device_forms_;

    Executors* executors_;
    Console_Dialogues* dialogues_;
    Telnet_Links* telnet_links_;
    Telnet_Server_Link* telnet_server_;
    Network_Services* network_;
    Routing_Services* routing_;
    Shell_Links* shell_;
};
