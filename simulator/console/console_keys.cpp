// The keystroke state machine of a device console: every key, from the
// window, a telnet client or program code, goes through PArse_KeySTroke.

#include <algorithm>
#include <string>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/line_view.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kEsc = "\x1b";

constexpr int16_t kCtrlA = 1, kCtrlB = 2, kCtrlC = 3, kCtrlE = 5, kCtrlF = 6, kBackspace = 8, kTab = 9,
                  kEnter = 13, kCtrlN = 14, kCtrlP = 16, kCtrlZ = 26, kCtrlCaret = 30, kQuestion = 63,
                  kIgnored = 1039;


bool printable(int16_t key) { return key >= 32 && key <= 255 && key != 127; }

}  // namespace

// ---- Events of the input line ----------------------------------------------------

namespace {

// A window key may come while a client's key waits (a message box): the
// slot the window's key took is handed back, and that key goes on as its
// client's once this one is done.
struct Slot_Keeper {
    int16_t& slot;
    const int16_t was;
    ~Slot_Keeper() { slot = was; }
};

}  // namespace

void frmDocument::bind_telnet_slot() {
    // The window's own keyboard is one more client of the console line, with
    // a typed line of its own (slot 0): it never types into the line of a
    // telnet client that sits at the same console, nor they into its.
    state_.Current_Telnet_Slot = 0;
}

void frmDocument::txtin_KeyPress(int16_t& KeyAscii) {
    const Slot_Keeper keeper{state_.Current_Telnet_Slot, state_.Current_Telnet_Slot};
    bind_telnet_slot();
    PArse_KeySTroke(KeyAscii);
    if (KeyAscii == 0) return;
    // A key the console left alone is edited into the line by the line
    // itself, as a text box does (the extended ping and the setup dialogue
    // rely on it).
    std::string line = txtin_.Text;
    int caret = std::clamp(txtin_.SelStart, 0, static_cast<int>(line.size()));
    if (KeyAscii == kBackspace) {
        if (caret > 0) {
            line.erase(static_cast<std::size_t>(caret - 1), 1);
            --caret;
        }
    } else if (KeyAscii >= 32 && KeyAscii <= 255 && KeyAscii != 127) {
        line.insert(line.begin() + caret, static_cast<char>(static_cast<unsigned char>(KeyAscii)));
        ++caret;
    } else {
        return;
    }
    txtin_.Text = std::move(line);
    txtin_.SelStart = caret;
    notify_input();
}

void frmDocument::txtin_KeyDown(int16_t KeyCode, int16_t /*Shift*/) {
    const Slot_Keeper keeper{state_.Current_Telnet_Slot, state_.Current_Telnet_Slot};
    bind_telnet_slot();
    if (KeyCode >= 112 && KeyCode <= 123) {
        const int n = KeyCode - 111;
        if (n > state_.Devices_Loaded) return;
        frmDocument* window = state_.Device_Form(n, "txtin KeyDown");
        if (window == nullptr) return;
        if (window->listener_) window->listener_->focus_requested(true);
        std::string caption = window->Caption;
        state_.shell().Change_Devices(caption);
        return;
    }
    if (KeyCode == 46) {
        Handle_Delete_Char();
        // The window's own box removes the character right of its caret.
        if (txtin_.SelStart >= 0 && txtin_.SelStart < static_cast<int>(txtin_.Text.size())) {
            txtin_.Text.erase(static_cast<std::size_t>(txtin_.SelStart), 1);
            notify_input();
        }
    }
}

void frmDocument::txtin_KeyUp(int16_t KeyCode, int16_t /*Shift*/) {
    int16_t key = 0;
    switch (KeyCode) {
        case 37: key = kCtrlB; break;
        case 38: key = kCtrlP; break;
        case 39: key = kCtrlF; break;
        case 40: key = kCtrlN; break;
        default: return;
    }
    txtin_KeyPress(key);
}

void frmDocument::txtin_GotFocus() {
    int16_t number = MyrouterNum;
    state_.shell().routergotfocus(number);
    state_.Current_Device_Record().Device_Number = MyrouterNum;
    Make_Active_Router();
    notify_input();
}

