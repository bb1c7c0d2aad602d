/*
 * Converts the simulator's command table between readable source text and table records. Compiler
 * first reads all sources, filing help lines by device type and mode and setting command lines
 * aside, and then builds one record per command, choosing each word's help by the longest matching
 * run of preceding words. Dumper goes the other way and works out help lines that give the words
 * their text back under that same rule. The two must therefore agree on how tokens are spelled and
 * how help is chosen. Text is UTF-8 in the source and CP1252 in the records.
 */
#include "tools/cmdtable/cmdtable.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/text.h"
#include "simulator/devices/modes.h"

namespace cmdtable {

namespace {

constexpr std::array<std::string_view, 5> Argument_Kinds{"WORD", "LINE", "IP", "MASK", "WCARD"};
constexpr std::string_view Cr = "<cr>";
constexpr std::string_view Empty_Level = "~";
constexpr std::string_view No_End = "...";

bool is_argument_kind(std::string_view upper) {
    return std::find(Argument_Kinds.begin(), Argument_Kinds.end(), upper) != Argument_Kinds.end();
}

bool is_space(char c) { return c == ' ' || c == '\t'; }

// One level of a command as written in the source. An argument keeps its placeholder text in
// keyword, so mask:word gives keyword mask and kind WORD.
struct Token {
    std::string keyword;
    std::string kind;  // upper case, or empty for a plain keyword

    bool empty_level() const { return keyword.empty() && kind.empty(); }
};

// "~" is an empty level; "text:kind" an argument when kind is one of the five.
Token parse_token(std::string_view t) {
    if (t == Empty_Level) return {};
    // The last colon counts, so a:b:ip is placeholder a:b of kind IP, while a:b stays one plain
    // keyword because B is no kind.
    const std::size_t colon = t.rfind(':');
    if (colon != std::string_view::npos) {
        std::string kind = text::ucase(t.substr(colon + 1));
        if (is_argument_kind(kind)) return {std::string(t.substr(0, colon)), std::move(kind)};
    }
    return {std::string(t), {}};
}

// text points into the line that was split, so a span must not outlive that line.
struct Word_Span {
    std::string_view text;
    std::size_t end;  // offset just past the span
};

// Splits at runs of blanks and tabs. The end offset lets read_help take the untouched remainder of
// the line, with its inner spacing, as help text.
std::vector<Word_Span> split_spans(std::string_view line) {
    std::vector<Word_Span> spans;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_space(line[i])) ++i;
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !is_space(line[i])) ++i;
        spans.push_back({line.substr(start, i - start), i});
    }
    return spans;
}

std::string trim_space(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && is_space(s[b])) ++b;
    while (e > b && is_space(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

bool has_capitals(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string join(const std::vector<std::string>& words, std::string_view separator = " ") {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += separator;
        out += words[i];
    }
    return out;
}

// Device-type words and mode names the simulator puts into a parse line.
const std::set<std::string>& known_device_words() {
    // Used for a warning alone; a section with another device word still compiles.
    static const std::set<std::string> words{"router",     "pc",         "switch1900",
                                             "switch2900", "switch3550", "switch5000"};
    return words;
}

const std::set<std::string>& known_mode_names() {
    // Collected once, on first use, by asking for the name of each mode slot of a router and a PC;
    // slots without a name are left out.
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (std::string_view device : {"router", "pc"}) {
            for (int16_t mode = global::First_Mode_Slot; mode <= global::Last_Mode_Slot; ++mode) {
                std::string name = Various_Functions::Return_Mode_Name(device, mode);
                if (!name.empty()) all.insert(std::move(name));
            }
        }
        return all;
    }();
    return names;
}

// The rule by which a help line fits a word, used for compiling and dumping alike. An empty suffix
// fits everything; {ip} fits after show ip but not after ip route.
bool context_ends_with(const std::vector<std::string>& context, const std::vector<std::string>& suffix) {
    // std::equal takes the length from the suffix alone, so a longer suffix would run past the
    // context.
    if (suffix.size() > context.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), context.rbegin());
}

// ---------------------------------------------------------------------------
// Compiling

using Mode_Key = std::pair<std::string, std::string>;  // device word, mode name

