/*
 * Reads a whole regular file into memory through one descriptor, within a byte limit. The file is
 * opened without blocking, its kind and size are checked on the open descriptor, and a loop then
 * reads to the end, because the size may change meanwhile. Each refusal goes through failure(),
 * which pairs a status with a message naming the path and leaves the bytes empty.
 */
#include "platform/file_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

File_Read failure(File_Read_Status status, const std::filesystem::path& path, const std::string& why) {
    File_Read result;
    result.status = status;
    result.error = "\"" + path.string() + "\" " + why;
    return result;
}

// Owns the descriptor, so each return below closes it. Copying is deleted because two owners would
// close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

File_Read read_regular_file(const std::filesystem::path& path, std::uintmax_t max_bytes) {
    // O_NONBLOCK: a pipe under the file's name must not hang the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // Copied at once, since later calls may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failure(File_Read_Status::Missing, path, "does not exist");
        if (error == EISDIR) return failure(File_Read_Status::Not_A_File, path, "is a folder, not a file");
        return failure(File_Read_Status::Unreadable, path, std::string("cannot be opened: ") + std::strerror(error));
    }
    // Checked on the open file itself, so the entry cannot change in between.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(File_Read_Status::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
    // Opening a folder read-only can succeed, so EISDIR above does not catch it.
    if (S_ISDIR(info.st_mode)) return failure(File_Read_Status::Not_A_File, path, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return failure(File_Read_Status::Not_A_File, path, "is not a regular file");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > max_bytes)
        return failure(File_Read_Status::Too_Large, path,
                       "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(max_bytes) +
                           " a file of its kind may hold; not read");

    File_Read result;
    result.bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            // The file may have grown since fstat; read on up to the limit.
            if (result.bytes.size() >= max_bytes + 1) break;
            // One byte beyond the limit is enough to tell a full file from one too large. With a
            // limit of 100 and a file of 100 bytes, the buffer grows to 101: a read of 0 ends the
            // loop with the file whole, a read of 1 makes it too large.
            result.bytes.resize(std::min<std::uintmax_t>(max_bytes + 1, result.bytes.size() + 4096));
        }
        const ssize_t got = ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            // A signal interrupted the read before it delivered anything, so it is simply
            // repeated.
            if (errno == EINTR) continue;
            return failure(File_Read_Status::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > max_bytes)
        return failure(File_Read_Status::Too_Large, path,
                       "holds more than the " + std::to_string(max_bytes) + " bytes a file of its kind may hold; not read");
    // Cuts off the unused room from the last growth, or the rest if the file shrank after fstat.
    result.bytes.resize(filled);
    result.status = File_Read_Status::Read;
    return result;
}

}  // namespace platform
