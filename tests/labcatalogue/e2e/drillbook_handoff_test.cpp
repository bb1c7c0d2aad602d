// Drillbook as a user meets it: packages dropped into the suite data folder
// become tabs at start, a hostile package is refused, the simulator's "qexit"
// ends the program, and Load Lab hands a lab to a running simulator.

#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>

#include "labcatalogue/form1.h"
#include "labcatalogue/globals.h"
#include "labcatalogue/installer.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "package/lab_ini.h"
#include "platform/local_channel.h"
#include "platform/window_presence.h"
#include "tests/labcatalogue/e2e/drillbook_e2e.h"

namespace drillbook_test {
namespace {

class DrillbookHandOff : public Drillbook_Telnet_Test {
protected:
    void TearDown() override {
        e2e::end_if_running(drillbook);
        Drillbook_Telnet_Test::TearDown();
    }

    // Demo.lab and Evil.lab from the separate writer of the formats; Demo's entries
    // one file each into expected.
    void make_packages(const fs::path& expected) {
        QProcess maker;
        maker.start("python3", {QString::fromStdString(fs::path(TESSELT_SOURCE_DIR) / "tests/labcatalogue/e2e/make_demo_packages.py"),
                                QString::fromStdString(home().string()), QString::fromStdString(expected.string())});
        ASSERT_TRUE(maker.waitForFinished(e2e::start_timeout_ms));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }

    QProcess drillbook;
};

TEST_F(DrillbookHandOff, StartInstallsPackagesRefusesEscapesAndEndsOnQexit) {
    const fs::path expected = folders.root() / "expected";
    make_packages(expected);

    drillbook.setProcessEnvironment(e2e::headless_environment());
    drillbook.start(QString::fromStdString((fs::path(TESSELT_PROGRAM_DIR) / "drillbook").string()), {});
    ASSERT_TRUE(drillbook.waitForStarted(e2e::start_timeout_ms));
    QByteArray seen;
    ASSERT_TRUE(e2e::wait_for_stderr(drillbook, seen, "Evil.lab is invalid or corrupt", e2e::start_timeout_ms))
        << seen.toStdString();
    // Any other word is accepted and leaves it running; "QEXIT" ends it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return platform::local_channel::execute(drillbook::Dde_Application, drillbook::Dde_Topic, "qreload", 500);
    }, e2e::start_timeout_ms));
    EXPECT_EQ(drillbook.state(), QProcess::Running);
    EXPECT_TRUE(platform::local_channel::execute(drillbook::Dde_Application, drillbook::Dde_Topic, "QEXIT", 2000));
    ASSERT_TRUE(drillbook.waitForFinished(e2e::end_timeout_ms));
    EXPECT_EQ(drillbook.exitCode(), 0);

    // Every file byte for byte where the package's lab goes: the document into the
    // section's common folder, the rest into the lab's, the loading set as ".nwc".
    const fs::path section = home() / "MyLabs" / "Demo" / "Routing";
    const fs::path lab = section / "Lab 12";
    EXPECT_EQ(read_file(section / "common" / "guide.pdf"), read_file(expected / "guide.pdf"));
    for (const char* name : {"net.top", "lab1.nwc", "lab11.rtr", "lab12.rtr", "start1.rtr", "start2.rtr"}) {
        ASSERT_TRUE(fs::exists(lab / name)) << name;
        EXPECT_EQ(read_file(lab / name), read_file(expected / name)) << name;
    }
    EXPECT_EQ(read_file(lab / "start.nwc"), read_file(expected / "start.nwcl"));
    EXPECT_EQ(read_file(lab / "start1.rtr"), "hostname Start1\r\nend\r\n\r\n");

    labpackage::classINI tab;
    tab.Filename((home() / "MyLabs" / "Demo" / "LabSettings.ini").string());
    EXPECT_EQ(tab.Read_INI("General", "NumOfSections"), "2");
    EXPECT_EQ(tab.Read_INI("Section1", "Lab0"), "Lab 1/2");
    EXPECT_EQ(tab.Read_INI("Section1", "Link0"), (section / "common" / "guide.pdf").string());
    EXPECT_EQ(tab.Read_INI("Section1", "TopFile0"), (lab / "net.top").string());
    EXPECT_EQ(tab.Read_INI("Section1", "NWCFile0"), (lab / "lab1.nwc").string());
    EXPECT_EQ(tab.Read_INI("Section1", "LoadNWCFile0"), (lab / "start.nwc").string());

    // The refused package stays where it lay, out of the installed ones.
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Demo.lab"));
    EXPECT_FALSE(fs::exists(home() / "LabPacks" / "Evil.lab"));
    EXPECT_FALSE(fs::exists(home() / "Demo.lab"));
    EXPECT_TRUE(fs::exists(home() / "Evil.lab"));
    labpackage::classINI list;
    list.Filename(drillbook::tab_list_file());
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "1");
    EXPECT_EQ(list.Read_INI("Tab1", "Title"), "Demo Labs");
    EXPECT_EQ(list.Read_INI("Tab1", "IniPath"), "MyLabs/Demo/");
    std::vector<std::string> lines;
    for (const auto& line : drillbook::read_grademe_lines(drillbook::grademe_file())) {
        if (!line.empty()) lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"*** Demo Labs ***,blank", "Lab 1/2,mylabs/demo/routing/lab 12/lab1"}));
    for (const auto& entry : fs::recursive_directory_iterator(folders.root())) EXPECT_NE(entry.path().filename(), "escape.txt");
    EXPECT_FALSE(fs::exists(home() / "MyLabs" / "Evil" / "LabSettings.ini"));
    const std::string log = read_file(ErrorMaintenance::Error_Log_File());
    EXPECT_NE(log.find("[Program Search][MAIN]"), std::string::npos) << log;
    EXPECT_NE(log.find("[Extracting Lab][pckLoad]"), std::string::npos) << log;
}

