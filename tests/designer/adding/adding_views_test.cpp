// The Qt views of the router dialogs and the wizard (offscreen): what the close
// box does, the name box selecting the own-name option, and refusals keeping
// the window open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "designer/ui/adding_views.h"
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
        run<designer::FrmDeviceWiz_View>(wizard, this->wizard);
    }
    std::function<void(designer::frmAddWanRouter_View&)> wan;
    std::function<void(designer::frmAddSlotRouter_View&)> slot;
    std::function<void(designer::FrmDeviceWiz_View&)> wizard;

private:
    template <class View, class Model, class Step>
    static void run(Model& model, Step& step) {
        View view(model);
        view.show();
        QApplication::processEvents();
        if (step) step(view);
    }
};

class TopocraftAddingViews : public TopocraftAdding {
protected:
    void SetUp() override {
        TopocraftAdding::SetUp();
        widgets_app();
        part.set_window(&qt);
    }
    Stepping_Qt_Window qt;
};

}  // namespace

TEST_F(TopocraftAddingViews, TheWanDialogsCloseBoxCancelsTheSlotDialogHasNone) {
    qt.wan = [](designer::frmAddWanRouter_View& view) {
        view.close();
        QApplication::processEvents();
        EXPECT_FALSE(view.isVisible());
    };
    drop("r2620");
    EXPECT_EQ(design->Router_Count, 0);
    EXPECT_EQ(design->Device_Count, 0);

    qt.slot = [](designer::frmAddSlotRouter_View& view) {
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
        emit view.txtHostName()->textEdited("Edge");
        EXPECT_TRUE(view.optSetName()->isChecked());
        view.cmdOK()->click();  // no cards chosen
        EXPECT_TRUE(view.isVisible());
        EXPECT_EQ(view.cboWAN1Options()->currentIndex(), -1);
        EXPECT_EQ(view.cboWAN1Options()->placeholderText().toStdString(), text(93));
        for (QComboBox* box : {view.cboWAN1Options(), view.cboWAN2Options()}) {
            box->setCurrentIndex(0);
            emit box->activated(0);
        }
        view.cmdOK()->click();
        EXPECT_FALSE(view.isVisible());
    };
    drop("r2610");
    ASSERT_EQ(design->Router_Count, 1);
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
        view.cmdFinish()->click();  // nothing checked
        EXPECT_TRUE(view.isVisible());
        view.close();
        QApplication::processEvents();
        EXPECT_FALSE(view.isVisible());
    };
    EXPECT_TRUE(main.run_menu("mnuAdd1"));
    EXPECT_EQ(shown_texts(), std::vector<std::string>{text(211)});
    EXPECT_EQ(design->Device_Count, 0);
    EXPECT_FALSE(controller.Device_Wizard_Open);
}
