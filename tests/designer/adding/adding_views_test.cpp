// The Qt views of the router dialogs and the wizard (offscreen): what the close
// box does, the name box selecting the own-name option, and refusals keeping
// the window open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "designer/ui/adding_views.h"
#include "designer/ui/info_windows.h"
#include "platform/process.h"
#include "tests/designer/adding/adding_fixture.h"
#include "tests/designer/qt_widgets_app.h"

using namespace adding_test;

namespace {

// Shows each view without a nested loop and hands it to the test's step.
class Stepping_Qt_Window : public designer::Qt_Adding_Window {
public:
    Stepping_Qt_Window() : Qt_Adding_Window(nullptr) {}
    void show_wan_dialog(designer::frmAddWanRouter& dialog) override { run<designer::frmAddWanRouter_View>(dialog, wan); }
    void show_slot_dialog(designer::frmAddSlotRouter& dialog) override {
        run<designer::frmAddSlotRouter_View>(dialog, slot);
    }
    void show_device_wizard(designer::FrmDeviceWiz& wizard) override {
        // The parameter hides the member of the same name, so the step has to be reached through
        // this.
        run<designer::FrmDeviceWiz_View>(wizard, this->wizard);
    }
    std::function<void(designer::frmAddWanRouter_View&)> wan;
    std::function<void(designer::frmAddSlotRouter_View&)> slot;
    std::function<void(designer::FrmDeviceWiz_View&)> wizard;

private:
    // Stands in for a modal loop: show() returns at once, processEvents delivers the pending show
    // events, and the step then acts on a visible view. The view is a local, so it is gone when
    // run returns, whatever the step did. Steps are not used up as the scripts of the base fixture
    // are; one serves each later dialog of its kind until a test replaces it.
    template <class View, class Model, class Step>
    static void run(Model& model, Step& step) {
        View view(model);
        view.show();
        QApplication::processEvents();
        if (step) step(view);
    }
};

// The information dialog shown without a nested loop and handed to the test's step.
class Stepping_Info_Windows : public designer::Info_Windows {
public:
    using Info_Windows::Info_Windows;
    std::function<void(designer::frmDeviceStats_View&)> step;

protected:
    void run_modal(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        // The hook receives a plain QDialog, so the cast checks that it really is the device
        // dialog before a step is given its widgets.
        auto* stats = dynamic_cast<designer::frmDeviceStats_View*>(&dialog);
        ASSERT_NE(stats, nullptr);
        if (step) step(*stats);
        // Ends a dialog that the step left open; for one that has closed itself this changes
        // nothing.
        dialog.hide();
    }
};

// Records each New Connection or serial type dialog with the link end it starts on.
class Recording_Link_Dialogs : public designer::Canvas_Routines {
public:
    explicit Recording_Link_Dialogs(designer::Design& design) : design_(design) {}
    void Show_Link_Dialog(const std::string& link_kind) override {
        // The port is read during the call because it is emptied again afterwards. A call for
        // Ethernet 0 of Router 1 is kept as "cethernet [Router 1, Ethernet 0]".
        calls.push_back(link_kind + " [" + design_.Preselected_Interface + "]");
    }
    std::vector<std::string> calls;

private:
    designer::Design& design_;
};

// The rows of a list widget.
std::vector<std::string> rows(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// Exactly one row must carry the text, so a missing or doubled port name fails here. The ASSERT
// leaves just this helper: the calling step goes on with the old selection.
void choose_row(QListWidget* list, const std::string& row) {
    const auto found = list->findItems(QString::fromStdString(row), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << row;
    list->setCurrentItem(found[0]);
}

class TopocraftAddingViews : public TopocraftAdding {
protected:
    void SetUp() override {
        TopocraftAdding::SetUp();
        widgets_app();
        // This must follow the base SetUp, which installs the scripted window. Name dialogs still
        // go to the base's canvas_window, so add_named_router works here as well.
        part.set_window(&qt);
    }
    Stepping_Qt_Window qt;
};

}  // namespace

TEST_F(TopocraftAddingViews, TheWanDialogsCloseBoxCancelsTheSlotDialogHasNone) {
    qt.wan = [](designer::frmAddWanRouter_View& view) {
        EXPECT_TRUE(view.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // close() sends the same close event as the window's close box, so no mouse click on the
        // frame has to be imitated.
        view.close();
        QApplication::processEvents();
        EXPECT_FALSE(view.isVisible());
    };
    drop("r2620");
    EXPECT_EQ(design->Router_Count, 0);
    EXPECT_EQ(design->Device_Count, 0);

    qt.slot = [](designer::frmAddSlotRouter_View& view) {
        EXPECT_FALSE(view.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The slot dialog turns the close event down and stays visible, so the step needs the
        // Cancel button to end it.
        view.close();
        QApplication::processEvents();
        EXPECT_TRUE(view.isVisible());
        view.cmdCancel()->click();
        EXPECT_FALSE(view.isVisible());
    };
    drop("r3640");
    EXPECT_EQ(design->Router_Count, 0);
}

TEST_F(TopocraftAddingViews, TypingANameChoosesItAndARefusalKeepsTheDialog) {
    qt.wan = [&](designer::frmAddWanRouter_View& view) {
        EXPECT_FALSE(view.txtHostName()->isEnabled());
        view.optSetName()->click();
        EXPECT_TRUE(view.txtHostName()->isEnabled());
        view.optDefault()->click();
        view.txtHostName()->setText("Edge");
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand. The Default option was chosen just before, which shows that the typing
        // itself moves the choice back to the own name.
        emit view.txtHostName()->textEdited("Edge");
        EXPECT_TRUE(view.optSetName()->isChecked());
        view.cmdOK()->click();  // no cards chosen
        EXPECT_TRUE(view.isVisible());
        EXPECT_EQ(view.cboWAN1Options()->currentIndex(), -1);
        EXPECT_EQ(view.cboWAN1Options()->placeholderText().toStdString(), text(93));
        for (QComboBox* box : {view.cboWAN1Options(), view.cboWAN2Options()}) {
            box->setCurrentIndex(0);
            // setCurrentIndex does not emit activated either; that signal stands for a pick by the
            // user, and the test sends it so that the dialog takes note of the choice.
            emit box->activated(0);
        }
        view.cmdOK()->click();
        EXPECT_FALSE(view.isVisible());
    };
    drop("r2610");
    ASSERT_EQ(design->Router_Count, 1);
    // Routers counts from 1, so the first router is Routers[1]. Entry 0 in both boxes brings no
    // serial port, which leaves the 2610 with its one Ethernet port.
    EXPECT_EQ(design->Routers[1].Devicename, "Edge");
    EXPECT_EQ(design->Routers[1].Ethernet_Count, 1);
    EXPECT_EQ(design->Routers[1].Serial_Count, 0);
}

TEST_F(TopocraftAddingViews, TheWizardsCloseBoxAddsNothingAndItsPagesFollowTheOptions) {
    qt.wizard = [&](designer::FrmDeviceWiz_View& view) {
        EXPECT_TRUE(view.optionrouter()->isChecked());
        EXPECT_TRUE(view.cboSeries()->isVisible());
        EXPECT_FALSE(view.ListBox1()->isVisible());
        view.OptionButton2()->click();
        EXPECT_FALSE(view.cboSeries()->isVisible());
        EXPECT_TRUE(view.ListBox1()->isVisible());
        view.optionpc()->click();
        EXPECT_FALSE(view.ListBox1()->isVisible());
        EXPECT_TRUE(view.cmdfinishpc()->isVisible());
        view.optionrouter()->click();
        // Finish with no feature chosen is refused with one message box, and the wizard stays open
        // so that the close box can be tried next.
        view.cmdFinish()->click();  // nothing checked
        EXPECT_TRUE(view.isVisible());
        view.close();
        QApplication::processEvents();
        EXPECT_FALSE(view.isVisible());
    };
    EXPECT_TRUE(main.run_menu("mnuAdd1"));
    // Comparing the full list shows that the refused Finish gave one box and that closing the
    // wizard gave none.
    EXPECT_EQ(shown_texts(), std::vector<std::string>{text(211)});
    EXPECT_EQ(design->Device_Count, 0);
    // The flag is set while the wizard is up and has to be cleared on this way out too, where
    // nothing was added.
    EXPECT_FALSE(controller.Device_Wizard_Open);
}

// The information dialog as the designer installs it: a double click on a
// device's image, its port names, and Connect handing the port to the link
// dialogs or, with Yes to the offer, closing for the device wizard.
TEST_F(TopocraftAddingViews, ADoubleClickShowsTheDevicesPortsAndConnectStartsALinkOrTheWizard) {
    platform::ScriptedProcessStarter processes;
    Recording_Link_Dialogs link_dialogs(*design);
    canvas_routines.Link_Dialogs = &link_dialogs;
    // The information windows get canvas_routines and not link_dialogs itself, so a Connect
    // travels through the Link_Dialogs pointer set above before it is recorded.
    Stepping_Info_Windows info(main, links, nullptr,
                               {.Boxes = boxes, .Processes = processes, .Program_File = built_folder / "topocraft",
                                .Data_Home = folders.root() / "xdg-data", .Link_Dialogs = &canvas_routines,
                                .Wizard = &dialog_routines});
    canvas_routines.Device_Stats = &info;
    bool wizard_shown_over_main = false;
    qt.wizard = [&](designer::FrmDeviceWiz_View& view) {
        // Both facts are noted inside the step, because the view is destroyed and the flag cleared
        // by the time the double click returns.
        wizard_shown_over_main = controller.Device_Wizard_Open && view.isVisible();
        view.close();
    };

    // A lone 2501: its serial port has nobody to link to.
    add_named_router("");
    info.step = [&](designer::frmDeviceStats_View& view) {
        EXPECT_EQ(rows(view.ListBox1()), (std::vector<std::string>{"Ethernet 0", "Serial 0", "Serial 1"}));
        EXPECT_EQ(view.lblDeviceName()->text().toStdString(), "Router 1");
        // Connect with no row selected gives a message and leaves the dialog open for the choices
        // that follow.
        view.Command1()->click();
        EXPECT_EQ(shown_texts(), std::vector<std::string>{text(139)});
        EXPECT_EQ(boxes.shown().back().title, text(250));
        choose_row(view.ListBox1(), "Serial 1");
        // The answer is queued before the click, since the box is shown and answered while the
        // click is being handled. No keeps the dialog open and opens no wizard; Yes, further down,
        // closes it for the wizard.
        boxes.queue_answer(platform::MessageResult::No);
        view.Command1()->click();
        EXPECT_EQ(boxes.shown().back().text, text(242));
        EXPECT_TRUE(view.isVisible());
        EXPECT_FALSE(wizard_shown_over_main);
        boxes.queue_answer(platform::MessageResult::Yes);
        view.Command1()->click();
        EXPECT_FALSE(view.isVisible());
    };
    // Canvas images count from 0 and routers from 1, so image 0 belongs to Router 1 and image 1,
    // used further down, to the second router.
    controller.Image_DblClick(designer::Canvas_Kind::Router, 0);
    EXPECT_TRUE(wizard_shown_over_main);
    EXPECT_FALSE(controller.Device_Wizard_Open);
    EXPECT_TRUE(link_dialogs.calls.empty());

    // With a switch placed, Ethernet 0 goes to the New Connection dialog.
    drop("s1912");
    info.step = [&](designer::frmDeviceStats_View& view) {
        choose_row(view.ListBox1(), "Ethernet 0");
        view.Command1()->click();
        EXPECT_FALSE(view.isVisible());
    };
    controller.Image_DblClick(designer::Canvas_Kind::Router, 0);
    EXPECT_EQ(link_dialogs.calls, std::vector<std::string>{"cethernet [Router 1, Ethernet 0]"});
    // The preselected port must not outlast the dialog it was meant for, or a later link would
    // start from it.
    EXPECT_EQ(design->Preselected_Interface, "");

    // The 1912's uplinks, and a 2621's second Fast Ethernet port.
    info.step = [&](designer::frmDeviceStats_View& view) {
        const auto free = rows(view.ListBox1());
        // Guards the end() - 2 below, which would reach before the start of a shorter list.
        ASSERT_GE(free.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(free.end() - 2, free.end()),
                  (std::vector<std::string>{"Fast Ethernet 0/26", "Fast Ethernet 0/27"}));
        view.cmdClose()->click();
    };
    controller.Image_DblClick(designer::Canvas_Kind::Switch, 0);
    qt.wan = [&](designer::frmAddWanRouter_View& view) {
        for (QComboBox* box : {view.cboWAN1Options(), view.cboWAN2Options()}) {
            box->setCurrentIndex(0);
            emit box->activated(0);
        }
        view.cmdOK()->click();
    };
    drop("r2621", 8000, 3000);
    ASSERT_EQ(design->Router_Count, 2);
    info.step = [&](designer::frmDeviceStats_View& view) {
        EXPECT_EQ(rows(view.ListBox1()), (std::vector<std::string>{"FastEthernet0/0", "FastEthernet0/1"}));
        view.cmdClose()->click();
    };
    controller.Image_DblClick(designer::Canvas_Kind::Router, 1);

    // A port in a cloud of three routers: a row beside each other member, the second with two blanks.
    add_named_router("");
    add_named_router("");
    ASSERT_EQ(design->Router_Count, 4);
    // The count is raised first and its new value used as the index, so connections, like routers,
    // count from 1.
    links.Current_Connection = ++design->Connection_Count;
    designer::Connection_Record& cloud = links.Connections[links.Current_Connection];
    // Gives each ordered pair of members its own number and the diagonal 0: DLCI[1][2] is 102 and
    // DLCI[3][1] is 301.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) cloud.DLCI[r][c] = static_cast<int16_t>(r == c ? 0 : 100 * r + c);
    // The cloud is put on the canvas by hand. Its picture, its caption and its device table entry
    // have to agree on the name "Frame 1" and on the position 6000, 6000.
    designer::Canvas_Control& picture = design->Canvas.imgFrame[0];
    picture.Visible = true;
    picture.Left = picture.Top = 6000;
    designer::Canvas_Control& caption = design->Canvas.lblframe[0];
    caption.Visible = true;
    caption.Caption = "Frame 1";
    design->Device_Table[++design->Device_Count] = {"Frame 1", 6000, 6000};
    // Router 2 is left out because it is the 2621, whose list above shows no serial port. The
    // members are out of number order, so the rows expected below show that the dialog follows the
    // cloud's order and not the names.
    std::vector<std::string> names{"Router 1", "Router 4", "Router 3"}, ports(3, "Serial 0"), member_slots(3, "");
    ASSERT_TRUE(links.Make_Frame_Relay_Connection(3, names, ports, member_slots, 0));
    info.step = [&](designer::frmDeviceStats_View& view) {
        // This must be an ASSERT, as item(1) is null when the second row is missing. Router 1 has
        // one port facing two members, so the second row on the left is blank to keep both lists
        // level.
        ASSERT_EQ(view.lstFrom()->count(), 2);
        EXPECT_EQ(view.lstFrom()->item(1)->text().toStdString(), "  ");
        EXPECT_EQ(rows(view.lstTo()), (std::vector<std::string>{"Router 4, Serial 0", "Router 3, Serial 0"}));
        view.cmdClose()->click();
    };
    controller.Image_DblClick(designer::Canvas_Kind::Router, 0);
}
