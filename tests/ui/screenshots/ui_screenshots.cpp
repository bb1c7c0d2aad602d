// Pictures of the simulator as a user opens its windows: the main window, its
// menus, a toolbar list, the About box (plain and with the credits), the manual,
// the New Gridplan hint and the print question and answer. Each is the whole
// screen, saved as <folder>/<language>/<name>.png with a line
// "<name>.png<TAB><caption>" in index.txt there. Exits non-zero when a window
// did not open.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "platform/ui/headless.h"
#include "simulator/shell/language_table.h"
#include "simulator/ui/companion_windows.h"
#include "platform/ui/fonts.h"
#include "simulator/ui/main_window.h"
#include "simulator/ui/qt_message_boxes.h"
#include "simulator/ui/tool_windows.h"
#include "simulator/shell/shell_routines.h"
#include "tests/platform/window_fit.h"
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

// The program drives one main window and its companion windows through their own menu actions and
// buttons, and hands each widget that appears to take, which lets it settle, captures it, adds its
// index line and runs the window_fit checks. A null or hidden widget counts as a miss, so callers
// pass nullptr to report a window that never came. Failures are printed and gathered in one flag,
// and the run goes on to the next window; main turns the flag into the exit code. Message boxes
// come through Pictured_Boxes, which answers without waiting for a user.
class Pictures {
public:
    Pictures(const QString& folder, const QString& language)
        : folder_(folder), language_(language), index_(folder + "/index.txt") {
        // Opening a QFile does not create missing folders, so the path has to exist before the
        // index is opened.
        QDir().mkpath(folder_);
        // Truncating drops the lines of an earlier run. A failed open is kept in ok_, so the run
        // ends non-zero even if every window opens.
        ok_ = index_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // "pictures": the object names of the window's controls that must show a picture.
    void take(const QString& name, QWidget* window, const QString& caption, const QStringList& pictures = {}) {
        // No picture and no index line are made for a miss; only the flag and the message on
        // stderr record it.
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "ui_screenshots: %s did not open\n", qPrintable(name));
            ok_ = false;
            return;
        }
        // Handling one round of events can post more, such as layout and paint requests, so
        // several rounds run before the capture.
        for (int pass = 0; pass < 8; ++pass) QApplication::processEvents();
        const QString file = name + ".png";
        // Under a display the window with its frame as the screen shows it, once the
        // window manager has mapped and raised it; offscreen the window.
        const bool offscreen = QGuiApplication::platformName() == QStringLiteral("offscreen");
        QPixmap shot;
        if (offscreen) {
            shot = window->grab();
        } else {
            window->raise();
            QElapsedTimer waited;
            // windowHandle() is null until the native window exists, hence the double test below.
            // Running out of the 3 seconds is no failure: the picture is then taken of whatever
            // the screen shows.
            waited.start();
            while (waited.elapsed() < 3000 &&
                   !(window->windowHandle() && window->windowHandle()->isExposed()))
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            // The window manager draws the frame a moment after the window.
            QElapsedTimer frame;
            frame.start();
            while (frame.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
            // frameGeometry takes in the title bar and borders, which geometry would leave out.
            // Window id 0 makes grabWindow read from the screen itself, so the rectangle is given
            // in screen coordinates.
            const QRect place = window->frameGeometry();
            shot = QGuiApplication::primaryScreen()->grabWindow(0, place.x(), place.y(), place.width(),
                                                               place.height());
        }
        // Returning here keeps the index to pictures that were really written.
        if (!shot.save(folder_ + "/" + file)) {
            std::fprintf(stderr, "ui_screenshots: could not write %s\n", qPrintable(file));
            ok_ = false;
            return;
        }
        // Written as UTF-8 so that captions in other languages survive. The flush after it keeps
        // the lines so far on disk should a later window end the run early.
        index_.write((file + '\t' + caption + '\n').toUtf8());
        index_.flush();
        // The fit is checked after saving, so a window that fails it still leaves its picture and
        // index line to look at.
        for (const QString& failure : window_fit::failures(window, name, language_, pictures)) {
            std::fprintf(stderr, "ui_screenshots: %s\n", qPrintable(failure));
            ok_ = false;
        }
    }
    bool ok() const { return ok_; }

private:
    QString folder_;
    QString language_;
    QFile index_;
    // After the constructor, take only ever clears this, so a later success cannot hide an earlier
    // miss.
    bool ok_ = true;
};

