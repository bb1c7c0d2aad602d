// The package that Kitwright's screenshot run compiles, as the real Drillbook
// meets it: dropped into a fresh suite data folder, it is installed at start.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <string>

#include "labcatalogue/catalogue_lists.h"
#include "labcatalogue/form1.h"
#include "package/lab_ini.h"
#include "platform/local_channel.h"
#include "tests/e2e/e2e_support.h"
#include "tests/labcatalogue/drillbook_fixture.h"
#include "tests/platform/qt_app.h"

namespace drillbook_test {
namespace {

// Runs two real programs in turn, joined by the package file and the suite data folder, and then
// reads the installed files from the test itself.
class KitwrightToDrillbook : public DrillbookTest {
protected:
    void SetUp() override {
        ensure_qt_app();
        DrillbookTest::SetUp();
    }
    void TearDown() override {
        // An assertion may have stopped the test with Drillbook still running, so it is ended
        // before the base fixture cleans up.
        e2e::end_if_running(drillbook);
        DrillbookTest::TearDown();
    }
    // Kitwright's picture run in the language compiles its package into
    // shots/<language>; the package goes into the suite data folder, where the real
    // Drillbook installs it at start, then quits.
    void make_and_install(const char* language, fs::path& shots) {
        // Set before the first assertion, and handed back by reference because GoogleTest's fatal
        // assertions need a function that returns void.
        shots = folders.root() / "shots" / language;
        QProcess kitwright;
        kitwright.setProcessEnvironment(e2e::headless_environment());
        // The program is given the parent folder and adds the language folder itself.
        kitwright.start(QString::fromStdString((fs::path(TESSELT_TEST_DIR) / "kitwright_screenshots").string()),
                        {"--language", language, QString::fromStdString(shots.parent_path().string())});
        ASSERT_TRUE(kitwright.waitForFinished(60000));
        ASSERT_EQ(kitwright.exitCode(), 0) << kitwright.readAllStandardError().toStdString();
        // The copy must be in place before Drillbook starts, since packages are picked up at
        // start.
        fs::copy_file(shots / "Labs.lab", home() / "Labs.lab");

        drillbook.setProcessEnvironment(e2e::headless_environment());
        drillbook.start(QString::fromStdString((fs::path(TESSELT_PROGRAM_DIR) / "drillbook").string()), {});
        ASSERT_TRUE(drillbook.waitForStarted(e2e::start_timeout_ms));
        // The package turning up in LabPacks is the sign that Drillbook has taken it in; quitting
        // sooner could cut the installation short.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(home() / "LabPacks" / "Labs.lab"); },
                                    e2e::start_timeout_ms));
        // The command is sent again until it is accepted, as the channel may not answer at first.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return platform::local_channel::execute(drillbook::Dde_Application, drillbook::Dde_Topic, "QEXIT", 500);
        }, e2e::start_timeout_ms));
        ASSERT_TRUE(drillbook.waitForFinished(e2e::end_timeout_ms));
    }
    // A member, so that TearDown can reach it. It shares its name with the namespace, but a name
    // before :: is looked up only among namespaces and types, so drillbook::Dde_Application still
    // works.
    QProcess drillbook;
};

TEST_F(KitwrightToDrillbook, ScreenshotRunPackageInstallsInTheRealDrillbook) {
    fs::path shots;
    // A fatal failure in the helper only returns from the helper; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(make_and_install("English", shots));
    for (const char* picture : {"editor", "wizard-1", "wizard-6", "save-status", "page-chooser", "help"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(picture) + ".png"))) << picture;
    }
    EXPECT_TRUE(fs::exists(shots / "sources" / "lab12.rtr"));

    const fs::path tab = home() / "MyLabs" / "Labs";
    labpackage::classINI lab_ini;
    lab_ini.Filename((tab / "LabSettings.ini").string());
    EXPECT_EQ(lab_ini.Read_INI("General", "TabTitle"), "Demo Tab");
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link0"), (tab / "Routing" / "common" / "guide.pdf").string());
    // Both labs point to the one guide in the common folder, so a guide used twice is installed
    // once.
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link1"), (tab / "Routing" / "common" / "guide.pdf").string());
    // The device file must come through packing and installing unchanged.
    EXPECT_EQ(read_file(tab / "Routing" / "Lab 1" / "lab12.rtr"), read_file(shots / "sources" / "lab12.rtr"));
    std::vector<std::string> graded;
    for (const auto& line : grademe_lines()) {
        // Prefix test that leaves out headings and other lines, so just the labs offered for
        // grading are counted.
        if (line.rfind("Lab ", 0) == 0) graded.push_back(line);
    }
    ASSERT_EQ(graded.size(), 1u);
    // The comma ends the name, so "Lab 1" cannot be mistaken for a longer name such as "Lab 10".
    EXPECT_EQ(graded[0].rfind("Lab 1,", 0), 0u);
}

// A Japanese user's tab, section, lab and file names come through whole.
TEST_F(KitwrightToDrillbook, JapaneseNamesInstallInTheRealDrillbook) {
    fs::path shots;
    // Same run as above, but the names now go through the package, the INI and the file system as
    // non-ASCII text.
    ASSERT_NO_FATAL_FAILURE(make_and_install("Japanese", shots));

    const fs::path tab = home() / "MyLabs" / "Labs";
    labpackage::classINI lab_ini;
    lab_ini.Filename((tab / "LabSettings.ini").string());
    EXPECT_EQ(lab_ini.Read_INI("General", "TabTitle"), "ルーティング演習集");
    EXPECT_EQ(lab_ini.Read_INI("Section0", "SectionName"), "ルーティング");
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Lab0"), "演習 1 スタティック ルート");
    const std::string guide = lab_ini.Read_INI("Section0", "Link0");
    EXPECT_EQ(guide, (tab / "ルーティング" / "common" / "手順書.pdf").string());
    // The path read from the INI is opened as it stands, which shows that the stored text and the
    // name on disk agree.
    EXPECT_TRUE(fs::is_regular_file(guide));
}

}  // namespace
}  // namespace drillbook_test
