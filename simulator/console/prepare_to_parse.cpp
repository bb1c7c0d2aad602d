/*
 * Prepares a typed console line for the command parser and places the caret of the error marker.
 * Prepare_to_Parse normalizes the line, fills the context's word slots, puts the device type and
 * mode name in front and runs the parser, then stores the expanded words beside the typed ones.
 * The caret functions convert between two coordinates, the offset in that prefixed parse line and
 * the column on the console after the prompt, so both must measure the prefix exactly as
 * Prepare_to_Parse builds it.
 */
#include "simulator/console/prepare_to_parse.h"

#include <limits>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "simulator/devices/modes.h"
#include "simulator/devices/record_basics.h"

namespace console {

namespace {

constexpr std::string_view Acl_Standard_Token = "<1-99>";
constexpr std::string_view Acl_Extended_Token = "<100-199>";

// Parts of a text split at every single blank (empty parts included).
std::vector<std::string_view> split_at_blanks(std::string_view s) {
    std::vector<std::string_view> parts;
    if (s.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = s.find(' ', start);
        if (blank == std::string_view::npos) {
            parts.push_back(s.substr(start));
            break;
        }
        parts.push_back(s.substr(start, blank - start));
        start = blank + 1;
    }
    return parts;
}

// Stops at the 16-bit limits instead of wrapping, so 40000 becomes 32767 and not a negative
// column.
int16_t clamp_i16(long long value) {
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

}  // namespace

bool Is_Blank_Character(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// A blank is written only after a non-blank character, so leading blanks vanish and inner runs
// shrink to one; at most one trailing blank is left for the trim. Tabs and line ends count as
// blanks too.
std::string Normalize_Command_Line(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (!Is_Blank_Character(c)) {
            out.push_back(c);
        } else if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    }
    return text::trim_blanks(out);
}

// An empty or all-blank line is no comment. The character set here has to stay the same as in
// Is_Blank_Character.
bool Is_Comment_Line(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\v\f\r\n");
    return first != std::string_view::npos && line[first] == '!';
}

Prepared_Line Prepare_to_Parse(std::string& line, std::string_view Device_Type, int16_t Cli_Mode,
                               std::string& Saved_Acl_Number, Command_Context& context, Parser_Class& parser) {
    Prepared_Line prepared;

    // Every slot is emptied, so no word of an earlier, longer line lingers.
    for (int i = 1; i <= Max_Context_Words; ++i) {
        context.Command_Words[i].clear();
        context.Expanded_Words[i].clear();
        context.Typed_Words[i].clear();
    }

    // The caller's line is changed too. The splitting and the number search below rely on single
    // blanks between words.
    line = Normalize_Command_Line(line);
    const std::string mode_name = Various_Functions::Return_Mode_Name(Device_Type, Cli_Mode);
    const std::string prefix = std::string(Device_Type) + " " + mode_name + " ";
    prepared.Parse_Line = prefix + line;

    const std::vector<std::string_view> parts = split_at_blanks(line);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (static_cast<int>(i) >= Max_Context_Words) {
            // Only the context loses the surplus words; the parse line still holds the whole
            // input.
            prepared.Words_Dropped = true;
            break;
        }
        const int slot = static_cast<int>(i) + 1;
        context.Typed_Words[slot] = std::string(parts[i]);
        context.Command_Words[slot] = text::lcase(parts[i]);
    }
    context.Normalized_Line = line;

    // The number follows the command word, also in a line judged with its
    // "no" ("no access-list 5": the list's number alone is declared negated).
    const int command_at = context.Command_Words[1] == "no" ? 2 : 1;
    const std::string& first = context.Command_Words[command_at];
    const std::string& number = context.Command_Words[command_at + 1];
    // Two letters are enough, so abbreviations of the command are rewritten as well.
    if (first.size() >= 2 && first.compare(0, 2, "ac") == 0 && Device_Type == "router" &&
        Cli_Mode == global::Mode_Global_Config && !number.empty()) {
        const int start = text::instr(line, number);
        const std::optional<int16_t> value = text::to_i16(number);
        // A number that is not a 16-bit integer, or that is not found as
        // typed, stays in the line; the parser then reports it.
        if (start > 0 && value.has_value() && *value < 200) {
            // "access-list 5 permit" has its number at position 13 and the next blank at 14, so
            // the parse line ends in "access-list <1-99> permit". Only the parse line gets the
            // token; the caller's line and Normalized_Line keep the typed number.
            const std::string_view token = *value < 100 ? Acl_Standard_Token : Acl_Extended_Token;
            const int blank = text::instr(start, line, " ");
            std::string rewritten = text::left(line, start - 1);
            rewritten += token;
            rewritten += ' ';
            if (blank > 0) rewritten += text::mid(line, blank + 1);
            Saved_Acl_Number = number;
            prepared.Parse_Line = prefix + rewritten;
            prepared.Acl_Rewritten = true;
        }
    }