// One help line: in "? show ip = text" the keyword is ip and the context is show.
struct Help_Declaration {
    Mode_Key mode;
    std::vector<std::string> context;  // preceding keywords, nearest last
    std::string keyword;
    std::string help;  // ANSI
    std::string file;
    int line = 0;
    // Set by resolve_help when this declaration wins for some word; run warns about those still
    // false.
    bool used = false;
};

// A command line with its place in the source, held back until the help lines of all files are
// known.
struct Path_Line {
    Mode_Key mode;
    std::vector<Token> tokens;  // ANSI, "<cr>" already added where it belongs
    std::string file;
    int line = 0;
};

// Holds the state of one compilation. run moves the result out, so an object serves for a single
// call.
class Compiler {
public:
    // All files are read before any record is built, so a help line may stand after its command or
    // in another file. The check for unused help has to come last, as building the records sets
    // the used flags.
    Compile_Result run(const std::vector<Source_File>& sources) {
        for (const Source_File& source : sources) read_source(source);
        build_records();
        for (const Help_Declaration& declaration : declarations_) {
            if (!declaration.used) {
                warn(declaration.file, declaration.line,
                     "help for '" + describe(declaration.context, declaration.keyword) + "' in [" +
                         declaration_mode(declaration) + "] is used by no command");
            }
        }
        return std::move(result_);
    }

private:
    void error(const std::string& file, int line, std::string message) {
        result_.diagnostics.push_back({file, line, true, std::move(message)});
    }
    void warn(const std::string& file, int line, std::string message) {
        result_.diagnostics.push_back({file, line, false, std::move(message)});
    }

    static std::string describe(const std::vector<std::string>& context, const std::string& keyword) {
        return context.empty() ? keyword : join(context) + " " + keyword;
    }
    static std::string declaration_mode(const Help_Declaration& declaration) {
        return declaration.mode.first + " " + declaration.mode.second;
    }

    // UTF-8 source text to the table's code page; false when it has no place there.
    bool to_ansi(std::string_view utf8, std::string& out, const std::string& file, int line) {
        // The conversion is checked by a round trip: text that does not come back identical cannot
        // be held, and is reported as an error.
        out = codepage::from_utf8(utf8);
        if (codepage::to_utf8(out) != utf8) {
            error(file, line, "'" + std::string(utf8) + "' has characters the ANSI code page (CP1252) cannot hold");
            return false;
        }
        return true;
    }

    void read_source(const Source_File& source) {
        // A section does not carry over into the next file.
        have_section_ = false;
        std::string_view all = source.text;
        if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
        int number = 0;
        std::size_t start = 0;
        // With <= an empty text, or the end after a final newline, still gives one empty line,
        // which read_line ignores.
        while (start <= all.size()) {
            std::size_t end = all.find('\n', start);
            if (end == std::string_view::npos) end = all.size();
            std::string_view raw = all.substr(start, end - start);
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            ++number;
            read_line(source.name, number, raw);
            if (end == all.size()) break;
            start = end + 1;
        }
    }

    // Sorts lines by their first character. A ? opens a help line only when a blank follows or it
    // stands alone; ?x is read as a command.
    void read_line(const std::string& file, int number, std::string_view raw) {
        const std::string line = trim_space(raw);
        if (line.empty() || line[0] == '#') return;
        if (line[0] == '[') {
            read_section(file, number, line);
        } else if (line[0] == '?' && (line.size() == 1 || is_space(line[1]))) {
            read_help(file, number, std::string_view(line).substr(1));
        } else {
            read_path(file, number, line);
        }
    }

    void read_section(const std::string& file, int number, const std::string& line) {
        if (line.back() != ']') {
            error(file, number, "a section header reads [device-type mode-name]");
            // Without a valid section the lines below are reported, not filed under the previous
            // mode.
            have_section_ = false;
            return;
        }
        const std::vector<Word_Span> words = split_spans(std::string_view(line).substr(1, line.size() - 2));
        if (words.size() != 2) {
            error(file, number, "a section header names a device type and a mode: [router privmode]");
            have_section_ = false;
            return;
        }
        std::string device(words[0].text), mode(words[1].text);
        // This error leaves the section open, so the lines under it are still checked, though
        // compile drops the records in the end.
        for (const std::string* word : {&device, &mode}) {
            if (text::lcase(*word) != *word) {
                error(file, number, "'" + *word + "' must be written in lower case (the parser compares it as stored)");
            }
        }
        if (known_device_words().count(device) == 0) {
            warn(file, number, "'" + device + "' is not a device-type word the simulator uses");
        }
        if (known_mode_names().count(mode) == 0) {
            warn(file, number, "'" + mode + "' is not a mode name the simulator uses");
        }
        std::string ansi_device, ansi_mode;
        const bool ok = to_ansi(device, ansi_device, file, number) && to_ansi(mode, ansi_mode, file, number);
        have_section_ = ok;
        section_ = {ansi_device, ansi_mode};
    }

