/*
 * Builds up a Lab_Package one entry at a time. Names and contents sit in two parallel arrays whose
 * slot 0 is a filler, so real entries start at slot 1. Adding a file does not look for an earlier
 * entry of the same name; Package_Has_File answers that separately, and by bare name, so equally
 * named files from two folders count as the same one.
 */
#include "package/package_writer.h"

#include <optional>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"

namespace labpackage {

std::string File_Name_From_Path(std::string_view path) {
    const size_t last = path.find_last_of("\\/");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

bool Package_Has_File(const Lab_Package& record, std::string_view path) {
    if (path.empty()) return false;
    const std::string name = File_Name_From_Path(path);
    for (size_t slot = 1; slot <= record.entry_count(); ++slot) {
        if (slot >= record.Lower_Bound && record.name(slot) == name) return true;
    }
    return false;
}

void Add_File_To_Package(Lab_Package& record, std::string path, bool name_only) {
    bool loading_set = false;
    // The search resumes at + 4, just past the ".nwc" put in. "set.nwcl" is read from "set.nwc",
    // and the "l" added to the bare name below makes the entry "set.nwcl" again.
    for (size_t at = path.find(".nwcl"); at != std::string::npos; at = path.find(".nwcl", at + 4)) {
        path.replace(at, 5, ".nwc");
        loading_set = true;
    }
    if (path.empty()) return;
    std::string name = File_Name_From_Path(path);
    if (loading_set) name += "l";

    // Both arrays grow together, so a failed read still leaves equal bounds.
    if (record.File_Names.empty()) record.File_Names.emplace_back();
    record.File_Contents.resize(record.File_Names.size());
    record.File_Names.push_back(name);
    record.File_Contents.emplace_back();

    std::optional<std::string> content = platform::read_whole_file(platform::native_path(path));
    if (!content) {
        platform::message_boxes().show(path + ": the file could not be read.", "Kitwright",
                                       platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    if (!name_only) record.File_Contents.back() = std::move(*content);
}

void Clear_Package(Lab_Package& record) { record = Lab_Package(); }

}  // namespace labpackage