void frmDocument::txtout_GotFocus() {
    if (listener_) listener_->focus_requested(false);
}

void frmDocument::Type_Text(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') continue;
        int16_t key = c == '\n' ? kEnter : static_cast<int16_t>(static_cast<unsigned char>(c));
        txtin_KeyPress(key);
    }
}

void frmDocument::Client_Joined() {
    if (active_line_ != Vty_Line{}) {
        On_Console_Line([this] { Client_Joined(); });
        return;
    }
    const int16_t slot = state_.Current_Telnet_Slot;
    if (Record.Console_State == "WAITING-FOR-A-RETURN" || txtin_.Text.empty() || slot <= 0 ||
        Record.Telnet_Target != 0) {
        int16_t enter = kEnter;
        PArse_KeySTroke(enter);
        return;
    }
    draw_client_row(slot, txtin_.Text, prompt_length_of(txtin_.Text));
}

void frmDocument::Handle_Delete_Char() {
    load_pending_line();
    std::string& pending = state_.Current_Command_Context.Saved_Input_Lines[0];
    if (!pending.empty() && Cursor_Offset != 0) {
        auto cut = [this](std::string& s) {
            const int length = static_cast<int>(s.size());
            const int keep_left = std::clamp(length - Cursor_Offset, 0, length);
            const int keep_right = std::clamp(Cursor_Offset - 1, 0, length - keep_left);
            s = s.substr(0, static_cast<std::size_t>(keep_left)) +
                s.substr(static_cast<std::size_t>(length - keep_right));
        };
        cut(pending);
        if (Record.Console_State == "BANNER") {
            cut(Banner_Line);
            cut(Typed_Text);
        }
        --Cursor_Offset;
    }
    store_pending_line();
    if (state_.Current_Telnet_Slot > 0 || Record.Telnet_Originator != 0) {
        const std::string prompt = Prompt();
        redraw_client_line(prompt + pending, prompt.size());
    }
}

int16_t frmDocument::line_slot() const {
    const int16_t slot = state_.Current_Telnet_Slot;
    return state_.Telnet_Slot_Count > 0 && slot > 0 && slot <= Strovan_State::kLastTelnetSlot ? slot : int16_t{0};
}

std::size_t frmDocument::typed_line_index() {
    const auto slot = static_cast<std::size_t>(std::max<int16_t>(pending_slot_, 0));
    if (typed_lines_.size() <= slot) {
        typed_lines_.resize(slot + 1);
        typed_carets_.resize(slot + 1, 0);
    }
    return slot;
}

int16_t frmDocument::answer_slot() const {
    // The answer to a question standing in the line is one line, whoever
    // types it: it is kept where the asker's typed line is (the asker
    // entered the command that asked, so that line was empty), and each
    // client's own half-typed command waits untouched meanwhile.
    if (Question_Open() && Question_Asker >= 0 && Question_Asker <= Strovan_State::kLastTelnetSlot)
        return state_.Telnet_Slot_Count > 0 ? Question_Asker : int16_t{0};
    return line_slot();
}

void frmDocument::load_pending_line() {
    if (Config_Replay_Active == kTrue) return;
    // The key's line is chosen once, as the key starts: a question the key
    // answers leaves its typed line where the key found it.
    pending_slot_ = answer_slot();
    const std::size_t slot = typed_line_index();
    const std::string& line = typed_lines_[slot];
    state_.Current_Command_Context.Saved_Input_Lines[0] = line;
    // The window's own caret serves its keyboard; a client's is its own.
    const int caret = slot > 0 ? typed_carets_[slot] : Cursor_Offset;
    Cursor_Offset = static_cast<int16_t>(std::clamp<int>(caret, 0, static_cast<int>(line.size())));
}

void frmDocument::store_pending_line() {
    if (Config_Replay_Active == kTrue) return;
    const std::size_t slot = typed_line_index();
    typed_lines_[slot] = state_.Current_Command_Context.Saved_Input_Lines[0];
    typed_carets_[slot] = Cursor_Offset;
    state_.Current_Command_Context.Saved_Cursor_Offset = Cursor_Offset;
}

