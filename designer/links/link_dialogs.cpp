// The way into the link dialogs and the device popup's link commands.

#include "designer/links/link_dialogs.h"

#include <utility>

#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "platform/message_box.h"

namespace designer {

// A number missing from the table gives an empty string, so a caption with no entry comes out
// blank instead of following a null pointer.
std::string link_text(int number) {
    const std::string* text = Language_Texts.find(number);
    return text ? *text : std::string();
}

// design_ is a reference obtained from links, so the Links object and its design must outlive this
// one.
Link_Dialogs::Link_Dialogs(Links& links, Link_Dialog_Services services)
    : links_(links), design_(links.design()), lists_(links), services_(std::move(services)) {}

// The test is strict: the last record is still granted at max_connections - 1, and at
// max_connections the user gets the message.
bool Link_Dialogs::room_for_link() {
    if (design_.Connection_Count < max_connections) return true;
    services_.Boxes.show(link_text(280), Program_Title, platform::MessageIcon::Information,
                         platform::MessageButtons::Ok);
    return false;
}

// Exact host names win over display names: routers, switches and stations are searched first, and
// only a name that none of them carries is looked up through Links. A name unknown there too comes
// back unchanged.
std::string Link_Dialogs::host_of(const std::string& name) const {
    const Design& d = design_;
    // The tables are read from 1, and the second bound keeps a count larger than the table from
    // reading past its end.
    for (int i = 1; i <= d.Router_Count && i <= d.Routers.last; ++i)
        if (d.Routers[i].Hostname == name) return name;
    for (int i = 1; i <= d.Switch_Count && i <= d.Switches.last; ++i)
        if (d.Switches[i].Hostname == name) return name;
    for (int i = 1; i <= d.Station_Count && i <= d.Stations.last; ++i)
        if (d.Stations[i].Name == name) return name;
    const std::string host = links_.Host_Name_Of_Device(name);
    return host.empty() ? name : host;
}

// Gives -1 when the link table is full, where the user has already been told, so callers must keep
// it apart from 0, which means no device was listed.
int Link_Dialogs::open_add_connector(std::size_t needed) {
    if (!room_for_link()) return -1;
    frmAddConnector dialog(*this);
    dialog.Form_Load();
    const std::size_t n = dialog.lstAvailableDevices.size();
    // With needed 2 and one listed device this returns 1 and shows nothing; with needed 0 the test
    // never holds, so the dialog opens even on an empty list.
    if (n < needed) return static_cast<int>(n);
    show(dialog);
    return static_cast<int>(n);
}

void Link_Dialogs::open_serial_choice() {
    frmserialchoose dialog(*this);
    dialog.Form_Load();
    show(dialog);
}

int Link_Dialogs::open_frame_relay() {
    const std::size_t n = links_.List_Routers_With_Serial().size();
    // The callback is tested first because calling an empty std::function throws.
    if (n >= 2 && services_.Show_Frame_Relay_Connect) services_.Show_Frame_Relay_Connect();
    return static_cast<int>(n);
}

// Apply writes to the record numbered Connection_Count, so the link being set up must be the last
// one counted while this dialog is open.
void Link_Dialogs::show_isdn() {
    frm_ISDN_Parameters dialog(links_);
    dialog.Form_Load();
    show(dialog);
}

void Link_Dialogs::offer_device_wizard(int text) {
    const auto answer = services_.Boxes.show(link_text(text), Program_Title, platform::MessageIcon::None,
                                             platform::MessageButtons::YesNo);
    if (answer == platform::MessageResult::Yes && services_.Show_Device_Wizard) services_.Show_Device_Wizard();
}

// A kind other than "cserial" and "cframe" falls through to the New Connection dialog. The counts
// the openers return are ignored, so too few devices bring no Device Wizard offer here.
void Link_Dialogs::Show_Link_Dialog(const std::string& link_kind) {
    design_.Link_Kind = link_kind;
    if (link_kind == "cserial") open_serial_choice();
    else if (link_kind == "cframe") open_frame_relay();
    else open_add_connector(0);
    // A first end the dialogs did not take (the serial choice cancelled) is not kept for a later link.
    design_.Preselected_Interface.clear();
}

void Link_Dialogs::Show_Connection_Wizard() {
    frmconnectionwiz wizard(*this);
    wizard.Form_Load();
    show(wizard);
}

void Link_Dialogs::Add_Connection(const Popup_Link_Entry& entry) {
    // Device "R1" with interface "Serial0" is kept as "R1, Serial0".
    design_.Preselected_Interface = entry.Device + ", " + entry.Interface;
    struct Kind {
        const char *entry, *word, *link_kind;
    };
    // Each row pairs the popup's kind with the word used for counting interfaces and the link kind
    // to set. A kind not in the table opens nothing.
    for (const Kind& k : {Kind{"Serial", "serial", "cserial"}, Kind{"Ethernet", "ethernet", "cethernet"},
                          Kind{"Bri", "bri", "cisdn"}}) {
        if (entry.Kind != k.entry) continue;
        if (!Count_Devices_With_Interface(design_, k.word)) {
            offer_device_wizard(242);
            break;
        }
        // Set only after the count has succeeded, so an entry with no matching device leaves the
        // earlier Link_Kind alone.
        design_.Link_Kind = k.link_kind;
        // Only 0 leads to the offer; -1 for a full link table does not, as room_for_link has
        // already shown its message.
        if (entry.Kind == "Serial") open_serial_choice();
        else if (open_add_connector(1) == 0) offer_device_wizard(242);
        break;
    }
    // The loop leaves by break rather than return so that every path gets here; a preselected end
    // left behind would carry over to the next link.
    design_.Preselected_Interface.clear();
}

// Frame-relay entries take a member out of its cloud, while the three others remove a connection.
// Other kinds are ignored.
void Link_Dialogs::Remove_Connection(const Popup_Link_Entry& entry) {
    std::string interface = entry.Interface;
    if (entry.Kind == "FrameRelay") links_.Remove_FrameRelay_Member(entry.Device, interface);
    else if (entry.Kind == "Ethernet" || entry.Kind == "Serial" || entry.Kind == "Bri")
        links_.Remove_Connection(entry.Device, interface, entry.Kind);
}

// ---------------------------------------------------------------------------
// frmconnectionwiz and frmserialchoose

frmconnectionwiz::frmconnectionwiz(Link_Dialogs& owner) : owner_(owner) {}

void frmconnectionwiz::Form_Load() {
    Caption = link_text(116);
    Label2 = link_text(117);
    Label1 = link_text(118);
    // Options 0 to 3 take texts 121 to 124.
    for (int i = 0; i < 4; ++i) OptionButton[i] = link_text(121 + i);
    CommandButton1 = link_text(119);
    CommandButton2 = link_text(120);
    Option = 1;
}

void frmconnectionwiz::CommandButton1_Click() {
    static const char* const kinds[] = {"cethernet", "cserial", "cisdn"};
    int n = 0;
    if (Option >= 1 && Option <= 3) {
        owner_.design().Link_Kind = kinds[Option - 1];
        // Two devices are asked for, so with 0 or 1 listed the dialog stays closed and the count
        // decides the offer below.
        n = owner_.open_add_connector(2);
    } else if (Option == 4) {
        owner_.design().Link_Kind = "cframe";
        n = owner_.open_frame_relay();
    } else {
        owner_.boxes().show(link_text(125), Caption, platform::MessageIcon::None, platform::MessageButtons::Ok);
        // The wizard stays open so that the user can still pick an option.
        return;
    }
    Unloaded = true;
    // One device gives text 242 and none gives 249. A count of 2 or more, or -1 for a full link
    // table, ends without an offer.
    if (n == 0 || n == 1) owner_.offer_device_wizard(n == 1 ? 242 : 249);
}

frmserialchoose::frmserialchoose(Link_Dialogs& owner) : owner_(owner) {}

void frmserialchoose::Form_Load() {
    Caption = link_text(193);
    Label1 = link_text(194);
    OptionButton1 = link_text(200);
    Label2 = link_text(195) + "  " + link_text(196);
    OptionButton2 = link_text(201);
    Label3 = link_text(197);
    CommandButton2 = link_text(198);
    CommandButton1 = link_text(199);
    // Nothing is preselected, so confirming without a choice brings up text 202 and keeps the
    // dialog open.
    Option = 0;
}

void frmserialchoose::CommandButton2_Click() {
    if (Option == 1) {
        owner_.design().Link_Kind = "cserial";
        // Hidden is set before the modal call and Unloaded after it, so this dialog is out of the
        // way while the next one runs and closes once that returns.
        Hidden = true;
        owner_.open_add_connector(0);
        Unloaded = true;
    } else if (Option == 2) {
        Hidden = true;
        owner_.open_frame_relay();
        Unloaded = true;
    } else {
        owner_.boxes().show(link_text(202), Caption, platform::MessageIcon::None, platform::MessageButtons::Ok);
    }
}

// ---------------------------------------------------------------------------
// frm_ISDN_Parameters

frm_ISDN_Parameters::frm_ISDN_Parameters(Links& links) : links_(links) {}

// The boxes start from fixed values and are not read from the connection record, so loading again
// drops whatever was typed.
void frm_ISDN_Parameters::Form_Load() {
    Switch_Types = {"basic-ni",  "basic-1trs", "basic-5ess", "basic-dms100",
                    "basic-net3", "basic-ts013", "basic-ntt", "basic-vn3"};
    comboSwitchTypes = "basic-ni";
    txtDev1Dial1 = "7782001";
    txtDev1Spid1 = "32177820010100";
    txtDev1Spid2.clear();
    txtDev2Dial1 = "7782002";
    txtDev2Spid1 = "32177820020100";
    txtDev2Spid2.clear();
    Caption = link_text(56);
    lbltitle = link_text(46);
    Label7 = link_text(47);
    Frame1 = link_text(48);
    Frame2 = link_text(49);
    Dial_Label = link_text(50);
    Spid1_Label = link_text(51);
    Spid2_Label = link_text(52);
    cmd_Use_Defaults = link_text(53);
    cmdApply = link_text(54);
    cmdClose = link_text(55);
}

// Writes to the newest link: with Connection_Count 5 that is record 5. If no such record is found,
// nothing is stored and no message appears. The dialog stays open.
void frm_ISDN_Parameters::cmdApply_Click() {
    Connection_Record* record = links_.Connections.find(links_.design().Connection_Count);
    if (!record) return;
    record->IsdnSwitchType = comboSwitchTypes;
    record->Dev1Dial1 = txtDev1Dial1;
    record->Dev1Spid1 = txtDev1Spid1;
    record->Dev1Spid2 = txtDev1Spid2;
    record->Dev2Dial1 = txtDev2Dial1;
    record->Dev2Spid1 = txtDev2Spid1;
    record->Dev2Spid2 = txtDev2Spid2;
}

// Stores the boxes as they stand, through the same path as Apply, and then closes.
void frm_ISDN_Parameters::cmd_Use_Defaults_Click() {
    cmdApply_Click();
    Unloaded = true;
}

}  // namespace designer
