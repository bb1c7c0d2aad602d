// Printing on a device console: "--MORE--" paging, handing the text to the
// window of the device that telnetted in, and mirroring to a real telnet
// client attached to the device.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/line_view.h"
#include "simulator/console/strovan_state.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kEsc = "\x1b";

std::string without_line_ends(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The screen's last line as the window shows it (CRs are not shown).
std::string last_screen_line(const std::string& screen) {
    const std::size_t line_feed = screen.rfind('\n');
    std::string line;
    for (std::size_t i = line_feed == std::string::npos ? 0 : line_feed + 1; i < screen.size(); ++i) {
        if (screen[i] != '\r') line += screen[i];
    }
    return line;
}

// Moves a terminal's caret, standing on the row below, to where the line
// ends on its last row (absolute columns: a lone CR would reach the client
// as CR NUL). A line that fills its last row to the
// edge leaves the caret waiting at the last column, as writing it did: that
// character is written again.
std::string caret_to_line_end(const std::string& line, int width) {
    if (line.empty() || width <= 0) return kEsc + "[1G";
    const std::size_t column = line.size() % static_cast<std::size_t>(width);
    if (column != 0) return kEsc + "[" + std::to_string(column + 1) + "G";
    return kEsc + "[" + std::to_string(width) + "G" + line.back();
}

// The number a session's Bound_Device names (leading zeros allowed), or
// nothing for a free slot or a client still at the device menu.
bool bound_device_number(const std::string& bound, int& number) {
    if (bound.empty()) return false;
    if (!text::is_numeric(bound)) return false;
    const auto value = text::to_i16(bound);
    if (!value) return false;
    number = *value;
    return true;
}

// Output of a session's line for the screen of the console it came from;
// a session into the device itself came from the device's own console line.
void print_at_originator(frmDocument& target, frmDocument& originator, const std::string& text) {
    if (&originator == &target) {
        target.On_Console_Line([&] { target.output_text(text); });
        return;
    }
    originator.output_text(text);
}

}  // namespace

void frmDocument::send_to_slot(int16_t slot, std::string_view text) {
    // A console that prints nothing (a configuration being replayed into it)
    // shows its client nothing either, not even the replayed lines.
    if (slot <= 0 || Output_Suppressed == -1) return;
    state_.telnet_server().Send_To_Slot(slot, text);
}

