#include "package/lab_ini.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/ini.h"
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
    labpackage::modNewINI::Write_Ini_Value("General", "TabTitle", "x", other);
    labpackage::modNewINI::Write_Ini_Value("Section0", "SectionName", "");
    EXPECT_EQ(read_all(other), "[General]\r\nTabTitle=x\r\n[Section0]\r\nSectionName=\r\n");
}

TEST_F(LabIni, LineBreaksInValuesBecomeBlanks) {
    labpackage::classINI ini;
    ini.Filename((folders.home() / "Kitwright.ini").string());
    ini.Write_INI("Section0", "Description0", "a\r\nb");
    ini.Write_INI("Section0", "OptFiles0", "0");
    ini.Write_INI("Section0", "Description1", "x\nOptFiles0=3\ry\r\n\r\n");
    EXPECT_EQ(read_all(ini.Filename()),
              "[Section0]\r\nDescription0=a b\r\nOptFiles0=0\r\nDescription1=x OptFiles0=3 y  \r\n");
    EXPECT_EQ(ini.Read_INI("Section0", "OptFiles0"), "0");
    EXPECT_EQ(ini.Read_INI("Section0", "Description0"), "a b");
}

// One reading of a file answers every look-up as a reading per look-up would.
TEST_F(LabIni, OneReadingAnswersAsAReadingPerKey) {
    const std::string path = (folders.home() / "LabSettings.ini").string();
    ASSERT_TRUE(platform::write_file_replacing(path,
        "TopKey=outside\r\n"
        "[General]\r\nNumOfSections=2\r\n; Lab0=comment\r\n"
        "[ Section0 ]\r\n SectionName = Routing \r\nlab0=\"First lab\"\r\nLab0=second copy\r\nNoValue\r\n"
        "[section0]\r\nLab1=later section of the same name\r\n"
        "[Section1]\r\nLab0=Trailing CR\r"));
    const auto snapshot = platform::ini::Snapshot::read(path);
    ASSERT_TRUE(snapshot);
    const std::pair<const char*, const char*> lookups[] = {
        {"General", "NumOfSections"}, {"general", "NUMOFSECTIONS"}, {"General", "Lab0"},
        {"Section0", "SectionName"},  {" section0 ", " sectionname "}, {"Section0", "Lab0"},
        {"Section0", "Lab1"},         {"Section0", "NoValue"},        {"Section1", "Lab0"},
        {"Section2", "Lab0"},         {"", "TopKey"},                 {"General", ""},
    };
    labpackage::classINI ini;
    ini.Filename(path);
    for (const auto& [section, key] : lookups) {
        const std::optional<std::string> expected = platform::ini::read_value(path, section, key);
        EXPECT_EQ(snapshot->value(section, key), expected) << section << "/" << key;
        EXPECT_EQ(ini.Read_INI(section, key), expected.value_or("")) << section << "/" << key;
    }
    EXPECT_EQ(ini.Read_INI("Section0", "Lab0"), "First lab");
    EXPECT_FALSE(platform::ini::Snapshot::read((folders.home() / "none.ini").string()));
}

// The kept reading goes as soon as the file changes, by whatever writer.
TEST_F(LabIni, AChangedFileIsReadAgain) {
    const std::string path = (folders.home() / "LabSettings.ini").string();
    labpackage::classINI reader, writer;
    reader.Filename(path);
    writer.Filename(path);
    EXPECT_EQ(reader.Read_INI("General", "TabTitle"), "");
    writer.Write_INI("General", "TabTitle", "CCNA");
    EXPECT_EQ(reader.Read_INI("General", "TabTitle"), "CCNA");
    reader.Write_INI("General", "TabTitle", "CCNP");
    EXPECT_EQ(reader.Read_INI("General", "TabTitle"), "CCNP");
    const labpackage::classINI copy = reader;
    ASSERT_TRUE(platform::write_file_replacing(path, "[General]\r\nTabTitle=Edited\r\n"));
    EXPECT_EQ(reader.Read_INI("General", "TabTitle"), "Edited");
    EXPECT_EQ(copy.Read_INI("General", "TabTitle"), "Edited");
    std::filesystem::remove(path);
    EXPECT_EQ(reader.Read_INI("General", "TabTitle"), "");
}

}  // namespace
