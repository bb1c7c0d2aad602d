#pragma once
// The two dialogs that complete a router with card or module slots after Add_Router
// has counted it: frmAddWanRouter (WAN interface cards of one or two WAN slots)
// and frmAddSlotRouter (modules of up to four slots), each with the choice
// between the default name and an own one. GUI-free: the Qt views mirror these
// fields and forward their events; tests drive them directly.
//
// OK checks the choices, names the router (Current_Router), gives it its ports
// and closes; Cancel closes with the router not kept, and Add_Router takes it
// back. The WAN dialog's close box acts as Cancel.

#include <string>
#include <vector>

namespace designer {

class Canvas_Controller;

// A combo box: its entries and the text it shows (an entry once one is chosen).
struct Combo_Box {
    std::vector<std::string> Items;
    std::string Text;
    bool Locked = false;
    bool Enabled = true;
    // The entry shown, -1 while the box shows a text of its own.
    int ListIndex = -1;
    void clear() { Items.clear(), Text.clear(), ListIndex = -1; }
    // Shows entry i; false outside the entries.
    bool choose(int i);
    // Shows the first entry equal to the text; false when there is none.
    bool choose(const std::string& entry);
};

// What ended the dialog.
enum class Router_Dialog_Result { Open, OK, Cancel };

// The fields and handlers both dialogs share: the name choice, the outcome, and
// the control that takes the focus after a refusal.
class Router_Dialog_Base {
public:
    explicit Router_Dialog_Base(Canvas_Controller& owner) : owner_(owner) {}
    virtual ~Router_Dialog_Base() = default;

    std::string Caption;
    std::string optDefault_Caption, optSetName_Caption, cmdCancel_Caption, cmdOK_Caption;
    // The band's two labels: the caption and the model.
    std::string Heading, Heading_Model;
    bool optDefault = true;
    bool optSetName() const { return !optDefault; }
    std::string txtHostName;
    bool txtHostName_Enabled = false;
    Router_Dialog_Result Result = Router_Dialog_Result::Open;
    // The control a refusal sends the focus to, "" for none.
    std::string Focus;

    void optSetName_Click();
    void optDefault_Click() { optDefault = true; }
    // A change of the name box selects the own-name option.
    void txtHostName_Change(const std::string& text);
    void cmdCancel_Click() { Result = Router_Dialog_Result::Cancel; }
    bool closed() const { return Result != Router_Dialog_Result::Open; }

protected:
    // The name box and options of a router the device wizard already named.
    void load_name();
    // The own name when it can be used; else the message (empty_text, or 217
    // for a name another router shows) with the dialog's caption as title.
    bool own_name_usable(int empty_text);
    // Host name "Router n" (n = Router_Count + Routers_Deleted), display name
    // and label, the label under the image.
    void name_router();

    Canvas_Controller& owner_;
};

class frmAddWanRouter : public Router_Dialog_Base {
public:
    using Router_Dialog_Base::Router_Dialog_Base;

    std::string Label1_0, Label1_1, Label2, Label3;
    Combo_Box cboWAN1Options, cboWAN2Options;

    void Form_Load();
    // True when the dialog closed with the router completed.
    bool cmdOK_Click();
    // The close box: the router is taken back as with Cancel.
    void Form_QueryUnload() { cmdCancel_Click(); }
};

class frmAddSlotRouter : public Router_Dialog_Base {
public:
    using Router_Dialog_Base::Router_Dialog_Base;

    static constexpr int box_count = 4;
    std::string Label1_0, Label1_1;
    std::string Slot_Labels[box_count];
    Combo_Box cboSlotOptions[box_count];

    void Form_Load();
    bool cmdOK_Click();

    // "0,1Ethernet:1Serial": the module text of slot s from its box.
    static std::string module_text(int slot, const std::string& choice);
};

}  // namespace designer