void frmDocument::output_text(std::string_view text_in) {
    if (Output_Suppressed == -1) return;
    strovan_log::Procedure procedure("Output Text", "frmDocument");
    // Our own copy: the caller may hand in a field of this window.
    std::string text(text_in);
    const bool window_only = Mirror_Held;
    Mirror_Held = false;
    // A text printed while a display waits at "--MORE--" (an interface's
    // state message, which ends without a line end) stands on lines of its
    // own: the display goes on below it at the start of a line.
    const bool display_waiting = Record.Paused == kTrue;
    if (display_waiting && !text.empty() && text.back() != '\n') text += kCrLf;

    // The first page ends with its last CR and the one character after it.
    const int lines = page_lines();
    int carriage_returns = 0;
    std::size_t page_length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') ++carriage_returns;
        if (carriage_returns == lines - 1) page_length = i + 1 + 2;
    }
    // A text that ends with its first page has nothing to wait for: a pause
    // there would only ask for one more key. A console telnetted into
    // another shows that device's pages as they come: the keys answer the
    // target's pause, not this one.
    // Nor does a text printed while a display waits: a pause of its own
    // would take the place of the rest of that display.
    const bool paged = carriage_returns >= lines && page_length < text.size() && Record.Telnet_Target == 0 &&
                       !display_waiting;

    frmDocument* originator = nullptr;
    if (Record.Telnet_Originator != 0) {
        originator = state_.Linked_Form(Record.Telnet_Originator, "Output Text");
        if (originator == nullptr) return;
    }

    const std::string screen_tail = last_screen_line(txtout_.Text);
    if (!paged) {
        if (originator) {
            Strovan_State::Chain_Guard chain(state_.redirect_depth_);
            if (chain.too_deep()) {
                strovan_log::log_failure("Output Text", "frmDocument", 28, "Out of stack space");
                return;
            }
            print_at_originator(*this, *originator, text);
            return;
        }
        Append_Screen(text);
        txtin_.SelStart = std::max(0, static_cast<int>(txtin_.Text.size()) - Cursor_Offset);
        notify_input();
        if (window_only) return;
        for (const int16_t slot : client_slots()) {
            send_screen_text(slot, text, screen_tail);
            // Printed between keys (a timer, a message of another console),
            // or for a client whose key this is not: no key's end draws its
            // input line again, so it is drawn now.
            if (keys_running_ == 0 || slot != state_.Current_Telnet_Slot) draw_own_row(slot);
        }
        return;
    }

    Set_Input_Line("--MORE--");
    const std::string first_page = text.substr(0, std::min(page_length, text.size()));
    if (originator) {
        // The originator shows the page this console stops at.
        Strovan_State::Chain_Guard chain(state_.redirect_depth_);
        if (chain.too_deep()) {
            strovan_log::log_failure("Output Text", "frmDocument", 28, "Out of stack space");
        } else {
            print_at_originator(*this, *originator, first_page);
        }
    }
    // A session's pages are the originator's screen only, not this console's.
    if (!originator) Append_Screen(first_page);
    Record.Paused = kTrue;
    Record.Pending_Output = page_length < text.size() ? text.substr(page_length) : std::string();
    if (originator || window_only) return;
    for (const int16_t slot : client_slots()) {
        send_screen_text(slot, first_page, screen_tail);
        if (keys_running_ == 0 || slot != state_.Current_Telnet_Slot) draw_client_row(slot, txtin_.Text, 0);
    }
}

void frmDocument::Show_Input_Line_To_Clients() {
    if (Record.Telnet_Originator != 0) return;
    for (const int16_t slot : client_slots()) draw_own_row(slot);
}

int16_t frmDocument::typed_caret(int16_t slot, const std::string& line) const {
    const auto index = static_cast<std::size_t>(slot);
    if (slot < 0 || index >= typed_carets_.size()) return 0;
    return static_cast<int16_t>(std::clamp<int>(typed_carets_[index], 0, static_cast<int>(line.size())));
}

frmDocument::Own_Row frmDocument::own_row(int16_t slot) const {
    // A client whose key this is not sees its own typed line after the
    // prompt (also while a key of another client is running, which may have
    // emptied the input line for a moment); while the console shows anything
    // but the prompt and a line (a pause, a question) it sees that, as
    // everyone at the console does.
    const std::string prompt = Prompt();
    const bool own_line = state_.Telnet_Slot_Count > 0 && (slot != line_slot() || keys_running_ == 0) &&
                          Record.Paused != kTrue && !Question_Open() &&
                          Record.Password_State <= 0 &&
                          (txtin_.Text.compare(0, prompt.size(), prompt) == 0 ||
                           (keys_running_ > 0 && Record.Console_State.empty()));
    if (!own_line) return {txtin_.Text, prompt_length_of(txtin_.Text), Cursor_Offset};
    const std::string line = Pending_Line(slot);
    return {prompt + line, prompt.size(), typed_caret(slot, line)};
}

void frmDocument::draw_own_row(int16_t slot) {
    const Own_Row row = own_row(slot);
    draw_client_row(slot, row.shown, row.prompt_length, row.caret);
}

void frmDocument::show_own_line_to_current_client() {
    const int16_t slot = state_.Current_Telnet_Slot;
    if (active_line_ != Vty_Line{} || Record.Telnet_Originator != 0 || Record.Telnet_Target != 0 ||
        Record.Paused == kTrue || !client_bound_here(slot) || Output_Suppressed == -1)
        return;
    const std::string prompt = Prompt();
    if (txtin_.Text.compare(0, prompt.size(), prompt) != 0) return;
    const std::string line = Pending_Line(slot);
    if (line.empty()) return;
    draw_client_row(slot, prompt + line, prompt.size(), typed_caret(slot, line));
}

