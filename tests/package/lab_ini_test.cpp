/*
 * Checks ini values written and read through classINI objects and through the modNewINI functions,
 * which remember a path between calls. The tests work in the suite's temporary folders and compare
 * either the value read back or the exact bytes on disk. Since the remembered path would outlive a
 * test, the fixture clears it afterwards.
 */
#include "package/lab_ini.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/safe_path.h"
#include "platform/test_support.h"

namespace {

std::string read_all(const std::filesystem::path& path) { return platform::read_whole_file(path).value_or(""); }

class LabIni : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    void TearDown() override { labpackage::modNewINI::Set_Ini_Path(""); }
};

TEST_F(LabIni, ReadsAtMost254Characters) {
    labpackage::classINI ini;
    ini.Filename((folders.home() / "Kitwright.ini").string());
    // Of the 300 characters written, 254 come back. A missing key, section or file reads as an
    // empty string, not as an error.
    const std::string value(300, 'v');
    ini.Write_INI("Section0", "Description0", value);
    EXPECT_EQ(ini.Read_INI("Section0", "Description0"), value.substr(0, 254));
    EXPECT_EQ(ini.Read_INI("Section0", "Missing"), "");
    EXPECT_EQ(ini.Read_INI("Section9", "Lab0"), "");
    labpackage::classINI none;
    none.Filename((folders.home() / "none.ini").string());
    EXPECT_EQ(none.Read_INI("General", "TabTitle"), "");
}

TEST_F(LabIni, DefaultsToTheSuiteDataFolder) {
    EXPECT_EQ(labpackage::classINI().Filename(), (platform::suite_data_folder() / "tesselt.ini").string());
    labpackage::modNewINI::Write_Ini_Value("General", "TabTitle", "CCNA");
    EXPECT_EQ(read_all(folders.home() / "tesselt.ini"), "[General]\r\nTabTitle=CCNA\r\n");
    const std::string other = (folders.home() / "Kitwright.ini").string();
    // A path given once stays in force: the next write names none and still lands in
    // Kitwright.ini.
    labpackage::modNewINI::Write_Ini_Value("General", "TabTitle", "x", other);
    labpackage::modNewINI::Write_Ini_Value("Section0", "SectionName", "");
    EXPECT_EQ(read_all(other), "[General]\r\nTabTitle=x\r\n[Section0]\r\nSectionName=\r\n");
}

TEST_F(LabIni, LineBreaksInValuesBecomeBlanks) {
    labpackage::classINI ini;
    ini.Filename((folders.home() / "Kitwright.ini").string());
    ini.Write_INI("Section0", "Description0", "a\r\nb");
    ini.Write_INI("Section0", "OptFiles0", "0");
    // Kept as a break, the \n would put a second OptFiles0 line in the section. CR LF gives one
    // blank and a lone CR or LF gives one too, so the two closing pairs leave two blanks.
    ini.Write_INI("Section0", "Description1", "x\nOptFiles0=3\ry\r\n\r\n");
    EXPECT_EQ(read_all(ini.Filename()),
              "[Section0]\r\nDescription0=a b\r\nOptFiles0=0\r\nDescription1=x OptFiles0=3 y  \r\n");
    EXPECT_EQ(ini.Read_INI("Section0", "OptFiles0"), "0");
    EXPECT_EQ(ini.Read_INI("Section0", "Description0"), "a b");
}

}  // namespace
