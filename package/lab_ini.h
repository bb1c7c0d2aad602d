#pragma once
// The lab INI access of the lab editor and the catalogue: classINI, one INI file
// per instance, and modNewINI, the editor's writer with one remembered path.
// Both keep the profile rules of platform/ini.h; paths may be written with "\".

#include <memory>
#include <string>

namespace platform::ini {
class Snapshot;
}

namespace labpackage {

class classINI {
public:
    // The suite data folder's "tesselt.ini" until set.
    classINI();

    // A value is one line: every CR LF, CR or LF in it is written as one blank, so a
    // description cannot add keys of its own. An empty value is written as "key=".
    void Write_INI(const std::string& sSection, const std::string& sKey, const std::string& sValue);
    // At most 254 characters; empty when the file, section or key is missing.
    // The file is read once and kept while it stays unchanged on disk (its
    // identity, size and time), so a lab list of a thousand labs is one read.
    std::string Read_INI(const std::string& sSection, const std::string& sKey) const;
    // The file holds a section of that name (read as Read_INI reads).
    bool Has_Section(const std::string& sSection) const;

    const std::string& Filename() const { return filename_; }
    void Filename(const std::string& sFile) {
        filename_ = sFile;
        read_.reset();
    }

    // The read kept of the file: which file version it is.
    struct File_Read;

private:
    // The file as read last, read again when it changed; null when it cannot be read.
    const platform::ini::Snapshot* snapshot() const;
    std::string filename_;
    mutable std::shared_ptr<const File_Read> read_;
};

// Every line break of a value as one blank.
std::string one_line_value(const std::string& value);

namespace modNewINI {

void Set_Ini_Path(const std::string& path);
// A non-empty path is remembered first; with no path remembered the suite data
// folder's "tesselt.ini" is.
void Write_Ini_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& path = "");
void Default_Ini_Path();
// The path remembered now (empty at start).
const std::string& Ini_Path();

}  // namespace modNewINI

}  // namespace labpackage
