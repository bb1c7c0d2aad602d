#pragma once
// The catalogue's own lists in the suite data folder: the tab list LabSettings.ini
// (one tab per installed package), the gradable-lab list
// Completed_labs/GradeMeLabs.txt (one block per tab, one line per lab with a
// grading set) and the lab table of the tree shown now.
//
// Both files are rewritten as a new file renamed over the old one, so a failure
// never leaves a list half written. Stored paths are relative to the suite data
// folder, with "/".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drillbook {

// The suite data folder with one trailing "/".
std::string program_path();
std::string tab_list_file();      // program_path() + "LabSettings.ini"
std::string grademe_file();       // program_path() + "Completed_labs/GradeMeLabs.txt"

// A stored relative path whose case may differ from the disk's: each component is
// matched exactly first, then without regard to case. The path as given (under
// base) when a component is found neither way.
std::filesystem::path resolve_ci(const std::filesystem::path& base, const std::string& relative);

// The text after the last "\" or "/", trimmed of blanks; empty without one.
std::string File_Name_From_Path(const std::string& path);

// Text without leading and trailing characters of code 32 or less.
std::string Trim_Blanks(const std::string& text);

// Hands a lab to the running simulator: Top and LoadNWC of [General] in load.ini.
// The file is written beside and renamed into place, so the simulator never reads
// it half written. False when it cannot be written.
bool write_load_ini(const std::string& topology, const std::string& loading_set);

// ---- tab list ----

// The tab list's NumOfTabs as a count of tabs: nothing when it is no number, or
// a number no list of tabs can hold (below 0, beyond 32767, as a damaged or
// edited file may say with a hundred digits). Bounded before it is converted.
std::optional<int16_t> Tab_Count(const std::string& value);

// What Drillbook says of a tab list whose NumOfTabs is numeric but no count
// of tabs: the file is damaged.
std::string Damaged_Tab_List_Text(const std::string& file, const std::string& value);
// What Drillbook says of a tab list whose NumOfTabs counts more tabs than the
// list holds sections for (held of them): the file is damaged; the tabs it
// holds are loaded and the count set to theirs.
std::string Short_Tab_List_Text(const std::string& file, const std::string& value, std::size_t held);

// One tab of the tab list: its title and its IniPath.
struct Listed_Tab {
    std::string title, path;
};
// Writes the tab list anew with these tabs, numbered from 1 in their order,
// and their count. False when it cannot be written (the old list stays).
bool Write_Tab_List(const std::string& tab_list, const std::vector<Listed_Tab>& tabs);

// Adds the tab whose own LabSettings.ini lies in folder (absolute). False when the
// tab list's NumOfTabs is no count of tabs or the list cannot be written.
bool Register_Lab_Tab(const std::string& folder);

// -1 when done, 0 when nothing was done, else an error number. With delete_files
// the tab's folder is removed, but only when it lies strictly inside MyLabs.
int32_t Remove_Tab_From_Ini(const std::string& tab_list, const std::string& tab_name, bool delete_files);

// ---- lab table ----

struct Lab_Key_Record {
    std::string key, description, topology, loading_set, grading_set, document, document_page, picture;
};

// The rows of the tree shown now; keys stay unique for the whole run.
class KeyArray {
public:
    KeyArray() { KeyArrayInitialize(); }
    void KeyArrayInitialize();
    static std::string CreateNewKey();
    bool KeyArrayInsert(const std::string& key, const std::string& topology, const std::string& loading_set,
                        const std::string& grading_set, const std::string& document, const std::string& description,
                        const std::string& picture, const std::string& document_page);
    int32_t KeyArraySearch(const std::string& key) const;
    const std::vector<Lab_Key_Record>& rows() const { return rows_; }
    const Lab_Key_Record& row(int32_t index) const { return rows_.at(static_cast<size_t>(index)); }

private:
    std::vector<Lab_Key_Record> rows_;
};

// ---- gradable-lab list ----

// command "ADD" or "DELETE" in any case.
void Update_GradeMe_Txt(const std::string& tab_name, const std::string& command);
// "ADD" for every tab named, in their order, with one read and one write of the
// list: what writing each lab's entry in turn would leave, in time that grows with
// the list rather than with its square.
void Add_GradeMe_Tabs(const std::vector<std::string>& tab_names);
// A reinstalled tab: its block holds the labs of its INI now and nothing of the
// version before (old grading sets, labs it no longer has); no block when none
// of its labs is gradable.
void Replace_GradeMe_Tab(const std::string& tab_name);
void Write_GradeMe_Entry(const std::string& tab_title, const std::string& lab_title, const std::string& grading_set);
void Remove_GradeMe_Entries(const std::string& tab_title);
bool Find_GradeMe_Line(const std::string& file, const std::string& text);
void Tidy_GradeMe_File(const std::string& file);
// The file's lines: CR ends a line, an LF right after it belongs to the line end,
// and an LF alone ends one too (files written on this system).
std::vector<std::string> read_grademe_lines(const std::string& file);
// The grading set of an NWCFile value: without ".nwc", lower-cased, relative.
std::string grading_set_of(const std::string& nwc_file);

}  // namespace drillbook
