#include "simulator/network/telnet_sessions.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

using Session_Table = platform::FixedTable<Telnet_Session_Entry, Device_Record::kMaxOpenTelnetSessions>;

bool list_full(int16_t count) { return count >= Device_Record::kMaxOpenTelnetSessions; }

void add_session(Session_Table& table, int16_t& count, const std::string& address, const std::string& host_name,
                 const std::string& source_address, int16_t peer, int16_t id) {
    if (list_full(count)) return;
    ++count;
    table[count] = Telnet_Session_Entry{host_name, count, address, source_address, peer, id};
}

// The entry of that session leaves the list and the others are renumbered.
// Without an identity it is the last one with that peer (the last entry
// when none has it); a session with an identity the list no longer holds
// takes nothing with it.
int remove_session_with(Session_Table& table, int16_t& count_field, int16_t peer, int16_t id) {
    const int count = std::min<int>(count_field, Device_Record::kMaxOpenTelnetSessions);
    if (count <= 0) return 0;
    int found = id == 0 ? count : 0;
    for (int k = count; k >= 1; --k) {
        if (table[k].Peer_Device == peer && (id == 0 || table[k].Session_Id == id)) {
            found = k;
            break;
        }
    }
    if (found == 0) return 0;
    for (int k = found; k < count; ++k) {
        table[k] = table[k + 1];
        table[k].Session_Number = static_cast<int16_t>(k);
    }
    table[count] = Telnet_Session_Entry{};
    count_field = static_cast<int16_t>(count - 1);
    return found;
}

void remove_outgoing(Device_Record& device, int16_t peer, int16_t id) {
    const int removed = remove_session_with(device.Open_Telnet_Sessions, device.Open_Telnet_Count, peer, id);
    if (removed > 0) Telnet_Session_Removed(device, removed);
}

// The session waiting for its password is the one the list gained last.
int16_t pending_login_id(const Device_Record& device) {
    const int pending = std::clamp<int>(device.Open_Telnet_Count, 0, Device_Record::kMaxOpenTelnetSessions);
    return pending > 0 ? device.Open_Telnet_Sessions[pending].Session_Id : int16_t{0};
}

void remove_incoming(Device_Record& device, int16_t peer, int16_t id) {
    remove_session_with(device.Incoming_Telnet_Sessions, device.Incoming_Telnet_Count, peer, id);
}

// Whether the table lists that session with that peer.
bool lists_session(const Session_Table& table, int16_t count_field, int16_t peer, int16_t id) {
    const int count = std::min<int>(count_field, Device_Record::kMaxOpenTelnetSessions);
    for (int k = 1; k <= count; ++k) {
        if (table[k].Peer_Device == peer && table[k].Session_Id == id) return true;
    }
    return false;
}

// The target's lines held by sessions their originator no longer has (it
// was reloaded, say): no one can take them up or end them, so they hold
// none of the target's lines.
void drop_unreachable_lines(Strovan_State& state, frmDocument& target) {
    Device_Record& record = target.Record;
    std::vector<Vty_Line> lost;
    const int count = std::min<int>(record.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = 1; k <= count; ++k) {
        const Vty_Line line{record.Incoming_Telnet_Sessions[k].Peer_Device, record.Incoming_Telnet_Sessions[k].Session_Id};
        if (line == target.Active_Line()) continue;
        const frmDocument* originator = state.Device_Form(line.Originator);
        if (originator == nullptr || !lists_session(originator->Record.Open_Telnet_Sessions,
                                                    originator->Record.Open_Telnet_Count, record.Device_Number,
                                                    line.Session))
            lost.push_back(line);
    }
    for (const Vty_Line& line : lost) {
        remove_incoming(record, line.Originator, line.Session);
        target.Close_Vty_Line(line);
    }
}

// The session gets a line of its own at the target, in user mode: whoever
// works at the target's console keeps their mode and line.
void Start_Telnet_Session(frmDocument& target, Vty_Line line) { target.Open_Vty_Line(line); }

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
    drop_unreachable_lines(state, *target);
    if (list_full(device.Open_Telnet_Count) || list_full(target->Record.Incoming_Telnet_Count)) {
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
    originator.Question_Asker = state.Current_Telnet_Slot;
    originator.Set_Input_Line("Password:");
    device.Output_Text.clear();
    device.Output_Ready = kFalse;

    const std::string address = state.Current_Command_Context.Command_Words[2];
    const std::string source_address = reply.Destination_IP;
    // The target lists the address its session came from: behind address
    // translation, the translated one.
    const std::string seen_address =
        reply.Telnet_Info.Caller_Address.empty() ? source_address : reply.Telnet_Info.Caller_Address;
    const int16_t id = Free_Telnet_Session_Id(device);
    add_session(device.Open_Telnet_Sessions, device.Open_Telnet_Count, address, device.Telnet_Login.Target_Hostname,
                source_address, target_number, id);
    add_session(target->Record.Incoming_Telnet_Sessions, target->Record.Incoming_Telnet_Count, address,
                device.Telnet_Login.Target_Hostname, seen_address, device.Device_Number, id);
}

