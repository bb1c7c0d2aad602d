#pragma once
// frmMain, the designer's main window, as GUI-free state and handlers: start-up
// (Form_Load), the menus and their commands, the palette, the canvas control
// arrays, the layout of the fixed controls, scrolling, the tick timer and
// closing. The Qt view (designer/ui) mirrors this state and forwards events;
// tests drive it without a window over injected services.
//
// Positions and sizes are in twips. "Text n" is entry n of Language_Texts.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/core/design.h"
#include "designer/window/command_line.h"
#include "designer/window/palette.h"
#include "designer/window/routines.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"

namespace designer {

struct Designer_Version {
    int major = 0, minor = 0, revision = 0;
};
// The one version of the designer: the program-mode caption and the About box read it.
inline constexpr Designer_Version Topocraft_Version{6, 0, 0};

// The designer's start-up globals.
extern std::string Ui_Font_Name;
extern bool Ui_Font_Bold;
extern std::string App_Path_Separator;

struct Link_Scheme_Colors_Record {
    int32_t Ethernet = 0xC00000, Isdn = 0xFF, Serial = static_cast<int32_t>(0x80000008),
            Switched_Serial = 0xFFFFFF, Background = static_cast<int32_t>(0x8000000C);
    std::string Scheme = "default";
    std::string Settings_Path;
};
extern Link_Scheme_Colors_Record Link_Scheme_Colors;

// A fixed control of the window.
struct Form_Box {
    bool Visible = true;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption;
};
struct Form_Line {
    bool Visible = true;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int BorderWidth = 1;
};

struct Menu_Item {
    std::string Name, Parent;  // Parent "" for a menu of the bar or a popup
    std::string Caption;
    bool Visible = true, Enabled = true, Separator = false;
    bool Submenu = false;  // its entries are the items whose Parent it is
    std::string Tag;
};

enum class Canvas_Array { imgRouter1, imgSwitch1, imgPC1, lblHostName, lblSwitchName, lblPC, LineArray, imgFrame,
                          lblframe };
inline constexpr int canvas_array_count = 9;

struct Canvas_Element {
    Canvas_Array Array;
    int Index;
    bool operator==(const Canvas_Element&) const = default;
};

// Unload modes of the closing question.
inline constexpr int Unload_Form_Control = 0;  // the close button
inline constexpr int Unload_App_Code = 1;      // Exit, "qexit", a newer viewer
inline constexpr int Unload_Session_End = 2;   // logging off
inline constexpr int Unload_Terminated = 3;    // a termination signal

// The screen in pixels, for the start-up check.
struct Screen_Size {
    int Width = 1280, Height = 1024;
};

class Main_View;
class Main_Window_Services;
class Wait_Progress;

struct Main_Services {
    platform::MessageBoxService& Boxes;
    platform::TimerService& Timers;
    std::filesystem::path Program_Folder;
    std::filesystem::path Data_Folder;  // device.htm and the log live here
    Designer_Instance* Instance = nullptr;
    // The splash's LoadNotice (it lets pending events run); none shows nothing.
    std::function<void(const std::string&)> Notice = nullptr;
    Screen_Size Screen = {};
};

class frmMain {
public:
    frmMain(Design& design, Main_Services services);
    ~frmMain();
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    void set_view(Main_View* view) { view_ = view; }
    void set_routines(const Installed_Routines& routines) { routines_ = routines; refresh_menu_state(); }
    const Installed_Routines& routines() const { return routines_; }

    // Start-up. False when start-up ended early (a running normal designer was
    // brought forward, an old-form file was not converted, a close arrived).
    bool Form_Load(const std::string& command_line);
    bool ended() const { return ended_; }

    // ---- the window as a whole
    std::string Caption;
    int32_t BackColor = static_cast<int32_t>(0x8000000C);
    float Left = 0, Top = 0;
    float Outer_Width = 11880, Outer_Height = 8310, Inner_Width = 11760, Inner_Height = 7600;

    Form_Box Label1, TreeView1, lblInfo, wbDeviceInfo, Vscroll, Hscroll, Picture1;
    Form_Line sline1, sLine2, sLine3, sline5, sline6;
    std::string wbDeviceInfo_Address;
    int wbDeviceInfo_Pages = 0;  // rises with every page written to the same address
    std::string Device_Tooltip;  // text 100 on every device image and router label

    std::vector<Menu_Item> Menus;
    Menu_Item* menu(const std::string& name);
    const Menu_Item* menu(const std::string& name) const;
    // The entries of a menu or popup in order.
    std::vector<const Menu_Item*> entries(const std::string& parent) const;

    Palette TreeView;

    // ---- canvas control arrays
    // The highest loaded element of an array (0 before Load_Canvas_Controls).
    int upper_bound(Canvas_Array array) const { return upper_[static_cast<int>(array)]; }
    // Back to front.
    const std::vector<Canvas_Element>& z_order() const { return z_order_; }
    void Load_Canvas_Controls();
    // Elements 1 and up of every canvas array unloaded, element 0 hidden.
    void unload_canvas_controls();

