// The Enter key of a device console: echo, parse, execute on the working
// copy (with one retry in global configuration mode), or one of the three
// messages for a line that cannot run; also the copy dialogue's answers.

#include <string>
#include <vector>

#include "platform/text.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";

}  // namespace

// Steps a to d: the command borrows the working copy.
void frmDocument::run_the_command() {
    Make_Active_Router();
    state_.Current_Command_Context.Command_Device_Type = Record.Device_Type;
    state_.executors().Execute_Command(state_);
    Make_Router_Active();
}

void frmDocument::print_caret_message() {
    std::string message;
    int16_t ready = 0;
    execute_cmd::Invalid_Input_Marker(state_.Caret_Column, Record.Device_Type, Record.Cli_Mode, Record.Hostname,
                                      message, ready);
    output_text(message);
}

// Enter while Console_State begins with "SKIP-PROMPT": the answers to the
// copy command's questions. Returns true when the completed command is to
// run now (Command_Line then holds it).
bool frmDocument::copy_dialogue_answer() {
    Command_Context& context = state_.Current_Command_Context;
    if (context.Command_Words[4].empty()) {
        context.Command_Words[4] = text::trim_blanks(Command_Line);
        output_text(kCrLf + "Address or name of remote host []?" + Command_Line);
        return false;
    }
    if (context.Command_Words[5].empty()) {
        context.Command_Words[5] = Command_Line;
        const char* question = context.Command_Words[2] == "tftp" ? "Source filename []?" : "Destination filename []?";
        output_text(kCrLf + question + Command_Line);
        Record.Console_State.clear();
        std::string command = context.Command_Words[1];
        for (int k = 2; k <= 5; ++k) command += " " + context.Command_Words[k];
        Command_Line = command;
        return true;
    }
    return false;
}

bool frmDocument::enter_key(int16_t& KeyAscii) {
    if (Reload_Busy == kTrue) return false;

    const std::string echo_prompt = Record.Prompt_Suffix == "Password:"            ? std::string("Password:")
                                    : Record.Console_State == kReloadQuestionState ? std::string(kReloadQuestion)
                                    : Record.Console_State == kReloadSaveState     ? std::string(kReloadSaveQuestion)
                                    : Record.Console_State == kNvramQuestionState  ? std::string(kNvramQuestion)
                                                                                   : Prompt();
    Set_Input_Line("");

    if (Record.Console_State == kNvramQuestionState) {
        // The line answers the question standing in the prompt: it is no
        // command, and the follow-up reads it from the context's words.
        output_text(kCrLf + echo_prompt + Command_Line);
        Command_Context& context = state_.Current_Command_Context;
        const std::vector<std::string> words = text::split_words(text::lcase(Command_Line));
        for (int k = 1; k <= Max_Context_Words; ++k) {
            const std::size_t at = static_cast<std::size_t>(k - 1);
            context.Command_Words[k] = at < words.size() ? words[at] : std::string();
        }
        context.Saved_Input_Lines[0].clear();
        Cursor_Offset = 0;
        Command_Line.clear();
        return true;
    }

    if (Record.Console_State == kReloadQuestionState) {
        // The line answers the reload's question; the reload goes on with it
        // as the follow-up of this key.
        output_text(kCrLf + echo_prompt + Command_Line);
        const std::string answer = text::trim_blanks(Command_Line);
        Reload_Answer = !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y') ? 'Y' : 'N';
        Record.Console_State = "RELOAD";
        state_.Current_Command_Context.Saved_Input_Lines[0].clear();
        Cursor_Offset = 0;
        Command_Line.clear();
        return true;
    }

    if (Record.Console_State == kReloadSaveState) {
        // "yes" saves the running configuration at once, as "write memory"
        // does and with its messages, so that it stays saved whether or not
        // the reload goes ahead; "no" saves nothing. Either way the
        // confirmation comes next, and the device restarts from what is saved.
        output_text(kCrLf + echo_prompt + Command_Line);
        const std::string answer = text::lcase(text::trim_blanks(Command_Line));
        if (!answer.empty() && std::string("yes").compare(0, answer.size(), answer) == 0) {
            Record.Console_State.clear();
            Command_Line = "write memory";
            execute_line(std::string(), false);
            Reload_Answer = 'N';
            Record.Console_State = kReloadConfirmState;
        } else if (!answer.empty() && std::string("no").compare(0, answer.size(), answer) == 0) {
            Reload_Answer = 'N';
            Record.Console_State = kReloadConfirmState;
        } else {
            output_text(kCrLf + "% Please answer 'yes' or 'no'.");
        }
        state_.Current_Command_Context.Saved_Input_Lines[0].clear();
        Cursor_Offset = 0;
        Command_Line.clear();
        return true;
    }

    if (Record.Device_Type == "Switch5000" && !Command_Line.empty() && Command_Line.back() == '?') {
        Command_Line.pop_back();
        state_.dialogues().Cat_Enter_Help(*this);
        return true;
    }

    state_.dialogues().Store_History_Line(*this);

    if (Record.Console_State == "BANNER") {
        output_text(Banner_Line + kCrLf);
        Typed_Text += kCrLf;
        KeyAscii = 0;
        Command_Line.clear();
        std::string line = Banner_Line;
        state_.dialogues().Do_Banner(*this, line);
        return false;
    }

    bool run_line = true;
    bool echo = true;
    if (Record.Console_State == "TELNET-PASSWORD") {
        state_.telnet_links().Check_Telnet_Password(*this);
        run_line = false;
    } else if (text::left(Record.Console_State, 11) == "SKIP-PROMPT") {
        run_line = copy_dialogue_answer();
        echo = false;
    }
    if (run_line) execute_line(echo_prompt, echo);

    Cursor_Offset = 0;
    state_.Current_Command_Context.Negate_Flag = 0;
    Command_Line.clear();
    Record.History.Recall_Index = 0;
    return true;
}

