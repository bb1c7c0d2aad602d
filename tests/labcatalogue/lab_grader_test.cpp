// The grader: its list, the comparison of dumps with expected device files, the
// result text, the report and View as HTML, and the exchange with the simulator.

#include <gtest/gtest.h>

#include <chrono>

#include "labcatalogue/form1.h"
#include "labcatalogue/lab_grader.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {
namespace {

// Stands in for the form's window. It counts unload calls and keeps each report path, so a test
// can tell that a run left the window open and which page was handed over.
class Recording_Grader_View : public drillbook::Grader_View {
public:
    void unload() override { ++unloads; }
    void show_report(const std::string& file) override { reports.push_back(file); }
    int unloads = 0;
    std::vector<std::string> reports;
};

// Every test starts with a list whose row 0 is a tab title and whose rows 1 and 2 are labs, and
// with a lab1 set of two devices. Answer files go to MyLabs/Demo and dumps to Completed_labs. The
// list names the lab as mylabs/demo/lab1 in lower case, so the grader has to find the folder
// whatever its case.
class LabGrader : public DrillbookTest {
protected:
    void SetUp() override {
        DrillbookTest::SetUp();
        write_file(home() / "Completed_labs" / "GradeMeLabs.txt",
                   "*** Demo Labs ***,blank\r\nLab 1/2,mylabs/demo/lab1\r\nLab 3,mylabs/demo/lab3\r\n");
        lab_set(2);
    }
    fs::path lab() const { return home() / "MyLabs" / "Demo"; }
    fs::path dumps() const { return home() / "Completed_labs"; }
    // The number after the equals sign decides how many devices are graded, so a test with one
    // answer file must set it to 1 first.
    void lab_set(int devices, const std::string& name = "lab1") {
        write_file(lab() / (name + ".nwc"), "Number of Devices =" + std::to_string(devices) + "\r\n");
    }
    // The device number follows the set name without a separator: device 1 of lab1 is lab11.rtr,
    // the name a later test expects in a message.
    void expected(int device, const std::string& text, const std::string& name = "lab1") {
        write_file(lab() / (name + std::to_string(device) + ".rtr"), text);
    }
    void dump(int device, const std::string& text) {
        write_file(dumps() / ("temp" + std::to_string(device) + ".rtr"), text);
    }
    // The empty snapshot means that no earlier dumps are known, so a dump the test has already
    // written counts as a new one.
    drillbook::Grading_Result grade(int row = 1) { return drillbook::Grade_My_Lab(row, {}); }
    std::string last_box() const { return boxes.shown().empty() ? "" : boxes.shown().back().text; }
};

// Rows and entries run in parallel, both trimmed. A line without a comma gives an empty row and
// its whole text as the entry, and an empty line still takes a place in both, so the indexes stay
// aligned.
TEST_F(LabGrader, ListRowsAndEntriesFollowTheFileAndStopAt1001Entries) {
    write_file(home() / "g.txt", "*** T ***,blank\r\n Lab A , x/y \r\nno comma\r\n\r\nLab B,z\r\n");
    const auto list = drillbook::read_grade_list((home() / "g.txt").string());
    EXPECT_EQ(list.rows, (std::vector<std::string>{"*** T ***", "Lab A", "", "", "Lab B"}));
    EXPECT_EQ(list.entries, (std::vector<std::string>{"blank", "x/y", "no comma", "", "z"}));
    std::string many;
    // 1005 lines give 1005 rows but only 1001 entries, so the last four rows have no entry behind
    // them.
    for (int n = 0; n < 1005; ++n) many += "L" + std::to_string(n) + ",e" + std::to_string(n) + "\r\n";
    write_file(home() / "many.txt", many);
    const auto big = drillbook::read_grade_list((home() / "many.txt").string());
    EXPECT_EQ(big.rows.size(), 1005u);
    EXPECT_EQ(big.entries.size(), 1001u);
    EXPECT_EQ(drillbook::read_grade_list((home() / "absent.txt").string()).rows.size(), 0u);
}

// The title must be equal, not just begin alike: in tab A "Lab 1" is row 2, past "Lab 10" in row
// 1. The next title line ends the block, so "Lab 2" in row 5 belongs to B and gives -1 for A, as
// does an unknown tab.
TEST_F(LabGrader, GradeRowIsTheEqualTitleInsideTheSelectedTabsBlock) {
    const std::vector<std::string> rows = {"*** A ***", "Lab 10", "Lab 1", "*** B ***", "Lab 1", "Lab 2"};
    EXPECT_EQ(drillbook::grade_row_for(rows, "A", "Lab 1"), 2);
    EXPECT_EQ(drillbook::grade_row_for(rows, "B", "Lab 1"), 4);
    EXPECT_EQ(drillbook::grade_row_for(rows, "A", "Lab 2"), -1);
    EXPECT_EQ(drillbook::grade_row_for(rows, "C", "Lab 1"), -1);
}

// Each missing line is reported as " Device1:  " plus the line, and an empty line closes the
// device. A lone CR LF therefore means that nothing is missing.
TEST_F(LabGrader, ComparisonRules) {
    struct Case {
        const char* name;
        std::string dump, expected, result;
    };
    // The single "!" answers both expected ones, so a match does not use up its text. After "a" is
    // found, "b" is sought only from there on and is reported missing; but when "zz" misses in
    // between, the search starts again at the top and finds "b". Line ends in the dump are
    // ignored, so "ip add" and "ress" together contain "address".
    const std::vector<Case> cases = {
        {"two equal lines in a row", "hostname r1\r\n!\r\ninterface e0\r\n", "!\r\n!\r\n", "\r\n"},
        {"a miss restarts the search", "b\r\na\r\n", "a\r\nzz\r\nb\r\n", " Device1:  zz\r\n\r\n"},
        {"without a miss an earlier line is missing", "b\r\na\r\n", "a\r\nb\r\n", " Device1:  b\r\n\r\n"},
        {"case does not matter", "Hostname R1\r\n", "HOSTNAME r1\r\n", "\r\n"},
        {"leading blanks count", "hostname r1\r\n", " hostname r1\r\n", " Device1:   hostname r1\r\n\r\n"},
        {"a match may span two lines", "ip add\r\nress\r\n", "address\r\n", "\r\n"},
    };
    lab_set(1);
    for (const auto& c : cases) {
        dump(1, c.dump);
        expected(1, c.expected);
        const auto graded = grade();
        EXPECT_FALSE(graded.stopped) << c.name;
        EXPECT_EQ(graded.result, c.result) << c.name;
    }
    // A missing command is a result and not an error, so no message box may appear.
    EXPECT_TRUE(boxes.shown().empty());
}

// Answer files saved on this system end their lines with LF alone; the
// report says what the grade said.
TEST_F(LabGrader, AnyLineEndGradesAndTheReportSaysWhatTheGradeSaid) {
    struct Case {
        const char* name;
        std::string set_eol, expected, result;
    };
    const Case cases[] = {
        {"CR LF, all there", "\r\n", "hostname r1\r\n!\r\n", "\r\n"},
        {"LF, all there", "\n", "hostname r1\n!\n", "\r\n"},
        {"LF without a last line end", "\n", "hostname r1\n!", "\r\n"},
        {"CR alone", "\r", "hostname r1\r!\r", "\r\n"},
        {"LF, one missing", "\n", "hostname r1\nip routing\n", " Device1:  ip routing\r\n\r\n"},
    };
    // The dump keeps CR LF and its capitals for all cases; only the line ends of the set file and
    // the answer file change.
    dump(1, "Hostname R1\r\n!\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(lab() / "lab1.nwc", "Number of Devices =1" + c.set_eol);
        expected(1, c.expected);
        const auto graded = grade();
        EXPECT_FALSE(graded.stopped);
        EXPECT_EQ(graded.result, c.result);
        // Report and result text must agree: either the congratulations or the list of missing
        // commands, never both.
        const bool all_there = c.result == "\r\n";
        EXPECT_EQ(graded.html.find(drillbook::Congratulations_Text) != std::string::npos, all_there);
        EXPECT_EQ(graded.html.find("were missing") != std::string::npos, !all_there);
        // The closing tag has seven characters and CR LF two, hence the last nine.
        EXPECT_EQ(graded.html.substr(graded.html.size() - 9), "</html>\r\n");
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// A dump the run did not renew is treated like one that is absent. Devices graded before it keep
// their results, and the report is still closed properly.
TEST_F(LabGrader, StaleOrAbsentDumpStopsAfterReportingTheDevicesBefore) {
    lab_set(3);
    for (int i = 1; i <= 3; ++i) expected(i, "hostname d" + std::to_string(i) + "\r\n");
    dump(3, "hostname d3\r\n");
    fs::last_write_time(dumps() / "temp3.rtr", fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The snapshot must come after temp3.rtr is aged and before devices 1 and 2 are dumped. That
    // way temp3.rtr is the one file unchanged since the snapshot.
    const auto before = drillbook::take_dump_snapshot(dumps());
    dump(1, "hostname x\r\n");
    dump(2, "hostname x\r\n");
    const std::string folder = drillbook::program_path() + "Completed_labs/";
    // The first pass meets the stale temp3.rtr, the second finds it gone; both must end the same
    // way.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) fs::remove(dumps() / "temp3.rtr");
        const auto graded = drillbook::Grade_My_Lab(1, before);
        EXPECT_TRUE(graded.stopped);
        EXPECT_EQ(last_box(), folder + "temp3.rtr not found");
        EXPECT_EQ(graded.result, " Device1:  hostname d1\r\n\r\n Device2:  hostname d2\r\n\r\n");
        EXPECT_NE(graded.html.find("Device 1:"), std::string::npos);
        EXPECT_NE(graded.html.find("Device 2:"), std::string::npos);
        EXPECT_EQ(graded.html.substr(graded.html.size() - 9), "</html>\r\n");
    }
}

// Device 1 already lacks its answer file, so nothing has been graded and both the report and the
// text stay empty, unlike a stop at a later device.
TEST_F(LabGrader, MissingExpectedFileAndNonLabRowsStopWithTheirMessages) {
    dump(1, "hostname r1\r\n");
    const auto graded = grade();
    EXPECT_TRUE(graded.stopped);
    EXPECT_EQ(last_box(), drillbook::program_path() + "mylabs/demo/lab11.rtrFile not found.");
    EXPECT_EQ(graded.html, "");
    EXPECT_EQ(graded.result, "");
    // Row 0 is the tab title. Row 2 is a listed lab, but no lab3 set file exists. Row 3 lies just
    // past the list, and -1 and 5000 are far out of range. All get the same message.
    for (int row : {0, 2, 3, -1, 5000}) {
        boxes.clear();
        const auto none = grade(row);
        EXPECT_TRUE(none.stopped);
        EXPECT_EQ(last_box(), drillbook::Select_Lab_Text) << row;
    }
}

// Only the HTML is changed: the answer line description "a&b" becomes description a&amp;b there,
// while the result text keeps its quotes and signs.
TEST_F(LabGrader, ReportIsEscapedAndLosesItsQuotes) {
    lab_set(1);
    dump(1, "hostname r1\r\n");
    expected(1, "<b>x\r\ndescription \"a&b\"\r\n");
    const auto graded = grade();
    // A search backwards from position 0 can match only at the start, so this checks how the page
    // begins.
    EXPECT_EQ(graded.html.rfind("<html>\r\n<head>\r\n<title>Lab Results</title>\r\n</head>\r\n"
                                "<body><center><font size=4>Tesselt Strovan Lab Results\r\n", 0),
              0u)
        << graded.html;
    EXPECT_NE(graded.html.find("<tr> <td width=42%><b><font color=#800080>Device 1:</b></font></td>\r\n</tr>\r\n"
                               "    <tr>\r\n<td width=42%><ul type=circle><li>&lt;b&gt;x</li>\r\n</ul>\r\n</td>\r\n"),
              std::string::npos)
        << graded.html;
    EXPECT_NE(graded.html.find("<li>description a&amp;b</li>"), std::string::npos);
    EXPECT_EQ(graded.html.find('"'), std::string::npos);
    EXPECT_EQ(graded.result, " Device1:  <b>x\r\n Device1:  description \"a&b\"\r\n\r\n");
}

TEST_F(LabGrader, GradeMeWaitsForTheAnswerAndViewAsHtmlWritesTheReport) {
    Recording_Grader_View view;
    // The callback has to call the grader it is passed to, so it goes through this pointer. It is
    // set right after construction, before a click can run the callback.
    drillbook::Lab_Grader* self = nullptr;
    std::vector<std::string> sent;
    // Plays the simulator: it writes both dumps and sends its answer while Cmd_Grade_Me_Click is
    // still waiting in this call.
    drillbook::Lab_Grader grader(view, [&](const std::string& command) {
        sent.push_back(command);
        // The simulator makes its device windows active while it dumps.
        self->Form_Deactivate();
        dump(1, "hostname r1\r\n!\r\n");
        dump(2, "hostname r2\r\n!\r\n");
        return self->Form_LinkExecute("QTMPDONE");
    });
    self = &grader;
    // Device 1 lacks its second line. The grader lower-cases the answer before comparing, so it is
    // reported as "hostname graded1".
    expected(1, "hostname r1\r\nhostname Graded1\r\n");
    expected(2, "!\r\n");
    grader.Form_Load("Tesselt Strovan Drillbook");
    EXPECT_EQ(grader.caption(), "Tesselt Strovan Drillbook - Grade My Lab");
    EXPECT_EQ(grader.rows(), (std::vector<std::string>{"*** Demo Labs ***", "Lab 1/2", "Lab 3"}));
    EXPECT_EQ(grader.selected_row(), 0);

    // Viewing before a grade exists only shows a message and must not write a report file.
    grader.cmd_View_As_Html_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, drillbook::Grade_First_Text);
    EXPECT_EQ(boxes.shown()[0].title, "View as HTML");
    EXPECT_FALSE(fs::exists(dumps() / "lab_result.htm"));

    grader.select_row(1);
    grader.Cmd_Grade_Me_Click();
    EXPECT_EQ(sent, std::vector<std::string>{"qdump"});
    // The deactivation during the dump came while the grader was waiting, so it must not have
    // closed the window.
    EXPECT_EQ(view.unloads, 0);
    EXPECT_EQ(grader.missing_text(),
              "It appears the following commands are missing:\r\n\r\n Device1:  hostname graded1\r\n\r\n\r\n");
    grader.cmd_View_As_Html_Click();
    ASSERT_EQ(view.reports.size(), 1u);
    const std::string report = read_file(dumps() / "lab_result.htm");
    // The file holds the kept report plus one more line end.
    EXPECT_EQ(report, grader.html_hidden() + "\r\n");
    EXPECT_NE(report.find("<li>hostname graded1</li>"), std::string::npos);

    // A run stopped by a message leaves the text as it was.
    grader.select_row(0);
    EXPECT_TRUE(grader.Form_LinkExecute("qtmpdone"));
    EXPECT_EQ(boxes.shown().back().text, drillbook::Select_Lab_Text);
    EXPECT_NE(grader.missing_text().find("hostname graded1"), std::string::npos);

    // Device 1 now asks only for a line its dump has, in other capitals, so the second run finds
    // nothing missing.
    expected(1, "HOSTNAME R1\r\n");
    // The earlier dumps are from an earlier run; the file clock may be too coarse to tell.
    for (int i : {1, 2}) {
        const fs::path old = dumps() / ("temp" + std::to_string(i) + ".rtr");
        fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(1));
    }
    grader.select_row(1);
    grader.Cmd_Grade_Me_Click();
    // With nothing missing the text is the congratulations alone, without the heading used for
    // missing commands.
    EXPECT_EQ(grader.missing_text(), drillbook::Congratulations_Text);
    EXPECT_NE(grader.html_hidden().find(drillbook::Congratulations_Text), std::string::npos);
    EXPECT_EQ(grader.html_hidden().find("were missing"), std::string::npos);
    // A run a message stops keeps the report of the last grade, as it keeps its text.
    const std::string report_kept = grader.html_hidden();
    grader.select_row(0);
    EXPECT_TRUE(grader.Form_LinkExecute("qtmpdone"));
    EXPECT_EQ(grader.html_hidden(), report_kept);
    grader.select_row(1);
    EXPECT_EQ(view.unloads, 0);
    // No run is waiting any more, so losing the focus now closes the window.
    grader.Form_Deactivate();
    EXPECT_EQ(view.unloads, 1);
    EXPECT_TRUE(grader.unloaded());
}

// A lab row is selected, so the silence comes from the failed send and not from a missing
// selection.
TEST_F(LabGrader, GradeMeWithoutSimulatorShowsNothing) {
    Recording_Grader_View view;
    drillbook::Lab_Grader grader(view, [](const std::string&) { return false; });
    grader.Form_Load("X");
    grader.select_row(1);
    grader.Cmd_Grade_Me_Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(grader.missing_text(), "");
}

// With a picture the frame starts 10 past its width (2000 + 10), the window is 2010 + 6000 wide
// and 5000 + 1 high. Without one the frame starts at 0 and the height is 4000 - 80.
TEST_F(LabGrader, SizeFollowsThePicture) {
    const auto with = drillbook::grader_size(2000, 5000, 6000, 4000);
    EXPECT_EQ(with.frame_left, 2010);
    EXPECT_EQ(with.width, 8010);
    EXPECT_EQ(with.height, 5001);
    const auto without = drillbook::grader_size(0, 0, 6000, 4000);
    EXPECT_EQ(without.frame_left, 0);
    EXPECT_EQ(without.height, 3920);
}

}  // namespace
}  // namespace drillbook_test
