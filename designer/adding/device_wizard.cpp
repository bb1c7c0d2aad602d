/*
 * Holds the state and logic of a wizard that adds a router, switch or station to the design,
 * without drawing anything itself. Form_Load resets the fields and must run first; clicks then
 * change them, and one of three finish methods checks the choice, reads the model's file into the
 * design, places the canvas image and has the Canvas_Controller add the device. A router is chosen
 * by series and model, or by ticking interfaces that are matched against the records from
 * Read_Model_Features. A refused finish shows a message and leaves Unloaded false, so the choice
 * can be corrected.
 */
#include "designer/adding/device_wizard.h"

#include <algorithm>
#include <utility>

#include "designer/canvas/canvas_controller.h"
#include "designer/services/catalogue.h"
#include "designer/window/main_window.h"
#include "platform/error_maintenance.h"
#include "platform/file_read.h"
#include "platform/language_table_file.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace designer {

namespace {

// models.bdb is a few kilobytes; anything near this is not the file.
constexpr std::uintmax_t models_file_limit = 16u << 20;

// A name's position here is the number series_models switches on, so the two must keep the same
// order.
constexpr const char* series_names[] = {"800", "1000", "1600", "1700", "2500", "2600", "3600", "4500"};
// From this position on, 3600 and 4500, cboSeries_Click turns the name box off.
constexpr int series_with_slot_routers = 6;

// Only a capital T in first place counts; an empty field or a lower-case t reads as absent.
bool flag_present(const std::string& field) { return !field.empty() && field[0] == 'T'; }

// Every occurrence of from (letter case ignored) replaced by to.
std::string replace_ignoring_case(const std::string& s, const std::string& from, const std::string& to) {
    // The search runs on the lowered copy and the copying on s, so lcase must keep character
    // positions. The text in from must not be empty, or the search would never move on. Text put
    // in is not searched again.
    const std::string lower = text::lcase(s), wanted = text::lcase(from);
    std::string out;
    std::size_t pos = 0;
    for (std::size_t at = lower.find(wanted); at != std::string::npos; at = lower.find(wanted, pos)) {
        out.append(s, pos, at - pos);
        out += to;
        pos = at + wanted.size();
    }
    out.append(s, pos);
    return out;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
    return joined;
}

// a mod b with the sign of a; the screen size stays as it is when it is unknown.
int modulo(int a, int b) { return b > 0 ? a % b : a; }

}  // namespace

// A file that cannot be found or read gives no records and the open failure. Leftover bytes or
// passing the reader's limit give the read failure together with the records that were read, so a
// caller must not take a failure to mean an empty list.
Model_Feature_Read Read_Model_Features(const std::filesystem::path& program_folder) {
    Model_Feature_Read result;
    const auto path = find_program_file(program_folder, models_file_name);
    const platform::File_Read file =
        path ? platform::read_regular_file(*path, models_file_limit) : platform::File_Read{};
    if (!file) {
        result.failure = wizard_open_failure;
        return result;
    }
    const langfile::LanguageRecordRead read = langfile::read_language_records(file.bytes);
    for (const langfile::LanguageRecord& record : read.records) {
        result.records.push_back({text::trim_blanks(record[1]), flag_present(record[2]), flag_present(record[3]),
                                  flag_present(record[4]), flag_present(record[5]), flag_present(record[6])});
    }
    if (read.trailing_bytes > 0 || read.over_limit) result.failure = wizard_read_failure;
    return result;
}

FrmDeviceWiz::FrmDeviceWiz(Canvas_Controller& owner, std::filesystem::path program_folder, Screen_Twips screen)
    : owner_(owner), program_folder_(std::move(program_folder)), screen_(screen) {}