std::string frmDocument::Pending_Line(int16_t slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < typed_lines_.size() ? typed_lines_[static_cast<std::size_t>(slot)]
                                                                             : std::string();
}

void frmDocument::Forget_Pending_Line(int16_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= typed_lines_.size()) return;
    typed_lines_[static_cast<std::size_t>(slot)].clear();
    typed_carets_[static_cast<std::size_t>(slot)] = 0;
}

// ---- One key ------------------------------------------------------------------------

void frmDocument::PArse_KeySTroke(int16_t& KeyAscii) {
    Strovan_State::Chain_Guard busy(state_.key_depth_);
    struct Key_Running {
        int& count;
        explicit Key_Running(int& c) : count(c) { ++count; }
        ~Key_Running() { --count; }
    } running(keys_running_);
    // Keys typed by program code from inside a key (a replayed configuration
    // that replays itself) must not nest without end either.
    if (state_.key_depth_ > Strovan_State::kMaxKeyDepth) {
        strovan_log::log_failure("PArse KeySTroke", "frmDocument", 28, "Out of stack space");
        KeyAscii = 0;
        return;
    }

    // Ctrl-^ then "x" leaves a telnet session to another device. The
    // escape is this console's own: the target never sees it, so a
    // question waiting there is not answered by it.
    if (KeyAscii == kCtrlCaret) {
        Telnet_Escape_Armed = kTrue;
        if (Record.Telnet_Target != 0) {
            KeyAscii = 0;
            return;
        }
    } else if (KeyAscii == 'x' && Telnet_Escape_Armed == kTrue && Record.Telnet_Target != 0) {
        state_.telnet_links().Suspend_Telnet_Session(*this);
        Telnet_Escape_Armed = kFalse;
        KeyAscii = ' ';
    } else {
        Telnet_Escape_Armed = kFalse;
    }

    // Telnetted into another device: the key belongs to that console. The
    // sessions form chains, never circles; the depth bound keeps a broken
    // chain from recursing without end.
    if (Record.Telnet_Target != 0) {
        Strovan_State::Chain_Guard chain(state_.forward_depth_);
        if (chain.too_deep()) {
            strovan_log::log_failure("PArse KeySTroke", "frmDocument", 28, "Out of stack space");
            KeyAscii = 0;
            return;
        }
        frmDocument* target = state_.Linked_Form(Record.Telnet_Target, "PArse KeySTroke");
        if (target == nullptr) {
            KeyAscii = 0;
            return;
        }
        const int16_t key = KeyAscii;
        const Vty_Line line{Record.Device_Number, Active_Telnet_Session_Id(Record)};
        target->Vty_KeySTroke(line, KeyAscii);
        key_refused_ = target->key_refused_;
        // A session into the device itself handed its line to its own
        // console line's stand-in while that line was aside.
        if (target == this && Record.Telnet_Target != 0) Set_Input_Line(Vty_Input_Line(line));
        // This console shows the target's line, or its own again when the
        // key ended the session; its clients see it drawn by this console
        // alone, so their rows are never drawn twice. A key costs them what
        // it costs at the target's own console: the character's echo, or a
        // row scrolled to their width.
        for (const int16_t slot : client_slots()) {
            if (Record.Telnet_Target == 0) {
                draw_client_row(slot, txtin_.Text, prompt_length_of(txtin_.Text));
            } else if (key == kEnter) {
                draw_client_row(slot, txtin_.Text, session_prompt_length_, session_caret_);
            } else {
                mirror_input_line(key, slot, session_prompt_length_, session_caret_);
            }
        }
        return;
    }

    if (state_.Telnet_Slot_Count > 0 && Config_Replay_Active != kTrue) {
        state_.Current_Command_Context = state_.Telnet_Session_Context(state_.Current_Telnet_Slot);
    }
    // Every client of the console types into its one line, as at a shared
    // console port: a question standing in it is answered by whoever types
    // next, and every client sees the question and its answer. It still
    // belongs to the client whose key asked it, and goes unanswered when
    // that client leaves (Drop_Questions_Of).
    struct Line_Keeper {
        frmDocument& window;
        const int16_t outer_slot;
        const bool was_open;
        ~Line_Keeper() {
            // However the key ends, what it left of the line stays with the
            // typed line it was loaded from.
            window.store_pending_line();
            if (!window.Question_Open()) {
                window.Question_Asker = 0;
            } else if (!was_open) {
                window.Question_Asker = window.state_.Current_Telnet_Slot;
            }
            if (was_open || window.Question_Open()) window.Show_Line_To_Other_Clients();
            // A client that answered another's question is back at its own
            // line, which waited untouched meanwhile.
            if (was_open && !window.Question_Open() && window.pending_slot_ != window.line_slot())
                window.show_own_line_to_current_client();
            window.pending_slot_ = outer_slot;
        }
    };
    const int16_t outer_slot = pending_slot_;
    load_pending_line();
    Line_Keeper keeper{*this, outer_slot, Question_Open()};

    if (Record.Console_State == "EXTENDED-PING") {
        state_.dialogues().Continue_Extended_Ping(*this, KeyAscii);
        return;
    }
    if (Record.Console_State == "SETUP-WIZARD") {
        state_.dialogues().PArse_Setup_KeySTroke(*this, KeyAscii);
        return;
    }
    if (Record.Console_State == "YES-NO") {
        state_.dialogues().Handle_Yes_No_Prompts(*this, KeyAscii);
        // The key answered the question: it is no part of the next line
        // ("n" would make "show" run as "nshow"), and an Enter no empty
        // command. Only the prompt is drawn again.
        if (Record.Console_State != "YES-NO") KeyAscii = kIgnored;
    }

    Last_Key = KeyAscii;
    Command_Line = state_.Current_Command_Context.Saved_Input_Lines[0];
    if (Record.Console_State == "BANNER" && Banner_Line.empty()) Command_Line.clear();

    if (Record.Console_State == kReloadConfirmState) {
        // One key answers: Return or "y" goes on with the reload, any other
        // key leaves it.
        const bool proceed = KeyAscii == kEnter || KeyAscii == 'y' || KeyAscii == 'Y';
        output_text(kCrLf + std::string(kReloadConfirmQuestion));
        if (proceed) {
            Record.Console_State = "RELOAD";
        } else {
            Record.Console_State.clear();
            Reload_Answer = 0;
        }
        Command_Line.clear();
        state_.Current_Command_Context.Saved_Input_Lines[0].clear();
        Cursor_Offset = 0;
        KeyAscii = kIgnored;
    }

    if (Record.Console_State == kDisconnectConfirmState) answer_disconnect_question(KeyAscii);

    if (Record.Paused == kTrue) {
        continue_pause(KeyAscii);
        KeyAscii = 0;
        return;
    }
    if (Record.Password_State > 0) {
        state_.dialogues().password_handle(*this, KeyAscii);
        KeyAscii = 0;
        Update_Telnet_Line(kCrLf + txtin_.Text);
        return;
    }
    if (Record.Console_State == "Switch-Password" || Record.Console_State == "Switch-Enable-Password") {
        state_.dialogues().Set_Cat_Password(*this, KeyAscii);
        KeyAscii = 0;
        Update_Telnet_Line(kCrLf + txtin_.Text);
        return;
    }
    if (Record.Console_State == "WAITING-FOR-A-RETURN") {
        if (KeyAscii != kEnter) {
            Set_Input_Line("");
            Command_Line.clear();
            KeyAscii = 0;
            return;
        }
        output_text(Record.Banner_Motd);
        if (!Record.Console_Password.empty()) {
            Record.Prompt_Suffix = "Password:";
            Record.Password_State = 2;
        }
        Record.Console_State.clear();
    }

    dispatch_key(KeyAscii);
}

