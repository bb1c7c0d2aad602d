// A whole lab as a student works through it: the lab window hands the lab to a
// running simulator, the student configures a device over telnet, and the grader
// asks the simulator for its dumps and lists what is missing until nothing is.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>

#include "labcatalogue/form1.h"
#include "labcatalogue/globals.h"
#include "labcatalogue/installer.h"
#include "labcatalogue/ui/drillbook_viewers.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "tests/labcatalogue/e2e/drillbook_e2e.h"
#include "tests/ui/widgets_app.h"

namespace drillbook_test {
namespace {

// Drillbook's windows live in this process: the application must be a widgets one
// before any test of the binary makes a plain one.
struct Widgets_Environment : ::testing::Environment {
    void SetUp() override { ui_test::widgets_app(); }
};
[[maybe_unused]] ::testing::Environment* const widgets_environment =
    ::testing::AddGlobalTestEnvironment(new Widgets_Environment);

class DrillbookGrading : public Drillbook_Telnet_Test {
protected:
    // Grade Lab, then Grade Me; the grader's text afterwards.
    std::string grade(drillbook_ui::Form1& form) {
        EXPECT_GT(form.logic().cmdGradeLab_Click(), 0);
        auto* grader = dynamic_cast<drillbook_ui::frmGrademe*>(form.grader());
        if (!grader) return "no grader";
        EXPECT_EQ(grader->ComboBox1()->currentText(), "Lab 1/2");
        grader->logic().Cmd_Grade_Me_Click();
        const std::string text = grader->logic().missing_text();
        EXPECT_FALSE(grader->txt_missing_cmds()->toPlainText().isEmpty());
        grader->logic().cmd_Close_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }
};

TEST_F(DrillbookGrading, LoadConfigureAndGradeALab) {
    auto entries = demo_entries();
    entries[2].content = "[General]\r\nNumberOfRouters= 2\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\n"
                         "Model=2501\r\n[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\n";
    entries[4].content = "hostname Graded1\r\n";
    entries[5].content = "!\r\n";
    const std::string set = "Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n";
    entries[3].content = set;
    entries[6].content = set;
    // As a save writes them: the replay's "end" leaves the configuration mode.
    entries[7].content = "hostname Start1\r\nend\r\n\r\n";
    entries[8].content = "hostname Start2\r\nend\r\n\r\n";
    write_package(home() / "Demo.lab", entries);
    drillbook::Installer_View quiet;
    ASSERT_TRUE(drillbook::Install_Lab_Package((home() / "Demo.lab").string(), quiet));
    start();

    drillbook_ui::Form1 form;
    form.logic().LoadTabs();
    ASSERT_EQ(form.logic().nodes().size(), 4u);
    form.logic().tree_click(3);
    form.logic().tree_double_click(3);
    auto* lab = dynamic_cast<drillbook_ui::frmBookLabs*>(form.lab_window());
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->logic().lab_name(), "Lab 1/2");
    boxes.queue_answer(platform::MessageResult::Yes);
    ASSERT_TRUE(QTest::qWaitFor([] {
        drillbook::globals::find_simulator_window();
        return drillbook::globals::simulator_window_found();
    }, e2e::start_timeout_ms));
    lab->logic().Command1_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Load Topology");
    EXPECT_TRUE(form.logic().grade_enabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(home() / "load.ini"); }, e2e::start_timeout_ms));

    auto client = e2e::Wait_For_Device_Console(port, 1, "Start1", e2e::start_timeout_ms);
    ASSERT_NE(client, nullptr);

    const auto pressed = fs::file_time_type::clock::now();
    EXPECT_EQ(grade(form),
              "It appears the following commands are missing:\r\n\r\n Device1:  hostname graded1\r\n\r\n\r\n");
    for (const char* dump : {"temp1.rtr", "temp2.rtr"}) {
        const fs::path file = home() / "Completed_labs" / dump;
        ASSERT_TRUE(fs::exists(file)) << dump;
        EXPECT_GE(fs::last_write_time(file), pressed - std::chrono::seconds(1)) << dump;
    }

    client->mark();
    for (const char* line : {"enable", "configure terminal", "hostname Graded1", "end"}) type(*client, line);
    EXPECT_TRUE(client->wait_for("Graded1#")) << client->since_mark();
    EXPECT_EQ(grade(form), drillbook::Congratulations_Text);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace drillbook_test
