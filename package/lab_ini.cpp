/*
 * Reads and writes single INI values through the platform's INI helpers. Each read checks the file
 * on disk first and parses it again when it differs from the kept snapshot; a write or a new file
 * name drops that snapshot. The modNewINI functions share one remembered path and write through a
 * fresh classINI on each call.
 */
#include "package/lab_ini.h"

#include <sys/stat.h>

#include <optional>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace labpackage {
namespace {

constexpr size_t kReadLimit = 254;

// Written files live in the suite data folder; the program folder is read-only.
std::string default_ini_path() { return (platform::suite_data_folder() / "tesselt.ini").string(); }

std::string& remembered_path() {
    static std::string path;
    return path;
}

}  // namespace

std::string one_line_value(const std::string& value) {
    std::string result;
    result.reserve(value.size());
    for (size_t k = 0; k < value.size(); ++k) {
        // Steps onto the LF of a CR LF pair so the pair gives one blank: "a\r\nb" becomes "a b",
        // while LF CR gives two.
        if (value[k] == '\r' && k + 1 < value.size() && value[k + 1] == '\n') ++k;
        result += (value[k] == '\r' || value[k] == '\n') ? ' ' : value[k];
    }
    return result;
}

struct classINI::File_Read {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    std::optional<platform::ini::Snapshot> snapshot;

    bool same_file(const struct stat& info) const {
        return info.st_dev == device && info.st_ino == inode && info.st_size == size &&
               info.st_mtim.tv_sec == modified.tv_sec && info.st_mtim.tv_nsec == modified.tv_nsec;
    }
};

classINI::classINI() : filename_(default_ini_path()) {}

void classINI::Write_INI(const std::string& sSection, const std::string& sKey, const std::string& sValue) {
    // Dropped before the write, so the next read parses the file again whatever its size and time
    // say.
    read_.reset();
    // A file that cannot be written is not reported.
    platform::ini::write_value(platform::native_path(filename_), sSection, sKey, one_line_value(sValue));
}

const platform::ini::Snapshot* classINI::snapshot() const {
    const std::string path = platform::native_path(filename_);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        read_.reset();
        return nullptr;
    }
    if (!read_ || !read_->same_file(info)) {
        auto read = std::make_shared<File_Read>();
        // The identity comes from the stat made before the read: if the file changes in between,
        // the next stat differs and it is read again.
        read->device = info.st_dev;
        read->inode = info.st_ino;
        read->size = info.st_size;
        read->modified = info.st_mtim;
        read->snapshot = platform::ini::Snapshot::read(path);
        read_ = std::move(read);
    }
    // A failed read is kept too and gives null until the file's stat changes. The pointer belongs
    // to read_ and ends with it.
    return read_->snapshot ? &*read_->snapshot : nullptr;
}

bool classINI::Has_Section(const std::string& sSection) const {
    const platform::ini::Snapshot* read = snapshot();
    return read != nullptr && read->has_section(sSection);
}

std::string classINI::Read_INI(const std::string& sSection, const std::string& sKey) const {
    const platform::ini::Snapshot* read = snapshot();
    if (read == nullptr) return {};
    std::string value = read->value(sSection, sKey).value_or(std::string());
    // The limit counts bytes: a value of 300 is cut to its first 254.
    if (value.size() > kReadLimit) value.resize(kReadLimit);
    return value;
}

namespace modNewINI {

void Set_Ini_Path(const std::string& path) { remembered_path() = path; }

void Write_Ini_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& path) {
    if (!path.empty()) remembered_path() = path;
    // A remembered path of blanks counts as none; the default is then remembered for later calls
    // too.
    if (text::trim_blanks(remembered_path()).empty()) Default_Ini_Path();
    classINI ini;
    ini.Filename(remembered_path());
    ini.Write_INI(section, key, value);
}

void Default_Ini_Path() { remembered_path() = default_ini_path(); }

const std::string& Ini_Path() { return remembered_path(); }

}  // namespace modNewINI

}  // namespace labpackage
