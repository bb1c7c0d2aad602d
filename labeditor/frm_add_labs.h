#pragma once
// frmAddLabs without a window: Kitwright's editor of one tab of labs. It keeps
// the tree, the lab table labkeys and every control's state; the Qt view in ui/
// draws those states and forwards clicks and typing. Commands, modes, the package
// compile and the load for editing all live here.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "labeditor/file_dialogs.h"
#include "labeditor/lab_tree.h"
#include "package/lab_package.h"

namespace kitwright {

struct Lab_Record {
    std::string Key, Description, TopFile, LoadNWCFile, NWCFile, Link, LinkPage;
    int16_t OptFiles = 0;
    std::string Picture;
};

// What the wizard collects and hands to the editor.
struct Wizard_Lab {
    std::string TabTitle, SectionName, Lab, Link, TopFile, LoadNWCFile, NWCFile, Picture;
    int16_t OptFiles = 0;
    std::string Description;
};

struct Control_State {
    std::string caption;  // buttons, labels and frames
    std::string text;     // text boxes
    bool enabled = true, visible = true, locked = false, grey = false;
};

// What the logic asks of the windows; the defaults do nothing.
class Editor_View {
public:
    virtual ~Editor_View() = default;
    virtual void show_save_status() {}
    virtual void save_progress(int16_t /*percent*/) {}
    virtual void hide_save_status() {}
    virtual void show_load_progress() {}
    virtual void load_progress(int16_t /*percent*/) {}
    virtual void hide_load_progress() {}
    // The page chooser for a PDF document, shown beside the editor.
    virtual void open_page_chooser(const std::string& /*path*/) {}
    virtual void open_help(const std::string& /*path*/, const std::string& /*name*/) {}
    virtual void refresh() {}
};

// The roles of a lab's files and the extensions each takes.
enum class File_Role { Document, Topology, Set, Picture };
// The lab document pickers open showing every kind a lab document may be (the
// help names all three), each kind also to be chosen on its own.
inline constexpr char kLabDocumentFilter[] =
    "Lab Documents (*.doc *.pdf *.txt);;Word Document (*.doc);;Portable Document Format (*.pdf);;Text File (*.txt)";
// ".doc", ".pdf", ".txt" / ".top" / ".nwc" / ".bmp", ".jpg", ".gif" (any case); a
// picture also needs a recognised JPEG, GIF or BMP header.
bool file_fits_role(File_Role role, const std::string& path);
// "Please choose a <kind> file (<extensions>)."
std::string role_warning(File_Role role);
// Empty when path fits role; else the warning: role_warning, or for a picture file
// without a picture header "The image you have selected appears to be invalid."
std::string role_refusal(File_Role role, const std::string& path);

class frmAddLabs {
public:
    frmAddLabs(Editor_View& view, File_Dialogs& dialogs);

    // Opening and closing.
    void Form_Load();
    // True when the window may close (asks about pending changes).
    bool Form_QueryUnload();
    void Form_Unload();

    // Tree and table.
    void CreateNewTree(const std::string& folder);
    void Set_Form_Mode(const std::string& mode);
    void KeyArrayInitialize();
    bool KeyArrayInsert(const std::string& key, const std::string& topology, const std::string& loading,
                        const std::string& grading, const std::string& document, const std::string& description,
                        const std::string& picture, const std::string& page);
    bool KeyArrayUpdate(const std::string& key, const std::string& topology, const std::string& loading,
                        const std::string& grading, const std::string& document, const std::string& description,
                        const std::string& picture, const std::string& page);
    bool KeyArrayDelete(const std::string& key);
    int32_t KeyArraySearch(const std::string& key) const;
    std::string CreateNewKey();
    void SetPageNumber(const std::string& page);

    // Commands.
    void node_click(int index);
    void cmdAddLab_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdAddSection_Click();
    void cmdEditTab_Click();
    void cmdCancel_Click();
    void TabStrip1_Click(int index);
    void cmdBrowse_Click();
    void cmdBrowseTop_Click();
    void cmdBrowseLoadNwc_Click();
    void cmdBrowsenwc_Click();
    void cmdBrowsePicture_Click();
    // True when a package was written.
    bool cmdCreatePck_Click();
    void cmdLoadLabPck_Click();
    void lblHelp_Click();
    void LoadWizardLab(const Wizard_Lab& lab);

    void SaveIni();
    bool Write_Lab_Package(const std::string& target, const std::string& title);
    bool Load_Lab_Package(const std::string& path);

    // State for the view and the tests.
    Control_State& control(const std::string& name) { return controls_[name]; }
    const Control_State& control(const std::string& name) const;
    const std::string& default_button() const { return default_button_; }
    const std::string& focus() const { return focus_; }
    const std::string& caption() const { return caption_; }
    bool changes() const { return changes_; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool encoding() const { return encoding_; }
    const std::vector<Lab_Record>& labkeys() const { return labkeys_; }
    Lab_Tree& tree() { return tree_; }
    const Lab_Tree& tree() const { return tree_; }
    const std::string& pending_page() const { return pending_page_; }
    const std::string& ini_path() const { return ini_path_; }
    std::string working_folder() const;

private:
    enum class Picker { Document, Topology, Loading, Grading, Picture };
    void pick(Picker picker);
    void set_default(const std::string& button);
    void instructions(const std::string& text) { control("lblInstructions").caption = text; }
    void clear_pending();
    void warn(const std::string& text);
    void plain(const std::string& text);
    bool ask_to_save_changes();
    bool build_package(labpackage::Lab_Package& record);
    void remove_unused_working_folders();

    Editor_View& view_;
    File_Dialogs& dialogs_;
    std::map<std::string, Control_State> controls_;
    std::string default_button_, focus_;
    std::string caption_ = "Tesselt Kitwright", startup_caption_ = "Tesselt Kitwright";
    std::string ini_path_;
    Lab_Tree tree_;
    labpackage::Lab_Package record_;
    std::vector<Lab_Record> labkeys_;
    int32_t key_counter_ = 0;
    std::string pending_document_, pending_topology_, pending_grading_, pending_loading_, pending_picture_,
        pending_page_;
    bool changes_ = false, section_edit_ = false, enabled_ = true, encoding_ = false;
};

}  // namespace kitwright
