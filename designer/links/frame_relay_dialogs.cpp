/*
 * Connects two to eight routers into a Frame Relay cloud and edits the DLCIs its members use
 * towards each other. frmFrameRelayConnect gathers the members one at a time, each taken from the
 * device list and matched by index with an entry of Member_Slots. Its Connect checks the limits,
 * reserves a cloud image, a device entry and a connection record, and then opens
 * frm_FrameRelay_Params on that record. The editor finds the record through
 * design.Cloud_Connection, which must therefore be set before it is constructed. If the builder
 * then refuses, Connect takes the reservations back.
 */
#include "designer/links/frame_relay_dialogs.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "designer/services/language_table.h"
#include "platform/clock.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace designer {

namespace {

// A number without an entry gives empty text, so a missing text leaves a label blank.
std::string language(int number) {
    const std::string* found = Language_Texts.find(number);
    return found ? *found : std::string();
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string before_comma(const std::string& entry) { return entry.substr(0, entry.find(',')); }

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A run-time failure of the Add handler, with the number and description its log block shows.
struct Add_Failure : std::runtime_error {
    Add_Failure(int32_t n, const std::string& description) : std::runtime_error(description), number(n) {}
    int32_t number;
};

}  // namespace

// Empty text stands for no selection, also when the index has run past a shortened list. Callers
// test the text instead of the index.
std::string List_Box::Text() const {
    if (ListIndex < 0 || ListIndex >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(ListIndex)];
}

// The file is replaced, so it holds the block of the last failure alone.
void Write_Add_Error_Block(const std::filesystem::path& folder, int32_t number, const std::string& description) {
    const platform::DateTime now = platform::wall_clock().now();
    const std::string block = "--- " + std::to_string(now.year) + "/" + two_digits(now.day) + "/" +
                              two_digits(now.month) + " " + two_digits(now.hour) + two_digits(now.minute) +
                              "hrs ---\r\n ERROR #" + std::to_string(number) + " DESCRIPTION: " + description +
                              " SOURCE: " + Add_Error_Source + "\r\n--- END ---\r\n";
    // Like the handler it serves, a failed write is passed over.
    (void)platform::write_file_replacing(folder / Add_Error_Log_Name, block);
}

bool Router_Can_Join_Cloud(const Designer_Router& router) {
    // The membership rows are the ones the cloud builder fills: a row is free while its picture entry is empty.
    for (int row = 0; row < max_router_clouds; ++row)
        if (router.Cloud_Images[row].empty()) return true;
    return false;
}

// ---------------------------------------------------------------------------
// frmFrameRelayConnect

frmFrameRelayConnect::frmFrameRelayConnect(Links& links, platform::MessageBoxService& boxes,
                                           Frame_Relay_Views& views, std::filesystem::path data_folder)
    : links_(links), design_(links.design()), boxes_(boxes), views_(views), data_folder_(std::move(data_folder)) {
    Form_Load();
}

void frmFrameRelayConnect::show(const std::string& text) {
    boxes_.show(text, Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// A cloud needs two members. Remove also works with no row selected, so one member is enough for
// it.
void frmFrameRelayConnect::refresh_buttons() {
    cmdConnect_Enabled = lstSelected.items.size() >= 2;
    cmdRemove_Enabled = !lstSelected.items.empty();
}

void frmFrameRelayConnect::Form_Load() {
    Caption = language(177);
    Label1 = language(178);
    Label2 = language(179);
    Label3 = language(180);
    Label4 = language(181);
    lblAvailable = language(182);
    cmdAdd_Caption = language(183);
    cmdCancel_Caption = language(184);
    cmdConnect_Caption = language(185);
    cmdParam_Caption = language(186);
    cmdRemove_Caption = language(187);

    links_.Pending_Link.From_Device.clear();
    links_.Pending_Link.To_Device.clear();
    lstAvailableDevices.Clear();
    lstPorts.Clear();
    lstSelected.Clear();
    Member_Slots.clear();
    lstAvailableDevices.Enabled = true;
    lstPorts.Enabled = false;
    lstAvailableDevices.items = links_.List_Routers_With_Serial();

    std::string& preselected = design_.Preselected_Interface;
    if (!preselected.empty()) {
        const auto comma = preselected.find(',');
        std::string device = preselected.substr(0, comma);
        std::string interface = comma == std::string::npos ? "" : text::trim_blanks(preselected.substr(comma + 1));
        // The preselection names the router by its host name; the device list shows display names.
        for (int r = 1; r <= design_.Router_Count && r <= design_.Routers.last; ++r) {
            if (design_.Routers[r].Hostname == device) {
                device = design_.Routers[r].Devicename;
                break;
            }
        }
        if (interface.find("Slot") != std::string::npos) {
            // The first seven characters hold the header: "Slot 2 Serial0" gives "Slot 2", then
            // "2". Text that is no number leaves the slot empty.
            std::string slot = text::trim_blanks(text::left(interface, 7));
            if (starts_with(slot, "Slot ")) slot = slot.substr(5);
            const auto number = digits_number(slot);
            Member_Slots[0] = number ? std::to_string(*number) : std::string();
            interface = "   " + text::mid(interface, 8);
        }
        bool found = false;
        // The port becomes a member only if its router is in the list. The router then leaves the
        // list, because a router can be a member only once.
        for (int k = static_cast<int>(lstAvailableDevices.items.size()) - 1; k >= 0 && !found; --k) {
            const std::string entry = lstAvailableDevices.items[static_cast<std::size_t>(k)];
            if (entry != device) continue;
            lstSelected.items.push_back(entry + ", " + "  " + interface);
            lstAvailableDevices.items.erase(lstAvailableDevices.items.begin() + k);
            found = true;
        }
        if (!found) Member_Slots[0].clear();
        links_.Pending_Link.From_Device = device;
        links_.Pending_Link.From_Interface = interface;
        preselected.clear();
    }

    // Takes the first hidden image: with images 0 and 1 shown the name is "Frame 3". When all are
    // shown it falls back to "Frame 1".
    int k = 0;
    while (k <= design_.Canvas.imgFrame.last && design_.Canvas.imgFrame[k].Visible) ++k;
    if (k > design_.Canvas.imgFrame.last) k = 0;
    TxtName = "Frame " + std::to_string(k + 1);
    cmdConnect_Enabled = false;
    cmdRemove_Enabled = !lstSelected.items.empty();
}

void frmFrameRelayConnect::lstAvailableDevices_Click() {
    links_.Pending_Link.From_Device.clear();
    links_.Pending_Link.To_Device.clear();
    lstPorts.Clear();
    lstPorts.Enabled = true;
    lstPorts.items = links_.Show_Router_Serial_Ports(lstAvailableDevices.Text());
}

void frmFrameRelayConnect::lstPorts_Click() {
    links_.Pending_Link.From_Interface.clear();
    links_.Pending_Link.To_Interface.clear();
    lstAvailableDevices.Enabled = true;
    lstSelected.Enabled = true;
}

void frmFrameRelayConnect::cmdAdd_Click() {
    // The specific failures are caught before std::exception so that each keeps its own number. A
    // failed add is logged and shows no message.
    try {
        add_member();
    } catch (const Add_Failure& failure) {
        Write_Add_Error_Block(data_folder_, failure.number, failure.what());
    } catch (const std::bad_alloc&) {
        Write_Add_Error_Block(data_folder_, 7, "Out of memory");
    } catch (const std::exception& failure) {
        Write_Add_Error_Block(data_folder_, 51, failure.what());
    }
}

void frmFrameRelayConnect::add_member() {
    const std::string port = lstPorts.Text();
    // A star in the line marks a port that is in use. Slot headers and an empty selection are
    // turned down by the same test, with another text.
    const bool used = port.find('*') != std::string::npos;
    if (used || text::lcase(port).find("slot") != std::string::npos || text::trim_blanks(port).empty()) {
        views_.beep();
        show(used ? Port_In_Use_Message : language(243));
        return;
    }
    if (lstSelected.items.size() >= max_cloud_members) {
        boxes_.show(language(264), language(265), platform::MessageIcon::Information, platform::MessageButtons::Ok);
        views_.beep();
        return;
    }
    // A port without its router would make a nameless member: the member is not added.
    if (lstAvailableDevices.Text().empty()) throw Add_Failure(5, "Invalid procedure call or argument");

    // The new member's index is the list's present size; its slot is written there before the
    // member is added.
    const int i = static_cast<int>(lstSelected.items.size());
    Member_Slots[i].clear();
    // An indented port lies under a slot header: the loop goes up to the nearest line that is not
    // indented, and "Slot 2" leaves "2". Other ports keep the empty slot.
    if (starts_with(port, "  ")) {
        for (int k = lstPorts.ListIndex - 1; k >= 0; --k) {
            const std::string& entry = lstPorts.items[static_cast<std::size_t>(k)];
            if (starts_with(entry, "  ")) continue;
            std::string slot = entry;
            for (auto at = slot.find("Slot"); at != std::string::npos; at = slot.find("Slot")) slot.erase(at, 4);
            Member_Slots[i] = text::trim_blanks(slot);
            break;
        }
    }
    // The device text must be read before its row goes. The erase is within range because an empty
    // text has already been refused above.
    lstSelected.items.push_back(lstAvailableDevices.Text() + ", " + port);
    lstAvailableDevices.items.erase(lstAvailableDevices.items.begin() + lstAvailableDevices.ListIndex);
    lstAvailableDevices.ListIndex = -1;
    lstPorts.Clear();
    links_.Pending_Link.From_Device = links_.Pending_Link.To_Device = lstAvailableDevices.Text();
    links_.Pending_Link.From_Interface = links_.Pending_Link.To_Interface = lstPorts.Text();
    refresh_buttons();
}

// With a row selected only that member goes; without one, all go.
void frmFrameRelayConnect::cmdRemove_Click() {
    const int chosen = lstSelected.ListIndex;
    if (chosen >= 0 && chosen < static_cast<int>(lstSelected.items.size())) {
        lstSelected.items.erase(lstSelected.items.begin() + chosen);
        // The slots behind the removed member move up one, so they stay level with lstSelected:
        // after removing row 1, the slot of row 2 stands at 1.
        for (int i = chosen; i < Member_Slots.last; ++i) Member_Slots[i] = Member_Slots[i + 1];
        Member_Slots[Member_Slots.last].clear();
    } else {
        lstSelected.items.clear();
        Member_Slots.clear();
    }
    lstSelected.ListIndex = -1;
    lstAvailableDevices.Clear();
    lstPorts.Clear();
    links_.Pending_Link.From_Device.clear();
    // The list is read afresh and the remaining members are taken out again, which lets the
    // removed router be chosen once more.
    lstAvailableDevices.items = links_.List_Routers_With_Serial();
    for (const std::string& member : lstSelected.items) {
        auto& devices = lstAvailableDevices.items;
        const auto at = std::find(devices.begin(), devices.end(), before_comma(member));
        if (at != devices.end()) devices.erase(at);
    }
    refresh_buttons();
}

bool frmFrameRelayConnect::refuse_connect(int text) {
    show(language(text));
    return false;
}

// Changes the design only after the last check has passed. From there the steps run from image and
// label to device entry, record, DLCI editor and builder.
void frmFrameRelayConnect::cmdConnect_Click() {
    const int count = static_cast<int>(lstSelected.items.size());
    if (count < 2) return;
    if (!views_.cloud_name_unique(TxtName)) {
        show(language(244));
        Focus_Name = true;
        return;
    }
    // Every refusal comes before the cloud is shown or counted.
    int j = 0;
    while (j < max_clouds && design_.Canvas.imgFrame[j].Visible) ++j;
    if (j >= max_clouds) {
        refuse_connect(277);
        return;
    }
    std::vector<std::string> names(9), interfaces(9), slots(9);
    for (int m = 0; m < count; ++m) {
        const std::string& entry = lstSelected.items[static_cast<std::size_t>(m)];
        // Members are listed by display name, while Routers is searched by host name, so the name
        // is turned into the host name here.
        names[static_cast<std::size_t>(m)] = links_.Host_Name_Of_Device(before_comma(entry));
        const auto comma = entry.find(',');
        interfaces[static_cast<std::size_t>(m)] = comma == std::string::npos ? "" : text::mid(entry, static_cast<int>(comma) + 4);
        slots[static_cast<std::size_t>(m)] = Member_Slots[m];
        for (int r = 1; r <= design_.Router_Count && r <= design_.Routers.last; ++r) {
            if (design_.Routers[r].Hostname != names[static_cast<std::size_t>(m)]) continue;
            if (!Router_Can_Join_Cloud(design_.Routers[r])) {
                refuse_connect(278);
                return;
            }
            break;
        }
    }
    if (design_.Device_Count < 0 || design_.Device_Count >= max_canvas_devices) {
        refuse_connect(279);
        return;
    }
    // A cloud takes one record and one line per member.
    if (design_.Connection_Count < 0 || design_.Connection_Count >= max_connections ||
        design_.Line_Count + count > max_lines + 1) {
        refuse_connect(280);
        return;
    }

    const Point16 at = design_.Drop_Point;
    Canvas_Control& image = design_.Canvas.imgFrame[j];
    Canvas_Control& label = design_.Canvas.lblframe[j];
    image.Top = at.y;
    image.Left = at.x;
    image.Visible = true;
    label.Caption = TxtName;
    // A negative width means there is no measurement; the label keeps the width it had.
    if (const float width = views_.label_width(TxtName); width >= 0) label.Width = width;
    // Centres the label under the image: at x 2000, with an image 600 wide and a label 1000 wide,
    // Left is 2000 - (500 - 300) = 1800 and both centres lie at 2300.
    label.Left = at.x - (label.Width / 2 - image.Width / 2);
    label.Top = at.y + image.Height + 50;
    label.Visible = true;
    const int device_entry = ++design_.Device_Count;
    design_.Device_Table[device_entry] = {TxtName, image.Left, image.Top};
    const int record = ++design_.Connection_Count;
    links_.Current_Connection = design_.Cloud_Connection = static_cast<int16_t>(record);
    // A new record starts empty, so no DLCI of an earlier link reaches the file.
    links_.Connections[record] = Connection_Record{};

    {
        // Passing true fills the grid with generated DLCIs and turns Cancel off. The editor writes
        // into the new record, so it has to finish before the builder runs.
        frm_FrameRelay_Params editor(links_, boxes_, true, lstSelected.items);
        views_.show_dlci_editor(editor);
    }
    if (links_.Make_Frame_Relay_Connection(count, names, interfaces, slots, j)) {
        Cloud_Index = j;
    } else {
        // The builder changed nothing: the cloud goes again as a whole.
        ErrorMaintenance::Log_Error("Action", "FRAMECONNECT", 5, "The cloud could not be made");
        image.Visible = false;
        label.Visible = false;
        label.Caption.clear();
        // The entry and the record were the last ones added, so emptying them and lowering the
        // counts frees them.
        design_.Device_Table[device_entry] = {};
        design_.Device_Count = static_cast<int16_t>(device_entry - 1);
        links_.Connections[record] = Connection_Record{};
        design_.Connection_Count = static_cast<int16_t>(record - 1);
        links_.Current_Connection = design_.Cloud_Connection = design_.Connection_Count;
    }
    Unloaded = true;
}

// ---------------------------------------------------------------------------
// frm_FrameRelay_Params

frm_FrameRelay_Params::frm_FrameRelay_Params(Links& links, platform::MessageBoxService& boxes, bool new_cloud,
                                             const std::vector<std::string>& member_entries)
    : links_(links), boxes_(boxes), new_cloud_(new_cloud) {
    const Design& design = links_.design();
    Grid.clear();
    Row = Col = 0;
    // A new cloud has nothing stored yet, so its generated numbers count as pending and are
    // written on closing. Populate_Flex_Grid reads this flag, so it is set before that call.
    Values_Pending = new_cloud;
    cmdCancel_Enabled = !new_cloud;
    // Nine entries, because row and column 0 hold the names and members count from 1.
    std::vector<std::string> names(9);
    int n = 0;
    if (new_cloud) {
        n = std::min(static_cast<int>(member_entries.size()), max_cloud_members);
        for (int i = 1; i <= n; ++i) names[static_cast<std::size_t>(i)] = before_comma(member_entries[static_cast<std::size_t>(i - 1)]);
    } else if (const Connection_Record* record = links_.Connections.find(design.Cloud_Connection)) {
        // The grid has room for eight members; a record claiming more shows eight.
        n = std::clamp(static_cast<int>(record->NumOfDevices), 0, max_cloud_members);
        for (int i = 1; i <= n; ++i) {
            // The record names routers by host name and the grid shows display names. A router
            // that is not found leaves its header blank.
            for (int k = 1; k <= design.Router_Count && k <= design.Routers.last; ++k) {
                if (design.Routers[k].Hostname != record->DevName[i]) continue;
                names[static_cast<std::size_t>(i)] = design.Routers[k].Devicename;
                break;
            }
        }
    }
    for (int i = 1; i <= n; ++i) Grid[i][0] = names[static_cast<std::size_t>(i)];
    for (int i = 1; i <= n; ++i) Grid[0][i] = names[static_cast<std::size_t>(i)];
    Grid_Size = static_cast<int16_t>(n);
    if (const Connection_Record* record = links_.Connections.find(design.Cloud_Connection)) opened_ = record->DLCI;
    Populate_Flex_Grid(n);
    TxtEdit.clear();
    Caption = language(45);
    Label1 = language(38);
    Label3 = language(39);
    Label2 = language(40);
    cmdUseDefaults_Caption = language(41);
    cmdCancel_Caption = language(43);
    cmdhelp_Caption = language(44);
    cmdhelp_Visible = false;
}

// Generates row * 100 + column, so member 2 uses 203 towards member 3. With eight members the
// numbers run from 102 to 807, inside the range Store_DLCI_Values accepts. Recorded values replace
// them unless values are pending. The diagonal is skipped, as no member needs a DLCI towards
// itself.
void frm_FrameRelay_Params::Populate_Flex_Grid(int n) {
    n = std::clamp(n, 0, max_cloud_members);
    const Connection_Record* record = links_.Connections.find(links_.design().Cloud_Connection);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            if (c == r) continue;
            Grid[r][c] = std::to_string(100 * r + c);
            if (!Values_Pending && record) Grid[r][c] = std::to_string(record->DLCI[r][c]);
        }
    }
    Grid_Size = static_cast<int16_t>(n);
}

void frm_FrameRelay_Params::FlexGrid_KeyPress(int code) {
    // The names in row 0 and column 0 are no DLCIs.
    if (Row < 1 || Col < 1 || Row > max_cloud_members || Col > max_cloud_members) return;
    const std::string& cell = Grid[Row][Col];
    // An empty cell, such as those on the diagonal, does not open.
    if (text::trim_blanks(cell).empty()) return;
    // A blank or control key opens the cell with its present text and the cursor at the end; any
    // other key starts a new entry with that character.
    if (code >= 0 && code <= 32) {
        TxtEdit = cell;
        TxtEdit_SelStart = static_cast<int>(cell.size());
    } else {
        TxtEdit = std::string(1, static_cast<char>(code));
        TxtEdit_SelStart = 1;
    }
    TxtEdit_Visible = true;
}

// Closing the edit box here is what writes its text into the grid; hiding it in another way, as
// Escape does, drops the text.
void frm_FrameRelay_Params::FlexGrid_GotFocus() {
    if (!TxtEdit_Visible) return;
    Grid[Row][Col] = TxtEdit;
    TxtEdit_Visible = false;
}

void frm_FrameRelay_Params::Set_Current(int row, int column) {
    FlexGrid_LeaveCell();
    Row = std::clamp(row, 0, Dlci_Grid::last);
    Col = std::clamp(column, 0, Dlci_Grid::last);
}

// Up and Down write the edit before moving, as it belongs to the present Row and Col. Enter (13)
// stores the whole grid, Escape (27) only hides the box.
void frm_FrameRelay_Params::txtEdit_KeyDown(int key) {
    switch (key) {
        case 13: Store_DLCI_Values(); break;
        case 27: TxtEdit_Visible = false; break;
        case 38:
            FlexGrid_GotFocus();
            if (Row > 1) Set_Current(Row - 1, Col);
            break;
        case 40:
            FlexGrid_GotFocus();
            if (Row < Dlci_Grid::last) Set_Current(Row + 1, Col);
            break;
        default: break;
    }
    // Set for each key, Escape and the arrows included, so after one key press closing stores the
    // grid.
    Values_Pending = true;
}

// Walks the member cells row by row, moving the current cell along, and writes 0 on the diagonal.
// A value is corrected in the cell itself, so the grid shows what the record gets.
void frm_FrameRelay_Params::Store_DLCI_Values() {
    Connection_Record* record = links_.Connections.find(links_.design().Cloud_Connection);
    const int n = std::clamp(static_cast<int>(Grid_Size), 0, max_cloud_members);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            Set_Current(r, c);
            int16_t value = 0;
            if (r != c) {
                std::string& cell = Grid[r][c];
                if (cell.empty()) {
                    // The store stops at the first empty cell, which is named by its two
                    // routers; the rest of the record keeps what it holds.
                    boxes_.show(Empty_Cell_Message(r, c), Caption, platform::MessageIcon::None,
                                platform::MessageButtons::Ok);
                    return;
                }
                if (text::is_numeric(cell)) {
                    // Checked as a rounded double, so an entry of any size becomes 0 before it is converted.
                    const double v = text::round_half_even(text::val(cell));
                    // Leaves 0 and 11 to 1007 alone: 10, 1008 and negative numbers become 0.
                    if ((v != 0 && v < 11) || v > 1007) cell = "0";
                } else {
                    cell = "0";
                }
                value = text::to_i16(cell).value_or(0);
            }
            if (record) record->DLCI[r][c] = value;
        }
    }
}

void frm_FrameRelay_Params::cmdUseDefaults_Click() {
    // An existing cloud opened and closed without a key press keeps its record untouched.
    if (Values_Pending) Store_DLCI_Values();
    Unloaded = true;
}

void frm_FrameRelay_Params::cmdCancel_Click() {
    if (!cmdCancel_Enabled) return;
    // Cancel keeps what the cloud had when the dialog opened, also what an Enter stored since.
    if (Connection_Record* record = links_.Connections.find(links_.design().Cloud_Connection)) record->DLCI = opened_;
    Unloaded = true;
}

// A blank header falls back to a number, as in "member 3", so the message still names the cell.
std::string frm_FrameRelay_Params::Empty_Cell_Message(int row, int column) const {
    auto name = [](const std::string& header, const char* word, int number) {
        const std::string shown = text::trim_blanks(header);
        return shown.empty() ? std::string(word) + " " + std::to_string(number) : shown;
    };
    return "Please enter the DLCI that " + name(Grid[row][0], "member", row) + " uses towards " +
           name(Grid[0][column], "member", column) + ".";
}

}  // namespace designer
