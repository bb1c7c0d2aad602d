/*
 * Exercises the text helpers and key table of the catalogue and the two lists it keeps on disk,
 * the grade list and the tab list. The grade list tests write entries below a tab's title line and
 * check the lines or the exact bytes left. The tab tests lay out package folders under MyLabs,
 * register them, and remove them to see the renumbering and the fate of the folders. Both lists
 * meet in the final test, where tabs must be registered before their labs can be added to the
 * grade list by section name.
 */
#include "drillbook_fixture.h"

#include "labcatalogue/catalogue_lists.h"
#include "package/lab_ini.h"

namespace drillbook_test {
namespace {

using namespace drillbook;
using DrillbookLists = DrillbookTest;

// Control characters such as \x01 are trimmed along with blanks, but a blank inside the text
// stays. A file name is what follows the last slash or backslash, trimmed; without a separator the
// result is empty, not the whole text.
TEST(DrillbookText, TrimBlanksAndFileName) {
    EXPECT_EQ(Trim_Blanks(" \t\r\n x y \x01"), "x y");
    EXPECT_EQ(Trim_Blanks("\x01\x02 \t"), "");
    EXPECT_EQ(File_Name_From_Path("C:\\labs\\  guide.pdf "), "guide.pdf");
    EXPECT_EQ(File_Name_From_Path("/suite/MyLabs/Demo.lab"), "Demo.lab");
    EXPECT_EQ(File_Name_From_Path("no separator"), "");
}

TEST(DrillbookText, KeyArrayKeysAndSearch) {
    KeyArray table;
    const std::string first = KeyArray::CreateNewKey(), second = KeyArray::CreateNewKey();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.front(), 'K');
    ASSERT_TRUE(table.KeyArrayInsert(second, "t.top", "l.nwc", "g.nwc", "d.pdf", "desc", "p.gif", "3"));
    // Rows 0 and 1 exist before anything is inserted, so an empty key finds row 0 and the first
    // insert lands in row 2. A caller must therefore test for -1, not 0, to see that a key is
    // unknown.
    EXPECT_EQ(table.KeyArraySearch(""), 0);
    EXPECT_EQ(table.KeyArraySearch(second), 2);
    EXPECT_EQ(table.row(2).loading_set, "l.nwc");
    EXPECT_EQ(table.KeyArraySearch(first), -1);
    // Keys must be equal in full; a longer text that begins with a known key is not found.
    EXPECT_EQ(table.KeyArraySearch(second + "x"), -1);
    table.KeyArrayInitialize();
    // Initializing drops the inserted row and leaves the two reserved ones.
    EXPECT_EQ(table.rows().size(), 2u);
}

TEST_F(DrillbookLists, GradeMeEntriesAppendRewriteAndRemove) {
    const std::string file = grademe_file();
    Write_GradeMe_Entry("Demo Labs", "Lab A", "mylabs/demo/s/lab a/a");
    // A first entry of a tab is appended with CR LF after an empty line.
    EXPECT_EQ(read_file(file), "\r\n\r*** Demo Labs ***,blank\r\nLab A,mylabs/demo/s/lab a/a\r\n");
    Write_GradeMe_Entry("Other", "Lab X", "mylabs/other/x");
    // Demo Labs is no longer the last tab, so this entry has to go in before the title line of
    // Other.
    Write_GradeMe_Entry("Demo Labs", "Lab B", "mylabs/demo/s/lab b/b");
    // Writing a lab again does not double it: the old line goes and the new one is put at the end
    // of the tab's block, so Lab A now follows Lab B.
    Write_GradeMe_Entry("Demo Labs", "Lab A", "mylabs/demo/s/lab a/a");
    EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Demo Labs ***,blank", "Lab B,mylabs/demo/s/lab b/b",
                                                         "Lab A,mylabs/demo/s/lab a/a", "*** Other ***,blank",
                                                         "Lab X,mylabs/other/x"}));
    // A rewritten file ends its lines with a lone CR and the last with CR LF.
    const std::string bytes = read_file(file);
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
    Remove_GradeMe_Entries("Demo Labs");
    EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Other ***,blank", "Lab X,mylabs/other/x"}));
    // An unknown tab leads to a message.
    Remove_GradeMe_Entries("Nobody");
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, "Nobody not found in grademelabs.txt");
}

// Without the list file neither writing nor removing creates it; each shows its own message. An
// unknown update command is reported as such even though the file is missing too.
TEST_F(DrillbookLists, GradeMeMissingFileTextsAsWritten) {
    fs::remove(grademe_file());
    Write_GradeMe_Entry("T", "L", "s");
    Remove_GradeMe_Entries("T");
    Update_GradeMe_Txt("Tab1", "Rename");
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "GradeMeLabs.txt not found.  Please re-install the application.");
    EXPECT_EQ(boxes.shown()[1].text, "GradMeLabs.txt not found.  Please re-install the application.");
    EXPECT_EQ(boxes.shown()[2].text, "UpdateGradeMeTxt:  Invalid CmdStr");
    EXPECT_FALSE(fs::exists(grademe_file()));
}

