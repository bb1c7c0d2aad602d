/*
 * Turns untrusted names into paths below a given folder, and removes, writes, flushes and reads
 * files. The path checks work in two stages: the text is examined first, then links are resolved
 * and whole components compared through canonical_form and lies_under. Both writers share
 * replace_file, which fills a temporary file and renames it over the target; the durable one adds
 * flushes before and after the rename. The checks look at the disk as it is at that moment, so a
 * path from join_under should be used soon after it is made.
 */
#include "platform/safe_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

bool is_control(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would compare below 0x20; without
    // the cast, UTF-8 letters would count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool is_blank_or_dot(char c) { return c == ' ' || c == '.'; }

// The canonical form of a path whose tail may not exist yet.
fs::path canonical_form(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    // An empty path stands for failure, and lies_under refuses empty paths, so a path that cannot
    // be resolved is never taken to be inside.
    return error ? fs::path() : result;
}

// True when path is folder or lies below it (whole components compared).
bool lies_under(const fs::path& path, const fs::path& folder) {
    // An empty folder has no components to compare and would otherwise seem to contain every path.
    if (path.empty() || folder.empty()) return false;
    auto p = path.begin();
    // Comparing components and not text keeps "/a/bc" from passing as a path below "/a/b".
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end()) break;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

bool is_link(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

}  // namespace

std::string safe_component(std::string_view title) {
    std::string result;
    result.reserve(title.size());
    for (char c : title) {
        // For example, "../a:b. " loses its slash, becomes "..a_b. " and is then trimmed to "a_b".
        if (c == '/') continue;
        result += (c == '\\' || c == ':' || is_control(c)) ? '_' : c;
    }
    const auto first = std::find_if_not(result.begin(), result.end(), is_blank_or_dot);
    // base() turns the reverse iterator into the position just past the last character kept. For
    // "..." first is the end and last the beginning, so the test below yields an empty name.
    const auto last = std::find_if_not(result.rbegin(), result.rend(), is_blank_or_dot).base();
    result = first < last ? std::string(first, last) : std::string();
    return result.empty() ? "_" : result;
}

bool is_bare_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == ':' || is_control(c); });
}

std::optional<fs::path> join_under(const fs::path& base, std::string_view relative) {
    if (relative.empty() || relative.front() == '\\' || relative.front() == '/') return std::nullopt;
    if (std::any_of(relative.begin(), relative.end(), [](char c) { return c == ':' || is_control(c); })) {
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    // Each round takes the text up to the next separator: "a\b//c" gives "a", "b", an empty part
    // and "c". Since start moves to end + 1, it passes size() after the last part and the loop
    // ends.
    for (size_t start = 0; start <= relative.size();) {
        size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    // A name such as "./." leaves no parts and would stand for base itself.
    if (parts.empty()) return std::nullopt;

    fs::path result = base;
    for (std::string_view part : parts) {
        result /= std::string(part);
        // Each step is tested as it is added, so a link in the middle is found before anything
        // behind it is looked at. Base itself may be a link; it is not tested.
        if (is_link(result)) return std::nullopt;
    }
    const fs::path canonical_base = canonical_form(base);
    // Base is resolved too, so that a base reached through a link still matches. The parent is
    // enough here, because the last component was just found not to be a link.
    if (!lies_under(canonical_form(result.parent_path()), canonical_base)) return std::nullopt;
    return result;
}

bool remove_tree_inside(const fs::path& base, const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // "a/b/" has an empty file name after normalising; stepping to the parent gives "a/b", whose
    // name can be checked.
    if (normal.has_parent_path() && normal.filename().empty()) normal = normal.parent_path();
    const fs::path name = normal.filename();
    if (name.empty() || name == "." || name == "..") return false;
    // Only the parent is resolved and the name is put back unresolved, so a folder that is a link
    // is handled as the link and not as what it points to. As the parent must be base or below it,
    // base itself is refused: for base "/a" and folder "/a" the parent is "/".
    const fs::path parent = canonical_form(normal.parent_path().empty() ? fs::path(".") : normal.parent_path());
    if (!lies_under(parent, canonical_form(base))) return false;
    const fs::path target = parent / name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    // Nothing at that place counts as removed, so a repeated call succeeds.
    if (!fs::exists(status)) return true;
    if (fs::is_symlink(status)) return fs::remove(target, error) && !error;
    // remove_all removes links it meets and never descends through them.
    fs::remove_all(target, error);
    return !error;
}

namespace {

// fsync of what the descriptor names; EINVAL: a file system that keeps
// nothing to flush.
bool flush_descriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return errno == EINVAL || errno == EROFS;
    }
    return true;
}

bool replace_file(const fs::path& target, std::string_view bytes, bool owner_only, bool durable) {
    static unsigned counter = 0;
    // The temporary file goes into the target's own folder because rename cannot move a file
    // between file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    int fd = -1;
    // O_EXCL refuses a name that is already there, such as one left by an earlier process with the
    // same id. Only that case tries the next counter value; another error ends the attempt at
    // once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                              std::to_string(++counter));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    owner_only ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool written = true;
    // write() may take fewer bytes than offered, so done tracks how far it came. Empty content
    // skips the loop and leaves an empty file.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { written = false; break; }
        done += static_cast<size_t>(n);
    }
    // The bytes reach the disk before the name does: a power cut after the
    // rename must not leave the name on an empty file.
    if (written && durable && !flush_descriptor(fd)) written = false;
    // Some file systems report a failed write only at close, so this result counts before the
    // rename.
    if (::close(fd) != 0) written = false;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return !durable || sync_folder(folder);
    // unlink may change errno; the caller should find the reason of the first failure.
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

}  // namespace

bool write_file_replacing(const fs::path& target, std::string_view bytes, bool owner_only) {
    return replace_file(target, bytes, owner_only, false);
}

bool write_file_durably(const fs::path& target, std::string_view bytes) {
    return replace_file(target, bytes, false, true);
}

bool sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = flush_descriptor(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return flushed;
}

bool sync_tree(const fs::path& folder) {
    std::error_code error;
    bool flushed = true;
    // increment(error) reports a failure instead of throwing and then leaves the iterator at the
    // end, so error has to be tested again after the loop.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end; !error && it != end;
         it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error) break;
        if (fs::is_directory(status)) {
            // The call stands before "&& flushed" so that the remaining entries are still flushed
            // after one has failed.
            flushed = sync_folder(it->path()) && flushed;
        } else if (fs::is_regular_file(status)) {
            const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            flushed = fd >= 0 && flush_descriptor(fd) && flushed;
            if (fd >= 0) ::close(fd);
        }
    }
    return !error && flushed && sync_folder(folder);
}

std::optional<std::string> read_whole_file(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        content.emplace();
        // The size is only a hint for the memory: reading goes on until read() returns 0, so a
        // file that grew meanwhile, or that reports size 0, is still read to its end.
        content->reserve(static_cast<size_t>(info.st_size));
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // Part of a file is never returned. An empty file gives an empty string, which differs
            // from nothing.
            if (n < 0) { content.reset(); break; }
            if (n == 0) break;
            content->append(chunk, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return content;
}

}  // namespace platform