void frmDocument::Show_Line_To_Other_Clients() {
    // A session's line is drawn by the console that opened it; a line
    // telnetted elsewhere shows the target's, drawn as its keys come back.
    // (A session's line that closed during the key is no console line.)
    if (active_line_ != Vty_Line{} || Record.Telnet_Originator != 0 || Output_Suppressed == -1) return;
    for (const int16_t slot : client_slots()) {
        if (slot == state_.Current_Telnet_Slot) continue;
        // A line that has just been telnetted elsewhere (a login answered)
        // shows the target's line, to every client alike.
        const Own_Row row = Record.Telnet_Target != 0 ? Own_Row{txtin_.Text, session_prompt_length_, session_caret_}
                                                      : own_row(slot);
        const Telnet_Client_Row& drawn = state_.Client_Row(slot);
        if (client_row_drawn(slot) && drawn.Line == row.shown) continue;
        draw_client_row(slot, row.shown, row.prompt_length, row.caret);
    }
}

int frmDocument::page_lines() const {
    if (Record.Telnet_Originator != 0) {
        // The originator's screen shows the target's pages.
        const frmDocument* originator = state_.Device_Form(Record.Telnet_Originator);
        return originator != nullptr && originator != this && originator->Record.Telnet_Originator == 0
                   ? originator->page_lines()
                   : kPageLines;
    }
    // A client shows a page, the empty row below it and "--MORE--".
    int lines = kPageLines;
    for (const int16_t slot : client_slots())
        lines = std::min(lines, std::max(2, state_.telnet_server().Slot_Terminal_Height(slot) - 2));
    return lines;
}

Telnet_Client_Row& frmDocument::client_row(int16_t slot) { return state_.Client_Row(slot); }

bool frmDocument::client_row_drawn(int16_t slot) const {
    // Anything else sent to the client since (a menu, a dialogue's own text)
    // leaves the row unknown: the next row then starts below it.
    if (slot <= 0) return false;
    const Telnet_Client_Row& row = state_.Client_Row(slot);
    return row.Drawn && row.Sends == state_.telnet_server().Slot_Send_Count(slot);
}

void frmDocument::move_client_caret(int16_t slot, const std::string& sequence) {
    const bool drawn = client_row_drawn(slot);
    send_to_slot(slot, sequence);
    if (drawn) client_row(slot).Sends = state_.telnet_server().Slot_Send_Count(slot);
}

bool frmDocument::client_bound_here(int16_t slot) const {
    int bound = 0;
    return slot > 0 && slot <= Strovan_State::kLastTelnetSlot &&
           bound_device_number(state_.Telnet_Sessions[slot].Bound_Device, bound) && bound == Record.Device_Number;
}

std::vector<int16_t> frmDocument::client_slots() const {
    std::vector<int16_t> slots;
    int bound = 0;
    const int16_t current = state_.Current_Telnet_Slot;
    if (client_bound_here(current)) slots.push_back(current);
    const int last = std::min<int>(state_.Telnet_Slot_Count, Strovan_State::kLastTelnetSlot);
    for (int other = 1; other <= last; ++other) {
        if (other != current && bound_device_number(state_.Telnet_Sessions[other].Bound_Device, bound) &&
            bound == Record.Device_Number)
            slots.push_back(static_cast<int16_t>(other));
    }
    return slots;
}

