#include "simulator/console/device_window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";

std::string line_breaks(int count) {
    std::string out;
    out.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) out += kCrLf;
    return out;
}

// The desktop's short date and long time as the 5000-style switch shows them
// in its first screen: "3/7/2024" and "2:05:09 PM".
std::string short_date(const platform::DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", t.month, t.day, t.year);
    return buffer;
}

std::string long_time(const platform::DateTime& t) {
    int hour = t.hour % 12;
    if (hour == 0) hour = 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d %s", hour, t.minute, t.second, t.hour < 12 ? "AM" : "PM");
    return buffer;
}

// One less, as the VLAN interface's address is interface 1's with its last
// digit lowered: the last hex digit goes down by one, borrowing from the
// digits before it when it is 0, so the result keeps the address's form.
std::string mac_minus_one(std::string mac) {
    for (std::size_t i = mac.size(); i-- > 0;) {
        char& c = mac[i];
        if (c == '.') continue;
        if (c == '0') {
            c = '9';  // the addresses hold decimal digit groups; borrow on
            continue;
        }
        if (c >= '1' && c <= '9') {
            --c;
        } else if (c == 'A' || c == 'a') {
            c = '9';
        } else if ((c > 'A' && c <= 'F') || (c > 'a' && c <= 'f')) {
            --c;
        }
        return mac;
    }
    return mac;
}

}  // namespace

// Keeps the record as the factory state when a build step ends, at each of
// its exits.
struct frmDocument::Factory_Keeper {
    frmDocument& window;
    ~Factory_Keeper() { window.Keep_Factory_State(); }
};

frmDocument::frmDocument(Strovan_State& state) : state_(state) {}

frmDocument::~frmDocument() {
    stop_timers();
    if (Console_Listener* listener = std::exchange(listener_, nullptr)) listener->window_unloaded();
}

void frmDocument::Set_Caption(std::string caption) {
    Caption = std::move(caption);
    if (listener_) listener_->appearance_changed();
}

// ---- Screen and input line -----------------------------------------------------

void frmDocument::notify_input() {
    if (listener_) listener_->input_changed();
}

void frmDocument::Set_Input_Line(std::string text) {
    txtin_.Text = std::move(text);
    txtin_.SelStart = static_cast<int>(txtin_.Text.size());
    notify_input();
}

void frmDocument::Set_Input_Caret(int position) {
    txtin_.SelStart = std::clamp(position, 0, static_cast<int>(txtin_.Text.size()));
    notify_input();
}

void frmDocument::Append_Screen(std::string_view text) {
    // The screen's cut of the five-second timer, made at once when the text
    // would pass the limit: a paste prints far more than the limit between
    // two ticks, and a console whose timer does not run would grow for ever.
    if (txtout_.Text.size() + text.size() > kScreenLimit) {
        std::string screen = txtout_.Text;
        screen.append(text);
        Set_Screen(screen.substr(screen.size() - kScreenKeep));
        return;
    }
    txtout_.Text.append(text);
    txtout_.SelStart = static_cast<int>(txtout_.Text.size());
    if (listener_) listener_->screen_appended(text);
}

void frmDocument::Set_Screen(std::string text) {
    txtout_.Text = std::move(text);
    txtout_.SelStart = static_cast<int>(txtout_.Text.size());
    if (listener_) listener_->screen_replaced();
}

// ---- Lifecycle -------------------------------------------------------------------

void frmDocument::Form_Load() {
    strovan_log::Procedure procedure("FrmDocument Form_Load", "frmDocument");
    // The view gives the window no Close command: a device window lives as
    // long as its topology.
    Output_Suppressed = 0;
    Form_Resize();
    global::Initialize_Device_Record(Record);
    Record.Cdp_Settings.Cdp_Run = kTrue;
    Record.Cdp_Settings.Cdp_Holdtime = 180;
    Record.Cdp_Settings.Cdp_Timer = 60;
    Record.Cdp_Settings.Cdp_Advertise_V2 = kTrue;
    Record.Cdp_Neighbor_Count = 0;
    Record.Cli_Mode = 2;
    Record.Password_State = 0;
    Record.Console_State.clear();
    Record.Clock.Day = std::string(1, '1');  // not = "1": GCC 12 warns falsely on that
    Record.Clock.Hour = 0;
    Record.Clock.Minute = 0;
    Record.Clock.Second = 0;
    Record.Clock.Month = "March";
    Record.Clock.Year = "1993";
    Record.Clock.Set_Stamp = state_.Tick_Count;
    Record.History.History_Size = 10;
    Record.History.Exec_History_Wrapped = kFalse;
    Record.History.Config_History_Wrapped = kFalse;
    Tables.Arp_Count = 0;
    Keep_Factory_State();
    start_timers();
}

