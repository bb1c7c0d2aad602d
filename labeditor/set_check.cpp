/*
 * Checks a configuration set in two passes: the text must consist of count lines that add up, then
 * one device file per counted device must lie in the set's own folder. A failure is logged, shown
 * to the user and ends the check at once. In collect mode the second pass also appends the device
 * files to the caller's package record.
 */
#include "labeditor/set_check.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "package/package_writer.h"
#include "platform/error_maintenance.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace kitwright {

namespace {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;

void log_check(int32_t number, const std::string& description) {
    ErrorMaintenance::Log_Error("Verify and Collect RTR", "Create Pack", number, description);
}

void plain(const std::string& text) {
    platform::message_boxes().show(text, "Kitwright", MessageIcon::None, MessageButtons::Ok);
}

// Accepts plain digits after the first equals sign, with blanks around them. "Number of Routers =
// 3" gives 3; a missing sign, an empty value, "-1" or "3 units" gives no value, which the caller
// reports as a type mismatch.
std::optional<int32_t> count_after_equals(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string value = text::trim_blanks(line.substr(equals + 1));
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return text::to_i32(value);
}

}  // namespace

std::string Trim_White_Space(std::string_view text) {
    // The explicit length 6 is needed because the list starts with NUL; without it the view would
    // end there and be empty.
    static constexpr std::string_view blanks("\0\b\t\n\r ", 6);
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return "";
    const size_t end = text.find_last_not_of(blanks);
    return std::string(text.substr(start, end - start + 1));
}

std::string device_file_name(std::string_view set_file_name, int k) {
    std::string name(set_file_name);
    const std::string with = std::to_string(k) + ".rtr";
    // The search goes on behind the inserted text. It is case-sensitive, so a name ending in
    // ".NWC" comes back unchanged.
    for (size_t at = name.find(".nwc"); at != std::string::npos; at = name.find(".nwc", at + with.size())) {
        name.replace(at, 4, with);
    }
    return name;
}

bool Verify_And_Collect_RTR(const std::string& path, const std::string& mode, labpackage::Lab_Package* record) {
    const std::optional<std::string> bytes = platform::read_whole_file(platform::native_path(path));
    if (!bytes) {
        log_check(53, "File not found");
        plain("File not found");
        return false;
    }
    // An empty set is left to the user: Yes accepts it, with no device files checked or collected.
    if (bytes->empty()) {
        log_check(62, "Input past end of file");
        return platform::message_boxes().show(path + " is empty", "Kitwright", MessageIcon::Warning,
                                              MessageButtons::YesNo) == platform::MessageResult::Yes;
    }
    int32_t devices = 0, routers = 0, switches = 0, stations = 0;
    const std::vector<std::string> lines = text::split_lines(*bytes);
    // The counts may come in any order. One that is missing stays 0, and a repeated one takes the
    // later value.
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string lower = text::lcase(lines[n]);
        int32_t* target = nullptr;
        if (lower.find("number of devices") != std::string::npos) target = &devices;
        else if (lower.find("number of routers") != std::string::npos) target = &routers;
        else if (lower.find("number of switches") != std::string::npos) target = &switches;
        else if (lower.find("number of pcs") != std::string::npos) target = &stations;
        if (target) {
            const auto value = count_after_equals(lines[n]);
            if (!value) {
                log_check(13, "Type mismatch");
                plain("Type mismatch");
                return false;
            }
            *target = *value;
            continue;
        }
        // Besides count lines, empty lines pass, and so does the last line whatever it holds.
        if (lines[n].empty() || n + 1 == lines.size()) continue;
        log_check(0, "");
        plain(path + "\r\nis an invalid .nwc file.");
        return false;
    }
    // Added in 64 bits so that large counts cannot overflow. Two routers, one switch and one
    // station need a device count of 4.
    if (static_cast<int64_t>(routers) + switches + stations != devices) {
        log_check(0, "");
        plain(path + "\r\nis an invalid .nwc file.  Number of Devices does not add up");
        return false;
    }
    const std::string set_name = labpackage::File_Name_From_Path(path);
    const std::string folder = path.substr(0, path.size() - set_name.size());
    for (int32_t k = 1; k <= devices; ++k) {
        const std::string name = device_file_name(set_name, k);
        const std::string device_path = folder + name;
        std::error_code error;
        if (!fs::is_regular_file(platform::native_path(device_path), error)) {
            log_check(0, "");
            plain(Trim_White_Space(name) + " not found" + "\r" +
                  "Plese make sure all .rtr files are in the same directory as" + " their corresponding .nwc file");
            return false;
        }
        // Files are appended while the check is still running: if device 3 is missing, the result
        // is false but devices 1 and 2 are already in record.
        if (mode == "collect" && record) labpackage::Add_File_To_Package(*record, device_path, false);
    }
    return true;
}

}  // namespace kitwright
