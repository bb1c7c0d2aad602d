#pragma once
// The catalogue's main window without a window: tabs from the tab list, the tree
// and lab table of the selected tab, the buttons' state, Load Lab, Add Tab,
// Delete Tab, the simulator's "qexit", the branding and the resize rules. The Qt
// view (labcatalogue/ui/) draws this state and forwards its events here.

#include <cstdint>
#include <string>
#include <vector>

#include "labcatalogue/catalogue_lists.h"
#include "labcatalogue/installer.h"
#include "platform/about_box.h"
#include "platform/message_box.h"

namespace drillbook {

inline constexpr char Dde_Application[] = "Tesselt Drillbook";
inline constexpr char Dde_Topic[] = "tessdrillbook";
// A later start's word: the running Drillbook comes forward.
inline constexpr char Activate_Command[] = "activate";
inline constexpr char Home_Page[] = "strovan_home.htm";
inline constexpr char Choose_Lab_Text[] = "Choose a lab first: click a lab in the list on the left.";
// Shown as v.1.00.0000 in the About box.
inline constexpr platform::About_Version Drillbook_Version{1, 0, 0};

// Section "General" of the program folder's drillbooksetup.ini.
struct Branding_Settings {
    std::string Caption, Logo, Icon, LabGraphic, GradeMeGraphic;
};
Branding_Settings read_branding(const std::string& program_folder);
// The program's title: the branding's caption, "Drillbook" without one. Message
// boxes that name no title of their own show it.
std::string program_title(const Branding_Settings& branding);

struct Tab_Entry {
    std::string name;     // "Tab<n>", its section in the tab list
    std::string caption;  // the tab's title
};

struct Tree_Node {
    std::string key, text, tag, parent;  // parent key, empty for the root
    bool expanded = false;
};

// Places in twips.
struct Layout {
    int width = 0, height = 0;          // the window's outer size
    int tree_left = 1710, tree_top = 680, tree_width = 2775, tree_height = 0;
    int tab_top = 0, tab_height = 0;
    int bar_left = 0, bar_width = 0;
    int button_left[6] = {};            // Delete Tab .. Exit
    int slider_left = 4485, slider_width = 50;
    int browser_left = 0, browser_width = 0;
    int frame_top = 0, frame_left = 0;
};

// What the logic asks of the view; the defaults do nothing (an offscreen run, a test).
class Form1_View : public Installer_View {
public:
    // False when the picture cannot be loaded.
    virtual bool set_logo(const std::string& /*file*/) { return true; }
    virtual bool set_icon(const std::string& /*file*/) { return true; }
    virtual void set_caption(const std::string& /*caption*/) {}
    virtual void refresh() {}
    virtual void close_window() {}
    virtual void navigate(const std::string& /*url*/) {}
    virtual void show_about() {}
    // The lab window for the selected lab, shown afresh; closed by a tree click.
    virtual void show_lab_window() {}
    virtual void close_lab_window() {}
    // The grader, loaded with that row of its list selected.
    virtual void show_grader(int /*row*/) {}
};

class Form1 {
public:
    explicit Form1(Form1_View& view) : view_(view) {}

    // The window's load: branding, packages, tabs, tree, home page, simulator search.
    void Form_Load(const std::string& program_folder);
    void Load_Branding_Setup(const std::string& program_folder);

    void LoadTabs();
    void select_tab(int index);
    void CreateNewTree(const std::string& folder);

    void tree_click(int node);
    void tree_key_down(int key_code);
    void tree_double_click(int node);
    // The row of the grader's list the selected lab grades by; -1 (logged) for none.
    int cmdGradeLab_Click();
    // Load Lab of the lab window enables grading.
    void lab_loaded() {
        grade_enabled_ = true;
        view_.refresh();
    }
    void cmdLoadLab_Click();
    void cmdAddTab_Click();
    void cmdDeleteTab_Click();
    void cmdQuit_Click() { view_.close_window(); }
    void maker_link();
    // True when the command closed the window.
    bool Form_LinkExecute(const std::string& command);
    // Before the window closes: the lab document pages close with it.
    void Form_QueryUnload();

    // The resize rules for an outer size (twips); snaps the size to the minimum.
    Layout Form_Resize(int width, int height, int border = 120, int caption = 400);
    // The splitter; positions in twips within the window's inner area.
    void slider_down(int x) { slider_grab_ = x; }
    void slider_move(int x, int inner_width);
    void slider_up(int inner_width);

    std::string caption() const { return caption_; }
    std::string about_caption() const { return "About " + caption_; }
    const std::vector<Tab_Entry>& tabs() const { return tabs_; }
    int selected_tab() const { return selected_tab_; }
    std::string title_label() const { return title_label_; }
    const std::vector<Tree_Node>& nodes() const { return nodes_; }
    int selected_node() const { return selected_node_; }
    bool load_enabled() const { return load_enabled_; }
    bool grade_enabled() const { return grade_enabled_; }
    const KeyArray& labkeys() const { return labkeys_; }
    const Branding_Settings& branding() const { return branding_; }
    // A branding picture's file: shipped pictures lie in the program folder.
    std::string branding_file(const std::string& name) const { return branding_folder_ + name; }
    const Layout& layout() const { return layout_; }
    std::string maker_site_name() const;
    std::string maker_address() const;

private:
    bool lab_selected() const;
    // A message titled with the program's caption.
    void say(const std::string& text, platform::MessageIcon icon) const;
    void add_node(const std::string& parent, const std::string& key, const std::string& text, const std::string& tag);

    Form1_View& view_;
    std::string program_folder_, branding_folder_, caption_ = "Drillbook", title_label_;
    Branding_Settings branding_;
    std::vector<Tab_Entry> tabs_;
    int selected_tab_ = -1;
    std::vector<Tree_Node> nodes_;
    int selected_node_ = -1;
    bool load_enabled_ = false, grade_enabled_ = false;
    KeyArray labkeys_;
    Layout layout_;
    int slider_grab_ = -1;
};

}  // namespace drillbook
