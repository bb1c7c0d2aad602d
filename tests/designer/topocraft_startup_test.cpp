// The designer's start-up on its real Qt windows (offscreen), from the built
// program folder: pictures of the main window, its menus, the opened palette
// and the viewer, for English and Japanese, into designer-samples/startup/
// beside the program folder, with index.txt (picture, TAB, caption).

#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <string>

#include "designer/services/language_table.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/startup.h"
#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/local_channel.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "platform/ui/fonts.h"
#include "tests/designer/designer_part_services.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/designer/qt_pictures.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs designer::Main on real Qt windows while message boxes, process starts and file dialogs are
// scripted, so a run does not wait for a person. The language setting is stored before Main, and
// the windows, captions and texts are compared afterwards through the Designer_Run that Main
// filled. An empty command line leads to the editor, while a file name needs the designer parts,
// which a Before_Load hook builds during the run. The last test leaves start-up aside and sets
// channel claims against each other directly.
std::string without_ampersand(std::string caption) {
    std::string kept;
    // Works byte by byte on the ANSI text. In Shift JIS this cannot split a character, since trail
    // bytes start at 0x40 and '&' is 0x26. A doubled "&&" loses both marks.
    for (char c : caption)
        if (c != '&') kept += c;
    return kept;
}

class TopocraftStartup : public TopocraftServices {
protected:
    void SetUp() override {
        // The override replaces the fixture's SetUp, so it has to be called by hand. It runs first
        // because it empties the language table and sets the fixed clock.
        TopocraftServices::SetUp();
        widgets_app();
    }

    // Each call gives a new value, so a Before_Load hook set for one run does not carry over into
    // the next.
    designer::Startup_Services services() {
        return {.Boxes = boxes,
                .Processes = processes,
                .Timers = timers,
                .Program_Folder = TESSELT_PROGRAM_DIR,
                .Data_Folder = folders.home()};
    }
    // What the program builds over its main window: the topology reader among them.
    designer::Designer_Part_Services part_services(platform::MessageBoxService& message_boxes) {
        // The boxes come in as a parameter because the tutorial test passes its own watching ones;
        // the other services are the fixture's.
        return designer_part_services(message_boxes, files, processes, clocks, folders.home());
    }

