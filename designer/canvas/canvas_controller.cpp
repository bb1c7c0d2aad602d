/*
 * Turns palette and canvas mouse events into changes of the Design. A press in the palette sets
 * Selected_Key and loads the model into Router_Template; the drop goes through Drop_Palette_Item
 * and place_device to Add_Router, Add_Switch or Add_PC, which count the device and have it named.
 * Records count from 1 and images and labels from 0, so record n pairs with control n - 1.
 * Current_Image_Index, the Current_ record numbers and Link_Kind carry the chosen device between
 * methods and must be set before a name dialog or label alignment reads them.
 */
#include "designer/canvas/canvas_controller.h"

#include <utility>

#include "designer/links/links.h"
#include "designer/services/catalogue.h"
#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"
#include "simulator/shell/handoff_files.h"

namespace designer {

namespace {

constexpr int overflow_error = 6;
constexpr int subscript_error = 9;
constexpr int file_access_error = 75;

// Remove_Device compares these words and popup2_config_Click writes them to the handoff file, so a
// changed word has to change there too.
const char* kind_word(Canvas_Kind kind) {
    switch (kind) {
        case Canvas_Kind::Router: return "Router";
        case Canvas_Kind::Switch: return "Switch";
        case Canvas_Kind::PC: return "PC";
        case Canvas_Kind::Cloud: return "FRAME";
    }
    return "";
}

// Align_Label_To_Device undoes this with kind - 1. The name dialogs pass 1, 2 and 3 for router,
// switch and PC as plain numbers, so the order of Canvas_Kind must agree with them.
int align_kind(Canvas_Kind kind) { return static_cast<int>(kind) + 1; }

// Whatever is neither router nor switch comes out as a station, a cloud included. Callers
// therefore have to keep clouds away.
Device_Kind device_kind(Canvas_Kind kind) {
    return kind == Canvas_Kind::Router ? Device_Kind::Router
           : kind == Canvas_Kind::Switch ? Device_Kind::Switch
                                         : Device_Kind::Station;
}

// A caption from the language table; a number outside it leaves the caption as it was.
void set_caption(std::string& caption, int number) {
    if (const std::string* text = Language_Texts.find(number)) caption = *text;
}

// The nearest whole twip as a record's 16-bit position; a value outside 16 bits
// is logged and leaves the field as it was.
void store_position(int16_t& field, float value, const char* location) {
    if (const auto rounded = text::to_i16(static_cast<double>(value))) field = *rounded;
    else ErrorMaintenance::Log_Error("Action", location, overflow_error, "Overflow");
}

// Unlike store_position this gives 0 for a value outside 16 bits and logs nothing.
int16_t rounded16(float value) {
    const auto rounded = text::to_i16(static_cast<double>(value));
    return rounded ? *rounded : 0;
}

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "r2501" under "R2500" -> "2500": the parent's key from its second character, four at most.
std::string series_of(const std::string& parent_key) { return text::trim_blanks(text::mid(parent_key, 2, 4)); }

}  // namespace

Canvas_Controller::Canvas_Controller(frmMain& main, Links& links, Canvas_Services services)
    : main_(main), design_(main.design()), links_(links), services_(std::move(services)) {}

// window_ may be null, as in a run without a view, so each use of it in the controller is guarded.
void Canvas_Controller::refresh() {
    if (window_) window_->refresh();
}

void Canvas_Controller::palette_home() {
    main_.TreeView1.Left = 0;
    main_.TreeView1.Top = palette_home_top;
}

// The index counts from 0. Null means there is no such control, and callers have to test for it.
Canvas_Control* Canvas_Controller::image(Canvas_Kind kind, int index) {
    Canvas_Model& c = design_.Canvas;
    switch (kind) {
        case Canvas_Kind::Router: return c.imgRouter1.find(index);
        case Canvas_Kind::Switch: return c.imgSwitch1.find(index);
        case Canvas_Kind::PC: return c.imgPC1.find(index);
        case Canvas_Kind::Cloud: return c.imgFrame.find(index);
    }
    return nullptr;
}

Canvas_Control* Canvas_Controller::label(Canvas_Kind kind, int index) {
    Canvas_Model& c = design_.Canvas;
    switch (kind) {
        case Canvas_Kind::Router: return c.lblHostName.find(index);
        case Canvas_Kind::Switch: return c.lblSwitchName.find(index);
        case Canvas_Kind::PC: return c.lblPC.find(index);
        case Canvas_Kind::Cloud: return c.lblframe.find(index);
    }
    return nullptr;
}

// Gives the internal name, not the display name the user may have chosen, because Device_Table is
// searched by it. A cloud has no record, so its caption serves. A missing record gives "", on
// which Check_Device_Locations does nothing.
std::string Canvas_Controller::host_name(Canvas_Kind kind, int index) {
    switch (kind) {
        case Canvas_Kind::Router:
            if (const Designer_Router* r = design_.Routers.find(index + 1)) return r->Hostname;
            break;
        case Canvas_Kind::Switch:
            if (const Designer_Switch* s = design_.Switches.find(index + 1)) return s->Hostname;
            break;
        case Canvas_Kind::PC:
            if (const Designer_Station* p = design_.Stations.find(index + 1)) return p->Name;
            break;
        case Canvas_Kind::Cloud:
            if (const Canvas_Control* l = label(kind, index)) return l->Caption;
            break;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Palette

bool Canvas_Controller::draggable(const std::string& key) {
    // The comparison is case-sensitive, so a series key such as "R2500" cannot be dragged while
    // "r2501" can. A key with "c" needs e, s or i as its second letter to count as a connector.
    if (key.empty()) return false;
    const char first = key[0];
    return first == 'r' || first == 's' || first == 'p' || starts_with(key, "ce") || starts_with(key, "cs") ||
           starts_with(key, "ci");
}

// Shows the chosen entry and, for a router or switch, loads its data into Router_Template. A model
// with a kind other than "none" leaves early, after its options are read, so the series, the
// device page and Link_Kind are handled here only for the remaining entries.
void Canvas_Controller::TreeView1_Click() {
    main_.wbDeviceInfo.Visible = true;
    const std::string key = Selected_Key;
    if (key.empty()) {
        refresh();
        return;
    }
    switch (key[0]) {
        case 'r': set_caption(main_.lblInfo.Caption, 237); break;
        case 's': set_caption(main_.lblInfo.Caption, 238); break;
        case 'p': set_caption(main_.lblInfo.Caption, 239); break;
        case 'c': set_caption(main_.lblInfo.Caption, 240); break;
        default: break;
    }
    if (key[0] == 'r' || key[0] == 's') {
        const int page_kind = key[0] == 'r' ? 1 : 2;
        // A copy is passed, so key stays as selected for the tree lookup and for Link_Kind below.
        std::string lookup = key;
        Open_Csv_File(design_, lookup, services_.Program_Folder);
        Router_Template_Record& t = design_.Router_Template;
        if (t.Kind != "none" && !t.Kind.empty()) {
            // Copied out because t refers into the design that the call also receives.
            const std::string kind = t.Kind;
            std::string options_key = key;
            Open_Router_Options_Csv(design_, kind, options_key, services_.Program_Folder);
            refresh();
            return;
        }
        // Clears the counts a model with slots may have left in the shared template.
        t.Slot_Count = 0;
        t.Wan_Slot_Count = 0;
        const Palette_Node* node = main_.TreeView.find(key);
        t.Series = node ? series_of(node->Parent) : std::string();
        show_device_page(t.Model, page_kind);
    } else if (key == "pc") {
        show_device_page("PC", 3);
    } else if (key == "cethernet") {
        show_device_page("Ethernet", 10);
    } else if (key == "cserial") {
        show_device_page("Serial", 11);
    } else if (key == "cisdn") {
        show_device_page("ISDN - BRI", 12);
    } else {
        show_device_page("", 0);
    }
    // Link_Kind also tells the name dialog which kind of device to name: it reads the first
    // letter, "r", "s" or "p".
    design_.Link_Kind = key;
    refresh();
}

// Drop_Highlight_Key follows the pointer even to "", and Form_DragDrop then refuses the palette
// drop. Selected_Key changes only on a real entry, so a press beside the entries keeps the earlier
// choice.
void Canvas_Controller::TreeView1_MouseDown(int /*button*/, const std::string& key_under_pointer) {
    Drop_Highlight_Key = key_under_pointer;
    if (!key_under_pointer.empty() && main_.TreeView.find(key_under_pointer)) {
        Selected_Key = key_under_pointer;
        if (draggable(Selected_Key)) {
            // A move mark left over from a device would make Form_DragDrop treat this palette drop
            // as a move of that device.
            links_.Moving_Kind = {};
            switch (Selected_Key[0]) {
                case 'r': Drag_Icon = "router"; break;
                case 's': Drag_Icon = "switch"; break;
                case 'p': Drag_Icon = "pc"; break;
                default: Drag_Icon = "connector"; break;
            }
            TreeView1_Click();
        }
    }
    // Set here as well, since TreeView1_Click returns before its own assignment for models with
    // card or module slots.
    if (!Selected_Key.empty()) design_.Link_Kind = Selected_Key;
    palette_home();
}

// True tells the view to start a drag. The button state must be exactly 1, so holding a second
// button as well starts none.
bool Canvas_Controller::TreeView1_MouseMove(int buttons) {
    if (buttons != 1 || !draggable(Selected_Key)) return false;
    palette_home();
    return true;
}

// Places the entry at a fixed offset from two of the window's lines, as there is no drop point.
// The letter test is looser than draggable: a "c" key that is no connector goes on and gets the
// message of Drop_Palette_Item.
void Canvas_Controller::TreeView1_DblClick() {
    if (Selected_Key.empty()) return;
    const char first = Selected_Key[0];
    if (first != 'c' && first != 'p' && first != 'r' && first != 's') return;
    Drop_Palette_Item(main_.sLine2.X1 + double_click_right, main_.sLine3.Y1 + double_click_down);
}

// ---------------------------------------------------------------------------
// Placing

void Canvas_Controller::place_device(Canvas_Kind kind, float x, float y) {
    palette_home();
    // The count before the addition is the index of the next free control: with two routers
    // placed, image 2 and record 3 are used.
    const int index = design_.count(device_kind(kind));
    Canvas_Control* img = image(kind, index);
    if (!img) {
        ErrorMaintenance::Log_Error("Action", "Add Devices", subscript_error, "Subscript out of range");
        return;
    }
    img->Top = y;
    img->Left = x;
    switch (kind) {
        case Canvas_Kind::Router:
            store_position(design_.Routers[index + 1].ypos, y, "Add Devices");
            store_position(design_.Routers[index + 1].xpos, x, "Add Devices");
            break;
        case Canvas_Kind::Switch:
            store_position(design_.Switches[index + 1].ypos, y, "Add Devices");
            store_position(design_.Switches[index + 1].xpos, x, "Add Devices");
            break;
        case Canvas_Kind::PC:
            store_position(design_.Stations[index + 1].ypos, y, "Add Devices");
            store_position(design_.Stations[index + 1].xpos, x, "Add Devices");
            break;
        case Canvas_Kind::Cloud: break;
    }
    img->Visible = true;
    // Drawn before the Add call, which may open a dialog, so the device is already visible while
    // it is being named. The Add methods read the position back from the image, so it has to be
    // set by now.
    refresh();
    switch (kind) {
        case Canvas_Kind::Router: Add_Router(); break;
        case Canvas_Kind::Switch: Add_Switch(); break;
        case Canvas_Kind::PC: Add_PC(); break;
        case Canvas_Kind::Cloud: break;
    }
}

void Canvas_Controller::Drop_Palette_Item(float x, float y) {
    // Guards against a second drop arriving while a dialog of the first is still open. place and
    // link_check set the word, and the end of this method clears it.
    if (!Drop_In_Progress.empty()) return;
    // Tested before the key is looked at, so a full canvas turns away every kind of palette drop.
    if (design_.Device_Count >= max_canvas_devices) {
        Drop_In_Progress.clear();
        return;
    }
    const std::string key = Selected_Key;
    const char first = key.empty() ? '\0' : key[0];
    const auto place = [&](Canvas_Kind kind, const char* word) {
        // A kind whose records are all in use takes no more, like the cap.
        if (design_.count(device_kind(kind)) >= max_devices_of_a_kind) return;
        Drop_In_Progress = word;
        place_device(kind, x, y);
    };
    if (first == 'r') place(Canvas_Kind::Router, "router");
    else if (first == 's') place(Canvas_Kind::Switch, "switch");
    else if (first == 'p') place(Canvas_Kind::PC, "pc");
    else if (starts_with(key, "ce")) link_check("ethernet");
    else if (starts_with(key, "cs")) link_check("serial");
    else if (starts_with(key, "ci")) link_check("isdn");
    else
        services_.Boxes.show(language_text(104), language_text(103), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
    Drop_In_Progress.clear();
    refresh();
}

// Counts the devices that could take part in a link, each once however many ports it has. For
// "cethernet" all three Ethernet speeds count; any other kind is counted by BRI ports, and then
// only routers are looked at. A router with two Ethernet ports and one PC give 2, which is enough
// for link_check.
int Canvas_Controller::link_devices(const std::string& link_kind) const {
    int listed = 0;
    const bool ethernet = link_kind == "cethernet";
    for (int r = 1; r <= design_.Router_Count; ++r) {
        const Designer_Router* router = design_.Routers.find(r);
        if (!router) break;
        bool fits = ethernet ? router->Ethernet_Count + router->FastEthernet_Count + router->GigabitEthernet_Count > 0
                             : router->Bri_Count > 0;
        // Slots are searched only while the fixed ports, or an earlier slot, have not already
        // qualified the router.
        for (int s = 0; s < router->Slot_Count && !fits; ++s) {
            const Designer_Slot* slot = router->Slots.find(s);
            if (!slot) break;
            fits = ethernet ? slot->Ethernet_Count + slot->FastEthernet_Count + slot->GigabitEthernet_Count > 0
                            : slot->Bri_Count > 0;
        }
        listed += fits ? 1 : 0;
    }
    if (!ethernet) return listed;
    for (int s = 1; s <= design_.Switch_Count; ++s) {
        const Designer_Switch* sw = design_.Switches.find(s);
        if (sw && sw->Ethernet_Count + sw->FastEthernet_Count + sw->GigabitEthernet_Count > 0) ++listed;
    }
    // Stations are added without looking at ports, so each one counts.
    return listed + design_.Station_Count;
}

// A link needs two ends, so the dialog opens only when at least two are found; otherwise the user
// is offered the device wizard. Serial links use a count of their own. Link_Kind must hold the
// connector's key by now.
void Canvas_Controller::link_check(const std::string& kind_word) {
    Drop_In_Progress = kind_word;
    const bool enough =
        kind_word == "serial" ? Is_There_Serial_Devices(design_) : link_devices(design_.Link_Kind) >= 2;
    if (enough) {
        if (routines_) routines_->Show_Link_Dialog(design_.Link_Kind);
        return;
    }
    // Drops the leading "c" for the message: "cserial" becomes "serial".
    const std::string word = design_.Link_Kind.empty() ? std::string() : design_.Link_Kind.substr(1);
    const auto answer = services_.Boxes.show(language_text(101) + " " + word + " " + language_text(102),
                                             language_text(103), platform::MessageIcon::Question,
                                             platform::MessageButtons::OkCancel);
    if (answer == platform::MessageResult::Ok && main_.routines().Dialogs) main_.routines().Dialogs->Show_Device_Wizard();
}

// Takes the record number, counted from 1, and copies the image's position into it as whole twips.
// The image stays the source of the position; a coordinate that does not fit is logged and the old
// one stays in the record. Clouds have no record and are passed over.
void Canvas_Controller::record_position(Canvas_Kind kind, int record) {
    const Canvas_Control* img = image(kind, record - 1);
    if (!img) return;
    const char* location = kind == Canvas_Kind::Router ? "Add RTR" : kind == Canvas_Kind::Switch ? "Add SWT" : "Add PC";
    switch (kind) {
        case Canvas_Kind::Router:
            store_position(design_.Routers[record].xpos, img->Left, location);
            store_position(design_.Routers[record].ypos, img->Top, location);
            break;
        case Canvas_Kind::Switch:
            store_position(design_.Switches[record].xpos, img->Left, location);
            store_position(design_.Switches[record].ypos, img->Top, location);
            break;
        case Canvas_Kind::PC:
            store_position(design_.Stations[record].xpos, img->Left, location);
            store_position(design_.Stations[record].ypos, img->Top, location);
            break;
        case Canvas_Kind::Cloud: break;
    }
}

// The dialog lives on this stack frame, so the view must be done with it when its call returns. A
// successful cmdApply_Click sets Unloaded, which is how an answered dialog is told from an
// abandoned one.
void Canvas_Controller::show_name_dialog() {
    frmGet_HostName dialog(*this);
    dialog.Form_Load();
    if (window_) window_->show_name_dialog(dialog);
    // Without a window nobody can answer: the device keeps its default name.
    if (!window_ || !dialog.Unloaded) {
        dialog.optDefault_Click();
        dialog.cmdApply_Click();
    }
}

namespace {

// Counts the new device, or logs why it cannot be.
bool room_for(const Design& design, Device_Kind kind, const char* location) {
    if (design.count(kind) < max_devices_of_a_kind && design.Device_Count < max_canvas_devices) return true;
    ErrorMaintenance::Log_Error("Action", location, subscript_error, "Subscript out of range");
    return false;
}

}  // namespace

// Needs Router_Template loaded and the next router image in place. The router is counted before
// any dialog opens, because the dialogs find it by Current_Router and build its default name from
// Router_Count. A cancelled dialog therefore has to undo both counts.
void Canvas_Controller::Add_Router() {
    if (!room_for(design_, Device_Kind::Router, "Add RTR")) return;
    ++design_.Router_Count;
    ++design_.Device_Count;
    const int r = design_.Current_Router = design_.Router_Count;
    design_.Current_Image_Index = static_cast<int16_t>(r - 1);
    Designer_Router& router = design_.Routers[r];
    router.Model = design_.Router_Template.Model;
    router.Series = design_.Router_Template.Series;
    record_position(Canvas_Kind::Router, r);
    const std::string kind = design_.Router_Template.Kind;
    if (kind == "wan" || kind == "slot") {
        // Having no dialog to ask counts as a cancel. The module dialogs give the router its name
        // and ports themselves, so the other branch is only for models without such slots.
        if (!routines_ || !routines_->Show_Router_Module_Dialog(kind)) {
            // Cancel: the drop is taken back.
            --design_.Router_Count;
            --design_.Device_Count;
            // After the decrement the count equals the index of the dropped image: for the third
            // router it goes from 3 to 2, and its controls are number 2.
            if (Canvas_Control* img = image(Canvas_Kind::Router, design_.Router_Count)) img->Visible = false;
            if (Canvas_Control* lbl = label(Canvas_Kind::Router, design_.Router_Count)) lbl->Visible = false;
            // The next router reuses this record, and load_name would take a leftover display name
            // for one the user had chosen.
            router.Hostname.clear();
            router.Devicename.clear();
            refresh();
            return;
        }
    } else {
        // The ports are set up before the name is asked; true stands for a router, false for a
        // switch.
        Set_Connection_Arrays(design_, true);
        // The wizard names its router itself.
        if (!Device_Wizard_Open) show_name_dialog();
    }
    const Canvas_Control* img = image(Canvas_Kind::Router, r - 1);
    // Written last, when the host name is final. Check_Device_Locations later finds the device by
    // this name and compares the stored position with the image.
    design_.Device_Table[design_.Device_Count] = {router.Hostname, img ? img->Left : 0, img ? img->Top : 0};
    refresh();
}

void Canvas_Controller::Add_Switch() {
    if (!room_for(design_, Device_Kind::Switch, "Add SWT")) return;
    ++design_.Switch_Count;
    ++design_.Device_Count;
    const int s = design_.Current_Switch = design_.Switch_Count;
    Designer_Switch& sw = design_.Switches[s];
    sw.Model = design_.Router_Template.Model;
    sw.Series = design_.Router_Template.Series;
    record_position(Canvas_Kind::Switch, s);
    Set_Connection_Arrays(design_, false);
    // The label is aligned from inside the name dialog and finds its controls by this index, so it
    // has to be set before the dialog opens.
    design_.Current_Image_Index = static_cast<int16_t>(s - 1);
    // Sends the name dialog into its switch branch, whatever Link_Kind held before.
    design_.Link_Kind = "switch";
    show_name_dialog();
    const Canvas_Control* img = image(Canvas_Kind::Switch, s - 1);
    design_.Device_Table[design_.Device_Count] = {sw.Hostname, img ? img->Left : 0, img ? img->Top : 0};
    refresh();
}

// Link_Kind is not set here, so the caller must have left a key that begins with "p"; the name
// dialog picks the station branch by it. The device table takes the station's Name, not its
// display name.
void Canvas_Controller::Add_PC() {
    if (!room_for(design_, Device_Kind::Station, "Add PC")) return;
    ++design_.Station_Count;
    ++design_.Device_Count;
    const int p = design_.Current_Station = design_.Station_Count;
    design_.Current_Image_Index = static_cast<int16_t>(p - 1);
    show_name_dialog();
    record_position(Canvas_Kind::PC, p);
    const Canvas_Control* img = image(Canvas_Kind::PC, p - 1);
    design_.Device_Table[design_.Device_Count] = {design_.Stations[p].Name, img ? img->Left : 0, img ? img->Top : 0};
    refresh();
}

// Works on the controls at Current_Image_Index. Switch and PC captions are refreshed from
// Current_Switch and Current_Station, so those must mean the same device as the index. Router and
// cloud captions stay as they were last written.
void Canvas_Controller::Align_Label_To_Device(int kind) {
    if (kind < 1 || kind > 4) return;
    const auto k = static_cast<Canvas_Kind>(kind - 1);
    const int index = design_.Current_Image_Index;
    Canvas_Control* img = image(k, index);
    Canvas_Control* lbl = label(k, index);
    if (!img || !lbl) {
        ErrorMaintenance::Log_Error("Action", "Align Label", subscript_error, "Subscript out of range");
        return;
    }
    if (k == Canvas_Kind::Switch) lbl->Caption = design_.Switches[design_.Current_Switch].Devicename;
    if (k == Canvas_Kind::PC) lbl->Caption = design_.Stations[design_.Current_Station].Devicename;
    lbl->Visible = true;
    if (window_) {
        // The width is measured after the caption is final, as the centring below depends on it. A
        // negative answer keeps the old width.
        const float width = window_->label_width(lbl->Caption);
        if (width >= 0) lbl->Width = width;
    }
    lbl->Top = img->Top + img->Height + 50;
    // Centres the label under the image. An image at 1000 with width 600 and a label of width 800
    // give 1000 - (400 - 300) = 900, and both have their middle at 1300.
    lbl->Left = img->Left - (lbl->Width / 2 - img->Width / 2);
}

// ---------------------------------------------------------------------------
// Moving

void Canvas_Controller::set_moving(Canvas_Kind kind) {
    // Clearing first keeps at most one kind marked, which Form_DragDrop relies on when it stops at
    // the first mark it finds.
    links_.Moving_Kind = {};
    switch (kind) {
        case Canvas_Kind::Router: links_.Moving_Kind.Router = true; break;
        case Canvas_Kind::Switch: links_.Moving_Kind.Switch = true; break;
        case Canvas_Kind::PC: links_.Moving_Kind.PC = true; break;
        case Canvas_Kind::Cloud: links_.Moving_Kind.Cloud = true; break;
    }
}

bool Canvas_Controller::moving(Canvas_Kind kind) const {
    switch (kind) {
        case Canvas_Kind::Router: return links_.Moving_Kind.Router;
        case Canvas_Kind::Switch: return links_.Moving_Kind.Switch;
        case Canvas_Kind::PC: return links_.Moving_Kind.PC;
        case Canvas_Kind::Cloud: return links_.Moving_Kind.Cloud;
    }
    return false;
}

void Canvas_Controller::Image_MouseDown(Canvas_Kind kind, int index, int button, float x, float y) {
    if (button != 1) return;
    // Where inside the image it was grabbed. Form_DragDrop subtracts this so the image does not
    // jump to the pointer: grabbed at 100 and dropped at 2000, its left edge lands at 1900.
    Grab_Offset = {rounded16(x), rounded16(y)};
    // Align_Label_To_Device reads the switch or station caption through these numbers, so they
    // must follow the pressed image. Routers need none, as their caption is not refreshed there.
    if (kind == Canvas_Kind::Switch) design_.Current_Switch = static_cast<int16_t>(index + 1);
    if (kind == Canvas_Kind::PC) design_.Current_Station = static_cast<int16_t>(index + 1);
}

// Marks the device as the one being moved. Form_DragDrop needs the mark and the index from here:
// without them a drop moves nothing, and Align_Label_To_Device would work on the device used
// before.
void Canvas_Controller::Image_MouseMove(Canvas_Kind kind, int index) {
    if (!image(kind, index)) return;
    links_.Moving_Index = static_cast<int16_t>(index);
    design_.Current_Image_Index = static_cast<int16_t>(index);
    set_moving(kind);
    Check_Device_Locations(host_name(kind, index), index, kind);
    refresh();
}

void Canvas_Controller::Image_MouseUp(Canvas_Kind kind, int index, int button) {
    if (button != 2 || !image(kind, index)) return;
    if (kind == Canvas_Kind::Cloud) {
        // One past the last connection stands for "none found"; the loop replaces it with the
        // frame relay connection drawn to this cloud.
        design_.Cloud_Connection = static_cast<int16_t>(design_.Connection_Count + 1);
        for (int c = 1; c <= design_.Connection_Count; ++c) {
            const Connection_Record* record = links_.Connections.find(c);
            if (!record) break;
            // The image number is kept as text, so it is compared only when it is numeric.
            if (record->ConnectorType == "FrameRelay" && text::is_numeric(record->CloudImage) &&
                text::val(record->CloudImage) == index) {
                design_.Cloud_Connection = static_cast<int16_t>(c);
                break;
            }
        }
        design_.Popup_Device_Index = static_cast<int16_t>(index);
        design_.Popup_Device_Kind = "FRAME";
        if (window_) window_->show_popup("mnu_popup3");
        return;
    }
    design_.Popup_Device_Index = static_cast<int16_t>(index);
    design_.Popup_Device_Kind = kind_word(kind);
    // One index travels through both builders.
    int16_t popup_index = static_cast<int16_t>(index);
    if (routines_) {
        routines_->Adjust_Popup_Menu(design_.Popup_Device_Kind, popup_index);
        routines_->Fill_Free_Interface_Menu(design_.Popup_Device_Kind, popup_index);
    }
    if (window_) window_->show_popup(design_.File_Mode != 0 ? "popup2" : "popup");
}

void Canvas_Controller::Image_DblClick(Canvas_Kind kind, int index) {
    if (kind == Canvas_Kind::Cloud || !image(kind, index)) return;
    design_.Popup_Device_Index = static_cast<int16_t>(index);
    design_.Popup_Device_Kind = kind_word(kind);
    if (routines_) routines_->Display_Device_Stats(design_.Popup_Device_Index, design_.Popup_Device_Kind);
}

void Canvas_Controller::Image_DragDrop(Canvas_Kind kind, int index, Drag_Source source, float x, float y) {
    // A drop on a router (or cloud) leaves the dragged object where it was.
    if (kind != Canvas_Kind::Switch && kind != Canvas_Kind::PC) return;
    const Canvas_Control* img = image(kind, index);
    if (!img) return;
    // The drop point is relative to the image it fell on. Adding that image's corner makes it a
    // canvas position: 120 inside an image at 3000 is 3120.
    Form_DragDrop(source, img->Left + x, img->Top + y);
}

// Ends both kinds of drag. A move mark wins: the marked device goes to the drop point, and its
// label, record and lines follow. Only without a mark can a palette drop place something new.
void Canvas_Controller::Form_DragDrop(Drag_Source source, float x, float y) {
    design_.Drop_Point = {rounded16(x), rounded16(y)};
    // The press was not over a palette entry, so Selected_Key is only an earlier choice and must
    // not be placed.
    if (source == Drag_Source::Palette && Drop_Highlight_Key.empty()) return;
    const Canvas_Kind kinds[] = {Canvas_Kind::Router, Canvas_Kind::Switch, Canvas_Kind::PC, Canvas_Kind::Cloud};
    bool moved = false;
    for (Canvas_Kind kind : kinds) {
        if (!moving(kind)) continue;
        moved = true;
        const int index = links_.Moving_Index;
        if (Canvas_Control* img = image(kind, index)) {
            img->Left = x - Grab_Offset.x;
            img->Top = y - Grab_Offset.y;
            // The order matters: the image moves first, then the label and the record take their
            // positions from it, and the lines are checked last.
            Align_Label_To_Device(align_kind(kind));
            if (kind != Canvas_Kind::Cloud) record_position(kind, index + 1);
            Check_Device_Locations(host_name(kind, index), index, kind);
        }
        // Cleared even if the image was not found; otherwise the next palette drop would be taken
        // for a move.
        links_.Moving_Kind = {};
        break;
    }
    // A device dragged without a move mark has nothing to place.
    if (!moved && source == Drag_Source::Palette) Drop_Palette_Item(x, y);
    palette_home();
    refresh();
}

// Has the lines redrawn only for a device whose image no longer stands where Device_Table says.
// The name is matched without regard to case. A cloud needs no table entry and is always redrawn;
// any other device without an entry is left alone.
void Canvas_Controller::Check_Device_Locations(const std::string& name, int index, Canvas_Kind kind) {
    if (name.empty()) return;
    const Canvas_Device_Entry* entry = nullptr;
    for (int i = 1; i <= design_.Device_Table.last; ++i) {
        if (text::equals_ignore_case(design_.Device_Table[i].Hostname, name)) {
            entry = &design_.Device_Table[i];
            break;
        }
    }
    if (!entry && kind != Canvas_Kind::Cloud) return;
    if (entry && kind != Canvas_Kind::Cloud) {
        const Canvas_Control* img = image(kind, index);
        if (!img || (entry->Left == img->Left && entry->Top == img->Top)) return;
    }
    links_.Reposition_Lines(name, index);
}

// ---------------------------------------------------------------------------
// Removing

namespace {

void log_removal(int number, const char* description) {
    ErrorMaintenance::Log_Error("Action", "Remove Device", number, description);
}

}  // namespace

// Goes through every port of the router and has links_ take down what is attached, then clears the
// port's own entry. The records must still be complete, since a connection is found by the far
// device and interface named in the entry.
void Canvas_Controller::remove_router_links(int n) {
    Designer_Router& router = design_.Routers[n];
    const std::string host = router.Hostname;
    auto take_down = [&](auto& table, int slot, int ports, const char* type) {
        auto* row = table.find(slot);
        // A missing row matters only when the router claims to have ports there; with none it is
        // the normal case and is not logged.
        if (!row) {
            if (ports > 0) log_removal(subscript_error, "Subscript out of range");
            return;
        }
        for (int p = 0; p < ports; ++p) {
            std::string* peer = row->find(p);
            if (!peer) {
                log_removal(subscript_error, "Subscript out of range");
                break;
            }
            if (peer->empty()) continue;
            // Split_Device_Interface changes its arguments, so the whole text is kept for the
            // frame relay case.
            std::string whole = *peer;
            std::string device = whole, interface;
            Split_Device_Interface(device, interface);
            // A serial entry with no device part is a frame relay membership, not a line to one
            // peer, so it is removed by this router's host name and the whole text.
            if (std::string(type) == "Serial" && device.empty()) {
                std::string port = whole;
                links_.Remove_FrameRelay_Member(host, port);
            } else {
                links_.Remove_Connection(device, interface, type);
            }
            peer->clear();
        }
    };
    Designer_Port_Table& ports = router.Ports;
    // Fixed ports are in row 0. Fast and Gigabit Ethernet have tables of their own but are passed
    // to links_ as plain "Ethernet".
    take_down(ports.Ethernet_Peers, 0, router.Ethernet_Count, "Ethernet");
    take_down(ports.Bri_Peers, 0, router.Bri_Count, "BRI");
    take_down(ports.FastEthernet_Peers, 0, router.FastEthernet_Count, "Ethernet");
    take_down(ports.GigabitEthernet_Peers, 0, router.GigabitEthernet_Count, "Ethernet");
    take_down(ports.Serial_Peers, 0, router.Serial_Count, "Serial");
    // Slot s uses row s, so slot 0 shares row 0 with the fixed ports. Entries cleared in the first
    // pass are empty by now and are skipped.
    for (int s = 0; s < router.Slot_Count; ++s) {
        const Designer_Slot* slot = router.Slots.find(s);
        if (!slot) {
            log_removal(subscript_error, "Subscript out of range");
            break;
        }
        take_down(ports.Ethernet_Peers, s, slot->Ethernet_Count, "Ethernet");
        take_down(ports.FastEthernet_Peers, s, slot->FastEthernet_Count, "Ethernet");
        take_down(ports.GigabitEthernet_Peers, s, slot->GigabitEthernet_Count, "Ethernet");
        take_down(ports.Serial_Peers, s, slot->Serial_Count, "Serial");
        take_down(ports.Bri_Peers, s, slot->Bri_Count, "BRI");
    }
}

// Moves the later controls down one place so they match the renumbered records. With n = 2,
// control 1 takes over from 2, then 2 from 3, and so on; going upward means each source is read
// before it is overwritten. Visible is not copied, so Remove_Device hides the last control itself.
void Canvas_Controller::close_up_canvas(Canvas_Kind kind, int n) {
    for (int i = n - 1; i < max_devices_of_a_kind - 2; ++i) {
        Canvas_Control* lbl = label(kind, i);
        const Canvas_Control* next_lbl = label(kind, i + 1);
        if (lbl && next_lbl) {
            lbl->Caption = next_lbl->Caption;
            lbl->Top = next_lbl->Top;
            lbl->Left = next_lbl->Left;
            lbl->Width = next_lbl->Width;
        }
        Canvas_Control* img = image(kind, i);
        const Canvas_Control* next_img = image(kind, i + 1);
        if (img && next_img) {
            img->Picture = next_img->Picture;
            img->Left = next_img->Left;
            img->Top = next_img->Top;
        }
    }
}

// Removes the device the popup menu was opened on. The count is read before anything changes, as
// it gives both the range check and the control to hide. Clouds are not handled here: their word
// "FRAME" matches none of the kinds.
void Canvas_Controller::Remove_Device() {
    const std::string kind_text = design_.Popup_Device_Kind;
    Canvas_Kind kind;
    if (kind_text == "Router") kind = Canvas_Kind::Router;
    else if (kind_text == "Switch") kind = Canvas_Kind::Switch;
    else if (kind_text == "PC") kind = Canvas_Kind::PC;
    else return;
    const int n = design_.Popup_Device_Index + 1;
    const int count = design_.count(device_kind(kind));
    if (n < 1 || n > count) {
        log_removal(subscript_error, "Subscript out of range");
        return;
    }
    // Links go first, while every far end is still found among the kind's records.
    switch (kind) {
        case Canvas_Kind::Router: remove_router_links(n); break;
        case Canvas_Kind::Switch: {
            Designer_Switch& sw = design_.Switches[n];
            auto take_down = [&](std::vector<std::string>& list, int ports) {
                // Switch port lists start at entry 1, so a switch with 24 ports needs a list of 25
                // entries.
                for (int p = 1; p <= ports; ++p) {
                    if (p >= static_cast<int>(list.size())) {
                        log_removal(subscript_error, "Subscript out of range");
                        break;
                    }
                    if (list[p].empty()) continue;
                    std::string device = list[p], interface;
                    Split_Device_Interface(device, interface);
                    links_.Remove_Connection(device, interface, "Ethernet");
                    list[p].clear();
                }
            };
            take_down(sw.Ports.Ethernet, sw.Ethernet_Count);
            take_down(sw.Ports.FastEthernet, sw.FastEthernet_Count);
            take_down(sw.Ports.GigabitEthernet, sw.GigabitEthernet_Count);
            break;
        }
        case Canvas_Kind::PC: {
            std::string device = design_.Stations[n].Ethernet_Peer, interface;
            Split_Device_Interface(device, interface);
            links_.Remove_Connection(device, interface, "Ethernet");
            design_.Stations[n].Ethernet_Peer.clear();
            break;
        }
        case Canvas_Kind::Cloud: break;
    }
    // The last control is hidden, not the removed one, because the others move down. Of four PCs
    // with the second removed, control 3 disappears and controls 1 and 2 take over from 2 and 3.
    if (Canvas_Control* img = image(kind, count - 1)) img->Visible = false;
    if (Canvas_Control* lbl = label(kind, count - 1)) lbl->Visible = false;
    const int16_t devices = design_.Device_Count;
    design_.remove_device(device_kind(kind), n);
    // A device without a table entry still leaves the count.
    if (design_.Device_Count == devices && design_.Device_Count > 0) --design_.Device_Count;
    close_up_canvas(kind, n);
    refresh();
}

void Canvas_Controller::PopupDelete_Click() {
    const auto answer = services_.Boxes.show(language_text(112), language_text(113), platform::MessageIcon::Question,
                                             platform::MessageButtons::OkCancel);
    if (answer == platform::MessageResult::Ok) Remove_Device();
}

// Hands the chosen device to the simulator as one line in a file, replacing what was there. Index
// 2 of a router gives "Router 3", since the file counts from 1. Only a failed write goes on to the
// log and the message.
void Canvas_Controller::popup2_config_Click() {
    const std::filesystem::path path = services_.Data_Folder / shell::Connect_File_Name;
    const std::string line = design_.Popup_Device_Kind + " " + std::to_string(design_.Popup_Device_Index + 1) + "\r\n";
    if (platform::write_file_replacing(path, line)) return;
    ErrorMaintenance::Log_Error("Action", "Configure", file_access_error, "Path/File access error");
    services_.Boxes.show("The device could not be handed to Tesselt Strovan: " + path.string() + " cannot be written.",
                         Program_Title, platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

// Tells the caller whether the command was known. The cancel entry does nothing yet counts as
// handled; other names go to Popup_Commands, if one is set, and the canvas is redrawn when that
// accepts.
bool Canvas_Controller::run_popup_command(const std::string& name) {
    if (name == "PopupDelete") PopupDelete_Click();
    else if (name == "popup2_config") popup2_config_Click();
    else if (name == "popup2_cancel") {
    } else if (Popup_Commands && Popup_Commands(name)) {
        refresh();
    } else return false;
    return true;
}

// ---------------------------------------------------------------------------
// Names

bool Is_Device_Name_Unique(const Design& design, const std::string& name, const std::string& kind,
                           platform::MessageBoxService& boxes) {
    // Display names are compared without regard to case and only within one kind, so a router and
    // a switch may share a name. The current record is skipped, or a device could not keep the
    // name it already shows.
    const std::string n = text::lcase(name);
    auto scan = [&](const auto& table, int count, int named) {
        for (int i = 1; i <= count; ++i) {
            const auto* record = table.find(i);
            if (!record) break;
            if (i != named && text::lcase(record->Devicename) == n) return false;
        }
        return true;
    };
    if (kind == "r") return scan(design.Routers, design.Router_Count, design.Current_Router);
    if (kind == "s") return scan(design.Switches, design.Switch_Count, design.Current_Switch);
    if (kind == "p") return scan(design.Stations, design.Station_Count, design.Current_Station);
    if (kind == "f") {
        // Clouds have no records, so their labels are searched, from 0 to last inclusive. Hidden
        // labels belong to no cloud on the canvas and do not block a name.
        for (int i = 0; i <= design.Canvas.lblframe.last; ++i) {
            const Canvas_Control& label = design.Canvas.lblframe[i];
            if (label.Visible && text::lcase(label.Caption) == n) return false;
        }
        return true;
    }
    boxes.show("HOSTNAME PROBLEM", Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
    return false;
}

// Counts places with serial ports rather than routers: the fixed ports of a router count as one
// and each slot with serial ports as another. Two routers with fixed serial ports give 2, and so
// does one router with a fixed port and one serial slot.
bool Is_There_Serial_Devices(const Design& design) {
    int found = 0;
    for (int r = 1; r <= design.Router_Count; ++r) {
        const Designer_Router* router = design.Routers.find(r);
        if (!router) break;
        if (router->Serial_Count > 0) ++found;
        for (int s = 0; s < router->Slot_Count; ++s) {
            const Designer_Slot* slot = router->Slots.find(s);
            if (!slot) break;
            if (slot->Serial_Count > 0) ++found;
        }
    }
    return found >= 2;
}

// These texts remain wherever the language table has no entry, because set_caption then leaves the
// caption alone.
frmGet_HostName::frmGet_HostName(Canvas_Controller& owner) : owner_(owner) {
    Caption = "Set Device Name";
    Label1 = "Enter a hostname for this device or click 'Default' to use the default name.";
    cmdApply = "Apply";
    optDefault_Caption = "Use Default Name";
    optSetName_Caption = "Create name";
}

void frmGet_HostName::Form_Load() {
    set_caption(Caption, 188);
    set_caption(Label1, 189);
    set_caption(cmdApply, 190);
    set_caption(optDefault_Caption, 191);
    set_caption(optSetName_Caption, 192);
    optDefault = true;
}

void frmGet_HostName::txtHostName_Change(const std::string& text) {
    txtHostName = text;
    optDefault = false;
}

// Runs after the key has taken effect, so the name may be too long for a moment and is cut back
// here. The length counts bytes.
void frmGet_HostName::txtHostName_KeyUp() {
    if (txtHostName.size() >= max_name_length) txtHostName.resize(max_name_length);
}

// Names the device that was just added. The first letter of Link_Kind selects the kind, and
// Current_Router, Current_Switch or Current_Station selects the record, so both must be set before
// the dialog is applied. A refusal shows a message and returns false with Unloaded still false.
bool frmGet_HostName::cmdApply_Click() {
    Design& design = owner_.design();
    const std::string& link_kind = design.Link_Kind;
    const char kind = link_kind.empty() ? '\0' : static_cast<char>(text::lcase(link_kind.substr(0, 1))[0]);
    platform::MessageBoxService& boxes = owner_.boxes();
    auto message = [&](const std::string& text) {
        boxes.show(text, Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
    };
    // These point into the chosen record, so one tail serves all three kinds.
    std::string* host = nullptr;
    std::string* shown = nullptr;
    int record = 0, count = 0, deleted = 0, empty_text = 0, align = 0;
    Device_Kind device_kind = Device_Kind::Router;
    Canvas_Kind canvas_kind = Canvas_Kind::Router;
    switch (kind) {
        case 'r':
            record = design.Current_Router;
            host = &design.Routers[record].Hostname;
            shown = &design.Routers[record].Devicename;
            // Deleted devices are added so that default numbers move on: four routers counted, the
            // new one included, and one deleted make 5 the number asked for.
            count = design.Router_Count, deleted = design.Routers_Deleted;
            empty_text = 214, align = 1;
            break;
        case 's':
            record = design.Current_Switch;
            host = &design.Switches[record].Hostname;
            shown = &design.Switches[record].Devicename;
            count = design.Switch_Count, deleted = design.Switches_Deleted;
            empty_text = 215, align = 2, canvas_kind = Canvas_Kind::Switch;
            device_kind = Device_Kind::Switch;
            break;
        case 'p':
            record = design.Current_Station;
            host = &design.Stations[record].Name;
            shown = &design.Stations[record].Devicename;
            count = design.Station_Count, deleted = design.Stations_Deleted;
            empty_text = 216, align = 3, canvas_kind = Canvas_Kind::PC;
            device_kind = Device_Kind::Station;
            break;
        default:
            message("Unknown Error");
            return false;
    }
    *host = design.free_default_name(device_kind, static_cast<int16_t>(count + deleted), host);
    // The host name is already the default by now, whatever the user chose; from here on only the
    // display name is decided.
    std::string name;
    if (optDefault) {
        name = *host;
    } else {
        if (txtHostName.empty()) {
            message(language_text(empty_text));
            return false;
        }
        // An empty name has been turned away above, so only real text is compared with the other
        // devices of the kind.
        if (!Is_Device_Name_Unique(design, txtHostName, link_kind.substr(0, 1), boxes)) {
            message(language_text(217));
            return false;
        }
        name = txtHostName;
    }
    *shown = name;
    // For a router this is the only place the caption is set, and it must precede the alignment,
    // which measures it.
    if (Canvas_Control* label = owner_.label(canvas_kind, record - 1)) label->Caption = name;
    else ErrorMaintenance::Log_Error("Action", "Set Device Name", subscript_error, "Subscript out of range");
    owner_.Align_Label_To_Device(align);
    Unloaded = true;
    return true;
}

}  // namespace designer
