/*
 * Runs the main window of the designer: its start-up, menus, canvas elements, layout, timer and
 * closing. Form_Load reads the command line, language and captions before it creates the canvas
 * elements and reads a topology into them. Afterwards run_menu is the way in for menu commands,
 * which pass work to the installed routine sets and hooks and then update the caption and the
 * view. A non-zero File_Mode in the design turns the window into a viewer without menus or
 * palette. The busy_ counter and the ended_ and unloaded_ flags keep commands from running inside
 * one another or after the end.
 */
#include "designer/window/main_window.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "designer/services/language_table.h"
#include "designer/services/wait_progress.h"
#include "designer/window/main_services.h"
#include "platform/error_maintenance.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace designer {

std::string Ui_Font_Name;
bool Ui_Font_Bold = false;
// Empty when the program folder is empty or already ends in a slash, otherwise "/", so folder and
// file name can simply be joined. Form_Load sets it.
std::string App_Path_Separator;
Link_Scheme_Colors_Record Link_Scheme_Colors;

namespace {

constexpr int subscript_out_of_range = 9;
constexpr int object_already_loaded = 360;
// These are highest indexes, not counts: with element 0 included, a device array runs from 0 to
// 200, the lines from 0 to 600 and the clouds from 0 to 10.
constexpr int device_arrays_last = 200;
constexpr int lines_last = 600;
constexpr int clouds_last = 10;
constexpr float tree_top = 360;

// Ties a menu entry's name to the number of its text in the language table and to the caption it
// keeps when that text is missing or empty.
struct Caption_Entry {
    const char* control;
    int text;
    const char* design_caption;
};

// The menus and their design captions; start-up replaces them from the language table.
const Caption_Entry caption_table[] = {
    {"mnuFile", 1, "&File"},
    {"mnuNew", 2, "&New"},
    {"mnuOpen", 3, "&Open"},
    {"mnuSave", 4, "&Save"},
    {"mnuPrint", 5, "&Print"},
    {"mnuExit", 6, "E&xit"},
    {"mnuHelp", 7, "&Help"},
    {"mnuAbout", 8, "About"},
    {"mnuHelpTopics", 9, "Help Topics"},
    {"mnuAdd", 10, "&Wizard"},
    {"mnuCwiz", 11, "Connection wizard"},
    {"mnuAdd1", 12, "Add device Wizard"},
    {"mnu_Legend", 220, "Legend"},
    {"mnu_Manual", 221, "Users Manual"},
    {"mnuFile_LoadStrovan", 269, "&Load Gridplan into Tesselt Strovan"},
    {"mnuSaveAs", 276, "Save &As"},
    {"PopupDelete", 13, "Delete Device"},
    {"Rename", 14, "Rename"},
    {"RemoveAll", 15, "Remove All Connections"},
    {"mnu_removeconnection", 16, "Remove Connection to:"},
    {"popup_remo_fr", 31, "Remove Device From Frame Rely Connection"},
    {"ConfigIsdn", 32, "Configure ISDN Connections"},
    {"mnu_frame_params", 251, "Set Frame Relay Parameters"},
    {"mnu_cancel", 252, "Cancel"},
    {"popup2_config", 57, "Configure"},
    {"popup2_cancel", 58, "Cancel"},
};

// Gives an empty string for names outside the table, such as separators and recent file entries;
// design_menus sets the remaining captions itself.
const char* design_caption(const std::string& control) {
    for (const Caption_Entry& entry : caption_table)
        if (control == entry.control) return entry.design_caption;
    return "";
}

// Builds all menus as one flat list in which Parent names the owning entry and is empty at the top
// level. Entries of one parent appear in the order they are added here, since entries() reads the
// list from front to back.
std::vector<Menu_Item> design_menus() {
    std::vector<Menu_Item> menus;
    auto add = [&](const std::string& name, const std::string& parent, bool visible = true) {
        Menu_Item item;
        item.Name = name;
        item.Parent = parent;
        item.Caption = design_caption(name);
        item.Visible = visible;
        menus.push_back(item);
    };
    auto separator = [&](const std::string& name, const std::string& parent, bool visible = true) {
        add(name, parent, visible);
        menus.back().Separator = true;
    };
    add("mnuFile", "");
    add("mnuNew", "mnuFile");
    add("mnuOpen", "mnuFile");
    add("mnuSave", "mnuFile");
    add("mnuSaveAs", "mnuFile");
    separator("mnu_Line_preload", "mnuFile");
    add("mnuFile_LoadStrovan", "mnuFile");
    separator("mnu_Line_preprint", "mnuFile");
    add("mnuPrint", "mnuFile");
    separator("mnu_Line_premru", "mnuFile");
    // Hidden until show_recent_files fills them. It finds them by these names, so the number of
    // entries has to agree with Recent_Files_Shown.
    for (int i = 0; i <= 4; ++i) add("mnu_MRU" + std::to_string(i), "mnuFile", false);
    separator("mnu_Line_postmru", "mnuFile", false);
    add("mnuExit", "mnuFile");
    add("mnuAdd", "");
    add("mnuCwiz", "mnuAdd");
    add("mnuAdd1", "mnuAdd");
    add("mnuHelp", "");
    add("mnuHelpTopics", "mnuHelp");
    add("mnu_Legend", "mnuHelp");
    add("mnu_Manual", "mnuHelp");
    separator("mnu_Line_preabout", "mnuHelp");
    add("mnuAbout", "mnuHelp");
    // Hidden in the design, and nothing shows them.
    add("mnuHelpPref", "mnuHelp", false);
    // This caption is not in the table. It is set on the entry just added, so the line must
    // directly follow its add call.
    menus.back().Caption = "Preferences";
    add("mnuTools", "", false);
    menus.back().Caption = "&Tools";
    add("mnuTools_Options", "mnuTools");
    menus.back().Caption = "&Options";
    // Popups: hidden in the menu bar, shown where they are asked for.
    add("popup", "", false);
    add("mnuPopAddConn", "popup");
    menus.back().Caption = "Add Connection to:";
    menus.back().Submenu = true;
    add("mnuPopAddConnDev(0)", "mnuPopAddConn");
    menus.back().Caption = "None";
    menus.back().Enabled = false;
    add("PopupDelete", "popup");
    // Created hidden, and nothing shows them.
    add("Rename", "popup", false);
    add("RemoveAll", "popup", false);
    add("mnu_removeconnection", "popup");
    menus.back().Submenu = true;
    add("popup_remo_fr", "popup", false);
    add("ConfigIsdn", "popup", false);
    add("popup2", "", false);
    add("popup2_config", "popup2");
    add("popup2_cancel", "popup2");
    add("mnu_popup3", "", false);
    add("mnu_frame_params", "mnu_popup3");
    add("mnu_cancel", "mnu_popup3");
    add("mnuPopup4", "", false);
    add("mnuPopup4_Print", "mnuPopup4");
    menus.back().Caption = "Print Gridplan";
    return menus;
}

// Size of a fresh element: device pictures are 480 by 480, clouds 1215 by 735 and name labels 1215
// by 255. Lines have no such control, and the callers leave them out.
Canvas_Control design_element(Canvas_Array array) {
    Canvas_Control control;
    switch (array) {
        case Canvas_Array::imgRouter1:
        case Canvas_Array::imgSwitch1:
        case Canvas_Array::imgPC1:
            control.Width = control.Height = 480;
            break;
        case Canvas_Array::imgFrame:
            control.Width = 1215;
            control.Height = 735;
            break;
        default:  // name labels
            control.Width = 1215;
            control.Height = 255;
            break;
    }
    return control;
}

bool exists_as_file(const std::filesystem::path& path) {
    // With an error code the check does not throw; a path that can't be examined counts as no
    // file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// A missing number is logged and gives an empty string, so callers can build messages without
// checking. A text that exists but is empty is not logged.
std::string language_text(int number) {
    if (const std::string* text = Language_Texts.find(number)) return *text;
    ErrorMaintenance::Log_Error("Loading", "Main Startup", subscript_out_of_range, "Subscript out of range");
    return {};
}

frmMain::frmMain(Design& design, Main_Services services) : design_(design), services_(std::move(services)) {
    Caption = Program_Title;
    Label1 = {true, 0, 0, 3255, 375, ""};
    TreeView1 = {true, 0, tree_top, 3255, 6015, ""};
    lblInfo = {true, 0, 6380, 3255, 375, ""};
    wbDeviceInfo = {true, 0, 6720, 3255, 1575, ""};
    sline1 = {true, 3275, 0, 3275, 8280, 2};
    sLine2 = {true, 3280, 0, 3280, 8280, 3};
    sLine3 = {true, 3275, 0, 11880, 0, 3};
    sline5 = {true, 11600, 0, 11600, 7300, 3};
    sline6 = {true, 3300, 7300, 11600, 7300, 3};
    Vscroll = {true, 11625, 0, 255, 7345, ""};
    Hscroll = {true, 3300, 7345, 8325, 255, ""};
    Picture1 = {true, 11625, 7345, 255, 255, ""};
    Menus = design_menus();
    // Element 0 of each array is the model that Load_Canvas_Controls copies for the others. It
    // gets its design size here, and it enters the drawing order with index 0.
    for (int a = 0; a < canvas_array_count; ++a) {
        const auto array = static_cast<Canvas_Array>(a);
        if (array != Canvas_Array::LineArray) *control(array, 0) = design_element(array);
        z_order_.push_back({array, 0});
    }
    // Made this late because the services read this window's design and folders while they are
    // constructed. refresh_menu_state in turn needs the menus to be filled, as it looks entries up
    // without a null check.
    window_services_ = std::make_unique<Main_Window_Services>(*this);
    refresh_menu_state();
}

frmMain::~frmMain() {
    // The timer's callback holds a pointer to this window and must not fire after it is gone.
    if (timer_id_ != 0) services_.Timers.stop(timer_id_);
}

// The pointer leads into the Menus vector, so adding or removing entries makes it invalid. An
// unknown name gives nullptr.
Menu_Item* frmMain::menu(const std::string& name) {
    for (Menu_Item& item : Menus)
        if (item.Name == name) return &item;
    return nullptr;
}

const Menu_Item* frmMain::menu(const std::string& name) const {
    for (const Menu_Item& item : Menus)
        if (item.Name == name) return &item;
    return nullptr;
}

std::vector<const Menu_Item*> frmMain::entries(const std::string& parent) const {
    std::vector<const Menu_Item*> found;
    for (const Menu_Item& item : Menus)
        if (item.Parent == parent) found.push_back(&item);
    return found;
}

// Looks for the name anywhere in the path, with the letter case as written, so
// "/demo/tutorial.ini" matches and "/demo/Tutorial.ini" does not.
bool frmMain::tutorial_layout() const { return design_.Topology_File_Name.find("tutorial.ini") != std::string::npos; }

// Maps an array kind and index to the element stored in the design. Lines are of another type and
// give nullptr here, as does an index out of range; line() serves them instead.
Canvas_Control* frmMain::control(Canvas_Array array, int index) {
    Canvas_Model& canvas = design_.Canvas;
    const int last = array == Canvas_Array::imgFrame || array == Canvas_Array::lblframe ? clouds_last
                                                                                          : device_arrays_last;
    if (array == Canvas_Array::LineArray || index < 0 || index > last) return nullptr;
    switch (array) {
        case Canvas_Array::imgRouter1: return &canvas.imgRouter1[index];
        case Canvas_Array::imgSwitch1: return &canvas.imgSwitch1[index];
        case Canvas_Array::imgPC1: return &canvas.imgPC1[index];
        case Canvas_Array::lblHostName: return &canvas.lblHostName[index];
        case Canvas_Array::lblSwitchName: return &canvas.lblSwitchName[index];
        case Canvas_Array::lblPC: return &canvas.lblPC[index];
        case Canvas_Array::imgFrame: return &canvas.imgFrame[index];
        case Canvas_Array::lblframe: return &canvas.lblframe[index];
        case Canvas_Array::LineArray: break;
    }
    return nullptr;
}

Canvas_Line* frmMain::line(int index) {
    if (index < 0 || index > lines_last) return nullptr;
    return &design_.Canvas.LineArray[index];
}

// ---------------------------------------------------------------------------
// Start-up

bool frmMain::notice(const std::string& text) {
    // A notice may let events run, so the window counts as busy meanwhile and run_menu refuses
    // commands. The result tells the start-up whether to go on: false means the window has ended
    // and the caller must return at once.
    ++busy_;
    if (services_.Notice) services_.Notice(text);
    --busy_;
    // A "qexit" that arrived while the notice let events run closes the viewer now.
    if (close_queued_) {
        // The queued request is reset before closing, so it is carried out once. Only a viewer
        // queues one, and Form_QueryUnload lets a viewer go without a question.
        starting_up_ = false;
        close_queued_ = false;
        close(Unload_App_Code);
        return false;
    }
    return !ended_;
}

platform::MessageResult frmMain::ask(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                     platform::MessageButtons buttons) {
    // Counts as busy while the box is open, so no menu command can start behind it. A counter
    // rather than a flag lets a box open inside another busy stretch without ending that stretch
    // early.
    ++busy_;
    const platform::MessageResult answer = services_.Boxes.show(text, title, icon, buttons);
    --busy_;
    return answer;
}

void frmMain::log_startup_error(int number, const std::string& description) {
    ErrorMaintenance::Log_Error("Loading", "Main Startup", number, description);
}

void frmMain::apply_captions() {
    // A number missing from the table is logged and the loop goes on with the next entry, so one
    // gap does not cost the later captions.
    for (const Caption_Entry& entry : caption_table) {
        Menu_Item* item = menu(entry.control);
        const std::string* text = Language_Texts.find(entry.text);
        if (!text) {
            log_startup_error(subscript_out_of_range, "Subscript out of range");
            continue;
        }
        // An empty text would leave a menu entry without a caption; keep the design caption.
        if (item && !text->empty()) item->Caption = *text;
    }
    if (const std::string* text = Language_Texts.find(33)) Label1.Caption = *text;
    else log_startup_error(subscript_out_of_range, "Subscript out of range");
    if (const std::string* text = Language_Texts.find(34)) lblInfo.Caption = *text;
    else log_startup_error(subscript_out_of_range, "Subscript out of range");
}

void frmMain::fill_recent_files() { show_recent_files(*this, read_recent_files()); }

// The two modes settle a clash in opposite ways: a new viewer takes over from the one before it,
// while a new editor gives way to the one already running and ends. A false result stops the
// start-up. Without an instance service there is nothing to compare and the start-up goes on.
bool frmMain::apply_single_instance() {
    Designer_Instance* instance = services_.Instance;
    if (!instance) return true;
    if (design_.File_Mode != 0) {
        // The viewer registers a callback for command words from a later instance. They arrive in
        // Form_LinkExecute, where "qexit" closes this window.
        const bool replaced = instance->claim_viewer([this](const std::string& word) { Form_LinkExecute(word); });
        if (replaced) {
            if (!notice("Previous Instance Detected!")) return false;
            return notice("Removing Old Instance");
        }
        return true;
    }
    // Found by its caption, as the desktop finds a window by its title.
    if (instance->claim_editor(Caption)) return true;
    if (!notice("Previous Instance Detected!")) return false;
    notice("Good Bye");
    // Marks the program as ended without Form_Unload: the timer has not been started at this point
    // of the start-up.
    ended_ = true;
    return false;
}

// Puts an empty page in the panel until a palette item is chosen. When the write fails, the error
// is logged and the panel keeps its former address and page count.
void frmMain::write_blank_page() {
    const std::filesystem::path page = services_.Data_Folder / "device.htm";
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    out << "<html><title>Blank</title></html>\r\n";
    if (!out) {
        log_startup_error(75, "Path/File access error");
        return;
    }
    wbDeviceInfo_Address = file_address(page);
    ++wbDeviceInfo_Pages;
}

void frmMain::measure_and_fonts() {
    const std::string& language = Language_Name;
    // Japanese and Korean get a bold font of their own; every other language name shares the
    // default one.
    const bool cjk = language == "Japanese" || language == "Korean";
    Ui_Font_Name = cjk ? "MS UI Gothic" : "Times New Roman";
    Ui_Font_Bold = cjk;
    // Only the viewer fits its window to the drawing. The editor has its fonts by now and keeps
    // its size.
    if (design_.File_Mode == 0) return;
    float largest_bottom = 0, largest_right = 0;
    auto measure = [&](const Canvas_Control& image) {
        if (image.Top + image.Height > largest_bottom) largest_bottom = image.Top + image.Height + 250;
        if (image.Left + image.Width > largest_right) largest_right = image.Left + image.Width + 250;
    };
    for (Canvas_Array array : {Canvas_Array::imgRouter1, Canvas_Array::imgSwitch1, Canvas_Array::imgPC1,
                               Canvas_Array::imgFrame})
        for (int i = 0; i <= upper_bound(array); ++i) measure(*control(array, i));
    measure(design_.Canvas.imgBGimage);
    Outer_Width = largest_right;
    Outer_Height = largest_bottom;
}

void frmMain::screen_check() {
    const Screen_Size screen = services_.Screen;
    // A screen 600 or more high passes silently. Below that, 640x480 for example, the user is told
    // the size, but the start-up continues whatever the answer.
    if (screen.Height >= 600) return;
    ask(language_text(266) + " : " + std::to_string(screen.Width) + "x" + std::to_string(screen.Height) + "\r\n" +
            language_text(267),
        language_text(268), platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

// Runs the numbered start-up steps in order and returns false when the window ended on the way.
// Each notice can let events run and so can bring a close request, which is why its result is
// tested before the next step. True means the window stays, even where a declined conversion cuts
// the later steps short.
bool frmMain::Form_Load(const std::string& command_line_text) {
    starting_up_ = true;
    // Clears starting_up_ on every way out of this function. If it stayed set, Form_LinkExecute
    // would go on queueing "qexit" instead of closing the window.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{starting_up_};

    // 1.
    Link_Scheme_Colors = {};
    const std::string folder = services_.Program_Folder.string();
    Link_Scheme_Colors.Settings_Path =
        folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "strovan_settings.ini";
    BackColor = Link_Scheme_Colors.Background;
    design_.Canvas.Canvas_Color = BackColor;

    // 2.-4.
    if (!notice("Additional Commands")) return false;
    command_line_ = parse_command_line(command_line_text);
    // From here on the design carries the mode, -1 for a viewer and 0 for the editor. Later code
    // in this window tests it against 0.
    design_.File_Mode = command_line_.File_Mode ? -1 : 0;
    design_.Topology_File_Name = command_line_.Topology_File_Name;
    if (!command_line_.Language_Name.empty()) {
        // Stored before step 5 reads the setting back, so a language given on the command line
        // takes effect in this run and remains for later ones.
        platform::SaveSetting("tesselt", "Settings", "language", command_line_.Language_Name);
        if (command_line_.Language_Name != "English") menu("mnu_Manual")->Visible = false;
    }
    for (const std::string& text : command_line_.Notices)
        if (!notice(text)) return false;

    // 5.
    if (!notice("Language Settings")) return false;
    std::string language = platform::GetSetting("tesselt", "Settings", "language");
    if (language.empty()) language = "English";
    if (language == "Japanese" || language == "Korean") menu("mnu_Manual")->Visible = false;
    Language_Name = language;

    // 6.-8.
    if (!notice("Language Database")) return false;
    // The table must be loaded before the program mode changes its texts, and both must be done
    // before the captions are taken from it below.
    Load_Language_Table(services_.Program_Folder);
    App_Path_Separator = folder.empty() || folder.back() == '/' ? "" : "/";
    if (!command_line_.Program_Word.empty()) hooks().Apply_Program_Mode(command_line_.Program_Word);

    // 9.-11.
    if (!notice("Menus")) return false;
    apply_captions();
    fill_recent_files();
    if (const std::string* text = Language_Texts.find(35)) {
        if (!text->empty()) Caption = *text;
    } else {
        log_startup_error(subscript_out_of_range, "Subscript out of range");
    }

    // 12.
    if (tutorial_layout() || design_.File_Mode != 0) {
        // The viewer and the tutorial show the drawing alone, so palette, panel, menus, scroll
        // bars and divider lines are all hidden. Text 203, unless missing or empty, replaces the
        // title set just above.
        Label1.Visible = TreeView1.Visible = lblInfo.Visible = wbDeviceInfo.Visible = false;
        menu("mnuFile")->Visible = menu("mnuHelp")->Visible = menu("mnuAdd")->Visible = false;
        if (const std::string* text = Language_Texts.find(203)) {
            if (!text->empty()) Caption = *text;
        } else {
            log_startup_error(subscript_out_of_range, "Subscript out of range");
        }
        Hscroll.Visible = Vscroll.Visible = false;
        sline1.Visible = sLine2.Visible = sLine3.Visible = sline5.Visible = sline6.Visible = false;
    }

    // 13.
    if (design_.File_Mode == 0) write_blank_page();

    // 14.
    if (!apply_single_instance()) return false;

    // 15.-16.
    if (!notice("Devices")) return false;
    // Creates the hidden elements before any topology is read, so that they have their sizes by
    // the time devices are placed.
    Load_Canvas_Controls();
    Device_Tooltip = language_text(100);
    Populate_TreeView(TreeView);

    // 17.
    if (!design_.Topology_File_Name.empty()) {
        if (!notice("Building Requested Topology")) return false;
        if (Topology_Routines* topology = routines_.Topology) {
            // A declined conversion ends the start-up here; the window still shows.
            if (!topology->Convert_Old_Design()) {
                refresh_view();
                return true;
            }
            Design_Min_Top = 0;
            Design_Min_Left = 0;
            Design_First_Device = true;
            topology->Read_Startup_Topology();
        }
        // Only the editor records the file as recently used; a viewer leaves the list alone.
        if (design_.File_Mode == 0) hooks().Update_MRU_List(design_.Topology_File_Name);
        Caption = caption_with_file(Caption, design_.Topology_File_Name);
    }

    // 18.
    if (!notice("Finalizing Settings")) return false;
    Picture1.Visible = false;
    Hscroll_Value = Vscroll_Value = 0;
    Last_Hscroll_Value = Last_Vscroll_Value = 0;
    // Clamped first because converting a float outside the 16-bit range is undefined: a height of
    // 40000 is stored as 32767.
    Canvas_Scroll_Height = static_cast<int16_t>(std::clamp(Inner_Height, -32768.0f, 32767.0f));
    Canvas_Scroll_Width = static_cast<int16_t>(
        std::clamp(Inner_Width - (lblInfo.Visible ? 0.0f : lblInfo.Width), -32768.0f, 32767.0f));

    // 19.-21.
    Left = 200;
    Top = 100;
    Timer1_Interval = 500;
    measure_and_fonts();
    if (design_.File_Mode != 0)
        sline1.Visible = sLine2.Visible = sLine3.Visible = sline5.Visible = sline6.Visible = false;

    // 22.-23.
    screen_check();
    refresh_view();
    // An id of 0 means no timer is running, so a repeated call does not start a second one and
    // double the tick rate.
    if (timer_id_ == 0) timer_id_ = services_.Timers.start(Timer1_Interval, [this] { Timer1_Timer(); });
    return notice("Completed");
}

// Hooks installed from outside take precedence; otherwise the window's own services answer, so
// there is always an object to call.
Window_Hooks& frmMain::hooks() { return routines_.Hooks ? *routines_.Hooks : *window_services_; }

// ---------------------------------------------------------------------------
// Canvas control arrays

void frmMain::bring_to_front(Canvas_Element element) {
    // The end of z_order_ is the front. The old position is removed first so that an element
    // stands in the list once; an element not yet listed is simply added.
    auto it = std::find(z_order_.begin(), z_order_.end(), element);
    if (it != z_order_.end()) z_order_.erase(it);
    z_order_.push_back(element);
}

void frmMain::send_to_back(Canvas_Element element) {
    auto it = std::find(z_order_.begin(), z_order_.end(), element);
    if (it != z_order_.end()) z_order_.erase(it);
    z_order_.insert(z_order_.begin(), element);
}

// Fills each array from index 1 to its last by copying element 0 and keeping the copies hidden.
// The arrays must have been unloaded before a second call, or existing elements are refused. The
// drawing order is set along the way: lines at the back, devices above them, clouds and their
// labels in front.
void frmMain::Load_Canvas_Controls() {
    bool logged = false;
    auto create = [&](Canvas_Array array, int index) {
        int& upper = upper_[static_cast<int>(array)];
        // An index at or below the upper bound exists already and is left as it is. Only the first
        // refusal is logged; a full second run would otherwise write 1820 entries, from 1200
        // device elements, 600 lines and 20 cloud elements.
        if (upper >= index) {
            if (!logged) ErrorMaintenance::Log_Error("Loading", "Image200", object_already_loaded, "Object already loaded");
            logged = true;
            return;
        }
        if (array == Canvas_Array::LineArray) {
            Canvas_Line copy = *line(0);
            copy.Visible = false;
            *line(index) = copy;
        } else {
            Canvas_Control copy = *control(array, 0);
            copy.Visible = false;
            *control(array, index) = copy;
        }
        upper = index;
        z_order_.push_back({array, index});
    };
    // Clearing a design empties the first element of every array too, and the
    // others are copied from it: it takes back its size, or every device read
    // or placed afterwards would be drawn without one.
    for (int a = 0; a < canvas_array_count; ++a) {
        const auto array = static_cast<Canvas_Array>(a);
        Canvas_Control* first = array == Canvas_Array::LineArray ? nullptr : control(array, 0);
        // Restored only when nothing is loaded and the element is hidden with no width or height,
        // which is how clearing leaves it. An element 0 that still has a size is kept.
        if (first && upper_[a] == 0 && !first->Visible && first->Width == 0 && first->Height == 0)
            *first = design_element(array);
    }
    send_to_back({Canvas_Array::LineArray, 0});
    const Canvas_Array devices[] = {Canvas_Array::imgRouter1, Canvas_Array::imgPC1,      Canvas_Array::imgSwitch1,
                                    Canvas_Array::lblHostName, Canvas_Array::lblPC, Canvas_Array::lblSwitchName};
    for (int i = 1; i <= device_arrays_last; ++i) {
        for (Canvas_Array array : devices) create(array, i);
        // Raised in the order of the list, so within one index the three pictures lie below the
        // three labels, and a higher index lies above a lower one.
        for (Canvas_Array array : devices) bring_to_front({array, i});
    }
    for (int i = 1; i <= lines_last; ++i) {
        create(Canvas_Array::LineArray, i);
        send_to_back({Canvas_Array::LineArray, i});
    }
    for (int i = 1; i <= clouds_last; ++i) {
        create(Canvas_Array::imgFrame, i);
        create(Canvas_Array::lblframe, i);
        bring_to_front({Canvas_Array::imgFrame, i});
        bring_to_front({Canvas_Array::lblframe, i});
    }
}

// Resets the elements above 0 and returns how many there were, which mnuNew_Click passes to its
// progress bar. Element 0 is only hidden and keeps its size, as the next Load_Canvas_Controls
// copies from it. An array with nothing loaded returns 0.
int frmMain::unload_array(Canvas_Array array) {
    const int a = static_cast<int>(array);
    const int unloaded = upper_[a];
    for (int i = upper_[a]; i >= 1; --i) {
        if (array == Canvas_Array::LineArray) *line(i) = Canvas_Line{};
        else *control(array, i) = Canvas_Control{};
    }
    upper_[a] = 0;
    if (array == Canvas_Array::LineArray) {
        line(0)->Visible = false;
    } else {
        Canvas_Control* first = control(array, 0);
        first->Visible = false;
        // Relies on the enumerator order of Canvas_Array: kinds from lblHostName onwards have
        // their caption emptied, kinds before it do not.
        if (array >= Canvas_Array::lblHostName) first->Caption.clear();
    }
    // Index 0 stays in the drawing order. The others must go, because loading adds them again and
    // they would otherwise be listed twice.
    z_order_.erase(std::remove_if(z_order_.begin(), z_order_.end(),
                                  [array](const Canvas_Element& element) {
                                      return element.Array == array && element.Index > 0;
                                  }),
                   z_order_.end());
    return unloaded;
}

// Keeps label 0, hidden and without texts, and returns the number of the others. An empty list has
// no label 0 to keep, hence the early return.
int frmMain::unload_line_labels() {
    auto& labels = design_.Canvas.lblLine;
    if (labels.empty()) return 0;
    const int unloaded = static_cast<int>(labels.size()) - 1;
    labels.resize(1);
    labels[0].Visible = false;
    labels[0].Caption.clear();
    labels[0].Tag.clear();
    return unloaded;
}

void frmMain::unload_canvas_controls() {
    for (int a = 0; a < canvas_array_count; ++a) unload_array(static_cast<Canvas_Array>(a));
    unload_line_labels();
}

// ---------------------------------------------------------------------------
// Timer

void frmMain::Timer1_Timer() {
    // Counts from 0 to 14999 and starts over, which keeps it within 16 bits.
    Timer1_Ticks = static_cast<int16_t>(Timer1_Ticks + 1 == 15000 ? 0 : Timer1_Ticks + 1);
}

void frmMain::Wait_Timer_Ticks() {
    // At least three ticks rather than exactly three: a handler run inside the
    // wait may outlast the target tick, and an equality test would then wait
    // for the counter's next round.
    if (!Timer1_Enabled()) return;  // no tick would ever end it
    const int start = Timer1_Ticks;
    // Adding 15000 before the remainder carries the count across the wrap: from 14998 to 1 gives
    // (1 - 14998 + 15000) % 15000 = 3. With the 500 ms interval, three ticks take between about 1
    // and 1.5 seconds.
    auto passed = [&] { return (Timer1_Ticks - start + 15000) % 15000; };
    while (passed() < 3) services_.Timers.wait_serving_events(Timer1_Interval > 0 ? Timer1_Interval / 10 : 50);
}

// ---------------------------------------------------------------------------
// Layout, scrolling, mouse

void frmMain::Form_Resize(float outer_height, float inner_width, float inner_height) {
    Outer_Height = outer_height;
    Inner_Width = inner_width;
    Inner_Height = inner_height;
    Form_Resize();
}

void frmMain::Form_Resize() {
    // Resizing can still be reported while the program is ending; nothing is laid out then.
    if (ended_) return;
    // 1.
    if (Outer_Height > 7500) {
        TreeView1.Height = Outer_Height - 4095 - 1000;
        lblInfo.Top = TreeView1.Height + 345;
        wbDeviceInfo.Top = lblInfo.Top + 375;
        wbDeviceInfo.Height = Inner_Height - wbDeviceInfo.Top;
    }
    // 2. The tutorial topology is only shown for a moment.
    if (tutorial_layout()) {
        // The window has to be visible before the box opens, as the box holds up this call until
        // it is answered. Then the program ends without passing through close, so both flags are
        // set here, before the view is told.
        if (view_) view_->show_window();
        ask(language_text(105), language_text(103), platform::MessageIcon::None, platform::MessageButtons::Ok);
        ended_ = true;
        unloaded_ = true;
        if (view_) view_->end_program();
        return;
    }
    // 3.-5.
    Vscroll.Visible = true;
    Vscroll.Top = 0;
    // The vertical bar hugs the right edge and stops above the horizontal one. With an inner size
    // of 11880 by 7600 and bars 255 thick, it stands at 11625 and is 7345 high; Picture1 fills the
    // corner the bars leave.
    Vscroll.Left = Inner_Width - Vscroll.Width;
    Vscroll.Height = Inner_Height - Hscroll.Height;
    sline5 = {sline5.Visible, Vscroll.Left - 10, Vscroll.Top, Vscroll.Left - 10, Vscroll.Height, sline5.BorderWidth};
    Hscroll.Visible = true;
    Hscroll.Top = Inner_Height - Hscroll.Height;
    // With the panel visible, the horizontal bar starts at the panel's right edge; without it, the
    // bar takes the full width up to the vertical bar.
    if (wbDeviceInfo.Visible) {
        Hscroll.Left = wbDeviceInfo.Width;
        Hscroll.Width = Inner_Width - lblInfo.Width - Vscroll.Width;
    } else {
        Hscroll.Left = 0;
        Hscroll.Width = Inner_Width - Vscroll.Width;
    }
    sline6 = {sline6.Visible, Hscroll.Left, Hscroll.Top - 10, Hscroll.Left + Hscroll.Width, Hscroll.Top - 10,
              sline6.BorderWidth};
    Picture1.Visible = true;
    Picture1.Top = Hscroll.Top;
    Picture1.Left = Hscroll.Left + Hscroll.Width;
    // 7.-8.
    sline1.Y2 = Inner_Height;
    sLine2.Y2 = Inner_Height;
    sLine3.X1 = sline1.X1 + static_cast<float>(sline1.BorderWidth);
    sLine3.X2 = Inner_Width;
    // Repeated after the layout so that the viewer never shows the divider lines, whatever was set
    // before.
    if (design_.File_Mode != 0)
        sline1.Visible = sLine2.Visible = sLine3.Visible = sline5.Visible = sline6.Visible = false;
    refresh_view();
}

void frmMain::Form_MouseDown(int /*button*/) {
    TreeView1.Top = tree_top;
    TreeView1.Left = 0;
}

void frmMain::Form_MouseUp(int button) {
    TreeView1.Top = tree_top;
    TreeView1.Left = 0;
    // The viewer has no menu bar, so button 2 opens the print popup there. In the editor the
    // button opens nothing here.
    if (button == 2 && design_.File_Mode != 0 && view_) view_->show_popup("mnuPopup4");
}

// ---------------------------------------------------------------------------
// Closing

bool frmMain::Form_QueryUnload(int unload_mode) {
    if (unload_mode == Unload_Session_End || unload_mode == Unload_Terminated) return false;
    if (design_.File_Mode != 0) return false;
    const std::string question = language_text(206);
    // Text 209 is the value that switches the question off: when text 206 equals it, the window
    // closes unasked. Two missing texts are both empty and match as well.
    if (question == language_text(209) || design_.Device_Count <= 0) return false;
    return ask(question, language_text(207), platform::MessageIcon::None, platform::MessageButtons::OkCancel) !=
           platform::MessageResult::Ok;
}

void frmMain::Form_Unload() {
    // The timer stops first, so no tick reaches a window that is ending. The flags are set before
    // the view is told, so a close that comes back from there finds the window unloaded and
    // returns.
    if (timer_id_ != 0) services_.Timers.stop(timer_id_);
    timer_id_ = 0;
    unloaded_ = true;
    ended_ = true;
    if (view_) view_->end_program();
}

// True means the window is closed, also when it was closed before; false means the user chose to
// stay.
bool frmMain::close(int unload_mode) {
    if (unloaded_) return true;
    if (Form_QueryUnload(unload_mode)) return false;
    Form_Unload();
    return true;
}

void frmMain::Form_LinkExecute(const std::string& command) {
    // The command counts in any letter case and only for a viewer; an editor ignores it.
    if (text::lcase(command) != "qexit" || design_.File_Mode == 0) return;
    // Closing in the middle of Form_Load would pull the window away under it. The request is kept,
    // and the next notice carries it out.
    if (starting_up_) {
        close_queued_ = true;
        return;
    }
    close(Unload_App_Code);
}

// ---------------------------------------------------------------------------
// Menus

bool frmMain::busy() const { return busy_ > 0 || Wait_Progress::any_shown(); }

// Enables entries by the routine sets that are installed, so it has to run again whenever
// routines_ changes. run_menu depends on it: it calls several of these routines without a null
// check, trusting that a disabled entry never gets that far.
void frmMain::refresh_menu_state() {
    const bool topology = routines_.Topology != nullptr;
    for (const char* name : {"mnuOpen", "mnuSave", "mnuSaveAs", "mnuFile_LoadStrovan", "mnuPrint", "mnuPopup4_Print"})
        menu(name)->Enabled = topology;
    for (int i = 0; i <= 4; ++i) menu("mnu_MRU" + std::to_string(i))->Enabled = topology;
    const bool dialogs = routines_.Dialogs != nullptr;
    for (const char* name : {"mnuAdd1", "mnu_Legend", "mnuAbout"}) menu(name)->Enabled = dialogs;
    const bool connections = routines_.Connections != nullptr;
    menu("mnuCwiz")->Enabled = connections;
    menu("mnu_frame_params")->Enabled = connections;
    for (const char* name : {"mnuHelpPref", "mnuTools_Options"}) menu(name)->Enabled = routines_.Settings != nullptr;
    refresh_view();
}

void frmMain::refresh_view() {
    if (view_) view_->refresh();
}

// Finds the handler by entry name and returns whether one was run. Unknown, disabled and unhandled
// names give false, as does a call while another command, box or progress display is active. For a
// recent file the ninth and last possible position is not used: the name is eight characters long
// and ends in the index, so "mnu_MRU3" opens entry 3.
bool frmMain::run_menu(const std::string& name) {
    if (busy() || unloaded_) return false;
    const Menu_Item* item = menu(name);
    if (!item || !item->Enabled) return false;
    if (name == "mnuNew") mnuNew_Click();
    else if (name == "mnuOpen") mnuOpen_Click();
    else if (name == "mnuSave") mnuSave_Click();
    else if (name == "mnuSaveAs") mnuSaveAs_Click();
    else if (name == "mnuPrint" || name == "mnuPopup4_Print") mnuPrint_Click();
    else if (name == "mnuExit") mnuExit_Click();
    else if (name == "mnuFile_LoadStrovan") routines_.Topology->Load_Into_Strovan();
    else if (name == "mnuHelpTopics") mnuHelpTopics_Click();
    else if (name == "mnu_Manual") mnu_Manual_Click();
    else if (name == "mnuCwiz") routines_.Connections->Show_Connection_Wizard();
    else if (name == "mnu_frame_params") routines_.Connections->Show_FrameRelay_Params();
    else if (name == "mnuAdd1") routines_.Dialogs->Show_Device_Wizard();
    else if (name == "mnu_Legend") routines_.Dialogs->Show_Legend();
    else if (name == "mnuAbout") routines_.Dialogs->Show_About();
    else if (name == "mnuTools_Options") routines_.Settings->Show_Options();
    else if (name == "mnuHelpPref") routines_.Settings->Show_File_Association();
    else if (name.rfind("mnu_MRU", 0) == 0 && name.size() == 8) mnu_MRU_Click(name[7] - '0');
    else return false;
    return true;
}

void frmMain::caption_for_file() {
    // Starts from the plain title each time; adding to the current caption would string file names
    // together. A file name without any folder separator leaves the caption unchanged.
    const std::string base = language_text(35);
    if (design_.Topology_File_Name.find_last_of("/\\") == std::string::npos) return;
    Caption = caption_with_file(base, design_.Topology_File_Name);
    refresh_view();
}

// Empties the design in a fixed order: offer to save, clear the port connections, unload the
// canvas elements, clear the design's data, then load fresh elements. Cancel, or a save that does
// not succeed, returns before anything is changed. Answering No goes straight on to clearing.
void frmMain::mnuNew_Click() {
    // 1.
    if (design_.Device_Count > 0) {
        const auto answer = ask(language_text(106), language_text(107), platform::MessageIcon::None,
                                platform::MessageButtons::YesNoCancel);
        if (answer == platform::MessageResult::Cancel) return;
        if (answer == platform::MessageResult::Yes) {
            // Clearing after a cancelled or failed save would lose the design.
            if (!routines_.Topology) return;
            std::string name;
            if (!routines_.Topology->Save_Topology(-1, name, 0)) return;
        }
    }
    // 2.
    ++busy_;
    Wait_Progress wait(&services_.Timers);
    wait.SetDisplayOn(true);
    wait.StatusText("Clearing Device objects");
    const int lines_labels = design_.Canvas.lblLine.empty() ? 0 : static_cast<int>(design_.Canvas.lblLine.size()) - 1;
    // One unit for each picture, line and line label, plus 20 for the fixed steps, whose values
    // below add up to 18. Name labels are not counted, so only the pictures' number is reported
    // for each kind.
    wait.MaxValue(upper_bound(Canvas_Array::imgRouter1) + upper_bound(Canvas_Array::imgSwitch1) +
                  upper_bound(Canvas_Array::imgPC1) + upper_bound(Canvas_Array::LineArray) + lines_labels +
                  upper_bound(Canvas_Array::imgFrame) + 20);
    wait.show();
    if (view_) view_->show_progress(wait);
    // 3.
    Clear_Interface_Connections(design_);
    // 5.-7. Lines first, then each kind's pictures with their name labels.
    wait.StatusText("Clearing Trellan objects");
    wait.BarValue(1);
    wait.BarValue(unload_array(Canvas_Array::LineArray) + unload_line_labels());
    const std::pair<const char*, std::pair<Canvas_Array, Canvas_Array>> kinds[] = {
        {"Clearing Quillet objects", {Canvas_Array::imgSwitch1, Canvas_Array::lblSwitchName}},
        {"Clearing Dorvin objects", {Canvas_Array::imgPC1, Canvas_Array::lblPC}},
        {"Clearing Vortel objects", {Canvas_Array::imgRouter1, Canvas_Array::lblHostName}},
        {"Clearing Moravel objects", {Canvas_Array::imgFrame, Canvas_Array::lblframe}},
    };
    for (const auto& [status, arrays] : kinds) {
        wait.StatusText(status);
        const int images = unload_array(arrays.first);
        unload_array(arrays.second);
        wait.BarValue(images);
    }
    wait.BarValue(1);
    wait.StatusText("Adjusting initial object settings");
    wait.BarValue(6);
    // 8.
    wait.StatusText("Clearing Memory");
    // These four values are kept across clear(), so the chosen link kind, router template, drop
    // point and popup kind outlast the old design.
    const std::string link_kind = design_.Link_Kind;
    const Router_Template_Record router_template = design_.Router_Template;
    const Point16 drop_point = design_.Drop_Point;
    const std::string popup_kind = design_.Popup_Device_Kind;
    design_.clear();
    design_.Link_Kind = link_kind;
    design_.Router_Template = router_template;
    design_.Drop_Point = drop_point;
    design_.Popup_Device_Kind = popup_kind;
    wait.BarValue(8);
    // 9.-10.
    wait.StatusText("Clearing Draw Pad");
    hooks().Reset_Background();
    wait.BarValue(1);
    hooks().Clear_Device_Stats_Lists();
    wait.StatusText("Reinitializing");
    // Comes after both the unloading and clear(): the arrays must be empty to be filled again, and
    // element 0 gets back the size that clearing took from it.
    Load_Canvas_Controls();
    wait.BarValue(1);
    // 11.
    wait.StatusText("Ready");
    Caption = language_text(35);
    wait.unload();
    if (view_) view_->hide_progress();
    --busy_;
    refresh_view();
}

void frmMain::mnuOpen_Click() {
    if (!routines_.Topology) return;
    std::string path;
    routines_.Topology->Open_Top(path);
    // With no file name in the design this changes nothing, since the default hook ignores a blank
    // path.
    hooks().Update_MRU_List(design_.Topology_File_Name);
    caption_for_file();
}

void frmMain::mnu_MRU_Click(int index) {
    const Menu_Item* item = menu("mnu_MRU" + std::to_string(index));
    if (!item || !routines_.Topology) return;
    // A copy, because the routine takes a changeable string and the list update below rewrites the
    // entry's Tag.
    std::string path = item->Tag;
    routines_.Topology->Open_Top(path);
    if (design_.Topology_File_Name.empty()) return;
    hooks().Update_MRU_List(design_.Topology_File_Name);
    caption_for_file();
}

// Shared by Save and Save As; the flag decides whether the routine gets the design's present file
// name or an empty one to ask for. A design without devices is turned away with a message before
// any file is touched.
void frmMain::save_design(bool ask_name) {
    if (design_.Device_Count <= 0) {
        ask("Your current design has no devices.", Program_Title, platform::MessageIcon::Error,
            platform::MessageButtons::Ok);
        return;
    }
    if (!routines_.Topology) return;
    // Save goes to the design's own file (none yet: the routine asks); Save As starts from no name.
    std::string name = ask_name ? std::string() : design_.Topology_File_Name;
    // A failed or cancelled save changes neither the recent files nor the caption.
    if (!routines_.Topology->Save_Topology(ask_name ? -1 : 0, name, 0)) return;
    // The name is read from the design again, since saving may have given it a new one.
    if (design_.Topology_File_Name.empty()) return;
    hooks().Update_MRU_List(design_.Topology_File_Name);
    caption_for_file();
}

void frmMain::mnuSave_Click() { save_design(false); }

void frmMain::mnuSaveAs_Click() { save_design(true); }

void frmMain::mnuPrint_Click() {
    if (!routines_.Topology) return;
    // A result of 3 is the one answered with a message, asking for a topology first; other results
    // pass without comment.
    if (routines_.Topology->Print_Topology() == 3)
        ask("Please draw or load a topology", Caption, platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

// Goes through close, so the editor still asks its question and the user can stay.
void frmMain::mnuExit_Click() { close(Unload_App_Code); }

void frmMain::mnuHelpTopics_Click() {
    hooks().Shell_Open_Document((services_.Program_Folder / "Help.htm").string());
}

void frmMain::mnu_Manual_Click() {
    const auto manual = services_.Program_Folder / "Strovan_Docs.pdf";
    // Nothing is opened or reported when the manual is not in the program folder.
    if (exists_as_file(manual)) hooks().Shell_Open_Document(manual.string());
}

// ---------------------------------------------------------------------------

void Clear_Interface_Connections(Design& design) {
    for (int i = 0; i <= 200; ++i) {
        Designer_Router& router = design.Routers[i];
        Designer_Port_Table& ports = router.Ports;
        auto clear_fixed = [](auto& table, int count, int limit) {
            // Fixed ports lie in row 0 of each table. The count comes from the design's data, so
            // it is capped at the table's width to keep the loop inside the row.
            for (int p = 0; p < std::min(count, limit); ++p) table[0][p].clear();
        };
        clear_fixed(ports.Ethernet_Peers, router.Ethernet_Count, max_ethernet_ports);
        clear_fixed(ports.FastEthernet_Peers, router.FastEthernet_Count, max_fast_ethernet_ports);
        clear_fixed(ports.GigabitEthernet_Peers, router.GigabitEthernet_Count, max_gigabit_ethernet_ports);
        clear_fixed(ports.Serial_Peers, router.Serial_Count, max_serial_ports);
        clear_fixed(ports.Bri_Peers, router.Bri_Count, max_bri_ports);
        for (int s = 0; s < std::min<int>(router.Slot_Count, max_slots); ++s) {
            Designer_Slot& slot = router.Slots[s];
            auto clear_slot = [&](auto& table, int count, int limit, std::vector<std::string>& list) {
                // A slot's ports lie in the row of its index, capped in the same way. The slot
                // also has its own peer list, which is emptied in full whatever the count says and
                // keeps its length.
                for (int p = 0; p < std::min(count, limit); ++p) table[s][p].clear();
                for (std::string& peer : list) peer.clear();
            };
            clear_slot(ports.Ethernet_Peers, slot.Ethernet_Count, max_ethernet_ports, slot.Ports.Ethernet);
            clear_slot(ports.FastEthernet_Peers, slot.FastEthernet_Count, max_fast_ethernet_ports,
                       slot.Ports.FastEthernet);
            clear_slot(ports.GigabitEthernet_Peers, slot.GigabitEthernet_Count, max_gigabit_ethernet_ports,
                       slot.Ports.GigabitEthernet);
            clear_slot(ports.Serial_Peers, slot.Serial_Count, max_serial_ports, slot.Ports.Serial);
            clear_slot(ports.Bri_Peers, slot.Bri_Count, max_bri_ports, slot.Ports.Bri);
            // Token ports are cleared in the slot's own list alone; no port table is touched for
            // them here.
            for (std::string& peer : slot.Ports.Token) peer.clear();
        }
        design.Stations[i].Ethernet_Peer.clear();
    }
}

}  // namespace designer
