/*
 * Maintains the text files of the suite data folder that the lab catalogue works from: the
 * hand-off load.ini, the tab list LabSettings.ini and the gradable-lab list GradeMeLabs.txt, along
 * with an in-memory lab table. For the gradable list, a tab's name leads through the tab list to
 * the tab's own INI, whose labs become a block of one header and its entries, merged into the
 * list's lines. Updates mostly compose the new contents and replace the file; Register_Lab_Tab
 * instead writes single keys in place.
 */
#include "labcatalogue/catalogue_lists.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "package/lab_ini.h"
#include "platform/error_maintenance.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace drillbook {

namespace fs = std::filesystem;

namespace {

constexpr char kGradingModule[] = "Grading Module";

void warn(const std::string& text) {
    platform::message_boxes().show(text, "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

bool contains(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

// Every line but the last ends with a lone CR, the last with CR LF.
bool write_lines(const std::string& file, const std::vector<std::string>& lines) {
    std::string out;
    for (size_t n = 0; n < lines.size(); ++n) out += lines[n] + (n + 1 == lines.size() ? "\r\n" : "\r");
    // An empty list still writes one line end, so the file never becomes zero bytes long.
    if (lines.empty()) out = "\r\n";
    return platform::write_file_replacing(file, out);
}

}  // namespace

// The closing slash is a promise the rest relies on: file names are appended directly, and the
// result is also matched against paths to make them relative.
std::string program_path() {
    std::string path = platform::suite_data_folder().string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string tab_list_file() { return program_path() + "LabSettings.ini"; }
std::string grademe_file() { return program_path() + "Completed_labs/GradeMeLabs.txt"; }

// Walks the path part by part, preferring an exact name and falling back to an entry that differs
// only in case, so mylabs/Ospf finds MyLabs/Ospf. If several entries differ only in case, the
// first one listed wins. When a part is missing the path comes back as given, which leaves the
// caller's exists test to fail.
fs::path resolve_ci(const fs::path& base, const std::string& relative) {
    fs::path current = base;
    fs::path as_given = base / platform::native_path(relative);
    for (const auto& part : fs::path(platform::native_path(relative))) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "/") continue;
        std::error_code error;
        if (fs::exists(current / name, error)) {
            current /= name;
            continue;
        }
        bool found = false;
        for (const auto& entry : fs::directory_iterator(current, error)) {
            if (text::equals_ignore_case(entry.path().filename().string(), name)) {
                current = entry.path();
                found = true;
                break;
            }
        }
        if (!found) return as_given;
    }
    return current;
}

// A path without a separator gives "", not the name itself, which is why read_tab_block puts "/"
// in front. "MyLabs/Ospf" gives Ospf, and a trailing separator gives "".
std::string File_Name_From_Path(const std::string& path) {
    const size_t last = path.find_last_of("\\/");
    if (last == std::string::npos) return "";
    return text::trim_blanks(path.substr(last + 1));
}

// Strips every byte up to 32 at both ends, CR, LF and tab included, which the tidying of the
// gradable list depends on. The unsigned cast keeps bytes above 127, such as those of UTF-8
// letters, from counting as blanks where char is signed.
std::string Trim_Blanks(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(first, last - first);
}

// Prepares the hand-off in a draft beside load.ini and renames it over at the end, so a reader
// finds the old file or the complete new one. False means load.ini was left as it was.
bool write_load_ini(const std::string& topology, const std::string& loading_set) {
    const fs::path target = program_path() + "load.ini";
    const fs::path draft = program_path() + "load.ini.part";
    std::error_code error;
    // An unread hand-off keeps its other lines; its two keys are overwritten.
    if (fs::exists(target, error)) fs::copy_file(target, draft, fs::copy_options::overwrite_existing, error);
    else fs::remove(draft, error);
    labpackage::classINI load;
    load.Filename(draft.string());
    load.Write_INI("General", "Top", topology);
    load.Write_INI("General", "LoadNWC", loading_set);
    if (load.Read_INI("General", "Top") != topology) {
        fs::remove(draft, error);
        return false;
    }
    fs::rename(draft, target, error);
    return !error;
}

// ---- tab list ----

std::optional<int16_t> Tab_Count(const std::string& value) {
    const std::string count = text::trim_blanks(value);
    if (!text::is_numeric(count)) return std::nullopt;
    // Whole tabs only, as the count was always read; the bound comes before
    // any conversion to an integer.
    const double whole = std::trunc(text::val(count));
    // The range is tested in negated form so that a NaN is refused too. 3.7 counts as 3 tabs, -0.5
    // as 0, and 40000 gives nullopt.
    if (!(whole >= 0 && whole <= 32767)) return std::nullopt;
    return static_cast<int16_t>(whole);
}

std::string Damaged_Tab_List_Text(const std::string& file, const std::string& value) {
    std::string shown = text::trim_blanks(value);
    if (shown.size() > 20) shown = shown.substr(0, 20) + "...";
    return file + " is invalid or corrupt\r\n\r\nIts number of tabs (NumOfTabs=" + shown +
           ") is no count of tabs: the file is damaged.";
}

// The text says that the count is set to the held number, but nothing is written here: the caller
// has to do that as well.
std::string Short_Tab_List_Text(const std::string& file, const std::string& value, std::size_t held) {
    std::string shown = text::trim_blanks(value);
    if (shown.size() > 20) shown = shown.substr(0, 20) + "...";
    const std::string n = std::to_string(held);
    return file + " is invalid or corrupt\r\n\r\nIts number of tabs (NumOfTabs=" + shown + ") is more than the " + n +
           " tabs it holds: the file is damaged. The tabs it holds are loaded, and its number of tabs is set to " + n +
           ".";
}

// Numbers the sections 1 to n without gaps and takes NumOfTabs from the same vector, so count and
// sections agree. Tabs with a blank title are written and counted too, unlike in
// Remove_Tab_From_Ini.
bool Write_Tab_List(const std::string& tab_list, const std::vector<Listed_Tab>& tabs) {
    // The new list is written whole and renamed over the old one: a failure keeps
    // the old list rather than none.
    std::string out = "[General]\r\nNumOfTabs=" + std::to_string(tabs.size()) + "\r\n";
    int number = 1;
    for (const auto& tab : tabs) {
        const std::string section = "Tab" + std::to_string(number++);
        out += "[" + section + "]\r\nTitle=" + labpackage::one_line_value(tab.title) +
               "\r\nIniPath=" + labpackage::one_line_value(tab.path) + "\r\n";
    }
    return platform::write_file_replacing(tab_list, out);
}

// Appends the package as the next tab: with a count of 3 it becomes Tab4. Its path is stored
// relative to the data folder with a closing slash, and its title comes from the package's own
// LabSettings.ini.
bool Register_Lab_Tab(const std::string& folder) {
    std::string relative = folder;
    if (relative.empty() || relative.back() != '/') relative += '/';
    const std::string p = program_path();
    // The data folder is cut out wherever it occurs, so with /data/ the folder /data/MyLabs/Ospf
    // becomes MyLabs/Ospf/. Each pass shortens the text, so the loop ends.
    for (size_t at; (at = relative.find(p)) != std::string::npos;) relative.erase(at, p.size());
    labpackage::classINI list;
    list.Filename(tab_list_file());
    const std::optional<int16_t> count = Tab_Count(list.Read_INI("General", "NumOfTabs"));
    // A count of 32767 is full: 32768 would be refused by Tab_Count at the next read.
    if (!count || *count == 32767) return false;
    const std::string n = std::to_string(*count + 1);
    labpackage::classINI tab;
    tab.Filename(folder + (folder.empty() || folder.back() != '/' ? "/" : "") + "LabSettings.ini");
    list.Write_INI("Tab" + n, "Title", tab.Read_INI("General", "TabTitle"));
    list.Write_INI("Tab" + n, "IniPath", relative);
    // The count goes last, so an interrupted registration leaves a section that is not counted
    // instead of a counted tab without its data.
    list.Write_INI("General", "NumOfTabs", n);
    return list.Read_INI("General", "NumOfTabs") == n;
}

// Returns 0 when nothing was done because a name, the file or its count is unusable, -1 once the
// list is rewritten, even if the files were kept, and 75 when writing the list or deleting the
// folder failed. In the folder's case the list is already changed, so 75 does not mean that
// nothing happened.
int32_t Remove_Tab_From_Ini(const std::string& tab_list, const std::string& tab_name, bool delete_files) {
    const std::string file = text::trim_blanks(tab_list), name = text::trim_blanks(tab_name);
    std::error_code error;
    if (name.empty() || file.empty() || name.rfind("Tab", 0) != 0 || !fs::exists(file, error)) return 0;
    labpackage::classINI list;
    list.Filename(file);
    const std::optional<int16_t> count = Tab_Count(list.Read_INI("General", "NumOfTabs"));
    if (!count) return 0;
    const long long n = *count;
    std::vector<Listed_Tab> entries;
    std::string folder;
    bool found = false;
    for (long long k = 1; k <= n && k <= 32767; ++k) {
        const std::string section = "Tab" + std::to_string(k);
        Listed_Tab entry{text::trim_blanks(list.Read_INI(section, "Title")), text::trim_blanks(list.Read_INI(section, "IniPath"))};
        if (section == name) {
            found = true;
            // The folder is saved before the entry is emptied; the empty title then makes the
            // writing loop pass over it.
            folder = entry.path;
            entry = {};
        }
        entries.push_back(entry);
    }
    // The count goes down by the one tab, whatever else the list lacks.
    std::string out = "[General]\r\nNumOfTabs=" + std::to_string(n - 1) + "\r\n";
    int number = 1;
    // Untitled entries drop out and the rest close the gap: removing Tab2 of three turns Tab3 into
    // Tab2.
    for (const auto& entry : entries) {
        if (entry.title.empty()) continue;
        const std::string section = "Tab" + std::to_string(number++);
        out += "[" + section + "]\r\nTitle=" + labpackage::one_line_value(entry.title) +
               "\r\nIniPath=" + labpackage::one_line_value(entry.path) + "\r\n";
    }
    // Written whole and renamed over the old one: a failure keeps the old list
    // rather than none.
    if (!platform::write_file_replacing(file, out)) return 75;
    // Files go only after the list is written, so a failure leaves a folder without a tab rather
    // than a tab without its folder.
    if (!delete_files || !found) return -1;
    // Only a package folder strictly inside MyLabs is ever deleted; a path from an
    // edited or foreign list must not reach anything else.
    const fs::path mylabs = fs::path(program_path()) / "MyLabs";
    std::string relative = platform::native_path(folder);
    // Refuses an empty or absolute path and ".." anywhere, even inside a name such as a..b, before
    // the path is joined to the data folder.
    const bool plain = !relative.empty() && relative.front() != '/' && relative.find("..") == std::string::npos;
    const auto target = plain ? platform::join_under(program_path(), relative) : std::nullopt;
    if (!target) {
        ErrorMaintenance::Log_Error("Remove INI", "Tab Removal", 75, "Files kept: IniPath \"" + folder + "\" is not a package folder");
        return -1;
    }
    if (!fs::exists(*target, error)) return -1;
    if (!platform::remove_tree_inside(mylabs, *target)) {
        ErrorMaintenance::Log_Error("Remove INI", "Tab Removal", 75, "Files kept: \"" + folder + "\" is not inside MyLabs");
        return 75;
    }
    return -1;
}

// ---- lab table ----

namespace {
// Shared by every KeyArray and not reset by KeyArrayInitialize, so keys from an earlier filling do
// not come up again below the top value.
int32_t key_counter = 0;
}

// Throws away the old rows and starts with two blank ones, so the first lab inserted afterwards
// has index 2.
void KeyArray::KeyArrayInitialize() { rows_.assign(2, Lab_Key_Record{}); }

std::string KeyArray::CreateNewKey() {
    if (key_counter < INT32_MAX) ++key_counter;
    return "K" + std::to_string(key_counter);
}

bool KeyArray::KeyArrayInsert(const std::string& key, const std::string& topology, const std::string& loading_set,
                              const std::string& grading_set, const std::string& document,
                              const std::string& description, const std::string& picture,
                              const std::string& document_page) {
    // The braces follow the field order of Lab_Key_Record, not the parameter order: description is
    // second here but sixth among the parameters. Swapped strings would still compile, so check
    // both when adding a field.
    rows_.push_back({key, description, topology, loading_set, grading_set, document, document_page, picture});
    return true;
}

int32_t KeyArray::KeyArraySearch(const std::string& key) const {
    for (size_t n = 0; n < rows_.size(); ++n) {
        if (rows_[n].key == key) return static_cast<int32_t>(n);
    }
    return -1;
}

// ---- gradable-lab list ----

std::vector<std::string> read_grademe_lines(const std::string& file) {
    // CR, LF and CR LF each end a line, so the mixed line ends of write_lines are read back
    // correctly. A file that cannot be read gives the same empty result as an empty file.
    std::vector<std::string> lines;
    const auto bytes = platform::read_whole_file(file);
    if (!bytes) return lines;
    std::string line;
    for (size_t n = 0; n < bytes->size(); ++n) {
        const char c = (*bytes)[n];
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
            if (n + 1 < bytes->size() && (*bytes)[n + 1] == '\n') ++n;
        } else if (c == '\n') {
            // Files saved on this system end their lines with LF alone.
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Drops the last four characters, whatever they are, lowers the case and takes off a leading data
// folder: with /data/ the file /data/MyLabs/Ospf/Lab1.nwc becomes mylabs/ospf/lab1. Names shorter
// than four characters give "".
std::string grading_set_of(const std::string& nwc_file) {
    std::string set = text::lcase(nwc_file.size() >= 4 ? nwc_file.substr(0, nwc_file.size() - 4) : std::string());
    const std::string p = text::lcase(program_path());
    if (set.rfind(p, 0) == 0) set.erase(0, p.size());
    return set;
}

bool Find_GradeMe_Line(const std::string& file, const std::string& text) {
    const std::string wanted = text::trim_blanks(text);
    for (const auto& line : read_grademe_lines(file)) {
        if (text::trim_blanks(line) == wanted) return true;
    }
    return false;
}

// Drops blank space at both ends of the file but leaves blank lines inside it. Afterwards the text
// ends in exactly one CR LF, which the appending in Write_GradeMe_Entry builds on.
void Tidy_GradeMe_File(const std::string& file) {
    std::string joined;
    for (const auto& line : read_grademe_lines(file)) joined += line + "\r";
    platform::write_file_replacing(file, Trim_Blanks(joined) + "\r\n");
}

// Puts one lab at the end of its tab's block, making the block if the header is new. An entry
// already there moves: writing x to a block of x, y gives y, x.
void Write_GradeMe_Entry(const std::string& tab_title, const std::string& lab_title, const std::string& grading_set) {
    const std::string file = grademe_file();
    std::error_code error;
    if (!fs::exists(file, error)) {
        warn("GradeMeLabs.txt not found.  Please re-install the application.");
        return;
    }
    const std::string header = "*** " + tab_title + " ***,blank";
    const std::string entry = text::trim_blanks(lab_title + "," + grading_set);
    Tidy_GradeMe_File(file);
    bool written;
    if (!Find_GradeMe_Line(file, header)) {
        std::string bytes = platform::read_whole_file(file).value_or("");
        // After the CR LF left by the tidying, the extra CR reads as a blank line, which separates
        // the new block from the one before.
        bytes += "\r" + text::trim_blanks(header) + "\r\n" + entry + "\r\n";
        written = platform::write_file_replacing(file, bytes);
    } else {
        std::vector<std::string> out;
        bool in_block = false;
        for (const auto& line : read_grademe_lines(file)) {
            if (in_block) {
                // The block ends at the next line with stars. Blank lines inside it were dropped,
                // so one is put back before that header.
                if (contains(line, "***")) {
                    out.push_back(entry);
                    out.push_back("");
                    out.push_back(line);
                    in_block = contains(line, header);
                } else if (!text::trim_blanks(line).empty() && text::trim_blanks(line) != entry) {
                    out.push_back(line);
                }
                continue;
            }
            out.push_back(line);
            in_block = contains(line, header);
        }
        if (in_block) out.push_back(entry);
        written = write_lines(file, out);
    }
    if (!written) {
        platform::message_boxes().show("Path/File access error", "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Write Entry", kGradingModule, 75, "Path/File access error");
    }
}

// Drops every block with this title, header and entries, up to the next starred line of another
// title. If the title is not listed, that is reported and the file left alone.
void Remove_GradeMe_Entries(const std::string& tab_title) {
    const std::string file = grademe_file();
    std::error_code error;
    if (!fs::exists(file, error)) {
        warn("GradMeLabs.txt not found.  Please re-install the application.");
        return;
    }
    const std::string header = "*** " + tab_title + " ***,blank";
    if (!Find_GradeMe_Line(file, header)) {
        platform::message_boxes().show(tab_title + " not found in grademelabs.txt", "", platform::MessageIcon::None,
                                       platform::MessageButtons::Ok);
        return;
    }
    std::vector<std::string> out{""};
    bool in_block = false;
    for (const auto& line : read_grademe_lines(file)) {
        if (contains(line, header)) {
            in_block = true;
            continue;
        }
        if (in_block && contains(line, "***")) in_block = false;
        if (!in_block) out.push_back(line);
    }
    write_lines(file, out);
}

namespace {

// One tab's block as the list should hold it.
struct GradeMe_Block {
    std::string header;                // "*** <title> ***,blank"
    std::vector<std::string> entries;  // "<lab>,<grading set>", trimmed, in the tab's order
};

// Reads the tab's gradable labs from its own INI; false (and said) when they cannot be read.
bool read_tab_block(const labpackage::classINI& list, const std::string& tab_name, GradeMe_Block& block) {
    std::error_code error;
    const std::string title = list.Read_INI(tab_name, "Title");
    const std::string ini_path = list.Read_INI(tab_name, "IniPath");
    std::string relative = ini_path;
    if (!relative.empty() && relative.back() != '/' && relative.back() != '\\') relative += '/';
    const fs::path tab_ini = resolve_ci(program_path(), relative + "LabSettings.ini");
    if (!fs::exists(tab_ini, error)) {
        std::string folder = relative.substr(0, relative.empty() ? 0 : relative.size() - 1);
        warn(File_Name_From_Path("/" + folder) + " LabSettings.ini Not Found.  Please re-install this lab package\rFile not found");
        ErrorMaintenance::Log_Error("Update Text", kGradingModule, 53, "File not found");
        return false;
    }
    labpackage::classINI tab;
    tab.Filename(tab_ini.string());
    // A count that is no 16-bit number names the tab, the section and the key.
    auto type_mismatch = [&](const std::string& where, const std::string& value) {
        warn("The gradable labs of the tab \"" + title + "\" cannot be read: " + where + "=" + value +
             " in " + tab_ini.string() + " is no number of labs.\rType mismatch");
        ErrorMaintenance::Log_Error("Update Text", kGradingModule, 13, "Type mismatch: " + where + "=" + value);
        return false;
    };
    const std::string sections_text = tab.Read_INI("General", "NumOfSections");
    const auto sections = text::to_i16(sections_text.empty() ? "0" : sections_text);
    if (!sections) return type_mismatch("[General] NumOfSections", sections_text);
    block.header = "*** " + title + " ***,blank";
    // Sections and labs count from 0, whereas the tabs in the list count from 1.
    for (int i = 0; i < *sections; ++i) {
        const std::string section = "Section" + std::to_string(i);
        const std::string entries_text = tab.Read_INI(section, "NumberOfEntries");
        const auto entries = text::to_i16(entries_text.empty() ? "0" : entries_text);
        if (!entries) return type_mismatch("[" + section + "] NumberOfEntries", entries_text);
        for (int j = 0; j < *entries; ++j) {
            const std::string nwc = tab.Read_INI(section, "NWCFile" + std::to_string(j));
            if (nwc.empty()) continue;
            block.entries.push_back(
                text::trim_blanks(tab.Read_INI(section, "Lab" + std::to_string(j)) + "," + grading_set_of(nwc)));
        }
    }
    return true;
}

// The list's lines as Tidy_GradeMe_File leaves them.
std::vector<std::string> tidy_lines(const std::vector<std::string>& lines) {
    // Joins and trims the lines as one text, so blank lines go at both ends but stay in the
    // middle: "", a, "", b, "" gives a, "", b.
    std::string joined;
    for (const auto& line : lines) joined += line + "\r";
    const std::string tidy = Trim_Blanks(joined);
    std::vector<std::string> out;
    if (tidy.empty()) return out;
    size_t from = 0;
    for (size_t at; (at = tidy.find('\r', from)) != std::string::npos; from = at + 1) {
        out.push_back(tidy.substr(from, at - from));
    }
    out.push_back(tidy.substr(from));
    return out;
}

// The block's entries as writing them one after another leaves them: each once,
// in the place of its last writing.
std::vector<std::string> last_of_each(const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    for (size_t n = 0; n < entries.size(); ++n) {
        // Keeps an entry only if no equal one follows: a, b, a gives b, a.
        if (std::find(entries.begin() + static_cast<std::ptrdiff_t>(n) + 1, entries.end(), entries[n]) == entries.end())
            out.push_back(entries[n]);
    }
    return out;
}

// Write_GradeMe_Entry for every entry of the block, on lines held in memory.
void add_block(std::vector<std::string>& lines, const GradeMe_Block& block) {
    if (block.entries.empty()) return;
    const std::vector<std::string> entries = last_of_each(block.entries);
    const std::string header = text::trim_blanks(block.header);
    const bool listed = std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return text::trim_blanks(line) == header; });
    if (!listed) {
        lines.push_back("");
        lines.push_back(header);
        lines.insert(lines.end(), entries.begin(), entries.end());
        return;
    }
    std::vector<std::string> out;
    bool in_block = false;
    // Old lines of the block stay in front and the new entries follow: a block of x, z given x, y
    // becomes z, x, y. As in Write_GradeMe_Entry, each block with this title receives them.
    for (const auto& line : lines) {
        if (in_block) {
            if (contains(line, "***")) {
                out.insert(out.end(), entries.begin(), entries.end());
                out.push_back("");
                out.push_back(line);
                in_block = contains(line, block.header);
                continue;
            }
            const std::string trimmed = text::trim_blanks(line);
            if (!trimmed.empty() && std::find(entries.begin(), entries.end(), trimmed) == entries.end()) out.push_back(line);
            continue;
        }
        out.push_back(line);
        in_block = contains(line, block.header);
    }
    if (in_block) out.insert(out.end(), entries.begin(), entries.end());
    lines = std::move(out);
}

bool tab_list_present(const std::string& list_file) {
    std::error_code error;
    if (fs::exists(list_file, error)) return true;
    warn("LabSettings.ini Not Found.  Please re-install the application\rFile not found");
    ErrorMaintenance::Log_Error("Update Text", kGradingModule, 53, "File not found");
    return false;
}

}  // namespace

// Merges all the tabs in memory and writes the list once. A tab that cannot be read has been
// reported by read_tab_block and is left out; the others still go in.
void Add_GradeMe_Tabs(const std::vector<std::string>& tab_names) {
    const std::string list_file = tab_list_file();
    if (tab_names.empty() || !tab_list_present(list_file)) return;
    labpackage::classINI list;
    list.Filename(list_file);
    std::vector<GradeMe_Block> blocks;
    for (const auto& name : tab_names) {
        GradeMe_Block block;
        if (read_tab_block(list, name, block)) blocks.push_back(std::move(block));
    }
    if (std::all_of(blocks.begin(), blocks.end(), [](const GradeMe_Block& b) { return b.entries.empty(); })) return;
    const std::string file = grademe_file();
    std::error_code error;
    if (!fs::exists(file, error)) {
        warn("GradeMeLabs.txt not found.  Please re-install the application.");
        return;
    }
    std::vector<std::string> lines = tidy_lines(read_grademe_lines(file));
    for (const auto& block : blocks) add_block(lines, block);
    // Tidied again because add_block starts a new block with a blank line, which would otherwise
    // open a list that was empty.
    if (!write_lines(file, tidy_lines(lines))) {
        platform::message_boxes().show("Path/File access error", "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Write Entry", kGradingModule, 75, "Path/File access error");
    }
}

// Unlike Add_GradeMe_Tabs, this drops labs the tab no longer has. If the tab's INI cannot be read,
// the list stays as it is.
void Replace_GradeMe_Tab(const std::string& tab_name) {
    const std::string list_file = tab_list_file();
    if (!tab_list_present(list_file)) return;
    labpackage::classINI list;
    list.Filename(list_file);
    GradeMe_Block block;
    if (!read_tab_block(list, tab_name, block)) return;
    const std::string file = grademe_file();
    std::error_code error;
    if (!fs::exists(file, error)) {
        warn("GradeMeLabs.txt not found.  Please re-install the application.");
        return;
    }
    // Every line the tab had goes, in whatever block of its title it stood; the
    // installed version's labs take the place of the first.
    const std::string header = text::trim_blanks(block.header);
    const std::vector<std::string> lines = tidy_lines(read_grademe_lines(file));
    std::vector<std::string> out;
    bool in_block = false, placed = false;
    const std::vector<std::string> entries = last_of_each(block.entries);
    for (const auto& line : lines) {
        if (in_block && !contains(line, "***")) continue;
        const bool ours = text::trim_blanks(line) == header;
        // The blank line before this header went with the dropped block, so it is put back unless
        // out is empty or already ends in one.
        if (in_block && !ours && !out.empty() && !text::trim_blanks(out.back()).empty()) out.push_back("");
        in_block = false;
        if (!ours) {
            out.push_back(line);
            continue;
        }
        in_block = true;
        // Further blocks of the title vanish, and a tab without labs loses its header too.
        if (placed || entries.empty()) continue;
        out.push_back(header);
        out.insert(out.end(), entries.begin(), entries.end());
        placed = true;
    }
    // A title new to the list goes to the end; with no entries add_block does nothing, and the tab
    // is simply gone from the list.
    if (!placed) add_block(out, block);
    const std::vector<std::string> tidy = tidy_lines(out);
    if (tidy == lines) return;
    if (!write_lines(file, tidy)) {
        platform::message_boxes().show("Path/File access error", "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Write Entry", kGradingModule, 75, "Path/File access error");
    }
}

void Update_GradeMe_Txt(const std::string& tab_name, const std::string& command) {
    const std::string list_file = tab_list_file();
    if (!tab_list_present(list_file)) return;
    labpackage::classINI list;
    list.Filename(list_file);
    const std::string verb = text::lcase(command);
    if (verb != "add" && verb != "delete") {
        warn("UpdateGradeMeTxt:  Invalid CmdStr");
        return;
    }
    // The title comes from the tab list, so the labs have to be removed here before
    // Remove_Tab_From_Ini takes the tab out.
    if (verb == "delete") {
        Remove_GradeMe_Entries(list.Read_INI(tab_name, "Title"));
        return;
    }
    Add_GradeMe_Tabs({tab_name});
}

}  // namespace drillbook