void frmDocument::dispatch_key(int16_t& KeyAscii) {
    const int16_t key = KeyAscii;
    key_refused_ = false;
    const int length = static_cast<int>(Command_Line.size());
    switch (key) {
        case kCtrlA:
            Cursor_Offset = static_cast<int16_t>(length);
            break;
        case kCtrlB:
            Cursor_Offset = static_cast<int16_t>(std::min(Cursor_Offset + 1, length));
            // A telnet target's caret is drawn by its originator with the row.
            if (state_.Current_Telnet_Slot > 0 && Record.Telnet_Originator == 0)
                move_client_caret(state_.Current_Telnet_Slot, kEsc + "[1D");
            break;
        case kCtrlC:
            leave_configuration(false);
            break;
        case kCtrlE:
            Cursor_Offset = 0;
            break;
        case kCtrlF:
            Cursor_Offset = static_cast<int16_t>(std::max(Cursor_Offset - 1, 0));
            // A telnet target's caret is drawn by its originator with the row.
            if (state_.Current_Telnet_Slot > 0 && Record.Telnet_Originator == 0)
                move_client_caret(state_.Current_Telnet_Slot, kEsc + "[1C");
            break;
        case kBackspace:
            backspace();
            break;
        case kTab:
            state_.dialogues().Tab_Completion(*this);
            break;
        case kEnter:
            if (!enter_key(KeyAscii)) return;
            break;
        case kCtrlN:
            state_.dialogues().Next_History_Entry(*this);
            break;
        case kCtrlP:
            state_.dialogues().Previous_History_Entry(*this);
            break;
        case kCtrlZ:
            leave_configuration(true);
            break;
        case kQuestion:
            if (!state_.dialogues().Question_Help(*this, KeyAscii)) return;
            break;
        case kIgnored:
            break;
        default:
            insert_at_caret(key);
            break;
    }
    KeyAscii = key;
    redraw(KeyAscii);
}

