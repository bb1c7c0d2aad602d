#pragma once
// Turning names that come from files (package entries, tab and lab titles) into
// paths, and deleting folders, without ever leaving the folder meant. Every reader
// that writes what a package names and every recursive delete goes through here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A title made fit to be one folder or file name: "/" is removed; "\", ":", NUL and
// control characters become "_"; blanks and dots are trimmed at both ends; what is
// left empty becomes "_".
std::string safe_component(std::string_view title);

// Non-empty, no "/", "\", ":", NUL or control character, and not "." or "..".
bool is_bare_name(std::string_view name);

// base joined with a relative name whose parts are separated by "\" or "/".
// Nothing when the name is empty, absolute, holds a drive prefix or any ":", a ".."
// part, NUL or a control character, when an existing folder on the way below base
// or the named file itself is a symbolic link, or when the result's canonical
// parent does not lie under base. Empty and "." parts are passed over.
std::optional<std::filesystem::path> join_under(const std::filesystem::path& base, std::string_view relative);

// Deletes folder and everything in it when it lies strictly inside base; links
// inside are removed, never followed (a folder that is itself a link loses only
// the link). False when it is not inside base or cannot be removed whole.
bool remove_tree_inside(const std::filesystem::path& base, const std::filesystem::path& folder);

// Writes bytes as the whole content of target through a new file beside it that is
// then renamed over it: a failure leaves an existing target as it was, and a link at
// target is replaced, not followed. False when the file cannot be written.
// owner_only: the file is readable and writable by its owner alone from the start.
bool write_file_replacing(const std::filesystem::path& target, std::string_view bytes, bool owner_only = false);

// As write_file_replacing, and durable: the bytes are flushed to the disk
// before the rename, and the rename itself (the folder) before it returns, so
// that after a power cut the target holds either its old bytes or all the new.
bool write_file_durably(const std::filesystem::path& target, std::string_view bytes);

// Flushes a folder's entries (names made, renamed or removed in it) to the disk.
bool sync_folder(const std::filesystem::path& folder);

// Flushes every file and folder below folder, and folder itself, to the disk;
// links are not followed. False when one of them could not be.
bool sync_tree(const std::filesystem::path& folder);

// The whole content of a regular file; nothing when it cannot be read (missing,
// a folder, no permission, a read error).
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace platform
