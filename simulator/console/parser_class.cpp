/*
 * Matches a typed line word by word against a table of command records, and draws from one scan
 * whether the line may run, its expanded keywords, the completed line, the "?" lists and the caret
 * column. The constructors take in the table and build_index numbers its keywords; Parse_Commands
 * then splits the line, scans the records in table order and forms the replies. The first two
 * words of a line are device type and mode, so the command itself starts at word 3. Results stay
 * in the members until the next Parse_Commands. The caches only save work: they must give what a
 * plain scan gives.
 */
#include "simulator/console/parser_class.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/record_basics.h"

namespace {

constexpr std::string_view Crlf = "\r\n";

// The text in a field of the given width: padded with blanks, or cut.
void append_field(std::string& out, std::string_view text, std::size_t width) {
    // A text that fills the field gets no blank after it, so the help text appended next touches
    // it.
    if (text.size() >= width) {
        out.append(text.substr(0, width));
    } else {
        out.append(text);
        out.append(width - text.size(), ' ');
    }
}

// The match counts and lengths are 16-bit, while sums are formed in long long. A value past the
// range stays at its limit instead of wrapping, so a count at 32767 never turns negative.
int16_t clamp_i16(long long value) {
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

void bump(int16_t& count) { count = clamp_i16(static_cast<long long>(count) + 1); }

// The one form in which keywords and typed words are compared; both sides have to pass through it,
// or equal words would get different ids.
std::string lower_trimmed(std::string_view s) { return text::lcase(text::trim_blanks(s)); }

// The keyword as "?" shows it: an argument placeholder keeps the table's
// capitals; keywords are lower case.
std::string shown_keyword(const Command_Word_Entry& entry, const std::string& keyword) {
    if (entry.Argument_Kind.empty()) return keyword;
    return text::trim_blanks(entry.Keyword);
}

std::size_t common_prefix(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

void log_load_problem(int error_number, const std::string& error_text) {
    strovan_log::log_failure("Class_Initialize", "Parser_Class", error_number, error_text);
}

}  // namespace

// An empty table still gets its index, so a later scan finds its caches sized and simply matches
// nothing.
Parser_Class::Parser_Class() { build_index(); }

Parser_Class::Parser_Class(std::vector<Command_Path_Record> records) {
    // Records without a marker on their first word go before the size is checked and the index is
    // built. Record numbers are therefore positions among the kept records, not in the vector
    // passed in.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const Command_Path_Record& r) { return r.Words[1].Marker.empty(); }),
                  records.end());
    // Record numbers travel as int16_t, so a larger table could not be addressed. It is refused
    // whole rather than cut, and load_problem_ keeps the reason.
    if (static_cast<int>(records.size()) > command_table::Max_Records) {
        load_problem_ = "more than 32767 valid records";
        records.clear();
    }
    Command_Records = std::move(records);
    build_index();
}

Parser_Class::Parser_Class(const std::filesystem::path& table_file) {
    // A failed read does not throw out of this switch: the problem is kept in load_problem_ and
    // logged, and the constructor goes on to build_index, so the object can be used with whatever
    // records remain.
    command_table::Read_Result read = command_table::read_table_file(table_file);
    switch (read.status) {
        case command_table::Read_Status::Missing:
            load_problem_ = "File not found: " + table_file.string();
            log_load_problem(53, load_problem_);
            break;
        case command_table::Read_Status::Unreadable:
            load_problem_ = "Path/File access error: " + read.error;
            log_load_problem(75, load_problem_);
            break;
        case command_table::Read_Status::Too_Many:
            load_problem_ = "Overflow: " + read.error;
            log_load_problem(6, load_problem_);
            break;
        case command_table::Read_Status::Loaded:
            if (read.truncated) {
                // A table cut short (or not a table at all) cannot be trusted
                // anywhere: its records would be matched in a shifted order.
                load_problem_ = "Input past end of file: " + table_file.string() + ": " + read.error +
                                "; no record of the table was loaded";
                log_load_problem(62, load_problem_);
                read.records.clear();
            }
            break;
    }
    Command_Records = std::move(read.records);
    build_index();
}

// Record numbers start at 1, so record 1 is element 0 of the vector. A number outside
// 1..Record_Count yields one shared empty record, which callers may read without a check of their
// own.
const Command_Path_Record& Parser_Class::record(int index) const {
    static const Command_Path_Record empty{};
    if (index < 1 || index > Record_Count) return empty;
    return Command_Records[static_cast<std::size_t>(index - 1)];
}

// ---------------------------------------------------------------------------
// Index

void Parser_Class::build_index() {
    Record_Count = static_cast<int16_t>(Command_Records.size());
    const int count = Record_Count;

    keyword_ids_.clear();
    keyword_texts_.clear();
    stored_texts_.clear();
    std::unordered_map<std::string, uint32_t> stored_ids;
    // An id is the keyword's position in keyword_texts_. Map and vector grow together, so the same
    // text gets the same id at every level and equal ids mean equal keywords.
    auto keyword_id = [&](std::string text) {
        auto [it, added] = keyword_ids_.try_emplace(text, static_cast<uint32_t>(keyword_texts_.size()));
        if (added) keyword_texts_.push_back(std::move(text));
        return it->second;
    };
    // Device type and mode are also numbered as stored, without trimming or lower case, because
    // find_carrot compares them in that form.
    auto stored_id = [&](const std::string& text) {
        auto [it, added] = stored_ids.try_emplace(text, static_cast<uint32_t>(stored_texts_.size()));
        if (added) stored_texts_.push_back(text);
        return it->second;
    };

    keyword_id(std::string{});  // id 0: the empty keyword
    // The tables have one row more than there are records so that record numbers from 1 index them
    // directly; row 0 stands unused. Within a row, level n sits at r * Stride + n.
    level_infos_.assign(static_cast<std::size_t>(count + 1) * Stride, Level_Info{});
    stored_type_ids_.assign(static_cast<std::size_t>(count + 1), 0);
    stored_mode_ids_.assign(static_cast<std::size_t>(count + 1), 0);

    for (int r = 1; r <= count; ++r) {
        const Command_Path_Record& rec = Command_Records[static_cast<std::size_t>(r - 1)];
        for (int n = 1; n <= Levels; ++n) {
            const Command_Word_Entry& entry = rec.Words[n];
            Level_Info& info = level_infos_[static_cast<std::size_t>(r) * Stride + static_cast<std::size_t>(n)];
            info.keyword_id = keyword_id(lower_trimmed(entry.Keyword));
            info.breaks_lines = entry.Help_Text.find_first_of("\r\n") != std::string::npos ||
                                entry.Keyword.find_first_of("\r\n") != std::string::npos;
            const std::string kind = text::ucase(entry.Argument_Kind);
            if (kind.empty()) info.kind = Kind::None;
            else if (kind == "WORD") info.kind = Kind::Word;
            else if (kind == "LINE") info.kind = Kind::Line;
            else if (kind == "IP") info.kind = Kind::Ip;
            else if (kind == "MASK") info.kind = Kind::Mask;
            else if (kind == "WCARD") info.kind = Kind::Wcard;
            else info.kind = Kind::Unknown;
        }
        stored_type_ids_[static_cast<std::size_t>(r)] = stored_id(rec.Words[1].Keyword);
        stored_mode_ids_[static_cast<std::size_t>(r)] = stored_id(rec.Words[2].Keyword);
    }

    // Runs of records passed over as one: records r+1.. that share levels
    // 1..j with record r meet every test of those levels with r's outcome.
    // Only plain keywords (no argument kind) short enough to be found in the
    // next-word list once r has listed them qualify.
    auto plain_short = [&](int r, int n) {
        const Level_Info& info = level_info(r, n);
        return info.kind == Kind::None && keyword_texts_[info.keyword_id].size() <= 24;
    };
    for (auto& ends : run_end_) ends.assign(static_cast<std::size_t>(count + 2), 0);
    // Filled from the last record back, since each run's end is taken from the record after it. If
    // records 5, 6 and 7 share levels 1 to 3 and record 8 differs at level 3, the level 3 ends of
    // 7, 6 and 5 are all 8. Once a level differs, shared stays false for the deeper ones.
    for (int r = count; r >= 1; --r) {
        const auto ur = static_cast<std::size_t>(r);
        bool shared = r < count;
        for (int n = 1; n <= Levels; ++n) {
            std::vector<int>& ends = run_end_[static_cast<std::size_t>(n)];
            shared = shared && plain_short(r, n) && plain_short(r + 1, n) &&
                     level_info(r, n).keyword_id == level_info(r + 1, n).keyword_id;
            ends[ur] = shared ? ends[ur + 1] : r + 1;
        }
    }

    // Keywords in text order, and for each the end of the run of keywords it begins.
    std::vector<uint32_t> by_text(keyword_texts_.size());
    for (uint32_t id = 0; id < by_text.size(); ++id) by_text[id] = id;
    std::sort(by_text.begin(), by_text.end(),
              [&](uint32_t a, uint32_t b) { return keyword_texts_[a] < keyword_texts_[b]; });
    keyword_rank_.assign(keyword_texts_.size(), 0);
    prefix_end_rank_.assign(keyword_texts_.size(), 0);
    keyword_simple_.assign(keyword_texts_.size(), 0);
    for (uint32_t rank = 0; rank < by_text.size(); ++rank) keyword_rank_[by_text[rank]] = rank;
    // Keywords beginning with the same text stand next to each other in sorted order, so a range
    // of ranks describes them. With "", "ip", "ipx" and "show" at ranks 0 to 3, "ip" gets the end
    // 3: ranks 1 and 2 begin with it.
    for (uint32_t rank = 0; rank < by_text.size(); ++rank) {
        const std::string& text = keyword_texts_[by_text[rank]];
        uint32_t end = rank + 1;
        while (end < by_text.size() && keyword_texts_[by_text[end]].compare(0, text.size(), text) == 0) ++end;
        prefix_end_rank_[by_text[rank]] = end;
        // The rank test stands in for a text search only where both agree. A keyword over 24
        // characters is cut in the list, and one with a blank could match into the padding of
        // another row.
        keyword_simple_[by_text[rank]] = text.size() <= 24 && text.find_first_of(" \r\n") == std::string::npos;
    }

    for (auto& listed : next_word_listed_) listed.assign(keyword_texts_.size(), 0);
    for (auto& listed : question_listed_) listed.assign(keyword_texts_.size(), 0);
    for (auto& known : prefix_known_) known.assign(keyword_texts_.size(), 0);
    for (auto& value : prefix_value_) value.assign(keyword_texts_.size(), 0);
    // Stamp 0 in the caches means "not known"; the stamp in use is never 0.
    scan_stamp_ = 1;
}

// Raising the stamp makes every mark of the previous scan stale at once, without clearing arrays
// that hold an entry per keyword and level. The small per-level state is reset outright.
void Parser_Class::begin_scan() {
    // When the stamp wraps round to 0, marks left by much earlier scans could equal a stamp handed
    // out again, so the arrays are cleared and counting restarts at 1.
    if (++scan_stamp_ == 0) {
        for (auto& listed : next_word_listed_) std::fill(listed.begin(), listed.end(), 0);
        for (auto& listed : question_listed_) std::fill(listed.begin(), listed.end(), 0);
        for (auto& known : prefix_known_) std::fill(known.begin(), known.end(), 0);
        scan_stamp_ = 1;
    }
    question_holds_word_.fill(false);
    for (auto& ranks : listed_ranks_) ranks.clear();
    list_clean_.fill(true);
    word_prepared_.fill(false);
    level_matched_.fill(false);
}

// ---------------------------------------------------------------------------
// Parsing

void Parser_Class::Parse_Commands(std::string_view parse_line) {
    Parse_Line = std::string(parse_line);
    // The order matters: matching reads the words and Word_Count that splitting sets, and it
    // clears Execute_Flag, so the interface rule can only be applied after it.
    Split_Command_Words();
    Match_Commands();
    // The interface executors judge the rest of an interface line themselves;
    // "interface" alone names no interface and stops short like any other
    // command.
    if (Full_Keywords[3] == "interface" && !Parse_Words[4].empty()) Execute_Flag = kTrue;
}

// Fills Parse_Words from index 1, up to one word more than there are levels; the rest of a longer
// line is dropped.
void Parser_Class::Split_Command_Words() {
    for (int k = 0; k <= 20; ++k) Parse_Words[k].clear();
    std::size_t start = 0;
    int word_number = 1;
    if (!Parse_Line.empty()) {
        while (word_number <= Levels + 1) {
            // Each single blank ends a word, so two blanks in a row leave an empty word between
            // them, and a blank at the end of the line adds an empty last word.
            const std::size_t blank = Parse_Line.find(' ', start);
            const std::size_t end = blank == std::string::npos ? Parse_Line.size() : blank;
            Parse_Words[word_number] = text::trim_blanks(std::string_view(Parse_Line).substr(start, end - start));
            ++word_number;
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
    }
    Word_Count = 0;
    // Counting stops at the first empty word, even when later ones are filled: "a b", two blanks
    // and "c" give Word_Count 2, although "c" is kept as word 4.
    for (int k = 1; k <= Levels; ++k) {
        if (Parse_Words[k].empty()) {
            Word_Count = static_cast<int16_t>(k - 1);
            break;
        }
    }
}

// Walks the records in table order and tests each one level by level until a word fails. Flags,
// counts and lists build up over all records, so everything is reset first, and the order of the
// records decides which keyword is taken as a level's expansion.
void Parser_Class::Match_Commands() {
    Ambiguous_Flag = kFalse;
    Execute_Flag = kFalse;
    Line_Flag = kFalse;
    Command_Count = 0;
    Argument_Level = 0;
    Clear_Deepest_Match();
    for (int n = 1; n <= Levels; ++n) {
        Question_Lists[n].clear();
        Next_Word_Lists[n].clear();
        First_Keywords[n].clear();
        Full_Keywords[n].clear();
        Find_Counts[n] = 0;
        Exact_Counts[n] = 0;
        Partial_Counts[n] = 0;
        Exact_Flags[n] = kFalse;
    }
    begin_scan();
    // Has to run before the scan: a record that only begins like a word may stand in the table
    // ahead of the one that has it exactly, and check_word must already know that.
    find_exact_levels();

    const int count = Record_Count;
    int r = 1;
    while (r <= count) {
        std::array<Match, Stride> outcome{};
        int failed = 0;
        for (int n = 1; n <= Levels; ++n) {
            const Match m = check_level(n, r);
            outcome[static_cast<std::size_t>(n)] = m;
            if (m == Match::None) {
                failed = n;
                break;
            }
            level_matched_[static_cast<std::size_t>(n)] = true;
            // The last word only begins this keyword while another record
            // has it exactly: "?" may list the keyword, but nothing after it
            // is offered or completes the line.
            if (m == Match::Prefix && n == Word_Count && exact_keyword_at_[static_cast<std::size_t>(n)]) break;
        }
        // A failure at a level holds for the following records that share every level up to it, so
        // the scan can jump to the run's end. If pass_over_run declines, it has changed nothing
        // and the records are tested one by one.
        const int end = failed > 0 && shortcuts_ ? run_end_[static_cast<std::size_t>(failed)][static_cast<std::size_t>(r)]
                                                 : r + 1;
        if (end > r + 1 && pass_over_run(r, failed, outcome, end - r - 1)) {
            r = end;
        } else {
            ++r;
        }
    }

    // Each record that matches a level takes that level's first keyword as its
    // expanded word; the first keyword only ever changes from empty on such a
    // match, so taking it once at the end gives the same words.
    for (int n = 1; n <= Levels; ++n) {
        if (level_matched_[static_cast<std::size_t>(n)]) Full_Keywords[n] = First_Keywords[n];
    }

    // At this point Execute_Flag is set only if "<cr>" itself was matched as a word. For other
    // lines the first level without a match gets the length to which its word still resembled a
    // keyword, which places the caret inside that word.
    if (Execute_Flag != kTrue) {
        for (int n = 1; n <= Levels; ++n) {
            if (Deepest_Match[n] == 0) {
                find_carrot(Parse_Words[n], static_cast<int16_t>(n));
                break;
            }
        }
    }
    // Fills Space_Question_Text, so it must precede the test for "<cr>". A line counts as complete
    // when a record that matched all its words offers "<cr>" as the next one.
    Do_Tabbed_Reply();
    if (Space_Question_Text.find("<cr>") != std::string::npos) Execute_Flag = kTrue;
}

// Marks the levels from 3 on at which the typed word is, in full, a plain keyword of a record that
// fits the words before it. With "ip" and "ipx" at the same level, typing "ip" marks the level,
// and check_word then makes "ipx" give way.
void Parser_Class::find_exact_levels() {
    exact_keyword_at_.fill(false);
    if (Word_Count < 3) return;
    std::array<std::string, Stride> words;
    std::array<uint32_t, Stride> ids{};
    for (int n = 1; n <= Word_Count && n <= Levels; ++n) {
        const auto un = static_cast<std::size_t>(n);
        words[un] = lower_trimmed(Parse_Words[n]);
        const auto found = keyword_ids_.find(words[un]);
        ids[un] = found == keyword_ids_.end() ? No_Keyword : found->second;
    }
    // Device type and mode have to be table keywords in full here; a shortened one leaves every
    // level unmarked.
    if (ids[1] == No_Keyword || ids[2] == No_Keyword) return;
    std::vector<int>& alive = alive_scratch_;
    alive.clear();
    for (int r = 1; r <= Record_Count; ++r) {
        if (level_info(r, 1).keyword_id == ids[1] && level_info(r, 2).keyword_id == ids[2]) alive.push_back(r);
    }
    const int last = std::min<int>(Word_Count, Levels);
    for (int n = 3; n <= last; ++n) {
        const auto un = static_cast<std::size_t>(n);
        bool exact = false;
        for (const int r : alive) {
            const Level_Info& info = level_info(r, n);
            if (info.kind == Kind::None && info.keyword_id == ids[un] && !words[un].empty()) {
                exact = true;
                break;
            }
        }
        exact_keyword_at_[un] = exact;
        if (n == last) break;
        const std::string& x = words[un];
        // Drops the records that would refuse this word, so the next level is judged only among
        // those still in play. If the word is an exact keyword, records it merely begins and WORD
        // arguments are dropped as well, while LINE arguments and valid addresses stay.
        std::erase_if(alive, [&](int r) {
            const Level_Info& info = level_info(r, n);
            const std::string& keyword = keyword_texts_[info.keyword_id];
            if (x.empty()) return !keyword.empty();
            if (info.keyword_id == ids[un]) return false;
            if (keyword.size() >= x.size() && keyword.compare(0, x.size(), x) == 0) return exact;
            switch (info.kind) {
                case Kind::Word: return exact;
                case Kind::Line: return false;
                case Kind::Ip: return !ip_routines::Is_IP_Valid(std::string_view(x));
                case Kind::Mask: return !ip_routines::Is_Subnet_Mask_Valid(std::string_view(x));
                case Kind::Wcard: return !ip_routines::Is_Wildcard_Valid(x);
                default: return true;
            }
        });
    }
}

// Records r+1 .. r+rest share levels 1..failed with record r, which matched
// levels below `failed` by keyword and failed there. Each of them would do the
// same: add to the match counts of the levels it matched, and, at the last
// word, count an exact match or an ambiguity once more; every other effect of
// theirs is already in place. False when that cannot be vouched for (an
// argument match, or a keyword the question list may take again).
bool Parser_Class::pass_over_run(int r, int failed, const std::array<Match, Stride>& outcome, int rest) {
    for (int n = 1; n < failed; ++n) {
        const Match m = outcome[static_cast<std::size_t>(n)];
        if (m == Match::Exact) continue;
        if (m != Match::Prefix) return false;
        const uint32_t id = level_info(r, n).keyword_id;
        // Without this mark the next record of the run might still add the keyword to the question
        // list, so the run has to be tested record by record. All such refusals come before the
        // first count is changed.
        if (question_listed_[static_cast<std::size_t>(n)][id] != scan_stamp_) return false;
    }
    // One clamped addition gives what rest single bumps would give, including the stop at 32767.
    auto add = [rest](int16_t& count) { count = clamp_i16(static_cast<long long>(count) + rest); };
    for (int n = 1; n < failed; ++n) {
        add(Find_Counts[n]);
        if (outcome[static_cast<std::size_t>(n)] == Match::Exact) {
            add(Exact_Counts[n]);
            if (n == Word_Count) add(Command_Count);
        } else {
            add(Partial_Counts[n]);
            const std::string& keyword = keyword_texts_[level_info(r, n).keyword_id];
            // The same test as in tail, repeated for the skipped records; the two have to be
            // changed together or the shortcut would count differently from the plain scan.
            if (n == Word_Count && Exact_Counts[n] == 0 && keyword != First_Keywords[n]) {
                Ambiguous_Flag = kTrue;
                add(Command_Count);
            }
        }
    }
    return true;
}

// The word is passed by reference and comes back trimmed and in lower case. Only when it is the
// very Parse_Words entry of that level, told by its address, may the cached facts about that entry
// be used; any other string is compared as text.
bool Parser_Class::check_cmd(std::string& Input_CMD, int16_t TheNum, int16_t command_number) {
    if (TheNum < 1 || TheNum > Levels || command_number < 1 || command_number > Record_Count) return false;
    const bool own_word = &Input_CMD == &Parse_Words[TheNum];
    return check_word(Input_CMD, TheNum, command_number, own_word) != Match::None;
}

Parser_Class::Match Parser_Class::check_level(int n, int record_index) {
    return check_word(Parse_Words[n], n, record_index, true);
}

bool Parser_Class::question_list_holds_word(int n, const std::string& x, bool is_parse_word) {
    const bool cached = is_parse_word && shortcuts_;
    // During a scan the list only grows, so a hit stays true and can be remembered. A miss must be
    // searched again, since a later record may have added the word.
    if (cached && question_holds_word_[static_cast<std::size_t>(n)]) return true;
    const bool holds = Question_Lists[n].find(x) != std::string::npos;
    if (holds && cached) question_holds_word_[static_cast<std::size_t>(n)] = true;
    return holds;
}

Parser_Class::Match Parser_Class::check_word(std::string& word, int n, int record_index, bool is_parse_word) {
    const Level_Info& info = level_info(record_index, n);
    const std::string& keyword = keyword_texts_[info.keyword_id];
    const Command_Word_Entry& entry = Command_Records[static_cast<std::size_t>(record_index - 1)].Words[n];
    const auto un = static_cast<std::size_t>(n);
    const bool cached = is_parse_word && shortcuts_;

    // A parse word is normalized once per scan and its keyword id looked up once, which turns the
    // exact test below into a comparison of two numbers. A word that is no keyword gets
    // No_Keyword.
    if (!is_parse_word || !word_prepared_[un]) {
        word = text::lcase(text::trim_blanks(word));
        if (is_parse_word) {
            word_prepared_[un] = true;
            const auto found = keyword_ids_.find(word);
            word_keyword_id_[un] = found == keyword_ids_.end() ? No_Keyword : found->second;
        }
    }
    const std::string& x = word;

    // Every record that reaches this level offers its keyword to "?" after a blank.
    std::vector<uint32_t>& listed = next_word_listed_[un];
    // Listing comes before the word is tested. This way the level just past the last typed word,
    // whose word is empty, still collects its keywords for "?", "<cr>" among them.
    if (!shortcuts_ || listed[info.keyword_id] != scan_stamp_) {
        // Help shows a placeholder as the table spells it (A.B.C.D, WORD).
        const std::string shown_text = shown_keyword(entry, keyword);
        const std::string& shown = shown_text;
        std::string& list = Next_Word_Lists[n];
        std::vector<uint32_t>& ranks = listed_ranks_[un];
        bool holds = false;
        if (shortcuts_ && list_clean_[un] && keyword_simple_[info.keyword_id]) {
            // Every line break in the list starts a line of its own, so the
            // list holds a line break and this keyword exactly when a keyword
            // listed so far begins with it.
            const auto at = std::lower_bound(ranks.begin(), ranks.end(), keyword_rank_[info.keyword_id]);
            holds = at != ranks.end() && *at < prefix_end_rank_[info.keyword_id];
        } else {
            for (std::size_t p = list.find(Crlf); p != std::string::npos; p = list.find(Crlf, p + 1)) {
                if (list.compare(p + 2, shown.size(), shown) == 0) {
                    holds = true;
                    break;
                }
            }
        }
        if (holds) {
            listed[info.keyword_id] = scan_stamp_;
        } else {
            list.append(Crlf);
            append_field(list, shown, 24);
            list.append(entry.Help_Text);
            // A longer keyword is cut to 24 columns in its row, so it stays unmarked and each
            // further record that offers it goes through the search again.
            if (keyword.size() <= 24) listed[info.keyword_id] = scan_stamp_;
            const uint32_t rank = keyword_rank_[info.keyword_id];
            ranks.insert(std::lower_bound(ranks.begin(), ranks.end(), rank), rank);
            // A line break inside a keyword or help text starts a row that no listed keyword
            // stands for. From then on the ranks no longer describe the list, and this level falls
            // back to searching the text.
            if (info.breaks_lines) list_clean_[un] = false;
        }
    }

    // An empty word matches only an empty keyword. It is not taken as an argument either, so a
    // record that expects more words stops here after offering its keyword.
    if (x.empty() && !keyword.empty()) return Match::None;

    const bool exact = cached ? info.keyword_id == word_keyword_id_[un] : x == keyword;
    if (exact) {
        bump(Find_Counts[n]);
        bump(Exact_Counts[n]);
        Set_Deepest_Match(static_cast<int16_t>(n), clamp_i16(static_cast<long long>(x.size())));
        if (x.size() == 4 && x == "<cr>") Execute_Flag = kTrue;
        Exact_Flags[n] = kTrue;
        // A full match of the last word cancels an ambiguity raised by earlier records. Later ones
        // cannot raise it again, because tail asks for Exact_Counts[n] == 0.
        if (n == Word_Count) {
            Ambiguous_Flag = kFalse;
            bump(Command_Count);
        }
        // A keyword matched in full at or beyond the level of a LINE argument overrules that
        // argument, so the line no longer counts as free text.
        if (!keyword.empty() && Line_Flag == kTrue && n >= Argument_Level) Line_Flag = kFalse;
        tail(n, keyword, info.kind);
        return Match::Exact;
    }

    bool prefix;
    if (cached) {
        uint32_t& stamp = prefix_known_[un][info.keyword_id];
        if (stamp != scan_stamp_) {
            stamp = scan_stamp_;
            prefix_value_[un][info.keyword_id] = keyword.size() >= x.size() && keyword.compare(0, x.size(), x) == 0;
        }
        prefix = prefix_value_[un][info.keyword_id] != 0;
    } else {
        prefix = keyword.size() >= x.size() && keyword.compare(0, x.size(), x) == 0;
    }
    // A word that is another keyword exactly is not taken for this one
    // before the last word (the last word may still be completed).
    const bool gives_way = is_parse_word && exact_keyword_at_[un];
    if (prefix && gives_way && n < Word_Count) return Match::None;
    if (prefix) {
        bump(Find_Counts[n]);
        bump(Partial_Counts[n]);
        std::vector<uint32_t>& queued = question_listed_[un];
        // Keywords the word begins are gathered for "?" typed directly after it, in fields of 20
        // columns. The mark set here is also what pass_over_run relies on.
        if (!shortcuts_ || queued[info.keyword_id] != scan_stamp_) {
            std::string& list = Question_Lists[n];
            const std::string shown = shown_keyword(entry, keyword);
            if (list.find(shown) != std::string::npos) {
                queued[info.keyword_id] = scan_stamp_;
            } else {
                append_field(list, shown, 20);
                if (keyword.size() <= 20) queued[info.keyword_id] = scan_stamp_;
            }
        }
        Set_Deepest_Match(static_cast<int16_t>(n), clamp_i16(static_cast<long long>(x.size())));
        // The keyword typed in full names the expanded word, not this one.
        if (!gives_way) tail(n, keyword, info.kind);
        return Match::Prefix;
    }

    if (info.kind == Kind::None) return Match::None;
    // Once a record has matched the word in full, later records no longer take it as WORD or LINE.
    // Records ahead of that one have already done so, which makes the table order count.
    if (Exact_Flags[n] == kTrue && (info.kind == Kind::Word || info.kind == Kind::Line)) return Match::None;

    // Shows the typed value itself on a row of its own with the help text, unless the question
    // list already contains it, so several records taking the same argument add one row.
    auto list_argument_line = [&] {
        if (!question_list_holds_word(n, x, is_parse_word)) {
            std::string& list = Question_Lists[n];
            list.append(Crlf);
            list.push_back(' ');
            append_field(list, x, 25);
            list.append(entry.Help_Text);
        }
    };

    switch (info.kind) {
        case Kind::Word:
            // Arguments are counted as partial matches, so they never block an ambiguity the way a
            // full keyword match does. The expanded word becomes the placeholder's keyword in
            // lower case, not what was typed.
            bump(Find_Counts[n]);
            bump(Partial_Counts[n]);
            if (!question_list_holds_word(n, x, is_parse_word)) append_field(Question_Lists[n], x, 20);
            // A taken argument moves the caret past itself, so a refused word
            // after it is the one marked.
            Set_Deepest_Match(static_cast<int16_t>(n), clamp_i16(static_cast<long long>(x.size())));
            tail(n, keyword, info.kind);
            return Match::Argument;
        // There is no tail call here: a LINE argument leaves First_Keywords[n] as other records
        // set it, and Line_Flag with Argument_Level records where the free text begins.
        case Kind::Line:
            bump(Find_Counts[n]);
            bump(Partial_Counts[n]);
            Set_Deepest_Match(static_cast<int16_t>(n), clamp_i16(static_cast<long long>(x.size())));
            list_argument_line();
            Line_Flag = kTrue;
            Argument_Level = static_cast<int16_t>(n);
            return Match::Argument;
        case Kind::Ip:
        case Kind::Mask:
        case Kind::Wcard: {
            const bool accepted = info.kind == Kind::Ip     ? ip_routines::Is_IP_Valid(std::string_view(x))
                                  : info.kind == Kind::Mask ? ip_routines::Is_Subnet_Mask_Valid(std::string_view(x))
                                                            : ip_routines::Is_Wildcard_Valid(x);
            if (!accepted) return Match::None;
            bump(Find_Counts[n]);
            bump(Partial_Counts[n]);
            Set_Deepest_Match(static_cast<int16_t>(n), clamp_i16(static_cast<long long>(x.size())));
            list_argument_line();
            Argument_Level = static_cast<int16_t>(n);
            // The typed value, not the placeholder, becomes the expanded word.
            tail(n, x, info.kind);
            return Match::Argument;
        }
        // An argument kind the index does not know takes no value; such an entry can still match
        // above through its keyword.
        case Kind::None:
        case Kind::Unknown:
            break;
    }
    return Match::None;
}

// The first record to match a level gives its expanded word. At the last word, with no full match
// so far, each match by a different plain keyword marks the line ambiguous: "co" meeting
// "configure", "connect" and "copy" keeps "configure" and raises Command_Count twice. Earlier
// words are not checked for ambiguity.
void Parser_Class::tail(int n, std::string_view k, Kind kind) {
    std::string& first = First_Keywords[n];
    if (first.empty()) {
        first.assign(k);
    } else if (n == Word_Count && Exact_Counts[n] == 0 && kind == Kind::None && k != first) {
        Ambiguous_Flag = kTrue;
        bump(Command_Count);
    }
}

// ---------------------------------------------------------------------------
// Replies

void Parser_Class::Do_Tabbed_Reply() {
    // Takes the typed words from the member arrays and the lists from the finished scan, so it is
    // of use only after every record has been tested.
    int last = 0;
    for (int k = 1; k <= Levels; ++k) {
        if (Parse_Words[k].empty()) {
            last = k - 1;
            break;
        }
    }
    Tabbed_Text.clear();
    // Starts at 3 to leave out device type and mode. Words before the last stay as typed: "sh ver"
    // becomes "sh version", with only the last word completed.
    for (int k = 3; k <= last - 1; ++k) {
        Tabbed_Text += Parse_Words[k];
        Tabbed_Text += ' ';
    }
    // An ambiguous last word is given back unchanged, since First_Keywords would hold merely the
    // first of several candidates.
    if (Ambiguous_Flag == kTrue) {
        Tabbed_Text += Parse_Words[last < 4 ? 3 : last];
    } else {
        Tabbed_Text += First_Keywords[last];
    }
    // Two lists for two uses of "?": the current level's for a word still being typed, the next
    // level's for the word to follow after a blank.
    Question_Text = Question_Lists[last];
    Space_Question_Text = Next_Word_Lists[last + 1];
}

std::string Parser_Class::Should_Execute() const { return Execute_Flag == kTrue ? "True" : "False"; }

// Unlike Tabbed_Text this begins with device type and mode and expands every matched word. Empty
// levels at the end vanish in the trimming, but one between filled levels would leave two blanks.
std::string Parser_Class::Full_Command() const {
    std::string joined;
    for (int n = 1; n <= Levels; ++n) {
        joined += Full_Keywords[n];
        joined += ' ';
    }
    return text::trim_blanks(joined);
}

std::string Parser_Class::Return_Level_Matches() const {
    std::string out = "Level -- Find, partial, exact";
    out += Crlf;
    for (int n = 1; n <= Levels; ++n) {
        out += std::to_string(n) + "        " + std::to_string(Find_Counts[n]) + ",   " +
               std::to_string(Partial_Counts[n]) + ",   " + std::to_string(Exact_Counts[n]);
        out += Crlf;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Caret

void Parser_Class::Clear_Deepest_Match() {
    for (int n = 1; n <= Levels; ++n) Deepest_Match[n] = 0;
}

// Only ever raises the value, so the longest match over all records remains; Clear_Deepest_Match
// has to come first for each new line.
void Parser_Class::Set_Deepest_Match(int16_t command_number, int16_t len1) {
    int16_t& slot = Deepest_Match[command_number];
    if (len1 > slot) slot = len1;
}

// Adds each matched length plus one for the blank after it, then takes off the last blank. In
// "router user shxw" the lengths 6, 4 and 2 give 7 + 5 + 3 - 1 = 14, the position of the "x". In
// "router user show xyz" they give 16, and the step to the next word makes it 17, the "x" again.
int16_t Parser_Class::Calculate_Carrot_Match() const {
    long long total = 0;
    int first_unmatched = 0;
    for (int n = 1; n <= Levels; ++n) {
        if (Deepest_Match[n] > 0) {
            total += Deepest_Match[n] + 1;
        } else if (first_unmatched == 0) {
            first_unmatched = n;
        }
    }
    total -= 1;
    // When every word before it matched in full, the first word no keyword
    // begins like is marked at its first character, not at the blank in
    // front of it.
    if (first_unmatched > 1 && !Parse_Words[first_unmatched].empty() &&
        Deepest_Match[first_unmatched - 1] >= static_cast<int>(Parse_Words[first_unmatched - 1].size())) {
        total += 1;
    }
    if (total < 1) return 0;
    return clamp_i16(total);
}

// Compares against every record of the device type and mode, whatever its other words are, so the
// caret can move into a word that fits only a different command. An unknown type or mode leaves
// the match at 0.
void Parser_Class::find_carrot(std::string_view Com1, int16_t CountJ) {
    if (CountJ < 1 || CountJ > Levels) return;
    const std::string x = text::lcase(Com1);
    const std::string type_word = text::lcase(Parse_Words[1]);
    const std::string mode_word = text::lcase(Parse_Words[2]);
    // Records of this device type and mode, compared as stored.
    uint32_t type_id = 0, mode_id = 0;
    bool type_found = false, mode_found = false;
    for (uint32_t id = 0; id < stored_texts_.size(); ++id) {
        if (stored_texts_[id] == type_word) type_id = id, type_found = true;
        if (stored_texts_[id] == mode_word) mode_id = id, mode_found = true;
    }
    if (!type_found || !mode_found) return;

    // The longest length at which some record's keyword begins like the word.
    std::size_t longest = 0;
    // Ends early once some keyword covers the whole word, as no longer match is possible; an empty
    // word therefore never enters the loop.
    for (int r = 1; r <= Record_Count && longest < x.size(); ++r) {
        const auto ur = static_cast<std::size_t>(r);
        if (stored_type_ids_[ur] != type_id || stored_mode_ids_[ur] != mode_id) continue;
        const std::string& keyword = Command_Records[ur - 1].Words[CountJ].Keyword;
        longest = std::max(longest, common_prefix(keyword, x));
    }
    if (longest > 0) Deepest_Match[CountJ] = clamp_i16(static_cast<long long>(longest));
}
