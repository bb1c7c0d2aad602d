/*
 * Fills the two completion dialogs from Router_Template and turns accepted choices into a named
 * router with ports. Form_Load runs first: it sets the captions and boxes, then load_name resets
 * the name choice and the outcome. cmdOK_Click checks the boxes, then an own name, and touches the
 * design only when both pass. A refusal shows one message, sets Focus and leaves Result Open, so
 * OK can be pressed again. The router meant is Current_Router, counted from 1, while its label has
 * that number less one.
 */
#include "designer/adding/router_dialogs.h"

#include <algorithm>
#include <utility>

#include "designer/canvas/canvas_controller.h"
#include "designer/services/slot_stuff.h"
#include "designer/window/main_window.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace designer {

namespace {

constexpr int subscript_error = 9;
constexpr int wan_positions = 4;
constexpr int slot_positions = 10;

// The next entry of a display form: the text before the first comma (all of it
// when there is none); the rest becomes the text after that comma, trimmed.
std::string take_entry(std::string& rest) {
    // Positions count from 1 and 0 means no comma, hence the comma - 1. "A, B,C" returns "A" and
    // leaves "B,C".
    const int comma = text::instr(rest, ",");
    if (comma == 0) return std::exchange(rest, std::string());
    std::string entry = text::left(rest, comma - 1);
    rest = text::trim_blanks(text::mid(rest, comma + 1));
    return entry;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

bool Combo_Box::choose(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Items.size()) return false;
    ListIndex = i;
    Text = Items[static_cast<std::size_t>(i)];
    return true;
}

bool Combo_Box::choose(const std::string& entry) {
    const auto found = std::find(Items.begin(), Items.end(), entry);
    return found != Items.end() && choose(static_cast<int>(found - Items.begin()));
}

// ---------------------------------------------------------------------------

void Router_Dialog_Base::optSetName_Click() {
    optDefault = false;
    txtHostName_Enabled = true;
    Focus = "txtHostName";
}

void Router_Dialog_Base::txtHostName_Change(const std::string& text) {
    txtHostName = text;
    optDefault = false;
    txtHostName_Enabled = true;
}

// Needs Caption set, since the heading copies it. The defaults come first and a display name
// already in the record then overrides them through txtHostName_Change; the other way round the
// reset would wipe that name.
void Router_Dialog_Base::load_name() {
    Design& design = owner_.design();
    Heading = Caption;
    Heading_Model = design.Router_Template.Model;
    optDefault = true;
    txtHostName.clear();
    txtHostName_Enabled = false;
    Result = Router_Dialog_Result::Open;
    Focus.clear();
    if (const Designer_Router* router = design.Routers.find(design.Current_Router); router && !router->Devicename.empty())
        txtHostName_Change(router->Devicename);
}

// refusal is both flag and text number: 0 means usable. Emptiness is tested first, so uniqueness
// is asked only of a real name, and only among routers.
bool Router_Dialog_Base::own_name_usable(int empty_text) {
    Design& design = owner_.design();
    platform::MessageBoxService& boxes = owner_.boxes();
    int refusal = 0;
    if (txtHostName.empty()) refusal = empty_text;
    else if (!Is_Device_Name_Unique(design, txtHostName, "r", boxes)) refusal = 217;
    if (refusal == 0) return true;
    boxes.show(language_text(refusal), Caption, platform::MessageIcon::None, platform::MessageButtons::Ok);
    Focus = "txtHostName";
    return false;
}

// Hostname takes the default even when the user chose an own name; the choice decides Devicename
// alone. The caption must be written before the alignment, which measures it and does not fill it
// in for routers.
void Router_Dialog_Base::name_router() {
    Design& design = owner_.design();
    Designer_Router* router = design.Routers.find(design.Current_Router);
    if (!router) {
        ErrorMaintenance::Log_Error("Action", "Add RTR", subscript_error, "Subscript out of range");
        return;
    }
    router->Hostname = design.free_default_name(
        Device_Kind::Router, static_cast<int16_t>(design.Router_Count + design.Routers_Deleted), &router->Hostname);
    router->Devicename = optDefault ? router->Hostname : txtHostName;
    if (Canvas_Control* label = owner_.label(Canvas_Kind::Router, design.Current_Router - 1))
        label->Caption = router->Devicename;
    owner_.Align_Label_To_Device(1);
}

// ---------------------------------------------------------------------------

void frmAddWanRouter::Form_Load() {
    Caption = language_text(84);
    Label1_0 = language_text(85);
    Label1_1 = language_text(86);
    Label2 = language_text(87);
    Label3 = language_text(88);
    optDefault_Caption = language_text(89);
    optSetName_Caption = language_text(90);
    cmdCancel_Caption = language_text(91);
    cmdOK_Caption = language_text(92);

    const Router_Template_Record& t = owner_.design().Router_Template;
    // Fresh boxes drop the entries and the lock of an earlier load; fill only appends.
    cboWAN1Options = {};
    cboWAN2Options = {};
    std::vector<std::string> entries;
    std::string rest = t.Wan_Options;
    // The fourth position takes all that is left, commas included: "A,B,C,D,E" gives "A", "B", "C"
    // and "D,E".
    for (int position = 1; position <= wan_positions && !rest.empty(); ++position)
        entries.push_back(position == wan_positions ? std::exchange(rest, std::string()) : take_entry(rest));
    // Text 93 is shown without being an entry, so cmdOK_Click can tell an untouched box from one
    // set to text 94.
    const auto fill = [&](Combo_Box& box) {
        box.Text = language_text(93);
        box.Items.push_back(language_text(94));
        box.Items.insert(box.Items.end(), entries.begin(), entries.end());
    };
    if (t.Wan_Slot_Count == 2) {
        fill(cboWAN1Options);
        fill(cboWAN2Options);
    } else if (t.Wan_Slot_Count == 1) {
        fill(cboWAN1Options);
        cboWAN2Options.Text = language_text(95);
        // The lock makes cmdOK_Click skip the checks of slot 2.
        cboWAN2Options.Locked = true;
    }
    load_name();
}

bool frmAddWanRouter::cmdOK_Click() {
    const std::string none = language_text(94), untouched = language_text(93);
    std::string refusal;
    if (cboWAN1Options.Text == untouched) {
        refusal = "To disable slot 1, please select \"None\".";
        Focus = "cboWAN1Options";
    } else if (!cboWAN2Options.Locked && cboWAN2Options.Text == untouched) {
        refusal = "To disable slot 2, please select \"None\".";
        Focus = "cboWAN2Options";
    } else if (!cboWAN2Options.Locked && cboWAN1Options.Text == none && cboWAN2Options.Text != none) {
        refusal = "For a single slot application, please populate slot 1 and set slot 2 to \"None\".";
        Focus = "cboWAN1Options";
    }
    if (!refusal.empty()) {
        owner_.boxes().show(refusal, language_text(97), platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return false;
    }
    if (optSetName() && !own_name_usable(96)) return false;
    name_router();
    Apply_Wan_Options(owner_.design(), cboWAN1Options.Text, cboWAN2Options.Text);
    Result = Router_Dialog_Result::OK;
    return true;
}

// ---------------------------------------------------------------------------

void frmAddSlotRouter::Form_Load() {
    Caption = language_text(69);
    Label1_0 = language_text(79);
    Label1_1 = language_text(78);
    // The four boxes take texts 70 to 73. Text 74 belongs to the default-name option, so a fifth
    // box would need another range.
    for (int i = 0; i < box_count; ++i) Slot_Labels[i] = language_text(70 + i);
    optDefault_Caption = language_text(74);
    optSetName_Caption = language_text(75);
    cmdCancel_Caption = language_text(76);
    cmdOK_Caption = language_text(77);

    const Router_Template_Record& t = owner_.design().Router_Template;
    for (Combo_Box& box : cboSlotOptions) box = {};
    // Keeps a template count outside 0 to 4 from indexing past the boxes.
    const int slots = std::clamp<int>(t.Slot_Count, 0, box_count);
    for (int s = 0; s < slots; ++s) {
        Combo_Box& box = cboSlotOptions[s];
        box.Text = language_text(82);
        box.Items.push_back(language_text(83));
        std::string rest = t.Slot_Options;
        for (int position = 1; position <= slot_positions && !rest.empty(); ++position) {
            if (position == slot_positions) {
                // The tenth entry is the remainder less its last character. The loop runs only
                // while rest is not empty, so there is a character to drop.
                rest.pop_back();
                box.Items.push_back(std::exchange(rest, std::string()));
                break;
            }
            // Three commas alone are empty columns; going on would add three blank entries.
            if (rest == ",,,") break;
            box.Items.push_back(take_entry(rest));
        }
    }
    // A box still blank here belongs to a slot the router lacks. Disabling it takes it out of the
    // checks and the module list.
    for (Combo_Box& box : cboSlotOptions) {
        if (!text::trim_blanks(box.Text).empty()) continue;
        box.clear();
        box.Text = language_text(241);
        box.Enabled = false;
    }
    // The boxes of missing slots stay blank where that text reads "unavailable".
    for (Combo_Box& box : cboSlotOptions)
        if (text::lcase(box.Text) == "unavailable") box.Text.clear();
    load_name();
}

// Slot 0 with "1 Ethernet and 1 Serial" becomes "0,1Ethernet:1Serial". The slot number counts from
// 0.
std::string frmAddSlotRouter::module_text(int slot, const std::string& choice) {
    std::string module = std::to_string(slot) + "," + choice;
    module = replace_all(module, "and", ":");
    return text::without_blanks(module);
}

bool frmAddSlotRouter::cmdOK_Click() {
    const std::string untouched = language_text(82), none = language_text(83);
    const auto no_module = [&](const Combo_Box& box) { return box.Text == untouched || box.Text == none; };
    std::string refusal;
    if (no_module(cboSlotOptions[0])) {
        refusal = language_text(255) + " 1";
        Focus = "cboSlotOptions(0)";
    }
    // Stops at the first refusal. Comparing each box with the one before it makes the filled slots
    // an unbroken run from slot 1. With slot 2 on "None" and slot 3 filled, i = 2 refuses, the
    // message names slots 3 and 2, and Focus is "cboSlotOptions(1)", as messages count from 1 and
    // controls from 0.
    for (int i = 1; i < box_count && refusal.empty(); ++i) {
        const Combo_Box& box = cboSlotOptions[i];
        if (!box.Enabled) continue;
        if (box.Text == untouched) {
            refusal = "Please select at least \"None\" as an option for slot " + std::to_string(i + 1);
            Focus = "cboSlotOptions(" + std::to_string(i) + ")";
        } else if (box.Text != none && no_module(cboSlotOptions[i - 1])) {
            refusal = "If you select an option for slot " + std::to_string(i + 1) + ", then slot " + std::to_string(i) +
                      " can not have \"None\" as an option.";
            Focus = "cboSlotOptions(" + std::to_string(i - 1) + ")";
        }
    }
    if (!refusal.empty()) {
        owner_.boxes().show(refusal, language_text(256), platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    if (optSetName() && !own_name_usable(81)) return false;
    name_router();
    Design& design = owner_.design();
    const int slots = std::clamp<int>(design.Router_Template.Slot_Count, 0, box_count);
    // One entry for each slot of the template, so the position in the list is the slot number.
    std::vector<std::string> modules(static_cast<std::size_t>(slots));
    for (int s = 0; s < slots; ++s)
        if (cboSlotOptions[s].Enabled) modules[static_cast<std::size_t>(s)] = module_text(s, cboSlotOptions[s].Text);
    Apply_Slot_Options(design, modules);
    Result = Router_Dialog_Result::OK;
    return true;
}

}  // namespace designer
