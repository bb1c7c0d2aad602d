/*
 * Compiles a demo tab in the Kitwright editor and installs the resulting package through
 * Drillbook's own code in the same process. Both sides work in one home folder: the editor writes
 * Labs.lab there, the package search picks it up, and the installed copy under MyLabs is compared
 * with the fixture sources.
 */
#include "kitwright_fixture.h"

#include "labcatalogue/catalogue_lists.h"
#include "labcatalogue/installer.h"
#include "package/lab_ini.h"

namespace kitwright_test {
namespace {

using KitwrightToDrillbook = KitwrightTest;

TEST_F(KitwrightToDrillbook, CompiledPackageInstallsInTheCatalogue) {
    build_demo_tab();
    const fs::path package = home() / "Labs.lab";
    dialogs.queue(package.string());
    ASSERT_TRUE(editor->cmdCreatePck_Click());

    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::drillbook_names);
    // The catalogue starts with no tabs, so the package becomes Tab1, the name passed on below.
    write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
    write_file(home() / "Completed_labs" / "GradeMeLabs.txt", "");
    drillbook::Installer_View view_of_catalogue;
    ASSERT_TRUE(drillbook::Search_Lab_Packages(view_of_catalogue));
    // The catalogue's window lists the gradable labs of every tab it reads.
    drillbook::Update_GradeMe_Txt("Tab1", "Add");

    const fs::path tab = home() / "MyLabs" / "Labs";
    labpackage::classINI lab_ini;
    lab_ini.Filename((tab / "LabSettings.ini").string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link0"), (tab / "Routing" / "common" / "guide.pdf").string());
    // Two labs link to one guide.pdf in the section's common folder.
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link1"), (tab / "Routing" / "common" / "guide.pdf").string());
    EXPECT_EQ(read_file(tab / "Routing" / "common" / "guide.pdf"), read_file(src() / "guide.pdf"));
    for (const char* name : {"lab11.rtr", "lab12.rtr", "start1.rtr"}) {
        EXPECT_EQ(read_file(tab / "Routing" / "Lab 1" / name), read_file(src() / name)) << name;
    }
    std::vector<std::string> graded;
    for (const auto& line : drillbook::read_grademe_lines(drillbook::grademe_file())) {
        if (line.find("Lab 1") != std::string::npos || line.find("Lab 2") != std::string::npos) graded.push_back(line);
    }
    // The filter accepts either lab, so a line for Lab 2 would make the count two.
    ASSERT_EQ(graded.size(), 1u);
    EXPECT_NE(graded[0].find("Lab 1"), std::string::npos);
}

}  // namespace
}  // namespace kitwright_test
