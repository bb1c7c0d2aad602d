// "?" help and TAB completion. Both ask the command-table parser about the
// typed line and leave the line where it was (TAB completes its last word).
// The 5000-style switch takes "?" into the line and answers it on Enter,
// under its "Commands:" heading.

#include <string>

#include "platform/text.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"

namespace {

const std::string kCrLf = "\r\n";

std::string cat_heading() { return kCrLf + "Commands: " + kCrLf + std::string(70, '-') + kCrLf; }

bool is_cat(const Device_Record& record) { return record.Device_Type == "Switch5000"; }

// Prepares a copy: preparation normalises the text it is given, and the
// typed line must stay as typed.
Parser_Class& ask_parser(frmDocument& window, std::string line) {
    window.Prepare_to_Parse(line);
    return Command_Parser();
}

std::string without_every_no(std::string line) {
    static const std::string no = "no ";
    for (std::size_t at = line.find(no); at != std::string::npos; at = line.find(no, at)) line.erase(at, no.size());
    return line;
}

// "?" and TAB typed where the line is not a command: inserted at the caret
// like any other character. Banner text takes them (and they may be its
// delimiter); a telnet login password takes them unseen, and its text is
// never handed to the parser, whose words the error log shows.
void type_as_text(frmDocument& window, char c) {
    const bool banner = window.Record.Console_State == "BANNER";
    const int length = static_cast<int>(window.Command_Line.size());
    if (window.Cursor_Offset <= 0) {
        window.Command_Line += c;
        if (banner && window.State().Current_Telnet_Slot > 0) {
            window.Update_Telnet_Individual_Line(std::string(1, c));
        }
    } else {
        const int split = window.Cursor_Offset >= length ? 0 : length - window.Cursor_Offset;
        window.Command_Line.insert(static_cast<std::size_t>(split), 1, c);
    }
    if (banner) {
        window.Banner_Line += c;
        window.Typed_Text += c;
    }
}

// A reply that dropped a typed word (one that matches nothing) would lose
// it: the line then stays exactly as typed.
bool completes_every_word(const std::string& reply, const std::string& line) {
    if (reply.empty()) return true;
    return text::split_words(reply).size() >= text::split_words(line).size();
}

bool typed_as_text(const Device_Record& record) {
    return record.Console_State == "BANNER" || record.Console_State == "TELNET-PASSWORD";
}

// The pending line lives in slot 0 of the current command context, and while
// telnet clients are connected in the session's saved context as well.
void store_pending_line(frmDocument& window) {
    Strovan_State& state = window.State();
    state.Current_Command_Context.Saved_Input_Lines[0] = window.Command_Line;
    if (state.Telnet_Slot_Count > 0) {
        state.Telnet_Session_Context(state.Current_Telnet_Slot) = state.Current_Command_Context;
    }
}

// The help itself, once the input box shows the line with its "?".
void show_help(frmDocument& window) {
    Device_Record& record = window.Record;
    const std::string& line = window.Command_Line;
    const std::string input = window.txtin().Text;

    if (text::trim_blanks(line).empty() || line == "no" || line == "no ") {
        Parser_Class& parser = ask_parser(window, std::string());
        window.output_text(kCrLf + input);
        if (is_cat(record)) {
            // The commands of the mode, one to a line under the heading.
            std::string commands = parser.Space_Question_Reply();
            if (commands.compare(0, kCrLf.size(), kCrLf) == 0) commands.erase(0, kCrLf.size());
            window.output_text(cat_heading() + commands);
        } else {
            window.output_text(parser.Space_Question_Reply());
        }
        return;
    }

    if (line.back() == ' ') {
        if (record.Telnet_Originator != 0) window.Update_Telnet_Line(input);
        const bool negated = line.find("no ") != std::string::npos;
        Parser_Class& parser = ask_parser(window, negated ? without_every_no(line) : line);
        window.output_text(kCrLf + input);
        if (parser.Is_Line_Commmand() == kTrue) return;
        // Nothing can follow what was typed: an empty list would suggest
        // the line is fine so far.
        if (parser.Space_Question_Reply().empty()) {
            window.output_text(kCrLf + "% Unrecognized command");
        } else {
            window.output_text(parser.Space_Question_Reply());
        }
        return;
    }

    record.Help_Marker = "questionmark";
    Parser_Class& parser = ask_parser(window, line);
    if (is_cat(record)) {
        window.output_text(line + cat_heading() + parser.Question_Reply());
    } else if (parser.Is_Line_Commmand() != kTrue) {
        window.output_text(kCrLf + input + kCrLf + parser.Question_Reply() + kCrLf);
    }
}

}  // namespace

void Device_Console_Dialogues::Tab_Completion(frmDocument& window) {
    Device_Record& record = window.Record;
    if (typed_as_text(record)) {
        type_as_text(window, '\t');
        return;
    }
    record.Help_Marker = "tab";
    const std::string line = window.Command_Line;
    const std::string input = window.txtin().Text;

    // Free text taken by a LINE argument is never completed: the parser's
    // reply would hold only the words before it, so the line stays as typed.
    if (text::lcase(text::left(line, 2)) == "no") {
        if (line.size() <= 3) return;
        const std::string rest = text::trim_blanks(line.substr(2));
        Parser_Class& parser = ask_parser(window, rest);
        if (parser.Is_Line_Commmand() == kTrue) return;
        if (!completes_every_word(parser.Tabbed_Reply(), rest)) return;
        if (!parser.Tabbed_Reply().empty() && parser.Ambiguous() == 0) {
            window.Command_Line = "no " + parser.Tabbed_Reply() + " ";
        } else {
            window.output_text(kCrLf + input);
        }
        return;
    }

    if (text::trim_blanks(line).empty()) {
        window.output_text(kCrLf + input);
        return;
    }
    Parser_Class& parser = ask_parser(window, line);
    if (parser.Is_Line_Commmand() == kTrue) return;
    if (!completes_every_word(parser.Tabbed_Reply(), line)) return;
    if (!parser.Tabbed_Reply().empty() && parser.Ambiguous() == 0) {
        window.Command_Line = parser.Tabbed_Reply() + " ";
    } else {
        window.output_text(kCrLf + input);
    }
}

bool Device_Console_Dialogues::Question_Help(frmDocument& window, int16_t& key) {
    Device_Record& record = window.Record;
    if (typed_as_text(record)) {
        type_as_text(window, '?');
        return true;
    }
    if (is_cat(record)) {
        // Typed into the line at its end; Enter answers it. The redraw
        // echoes it like any typed character.
        window.Command_Line += '?';
        store_pending_line(window);
        return true;
    }
    window.Set_Input_Line(window.txtin().Text + "?");
    show_help(window);
    return true;
}

void Device_Console_Dialogues::Cat_Enter_Help(frmDocument& window) {
    window.Set_Input_Line(window.txtin().Text + "?");
    show_help(window);
}
