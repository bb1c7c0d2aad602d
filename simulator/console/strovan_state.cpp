/*
 * Builds the shared simulator state, and looks up, loads and unloads the device windows it owns by
 * number. Consoles reach outside parts through pointers that start at file-level defaults and
 * return to them when nullptr is installed, so the accessors can dereference without a check.
 * Number lookups tolerate bad input: a window number out of range gives nullptr, a telnet slot out
 * of range gives a blank spare object. While a state object lives, log lines can carry the words
 * of its current command.
 */
#include "simulator/console/strovan_state.h"

#include <string>
#include <utility>

#include "platform/strovan_log.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"

namespace {

// The parts the consoles fall back on while nothing is installed.
Executors default_executors;
// The console's own dialogues, help and history answer unless a part that
// extends them (setup, reload, configuration files) is installed.
Device_Console_Dialogues default_dialogues;
Telnet_Links default_telnet_links;
Telnet_Server_Link default_telnet_server;
Network_Services default_network;
Routing_Services default_routing;
Shell_Links default_shell;

// Words 1 to 4 of the current command go into every log line.
std::string command_of(const Command_Context& context) {
    // The separators go in even when a word is empty: "show version" with words 3 and 4 empty ends
    // in two blanks.
    std::string words;
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) words += ' ';
        words += context.Command_Words[k];
    }
    return words;
}

}  // namespace

// Both telnet vectors get 201 entries, so a slot number from 0 to 200 is its own index.
Strovan_State::Strovan_State(platform::TimerService& timers, platform::WallClock& clock,
                             platform::RandomSource& random, platform::MessageBoxService& message_boxes)
    : Timers(timers),
      Clock(clock),
      Random(random),
      Message_Boxes(message_boxes),
      simulation_(std::make_unique<Simulation>()),
      telnet_contexts_(static_cast<std::size_t>(kLastTelnetSlot) + 1),
      client_rows_(static_cast<std::size_t>(kLastTelnetSlot) + 1),
      executors_(&default_executors),
      dialogues_(&default_dialogues),
      telnet_links_(&default_telnet_links),
      telnet_server_(&default_telnet_server),
      network_(&default_network),
      routing_(&default_routing),
      shell_(&default_shell) {
    // The callback reads the context when it is called, so it reports the command current at that
    // moment. It holds a bare this, which is why the destructor has to remove it.
    strovan_log::set_command_source([this] { return command_of(Current_Command_Context); });
}

Strovan_State::~Strovan_State() {
    strovan_log::set_command_source(nullptr);
    // Windows stop their timers as they go; they may still print to each
    // other while going, so take them out of the table first.
    for (int n = 1; n <= kMaxDevices; ++n) {
        // The move leaves the slot null before the window is destroyed, so a lookup of this number
        // during its teardown gets nullptr, not a half-destroyed window.
        std::unique_ptr<frmDocument> window = std::move(device_forms_[n]);
        window.reset();
    }
}

void Strovan_State::set_executors(Executors* part) { executors_ = part ? part : &default_executors; }
void Strovan_State::set_dialogues(Console_Dialogues* part) { dialogues_ = part ? part : &default_dialogues; }
void Strovan_State::set_telnet_links(Telnet_Links* part) {
    telnet_links_ = part ? part : &default_telnet_links;
}
void Strovan_State::set_telnet_server(Telnet_Server_Link* part) {
    telnet_server_ = part ? part : &default_telnet_server;
}
void Strovan_State::set_network(Network_Services* part) { network_ = part ? part : &default_network; }
void Strovan_State::set_routing(Routing_Services* part) { routing_ = part ? part : &default_routing; }
void Strovan_State::set_shell(Shell_Links* part) { shell_ = part ? part : &default_shell; }

// An empty slot returns nullptr without a log entry; only a number outside the table is logged.
frmDocument* Strovan_State::Device_Form(int n, const char* caller) {
    std::unique_ptr<frmDocument>* slot = device_forms_.find(n);
    if (slot == nullptr) {
        strovan_log::log_failure(caller, "frmDocument", 9, "Subscript out of range");
        return nullptr;
    }
    return slot->get();
}

frmDocument* Strovan_State::Linked_Form(int n, const char* caller) {
    frmDocument* window = Device_Form(n, caller);
    // The range test keeps a bad number from being logged twice, as Device_Form has already
    // reported it.
    if (window == nullptr && device_forms_.in_range(n)) {
        strovan_log::log_failure(caller, "frmDocument", 91, "Object variable or With block variable not set");
    }
    return window;
}

frmDocument* Strovan_State::Load_Device_Window(int n) {
    std::unique_ptr<frmDocument>* slot = device_forms_.find(n);
    if (slot == nullptr) {
        strovan_log::log_failure("Load Device Window", "", 9, "Subscript out of range");
        return nullptr;
    }
    // The old window goes before the new one starts its timers.
    slot->reset();
    *slot = std::make_unique<frmDocument>(*this);
    frmDocument& window = **slot;
    // The window gets its number before Form_Load runs, so loading code can already rely on it.
    window.MyrouterNum = static_cast<int16_t>(n);
    window.Form_Load();
    // This is the highest number loaded, not a count: loading window 7 after 3 raises it to 7, and
    // reloading 2 leaves it there. Add_Device_Window would then create 8, with 4 to 6 still empty.
    if (Devices_Loaded < n) Devices_Loaded = static_cast<int16_t>(n);
    return &window;
}

frmDocument* Strovan_State::Add_Device_Window() {
    if (Devices_Loaded >= kMaxDevices) {
        strovan_log::log_failure("Load Device Window", "", 9, "Subscript out of range");
        return nullptr;
    }
    return Load_Device_Window(Devices_Loaded + 1);
}

void Strovan_State::Unload_Device_Windows() {
    for (int n = 1; n <= kMaxDevices; ++n) {
        std::unique_ptr<frmDocument> window = std::move(device_forms_[n]);
        window.reset();
    }
    // Reset only after the loop, so the next Add_Device_Window starts again at 1.
    Devices_Loaded = 0;
}

void Strovan_State::End_Tftp_Transfer() {
    // Tested before the flag is cleared below: a running copy that did not come from tftp keeps
    // its Copy_To_Running.
    if (Tftp_Copy_In == kTrue) Copy_To_Running = kFalse;
    Tftp_Copy_In = kFalse;
    Tftp_Copy_Out = kFalse;
}

Command_Context& Strovan_State::Telnet_Session_Context(int slot) {
    if (slot < 0 || slot > kLastTelnetSlot) {
        strovan_log::log_failure("Telnet Session Context", "", 9, "Subscript out of range");
        // The spare is shared and wiped on each bad call, so nothing written to it lasts, and a
        // reference from an earlier bad call sees the wipe too.
        static Command_Context spare;
        spare = Command_Context{};
        return spare;
    }
    return telnet_contexts_[static_cast<std::size_t>(slot)];
}

Telnet_Client_Row& Strovan_State::Client_Row(int slot) {
    // Same fallback as Telnet_Session_Context, but without a log entry.
    if (slot < 0 || slot > kLastTelnetSlot) {
        static Telnet_Client_Row spare;
        spare = Telnet_Client_Row{};
        return spare;
    }
    return client_rows_[static_cast<std::size_t>(slot)];
}
