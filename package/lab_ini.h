#pragma once
// The lab INI access of the lab editor and the catalogue: classINI, one INI file
// per instance, and modNewINI, the editor's writer with one remembered path.
// Both keep the profile rules of platform/ini.h; paths may be written with "\".

#include <string>

namespace labpackage {

class classINI {
public:
    // The suite data folder's "tesselt.ini" until set.
    classINI();

    // A value is one line: every CR LF, CR or LF in it is written as one blank, so a
    // description cannot add keys of its own. An empty value is written as "key=".
    void Write_INI(const std::string& sSection, const std::string& sKey, const std::string& sValue);
    // At most 254 characters; empty when the file, section or key is missing.
    std::string Read_INI(const std::string& sSection, const std::string& sKey) const;

    const std::string& Filename() const { return filename_; }
    void Filename(const std::string& sFile) { filename_ = sFile; }

private:
    std::string filename_;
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