std::string frmDocument::disconnect_question() const {
    const int16_t number = Recent_Telnet_Session(Record);
    const std::string address = number > 0 ? Record.Open_Telnet_Sessions[number].Address : std::string();
    return "Closing connection to " + address + " [confirm]";
}

void frmDocument::answer_disconnect_question(int16_t& KeyAscii) {
    // One key answers, as at a reload's confirmation; the session then goes
    // as "disconnect" with its number ends it, the question staying on the
    // screen in place of that command's own message.
    const bool proceed = KeyAscii == kEnter || KeyAscii == 'y' || KeyAscii == 'Y';
    const int16_t number = Recent_Telnet_Session(Record);
    output_text(kCrLf + disconnect_question());
    Record.Console_State.clear();
    if (proceed && number > 0) {
        const int16_t suppressed = Output_Suppressed;
        Output_Suppressed = -1;
        Command_Line = "disconnect " + std::to_string(number);
        execute_line(std::string(), false);
        Output_Suppressed = suppressed;
        Record.Output_Ready = kFalse;
    }
    Command_Line.clear();
    state_.Current_Command_Context.Saved_Input_Lines[0].clear();
    state_.Current_Command_Context.Negate_Flag = 0;
    Cursor_Offset = 0;
    KeyAscii = kIgnored;
}

void frmDocument::insert_at_caret(int16_t KeyAscii) {
    // Control keys that are not the console's own are no text: typed into a
    // line they would reach the configuration and every screen showing it.
    // Codes outside one byte have no character in the console's code page.
    if (!printable(KeyAscii)) return;
    // A line longer than any command is refused, as the devices do.
    if (Command_Line.size() >= kMaxInputLine) {
        key_refused_ = true;
        return;
    }
    const char c = static_cast<char>(static_cast<unsigned char>(KeyAscii));
    const int length = static_cast<int>(Command_Line.size());
    if (Cursor_Offset <= 0) {
        Command_Line += c;
    } else {
        const int split = std::clamp(length - Cursor_Offset, 0, length);
        Command_Line.insert(static_cast<std::size_t>(split), 1, c);
    }
    if (Record.Console_State == "BANNER") {
        Banner_Line += c;
        Typed_Text += c;
    }
}