void frmDocument::Form_GotFocus() {
    if (state_.Telnet_Mode == 0 && listener_) listener_->focus_requested(false);
}

void frmDocument::Form_Resize() {
    // The view lays out the two boxes; the model only keeps the keyboard on
    // the input line.
    if (state_.Telnet_Mode == 0 && listener_) listener_->focus_requested(false);
}

void frmDocument::Add_Router_Series_Model(std::string Series1, std::string Model1) {
    Record.Series = text::trim_blanks(Series1);
    Record.Model = text::trim_blanks(Model1);
}

void frmDocument::set_the_router_number(int16_t& n) {
    const Factory_Keeper keeper{*this};
    Record.Device_Number = n;
    if (Record.Model != "3550" && Record.Model != "2950") return;
    const int k = Record.Interface_Count + 1;
    // A switch whose ports fill the interface table still gets its VLAN 1
    // interface: the table grows for it.
    if (k > Record.Interfaces.last() && Record.Interface_Count >= 0) Record.Interfaces.redim(k);
    Interface_Record* vlan = Record.Interfaces.find(k);
    if (vlan == nullptr) {
        // Every interface slot holds a port: there is no room for "Vlan 1".
        strovan_log::log_failure("set the router number", "frmDocument", 9, "Subscript out of range");
        return;
    }
    Record.Logical_Interface_Count = 1;
    vlan->Interface_Name = "Vlan 1";
    vlan->Encapsulation = "ARPA";
    vlan->Layer2_Type = "ETHERNET";
    vlan->Interface_Number = std::to_string(k);
    vlan->Media = "ETHERNET";
    vlan->Is_Subinterface = kFalse;
    vlan->Cable_Connected = kTrue;
    vlan->Status = "down";
    vlan->Line_Protocol = "down";
    vlan->Shutdown = kTrue;
    Record.Switch_Settings.Vtp_Domain = "bigdomain";
    if (const Interface_Record* first = Record.Interfaces.find(1); first && !first->Mac_Address.empty()) {
        vlan->Mac_Address = mac_minus_one(first->Mac_Address);
    }
    vlan->Position = 1;
    for (int j = 1; j <= Record.Interface_Count; ++j) {
        if (Interface_Record* port = Record.Interfaces.find(j)) port->Position = static_cast<int16_t>(j + 1);
    }
}

