// The lines of a device console: its own console and the sessions other
// devices opened into it. A key of a session runs with that session's line
// in the record and the console fields, and the console's line waits aside,
// so typing in a session never changes what anyone at the console sees or
// is typing, and the other way round.

#include <algorithm>
#include <utility>

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"

// Keeps one line live in the record and window fields, and the other lines in vty_lines_ or a
// local. active_line_ names the live one, and a default Vty_Line stands for the console. While a
// session is live, its own map entry holds the console's line, so code that needs the session's
// state must read the live fields instead. The callers that run work on a line remember
// active_line_, select the line, run the work and select the old line again. A zero
// Telnet_Originator marks a session's line as closed.
void frmDocument::swap_line(Line_State& line) {
    // The host name is configuration, shared by every line.
    std::swap(Record.Cli_Mode, line.Cli_Mode);
    std::swap(Record.Prompt_Suffix, line.Prompt_Suffix);
    std::swap(Record.Console_State, line.Console_State);
    std::swap(Record.Password_State, line.Password_State);
    std::swap(Record.Password_Attempts, line.Password_Attempts);
    std::swap(Record.Paused, line.Paused);
    std::swap(Record.Pending_Output, line.Pending_Output);
    std::swap(Record.Current_Interface, line.Current_Interface);
    std::swap(Record.Current_Interface_Name, line.Current_Interface_Name);
    std::swap(Record.Current_Interface_Kind, line.Current_Interface_Kind);
    std::swap(Record.Current_Interface_Number, line.Current_Interface_Number);
    std::swap(Record.Interface_Range_Count, line.Interface_Range_Count);
    std::swap(Record.Current_Dhcp_Pool, line.Current_Dhcp_Pool);
    std::swap(Record.Current_Route_Map, line.Current_Route_Map);
    std::swap(Record.Current_Route_Map_Entry, line.Current_Route_Map_Entry);
    std::swap(Record.Acl_Mode_List, line.Acl_Mode_List);
    std::swap(Record.Banner_Delimiter, line.Banner_Delimiter);
    std::swap(Record.Help_Marker, line.Help_Marker);
    std::swap(Record.Output_Text, line.Output_Text);
    std::swap(Record.Output_Ready, line.Output_Ready);
    std::swap(Record.Telnet_Target, line.Telnet_Target);
    std::swap(Record.Telnet_Originator, line.Telnet_Originator);
    std::swap(Record.History, line.History);

    // From here on the fields belong to the window, not the record. A field of a line that is not
    // swapped here would be shared by the console and every session.
    std::swap(Command_Line, line.Command_Line);
    std::swap(Cursor_Offset, line.Cursor_Offset);
    std::swap(Last_Key, line.Last_Key);
    std::swap(Mirror_Held, line.Mirror_Held);
    std::swap(Telnet_Escape_Armed, line.Telnet_Escape_Armed);
    std::swap(Session_Hostname, line.Session_Hostname);
    std::swap(Banner_Line, line.Banner_Line);
    std::swap(Typed_Text, line.Typed_Text);
    std::swap(Reload_Answer, line.Reload_Answer);
    std::swap(Question_Asker, line.Question_Asker);
    std::swap(Cat_Password_Step, line.Cat_Password_Step);
    std::swap(Cat_New_Password, line.Cat_New_Password);
    std::swap(Ping_Question, line.Ping_Question);
    std::swap(Ping_Answer, line.Ping_Answer);
    std::swap(Ping_Target, line.Ping_Target);
    std::swap(Ping_Parameters, line.Ping_Parameters);
    std::swap(txtin_, line.Input);
    std::swap(typed_lines_, line.Typed_Lines);
    std::swap(typed_carets_, line.Typed_Carets);
}

// Goes from one session to another by way of the console. From A to B, the first swap returns A to
// its entry and the console's line to the fields, and the second parks the console's line in B's
// entry. One direct swap with B would leave the console's line in A's entry and A's in B's.
void frmDocument::select_line(Vty_Line line) {
    if (line == active_line_) return;
    const Vty_Line console;
    if (active_line_ != console) {
        auto active = vty_lines_.find(active_line_);
        if (active != vty_lines_.end()) swap_line(active->second);
        active_line_ = console;
    }
    if (line == console) return;
    auto found = vty_lines_.find(line);
    // An unknown line leaves the console live, so a caller that must not touch the console has to
    // check active_line_ afterwards.
    if (found == vty_lines_.end()) return;
    swap_line(found->second);
    active_line_ = line;
}

void frmDocument::drop_closed_lines() {
    std::erase_if(vty_lines_, [this](const auto& entry) {
        // The live session's entry is spared whatever it holds: the console's line is parked there
        // and would be lost with it.
        return entry.first != active_line_ && entry.second.Telnet_Originator == 0;
    });
}

