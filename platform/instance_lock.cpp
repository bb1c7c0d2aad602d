/*
 * Holds an exclusive flock on a file through the descriptor in fd_, without waiting for another
 * holder. The file stays after release: the lock on it counts, not its presence.
 */
#include "platform/instance_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/folders.h"

namespace platform {

Instance_Lock::~Instance_Lock() { release(); }

Instance_Lock::Result Instance_Lock::try_lock(const std::filesystem::path& file) {
    // A second call keeps the current lock, whatever file it names.
    if (held()) return Result::Held;
    // Close-on-exec: a companion program started later must not inherit the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return Result::Unavailable;
    int rc = 0;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::Taken_By_Another : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void Instance_Lock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor drops the lock
    fd_ = -1;
}

std::filesystem::path instance_lock_path(const std::string& program) {
    std::string name;
    // Keeps the name a single path component: "a b/c" gives "a-b-c.lock".
    for (char c : program) name += (c == ' ' || c == '/') ? '-' : c;
    return suite_data_folder() / (name + ".lock");
}

}  // namespace platform