    // Smallest top and left of the devices the start-up read placed.
    int16_t Design_Min_Top = 0, Design_Min_Left = 0;
    bool Design_First_Device = true;

    // ---- timer
    int16_t Timer1_Ticks = 0;
    int Timer1_Interval = 10000;
    bool Timer1_Enabled() const { return timer_id_ != 0; }
    void Timer1_Timer();
    // Lets events run until the counter is three ticks past where it stood.
    void Wait_Timer_Ticks();

    // ---- layout, scrolling, mouse, closing
    // Outer height and the client area, all in twips.
    void Form_Resize(float outer_height, float inner_width, float inner_height);
    void Form_Resize();
    int16_t Hscroll_Value = 0, Vscroll_Value = 0;
    int16_t Last_Hscroll_Value = 0, Last_Vscroll_Value = 0;
    // Twips moved by each bar's whole range, set once at start-up.
    int16_t Canvas_Scroll_Width = 0, Canvas_Scroll_Height = 0;
    // The bars' Scroll (thumb dragged) and Change events.
    void Hscroll_Scroll();
    void Hscroll_Change();
    void Vscroll_Scroll();
    void Vscroll_Change();
    // Moves every visible control of the canvas by the bar's change since the
    // last applied value; the fixed controls of the window never move.
    void Scroll_Canvas(bool horizontal);
    void Form_MouseDown(int button);
    void Form_MouseUp(int button);
    // True when closing was cancelled.
    bool Form_QueryUnload(int unload_mode);
    void Form_Unload();
    // QueryUnload, then Unload unless cancelled. True when the window closed.
    bool close(int unload_mode);
    bool unloaded() const { return unloaded_; }

    // The local channel's command word (the viewer's "qexit").
    void Form_LinkExecute(const std::string& command);

    // ---- menus
    // Runs a menu entry's command; false when the menus take no command now
    // (a wait, a message or the progress window runs) or the entry is disabled.
    bool run_menu(const std::string& name);
    bool busy() const;
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnu_MRU_Click(int index);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnu_Manual_Click();

    // The window caption after a file was opened or saved.
    void caption_for_file();

    Design& design() { return design_; }
    const Command_Line& command_line() const { return command_line_; }
    bool tutorial_layout() const;

    // The element's state in the canvas model.
    Canvas_Control* control(Canvas_Array array, int index);
    Canvas_Line* line(int index);

    // The recently used files, the panel, the background and documents.
    Main_Window_Services& window_services() { return *window_services_; }

private:
    friend class Main_Window_Services;
    Window_Hooks& hooks();
    void save_design(bool ask_name);
    // Elements 1 and up of the array unloaded, element 0 hidden; gives how many went.
    int unload_array(Canvas_Array array);
    int unload_line_labels();
    bool notice(const std::string& text);
    platform::MessageResult ask(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                platform::MessageButtons buttons);
    void log_startup_error(int number, const std::string& description);
    void apply_captions();
    void fill_recent_files();
    bool apply_single_instance();
    void write_blank_page();
    void measure_and_fonts();
    void screen_check();
    void refresh_menu_state();
    void refresh_view();
    // One layout pass of Form_Resize.
    void Layout_Pass();
    void bring_to_front(Canvas_Element element);
    void send_to_back(Canvas_Element element);
    void move_canvas(bool horizontal, double distance);

    Design& design_;
    Main_Services services_;
    Main_View* view_ = nullptr;
    Installed_Routines routines_;
    Command_Line command_line_;
    int upper_[canvas_array_count] = {};
    std::vector<Canvas_Element> z_order_;
    int timer_id_ = 0;
    int busy_ = 0;
    bool starting_up_ = false;
    bool close_queued_ = false;
    bool ended_ = false;
    bool unloaded_ = false;
    bool resizing_ = false;
    bool resize_again_ = false;
    std::unique_ptr<Main_Window_Services> window_services_;
};

// What the model asks of its window.
class Main_View {
public:
    virtual ~Main_View() = default;
    // Mirror the model (captions, visibility, geometry, menus, palette, canvas).
    virtual void refresh() = 0;
    virtual void show_popup(const std::string& popup) = 0;
    virtual void show_window() = 0;
    // The designer ends: close every window, leave the event loop.
    virtual void end_program() = 0;
    // The progress window over the main window while it is shown.
    virtual void show_progress(Wait_Progress& /*progress*/) {}
    virtual void hide_progress() {}
};

// Empties every peer text of every router's ports and every PC's link (File New).
void Clear_Interface_Connections(Design& design);

// The text of a language entry, or "" with a logged failure when the number is
// outside the table.
std::string language_text(int number);

}  // namespace designer
