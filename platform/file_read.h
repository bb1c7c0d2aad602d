#pragma once
// Reading a whole data file without surprises: only a regular file is read (a
// folder, a device or a pipe under the expected name is refused before anything
// blocks or throws), a file larger than the caller's limit is refused before it
// is read into memory, and read errors come back as a status, never as an
// exception.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

enum class File_Read_Status {
    Read,        // bytes hold the whole file
    Missing,     // nothing under that name
    Not_A_File,  // a folder or another kind of entry
    Unreadable,  // no permission, or a read error
    Too_Large,   // larger than the caller's limit
};

struct File_Read {
    File_Read_Status status = File_Read_Status::Missing;
    std::string bytes;
    std::string error;  // what went wrong, naming the file; empty when read
    explicit operator bool() const { return status == File_Read_Status::Read; }
};

File_Read read_regular_file(const std::filesystem::path& path, std::uintmax_t max_bytes);

}  // namespace platform
