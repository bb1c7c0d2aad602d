// The device wizard: its lists, descriptions and feature search over the built
// models.bdb, refusals, placement, naming, the module dialogs it leads to, its
// entry points and the reading of the feature file.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/language_table_file.h"
#include "tests/designer/adding/adding_fixture.h"

using namespace adding_test;
using designer::FrmDeviceWiz;

namespace {

// The wizard as shown by the part, with the step run on it.
void run_wizard(Scripted_Adding_Window& window, designer::Dialog_Routine_Parts& routines,
                std::function<void(FrmDeviceWiz&)> step) {
    // The step is queued before the wizard is shown, because showing it is what runs the step.
    // Callers check the design right after this returns, so a step may capture the test's locals
    // by reference.
    window.wizard_steps.push_back(std::move(step));
    routines.Show_Device_Wizard();
}

// Builds the bytes of one record for models.bdb. The flags go in behind the two leading texts:
// flags[0] lands in element 2 and a fifth flag in element 6, so their order must match the order
// the reader expects.
std::string models_record(const std::string& model, const std::vector<std::string>& flags) {
    langfile::LanguageRecord record{"2500", model};
    for (std::size_t i = 0; i < flags.size(); ++i) record[i + 2] = flags[i];
    std::string bytes;
    langfile::append_language_record(bytes, record);
    return bytes;
}

}  // namespace

// One wizard object goes through all the series in a mixed order, so a list or an enabled state
// left over from the previous series would show up as a failure.
TEST_F(TopocraftAdding, TheSeriesListTheirModelsAsShown) {
    FrmDeviceWiz w(controller, built_folder);
    w.Form_Load();
    EXPECT_EQ(w.Caption, text(140));
    EXPECT_EQ(w.Page, designer::Wizard_Page::Router);
    EXPECT_TRUE(w.By_Model);
    EXPECT_EQ(w.cboSeries.Text, text(154));
    EXPECT_EQ(w.cboModel.Text, text(155));
    EXPECT_EQ(w.TextBox2, "Router 1");
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(w.cboSeries.Items.size(), 8u);
    // The position is the zero-based row in the series box. name_box tells whether the wizard's
    // own name box may be used for that series.
    struct Case {
        int position;
        std::vector<std::string> models;
        bool name_box;
    };
    // The order matters: position 7 has no models and follows the sixteen of position 4, which
    // proves the model list is emptied first. Positions 7 and 6 disable the name box, and the
    // series after each must enable it again.
    for (const Case& c : std::vector<Case>{
             {4,
              {"2501 1E-2S", "2502 2S", "2503 1E-2S-1B", "2504 2S-1B", "2505 1E-2S", "2507 1E-2S", "2509 1E-8S",
               "2511 1E-16S", "2513 1E-2S", "2514 2E-2S", "2515 2S", "2516 1E-2S-1B", "2520 1E-4S-1B", "2521 4S-1B",
               "2522 1E-10S-1B", "2523 10S-1B"},
              true},
             {7, {}, false},
             {0, {"802 1E-1B", "803 1E-1B", "804 1E-1B", "805 1E-1S", "805 2E"}, true},
             {6, {"3620 has 2 Slots*", "3640 has 4 Slots*"}, false},
             {5, {"2610 1E, 2 Wan Slots*", "2611 1E, 2 Wan Slots*", "2620 1Fe, 2 Wan Slots*", "2621 2Fe, 2 Wan Slots*"},
              true},
             {1, {"1004 1E-1B", "1005 1E-1S"}, true},
             {2,
              {"1601 1E-1S  1 Wan Slot*", "1602 1E     1 Wan Slot*", "1603 1E-1B  1 Wan Slot*",
               "1604 1E-1B  1 Wan Slot*", "1605 2E     1 Wan Slot*"},
              true},
             {3,
              {"1710 1E, 1F", "1720 1Fe  2 Wan Slots*", "1721 1Fe  2 Wan Slots*", "1750 1Fe  2 Wan Slots*",
               "1751 1Fe  2 Wan Slots*", "1760 1Fe  2 Wan Slots*"},
              true},
         }) {
        SCOPED_TRACE(c.position);
        w.cboSeries_Click(c.position);
        EXPECT_EQ(w.cboModel.Items, c.models);
        EXPECT_EQ(w.cboModel.Text, text(155));
        EXPECT_EQ(w.TextBox2_Enabled, c.name_box);
    }
}