// The caption is taken by value, so the action's own text keeps its mark: "&File" gives "File".
QString without_accelerator(QString caption) { return caption.remove(QLatin1Char('&')); }

// Message boxes shown without blocking: each is pictured, then answered.
class Pictured_Boxes : public platform::MessageBoxService {
public:
    Pictured_Boxes(Pictures& pictures, codepage::Codepage codepage) : pictures_(pictures), codepage_(codepage) {}
    // The names of the next boxes' pictures, in order; when none is left a box is answered unseen.
    std::vector<std::string> names;
    // Used for Yes/No boxes only; other button sets get their first button.
    platform::MessageResult answer = platform::MessageResult::Yes;

    // Nothing here waits for a click. The box lives on the stack just long enough to be pictured,
    // and the caller gets its answer at once.
    platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        if (!names.empty()) {
            // Icons other than Question and Information are shown without one.
            QMessageBox box(icon == platform::MessageIcon::Question ? QMessageBox::Question
                            : icon == platform::MessageIcon::Information ? QMessageBox::Information
                                                                          : QMessageBox::NoIcon,
                            platform::qt::window_text(title, codepage_), platform::qt::window_text(text, codepage_),
                            buttons == platform::MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                       : QMessageBox::Ok);
            box.show();
            pictures_.take(QString::fromStdString(names.front()), &box, box.windowTitle());
            // A name is used up by each box that comes, even if its picture failed. Names still
            // left after an action therefore tell main which boxes never appeared.
            names.erase(names.begin());
        }
        return buttons == platform::MessageButtons::YesNo ? answer : platform::first_button(buttons);
    }

