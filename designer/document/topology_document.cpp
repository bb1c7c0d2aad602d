/*
 * Loads a topology file onto the canvas, saves and prints the design, and hands a copy to the
 * simulator. A load parses the file into file_, from which the Obtain_ methods fill devices first
 * and links second, because links find their devices by host name. Host names repaired on the way
 * collect in renames_ and are applied to the connectors before these are read. Small problems
 * gather in load_notes_ for one message at the end, while fail drops the whole design. Saving and
 * the hand-off share write_design_file, which leaves the design's file name alone.
 */
#include "designer/document/topology_document.h"

#include <algorithm>
#include <tuple>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>

#include "designer/canvas/canvas_controller.h"
#include "designer/document/save_routines.h"
#include "designer/links/links.h"
#include "designer/services/slot_stuff.h"
#include "designer/services/wait_progress.h"
#include "designer/window/main_services.h"
#include "designer/window/main_window.h"
#include "platform/clock.h"
#include "platform/error_maintenance.h"
#include "platform/folders.h"
#include "platform/file_dialog.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_path.h"
#include "platform/text.h"
#include "topology/topology_writer.h"
#include "topology/value_forms.h"

namespace designer {

namespace fs = std::filesystem;
using namespace load_errors;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

// The steady clock does not follow changes of the system time, so a wait cannot be cut short or
// stretched by one. The value has no calendar meaning; only the difference of two calls counts.
int64_t Steady_Handoff_Clock::now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Steady_Handoff_Clock::sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

namespace {

constexpr char topology_filter[] = "Topology Files";
constexpr char topology_pattern[] = "*.top";

// The error_code form turns a missing path or a failed lookup into false instead of an exception.
// Folders also give false.
bool regular_file(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Used for comparisons that ignore letter case and for the keys of renames_, so whoever looks a
// name up there must lower it first.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not found again and the loop ends. The searched text must not be empty, since an empty one
// matches at every position.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// "=Router1" -> "=Router 1"; a name already spaced, or followed by no digit, stays.
std::string space_before_digits(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        // The character after the match decides whether a blank is added, so it is read before the
        // text is replaced. "=FastEthernet0" becomes "=Fast Ethernet 0", while "=FastEthernet 0"
        // only has its name replaced.
        const std::size_t after = at + from.size();
        const bool digit = after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]));
        const std::string with = to + (digit ? " " : "");
        text.replace(at, from.size(), with);
        at += with.size();
    }
    return text;
}

// Hooks set in the main window's routines win; without them the window's own services take the
// calls.
Window_Hooks& hooks_of(frmMain& main) {
    return main.routines().Hooks ? *main.routines().Hooks : static_cast<Window_Hooks&>(main.window_services());
}

}  // namespace

// Returns an empty string for a file that can be loaded, otherwise a phrase that finishes the
// sentence shown by refuse_unreadable. It reads the file for itself and leaves the design and
// file_ untouched, so it can run while another design is still open.
std::string Unreadable_Topology_Reason(const std::string& path) {
    const std::optional<std::string> bytes = platform::read_whole_file(platform::native_path(path));
    if (!bytes) return "it cannot be read";
    // A file of nothing but blanks, tabs and line ends counts as empty too.
    if (bytes->find_first_not_of(" \r\n\t") == std::string::npos) return "it is empty";
    // Text lines only: tab, line ends, form feed and the old end-of-file mark are the
    // control characters a hand-edited file may hold.
    for (unsigned char c : *bytes)
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1A) || c == 0x7F)
            return "it is not a text file";
    if (!topology::IniDocument::parse(*bytes).has_section("General")) return "it has no [General] section";
    return {};
}

// True means the file was refused and the user has already been told, so callers just return. The
// log gets the full path, the message only the file's name.
bool Topology_Document::refuse_unreadable(const std::string& path) {
    const std::string why = Unreadable_Topology_Reason(path);
    if (why.empty()) return false;
    const std::string name = fs::path(platform::native_path(path)).filename().string();
    ErrorMaintenance::Log_Error("OPEN", "TOPFILE", invalid_file_format.number,
                                std::string(invalid_file_format.description) + ": " + path + ": " + why);
    services_.Boxes.show("The file " + name + " could not be read as a topology: " + why + ".", "Error",
                         MessageIcon::Warning, MessageButtons::Ok);
    return true;
}

Topology_Document::Topology_Document(frmMain& main, Canvas_Controller& canvas, Links& links,
                                     Document_Services services)
    : main_(main), canvas_(canvas), links_(links), services_(std::move(services)) {}

Topology_Document::~Topology_Document() = default;

// ---------------------------------------------------------------------------
// Reading values

void Topology_Document::read_file() {
    // Has to run before the Obtain_ methods, which see only file_. A file that cannot be read
    // gives an empty document, not an error. Renames and notes belong to a single load, so both
    // start empty here.
    const std::optional<std::string> bytes =
        platform::read_whole_file(platform::native_path(main_.design().Topology_File_Name));
    file_ = topology::IniDocument::parse(bytes ? *bytes : std::string());
    renames_.clear();
    load_notes_.clear();
}

std::string Topology_Document::value(const std::string& section, const std::string& key) const {
    // Without a file name the design has no file, so every key reads as empty.
    if (main_.design().Topology_File_Name.empty()) return {};
    std::string v = file_.value(section, key);
    // The same limit of 254 characters as in Read_Ini_Value, so a value is cut alike whichever way
    // it is read.
    if (v.size() > 254) v = text::trim_blanks(v.substr(0, 254));
    return v;
}

// Ends a load for good: logs, tells the user and empties the design. It returns false in every
// case, so a caller can write "return fail(...)". Use note_problem instead when the rest of the
// design can still be loaded.
bool Topology_Document::fail(const char* location, const std::string& message, Load_Error error,
                             const std::string& detail) {
    ErrorMaintenance::Log_Error("Acquire", location, error.number,
                                std::string(error.description) + (detail.empty() ? "" : ": " + detail));
    services_.Boxes.show(detail.empty() ? message : message + ":\r\n" + detail, "Error", MessageIcon::Warning,
                         MessageButtons::Ok);
    // The notes describe a design that is about to go, so show_load_notes must find none after
    // this message.
    load_notes_.clear();
    Design& design = main_.design();
    // The count is zeroed before mnuNew_Click, so that command meets a design without devices.
    design.Device_Count = 0;
    main_.mnuNew_Click();
    links_.clear();
    // Open_Top and Read_Startup_Topology go on with the next step whatever the last one returned.
    // With file_ empty those steps find no values left to load.
    file_ = {};
    renames_.clear();
    return false;
}

std::string Topology_Document::where(const std::string& section, const std::string& key) const {
    int line = 0;
    if (const topology::IniEntry* entry = key.empty() ? nullptr : file_.find_entry(section, key)) line = entry->line;
    else if (const topology::IniSection* found = file_.find_section(section)) line = found->line;
    std::string text = "[" + section + "]" + (key.empty() ? "" : " " + key);
    if (line > 0) text += " (line " + std::to_string(line) + ")";
    return text;
}

// For problems that cost only a part of the design. The log entry is written at once, while the
// text waits in load_notes_ so the user gets one message and not one per problem.
void Topology_Document::note_problem(const char* location, Load_Error error, const std::string& section,
                                     const std::string& key, const std::string& why) {
    const std::string text = where(section, key) + ": " + why;
    ErrorMaintenance::Log_Error("Acquire", location, error.number, std::string(error.description) + ": " + text);
    load_notes_.push_back(text);
}

void Topology_Document::show_load_notes() {
    if (load_notes_.empty()) return;
    constexpr std::size_t named = 10;
    std::string text = "Parts of this topology were not read as written:";
    // Thirteen notes give ten lines and then "(3 more in the error log)"; the log already holds
    // all of them.
    for (std::size_t k = 0; k < load_notes_.size() && k < named; ++k) text += "\r\n" + load_notes_[k];
    if (load_notes_.size() > named)
        text += "\r\n(" + std::to_string(load_notes_.size() - named) + " more in the error log)";
    text += "\r\nThe rest of the design was loaded.";
    // Cleared before the message appears; the text is complete by now, and a later call finds
    // nothing to show again.
    load_notes_.clear();
    services_.Boxes.show(text, "Error", MessageIcon::Warning, MessageButtons::Ok);
}

