#pragma once
// The console's own dialogues: "?" help and TAB completion, the command
// history, the password prompts (enable, console line, the 5000-style login
// and its password change), the banner entry, the erase confirmation and the
// extended ping.
//
// The keystroke state machine hands each of them its keys by Console_State
// and Password_State; they keep their progress in the window's own fields
// (Typed_Text, Banner_Line, Cat_Password_Step, Ping_Question and the like),
// never in this object, so one instance serves every window. Strovan_State
// installs it by default.
//
// Nothing typed at a password prompt is shown, printed, mirrored, stored in
// the history or left behind once the entry has been checked.

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/console/console_hooks.h"

class Device_Console_Dialogues : public Console_Dialogues {
public:
    // Passwords.
    void password_handle(frmDocument& window, int16_t key) override;
    void Set_Cat_Password(frmDocument& window, int16_t key) override;
    // Dialogues.
    void Continue_Extended_Ping(frmDocument& window, int16_t& key) override;
    void Handle_Yes_No_Prompts(frmDocument& window, int16_t key) override;
    void Do_Banner(frmDocument& window, std::string& banner_line) override;
    // History.
    void Store_History_Line(frmDocument& window) override;
    void Previous_History_Entry(frmDocument& window) override;
    void Next_History_Entry(frmDocument& window) override;
    // Help and completion.
    void Tab_Completion(frmDocument& window) override;
    bool Question_Help(frmDocument& window, int16_t& key) override;
    void Cat_Enter_Help(frmDocument& window) override;
};

namespace console_dialogues {

// The erase confirmation question that "erase startup-config" leaves in
// Pending_Action_Text.
inline constexpr std::string_view kEraseQuestion =
    "Erasing the nvram filesystem will remove all files! Continue? [confirm]";

// The extended ping's questions, by index 0..12.
std::string_view Ping_Question_Text(int index);

}  // namespace console_dialogues