// The program path is cut off the front and the extension off the end, and the rest is
// lower-cased, which is the form the grade list holds. "x" does not begin with the program path
// and gives an empty set.
TEST_F(DrillbookLists, GradingSetIsRelativeLowerCasedWithoutExtension) {
    EXPECT_EQ(grading_set_of(program_path() + "MyLabs/Demo/Routing/Lab 12/lab1.nwc"), "mylabs/demo/routing/lab 12/lab1");
    EXPECT_EQ(grading_set_of("x"), "");
}

class DrillbookTabs : public DrillbookTest {
protected:
    // The settings file must be there before the tab is registered, since the title comes from it.
    // file.txt is a marker that shows later whether the folder was deleted.
    void add_tab(const std::string& package, const std::string& title) {
        write_file(home() / "MyLabs" / package / "LabSettings.ini", "[General]\r\nTabTitle=" + title + "\r\n");
        write_file(home() / "MyLabs" / package / "file.txt", "x");
        ASSERT_TRUE(Register_Lab_Tab((home() / "MyLabs" / package).string()));
    }
};

// Tab numbers have no gaps: when Tab2 goes, Tab3 moves into its place, the old Tab3 section is
// emptied and the count falls from 3 to 2. The folder to delete must be taken from the removed
// tab's own path, so One and Three keep their files.
TEST_F(DrillbookTabs, DeletingTheMiddleTabRenumbersAndRemovesOnlyItsFolder) {
    add_tab("One", "First");
    add_tab("Two", "Second");
    add_tab("Three", "Third");
    labpackage::classINI list;
    list.Filename(tab_list_file());
    EXPECT_EQ(list.Read_INI("Tab2", "IniPath"), "MyLabs/Two/");
    EXPECT_EQ(Remove_Tab_From_Ini(tab_list_file(), "Tab2", true), -1);
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "2");
    EXPECT_EQ(list.Read_INI("Tab2", "Title"), "Third");
    EXPECT_EQ(list.Read_INI("Tab2", "IniPath"), "MyLabs/Three/");
    EXPECT_EQ(list.Read_INI("Tab3", "Title"), "");
    EXPECT_FALSE(fs::exists(home() / "MyLabs" / "Two"));
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "One" / "file.txt"));
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "Three" / "file.txt"));
}

// Files are deleted only for a folder strictly below MyLabs. The paths climb out of it, are empty
// or absolute, name a neighbouring folder, or name MyLabs itself, which holds every package.
TEST_F(DrillbookTabs, PathsOutsideMyLabsKeepTheirFiles) {
    write_file(home() / "keep.txt", "mine");
    write_file(home() / "Other" / "keep.txt", "mine");
    for (const std::string& path : std::vector<std::string>{"../", "", "/", home().string() + "/Other/", "MyLabs/../Other/", "MyLabs/", "Other/"}) {
        SCOPED_TRACE(path);
        write_file(home() / "LabSettings.ini",
                   "[General]\r\nNumOfTabs=1\r\n[Tab1]\r\nTitle=Evil\r\nIniPath=" + path + "\r\n");
        // The result is still nonzero, as for an ordinary removal; only the files are left alone.
        EXPECT_NE(Remove_Tab_From_Ini(tab_list_file(), "Tab1", true), 0);
        EXPECT_TRUE(fs::exists(home() / "keep.txt"));
        EXPECT_TRUE(fs::exists(home() / "Other" / "keep.txt"));
        EXPECT_TRUE(fs::exists(home() / "LabSettings.ini"));
    }
    EXPECT_NE(log_text().find("[Remove INI][Tab Removal]"), std::string::npos);
}

// Zero means that nothing was done: for a section that is not a tab, a blank name, a missing list
// file or a count that is no number. With such a count a new tab cannot be registered either.
TEST_F(DrillbookTabs, NothingIsDoneForBadArguments) {
    add_tab("One", "First");
    EXPECT_EQ(Remove_Tab_From_Ini(tab_list_file(), "Sheet1", true), 0);
    EXPECT_EQ(Remove_Tab_From_Ini(tab_list_file(), " ", true), 0);
    EXPECT_EQ(Remove_Tab_From_Ini((home() / "none.ini").string(), "Tab1", true), 0);
    write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=x\r\n");
    EXPECT_EQ(Remove_Tab_From_Ini(tab_list_file(), "Tab1", true), 0);
    EXPECT_FALSE(Register_Lab_Tab((home() / "MyLabs" / "One").string()));
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "One" / "file.txt"));
    // A count no list of tabs can hold is bounded before it is converted:
    // nothing is done, and the list stays as it is.
    for (const std::string count : {std::string(110, '9'), "-" + std::string(110, '9'), std::string("1e400"),
                                    std::string("32768"), std::string("-1")}) {
        SCOPED_TRACE(count);
        const std::string list = "[General]\r\nNumOfTabs=" + count + "\r\n[Tab1]\r\nTitle=One\r\nIniPath=MyLabs/One/\r\n";
        write_file(home() / "LabSettings.ini", list);
        // The counts are refused at both ends: 32768 is one above the highest allowed and -1 one
        // below the lowest, while the others are far longer or larger than any usable number.
        EXPECT_FALSE(Tab_Count(count));
        EXPECT_EQ(Remove_Tab_From_Ini(tab_list_file(), "Tab1", true), 0);
        EXPECT_FALSE(Register_Lab_Tab((home() / "MyLabs" / "One").string()));
        EXPECT_EQ(read_file(home() / "LabSettings.ini"), list);
        EXPECT_TRUE(fs::exists(home() / "MyLabs" / "One" / "file.txt"));
    }
    // The highest count still accepted, with blanks around it ignored.
    EXPECT_EQ(Tab_Count(" 32767 "), 32767);
    EXPECT_EQ(Tab_Count("2.5"), 2);
    // Zero is a valid count and differs from a refused one, which gives no value.
    EXPECT_EQ(Tab_Count("0"), 0);
}

