#include "simulator/network/telnet_sessions.h"

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

bool list_full(const Device_Record& device) { return device.Open_Telnet_Count >= Device_Record::kMaxOpenTelnetSessions; }

void add_session(Device_Record& device, const std::string& address, const std::string& host_name,
                 const std::string& source_address, int16_t peer, bool incoming) {
    if (list_full(device)) return;
    ++device.Open_Telnet_Count;
    Telnet_Session_Entry& entry = device.Open_Telnet_Sessions[device.Open_Telnet_Count];
    entry = Telnet_Session_Entry{host_name, device.Open_Telnet_Count, address, source_address, peer,
                                 incoming ? kTrue : kFalse};
}

// The entry of the session with that peer leaves the list (the last such
// entry; the last entry when none has that peer); the others are renumbered.
void remove_session_with(Device_Record& device, int16_t peer) {
    const int count = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    if (count <= 0) return;
    int found = count;
    for (int k = count; k >= 1; --k) {
        if (device.Open_Telnet_Sessions[k].Peer_Device == peer) {
            found = k;
            break;
        }
    }
    for (int k = found; k < count; ++k) {
        device.Open_Telnet_Sessions[k] = device.Open_Telnet_Sessions[k + 1];
        device.Open_Telnet_Sessions[k].Session_Number = static_cast<int16_t>(k);
    }
    device.Open_Telnet_Sessions[count] = Telnet_Session_Entry{};
    device.Open_Telnet_Count = static_cast<int16_t>(count - 1);
}

// The entry at that place leaves the list; the ones after it move up and
// take their place as their number.
void remove_at(Device_Record& device, int place) {
    const int count = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    if (place < 1 || place > count) return;
    for (int k = place; k < count; ++k) {
        device.Open_Telnet_Sessions[k] = device.Open_Telnet_Sessions[k + 1];
        device.Open_Telnet_Sessions[k].Session_Number = static_cast<int16_t>(k);
    }
    device.Open_Telnet_Sessions[count] = Telnet_Session_Entry{};
    device.Open_Telnet_Count = static_cast<int16_t>(count - 1);
}

// How many of the device's entries are of sessions with that peer, in one
// direction.
int sessions_with(const Device_Record& device, int16_t peer, bool incoming) {
    const int count = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    int found = 0;
    for (int k = 1; k <= count; ++k) {
        const Telnet_Session_Entry& entry = device.Open_Telnet_Sessions[k];
        if (entry.Peer_Device == peer && (entry.Incoming == kTrue) == incoming) ++found;
    }
    return found;
}

// The target's lines held by sessions their originator no longer has (it
// was reloaded, say): no one can take them up or end them, so they hold
// none of the target's lines.
void drop_unreachable_lines(Strovan_State& state, Device_Record& target) {
    for (int k = std::min<int>(target.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions); k >= 1; --k) {
        const Telnet_Session_Entry& entry = target.Open_Telnet_Sessions[k];
        const int16_t peer = entry.Peer_Device;
        if (entry.Incoming != kTrue || peer == target.Telnet_Originator) continue;
        const frmDocument* originator = state.Device_Form(peer);
        const int opened = originator == nullptr ? 0 : sessions_with(originator->Record, target.Device_Number, false);
        if (sessions_with(target, peer, true) > opened) remove_at(target, k);
    }
}

void Start_Telnet_Session(frmDocument& target, int16_t originator_number) {
    // A session starts at a live prompt, even where the device's own console
    // was logged out and waits for Return.
    if (target.Record.Console_State == "WAITING-FOR-A-RETURN") target.Record.Console_State.clear();
    target.Record.Cli_Mode = global::Mode_User;
    target.Record.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
    target.Record.Telnet_Originator = originator_number;
}

void End_Telnet_Session(frmDocument& window) {
    window.Record.Telnet_Target = 0;
    window.Record.Telnet_Originator = 0;
}

}  // namespace

