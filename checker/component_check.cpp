/*
 * Decides for each listed component whether it is present, from a registry text, a file, or both.
 * Check_Components walks the table and writes each verdict into Found as -1 or 0. For a file with
 * a listed version, the path is resolved through its links, the version is read from the resolved
 * name, and version_meets compares it with the listed one; file contents are never read.
 */
#include "checker/component_check.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "checker/registry.h"
#include "platform/text.h"

namespace checker {
namespace {

namespace fs = std::filesystem;

enum class File_State { Missing, Unreadable, Present };

// Links followed; a file we are not allowed to read is told apart from a missing one.
File_State file_state(const fs::path& path, fs::path& resolved) {
    std::error_code error;
    // canonical fails on a dangling link as well as an absent path, so both count as missing.
    resolved = fs::canonical(path, error);
    if (error) {
        return error == std::errc::permission_denied ? File_State::Unreadable : File_State::Missing;
    }
    if (fs::is_directory(resolved, error)) return File_State::Missing;
    // Opening is the real test of readability; O_NONBLOCK keeps a FIFO at this path from hanging
    // the check.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? File_State::Missing : File_State::Unreadable;
    ::close(fd);
    return File_State::Present;
}

std::string version_of_name(const std::string& name) {
    constexpr char marker[] = ".so.";
    const std::size_t at = name.find(marker);
    std::array<int16_t, 4> parts{};
    std::size_t pos = at + sizeof marker - 1;
    // At most nine digits of a part are converted, so stoul cannot overflow; larger values wrap to
    // 16 bits, 40000 becoming -25536.
    for (int16_t& part : parts) {
        std::size_t end = pos;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
        if (end == pos) break;
        // Each part is written as a signed 16-bit number, as the version words held them.
        part = static_cast<int16_t>(static_cast<uint16_t>(std::stoul(name.substr(pos, std::min<std::size_t>(end - pos, 9)))));
        if (end >= name.size() || name[end] != '.') break;
        pos = end + 1;
    }
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

}  // namespace

std::optional<std::string> installed_version_text(const fs::path& file) {
    fs::path resolved;
    if (file_state(file, resolved) != File_State::Present) return std::nullopt;
    const std::string name = resolved.filename().string();
    if (name.find(".so.") == std::string::npos) return std::nullopt;
    return version_of_name(name);
}

bool version_meets(const std::string& installed, const std::string& required) {
    if (installed == required) return true;
    for (int n = 0; n < 4; ++n) {
        const int32_t have = Version_Part(n, installed);
        const int32_t need = Version_Part(n, required);
        if (have != need) return have > need;
    }
    return true;
}

int32_t Check_Components(Component_Table& table, Bar_Progress& bar) {
    int32_t result = Check_Done;
    // Written as i + 1 so that an empty table does not wrap the unsigned size.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        Component_Spec& component = table[i];
        bar.Advance_Bar(2);
        component.Found = 0;
        if (!component.Data.empty()) {
            std::string value;
            const bool read =
                Registry_Read(component.Root, component.Key, component.Value_Name, value) == Registry_Found;
            component.Found = read && value == component.Data ? -1 : 0;
        }
        if (!component.File_Name.empty()) {
            const fs::path path = component.Folder + component.File_Name;
            fs::path resolved;
            const File_State state = file_state(path, resolved);
            bool found = false;
            if (state == File_State::Unreadable) {
                // One unreadable file marks the whole result, yet the loop goes on and this
                // component stays not found.
                result = Check_Not_Inspected;
            } else if (state == File_State::Present) {
                // The suite's own data files carry no version; being there is enough.
                if (component.Version.empty()) {
                    found = true;
                } else if (std::optional<std::string> installed = installed_version_text(path)) {
                    // A file whose resolved name has no ".so." never gets here, so it counts as
                    // missing when a version is listed.
                    found = version_meets(*installed, component.Version);
                }
            }
            component.Found = found ? -1 : 0;
        }
    }
    return result;
}

}  // namespace checker
