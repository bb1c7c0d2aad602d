// Topology files through the designer's File menu over the built program
// folder, in English, with private suite and settings folders: the shipped
// sample opened, saved again and printed, handed to a headless simulator on the
// same suite folder, an old-form copy and a classroom copy opened, six labs
// opened for the recent-file list. The pictures of the dialogs, index.txt
// (picture, TAB, caption), the saved copy, the PDF and the settings file go to
// designer-samples/files/ beside the program folder. Then the real topocraft as
// a viewer repairs hand-typed host names in its file for the simulator.

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "designer/canvas/canvas_controller.h"
#include "designer/document/topology_document.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/ui/qt_printer.h"
#include "designer/window/main_window.h"
#include "platform/local_channel.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/design_l_telnet.h"
#include "tests/designer/picturing_services.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "topology/topology_file.h"

namespace fs = std::filesystem;
using platform::MessageResult;

namespace {

// Puts the main form, links, canvas controller and topology document together on one design
// without a real window, and drives them through run_menu. Answers for dialogs and boxes are
// queued before the menu call that uses them, and results are read back from file bytes, settings
// and the recorded boxes. The first test is one long session in which each step starts from the
// canvas the step before left. The second joins two real processes through a file on disk: the
// viewer must have rewritten it and ended before the simulator reads it.
const fs::path built_folder = TESSELT_PROGRAM_DIR;

// Changes the first match only, so repeated calls work through repeated lines one at a time. When
// nothing matches, the test is marked as failed but goes on with the text unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The print dialog drawn for a person, answered landscape, one copy; the
// page rendered into a PDF file.
class Picturing_Printer : public designer::Printer_Service {
public:
    explicit Picturing_Printer(fs::path pdf) : pdf_(std::move(pdf)), measure_(nullptr, {}) {}
    std::optional<designer::Print_Choice> choose(const std::string& title) override {
        // The dialog is built only when a picture was asked for, and it is drawn rather than run,
        // so no one has to answer it.
        if (!next_picture.empty()) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf_.string()));
            QPrintDialog dialog(&printer);
            dialog.setWindowTitle(QString::fromStdString(title));
            caption = save_dialog_picture(dialog, next_picture);
            // One request gives one picture; a later print without a new request leaves the
            // picture and the caption alone.
            next_picture.clear();
        }
        return designer::Print_Choice{2, 1};
    }
    // Measured by the real Qt service, so the layout uses the widths of the fonts that print()
    // then renders.
    double text_width(const std::string& text, const std::string& font, double size, bool bold) override {
        return measure_.text_width(text, font, size, bold);
    }
    bool print(int orientation, const std::vector<designer::Print_Op>& ops) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf_.string()));
        // Set before rendering, as the page layout has to be fixed when painting starts. 2 is
        // landscape, matching the answer of choose(); every other value gives portrait.
        printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        return designer::Qt_Printer_Service::render(printer, ops);
    }
    fs::path next_picture;
    std::string caption;

private:
    fs::path pdf_;
    designer::Qt_Printer_Service measure_;
};