// The description label depends on the chosen model, so the test goes from a model with modules to
// one without and expects the label to vanish again. The Finish caption is text 169 in both cases.
TEST_F(TopocraftAdding, AModelChoiceShowsItsModuleDescription) {
    FrmDeviceWiz w(controller, built_folder);
    w.Form_Load();
    w.cboSeries_Click(5);
    // Row 2 counts from zero, so in the series at position 5 it is "2620 1Fe, 2 Wan Slots*". Its
    // description is a heading, one and two of text 174, then one of text 175.
    w.cboModel_Change(2);
    EXPECT_TRUE(w.lblslots_Visible);
    EXPECT_EQ(w.lblslots, text(171) + "\r\n1 " + text(174) + "\r\n2 " + text(174) + "\r\n1 " + text(175));
    EXPECT_EQ(w.cmdFinish_Caption, text(169));
    w.cboSeries_Click(4);
    w.cboModel_Change(0);
    EXPECT_FALSE(w.lblslots_Visible);
    EXPECT_EQ(w.cmdFinish_Caption, text(169));
    const std::string slots = FrmDeviceWiz::module_description("3640 has 4 Slots*");
    std::size_t breaks = 0;
    // Searching on from at + 2 steps over the pair just found, so no break is counted twice. Seven
    // breaks mean eight lines of description, the last of which is checked below.
    for (std::size_t at = slots.find("\r\n"); at != std::string::npos; at = slots.find("\r\n", at + 2)) ++breaks;
    EXPECT_EQ(breaks, 7u);
    EXPECT_EQ(slots.substr(slots.rfind("\r\n") + 2), "4 " + text(174) + text(176) + " 4 " + text(175));
    EXPECT_EQ(FrmDeviceWiz::module_description("1601 1E-1S  1 Wan Slot*"), text(171) + "\r\n1 " + text(172) + "\r\n1 " + text(175));
}

// The search is an "and" over the checked kinds: a further check can only narrow the list. The
// expected count is worked out from the same feature records instead of a fixed number, so it
// follows the contents of models.bdb.
TEST_F(TopocraftAdding, TheFeatureSearchListsModelsWithEveryCheckedKind) {
    FrmDeviceWiz w(controller, built_folder);
    w.Form_Load();
    ASSERT_FALSE(w.Model_Features.empty());
    w.OptionButton2_Click();
    w.check_feature("Ethernet", true);
    // This has to be a copy, because the next check fills ListBox1 anew and a reference would
    // compare the list with itself.
    const auto ethernet_only = w.ListBox1;
    w.check_feature("Serial", true);
    ASSERT_FALSE(w.ListBox1.empty());
    EXPECT_LT(w.ListBox1.size(), ethernet_only.size());
    std::size_t with_both = 0;
    for (const auto& record : w.Model_Features) with_both += record.Ethernet && record.Serial ? 1 : 0;
    EXPECT_EQ(w.ListBox1.size(), with_both);
    // The 2501 has both kinds and stays, while the 2502 has serial ports alone and must drop out
    // once Ethernet is checked too.
    EXPECT_NE(std::find(w.ListBox1.begin(), w.ListBox1.end(), "2501  1E, 2S"), w.ListBox1.end());
    EXPECT_EQ(std::find(w.ListBox1.begin(), w.ListBox1.end(), "2502  2S"), w.ListBox1.end());
    EXPECT_NE(std::find(w.ListBox1.begin(), w.ListBox1.end(), "1720  1Fe*    Wan(1E,1S,2S,1B)"), w.ListBox1.end());
    // Only the start of this row is compared, since the 3640 lists more module choices than are
    // spelled out here.
    EXPECT_NE(std::find_if(w.ListBox1.begin(), w.ListBox1.end(),
                           [](const std::string& line) { return line.rfind("3640*    Slot(1E,4E,1E &  1S,", 0) == 0; }),
              w.ListBox1.end());
    w.ListBox1_Click(0);
    EXPECT_EQ(w.ListBox1_ToolTip, w.ListBox1[0]);
    // With no kind checked the list is empty instead of showing all the models. The row picked
    // above must be forgotten too, so the index goes back to -1.
    w.check_feature("Ethernet", false);
    w.check_feature("Serial", false);
    EXPECT_TRUE(w.ListBox1.empty());
    EXPECT_EQ(w.ListBox1_ListIndex, -1);
}

