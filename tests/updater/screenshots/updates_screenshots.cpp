// Saves the wizard's pages 1, 2, 3 (with a list served on loopback) and 4, and the
// About box, as PNG files with an index.txt into <folder>/<language>
// ("[--language English|Japanese] [folder]"; a Japanese run lists products of
// Japanese names and dates). Exits non-zero when a window did not open or a text of
// it does not fit its control.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "../loopback_server.h"
#include "../updater_support.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "tests/platform/screenshot_language.h"
#include "tests/platform/screenshot_pictures.h"
#include "updater/ui/updater_windows.h"

int main(int argc, char* argv[]) {
    const screenshots::Language_Run run(argc, argv, TESSELT_SCREENSHOT_DIR);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    run.use_locale();
    platform::qt::install_font_substitutions();
    screenshots::Pictures pictures("updates_screenshots", run.folder(), run.language());
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedProcessStarter starter;
    platform::set_process_starter(&starter);
    updater_test::Test_Key key;
    platform::SaveSetting("Tesselt Updates", "Settings", "PublicKey", key.public_base64());
    updater_test::Loopback_Server server;
    auto serve = [&](const std::string& name, const std::string& body) {
        server.files[name] = body;
        server.files[name + ".sig"] = key.sign(body);
    };
    const std::string demo = run.text("Demo", "デモ演習");
    const std::string tools = run.text("Tools", "ツール集");
    const std::string date = run.text("06-01-2026", "2026年6月1日");
    serve("updates.ini",
          "[general]\nnumberofproducts=2\n[product1]\nname=" + demo + "\nversion=2.2\nsize=1\ndate=" + date +
              "\npath=\n[product2]\nname=" + tools + "\nversion=1.0\nsize=311\ndate=" + date + "\npath=\n");
    serve(demo + ".cmp", updater_test::package_bytes({{"readme.txt", "hello"}}));
    serve(tools + ".cmp", updater_test::package_bytes({{"tools.txt", "tools"}}));
    updater_test::write_text(folders.home() / "updates.ini",
                             "[general]\r\nurl=" + server.base() + "\r\nnumberofproducts=1\r\n"
                             "[product1]\r\nname=" + demo + "\r\nversion=2.1\r\npath=\r\n");
    updater::Qt_Http_Client client;
    platform::QtTimerService timers;
    updater_ui::frm_available window(folders.home().string() + "/", client, timers);
    window.show();
    auto save = [&](QWidget& widget, const char* name, const QStringList& named_pictures = {}) {
        pictures.take(QString::fromLatin1(name).remove(".png"), &widget, named_pictures);
    };
    save(window, "updates_page1.png", {"Picture1"});
    // Page 2 shows while the list is on its way.
    bool waited = false;
    QTimer::singleShot(0, &window, [&] {
        waited = true;
        save(window, "updates_page2.png");
    });
    window.start_next();
    if (!waited) std::fprintf(stderr, "updates_screenshots: the list came before page 2 showed\n");
    save(window, "updates_page3.png");
    updater_ui::frmAbout about(&window);
    about.show();
    save(about, "updates_about.png", {"picIcon"});
    about.hide();
    window.available_next();
    save(window, "updates_page4.png");
    return pictures.ok() && waited ? 0 : 1;
}