    // Full_Command answers for the line parsed last, so it has to be read before the parser is
    // given another one.
    parser.Parse_Commands(prepared.Parse_Line);

    // Full_Command keeps an empty level as two blanks in a row, so every
    // expanded word stays at the index of its typed word.
    const std::string full = parser.Full_Command();
    const std::vector<std::string_view> expanded = split_at_blanks(full);
    // Parts 0 and 1 are the device type and the mode name, so part 2 belongs to slot 1.
    for (std::size_t i = 2; i < expanded.size(); ++i) {
        const int slot = static_cast<int>(i) - 1;
        if (slot > Max_Context_Words) break;
        context.Expanded_Words[slot] = std::string(expanded[i]);
    }

    std::string& acl = context.Expanded_Words[2];
    if (acl == Acl_Extended_Token || acl == Acl_Standard_Token) {
        // Only this call's own rewrite may put a saved number back; otherwise
        // the placeholder stands for what was typed here.
        acl = prepared.Acl_Rewritten ? Saved_Acl_Number : context.Command_Words[2];
    }
    return prepared;
}

// Swaps the length of the parse prefix for that of the prompt. With a prefix of 12 and a prompt of
// 7, position 17 becomes 17 - 12 + 7 = 12. A position inside the prefix has no place on the
// console and moves to the first column after the prompt.
int16_t Caret_Column_On_Console(int16_t parse_line_position, std::string_view Device_Type, int16_t Cli_Mode,
                                std::string_view Hostname) {
    const long long parse_prefix =
        static_cast<long long>(Various_Functions::Return_Mode_Name(Device_Type, Cli_Mode).size()) +
        static_cast<long long>(Device_Type.size()) + 2;
    const long long prompt =
        static_cast<long long>(global::prompt_suffix_for(Cli_Mode).size()) + static_cast<long long>(Hostname.size());
    long long column = static_cast<long long>(parse_line_position) - parse_prefix + prompt;
    if (column < prompt) column = prompt;
    return clamp_i16(column);
}

// Words count from 1 and the result from 0, so word 1 lies right after the prefix. For "show ver
// x", word 3 adds an offset of 9. A word beyond the end gets the place where the next word would
// start, one blank after the text.
int16_t Parse_Line_Position_Of_Word(std::string_view normalized_line, int word, std::string_view Device_Type,
                                    int16_t Cli_Mode) {
    std::size_t offset = 0;
    for (int k = 1; k < word; ++k) {
        const std::size_t blank = normalized_line.find(' ', offset);
        if (blank == std::string_view::npos) {
            offset = normalized_line.size() + 1;
            break;
        }
        offset = blank + 1;
    }
    const long long parse_prefix =
        static_cast<long long>(Various_Functions::Return_Mode_Name(Device_Type, Cli_Mode).size()) +
        static_cast<long long>(Device_Type.size()) + 2;
    return clamp_i16(parse_prefix + static_cast<long long>(offset));
}

}  // namespace console

namespace execute_cmd {

void Invalid_Input_Marker(int16_t& Caret_Column, std::string_view Device_Type, int16_t Cli_Mode,
                          std::string_view Hostname, std::string& Output_Text, int16_t& Output_Ready) {
    constexpr std::string_view message = "% Invalid input detected at '^' marker.";
    // Zero or less means that no position is known, so the message appears without a caret line.
    if (Caret_Column <= 0) {
        Output_Text = "\r\n";
        Output_Text += message;
        Output_Text += "\r\n";
    } else {
        // The caller's parse position is overwritten with the console column, so the same variable
        // must not be passed again as a position. The result is never negative, which the cast to
        // an unsigned count below depends on.
        Caret_Column = console::Caret_Column_On_Console(Caret_Column, Device_Type, Cli_Mode, Hostname);
        Output_Text = "\r\n";
        Output_Text.append(static_cast<std::size_t>(Caret_Column), ' ');
        Output_Text += "^\r\n";
        Output_Text += message;
        Output_Text += "\r\n";
    }
    Output_Ready = kTrue;
}

}  // namespace execute_cmd