    void read_help(const std::string& file, int number, std::string_view rest) {
        if (!have_section_) {
            error(file, number, "help line before any section header");
            return;
        }
        const std::vector<Word_Span> spans = split_spans(rest);
        // The size stands for no separator found. The first = that is a word of its own separates,
        // so later ones belong to the help text and a=b is an ordinary word.
        std::size_t equals = spans.size();
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].text == "=") {
                equals = i;
                break;
            }
        }
        if (equals == spans.size() || equals == 0) {
            error(file, number, "a help line reads: ? [preceding words] keyword = help text");
            return;
        }
        Help_Declaration declaration;
        declaration.mode = section_;
        declaration.file = file;
        declaration.line = number;
        // The last word before = is the keyword and the others are its context. An argument's kind
        // is dropped, so help finds it by placeholder text alone, and ~ enters the context as an
        // empty string.
        for (std::size_t i = 0; i < equals; ++i) {
            std::string ansi;
            if (!to_ansi(spans[i].text, ansi, file, number)) return;
            Token token = parse_token(ansi);
            if (i + 1 < equals) {
                declaration.context.push_back(std::move(token.keyword));
            } else {
                declaration.keyword = std::move(token.keyword);
            }
        }
        if (declaration.keyword.empty()) {
            error(file, number, "an empty level has no help text");
            return;
        }
        // The offset was counted within rest, so it has to be applied to rest. Help text may be
        // empty.
        if (!to_ansi(trim_space(rest.substr(spans[equals].end)), declaration.help, file, number)) return;

        // A context may have help once per keyword and mode, over all files together. resolve_help
        // depends on this: two fitting contexts of equal length would be the same context.
        auto& same_keyword = by_mode_[section_][declaration.keyword];
        for (std::size_t index : same_keyword) {
            const Help_Declaration& earlier = declarations_[index];
            if (earlier.context == declaration.context) {
                error(file, number,
                      "help for '" + describe(declaration.context, declaration.keyword) + "' in [" + section_.first +
                          " " + section_.second + "] is already declared at " + earlier.file + ":" +
                          std::to_string(earlier.line));
                return;
            }
        }
        // The index is taken before the push, when the size is still the position the declaration
        // is about to get.
        same_keyword.push_back(declarations_.size());
        declarations_.push_back(std::move(declaration));
    }

    void read_path(const std::string& file, int number, const std::string& line) {
        if (!have_section_) {
            error(file, number, "command line before any section header");
            return;
        }
        std::vector<Word_Span> spans = split_spans(line);
        // "show version" gets a <cr> level at its end; "show ..." gets none. A line with nothing
        // but "..." yields a record with a mode and no words, which the dump writes the same way.
        bool ends = true;
        if (!spans.empty() && spans.back().text == No_End) {
            ends = false;
            spans.pop_back();
        }
        Path_Line path;
        path.mode = section_;
        path.file = file;
        path.line = number;
        for (const Word_Span& span : spans) {
            if (span.text == No_End) {
                error(file, number, "'...' may only end a command line");
                return;
            }
            std::string ansi;
            if (!to_ansi(span.text, ansi, file, number)) return;
            Token token = parse_token(ansi);
            if (token.kind.empty() && has_capitals(token.keyword)) {
                warn(file, number,
                     "keyword '" + token.keyword + "' has capitals: the caret cannot find partial matches in it");
            }
            path.tokens.push_back(std::move(token));
        }
        if (ends) path.tokens.push_back({std::string(Cr), {}});
        // build_records uses the token index as an offset into Words, so this limit also keeps it
        // within the command levels of a record.
        const int levels = command_table::Last_Command_Level - command_table::First_Command_Level + 1;
        if (static_cast<int>(path.tokens.size()) > levels) {
            error(file, number,
                  "a command has at most " + std::to_string(levels) + " words, \"<cr>\" included (this one has " +
                      std::to_string(path.tokens.size()) + ")");
            return;
        }
        paths_.push_back(std::move(path));
    }

    // The help of a word: the declaration for its keyword whose preceding words
    // match the most words in front of it.
    const std::string* resolve_help(const Path_Line& path, std::size_t index) {
        // The pointer returned refers into declarations_, which no longer grows once records are
        // being built.
        const Token& token = path.tokens[index];
        if (token.empty_level()) return nullptr;
        const auto mode = by_mode_.find(path.mode);
        if (mode == by_mode_.end()) return nullptr;
        const auto list = mode->second.find(token.keyword);
        if (list == mode->second.end()) return nullptr;
        std::vector<std::string> context;
        for (std::size_t i = 0; i < index; ++i) context.push_back(path.tokens[i].keyword);
        Help_Declaration* best = nullptr;
        for (std::size_t declaration_index : list->second) {
            Help_Declaration& declaration = declarations_[declaration_index];
            if (!context_ends_with(context, declaration.context)) continue;
            // Longer contexts win: with help for ip alone and for show ip, the ip in show ip route
            // takes the second, and the first stays unused unless another command needs it.
            if (best == nullptr || declaration.context.size() > best->context.size()) best = &declaration;
        }
        if (best == nullptr) return nullptr;
        best->used = true;
        return &best->help;
    }

    void build_records() {
        // Checked first, so too long a table builds no records at all; file and line are blank
        // since no single line is to blame.
        if (static_cast<int>(paths_.size()) > command_table::Max_Records) {
            error("", 0, "more than " + std::to_string(command_table::Max_Records) + " commands");
            return;
        }
        // Limits the missing-help warning to one per keyword and mode.
        std::set<std::pair<Mode_Key, std::string>> reported;
        for (const Path_Line& path : paths_) {
            Command_Path_Record record;
            // Slot 1 holds the marker and the device word, slot 2 the mode; the command's words
            // start at First_Command_Level.
            record.Words[1].Marker = std::string(command_table::Valid_Marker);
            record.Words[1].Keyword = path.mode.first;
            record.Words[2].Keyword = path.mode.second;
            for (std::size_t i = 0; i < path.tokens.size(); ++i) {
                const Token& token = path.tokens[i];
                Command_Word_Entry& entry = record.Words[command_table::First_Command_Level + static_cast<int>(i)];
                entry.Keyword = token.keyword;
                entry.Argument_Kind = token.kind;
                // A <cr> without help passes without a warning; the dump likewise needs no
                // declaration for a <cr> with empty text.
                if (const std::string* help = resolve_help(path, i)) {
                    entry.Help_Text = *help;
                } else if (!token.empty_level() && token.keyword != Cr &&
                           reported.insert({path.mode, token.keyword}).second) {
                    warn(path.file, path.line,
                         "no help for '" + token.keyword + "' in [" + path.mode.first + " " + path.mode.second + "]");
                }
            }
            result_.records.push_back(std::move(record));
        }
    }

    Compile_Result result_;
    bool have_section_ = false;
    Mode_Key section_;
    std::vector<Help_Declaration> declarations_;
    // Positions in declarations_ by mode and keyword. Indices stay right while the vector grows;
    // pointers would not.
    std::map<Mode_Key, std::unordered_map<std::string, std::vector<std::size_t>>> by_mode_;
    std::vector<Path_Line> paths_;
};

