// The router dialogs and the device wizard on the designer's real Qt windows
// (offscreen), from the built program folder, in English and Japanese: a 2620
// and a 3640 dropped from the palette, and the wizard's pages opened from
// Wizard > Add device Wizard. Pictures go to designer-samples/device-dialogs/
// <language>/ beside the program folder, listed in index.txt (picture, TAB,
// caption), which other tests of these dialogs share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "designer/adding/adding_part.h"
#include "designer/canvas/canvas_controller.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/ui/adding_views.h"
#include "designer/ui/canvas_window.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/startup.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/designer/picture_index.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each dialog shown without a nested loop; its script draws and answers it.
class Scripted_Qt_Adding_Window : public designer::Qt_Adding_Window {
public:
    using Qt_Adding_Window::Qt_Adding_Window;
    void show_wan_dialog(designer::frmAddWanRouter& dialog) override {
        // The view lives as long as this call, so the script has to draw and answer it before
        // returning. With no script set, the dialog is destroyed unanswered.
        designer::frmAddWanRouter_View view(dialog, owner_);
        show(view);
        if (wan) wan(view);
    }
    void show_slot_dialog(designer::frmAddSlotRouter& dialog) override {
        designer::frmAddSlotRouter_View view(dialog, owner_);
        show(view);
        if (slot) slot(view);
    }
    void show_device_wizard(designer::FrmDeviceWiz& wizard) override {
        designer::FrmDeviceWiz_View view(wizard, owner_);
        show(view);
        if (this->wizard) this->wizard(view);
    }
    std::function<void(designer::frmAddWanRouter_View&)> wan;
    std::function<void(designer::frmAddSlotRouter_View&)> slot;
    std::function<void(designer::FrmDeviceWiz_View&)> wizard;

private:
    static void show(QWidget& view) {
        view.show();
        // Lets Qt lay out and paint the new window before a script reads its sizes or takes its
        // picture.
        QApplication::processEvents();
    }
};

// The name dialog answered with Default.
class Default_Name_Window : public designer::Qt_Canvas_Window {
public:
    using Qt_Canvas_Window::Qt_Canvas_Window;
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        designer::frmGet_HostName_View view(dialog);
        view.show();
        QApplication::processEvents();
        // The option is clicked before Apply, so the dialog is applied with Default chosen,
        // through the same buttons a user has.
        view.optDefault()->click();
        view.cmdApply()->click();
        QApplication::processEvents();
    }
};

// Finds the tree item by the model key kept in its UserRole data and opens its parents so that it
// can be seen. This only highlights the item; callers still pass the key to TreeView1_MouseDown to
// start the drag. An unknown key is recorded as a failure, and the test goes on.
void select_in_palette(designer::frmMain_View& view, const std::string& key) {
    QTreeWidget* tree = view.TreeView1();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString().toStdString() != key) continue;
        for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
        tree->setCurrentItem(*it);
        return;
    }
    ADD_FAILURE() << key;
}

// Chooses the entry of a combo box as a user's pick does.
void pick(QComboBox* box, const QString& entry) {
    // findText matches the whole text and gives -1 when there is no such entry, so an entry worded
    // differently in one language stops here and not at a wrong index.
    const int i = box->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so the signal that a user's pick would cause
    // is sent by hand.
    emit box->activated(i);
    QApplication::processEvents();
}

