/*
 * Looks up one model in the comma-separated files of the program folder and copies its row into
 * the design's Router_Template. Open_Csv_File clears the template and fills the port counts and
 * Kind; Open_Router_Options_Csv clears nothing and adds the slot count and option list, so it has
 * to run second. Both shorten the caller's key in place, and shortening "2501" again would leave
 * "501", so each call needs the full key. The files are read anew on every lookup. The page
 * callback kept here is separate from the lookups.
 */
#include "designer/services/catalogue.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "designer/services/slot_stuff.h"
#include "platform/error_maintenance.h"
#include "platform/text.h"

namespace designer {

namespace {

// A local static is built on first use, so a service can be installed at any point of program
// start. It begins empty, which show_device_page tests before calling.
Page_Service& page_service() {
    static Page_Service service;
    return service;
}

void log_csv(int32_t number, const std::string& description) {
    ErrorMaintenance::Log_Error("OPEN", "CSVFILE", number, description);
}

// The file's rows, or nothing (logged) when it cannot be found or read.
std::optional<std::vector<std::vector<std::string>>> read_catalogue_file(const std::filesystem::path& folder,
                                                                          std::string_view name) {
    const auto path = find_program_file(folder, name);
    if (!path) {
        log_csv(53, "File not found: " + std::string(name));
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        log_csv(75, "Path/File access error: " + std::string(name));
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        log_csv(57, "Device I/O error: " + std::string(name));
        return std::nullopt;
    }
    return read_csv_records(bytes);
}

std::optional<int16_t> count_field(const std::string& field) { return text::to_i16(field); }

}  // namespace

std::vector<std::vector<std::string>> read_csv_records(std::string_view bytes) {
    std::vector<std::vector<std::string>> records;
    bool header = true;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        // When the last line has no line feed, end is npos and substr takes all that is left.
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The header is dropped before the test for empty lines, so the first line goes even when
        // it is blank.
        if (header) {
            header = false;
            continue;
        }
        if (text::trim_blanks(line).empty()) continue;
        std::vector<std::string> fields;
        std::size_t pos = 0;
        while (true) {
            while (pos < line.size() && line[pos] == ' ') ++pos;
            std::string field;
            // A quoted field ends at the next quote, and doubled quotes have no special meaning.
            // Text between the closing quote and the next comma is dropped; without a closing
            // quote the field takes the rest of the line. Commas inside stay: "1,2",3 makes two
            // fields.
            if (pos < line.size() && line[pos] == '"') {
                const auto close = line.find('"', pos + 1);
                field = std::string(line.substr(pos + 1, close == std::string_view::npos ? close : close - pos - 1));
                pos = close == std::string_view::npos ? line.size() : close + 1;
                const auto comma = line.find(',', pos);
                pos = comma == std::string_view::npos ? line.size() : comma;
            } else {
                const auto comma = line.find(',', pos);
                const auto stop = comma == std::string_view::npos ? line.size() : comma;
                field = text::trim_blanks(line.substr(pos, stop - pos));
                pos = stop;
            }
            fields.push_back(std::move(field));
            // A comma at the very end still yields one more, empty field: a,b, gives three. The
            // callers' field counts depend on this.
            if (pos >= line.size()) break;
            ++pos;  // the comma
        }
        records.push_back(std::move(fields));
    }
    return records;
}

std::optional<std::filesystem::path> find_program_file(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ec;
    const auto exact = folder / std::string(name);
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    // The error_code forms make a missing or unreadable folder end the search with nothing instead
    // of an exception. Directory order is unspecified, so among names that differ only in case the
    // one returned is not fixed.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (text::equals_ignore_case(it->path().filename().string(), name) && it->is_regular_file(ec))
            return it->path();
    }
    return std::nullopt;
}

void set_page_service(Page_Service service) { page_service() = std::move(service); }

void show_device_page(const std::string& name, int page_kind) {
    if (page_service()) page_service()(name, page_kind);
}

