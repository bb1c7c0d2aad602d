// Drillbook as a user meets it: packages dropped into the suite data folder
// become tabs at start, a hostile package is refused, and the simulator's
// "qexit" ends the program.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <string>

#include "labcatalogue/form1.h"
#include "labcatalogue/globals.h"
#include "labcatalogue/installer.h"
#include "platform/settings.h"
#include "platform/window_presence.h"
#include "labeditor/package/lab_ini.h"
#include "platform/local_channel.h"
#include "tests/e2e/e2e_support.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {
namespace {

class DrillbookHandOff : public DrillbookTest {
protected:
    void SetUp() override {
        ensure_qt_app();
        DrillbookTest::SetUp();
    }
    void TearDown() override {
        e2e::end_if_running(drillbook);
        DrillbookTest::TearDown();
    }
    QProcess drillbook;
};

TEST_F(DrillbookHandOff, StartInstallsPackagesRefusesEscapesAndEndsOnQexit) {
    // Packages from the separate writer of the formats.
    QProcess maker;
    maker.start("python3", {QString::fromStdString(fs::path(TESSELT_SOURCE_DIR) / "tests/labcatalogue/e2e/make_demo_packages.py"),
                            QString::fromStdString(home().string())});
    ASSERT_TRUE(maker.waitForFinished(e2e::start_timeout_ms));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();

    drillbook.setProcessEnvironment(e2e::headless_environment());
    drillbook.start(QString::fromStdString((fs::path(TESSELT_PROGRAM_DIR) / "drillbook").string()), {});
    ASSERT_TRUE(drillbook.waitForStarted(e2e::start_timeout_ms));
    QByteArray seen;
    ASSERT_TRUE(e2e::wait_for_stderr(drillbook, seen, "Evil.lab is invalid or corrupt", e2e::start_timeout_ms))
        << seen.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return platform::local_channel::execute(drillbook::Dde_Application, drillbook::Dde_Topic, "QEXIT", 500);
    }, e2e::start_timeout_ms));
    ASSERT_TRUE(drillbook.waitForFinished(e2e::end_timeout_ms));
    EXPECT_EQ(drillbook.exitCode(), 0);

    const fs::path lab = home() / "MyLabs" / "Demo" / "Routing" / "Lab 12";
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "Demo" / "Routing" / "common" / "guide.pdf"));
    for (const char* name : {"net.top", "lab1.nwc", "lab11.rtr", "lab12.rtr", "start.nwc", "start1.rtr", "start2.rtr"}) {
        EXPECT_TRUE(fs::exists(lab / name)) << name;
    }
    EXPECT_EQ(read_file(lab / "start1.rtr"), "hostname Start1\r\n");
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Demo.lab"));
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Evil.lab"));
    labpackage::classINI list;
    list.Filename(drillbook::tab_list_file());
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "1");
    EXPECT_EQ(list.Read_INI("Tab1", "Title"), "Demo Labs");
    EXPECT_EQ(list.Read_INI("Tab1", "IniPath"), "MyLabs/Demo/");
    EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Demo Labs ***,blank", "Lab 1/2,mylabs/demo/routing/lab 12/lab1"}));
    for (const auto& entry : fs::recursive_directory_iterator(folders.root())) EXPECT_NE(entry.path().filename(), "escape.txt");
    EXPECT_NE(log_text().find("[Program Search][MAIN]"), std::string::npos);
}

// Load Lab hands the lab's topology to a running simulator on the same suite data
// folder, which takes load.ini over; Cancel writes nothing. Drillbook's own window
// title never passes for the simulator's.
TEST_F(DrillbookHandOff, LoadLabHandsTheTopologyToTheRunningSimulator) {
    const fs::path program = folders.root() / "program";
    e2e::make_program_folder(program);
    e2e::copy_sample_topology(program);
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    auto entries = demo_entries();
    entries[2].content = "[General]\r\nNumberOfRouters= 2\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\n"
                         "Model=2501\r\n[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\n";
    write_package(home() / "Demo.lab", entries);
    drillbook::Installer_View quiet;
    ASSERT_TRUE(drillbook::Install_Lab_Package((home() / "Demo.lab").string(), quiet));

    platform::window_presence::Announcement own;
    ASSERT_TRUE(own.announce("Tesselt Strovan Drillbook"));
    QProcess strovan;
    ASSERT_TRUE(e2e::start_headless(strovan, program, home()));
    QByteArray seen;
    ASSERT_TRUE(e2e::wait_for_stderr(strovan, seen, "device windows", e2e::start_timeout_ms)) << seen.toStdString();
    drillbook::globals::reset_simulator_window();
    ASSERT_TRUE(QTest::qWaitFor([] {
        drillbook::globals::find_simulator_window();
        return drillbook::globals::simulator_window_found();
    }, e2e::start_timeout_ms));
    const std::string title = drillbook::globals::Simulator_Window_Title();
    EXPECT_EQ(title.rfind("Tesselt Strovan", 0), 0u) << title;
    EXPECT_NE(title, "Tesselt Strovan Drillbook");
    EXPECT_TRUE(platform::window_presence::post(title, "show"));
    EXPECT_FALSE(platform::window_presence::post("Nobody Serves This", "show"));

    drillbook::Form1_View view;
    drillbook::Form1 form(view);
    form.LoadTabs();
    ASSERT_EQ(form.nodes().size(), 4u);
    form.tree_click(0);
    EXPECT_FALSE(form.load_enabled());
    form.tree_click(2);
    EXPECT_FALSE(form.load_enabled());
    form.tree_click(3);
    EXPECT_TRUE(form.load_enabled());
    boxes.queue_answer(platform::MessageResult::Cancel);
    form.cmdLoadLab_Click();
    EXPECT_FALSE(fs::exists(home() / "load.ini"));
    boxes.queue_answer(platform::MessageResult::Ok);
    form.cmdLoadLab_Click();
    const fs::path top = home() / "MyLabs" / "Demo" / "Routing" / "Lab 12" / "net.top";
    ASSERT_TRUE(e2e::wait_for_stderr(strovan, seen, "topology \"" + top.string() + "\" loaded, 2 device windows",
                                     e2e::start_timeout_ms))
        << seen.toStdString();
    EXPECT_FALSE(fs::exists(home() / "load.ini"));
    e2e::end_if_running(strovan);
    e2e::remove_instance_socket();
    drillbook::globals::reset_simulator_window();
}

}  // namespace
}  // namespace drillbook_test