// Starts the designer through designer::Main instead of building the main window itself, so the
// main window and the design come out of the run. The members below are the services that the run
// borrows, and they outlive it.
class TopocraftDeviceDialogs : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
    }

    void take_pictures(const std::string& language) {
        // Has to come before Main, as the language is not among Main's arguments and reaches the
        // start-up through this setting.
        platform::SaveSetting("tesselt", "Settings", "language", language);
        // With a program folder build/app and Japanese, the pictures go to
        // build/designer-samples/device-dialogs/Japanese.
        const fs::path out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "device-dialogs" / language;
        fs::create_directories(out);
        std::map<std::string, std::string> index;
        // Draws the window as it stands, so it has to be called before the button that closes the
        // dialog. The window title becomes the caption in the index, and the fit of the window's
        // contents is checked in the same state as the picture.
        auto save = [&](QWidget& window, const std::string& picture) {
            QApplication::processEvents();
            EXPECT_TRUE(window.grab().save(QString::fromStdString((out / picture).string()))) << picture;
            index[picture] = window.windowTitle().toStdString();
            expect_window_fits(window, picture, language);
        };

        // The run and the windows are declared ahead of the links, canvas and part that refer to
        // them. Locals are destroyed in reverse order, so those users go first.
        designer::Designer_Run run;
        designer::Qt_Startup_Windows windows;
        designer::Startup_Services services{.Boxes = boxes,
                                            .Processes = processes,
                                            .Timers = timers,
                                            .Program_Folder = TESSELT_PROGRAM_DIR,
                                            .Data_Folder = folders.home()};
        designer::Main("", services, windows, run);
        ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
        designer::frmMain_View* view = windows.main_window();
        ASSERT_NE(view, nullptr);
        designer::Design& design = *run.Design_Data;
        // The texts are held in the language's own code page. They are turned into UTF-8 first
        // because fromStdString reads UTF-8, and Japanese bytes would come out garbled without
        // this.
        const auto caption = [&](int n) {
            return QString::fromStdString(
                codepage::to_utf8(designer::Language_Texts[n], designer::language_codepage(language)));
        };

        designer::Links links(design, boxes);
        designer::Canvas_Controller canvas(*run.Main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
        Default_Name_Window canvas_window(*view);
        canvas.set_window(&canvas_window);
        // From here on the main window's view works with this test's controller, which is a local
        // and has to be taken out again at the end.
        view->set_canvas_controller(&canvas);
        designer::Device_Adding_Part part(canvas, {TESSELT_PROGRAM_DIR, {19200, 15360}});
        Scripted_Qt_Adding_Window window(view);
        part.set_window(&window);
        designer::Canvas_Routine_Parts canvas_routines;
        canvas_routines.Router_Modules = &part;
        canvas.set_routines(&canvas_routines);
        designer::Dialog_Routine_Parts dialog_routines;
        dialog_routines.Wizard = &part;
        // Changes a copy of the installed set and puts it back, so the other routines installed at
        // start-up stay as they are. A fresh set with just Dialogs would drop them.
        designer::Installed_Routines routines = run.Main->routines();
        routines.Dialogs = &dialog_routines;
        run.Main->set_routines(routines);
        QApplication::processEvents();

        // A 2620: one serial card in slot 1, none in slot 2.
        window.wan = [&](designer::frmAddWanRouter_View& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(84));
            EXPECT_EQ(dialog.cboWAN1Options()->placeholderText(), caption(93));
            // Card names read the same in both languages, so this entry is literal, while the
            // entry for an empty slot is translated and comes from the language table.
            pick(dialog.cboWAN1Options(), "1 Serial");
            pick(dialog.cboWAN2Options(), caption(94));
            save(dialog, "add-wan-router.png");
            dialog.cmdOK()->click();
        };
        select_in_palette(*view, "r2620");
        canvas.TreeView1_MouseDown(1, "r2620");
        canvas.Form_DragDrop(designer::Drag_Source::Palette, 5000, 2500);
        // The drop runs the dialog and its script to the end before it returns, so the design can
        // be read at once.
        ASSERT_EQ(design.Router_Count, 1);
        EXPECT_EQ(design.Routers[1].Serial_Count, 1);
        EXPECT_EQ(design.Routers[1].Devicename, "Router 1");

        // A 3640: an Ethernet and serial module in slot 1, the other slots empty, an own name.
        window.slot = [&](designer::frmAddSlotRouter_View& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(69));
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialog.cboSlotOptions(i)->isEnabled());
            pick(dialog.cboSlotOptions(0), "1 Ethernet and 1 Serial");
            for (int i = 1; i < 4; ++i) pick(dialog.cboSlotOptions(i), caption(83));
            // The own-name option is chosen first, then the text is set and textEdited sent by
            // hand, because setText does not emit it.
            dialog.optSetName()->click();
            dialog.txtHostName()->setText("Core");
            emit dialog.txtHostName()->textEdited("Core");
            save(dialog, "add-slot-router.png");
            dialog.cmdOK()->click();
        };
        select_in_palette(*view, "r3640");
        canvas.TreeView1_MouseDown(1, "r3640");
        canvas.Form_DragDrop(designer::Drag_Source::Palette, 8000, 2500);
        ASSERT_EQ(design.Router_Count, 2);
        EXPECT_EQ(design.Routers[2].Devicename, "Core");
        // Slots counts from 0 as the dialog's boxes do, while Routers counts from 1: the module
        // picked in box 0 is found in Routers[2].Slots[0].
        EXPECT_EQ(design.Routers[2].Slots[0].Ethernet_Count, 1);
        EXPECT_EQ(design.Routers[2].Slots[0].Serial_Count, 1);

        // The wizard from its menu: its pages, then a 2501 found by its interfaces.
        window.wizard = [&](designer::FrmDeviceWiz_View& wizard) {
            EXPECT_EQ(wizard.windowTitle(), caption(140));
            EXPECT_TRUE(canvas.Device_Wizard_Open);
            pick(wizard.cboSeries(), "2600");
            // The 2621 is chosen for the picture. What Finish adds in the end is the 2501 picked
            // on the features page.
            pick(wizard.cboModel(), "2621 2Fe, 2 Wan Slots*");
            EXPECT_EQ(wizard.cmdFinish()->text(), caption(169));
            save(wizard, "wizard-router.png");
            wizard.OptionButton2()->click();
            wizard.checkEthernet()->click();
            wizard.CheckSerial()->click();
            const auto lines = wizard.ListBox1()->findItems("2501  1E, 2S", Qt::MatchExactly);
            // The row must match to the letter, with its two blanks after the model, and be there
            // once; otherwise lines[0] would be missing or in doubt.
            ASSERT_EQ(lines.size(), 1);
            wizard.ListBox1()->setCurrentItem(lines[0]);
            // setCurrentItem does not emit itemClicked, so the click is reported by hand for the
            // wizard to take the model.
            emit wizard.ListBox1()->itemClicked(lines[0]);
            save(wizard, "wizard-features.png");
            wizard.optionswitch()->click();
            wizard.switch_option(1)->click();
            // The 3550's note is its two port lines, each whole on its own line.
            auto* note = wizard.findChild<QLabel*>("Label16");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->text(), "12 Fast Ethernet Ports\n2 Gigabit Ethernet Ports");
            // Two unbroken lines stay below three line spacings, while a wrapped line would need a
            // third. With a spacing of 16 pixels, two lines take about 32 and the limit is 48.
            EXPECT_LT(note->heightForWidth(note->width()), 3 * note->fontMetrics().lineSpacing());
            save(wizard, "wizard-switch.png");
            wizard.optionpc()->click();
            save(wizard, "wizard-pc.png");
            // Goes back to the router page after the switch and PC pages. The 2501 expected below
            // shows that the earlier choice outlasts the visit to them.
            wizard.optionrouter()->click();
            wizard.cmdFinish()->click();
        };
        EXPECT_TRUE(run.Main->run_menu("mnuAdd1"));
        EXPECT_FALSE(canvas.Device_Wizard_Open);
        ASSERT_EQ(design.Router_Count, 3);
        EXPECT_EQ(design.Routers[3].Model, "2501");
        // The default name follows the router's number and not the count of default names: the
        // second router is called "Core", and the third is still "Router 3".
        EXPECT_EQ(design.Routers[3].Devicename, "Router 3");
        EXPECT_EQ(design.Canvas.imgRouter1[2].Left, 5400);

        // Merging keeps the entries that other tests have put into the same index.txt, where a
        // plain rewrite would lose them.
        merge_picture_index(out, index);
        const std::string pictures[] = {"add-wan-router.png", "add-slot-router.png", "wizard-router.png",
                                        "wizard-features.png", "wizard-switch.png", "wizard-pc.png"};
        // Runs in step with the picture names above: the four wizard pages share one window title,
        // text 140.
        const int captions[] = {84, 69, 140, 140, 140, 140};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(picture_caption(out, pictures[i]), caption(captions[i]).toStdString()) << pictures[i];
        // An unexpected message box would have been answered by the scripted boxes without anyone
        // seeing it, so the end of the run checks that there was none.
        EXPECT_TRUE(boxes.shown().empty());
        // The view belongs to windows and outlives canvas, so it must let go of the controller
        // before canvas is destroyed.
        view->set_canvas_controller(nullptr);
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    // Real Qt timers, in contrast to the manual ones of the adding fixture; they fire while events
    // are processed.
    platform::QtTimerService timers;
};

}  // namespace

TEST_F(TopocraftDeviceDialogs, RouterDialogsAndWizard) {
    // Each language gets a complete start of the designer, and SCOPED_TRACE adds its name to
    // failures inside take_pictures.
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        take_pictures(language);
    }
    const fs::path samples = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "device-dialogs";
    // Read back as raw bytes, so that the tab between picture and caption can be looked for
    // exactly as written.
    std::ifstream index(samples / "Japanese" / "index.txt", std::ios::binary);
    std::stringstream lines;
    lines << index.rdbuf();
    EXPECT_NE(lines.str().find("add-wan-router.png\t"), std::string::npos);
    // The start-up leaves this mark in the settings, so finding it shows that the runs went
    // through that step.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "done");
}