bool Empty_Router_Template(Design& design) {
    design.Router_Template = Router_Template_Record{};
    return true;
}

std::string lookup_key(std::string_view key) { return text::trim_blanks(text::mid(key, 2, 4)); }

void Open_Csv_File(Design& design, std::string& key, const std::filesystem::path& program_folder) {
    // Clearing comes first, so every early return below leaves a cleared template and not the
    // previous model's values.
    Empty_Router_Template(design);
    if (text::lcase(text::trim_blanks(text::left(key, 2))) != "pc") key = lookup_key(key);

    const auto rows = read_catalogue_file(program_folder, router_info_file_name);
    if (!rows) return;
    for (const auto& row : *rows) {
        // Rows are checked as they are reached, so a malformed row ends the lookup only when it
        // stands before the wanted model.
        if (row.size() != 9) {
            log_csv(13, "Type mismatch: a row of " + std::string(router_info_file_name) + " without nine fields");
            return;
        }
        if (row[1] != key) continue;
        // The row is gathered in a local record and moved over once all six counts have parsed, so
        // a bad count cannot leave the template half filled.
        Router_Template_Record t;
        t.Series = row[0];
        t.Model = row[1];
        const auto gigabit = count_field(row[2]), fast = count_field(row[3]), ethernet = count_field(row[4]),
                   token = count_field(row[5]), serial = count_field(row[6]), bri = count_field(row[7]);
        if (!gigabit || !fast || !ethernet || !token || !serial || !bri) {
            log_csv(13, "Type mismatch: the counts of model " + key);
            return;
        }
        t.GigabitEthernet_Count = *gigabit;
        t.FastEthernet_Count = *fast;
        t.Ethernet_Count = *ethernet;
        t.Token_Count = *token;
        t.Serial_Count = *serial;
        t.Bri_Count = *bri;
        t.Kind = row[8];
        design.Router_Template = std::move(t);
        return;
    }
}

bool Open_Router_Options_Csv(Design& design, const std::string& kind, std::string& key,
                             const std::filesystem::path& program_folder) {
    // Unlike in Open_Csv_File, a key starting with "pc" is shortened too, and this happens even
    // when the kind is then refused.
    key = lookup_key(key);
    const bool wan = kind == "wan";
    if (!wan && kind != "slot") {
        log_csv(5, "Invalid procedure call or argument: kind " + kind);
        return false;
    }
    const std::string_view file = wan ? wan_routers_file_name : slot_routers_file_name;
    const auto rows = read_catalogue_file(program_folder, file);
    if (!rows) return false;
    const std::size_t fields = wan ? 3 : 4;
    for (const auto& row : *rows) {
        if (row.size() != fields) {
            log_csv(13, "Type mismatch: a row of " + std::string(file) + " without " + std::to_string(fields) +
                            " fields");
            return false;
        }
        const std::string& model = wan ? row[0] : row[1];
        if (model != key) continue;
        // The count is the last field but one in both layouts: row[1] of three for "wan", row[2]
        // of four for "slot".
        const auto slots = count_field(row[fields - 2]);
        if (!slots) {
            log_csv(13, "Type mismatch: the slot count of model " + key);
            return false;
        }
        // Writing starts only after the count has parsed, so the failures above leave the template
        // untouched. The fields must be set before the Describe call, which is given nothing but
        // the design.
        Router_Template_Record& t = design.Router_Template;
        t.Model = model;
        if (wan) {
            t.Wan_Slot_Count = *slots;
            t.Wan_Options = row[2];
            return Describe_Wan_Router(design);
        }
        t.Series = row[0];
        t.Slot_Count = *slots;
        t.Slot_Options = row[3];
        return Describe_Slot_Router(design);
    }
    // A model without a row is logged here, while Open_Csv_File passes over it silently.
    log_csv(62, "Input past end of file: model " + key + " is not in " + std::string(file));
    return false;
}

}  // namespace designer