// ---------------------------------------------------------------------------
// Dumping

struct Occurrence {
    std::vector<std::string> context;
    std::string help;
    std::size_t resolved_length = 0;  // words of the declaration that gives it its help now
    int declaration = -1;             // index into the mode's declarations, -1: none (or "<cr>" default)
};

struct Dump_Declaration {
    std::vector<std::string> context;
    std::string keyword;
    std::string help;
};

// Writes the records as source text. It keeps a reference to them, so they must outlive it, and
// run moves the results out, so it is called once.
class Dumper {
public:
    Dumper(const std::vector<Command_Path_Record>& records, const Dump_Options& options)
        : records_(records), options_(options) {}

    Dump_Result run() {
        check_fixed_parts();
        if (options_.header) write_header();

        // Sections: records of one device type and mode in a row.
        std::vector<std::pair<std::size_t, std::size_t>> sections;
        // Only neighbours are joined, so the order of the records survives, and a mode that comes
        // back later opens a second section.
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (sections.empty() || mode_of(records_[i]) != mode_of(records_[sections.back().first])) {
                sections.push_back({i, i + 1});
            } else {
                sections.back().second = i + 1;
            }
        }

        std::set<Mode_Key> written;
        bool first_section = true;
        for (const auto& [begin, end] : sections) {
            const Mode_Key mode = mode_of(records_[begin]);
            if (!first_section) out_ += "\n";
            first_section = false;
            out_ += "[" + from_ansi(mode.first) + " " + from_ansi(mode.second) + "]\n";
            // write_declarations looks at all records of the mode, not just this section, so a
            // second call would repeat help lines and the compiler would reject them as
            // duplicates.
            if (written.insert(mode).second) write_declarations(mode);
            for (std::size_t i = begin; i < end; ++i) out_ += path_line(i) + "\n";
        }
        return {std::move(out_), std::move(warnings_)};
    }

