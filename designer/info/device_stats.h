#pragma once
// frmDeviceStats, the device information dialog, without a window: a device's
// name, kind, series and model, its linked ports beside their far ends and its
// free ports, and Connect, which starts a link from a free port through the
// connection dialogs or offers the device wizard when nothing could take the
// link. Each opening builds the dialog afresh.
//
// Positions and sizes are in twips. "Text n" is entry n of Language_Texts.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "designer/core/design.h"

namespace platform {
class MessageBoxService;
}

namespace designer {

class Canvas_Routines;
class Dialog_Routines;
class Links;

class frmDeviceStats {
public:
    // link_dialogs opens the New Connection and serial type dialogs; dialogs the
    // device wizard. Either may be missing: that step then opens nothing.
    frmDeviceStats(Design& design, const Links& links, platform::MessageBoxService& boxes,
                   Canvas_Routines* link_dialogs, Dialog_Routines* dialogs);

    std::string Caption = "Device Statistics";
    std::string Label1 = "Device Type:", Label2 = "Series:", Label3 = "Model:", Label4 = "From",
                Label5 = "Connected Interfaces", Label6 = "Disconnected Interfaces", Label7 = "To";
    std::string Command1 = "Connect This Interface", cmdClose = "Cancel";
    bool Command1_Visible = true, Command1_Enabled = true;
    int ListBox1_Height = 2895;

    std::string lblDeviceName = "Name", lblDeviceType, lblSeries, lblModel;
    // A router's display name shows in 18 point italic; others keep the loaded 13.5 point.
    bool lblDeviceName_Large = false;

    std::vector<std::string> ListBox1;  // free ports
    int ListBox1_Index = -1;            // the selected row, -1 for none
    std::vector<std::string> lstFrom, lstTo;
    std::string lstFrom_ToolTip, lstTo_ToolTip;
    bool Unloaded = false;
    // The window closes itself here, before the device wizard opens in its place.
    std::function<void()> Unload_Window;

    // The form's inner height after the fitting on cmdClose.
    static constexpr int fitted_inner_height = 6370 + 495 + 40;

    void Form_Load();
    // Fills the header and both lists for image index (record index + 1) of the
    // kind ("Router", "Switch", "PC").
    void Fill(int16_t index, const std::string& kind);
    void List_Free_Interfaces(int record, const std::string& kind);
    void Command1_Click();
    void cmdClose_Click() { unload(); }
    // A press on a list with rows: its tool tip becomes the text of the row (-1: none).
    void lstFrom_MouseDown(int row);
    void lstTo_MouseDown(int row);

    // The host name of the device shown ("" before Fill).
    const std::string& shown_host_name() const { return host_name_; }

private:
    void list_connected_router(const Designer_Router& router);
    void add_connected(const std::string& name, const std::string& peer);
    void add_serial_connected(const Designer_Router& router, const std::string& name, const std::string& peer);
    bool offer_wizard();
    void unload();

    Design& design_;
    const Links& links_;
    platform::MessageBoxService& boxes_;
    Canvas_Routines* link_dialogs_;
    Dialog_Routines* dialogs_;
    std::string host_name_;
};

}  // namespace designer
