// Password prompts of a device console: the enable password or secret and
// the console-line login (router rules, also the 1900 and 2950/3550-style
// switches), the 5000-style login and enable prompts, and the 5000-style
// "set password" / "set enablepass" dialogue.
//
// The characters of an entry collect in the window's Typed_Text and nowhere
// else: the input line keeps its prompt, nothing is printed or mirrored but
// the prompt texts, and the entry is wiped as soon as it has been checked.

#include <algorithm>
#include <limits>
#include <string>

#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";
constexpr int16_t kEnter = 13;

void set_mode(Device_Record& record, int16_t mode) {
    record.Cli_Mode = mode;
    record.Prompt_Suffix = global::prompt_suffix_for(mode);
}

void show_prompt(frmDocument& window) { window.Set_Input_Line(window.Prompt()); }

void caret_to_end(frmDocument& window) { window.Set_Input_Caret(static_cast<int>(window.txtin().Text.size())); }

// A wrong entry more; the console-line and 5000-style logins allow any
// number of tries, so the count stops at its limit instead of wrapping.
void count_attempt(int16_t& attempts) {
    if (attempts < std::numeric_limits<int16_t>::max()) ++attempts;
}

// The entry's characters are overwritten before the text is emptied, so no
// copy of a password is left in the window's buffer.
void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

void append_key(std::string& entry, int16_t key) {
    // A code outside one byte has no character in the console's code page;
    // an entry longer than any line is refused (a paste never grows it).
    if (key < 0 || key > 255 || entry.size() >= frmDocument::kMaxInputLine) return;
    entry += static_cast<char>(static_cast<unsigned char>(key));
}

bool is_cat_family(const Device_Record& record) { return record.Series == "5000"; }

// The 5000 family's enable password, kept one-way like a router's secret; an
// empty one (none set) takes an empty entry.
bool cat_enable_matches(const Device_Record& record, const std::string& entry) {
    return record.Enable_Secret.empty() ? entry.empty() : enable_secret::Matches(record.Enable_Secret, entry);
}

void check_router_rules(frmDocument& window) {
    Device_Record& record = window.Record;
    const std::string& entry = window.Typed_Text;

    bool right = false;
    if (!record.Enable_Secret.empty()) {
        right = enable_secret::Matches(record.Enable_Secret, entry);
    } else {
        right = !record.Enable_Password.empty() && entry == record.Enable_Password;
    }
    if (record.Password_State == 2) right = entry == record.Console_Password;

    window.output_text(kCrLf + "Password:");
    if (right) {
        set_mode(record, record.Password_State == 2 ? int16_t{2} : int16_t{3});
        show_prompt(window);
        record.Password_Attempts = 0;
        record.Password_State = 0;
        return;
    }
    if (record.Series == "1900") window.output_text(kCrLf + "Incorrect password" + kCrLf);
    count_attempt(record.Password_Attempts);
    if (record.Password_Attempts > 3 && record.Password_State != 2) {
        set_mode(record, 2);
        record.Password_State = 0;
        window.output_text(kCrLf + "% Bad secrets");
        show_prompt(window);
    }
}

void check_cat_rules(frmDocument& window) {
    Device_Record& record = window.Record;
    const std::string& entry = window.Typed_Text;

    if (record.Cli_Mode < 27) {
        // The login prompt.
        if (entry == record.Enable_Password) {
            window.output_text(kCrLf + "Enter password:");
            const Command_Context& context = window.State().Current_Command_Context;
            if (!record.Console_State.empty() && context.Command_Words[1] != "exit") {
                set_mode(record, 28);
                record.Console_State.clear();
            } else {
                set_mode(record, 27);
            }
            show_prompt(window);
            record.Password_Attempts = 0;
            record.Password_State = 0;
        } else {
            window.output_text(kCrLf + "Enter password:" + kCrLf + "Sorry. Try again." + kCrLf);
            count_attempt(record.Password_Attempts);
        }
        return;
    }

    // The enable prompt: one try.
    record.Password_State = 0;
    if (cat_enable_matches(record, entry)) {
        set_mode(record, 28);
        // Taken: a later log-in after "quit" must not read it as a pending enable.
        if (record.Console_State == "Enable-Password") record.Console_State.clear();
        show_prompt(window);
        return;
    }
    set_mode(record, 27);
    // A refused enable leaves no trace of having been asked: the login rule
    // above would otherwise take a later "quit" and login straight to the
    // enable mode.
    if (record.Console_State == "Enable-Password") record.Console_State.clear();
    window.output_text(kCrLf + "% Bad secrets");
    show_prompt(window);
}

}  // namespace

