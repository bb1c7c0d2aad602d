// Topocraft's link dialogs and its device name dialog on the designer's real Qt
// windows (offscreen), in English and in Japanese, each opened through the
// program as a user opens it (the Wizard menu, the dialogs before it, a device
// dropped from the palette, a cloud's popup) on a small design: three 2503
// routers (Ethernet, two serial ports, a BRI port), a 2950 switch and a PC.
// Every dialog is checked for captions and grid cells that do not fit
// (window_fit.h; the member names heading the DLCI matrix are cells), drawn into designer-samples/dialogs/<language>/ beside the program
// folder and listed in index.txt there (picture, TAB, caption).

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/services/language_table.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/startup.h"
#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/designer_part_services.h"
#include "tests/designer/dialog_script.h"
#include "tests/designer/picture_index.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "tests/platform/window_fit_gtest.h"

namespace fs = std::filesystem;
using namespace dialog_steps;

namespace {

// The designer as the program puts it together, with the design on its canvas.
struct Designer {
    designer::frmMain* main = nullptr;
    designer::frmMain_View* view = nullptr;
    designer::Canvas_Controller* canvas = nullptr;
    designer::Design* design = nullptr;
};

using Step = std::pair<const char*, std::function<void(QWidget*)>>;

// One dialog to picture: what the user does to open it, the dialogs on the way
// there and what is done on each, what is chosen on it before its picture, and
// how the user leaves it.
struct Dialog_Case {
    const char* picture;
    const char* window;  // the dialog's object name
    int title;           // the text number of its caption
    std::function<void(Designer&)> open;
    std::vector<Step> before;
    std::function<void(QWidget*)> ready;
    std::function<void(QWidget*)> leave;
};

void wizard(Designer& d) { d.main->run_menu("mnuCwiz"); }

// A connector of the palette dropped on the canvas.
std::function<void(Designer&)> drop_connector(const char* key) {
    return [key](Designer& d) {
        d.canvas->TreeView1_MouseDown(1, key);
        d.canvas->Form_DragDrop(designer::Drag_Source::Palette, 3500, 6000);
    };
}

// The connection wizard's option n (1 Ethernet, 2 serial, 3 ISDN, 4 frame relay) and Next.
Step wizard_option(int n) {
    return {"frmconnectionwiz", [n](QWidget* w) {
                choose(w, ("OptionButton" + std::to_string(n)).c_str());
                press(w, "CommandButton1");
            }};
}

Step back_to_back() {
    return {"frmserialchoose", [](QWidget* s) {
                choose(s, "OptionButton1");
                press(s, "CommandButton2");
            }};
}

Step link(const std::string& from, const std::string& from_port, const std::string& to,
          const std::string& to_port) {
    return {"frmAddConnector", [=](QWidget* d) {
                pick_end(d, from, from_port);
                pick_end(d, to, to_port);
            }};
}

// The device's port chosen in the frame-relay dialog and added as a member.
void add_member(QWidget* f, const std::string& router) {
    click_line(f, "lstAvailableDevices", router);
    click_line(f, "lstPorts", " Serial 0");
    press(f, "cmdAdd");
}

std::function<void(QWidget*)> pressing(const char* button) {
    return [button](QWidget* w) { press(w, button); };
}

const std::vector<Dialog_Case>& dialog_cases() {
    static const std::vector<Dialog_Case> cases = {
        {"device-name", "frmGet_HostName", 188,
         [](Designer& d) {
             d.canvas->TreeView1_MouseDown(1, "pc");
             d.canvas->Form_DragDrop(designer::Drag_Source::Palette, 8000, 4000);
         },
         {}, nullptr,
         [](QWidget* n) {
             choose(n, "optDefault");
             press(n, "cmdApply");
         }},
        {"connection-wizard", "frmconnectionwiz", 116, wizard, {}, nullptr, pressing("CommandButton2")},
        {"new-connection-1", "frmAddConnector", 67, wizard, {wizard_option(1)},
         [](QWidget* d) {
             click_line(d, "lstAvailableDevices", "Router 1");
             click_line(d, "lstInterfaces", "Ethernet 0");
         },
         pressing("cmdCancel")},
        {"new-connection-2", "frmAddConnector", 67, wizard, {wizard_option(1)},
         [](QWidget* d) {
             pick_end(d, "Router 1", "Ethernet 0");
             click_line(d, "lstAvailableDevices", "Switch 1");
             click_line(d, "lstInterfaces", "Fast Ethernet 0/1");
         },
         pressing("cmdCancel")},
        {"new-connection-serial", "frmAddConnector", 67, wizard, {wizard_option(2)},
         [](QWidget* d) {
             click_line(d, "lstAvailableDevices", "Router 1");
             click_line(d, "lstInterfaces", "Serial 1");
         },
         pressing("cmdCancel")},
        {"new-connection-isdn", "frmAddConnector", 67, wizard, {wizard_option(3)},
         [](QWidget* d) {
             click_line(d, "lstAvailableDevices", "Router 1");
             click_line(d, "lstInterfaces", "Bri 0");
         },
         pressing("cmdCancel")},
        {"serial-choice", "frmserialchoose", 193, drop_connector("cserial"), {},
         [](QWidget* s) { choose(s, "OptionButton1"); }, pressing("CommandButton1")},
        {"dce", "frmdcedte", 126, drop_connector("cserial"),
         {back_to_back(), link("Router 1", "Serial 1", "Router 2", "Serial 1")}, nullptr,
         pressing("CommandButton1")},
        {"isdn", "frm_ISDN_Parameters", 56, wizard, {wizard_option(3), link("Router 1", "Bri 0", "Router 2", "Bri 0")},
         nullptr, pressing("cmd_Use_Defaults")},
        {"frame-relay", "frmFrameRelayConnect", 177, wizard, {wizard_option(4)},
         [](QWidget* f) {
             add_member(f, "Router 1");
             add_member(f, "Router 2");
             click_line(f, "lstAvailableDevices", "Router 3");
             click_line(f, "lstPorts", " Serial 0");
         },
         pressing("cmdCancel")},
        {"dlci", "frm_FrameRelay_Params", 45, wizard,
         {wizard_option(4), {"frmFrameRelayConnect",
                             [](QWidget* f) {
                                 for (const char* router : {"Router 1", "Router 2", "Router 3"}) add_member(f, router);
                                 press(f, "cmdConnect");
                             }}},
         [](QWidget* e) {
             // The members head the rows and the columns by their names.
             auto* grid = child<QTableWidget>(e, "FlexGrid");
             ASSERT_NE(grid, nullptr);
             for (int i = 1; i <= 3; ++i) {
                 const std::string name = "Router " + std::to_string(i);
                 EXPECT_EQ(grid->item(0, i)->text().toStdString(), name);
                 EXPECT_EQ(grid->item(i, 0)->text().toStdString(), name);
             }
         },
         pressing("cmdUseDefaults")},
        // The cloud just made, from its popup: its DLCIs may be cancelled.
        {"dlci-cloud", "frm_FrameRelay_Params", 45,
         [](Designer& d) {
             d.canvas->Image_MouseUp(designer::Canvas_Kind::Cloud, 0, 2);
             if (QMenu* popup = d.view->menu("popup")) popup->hide();
             d.main->run_menu("mnu_frame_params");
         },
         {}, nullptr, pressing("cmdCancel")},
    };
    return cases;
}

class TopocraftLinkDialogWindows : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
    }
    void dialogs_in(const std::string& language);

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
    platform::ScriptedFileDialogs files;
    Designer_Test_Clocks clocks;
};