void Telnet_Session_Links::Abandon_Telnet_Login(frmDocument& originator) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    const int16_t target_number = device.Telnet_Login.Target_Device;
    frmDocument* target = state.Linked_Form(target_number, "Check Telnet Password");
    const int16_t id = pending_login_id(device);
    device.Console_State.clear();
    remove_outgoing(device, target_number, id);
    if (target != nullptr) remove_incoming(target->Record, device.Device_Number, id);
    originator.Set_Input_Line(originator.Prompt());
}

void Telnet_Session_Links::Check_Telnet_Password(frmDocument& originator) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    const int16_t target_number = device.Telnet_Login.Target_Device;
    frmDocument* target = state.Linked_Form(target_number, "Check Telnet Password");
    const bool accepted = target != nullptr && !target->Record.Vty_Password.empty() &&
                          originator.Command_Line == target->Record.Vty_Password;
    if (!accepted) {
        Abandon_Telnet_Login(originator);
        return;
    }
    const int16_t id = pending_login_id(device);

    originator.Set_Input_Line(device.Telnet_Login.Target_Hostname + ">");
    device.Own_Hostname = device.Hostname;
    originator.Session_Hostname = device.Telnet_Login.Target_Hostname;
    save_mode(originator);
    device.Cli_Mode = global::Mode_User;
    device.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
    Start_Telnet_Session(*target, {device.Device_Number, id});
    device.Telnet_Target = target_number;
    device.Recent_Telnet_Session = device.Open_Telnet_Count;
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
    // The session's line at the target waits for "resume"; the target's
    // own console is not touched.
    End_Telnet_Session(originator);
    restore_own_console(originator);
}

void Telnet_Session_Links::Return_To_Telnet_Session(frmDocument& originator, std::string& session_number) {
    Strovan_State& state = originator.State();
    Device_Record& device = originator.Record;
    // The line of a session into this device has no sessions of its own
    // (taking up the console's could close a circle of sessions).
    const int count = Line_Telnet_Count(device);
    if (session_number.empty()) {
        if (count == 0) {
            originator.output_text(kCrLf + "% No connection to resume");
            return;
        }
        session_number = std::to_string(Recent_Telnet_Session(device));
    }
    if (!text::is_numeric(session_number)) return;
    const int number = session_number.size() == 1 ? session_number[0] - '0' : 0;
    frmDocument* target = nullptr;
    if (number >= 1 && number <= count) {
        target = state.Device_Form(device.Open_Telnet_Sessions[number].Peer_Device, "Return To Telnet Session");
    }
    if (target == nullptr) {
        originator.output_text(kCrLf + "sorry there is not a telnet session " + session_number);
        return;
    }
    const Telnet_Session_Entry entry = device.Open_Telnet_Sessions[number];
    device.Recent_Telnet_Session = static_cast<int16_t>(number);
    originator.output_text(kCrLf + "Resuming connection " + session_number + " to " + entry.Address + kCrLf);
    device.Own_Hostname = device.Hostname;
    // The target may have been renamed since the session opened: its
    // prompt is shown as it stands.
    originator.Session_Hostname = target->Record.Hostname;
    device.Telnet_Target = entry.Peer_Device;
    Device_Record& working = state.Current_Device_Record();
    if (working.Device_Number == device.Device_Number) {
        working.Own_Hostname = device.Own_Hostname;
        working.Telnet_Target = device.Telnet_Target;
    }
    save_mode(originator);
    // The session's line at the target is taken up as it was left: while
    // the session lasts this console shows that line's prompt (its mode, as
    // after the password), and what was typed there before the session was
    // left runs on the next Enter, so it is shown. A line the target no
    // longer holds starts afresh in user mode.
    const int16_t slot = state.Current_Telnet_Slot;
    const bool client_slot = state.Telnet_Slot_Count > 0 && slot > 0 && slot <= Strovan_State::kLastTelnetSlot;
    // Read while the line is in place and set once this console's own line
    // is back (a session into the device itself shares its window).
    std::string shown;
    std::size_t prompt_length = 0;
    int16_t line_mode = global::Mode_User;
    std::string line_suffix = ">";
    const auto take_up = [&] {
        line_mode = target->Record.Cli_Mode;
        line_suffix = target->Record.Prompt_Suffix;
        const Device_Record& line = target->Record;
        if (line.Console_State.empty() && line.Password_State <= 0 && line.Paused != kTrue) {
            prompt_length = target->Prompt().size();
            shown = target->Prompt() + target->Pending_Line(client_slot ? slot : int16_t{0});
            target->Set_Input_Line(shown);
        } else {
            // A line waiting at a question (a password, a confirmation, a
            // pause) shows that question again, as it stood.
            shown = target->txtin().Text;
        }
    };
    const Vty_Line line{device.Device_Number, entry.Session_Id};
    if (!target->On_Vty_Line(line, take_up)) {
        Start_Telnet_Session(*target, line);
        target->On_Vty_Line(line, take_up);
    }
    device.Cli_Mode = line_mode;
    device.Prompt_Suffix = line_suffix;
    originator.Update_Txtin_for_TElnet(shown, prompt_length, 0);
    device.Output_Text.clear();
    device.Output_Ready = kFalse;
}

