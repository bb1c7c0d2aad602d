#pragma once
// An exclusive lock on a file, held while the object lives: the atomic part of
// "only one instance runs". The kernel takes it (flock), so of two programs
// starting at the same moment exactly one gets it, and it goes with its holder
// however that ends (a crash included); no stale lock is ever left behind.

#include <filesystem>
#include <string>

namespace platform {

class Instance_Lock {
public:
    enum class Result { Held, Taken_By_Another, Unavailable };

    Instance_Lock() = default;
    ~Instance_Lock();
    Instance_Lock(const Instance_Lock&) = delete;
    Instance_Lock& operator=(const Instance_Lock&) = delete;

    // Creates the file when missing (never its folder). Unavailable: the file
    // cannot be made or locked at all (a read-only folder, a file system
    // without locks); the caller decides how to go on.
    Result try_lock(const std::filesystem::path& file);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// The lock file of a program in the suite data folder ("<suite>/<name>.lock").
std::filesystem::path instance_lock_path(const std::string& program);

}  // namespace platform