// Puts the wizard back to its starting state. A failed read of the models file shows a message but
// does not stop the wizard, since choosing by series and model does not need those records.
void FrmDeviceWiz::Form_Load() {
    cboSeries.clear();
    cboModel.clear();
    cboSeries.Items.assign(std::begin(series_names), std::end(series_names));

    Caption = language_text(140);
    Label1 = language_text(141);
    Label2 = language_text(142);
    optionrouter_Caption = language_text(143);
    optionswitch_Caption = language_text(144);
    optionpc_Caption = language_text(145);
    Label10 = language_text(146);
    Label9 = language_text(147);
    optByModel_Caption = language_text(148);
    OptionButton2_Caption = language_text(149);
    CheckBri_Caption = language_text(150);
    checkEthernet_Caption = language_text(151);
    CheckFastEthernet_Caption = language_text(152);
    CheckSerial_Caption = language_text(153);
    // These two prompts stand for no choice: cmdFinish_Click compares the texts with 154 and 155
    // to see whether a series and a model were picked.
    cboSeries.Text = language_text(154);
    cboModel.Text = language_text(155);
    Label12 = language_text(156);
    Label14 = language_text(157);
    Label15 = language_text(158);
    Label13 = language_text(159);
    Label11 = language_text(160);
    cmdCancel_Caption = language_text(161);
    cmdFinish_Caption = cmdFinishOther_Caption = language_text(162);
    Label3 = language_text(163);
    Label4 = language_text(164);
    Label5 = language_text(165);
    Label7 = language_text(167);
    Label8 = language_text(168);

    Page = Wizard_Page::Router;
    By_Model = true;
    lblslots.clear();
    lblslots_Visible = true;
    CheckBri = CheckSerial = CheckGigabitEthernet = CheckFastEthernet = checkEthernet = false;
    ListBox1.clear();
    ListBox1_ListIndex = -1;
    Switch_Option = -1;
    Focus.clear();
    Unloaded = false;

    const Design& design = owner_.design();
    // Deleted routers count towards the number: with 3 routers and 1 deleted, free_default_name is
    // given 5.
    Default_Router_Name = design.free_default_name(
        Device_Kind::Router, static_cast<int16_t>(design.Router_Count + design.Routers_Deleted + 1));
    TextBox2 = Default_Router_Name;
    TextBox2_Enabled = true;

    Model_Feature_Read read = Read_Model_Features(program_folder_);
    Model_Features = std::move(read.records);
    if (!read.failure.empty())
        owner_.boxes().show(read.failure, Program_Title, platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

// Each entry must start with its model number: cmdFinish_Click cuts the file key from its first
// four characters, and module_description looks at the first two. Position 7, the 4500, falls to
// the default and offers no models.
std::vector<std::string> FrmDeviceWiz::series_models(int position) {
    switch (position) {
        case 0: {
            // 802 to 804, then both 805 entries.
            std::vector<std::string> models;
            for (int n = 2; n <= 4; ++n) models.push_back("80" + std::to_string(n) + " 1E-1B");
            models.push_back("805 1E-1S");
            models.push_back("805 2E");
            return models;
        }
        case 1: return {"1004 1E-1B", "1005 1E-1S"};
        case 2:
            return {"1601 1E-1S  1 Wan Slot*", "1602 1E     1 Wan Slot*", "1603 1E-1B  1 Wan Slot*",
                    "1604 1E-1B  1 Wan Slot*", "1605 2E     1 Wan Slot*"};
        case 3:
            return {"1710 1E, 1F",          "1720 1Fe  2 Wan Slots*", "1721 1Fe  2 Wan Slots*",
                    "1750 1Fe  2 Wan Slots*", "1751 1Fe  2 Wan Slots*", "1760 1Fe  2 Wan Slots*"};
        case 4:
            return {"2501 1E-2S",    "2502 2S",       "2503 1E-2S-1B", "2504 2S-1B",     "2505 1E-2S",   "2507 1E-2S",
                    "2509 1E-8S",    "2511 1E-16S",   "2513 1E-2S",    "2514 2E-2S",     "2515 2S",      "2516 1E-2S-1B",
                    "2520 1E-4S-1B", "2521 4S-1B",    "2522 1E-10S-1B", "2523 10S-1B"};
        case 5:
            return {"2610 1E, 2 Wan Slots*", "2611 1E, 2 Wan Slots*", "2620 1Fe, 2 Wan Slots*",
                    "2621 2Fe, 2 Wan Slots*"};
        case 6: return {"3620 has 2 Slots*", "3640 has 4 Slots*"};
        default: return {};
    }
}

void FrmDeviceWiz::cboSeries_Click(int i) {
    cboSeries.choose(i);
    TextBox2_Enabled = true;
    // A text of 800 counts as position 0 whatever ListIndex says; otherwise an index outside 0 to
    // 7 leaves the model list as it was.
    int position = cboSeries.Text == "800" ? 0 : cboSeries.ListIndex;
    if (position < 0 || position > 7) return;
    cboModel.clear();
    cboModel.Items = series_models(position);
    // A model of the series before can no longer be finished.
    cboModel.Text = language_text(155);
    cboModel_Change();
    if (position >= series_with_slot_routers) TextBox2_Enabled = false;
}

void FrmDeviceWiz::cboModel_Change(int i) {
    if (cboModel.choose(i)) cboModel_Change();
}

// Picks the text by the first two digits: "1601 1E-1S  1 Wan Slot*" gives 16 and three lines,
// while "2501 1E-2S" gives 25 and an empty result, which cboModel_Change takes as nothing to show.
std::string FrmDeviceWiz::module_description(std::string_view model_text) {
    const std::string first = text::left(model_text, 2);
    const auto t = [](int n) { return language_text(n); };
    if (first == "36")
        return join_lines({t(170), "1 " + t(172) + t(176) + " " + "4 " + t(172) + t(176),
                           "1 " + t(172) + " & 1 " + t(172) + t(176), "2 " + t(172) + " & 1 " + t(174) + t(176),
                           "1 " + t(173) + t(176), "1 " + t(173) + " & 1 " + t(175) + t(176),
                           "1 " + t(173) + " & 2 " + t(175) + t(176), "4 " + t(174) + t(176) + " " + "4 " + t(175)});
    if (first == "16") return join_lines({t(171), "1 " + t(172), "1 " + t(175)});
    if (first == "17") return join_lines({t(171), "1 " + t(172), "1 " + t(174), "2 " + t(174), "1 " + t(175)});
    if (first == "26") return join_lines({t(171), "1 " + t(174), "2 " + t(174), "1 " + t(175)});
    return {};
}

void FrmDeviceWiz::cboModel_Change() {
    const std::string description = module_description(cboModel.Text);
    if (description.empty()) {
        lblslots_Visible = false;
        return;
    }
    lblslots = description;
    lblslots_Visible = true;
    cmdFinish_Caption = language_text(169);
}

int FrmDeviceWiz::checked_count() const {
    return int(CheckBri) + int(checkEthernet) + int(CheckFastEthernet) + int(CheckGigabitEthernet) + int(CheckSerial);
}

// A known kind rebuilds the list at once; an unknown one changes nothing.
void FrmDeviceWiz::check_feature(std::string_view kind, bool checked) {
    if (kind == "Bri") CheckBri = checked;
    else if (kind == "Ethernet") checkEthernet = checked;
    else if (kind == "FastEthernet") CheckFastEthernet = checked;
    else if (kind == "GigabitEthernet") CheckGigabitEthernet = checked;
    else if (kind == "Serial") CheckSerial = checked;
    else return;
    Display_Routers_Matching_Selection();
}

// Builds one list line from the model's file. The read goes into the design's Router_Template, so
// cmdFinish_Click has to read the chosen model again. With 2 Ethernet and 2 Serial ports, 2514
// becomes "2514  2E, 2S, " and then loses the blank and comma at its end.
std::string FrmDeviceWiz::feature_line(const std::string& model) {
    Design& design = owner_.design();
    std::string key = "r" + model;
    Open_Csv_File(design, key, program_folder_);
    const Router_Template_Record& t = design.Router_Template;
    std::string line = model + "  ";
    const std::pair<int, const char*> counts[] = {{t.Ethernet_Count, "E, "},
                                                  {t.FastEthernet_Count, "Fe, "},
                                                  {t.GigabitEthernet_Count, "Ge, "},
                                                  {t.Serial_Count, "S, "},
                                                  {t.Bri_Count, "B, "}};
    for (const auto& [count, letters] : counts)
        if (count > 0) line += std::to_string(count) + letters;
    line = text::trim_blanks(line);
    if (!line.empty() && line.back() == ',') line.pop_back();
    if (t.Kind == "none") return line;
    // A copy, since t refers into the design, which is handed to the next read.
    const std::string kind = t.Kind;
    std::string options_key = "r" + model;
    Open_Router_Options_Csv(design, kind, options_key, program_folder_);
    line += "*";
    // A kind starting with s takes the slot options, any other the WAN options. The replacements
    // below shorten them: "1 Serial" ends as "1S".
    std::string suffix = !kind.empty() && kind[0] == 's' ? "Slot(" + t.Slot_Options : "Wan(" + t.Wan_Options;
    for (const auto& [from, to] : {std::pair{" Ethernet", "E"}, {" FastE", "Fe"}, {" GigaE", "Ge"}, {" Serial", "S"},
                                   {" Bri", "B"}, {" Pri", "P"}, {"and", "& "}})
        suffix = replace_ignoring_case(suffix, from, to);
    while (!suffix.empty() && suffix.back() == ',') suffix.pop_back();
    return line + "    " + suffix + ")";
}

// Lists the models that have all the ticked interfaces; extra ones do not matter. With Bri and
// Serial ticked, checked is 2, so a record with Serial alone scores 1 and is left out. The old
// selection is cleared first, so it cannot be finished against the new list.
void FrmDeviceWiz::Display_Routers_Matching_Selection() {
    ListBox1.clear();
    ListBox1_ListIndex = -1;
    const int checked = checked_count();
    // With nothing ticked, each record would match, 0 against 0, so the list is left empty
    // instead.
    if (checked == 0) return;
    for (const Model_Feature_Record& record : Model_Features) {
        const int matches = int(CheckBri && record.Bri) + int(checkEthernet && record.Ethernet) +
                            int(CheckFastEthernet && record.FastEthernet) +
                            int(CheckGigabitEthernet && record.GigabitEthernet) + int(CheckSerial && record.Serial);
        if (matches == checked) ListBox1.push_back(feature_line(record.Model));
    }
    show_device_page("", 0);
}

void FrmDeviceWiz::ListBox1_Click(int i) {
    // An index outside the list keeps the earlier choice; cmdFinish_Click indexes ListBox1 with
    // ListIndex and tests only that it is not negative.
    if (i < 0 || static_cast<std::size_t>(i) >= ListBox1.size()) return;
    ListBox1_ListIndex = i;
    ListBox1_ToolTip = ListBox1[static_cast<std::size_t>(i)];
}

// Both limits must have room, the one for the kind and the one for the whole canvas. The finish
// methods call this before they read a model file or place anything.
bool FrmDeviceWiz::room_for_another(Device_Kind kind) {
    const Design& design = owner_.design();
    if (design.count(kind) < max_devices_of_a_kind && design.Device_Count < max_canvas_devices) return true;
    owner_.boxes().show("The design holds as many devices of this kind as it can.", Program_Title,
                        platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return false;
}

// The checks run in order, each ending the call with a message: a choice, a name that is filled in
// and unique, then room. After them the model's files are read and the image and names set, so
// that Add_Router finds them in place.
void FrmDeviceWiz::cmdFinish_Click() {
    Design& design = owner_.design();
    platform::MessageBoxService& boxes = owner_.boxes();
    const bool chosen = By_Model ? cboSeries.Text != language_text(154) && cboModel.Text != language_text(155)
                                 : checked_count() > 0 && ListBox1_ListIndex >= 0;
    if (!chosen) {
        boxes.show(language_text(211), language_text(210), platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    // No router is being named yet: every router's name counts.
    const int16_t named = std::exchange(design.Current_Router, int16_t{0});
    const bool unique = TextBox2.empty() || Is_Device_Name_Unique(design, TextBox2, "r", boxes);
    design.Current_Router = named;
    if (TextBox2.empty() || !unique) {
        boxes.show(language_text(TextBox2.empty() ? 219 : 218), Program_Title, platform::MessageIcon::None,
                   platform::MessageButtons::Ok);
        Focus = "TextBox2";
        return;
    }
    if (!room_for_another(Device_Kind::Router)) return;

    const std::string model_text =
        By_Model ? cboModel.Text : ListBox1[static_cast<std::size_t>(ListBox1_ListIndex)];
    // Both lists start with the model number, so "1601 1E-1S  1 Wan Slot*" gives the key r1601.
    std::string key = "r" + text::left(model_text, 4);
    Open_Csv_File(design, key, program_folder_);
    if (design.Router_Template.Kind != "none") {
        const std::string kind = design.Router_Template.Kind;
        std::string options_key = "r" + text::left(model_text, 4);
        Open_Router_Options_Csv(design, kind, options_key, program_folder_);
    }

    // Images count from 0 and Routers from 1: with 2 routers present, the new one is image 2 and
    // Routers[3].
    const int n = design.Router_Count;
    if (Canvas_Control* img = owner_.image(Canvas_Kind::Router, n)) {
        img->Visible = true;
        // Each router starts 900 twips further right and wraps at the screen's width: on a screen
        // 12000 wide, n = 10 gives 12600 and lands at 600.
        img->Left = static_cast<float>(modulo(900 * n + 3600, screen_.Width));
        img->Top = 400;
    }
    Designer_Router& router = design.Routers[n + 1];
    router.Hostname = Default_Router_Name;
    const std::string& kind = design.Router_Template.Kind;
    std::string shown;
    // With the name box off and a wan or slot kind, neither branch applies and the display name
    // stays empty.
    if (TextBox2_Enabled) shown = TextBox2;
    // A router that gets no module dialog keeps its host name as display name.
    else if (kind != "wan" && kind != "slot") shown = router.Hostname;
    router.Devicename = shown;
    if (Canvas_Control* label = owner_.label(Canvas_Kind::Router, n)) label->Caption = shown;
    design.Current_Image_Index = static_cast<int16_t>(n);
    owner_.Align_Label_To_Device(1);
    owner_.Add_Router();
    Unloaded = true;
}

// Switch_Option indexes switch_models and is -1 until one is picked. The name is not asked for but
// made from the count, so the fourth is "Switch 4".
void FrmDeviceWiz::cmdfinishswitch_Click() {
    Design& design = owner_.design();
    if (Switch_Option < 0 || Switch_Option >= static_cast<int>(switch_models.size())) {
        owner_.boxes().show(language_text(213), language_text(212), platform::MessageIcon::None,
                            platform::MessageButtons::Ok);
        return;
    }
    if (!room_for_another(Device_Kind::Switch)) return;
    std::string key = std::string("s") + switch_models[static_cast<std::size_t>(Switch_Option)];
    Open_Csv_File(design, key, program_folder_);
    const int n = design.Switch_Count;
    if (Canvas_Control* img = owner_.image(Canvas_Kind::Switch, n)) {
        // Switches step left and down: the fourth, n = 3, goes to 4600 and 1400 on a screen larger
        // than that.
        img->Left = static_cast<float>(modulo(4900 - 100 * n, screen_.Width));
        img->Top = static_cast<float>(modulo(400 * n + 200, screen_.Height));
        img->Visible = true;
    }
    const std::string host = "Switch " + std::to_string(n + 1);
    design.Switches[n + 1].Hostname = host;
    design.Current_Image_Index = static_cast<int16_t>(n);
    design.Current_Switch = static_cast<int16_t>(n + 1);
    owner_.Align_Label_To_Device(2);
    if (Canvas_Control* label = owner_.label(Canvas_Kind::Switch, n)) label->Visible = true;
    design.Switches[n + 1].Hostname = host;
    owner_.Add_Switch();
    design.Link_Kind = "switch";
    Unloaded = true;
}

// A station needs no model and no name check, so lack of room is the one thing that refuses it.
void FrmDeviceWiz::cmdfinishpc_Click() {
    Design& design = owner_.design();
    if (!room_for_another(Device_Kind::Station)) return;
    std::string key = "pc";
    Open_Csv_File(design, key, program_folder_);
    const int n = design.Station_Count;
    if (Canvas_Control* img = owner_.image(Canvas_Kind::PC, n)) {
        // The remainder is taken before 6200 is added, so stations start at 6200 or beyond: n = 2
        // goes to 6400, and 1600 down, on a screen larger than that.
        img->Left = static_cast<float>(modulo(100 * n, screen_.Width) + 6200);
        img->Top = static_cast<float>(modulo(800 * n, screen_.Height));
        img->Visible = true;
    }
    design.Current_Station = static_cast<int16_t>(n + 1);
    design.Current_Image_Index = static_cast<int16_t>(n);
    owner_.Align_Label_To_Device(3);
    design.Link_Kind = "pc";
    owner_.Add_PC();
    Unloaded = true;
}

}  // namespace designer
