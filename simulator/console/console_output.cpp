// Printing on a device console: "--MORE--" paging, handing the text to the
// window of the device that telnetted in, and mirroring to a real telnet
// client attached to the device.

#include <string>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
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

}  // namespace

void frmDocument::send_to_slot(int16_t slot, std::string_view text) {
    if (slot <= 0) return;
    state_.telnet_server().Send_To_Slot(slot, text);
}

void frmDocument::output_text(std::string_view text_in) {
    if (Output_Suppressed == -1) return;
    strovan_log::Procedure procedure("Output Text", "frmDocument");
    // Our own copy: the caller may hand in a field of this window.
    const std::string text(text_in);

    // The first page ends with the 24th CR and the one character after it.
    int carriage_returns = 0;
    std::size_t page_length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') ++carriage_returns;
        if (carriage_returns == kPageLines - 1) page_length = i + 1 + 2;
    }

    frmDocument* originator = nullptr;
    if (Record.Telnet_Originator != 0) {
        originator = state_.Linked_Form(Record.Telnet_Originator, "Output Text");
        if (originator == nullptr) return;
    }

    if (carriage_returns < kPageLines) {
        if (originator) {
            Strovan_State::Chain_Guard chain(state_.redirect_depth_);
            if (chain.too_deep()) {
                strovan_log::log_failure("Output Text", "frmDocument", 28, "Out of stack space");
                return;
            }
            originator->output_text(text);
            return;
        }
        Append_Screen(text);
        txtin_.SelStart = std::max(0, static_cast<int>(txtin_.Text.size()) - Cursor_Offset);
        notify_input();
        mirror_unpaged(text + kCrLf);
        return;
    }

    Set_Input_Line("--MORE--");
    if (originator) {
        Strovan_State::Chain_Guard chain(state_.redirect_depth_);
        if (chain.too_deep()) {
            strovan_log::log_failure("Output Text", "frmDocument", 28, "Out of stack space");
        } else {
            originator->output_text(text);
        }
    }
    const std::string first_page = text.substr(0, std::min(page_length, text.size()));
    Append_Screen(first_page);
    Record.Paused = kTrue;
    Record.Pending_Output = page_length < text.size() ? text.substr(page_length) : std::string();
    if (state_.Current_Telnet_Slot <= 0) return;
    if (Last_Key == 13 && Record.Output_Ready == 0) return;
    Update_Telnet_Individual_Line(first_page + kCrLf);
}

// Only reached without an originator (a target hands its unpaged text on
// instead), so the text goes to the client as it is.
void frmDocument::mirror_unpaged(const std::string& text) {
    const int16_t slot = state_.Current_Telnet_Slot;
    if (slot <= 0) return;
    int bound = 0;
    if (slot <= Strovan_State::kLastTelnetSlot &&
        bound_device_number(state_.Telnet_Sessions[slot].Bound_Device, bound) && bound == Record.Device_Number) {
        if (Last_Key == 13) {
            Last_Key = 0;
            return;
        }
        send_to_slot(slot, text);
        return;
    }
    // The active client belongs to another device: this device's own client,
    // if it has one, still sees its output.
    const int last = std::min<int>(state_.Telnet_Slot_Count, Strovan_State::kLastTelnetSlot);
    for (int other = 1; other <= last; ++other) {
        if (bound_device_number(state_.Telnet_Sessions[other].Bound_Device, bound) && bound == Record.Device_Number) {
            if (Last_Key != 13) {
                send_to_slot(static_cast<int16_t>(other), text);
                return;
            }
            break;
        }
    }
    Last_Key = 0;
}

void frmDocument::continue_pause(int16_t key) {
    strovan_log::Procedure procedure("Continue Pause", "frmDocument");
    const bool attached = state_.Current_Telnet_Slot > 0 || Record.Telnet_Originator != 0;

    if (key == 13) {
        std::string& rest = Record.Pending_Output;
        const std::size_t cr = rest.find('\r');
        std::string line;
        if (cr != std::string::npos) {
            line = rest.substr(0, std::min(cr + 2, rest.size()));
            rest.erase(0, line.size());
            Append_Screen(line);
            txtin_.SelStart = std::max(0, static_cast<int>(txtin_.Text.size()) - Cursor_Offset);
            notify_input();
        }
        if (rest.find('\r') == std::string::npos) Record.Paused = kFalse;
        if (attached) {
            if (Record.Telnet_Originator == 0) {
                Update_Telnet_Individual_Line(kEsc + "[1A");
                Update_Telnet_Individual_Line(kCrLf + line);
            }
            Update_Telnet_Individual_Line(txtin_.Text);
            if (Record.Telnet_Originator != 0 && !line.empty()) {
                if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Continue Pause")) {
                    Strovan_State::Chain_Guard chain(state_.redirect_depth_);
                    if (!chain.too_deep()) originator->output_text(line);
                }
            }
        }
        return;
    }

    if (key == 32) {
        Record.Paused = kFalse;
        if (attached) {
            Update_Telnet_Individual_Line(kEsc + "[2K");
            Update_Telnet_Individual_Line(kEsc + "[1A");
        }
        const std::string rest = Record.Pending_Output;
        output_text(rest);
        if (attached) Update_Telnet_Individual_Line(txtin_.Text);
        return;
    }

    Record.Paused = kFalse;
    Record.Pending_Output.clear();
    Command_Line.clear();
    Set_Input_Line(Prompt());
    if (listener_) listener_->focus_requested(false);
    if (attached) {
        Update_Telnet_Line(kCrLf + Prompt());
        if (Cursor_Offset >= 1) Update_Telnet_Individual_Line(kEsc + "[" + std::to_string(Cursor_Offset) + "D");
    }
}

void frmDocument::Update_Telnet_Line(std::string line) {
    if (Record.Telnet_Originator != 0) {
        line = without_line_ends(line);
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            originator->Update_Txtin_for_TElnet(line);
        }
    }
    const int16_t slot = state_.Current_Telnet_Slot;
    if (slot > 0) {
        send_to_slot(slot, kEsc + "[2K");
        send_to_slot(slot, kEsc + "[1A");
        send_to_slot(slot, line);
    }
    notify_input();
}

void frmDocument::Update_Telnet_Individual_Line(std::string text) {
    if (Record.Telnet_Originator != 0) {
        text = without_line_ends(text);
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            originator->Update_Txtin_for_TElnet(text);
        }
    }
    send_to_slot(state_.Current_Telnet_Slot, text);
}

void frmDocument::Update_Txtin_for_TElnet(std::string text) { Set_Input_Line(std::move(text)); }