private:
    static Mode_Key mode_of(const Command_Path_Record& record) {
        return {record.Words[1].Keyword, record.Words[2].Keyword};
    }

    static std::string from_ansi(std::string_view ansi) { return codepage::to_utf8(ansi); }

    void warn(std::size_t record_index, const std::string& message) {
        warnings_.push_back("record " + std::to_string(record_index + 1) + ": " + message);
    }

    // Levels 3.. up to the last level that holds a keyword or an argument kind.
    static int last_level(const Command_Path_Record& record) {
        for (int n = command_table::Last_Command_Level; n >= command_table::First_Command_Level; --n) {
            if (!record.Words[n].Keyword.empty() || !record.Words[n].Argument_Kind.empty()) return n;
        }
        // One below the first level means no words at all, so loops from the first level to this
        // one do not run.
        return command_table::First_Command_Level - 1;
    }

    // Parts of a record that the source cannot express.
    void check_fixed_parts() {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Command_Path_Record& record = records_[i];
            if (std::any_of(record.Header_Texts.begin(), record.Header_Texts.end(),
                            [](const std::string& t) { return !t.empty(); })) {
                warn(i, "header texts are not empty and are not written");
            }
            for (int slot = 0; slot <= 16; ++slot) {
                const Command_Word_Entry& entry = record.Words[slot];
                if (std::any_of(entry.Spare_Texts.begin(), entry.Spare_Texts.end(),
                                [](const std::string& t) { return !t.empty(); })) {
                    warn(i, "spare texts of word slot " + std::to_string(slot) + " are not written");
                }
                // Slots 1 and 2 come back from the section header and the path levels from the
                // command line; what any other slot holds is lost.
                const bool in_path = slot >= command_table::First_Command_Level &&
                                     slot <= command_table::Last_Command_Level;
                if (slot == 1) {
                    if (entry.Marker != command_table::Valid_Marker) {
                        warn(i, "marker '" + from_ansi(entry.Marker) + "' is written as '" +
                                    std::string(command_table::Valid_Marker) + "'");
                    }
                } else if (!entry.Marker.empty()) {
                    warn(i, "the marker of word slot " + std::to_string(slot) + " is not written");
                }
                if (!in_path && slot != 1 && slot != 2 &&
                    (!entry.Keyword.empty() || !entry.Help_Text.empty() || !entry.Argument_Kind.empty())) {
                    warn(i, "word slot " + std::to_string(slot) + " is not written");
                }
                if ((slot == 1 || slot == 2) && (!entry.Help_Text.empty() || !entry.Argument_Kind.empty())) {
                    warn(i, "help text or argument kind of word slot " + std::to_string(slot) + " is not written");
                }
                if (slot == 1 || slot == 2) {
                    const std::vector<Word_Span> spans = split_spans(entry.Keyword);
                    if (spans.size() != 1 || spans[0].text != entry.Keyword ||
                        entry.Keyword.find(']') != std::string::npos) {
                        warn(i, "word slot " + std::to_string(slot) + " '" + from_ansi(entry.Keyword) +
                                    "' cannot be written in a section header");
                    }
                }
            }
        }
    }

    void write_header() {
        out_ +=
            "# Strovan command table (mscon43.dll) as source text; see data/commands/README.md.\n"
            "# [device mode] opens a section; \"? words = help\" declares the help of the last word\n"
            "# (after the words in front of it, when given); every other line is one command:\n"
            "# keywords, arguments as placeholder:kind (word, line, ip, mask, wcard), \"~\" for an\n"
            "# empty level; \"<cr>\" is added at the end unless the line ends with \"...\".\n\n";
    }

    // The words of a record's path as source tokens (UTF-8), "<cr>" at the end left out.
    std::vector<std::string> path_tokens(std::size_t index, bool& ends) {
        const Command_Path_Record& record = records_[index];
        const int last = last_level(record);
        std::vector<std::string> tokens;
        for (int n = command_table::First_Command_Level; n <= last; ++n) {
            const Command_Word_Entry& entry = record.Words[n];
            const std::string keyword = from_ansi(entry.Keyword);
            // An unused level before the last one becomes ~, which keeps the words behind it at
            // their levels.
            if (entry.Keyword.empty() && entry.Argument_Kind.empty()) {
                if (!entry.Help_Text.empty()) warn(index, "the help text of empty level " + std::to_string(n) + " is not written");
                tokens.emplace_back(Empty_Level);
                continue;
            }
            if (!split_spans(entry.Keyword).empty() &&
                (split_spans(entry.Keyword).size() != 1 || split_spans(entry.Keyword)[0].text != entry.Keyword)) {
                warn(index, "keyword '" + keyword + "' holds blanks and cannot be written");
            }
            if (!entry.Argument_Kind.empty()) {
                const std::string kind = text::ucase(entry.Argument_Kind);
                // The kind is written in lower case and raised again on reading, so one stored in
                // another case, or an unknown one, would not come back as it was.
                if (!is_argument_kind(kind) || kind != entry.Argument_Kind) {
                    warn(index, "argument kind '" + from_ansi(entry.Argument_Kind) + "' cannot be written as it is");
                }
                tokens.push_back(keyword + ":" + text::lcase(kind));
                continue;
            }
            // Tries the keyword on the reading rules: a plain host:ip would return as an argument,
            // = would end the words of a help line, and at the first level #, [ or a lone ? would
            // change the sort of line. The keyword has a first character to look at, since a level
            // without keyword and kind was handled above.
            const Token reread = parse_token(entry.Keyword);
            if (!reread.kind.empty() || reread.keyword != entry.Keyword || entry.Keyword == No_End ||
                entry.Keyword == "=" || (n == command_table::First_Command_Level &&
                                         (entry.Keyword[0] == '#' || entry.Keyword[0] == '[' ||
                                          (entry.Keyword[0] == '?' && entry.Keyword.size() == 1)))) {
                warn(index, "keyword '" + keyword + "' would be read back as something else");
            }
            tokens.push_back(keyword);
        }
        // Only a plain <cr> at the last level can be left out. The levels show, version, <cr>
        // become "show version"; show alone has no such end, so path_line adds "..." to it. The
        // first test keeps a record without words from looking at the slot before the first level.
        ends = last >= command_table::First_Command_Level && record.Words[last].Keyword == Cr &&
               record.Words[last].Argument_Kind.empty();
        if (ends) tokens.pop_back();
        return tokens;
    }

    std::string path_line(std::size_t index) {
        bool ends = false;
        std::vector<std::string> tokens = path_tokens(index, ends);
        if (!ends) tokens.emplace_back(No_End);
        return join(tokens);
    }

    // Declarations of one mode: for every keyword, the help most of its
    // occurrences have, and for the others the fewest preceding words that
    // single them out.
    void write_declarations(const Mode_Key& mode) {
        // Records from every section of this mode, as help lines hold for the whole mode.
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (mode_of(records_[i]) == mode) members.push_back(i);
        }

        // The map below has no useful order, so first appearance is recorded here and decides the
        // order in which keywords are settled.
        std::vector<std::string> keyword_order;
        std::unordered_map<std::string, std::vector<Occurrence>> occurrences;
        std::vector<std::pair<std::string, std::size_t>> walk;  // keyword, occurrence index, in record order
        for (std::size_t i : members) {
            const Command_Path_Record& record = records_[i];
            const int last = last_level(record);
            std::vector<std::string> context;
            for (int n = command_table::First_Command_Level; n <= last; ++n) {
                const Command_Word_Entry& entry = record.Words[n];
                if (!(entry.Keyword.empty() && entry.Argument_Kind.empty())) {
                    auto& list = occurrences[entry.Keyword];
                    if (list.empty()) keyword_order.push_back(entry.Keyword);
                    // The context is copied as it stands before this word. walk keeps an index
                    // because the list may move as it grows.
                    list.push_back({context, entry.Help_Text, 0, -1});
                    walk.push_back({entry.Keyword, list.size() - 1});
                }
                // Empty levels join the context too, as they do in resolve_help, though they are
                // no occurrence themselves.
                context.push_back(entry.Keyword);
            }
        }

        std::vector<Dump_Declaration> declarations;
        for (const std::string& keyword : keyword_order) {
            std::vector<Occurrence>& list = occurrences[keyword];
            settle_keyword(keyword, list, declarations, members.front());
        }

        // Written in the order in which the commands first use them.
        std::vector<int> order;
        // A declaration that longer ones have replaced everywhere is in no occurrence any more and
        // so is not written; the compiler would call it unused.
        std::set<int> seen;
        for (const auto& [keyword, occurrence] : walk) {
            const int declaration = occurrences[keyword][occurrence].declaration;
            if (declaration >= 0 && seen.insert(declaration).second) order.push_back(declaration);
        }
        if (order.empty()) return;

        std::vector<std::pair<std::string, std::string>> lines;
        std::size_t width = 0;
        for (int index : order) {
            const Dump_Declaration& declaration = declarations[static_cast<std::size_t>(index)];
            std::vector<std::string> words;
            for (const std::string& word : declaration.context) {
                words.push_back(word.empty() ? std::string(Empty_Level) : from_ansi(word));
            }
            words.push_back(from_ansi(declaration.keyword));
            std::string left = "? " + join(words);
            width = std::max(width, left.size());
            lines.push_back({std::move(left), from_ansi(declaration.help)});
        }
        for (auto& [left, help] : lines) {
            std::string line = left;
            line.append(width - left.size(), ' ');
            line += " =";
            // An empty help still gets its line, ending in =, so that the compiler finds a
            // declaration and does not warn.
            if (!help.empty()) line += " " + help;
            out_ += line + "\n";
        }
        out_ += "\n";
    }

    void settle_keyword(const std::string& keyword, std::vector<Occurrence>& list,
                        std::vector<Dump_Declaration>& declarations, std::size_t some_record) {
        // The plain declaration: a word right after the mode (no words in front)
        // can only take its help from it; otherwise the most frequent help
        // text, the earliest on a tie.
        const bool any_first_word =
            std::any_of(list.begin(), list.end(), [](const Occurrence& o) { return o.context.empty(); });
        // Counted in a list, not a map, to keep the order of first appearance: of equal counts
        // max_element returns the first. The list is not empty, because a keyword gets here
        // through an occurrence and, if any stands first in its command, those are the ones
        // counted.
        std::vector<std::pair<std::string, int>> counts;
        for (const Occurrence& o : list) {
            if (any_first_word && !o.context.empty()) continue;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == o.help; });
            if (it == counts.end()) {
                counts.push_back({o.help, 1});
            } else {
                ++it->second;
            }
        }
        const auto base = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // A <cr> with no text is covered by having no declaration, which current_help reads as
        // empty.
        if (!(keyword == Cr && base->first.empty())) {
            declarations.push_back({{}, keyword, base->first});
            for (Occurrence& o : list) o.declaration = static_cast<int>(declarations.size() - 1);
        }
        // The text the compiler would choose for this occurrence given the declarations so far.
        auto current_help = [&](const Occurrence& o) -> std::string {
            if (o.declaration < 0) return {};
            return declarations[static_cast<std::size_t>(o.declaration)].help;
        };
        // Adds a declaration and moves to it the occurrences it fits, unless they already have one
        // with as many or more words. That repeats the choice resolve_help will make.
        auto declare = [&](const std::vector<std::string>& suffix, const std::string& help) {
            declarations.push_back({suffix, keyword, help});
            const int index = static_cast<int>(declarations.size() - 1);
            for (Occurrence& o : list) {
                if (context_ends_with(o.context, suffix) && o.resolved_length < suffix.size()) {
                    o.resolved_length = suffix.size();
                    o.declaration = index;
                }
            }
        };

        // Occurrences with more words in front first: a declaration made for a
        // shorter context then no longer reaches them.
        std::vector<std::size_t> order(list.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return list[a].context.size() > list[b].context.size(); });
        // Marks occurrences whose text cannot be written, so that they are reported once and not
        // tried again.
        std::vector<bool> hopeless(list.size(), false);
        bool changed = true;
        // Ends as soon as a pass finds nothing to settle; the bound on passes makes sure the loop
        // stops.
        for (std::size_t pass = 0; changed && pass <= list.size(); ++pass) {
            changed = false;
            for (std::size_t k : order) {
                const Occurrence& wanted = list[k];
                if (hopeless[k] || current_help(wanted) == wanted.help) continue;
                changed = true;
                bool settled = false;
                // The fewest preceding words that reach no occurrence wanting another text.
                for (std::size_t length = wanted.resolved_length + 1; length <= wanted.context.size() && !settled;
                     ++length) {
                    // Suppose ip has text A after show and after debug, and text B after no debug.
                    // A is the plain help. For B, debug alone also reaches the second A, so it
                    // does not fit; both words do, giving "? no debug ip = B".
                    const std::vector<std::string> suffix(wanted.context.end() - static_cast<std::ptrdiff_t>(length),
                                                          wanted.context.end());
                    // Occurrences held by a declaration at least this long are out of reach, so
                    // their text does not matter.
                    const bool fits = std::all_of(list.begin(), list.end(), [&](const Occurrence& o) {
                        return !(context_ends_with(o.context, suffix) && o.resolved_length < length) ||
                               o.help == wanted.help;
                    });
                    if (fits) {
                        declare(suffix, wanted.help);
                        settled = true;
                    }
                }
                if (settled) continue;
                // Otherwise all its preceding words; the longer contexts this
                // reaches get their own declarations in the next pass.
                const bool twin = std::any_of(list.begin(), list.end(), [&](const Occurrence& o) {
                    return o.context == wanted.context && o.help != wanted.help;
                });
                // With no words in front there is nothing to tell it apart by, and with the same
                // words before another text even the whole context fails.
                if (wanted.context.empty() || twin) {
                    hopeless[k] = true;
                    warnings_.push_back("[" + from_ansi(mode_of(records_[some_record]).first) + " " +
                                        from_ansi(mode_of(records_[some_record]).second) + "] '" +
                                        from_ansi(keyword) + "' after '" + from_ansi(join(wanted.context)) +
                                        "' has two help texts; only one is written");
                    continue;
                }
                declare(wanted.context, wanted.help);
            }
        }
    }

    const std::vector<Command_Path_Record>& records_;
    Dump_Options options_;
    std::string out_;
    std::vector<std::string> warnings_;
};

}  // namespace

