// Parsing typical console lines against a full-size command table.
//
// The table is the shipped mscon43.dll from the program folder plus generated
// records for every device type and a spread of modes, so that it holds well
// over 3,000 records, about what the whole command language needs. Every
// parse scans all records, so the table size is what the time depends on.
// Target: under 50 microseconds per parse.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "simulator/console/command_context.h"
#include "simulator/console/command_table_file.h"
#include "simulator/console/parser_class.h"
#include "simulator/console/prepare_to_parse.h"

namespace {

Command_Word_Entry word_entry(std::string keyword, std::string kind = {}) {
    Command_Word_Entry entry;
    entry.Help_Text = "Help text for " + keyword;
    entry.Keyword = std::move(keyword);
    entry.Argument_Kind = std::move(kind);
    return entry;
}

Command_Path_Record make_record(const std::string& device, const std::string& mode,
                                const std::vector<std::pair<std::string, std::string>>& words) {
    Command_Path_Record record;
    Command_Word_Entry type = word_entry(device);
    type.Marker = std::string(command_table::Valid_Marker);
    record.Words[1] = std::move(type);
    record.Words[2] = word_entry(mode);
    int level = 3;
    for (const auto& [keyword, kind] : words) record.Words[level++] = word_entry(keyword, kind);
    record.Words[level] = word_entry("<cr>");
    record.Words[level].Help_Text.clear();
    return record;
}

// Records of the sizes the modes of a complete table have: many show and
// global commands, fewer in the sub-modes, a few hundred per switch.
void add_generated(std::vector<Command_Path_Record>& records) {
    const std::vector<std::pair<std::string, int>> router_modes = {
        {"usermode", 150}, {"privmode", 700}, {"globmode", 700}, {"ethemode", 120}, {"serimode", 140},
        {"brimode", 80},   {"ripmode", 30},   {"igrpmode", 30},  {"eigrpmode", 40}, {"ospfmode", 60},
        {"consmode", 20},  {"vtymode", 20},   {"auxmode", 20},   {"bgpmode", 60},   {"isismode", 30},
        {"rmapmode", 30},  {"subintmode", 60}, {"dialermode", 60}, {"aclmode", 40}, {"dhcpmode", 20}};
    for (const auto& [mode, count] : router_modes) {
        for (int i = 0; i < count; ++i) {
            const std::string first = "cmd" + std::to_string(i / 8) + "x";
            const std::string second = "opt" + std::to_string(i % 8);
            if (i % 5 == 0) {
                records.push_back(make_record("router", mode, {{first, ""}, {second, ""}, {"WORD", "WORD"}}));
            } else if (i % 7 == 0) {
                records.push_back(
                    make_record("router", mode, {{first, ""}, {second, ""}, {"A.B.C.D", "IP"}, {"A.B.C.D", "MASK"}}));
            } else {
                records.push_back(make_record("router", mode, {{first, ""}, {second, ""}}));
            }
        }
    }
    for (const std::string device : {"switch1900", "switch2900", "switch3550", "switch5000"}) {
        for (const std::string mode : {"usermode", "privmode", "globmode", "fastethermode"}) {
            for (int i = 0; i < 60; ++i) {
                records.push_back(make_record(device, mode, {{"scmd" + std::to_string(i), ""}}));
            }
        }
    }
    for (int i = 0; i < 80; ++i) records.push_back(make_record("pc", "usermode", {{"pcmd" + std::to_string(i), ""}}));
}

const std::vector<Command_Path_Record>& bench_table() {
    static const std::vector<Command_Path_Record> table = [] {
        std::vector<Command_Path_Record> records;
        add_generated(records);
        const command_table::Read_Result shipped =
            command_table::read_table_file(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll");
        if (shipped.status != command_table::Read_Status::Loaded || shipped.records.empty()) {
            std::fprintf(stderr, "parser_bench: build the command_table target first (%s)\n", shipped.error.c_str());
        }
        // The shipped records after the generated ones: the scan passes the
        // generated records first on every line.
        records.insert(records.end(), shipped.records.begin(), shipped.records.end());
        return records;
    }();
    return table;
}

const std::vector<std::string>& typical_lines() {
    static const std::vector<std::string> lines = {
        "router privmode sh ver",
        "router privmode show running-config",
        "router privmode shw ver",
        "router usermode ",
        "router globmode int fa 0/0",
        "router globmode hostname R1",
        "router globmode access-list <100-199> permit ip host 10.1.1.1 10.2.0.0 0.0.255.255",
        "router ethemode ip address 10.0.0.1 255.255.255.0",
        "router ethemode description uplink to the core",
        "router globmode cmd40x opt3",
    };
    return lines;
}

void BM_Parse_Typical_Line(benchmark::State& state) {
    Parser_Class parser(bench_table());
    parser.set_shortcuts(state.range(1) != 0);
    const std::string& line = typical_lines()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        parser.Parse_Commands(line);
        benchmark::DoNotOptimize(parser.Should_Execute());
    }
    state.SetLabel(line.substr(0, 40));
    state.counters["records"] = parser.record_count();
}

void BM_Parse_Mixed_Lines(benchmark::State& state) {
    Parser_Class parser(bench_table());
    const std::vector<std::string>& lines = typical_lines();
    std::size_t i = 0;
    for (auto _ : state) {
        parser.Parse_Commands(lines[i]);
        benchmark::DoNotOptimize(parser.Carrot_Count());
        i = (i + 1) % lines.size();
    }
    state.counters["records"] = parser.record_count();
}

// What the console runs on Enter: preparation, parse and the expanded words.
void BM_Prepare_To_Parse(benchmark::State& state) {
    Parser_Class parser(bench_table());
    Command_Context context;
    std::string saved_acl;
    for (auto _ : state) {
        std::string line = "access-list   150 permit ip any   host 10.1.1.1";
        console::Prepare_to_Parse(line, "router", 4, saved_acl, context, parser);
        benchmark::DoNotOptimize(context.Expanded_Words[2]);
    }
}

void typical_args(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(typical_lines().size()); ++i) b->Args({i, 1});
    b->Args({0, 0});  // the plain scan, for comparison
    b->Args({6, 0});
}

}  // namespace

BENCHMARK(BM_Parse_Typical_Line)->Apply(typical_args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Parse_Mixed_Lines)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Prepare_To_Parse)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