// True when the count promises a device whose section the file does not have, for example
// NumberOfRouters 3 without a third router section. The caller then fills in default values. A
// section that exists but is empty returns false, and its values are checked as usual.
bool Topology_Document::stand_in(const char* location, const std::string& section, const char* count_key, int count) {
    if (file_.has_section(section)) return false;
    note_problem(location, subscript_out_of_range, section, "",
                 "section missing although " + std::string(count_key) + " is " + std::to_string(count) +
                     "; the device is placed with its defaults");
    return true;
}

std::pair<int16_t, int16_t> Topology_Document::stand_in_position() const {
    // Right of the palette, one grid step per device, so stand-ins do not overlap.
    const int k = main_.design().Device_Count;
    // Devices go in rows of ten, 900 twips apart, and start over after twelve rows. Device_Count
    // already includes the device being placed: with 23 devices this is column 3 of row 2, at
    // 6300, 2040. The largest values are 11700 and 10140, well within 16 bits.
    return {static_cast<int16_t>(3600 + 900 * (k % 10)), static_cast<int16_t>(240 + 900 * (k / 10 % 12))};
}

// Called once a coordinate has failed to parse. It reports one of them, x before y, and tells a
// key that is absent from one whose value is no whole number.
std::string Topology_Document::position_problem(const std::string& section, const topology::Parsed<int16_t>& x,
                                                const topology::Parsed<int16_t>& y) const {
    const bool x_bad = !x.value;
    const char* key = x_bad ? "xpos" : "ypos";
    const auto& errors = x_bad ? x.errors : y.errors;
    if (!file_.find_entry(section, key)) return where(section, key) + ": missing; the designer needs a position";
    return where(section, key) + ": " + (errors.empty() ? std::string("not a whole number") : errors.front());
}

// Keeps the smallest left and top over the devices loaded. The first device sets both outright,
// since comparing with values left from an earlier design could keep a minimum no device has.
void Topology_Document::note_position(int16_t left, int16_t top) {
    if (main_.Design_First_Device) {
        main_.Design_Min_Top = top;
        main_.Design_Min_Left = left;
        main_.Design_First_Device = false;
        return;
    }
    main_.Design_Min_Top = std::min(main_.Design_Min_Top, top);
    main_.Design_Min_Left = std::min(main_.Design_Min_Left, left);
}

// Gives a device its numbered host name in the file itself, not just in memory. The caller still
// has to change its own copy of the host name; display_name is updated through the reference.
void Topology_Document::repair(const std::string& section, const char* name_key, const std::string& old_name,
                               const std::string& new_name, std::string& display_name, int ends) {
    // A display name the user gave stays; the old host name fills only an empty one.
    if (text::trim_blanks(display_name).empty()) display_name = old_name.empty() ? new_name : old_name;
    // Remembered so apply_connector_renames can correct the links. The key is lowered because
    // connectors may spell the name in another case. If two devices had the same old name, emplace
    // keeps the first. ends is the highest connector end at which the old name is replaced.
    if (!old_name.empty()) renames_.emplace(lower(old_name), Rename{new_name, ends});
    const std::string& path = main_.design().Topology_File_Name;
    Write_Ini_Value(section, name_key, new_name, platform::native_path(path));
    Write_Ini_Value(section, "Devicename", display_name, platform::native_path(path));
}

// Corrects the connector sections in the file after device names were repaired, then parses the
// file again. It must run after all devices are read, when renames_ is complete, and before the
// first connector.
void Topology_Document::apply_connector_renames() {
    if (renames_.empty()) return;
    const std::string path = platform::native_path(main_.design().Topology_File_Name);
    const auto count = topology::parse_count(value("General", "NumberOfConnectors")).value.value_or(0);
    for (int c = 1; c <= std::min<int>(count, max_connections); ++c) {
        const std::string section = topology::connector_section_name(c);
        const topology::IniSection* s = file_.find_section(section);
        if (!s) continue;
        // Each end is looked at once against the whole map, so swapped names stay swapped.
        std::vector<std::pair<std::string, std::string>> changes;
        // A connector has up to eight ends, a plain link using the first two. The first empty name
        // ends the list, so ends after a gap are not looked at.
        for (int k = 1; k <= 8; ++k) {
            const std::string key = "dev" + std::to_string(k) + "name";
            const std::string name = value(section, key);
            if (name.empty()) break;
            const auto it = renames_.find(lower(name));
            // Three reasons to leave an end alone: its name was not repaired, it lies past the
            // ends the rename covers, or it already has the new name. The last case arises when a
            // device was repaired only for its blank display name.
            if (it == renames_.end() || k > it->second.ends || name == it->second.new_name) continue;
            changes.emplace_back(key, it->second.new_name);
        }
        for (const auto& [key, name] : changes) Write_Ini_Value(section, key, name, path);
    }
    // The links read next see the repaired names.
    const std::optional<std::string> bytes = platform::read_whole_file(path);
    // If the file cannot be read again, the earlier parse stays in use.
    if (bytes) file_ = topology::IniDocument::parse(*bytes);
    renames_.clear();
}

// ---------------------------------------------------------------------------
// Routers, switches, PCs

bool Topology_Document::read_count(const char* key, int16_t& count, const char* location, const char* /*message*/) {
    // Both ways out return true: a count that cannot be read is noted and becomes 0, so one bad
    // count does not stop the other kinds from loading.
    const auto read = topology::parse_count(value("General", key));
    if (!read.value) {
        // As the simulator reads it: no section of that kind; the rest loads.
        note_problem(location, overflow, "General", key,
                     (read.errors.empty() ? std::string("not a count") : read.errors.front()) + "; none is read");
        count = 0;
        return true;
    }
    // A count below 1 reads nothing; kept as read, it would leave every later drop without a slot.
    count = std::max<int16_t>(*read.value, 0);
    return true;
}

// Takes the next entry of the device table, which all kinds share, so it must run before anything
// is stored for device n. Device_Count is afterwards that device's index. On false nothing was
// taken, and the caller lowers its own count to n - 1.
bool Topology_Document::next_device(int n, const char* location, const char* /*message*/) {
    Design& design = main_.design();
    if (n > max_devices_of_a_kind || design.Device_Count >= max_canvas_devices) {
        note_problem(location, subscript_out_of_range, "General", "",
                     "the devices from the " + std::to_string(n) + "th of their kind on lie beyond the " +
                         std::to_string(max_canvas_devices) + " a design holds; they are not read");
        return false;
    }
    ++design.Device_Count;
    return true;
}