private:
    // Held by reference, so the Pictures object must outlive this service; main declares it first.
    Pictures& pictures_;
    codepage::Codepage codepage_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it.
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    platform::qt::install_font_substitutions();
    std::string language = "English";
    QString folder = QStringLiteral(TESSELT_SCREENSHOT_DIR);
    // With "--language Japanese out" the language becomes Japanese and the folder "out", and the
    // pictures go to out/Japanese. If several folders are given, the last one counts.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--language" && i + 1 < argc) {
            language = argv[++i];
        } else {
            folder = QString::fromLocal8Bit(argv[i]);
        }
    }
    // Our own data folder unless one is named.
    std::optional<platform::testing::ScopedSuiteFolders> own_folders;
    // The optional keeps the folders alive to the end of main when they are made, and makes none
    // when TESSELT_HOME is set.
    if (!std::getenv("TESSELT_HOME")) own_folders.emplace();

    const std::string program = TESSELT_PROGRAM_DIR;
    platform::set_program_folder(program);
    Various_Functions::Load_Language_Table(language, program);
    const codepage::Codepage codepage = shell::language_codepage(language);
    Pictures pictures(folder + "/" + QString::fromStdString(language), QString::fromStdString(language));
    Pictured_Boxes boxes(pictures, codepage);
    // These services are declared before the main window, so they are destroyed after it and it
    // can use them for its whole life.
    platform::ScriptedProcessStarter processes;
    platform::ScriptedDesktopOpener opener;
    platform::QtTimerService timers;

    shell::Startup_Result startup;
    startup.Program_Folder = program + "/";
    startup.Version_Text = "6";
    startup.Current_Language = language;
    startup.Message_Font = language == "Japanese" ? "MS UI Gothic" : "Times New Roman";
    startup.Drillbook_Command = program + "/drillbook";
    startup.Designer_Command = program + "/topocraft";
    startup.Topology_File = program + "/sample.top";
    ui::frmMain main(startup, ui::Main_Window_Services{.timers = timers,
                                                        .message_boxes = boxes,
                                                        .processes = processes,
                                                        .opener = opener});
    // The load step runs before show, so the first picture already has what it sets up.
    main.MDIForm_Load();
    main.show();
    pictures.take("main", &main, main.windowTitle());

    // Opens a menu under its menu bar item, with a submenu if one is named, and pictures it. A
    // control that is missing or has no menu is recorded as a miss under the same name.
    auto picture_menu = [&](const char* name, const char* control, const char* submenu = nullptr) {
        QAction* item = main.control(control);
        QMenu* menu = item ? item->menu() : nullptr;
        if (!menu) {
            pictures.take(name, nullptr, {});
            return;
        }
        // popup returns at once, where exec would hold the run until somebody closed the menu.
        menu->popup(main.mapToGlobal(QPoint(main.menuBar()->actionGeometry(item).left(), main.menuBar()->height())));
        QMenu* sub = nullptr;
        if (submenu) {
            QAction* sub_item = main.control(submenu);
            sub = sub_item ? sub_item->menu() : nullptr;
            if (sub) {
                // Marks the parent entry as chosen, as it looks when a user opens the submenu from
                // it.
                menu->setActiveAction(sub_item);
                sub->popup(menu->mapToGlobal(menu->actionGeometry(sub_item).topRight()));
            }
        }
        pictures.take(name, menu, without_accelerator(item->text()));
        if (sub) sub->hide();
        menu->hide();
    };
    picture_menu("menu-file", "mnuFile");
    picture_menu("menu-view", "mnu_view");
    picture_menu("menu-devices", "mnu_Devices", "mnu_Vortels");
    picture_menu("menu-tools", "mnu_Tools");
    picture_menu("menu-window", "mnuWindow");
    picture_menu("menu-help", "mnuhelp");

    // A missing button and a button without a menu both end in the else branch as a miss.
    if (QToolButton* button = main.toolbar_button(14); button && button->defaultAction()->menu()) {
        QMenu* list = button->defaultAction()->menu();
        list->popup(button->mapToGlobal(QPoint(0, button->height())));
        pictures.take("toolbar-vortels", list, button->defaultAction()->text());
        list->hide();
    } else {
        pictures.take("toolbar-vortels", nullptr, {});
    }

    {
        ui::frmAbout about(main.About_Content(), codepage, processes, boxes, &main);
        about.show();
        pictures.take("about", &about, about.windowTitle(), {"picIcon"});
    }
    // About_Content() is called again below, after this word is in the state, which is how the
    // second box comes to differ from the first.
    main.State().Current_Command_Context.Command_Words[2] = "glimvexor";
    {
        ui::frmAbout about(main.About_Content(), codepage, processes, boxes, &main);
        about.show();
        pictures.take("about-credits", &about, about.windowTitle(), {"picIcon"});
    }

    // A hidden entry skips the manual without counting as a failure.
    if (main.control("mnu_Manual")->isVisible()) {
        main.control("mnu_Manual")->trigger();
        // The pages are drawn on worker threads.
        QElapsedTimer waited;
        // This waits the full 1.5 seconds, as nothing here tells when the pages are finished.
        waited.start();
        while (waited.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
        pictures.take("manual", main.manual_window(), main.manual_window() ? main.manual_window()->windowTitle() : "");
        if (main.manual_window()) main.manual_window()->hide();
    }
    if (language == "English") {
        boxes.names = {"gridplan-hint"};
        main.control("mnu_Create_Topology")->trigger();
        // The name is still in the list only if no box came up. Clearing the list afterwards keeps
        // it from being given to some later box.
        if (!boxes.names.empty()) pictures.take("gridplan-hint", nullptr, {});
        boxes.names.clear();
    }
    // One print: the question answered Yes, then what became of the picture.
    boxes.names = {"print-question", "print-done"};
    boxes.answer = platform::MessageResult::Yes;
    main.control("mnuPrint")->trigger();
    // take returns at once for nullptr and shows no box, so the list does not change while it is
    // being walked.
    for (const std::string& missing : boxes.names) pictures.take(QString::fromStdString(missing), nullptr, {});

    // The tool windows.
    platform::set_process_starter(&processes);
    // The starter and opener are locals of main reached through global pointers, so both pointers
    // are reset before main returns.
    platform::set_desktop_opener(&opener);
    ui::Tool_Windows_Part tools(main, nullptr);
    {
        ui::frmCommands_View commands(startup, &main);
        commands.show();
        commands.Show_Button()->click();
        pictures.take("commands", &commands, commands.windowTitle());
        commands.Device_Option(3)->click();
        commands.Show_Button()->click();
        pictures.take("commands-5002", &commands, commands.windowTitle());
    }
    // The entry that opens the browser window depends on the language, but the result is read from
    // tools.Browser() either way.
    main.control(language == "Japanese" ? "mnuDrillbook" : "mnu_tech_support")->trigger();
    pictures.take("browser", tools.Browser(), tools.Browser() ? tools.Browser()->windowTitle() : "");
    if (tools.Browser()) tools.Browser()->close();
    tools.Show_Remote_Toolbar();
    pictures.take("remote", tools.Remote(), tools.Remote() ? tools.Remote()->windowTitle() : "");
    if (tools.Remote()) tools.Remote()->close();
    tools.Show_Telnet_Chooser();
    pictures.take("telnet-chooser", tools.Chooser(), tools.Chooser() ? tools.Chooser()->windowTitle() : "", {"tesseltimg"});
    if (tools.Chooser()) tools.Chooser()->close();
    tools.Show_Setup_Wizard();
    if (ui::frmsetupwiz_View* wizard = tools.Setup_Wizard()) {
        for (int page = 1; page <= 4; ++page) {
            // No is chosen before page 3 is pictured, so the picture shows that choice and Next
            // then acts on it.
            if (page == 3) wizard->No()->click();
            pictures.take(QString("setup-wizard-%1").arg(page), wizard, wizard->windowTitle(), {"tesseltimg"});
            wizard->Next()->click();
        }
        // The wizard is asked for again, not reached through the pointer above, because the last
        // Next may have ended it.
        if (tools.Setup_Wizard()) tools.Setup_Wizard()->close();
        // Page 4 hands over to the tutorial.
        if (tools.Tutorial()) tools.Tutorial()->close();
    } else {
        // One miss stands for all four pages when the wizard does not open.
        pictures.take("setup-wizard-1", nullptr, {});
    }
    tools.Show_Paste_Window();
    pictures.take("paste", tools.Paste(), tools.Paste() ? tools.Paste()->windowTitle() : "");
    if (tools.Paste()) tools.Paste()->close();

    // The tutorial runs on the stand-alone lab topology.
    Various_Functions::Reload_Topology(main.Shell(), program + "/default.ini");
    main.control("mnu_Tutorial_Wizard")->trigger();
    if (ui::frmtutorialwizard_View* tutorial = tools.Tutorial()) {
        pictures.take("tutorial-1", tutorial, tutorial->windowTitle(), {"tesseltimg"});
        // Starting from page 1, four clicks lead to page 5; the pages between are passed without
        // pictures.
        for (int i = 0; i < 4; ++i) tutorial->Next()->click();
        pictures.take("tutorial-5", tutorial, tutorial->windowTitle());
        tutorial->Next()->click();
        pictures.take("tutorial-6", tutorial, tutorial->windowTitle());
        tutorial->close();
    } else {
        pictures.take("tutorial-1", nullptr, {});
    }
    platform::set_process_starter(nullptr);
    platform::set_desktop_opener(nullptr);
    main.hide();
    return pictures.ok() ? 0 : 1;
}