// Load Lab of the main window hands the lab to a running simulator on the same
// suite data folder, which takes load.ini over; Cancel writes nothing. Drillbook's
// own window title never passes for the simulator's.
TEST_F(DrillbookHandOff, LoadLabHandsTheTopologyToTheRunningSimulator) {
    make_packages(folders.root() / "expected");
    drillbook::Installer_View quiet;
    ASSERT_TRUE(drillbook::Install_Lab_Package((home() / "Demo.lab").string(), quiet));

    drillbook_ui::Form1 form;
    platform::window_presence::Announcement own;
    form.logic().Load_Branding_Setup(TESSELT_PROGRAM_DIR);
    ASSERT_EQ(form.logic().caption(), "Tesselt Strovan Drillbook");
    ASSERT_TRUE(own.announce(form.logic().caption()));
    form.logic().LoadTabs();
    ASSERT_EQ(form.logic().nodes().size(), 4u);
    QPushButton* load = nullptr;
    for (auto* button : form.findChildren<QPushButton*>()) {
        if (button->text() == "Load Lab") load = button;
    }
    ASSERT_NE(load, nullptr);
    struct Click { int node; bool enabled; };
    for (const Click& click : {Click{3, true}, Click{0, false}, Click{2, false}, Click{3, true}}) {
        form.logic().tree_click(click.node);
        EXPECT_EQ(form.logic().load_enabled(), click.enabled) << click.node;
        EXPECT_EQ(load->isEnabled(), click.enabled) << click.node;
    }

    // Before the simulator runs: the file as written, and nothing on Cancel; the
    // student is offered to start Strovan and, declining, told the lab waits.
    const fs::path lab = home() / "MyLabs" / "Demo" / "Routing" / "Lab 12";
    boxes.queue_answer(platform::MessageResult::Cancel);
    load->click();
    EXPECT_FALSE(fs::exists(home() / "load.ini"));
    boxes.queue_answer(platform::MessageResult::Ok);
    boxes.queue_answer(platform::MessageResult::No);
    load->click();
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[1].title, "Load Gridplan");
    EXPECT_EQ(boxes.shown()[1].text, "This will load the corresponding lab and Gridplan into the Simulator.");
    EXPECT_EQ(boxes.shown()[2].text, drillbook::globals::Simulator_Not_Running_Text);
    EXPECT_EQ(boxes.shown()[3].text, drillbook::globals::Lab_Waits_Text);
    labpackage::classINI handed;
    handed.Filename((home() / "load.ini").string());
    EXPECT_EQ(handed.Read_INI("General", "Top"), (lab / "net.top").string());
    EXPECT_EQ(handed.Read_INI("General", "LoadNWC"), (lab / "start.nwc").string());
    fs::remove(home() / "load.ini");

    // The simulator, started after Drillbook announced itself.
    start();
    std::vector<std::string> titles;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        titles = platform::window_presence::list_titles();
        return std::any_of(titles.begin(), titles.end(), [](const std::string& t) { return t.rfind("Tesselt Strovan", 0) == 0; });
    }, e2e::start_timeout_ms));
    EXPECT_EQ(std::count(titles.begin(), titles.end(), own.title()), 0);
    drillbook::globals::find_simulator_window();
    const std::string title = drillbook::globals::Simulator_Window_Title();
    EXPECT_EQ(title.rfind("Tesselt Strovan", 0), 0u) << title;
    EXPECT_NE(title, own.title());
    EXPECT_TRUE(platform::window_presence::post(title, "show"));
    EXPECT_FALSE(platform::window_presence::post("Nobody Serves This", "show"));

    form.logic().tree_click(3);
    boxes.queue_answer(platform::MessageResult::Ok);
    load->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(home() / "load.ini"); }, e2e::start_timeout_ms));

    // Over telnet: the two routers of the lab, device 1 with its starting configuration.
    // A loaded set leaves the console at its user prompt, as a restart does.
    auto client = e2e::Wait_For_Device_Console(port, 1, "Start1", e2e::start_timeout_ms);
    ASSERT_NE(client, nullptr);
    client->mark();
    client->send("\r\n");
    EXPECT_TRUE(client->wait_for("Start1>")) << client->since_mark();
    const std::string menu = client->screen();
    const auto menu_end = menu.find(e2e::kDeviceMenuEnd);
    ASSERT_NE(menu_end, std::string::npos) << menu;
    const std::string listed = menu.substr(0, menu_end);
    size_t routers = 0;
    for (size_t at = 0; (at = listed.find("2501", at)) != std::string::npos; ++at) ++routers;
    EXPECT_EQ(routers, 2u) << listed;
    EXPECT_NE(listed.find("2501:1E 2S"), std::string::npos) << listed;
}

}  // namespace
}  // namespace drillbook_test