void frmDocument::backspace() {
    if (Command_Line.empty()) return;
    if (Cursor_Offset <= 0) {
        Command_Line.pop_back();
        if (Record.Console_State == "BANNER") {
            if (!Banner_Line.empty()) Banner_Line.pop_back();
            if (!Typed_Text.empty()) Typed_Text.pop_back();
        }
        return;
    }
    const int length = static_cast<int>(Command_Line.size());
    const int keep = std::max(length - Cursor_Offset - 1, 0);
    const int tail = std::min<int>(Cursor_Offset, length);
    if (keep + tail >= length) return;  // the caret stands at the very start
    Command_Line = Command_Line.substr(0, static_cast<std::size_t>(keep)) +
                   Command_Line.substr(static_cast<std::size_t>(length - tail));
}

// Ctrl-Z (and Ctrl-C, which does not treat the VLAN database apart).
void frmDocument::leave_configuration(bool vlan_database_apart) {
    // Ctrl-Z and Ctrl-C also break off a banner being typed (its delimiter
    // may be a key that never reaches the line); the stored banner stays.
    if (Record.Console_State == "BANNER") {
        Record.Console_State.clear();
        Record.Prompt_Suffix = global::prompt_suffix_for(Record.Cli_Mode);
        Banner_Line.clear();
        Typed_Text.clear();
    }
    if (Record.Series == "5000") {
        Record.Cli_Mode = 27;
        Record.Prompt_Suffix = global::prompt_suffix_for(27);
        return;
    }
    if (vlan_database_apart && Record.Cli_Mode == 33) {
        output_text(kCrLf + "APPLY completed." + kCrLf + "Exiting....");
        Record.Cli_Mode = 3;
        Record.Prompt_Suffix = global::prompt_suffix_for(3);
        return;
    }
    if (Record.Cli_Mode > 3) {
        Record.Cli_Mode = 3;
        Record.Prompt_Suffix = global::prompt_suffix_for(3);
        // The input line still shows the old prompt and the typed text.
        output_text(kCrLf + txtin_.Text + "^Z" + kCrLf);
        output_text("%SYS-5-CONFIG_I: Configured from console by console" + kCrLf);
        state_.Current_Command_Context.Saved_Input_Lines[0].clear();
        Command_Line.clear();
    }
}

void frmDocument::redraw(int16_t& KeyAscii) {
    const int16_t key = KeyAscii;
    const Command_Context& context = state_.Current_Command_Context;

    std::string prompt = Prompt();
    if (Record.Console_State == kReloadQuestionState) {
        prompt = kReloadQuestion;
    } else if (Record.Console_State == kReloadSaveState) {
        prompt = kReloadSaveQuestion;
    } else if (Record.Console_State == kReloadConfirmState) {
        prompt = kReloadConfirmQuestion;
    } else if (Record.Console_State == kNvramQuestionState) {
        prompt = kNvramQuestion;
    } else if (Record.Console_State == kDisconnectConfirmState) {
        prompt = disconnect_question();
    } else if (text::left(Record.Console_State, 11) == "SKIP-PROMPT") {
        if (context.Command_Words[4].empty()) {
            prompt = "Address or name of remote host []?";
        } else if (context.Command_Words[2] == "tftp") {
            prompt = "Source filename []?";
        } else {
            prompt = "Destination filename []?";
        }
    }

    if (Record.Password_State > 0) {
        Set_Input_Line(Record.Device_Type == "Switch5000" ? "Enter password:" : "Password:");
    } else if (Record.Console_State == "Switch-Password" || Record.Console_State == "Switch-Enable-Password") {
        Set_Input_Line("Enter old password:");
    } else if (state_.Copy_To_Running == kTrue) {
        Set_Input_Line("");
    } else if (Record.Console_State == "TELNET-PASSWORD") {
        // Keeps "Password:", so the typed password is not shown.
    } else if (Record.Paused == kFalse) {
        Set_Input_Line(prompt + Command_Line);
    } else {
        Set_Input_Line("--MORE--");
    }

    if (Record.Console_State == "BANNER") {
        Set_Input_Line(Banner_Line);
    } else {
        run_follow_up(key);
    }

    txtout_.SelStart = static_cast<int>(txtout_.Text.size());
    if (state_.Copy_To_Running == kFalse) {
        Set_Input_Caret(static_cast<int>(txtin_.Text.size()) - Cursor_Offset);
    }

    if (Record.Telnet_Originator != 0) {
        // The target's line is shown by its originator, which draws it on
        // its clients once the key is back there.
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            const int16_t caret = state_.Copy_To_Running == kFalse ? Cursor_Offset : int16_t{0};
            originator->Update_Txtin_for_TElnet(txtin_.Text, prompt_length_of(txtin_.Text), caret);
        }
        notify_input();
    } else if (client_bound_here(state_.Current_Telnet_Slot)) {
        if (key == kEnter) {
            redraw_client_line(txtin_.Text, prompt_length_of(txtin_.Text));
        } else {
            mirror_input_line(key, state_.Current_Telnet_Slot);
            notify_input();
        }
    }

    state_.Current_Command_Context.Saved_Input_Lines[0] = Command_Line;
    store_pending_line();
    KeyAscii = 0;
    if (state_.Telnet_Slot_Count > 0) {
        state_.Telnet_Session_Context(state_.Current_Telnet_Slot) = state_.Current_Command_Context;
    }
}

