#pragma once
// The canvas of the main window as GUI-free handlers: picking a palette node
// (the information panel and the template), placing it on the canvas (a device
// with its name, or a link kind's dialog), moving devices with their lines,
// the device and cloud popups, removing a device with every link, and asking a
// running simulator to bring a device's console forward. The Qt view forwards
// its pointer events here; tests drive the handlers directly.
//
// Positions are in twips. "Text n" is entry n of Language_Texts. Record n of a
// kind is drawn by image and label n - 1.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "designer/core/design.h"

namespace platform {
class MessageBoxService;
}

namespace designer {

class frmMain;
class Links;
class frmGet_HostName;

enum class Canvas_Kind { Router, Switch, PC, Cloud };
// What is being dropped: a palette node or a device of the canvas.
enum class Drag_Source { Palette, Device };

// What the handlers ask of the window that shows the canvas.
class Canvas_Window {
public:
    virtual ~Canvas_Window() = default;
    virtual void refresh() {}
    virtual void show_popup(const std::string& /*popup*/) {}
    // Shows the dialog modally and returns once it has unloaded.
    virtual void show_name_dialog(frmGet_HostName& dialog) = 0;
    // The width in twips a name label needs for its caption; negative keeps the label's width.
    virtual float label_width(const std::string& /*caption*/) { return -1; }
};

// Dialogs and menu builders that other parts of the designer provide; each does
// nothing (or cancels) until it is installed.
class Canvas_Routines {
public:
    virtual ~Canvas_Routines() = default;
    // The two builders of the device popup; the index the first leaves is the one the second gets.
    virtual void Adjust_Popup_Menu(const std::string& /*kind*/, int16_t& /*index*/) {}
    virtual void Fill_Free_Interface_Menu(const std::string& /*kind*/, int16_t& /*index*/) {}
    // The New Connection dialog ("cethernet", "cisdn") or the serial link type dialog ("cserial"), modal.
    virtual void Show_Link_Dialog(const std::string& /*link_kind*/) {}
    // The WAN ("wan") or slot ("slot") router dialog for Current_Router, modal. False: Cancel.
    virtual bool Show_Router_Module_Dialog(const std::string& /*kind*/) { return false; }
    // The device information dialog.
    virtual void Display_Device_Stats(int16_t /*index*/, const std::string& /*kind*/) {}
};

// The canvas routines come from separate parts of the designer: each part
// installs the object for its entries; an entry whose part is missing does
// nothing (or cancels).
class Canvas_Routine_Parts : public Canvas_Routines {
public:
    Canvas_Routines* Popup_Menus = nullptr;     // Adjust_Popup_Menu, Fill_Free_Interface_Menu
    Canvas_Routines* Link_Dialogs = nullptr;    // Show_Link_Dialog
    Canvas_Routines* Router_Modules = nullptr;  // Show_Router_Module_Dialog
    Canvas_Routines* Device_Stats = nullptr;    // Display_Device_Stats

    void Adjust_Popup_Menu(const std::string& kind, int16_t& index) override {
        if (Popup_Menus) Popup_Menus->Adjust_Popup_Menu(kind, index);
    }
    void Fill_Free_Interface_Menu(const std::string& kind, int16_t& index) override {
        if (Popup_Menus) Popup_Menus->Fill_Free_Interface_Menu(kind, index);
    }
    void Show_Link_Dialog(const std::string& link_kind) override {
        if (Link_Dialogs) Link_Dialogs->Show_Link_Dialog(link_kind);
    }
    bool Show_Router_Module_Dialog(const std::string& kind) override {
        return Router_Modules && Router_Modules->Show_Router_Module_Dialog(kind);
    }
    void Display_Device_Stats(int16_t index, const std::string& kind) override {
        if (Device_Stats) Device_Stats->Display_Device_Stats(index, kind);
    }
};

struct Canvas_Services {
    platform::MessageBoxService& Boxes;
    std::filesystem::path Program_Folder;  // the model catalogue
    std::filesystem::path Data_Folder;     // connect.txt, where the simulator's timer reads it
};

// Home place of the palette, below its heading.
inline constexpr float palette_home_top = 360;
// Double-clicked nodes land this far right of the palette's edge and below the canvas top.
inline constexpr float double_click_right = 150, double_click_down = 50;

class Canvas_Controller {
public:
    Canvas_Controller(frmMain& main, Links& links, Canvas_Services services);

    void set_window(Canvas_Window* window) { window_ = window; }
    void set_routines(Canvas_Routines* routines) { routines_ = routines; }
    frmMain& main() { return main_; }
    Design& design() { return design_; }
    Links& links() { return links_; }
    platform::MessageBoxService& boxes() { return services_.Boxes; }