void Telnet_Session_Links::Finish_Telnet(frmDocument& originator) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    const Packet_Record& reply = state.Current_Packet();
    const int16_t target_number = reply.Telnet_Info.Target_Device;
    frmDocument* target = state.Linked_Form(target_number, "Finish Telnet");
    if (target == nullptr) return;
    drop_unreachable_lines(state, target->Record);
    if (list_full(device) || list_full(target->Record)) {
        // Nothing is overwritten: the attempt is refused instead.
        device.Output_Text = kCrLf + "% Too many telnet sessions are open";
        device.Output_Ready = kTrue;
        return;
    }

    device.Telnet_Login.Banner = reply.Telnet_Info.Telnet_Banner;
    device.Telnet_Login.Target_Password.clear();
    device.Telnet_Login.Target_Device = target_number;
    device.Telnet_Login.Target_Hostname = reply.Telnet_Info.Target_Hostname;

    originator.output_text(std::string() + [] {
        std::string breaks;
        for (int k = 0; k < 14; ++k) breaks += kCrLf;
        return breaks;
    }() + device.Telnet_Login.Banner + kCrLf);
    device.Console_State = "TELNET-PASSWORD";
    originator.Set_Input_Line("Password:");
    device.Output_Text.clear();
    device.Output_Ready = kFalse;

    const std::string address = state.Current_Command_Context.Command_Words[2];
    const std::string source_address = reply.Destination_IP;
    add_session(device, address, device.Telnet_Login.Target_Hostname, source_address, target_number, false);
    add_session(target->Record, address, device.Telnet_Login.Target_Hostname, source_address, device.Device_Number,
                true);
}

void Telnet_Session_Links::Check_Telnet_Password(frmDocument& originator) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    const int16_t target_number = device.Telnet_Login.Target_Device;
    frmDocument* target = state.Linked_Form(target_number, "Check Telnet Password");
    const bool accepted = target != nullptr && !target->Record.Vty_Password.empty() &&
                          originator.Command_Line == target->Record.Vty_Password;
    if (!accepted) {
        device.Console_State.clear();
        remove_session_with(device, target_number);
        if (target != nullptr) remove_session_with(target->Record, device.Device_Number);
        originator.Set_Input_Line(originator.Prompt());
        return;
    }

    originator.Set_Input_Line(device.Telnet_Login.Target_Hostname + ">");
    device.Own_Hostname = device.Hostname;
    device.Hostname = device.Telnet_Login.Target_Hostname;
    save_mode(originator);
    device.Cli_Mode = global::Mode_User;
    device.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
    Start_Telnet_Session(*target, device.Device_Number);
    device.Telnet_Target = target_number;
    if (state.Current_Telnet_Slot > 0) {
        // One line each, as the texts were written to be read.
        originator.output_text(kCrLf + "You have successfully established a telnet session." + kCrLf +
                               "We have chosen not to support telnet configuration in this simulation.  You " + kCrLf +
                               "can now type control-shift-6-x to go back to the router that " + kCrLf +
                               "you originated the session from.  There you can" + kCrLf +
                               "do a show sessions to view your active telnet sessions." + kCrLf);
    }
}

void Telnet_Session_Links::Suspend_Telnet_Session(frmDocument& originator) {
    Device_Record& device = originator.Record;
    if (frmDocument* target = originator.State().Linked_Form(device.Telnet_Target, "Suspend Telnet Session")) {
        End_Telnet_Session(*target);
    }
    End_Telnet_Session(originator);
    restore_own_console(originator);
}

