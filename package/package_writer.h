#pragma once
// The writer routines that fill a Lab_Package entry by entry (modules pckGlobals and
// pckCreate). The compile that calls them and fixes the entry order comes with the
// lab editor.

#include <string>
#include <string_view>

#include "package/lab_package.h"

namespace labpackage {

// The part of path after its last "\" (or "/"); the whole path when it has none.
std::string File_Name_From_Path(std::string_view path);

// True when an entry with path's bare name (exact, case included) stands in slots
// 1 to the last. False for an empty path.
bool Package_Has_File(const Lab_Package& record, std::string_view path);

// Appends one entry for the file at path. A path holding ".nwcl" names a loading
// set: the ".nwc" file is read and the entry is named after it with "l" appended.
// The file is read also for a name-only entry, whose content stays empty. A file
// that cannot be read shows "<path>: the file could not be read." (OK only) and
// keeps its entry with an empty content.
void Add_File_To_Package(Lab_Package& record, std::string path, bool name_only);

// Back to the single empty slot 0 of a fresh compile.
void Clear_Package(Lab_Package& record);

}  // namespace labpackage