void Device_Console_Dialogues::password_handle(frmDocument& window, int16_t key) {
    Device_Record& record = window.Record;
    if (is_cat_family(record)) window.Set_Input_Line("Enter password:");
    if (record.Password_Attempts == 0) {
        wipe(window.Typed_Text);
        record.Password_Attempts = 1;
    }
    if (key != kEnter) {
        // No editing at a password prompt: Backspace becomes part of the entry.
        append_key(window.Typed_Text, key);
        caret_to_end(window);
        return;
    }
    if (is_cat_family(record)) {
        check_cat_rules(window);
    } else {
        check_router_rules(window);
    }
    wipe(window.Typed_Text);
    caret_to_end(window);
}

void Device_Console_Dialogues::Set_Cat_Password(frmDocument& window, int16_t key) {
    Device_Record& record = window.Record;
    if (window.Cat_Password_Step < 0 || window.Cat_Password_Step > 2) window.Cat_Password_Step = 0;
    const bool login_password = record.Console_State == "Switch-Password";

    static const char* const step_prompts[] = {"Enter old password:", "Enter new password:", "Retype new password:"};
    window.Set_Input_Line(step_prompts[window.Cat_Password_Step]);

    if (key != kEnter) {
        append_key(window.Typed_Text, key);
        caret_to_end(window);
        return;
    }

    switch (window.Cat_Password_Step) {
        case 0: {
            const bool right = login_password ? window.Typed_Text == record.Enable_Password
                                              : cat_enable_matches(record, window.Typed_Text);
            if (right) {
                window.Set_Input_Line("Enter new password:");
                window.output_text(kCrLf + (login_password ? "Enter old password" : "Enter old password:"));
                window.Cat_Password_Step = 1;
                wipe(window.Typed_Text);
            } else {
                window.output_text(kCrLf + "Sorry password incorrect.");
                record.Console_State.clear();
                show_prompt(window);
                window.Cat_Password_Step = 0;
                wipe(window.Typed_Text);
                wipe(window.Cat_New_Password);
            }
            break;
        }
        case 1:
            window.Cat_New_Password = window.Typed_Text;
            wipe(window.Typed_Text);
            window.Cat_Password_Step = 2;
            window.output_text(kCrLf + "Enter new password:");
            window.Set_Input_Line("Retype new password:");
            break;
        default:
            if (window.Typed_Text != window.Cat_New_Password) {
                window.output_text(kCrLf + "Mismatch - password unchanged.");
                record.Console_State.clear();
                wipe(window.Cat_New_Password);
                show_prompt(window);
                window.Cat_Password_Step = 0;
                wipe(window.Typed_Text);
            } else {
                if (login_password) {
                    record.Enable_Password = window.Cat_New_Password;
                } else if (window.Cat_New_Password.empty()) {
                    record.Enable_Secret.clear();
                } else {
                    record.Enable_Secret = enable_secret::Kept_Text(window.Cat_New_Password);
                }
                set_mode(record, 28);
                show_prompt(window);
                window.Cat_Password_Step = 0;
                wipe(window.Typed_Text);
                record.Console_State.clear();
                wipe(window.Cat_New_Password);
                window.output_text(kCrLf + "Password Changed.");
            }
            break;
    }
}
