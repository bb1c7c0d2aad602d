// Pictures of Rigcheck's windows: the search window during a check, the results
// with everything found (the shipped list over the build's program folder), the
// results with two components missing, and the Acquire question, as a user of the
// language given sees them ("[--language English|Japanese] [folder]"; a Japanese
// run's list names its components in Japanese). Each is saved as
// <folder>/<language>/<name>.png with a line "<name>.png<TAB><caption>" in
// index.txt there. Exits non-zero when a window did not open or a text of it does
// not fit its control.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "checker/component_list.h"
#include "checker/system_check.h"
#include "checker/ui/rigcheck_windows.h"
#include "platform/clock.h"
#include "platform/desktop_opener.h"
#include "platform/process.h"
#include "platform/test_support.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "tests/platform/screenshot_language.h"
#include "tests/platform/screenshot_pictures.h"
#include "platform/ui/qt_message_boxes.h"

namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Five components of which the last two are not there.
void write_two_missing(const fs::path& program, const std::string& libraries, const screenshots::Language_Run& run) {
    const std::string remedy = "<remedy source=\"web\" location=\"https://www.tesselt.example/runtime/\"/>";
    auto product = [&](const std::string& name, const std::string& file, const std::string& dir,
                       const std::string& version) {
        return "<product name=\"" + name + "\"><fileEntry name=\"" + file + "\" dir=\"" + dir + "\" version=\"" +
               version + "\"/>" + remedy + "</product>\r\n";
    };
    write_file(program / "mscon43.dll", "table");
    write_file(program / checker::List_File,
               "<systemSearch>\r\n" +
                   product(run.text("Qt 6 Core", "Qt 6 コア ライブラリ"), "libQt6Core.so.6", libraries, "6.4.0.0") +
                   product(run.text("Qt 6 Widgets", "Qt 6 ウィジェット"), "libQt6Widgets.so.6", libraries,
                           "6.4.0.0") +
                   product(run.text("Command table", "コマンド表"), "mscon43.dll", "%TESSELTDIR%\\", "") +
                   product(run.text("Qt 6 Pdf", "Qt 6 PDF 表示"), "libQt6Pdf.so.6", libraries, "9.0.0.0") +
                   product(run.text("Language table", "言語表"), "strovanlang.bdb", "%TESSELTDIR%\\", "") +
                   "</systemSearch>\r\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const screenshots::Language_Run run(argc, argv, TESSELT_SCREENSHOT_DIR);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    run.use_locale();
    platform::qt::install_font_substitutions();
    screenshots::Pictures pictures("rigcheck_screenshots", run.folder(), run.language());

    platform::testing::ScopedSuiteFolders folders;  // syscheck goes to a settings file of our own
    platform::qt::Qt_Message_Boxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::ScriptedDesktopOpener opener;
    platform::FixedWallClock clock({2026, 3, 7});

    // The shipped list over the build's program folder: everything found.
    const fs::path built = TESSELT_PROGRAM_DIR;
    {
        checker_ui::Rigcheck_Windows windows({boxes, processes, opener, clock, built,
                                              checker::placeholder_folders(built)});
        bool taken = false;
        windows.on_bar_drawn([&](int value) {
            if (taken || value < 33) return;
            taken = true;
            pictures.take(QStringLiteral("search-dialog"), &windows.dialog());
        });
        windows.Start_Rigcheck();
        pictures.take(QStringLiteral("results-found"), &windows.main_window());
    }

    // Two components missing, and the question of an Acquire button.
    const fs::path program = folders.root() / "program";
    write_two_missing(program, checker::placeholder_folders(built).Systemdir + "\\", run);
    checker_ui::Rigcheck_Windows windows({boxes, processes, opener, clock, program,
                                          checker::placeholder_folders(program)});
    windows.Start_Rigcheck();
    auto& main = windows.main_window();
    pictures.take(QStringLiteral("results-missing"), &main);

    bool asked = false;
    QTimer::singleShot(200, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            asked = true;
            pictures.take(QStringLiteral("acquire-question"), box);
            box->button(QMessageBox::No)->click();
        }
    });
    if (main.row_count() > 3) main.cmdAcquire(3)->click();
    if (!asked) {
        std::fprintf(stderr, "rigcheck_screenshots: the Acquire question did not open\n");
        return 1;
    }
    return pictures.ok() ? 0 : 1;
}