// Follows a router, a switch and a PC from the wizard to the canvas. Records count from 1 and
// images from 0, so router 3 is Routers[3] but imgRouter1[2] and lblHostName[2].
TEST_F(TopocraftAdding, TheWizardPlacesRoutersSwitchesAndPCsByItsRules) {
    add_named_router("");
    add_named_router("");
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        EXPECT_TRUE(controller.Device_Wizard_Open);
        EXPECT_EQ(w.TextBox2, "Router 3");
        // Position 4 with model row 0 is the 2501, a model without modules, so Finish can place it
        // with no further dialog.
        w.cboSeries_Click(4);
        w.cboModel_Change(0);
        w.cmdFinish_Click();
        EXPECT_TRUE(w.Unloaded);
    });
    EXPECT_FALSE(controller.Device_Wizard_Open);
    ASSERT_EQ(design->Router_Count, 3);
    EXPECT_EQ(design->Canvas.imgRouter1[2].Left, 5400);
    EXPECT_EQ(design->Canvas.imgRouter1[2].Top, 400);
    EXPECT_EQ(design->Routers[3].Hostname, "Router 3");
    EXPECT_EQ(design->Routers[3].Devicename, "Router 3");
    EXPECT_EQ(design->Routers[3].Model, "2501");
    EXPECT_EQ(design->Routers[3].Serial_Count, 2);
    EXPECT_EQ(design->Routers[3].xpos, 5400);
    EXPECT_EQ(design->Canvas.lblHostName[2].Caption, "Router 3");
    EXPECT_EQ(design->Device_Table[3].Left, 5400);

    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        // No switch option is chosen yet, so the first Finish must refuse with text 213 and keep
        // the wizard open. Option 1 then gives a 2950, and option 0, used further down, a 1912.
        w.optionswitch_Click();
        w.cmdfinishswitch_Click();
        EXPECT_FALSE(w.Unloaded);
        w.Switch_Option = 1;
        w.cmdfinishswitch_Click();
        EXPECT_TRUE(w.Unloaded);
    });
    // The list is compared whole, so it also shows that placing the router before this brought up
    // no message.
    EXPECT_EQ(shown_texts(), std::vector<std::string>{text(213)});
    EXPECT_EQ(boxes.shown()[0].title, text(212));
    ASSERT_EQ(design->Switch_Count, 1);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Left, 4900);
    EXPECT_EQ(design->Canvas.imgSwitch1[0].Top, 200);
    EXPECT_EQ(design->Switches[1].Model, "2950");
    EXPECT_EQ(design->Switches[1].Hostname, "Switch 1");
    EXPECT_EQ(design->Switches[1].FastEthernet_Count, 12);

    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.optionpc_Click();
        w.cmdfinishpc_Click();
    });
    ASSERT_EQ(design->Station_Count, 1);
    EXPECT_EQ(design->Canvas.imgPC1[0].Left, 6200);
    EXPECT_EQ(design->Canvas.imgPC1[0].Top, 0);
    EXPECT_EQ(design->Stations[1].Name, "PC 1");
    EXPECT_EQ(design->Link_Kind, "pc");
    // Three routers, one switch and one PC share this one count.
    EXPECT_EQ(design->Device_Count, 5);

    // The fiftieth switch's left keeps the sign of 4900 - 5000.
    design->Switch_Count = 50;
    // With 50 switches counted, the next one becomes record 51 and image 50. Its top would be
    // 20200, which is wrapped at 15360 and gives 4840, while the left is allowed to go negative.
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.Switch_Option = 0;
        w.cmdfinishswitch_Click();
    });
    EXPECT_EQ(design->Canvas.imgSwitch1[50].Left, -100);
    EXPECT_EQ(design->Canvas.imgSwitch1[50].Top, 20200 % 15360);
    EXPECT_EQ(design->Switches[51].Model, "1912");
}

// Walks through the refusals in one wizard session, each step mending only what the previous
// Finish complained about. The session stays open throughout and the design must end as it began.
TEST_F(TopocraftAdding, TheWizardRefusesMissingChoicesAndNames) {
    add_named_router("Core");
    // Drops whatever was shown while the router was added, so that the list compared at the end
    // holds the wizard's messages alone.
    boxes.clear();
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.cmdFinish_Click();  // nothing chosen
        w.cboSeries_Click(4);
        w.cmdFinish_Click();  // no model
        w.OptionButton2_Click();
        w.cmdFinish_Click();  // no feature
        w.check_feature("Serial", true);
        w.cmdFinish_Click();  // no line
        // Choosing a row settles the model, so from here on only the name can be refused: first
        // the empty one, then "CORE", which clashes with "Core" because case is ignored.
        w.ListBox1_Click(0);
        w.TextBox2.clear();
        w.cmdFinish_Click();
        EXPECT_EQ(w.Focus, "TextBox2");
        w.TextBox2 = "CORE";
        w.cmdFinish_Click();
        EXPECT_FALSE(w.Unloaded);
        w.cancel_Click();
    });
    // Four missing choices share text 211. An empty name gives text 219 and a taken one text 218.
    EXPECT_EQ(shown_texts(), (std::vector<std::string>{text(211), text(211), text(211), text(211), text(219), text(218)}));
    EXPECT_EQ(boxes.shown()[0].title, text(210));
    EXPECT_EQ(design->Router_Count, 1);
    EXPECT_FALSE(design->Canvas.imgRouter1[1].Visible);
}

