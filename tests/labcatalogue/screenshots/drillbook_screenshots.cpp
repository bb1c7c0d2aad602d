// Pictures of Drillbook's windows: the main window with the demo tab, the splash,
// the progress window, the About box, the duplicate-tabs message, the lab window,
// the PDF viewer (also with its toolbar), the grader after a grading and its report, as a user of the
// language given sees them ("[--language English|Japanese] [folder]"; a Japanese
// user's package, tab, section and lab names are Japanese). Each is saved as
// <folder>/<language>/<name>.png with a line "<name>.png<TAB><caption>" in
// index.txt there. Exits non-zero when a window did not open or a text of it does
// not fit its control.

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "labcatalogue/ui/drillbook_viewers.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "tests/platform/screenshot_language.h"
#include "tests/platform/screenshot_pictures.h"
#include "tests/labcatalogue/drillbook_fixture.h"
#include "tests/labcatalogue/ui/sample_pdf.h"

namespace {

// The demo package's settings in the user's language.
std::vector<drillbook_test::Entry> user_entries(const screenshots::Language_Run& run) {
    auto entries = drillbook_test::demo_entries(run.text("Demo Labs", "ルーティング演習集"));
    if (!run.japanese()) return entries;
    entries[0].content =
        "[General]\r\nTabTitle=ルーティング演習集\r\nNumOfSections=2\r\n"
        "[Section0]\r\nSectionName=準備中\r\nNumberOfEntries=0\r\n"
        "[Section1]\r\nSectionName=ルーティング\r\nNumberOfEntries=1\r\nLab0=演習 1 スタティック ルート/2\r\n"
        "Link0=guide.pdf\r\nTopFile0=net.top\r\nNWCFile0=lab1.nwc\r\nLoadNWCFile0=start.nwc\r\nOptFiles0=2\r\n";
    return entries;
}

}  // namespace

int main(int argc, char* argv[]) {
    const screenshots::Language_Run run(argc, argv, TESSELT_SCREENSHOT_DIR);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    run.use_locale();
    platform::qt::install_font_substitutions();
    screenshots::Pictures pictures("drillbook_screenshots", run.folder(), run.language());
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    using drillbook_test::write_file;
    write_file(folders.home() / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    write_file(folders.home() / "Completed_labs" / "GradeMeLabs.txt", "");
    const std::string package = run.text("Demo", "演習");
    drillbook_test::write_package(folders.home() / (package + ".lab"), user_entries(run));

    drillbook_ui::Drillbook_Start start(TESSELT_PROGRAM_DIR);
    start.show_splash();
    start.splash()->set_LoadNotice("Core settings");
    pictures.take("splash", start.splash());
    start.load_main();
    start.show_main();
    start.unload_splash();
    drillbook_ui::Form1* form = start.main_window();
    form->logic().tree_click(3);
    pictures.take("main", form);

    // The lab window, then its document in the PDF viewer (pages render in the background).
    const auto lab_folder = folders.home() / "MyLabs" / package / run.text("Routing", "ルーティング");
    drillbook_test::write_sample_pdf(QString::fromStdString((lab_folder / "common" / "guide.pdf").string()), 3);
    form->logic().tree_double_click(3);
    pictures.take("lab-window", form->lab_window());
    if (auto* lab = dynamic_cast<drillbook_ui::frmBookLabs*>(form->lab_window())) lab->logic().Command3_Click();
    const QPointer<drillbook_ui::frmDocPreview> viewer = &drillbook_ui::pdf_viewer();
    QEventLoop settle;
    QTimer::singleShot(700, &settle, &QEventLoop::quit);
    settle.exec();
    pictures.take("pdf-viewer", viewer);
    // With its toolbar: a strip above the page, the page's corner left free.
    if (viewer) viewer->chkShowToolbar()->setChecked(true);
    pictures.take("pdf-viewer-toolbar", viewer);
    if (viewer) {
        viewer->chkShowToolbar()->setChecked(false);
        viewer->close();
    }

    // The grader after the simulator's dumps came, and its report.
    write_file(folders.home() / "Completed_labs" / "temp1.rtr", "hostname Router1\r\n!\r\nend\r\n\r\n");
    write_file(folders.home() / "Completed_labs" / "temp2.rtr", "hostname R2\r\n!\r\nend\r\n\r\n");
    form->logic().tree_click(3);
    form->logic().cmdGradeLab_Click();
    if (auto* grader = dynamic_cast<drillbook_ui::frmGrademe*>(form->grader())) {
        grader->logic().Form_LinkExecute("qtmpdone");
        pictures.take("grader", grader);
        // The grader closes itself once the report's window takes the focus, as
        // soon as the window system gets round to it.
        const QPointer<QWidget> still_open(grader);
        grader->logic().cmd_View_As_Html_Click();
        pictures.take("report", &drillbook_ui::browser_window());
        drillbook_ui::browser_window().close();
        if (still_open) still_open->close();
    } else {
        pictures.take("grader", nullptr);
    }

    form->show_progress();
    form->progress(40);
    pictures.take("progress", &form->progress_window());
    form->hide_progress();

    auto about = drillbook_ui::make_about_box(*form);
    about->show();
    pictures.take("about", about.get(), {"picBackGround"});
    about->hide();

    // A second package of an installed tab's title is refused by the installer.
    drillbook_test::write_package(folders.home() / run.text("Again.lab", "もう一度.lab"), user_entries(run));
    form->logic().Form_Load(TESSELT_PROGRAM_DIR);
    QMessageBox duplicate(QMessageBox::Critical, form->windowTitle(),
                          boxes.shown().empty() ? QString() : QString::fromStdString(boxes.shown().back().text),
                          QMessageBox::Ok, form);
    duplicate.show();
    pictures.take("duplicate-tabs", &duplicate);
    platform::set_message_boxes(nullptr);
    return pictures.ok() ? 0 : 1;
}