std::string Diagnostic::to_string() const {
    // A problem of the whole table has no file or line and starts with "<table>: error: "; one in
    // a source starts like "name:12: error: ".
    std::string out = file.empty() ? std::string("<table>") : file;
    if (line > 0) out += ":" + std::to_string(line);
    out += error ? ": error: " : ": warning: ";
    return out + message;
}

bool Compile_Result::ok() const {
    return std::none_of(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) { return d.error; });
}

bool Compile_Result::clean() const { return diagnostics.empty(); }

Compile_Result compile(const std::vector<Source_File>& sources) {
    Compiler compiler;
    Compile_Result result = compiler.run(sources);
    // After an error there are no records at all, so a half-built table is not handed on; the
    // diagnostics remain.
    if (!result.ok()) result.records.clear();
    return result;
}

Compile_Result compile_text(std::string_view text, std::string_view name) {
    return compile({Source_File{std::string(name), std::string(text)}});
}

std::string encode(const std::vector<Command_Path_Record>& records) { return command_table::table_bytes(records); }

command_table::Read_Result load_bytes(std::string_view bytes) { return command_table::read_table_bytes(bytes); }

command_table::Read_Result load_file(const std::filesystem::path& file) {
    return command_table::read_table_file(file);
}

Dump_Result dump(const std::vector<Command_Path_Record>& records, const Dump_Options& options) {
    return Dumper(records, options).run();
}

bool read_file(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes table.dll.part first and then renames it over table.dll, so a write that fails leaves the
// old file whole.
bool write_file(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::filesystem::path temporary = file;
    // The suffix goes on the full name, which keeps the temporary file in the same folder, where a
    // rename need not copy between volumes.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so the test after it also catches a write that
        // fails late.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, file, code);
    if (code) {
        error = "cannot replace " + file.string() + ": " + code.message();
        // Reuses code, which is why the message was built first.
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace cmdtable
