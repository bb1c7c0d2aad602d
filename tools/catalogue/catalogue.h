#pragma once
// Compiler and dumper of the designer's model catalogue.
//
// Source (UTF-8 text, see data/catalogue/README.md): one line per model,
//
//   router 2501 series=2500 ports=1E-2S
//   router 1720 series=1700 ports=1Fe wan=2 options=1e,1s,2s,1b
//   router 3640 series=3600 slots=4 options=1e,4e,1e:1s
//   switch 1912 series=1900 ports=12E-2Fe
//   pc     pc   series=pc ports=1E
//
// Compiled: router_info.csv (every line), wan_routers.csv (lines with wan=),
// slot_routers.csv (lines with slots=) and models.bdb (one record per router:
// the kinds of ports it has fixed or through any of its options).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// Port kinds in the order of router_info.csv's count columns.
enum Port_Kind { Gigabit, Fast, Ethernet, Token, Serial, Bri, port_kind_count };

struct Model_Entry {
    std::string device;  // "router", "switch" or "pc"
    std::string model, series;
    std::array<int, port_kind_count> ports{};
    int wan_slots = 0;        // a router with WAN card slots
    int slots = 0;            // a router with module slots
    std::vector<std::string> options;  // catalogue items, "1e" or "1e:1s"
    std::string origin;       // "file:line"

    std::string kind() const { return wan_slots ? "wan" : slots ? "slot" : "none"; }
};

using Problems = std::vector<std::string>;

void parse_source(std::string_view source, std::string_view file_name, std::vector<Model_Entry>& entries,
                  Problems& problems);

struct Files {
    std::string router_info, wan_routers, slot_routers, models_bdb;
    bool operator==(const Files&) const = default;
};

inline constexpr std::array<std::string_view, 4> file_names{"router_info.csv", "wan_routers.csv",
                                                            "slot_routers.csv", "models.bdb"};

// Duplicate models and malformed items are problems.
Files compile(const std::vector<Model_Entry>& entries, Problems& problems);

// The catalogue in source form again, from the three CSV files; compiling it
// gives the same files.
std::string dump(const Files& files, Problems& problems);

// "1E-2S-1B" and back; "-" for none.
bool parse_ports(std::string_view text, std::array<int, port_kind_count>& ports);
std::string format_ports(const std::array<int, port_kind_count>& ports);

// The option list as the files hold it: items joined by commas, a pair followed by one.
std::string option_list(const std::vector<std::string>& items);

}  // namespace catalogue