void frmDocument::mirror_input_line(int16_t key, int16_t slot) {
    const std::string& shown = txtin_.Text;
    const std::size_t prompt_length = Record.Console_State != "BANNER" && shown.size() >= Command_Line.size() &&
                                              shown.compare(shown.size() - Command_Line.size(), Command_Line.size(),
                                                            Command_Line) == 0
                                          ? shown.size() - Command_Line.size()
                                          : 0;
    mirror_input_line(key, slot, prompt_length, Cursor_Offset);
}

void frmDocument::mirror_input_line(int16_t key, int16_t slot, std::size_t prompt_length, int caret_from_end) {
    const std::string& shown = txtin_.Text;
    Telnet_Server_Link& server = state_.telnet_server();
    const bool unchanged_since = client_row_drawn(slot);
    const auto width = static_cast<std::size_t>(server.Slot_Terminal_Width(slot));
    const std::string& client_line = client_row(slot).Line;
    if (unchanged_since && key_refused_ && shown == client_line) {
        send_to_slot(slot, "\a");
        remember_client_line(slot, shown);
        return;
    }
    // One character added or erased at the end of a line that fits: the
    // echo is that character, or the erasing of it.
    if (unchanged_since && caret_from_end == 0 && printable(key) && shown.size() + 1 < width &&
        shown.size() == client_line.size() + 1 && shown.back() == static_cast<char>(key) &&
        shown.compare(0, client_line.size(), client_line) == 0) {
        send_to_slot(slot, shown.substr(shown.size() - 1));
        remember_client_line(slot, shown);
        return;
    }
    if (unchanged_since && caret_from_end == 0 && key == kBackspace && client_line.size() + 1 < width &&
        client_line.size() == shown.size() + 1 && client_line.compare(0, shown.size(), shown) == 0) {
        send_to_slot(slot, "\b \b");
        remember_client_line(slot, shown);
        return;
    }
    draw_client_row(slot, shown, prompt_length, caret_from_end);
}

void frmDocument::redraw_client_line(const std::string& shown, std::size_t prompt_length) {
    if (Record.Telnet_Originator != 0) {
        if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Update Telnet Line")) {
            originator->Update_Txtin_for_TElnet(shown, prompt_length, Cursor_Offset);
        }
    }
    draw_client_row(state_.Current_Telnet_Slot, shown, prompt_length);
    notify_input();
}

void frmDocument::remember_client_line(int16_t slot, const std::string& shown) {
    if (slot <= 0) return;
    Telnet_Client_Row& row = client_row(slot);
    row.Caret_Left = 0;
    row.Line = shown;
    row.Sends = state_.telnet_server().Slot_Send_Count(slot);
}

