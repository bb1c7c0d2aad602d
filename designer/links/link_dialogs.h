#pragma once
// The link dialogs without a window: the New Connection dialog
// (frmAddConnector), the ISDN parameters (frm_ISDN_Parameters), the connection
// wizard (frmconnectionwiz) and the serial type choice (frmserialchoose), and
// Link_Dialogs, the one way into them from the palette, the Wizard menu, the
// device popup and the device-information dialog. Each dialog holds its
// captions, list contents, selection and button states; its Qt view shows them
// and forwards the clicks. "Text n" is entry n of Language_Texts.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "designer/links/link_lists.h"

namespace platform {
class MessageBoxService;
}

namespace designer {

class Links;
class Link_Dialogs;

class frmAddConnector {
public:
    explicit frmAddConnector(Link_Dialogs& owner);

    std::string Caption, lblInstructions, Label2, Label3, lblHost;
    std::string lblInterface[3];
    int Interface_Heading = 0;  // the one lblInterface shown: 0 Ethernet, 1 serial, 2 BRI
    std::string cmdBack, cmdCancel, cmdNext;
    bool cmdBack_Enabled = false, cmdNext_Enabled = false;
    bool lstAvailableDevices_Enabled = true, lstInterfaces_Enabled = true;
    std::vector<std::string> lstAvailableDevices, lstInterfaces;
    int Device_Index = -1, Interface_Index = -1;  // the selected line, -1 for none
    std::string Selected_Slot_Header;
    bool Unloaded = false;

    void Form_Load();
    void lstAvailableDevices_Click(int index);
    void lstInterfaces_Click(int index);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click() { Unloaded = true; }
    // The page is shown by cmdNext's caption (text 66 or 68); kept apart so
    // that a language table with equal texts cannot confuse it.
    bool second_page() const { return Second_Page; }
    bool Second_Page = false;

private:
    void set_page(bool second);
    std::string& current_slot();
    Link_Dialogs& owner_;
};

class frm_ISDN_Parameters {
public:
    explicit frm_ISDN_Parameters(Links& links);

    std::string Caption, lbltitle, Label7, Frame1, Frame2, Dial_Label, Spid1_Label, Spid2_Label;
    std::string cmd_Use_Defaults, cmdApply, cmdClose;
    std::vector<std::string> Switch_Types;
    std::string comboSwitchTypes;
    std::string txtDev1Dial1, txtDev1Spid1, txtDev1Spid2, txtDev2Dial1, txtDev2Spid1, txtDev2Spid2;
    bool Unloaded = false;

    void Form_Load();
    void cmdApply_Click();
    void cmd_Use_Defaults_Click();
    void cmdClose_Click() { Unloaded = true; }
    // A box's text after its change: characters come off the end until the
    // trimmed text is empty or reads as a number.
    static std::string Numeric_Filter(std::string text);

private:
    Links& links_;
};

class frmconnectionwiz {
public:
    explicit frmconnectionwiz(Link_Dialogs& owner);

    std::string Caption, Label1, Label2, CommandButton1, CommandButton2;
    std::string OptionButton[4];  // Ethernet, serial, ISDN, frame relay
    int Option = 0;               // 1..4, 0 for none
    bool Unloaded = false;

    void Form_Load();
    void CommandButton1_Click();
    void CommandButton2_Click() { Unloaded = true; }

private:
    Link_Dialogs& owner_;
};

class frmserialchoose {
public:
    explicit frmserialchoose(Link_Dialogs& owner);

    std::string Caption, Label1, Label2, Label3, OptionButton1, OptionButton2, CommandButton1, CommandButton2;
    int Option = 0;  // 1 back-to-back, 2 frame relay, 0 none
    bool Hidden = false, Unloaded = false;

    void Form_Load();
    void CommandButton2_Click();
    void CommandButton1_Click() { Unloaded = true; }

private:
    Link_Dialogs& owner_;
};

// Shows a dialog modally; returns once it has unloaded (or its window closed).
class Link_Dialog_Views {
public:
    virtual ~Link_Dialog_Views() = default;
    virtual void show(frmAddConnector& dialog) = 0;
    virtual void show(frm_ISDN_Parameters& dialog) = 0;
    virtual void show(frmconnectionwiz& dialog) = 0;
    virtual void show(frmserialchoose& dialog) = 0;
};

struct Link_Dialog_Services {
    platform::MessageBoxService& Boxes;
    // The Device Wizard, modal; may do nothing.
    std::function<void()> Show_Device_Wizard;
    // The frame-relay connection dialog for a new cloud, modal.
    std::function<void()> Show_Frame_Relay_Connect;
};

class Link_Dialogs {
public:
    Link_Dialogs(Links& links, Link_Dialog_Services services);
    void set_views(Link_Dialog_Views* views) { views_ = views; }

    Links& links() { return links_; }
    Design& design() { return design_; }
    Link_Lists& lists() { return lists_; }
    platform::MessageBoxService& boxes() { return services_.Boxes; }

    // "cethernet" and "cisdn": the New Connection dialog; "cserial": the serial
    // type choice; "cframe": the frame-relay dialog.
    void Show_Link_Dialog(const std::string& link_kind);
    void Show_Connection_Wizard();
    // The device popup's commands, from the data of the clicked entry.
    void Add_Connection(const Popup_Link_Entry& entry);
    void Remove_Connection(const Popup_Link_Entry& entry);

    // Steps the dialogs share.
    // Refuses (text 280) when the link table is full; true when a record is free.
    bool room_for_link();
    // Loads the New Connection dialog and shows it when its device list holds
    // at least `needed` entries; otherwise gives back the list's count.
    int open_add_connector(std::size_t needed);
    void open_serial_choice();
    // The frame-relay dialog when at least two routers have serial ports; else the count.
    int open_frame_relay();
    void show_isdn();
    // Text 242 (one device) or 249 (none) with Yes and No; Yes opens the Device Wizard.
    void offer_device_wizard(int text);
    // The first end's host name from a preselected device name (host or display name).
    std::string host_of(const std::string& name) const;

    void show(frmAddConnector& d) { if (views_) views_->show(d); }
    void show(frmconnectionwiz& d) { if (views_) views_->show(d); }
    void show(frmserialchoose& d) { if (views_) views_->show(d); }
    void show(frm_ISDN_Parameters& d) { if (views_) views_->show(d); }

private:
    Links& links_;
    Design& design_;
    Link_Lists lists_;
    Link_Dialog_Services services_;
    Link_Dialog_Views* views_ = nullptr;
};

// Entry n of Language_Texts, "" when the table has no such entry.
std::string link_text(int number);

}  // namespace designer
