/*
 * Translates the model catalogue between its source text, one line per model, and the compiled
 * form of three CSV tables and models.bdb. parse_source turns each line into a Model_Entry and
 * keeps it only when it breaks no rule; compile writes the entries out in their order; dump
 * rebuilds source lines from the compiled files. Both directions rely on the same port and option
 * formats and column orders, so a change on one side needs its match on the other. Bad input goes
 * into the caller's Problems list and reading continues.
 */
#include "tools/catalogue/catalogue.h"

#include <cctype>
#include <map>
#include <set>

#include "designer/services/catalogue.h"
#include "platform/language_table_file.h"
#include "platform/text.h"

namespace catalogue {

namespace {

// Ties a port kind to its two spellings, the letters in ports= and the lower-case letter in
// options=. A kind missing from the table could be neither read nor printed.
struct Port_Word {
    std::string_view letters;
    Port_Kind kind;
    char option_letter;  // the option lists' letter, 0 when options cannot name it
};
// In the order the source writes them.
constexpr std::array<Port_Word, port_kind_count> port_words{{
    {"E", Ethernet, 'e'},
    {"Fe", Fast, 'f'},
    {"Ge", Gigabit, 'g'},
    {"T", Token, 0},
    {"S", Serial, 's'},
    {"B", Bri, 'b'},
}};

// Accepts a single item such as 2s, or a pair such as 1e:1s whose letters must differ, so 1e:2e is
// refused. A second colon is refused as well, because it makes the right half longer than two
// characters.
bool valid_item(std::string_view item) {
    auto single = [](std::string_view s) {
        return s.size() == 2 && s[0] >= '1' && s[0] <= '9' && std::string_view("gfesb").find(s[1]) != std::string_view::npos;
    };
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return single(item);
    const auto first = item.substr(0, colon), second = item.substr(colon + 1);
    return single(first) && single(second) && first[1] != second[1];
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// Splits at dashes and reads each part as a count and the exact letters of port_words: 1E-2S gives
// Ethernet 1 and Serial 2. On false the array may already hold the parts read before the bad one.
bool parse_ports(std::string_view text, std::array<int, port_kind_count>& ports) {
    ports.fill(0);
    if (text == "-") return true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto dash = text.find('-', pos);
        const std::string_view part = text.substr(pos, dash == std::string_view::npos ? dash : dash - pos);
        std::size_t digits = 0;
        while (digits < part.size() && std::isdigit(static_cast<unsigned char>(part[digits]))) ++digits;
        // Two digits at most keep a count within 0 to 99, so std::stoi below cannot overflow.
        if (digits == 0 || digits > 2) return false;
        const std::string_view letters = part.substr(digits);
        bool known = false;
        for (const auto& word : port_words) {
            if (word.letters != letters) continue;
            if (ports[word.kind] != 0) return false;
            ports[word.kind] = std::stoi(std::string(part.substr(0, digits)));
            known = true;
        }
        if (!known) return false;
        if (dash == std::string_view::npos) break;
        pos = dash + 1;
    }
    return true;
}

// Follows the order of port_words, not that of the enum, so counts given as 2S-1E come back as
// 1E-2S.
std::string format_ports(const std::array<int, port_kind_count>& ports) {
    std::string out;
    for (const auto& word : port_words) {
        if (ports[word.kind] == 0) continue;
        if (!out.empty()) out += "-";
        out += std::to_string(ports[word.kind]) + std::string(word.letters);
    }
    return out.empty() ? "-" : out;
}

std::string option_list(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ",";
        out += items[i];
    }
    // Only the last item needs this test, since the joining comma already follows a pair anywhere
    // else. The items 1e and 1e:1s become "1e,1e:1s,", and dump takes the closing comma off again.
    if (!items.empty() && items.back().size() > 2) out += ",";
    return out;
}

void parse_source(std::string_view source, std::string_view file_name, std::vector<Model_Entry>& entries,
                  Problems& problems) {
    int line_number = 0;
    while (!source.empty()) {
        ++line_number;
        const auto end = source.find('\n');
        std::string line(source.substr(0, end));
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string origin = std::string(file_name) + ":" + std::to_string(line_number);
        const auto words = text::split_words(line);
        // Blank and comment lines are skipped after counting, which keeps the numbers in origin
        // true to the file.
        if (words.empty() || words[0][0] == '#') continue;
        auto problem = [&](const std::string& message) { problems.push_back(origin + ": " + message); };
        if (words.size() < 2 || (words[0] != "router" && words[0] != "switch" && words[0] != "pc")) {
            problem("a line starts with router, switch or pc and the model");
            continue;
        }
        Model_Entry entry;
        entry.device = words[0];
        entry.model = words[1];
        entry.origin = origin;
        bool good = true;
        // Each name=value word must satisfy one branch in full; a known name with a bad value
        // falls through to the last branch and is reported there. The ports branch has an empty
        // body because parse_ports fills the entry while it is being tested.
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto equals = words[i].find('=');
            const std::string name = words[i].substr(0, equals);
            const std::string value = equals == std::string::npos ? std::string() : words[i].substr(equals + 1);
            if (name == "series" && !value.empty()) {
                entry.series = value;
            } else if (name == "ports" && parse_ports(value, entry.ports)) {
            } else if ((name == "wan" || name == "slots") && value.size() == 1 && value[0] >= '1' && value[0] <= '4') {
                (name == "wan" ? entry.wan_slots : entry.slots) = value[0] - '0';
            } else if (name == "options" && !value.empty()) {
                std::size_t pos = 0;
                // The <= lets a comma at the end yield one more, empty item, which valid_item
                // refuses.
                while (pos <= value.size()) {
                    const auto comma = value.find(',', pos);
                    const std::string item = value.substr(pos, comma == std::string::npos ? comma : comma - pos);
                    if (!valid_item(item)) {
                        problem("\"" + item + "\" is not an option item (digit and letter g, f, e, s or b; two of different letters joined by \":\")");
                        good = false;
                    }
                    entry.options.push_back(item);
                    if (comma == std::string::npos) break;
                    pos = comma + 1;
                }
            } else {
                problem("cannot read \"" + words[i] + "\"");
                good = false;
            }
        }
        if (entry.series.empty()) problem("no series="), good = false;
        if (entry.wan_slots && entry.slots) problem("a model has wan= or slots=, not both"), good = false;
        // Options and slots need each other: having just one of the two is the error.
        if ((entry.wan_slots || entry.slots) != !entry.options.empty()) problem("options= goes with wan= or slots="), good = false;
        if (entry.options.size() > static_cast<std::size_t>(entry.slots ? 10 : 4))
            problem("too many options"), good = false;
        if (good) entries.push_back(std::move(entry));
    }
}

