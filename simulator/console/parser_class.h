#pragma once
// The command-table parser. It holds the command table and answers questions
// about one parse line at a time: is it a complete command, what are the full
// keywords behind the abbreviations, is the last word ambiguous, where does
// the caret of "% Invalid input detected at '^' marker." go, and what do "?"
// and TAB show. It executes and prints nothing.
//
// A parse line is the device-type word, a blank, the mode name, a blank and
// the typed line with single blanks between its words; level 1 is the device
// type, level 2 the mode, the typed words start at level 3.
//
// Every parse scans all records in file order, each up to its first level that
// does not match. File order is behaviour (the first record to match a level
// names its expanded keyword, help lists keep the order of first appearance),
// so records are never reordered. Runs of records that share their first two
// levels are passed over together where their outcome is known to be the same;
// the results are those of the record-by-record scan.
//
// Results describe the last line given to Parse_Commands until the next call;
// a caller reads them within the same event, before another console parses.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fixed_table.h"
#include "simulator/console/command_table_file.h"

class Parser_Class {
public:
    // An empty table: every line is invalid, nothing is offered by "?".
    Parser_Class();
    // The records as they would come from the file (records whose slot-1
    // marker is empty are dropped here too, as loading does).
    explicit Parser_Class(std::vector<Command_Path_Record> records);
    // Loads the table file. A file that cannot be opened, or holds more records
    // than the count allows, leaves the table empty; a record cut short at the
    // end of the file is dropped. Each of these writes one line to Strovan.log.
    explicit Parser_Class(const std::filesystem::path& table_file);

    // --- public members, in the order of the method table ---
    void Parse_Commands(std::string_view parse_line);
    const std::string& Tabbed_Reply() const { return Tabbed_Text; }
    const std::string& Question_Reply() const { return Question_Text; }
    // "True" or "False".
    std::string Should_Execute() const;
    int16_t Return_Command_Count() const { return Command_Count; }
    int16_t Is_Line_Commmand() const { return Line_Flag; }
    std::string Return_Level_Matches() const;
    const std::string& Space_Question_Reply() const { return Space_Question_Text; }
    int16_t Ambiguous() const { return Ambiguous_Flag; }
    int16_t Carrot_Count() const { return Calculate_Carrot_Match(); }
    std::string Full_Command() const;
    // The word is trimmed and lower-cased in place. An index outside the table
    // or the levels 1..Levels does not match.
    bool check_cmd(std::string& Input_CMD, int16_t TheNum, int16_t command_number);
    void Do_Tabbed_Reply();
    void Clear_Deepest_Match();
    void Set_Deepest_Match(int16_t command_number, int16_t len1);
    int16_t Calculate_Carrot_Match() const;
    void find_longest_match() {}
    void find_carrot(std::string_view Com1, int16_t CountJ);

    // --- the table ---
    int16_t record_count() const { return Record_Count; }
    // Records 1..record_count(); any other index gives an empty record.
    const Command_Path_Record& record(int index) const;
    // Why the table is empty or short, when loading met a problem; else empty.
    const std::string& load_problem() const { return load_problem_; }
    // The parse line given last.
    const std::string& parse_line() const { return Parse_Line; }
    // Parse_Words k (0..20) as matching left them.
    const std::string& parse_word(int k) const { return Parse_Words[k]; }
    // With shortcuts off every record is tested level by level and every help
    // list is searched afresh: the plain scan that the shortcuts must equal
    // (tests and the benchmark compare the two).
    void set_shortcuts(bool on) { shortcuts_ = on; }

private:
    enum class Kind : uint8_t { None, Word, Line, Ip, Mask, Wcard, Unknown };
    enum class Match : uint8_t { None, Exact, Prefix, Argument };

    struct Level_Info {
        uint32_t keyword_id = 0;  // lower-cased, trimmed keyword (index into keyword_texts_)
        Kind kind = Kind::None;
        bool breaks_lines = false;  // keyword or help text holds a CR or LF
    };

    static constexpr int Levels = command_table::Last_Command_Level;
    static constexpr int Stride = Levels + 1;

    void Split_Command_Words();
    void Match_Commands();

