/*
 * Runs the lab editor's main window as plain state: click handlers change a map of named control
 * states and then ask the view to redraw. A lab is held in two places, its title and position in
 * the tree and its files in labkeys_, joined by a key, so both must change together. Files picked
 * in the dialogs wait in pending fields until the lab is saved. Saving writes Kitwright.ini from
 * tree and table, collects the files in a package record and encodes it; loading unpacks a
 * package, puts its Kitwright.ini in place and rebuilds the tree from that.
 */
#include "labeditor/frm_add_labs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <system_error>

#include "labeditor/image_handler.h"
#include "package/lab_ini.h"
#include "package/package_walk.h"
#include "package/package_writer.h"
#include "labeditor/set_check.h"
#include "labeditor/startup.h"
#include "platform/error_maintenance.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace kitwright {

namespace {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

constexpr const char* kTitle = "Kitwright";
constexpr const char* kLocation = "frmAddLabs";

const char* const kAddLabText =
    "Please select a title for your lab and specify the location of the required files. "
    "  The required files include the lab document (.htm), topology file (.top), and network configuration (.nwc)."
    "  Click the Browse button next to each field to specify the file location.";
const char* const kEditLabText = "You may edit the Lab Name and each of the files associated with this lab";
const char* const kRootText = "Click Add Section to create a new section.";
const char* const kSectionText =
    "Click Edit Section to modify the current section title."
    "  Click Add Lab to create a new lab."
    "  Click Delete All to clear all labs and sections.";
const char* const kEmptySectionText =
    "Click Add Section to create a new section."
    "  Click Add Lab to create a new lab."
    "  Click Delete to deleted the selected section.  Click Delete All to clear all labs and sections.";
const char* const kLabText =
    "Click Add Section to create a new section."
    "  Click Edit to modify the selected lab.  Click Add Lab to create a new lab."
    "  Click Delete to delete the selected lab.  Click Delete All to clear all labs and sections.";
const char* const kWelcomeText =
    "Welcome to the Add Your Labs Menu.  To load an existing lab package, click the \"Load Lab Package\" button.  "
    "To create or edit a package, click the \"Add/Edit\" button.  To save the current package, click the "
    "\"Save Current Lab Package\" button.";
const char* const kSaveQuestion = "You made changes to the list, would you like to save this information?";

// Set_Form_Mode puts these five names in place of "@browse" in the mode table; node_click switches
// the same ones off.
const std::array<const char*, 5> kBrowseButtons{"cmdBrowse", "cmdBrowseTop", "cmdBrowsenwc", "cmdBrowseLoadNwc",
                                                "cmdBrowsePicture"};
// Stands behind "@labels" in the mode table. These labels show bare file names only; the full
// paths are in the pending fields and in labkeys_.
const std::array<const char*, 5> kFileLabels{"lblFile", "lblTopFile", "lblNwcFile", "lblLoadNWCFile",
                                             "lblPictureFile"};

// The position of a mode in this list is its column in kModeTable, so "Edit Lab" reads column 5 of
// every row. A mode that is added or moved here needs the same change in each row.
const std::array<const char*, 7> kModes{"Add Lab", "Save Lab", "Add Section", "Save Section",
                                        "Cancel",  "Edit Lab", "Save Edit Lab"};

// What each mode does to each control: ";"-separated steps, "" for no change.
// caption=X, on, off, default, nodefault, shown, hidden, locked, unlocked, grey,
// window (the editable colour), empty, focus, text=add / text=edit (instructions).
struct Mode_Row {
    // A control's name, or "@browse" or "@labels" for a whole list of controls.
    const char* control;
    std::array<const char*, 7> steps;
};
// Rows are applied from top to bottom, and a later row may follow up on an earlier one. In "Add
// Lab" the cmdAddLab row makes that button the default; the "nodefault" of cmdAddSection further
// down then changes nothing, because it clears the default only when it is its own.
const Mode_Row kModeTable[] = {
    {"cmdAddLab", {"caption=Save Lab;default", "caption=Add Lab;on;nodefault", "off", "off", "caption=Add Lab;off", "off", "on"}},
    {"cmdEdit", {"off", "", "off", "", "caption=Edit Lab", "caption=Save Lab", "caption=Edit Lab"}},
    {"cmdDelete", {"off", "", "off", "", "", "off", ""}},
    {"cmdDeleteAll", {"off", "on", "off", "on", "on", "off", "on"}},
    {"cmdCancel", {"shown", "hidden", "shown", "hidden", "hidden", "shown", "hidden"}},
    {"cmdCreatePck", {"off", "on", "", "", "on", "off", "on"}},
    {"cmdAddSection", {"off;nodefault", "on;default", "caption=Save Section;default", "caption=Edit Section;on;default",
                       "caption=Add Section;on;default", "off", ""}},
    {"cmdEditTab", {"", "on", "", "on", "on", "", "on"}},
    {"@browse", {"on", "off", "", "off", "", "on", "off"}},
    {"tvLabs", {"off", "on", "off", "on", "", "off", "on"}},
    {"txtSection", {"locked", "locked", "empty;unlocked;window;focus", "locked;grey", "empty;grey", "", "locked"}},
    {"txtLabname", {"empty;unlocked;window", "empty;locked;grey", "empty;unlocked", "empty;locked", "empty;grey",
                    "unlocked;window", "locked;grey"}},
    {"txtLabDescription", {"empty;unlocked;window", "locked;grey", "", "", "locked;grey", "unlocked;window", "locked;grey"}},
    {"@labels", {"empty;window", "empty;grey", "empty", "empty", "empty;grey", "window", "grey"}},
    {"lblInstructions", {"text=add", "", "", "", "", "text=edit", ""}},
};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for bytes above 127. Only the first byte is changed.
std::string first_upper(std::string title) {
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

// Gives 0 to 3, one for each of grading set, loading set and picture that is present; a lab with a
// picture and a grading set counts 2. The description is not counted.
int16_t count_optional(const Lab_Record& r) {
    return static_cast<int16_t>(!r.NWCFile.empty() + !r.LoadNWCFile.empty() + !r.Picture.empty());
}

// Works on the file name alone, so a dot in a folder name does not count, and takes the part from
// the last dot in lower case: "Notes.v2.PDF" gives ".pdf". A name without a dot gives an empty
// string, which fits no role.
std::string extension(const std::string& path) {
    const std::string name = labpackage::File_Name_From_Path(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : text::lcase(name.substr(dot));
}

// The one list of accepted endings: file_fits_role checks against it and role_warning prints it.
// Entries are lower case with their dot, the form extension() returns. The empty list at the end
// lets no file fit a value outside the enum.
std::vector<std::string> role_extensions(File_Role role) {
    switch (role) {
        case File_Role::Document: return {".doc", ".pdf", ".txt"};
        case File_Role::Topology: return {".top"};
        case File_Role::Set: return {".nwc"};
        case File_Role::Picture: return {".bmp", ".jpg", ".gif"};
    }
    return {};
}

fs::path native(const std::string& path) { return fs::path(platform::native_path(path)); }

// Reads the whole file and drops the content: a file that exists but cannot be read must fail
// before the package is built.
bool readable(const std::string& path) { return platform::read_whole_file(native(path)).has_value(); }

}  // namespace

// The ending decides for every role but the picture, which must also have a header that
// Get_Image_Info recognises. PNG is recognised but refused, so a PNG renamed to "plan.jpg" passes
// the first test and fails the last.
bool file_fits_role(File_Role role, const std::string& path) {
    const auto allowed = role_extensions(role);
    if (std::find(allowed.begin(), allowed.end(), extension(path)) == allowed.end()) return false;
    if (role != File_Role::Picture) return true;
    Image_Info info;
    return Get_Image_Info(path, info) && info.kind != "png";
}

// For a topology this gives "Please choose a topology file (.top)."; several endings are joined
// with commas. The map lookup throws for a role it lacks, so a new File_Role needs an entry here
// as well as in role_extensions.
std::string role_warning(File_Role role) {
    static const std::map<File_Role, std::string> kinds{{File_Role::Document, "document"},
                                                         {File_Role::Topology, "topology"},
                                                         {File_Role::Set, "configuration set"},
                                                         {File_Role::Picture, "picture"}};
    std::string list;
    for (const auto& ext : role_extensions(role)) list += (list.empty() ? "" : ", ") + ext;
    return "Please choose a " + kinds.at(role) + " file (" + list + ").";
}

// Returns an empty string when the file fits, otherwise the text to show. A PNG named "plan.jpg"
// has a readable header, so it gets the list of endings and not the invalid image text.
std::string role_refusal(File_Role role, const std::string& path) {
    if (file_fits_role(role, path)) return "";
    // A picture is judged by its header first: whatever its name (a metafile, a text),
    // a file without a picture header is an invalid image.
    Image_Info info;
    if (role == File_Role::Picture && !Get_Image_Info(path, info))
        return "The image you have selected appears to be invalid.";
    return role_warning(role);
}

frmAddLabs::frmAddLabs(Editor_View& view, File_Dialogs& dialogs) : view_(view), dialogs_(dialogs) {
    const std::pair<const char*, const char*> captions[] = {
        {"cmdAddLab", "Add Lab"}, {"cmdEdit", "Edit Lab"}, {"cmdDelete", "Delete Entry"}, {"cmdDeleteAll", "Delete All"},
        {"cmdCancel", "Cancel"}, {"cmdCreatePck", "Save Current Lab Package"},
        {"cmdLoadLabPck", "Load Existing Lab Package"}, {"chkWizStartup", "Show Wizard at Startup"},
        {"cmdEditTab", "Edit"}, {"cmdAddSection", "Add Section"}, {"lblIndex", "1"}, {"cmdBrowse", "Browse..."},
        {"cmdBrowseTop", "Browse..."}, {"cmdBrowsenwc", "Browse..."}, {"cmdBrowseLoadNwc", "Browse..."},
        {"cmdBrowsePicture", "Browse..."}, {"fraReqFiles", "Required Files"}, {"fraOptFiles", "Optional Files"},
        {"lblHelp", "Help"}};
    // Indexing controls_ creates the entry, so this loop and the two below also register the names
    // that have no caption at the start.
    for (const auto& [name, text] : captions) controls_[name].caption = text;
    for (const char* name : {"tvLabs", "txtTab", "txtSection", "txtLabname", "txtLabDescription", "lblInstructions"}) {
        controls_[name];
    }
    for (const char* name : kFileLabels) controls_[name];
    // The check box keeps its state as the text "0" or "1"; Form_Unload compares against "1" when
    // it stores the setting.
    controls_["chkWizStartup"].text = "0";
    controls_["cmdCancel"].visible = false;
    controls_["txtTab"].enabled = false;
    controls_["cmdAddSection"].enabled = false;
    controls_["txtLabDescription"].locked = true;
    // The first page of the tab strip is in front at the start; TabStrip1_Click swaps the two
    // frames.
    controls_["fraOptFiles"].visible = false;
}

// An unknown name gives one shared blank state, because a const lookup cannot add an entry to the
// map.
const Control_State& frmAddLabs::control(const std::string& name) const {
    static const Control_State none;
    const auto found = controls_.find(name);
    return found == controls_.end() ? none : found->second;
}

std::string frmAddLabs::working_folder() const { return (platform::suite_data_folder() / "KitwrightLabs").string(); }

void frmAddLabs::set_default(const std::string& button) { default_button_ = button; }

void frmAddLabs::warn(const std::string& text) {
    platform::message_boxes().show(text, kTitle, MessageIcon::Warning, MessageButtons::Ok);
}

void frmAddLabs::plain(const std::string& text) {
    platform::message_boxes().show(text, kTitle, MessageIcon::None, MessageButtons::Ok);
}

// Called when adding or editing a lab begins. Without it a file picked earlier and then cancelled
// would end up in the next lab saved.
void frmAddLabs::clear_pending() {
    pending_document_.clear(), pending_topology_.clear(), pending_grading_.clear();
    pending_loading_.clear(), pending_picture_.clear(), pending_page_.clear();
}

// ---- opening and closing -------------------------------------------------------

void frmAddLabs::Form_Load() {
    // The table must be reset before CreateNewTree, which appends one record for each lab it
    // reads.
    KeyArrayInitialize();
    // Kept as the base for later window titles, so a package name replaces the previous one and is
    // not appended to it.
    startup_caption_ = caption_;
    for (const char* name : {"txtTab", "txtLabDescription", "txtSection", "txtLabname"}) control(name).grey = true;
    CreateNewTree("");
    // Has to follow CreateNewTree, whose closing node_click on the root sets its own instructions.
    instructions(kWelcomeText);
    // No tab title yet: the button is still at "Edit", so this click opens the title field for
    // typing right away.
    if (control("txtTab").text.empty()) {
        control("cmdEditTab").enabled = true;
        cmdEditTab_Click();
    }
    control("cmdAddSection").enabled = false;
    // A count of 1 is the root alone, which leaves nothing to delete.
    if (tree_.count() <= 1) control("cmdDeleteAll").enabled = false;
    TabStrip1_Click(0);
    view_.refresh();
}

// True means the caller may go on. With Yes the answer is that of cmdCreatePck_Click, so a
// cancelled save dialog or a lab that fails its checks also stops the closing or loading. With No
// the changes are given up.
bool frmAddLabs::ask_to_save_changes() {
    if (!changes_) return true;
    const MessageResult answer =
        platform::message_boxes().show(kSaveQuestion, kTitle, MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageResult::Cancel) return false;
    if (answer == MessageResult::Yes) return cmdCreatePck_Click();
    return true;
}

// While a package is being encoded the window refuses to close without asking anything; the encode
// lets window events run, so a close request can arrive in the middle of it.
bool frmAddLabs::Form_QueryUnload() { return !encoding_ && ask_to_save_changes(); }

void frmAddLabs::Form_Unload() {
    Save_Wizard_Setting(control("chkWizStartup").text == "1" ? 1 : 0);
    remove_unused_working_folders();
}

// The working folder keeps what Kitwright.ini still points into, so a saved tab
// whose files came from a loaded package can be compiled again at the next start.
void frmAddLabs::remove_unused_working_folders() {
    // Goes by Kitwright.ini on disk and not by the open tree, so labs added since the last save do
    // not count as use.
    const fs::path work = working_folder();
    std::error_code error;
    if (!fs::is_directory(work, error)) return;
    std::vector<std::string> used;
    labpackage::classINI ini;
    ini.Filename((platform::suite_data_folder() / "Kitwright.ini").string());
    for (int i = 0; i < 32767; ++i) {
        const std::string section = "Section" + std::to_string(i);
        // Sections are numbered without gaps, so the first one without a name ends the list.
        if (ini.Read_INI(section, "SectionName").empty()) break;
        // The clamp comes before the cast to int, so a damaged count cannot overflow it: "-3"
        // becomes 0 and "99999" becomes 32767.
        const int labs = static_cast<int>(std::clamp(text::val(ini.Read_INI(section, "NumberOfEntries")), 0.0, 32767.0));
        for (int j = 0; j < labs; ++j) {
            for (const char* key : {"Link", "TopFile", "Picture", "NWCFile", "LoadNWCFile"}) {
                used.push_back(platform::native_path(ini.Read_INI(section, key + std::to_string(j))));
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(work, error)) {
        // The slash at the end keeps similar names apart: a file in "Lab10/" must not keep the
        // folder "Lab1", and ".../Lab1/" is no prefix of ".../Lab10/a.pdf".
        const std::string folder = entry.path().string() + "/";
        const bool kept = std::any_of(used.begin(), used.end(),
                                      [&folder](const std::string& path) { return path.rfind(folder, 0) == 0; });
        // Only entries that no stored path begins with are removed.
        if (!kept) Delete_Lab_Folder(entry.path().string());
    }
}

// ---- tree and table ------------------------------------------------------------

void frmAddLabs::CreateNewTree(const std::string& folder) {
    // Only the tree is emptied. KeyArrayInitialize does that for the table; records left in it
    // cannot be mistaken for new ones, because CreateNewKey keeps counting up. An empty folder
    // argument means the suite's data folder.
    tree_.clear();
    std::string base = folder.empty() ? platform::suite_data_folder().string() : folder;
    if (base.back() != '/' && base.back() != '\\') base += "/";
    ini_path_ = base + "Kitwright.ini";
    labpackage::classINI ini;
    ini.Filename(ini_path_);
    control("txtTab").text = ini.Read_INI("General", "TabTitle");
    // The root hangs under parent 0 and has the fixed key "ADD", by which node_click knows it.
    const int root = tree_.add(0, "ADD", control("txtTab").text, "");
    for (int i = 0; i < 32767; ++i) {
        const std::string section = "Section" + std::to_string(i);
        const std::string name = ini.Read_INI(section, "SectionName");
        if (name.empty()) break;
        // A section's key is "O" and its title in upper case, so "Routing" and "ROUTING" share the
        // key "OROUTING" and cannot both be in the tree.
        const int section_node = tree_.add(root, "O" + text::ucase(name), name, "Section");
        // A count that is not a number is taken as 0 labs; a number is held between 0 and 32767
        // before the cast.
        const std::string entries = ini.Read_INI(section, "NumberOfEntries");
        const int count = text::is_numeric(entries)
                              ? static_cast<int>(std::clamp(text::val(entries), 0.0, 32767.0))
                              : 0;
        for (int j = 0; j < count; ++j) {
            // Reads one field of lab j by adding the number to the key: with j = 2, "TopFile"
            // becomes "TopFile2".
            auto read = [&](const char* key) { return text::trim_blanks(ini.Read_INI(section, key + std::to_string(j))); };
            const std::string title = read("Lab");
            // A section_node of 0 means the tree refused the section. Its labs are skipped because
            // parent 0 is where the root hangs.
            if (title.empty() || section_node == 0) continue;
            const std::string key = CreateNewKey();
            tree_.add(section_node, key, title, "Lab");
            // Eight strings in a row, so a swapped pair would still compile: after the key come
            // topology, loading set, grading set, document, description, picture and page.
            if (!KeyArrayInsert(key, read("TopFile"), read("LoadNWCFile"), read("NWCFile"), read("Link"),
                                read("Description"), read("Picture"), read("LinkPage"))) {
                warn("Could not add new data to labkeys array");
            }
        }
    }
    tree_.node(root).expanded = true;
    if (!tree_.node(root).children.empty()) tree_.node(tree_.node(root).children.front()).expanded = true;
    // All four go off first; the node_click on the root below switches cmdAddSection on again if
    // the tab has a title.
    for (const char* name : {"cmdAddSection", "cmdAddLab", "cmdDelete", "cmdEdit"}) control(name).enabled = false;
    control("txtSection").grey = control("txtLabname").grey = true;
    tree_.select(root);
    node_click(root);
    set_default("cmdAddSection");
}

// Applies one column of kModeTable to the controls and redraws once at the end. An unknown mode
// changes nothing.
void frmAddLabs::Set_Form_Mode(const std::string& mode) {
    const auto found = std::find(kModes.begin(), kModes.end(), mode);
    if (found == kModes.end()) return;
    const size_t m = static_cast<size_t>(found - kModes.begin());
    for (const Mode_Row& row : kModeTable) {
        std::vector<std::string> targets;
        if (std::string(row.control) == "@browse") targets.assign(kBrowseButtons.begin(), kBrowseButtons.end());
        else if (std::string(row.control) == "@labels") targets.assign(kFileLabels.begin(), kFileLabels.end());
        else targets.emplace_back(row.control);
        // Cuts the entry at each semicolon and runs the steps from left to right: "caption=Save
        // Lab;default" first renames the button, then makes it the default. An empty entry skips
        // the loop and leaves the control as it is.
        std::string steps = row.steps[m];
        while (!steps.empty()) {
            const size_t cut = steps.find(';');
            const std::string step = steps.substr(0, cut);
            steps = cut == std::string::npos ? "" : steps.substr(cut + 1);
            // Each step reaches all its targets before the next one starts.
            for (const std::string& name : targets) {
                Control_State& c = control(name);
                // A step that matches none of these words is passed over silently. "empty" clears
                // the text, and for names beginning with "lbl" the caption too, since labels show
                // their content there; buttons keep theirs.
                if (step.rfind("caption=", 0) == 0) c.caption = step.substr(8);
                else if (step == "on") c.enabled = true;
                else if (step == "off") c.enabled = false;
                else if (step == "default") set_default(name);
                else if (step == "nodefault" && default_button_ == name) default_button_.clear();
                else if (step == "shown") c.visible = true;
                else if (step == "hidden") c.visible = false;
                else if (step == "locked") c.locked = true;
                else if (step == "unlocked") c.locked = false;
                else if (step == "grey") c.grey = true;
                else if (step == "window") c.grey = false;
                else if (step == "empty") c.text.clear(), c.caption = name.rfind("lbl", 0) == 0 ? "" : c.caption;
                else if (step == "focus") focus_ = name;
                else if (step == "text=add") c.caption = kAddLabText;
                else if (step == "text=edit") c.caption = kEditLabText;
            }
        }
    }
    view_.refresh();
}

// The table starts with two blank records, so the first lab lands at index 2. Lab keys begin with
// "K", so a search for one passes over the blanks.
void frmAddLabs::KeyArrayInitialize() { labkeys_.assign(2, Lab_Record()); }

// Appends without looking for an equal key, so the key must be fresh from CreateNewKey;
// KeyArraySearch would find only the first of two.
bool frmAddLabs::KeyArrayInsert(const std::string& key, const std::string& topology, const std::string& loading,
                                const std::string& grading, const std::string& document,
                                const std::string& description, const std::string& picture, const std::string& page) {
    Lab_Record r;
    r.Key = key, r.Description = description, r.NWCFile = grading, r.Link = document;
    r.LoadNWCFile = loading, r.TopFile = topology, r.Picture = picture, r.LinkPage = page;
    // Derived from the three optional fields, so it is worked out after they are set, here and in
    // KeyArrayUpdate.
    r.OptFiles = count_optional(r);
    labkeys_.push_back(std::move(r));
    return true;
}

// An empty argument means "keep what is stored", so this method replaces fields but cannot clear
// one. An unknown key is logged and changes nothing.
bool frmAddLabs::KeyArrayUpdate(const std::string& key, const std::string& topology, const std::string& loading,
                                const std::string& grading, const std::string& document,
                                const std::string& description, const std::string& picture, const std::string& page) {
    const int32_t at = KeyArraySearch(key);
    if (at < 0) {
        ErrorMaintenance::Log_Error("Key Array Update", kLocation, 0, "Key not found: " + key);
        return false;
    }
    Lab_Record& r = labkeys_[static_cast<size_t>(at)];
    auto keep = [](std::string& field, const std::string& value) {
        if (!value.empty()) field = value;
    };
    keep(r.LinkPage, page), keep(r.Description, description), keep(r.NWCFile, grading), keep(r.Link, document);
    keep(r.LoadNWCFile, loading), keep(r.TopFile, topology), keep(r.Picture, picture);
    r.OptFiles = count_optional(r);
    return true;
}

bool frmAddLabs::KeyArrayDelete(const std::string& key) {
    const int32_t at = KeyArraySearch(key);
    if (at < 0) {
        ErrorMaintenance::Log_Error("Key Array Delete", kLocation, 0, "Key not found: " + key);
        return false;
    }
    // Later records move down by one, so an index from KeyArraySearch is stale after this. The
    // tree therefore refers to labs by key, not by position.
    labkeys_.erase(labkeys_.begin() + at);
    return true;
}

// Compares exactly, from the front, and gives -1 when the key is absent; callers must check that
// before they index the table.
int32_t frmAddLabs::KeyArraySearch(const std::string& key) const {
    for (size_t i = 0; i < labkeys_.size(); ++i) {
        if (labkeys_[i].Key == key) return static_cast<int32_t>(i);
    }
    return -1;
}

// "K" and a running number. Sections begin with "O" and the root is "ADD", so the three kinds of
// key cannot meet, and Delete All does not reset the counter.
std::string frmAddLabs::CreateNewKey() { return "K" + std::to_string(++key_counter_); }

// Text that is not a number leaves the pending page as it was; pick() has emptied it just before
// the chooser opens.
void frmAddLabs::SetPageNumber(const std::string& page) {
    const std::string trimmed = text::trim_blanks(text::lcase(page));
    if (text::is_numeric(trimmed)) pending_page_ = trimmed;
}

// ---- commands ------------------------------------------------------------------

void frmAddLabs::node_click(int index) {
    // Everything that belongs to one node is cleared and switched off first; the branches below
    // turn on only what suits the node clicked. A missing index leaves that blank state.
    for (const char* name : {"lblIndex"}) control(name).caption.clear();
    for (const char* name : {"txtSection", "txtLabname", "txtLabDescription"}) control(name).text.clear();
    for (const char* name : kFileLabels) control(name).caption.clear();
    control("txtSection").locked = control("txtLabname").locked = true;
    for (const char* name : kBrowseButtons) control(name).enabled = false;
    for (const char* name : {"cmdAddSection", "cmdAddLab", "cmdDelete", "cmdEdit"}) control(name).enabled = false;
    if (tree_.count() == 0 || !tree_.exists(index)) {
        view_.refresh();
        return;
    }
    const Tree_Node& n = tree_.node(index);
    const bool tab_titled = !control("txtTab").text.empty();
    // Picks out a lab: no children, not the root, and a key that does not follow from its title.
    // An empty section "Basics" has the key "OBASICS" and fails the last test, while a lab has a
    // key such as "K7". So a section's title and key must change together.
    if (n.children.empty() && n.key != "ADD" && n.key != "O" + text::ucase(n.text)) {
        // A lab shows the title of its section, which cmdAddLab_Click later uses to find the
        // section for another lab.
        control("txtSection").text = tree_.exists(n.parent) ? tree_.node(n.parent).text : "";
        control("txtLabname").text = n.text;
        const int32_t at = KeyArraySearch(n.key);
        if (at < 0) {
            warn("nodeclick:  Key not found in labkeys array");
        } else {
            const Lab_Record& r = labkeys_[static_cast<size_t>(at)];
            control("lblFile").caption = labpackage::File_Name_From_Path(r.Link);
            control("lblTopFile").caption = labpackage::File_Name_From_Path(r.TopFile);
            control("lblNwcFile").caption = labpackage::File_Name_From_Path(r.NWCFile);
            control("lblLoadNWCFile").caption = labpackage::File_Name_From_Path(r.LoadNWCFile);
            control("lblPictureFile").caption = labpackage::File_Name_From_Path(r.Picture);
            control("txtLabDescription").text = r.Description;
        }
        instructions(kLabText);
        control("cmdEdit").enabled = control("cmdDelete").enabled = control("cmdAddLab").enabled = true;
        // Sections can be added or renamed only once the tab has a title.
        control("cmdAddSection").enabled = tab_titled;
        control("cmdAddSection").caption = "Add Section";
    } else if (n.key != "ADD") {
        control("txtSection").text = n.text;
        tree_.node(index).expanded = true;
        control("cmdAddLab").enabled = true;
        control("cmdAddSection").caption = "Edit Section";
        control("cmdAddSection").enabled = tab_titled;
        instructions(kSectionText);
        // A section can be deleted only when it is empty; removing one with labs would leave their
        // records behind in the table.
        if (n.children.empty()) {
            control("cmdDelete").enabled = true;
            instructions(kEmptySectionText);
        }
    } else {
        instructions(kRootText);
        control("cmdAddSection").enabled = tab_titled;
        control("cmdAddSection").caption = "Add Section";
    }
    // The node's index is kept as the label's text; cmdEdit_Click and cmdAddSection_Click turn it
    // back into a number to know which node is being edited.
    control("lblIndex").caption = std::to_string(index);
    view_.refresh();
}

// One button does two jobs, told apart by its caption: "Add Lab" opens the fields, and the mode
// change renames it so that the next click saves.
void frmAddLabs::cmdAddLab_Click() {
    if (control("cmdAddLab").caption == "Add Lab") {
        Set_Form_Mode("Add Lab");
        clear_pending();
        return;
    }
    const std::string title = text::trim_blanks(control("txtLabname").text);
    // Title, document and topology are required; sets, picture and description may be missing.
    if (title.empty() || pending_document_.empty() || text::trim_blanks(pending_topology_).empty()) {
        warn("One or more required fields have not been filled out");
        focus_ = title.empty() ? "txtLabname" : "cmdBrowse";
        return;
    }
    // Finds the section through the title on display: "Basics" is looked up as "OBASICS". If it is
    // not there, the 0 is caught below and no node is added, because parent 0 belongs to the root.
    const int section = tree_.find("O" + text::ucase(text::trim_blanks(control("txtSection").text)));
    const std::string key = CreateNewKey();
    const int node = section == 0 ? 0 : tree_.add(section, key, first_upper(title), "Lab");
    if (node == 0) {
        plain("Element not found");
        focus_ = "txtLabname";
        ErrorMaintenance::Log_Error("Add Lab - Click", kLocation, 35601, "Element not found");
        return;
    }
    if (!KeyArrayInsert(key, text::trim_blanks(pending_topology_), text::trim_blanks(pending_loading_),
                        text::trim_blanks(pending_grading_), text::trim_blanks(pending_document_),
                        control("txtLabDescription").text, text::trim_blanks(pending_picture_),
                        text::trim_blanks(pending_page_))) {
        warn("Could not add new data to labkeys array");
        return;
    }
    changes_ = true;
    // The mode comes first, as it empties the name and file labels; node_click then fills them
    // with the saved lab and sets the buttons for it.
    Set_Form_Mode("Save Lab");
    tree_.select(node);
    node_click(node);
}

// Works in two phases by caption like cmdAddLab_Click: "Edit Lab" unlocks the fields, the next
// click stores them.
void frmAddLabs::cmdEdit_Click() {
    if (control("cmdEdit").caption == "Edit Lab") {
        Set_Form_Mode("Edit Lab");
        instructions(kAddLabText);
        clear_pending();
        view_.refresh();
        return;
    }
    const std::string title = text::trim_blanks(control("txtLabname").text);
    const int index = static_cast<int>(text::val(control("lblIndex").caption));
    // The tree is asked first, since a stale or blank lblIndex (0) has no node to take a key from.
    const int32_t at = tree_.exists(index) ? KeyArraySearch(tree_.node(index).key) : -1;
    if (at < 0) {
        warn("cmdedit: Key not found in labkeys array");
        return;
    }
    const Lab_Record& r = labkeys_[static_cast<size_t>(at)];
    // A file picked during this edit wins; otherwise the stored one stays. Picking only a new
    // topology thus keeps document, sets and picture.
    auto or_stored = [](const std::string& pending, const std::string& stored) {
        return text::trim_blanks(pending).empty() ? stored : text::trim_blanks(pending);
    };
    // These are copies, not references into the record, so they stay as they are while
    // KeyArrayUpdate writes to that same record.
    const std::string document = or_stored(pending_document_, r.Link);
    const std::string topology = or_stored(pending_topology_, r.TopFile);
    const std::string grading = or_stored(pending_grading_, r.NWCFile);
    const std::string loading = or_stored(pending_loading_, r.LoadNWCFile);
    const std::string picture = or_stored(pending_picture_, r.Picture);
    const std::string page = or_stored(pending_page_, r.LinkPage);
    const std::string shown = text::trim_blanks(control("lblFile").caption);
    // The name on the label must also occur in the document's path, ignoring case: "Intro.pdf"
    // matches "/labs/intro.pdf". An empty label counts as no document, even if one is stored.
    if (topology.empty() || shown.empty() || text::lcase(document).find(text::lcase(shown)) == std::string::npos ||
        title.empty() || document.empty()) {
        warn("One or more required fields have not been filled out");
        focus_ = title.empty() ? "txtLabname" : "cmdBrowse";
        return;
    }
    const std::string key = tree_.node(index).key;
    // Only the text changes. A lab's key does not depend on its title, unlike a section's, so two
    // labs may have the same name.
    tree_.node(index).text = first_upper(title);
    if (KeyArrayUpdate(key, topology, loading, grading, document, control("txtLabDescription").text, picture, page)) {
        changes_ = true;
        tree_.select(index);
    } else {
        warn("cmdedit:  keylabs not updated");
    }
    node_click(tree_.selected());
    // This mode locks and greys the fields but empties none, so it can follow node_click without
    // wiping what that has just shown.
    Set_Form_Mode("Save Edit Lab");
    instructions(kLabText);
    view_.refresh();
}

void frmAddLabs::cmdDelete_Click() {
    if (platform::message_boxes().show("Are you sure you want to delete the selected item?", kTitle,
                                       MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes) {
        return;
    }
    const int index = tree_.selected();
    // The root cannot be deleted one by one; cmdDeleteAll_Click replaces it.
    if (!tree_.exists(index) || index == tree_.root()) {
        ErrorMaintenance::Log_Error("Delete Lab - Click", kLocation, 35601, "Element not found");
        return;
    }
    // The record goes before the node, because the key is read from the node. A section has no
    // record and skips this.
    if (text::lcase(tree_.node(index).tag) == "lab" && !KeyArrayDelete(tree_.node(index).key)) {
        plain("Lab not deleted from Keylabs array");
    }
    tree_.remove(index);
    focus_ = "tvLabs";
    node_click(tree_.selected());
    changes_ = true;
}

void frmAddLabs::cmdDeleteAll_Click() {
    if (platform::message_boxes().show("Are you sure you want to delete all of the listed labs?", kTitle,
                                       MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes) {
        return;
    }
    tree_.clear();
    KeyArrayInitialize();
    control("txtTab").text.clear();
    control("txtSection").text.clear();
    control("cmdEditTab").enabled = true;
    // Tree and table start again with an untitled root, which the later steps need as the parent
    // for sections.
    tree_.select(tree_.add(0, "ADD", "", ""));
    control("cmdDeleteAll").enabled = false;
    control("cmdAddSection").enabled = false;
    // Everything listed is gone: closing must not pass that over silently.
    changes_ = true;
    // With the button at "Edit" this opens the emptied title for typing, as at a first start.
    cmdEditTab_Click();
}

void frmAddLabs::cmdAddSection_Click() {
    Control_State& button = control("cmdAddSection");
    if (button.caption == "Add Section" || button.caption == "Edit Section") {
        // Remembered before the mode change, which renames the button to "Save Section" and with
        // that loses whether this is a new section or an old one.
        section_edit_ = button.caption == "Edit Section";
        Set_Form_Mode("Add Section");
        return;
    }
    std::string title = text::trim_blanks(control("txtSection").text);
    if (title.empty()) {
        plain("Please provide an entry for the new section.");
        focus_ = "txtSection";
        return;
    }
    changes_ = true;
    title = first_upper(title);
    // Upper case makes the duplicate test ignore case: with "Basics" in the tree, "basics" gives
    // the same "OBASICS" and is refused.
    const std::string key = "O" + text::ucase(title);
    int node = 0;
    if (section_edit_) {
        node = static_cast<int>(text::val(control("lblIndex").caption));
        // The key is changed first, and the title only if that worked, so a refused new name
        // leaves the section as it was and node_click can still tell it from a lab.
        if (tree_.exists(node) && tree_.rekey(node, key)) {
            tree_.node(node).text = title;
            tree_.node(node).tag = "Section";
        } else {
            node = 0;
        }
    } else {
        node = tree_.add(tree_.root(), key, title, "Section");
    }
    if (node == 0) {
        // Both failures end up as node 0; finding the key in the tree shows that a section of that
        // name is the reason.
        if (tree_.find(key) != 0) warn("You may not have duplicate Section Titles");
        else plain("Element not found");
        ErrorMaintenance::Log_Error("Add Section - Click", kLocation, 35602, "Key is not unique in collection");
        return;
    }
    tree_.select(node);
    node_click(node);
    Set_Form_Mode("Save Section");
    // Two nodes are the root and one section without labs, so the editor goes straight on to the
    // first lab.
    if (tree_.count() == 2) cmdAddLab_Click();
}

void frmAddLabs::cmdEditTab_Click() {
    Control_State& button = control("cmdEditTab");
    Control_State& tab = control("txtTab");
    if (button.caption == "Edit") {
        button.caption = "Save";
        tab.enabled = true;
        tab.grey = false;
        set_default("cmdEditTab");
        view_.refresh();
        return;
    }
    // A blank title is refused and the button stays at "Save"; cmdCreatePck_Click will not compile
    // while it does.
    if (text::trim_blanks(tab.text).empty()) {
        warn("Please enter a title for the Tab");
        return;
    }
    // Longer titles are cut to 16 characters, the limit the help document names.
    tab.text = text::left_characters(tab.text, 16);
    button.caption = "Edit";
    tab.enabled = false;
    tab.grey = true;
    // No section is on display, so entering one is started at once as the next step.
    if (text::trim_blanks(control("txtSection").text).empty()) {
        control("cmdAddSection").enabled = true;
        cmdAddSection_Click();
    }
    const int root = tree_.root();
    if (root == 0) {
        tree_.add(0, "ADD", tab.text, "");
        changes_ = true;
    } else if (tree_.node(root).text != tab.text) {
        // Saving the same title again does not count as a change, so closing asks nothing because
        // of it.
        tree_.node(root).text = tab.text;
        changes_ = true;
    }
    view_.refresh();
}

void frmAddLabs::cmdCancel_Click() {
    Set_Form_Mode("Cancel");
    // The "Cancel" column leaves tvLabs alone, while adding or editing had switched the tree off;
    // without this line it would stay off.
    control("tvLabs").enabled = true;
    tree_.select(tree_.root());
    node_click(tree_.root());
}

// Page 0 shows the required files and page 1 the optional ones; other numbers leave the frames as
// they are.
void frmAddLabs::TabStrip1_Click(int index) {
    if (index != 0 && index != 1) {
        warn("Invalid Tab Selection " + std::to_string(index));
        return;
    }
    control("fraReqFiles").visible = index == 0;
    control("fraOptFiles").visible = index == 1;
    view_.refresh();
}

// ---- file pickers --------------------------------------------------------------

void frmAddLabs::cmdBrowse_Click() { pick(Picker::Document); }
void frmAddLabs::cmdBrowseTop_Click() { pick(Picker::Topology); }
void frmAddLabs::cmdBrowseLoadNwc_Click() { pick(Picker::Loading); }
void frmAddLabs::cmdBrowsenwc_Click() { pick(Picker::Grading); }
void frmAddLabs::cmdBrowsePicture_Click() { pick(Picker::Picture); }

// Shared by all five Browse buttons. A file that passes goes to its pending field and label, and
// the lab record changes only when the lab is saved. Every path, a cancel included, runs to the
// end, where the buttons come back on.
void frmAddLabs::pick(Picker picker) {
    const bool sets = picker == Picker::Loading || picker == Picker::Grading;
    std::vector<std::string> disabled{"cmdCancel", "cmdReturn"};
    if (!sets) disabled.emplace_back("cmdAddLab");
    for (const auto& name : disabled) control(name).enabled = false;

    std::string filter;
    switch (picker) {
        case Picker::Document:
            filter = kLabDocumentFilter;
            break;
        case Picker::Topology: filter = "Designer Files (*.top);;All Files (*.*)"; break;
        case Picker::Loading:
        case Picker::Grading: filter = "Network Config Files (*.nwc);;All Files (*.*)"; break;
        case Picker::Picture:
            // No metafile: the header check refuses every one.
            filter = "Bitmap (*.bmp);;JPEG (*.jpg);;GIF (*.gif)";
            break;
    }
    const std::string chosen = dialogs_.open_file("Browse", filter, platform::suite_data_folder().string() + "/");
    // Cuts the answer at the first NUL character, if it has one, then trims it.
    const std::string path = text::trim_blanks(chosen.substr(0, chosen.find('\0')));
    if (!path.empty()) {
        const std::string name = labpackage::File_Name_From_Path(path);
        switch (picker) {
            case Picker::Document:
                // Checked in spite of the dialog's filter, which a typed name can get round. A
                // refused document leaves the earlier choice in place.
                if (!file_fits_role(File_Role::Document, path)) {
                    warn(role_warning(File_Role::Document));
                    break;
                }
                control("lblFile").caption = name;
                pending_document_ = path;
                if (text::lcase(name).find(".pdf") != std::string::npos &&
                    platform::message_boxes().show("Do you wish a particular page opened with this document?",
                                                   "Question", MessageIcon::Question,
                                                   MessageButtons::YesNo) == MessageResult::Yes) {
                    // The old page belongs to an earlier document and must go before the chooser
                    // opens.
                    pending_page_.clear();
                    view_.open_page_chooser(path);
                }
                break;
            case Picker::Topology:
                if (!file_fits_role(File_Role::Topology, path)) {
                    warn(role_warning(File_Role::Topology));
                    break;
                }
                control("lblTopFile").caption = name;
                pending_topology_ = path;
                break;
            case Picker::Loading:
            case Picker::Grading: {
                std::string& pending = picker == Picker::Loading ? pending_loading_ : pending_grading_;
                Control_State& label = control(picker == Picker::Loading ? "lblLoadNWCFile" : "lblNwcFile");
                // Unlike the other pickers, a set that is refused or fails Verify_And_Collect_RTR
                // also drops the one chosen before, from both label and pending field.
                if (!file_fits_role(File_Role::Set, path)) {
                    warn(role_warning(File_Role::Set));
                    pending.clear(), label.caption.clear();
                } else if (Verify_And_Collect_RTR(path, "")) {
                    pending = path, label.caption = name;
                } else {
                    pending.clear(), label.caption.clear();
                }
                break;
            }
            case Picker::Picture: {
                const std::string refusal = role_refusal(File_Role::Picture, path);
                if (!refusal.empty()) {
                    warn(refusal);
                } else {
                    control("lblPictureFile").caption = name;
                    pending_picture_ = path;
                }
                break;
            }
        }
    }
    for (const auto& name : disabled) control(name).enabled = true;
    set_default("cmdAddLab");
    view_.refresh();
}

// ---- package compile -----------------------------------------------------------

bool frmAddLabs::cmdCreatePck_Click() {
    // The encode lets window events run; a second compile must not start meanwhile.
    if (encoding_) return false;
    // The root alone is not worth a package, and a title still being typed is not in the tree yet,
    // so these checks come before the dialog.
    if (tree_.count() <= 1) {
        warn("There are no Sections or Labs to save.");
        return false;
    }
    if (control("cmdEditTab").caption == "Save") {
        warn("Please save your Tab Title before continuing.");
        return false;
    }
    if (control("cmdAddSection").caption == "Save Section") {
        warn("Please save your Section Title before continuing.");
        return false;
    }
    std::string target = dialogs_.save_file("Save as...", "Lab Package (*.lab)",
                                            platform::suite_data_folder().string() + "/");
    if (target.empty()) return false;
    // "week1" becomes "week1.lab"; "week1.LAB" stays, because the ending is compared in lower
    // case; "week1.zip" becomes "week1.zip.lab".
    if (extension(target) != ".lab") target += ".lab";
    ini_path_ = (platform::suite_data_folder() / "Kitwright.ini").string();
    // Must run before build_package, which puts the file at ini_path_ into the record first.
    SaveIni();
    if (!build_package(record_)) {
        ErrorMaintenance::Log_Error("Save Lab Pack - Click", kLocation, 0, "");
        return false;
    }
    if (!Write_Lab_Package(target, labpackage::File_Name_From_Path(target))) return false;
    // Cleared only once the package is written, so after a failure closing still asks about the
    // changes.
    changes_ = false;
    return true;
}

bool frmAddLabs::build_package(labpackage::Lab_Package& record) {
    // Starts from an empty record, so what a failed attempt left behind is not carried over.
    labpackage::Clear_Package(record);
    labpackage::Add_File_To_Package(record, ini_path_, false);
    // Documents and pictures of one name share one file on the reader's side.
    std::map<std::string, std::string> shared;
    // Passes true to Add_File_To_Package when the name was added before. Two labs using
    // "/a/intro.pdf" add it with false, then true; "/b/intro.pdf" is refused because only one file
    // of that name can exist. Emplace does not invalidate a map's iterators, so found still tells
    // the state before it.
    auto add_shared = [&](const std::string& path) {
        const std::string name = labpackage::File_Name_From_Path(path);
        const auto found = shared.find(name);
        if (found != shared.end() && found->second != path) {
            warn(name + ": two different files of this name cannot go into one package.");
            return false;
        }
        shared.emplace(name, path);
        labpackage::Add_File_To_Package(record, path, found != shared.end());
        return true;
    };
    auto can_read = [this](const std::string& path) {
        if (readable(path)) return true;
        plain(path + ": the file could not be read.");
        return false;
    };
    auto fits = [this](File_Role role, const std::string& path) {
        const std::string refusal = role_refusal(role, path);
        if (refusal.empty()) return true;
        warn(refusal);
        return false;
    };
    const int root = tree_.root();
    // Sections and labs are visited in the same order as in SaveIni, so the files in the record
    // follow the numbering of the ini.
    for (int section : tree_.node(root).children) {
        for (int lab : tree_.node(section).children) {
            const int32_t at = KeyArraySearch(tree_.node(lab).key);
            if (at < 0) {
                plain("cmdcreatepck:  Could not find labkeys element");
                return false;
            }
            const Lab_Record& r = labkeys_[static_cast<size_t>(at)];
            const std::string grading = text::trim_blanks(r.NWCFile), loading = text::trim_blanks(r.LoadNWCFile);
            // The files are checked again although pick() did so: labs read from Kitwright.ini
            // never went through it, and files may have gone since.
            if (!fits(File_Role::Document, r.Link) || !fits(File_Role::Topology, r.TopFile)) return false;
            if (!r.Picture.empty() && !fits(File_Role::Picture, r.Picture)) return false;
            if (!grading.empty() && (!fits(File_Role::Set, grading) || !Verify_And_Collect_RTR(grading, ""))) return false;
            if (!loading.empty() && (!fits(File_Role::Set, loading) || !Verify_And_Collect_RTR(loading, ""))) return false;
            if (!can_read(r.Link) || !add_shared(r.Link)) return false;
            if (!can_read(r.TopFile)) return false;
            labpackage::Add_File_To_Package(record, r.TopFile, false);
            if (!r.Picture.empty() && !add_shared(r.Picture)) return false;
            if (!grading.empty()) {
                labpackage::Add_File_To_Package(record, grading, false);
                if (!Verify_And_Collect_RTR(grading, "collect", &record)) return false;
            }
            if (!loading.empty()) {
                // The path gets an extra "l" ("start.nwc" becomes "start.nwcl"), which in this
                // call marks the loading set apart from a grading set.
                labpackage::Add_File_To_Package(record, loading + "l", false);
                if (!Verify_And_Collect_RTR(loading, "collect", &record)) return false;
            }
        }
    }
    return true;
}

void frmAddLabs::SaveIni() {
    std::error_code error;
    // The old file goes first; otherwise sections and labs that have since been deleted would
    // remain among the new values. A tree without sections leaves no file at all.
    fs::remove(native(ini_path_), error);
    const int root = tree_.root();
    if (root == 0 || tree_.node(root).children.empty()) return;
    namespace ini = labpackage::modNewINI;
    ini::Set_Ini_Path(ini_path_);
    ini::Write_Ini_Value("General", "TabTitle", control("txtTab").text);
    int i = 0;
    for (int section : tree_.node(root).children) {
        // Numbers run from 0 without gaps, as CreateNewTree stops at the first missing section.
        // The second lab of the first section is stored under "Section0" as Lab1, Link1, TopFile1
        // and so on.
        const Tree_Node& s = tree_.node(section);
        const std::string name = "Section" + std::to_string(i);
        ini::Write_Ini_Value(name, "SectionName", s.text);
        ini::Write_Ini_Value(name, "NumberOfEntries", std::to_string(s.children.size()));
        int j = 0;
        for (int lab : s.children) {
            const std::string n = std::to_string(j);
            const int32_t at = KeyArraySearch(tree_.node(lab).key);
            Lab_Record r;
            // A lab without a record is still written, with empty fields, because NumberOfEntries
            // has already counted it.
            if (at < 0) warn("saveini:  Key not found in labkeys array");
            else r = labkeys_[static_cast<size_t>(at)];
            ini::Write_Ini_Value(name, "Lab" + n, tree_.node(lab).text);
            ini::Write_Ini_Value(name, "Link" + n, r.Link);
            ini::Write_Ini_Value(name, "LinkPage" + n, r.LinkPage);
            ini::Write_Ini_Value(name, "TopFile" + n, r.TopFile);
            ini::Write_Ini_Value(name, "Picture" + n, r.Picture);
            ini::Write_Ini_Value(name, "OptFiles" + n, at < 0 ? "" : std::to_string(r.OptFiles));
            ini::Write_Ini_Value(name, "NWCFile" + n, r.NWCFile);
            ini::Write_Ini_Value(name, "LoadNWCFile" + n, r.LoadNWCFile);
            ini::Write_Ini_Value(name, "Description" + n, r.Description);
            ++j;
        }
        ++i;
    }
    // The path set above is shared by all users of modNewINI, so it is cleared when the writing is
    // done.
    ini::Set_Ini_Path("");
}

bool frmAddLabs::Write_Lab_Package(const std::string& target, const std::string& title) {
    // Blocks a second compile, a load and the closing of the window while the progress callback
    // runs. It has to be reset on the failure path too, or the window could not be closed any
    // more.
    encoding_ = true;
    view_.show_save_status();
    try {
        labpackage::write_package_file(record_, platform::native_path(target),
                                       [this](int16_t percent) { view_.save_progress(percent); });
    } catch (const std::exception& failure) {
        encoding_ = false;
        view_.hide_save_status();
        // A codec error has its own number and description for the log; any other exception is
        // logged as 0 with its what() text.
        const auto* coded = dynamic_cast<const codec::Codec_Error*>(&failure);
        ErrorMaintenance::Log_Error("Saving", "Create Pack", coded ? coded->number : 0,
                                    coded ? coded->description : failure.what());
        platform::message_boxes().show(target + ": the lab package could not be saved.", kTitle,
                                       MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    encoding_ = false;
    view_.hide_save_status();
    caption_ = startup_caption_ + " - " + title;
    view_.refresh();
    return true;
}

// ---- package load, help, wizard hand-off ---------------------------------------

void frmAddLabs::cmdLoadLabPck_Click() {
    if (encoding_ || !ask_to_save_changes()) return;
    const std::string chosen = dialogs_.open_file("Open Lab Package...", "Lab Package (*.lab)",
                                                  platform::suite_data_folder().string() + "/");
    const std::string path = text::trim_blanks(chosen);
    if (!path.empty() && !Load_Lab_Package(path)) return;
    caption_ = startup_caption_ + " - " + labpackage::File_Name_From_Path(path);
    view_.refresh();
}

bool frmAddLabs::Load_Lab_Package(const std::string& path) {
    const std::string name = labpackage::File_Name_From_Path(path);
    std::string base = name;
    // Takes out each ".lab", so "basics.lab" gives "basics", the name of the folder the package is
    // unpacked into.
    for (size_t at; (at = base.find(".lab")) != std::string::npos;) base.erase(at, 4);
    // Named with what is wrong with it, as the catalogue names it.
    auto corrupt = [&name, this](int32_t number, const std::string& description) {
        platform::message_boxes().show(name + " is invalid or corrupt\r\n\r\n" + description, kTitle, MessageIcon::Error,
                                       MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Extract Pack", "Load Pack", number, description);
        return false;
    };
    // The name becomes one folder below the working folder. One that safe_component would alter is
    // refused, not adjusted.
    if (base.empty() || platform::safe_component(base) != base || !platform::is_bare_name(base)) {
        return corrupt(52, "Its name gives no folder name.");
    }
    labpackage::Lab_Package record;
    view_.show_load_progress();
    try {
        record = labpackage::read_package_file(platform::native_path(path),
                                               [this](int16_t percent) { view_.load_progress(percent); },
                                               codec::Decode_Flavour::Specific);
    } catch (const codec::Codec_Error& failure) {
        view_.hide_load_progress();
        // Number 9 is reported as an empty package, without the message about damage.
        if (failure.number == 9) {
            plain(name + ": .lab file is empty");
            return false;
        }
        return corrupt(failure.number, failure.description);
    }
    view_.hide_load_progress();

    const fs::path root = fs::path(working_folder()) / base;
    const auto walked = labpackage::walk_lab_package(record, root.string(), "Kitwright.ini");
    using Outcome = labpackage::Walk_Result::Outcome;
    switch (walked.outcome) {
        case Outcome::Done: break;
        case Outcome::Empty: plain(name + ": .lab file is empty"); return false;
        case Outcome::Not_Ini:
        case Outcome::Bad_Name:
        case Outcome::Bad_Counts:
        case Outcome::Refused: return corrupt(0, labpackage::damage_reason(walked));
        // A failed write is logged only; loading goes on with the files that did get out.
        case Outcome::Write_Failed:
            ErrorMaintenance::Log_Error("Extract Pack", "Load Pack", 75, "Path/File access error: " + walked.name);
            break;
    }
    const fs::path extracted = root / "Kitwright.ini";
    const fs::path target = platform::suite_data_folder() / "Kitwright.ini";
    std::error_code error;
    if (fs::is_regular_file(extracted, error)) {
        fs::remove(target, error);
        fs::rename(extracted, target, error);
        // A rename fails between file systems, for example; the copy then takes its place, and the
        // extracted file is removed as the rename would have done.
        if (error) {
            fs::copy_file(extracted, target, fs::copy_options::overwrite_existing, error);
            fs::remove(extracted, error);
        }
    }
    // Reads the tab back through the same path as at the start, now from the package's ini.
    CreateNewTree("");
    return true;
}

void frmAddLabs::lblHelp_Click() {
    const fs::path help = platform::program_folder() / "help.pdf";
    std::error_code error;
    // Without the help file next to the program the click does nothing.
    if (!fs::is_regular_file(help, error)) return;
    view_.open_help(help.string(), "Kitwright Help");
}

// Hands over the wizard's lab by writing it as a one-section, one-lab Kitwright.ini and reading
// that back, so it gets its key and record like any stored lab.
void frmAddLabs::LoadWizardLab(const Wizard_Lab& lab) {
    const fs::path path = platform::suite_data_folder() / "Kitwright.ini";
    std::error_code error;
    // Without this, a "Section1" of the previous tab would survive and be read along with the new
    // lab.
    fs::remove(path, error);
    labpackage::classINI ini;
    ini.Filename(path.string());
    ini.Write_INI("General", "TabTitle", lab.TabTitle);
    ini.Write_INI("Section0", "SectionName", lab.SectionName);
    ini.Write_INI("Section0", "NumberOfEntries", "1");
    ini.Write_INI("Section0", "Lab0", lab.Lab);
    ini.Write_INI("Section0", "Link0", lab.Link);
    ini.Write_INI("Section0", "TopFile0", lab.TopFile);
    ini.Write_INI("Section0", "Picture0", lab.Picture);
    ini.Write_INI("Section0", "OptFiles0", std::to_string(lab.OptFiles));
    ini.Write_INI("Section0", "NWCFile0", lab.NWCFile);
    ini.Write_INI("Section0", "LoadNWCFile0", lab.LoadNWCFile);
    ini.Write_INI("Section0", "Description0", lab.Description);
    // Emptied before CreateNewTree appends the wizard's lab, so no record of the previous tab
    // stays.
    KeyArrayInitialize();
    tree_.clear();
    CreateNewTree("");
    // The title field is still open, as Form_Load leaves it when there is no title; this click
    // saves the wizard's title and closes it.
    if (text::lcase(control("cmdEditTab").caption) != "edit") {
        control("txtTab").text = lab.TabTitle;
        cmdEditTab_Click();
    }
    view_.refresh();
}

}  // namespace kitwright