// The work an executor or dialogue named in Console_State, run at the end of
// every key that reaches the redraw.
void frmDocument::run_follow_up(int16_t key) {
    const std::string action = Record.Console_State;
    Network_Services& network = state_.network();
    Command_Context& context = state_.Current_Command_Context;

    if (action == "RELOAD") {
        state_.dialogues().Do_Reload(*this);
    } else if (action == "IPROUTE") {
        std::string network_word = context.Command_Words[3];
        std::string mask = context.Command_Words[4];
        std::string next_hop = context.Command_Words[5];
        std::string distance = context.Command_Words[6];
        state_.routing().set_ip_route(*this, network_word, mask, next_hop, distance);
        Record.Console_State.clear();
    } else if (action == "CLEARARP") {
        network.Clear_Arp_Table(*this);
    } else if (action == "MAC-PERMANENT") {
        network.Add_Permanent_MAC(*this);
    } else if (action == "BGP-UPDATE") {
        Record.Console_State.clear();
        state_.routing().Routes_For_BGP(*this);
    } else if (action == "MAC-RESTRICTED") {
        network.Add_Restricted_MAC(*this);
    } else if (action == "SENDVTP") {
        Record.Console_State.clear();
        network.Send_VTP_Packet(*this);
    } else if (action == "RESUME-TELNET") {
        std::string session_number = context.Command_Words[2];
        state_.telnet_links().Return_To_Telnet_Session(*this, session_number);
        Record.Console_State.clear();
    } else if (action == "LOADING-CONFIG") {
        Record.Console_State.clear();
        std::string configuration = state_.Pending_Action_Text;
        state_.dialogues().LoadRouterConfig(*this, configuration);
        state_.Copy_To_Running = kFalse;
        output_text(kCrLf + "445 bytes copied in 0.644 secs (111 bytes/sec)");
        Set_Input_Line(Prompt());
    } else if (action == "YES-NO") {
        Set_Input_Line(state_.Pending_Action_Text);
    } else if (action == "WAITING-FOR-A-RETURN") {
        Set_Input_Line("");
        Command_Line.clear();
        context.Saved_Input_Lines[0].clear();
    } else if (action == "PINGING" || action == "TRACEROUTE" || action == "IPXPINGING") {
        if (action == "IPXPINGING") {
            network.ipx_ping_execute(*this);
        } else if (text::left(text::ucase(Record.Device_Type), 6) == "SWITCH") {
            if (Record.Device_Type == "Switch3550" && Record.Switch_Settings.Ip_Routing == kTrue) {
                network.ip_ping_execute(*this);
            } else {
                network.switch_ip_ping_execute(*this);
            }
        } else {
            network.ip_ping_execute(*this);
        }
        if (Record.Output_Ready == kTrue) {
            const std::string result = Record.Output_Text;
            output_text(result);
            Record.Output_Ready = kFalse;
        }
    } else if (action == "NTP") {
        network.Send_NTP_Packet(*this);
    } else if (action == "DHCP-REQUEST") {
        Record.Console_State.clear();
        std::string device_name = "Router" + std::to_string(Record.Device_Number);
        if (const Interface_Record* port = Record.Interfaces.find(Record.Current_Interface)) {
            std::string interface_name = port->Interface_Name;
            network.packet_into_panel(state_, device_name, interface_name);
        } else {
            // No interface to send from: the request is not sent.
            strovan_log::log_failure("PArse KeySTroke", "frmDocument", 9, "Subscript out of range");
        }
    } else if (action == "DELETE-NVRAM") {
        // The command's Enter asks the question; the next Enter answers it,
        // and the keys between only type the answer.
        network.Delete_NVRAM(*this);
    } else if (action == kNvramQuestionState) {
        if (key == kEnter) network.Delete_NVRAM(*this);
    } else if (action == "SHOWARP") {
        network.Build_Show_Arp(*this);
    } else if (action == "MAC-TABLE") {
        network.build_mac_table(*this);
    } else if (action == "EXTENDED-PING") {
        Set_Input_Line("Protocol [ip]:");
    }
}
