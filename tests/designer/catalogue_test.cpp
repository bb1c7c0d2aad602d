// The model catalogue: lookups over crafted files, and the shipped catalogue
// of the built program folder held to its rules.

#include <map>
#include <set>

#include "designer/services/slot_stuff.h"
#include "platform/language_table_file.h"
#include "platform/text.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "tools/catalogue/catalogue.h"

namespace {

namespace fs = std::filesystem;
using designer::Router_Template_Record;

// Comes from the build as a macro. Tests that pass this folder read the built files, while tests
// that pass program_folder() see only what they wrote there themselves.
const fs::path built_folder = TESSELT_PROGRAM_DIR;

// Binary mode keeps line ends and record bytes unchanged, which the byte-for-byte comparison with
// the compiler's output needs. A file that can't be opened gives an empty string, not an error, so
// callers notice it only through their later checks.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Model 2511 is not in this list although wizard_ports has it, so the tests that need the full
// router set add it by hand. A router added here must also have a row in router_info.csv and a
// record in models.bdb, or the tests below fail.
const char* const palette_routers[] = {
    "801",  "802",  "803",  "804",  "805",  "806",  "1003", "1004", "1005", "1601", "1602",
    "1603", "1604", "1605", "1710", "1720", "1721", "1750", "1751", "1760", "2501", "2502",
    "2503", "2504", "2505", "2507", "2509", "2513", "2514", "2515", "2516", "2520", "2521",
    "2522", "2523", "2610", "2611", "2620", "2621", "3620", "3640", "4500"};
const char* const switch_models[] = {"1912", "2950", "3550", "5002"};

// The device wizard's model entries: model and fixed ports as it describes them.
const std::map<std::string, std::string> wizard_ports{
    {"802", "1E-1B"},  {"803", "1E-1B"},   {"804", "1E-1B"},    {"805", "1E-1S"},    {"1004", "1E-1B"},
    {"1005", "1E-1S"}, {"1601", "1E-1S"},  {"1602", "1E"},      {"1603", "1E-1B"},   {"1604", "1E-1B"},
    {"1605", "2E"},    {"1710", "1E-1Fe"}, {"1720", "1Fe"},     {"1721", "1Fe"},     {"1750", "1Fe"},
    {"1751", "1Fe"},   {"1760", "1Fe"},    {"2501", "1E-2S"},   {"2502", "2S"},      {"2503", "1E-2S-1B"},
    {"2504", "2S-1B"}, {"2505", "1E-2S"},  {"2507", "1E-2S"},   {"2509", "1E-8S"},   {"2511", "1E-16S"},
    {"2513", "1E-2S"}, {"2514", "2E-2S"},  {"2515", "2S"},      {"2516", "1E-2S-1B"}, {"2520", "1E-4S-1B"},
    {"2521", "4S-1B"}, {"2522", "1E-10S-1B"}, {"2523", "10S-1B"}, {"2610", "1E"},   {"2611", "1E"},
    {"2620", "1Fe"},   {"2621", "2Fe"},    {"3620", "-"},       {"3640", "-"},       {"4500", "-"}};

// Three-digit models belong to series 800; longer ones keep their first two digits, so 2621 gives
// 2600 and 1005 gives 1000. The name "pc" doesn't fit this rule, and the caller skips it before
// asking.
std::string series_of(const std::string& model) {
    static const std::map<std::string, std::string> switches{
        {"1912", "1900"}, {"2950", "2900"}, {"3550", "3500"}, {"5002", "5000"}};
    if (switches.count(model)) return switches.at(model);
    if (model.size() == 3) return "800";
    return model.substr(0, 2) + "00";
}

// The kind can't be worked out from the series: 1710 has no options and falls through to "none",
// while 1720 of the same series is "wan". Switches also end at "none".
std::string expected_kind(const std::string& model) {
    static const std::set<std::string> wan{"1601", "1602", "1603", "1604", "1605", "1720", "1721",
                                           "1750", "1751", "1760", "2610", "2611", "2620", "2621"};
    if (wan.count(model)) return "wan";
    if (model == "3620" || model == "3640" || model == "4500") return "slot";
    return "none";
}

std::array<int, catalogue::port_kind_count> template_ports(const Router_Template_Record& t) {
    // The braces set every count to zero, so the array is complete even if a kind is not assigned
    // below.
    std::array<int, catalogue::port_kind_count> ports{};
    ports[catalogue::Gigabit] = t.GigabitEthernet_Count;
    ports[catalogue::Fast] = t.FastEthernet_Count;
    ports[catalogue::Ethernet] = t.Ethernet_Count;
    ports[catalogue::Token] = t.Token_Count;
    ports[catalogue::Serial] = t.Serial_Count;
    ports[catalogue::Bri] = t.Bri_Count;
    return ports;
}

// Interfaces of a set of ports, a BRI port counting 3.
int interfaces(const std::array<int, catalogue::port_kind_count>& p) {
    return p[catalogue::Gigabit] + p[catalogue::Fast] + p[catalogue::Ethernet] + p[catalogue::Token] +
           p[catalogue::Serial] + 3 * p[catalogue::Bri];
}

// The ports one catalogue item ("1e", "1e:1s") gives.
std::array<int, catalogue::port_kind_count> item_ports(const std::string& item) {
    std::array<int, catalogue::port_kind_count> p{};
    // Each group is one digit and one letter, and a colon takes the third place, hence the step of
    // 3. For "1e:1s" the loop reads at 0 and 3. A trailing comma does no harm: "1e," has length 3,
    // so the loop ends after the first group. Counts are therefore limited to a single digit.
    for (std::size_t i = 0; i + 1 < item.size(); i += 3) {
        const int n = item[i] - '0';
        // A letter outside these five adds nothing and raises no error, so a test that cares about
        // bad letters has to check them itself. Token ports have no letter here.
        switch (item[i + 1]) {
            case 'g': p[catalogue::Gigabit] += n; break;
            case 'f': p[catalogue::Fast] += n; break;
            case 'e': p[catalogue::Ethernet] += n; break;
            case 's': p[catalogue::Serial] += n; break;
            case 'b': p[catalogue::Bri] += n; break;
        }
    }
    return p;
}

// Compares each kind with its own limit, not the total; the limit on the total is checked
// separately through interfaces(). Token ports are not compared.
bool within_port_tables(const std::array<int, catalogue::port_kind_count>& p) {
    return p[catalogue::Ethernet] <= designer::max_ethernet_ports && p[catalogue::Serial] <= designer::max_serial_ports &&
           p[catalogue::Bri] <= designer::max_bri_ports && p[catalogue::Fast] <= designer::max_fast_ethernet_ports &&
           p[catalogue::Gigabit] <= designer::max_gigabit_ethernet_ports;
}


// ---------------------------------------------------------------------------
// Lookups over files a test writes.

TEST_F(TopocraftServices, TheCsvReaderSkipsTheHeaderAndKeepsQuotedCommas) {
    // The input mixes both line ends, a blank line, blanks around unquoted fields, commas inside
    // quotes and a last row without a line end. Three rows must come out, with the blanks trimmed
    // and the quoted commas kept.
    const auto rows = designer::read_csv_records(
        "Model,Count,Options\r\n\"1601\",1,\"1s, 2e\"\r\n\n  plain , 2 ,\"a,b,\"\n\"last\",3,\"x\"");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1601", "1", "1s, 2e"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"plain", "2", "a,b,"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"last", "3", "x"}));
    // The first line is dropped whatever it holds, so a file with only a header yields no rows and
    // is not an error.
    EXPECT_TRUE(designer::read_csv_records("only a header\r\n").empty());
}

TEST_F(TopocraftServices, TheLookupKeyDropsTheFirstCharacterButForPc) {
    // Ethernet is the fifth column and serial the seventh. The different Ethernet counts show
    // which row was matched: 1 and 9 tell the two 2501 rows apart, 1 and 2 tell "pc" from "PC",
    // and 3 marks the row with the empty model name.
    write_file(program_folder() / "router_info.csv",
               "h\n\"2500\",\"2501\",0,0,1,0,2,0,\"none\"\n\"2500\",\"2501\",0,0,9,0,9,0,\"none\"\n"
               "\"3600\",\"3640\",0,0,0,0,0,0,\"slot\"\n\"x\",\"pc\",0,0,1,0,0,0,\"none\"\n"
               "\"x\",\"PC\",0,0,2,0,0,0,\"none\"\n\"e\",\"\",0,0,3,0,0,0,\"none\"\n");
    struct Case { std::string key, after, model; int16_t ethernet; };
    // The key loses its first character, is cut to four and is then trimmed. So "r3640xyz" becomes
    // 3640, while "r 2501" becomes " 250" and then "250", which has no row. A bare "r" becomes
    // empty and matches the row with the empty name. Both spellings of pc stay whole and are told
    // apart by case.
    const Case cases[] = {
        {"r2501", "2501", "2501", 1}, {"pc", "pc", "pc", 1},       {"PC", "PC", "PC", 2},
        {"r3640xyz", "3640", "3640", 0}, {"r", "", "", 3},          {"s2502", "2502", "", 0},
        {"r2501 ", "2501", "2501", 1}, {"r 2501", "250", "", 0},
    };
    for (const auto& c : cases) {
        // The lookup rewrites the key it is given, so each case works on a copy and keeps the
        // original for the failure message.
        std::string key = c.key;
        designer::Open_Csv_File(*design, key, program_folder());
        EXPECT_EQ(key, c.after) << c.key;
        EXPECT_EQ(design->Router_Template.Model, c.model) << c.key;
        EXPECT_EQ(design->Router_Template.Ethernet_Count, c.ethernet) << c.key;  // the first row wins
    }
    // The last case found no row, so this is the kind of a cleared template, not of a match.
    EXPECT_EQ(design->Router_Template.Kind, "none");
    // A model without a row is an ordinary result here and must not be logged, unlike a missing or
    // unreadable file.
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftServices, AMissingOrBadCatalogueIsLoggedAndLeavesTheTemplateCleared) {
    // Puts in an old value so that the test can tell a cleared template from one that was never
    // touched. The file doesn't exist yet, so clearing must not depend on opening it.
    design->Router_Template.Model = "stale";
    std::string key = "r2501";
    designer::Open_Csv_File(*design, key, program_folder());
    EXPECT_EQ(design->Router_Template.Model, "");
    EXPECT_EQ(design->Router_Template.Kind, "none");

    // The word "one" stands in the Ethernet column, where a number is needed. The row's model
    // matches, yet the template must stay empty and not be half filled.
    write_file(program_folder() / "router_info.csv", "h\n\"2500\",\"2501\",0,0,one,0,2,0,\"none\"\n");
    key = "r2501";
    designer::Open_Csv_File(*design, key, program_folder());
    EXPECT_EQ(design->Router_Template.Model, "");
    // This row ends after three fields, so the remaining counts and the kind are absent.
    write_file(program_folder() / "router_info.csv", "h\n\"2500\",\"2501\",0\n");
    designer::Open_Csv_File(*design, key, program_folder());

    const auto lines = log_lines();
    // One line for each failed call, in call order: the missing file, the bad number, the short
    // row.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_NE(line.find("[OPEN][CSVFILE]"), std::string::npos) << line;
    EXPECT_NE(lines[0].find(" - 53 - File not found"), std::string::npos);
}

TEST_F(TopocraftServices, FilesAreFoundInAnyLetterCase) {
    write_file(program_folder() / "Router_Info.CSV", "h\n\"2500\",\"2501\",0,0,1,0,2,0,\"none\"\n");
    std::string key = "r2501";
    designer::Open_Csv_File(*design, key, program_folder());
    EXPECT_EQ(design->Router_Template.Serial_Count, 2);
    // Where file names are case-sensitive, both files now exist and the exact spelling must win.
    // Where they are not, this write replaces the first file. The expected count is 7 either way.
    write_file(program_folder() / "router_info.csv", "h\n\"2500\",\"2501\",0,0,1,0,7,0,\"none\"\n");
    key = "r2501";
    designer::Open_Csv_File(*design, key, program_folder());
    EXPECT_EQ(design->Router_Template.Serial_Count, 7);  // the exact name first
}

TEST_F(TopocraftServices, AnOptionsLookupWithoutItsRowKeepsTheTemplate) {
    write_file(program_folder() / "router_info.csv", "h\n\"1600\",\"1601\",0,0,1,0,1,0,\"wan\"\n"
                                                     "\"1600\",\"1602\",0,0,1,0,0,0,\"WAN\"\n");
    // Holds only model 1605, so a search for 1601 opens the file but finds no row.
    write_file(program_folder() / "wan_routers.csv", "h\n\"1605\",1,\"1e,1b\"\n");
    std::vector<std::pair<std::string, int>> pages;
    // Records each page request. The list must still be empty at the end, because a failed options
    // lookup may not open a page.
    designer::set_page_service([&](const std::string& name, int kind) { pages.emplace_back(name, kind); });

    std::string key = "r1601";
    designer::Open_Csv_File(*design, key, program_folder());
    // The previous lookup already removed the prefix. Without this reset the next one would strip
    // "1601" to "601".
    key = "r1601";
    // The lookup fails, but the key is still shortened and the values from router_info.csv
    // survive: the serial count stays 1 while the slot count and options stay empty.
    EXPECT_FALSE(designer::Open_Router_Options_Csv(*design, design->Router_Template.Kind, key, program_folder()));
    EXPECT_EQ(key, "1601");
    EXPECT_EQ(design->Router_Template.Model, "1601");
    EXPECT_EQ(design->Router_Template.Serial_Count, 1);
    EXPECT_EQ(design->Router_Template.Wan_Slot_Count, 0);
    EXPECT_EQ(design->Router_Template.Wan_Options, "");

    key = "r1602";
    designer::Open_Csv_File(*design, key, program_folder());
    key = "r1602";
    // The kind comes from the file as "WAN". Kinds are matched by exact case, so this fails with
    // error 5 before any row can count.
    EXPECT_FALSE(designer::Open_Router_Options_Csv(*design, design->Router_Template.Kind, key, program_folder()));
    key = "r3640";
    EXPECT_FALSE(designer::Open_Router_Options_Csv(*design, "slot", key, program_folder()));  // no file

    EXPECT_TRUE(pages.empty());
    const auto lines = log_lines();
    // The three failures are logged in call order: 62 for the row that isn't there, 5 for the
    // unknown kind, 53 for the slot file that was not written.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("[OPEN][CSVFILE] - 62 - "), std::string::npos);
    EXPECT_NE(lines[1].find("[OPEN][CSVFILE] - 5 - "), std::string::npos);
    EXPECT_NE(lines[2].find("[OPEN][CSVFILE] - 53 - "), std::string::npos);
}

// ---------------------------------------------------------------------------
// The shipped catalogue of the built program folder.

TEST_F(TopocraftServices, EveryPaletteAndWizardKeyResolves) {
    std::vector<std::string> keys;
    for (const char* model : palette_routers) keys.push_back("r" + std::string(model));
    keys.push_back("r2511");
    for (const char* model : switch_models) keys.push_back("s" + std::string(model));
    // Many of these repeat palette models. That only looks them up twice, and it covers wizard
    // models the palette lacks, such as 2511.
    for (const auto& [model, ports] : wizard_ports) keys.push_back("r" + model);
    for (const auto& original : keys) {
        std::string key = original;
        designer::Open_Csv_File(*design, key, built_folder);
        // The model must equal the key without its prefix, which also catches a lookup that
        // silently found nothing, since that leaves the model empty.
        EXPECT_EQ(design->Router_Template.Model, original.substr(1)) << original;
    }
    std::string pc = "pc";
    designer::Open_Csv_File(*design, pc, built_folder);
    EXPECT_EQ(design->Router_Template.Model, "pc");
    EXPECT_EQ(design->Router_Template.Ethernet_Count, 1);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftServices, The2501IsAFixedRouterOfThe2500Series) {
    std::string key = "r2501";
    designer::Open_Csv_File(*design, key, built_folder);
    EXPECT_EQ(key, "2501");
    const Router_Template_Record& t = design->Router_Template;
    EXPECT_EQ(t.Series, "2500");
    EXPECT_EQ(t.Ethernet_Count, 1);
    EXPECT_EQ(t.Serial_Count, 2);
    // One sum stands for four checks: with no negative counts it is zero only if each of them is
    // zero.
    EXPECT_EQ(t.Bri_Count + t.FastEthernet_Count + t.GigabitEthernet_Count + t.Token_Count, 0);
    EXPECT_EQ(t.Kind, "none");
}

TEST_F(TopocraftServices, The2620ShowsFourWanPositions) {
    std::vector<std::pair<std::string, int>> pages;
    designer::set_page_service([&](const std::string& name, int kind) { pages.emplace_back(name, kind); });
    std::string key = "r2620";
    designer::Open_Csv_File(*design, key, built_folder);
    ASSERT_EQ(design->Router_Template.Kind, "wan");
    // The options lookup strips the prefix again, so it needs the full key and not the "2620" the
    // first lookup left behind.
    key = "r2620";
    ASSERT_TRUE(designer::Open_Router_Options_Csv(*design, "wan", key, built_folder));
    const std::string& options = design->Router_Template.Wan_Options;
    // Three commas separate four positions. The text ends in a comma, so the fourth position is
    // empty and the three named cards fill the others.
    EXPECT_EQ(std::count(options.begin(), options.end(), ','), 3) << options;
    EXPECT_EQ(options, "1 Serial,2 Serial,1 Bri,");
    EXPECT_EQ(design->Router_Template.Wan_Slot_Count, 2);
    // Checked before the 3640 lookup below, so only the single request for the 2620 is in the
    // list.
    EXPECT_EQ(pages, (std::vector<std::pair<std::string, int>>{{"2620", 1}}));

    key = "r3640";
    designer::Open_Csv_File(*design, key, built_folder);
    key = "r3640";
    ASSERT_TRUE(designer::Open_Router_Options_Csv(*design, design->Router_Template.Kind, key, built_folder));
    EXPECT_EQ(design->Router_Template.Slot_Count, 4);
    EXPECT_EQ(design->Router_Template.Series, "3600");
    // The 42 characters stop inside the third option, far enough to show that a pair is written
    // out with "and" between its two parts.
    EXPECT_EQ(design->Router_Template.Slot_Options.substr(0, 42), "1 Ethernet,4 Ethernet,1 Ethernet and 1 Ser");
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftServices, EveryModelKeepsTheCatalogueRules) {
    const auto info = designer::read_csv_records(file_text(built_folder / "router_info.csv"));
    std::map<std::string, std::vector<std::string>> wan, slot;
    // The two files are keyed by different columns: wan rows start with the model, slot rows start
    // with the series and have the model second.
    for (auto& row : designer::read_csv_records(file_text(built_folder / "wan_routers.csv"))) wan[row.at(0)] = row;
    for (auto& row : designer::read_csv_records(file_text(built_folder / "slot_routers.csv"))) slot[row.at(1)] = row;

    std::set<std::string> models;
    for (const auto& row : info) {
        ASSERT_EQ(row.size(), 9u);
        const std::string& model = row[1];
        SCOPED_TRACE(model);
        // The insert reports failure on a model already seen, so a duplicate row shows up here.
        // The lookup would hide it, because it stops at the first match.
        EXPECT_TRUE(models.insert(model).second) << "twice";
        // The prefix "r" also serves for the switches in this loop, since the lookup drops the
        // first character without looking at it.
        std::string key = model == "pc" ? model : "r" + model;
        designer::Open_Csv_File(*design, key, built_folder);
        const Router_Template_Record t = design->Router_Template;
        const auto fixed = template_ports(t);
        // The pc takes part in the checks for duplicates and field count only; it has no series or
        // kind rule to follow.
        if (model == "pc") continue;
        EXPECT_EQ(t.Series, series_of(model));
        EXPECT_EQ(t.Kind, expected_kind(model));
        if (wizard_ports.count(model)) {
            EXPECT_EQ(catalogue::format_ports(fixed), wizard_ports.at(model));
        }
        if (!std::count(std::begin(switch_models), std::end(switch_models), model)) {
            EXPECT_TRUE(within_port_tables(fixed));
        }

        std::vector<std::string> items;
        int slots = 0;
        if (t.Kind == "wan") {
            // Must stop the test on failure: the map's index operator would otherwise insert an
            // empty row, and reading its second field would run past the end.
            ASSERT_TRUE(wan.count(model));
            slots = std::stoi(wan[model][1]);
            // The 1600 models have one slot for a card, the other wan models two.
            EXPECT_EQ(slots, model.substr(0, 2) == "16" ? 1 : 2);
            ASSERT_TRUE(designer::split_option_list(wan[model][2], 4, true, items));
        } else if (t.Kind == "slot") {
            ASSERT_TRUE(slot.count(model));
            EXPECT_EQ(slot[model][0], t.Series);
            slots = std::stoi(slot[model][2]);
            EXPECT_EQ(interfaces(fixed), 0) << "a slot router has no fixed ports";
            ASSERT_TRUE(designer::split_option_list(slot[model][3], 10, true, items));
        } else {
            EXPECT_FALSE(wan.count(model) || slot.count(model));
        }
        if (model == "3620") {
            EXPECT_EQ(slots, 2);
        }
        if (model == "3640") {
            EXPECT_EQ(slots, 4);
        }

        int largest = 0;
        auto largest_ports = fixed;
        // Taken by value because the trailing comma some items carry is cut off before the shape
        // is checked.
        for (std::string item : items) {
            if (!item.empty() && item.back() == ',') item.pop_back();
            SCOPED_TRACE(item);
            // Allows only a form like "1e" or "1e:1s". It has to stop the test, because the loop
            // and the pair check below index into the item on the strength of these two lengths.
            ASSERT_TRUE(item.size() == 2 || (item.size() == 5 && item[2] == ':'));
            for (std::size_t i = 0; i < item.size(); i += 3) {
                EXPECT_TRUE(item[i] >= '1' && item[i] <= '9');
                EXPECT_NE(std::string("gfesb").find(item[i + 1]), std::string::npos);
                // Wan cards are limited to Ethernet, serial and BRI; the fast and gigabit letters
                // are accepted for slot cards only.
                if (t.Kind == "wan") {
                    EXPECT_NE(std::string("esb").find(item[i + 1]), std::string::npos);
                }
            }
            if (item.size() == 5) {
                EXPECT_NE(item[1], item[4]) << "a pair of one kind";
            }
            const auto ports = item_ports(item);
            if (t.Kind == "slot") {
                EXPECT_TRUE(within_port_tables(ports));
            }
            auto with_cards = fixed;
            // Puts the same card in every slot, the heaviest load for its kinds of port. A 2620
            // with two cards of 2 serial ports each has 0 + 2 * 2 = 4 serial ports, which must fit
            // the table. Slot routers are checked one card at a time instead.
            for (int k = 0; k < catalogue::port_kind_count; ++k) with_cards[k] += slots * ports[k];
            if (t.Kind == "wan") {
                EXPECT_TRUE(within_port_tables(with_cards));
            }
            if (interfaces(ports) > largest) largest = interfaces(ports), largest_ports = ports;
        }
        // Fills every slot with the card that has the most interfaces. For the 2620 that is the 1
        // BRI card, counting 3 against 2 for the double serial card: 1 fixed + 2 * 3 = 7, within
        // the 24 allowed.
        EXPECT_LE(interfaces(fixed) + slots * largest, 24);
    }
    const std::map<std::string, std::string> switches{{"1912", "12E-2Fe"}, {"3550", "12Fe-2Ge"}};
    for (const auto& [model, ports] : switches) {
        std::string key = "s" + model;
        designer::Open_Csv_File(*design, key, built_folder);
        EXPECT_EQ(catalogue::format_ports(template_ports(design->Router_Template)), ports);
    }
    // The loop above checks only rows that exist, so a model dropped from the file would pass it.
    // These checks go the other way, from the expected names to the rows.
    for (const char* model : palette_routers) EXPECT_TRUE(models.count(model)) << model;
    for (const char* model : switch_models) EXPECT_TRUE(models.count(model)) << model;
    EXPECT_TRUE(models.count("2511") && models.count("pc"));
}

TEST_F(TopocraftServices, TheFeatureFileHasOneRecordPerRouterModel) {
    const auto read = langfile::read_language_records(file_text(built_folder / "models.bdb"));
    // The file must consist of whole records, with nothing left over after the last one.
    EXPECT_EQ(read.trailing_bytes, 0u);
    std::set<std::string> expected(std::begin(palette_routers), std::end(palette_routers));
    expected.insert("2511");
    std::set<std::string> seen;
    for (const auto& record : read.records) {
        // The model name may be padded in the record, so it is trimmed before it is used as a key.
        const std::string model = text::trim_blanks(record[1]);
        SCOPED_TRACE(model);
        EXPECT_TRUE(seen.insert(model).second);
        std::string key = "r" + model;
        designer::Open_Csv_File(*design, key, built_folder);
        // Begins with the fixed ports and then adds every card option once. The slot count doesn't
        // matter here, because only zero or more than zero is asked of the result.
        auto present = template_ports(design->Router_Template);
        if (design->Router_Template.Kind != "none") {
            key = "r" + model;
            std::string list;
            const auto info = designer::read_csv_records(file_text(built_folder / (design->Router_Template.Kind == "wan" ? "wan_routers.csv" : "slot_routers.csv")));
            for (const auto& row : info)
                if (row[row.size() - 3] == model) list = row.back();
            ASSERT_FALSE(list.empty());
            std::vector<std::string> items;
            designer::split_option_list(list, 10, true, items);
            for (const auto& item : items) {
                const auto ports = item_ports(item);
                for (int k = 0; k < catalogue::port_kind_count; ++k) present[k] += ports[k];
            }
        }
        // A flag means the router can have such a port, fixed or on a card. The 2620 has a fixed
        // Fast Ethernet port and serial and BRI cards, so its record reads False, True, False,
        // True, True.
        auto flag = [](int count) { return count > 0 ? "True" : "False"; };
        EXPECT_EQ(record[2], flag(present[catalogue::Ethernet]));
        EXPECT_EQ(record[3], flag(present[catalogue::Serial]));
        EXPECT_EQ(record[4], flag(present[catalogue::Gigabit]));
        EXPECT_EQ(record[5], flag(present[catalogue::Fast]));
        EXPECT_EQ(record[6], flag(present[catalogue::Bri]));
    }
    // Compares in both directions, so a missing router fails as well as an extra record, for
    // example one for a switch or the pc.
    EXPECT_EQ(seen, expected);
}

TEST_F(TopocraftServices, TheCatalogueSourceCompilesToTheBuiltFilesAndDumpsBack) {
    std::vector<catalogue::Model_Entry> entries;
    catalogue::Problems problems;
    catalogue::parse_source(file_text(fs::path(TESSELT_SOURCE_DIR) / "data" / "catalogue" / "models.txt"),
                            "models.txt", entries, problems);
    const catalogue::Files files = catalogue::compile(entries, problems);
    // Stops here because the comparison means nothing after a compile with problems. The first
    // problem is read only when the check fails, so the list is not empty then.
    ASSERT_TRUE(problems.empty()) << problems.front();
    const catalogue::Files built{file_text(built_folder / "router_info.csv"), file_text(built_folder / "wan_routers.csv"),
                                 file_text(built_folder / "slot_routers.csv"), file_text(built_folder / "models.bdb")};
    EXPECT_TRUE(files == built);

    // Without this the source entries would still be in the list, and the second compile would not
    // test the dump alone.
    entries.clear();
    catalogue::parse_source(catalogue::dump(built, problems), "dump", entries, problems);
    // The dump need not match the source text; it only has to compile back to the same bytes in
    // all four files.
    EXPECT_TRUE(catalogue::compile(entries, problems) == built);
    EXPECT_TRUE(problems.empty());
}

TEST_F(TopocraftServices, TheCatalogueCompilerReportsBadLines) {
    std::vector<catalogue::Model_Entry> entries;
    catalogue::Problems problems;
    catalogue::parse_source("router 1 series=1 ports=1X\nrouter 2 series=2 slots=2 options=1e:2e\n"
                            "router 3 ports=1E\nmodem 4 series=4\nrouter 5 series=5 ports=1E wan=1\n"
                            "router 6 series=6 ports=1E\nrouter 6 series=6 ports=2E\n",
                            "bad.txt", entries, problems);
    catalogue::compile(entries, problems);
    ASSERT_EQ(problems.size(), 6u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix:
    // file name, then line number.
    EXPECT_EQ(problems[0].rfind("bad.txt:1: ", 0), 0u);
    EXPECT_EQ(problems[5].rfind("bad.txt:7: model 6 appears twice", 0), 0u);
}

}  // namespace