void TopocraftLinkDialogWindows::dialogs_in(const std::string& language) {
    platform::SaveSetting("tesselt", "Settings", "language", language);
    const fs::path out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "dialogs" / language;
    fs::create_directories(out);
    std::map<std::string, std::string> index;

    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    // The designer as the program puts it together.
    designer::Designer_Parts parts(designer_part_services(boxes, files, processes, clocks, folders.home()));
    designer::Startup_Services services{.Boxes = boxes,
                                        .Processes = processes,
                                        .Timers = timers,
                                        .Program_Folder = TESSELT_PROGRAM_DIR,
                                        .Data_Folder = folders.home()};
    services.Before_Load = [&](designer::Designer_Run& started) { parts.build(started, windows); };
    designer::Main("", services, windows, run);
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    ASSERT_EQ(designer::Language_Name, language);
    designer::frmMain_View* view = windows.main_window();
    ASSERT_NE(view, nullptr);
    designer::Design& design = *run.Design_Data;
    designer::frmMain& main = *run.Main;
    const auto caption = [&](int n) {
        return codepage::to_utf8(designer::Language_Texts[n], designer::language_codepage(language));
    };

    ASSERT_NE(parts.canvas(), nullptr);
    designer::Canvas_Controller& canvas = *parts.canvas();
    QApplication::processEvents();

    // The routers and the switch, each named by its default name.
    struct Drop {
        const char* key;
        float x, y;
    };
    for (const Drop& d : {Drop{"r2503", 1000, 1000}, Drop{"r2503", 6000, 1000}, Drop{"r2503", 3500, 4500},
                          Drop{"s2950", 3500, 2500}}) {
        Dialog_Script naming;
        naming.add("frmGet_HostName", [](QWidget* n) { press(n, "cmdApply"); });
        ASSERT_TRUE(naming.run([&] {
            canvas.TreeView1_MouseDown(1, d.key);
            canvas.Form_DragDrop(designer::Drag_Source::Palette, d.x, d.y);
        })) << d.key;
    }
    ASSERT_EQ(design.Router_Count, 3);
    ASSERT_EQ(design.Routers[3].Devicename, "Router 3");
    ASSERT_EQ(design.Switches[1].Devicename, "Switch 1");

    Designer program{&main, view, &canvas, &design};
    for (const Dialog_Case& c : dialog_cases()) {
        SCOPED_TRACE(c.picture);
        const std::string picture = std::string(c.picture) + ".png";
        bool pictured = false;
        Dialog_Script script;
        for (const Step& step : c.before) script.add(step.first, step.second);
        script.add(c.window, [&](QWidget* dialog) {
            if (c.ready) c.ready(dialog);
            QApplication::processEvents();
            EXPECT_TRUE(dialog->grab().save(QString::fromStdString((out / picture).string()))) << picture;
            index[picture] = dialog->windowTitle().toStdString();
            EXPECT_EQ(dialog->windowTitle().toStdString(), caption(c.title));
            expect_window_fits(*dialog, picture, language);
            pictured = true;
            c.leave(dialog);
        });
        EXPECT_TRUE(script.run([&] { c.open(program); }));
        EXPECT_TRUE(pictured);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // What the dialogs made: the serial and BRI links, the cloud of three.
    EXPECT_EQ(design.Connection_Count, 3);
    EXPECT_EQ(design.Station_Count, 1);
    EXPECT_TRUE(boxes.shown().empty());

    merge_picture_index(out, index);
    for (const Dialog_Case& c : dialog_cases()) {
        const std::string picture = std::string(c.picture) + ".png";
        EXPECT_TRUE(fs::exists(out / picture)) << picture;
        EXPECT_EQ(picture_caption(out, picture), caption(c.title)) << picture;
    }
    view->set_canvas_controller(nullptr);
}

}  // namespace

TEST_F(TopocraftLinkDialogWindows, EveryLinkDialogFitsInEnglishAndJapanese) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        dialogs_in(language);
    }
}