class TopocraftTopologyFiles : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
        // Stored before the table is loaded, and after the base SetUp, which emptied the table.
        platform::SaveSetting("tesselt", "Settings", "language", "English");
        designer::Load_Language_Table(built_folder);
        main.Load_Canvas_Controls();
        main.sLine2.X1 = 3280;
        main.TreeView1.Width = 3255;
        // The document takes main in its constructor, so main can learn of the document only once
        // both exist.
        main.set_routines({.Topology = &document});
        fs::create_directories(out);
    }
    void TearDown() override {
        // Also reached after a failed ASSERT, which leaves the test before its own end_if_running.
        // The simulator has to be gone before its socket is removed.
        e2e::end_if_running(strovan);
        e2e::remove_instance_socket();
        TopocraftServices::TearDown();
    }

    void note(const std::string& picture, const std::string& caption) {
        EXPECT_FALSE(caption.empty()) << picture;
        index << picture << "\t" << caption << "\n";
    }
    // The answer is queued first because the menu call opens the dialog and uses it at once. A
    // failed ASSERT leaves only this helper, so the calling test still goes on to its next check.
    void open_by_menu(const fs::path& path) {
        dialogs.queue_answer(path.string());
        ASSERT_TRUE(main.run_menu("mnuOpen"));
    }

    // Declared before the printer, whose PDF path is built from it; members are initialised in the
    // order of their declaration.
    const fs::path out = built_folder.parent_path() / "designer-samples" / "files";
    std::ofstream index;
    Picturing_Boxes boxes;
    Picturing_File_Dialogs dialogs;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    // The hand-off needs a clock that moves: the fixture's wall clock stands still at 13:05:09, so
    // a time limit measured on it would never run out.
    designer::Steady_Handoff_Clock wait_clock;
    Picturing_Printer printer{out / "print.pdf"};
    // Comes before links, controller and document, which are built on it or on one another in this
    // order and are destroyed in the reverse one.
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                     .Data_Folder = folders.home()}};
    designer::Links links{*design, boxes};
    designer::Canvas_Controller controller{main, links, {boxes, built_folder, folders.home()}};
    designer::Topology_Document document{main, controller, links,
                                         designer::Document_Services{.Boxes = boxes,
                                                                     .Dialogs = dialogs,
                                                                     .Processes = processes,
                                                                     .Clock = clock,
                                                                     .Wait_Clock = wait_clock,
                                                                     .Program_Folder = built_folder,
                                                                     .Data_Folder = folders.home(),
                                                                     .Printer = &printer,
                                                                     .Short_Date = [] { return "15/12/2026"; }}};
    QProcess strovan;
};

}  // namespace