void frmDocument::send_screen_text(int16_t slot, const std::string& text, const std::string& screen_tail) {
    if (slot <= 0) return;
    std::string out;
    std::string_view rest = text;
    if (client_row_drawn(slot)) {
        Telnet_Client_Row& row = client_row(slot);
        const int width = state_.telnet_server().Slot_Terminal_Width(slot);
        const std::string echo = kCrLf + row.Line;
        if (row.Line.size() + 1 < static_cast<std::size_t>(std::max(width, 1)) &&
            rest.substr(0, echo.size()) == echo) {
            // The text starts with the echo of the line the row shows: the
            // row is that line already, and the caret goes to its end.
            rest.remove_prefix(echo.size());
            if (row.Caret_Left > 0) out = kEsc + "[" + std::to_string(row.Caret_Left) + "C";
        } else {
            // The row goes, and the caret back to the end of the screen text.
            out = kEsc + "[2K" + kEsc + "[1A" + caret_to_line_end(screen_tail, width);
        }
        row.Drawn = false;
    }
    out += rest;
    if (!out.empty()) send_to_slot(slot, out);
}

void frmDocument::draw_client_row(int16_t slot, const std::string& shown, std::size_t prompt_length) {
    draw_client_row(slot, shown, prompt_length, Cursor_Offset);
}

void frmDocument::draw_client_row(int16_t slot, const std::string& shown, std::size_t prompt_length,
                                  int caret_from_end) {
    if (slot <= 0 || Output_Suppressed == -1) return;
    const Line_View view =
        scrolled_line(shown, prompt_length, caret_from_end, state_.telnet_server().Slot_Terminal_Width(slot));
    const bool in_place = client_row_drawn(slot);
    std::string out = in_place ? kEsc + "[2K" + kEsc + "[1A" + kCrLf + view.text : kCrLf + view.text;
    if (view.caret_left > 0) out += kEsc + "[" + std::to_string(view.caret_left) + "D";
    send_to_slot(slot, out);
    remember_client_line(slot, shown);
    Telnet_Client_Row& row = client_row(slot);
    row.Drawn = true;
    row.Caret_Left = view.caret_left;
}

std::size_t frmDocument::prompt_length_of(const std::string& shown) const {
    const std::string prompt = Prompt();
    return Record.Console_State != "BANNER" && shown.compare(0, prompt.size(), prompt) == 0 ? prompt.size() : 0;
}

void frmDocument::continue_pause(int16_t key) {
    strovan_log::Procedure procedure("Continue Pause", "frmDocument");
    const bool attached = state_.Current_Telnet_Slot > 0 || Record.Telnet_Originator != 0;

    // The display goes on where its last line ended, at the start of a
    // line; a text printed while it waited (an interface's state message)
    // may have left the screen inside a line: the display then goes on
    // below it, on a line of its own.
    const std::string screen_tail = last_screen_line(txtout_.Text);
    const std::string own_break = screen_tail.empty() ? std::string() : kCrLf;
    const std::string shown_break = display_screen_mid_line() ? kCrLf : std::string();

    if (key == 13) {
        std::string& rest = Record.Pending_Output;
        const std::size_t cr = rest.find('\r');
        std::string line;
        if (cr != std::string::npos) {
            line = rest.substr(0, std::min(cr + 2, rest.size()));
            rest.erase(0, line.size());
            Append_Screen(own_break + line);
            txtin_.SelStart = std::max(0, static_cast<int>(txtin_.Text.size()) - Cursor_Offset);
            notify_input();
        }
        if (rest.find('\r') == std::string::npos) {
            // The last line: a rest without a line end goes with it, and the
            // finished display gives the prompt back.
            if (!rest.empty()) {
                Append_Screen(line.empty() ? own_break + rest : rest);
                line += rest;
                rest.clear();
            }
            Record.Paused = kFalse;
            Set_Input_Line(Prompt() + Command_Line);
        }
        if (Record.Telnet_Originator == 0) {
            if (!line.empty()) line.insert(0, own_break);
            for (const int16_t slot : client_slots()) {
                send_screen_text(slot, line, screen_tail);
                draw_own_row(slot);
            }
        } else if (attached) {
            Update_Telnet_Individual_Line(txtin_.Text);
            if (!line.empty()) {
                if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Continue Pause")) {
                    Strovan_State::Chain_Guard chain(state_.redirect_depth_);
                    if (!chain.too_deep()) print_at_originator(*this, *originator, shown_break + line);
                }
            }
        }
        return;
    }

    if (key == 32) {
        Record.Paused = kFalse;
        const std::string rest = Record.Pending_Output;
        output_text(rest.empty() ? rest : shown_break + rest);
        // All printed: the prompt comes back, as after an unpaged display.
        if (Record.Paused == kFalse) Set_Input_Line(Prompt() + Command_Line);
        if (Record.Telnet_Originator == 0) {
            for (const int16_t slot : client_slots()) draw_own_row(slot);
        } else if (attached) {
            Update_Telnet_Individual_Line(txtin_.Text);
        }
        return;
    }

    // The display ends; a line typed before it (a help list asked for in
    // the middle of a command) stays and is shown again with the prompt.
    Record.Paused = kFalse;
    Record.Pending_Output.clear();
    Set_Input_Line(Prompt() + Command_Line);
    if (listener_) listener_->focus_requested(false);
    if (attached) {
        Update_Telnet_Line(kCrLf + Prompt() + Command_Line);
        if (Cursor_Offset >= 1) {
            if (Record.Telnet_Originator == 0) {
                move_client_caret(state_.Current_Telnet_Slot, kEsc + "[" + std::to_string(Cursor_Offset) + "D");
            } else {
                Update_Telnet_Individual_Line(kEsc + "[" + std::to_string(Cursor_Offset) + "D");
            }
        }
    }
}

