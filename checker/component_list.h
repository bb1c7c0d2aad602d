#pragma once
// The component list "filespecs.xml" in Rigcheck's program folder: one product
// element per component the suite needs. It is read by a small scanner of its own,
// not an XML parser: tags end at every ">", a tag is known by a keyword anywhere in
// it, and attribute values lie between double quotes. What the scanner does not
// know (entities, single quotes, attribute names that end inside a longer name)
// is read as it stands, so a list written for it reads the same everywhere.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace checker {

inline constexpr char List_File[] = "filespecs.xml";

struct Component_Spec {
    std::string Display_Name;
    int32_t Root = 0;        // a registry root of the root table, 0 for none
    std::string Key;
    std::string Value_Name;
    int32_t Value_Type = 0;  // a registry type of the type table, 0 for none
    std::string Data;        // the text the registry value must hold
    std::string File_Name;
    std::string Folder;      // placeholders expanded
    std::string Version;     // four numbers joined by "."
    std::string Source;      // "web" for a page to open, else a packaged installer
    std::string Location;    // placeholders expanded
    int16_t Found = 0;       // flag, set by the check
};

// Slots 0 to k for k components read, the last one empty; a fresh table has the
// two empty slots 0 and 1. The components are slots 0 to size() - 2.
using Component_Table = std::vector<Component_Spec>;
Component_Table new_component_table();

// Registry roots and value types by their names (exact, in capitals).
inline constexpr int32_t Root_Classes_Root = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t Root_Current_User = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t Root_Local_Machine = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t Root_Users = static_cast<int32_t>(0x80000003u);
inline constexpr int32_t Root_Current_Config = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t Type_String = 1;
// A text outside its table, or empty, gives 0: no registry test can then succeed.
int32_t root_value(const std::string& text);
int32_t type_value(const std::string& text);

// What the folder placeholders stand for, each without a trailing separator.
struct Placeholder_Folders {
    std::string Tesseltdir;  // "%TESSELTDIR%": Rigcheck's program folder
    std::string Systemdir;   // "%SYSTEMDIR%": where Qt loads its libraries from
    std::string Windir;      // "%WINDIR%"
};
Placeholder_Folders placeholder_folders(const std::filesystem::path& program_folder);

// Attribute kinds of Get_Attribute.
enum Attribute_Kind : int {
    Attr_Name = 0, Attr_Root, Attr_Key, Attr_Value, Attr_Type, Attr_Data, Attr_Dir, Attr_Version,
    Attr_Source, Attr_Location
};

// One attribute of a tag: the first "<name>=" in any case (even inside a longer
// attribute name), then the text between the next two double quotes. Roots and
// types of their tables become their numbers as decimal text; dir and location get
// at most one placeholder expanded ("\" becomes the path separator there).
std::string Get_Attribute(const std::string& tag, int kind, const Placeholder_Folders& folders);

// The n-th number (0 to 3) of a version text: before the first ".", between the
// first and the second, between the one before the last and the last, after the
// last. A part that is not there, and any other n, gives 0.
int32_t Version_Part(int n, const std::string& version);

// The search window's bar, moved forward while the list is read and checked.
class Bar_Progress {
public:
    virtual ~Bar_Progress() = default;
    virtual void Advance_Bar(int n) = 0;
};

// Result of Read_File_Specs.
inline constexpr int32_t Specs_Read = 0;
inline constexpr int32_t Specs_Not_Opened = 110;
// The list ends before its closing "systemSearch" tag (cut short): the
// components it names are not all the suite needs, so nothing may be judged by it.
inline constexpr int32_t Specs_Cut_Short = 111;
// The system's message for error 110.
extern const char* const Error_110_Text;

// Reads the list of the program folder into the table (made anew by the caller).
// When the file cannot be opened: the error 110 box (captioned "Error") and 110.
// A list cut short: Specs_Cut_Short (the caller reports it).
int32_t Read_File_Specs(const std::filesystem::path& program_folder, const Placeholder_Folders& folders,
                        Component_Table& table, Bar_Progress& bar, platform::MessageBoxService& boxes);

// The scanner over a list's text, without the file and its messages. True when
// the text ends with the closing "systemSearch" tag (blanks and line ends after
// it aside): a list cut short anywhere lacks it.
bool read_component_list(const std::string& list, const Placeholder_Folders& folders, Component_Table& table,
                         Bar_Progress& bar);

}  // namespace checker
