/*
 * Turns the tab list and the selected tab's LabSettings.ini into a tree of sections and labs, and
 * hands a chosen lab to the simulator or the grader. Form_Load applies the branding, then calls
 * LoadTabs, which checks the list, drops duplicate titles and goes on through select_tab to
 * CreateNewTree. The click handlers work on the state this leaves: tabs_ with selected_tab_,
 * nodes_ with selected_node_, and labkeys_, whose rows are found by a lab node's key. Adding or
 * deleting a tab runs LoadTabs again, so indexes kept from before are stale. Display goes through
 * view_, and positions are worked out in layout_.
 */
#include "labcatalogue/form1.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "labcatalogue/globals.h"
#include "labcatalogue/lab_grader.h"
#include "package/lab_ini.h"
#include "platform/desktop_opener.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace drillbook {

namespace fs = std::filesystem;

namespace {

constexpr char kLocation[] = "Form1";

// An empty folder stays empty: adding the slash would turn it into the root of the file system.
std::string with_slash(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

labpackage::classINI ini_at(const std::string& file) {
    labpackage::classINI ini;
    ini.Filename(file);
    return ini;
}

}  // namespace

Branding_Settings read_branding(const std::string& program_folder) {
    const auto ini = ini_at(with_slash(program_folder) + "drillbooksetup.ini");
    // The values fill Branding_Settings by position, so their order here must match the order of
    // its fields.
    return {ini.Read_INI("General", "Caption"), ini.Read_INI("General", "Logo"), ini.Read_INI("General", "Icon"),
            ini.Read_INI("General", "LabGraphic"), ini.Read_INI("General", "GradeMeGraphic")};
}

std::string program_title(const Branding_Settings& branding) {
    return branding.Caption.empty() ? "Drillbook" : branding.Caption;
}

// The caption is set before any picture is tried, so a failing logo still leaves the window
// titled.
void Form1::Load_Branding_Setup(const std::string& program_folder) {
    branding_ = read_branding(program_folder);
    branding_folder_ = with_slash(program_folder);
    caption_ = program_title(branding_);
    view_.set_caption(caption_);
    // A picture that fails ends the branding at that step.
    if (!branding_.Logo.empty() && !view_.set_logo(branding_file(branding_.Logo))) return;
    if (!branding_.Icon.empty()) view_.set_icon(branding_file(branding_.Icon));
}

void Form1::Form_Load(const std::string& program_folder) {
    Load_Branding_Setup(program_folder);
    // A failed package search is only reported; the tabs already in the list are still loaded
    // below.
    if (!Search_Lab_Packages(view_)) {
        platform::message_boxes().show("Could not load lab packages", "", platform::MessageIcon::None,
                                       platform::MessageButtons::Ok);
    }
    LoadTabs();
    // LoadTabs leaves the root node selected when it built a tree. Clicking it here puts the
    // buttons in the state that fits the root, which is no lab.
    if (!nodes_.empty()) tree_click(selected_node_);
    // Both sizes lie below the minimums in Form_Resize, so the first layout is worked out for
    // 12980 by 9100.
    Form_Resize(10630, 8800);
    program_folder_ = with_slash(program_folder);
    view_.navigate("file://" + program_folder_ + Home_Page);
    globals::find_simulator_window();
    view_.refresh();
}

// Rebuilds tabs_ from the tab list, mending the list on the way, then shows the first tab. A bad
// count returns before tabs_ is cleared, so tabs loaded earlier stay. A count of 0 is valid: it
// empties the tabs, the tree and the title label.
void Form1::LoadTabs() {
    const std::string list_file = tab_list_file();
    auto list = ini_at(list_file);
    const std::string count = list.Read_INI("General", "NumOfTabs");
    if (!text::is_numeric(count)) {
        platform::message_boxes().show("Error Loading Tabs", "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("LoadTabs - Main", kLocation, 13, "Type mismatch");
        return;
    }
    // The numeric check alone is not enough: "abc" is turned away above, while "40000" passes it
    // and is refused here because it is beyond 32767.
    const std::optional<int16_t> tab_count = Tab_Count(count);
    if (!tab_count) {
        const std::string why = Damaged_Tab_List_Text(list_file, count);
        platform::message_boxes().show(why, "", platform::MessageIcon::Error, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("LoadTabs - Main", kLocation, 6, "Overflow: " + why);
        return;
    }
    tabs_.clear();
    selected_tab_ = -1;
    std::vector<std::string> titles;
    std::string skipped;
    long long n = *tab_count;
    // A count above the sections the list holds is a damaged list: a missing
    // section is no tab (read as one, each would be an empty title repeated).
    // It is said once, the tabs held are loaded, and the list is written
    // with its true count, so the next start and the next install count right.
    std::vector<Listed_Tab> held;
    for (long long k = 1; k <= n; ++k) {
        const std::string name = "Tab" + std::to_string(k);
        if (!list.Has_Section(name)) continue;
        held.push_back({text::trim_blanks(list.Read_INI(name, "Title")), text::trim_blanks(list.Read_INI(name, "IniPath"))});
    }
    // With NumOfTabs 5 and only Tab1, Tab2 and Tab4 present, held has 3 entries. The list is then
    // written with the count 3, and the old Tab4 becomes Tab3.
    if (static_cast<long long>(held.size()) < n) {
        const std::string why = Short_Tab_List_Text(list_file, count, held.size());
        platform::message_boxes().show(why, "", platform::MessageIcon::Error, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("LoadTabs - Main", kLocation, 9, "Subscript out of range: " + why);
        if (!Write_Tab_List(list_file, held)) {
            ErrorMaintenance::Log_Error("LoadTabs - Main", kLocation, 75, "Path/File access error: " + list_file);
        }
        // The rewrite may have given sections new numbers, so the list is opened afresh before the
        // loop below asks for Tab1 to Tab n.
        list = ini_at(list_file);
        n = static_cast<long long>(held.size());
    }
    // A removed duplicate renumbers the later sections, so the section read next
    // keeps its number and the count shrinks.
    long long last = n;
    // With the titles A, A, B, removing Tab2 turns Tab3 into Tab2. k drops to 1 and last to 2, so
    // the next pass asks for Tab2 again and then the loop ends.
    for (long long k = 1; k <= last; ++k) {
        const std::string name = "Tab" + std::to_string(k);
        const std::string title = list.Read_INI(name, "Title");
        // Titles are compared exactly, so two that differ only in case both count as tabs.
        if (std::find(titles.begin(), titles.end(), title) != titles.end()) {
            skipped += "\n- " + title;
            // Only the list entry goes; false keeps the tab's files on disk. Unless the result is
            // -1 the sections are taken as not renumbered, so the loop steps past the duplicate,
            // which is still left out of tabs_.
            if (Remove_Tab_From_Ini(list_file, name, false) == -1) {
                --k;
                --last;
            }
            continue;
        }
        titles.push_back(title);
        // A removal shifts only the sections after it, so the section names already stored here
        // stay right.
        tabs_.push_back({name, title});
    }
    std::vector<std::string> names;
    for (const auto& tab : tabs_) names.push_back(tab.name);
    // This waits for the end of the loop, when the section numbers no longer change.
    Add_GradeMe_Tabs(names);
    if (!skipped.empty()) {
        platform::message_boxes().show(" The following Tabs were not loaded:\n" + skipped +
                                           "\n\nError:  Duplicate Tab names not allowed",
                                       "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
    if (!tabs_.empty()) select_tab(0);
    else {
        nodes_.clear();
        selected_node_ = -1;
        title_label_.clear();
    }
    view_.refresh();
}

// An index outside tabs_ leaves the current tab and tree as they are. IniPath is looked up in the
// list by section name, so tabs_ must still match the numbering in the file.
void Form1::select_tab(int index) {
    if (tabs_.empty() || index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selected_tab_ = index;
    const std::string ini_path = with_slash(ini_at(tab_list_file()).Read_INI(tabs_[index].name, "IniPath"));
    CreateNewTree(resolve_ci(program_path(), ini_path).string() + "/");
    title_label_ = tabs_[index].caption;
    view_.refresh();
}

// parent is the key of a node added earlier, empty for the root; a new node starts collapsed.
void Form1::add_node(const std::string& parent, const std::string& key, const std::string& text, const std::string& tag) {
    nodes_.push_back({key, text, tag, parent, false});
}

// Fills nodes_ in display order, root first and each section followed by its labs, and gives each
// lab node a row in labkeys_ under the same key. Both are cleared together so that nodes and rows
// belong to the same tree.
void Form1::CreateNewTree(const std::string& folder) {
    nodes_.clear();
    selected_node_ = -1;
    labkeys_.KeyArrayInitialize();
    std::string base = folder;
    if (base.empty()) {
        platform::message_boxes().show("CreateNewTree(): Invalid IniPath", "", platform::MessageIcon::Warning,
                                       platform::MessageButtons::Ok);
    } else {
        base = with_slash(base);
    }
    const auto ini = ini_at(base + "LabSettings.ini");
    add_node("", "ADD", ini.Read_INI("General", "TabTitle"), "");
    for (int i = 0; i < 32767; ++i) {
        const std::string section = "Section" + std::to_string(i);
        const std::string name = ini.Read_INI(section, "SectionName");
        // Sections are numbered from 0 without gaps: the first one lacking a name ends the tree,
        // and later ones are not read.
        if (name.empty()) break;
        // A section named "Basics" gets the key "OBASICS". The leading letter also keeps a section
        // key from ever equalling the root's "ADD".
        const std::string key = "O" + text::ucase(name);
        // Two sections equal in upper case would share one node key; the first keeps it.
        if (std::any_of(nodes_.begin(), nodes_.end(), [&](const Tree_Node& node) { return node.key == key; })) {
            ErrorMaintenance::Log_Error("CreateNewTree", kLocation, 35602, "Key is not unique in collection: " + name);
            // The labs of the repeated section are skipped along with it.
            continue;
        }
        add_node("ADD", key, name, "Section");
        const auto count = text::to_i16(ini.Read_INI(section, "NumberOfEntries"));
        // A count that is missing, not a number or below 1 gives a section without labs.
        const int labs = count && *count >= 1 ? *count : 0;
        for (int j = 0; j < labs; ++j) {
            const std::string n = std::to_string(j);
            // Entry fields carry the lab's number from 0 at their end: with NumberOfEntries 2 the
            // titles are Lab0 and Lab1, and the topology of the second is TopFile1.
            auto read = [&](const char* field) { return text::trim_blanks(ini.Read_INI(section, field + n)); };
            const std::string title = read("Lab");
            // An untitled entry is passed over without ending the section, so gaps in the
            // numbering are allowed here.
            if (title.empty()) continue;
            const std::string lab_key = KeyArray::CreateNewKey();
            add_node(key, lab_key, title, "Lab");
            // KeyArrayInsert takes the document before the description, unlike the order of fields
            // in Lab_Key_Record. All arguments are strings, so a swapped pair would compile
            // unnoticed.
            if (!labkeys_.KeyArrayInsert(lab_key, read("TopFile"), read("LoadNWCFile"), read("NWCFile"), read("Link"),
                                         read("Description"), read("Picture"), read("LinkPage"))) {
                platform::message_boxes().show("Could not add new data to labkeys array", "",
                                               platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            }
        }
    }
    // The root is added whatever the INI holds, so index 0 exists; index 1, if there is one, is
    // the first section.
    nodes_[0].expanded = true;
    if (nodes_.size() > 1) nodes_[1].expanded = true;
    selected_node_ = 0;
    // The lab the buttons were enabled for belongs to the tree that went.
    load_enabled_ = grade_enabled_ = false;
    view_.refresh();
}

// An index outside the tree keeps the old selection, yet the lab window is closed and the buttons
// are still set anew from the selected node. They are enabled only for a node tagged as a lab.
void Form1::tree_click(int node) {
    view_.close_lab_window();
    if (node >= 0 && node < static_cast<int>(nodes_.size())) selected_node_ = node;
    const bool lab = selected_node_ >= 0 && text::lcase(nodes_[static_cast<size_t>(selected_node_)].tag) == "lab";
    load_enabled_ = grade_enabled_ = lab;
    view_.refresh();
}

void Form1::tree_key_down(int key_code) {
    if (key_code == 13 || key_code == 39) tree_click(selected_node_);
}

// On the root or a section this only moves the selection; a lab also has its window closed and
// shown again.
void Form1::tree_double_click(int node) {
    if (node < 0 || node >= static_cast<int>(nodes_.size())) return;
    selected_node_ = node;
    if (text::lcase(nodes_[static_cast<size_t>(node)].tag) != "lab") return;
    view_.close_lab_window();
    view_.show_lab_window();
}

bool Form1::lab_selected() const {
    return selected_node_ >= 0 && selected_node_ < static_cast<int>(nodes_.size()) &&
           text::lcase(nodes_[static_cast<size_t>(selected_node_)].tag) == "lab";
}

void Form1::say(const std::string& text, platform::MessageIcon icon) const {
    platform::message_boxes().show(text, caption_, icon, platform::MessageButtons::Ok);
}

// Returns the row handed to the grader, or -1 when none was opened. The list is read at each
// click, so changes made to the file since the tree was built count. The row is looked up by tab
// caption and lab title, not by the node key.
int Form1::cmdGradeLab_Click() {
    if (!lab_selected() || selected_tab_ < 0) {
        say(Choose_Lab_Text, platform::MessageIcon::Information);
        return -1;
    }
    const auto rows = read_grade_list(grademe_file()).rows;
    const std::string& lab = nodes_[static_cast<size_t>(selected_node_)].text;
    const int row = grade_row_for(rows, tabs_[static_cast<size_t>(selected_tab_)].caption, lab);
    if (row < 0) {
        ErrorMaintenance::Log_Error("Grading", kLocation, 5, "No gradable lab titled " + lab);
        say("The lab \"" + lab + "\" has no grading set: it cannot be graded.", platform::MessageIcon::Information);
        return -1;
    }
    view_.show_grader(row);
    return row;
}

// The node key leads to the row in labkeys_, which holds the topology and loading set. load.ini is
// written before the simulator is offered for starting, so a failed write ends here and no start
// is offered.
void Form1::cmdLoadLab_Click() {
    if (!lab_selected()) {
        say(Choose_Lab_Text, platform::MessageIcon::Information);
        return;
    }
    const auto answer = platform::message_boxes().show("This will load the corresponding lab and Gridplan into the Simulator.",
                                                       "Load Gridplan", platform::MessageIcon::None,
                                                       platform::MessageButtons::OkCancel);
    if (answer != platform::MessageResult::Ok) return;
    const int32_t row = labkeys_.KeyArraySearch(nodes_[static_cast<size_t>(selected_node_)].key);
    if (row < 0) {
        ErrorMaintenance::Log_Error("Action - LoadLab", kLocation, 9, "Subscript out of range");
        return;
    }
    const auto& record = labkeys_.row(row);
    if (!write_load_ini(record.topology, record.loading_set)) {
        ErrorMaintenance::Log_Error("Action - LoadLab", kLocation, 75, "Path/File access error");
        say("The lab could not be handed to Strovan: " + program_path() + "load.ini cannot be written.",
            platform::MessageIcon::Warning);
        return;
    }
    globals::offer_simulator_start();
}

void Form1::cmdAddTab_Click() {
    // The progress window follows the package's decoding, once one was chosen:
    // shown over the Open dialog it would stand in the user's way.
    if (Add_New_Lab_Pack(view_)) LoadTabs();
}

void Form1::cmdDeleteTab_Click() {
    if (tabs_.empty() || selected_tab_ < 0) return;
    const Tab_Entry tab = tabs_[static_cast<size_t>(selected_tab_)];
    const auto answer = platform::message_boxes().show(
        "Are you sure you want to delete " + tab.caption + " and all of its related files?", "",
        platform::MessageIcon::None, platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) return;
    // tab.name is a section name such as Tab2. Removing that section renumbers the later ones,
    // after which Tab2 could mean the next tab, so the gradable-lab list is updated first.
    Update_GradeMe_Txt(tab.name, "Delete");
    Remove_Tab_From_Ini(tab_list_file(), tab.name, true);
    // LoadTabs may return early on a bad count, so the deleted tab's tree is cleared here and
    // cannot stay on show.
    nodes_.clear();
    selected_node_ = -1;
    LoadTabs();
}

std::string Form1::maker_site_name() const { return platform::GetSetting("tesselt", "Drillbook", "MakerSite", "Tesselt"); }

std::string Form1::maker_address() const {
    return platform::GetSetting("tesselt", "Drillbook", "MakerAddress", "https://www.tesselt.example/");
}

void Form1::maker_link() {
    // The address is read once, so the one named in the question is the one opened.
    const std::string address = maker_address();
    const auto answer = platform::message_boxes().show(
        "Would you like to visit the Tesselt website at " + address + "?", "Visit " + maker_site_name(),
        platform::MessageIcon::None, platform::MessageButtons::YesNo);
    if (answer == platform::MessageResult::Yes) platform::desktop_opener().open_web(address);
}

// True only for "qexit", in any case of letters, which closes the window. Any other command
// returns false, after a search for the simulator window if none was found yet.
bool Form1::Form_LinkExecute(const std::string& command) {
    if (text::lcase(command) == "qexit") {
        view_.close_window();
        return true;
    }
    if (!globals::simulator_window_found()) globals::find_simulator_window();
    return false;
}

void Form1::Form_QueryUnload() {
    globals::Close_Lab_Pdf_Windows(" ");
    globals::Close_Chapter_Window();
}

// Works out positions from the right and bottom edges inward. Sizes at or below the thresholds are
// replaced by a fixed minimum, so the layout can be larger than the size passed in. tree_width is
// read but not set, so a width chosen with the slider survives a resize.
Layout Form1::Form_Resize(int width, int height, int border, int caption) {
    Layout& l = layout_;
    if (height <= 9060) height = 9100;
    if (width <= 12900) width = 12980;
    l.width = width;
    l.height = height;
    const int inner_width = width - 2 * border, inner_height = height - caption - border;
    l.tree_top = 680;
    l.tree_left = 1710;
    l.tree_height = inner_height - l.tree_top;
    l.tab_top = 1130 + 25;
    const int frame_height = 685;
    l.frame_top = inner_height - frame_height;
    l.frame_left = (1665 - 1520) / 2;
    l.tab_height = l.frame_top - l.tab_top - 40;
    l.bar_left = l.tree_left;
    l.bar_width = inner_width - l.bar_left;
    int left = l.bar_width;
    // Buttons are placed from right to left, each 1095 wide with a gap of 125. With a bar_width of
    // 11270, button 5 starts at 10050 and button 0 at 3950.
    for (int b = 5; b >= 0; --b) {
        left -= 1095 + 125;
        l.button_left[b] = left;
    }
    l.slider_left = l.tree_left + l.tree_width;
    l.browser_left = l.slider_left + l.slider_width;
    l.browser_width = inner_width - l.browser_left;
    return l;
}

// x is measured from the slider's own left edge, hence the grab offset: a slider at 5000 grabbed
// at 30 with x at 130 moves to 5100. A negative slider_grab_ means no drag is under way. A move
// outside the limits is dropped, not clamped, so the slider stays at its last accepted place.
void Form1::slider_move(int x, int inner_width) {
    if (slider_grab_ < 0) return;
    const int left = layout_.slider_left + x - slider_grab_;
    if (left >= 1000 && left <= inner_width - 1000) layout_.slider_left = left;
}

// The tree and browser take their new widths only here, when the drag ends. A slider left at 5000
// gives a tree_width of 5000 - 1710 = 3290, from which Form_Resize later finds 5000 again.
void Form1::slider_up(int inner_width) {
    slider_grab_ = -1;
    layout_.tree_width = layout_.slider_left - layout_.tree_left;
    layout_.browser_left = layout_.slider_left + layout_.slider_width;
    layout_.browser_width = inner_width - layout_.browser_left;
}

}  // namespace drillbook
