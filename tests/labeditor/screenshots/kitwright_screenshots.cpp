// Kitwright worked as a user would: the wizard builds tab "Demo Tab" with section
// "Routing" and "Lab 1", the editor adds "lab 2", and the tab is compiled through
// the save dialog into <folder>/<language>/Labs.lab; the fixture files it picked
// are copied into sources/ there ("[--language English|Japanese] [folder]"; a
// Japanese user names the tab, section, labs and files in Japanese and keeps them
// in a folder of a Japanese name). Pictures of the windows go to
// <folder>/<language>/<name>.png with "<name>.png<TAB><caption>" lines in index.txt
// there. Exits non-zero when a step or a window failed.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include <cstdio>
#include <filesystem>
#include <set>

#include "labeditor/startup.h"
#include "labeditor/ui/kitwright_windows.h"
#include "pdfviewer/ui/pdf_viewer_window.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "tests/platform/screenshot_language.h"
#include "tests/platform/screenshot_pictures.h"

namespace fs = std::filesystem;

namespace {

bool failed = false;

void click(QWidget* window, const char* name) {
    if (auto* b = window->findChild<QPushButton*>(name)) b->click();
    else std::fprintf(stderr, "kitwright_screenshots: no button %s\n", name), failed = true;
    QApplication::processEvents();
}

void type(QWidget* window, const char* name, const QString& text) {
    if (auto* edit = window->findChild<QLineEdit*>(name)) {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);  // as typed, so the window hears of it
    } else {
        std::fprintf(stderr, "kitwright_screenshots: no field %s\n", name), failed = true;
    }
}

// The PDF views draw their pages in the background.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "kitwright_screenshots: %s\n", what);
    failed = true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const screenshots::Language_Run run(argc, argv, TESSELT_SCREENSHOT_DIR);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    run.use_locale();
    platform::qt::install_font_substitutions();
    screenshots::Pictures pictures("kitwright_screenshots", run.folder(), run.language());
    const fs::path out = fs::absolute(run.folder().toStdString());
    platform::testing::ScopedSuiteFolders folders;
    platform::set_program_folder(TESSELT_PROGRAM_DIR);
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    kitwright::Scripted_File_Dialogs dialogs;

    const fs::path fixtures = fs::path(TESSELT_SOURCE_DIR) / "tests/labeditor/fixtures";
    const fs::path src = folders.root() / "fixtures";
    fs::copy(fixtures, src);
    // The user's own documents, as they named them.
    const std::string guide = run.text("guide.pdf", "手順書.pdf");
    const std::string topology = run.text("net.top", "ネットワーク図.top");
    const std::string picture = run.text("pic.gif", "構成図.gif");
    if (run.japanese()) {
        fs::rename(src / "guide.pdf", src / guide);
        fs::rename(src / "net.top", src / topology);
        fs::rename(src / "pic.gif", src / picture);
    }
    std::set<std::string> picked;
    auto pick = [&](const std::string& name) {
        dialogs.queue((src / name).string());
        picked.insert(name);
        if (name == "lab1.nwc") picked.insert({"lab11.rtr", "lab12.rtr"});
        if (name == "start.nwc") picked.insert({"start1.rtr", "start2.rtr"});
    };

    kitwright_ui::Kitwright_Start start(dialogs);
    check(kitwright::Start_Kitwright(start) == 1, "the wizard was not wanted at a first start");
    kitwright_ui::frmAddLabs* editor = start.editor();
    kitwright_ui::frmWizard* wizard = start.wizard();
    if (!editor || !wizard) return 1;

    pictures.take("wizard-1", wizard);
    click(wizard, "cmdNext");
    type(wizard, "txtTabTitle", run.qtext("Demo Tab", "ルーティング演習集"));
    pictures.take("wizard-2", wizard);
    click(wizard, "cmdNext");
    type(wizard, "txtSection", run.qtext("Routing", "ルーティング"));
    type(wizard, "txtLabTitle", run.qtext("Lab 1", "演習 1 スタティック ルート"));
    pictures.take("wizard-3", wizard);
    click(wizard, "cmdNext");
    pick(guide);
    click(wizard, "browse-lab");
    pick(topology);
    click(wizard, "browse-top");
    pictures.take("wizard-4", wizard);
    click(wizard, "cmdNext");
    pick("start.nwc");
    click(wizard, "browse-loadnwc");
    pick("lab1.nwc");
    click(wizard, "browse-gradenwc");
    pick(picture);
    click(wizard, "browse-pic");
    pictures.take("wizard-5", wizard);
    click(wizard, "cmdNext");
    wizard->findChild<QTextEdit*>("txtDescription")->setPlainText(
        run.qtext("Static routes between two routers.", "2 台のルーターの間にスタティック ルートを設定します。"));
    pictures.take("wizard-6", wizard);
    click(wizard, "cmdNext");
    pictures.take("wizard-7", wizard);
    click(wizard, "cmdNext");
    check(wizard->logic().unloaded(), "the wizard did not finish");
    check(boxes.shown().empty(), "the wizard showed a message");

    // The editor: a second lab in the wizard's section.
    kitwright::frmAddLabs& logic = editor->logic();
    click(editor, "cmdCancel");
    const int section = logic.tree().find("O" + run.text("ROUTING", "ルーティング"));
    logic.tree().select(section);
    logic.node_click(section);
    editor->refresh();
    click(editor, "cmdAddLab");
    type(editor, "txtLabname", run.qtext("lab 2", "演習 2 デフォルト ルート"));
    pick(guide);
    boxes.queue_answer(platform::MessageResult::No);
    click(editor, "cmdBrowse");
    pick(topology);
    click(editor, "cmdBrowseTop");
    click(editor, "cmdAddLab");
    check(logic.tree().find("K2") != 0 && logic.tree().node(logic.tree().find("K2")).text == run.text("Lab 2", "演習 2 デフォルト ルート"),
          "the second lab was not added");
    pictures.take("editor", editor);
    // The same lab's optional files, on the strip's second tab.
    if (auto* strip = editor->findChild<QTabBar*>()) {
        strip->setCurrentIndex(1);
        pictures.take("editor-optional", editor);
        strip->setCurrentIndex(0);
    } else {
        check(false, "no tab strip in the editor");
    }

    // The page chooser, as the document picker opens it for a PDF.
    editor->open_page_chooser((src / guide).string());
    settle();
    pictures.take("page-chooser", editor->page_chooser());
    editor->page_chooser()->close();

    editor->show_save_status();
    editor->save_progress(40);
    pictures.take("save-status", &editor->save_status());
    editor->hide_save_status();

    logic.lblHelp_Click();
    settle();
    pictures.take("help", editor->help_window());

    fs::create_directories(out);
    std::error_code error;
    fs::remove(out / "Labs.lab", error);
    dialogs.queue((out / "Labs.lab").string());
    click(editor, "cmdCreatePck");
    check(fs::is_regular_file(out / "Labs.lab"), "Labs.lab was not written");
    check(logic.caption() == "Tesselt Kitwright - Labs.lab", "the caption does not name the package");
    fs::create_directories(out / "sources");
    for (const auto& name : picked) {
        fs::copy_file(src / name, out / "sources" / name, fs::copy_options::overwrite_existing, error);
        check(!error, "a source could not be copied");
    }
    for (const auto& box : boxes.shown()) std::fprintf(stderr, "box: %s\n", box.text.c_str());

    // Nothing is pending any more: the editor closes without a question.
    editor->close();
    platform::set_message_boxes(nullptr);
    platform::set_program_folder("");
    return pictures.ok() && !failed ? 0 : 1;
}
