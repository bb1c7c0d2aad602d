#pragma once
// The two frame-relay dialogs without widgets: frmFrameRelayConnect, where the
// user picks two to eight router serial ports into a new cloud and names it,
// and frm_FrameRelay_Params, the DLCI matrix of a cloud. The Qt views show
// these members and forward their events here; tests drive the handlers
// directly. Each presenter runs its load when it is built.
//
// Refusals come before anything is shown or counted, so a refused Connect
// leaves the design as it was. Positions are in twips; "text n" is entry n of
// Language_Texts.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/links/links.h"

namespace platform {
class MessageBoxService;
}

namespace designer {

class frm_FrameRelay_Params;

// A list box: its entries and the selected one (-1 for none).
struct List_Box {
    std::vector<std::string> items;
    int ListIndex = -1;
    bool Enabled = true;
    // The selected entry, empty when none is.
    std::string Text() const;
    void Clear() { items.clear(), ListIndex = -1; }
};

// What the dialogs ask of the window layer.
class Frame_Relay_Views {
public:
    virtual ~Frame_Relay_Views() = default;
    virtual void beep() {}
    // False when a shown cloud label already carries the name (letter case ignored).
    virtual bool cloud_name_unique(const std::string& name) = 0;
    // The width in twips a cloud label needs for its caption; negative keeps the label's width.
    virtual float label_width(const std::string& /*caption*/) { return -1; }
    // Shows the DLCI editor modally; returns once it has closed.
    virtual void show_dlci_editor(frm_FrameRelay_Params& editor) = 0;
};

inline constexpr char Port_In_Use_Message[] = "Please use a connection that is not already in use.";
inline constexpr char Add_Error_Source[] = "frmFrameRelayConnect.cmdAdd_Click";
inline constexpr char Add_Error_Log_Name[] = "Topocraft.log";
inline constexpr int max_cloud_members = 8;
inline constexpr int max_router_clouds = 8;

// Writes the Add handler's three-line error block to Topocraft.log in the
// folder, replacing what the file held. The date reads "yyyy/dd/mm".
void Write_Add_Error_Block(const std::filesystem::path& folder, int32_t number, const std::string& description);

// True while the router has a membership row left for one more cloud.
bool Router_Can_Join_Cloud(const Designer_Router& router);

class frmFrameRelayConnect {
public:
    frmFrameRelayConnect(Links& links, platform::MessageBoxService& boxes, Frame_Relay_Views& views,
                         std::filesystem::path data_folder);

    std::string Caption, Label1, lblAvailable, Label3, Label2, Label4;
    std::string cmdAdd_Caption, cmdRemove_Caption, cmdCancel_Caption, cmdParam_Caption, cmdConnect_Caption;
    List_Box lstAvailableDevices, lstPorts, lstSelected;
    std::string TxtName;
    bool cmdConnect_Enabled = false, cmdRemove_Enabled = false;
    // The slot number of each member whose port lies in a slot, else empty.
    Table0<std::string, 8> Member_Slots;
    // Set when Connect or Cancel closed the dialog; the view then closes.
    bool Unloaded = false;
    // Set when a refused Connect wants the focus in the name box.
    bool Focus_Name = false;
    // The cloud picture Connect used, -1 until a cloud was made.
    int Cloud_Index = -1;

    void lstAvailableDevices_Click();
    void lstPorts_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdConnect_Click();
    void cmdCancel_Click() { Unloaded = true; }

private:
    void Form_Load();
    void add_member();
    void refresh_buttons();
    bool refuse_connect(int text);
    void show(const std::string& text);

    Links& links_;
    Design& design_;
    platform::MessageBoxService& boxes_;
    Frame_Relay_Views& views_;
    std::filesystem::path data_folder_;
};

// The grid's cells, (row 0..8, column 0..8); row 0 and column 0 hold the names.
using Dlci_Grid = Table0<Table0<std::string, 8>, 8>;

class frm_FrameRelay_Params {
public:
    // A new cloud takes its members' names from the member list entries (the
    // text before the first comma) and cannot be cancelled; an existing one
    // reads the record Connections(Cloud_Connection).
    frm_FrameRelay_Params(Links& links, platform::MessageBoxService& boxes, bool new_cloud,
                          const std::vector<std::string>& member_entries = {});

    std::string Caption, Label1, Label2, Label3, cmdUseDefaults_Caption, cmdCancel_Caption, cmdhelp_Caption;
    bool cmdCancel_Enabled = true, cmdhelp_Visible = false;
    Dlci_Grid Grid;
    int Row = 0, Col = 0;
    int16_t Grid_Size = 0;
    bool Values_Pending = false;
    // The edit box over the cell being edited.
    bool TxtEdit_Visible = false;
    std::string TxtEdit;
    int TxtEdit_SelStart = 0;
    bool Unloaded = false;
    bool New_Cloud() const { return new_cloud_; }

    // Key codes: 13 Enter, 27 Escape, 38 Up, 40 Down; characters by their code.
    void FlexGrid_KeyPress(int code);
    void FlexGrid_DblClick() { FlexGrid_KeyPress(32); }
    // Commits an open edit to the current cell.
    void FlexGrid_GotFocus();
    void FlexGrid_LeaveCell() { FlexGrid_GotFocus(); }
    // Makes (row, column) current; the cell being left takes the edit first.
    void Set_Current(int row, int column);
    // False when the key is dropped (a carriage return never enters the box).
    bool txtEdit_KeyPress(int code) const { return code != 13; }
    void txtEdit_KeyDown(int key);
    void cmdUseDefaults_Click();
    void cmdCancel_Click();
    void cmdApply_Click() { Store_DLCI_Values(); }

    void Store_DLCI_Values();
    void Populate_Flex_Grid(int n);
    // The message of a store that met an empty cell: the routers of its row and column.
    std::string Empty_Cell_Message(int row, int column) const;

private:
    Links& links_;
    platform::MessageBoxService& boxes_;
    bool new_cloud_;
    Table0<Table0<int16_t, 8>, 8> opened_;  // the record's DLCIs when the dialog opened
};

}  // namespace designer