void Telnet_Session_Links::Return_To_Telnet_Session(frmDocument& originator, std::string& session_number) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    if (session_number.empty() || !text::is_numeric(session_number)) return;
    if (device.Telnet_Originator != 0) {
        // Taking a session up from a device that is itself a target could
        // close a circle of sessions.
        originator.output_text(kCrLf + "% Cannot resume a session from inside a telnet session");
        return;
    }
    const int count = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    const int number = session_number.size() == 1 ? session_number[0] - '0' : 0;
    frmDocument* target = nullptr;
    if (number >= 1 && number <= count) {
        target = state.Device_Form(device.Open_Telnet_Sessions[number].Peer_Device, "Return To Telnet Session");
    }
    if (target == nullptr || target == &originator) {
        originator.output_text(kCrLf + "sorry there is not a telnet session " + session_number);
        return;
    }
    const Telnet_Session_Entry entry = device.Open_Telnet_Sessions[number];
    originator.output_text(kCrLf + "Resuming connection " + session_number + " to " + entry.Address + kCrLf);
    device.Own_Hostname = device.Hostname;
    // The target may have been renamed since the session opened: its
    // prompt is shown as it stands.
    device.Hostname = target->Record.Hostname;
    device.Telnet_Target = entry.Peer_Device;
    Device_Record& working = state.Current_Device_Record();
    if (working.Device_Number == device.Device_Number) {
        working.Own_Hostname = device.Own_Hostname;
        working.Hostname = device.Hostname;
        working.Telnet_Target = device.Telnet_Target;
    }
    save_mode(originator);
    Start_Telnet_Session(*target, device.Device_Number);
    // While the session lasts this console shows the target's prompt, as
    // after the password.
    device.Cli_Mode = target->Record.Cli_Mode;
    device.Prompt_Suffix = target->Record.Prompt_Suffix;
    // The prompt the target answers in, and what was typed there before the
    // session was left: it runs on the next Enter, so it is shown.
    const int16_t slot = state.Current_Telnet_Slot;
    const bool client_slot = state.Telnet_Slot_Count > 0 && slot > 0 && slot <= Strovan_State::kLastTelnetSlot;
    const std::string pending = target->Pending_Line(client_slot ? slot : int16_t{0});
    target->Set_Input_Line(target->Prompt() + pending);
    originator.Set_Input_Line(target->Prompt() + pending);
    device.Output_Text.clear();
    device.Output_Ready = kFalse;
}

void Telnet_Session_Links::Close_Originator_Session(frmDocument& originator) {
    Device_Record& device = originator.Record;
    remove_session_with(device, device.Telnet_Target);
    End_Telnet_Session(originator);
    if (auto* links = dynamic_cast<Telnet_Session_Links*>(&originator.State().telnet_links())) {
        links->restore_own_console(originator);
    } else {
        device.Hostname = device.Own_Hostname.empty() ? std::string("Router") : device.Own_Hostname;
        device.Console_State.clear();
        originator.Command_Line.clear();
        originator.Set_Input_Line(originator.Prompt());
    }
    // The key that closed the session was the target's: the originator's
    // client gets its prompt back here, not from the target's redraw.
    if (originator.State().Current_Telnet_Slot > 0) originator.Update_Telnet_Line(kCrLf + originator.Prompt());
}

void Telnet_Session_Links::save_mode(frmDocument& originator) {
    saved_modes_[originator.Record.Device_Number] = {originator.Record.Cli_Mode, originator.Record.Prompt_Suffix};
}

void Telnet_Session_Links::restore_own_console(frmDocument& originator) {
    Device_Record& device = originator.Record;
    device.Hostname = device.Own_Hostname.empty() ? std::string("Router") : device.Own_Hostname;
    if (auto saved = saved_modes_.find(device.Device_Number); saved != saved_modes_.end()) {
        // The name was kept when the session started: a 1900-style switch
        // without a name has an empty one, and its prompt is "#" again.
        device.Hostname = device.Own_Hostname;
        device.Cli_Mode = saved->second.first;
        device.Prompt_Suffix = saved->second.second;
        saved_modes_.erase(saved);
    }
    device.Console_State.clear();
    originator.Command_Line.clear();
    originator.Set_Input_Line(originator.Prompt());
}

}  // namespace network
