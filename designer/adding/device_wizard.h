#pragma once
// FrmDeviceWiz, the device wizard, without a window: adds one router (found by
// series and model, or by the interface kinds it must have), one switch (1912,
// 2950, 3550) or one PC, places its image by a fixed rule and finishes through
// the canvas's Add_Router, Add_Switch and Add_PC. The Qt view mirrors these
// fields and forwards its events; tests drive them directly.
//
// The search by interface kinds reads models.bdb from the program folder: records
// of seven fields (the language table's layout): series, model, then the
// Ethernet, serial, Gigabit Ethernet, Fast Ethernet and BRI flags, present when
// they begin with an upper-case "T".

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "designer/adding/router_dialogs.h"
#include "designer/core/design.h"

namespace designer {

class Canvas_Controller;

struct Model_Feature_Record {
    std::string Model;
    bool Ethernet = false, Serial = false, GigabitEthernet = false, FastEthernet = false, Bri = false;
};

struct Model_Feature_Read {
    std::vector<Model_Feature_Record> records;  // in file order
    // The message of a failed read, "" when the whole file was read.
    std::string failure;
};

// Reads <program_folder>/models.bdb; a missing file is a failure to open, a
// record cut short a failure to retrieve (the records before it are kept).
Model_Feature_Read Read_Model_Features(const std::filesystem::path& program_folder);

inline constexpr char wizard_open_failure[] = "There was an issue with opening the database file.";
inline constexpr char wizard_read_failure[] = "There was an issue retrieving information from the database file.";

// The screen in twips, for the placement rule.
struct Screen_Twips {
    int Width = 1280 * 15, Height = 1024 * 15;
};

enum class Wizard_Page { Router, Switch, PC };

class FrmDeviceWiz {
public:
    FrmDeviceWiz(Canvas_Controller& owner, std::filesystem::path program_folder, Screen_Twips screen = {});

    // ---- captions
    std::string Caption, Label1, Label2, optionrouter_Caption, optionswitch_Caption, optionpc_Caption;
    std::string Label10, Label9, optByModel_Caption, OptionButton2_Caption, Label12, Label14, Label15, Label11;
    std::string CheckBri_Caption, checkEthernet_Caption, CheckFastEthernet_Caption, CheckSerial_Caption;
    std::string CheckGigabitEthernet_Caption = "Gigabit Ethernet";
    std::string cmdCancel_Caption, cmdFinish_Caption, cmdFinishOther_Caption;  // switch and PC pages keep text 162
    std::string Label3, Label4, Label5, Label13, Label16 = "12 Fast Ethernet Ports                2 Gigabit Ethernet Ports";
    std::string Label7, Label8;
    static constexpr std::array<const char*, 3> switch_models = {"1912", "2950", "3550"};

    // ---- state
    Wizard_Page Page = Wizard_Page::Router;
    bool By_Model = true;
    Combo_Box cboSeries, cboModel;
    std::string TextBox2;  // the name box
    bool TextBox2_Enabled = true;
    std::string lblslots;
    bool lblslots_Visible = true;
    bool CheckBri = false, CheckSerial = false, CheckGigabitEthernet = false, CheckFastEthernet = false,
         checkEthernet = false;
    std::vector<std::string> ListBox1;
    int ListBox1_ListIndex = -1;
    std::string ListBox1_ToolTip;
    int Switch_Option = -1;  // 0 1912, 1 2950, 2 3550; -1 none chosen
    // The control a refusal sends the focus to, "" for none.
    std::string Focus;
    bool Unloaded = false;

    std::vector<Model_Feature_Record> Model_Features;
    std::string Default_Router_Name;

    // ---- events
    void Form_Load();
    void optionrouter_Click() { Page = Wizard_Page::Router; }
    void optionswitch_Click() { Page = Wizard_Page::Switch; }
    void optionpc_Click() { Page = Wizard_Page::PC; }
    void optByModel_Click() { By_Model = true; }
    void OptionButton2_Click() { By_Model = false; }
    // The series entry i chosen.
    void cboSeries_Click(int i);
    // The model entry i chosen (a change of the model box).
    void cboModel_Change(int i);
    void cboModel_Change();
    // Sets a feature box ("Bri", "Ethernet", "FastEthernet", "GigabitEthernet", "Serial") and lists again.
    void check_feature(std::string_view kind, bool checked);
    void Display_Routers_Matching_Selection();
    void ListBox1_Click(int i);
    void cmdFinish_Click();
    void cmdfinishswitch_Click();
    void cmdfinishpc_Click();
    void cancel_Click() { Unloaded = true; }

    // The model entries of a series position (0 "800" .. 7 "4500").
    static std::vector<std::string> series_models(int position);
    // The module description of a model text, "" when none.
    static std::string module_description(std::string_view model_text);
    // The line of ListBox1 for a model, after the catalogue lookups.
    std::string feature_line(const std::string& model);

private:
    int checked_count() const;
    bool room_for_another(Device_Kind kind);

    Canvas_Controller& owner_;
    std::filesystem::path program_folder_;
    Screen_Twips screen_;
};

}  // namespace designer
