// The device information dialog, the legend, the About box, the options window,
// the file association dialog and the progress window on the designer's real Qt
// windows (offscreen), from the built program folder with private folders, in
// English and Japanese.
// Each window is saved as a picture into designer-samples/device-dialogs/<language>/
// beside the program folder, and index.txt there (picture, TAB, caption) keeps
// the lines of the other pictures of that folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/services/wait_progress.h"
#include "designer/ui/info_windows.h"
#include "designer/ui/main_window_view.h"
#include "designer/ui/wait_window.h"
#include "designer/window/startup.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "platform/ui/about_window.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/designer/picture_index.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Kind;
using designer::Drag_Source;

namespace {

// Names every dropped device with its default name.
class Default_Names : public designer::Canvas_Window {
public:
    // Answers the name dialog in code, so a drop completes without waiting for a user. The default
    // option has to be chosen before Apply, which acts on the current choice.
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        dialog.optDefault_Click();
        dialog.cmdApply_Click();
    }
};

// The modal windows shown without a nested loop: each is drawn into the next
// picture, its caption noted, and then handled by the test's step.
class Picturing_Info_Windows : public designer::Info_Windows {
public:
    using Info_Windows::Info_Windows;
    // Plays the user for the next modal window. The test replaces it before each command that
    // opens one, and the steps capture locals of windows_in by reference, so they must not outlive
    // that call.
    std::function<void(QDialog&)> on_shown;

protected:
    // Returns as soon as the step is done, so the menu command or double click that opened the
    // dialog finishes inside the test. Events are processed first so that the dialog is laid out
    // before the step looks at it. The final hide covers a step that left early or did not close
    // the dialog.
    void run_modal(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        if (on_shown) on_shown(dialog);
        dialog.hide();
    }
};

class TopocraftDeviceDialogs : public TopocraftServices {
protected:
    void windows_in(const std::string& language);
};

TEST_F(TopocraftDeviceDialogs, InformationAndHelpWindows) {
    // The application object must exist before the first widget is built.
    widgets_app();
    // A failed ASSERT inside windows_in leaves just that function, so the Japanese pass still runs
    // after a failure in the English one; the trace tells which pass failed.
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        windows_in(language);
    }
}