void Telnet_Session_Links::Close_Originator_Session(frmDocument& originator) {
    Device_Record& device = originator.Record;
    remove_outgoing(device, device.Telnet_Target, Active_Telnet_Session_Id(device));
    End_Telnet_Session(originator);
    if (auto* links = dynamic_cast<Telnet_Session_Links*>(&originator.State().telnet_links())) {
        links->restore_own_console(originator);
    } else {
        device.Console_State.clear();
        originator.Command_Line.clear();
        originator.Set_Input_Line(originator.Prompt());
    }
    // The key that closed the session was the target's: the originator's
    // client gets its prompt back here, not from the target's redraw.
    Strovan_State& state = originator.State();
    const int16_t slot = state.Current_Telnet_Slot;
    if (slot > 0 && slot <= Strovan_State::kLastTelnetSlot &&
        text::to_i16(state.Telnet_Sessions[slot].Bound_Device).value_or(0) == device.Device_Number)
        originator.Update_Telnet_Line(kCrLf + originator.Prompt());
}

void Telnet_Session_Links::End_Sessions_For_Reload(frmDocument& device) {
    Strovan_State& state = device.State();
    Device_Record& record = device.Record;
    const int16_t own_number = record.Device_Number;

    // Sessions into the device: each originator sees the session close and
    // gets its own prompt back; a suspended one just loses its entry.
    const int incoming = std::min<int>(record.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    std::vector<std::pair<Vty_Line, std::string>> sessions;
    for (int k = 1; k <= incoming; ++k) {
        const Telnet_Session_Entry& entry = record.Incoming_Telnet_Sessions[k];
        sessions.emplace_back(Vty_Line{entry.Peer_Device, entry.Session_Id}, entry.Address);
    }
    for (const Vty_Line& line : device.Vty_Lines()) {
        if (std::none_of(sessions.begin(), sessions.end(), [&](const auto& s) { return s.first == line; }))
            sessions.emplace_back(line, std::string());
    }
    for (const auto& [line, address] : sessions) {
        device.Close_Vty_Line(line);
        frmDocument* originator = state.Device_Form(line.Originator, "End Sessions For Reload");
        if (originator == nullptr || originator == &device) continue;
        Device_Record& peer = originator->Record;
        if (peer.Telnet_Target == own_number && Active_Telnet_Session_Id(peer) == line.Session) {
            originator->output_text(kCrLf + "[Connection to " + address + " closed by foreign host]" + kCrLf);
            Close_Originator_Session(*originator);
            originator->Show_Input_Line_To_Clients();
        } else if (line.Session != 0) {
            remove_outgoing(peer, own_number, line.Session);
        }
    }
    record.Incoming_Telnet_Sessions = Session_Table{};
    record.Incoming_Telnet_Count = 0;

    // Sessions the device opened: their lines at the targets go.
    const int outgoing = std::min<int>(record.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = 1; k <= outgoing; ++k) {
        const Telnet_Session_Entry& entry = record.Open_Telnet_Sessions[k];
        frmDocument* target = state.Device_Form(entry.Peer_Device, "End Sessions For Reload");
        if (target == nullptr || target == &device) continue;
        remove_incoming(target->Record, own_number, entry.Session_Id);
        target->Close_Vty_Line({own_number, entry.Session_Id});
    }
}

void Telnet_Session_Links::save_mode(frmDocument& originator) {
    saved_modes_[originator.Record.Device_Number] = {originator.Record.Cli_Mode, originator.Record.Prompt_Suffix};
}

void Telnet_Session_Links::restore_own_console(frmDocument& originator) {
    Device_Record& device = originator.Record;
    originator.Session_Hostname.clear();
    if (auto saved = saved_modes_.find(device.Device_Number); saved != saved_modes_.end()) {
        device.Cli_Mode = saved->second.first;
        device.Prompt_Suffix = saved->second.second;
        saved_modes_.erase(saved);
    }
    device.Console_State.clear();
    originator.Command_Line.clear();
    originator.Set_Input_Line(originator.Prompt());
}

}  // namespace network