TEST_F(TopocraftTopologyFiles, SampleSavedPrintedHandedOffAndLabsInTheRecentList) {
    const fs::path sample = built_folder / "sample.top";
    const std::string sample_bytes = read_file(sample);
    // read_file gives an empty string for a missing file, so with an empty sample the comparisons
    // below would pass even if nothing had been saved.
    ASSERT_FALSE(sample_bytes.empty());
    index.open(out / "index.txt", std::ios::binary | std::ios::trunc);

    // File > Open of the shipped sample, from the program folder.
    dialogs.next_picture = out / "open-dialog.png";
    open_by_menu(sample);
    note("open-dialog.png", dialogs.caption);
    EXPECT_EQ(dialogs.shown()[0].title, "Open Topology");
    EXPECT_EQ(dialogs.shown()[0].start_folder, built_folder);
    EXPECT_EQ(design->Device_Count, 5);
    EXPECT_TRUE(boxes.shown().empty());

    // Save As into the samples folder gives the same bytes.
    const fs::path saved = out / "sample-saved.top";
    // Removes the copy of an earlier run, which could otherwise pass for the one saved now.
    fs::remove(saved);
    dialogs.next_picture = out / "save-dialog.png";
    dialogs.queue_answer(saved.string());
    ASSERT_TRUE(main.run_menu("mnuSaveAs"));
    note("save-dialog.png", dialogs.caption);
    EXPECT_EQ(dialogs.shown().back().title, "Save Topology");
    EXPECT_EQ(read_file(saved), sample_bytes);
    EXPECT_NE(main.Caption.find("[sample-saved.top]"), std::string::npos) << main.Caption;

    // One copy into a PDF: one page.
    fs::remove(out / "print.pdf");
    printer.next_picture = out / "print-dialog.png";
    ASSERT_TRUE(main.run_menu("mnuPrint"));
    note("print-dialog.png", printer.caption);
    const std::string pdf = read_file(out / "print.pdf");
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The line end keeps "/Count 1" from also matching "/Count 10".
    EXPECT_NE(pdf.find("/Count 1\n"), std::string::npos);
    EXPECT_EQ(pdf.find("/Count 2"), std::string::npos);

    // Load Gridplan into a headless simulator on the same suite folder.
    const int port = e2e::free_port();
    ASSERT_NE(port, 0);
    // Started with an empty argument where the second test passes a topology file, so the devices
    // found below come from the hand-off.
    ASSERT_TRUE(design_l::Start_Headless_Strovan(strovan, folders.root() / "strovan", folders.home(), {}, port));
    // Drops the boxes recorded so far, so that the count after the menu call covers the hand-off
    // alone.
    boxes.clear();
    boxes.queue_answer(MessageResult::Ok);
    // The designer waits at most 5 s for the simulator's timer to take load.ini (about 1 s
    // on an idle machine); only the announcement follows when it was taken in time.
    ASSERT_TRUE(main.run_menu("mnuFile_LoadStrovan"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, designer::Language_Texts[261]);
    EXPECT_FALSE(document.Load_Ini_Pending());
    // The name comes from the fixed clock as year, day, month, hour and minute: 2026, 15, 12, 13,
    // 05. The seconds, 09, are left out.
    const std::string temporary = (folders.home() / "202615121305.top").string();
    EXPECT_EQ(read_file(temporary), sample_bytes);
    const std::string menu = design_l::Device_Menu_With(port, "PC 1E", e2e::start_timeout_ms);
    // The three counts, 2, 1 and 2, add up to the sample's five devices.
    EXPECT_EQ(e2e::Count_Of(menu, "2501:1E 2S"), 2u) << menu;
    EXPECT_EQ(e2e::Count_Of(menu, "2950"), 1u) << menu;
    EXPECT_EQ(e2e::Count_Of(menu, "PC 1E"), 2u) << menu;
    e2e::end_if_running(strovan);

    // An old-form copy asks whether to upgrade; No leaves it as it was.
    const std::string old_form = replaced(sample_bytes, "dev1name=PC 1\r\n", "dev1name=PC1\r\n");
    const fs::path old_copy = put("old-form.top", old_form);
    boxes.queue_answer(MessageResult::No);  // the design on the canvas is not saved
    ASSERT_TRUE(main.run_menu("mnuNew"));
    // Clears what New showed. The canvas is now empty, so the upgrade question is the only box the
    // next opening brings.
    boxes.clear();
    boxes.next_picture = out / "upgrade-question.png";
    boxes.queue_answer(MessageResult::No);
    open_by_menu(old_copy);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, designer::Language_Texts[274]);
    EXPECT_EQ(boxes.shown()[0].title, designer::Language_Texts[275]);
    note("upgrade-question.png", boxes.caption);
    EXPECT_EQ(read_file(old_copy), old_form);

    // A classroom copy: Save is not offered.
    boxes.clear();
    boxes.next_picture = out / "classroom-notice.png";
    // The bytes are those of the shipped sample, so the notice and the disabled Save can come only
    // from the Classroom folder.
    open_by_menu(put("Classroom/sample.top", sample_bytes));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Classroom Topology Notice");
    note("classroom-notice.png", boxes.caption);
    EXPECT_FALSE(main.menu("mnuSave")->Enabled);

    // Six labs and the third again: the recent list.
    for (int n = 1; n <= 6; ++n) put("Labs/Lab" + std::to_string(n) + ".top", sample_bytes);
    // After the sixth opening the five entries are 6, 5, 4, 3, 2, and Lab1 has dropped out.
    // Opening Lab3 again moves it to the front instead of listing it twice, which gives 3, 6, 5,
    // 4, 2.
    for (int n : {1, 2, 3, 4, 5, 6, 3}) {
        boxes.queue_answer(MessageResult::No);
        open_by_menu(folders.home() / "Labs" / ("Lab" + std::to_string(n) + ".top"));
    }
    const char* expected[] = {"/Labs/Lab3.top", "/Labs/Lab6.top", "/Labs/Lab5.top", "/Labs/Lab4.top",
                              "/Labs/Lab2.top"};
    for (int k = 0; k < 5; ++k) {
        const std::string entry = platform::GetSetting("tesselt", "qdesigner", "mru" + std::to_string(k));
        // Only the end of each path is compared, as the suite folder differs between runs. A
        // shorter entry would make the subtraction below wrap round and substr throw, so it stops
        // the test here.
        ASSERT_GE(entry.size(), std::string(expected[k]).size()) << k;
        EXPECT_EQ(entry.substr(entry.size() - std::string(expected[k]).size()), expected[k]) << k;
    }
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "done");
    // copy_file fails on an existing target by default, and the folder keeps the files of earlier
    // runs.
    fs::copy_file(platform::settings_path(), out / "settings.ini", fs::copy_options::overwrite_existing);
}