// Either kind of slash works. If some part of the path matches nothing, the path comes back joined
// to the folder as it was given, so the caller gets a name that does not exist rather than an
// empty one.
TEST_F(DrillbookLists, ResolveIgnoresCaseOnlyWhereTheExactNameIsMissing) {
    write_file(home() / "MyLabs" / "Demo" / "Lab 12" / "lab1.nwc", "x");
    EXPECT_EQ(resolve_ci(home(), "mylabs/demo/lab 12/lab1.nwc"), home() / "MyLabs" / "Demo" / "Lab 12" / "lab1.nwc");
    EXPECT_EQ(resolve_ci(home(), "MyLabs\\Demo\\Lab 12\\lab1.nwc"), home() / "MyLabs" / "Demo" / "Lab 12" / "lab1.nwc");
    EXPECT_EQ(resolve_ci(home(), "mylabs/none/x"), home() / "mylabs/none/x");
}

TEST_F(DrillbookTabs, AddingTabsInOneGoLeavesWhatEntryByEntryWritingLeaves) {
    // Two tabs; the first lists a lab twice (the later one wins its place).
    write_file(home() / "MyLabs" / "One" / "LabSettings.ini",
               "[General]\r\nTabTitle=First\r\nNumOfSections=2\r\n[Section0]\r\nSectionName=A\r\nNumberOfEntries=3\r\n"
               "Lab0=Lab A\r\nNWCFile0=" + program_path() + "MyLabs/One/A/a.nwc\r\nLab1=Lab B\r\nNWCFile1=" +
               program_path() + "MyLabs/One/A/b.nwc\r\nLab2=No set\r\n[Section1]\r\nSectionName=B\r\n"
               "NumberOfEntries=1\r\nLab0=Lab A\r\nNWCFile0=" + program_path() + "MyLabs/One/A/a.nwc\r\n");
    write_file(home() / "MyLabs" / "Two" / "LabSettings.ini",
               "[General]\r\nTabTitle=Second\r\nNumOfSections=1\r\n[Section0]\r\nSectionName=X\r\nNumberOfEntries=1\r\n"
               "Lab0=Lab X\r\nNWCFile0=" + program_path() + "MyLabs/Two/X/x.nwc\r\n");
    ASSERT_TRUE(Register_Lab_Tab((home() / "MyLabs" / "One").string()));
    ASSERT_TRUE(Register_Lab_Tab((home() / "MyLabs" / "Two").string()));
    // Must mirror the two settings files above in their order. "No set" has no NWC file and so
    // gets no entry, and Lab A appears twice because both sections list it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> writes{
        {"First", {"Lab A,mylabs/one/a/a", "Lab B,mylabs/one/a/b", "Lab A,mylabs/one/a/a"}},
        {"Second", {"Lab X,mylabs/two/x/x"}}};
    // Starting lists: an empty one, one with only empty lines, one that already holds First with
    // an old entry, and one with lone CR line ends that already holds Second.
    const std::vector<std::string> starts{
        "",
        "\r\n\r\n",
        "*** First ***,blank\r\nLab B,mylabs/one/a/b\r\nOld,mylabs/old\r\n\r\n*** Third ***,blank\r\nLab T,t\r\n",
        "  \r*** Third ***,blank\rLab T,t\r\r*** Second ***,blank\rLab X,mylabs/two/x/x\r\n",
    };
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        // Both ways must begin with the same bytes, so the start is written again before the
        // second one.
        write_file(grademe_file(), start);
        for (const auto& [title, entries] : writes) {
            for (const auto& entry : entries) {
                const size_t comma = entry.find(',');
                Write_GradeMe_Entry(title, entry.substr(0, comma), entry.substr(comma + 1));
            }
        }
        const auto one_by_one = grademe_lines();
        write_file(grademe_file(), start);
        Add_GradeMe_Tabs({"Tab1", "Tab2"});
        EXPECT_EQ(grademe_lines(), one_by_one);
        // Adding the same tabs once more must change nothing, neither doubling entries nor moving
        // them.
        Add_GradeMe_Tabs({"Tab1", "Tab2"});
        EXPECT_EQ(grademe_lines(), one_by_one);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace drillbook_test