    void build_index();
    void begin_scan();
    void find_exact_levels();
    // check_cmd for the level's own parse word (uses the per-scan caches).
    Match check_level(int n, int record_index);
    Match check_word(std::string& word, int n, int record_index, bool is_parse_word);
    void tail(int n, std::string_view k, Kind kind);
    bool pass_over_run(int r, int failed, const std::array<Match, Stride>& outcome, int rest);
    bool question_list_holds_word(int n, const std::string& x, bool is_parse_word);
    const Level_Info& level_info(int record_index, int n) const {
        return level_infos_[static_cast<std::size_t>(record_index) * Stride + static_cast<std::size_t>(n)];
    }

    // --- state, in the order the design gives it ---
    std::vector<Command_Path_Record> Command_Records;  // record k is Command_Records[k - 1]
    platform::FixedTable<int16_t, 100, 0> Deepest_Match;
    int16_t Command_Count = 0;
    int16_t Line_Flag = 0;
    platform::FixedTable<int16_t, Levels, 0> Exact_Flags;
    int16_t Argument_Level = 0;
    int16_t Record_Count = 0;
    platform::FixedTable<std::string, 20, 0> Parse_Words;
    std::string Parse_Line;
    platform::FixedTable<int16_t, Levels, 0> Find_Counts;
    platform::FixedTable<int16_t, Levels, 0> Exact_Counts;
    platform::FixedTable<int16_t, Levels, 0> Partial_Counts;
    platform::FixedTable<std::string, Levels, 0> Question_Lists;
    platform::FixedTable<std::string, Levels, 0> Next_Word_Lists;
    platform::FixedTable<std::string, Levels, 0> First_Keywords;
    std::string Tabbed_Text;
    int16_t Ambiguous_Flag = 0;
    std::string Question_Text;
    std::string Space_Question_Text;
    platform::FixedTable<std::string, Levels, 0> Full_Keywords;
    int16_t Execute_Flag = 0;
    int16_t Word_Count = 0;

    // --- index built once from the table ---
    std::vector<Level_Info> level_infos_;       // (Record_Count + 1) x Stride, record 0 unused
    std::vector<std::string> keyword_texts_;    // distinct lower-cased, trimmed keywords
    std::unordered_map<std::string, uint32_t> keyword_ids_;
    std::vector<uint32_t> keyword_rank_;     // position of the keyword in text order
    std::vector<uint32_t> prefix_end_rank_;  // first rank after the keywords that begin with it
    std::vector<uint8_t> keyword_simple_;    // at most 24 characters, no blank, CR or LF
    std::vector<uint32_t> stored_type_ids_;     // slot-1 keyword as stored, per record
    std::vector<uint32_t> stored_mode_ids_;     // slot-2 keyword as stored, per record
    std::vector<std::string> stored_texts_;     // distinct slot-1/2 keywords as stored
    // run_end_[j][r]: the first record after r that does not share levels 1..j with it.
    std::array<std::vector<int>, Stride> run_end_;
    std::string load_problem_;
    bool shortcuts_ = true;

    // --- per-scan caches: "this list already holds that keyword" ---
    uint32_t scan_stamp_ = 0;
    std::array<std::vector<uint32_t>, Stride> next_word_listed_;
    std::array<std::vector<uint32_t>, Stride> question_listed_;
    std::array<bool, Stride> question_holds_word_{};
    std::array<std::vector<uint32_t>, Stride> listed_ranks_;  // ranks of the keywords in Next_Word_Lists, sorted
    std::array<bool, Stride> list_clean_{};                   // no CR or LF but the line breaks in Next_Word_Lists
    std::array<std::vector<uint32_t>, Stride> prefix_known_;   // stamp: prefix_value_ is valid
    std::array<std::vector<uint8_t>, Stride> prefix_value_;    // the level's word begins the keyword
    static constexpr uint32_t No_Keyword = 0xFFFFFFFFu;
    std::array<uint32_t, 21> word_keyword_id_{};                // the level's word as a keyword, if it is one
    std::array<bool, 21> word_prepared_{};
    std::array<bool, Stride> level_matched_{};  // some record matched the level (its expanded word is due)
    // The level's typed word is a keyword of some record of the device type
    // and mode that matches every level before it: a keyword the word only
    // begins gives way to it, as "ip" is never taken for "ipx".
    std::array<bool, Stride> exact_keyword_at_{};
    std::vector<int> alive_scratch_;
};