TEST_F(TopocraftTopologyFiles, AViewerWritesItsRepairsIntoTheFileTheSimulatorLoads) {
    const fs::path program = folders.root() / "strovan";
    e2e::make_program_folder(program);
    // The stand-in designer of the program folder makes way for the real one.
    fs::remove(program / "topocraft");
    // copy_file without options throws when the target exists, which is why the old program was
    // removed first.
    for (const char* file : {"topocraft", "topocraftlang.bdb"}) fs::copy_file(built_folder / file, program / file);
    std::string typed = read_file(built_folder / "sample.top");
    // The switch gets a typed host name and loses its device name line; the repair must restore
    // "Switch 1" and keep "Core" as the device name. The PC has a device name of its own, "Front
    // desk", which must survive while "Desk" becomes "PC 2" again.
    typed = replaced(typed, "Hostname=Switch 1\r\nDevicename=SW1\r\n", "Hostname=Core\r\n");
    typed = replaced(typed, "Name=PC 2\r\nDevicename=PC2\r\n", "Name=Desk\r\nDevicename=Front desk\r\n");
    // Three connectors name the switch, and each pass changes the first one left. The lower case
    // "core" against "Core" makes the repair match names without regard to case, as does "DESK"
    // below.
    for (int k = 0; k < 3; ++k) typed = replaced(typed, "dev2name=Switch 1\r\n", "dev2name=core\r\n");
    typed = replaced(typed, "dev1name=PC 2\r\n", "dev1name=DESK\r\n");
    const fs::path file = put("typed.top", typed);

    QProcess viewer;
    viewer.setProcessEnvironment(e2e::headless_environment());
    viewer.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    viewer.setWorkingDirectory(QString::fromStdString(folders.home().string()));
    viewer.start(QString::fromStdString((program / "topocraft").string()), {QString::fromStdString(file.string())});
    ASSERT_TRUE(viewer.waitForStarted(e2e::start_timeout_ms));
    // The viewer is a separate process, so its repair is seen by reading the file again and again
    // until the DESK connector names PC 2. The result is only kept here and asserted once the
    // viewer has ended, so a failure does not leave it running.
    const bool repaired = QTest::qWaitFor(
        [&] { return read_file(file).find("dev1name=PC 2\r\n") != std::string::npos; }, e2e::start_timeout_ms);
    // Asks the viewer to end by itself, if its channel is up; end_if_running below deals with one
    // that stayed.
    if (platform::local_channel::is_running("Tesselt Topocraft", "tesstopocraft"))
        platform::local_channel::execute("Tesselt Topocraft", "tesstopocraft", "QEXIT");
    EXPECT_TRUE(viewer.waitForFinished(e2e::end_timeout_ms));
    e2e::end_if_running(viewer);
    ASSERT_TRUE(repaired) << read_file(file);

    const topology::TopologyFile read = topology::read_topology_file(file.string());
    ASSERT_EQ(read.Switches.size(), 1u);
    EXPECT_EQ(read.Switches[0].Hostname, "Switch 1");
    EXPECT_EQ(read.Switches[0].Devicename, "Core");
    ASSERT_EQ(read.PCs.size(), 2u);
    EXPECT_EQ(read.PCs[1].Name, "PC 2");
    EXPECT_EQ(read.PCs[1].Devicename, "Front desk");
    // dev[2] holds the end written as dev2name, the one typed as "core" above.
    for (const auto& connector : read.Connectors) EXPECT_NE(connector.dev[2].name, "core");

    const int port = e2e::free_port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(design_l::Start_Headless_Strovan(strovan, program, folders.home(), file, port));
    const std::string menu = design_l::Device_Menu_With(port, "PC 1E", e2e::start_timeout_ms);
    // The same counts as for the untouched sample in the first test: the repaired names lead the
    // simulator to the same devices.
    EXPECT_EQ(e2e::Count_Of(menu, "2501:1E 2S"), 2u) << menu;
    EXPECT_EQ(e2e::Count_Of(menu, "PC 1E"), 2u) << menu;
}