// Choosing the series at position 6 disables the name box, but the model is then picked through
// the feature search instead. The router must still get its default name and label.
TEST_F(TopocraftAdding, AWizardRouterWithTheNameBoxDisabledKeepsItsHostName) {
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.cboSeries_Click(6);
        EXPECT_FALSE(w.TextBox2_Enabled);
        w.OptionButton2_Click();
        w.check_feature("Ethernet", true);
        const auto line = std::find_if(w.ListBox1.begin(), w.ListBox1.end(),
                                       [](const std::string& l) { return l.rfind("2501", 0) == 0; });
        // Inside a lambda this leaves only the step, not the test. It keeps the row number from
        // being worked out from end(); the router count checked after the wizard then fails as
        // well.
        ASSERT_NE(line, w.ListBox1.end());
        // The click wants a row number, so the iterator is turned into its distance from the
        // start. That holds only while the list is not filled again between the search and the
        // click.
        w.ListBox1_Click(static_cast<int>(line - w.ListBox1.begin()));
        w.cmdFinish_Click();
    });
    ASSERT_EQ(design->Router_Count, 1);
    EXPECT_EQ(design->Routers[1].Hostname, "Router 1");
    EXPECT_EQ(design->Routers[1].Devicename, "Router 1");
    EXPECT_EQ(design->Canvas.lblHostName[0].Caption, "Router 1");
}

// Four wizard runs that end in a module dialog. Each dialog script is queued before the wizard
// starts, since the dialog opens from within cmdFinish_Click and must find its script waiting.
TEST_F(TopocraftAdding, WizardRoutersWithModulesAreNamedInTheirDialog) {
    // A name typed in the wizard arrives in the WAN dialog.
    window.wan.push_back([&](designer::frmAddWanRouter& d) {
        // The wizard still counts as open while the module dialog is up.
        EXPECT_TRUE(controller.Device_Wizard_Open);
        EXPECT_TRUE(d.optSetName());
        EXPECT_EQ(d.txtHostName, "Edge");
        // The second slot takes text 94, the entry for no card, because OK refuses a slot that has
        // not been decided. The two serial ports expected below therefore come from the first card
        // alone.
        d.cboWAN1Options.choose("2 Serial");
        d.cboWAN2Options.choose(text(94));
        EXPECT_TRUE(d.cmdOK_Click());
    });
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.cboSeries_Click(5);
        w.cboModel_Change(2);
        w.TextBox2 = "Edge";
        w.cmdFinish_Click();
    });
    EXPECT_EQ(window.wan_shown, 1);
    ASSERT_EQ(design->Router_Count, 1);
    EXPECT_EQ(design->Routers[1].Devicename, "Edge");
    EXPECT_EQ(design->Routers[1].Serial_Count, 2);

    // A slot router from the wizard has no name yet: the dialog offers the default.
    window.slot.push_back([&](designer::frmAddSlotRouter& d) {
        EXPECT_TRUE(d.optDefault);
        EXPECT_TRUE(d.txtHostName.empty());
        // The 3620 has two slots, so only the first two boxes need a choice. Text 83 is the slot
        // dialog's entry for no module.
        d.cboSlotOptions[0].choose("2 Serial");
        d.cboSlotOptions[1].choose(text(83));
        EXPECT_TRUE(d.cmdOK_Click());
    });
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.cboSeries_Click(6);
        w.cboModel_Change(0);
        w.cmdFinish_Click();
    });
    ASSERT_EQ(design->Router_Count, 2);
    EXPECT_EQ(design->Routers[2].Devicename, "Router 2");
    EXPECT_EQ(design->Routers[2].Slots[0].Serial_Count, 2);

    // A slot router found by its interfaces keeps the name typed in the wizard:
    // the router being named does not count against its own name.
    window.slot.push_back([&](designer::frmAddSlotRouter& d) {
        EXPECT_TRUE(d.optSetName());
        EXPECT_EQ(d.txtHostName, "Hub");
        d.cboSlotOptions[0].choose("4 Ethernet");
        // The 3640 has four slots, and the dialog's OK does not accept one left at its prompt, so
        // the three unused ones are set to text 83.
        for (int i = 1; i < 4; ++i) d.cboSlotOptions[i].choose(text(83));
        EXPECT_TRUE(d.cmdOK_Click());
    });
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        w.OptionButton2_Click();
        w.check_feature("Ethernet", true);
        const auto line = std::find_if(w.ListBox1.begin(), w.ListBox1.end(),
                                       [](const std::string& l) { return l.rfind("3640", 0) == 0; });
        ASSERT_NE(line, w.ListBox1.end());
        w.ListBox1_Click(static_cast<int>(line - w.ListBox1.begin()));
        w.TextBox2 = "Hub";
        w.cmdFinish_Click();
    });
    ASSERT_EQ(design->Router_Count, 3);
    EXPECT_EQ(design->Routers[3].Devicename, "Hub");
    EXPECT_EQ(design->Routers[3].Model, "3640");
    EXPECT_EQ(design->Routers[3].Slots[0].Ethernet_Count, 4);

    // Cancel in the module dialog leaves the design as it was.
    run_wizard(window, dialog_routines, [&](FrmDeviceWiz& w) {
        // This picks the 2610, again a model with WAN slots, but no dialog script is queued for
        // it, so nothing here presses OK. Both counts stay at 3 and the image meant for a fourth
        // router is hidden.
        w.cboSeries_Click(5);
        w.cboModel_Change(0);
        w.cmdFinish_Click();
    });
    EXPECT_EQ(design->Router_Count, 3);
    EXPECT_EQ(design->Device_Count, 3);
    EXPECT_FALSE(design->Canvas.imgRouter1[3].Visible);
    EXPECT_FALSE(controller.Device_Wizard_Open);
}