void TopocraftDeviceDialogs::windows_in(const std::string& language) {
    // The setting must be stored before Main runs, because startup picks the language from it; the
    // check on Language_Name below confirms that it did.
    platform::SaveSetting("tesselt", "Settings", "language", language);
    const fs::path out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "device-dialogs" / language;
    fs::create_directories(out);
    // Maps picture file to caption. It is filled as windows are saved and written to index.txt in
    // one go at the end.
    std::map<std::string, std::string> index;
    // Takes the picture after pending events, so text and layout changes are visible in it, and
    // notes the caption the window has at that moment. It also checks that the contents fit, which
    // matters because the same layout carries texts of different lengths in the two languages.
    auto save = [&](QWidget& window, const std::string& picture) {
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QString::fromStdString((out / picture).string()))) << picture;
        index[picture] = window.windowTitle().toStdString();
        expect_window_fits(window, picture, language);
    };
    // The language table holds bytes in the language's own code page, while Qt hands back UTF-8,
    // so widget texts are compared through this conversion. It reads the table and Language_Name
    // when called, so it is of use only after Main has loaded them.
    auto text = [](int n) { return codepage::to_utf8(designer::Language_Texts[n], designer::language_codepage(designer::Language_Name)); };

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    // Scripted boxes and processes keep startup from waiting on a user or launching a program, and
    // the data folder is the fixture's own.
    designer::Startup_Services services{.Boxes = boxes, .Processes = processes, .Timers = timers,
                                        .Program_Folder = TESSELT_PROGRAM_DIR, .Data_Folder = folders.home()};
    designer::Main("", services, windows, run);
    // The main window and the design are dereferenced below, so the test stops here unless startup
    // ended ready to run.
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    ASSERT_EQ(designer::Language_Name, language);
    designer::frmMain_View* view = windows.main_window();
    ASSERT_NE(view, nullptr);
    designer::Design& design = *run.Design_Data;
    designer::Links links(design, boxes);
    designer::Canvas_Controller canvas(*run.Main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
    Default_Names names;
    // Must be set before the drops below, which ask for a name.
    canvas.set_window(&names);

    // Keeps the file association written further down out of the user's real desktop settings.
    const fs::path data_home = folders.root() / "xdg-data";
    // The two parts objects and the info windows point at each other. The parts are declared first
    // so that info can take their addresses, and their pointers back to info are filled in once it
    // exists.
    designer::Canvas_Routine_Parts canvas_parts;
    designer::Dialog_Routine_Parts dialog_parts;
    Picturing_Info_Windows info(*run.Main, links, view,
                                {.Boxes = boxes, .Processes = processes,
                                 .Program_File = fs::path(TESSELT_PROGRAM_DIR) / "topocraft", .Data_Home = data_home,
                                 .Link_Dialogs = &canvas_parts, .Wizard = &dialog_parts});
    canvas_parts.Device_Stats = &info;
    dialog_parts.Help = &info;
    canvas.set_routines(&canvas_parts);
    // Works on a copy of what startup installed, so that replacing two entries leaves the others
    // in force.
    designer::Installed_Routines routines = run.Main->routines();
    routines.Dialogs = &dialog_parts;
    routines.Settings = &info;
    run.Main->set_routines(routines);

    // Two 2501s linked Serial 0 to Serial 0.
    for (float x : {5000.0f, 8000.0f}) {
        // The press in the palette picks the model that the following drop places. The two x
        // positions keep the routers apart.
        canvas.TreeView1_MouseDown(1, "r2501");
        canvas.Form_DragDrop(Drag_Source::Palette, x, 2000);
    }
    ASSERT_EQ(design.Router_Count, 2);
    // Make_Serial_Connection takes no arguments: it works from the current connection and the
    // pending link, so both must be in place before the call.
    ++design.Connection_Count;
    links.Current_Connection = design.Connection_Count;
    links.Pending_Link = {"Router 1", "Serial 0", "0", "Router 2", "Serial 0", "0"};
    links.Loading_Topology = "LOADING";  // no DCE question
    ASSERT_TRUE(links.Make_Serial_Connection());
    // Ends the pretended load, so the steps below run as ordinary editing.
    links.Loading_Topology.clear();

    // A double click on the first router.
    info.on_shown = [&](QDialog& dialog) {
        // An ASSERT in a step leaves the lambda alone, not the test. That is why the picture's
        // index entry is checked after the double click: it is missing if the step stopped early
        // or no dialog opened.
        auto* stats = dynamic_cast<designer::frmDeviceStats_View*>(&dialog);
        ASSERT_NE(stats, nullptr);
        ASSERT_EQ(stats->lstFrom()->count(), 1);
        EXPECT_EQ(stats->lstFrom()->item(0)->text().toStdString(), "Serial 0");
        EXPECT_EQ(stats->lstTo()->item(0)->text().toStdString(), "Router 2, Serial 0");
        // A 2501 has Ethernet 0, Serial 0 and Serial 1. Serial 0 is linked, so two ports remain
        // free.
        ASSERT_EQ(stats->ListBox1()->count(), 2);
        EXPECT_EQ(stats->ListBox1()->item(0)->text().toStdString(), "Ethernet 0");
        EXPECT_EQ(stats->ListBox1()->item(1)->text().toStdString(), "Serial 1");
        EXPECT_EQ(dialog.windowTitle().toStdString(), text(129));
        EXPECT_EQ(stats->Command1()->text().toStdString(), text(137));
        // Connect with no port chosen: the message, and the dialog stays.
        stats->Command1()->click();
        ASSERT_FALSE(boxes.shown().empty());
        // The message box receives the table's bytes unconverted, so they are compared without
        // text().
        EXPECT_EQ(boxes.shown().back().text, designer::Language_Texts[139]);
        EXPECT_EQ(boxes.shown().back().title, designer::Language_Texts[250]);
        EXPECT_TRUE(dialog.isVisible());
        // Selects a port so that the picture shows a chosen row.
        stats->ListBox1()->setCurrentRow(0);
        save(dialog, "device-info.png");
        stats->cmdClose()->click();
        EXPECT_FALSE(dialog.isVisible());
    };
    canvas.Image_DblClick(Canvas_Kind::Router, 0);
    ASSERT_TRUE(index.count("device-info.png"));

    // As a viewer: no Connect, a taller free list and the viewer's close text.
    design.File_Mode = -1;
    // The dialog takes its viewer form while loading, so the file mode is changed before it is
    // opened.
    info.on_shown = [&](QDialog& dialog) {
        auto* stats = dynamic_cast<designer::frmDeviceStats_View*>(&dialog);
        ASSERT_NE(stats, nullptr);
        EXPECT_FALSE(stats->Command1()->isVisible());
        EXPECT_EQ(stats->cmdClose()->text().toStdString(), text(263));
        // Sizes are kept in units of 15 to a pixel: 3135 gives 209 pixels, against 193 for the
        // 2895 used when editing.
        EXPECT_EQ(stats->ListBox1()->height(), 3135 / 15);
        stats->cmdClose()->click();
    };
    canvas.Image_DblClick(Canvas_Kind::Router, 1);
    // Back to editing, so the windows that follow do not open in viewer form.
    design.File_Mode = 0;

    // Help > Legend, modeless at the main window's top right.
    EXPECT_TRUE(run.Main->run_menu("mnu_Legend"));
    designer::frmlegend_View* legend = info.legend();
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->windowTitle().toStdString(), text(232));
    // 4680 units are 312 pixels, set off from the right edge together with the scroll bar's width.
    // The vertical offset, 200 / 15, is cut to 13 pixels.
    EXPECT_EQ(legend->pos().x(), static_cast<int>((run.Main->Inner_Width - 4680 - run.Main->Vscroll.Width) / 15));
    EXPECT_EQ(legend->pos().y(), 200 / 15);
    const QSize legend_size = legend->size();
    // The legend has a fixed size, so a resize must have no effect.
    legend->resize(600, 600);
    EXPECT_EQ(legend->size(), legend_size);
    EXPECT_TRUE(run.Main->run_menu("mnu_Legend"));
    EXPECT_EQ(info.legend(), legend);  // brought forward, not loaded again
    const QString font = QString::fromStdString(language == "Japanese" ? "MS UI Gothic" : "Times New Roman");
    // The font follows the language, and even the heading labels must not be bold.
    for (const char* name : {"Label1", "Label2", "Label3", "CommandButton1"}) {
        auto* control = legend->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->font().family(), font) << name;
        EXPECT_FALSE(control->font().bold()) << name;
    }
    // The rows keep their English names in every language.
    const std::pair<const char*, const char*> rows[] = {
        {"Label3", "Serial"}, {"Label6", "Ethernet"}, {"Label5", "Frame Relay"}, {"Label4", "ISDN"}};
    for (const auto& [name, row] : rows) {
        auto* row_label = legend->findChild<QLabel*>(name);
        ASSERT_NE(row_label, nullptr) << name;
        EXPECT_EQ(row_label->text().toStdString(), row) << name;
    }
    EXPECT_EQ(legend->findChild<QLabel*>("Label2")->text().toStdString(), text(235));
    EXPECT_EQ(legend->findChild<QLabel*>("Label1")->text().toStdString(), text(234));
    EXPECT_EQ(legend->CommandButton1()->text().toStdString(), text(233));
    save(*legend, "legend.png");
    // The legend pointer is not used after this click, since closing may end the window's life.
    legend->CommandButton1()->click();
    QApplication::processEvents();

    // Help > About.
    info.on_shown = [&](QDialog& dialog) {
        auto* about = dynamic_cast<platform::qt::frmAboutNew*>(&dialog);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->lblVersion()->text().toStdString(), "v.6.00.0000");
        // The caption is built from the main window's title, so it is compared with that title and
        // not with a fixed text.
        EXPECT_EQ(dialog.windowTitle().toStdString(), "About " + view->windowTitle().toStdString());
        save(dialog, "about.png");
        about->cmdOk()->click();
    };
    EXPECT_TRUE(run.Main->run_menu("mnuAbout"));
    ASSERT_TRUE(index.count("about.png"));

    // The hidden Tools > Options.
    info.on_shown = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Tesselt Topocraft Options");
        save(dialog, "options.png");
        dialog.findChild<QPushButton*>("cmdCancel")->click();
    };
    EXPECT_TRUE(run.Main->run_menu("mnuTools_Options"));
    ASSERT_TRUE(index.count("options.png"));

    // The hidden Help > Preferences: OK writes the association into the private data folder.
    info.on_shown = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), view->windowTitle());
        // The picture has to come before OK, which closes the dialog.
        save(dialog, "associate.png");
        auto* associate = dynamic_cast<designer::frmAppAssociate_View*>(&dialog);
        ASSERT_NE(associate, nullptr);
        associate->OKButton()->click();
        EXPECT_FALSE(dialog.isVisible());
    };
    EXPECT_TRUE(run.Main->run_menu("mnuHelpPref"));
    ASSERT_TRUE(index.count("associate.png"));
    // run_menu returns after the step has clicked OK, so both files must already be on disk here.
    const std::string entry = read_file(data_home / "applications" / "topocraft.desktop");
    EXPECT_NE(entry.find("MimeType=application/x-tesselt-top;"), std::string::npos);
    EXPECT_TRUE(fs::exists(data_home / "mime" / "packages" / "tesselt-top.xml"));

    // The progress window of an opening, through every status it shows.
    {
        // The window refers to its model, so the model is declared first and is destroyed last.
        designer::Wait_Progress wait;
        designer::frmWait progress(wait, view);
        wait.SetDisplayOn(true);
        wait.MaxValue(40);
        // Each text is measured because their widths differ, but the picture saved after the loop
        // shows just the last one.
        for (const char* status : {"Clearing Trellan objects", "Clearing Quillet objects", "Clearing Dorvin objects",
                                   "Clearing Vortel objects", "Clearing Moravel objects",
                                   "Adjusting initial object settings", "Clearing Memory", "Clearing Draw Pad",
                                   "Reinitializing", "Clearing Device objects"}) {
            SCOPED_TRACE(status);
            wait.StatusText(status);
            wait.show();
            // The steps add up: ten texts at 3 apiece reach 30 of 40, within the maximum, so the
            // picture shows 75 percent.
            wait.BarValue(3);
            QApplication::processEvents();
            expect_window_fits(progress, "wait.png", language);
        }
        save(progress, "wait.png");
        wait.unload();
    }

    // Merging, not overwriting, keeps the entries of other tests that save into the same folder.
    merge_picture_index(out, index);
    const std::string main_caption = view->windowTitle().toStdString();
    const std::map<std::string, std::string> captions = {{"device-info.png", text(129)},
                                                         {"legend.png", text(232)},
                                                         {"about.png", "About " + main_caption},
                                                         {"options.png", "Tesselt Topocraft Options"},
                                                         {"associate.png", main_caption},
                                                         {"wait.png", "Please Wait..."}};
    // Captions are read back from the index file, so this covers the written lines as well as the
    // pictures.
    for (const auto& [picture, caption] : captions) {
        EXPECT_EQ(picture_caption(out, picture), caption) << picture;
        EXPECT_TRUE(fs::exists(out / picture)) << picture;
    }
    // names is destroyed before canvas, so the pointer to it is taken back first.
    canvas.set_window(nullptr);
}

}  // namespace
