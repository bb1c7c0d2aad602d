#pragma once
// The router model catalogue: three comma-separated files in the program folder
// that describe every router and switch model the designer can place.
//
//   router_info.csv   Series, Model, GigabitEthernet, FastEthernet, Ethernet,
//                     Token, Serial, Bri, Kind ("wan", "slot" or "none")
//   wan_routers.csv   Model, WAN slot count, WAN option list
//   slot_routers.csv  Series, Model, slot count, slot option list
//
// The first line of each is a header; text fields may be quoted (an option list
// holds commas and is quoted); lines end in CR LF or LF. A lookup by model key
// fills Design::Router_Template; the first row whose Model equals the key
// (letter case counts) wins.
//
// Files are found by their exact name, else by the name in any letter case. A
// failed open or a bad row ends the lookup and is logged ("OPEN", "CSVFILE").

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/core/design.h"
#include "platform/folders.h"

namespace designer {

inline constexpr std::string_view router_info_file_name = "router_info.csv";
inline constexpr std::string_view wan_routers_file_name = "wan_routers.csv";
inline constexpr std::string_view slot_routers_file_name = "slot_routers.csv";
inline constexpr std::string_view models_file_name = "models.bdb";

// The records after the header line; quotes around a field are removed, blanks
// around an unquoted field too. Empty lines are no records.
std::vector<std::vector<std::string>> read_csv_records(std::string_view bytes);

// <folder>/<name>, else the one entry of the folder whose name matches in any
// letter case; nothing when neither exists.
std::optional<std::filesystem::path> find_program_file(const std::filesystem::path& folder, std::string_view name);

// Shows the page about a palette pick (name, page kind: 0 empty, 1 router model,
// 2 switch model, 3 the PC, 10 Ethernet, 11 serial, 12 ISDN BRI) in the main
// window's information panel. The main window installs it; without one nothing
// is shown.
using Page_Service = std::function<void(const std::string& name, int page_kind)>;
void set_page_service(Page_Service service);
void show_device_page(const std::string& name, int page_kind);

// The template to its cleared state: counts 0, texts empty, Kind "none".
bool Empty_Router_Template(Design& design);

// "r2501" -> "2501": characters 2 to 5, trimmed. Open_Csv_File keeps a key whose
// first two characters are "pc" in any case.
std::string lookup_key(std::string_view key);

// Looks the key up in router_info.csv; the caller's key becomes the lookup key.
// A model the file lacks leaves the template cleared.
void Open_Csv_File(Design& design, std::string& key,
                   const std::filesystem::path& program_folder = platform::program_folder());

// For kind "wan" or "slot": the model's row of its options file fills the WAN
// (or slot) count and option list, which are then described (slot_stuff.h). A
// model without a row leaves the template as router_info.csv filled it. False
// when nothing was described (logged).
bool Open_Router_Options_Csv(Design& design, const std::string& kind, std::string& key,
                             const std::filesystem::path& program_folder = platform::program_folder());

}  // namespace designer