bool frmDocument::display_screen_mid_line() {
    // A session's display is shown on its originator's screen, which may be
    // a session's line in turn; the sessions form chains, never circles,
    // and the bound keeps a broken chain from going round.
    const frmDocument* shown = this;
    for (int hops = 0; shown->Record.Telnet_Originator != 0 && hops < Strovan_State::kMaxDevices; ++hops) {
        const frmDocument* next = state_.Device_Form(shown->Record.Telnet_Originator, "Continue Pause");
        if (next == nullptr || next == shown) break;
        shown = next;
    }
    return !last_screen_line(shown->txtout_.Text).empty();
}

void frmDocument::Update_Telnet_Line(std::string line) {
    if (Record.Telnet_Originator != 0) {
        // A telnet target's line reaches the clients through its originator,
        // which draws its own clients' rows once the key is back there.
        line = without_line_ends(line);
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            originator->Update_Txtin_for_TElnet(line);
        }
        notify_input();
        return;
    }
    const int16_t slot = state_.Current_Telnet_Slot;
    if (slot > 0) {
        // Callers pass a line end and the row's new content: on a drawn
        // input row the row is erased and the caret steps up first, so the
        // line end brings it back to the same row; below printed text the
        // line end starts the input row.
        if (client_row_drawn(slot)) {
            send_to_slot(slot, kEsc + "[2K");
            send_to_slot(slot, kEsc + "[1A");
        }
        send_to_slot(slot, line);
        if (Output_Suppressed != -1) {
            const bool new_row = line.compare(0, kCrLf.size(), kCrLf) == 0;
            if (new_row) remember_client_line(slot, line.substr(kCrLf.size()));
            client_row(slot).Drawn = new_row;
        }
    }
    notify_input();
}

void frmDocument::Update_Telnet_Individual_Line(std::string text) {
    if (Record.Telnet_Originator != 0) {
        // As Update_Telnet_Line: the originator draws its clients' rows.
        text = without_line_ends(text);
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            originator->Update_Txtin_for_TElnet(text);
        }
        return;
    }
    send_to_slot(state_.Current_Telnet_Slot, text);
}

void frmDocument::Update_Txtin_for_TElnet(std::string text) { Update_Txtin_for_TElnet(std::move(text), 0, 0); }

void frmDocument::Update_Txtin_for_TElnet(std::string text, std::size_t prompt_length, int16_t caret_from_end) {
    session_prompt_length_ = prompt_length;
    session_caret_ = caret_from_end;
    Set_Input_Line(std::move(text));
}