// The design is empty, so dropping a link node asks a question first. The answer has to be queued
// before the drop, since the box is answered during it: Ok opens the wizard a second time, Cancel
// leaves the count at 2.
TEST_F(TopocraftAdding, TheMenuAndThePalettesLinkQuestionOpenTheWizard) {
    EXPECT_TRUE(main.run_menu("mnuAdd1"));
    EXPECT_EQ(window.wizard_shown, 1);
    boxes.queue_answer(platform::MessageResult::Ok);
    drop("cethernet");
    EXPECT_EQ(window.wizard_shown, 2);
    boxes.queue_answer(platform::MessageResult::Cancel);
    drop("cserial");
    EXPECT_EQ(window.wizard_shown, 2);
}

// Covers a missing file, a whole file and one that breaks off. Read_Model_Features hands its
// failure back in the result together with the records read so far, and leaves it to the wizard to
// tell the user.
TEST_F(TopocraftAdding, TheFeatureFileIsReadRecordByRecord) {
    const fs::path folder = program_folder();
    EXPECT_EQ(designer::Read_Model_Features(folder).failure, designer::wizard_open_failure);
    // The spaces around "2501" must be trimmed. The flags try out spellings, and the results below
    // fit a test for a leading capital T: "True", "T", "TRUE" and "Tx" set a kind, while "t", "F",
    // "yes" and an empty text do not.
    std::string bytes = models_record(" 2501 ", {"True", "T", "False", "", "yes"}) +
                        models_record("2502", {"t", "TRUE", "F", "Tx", "True"});
    write_file(folder / "models.bdb", bytes);
    auto read = designer::Read_Model_Features(folder);
    EXPECT_TRUE(read.failure.empty());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].Model, "2501");
    EXPECT_TRUE(read.records[0].Ethernet && read.records[0].Serial);
    EXPECT_FALSE(read.records[0].GigabitEthernet || read.records[0].FastEthernet || read.records[0].Bri);
    EXPECT_FALSE(read.records[1].Ethernet);
    EXPECT_TRUE(read.records[1].Serial && read.records[1].FastEthernet && read.records[1].Bri);

    // Nine bytes of a record are added behind two whole ones, so reading fails in the third. The
    // failure is reported, yet the two complete records are kept.
    write_file(folder / "models.bdb", bytes + bytes.substr(0, 9));
    read = designer::Read_Model_Features(folder);
    EXPECT_EQ(read.failure, designer::wizard_read_failure);
    EXPECT_EQ(read.records.size(), 2u);

    // The wizard tells and still opens; with no records its feature list stays empty.
    fs::remove(folder / "models.bdb");
    FrmDeviceWiz w(controller, folder);
    w.Form_Load();
    // The earlier reads in this test only returned their failures, so the single message here
    // comes from Form_Load.
    EXPECT_EQ(shown_texts(), std::vector<std::string>{designer::wizard_open_failure});
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
    w.check_feature("Ethernet", true);
    EXPECT_TRUE(w.ListBox1.empty());
}