    void take_pictures(const std::string& language, const std::string& folder_name) {
        // Must precede Main: SetUp left Language_Texts empty, so the texts compared below are the
        // ones loaded during the run.
        platform::SaveSetting("tesselt", "Settings", "language", language);
        const fs::path out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "startup" / folder_name;
        fs::create_directories(out);
        std::ofstream index(out / "index.txt", std::ios::binary | std::ios::trunc);
        // Captions are bytes in the language's code page, while index.txt is written as UTF-8 for
        // both languages.
        auto utf8 = [&](const std::string& ansi) {
            return codepage::to_utf8(ansi, designer::language_codepage(language));
        };
        {
            // Declared before the windows, so it is destroyed after them. The block ends this run
            // and its windows before the viewer run starts.
            designer::Designer_Run run;
            designer::Qt_Startup_Windows windows;
            auto s = services();
            designer::Main("", s, windows, run);
            ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
            designer::frmMain_View* view = windows.main_window();
            ASSERT_NE(view, nullptr);
            // Lets the pending show, layout and paint events run, so that the picture has the
            // finished window.
            QApplication::processEvents();
            EXPECT_EQ(run.Main->Caption, designer::Language_Texts[35]);
            ASSERT_TRUE(view->grab().save(QString::fromStdString((out / "main.png").string())));
            index << "main.png\t" << utf8(run.Main->Caption) << "\n";
            expect_window_fits(*view, "main", language);
            for (const auto& [picture, name] : {std::pair{"menu-file.png", "mnuFile"}, std::pair{"menu-wizard.png", "mnuAdd"},
                                                std::pair{"menu-help.png", "mnuHelp"}}) {
                QMenu* menu = view->menu(name);
                ASSERT_NE(menu, nullptr);
                // Making the action active opens the menu without blocking, unlike exec(), so the
                // test can go on and take the picture.
                view->menuBar()->setActiveAction(menu->menuAction());
                QApplication::processEvents();
                ASSERT_TRUE(menu->isVisible()) << name;
                // An open menu is a top-level window of its own. A grab of the main window alone
                // would leave it out, so both are passed on.
                EXPECT_TRUE(with_menu(*view, *menu).save(QString::fromStdString((out / picture).string())));
                // The menu is closed and the bar left without an active action, so the next menu
                // opens from the same state as the first.
                menu->hide();
                view->menuBar()->setActiveAction(nullptr);
                QApplication::processEvents();
                index << picture << "\t" << utf8(without_ampersand(run.Main->menu(name)->Caption)) << "\n";
            }
            for (int i = 0; i < view->TreeView1()->topLevelItemCount(); ++i)
                view->TreeView1()->topLevelItem(i)->setExpanded(true);
            QApplication::processEvents();
            // The loop above does nothing on an empty tree, so this count is what shows that the
            // palette was filled.
            EXPECT_EQ(view->TreeView1()->topLevelItemCount(), 4);
            EXPECT_TRUE(view->grab().save(QString::fromStdString((out / "palette.png").string())));
            index << "palette.png\t" << utf8(run.Main->Caption) << "\n";
        }
        {
            designer::Designer_Run run;
            designer::Qt_Startup_Windows windows;
            // Declared after the run and the windows, and so destroyed before both.
            designer::Designer_Parts parts(part_services(boxes));
            auto s = services();
            // The hook captures the parts and windows by reference, and both live in this block
            // until after Main returns. The run in the first block opens no file and does without
            // it.
            s.Before_Load = [&](designer::Designer_Run& started) { parts.build(started, windows); };
            const fs::path sample = fs::path(TESSELT_PROGRAM_DIR) / "sample.top";
            designer::Main(sample.string(), s, windows, run);
            ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
            QApplication::processEvents();
            ASSERT_TRUE(windows.main_window()->isVisible());
            EXPECT_EQ(run.Design_Data->Device_Count, 5);
            // The caption carries the file name alone, without its folder, after six spaces.
            EXPECT_EQ(run.Main->Caption, designer::Language_Texts[203] + "      [sample.top]");
            EXPECT_TRUE(windows.main_window()->grab().save(QString::fromStdString((out / "viewer.png").string())));
            index << "viewer.png\t" << utf8(run.Main->Caption) << "\n";
            expect_window_fits(*windows.main_window(), "viewer", language);
            // The viewer is sized to the whole design: no picture or name under a scroll bar.
            const designer::frmMain& viewer = *run.Main;
            for (designer::Canvas_Array array :
                 {designer::Canvas_Array::imgRouter1, designer::Canvas_Array::imgSwitch1, designer::Canvas_Array::imgPC1,
                  designer::Canvas_Array::imgFrame, designer::Canvas_Array::lblHostName,
                  designer::Canvas_Array::lblSwitchName, designer::Canvas_Array::lblPC, designer::Canvas_Array::lblframe})
                for (int i = 0; i <= run.Main->upper_bound(array); ++i) {
                    const designer::Canvas_Control* c = run.Main->control(array, i);
                    // An index up to the upper bound may have no control, and a hidden one takes
                    // no room, so both are passed over.
                    if (!c || !c->Visible) continue;
                    // Touching is allowed: a control at Left 100 with Width 50 passes when the
                    // scroll bar starts at 150, and fails at 149.
                    EXPECT_LE(c->Left + c->Width, viewer.Vscroll.Left) << static_cast<int>(array) << " " << i;
                    EXPECT_LE(c->Top + c->Height, viewer.Hscroll.Top) << static_cast<int>(array) << " " << i;
                }
        }
        // The same boxes served both runs, so this covers the editor and the viewer together.
        EXPECT_TRUE(boxes.shown().empty());
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
    platform::ScriptedFileDialogs files;
    Designer_Test_Clocks clocks;
};

}  // namespace

TEST_F(TopocraftStartup, EnglishPictures) { take_pictures("English", "English"); }