Files compile(const std::vector<Model_Entry>& entries, Problems& problems) {
    Files files;
    files.router_info = "Series,Model,GigabitEthernet,FastEthernet,Ethernet,Token,Serial,Bri,Kind\r\n";
    files.wan_routers = "Model,WanSlots,WanOptions\r\n";
    files.slot_routers = "Series,Model,Slots,SlotOptions\r\n";
    std::set<std::string> models;
    for (const auto& e : entries) {
        // A repeated model is reported yet still written, so callers must look at problems before
        // they use the files.
        if (!models.insert(e.model).second) problems.push_back(e.origin + ": model " + e.model + " appears twice");
        files.router_info += in_quotes(e.series) + "," + in_quotes(e.model);
        for (Port_Kind kind : {Gigabit, Fast, Ethernet, Token, Serial, Bri})
            files.router_info += "," + std::to_string(e.ports[kind]);
        files.router_info += "," + in_quotes(e.kind()) + "\r\n";
        if (e.wan_slots)
            files.wan_routers += in_quotes(e.model) + "," + std::to_string(e.wan_slots) + "," + in_quotes(option_list(e.options)) + "\r\n";
        if (e.slots)
            files.slot_routers += in_quotes(e.series) + "," + in_quotes(e.model) + "," + std::to_string(e.slots) + "," +
                                  in_quotes(option_list(e.options)) + "\r\n";
        // Switches and PCs get no record in models.bdb, and dump relies on that absence to tell
        // them from routers.
        if (e.device != "router") continue;
        langfile::LanguageRecord record;
        record[0] = e.series;
        record[1] = e.model;
        // The five flags have their own order here, unlike the CSV columns, and Token has no flag.
        const Port_Kind flag_order[] = {Ethernet, Serial, Gigabit, Fast, Bri};
        for (int i = 0; i < 5; ++i) {
            const Port_Kind kind = flag_order[i];
            char letter = 0;
            for (const auto& word : port_words)
                if (word.kind == kind) letter = word.option_letter;
            bool present = e.ports[kind] > 0;
            // A kind also counts as present when an option can supply it. For a router with 1Fe
            // and options 1e,1s,2s,1b the flags come out True, True, False, True, True. In 1e:1s
            // both halves are found, as each letter follows a digit.
            for (const auto& item : e.options)
                for (std::size_t c = 1; c < item.size(); ++c)
                    if (item[c] == letter && std::isdigit(static_cast<unsigned char>(item[c - 1]))) present = true;
            record[static_cast<std::size_t>(2 + i)] = present ? "True" : "False";
        }
        langfile::append_language_record(files.models_bdb, record);
    }
    return files;
}

std::string dump(const Files& files, Problems& problems) {
    std::set<std::string> routers;
    // The CSV files do not say which device a model is, so the router names come from models.bdb.
    for (const auto& record : langfile::read_language_records(files.models_bdb).records) routers.insert(record[1]);
    std::map<std::string, std::pair<std::string, std::string>> wan, slot;  // model -> (count, options)
    for (const auto& row : designer::read_csv_records(files.wan_routers))
        if (row.size() == 3) wan[row[0]] = {row[1], row[2]};
    for (const auto& row : designer::read_csv_records(files.slot_routers))
        if (row.size() == 4) slot[row[1]] = {row[2], row[3]};

    std::string out = "# Model catalogue (dumped)\n";
    for (const auto& row : designer::read_csv_records(files.router_info)) {
        if (row.size() != 9) {
            problems.push_back("router_info.csv: a row without nine fields");
            continue;
        }
        const std::string& model = row[1];
        const std::string device = routers.count(model) ? "router" : model == "pc" ? "pc" : "switch";
        std::array<int, port_kind_count> ports{};
        // Must list the kinds in the order in which compile writes the columns, or the counts
        // change places.
        const Port_Kind columns[] = {Gigabit, Fast, Ethernet, Token, Serial, Bri};
        for (int i = 0; i < 6; ++i) ports[columns[i]] = static_cast<int>(text::val(row[static_cast<std::size_t>(2 + i)]));
        out += device + " " + model + " series=" + row[0] + " ports=" + format_ports(ports);
        auto options = [&](const char* word, const std::pair<std::string, std::string>& found) {
            std::string list = found.second;
            if (!list.empty() && list.back() == ',') list.pop_back();
            out += std::string(" ") + word + "=" + found.first + " options=" + list;
        };
        if (row[8] == "wan" && wan.count(model)) options("wan", wan[model]);
        if (row[8] == "slot" && slot.count(model)) options("slots", slot[model]);
        out += "\n";
    }
    return out;
}

}  // namespace catalogue