void frmDocument::execute_line(const std::string& echo_prompt, bool echo) {
    Command_Context& context = state_.Current_Command_Context;
    ++lines_run_;
    if (echo) output_text(kCrLf + echo_prompt + Command_Line);
    // Blanks in front of a command mean nothing (a pasted configuration
    // indents the lines of its blocks), so "no" is found after them; a
    // comment is taken as an empty line is, silently.
    Command_Line = console::Normalize_Command_Line(Command_Line);
    if (console::Is_Comment_Line(Command_Line)) Command_Line.clear();

    Record.Output_Ready = kFalse;
    context.Saved_Input_Lines[0].clear();
    if (Command_Line.compare(0, 3, "no ") == 0) {
        Command_Line = Command_Line.substr(3);
        context.Negate_Flag = kTrue;
    }

    Prepare_to_Parse(Command_Line);
    Parser_Class& parser = Command_Parser();
    bool executable =
        (parser.Should_Execute() == "True" || parser.Is_Line_Commmand() == kTrue) && parser.Ambiguous() == 0;
    if (!executable && context.Negate_Flag == kTrue) {
        // Some negated forms are declared with their "no" only ("no is-type"):
        // the parser judges the whole line; the executor still gets the words
        // without "no", as for every negated line.
        std::string whole = "no " + Command_Line;
        Prepare_to_Parse(whole);
        executable =
            (parser.Should_Execute() == "True" || parser.Is_Line_Commmand() == kTrue) && parser.Ambiguous() == 0;
        Prepare_to_Parse(Command_Line);
    }

    if (executable) {
        state_.Caret_Column = parser.Carrot_Count();
        run_the_command();
    } else {
        const int16_t remembered_mode = Record.Cli_Mode;
        const bool ambiguous = parser.Ambiguous() == kTrue;
        bool handled = false;
        bool still_ambiguous = ambiguous;
        if (!ambiguous) {
            // A correct beginning stops short: so is a line whose every
            // word a keyword or argument took, abbreviated ones too ("int").
            const bool every_word_taken =
                parser.Carrot_Count() >= static_cast<int>(text::trim_blanks(parser.parse_line()).size());
            state_.Caret_Column =
                (parser.Return_Command_Count() > 0 && !parser.Space_Question_Reply().empty()) || every_word_taken
                    ? int16_t{0}
                    : parser.Carrot_Count();
            // A line that belongs to global configuration mode runs there
            // from any configuration sub-mode.
            if (Record.Cli_Mode > 4) {
                Record.Cli_Mode = 4;
                Record.Prompt_Suffix = global::prompt_suffix_for(4);
                Prepare_to_Parse(Command_Line);
                if (Command_Parser().Should_Execute() == "True") {
                    run_the_command();
                    handled = true;
                } else {
                    Record.Cli_Mode = remembered_mode;
                    Record.Prompt_Suffix = global::prompt_suffix_for(remembered_mode);
                }
            }
            if (text::trim_blanks(Command_Line).empty()) handled = true;
            still_ambiguous = Command_Parser().Ambiguous() == kTrue;
        }
        if (!handled) {
            if (ambiguous || still_ambiguous) {
                output_text(kCrLf + "% Ambiguous command:  \"" + Command_Line + "\"");
            } else if (state_.Caret_Column == 0) {
                output_text(kCrLf + "%Incomplete command. " + kCrLf);
            } else {
                print_caret_message();
            }
            output_text("");
        }
    }

    if (Record.Output_Ready == kTrue) {
        const std::string result = Record.Output_Text;
        output_text(result);
    }
}