void frmDocument::set_device_type(std::string& the_type) {
    const Factory_Keeper keeper{*this};
    if (the_type == "Switch3500") the_type = "Switch3550";
    Record.Device_Type = the_type;
    Set_Screen(line_breaks(29));
    const std::string& type = Record.Device_Type;

    if (type == "pc") {
        if (Interface_Record* first = Record.Interfaces.find(1)) first->Shutdown = kFalse;
        Record.Hostname = "C:";
        Station_Colours = true;
        if (listener_) listener_->appearance_changed();
        output_text(line_breaks(17) + "Tesselt TOSS 5.0" + kCrLf +
                    "Simulated workstation of the Tesselt network simulator" + kCrLf +
                    "Use the command help to get started" + line_breaks(2) + "Press Enter to begin");
        Pc_Config_Record& ip = Record.Pc_Ip_Config;
        if (ip.Ip_Address.empty()) ip.Ip_Address = "172.16.1.2";
        if (ip.Subnet_Mask.empty()) ip.Subnet_Mask = "255.255.255.0";
        if (ip.Default_Gateway.empty()) ip.Default_Gateway = "172.16.1.1";
        return;
    }

    if (type == "Switch1900" || type == "Switch2900" || type == "Switch3550") {
        Record.Hostname = type == "Switch1900" ? "" : "Switch";
        Switch_Settings& sw = Record.Switch_Settings;
        sw.Management_Vlan = 1;
        sw.Name_Server_1 = "0.0.0.0";
        sw.Name_Server_2 = "0.0.0.0";
        sw.Vtp_Mode = "Server";
        Record.Stp_Root_Priority = "32768";
        Set_Screen(line_breaks(47) + "     CLI session with the switch is open." + kCrLf +
                   "     To end the CLI session, enter [Exit]." + line_breaks(4));
        if (type != "Switch1900") sw.Vtp_Domain = "bigdomain";
        return;
    }

    if (type == "Switch5000") {
        Record.Hostname = "Console";
        Record.Cli_Mode = 26;
        Record.Prompt_Suffix = global::prompt_suffix_for(26);
        Record.Password_State = 1;
        Record.Enable_Password.clear();
        Record.Enable_Secret.clear();
        Switch_Settings& sw = Record.Switch_Settings;
        sw.Management_Vlan = 1;
        sw.Management_Address = "0.0.0.0";
        sw.Default_Gateway = "0.0.0.0";
        sw.Broadcast_Address = "0.0.0.0";
        sw.Management_Netmask = "0.0.0.0";
        sw.Vtp_Mode = "Server";
        sw.Sc0_Up = kTrue;
        sw.Sl0_Address = "0.0.0.0";
        sw.Sl0_Destination = "0.0.0.0";
        Record.Stp_Root_Priority = "32768";
        Set_Input_Line("Enter Password:");
        const platform::DateTime now = state_.Clock.now();
        Set_Screen(line_breaks(47) + "Tesselt Operating Simulation System " + short_date(now) + "   " +
                   long_time(now) + line_breaks(2));
        return;
    }

    Set_Screen(line_breaks(47) + "Press Enter to Start" + line_breaks(2));
    if (text::right(state_.Topology_File, 8) == "lab6.top") Record.Startup_Config = std::string(16, ' ');
}

void frmDocument::Make_Active_Router() { state_.Current_Device_Record() = Record; }

void frmDocument::Make_Router_Active() { Record = state_.Current_Device_Record(); }

// ---- Line preparation ----------------------------------------------------------------

void frmDocument::Prepare_to_Parse(std::string& line) {
    console::Prepare_to_Parse(line, Record.Device_Type, Record.Cli_Mode, Saved_Acl_Number,
                              state_.Current_Command_Context, Command_Parser());
}

// ---- Timers ------------------------------------------------------------------------

void frmDocument::start_timers() {
    stop_timers();
    timer_5second_ = state_.Timers.start(kTimer5SecondInterval, [this] { Timer5Second_Timer(); });
    timer_cdp_ = state_.Timers.start(kTimerCdpInterval, [this] { TimerCDP_Timer(); });
    timer_layer2_ = state_.Timers.start(kTimerLayer2Interval, [this] { TimerLayer2_Timer(); });
    timer_line_ = state_.Timers.start(kTimerLineInterval, [this] { TimerLine_Timer(); });
}

void frmDocument::stop_timers() {
    for (int* id : {&timer_5second_, &timer_cdp_, &timer_layer2_, &timer_line_}) {
        if (*id != 0) state_.Timers.stop(*id);
        *id = 0;
    }
}

namespace {
// A handler that waits lets other timers run; its own tick may not start it
// again meanwhile.
struct Reentry_Guard {
    explicit Reentry_Guard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~Reentry_Guard() {
        if (entered_) busy_ = false;
    }
    bool entered() const { return entered_; }
    bool& busy_;
    bool entered_;
};
}  // namespace

void frmDocument::Timer5Second_Timer() {
    Reentry_Guard guard(in_timer_5second_);
    if (!guard.entered()) return;
    state_.network().Timer5Second_Work(*this);
}

void frmDocument::TimerCDP_Timer() {
    Reentry_Guard guard(in_timer_cdp_);
    if (!guard.entered()) return;
    state_.network().TimerCDP_Work(*this);
}

void frmDocument::TimerLayer2_Timer() {
    Reentry_Guard guard(in_timer_layer2_);
    if (!guard.entered()) return;
    state_.network().TimerLayer2_Work(*this);
}

void frmDocument::TimerLine_Timer() {
    Reentry_Guard guard(in_timer_line_);
    if (!guard.entered()) return;
    state_.network().TimerLine_Work(*this);
}