// Loads each router in steps: section or defaults, position, names, ports, DCE marks, label and
// table entry. A section that is absent costs only a note, but a value that is present and
// unusable ends the whole load through fail.
bool Topology_Document::Obtain_Router_Info() {
    Design& design = main_.design();
    if (design.Topology_File_Name.empty()) return true;
    const char* message = "There was an error loading the Routers from the file";
    if (!read_count("NumberOfRouters", design.Router_Count, "RTR_INFO", message)) return false;
    const int total = design.Router_Count;
    for (int n = 1; n <= total; ++n) {
        if (!next_device(n, "RTR_INFO", message)) {
            // Lowered to the routers really read, so later loops up to Router_Count do not meet
            // records that were never filled.
            design.Router_Count = static_cast<int16_t>(n - 1);
            break;
        }
        const std::string s = topology::section_name(topology::DeviceKind::Router, n);
        const bool missing = stand_in("RTR_INFO", s, "NumberOfRouters", total);
        // Without a section the router becomes a 2501. Its port values all read as empty and so as
        // "0", which leaves it without ports.
        const std::string series = missing ? "2500" : value(s, "Series");
        const std::string model = missing ? "2501" : value(s, "Model");
        // A port key that is absent or empty means no ports of that kind, not an error.
        auto port = [&](const char* key) {
            std::string v = value(s, key);
            return v.empty() ? std::string("0") : v;
        };
        std::string ethernet = port("Ethernet"), fast = port("FastEthernet"), gigabit = port("GigabitEthernet");
        std::string serial = port("Serial"), bri = port("Bri");
        auto x = topology::parse_whole(value(s, "xpos"));
        auto y = topology::parse_whole(value(s, "ypos"));
        // Fills in both values as if they had parsed, so the check that follows passes for a
        // device without a section.
        if (missing) std::tie(x.value, y.value) = stand_in_position();
        if (!x.value || !y.value)
            return fail("RTR_INFO", "There was an error loading the Routers from the file", type_mismatch,
                        position_problem(s, x, y));
        const std::string canonical = topology::host_name(topology::DeviceKind::Router, n);
        std::string host = missing ? canonical : value(s, "Hostname");
        std::string display = missing ? canonical : value(s, "Devicename");
        // A blank display name is reason enough for a repair even when the host name is right,
        // since repair also fills and writes the display name. The 8 lets the rename reach every
        // end of a connector, cloud members included.
        if (host != canonical || text::trim_blanks(display).empty()) {
            repair(s, "Hostname", host, canonical, display, 8);
            host = canonical;
        }
        Designer_Router& r = design.Routers[n];
        // Clears what an earlier design left in the record. It has to come before Read_DCE_List,
        // which only adds marks.
        r = Designer_Router{};
        r.Hostname = host;
        Canvas_Control& image = design.Canvas.imgRouter1[n - 1];
        image.Left = *x.value;
        image.Top = *y.value;
        image.Visible = true;
        Router_Template_Record& t = design.Router_Template;
        // These two series take their ports from modules in slots, so their port values are lists
        // like "0/2,1/4" and not plain counts.
        if (series == "3600" || series == "4500") {
            std::vector<std::string> slots(5);
            const std::pair<const char*, const std::string*> kinds[] = {
                {"Ethernet", &ethernet}, {"Serial", &serial}, {"Bri", &bri}, {"FastEthernet", &fast},
                {"GigabitEthernet", &gigabit}};
            for (const auto& [word, list] : kinds) {
                // A value without a slash, such as the "0" used for an absent key, names no
                // module.
                if (!has(*list, "/")) continue;
                std::size_t start = 0;
                while (start <= list->size()) {
                    const std::size_t comma = list->find(',', start);
                    const std::string item = list->substr(start, comma == std::string::npos ? comma : comma - start);
                    // Empty items are skipped here and the list goes on, unlike in Read_DCE_List,
                    // where an empty item ends it.
                    if (!item.empty()) {
                        const auto slot = digits_number(item.substr(0, 1));
                        // The slot is the item's first character and the count its third, so
                        // anything shorter than three characters, like "1/", cannot be used.
                        if (!slot || *slot > 4 || item.size() < 3)
                            return fail("RTR_INFO", "There was an error loading the Routers from the file",
                                        subscript_out_of_range,
                                        where(s, word) + ": " + topology::in_quotes(item) +
                                            " is no slot/count item of slots 0 to 4");
                        // Gathers all kinds of a slot into one text. Ethernet "1/2" and Serial
                        // "1/4" make "1/2Ethernet:4Serial" for slot 1: the first item keeps its
                        // slot number, later ones add only their count and kind.
                        std::string& text = slots[static_cast<std::size_t>(*slot)];
                        text += text.empty() ? item + word : ":" + item.substr(2, 1) + word;
                    }
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            // A slot router has its ports in its modules only; no module item, no slot.
            t.Slot_Count = 0;
            // The count is the highest filled slot plus one, so a router with a module only in
            // slot 2 has three slots, the first two empty.
            for (int slot = 0; slot <= 3; ++slot)
                if (!slots[static_cast<std::size_t>(slot)].empty()) t.Slot_Count = static_cast<int16_t>(slot + 1);
            // The template is shared by all devices and still holds the counts of the one before,
            // so the fixed ports are set to zero explicitly.
            t.Ethernet_Count = t.Serial_Count = t.Bri_Count = t.FastEthernet_Count = t.GigabitEthernet_Count =
                t.Token_Count = 0;
            design.Current_Router = design.Device_Count;
            if (t.Slot_Count > 0 && !Apply_Slot_Options(design, slots, {"Acquire", "RTR_INFO"}))
                return fail("RTR_INFO", "There was an error loading the Routers from the file", subscript_out_of_range,
                            where(s, "Series") + ": the modules of series " + topology::in_quotes(series) +
                                " do not fit its slots");
        } else {
            // In a topology whose path contains "classroom", a Bri value such as "2/1" stands for
            // two ports. Dropping "/1" leaves "2", which parses as a plain count.
            if (has(lower(design.Topology_File_Name), "classroom")) bri = replace_all(bri, "/1", "");
            const auto e = topology::parse_whole(ethernet), sr = topology::parse_whole(serial),
                       b = topology::parse_whole(bri), f = topology::parse_whole(fast),
                       g = topology::parse_whole(gigabit);
            // All five values are parsed before this check, and the first bad one in this order is
            // the one reported. Nothing reaches the template unless all five are numbers.
            for (const auto& [key, port] : {std::pair{"Ethernet", &e}, {"Serial", &sr}, {"Bri", &b},
                                            {"FastEthernet", &f}, {"GigabitEthernet", &g}}) {
                if (!port->value)
                    return fail("RTR_INFO", "There was an error loading the Routers from the file", type_mismatch,
                                where(s, key) + ": " +
                                    (port->errors.empty() ? "not a port count" : port->errors.front()));
            }
            t.Ethernet_Count = *e.value;
            t.Serial_Count = *sr.value;
            t.Bri_Count = *b.value;
            t.FastEthernet_Count = *f.value;
            t.GigabitEthernet_Count = *g.value;
            t.Token_Count = 0;
        }
        const std::string dce = value(s, "DCE");
        // An absent list is fine and leaves no DCE ends. The marks go into the record that was
        // reset above.
        if (!dce.empty() && !Read_DCE_List(design, n, dce))
            return fail("RTR_INFO", "There was an error loading the Routers from the file", subscript_out_of_range,
                        where(s, "DCE") + ": " + topology::in_quotes(dce) +
                            " holds an item that is no slot/port of slots 0 to 4 and ports 0 to 16");
        r.Devicename = display;
        r.Series = series;
        r.Model = model;
        r.xpos = *x.value;
        r.ypos = *y.value;
        design.Current_Router = design.Device_Count;
        Canvas_Control& label = design.Canvas.lblHostName[n - 1];
        label.Visible = true;
        label.Caption = display;
        // Align_Label_To_Device is given only the kind of device, 1 for routers, 2 for switches
        // and 3 for PCs, so the image index has to be set first.
        design.Current_Image_Index = static_cast<int16_t>(n - 1);
        canvas_.Align_Label_To_Device(1);
        // Switches from the device table's index to the router's own number before the connection
        // arrays are set. Set_Connection_Arrays receives nothing but the design and a flag, so the
        // template's counts must be in place as well.
        design.Current_Router = static_cast<int16_t>(n);
        Set_Connection_Arrays(design, true);
        // The table holds the host name, not the display name the user sees, because links refer
        // to devices by host name.
        design.Device_Table[design.Device_Count] = {r.Hostname, static_cast<float>(r.xpos), static_cast<float>(r.ypos)};
        note_position(r.xpos, r.ypos);
    }
    return true;
}

// Follows the router loader but without slots or DCE marks: all port values are plain counts. A
// bad count or position ends the load, while an absent section gives a default switch and a note.
bool Topology_Document::Obtain_Switch_Info() {
    Design& design = main_.design();
    if (design.Topology_File_Name.empty()) return true;
    const char* message = "There was an error loading the switches";
    if (!read_count("NumberOfSwitches", design.Switch_Count, "SWT_INFO", message)) return false;
    const int total = design.Switch_Count;
    for (int n = 1; n <= total; ++n) {
        if (!next_device(n, "SWT_INFO", message)) {
            design.Switch_Count = static_cast<int16_t>(n - 1);
            break;
        }
        const std::string s = topology::section_name(topology::DeviceKind::Switch, n);
        const bool missing = stand_in("SWT_INFO", s, "NumberOfSwitches", total);
        // A stand-in is the simulator's: a 1900 with its twelve Ethernet ports.
        const auto e = topology::parse_port_count(missing ? "12" : value(s, "Ethernet"));
        const auto f = topology::parse_port_count(value(s, "FastEthernet"));
        const auto g = topology::parse_port_count(value(s, "GigabitEthernet"));
        auto x = topology::parse_whole(value(s, "xpos"));
        auto y = topology::parse_whole(value(s, "ypos"));
        if (missing) std::tie(x.value, y.value) = stand_in_position();
        // The first port value that is no count ends the load, with the key and line it stands at.
        // A default switch has its Ethernet count set above and does not depend on the file.
        for (const auto& [key, port] : {std::pair{"Ethernet", &e}, {"FastEthernet", &f}, {"GigabitEthernet", &g}}) {
            if (!port->value)
                return fail("SWT_INFO", message, type_mismatch,
                            where(s, key) + ": " + (port->errors.empty() ? "not a port count" : port->errors.front()));
        }
        if (!x.value || !y.value) return fail("SWT_INFO", message, type_mismatch, position_problem(s, x, y));
        const std::string canonical = topology::host_name(topology::DeviceKind::Switch, n);
        std::string host = missing ? canonical : value(s, "Hostname");
        std::string display = missing ? canonical : value(s, "Devicename");
        if (host != canonical || display.empty()) {
            // The 2 limits the rename to a connector's first two ends, the ends of a plain link.
            // Cloud members must be routers, so a switch's old name is not replaced further along.
            repair(s, "Hostname", host, canonical, display, 2);
            host = canonical;
        }
        Designer_Switch& w = design.Switches[n];
        w = Designer_Switch{};
        w.Hostname = host;
        w.Devicename = display;
        w.Model = missing ? "1912" : value(s, "Model");
        w.Series = missing ? "1900" : value(s, "Series");
        w.xpos = *x.value;
        w.ypos = *y.value;
        Canvas_Control& image = design.Canvas.imgSwitch1[n - 1];
        image.Left = w.xpos;
        image.Top = w.ypos;
        image.Visible = true;
        design.Current_Switch = static_cast<int16_t>(n);
        design.Current_Image_Index = static_cast<int16_t>(n - 1);
        canvas_.Align_Label_To_Device(2);
        Router_Template_Record& t = design.Router_Template;
        // All six counts are written, also the kinds a switch is given none of, because the
        // template still holds those of the last router or switch.
        t.Ethernet_Count = *e.value;
        t.Serial_Count = 0;
        t.FastEthernet_Count = *f.value;
        t.GigabitEthernet_Count = *g.value;
        t.Bri_Count = 0;
        t.Token_Count = 0;
        Set_Connection_Arrays(design, false);
        design.Device_Table[design.Device_Count] = {w.Hostname, static_cast<float>(w.xpos), static_cast<float>(w.ypos)};
        note_position(w.xpos, w.ypos);
    }
    return true;
}

// The shortest of the three loaders, as a PC has no port counts and needs neither the template nor
// the connection arrays. Its host name is stored under "Name" instead of "Hostname", which is why
// repair is told the key.
bool Topology_Document::Obtain_PC_Info() {
    Design& design = main_.design();
    if (design.Topology_File_Name.empty()) return true;
    const char* message = "There was an error loading the PC's";
    if (!read_count("NumberOfPCs", design.Station_Count, "PC_INFO", message)) return false;
    const int total = design.Station_Count;
    for (int n = 1; n <= total; ++n) {
        design.Current_Station = static_cast<int16_t>(n);
        if (!next_device(n, "PC_INFO", message)) {
            design.Station_Count = static_cast<int16_t>(n - 1);
            break;
        }
        const std::string s = topology::section_name(topology::DeviceKind::PC, n);
        const bool missing = stand_in("PC_INFO", s, "NumberOfPCs", total);
        auto x = topology::parse_whole(value(s, "xpos"));
        auto y = topology::parse_whole(value(s, "ypos"));
        if (missing) std::tie(x.value, y.value) = stand_in_position();
        if (!x.value || !y.value) return fail("PC_INFO", message, type_mismatch, position_problem(s, x, y));
        const std::string canonical = topology::host_name(topology::DeviceKind::PC, n);
        std::string name = missing ? canonical : value(s, "Name");
        std::string display = missing ? canonical : value(s, "Devicename");
        if (name != canonical || display.empty()) {
            // Connectors may name a PC at any of the eight ends, so the rename covers them all.
            repair(s, "Name", name, canonical, display, 8);
            name = canonical;
        }
        Designer_Station& p = design.Stations[n];
        p = Designer_Station{};
        p.Name = name;
        p.Devicename = display;
        p.xpos = *x.value;
        p.ypos = *y.value;
        Canvas_Control& image = design.Canvas.imgPC1[n - 1];
        image.Left = p.xpos;
        image.Top = p.ypos;
        image.Visible = true;
        design.Current_Image_Index = static_cast<int16_t>(n - 1);
        canvas_.Align_Label_To_Device(3);
        design.Device_Table[design.Device_Count] = {p.Name, static_cast<float>(p.xpos), static_cast<float>(p.ypos)};
        note_position(p.xpos, p.ypos);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Links and clouds

namespace {

// Compares host names exactly, including case and spacing. Display names are not considered, so a
// link written with one is not matched.
bool names_router(const Design& design, const std::string& name) {
    for (int i = 1; i <= design.Router_Count && i <= design.Routers.last; ++i)
        if (design.Routers[i].Hostname == name) return true;
    return false;
}

// Any kind of device will do here; clouds are not among them, so a plain link cannot end on a
// cloud.
bool names_device(const Design& design, const std::string& name) {
    if (names_router(design, name)) return true;
    for (int i = 1; i <= design.Switch_Count && i <= design.Switches.last; ++i)
        if (design.Switches[i].Hostname == name) return true;
    for (int i = 1; i <= design.Station_Count && i <= design.Stations.last; ++i)
        if (design.Stations[i].Name == name) return true;
    return false;
}

std::string in_quotes(const std::string& name) { return "\"" + name + "\""; }

// At most this many refused connectors are named in the message; the log has them all.
constexpr std::size_t named_in_message = 10;

}  // namespace

// Makes each connector of the file into a link or leaves it out with a reason. Checks come first
// and the Make_ calls last, so a connector that fails a check has not touched the canvas. The
// result is true only when nothing was refused; a false does not mean the design was dropped.
bool Topology_Document::Obtain_Connector_Info() {
    Design& design = main_.design();
    if (design.Topology_File_Name.empty()) return true;
    // Has to come first: the devices in memory already carry their repaired names, and connectors
    // still using the old ones would be refused.
    apply_connector_renames();
    const char* message = "There was an error loading a connection";
    const auto count = topology::parse_count(value("General", "NumberOfConnectors"));
    // One bad connector costs only itself: the devices and the other links stay, and
    // the connector is named in the message and the log.
    std::vector<std::string> refused;
    // Logs the reason at once and keeps the line for the message built after the loop.
    auto refuse = [&](const std::string& what, Load_Error error, const std::string& why) {
        const std::string line = what + " " + why;
        ErrorMaintenance::Log_Error("Acquire", "CONN_INFO", error.number, std::string(error.description) + ": " + line);
        refused.push_back(line);
    };
    // A count that is no 16-bit number: no connector is read, as the simulator reads it.
    if (!count.value)
        refuse(where("General", "NumberOfConnectors") + ":", overflow,
               (count.errors.empty() ? std::string("not a count") : count.errors.front()) + "; no connector is read");
    // An unreadable or negative count becomes 0, so the loop does not run.
    int total = std::max<int>(count.value.value_or(0), 0);
    // The connectors past the limit are refused together in one line, naming the first and the
    // last of them, and the loop is shortened to those that fit.
    if (total > max_connections) {
        refuse(topology::connector_section_name(max_connections + 1) + " to " +
                   topology::connector_section_name(total),
               subscript_out_of_range,
               "lie beyond the " + std::to_string(max_connections) + " connections a design can hold");
        total = max_connections;
    }
    design.Connection_Count = static_cast<int16_t>(total);
    for (int i = 1; i <= total; ++i) {
        const std::string s = topology::connector_section_name(i);
        Pending_Link_Record& link = links_.Pending_Link;
        link.From_Device = Insert_Name_Space(value(s, "dev1name"));
        link.To_Device = Insert_Name_Space(value(s, "dev2name"));
        link.From_Interface = Insert_Name_Space(value(s, "dev1interface"));
        link.To_Interface = Insert_Name_Space(value(s, "dev2interface"));
        const std::string type = value(s, "connectortype");
        // Cleared for each connector, or a reason left by an earlier link could be reported for
        // this one.
        links_.Refusal.clear();
        // The reason this connector is left out; nothing when its link was made.
        std::optional<std::pair<Load_Error, std::string>> problem;
        // Keeps the first reason only. Later checks may still run and fail, often as a result of
        // the first, and must not replace it.
        auto reject = [&](Load_Error error, std::string why) {
            if (!problem) problem.emplace(error, std::move(why));
        };
        bool cloud_placed = false;
        int cloud_image = -1;
        // A type that matches neither branch passes through without a message and makes no link.
        if (type == "Ethernet" || type == "Serial" || type == "BRI" || type == "ISDN") {
            const bool ethernet = type == "Ethernet";
            for (const std::string* name : {&link.From_Device, &link.To_Device}) {
                // Ethernet links may join any two devices, while Serial, BRI and ISDN links need a
                // router at both ends. The loop stops at the first end that fails.
                if (ethernet ? names_device(design, *name) : names_router(design, *name)) continue;
                reject(subscript_out_of_range, name->empty() ? std::string("names no device")
                                               : "names " + in_quotes(*name) + ", which is not " +
                                                     (ethernet ? "in the design" : "a router of the design"));
                break;
            }
            const auto from_slot = Get_Slot_Number(link.From_Interface);
            const auto to_slot = Get_Slot_Number(link.To_Interface);
            if (!from_slot || !to_slot)
                reject(type_mismatch, "names the interface " +
                                          in_quotes(!from_slot ? link.From_Interface : link.To_Interface) +
                                          ", which has no slot number");
            if (!problem) {
                // The slots were found for both ends by now, since a missing one sets problem.
                // They are stored as text, like the rest of the pending link, for the Make_ call
                // to use.
                link.From_Slot = std::to_string(*from_slot);
                link.To_Slot = std::to_string(*to_slot);
                links_.Current_Connection = static_cast<int16_t>(i);
                bool made = false;
                if (type == "Ethernet") {
                    made = links_.Make_Ethernet_Connection();
                } else if (type == "Serial") {
                    made = links_.Make_Serial_Connection();
                } else {
                    // The ISDN values go into the record before the link is made, as
                    // Make_Bri_Connection takes no arguments and can only find them there.
                    Connection_Record& c = links_.Connections[i];
                    c.IsdnSwitchType = value(s, "IsdnSwitchType");
                    c.Dev1Dial1 = value(s, "Dev1Dial1");
                    c.Dev1Spid1 = value(s, "Dev1Spid1");
                    c.Dev1Spid2 = value(s, "Dev1Spid2");
                    c.Dev2Dial1 = value(s, "Dev2Dial1");
                    c.Dev2Spid1 = value(s, "Dev2Spid1");
                    c.Dev2Spid2 = value(s, "Dev2Spid2");
                    made = links_.Make_Bri_Connection();
                }
                if (!made)
                    reject(invalid_argument, links_.Refusal.empty() ? std::string("could not be made") : links_.Refusal);
            }
        } else if (type == "FrameRelay") {
            links_.Current_Connection = static_cast<int16_t>(i);
            const auto m = topology::parse_whole(value(s, "NumofDevices"));
            // Members count from 1 in the file but from 0 in these vectors, so member k is stored
            // at k - 1.
            std::vector<std::string> names(9), interfaces(9), slots(9);
            Connection_Record& c = links_.Connections[i];
            if (!m.value) {
                reject(type_mismatch, "has no number of members");
            } else if (*m.value > 8) {
                // Refused before any member is read, since the vectors and the DLCI table have no
                // room for a ninth.
                reject(subscript_out_of_range, "has " + std::to_string(*m.value) + " members; a cloud holds at most 8");
            } else {
                for (int k = 1; k <= *m.value; ++k) {
                    const std::size_t at = static_cast<std::size_t>(k - 1);
                    names[at] = Insert_Name_Space(value(s, "dev" + std::to_string(k) + "name"));
                    interfaces[at] = Insert_Name_Space(value(s, "dev" + std::to_string(k) + "interface"));
                    if (!names_router(design, names[at]))
                        reject(subscript_out_of_range, names[at].empty()
                                                           ? "names no router for member " + std::to_string(k)
                                                           : "names " + in_quotes(names[at]) +
                                                                 ", which is not a router of the design");
                }
                // Rows go straight into the connection record. If a later row or check fails, the
                // record is reset at the end of the pass, so no half-read table remains. Only one
                // row per member is read, each with all eight columns.
                for (int r = 1; r <= *m.value && !problem; ++r) {
                    const auto row = topology::parse_dlci_row(value(s, "Line" + std::to_string(r)));
                    if (!row.value) {
                        reject(type_mismatch, "has an unreadable DLCI row Line" + std::to_string(r));
                        break;
                    }
                    for (int col = 1; col <= 8; ++col) c.DLCI[r][col] = (*row.value)[static_cast<std::size_t>(col - 1)];
                }
                for (int k = 1; k <= *m.value && !problem; ++k) {
                    const std::string& interface = interfaces[static_cast<std::size_t>(k - 1)];
                    // An interface without a slash has no slot, and its entry in slots stays
                    // empty. With a slash a slot number must be found, or the whole cloud is
                    // refused.
                    if (!has(interface, "/")) continue;
                    const auto slot = Get_Slot_Number(interface);
                    if (!slot) {
                        reject(type_mismatch, "names the interface " + in_quotes(interface) + ", which has no slot number");
                        break;
                    }
                    slots[static_cast<std::size_t>(k - 1)] = std::to_string(*slot);
                }
            }
            // Looks for the first hidden cloud picture among indexes 0 to 10; f ends at 11 when
            // all are in use.
            int f = 0;
            while (f <= 10 && design.Canvas.imgFrame[f].Visible) ++f;
            if (f > 10) reject(subscript_out_of_range, "needs a twelfth cloud picture; a design has eleven");
            const auto y = topology::parse_whole(value(s, "ypos"));
            const auto x = topology::parse_whole(value(s, "xpos"));
            if (!x.value || !y.value) reject(type_mismatch, "has no readable cloud position");
            // A cloud takes an entry of the device table like any device, so the table's limit
            // holds for it too.
            if (design.Device_Count >= max_canvas_devices)
                reject(subscript_out_of_range, "finds the design's device table full");
            // From here on the canvas is changed. Every check that can be made beforehand has
            // passed, so only a failed Make_Frame_Relay_Connection needs undoing.
            if (!problem) {
                design.Drop_Point = {*x.value, *y.value};
                Canvas_Control& image = design.Canvas.imgFrame[f];
                image.Visible = true;
                image.Left = *x.value;
                image.Top = *y.value;
                // Centring example: a picture 800 wide at 1000 has its middle at 1400. A label
                // 1200 wide then starts at 1000 - (600 - 400) = 800, and its middle is 1400 as
                // well.
                Canvas_Control& label = design.Canvas.lblframe[f];
                label.Visible = true;
                label.Caption = value(s, "caption");
                // Below the cloud and centred under it, as when a cloud is placed by hand
                // (at 480 twips down the label would lie on the 735-twip picture).
                label.Left = static_cast<float>(*x.value) - (label.Width / 2 - image.Width / 2);
                label.Top = static_cast<float>(*y.value) + image.Height + 50;
                // The cloud's entry becomes the last of the table. The undo below relies on this:
                // it clears that entry and lowers the count.
                ++design.Device_Count;
                design.Device_Table[design.Device_Count] = {label.Caption, static_cast<float>(*x.value),
                                                            static_cast<float>(*y.value)};
                // Set before the link is tried, so a failure there finds the picture, label and
                // entry to take back.
                cloud_placed = true;
                cloud_image = f;
                if (!links_.Make_Frame_Relay_Connection(*m.value, names, interfaces, slots, f))
                    reject(invalid_argument, links_.Refusal.empty() ? std::string("could not be made") : links_.Refusal);
            }
        }
        // The pending link served only to carry this connector's values; emptied here, none of
        // them can reach the next connector.
        link = {};
        if (!problem) continue;
        if (cloud_placed) {
            // The cloud goes again with its table entry: a cloud without its link is nothing.
            // Hidden only: the element keeps its picture's size for the next cloud it shows.
            design.Canvas.imgFrame[cloud_image].Visible = false;
            Canvas_Control& label = design.Canvas.lblframe[cloud_image];
            label.Visible = false;
            label.Caption.clear();
            // The entry is cleared while Device_Count still points at it, then the count drops.
            // The other way round would wipe the device before it.
            design.Device_Table[design.Device_Count] = {};
            --design.Device_Count;
        }
        // Its record stays empty, as a connector of an unknown type does.
        links_.Connections[i] = Connection_Record{};
        refuse(s, problem->first, problem->second);
    }
    // When the devices left notes, the refused connectors join them and the caller's
    // show_load_notes shows them all. Any caller must therefore make that call after this method.
    if (!refused.empty() && !load_notes_.empty()) {
        // The devices had their problems too: one message names them all.
        load_notes_.insert(load_notes_.end(), refused.begin(), refused.end());
    } else if (!refused.empty()) {
        std::string text = std::string(message) + ":";
        for (std::size_t k = 0; k < refused.size() && k < named_in_message; ++k) text += "\r\n" + refused[k];
        if (refused.size() > named_in_message)
            text += "\r\n(" + std::to_string(refused.size() - named_in_message) + " more in the error log)";
        text += refused.size() == 1 ? "\r\nIt was left out; the rest of the design was loaded."
                                    : "\r\nThey were left out; the rest of the design was loaded.";
        services_.Boxes.show(text, "Error", MessageIcon::Warning, MessageButtons::Ok);
    }
    return refused.empty();
}

// ---------------------------------------------------------------------------
// Colours and background

void Topology_Document::Obtain_Color_Scheme_From_Top() {
    // Without a named colour scheme the canvas returns to the default colour. The window's
    // BackColor and the canvas colour are set together here and in Obtain_Background_Info and
    // should stay equal.
    if (!value("ColorCode", "Name").empty()) return;
    main_.BackColor = default_canvas_color;
    main_.design().Canvas.Canvas_Color = default_canvas_color;
}

// Sets the background picture and colour and, in a viewer, moves the whole drawing left. It runs
// last in a load because that move must find every device, line and cloud in place.
void Topology_Document::Obtain_Background_Info() {
    Design& design = main_.design();
    if (design.Topology_File_Name.empty()) return;
    const std::string path = value("Colors", "BG Image");
    Canvas_Control& picture = design.Canvas.imgBGimage;
    picture = Canvas_Control{};
    const bool viewer = design.File_Mode != 0;
    // Only a regular file of a sensible size: the path comes from a file that travels.
    const fs::path file = platform::native_path(path);
    std::error_code ec;
    // file_size reports its failure through ec, so the size test and the ec test both have to pass
    // before the picture is used.
    if (!path.empty() && regular_file(file) && fs::file_size(file, ec) <= Max_Background_Bytes && !ec) {
        // A viewer has no palette, so the picture starts in the corner. In the editor it starts 10
        // twips inside the two separator lines.
        picture.Left = viewer ? 0 : main_.sLine2.X1 + 10;
        picture.Top = viewer ? 0 : main_.sLine3.Y1 + 10;
        // Without a Picture_Size service the picture is accepted with size 0 by 0. A service that
        // returns nothing means the picture has no size to use, and it is dropped again below.
        const auto size = services_.Picture_Size ? services_.Picture_Size(file.string())
                                                 : std::optional<std::pair<float, float>>(std::pair{0.0f, 0.0f});
        if (size) {
            picture.Width = size->first;
            picture.Height = size->second;
            picture.Picture = file.string();
            // Tag keeps the path exactly as the file had it, while Picture holds the native form.
            // write_design_file saves Tag, so opening and saving does not change the path in the
            // file.
            picture.Tag = path;
            picture.Visible = true;
        } else {
            picture = Canvas_Control{};
        }
    }
    const std::string color = value("Colors", "BG Color");
    // A colour that is absent or no whole number leaves the present colour in force.
    if (const auto c = topology::parse_whole_long(color); !color.empty() && c.value) {
        Link_Scheme_Colors.Background = *c.value;
        main_.BackColor = *c.value;
        design.Canvas.Canvas_Color = *c.value;
    }
    // Only a viewer needs the rest: positions in the file include the room the palette takes in
    // the editor.
    if (!viewer) return;
    // The distance is the palette's width plus 25, rounded to whole twips; a width of 3275 moves
    // everything by 3300.
    const float d = std::nearbyint(main_.TreeView1.Width + 25);
    Canvas_Model& canvas = design.Canvas;
    // Stops at the first index at which no kind has a visible image. This relies on the loaders,
    // which fill each kind from index 0 without gaps.
    for (int j = 0; j <= 200; ++j) {
        bool any = false;
        const std::pair<Table0<Canvas_Control, 200>*, Table0<Canvas_Control, 200>*> kinds[] = {
            {&canvas.imgRouter1, &canvas.lblHostName}, {&canvas.imgSwitch1, &canvas.lblSwitchName},
            {&canvas.imgPC1, &canvas.lblPC}};
        for (const auto& [images, labels] : kinds) {
            if (!(*images)[j].Visible) continue;
            any = true;
            (*images)[j].Left -= d;
            (*labels)[j].Left -= d;
        }
        // One kind may run out before the others, so the walk ends only when all three are hidden
        // at this index.
        if (!any) break;
    }
    for (int j = 0; j <= 600; ++j) {
        Canvas_Line& line = canvas.LineArray[j];
        if (!line.Visible) break;
        line.X1 -= d;
        line.X2 -= d;
    }
    // The clouds move with the rest: their member lines have just moved, and a cloud
    // left behind would stand apart from its routers with its lines ending short of it.
    // The device table keeps the file's positions, as the device records do.
    for (int j = 0; j <= canvas.imgFrame.last; ++j) {
        // A hidden cloud is skipped and does not end the walk, so visible ones after it still
        // move.
        if (!canvas.imgFrame[j].Visible) continue;
        canvas.imgFrame[j].Left -= d;
        canvas.lblframe[j].Left -= d;
    }
}

// ---------------------------------------------------------------------------
// The old form

bool Topology_Document::Convert_Old_Design() {
    // True means the load may go on, either because the file is not in the old form or because it
    // was converted. False means it could not be read, the user declined, or writing it failed.
    const std::string path = platform::native_path(main_.design().Topology_File_Name);
    const std::optional<std::string> bytes = platform::read_whole_file(path);
    if (!bytes) return false;
    std::string text;
    std::size_t start = 0;
    // Rebuilds the text with CR and LF at every line end, whichever ending each line had. This
    // copy is written only if the file is converted.
    while (start < bytes->size()) {
        std::size_t end = bytes->find('\n', start);
        std::string line = bytes->substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line + "\r\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Any one of these three texts marks the old form. Without them the file on disk is left
    // exactly as it was.
    if (!has(text, "dev1interface=Ethernet0") && !has(text, "dev1name=PC1") && !has(text, "Fe 0/26")) return true;
    if (services_.Boxes.show(language_text(274), language_text(275), MessageIcon::None, MessageButtons::YesNo) !=
        MessageResult::Yes)
        return false;
    // This must come before the double blanks are removed at the end: "Fe  0/26" first becomes
    // "Fast Ethernet  0/26" and only then "Fast Ethernet 0/26".
    text = replace_all(text, "Fe ", "Fast Ethernet ");
    // The equals sign in the searched texts limits the change to the start of a value. Keys such
    // as FastEthernet stay as they are, and "=Ethernet" does not match inside "=FastEthernet".
    text = space_before_digits(text, "=PC", "=PC");
    text = space_before_digits(text, "=Switch", "=Switch");
    text = space_before_digits(text, "=Router", "=Router");
    text = space_before_digits(text, "=Ethernet", "=Ethernet");
    text = space_before_digits(text, "=FastEthernet", "=Fast Ethernet");
    text = space_before_digits(text, "=Serial", "=Serial");
    text = space_before_digits(text, "=Bri", "=Bri");
    text = replace_all(text, "Ethernet  ", "Ethernet ");
    return platform::write_file_replacing(path, text + "\r\n");
}

// ---------------------------------------------------------------------------
// Opening

void Topology_Document::Open_Topology_Dialog() {
    // Cancelling leaves Topology_File_Name as it was. Open_Top clears the name before this call,
    // so an empty name afterwards tells it that nothing was chosen.
    platform::FileDialogRequest request;
    request.title = "Open Topology";
    request.filter_name = topology_filter;
    request.pattern = topology_pattern;
    request.all_files = true;
    request.start_folder = services_.Program_Folder;
    const std::string chosen = services_.Dialogs.choose(request);
    if (!chosen.empty()) main_.design().Topology_File_Name = chosen;
}

// Empties canvas and memory for the next file while moving the progress bar. The array bounds are
// read for the bar before the controls are unloaded, and the controls are loaded again only after
// the design has been cleared.
void Topology_Document::clear_for_open(Wait_Progress& wait) {
    Design& design = main_.design();
    Clear_Interface_Connections(design);
    wait.StatusText("Clearing Trellan objects");
    wait.BarValue(1);
    // Gives the highest index, not the size, in keeping with upper_bound for the other arrays;
    // without any labels it is 0 and not -1.
    const int line_labels = design.Canvas.lblLine.empty() ? 0 : static_cast<int>(design.Canvas.lblLine.size()) - 1;
    wait.BarValue(main_.upper_bound(Canvas_Array::LineArray) + line_labels);
    const std::pair<const char*, Canvas_Array> kinds[] = {{"Clearing Quillet objects", Canvas_Array::imgSwitch1},
                                                          {"Clearing Dorvin objects", Canvas_Array::imgPC1},
                                                          {"Clearing Vortel objects", Canvas_Array::imgRouter1},
                                                          {"Clearing Moravel objects", Canvas_Array::imgFrame}};
    for (const auto& [status, array] : kinds) {
        wait.StatusText(status);
        wait.BarValue(main_.upper_bound(array));
    }
    main_.unload_canvas_controls();
    wait.BarValue(1);
    wait.StatusText("Adjusting initial object settings");
    wait.BarValue(4);
    wait.BarValue(1);
    wait.BarValue(1);
    wait.StatusText("Clearing Memory");
    wait.BarValue(1);
    // These five values outlive design.clear(): among them the name of the file about to be loaded
    // and File_Mode, which tells viewer from editor. A new field that must survive an open has to
    // be saved and put back here.
    const std::string link_kind = design.Link_Kind;
    const Router_Template_Record router_template = design.Router_Template;
    const std::string file = design.Topology_File_Name;
    const int16_t file_mode = design.File_Mode;
    const Point16 drop_point = design.Drop_Point;
    design.clear();
    links_.clear();
    design.Link_Kind = link_kind;
    design.Router_Template = router_template;
    design.Topology_File_Name = file;
    design.File_Mode = file_mode;
    design.Drop_Point = drop_point;
    wait.BarValue(4);
    wait.BarValue(1);
    wait.BarValue(1);
    wait.BarValue(1);
    wait.BarValue(1);
    wait.StatusText("Clearing Draw Pad");
    hooks_of(main_).Reset_Background();
    wait.BarValue(1);
    hooks_of(main_).Clear_Device_Stats_Lists();
    wait.StatusText("Reinitializing");
    main_.Load_Canvas_Controls();
    wait.BarValue(2);
    // Setting the value alone moves nothing here, so the change handlers are called directly to
    // bring the view back to the origin.
    main_.Hscroll_Value = 0;
    main_.Hscroll_Change();
    main_.Vscroll_Value = 0;
    main_.Vscroll_Change();
}

// Opens the given file, or one chosen in a dialog when path names no regular file. Until the save
// question has been answered the present design stays as it is, and every early return puts its
// file name back or leaves it in place. path itself is trimmed for the caller.
void Topology_Document::Open_Top(std::string& path) {
    Design& design = main_.design();
    path = text::trim_blanks(path);
    // Topology_File_Name is overwritten while the new file is being chosen and checked, so the old
    // name is kept for every way of backing out.
    const std::string before = design.Topology_File_Name;
    // 1.-2.
    if (!path.empty() && regular_file(platform::native_path(path))) {
        design.Topology_File_Name = path;
    } else {
        design.Topology_File_Name.clear();
        Open_Topology_Dialog();
    }
    if (design.Topology_File_Name.empty()) {
        // Nothing chosen: the design stays, and so does the file it belongs to.
        design.Topology_File_Name = before;
        return;
    }
    const std::string chosen = design.Topology_File_Name;
    // A file that holds no topology never replaces the design on the canvas.
    if (refuse_unreadable(chosen)) {
        design.Topology_File_Name = before;
        return;
    }
    // The design on the canvas is not dropped unasked.
    if (design.Device_Count > 0) {
        // The old name is back while the question is open, so cancelling it, or the save, leaves
        // the design with its own file.
        design.Topology_File_Name = before;
        const MessageResult answer =
            services_.Boxes.show(language_text(Open_Save_Question_Text), language_text(Open_Save_Title_Text),
                                 MessageIcon::None, MessageButtons::YesNoCancel);
        if (answer == MessageResult::Cancel) return;
        if (answer == MessageResult::Yes) {
            std::string none;
            // A save that was cancelled or failed also ends the open; otherwise the unsaved design
            // would be cleared next.
            if (!Save_Topology(-1, none, 0)) {
                return;
            }
        }
        design.Topology_File_Name = chosen;
    }
    // 3.-4.
    hooks_of(main_).Reset_Background();
    // The whole path is tested, so a file in a folder with this word in its name counts too.
    const bool classroom = has(lower(chosen), "classroom");
    if (classroom) {
        main_.menu("mnuSave")->Enabled = false;
        if (design.File_Mode == 0)
            services_.Boxes.show("You will not be permitted to edit this topology file.", "Classroom Topology Notice",
                                 MessageIcon::Error, MessageButtons::Ok);
    } else {
        // Turned on again explicitly, since an earlier classroom file may have switched saving
        // off.
        for (const char* name : {"mnuSave", "mnuSaveAs", "mnuFile_LoadStrovan"}) main_.menu(name)->Enabled = true;
    }
    // 5.-12.
    Wait_Progress wait;
    wait.SetDisplayOn(true);
    wait.StatusText("Clearing Device objects");
    const int line_labels = design.Canvas.lblLine.empty() ? 0 : static_cast<int>(design.Canvas.lblLine.size()) - 1;
    const int u = main_.upper_bound(Canvas_Array::imgRouter1) + main_.upper_bound(Canvas_Array::imgSwitch1) +
                  main_.upper_bound(Canvas_Array::imgPC1) + main_.upper_bound(Canvas_Array::LineArray) +
                  line_labels + main_.upper_bound(Canvas_Array::imgFrame);
    // The 400 is the sum of the fixed steps: 20 in clear_for_open and 2 + 120 + 120 + 118 + 10 +
    // 10 here. u covers the steps that depend on the arrays. Changing any step means changing this
    // total.
    wait.MaxValue(u + 400);
    wait.show();
    Last_Status_Texts.clear();
    // Shows a status text and records it in Last_Status_Texts. The texts set inside clear_for_open
    // go to the window only.
    auto status = [&](const char* text) {
        wait.StatusText(text);
        Last_Status_Texts.push_back(text);
    };
    status("Clearing Device objects");
    clear_for_open(wait);
    // 13.
    status("Checking for old design");
    // The canvas is already cleared at this point, so a false answer leaves an empty design and
    // goes straight to closing the progress window.
    if (Convert_Old_Design()) {
        // 14.
        read_file();
        links_.Loading_Topology = "LOADING";
        // Makes the first device loaded set the design's minimum position in note_position, so
        // nothing from the previous design is compared.
        main_.Design_First_Device = true;
        status("Loading Vortels");
        wait.BarValue(2);
        Obtain_Router_Info();
        wait.BarValue(120);
        status("Loading Quilletes");
        Obtain_Switch_Info();
        wait.BarValue(120);
        status("Loading Dorvins");
        Obtain_PC_Info();
        wait.BarValue(118);
        status("Loading Trellans");
        // The links are made with File_Mode at 0, as in the editor. The real value must be back
        // before Obtain_Background_Info, which uses it to decide whether to move the drawing.
        const int16_t file_mode = design.File_Mode;
        design.File_Mode = 0;
        Obtain_Connector_Info();
        design.File_Mode = file_mode;
        wait.BarValue(10);
        status("Loading Background Information");
        Obtain_Background_Info();
        wait.BarValue(10);
        status("Done");
    }
    show_load_notes();
    // 15.
    Last_Bar_Value = wait.BarValue();
    Last_Bar_Maximum = wait.MaxValue();
    wait.unload();
    links_.Loading_Topology.clear();
    file_ = {};
}

// Loads the file the design already names when the window opens. Unlike Open_Top it clears
// nothing, converts nothing and shows no progress, so it expects an empty design.
void Topology_Document::Read_Startup_Topology() {
    // Nothing to show from a file that holds no topology; the window opens without one.
    if (refuse_unreadable(main_.design().Topology_File_Name)) {
        main_.design().Topology_File_Name.clear();
        return;
    }
    read_file();
    // Comes before the background, so a colour given in the file's Colors section replaces the
    // default set here.
    Obtain_Color_Scheme_From_Top();
    Obtain_Router_Info();
    Obtain_Switch_Info();
    Obtain_PC_Info();
    Obtain_Connector_Info();
    Obtain_Background_Info();
    show_load_notes();
    file_ = {};
}

// ---------------------------------------------------------------------------
// Saving

bool Topology_Document::Save_Topology(int ask_name, std::string& file_name, int write_new) {
    // Three ways in: a nonzero ask_name or an empty file_name opens the dialog; a file_name that
    // exists is written without a question; one that does not exist is created only when write_new
    // is nonzero. file_name is not changed, and the name really used ends up in
    // Topology_File_Name.
    Design& design = main_.design();
    bool ask = ask_name != 0;
    if (file_name.empty() && !ask) ask = true;
    std::string candidate;
    // Refusing to overwrite leads back to the dialog, so the only ways out without a name to write
    // are cancelling it.
    for (;;) {
        if (ask) {
            platform::FileDialogRequest request;
            request.save = true;
            request.title = "Save Topology";
            request.filter_name = topology_filter;
            request.pattern = topology_pattern;
            request.start_folder = services_.Data_Folder;
            candidate = services_.Dialogs.choose(request);
            if (candidate.empty()) return false;
            // The name that will be written is the one asked about.
            if (!has_top_extension(candidate)) candidate += ".top";
            std::error_code ec;
            // A lookup that fails counts as "does not exist" and skips the question; a path that
            // cannot be used then shows up when the file is written.
            if (!fs::exists(platform::native_path(candidate), ec)) break;
            if (services_.Boxes.show("Are you sure you want to overwrite this file?", "Over Write File?",
                                     MessageIcon::Error, MessageButtons::YesNo) == MessageResult::Yes)
                break;
            continue;
        }
        candidate = file_name;
        if (!has_top_extension(candidate)) candidate += ".top";
        std::error_code ec;
        if (fs::exists(platform::native_path(candidate), ec) || write_new != 0) break;
        // The named file is gone and may not be created silently, so the next round asks for a
        // name.
        ask = true;
    }
    // The design takes the new name only after the file has been written, so a failed save leaves
    // it tied to its former file.
    if (!write_design_file(candidate)) return false;
    design.Topology_File_Name = candidate;
    return true;
}

// Writes the design to a path without making it the design's file. Design_Snapshot renumbers the
// devices in memory first, and this stays so even if the writing fails.
bool Topology_Document::write_design_file(const std::string& path) {
    Design& design = main_.design();
    topology::TopologyFile file = Design_Snapshot(design, links_);
    const Canvas_Control& picture = design.Canvas.imgBGimage;
    // The picture is saved only while it is visible and its file still exists; otherwise the entry
    // is left out.
    if (!picture.Tag.empty() && picture.Visible && regular_file(platform::native_path(picture.Tag)))
        file.Colors.BG_Image = picture.Tag;
    // The default colour is not written; a file without the entry keeps the colour already in
    // force when it is loaded.
    if (main_.BackColor != default_canvas_color) file.Colors.BG_Color = main_.BackColor;
    if (!platform::write_file_replacing(platform::native_path(path), topology::write_topology_text(file))) {
        ErrorMaintenance::Log_Error("Saving", "TOPFILE", 75, "Path/File access error");
        services_.Boxes.show("The topology could not be saved as " + path + ".", Program_Title,
                             MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Printing

int Topology_Document::Print_Topology() {
    // Cancelled stands for several cases: no printer service, a cancelled dialog, positions that
    // do not fit 16 bits and a printer that fails. Nothing is returned only when the canvas gave
    // the page nothing to print.
    Design& design = main_.design();
    if (!services_.Printer) return Print_Cancelled;
    Printer_Service& printer = *services_.Printer;
    const std::optional<Print_Choice> choice = printer.choose("Print Topology");
    if (!choice) return Print_Cancelled;
    Printer_Page page;
    // In the editor the drawing stands right of the palette, so 3300 twips are passed as the
    // shift; a viewer has moved it already in Obtain_Background_Info.
    const double shift = design.File_Mode != 0 ? 0 : 3300;
    if (!PreparePrinterPage(design.Canvas, shift, printer, page)) return Print_Nothing;
    // Orientation 2 is landscape and swaps the two sides. The width has to be set before the title
    // is centred on it.
    page.Width = choice->Orientation == 2 ? 15000 : 11500;
    page.Height = choice->Orientation == 2 ? 11500 : 15000;
    const std::string date = services_.Short_Date ? services_.Short_Date() : std::string();
    const std::string title = Print_Title(design.Topology_File_Name, date);
    page.Title.Caption = title;
    page.Title.Width = printer.text_width(title, "Times New Roman", 14, true);
    // On a portrait page of 11500 a title 3000 wide starts at 5750 - 1500 = 4250.
    page.Title.Left = page.Width / 2 - page.Title.Width / 2;
    page.Title.Top = 10;
    Last_Page = page;
    // A copy count below 1 still prints one copy.
    const auto ops = Page_Operations(page, title, std::max(1, choice->Copies));
    if (!ops) return Print_Cancelled;
    Last_Operations = *ops;
    return printer.print(choice->Orientation, *ops) ? Print_Printed : Print_Cancelled;
}

// ---------------------------------------------------------------------------
// The hand-off

std::string Topology_Document::Make_Temp_Topology_Name() const {
    // The name is built from the time to the minute, with the day before the month: day 9 of month
    // 3 at 14:05 ends in "09031405.top". Two hand-offs within the same minute get the same name.
    const platform::DateTime t = services_.Clock.now();
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d.top", t.year, t.day, t.month, t.hour, t.minute);
    return (services_.Data_Folder / name).string();
}

fs::path Topology_Document::load_ini_path() const { return services_.Data_Folder / Load_Ini_Name; }

bool Topology_Document::Write_Load_Ini(const std::string& topology_path) {
    // Through a file of our own renamed over load.ini: a link there is replaced, never followed.
    const fs::path target = load_ini_path();
    const fs::path temporary = services_.Data_Folder / "load.ini.new";
    std::error_code ec;
    // A leftover from an earlier attempt is removed before the new file is written; it does no
    // harm if there is none.
    fs::remove(temporary, ec);
    std::string old;
    if (regular_file(target) && !fs::is_symlink(target, ec)) old = platform::read_whole_file(target).value_or("");
    if (!platform::write_file_replacing(temporary, old)) return false;
    if (!platform::ini::write_value(temporary.string(), "General", "Top", topology_path)) {
        fs::remove(temporary, ec);
        return false;
    }
    // The rename comes last, when the file is complete, so a reader waiting for load.ini does not
    // find it half written.
    fs::rename(temporary, target, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

// Looks at the name itself and not at what a link points to, so a link with no target still counts
// as present. A lookup that fails counts as absent.
bool Topology_Document::Load_Ini_Pending() const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(load_ini_path(), ec));
}

// Hands the design over through two files: a copy of the design and load.ini, which names it. If
// load.ini then disappears it has been picked up and nothing more is needed; if it stays, the user
// may start the simulator.
void Topology_Document::Load_Into_Strovan() {
    Design& design = main_.design();
    // At least one link and two devices are required before anything is written. Clouds count
    // toward Device_Count as well.
    if (design.Connection_Count <= 0 || design.Device_Count < 2) {
        services_.Boxes.show(language_text(259), language_text(260), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    if (services_.Boxes.show(language_text(261), language_text(260), MessageIcon::Information,
                             MessageButtons::OkCancel) != MessageResult::Ok)
        return;
    const std::string name = Make_Temp_Topology_Name();
    // The hand-off copy is the simulator's, not the user's document: the design
    // stays the file its title names, so File Save and the printout keep to it.
    // A design that was not written is never announced.
    if (!write_design_file(name)) return;
    if (!Write_Load_Ini(name)) {
        services_.Boxes.show("The design could not be handed to the simulator: " + load_ini_path().string() +
                                 " cannot be written.",
                             Program_Title, MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    main_.Wait_Timer_Ticks();
    // Checks every 50 ms and gives up after about 5 seconds. Both readings come from the same
    // clock service, so a clock that advances differently changes the whole wait consistently.
    const int64_t start = services_.Wait_Clock.now_ms();
    while (Load_Ini_Pending() && services_.Wait_Clock.now_ms() - start < 5000) services_.Wait_Clock.sleep_ms(50);
    // The name is checked once more after the loop, because the loop also ends when the time is
    // up.
    if (!Load_Ini_Pending()) return;
    // Any answer but Yes ends here with a beep, if there is one, and load.ini stays in place.
    if (services_.Boxes.show(language_text(262), language_text(260), MessageIcon::Question, MessageButtons::YesNo) !=
        MessageResult::Yes) {
        if (services_.Beep) services_.Beep();
        return;
    }
    const fs::path program = services_.Program_Folder / Simulator_Program;
    if (regular_file(program)) {
        // Started without arguments and in its own folder; the design is announced by load.ini
        // alone, which is why that file must be written first.
        services_.Processes.start(program.string(), {}, services_.Program_Folder.string());
        return;
    }
    services_.Boxes.show(language_text(257), language_text(258), MessageIcon::None, MessageButtons::Ok);
}

}  // namespace designer
