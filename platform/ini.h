#pragma once
// INI text files with the private-profile rules the programs were written against:
// - section and key names compare without regard to case (ASCII), surrounding
//   blanks and tabs ignored; the first matching section and key count;
// - a value is read as stored after "=", with blanks and tabs trimmed on both
//   sides and one pair of surrounding double quotes removed;
// - lines starting with ";" are comments;
// - a write replaces the first matching key line, or adds the key at the end of
//   its section, or adds the section at the end of the file; every other line,
//   comments and the file's line ends included, stays byte for byte as it was
//   (a CR ending the file's last line counts as its line end). A missing file
//   is created (its folder is not). New files use CR LF line ends, as the
//   desktop's files do; an existing file keeps its own.
// Paths are taken as given; callers map "\" paths with platform::native_path.
// Bytes are kept as they are (code-page texts pass through untouched).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::ini {

// Nothing when the file, the section or the key is missing.
std::optional<std::string> read_value(const std::string& path, std::string_view section,
                                      std::string_view key);

// Keys and values of one section in file order (empty when missing).
std::vector<std::pair<std::string, std::string>> read_section(const std::string& path,
                                                              std::string_view section);

// False when the file cannot be written, or when a name or the value would break
// the file's layout: an empty or multi-line section or key, a key holding "=",
// a section holding "]", a value holding a line break.
bool write_value(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

// Every copy of the key in every section of that name goes (or every section of
// that name). True only when the file no longer holds it; a missing file holds
// none, a file that cannot be read or written may still hold it.
bool delete_key(const std::string& path, std::string_view section, std::string_view key);
bool delete_section(const std::string& path, std::string_view section);

// A file read once for many look-ups: value() answers as read_value would
// while the file stays as it was read, each in constant time.
class Snapshot {
public:
    // Nothing when the file cannot be read.
    static std::optional<Snapshot> read(const std::string& path);
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The file has a section of that name, with keys or without.
    bool has_section(std::string_view section) const;

private:
    // By lower-cased names: the first section of a name, its first key of a name.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

}  // namespace platform::ini