TEST_F(TopocraftStartup, JapanesePictures) { take_pictures("Japanese", "Japanese"); }

// "topocraft tutorial.ini" as the tutorial wizard starts it: the window is shown
// under its notice, then the designer ends. Showing the window
// reports its size, which once started the layout pass again without end.
TEST_F(TopocraftStartup, TheTutorialShowsItsNetworkUnderItsNotice) {
    platform::SaveSetting("tesselt", "Settings", "language", "English");
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    // Notes whether the window shows the network when the notice comes.
    class Watching_Boxes : public platform::ScriptedMessageBoxes {
    public:
        std::function<void()> on_show;
        platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                     platform::MessageButtons buttons) override {
            // Runs before the base class records the box and answers it, so the hook sees the
            // windows as they are when the notice comes.
            if (on_show) on_show();
            return ScriptedMessageBoxes::show(text, title, icon, buttons);
        }
    } watching;
    bool shown_with_network = false;
    watching.on_show = [&] {
        // The window and the design may not exist yet when a box comes, hence the null checks
        // first. Each box overwrites the flag, which is sound because exactly one is expected
        // below.
        const designer::frmMain_View* view = windows.main_window();
        // The tutorial's two routers are read and the window shows them.
        shown_with_network = view && view->isVisible() && run.Design_Data && run.Design_Data->Device_Count == 2 &&
                             view->width() > 320;
    };
    // services() would hand over the fixture's boxes, so the set is written out here with the
    // watching ones. The parts below get the same boxes, as a notice may come from either.
    designer::Startup_Services s{.Boxes = watching,
                                 .Processes = processes,
                                 .Timers = timers,
                                 .Program_Folder = TESSELT_PROGRAM_DIR,
                                 .Data_Folder = folders.home()};
    designer::Designer_Parts parts(part_services(watching));
    s.Before_Load = [&](designer::Designer_Run& started) { parts.build(started, windows); };
    designer::Main((fs::path(TESSELT_PROGRAM_DIR) / "tutorial.ini").string(), s, windows, run);
    EXPECT_EQ(run.Outcome, designer::Startup_Outcome::End);
    // Stops the test when no box came, since the next line reads the first one.
    ASSERT_EQ(watching.shown().size(), 1u);
    EXPECT_EQ(watching.shown()[0].text, designer::Language_Texts[105]);
    EXPECT_TRUE(shown_with_network);
}

namespace {

// One designer of a caption: another that serves it ends this one, a channel that
// cannot be made never does (it is no other designer).
TEST(TopocraftSingleInstance, OnlyAnotherDesignerEndsThisOne) {
    widgets_app();
    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    const std::string topic = designer::editor_topic("Tesselt Topocraft");
    {
        // Created first but claims second: the claim decides who is the designer, not the order of
        // construction. The refused claim also calls the holder's callback, which takes forward
        // from 0 to 1.
        designer::Channel_Designer_Instance first(timers, {});
        int forward = 0;
        designer::Channel_Designer_Instance second(timers, [&] { ++forward; });
        EXPECT_TRUE(second.claim_editor("Tesselt Topocraft"));
        EXPECT_FALSE(first.claim_editor("Tesselt Topocraft"));
        EXPECT_EQ(forward, 1);
    }
    // The channel's folder cannot be made: the designer runs, without a channel.
    std::filesystem::remove_all(platform::local_channel::socket_folder());
    // A plain file under the folder's name makes creating the folder fail. The temporary stream
    // closes at the end of the statement, so the file is there before the next claim.
    std::ofstream(platform::local_channel::socket_folder()) << "in the way";
    designer::Channel_Designer_Instance alone(timers, {});
    EXPECT_TRUE(alone.claim_editor("Tesselt Topocraft"));
    // Without a channel the two claims differ: the editor claim succeeds, while the viewer claim
    // reports false.
    EXPECT_FALSE(alone.claim_viewer([](const std::string&) {}));
    EXPECT_FALSE(platform::local_channel::is_running(designer::Channel_App, topic));
}

}  // namespace