void frmDocument::Open_Vty_Line(Vty_Line line) {
    if (line.Originator == 0) return;
    // Reopening the live session first brings the console's line back from the entry, which is
    // overwritten below.
    if (active_line_ == line) select_line({});
    Line_State fresh;
    fresh.Prompt_Suffix = ">";
    fresh.Cli_Mode = 2;
    fresh.Telnet_Originator = line.Originator;
    fresh.History.History_Size = Record.History.History_Size;
    vty_lines_[line] = std::move(fresh);
}

// Erases a waiting line at once. For the live one only the zero is set; it reaches the map entry
// when the session is swapped out, and drop_closed_lines then finds it.
void frmDocument::Close_Vty_Line(Vty_Line line) {
    if (active_line_ == line) {
        // Its key is still running: the line goes once the key is done.
        Record.Telnet_Originator = 0;
        return;
    }
    vty_lines_.erase(line);
}

std::vector<Vty_Line> frmDocument::Vty_Lines() const {
    std::vector<Vty_Line> out;
    for (const auto& [key, line] : vty_lines_) {
        // For the live session the entry holds the console's originator, so its own is read from
        // the record.
        const int16_t live = key == active_line_ ? Record.Telnet_Originator : line.Telnet_Originator;
        if (live != 0) out.push_back(key);
    }
    return out;
}

std::vector<int16_t> frmDocument::Vty_Originators() const {
    std::vector<int16_t> out;
    for (const Vty_Line& line : Vty_Lines()) out.push_back(line.Originator);
    return out;
}

std::string frmDocument::Vty_Input_Line(Vty_Line line) const {
    // The console has no entry in the map, so asking for it gives an empty string, even while it
    // is live.
    if (line == active_line_ && line != Vty_Line{}) return txtin_.Text;
    auto found = vty_lines_.find(line);
    if (found == vty_lines_.end()) return {};
    return found->second.Input.Text;
}

void frmDocument::On_Console_Line(const std::function<void()>& work) {
    const Vty_Line was = active_line_;
    select_line({});
    work();
    // If the work closed the earlier session, its entry is gone and the console stays live.
    select_line(was);
}

// Returns false without running the work when the line is not open.
bool frmDocument::On_Vty_Line(Vty_Line line, const std::function<void()>& work) {
    if (line.Originator == 0) return false;
    if (line != active_line_) {
        auto found = vty_lines_.find(line);
        if (found == vty_lines_.end() || found->second.Telnet_Originator == 0) return false;
    } else if (Record.Telnet_Originator == 0) {
        return false;
    }
    const Vty_Line was = active_line_;
    select_line(line);
    work();
    select_line(was);
    return true;
}

void frmDocument::On_Replay_Line(const std::function<void()>& work) {
    const Vty_Line was = active_line_;
    select_line({});
    Line_State replay;
    replay.History.History_Size = Record.History.History_Size;
    // The console's line waits aside in its place meanwhile.
    swap_line(replay);
    const int16_t slot = state_.Current_Telnet_Slot;
    const int16_t pending_slot = pending_slot_;
    // With slot 0 nothing printed by the work counts as the current client's; client_slots can
    // still list the clients bound to this device.
    state_.Current_Telnet_Slot = 0;
    work();
    state_.Current_Telnet_Slot = slot;
    pending_slot_ = pending_slot;
    // The console's line must be back in the fields before a session is selected, or the replay's
    // line would be parked in its place.
    swap_line(replay);
    select_line(was);
}

void frmDocument::Vty_KeySTroke(Vty_Line line, int16_t& KeyAscii) {
    // A session taken up again finds its line; one that somehow has none
    // gets a fresh one rather than the console's.
    if (vty_lines_.find(line) == vty_lines_.end() || vty_lines_[line].Telnet_Originator == 0) {
        // When this session is already live, its entry holds the console's line, whose originator
        // can be zero, so the test above may pass for an open session. Opening it again would wipe
        // what it holds.
        if (active_line_ != line) Open_Vty_Line(line);
    }
    const Vty_Line was = active_line_;
    select_line(line);
    if (active_line_ != line) {
        // The key is swallowed, as it would otherwise be typed into the console's line.
        KeyAscii = 0;
        return;
    }
    PArse_KeySTroke(KeyAscii);
    select_line(was);
    // Runs after the swap back, because only then does a session closed by its own key have the
    // zero in its entry.
    drop_closed_lines();
    // The window shows its own console's line again.
    if (was == Vty_Line{}) notify_input();
}

void frmDocument::Console_KeySTroke(int16_t& KeyAscii) {
    const Vty_Line was = active_line_;
    // A session may be live when the console's key arrives; it is set aside for the key and taken
    // up again after it.
    select_line({});
    PArse_KeySTroke(KeyAscii);
    select_line(was);
}

void frmDocument::Console_Delete_Char() {
    const Vty_Line was = active_line_;
    select_line({});
    Handle_Delete_Char();
    select_line(was);
}