    // ---- palette
    std::string Selected_Key;       // "" while no node is selected
    std::string Drop_Highlight_Key;  // "" while the palette has no drop-highlight node
    std::string Drag_Icon;           // "router", "switch", "pc" or "connector"
    void TreeView1_Click();
    // button 1 left, 2 right; the key of the node under the pointer, "" for none.
    void TreeView1_MouseDown(int button, const std::string& key_under_pointer);
    // True when a drag of the palette begins (buttons held: 1 left, 2 right, 3 both).
    bool TreeView1_MouseMove(int buttons);
    void TreeView1_DblClick();
    static bool draggable(const std::string& key);

    // ---- placing
    std::string Drop_In_Progress;  // the kind word of the drop under way
    void Drop_Palette_Item(float x, float y);
    void Add_Router();
    void Add_Switch();
    void Add_PC();
    // 1 router, 2 switch, 3 PC, 4 cloud; any other kind does nothing.
    void Align_Label_To_Device(int kind);
    // Set by the device wizard while it is shown.
    bool Device_Wizard_Open = false;

    // ---- moving
    Point16 Grab_Offset;
    void Image_MouseDown(Canvas_Kind kind, int index, int button, float x, float y);
    void Image_MouseMove(Canvas_Kind kind, int index);
    void Image_MouseUp(Canvas_Kind kind, int index, int button);
    void Image_DblClick(Canvas_Kind kind, int index);
    // A drop on an image, the pointer at (x, y) inside it.
    void Image_DragDrop(Canvas_Kind kind, int index, Drag_Source source, float x, float y);
    void Form_DragDrop(Drag_Source source, float x, float y);
    void Check_Device_Locations(const std::string& name, int index, Canvas_Kind kind);
    // A name label passes its events to its image.
    void Label_MouseDown(Canvas_Kind kind, int index, int button, float x, float y) {
        Image_MouseDown(kind, index, button, x, y);
    }
    void Label_MouseMove(Canvas_Kind kind, int index) { Image_MouseMove(kind, index); }
    void Label_MouseUp(Canvas_Kind kind, int index, int button) { Image_MouseUp(kind, index, button); }

    // ---- popups
    void Remove_Device();
    void PopupDelete_Click();
    void popup2_config_Click();
    // The popup entries handled here or by Popup_Commands; false for any other name.
    bool run_popup_command(const std::string& name);
    // The entries other parts fill into the popups (the link submenus); true when taken.
    std::function<bool(const std::string&)> Popup_Commands;

    // The image and label of a kind's element, nullptr outside the arrays.
    Canvas_Control* image(Canvas_Kind kind, int index);
    Canvas_Control* label(Canvas_Kind kind, int index);
    // The host name of record index + 1 (a cloud's label caption).
    std::string host_name(Canvas_Kind kind, int index);

private:
    void refresh();
    void palette_home();
    void place_device(Canvas_Kind kind, float x, float y);
    void link_check(const std::string& kind_word);
    int link_devices(const std::string& link_kind) const;
    void show_name_dialog();
    void record_position(Canvas_Kind kind, int record);
    void set_moving(Canvas_Kind kind);
    bool moving(Canvas_Kind kind) const;
    void remove_router_links(int n);
    void close_up_canvas(Canvas_Kind kind, int n);

    frmMain& main_;
    Design& design_;
    Links& links_;
    Canvas_Services services_;
    Canvas_Window* window_ = nullptr;
    Canvas_Routines* routines_ = nullptr;
};

// True when no device of the kind ("r", "s", "p"; "f" a shown cloud label) shows
// the name (compared without letter case), the record being named
// (Current_Router, Current_Switch, Current_Station) left out. Any other kind
// shows "HOSTNAME PROBLEM" and gives false.
bool Is_Device_Name_Unique(const Design& design, const std::string& name, const std::string& kind,
                           platform::MessageBoxService& boxes);

// Counts the routers with serial ports, one per router and one per module slot
// that has any; true at two or more.
bool Is_There_Serial_Devices(const Design& design);

// The "Set Device Name" dialog without a window: names the device being added,
// of the kind given by the first letter of Link_Kind.
class frmGet_HostName {
public:
    explicit frmGet_HostName(Canvas_Controller& owner);

    std::string Caption, Label1, cmdApply, optDefault_Caption, optSetName_Caption;
    bool optDefault = true;
    bool optSetName() const { return !optDefault; }
    std::string txtHostName;
    bool Unloaded = false;

    void Form_Load();
    // True when the dialog unloaded (the name was applied).
    bool cmdApply_Click();
    void optSetName_Click() { optDefault = false; }
    void optDefault_Click() { optDefault = true; }
    // A change of the name box selects the own-name option.
    void txtHostName_Change(const std::string& text);
    // Ten characters at most.
    void txtHostName_KeyUp();

    static constexpr std::size_t max_name_length = 10;

private:
    Canvas_Controller& owner_;
};

}  // namespace designer
