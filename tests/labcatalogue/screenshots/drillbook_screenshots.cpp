// Pictures of Drillbook's windows: the main window with the demo tab, the splash,
// the progress window, the About box, the duplicate-tabs message, the lab window,
// the PDF viewer, the grader after a grading and its report. Each is saved
// as <folder>/<name>.png with a line "<name>.png<TAB><caption>" in
// <folder>/index.txt. Exits non-zero when a window did not open.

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
#include "tests/platform/screenshot_pictures.h"
#include "tests/labcatalogue/drillbook_fixture.h"
#include "tests/labcatalogue/ui/sample_pdf.h"

int main(int argc, char* argv[]) {
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    platform::qt::install_font_substitutions();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(TESSELT_SCREENSHOT_DIR);
    screenshots::Pictures pictures("drillbook_screenshots", folder);
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    using drillbook_test::write_file;
    write_file(folders.home() / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    write_file(folders.home() / "Completed_labs" / "GradeMeLabs.txt", "");
    drillbook_test::write_package(folders.home() / "Demo.lab", drillbook_test::demo_entries());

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
    const auto lab_folder = folders.home() / "MyLabs" / "Demo" / "Routing";
    drillbook_test::write_sample_pdf(QString::fromStdString((lab_folder / "common" / "guide.pdf").string()), 3);
    form->logic().tree_double_click(3);
    pictures.take("lab-window", form->lab_window());
    if (auto* lab = dynamic_cast<drillbook_ui::frmBookLabs*>(form->lab_window())) lab->logic().Command3_Click();
    const QPointer<drillbook_ui::frmDocPreview> viewer = &drillbook_ui::pdf_viewer();
    QEventLoop settle;
    QTimer::singleShot(700, &settle, &QEventLoop::quit);
    settle.exec();
    pictures.take("pdf-viewer", viewer);
    if (viewer) viewer->close();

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

    // A second tab of the same title is refused when the tabs are loaded.
    drillbook_test::write_package(folders.home() / "Again.lab", drillbook_test::demo_entries());
    form->logic().Form_Load(TESSELT_PROGRAM_DIR);
    QMessageBox duplicate(QMessageBox::Warning, form->windowTitle(),
                          boxes.shown().empty() ? QString() : QString::fromStdString(boxes.shown().back().text),
                          QMessageBox::Ok, form);
    duplicate.show();
    pictures.take("duplicate-tabs", &duplicate);
    platform::set_message_boxes(nullptr);
    return pictures.ok() ? 0 : 1;
}
