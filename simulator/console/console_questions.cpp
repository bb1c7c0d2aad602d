// Questions a console line asks and whose they are. Several clients may sit
// at one console and all type into its one line: whoever types next answers
// the question standing there. It belongs to the client whose key asked it
// and leaves with that client, so that no one is kept at a question whose
// asker is gone.

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

// The enable password of a router or switch (a console login has
// Password_State 2), or of the 5000 family (its login has Password_State 1
// and no "Enable-Password" state).
bool enable_password_asked(const Device_Record& record) {
    if (record.Password_State <= 0) return false;
    if (record.Series == "5000") return record.Console_State == "Enable-Password";
    return record.Password_State == 1;
}

}  // namespace

bool frmDocument::Question_Open() const {
    // A line telnetted into another device asks nothing itself: its keys go
    // to the target (its state may still name the login it passed).
    if (Record.Telnet_Target != 0) return false;
    const std::string& s = Record.Console_State;
    return s == "EXTENDED-PING" || s == "SETUP-WIZARD" || s == "YES-NO" || s == "BANNER" || s == kNvramQuestionState ||
           s == kReloadQuestionState || s == kReloadSaveState || s == kReloadConfirmState ||
           s == kDisconnectConfirmState || s == "TELNET-PASSWORD" || s == "Switch-Password" ||
           s == "Switch-Enable-Password" || text::left(s, 11) == "SKIP-PROMPT" || enable_password_asked(Record);
}

void frmDocument::Drop_Questions_Of(int16_t slot) {
    if (slot <= 0) return;
    // Nothing of the dropping reaches the client that left (or any other
    // through the slot's name): each line shows the others its prompt.
    const int16_t current = state_.Current_Telnet_Slot;
    state_.Current_Telnet_Slot = 0;
    const auto drop_here = [&] {
        if (Question_Asker == slot && Question_Open()) drop_question();
    };
    On_Console_Line(drop_here);
    for (const Vty_Line& line : Vty_Lines()) On_Vty_Line(line, drop_here);
    state_.Current_Telnet_Slot = current;
}

void frmDocument::drop_question() {
    const std::string question = Record.Console_State;
    // What anyone typed towards its answer goes with it.
    const int16_t answer_line = answer_slot();
    if (answer_line >= 0 && static_cast<std::size_t>(answer_line) < typed_lines_.size()) {
        typed_lines_[static_cast<std::size_t>(answer_line)].clear();
        typed_carets_[static_cast<std::size_t>(answer_line)] = 0;
    }
    Question_Asker = 0;
    if (question == "SETUP-WIZARD") {
        state_.dialogues().Break_Off_Setup(*this);
    } else if (question == "TELNET-PASSWORD") {
        state_.telnet_links().Abandon_Telnet_Login(*this);
    } else if (question == "EXTENDED-PING") {
        Ping_Question = 0;
        Ping_Answer.clear();
        Ping_Target.clear();
        Ping_Parameters.clear();
    } else if (question == "BANNER") {
        // As Ctrl-C leaves it: the stored banner stays.
        Banner_Line.clear();
        Typed_Text.clear();
    } else if (question == "Switch-Password" || question == "Switch-Enable-Password") {
        Cat_Password_Step = 0;
        wipe(Cat_New_Password);
        wipe(Typed_Text);
    } else if (question == kReloadQuestionState || question == kReloadSaveState || question == kReloadConfirmState) {
        // Nothing is saved that was not already, and the device keeps running.
        Reload_Answer = 0;
    }
    if (enable_password_asked(Record)) {
        Record.Password_State = 0;
        Record.Password_Attempts = 0;
        wipe(Typed_Text);
    }
    // The banner and the 5000's enable prompt show a prompt of their own.
    if (question == "BANNER" || question == "Enable-Password") {
        Record.Prompt_Suffix = global::prompt_suffix_for(Record.Cli_Mode);
    }
    Record.Console_State.clear();
    Command_Line.clear();
    Cursor_Offset = 0;
    Set_Input_Line(Prompt());

    if (Record.Telnet_Originator == 0) {
        Show_Input_Line_To_Clients();
        notify_input();
        return;
    }
    // A session's line is shown by the console that opened it.
    if (frmDocument* originator = state_.Linked_Form(Record.Telnet_Originator, "Drop Question")) {
        originator->Update_Txtin_for_TElnet(txtin_.Text, prompt_length_of(txtin_.Text), 0);
        for (const int16_t client : originator->client_slots())
            originator->draw_client_row(client, originator->txtin_.Text, originator->session_prompt_length_);
        originator->notify_input();
    }
}
