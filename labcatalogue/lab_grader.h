#pragma once
// The grader window frmGrademe without a window: the lab list from the gradable-lab
// list, Grade Me (the simulator's "qdump"), the comparison of the simulator's dumps
// with the lab's expected device files on "qtmpdone", the result text and the HTML
// report, View as HTML. The Qt view (labcatalogue/ui/) draws this state.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::local_channel {
class Server;
}

namespace drillbook {

inline constexpr char Grader_Topic[] = "tessgrader";
inline constexpr int Grading_Entries = 1001;
inline constexpr char Grader_Title_Text[] = "Tesselt Strovan: Grade My Lab";
inline constexpr char Missing_Prefix[] = "It appears the following commands are missing:\r\n\r\n";
inline constexpr char Congratulations_Text[] = "Congratulations you finished the lab.";
inline constexpr char Select_Lab_Text[] = "Please select the lab you are working on from the available list of labs.";
inline constexpr char Grade_First_Text[] =
    "You need to grade your lab first before you can view the results in this format.";

// The rows the list shows and the grading entries (at most 1001) of GradeMeLabs.txt.
struct Grade_List {
    std::vector<std::string> rows, entries;
};
Grade_List read_grade_list(const std::string& file);

// The row to preselect for a lab: the first row equal to the lab title within the
// selected tab's block ("*** title ***" up to the next "***" row); -1 when none.
int grade_row_for(const std::vector<std::string>& rows, const std::string& tab_title, const std::string& lab_title);

// When each dump of the grader's folder was last written, taken as Grade Me is
// pressed: a dump that has not changed since counts as absent.
using Dump_Snapshot = std::map<std::string, std::filesystem::file_time_type>;
Dump_Snapshot take_dump_snapshot(const std::filesystem::path& folder);

struct Grading_Result {
    std::string html, result;
    bool stopped = false;  // a message ended the run
};

// Grades grading entry `row` against the dumps in program_path() + "Completed_labs/".
Grading_Result Grade_My_Lab(int row, const Dump_Snapshot& before);

// The report's text as written: lines each ended by CR LF, every double quote removed.
std::string html_head();
// The head of a report with nothing missing: the congratulations instead of the list.
std::string html_finished_head();
std::string html_device(int device, const std::vector<std::string>& missing_lines);
std::string html_end();

// Client size of the grader for a picture and the frame (twips): the picture, 10
// twips, the frame; at least the picture's height.
struct Grader_Size {
    int width = 0, height = 0, frame_left = 0;
};
Grader_Size grader_size(int picture_width, int picture_height, int frame_width, int frame_height);

class Grader_View {
public:
    virtual ~Grader_View() = default;
    virtual void refresh() {}
    virtual void unload() {}
    // Shows the written report in the browser window.
    virtual void show_report(const std::string& /*file*/) {}
};

class Lab_Grader {
public:
    using Execute = std::function<bool(const std::string& command)>;
    // execute sends a command word to the simulator's grading topic; by default over
    // the local channel, waiting up to 30 s for large topologies.
    explicit Lab_Grader(Grader_View& view, Execute execute = {});
    ~Lab_Grader();

    void Form_Load(const std::string& main_caption);
    // Serves "Tesselt Drillbook"/"tessgrader" while the window is loaded.
    bool serve();
    void select_row(int row) { selected_ = row; }
    int selected_row() const { return selected_; }
    void Cmd_Grade_Me_Click();
    bool Form_LinkExecute(const std::string& command);
    void cmd_View_As_Html_Click();
    void cmd_Close_Click();
    // The window closes: the grading topic goes with it.
    void Form_Unload();
    void Form_Deactivate();

    const std::string& caption() const { return caption_; }
    const std::vector<std::string>& rows() const { return rows_; }
    const std::string& missing_text() const { return missing_text_; }
    const std::string& html_hidden() const { return html_hidden_; }
    bool waiting() const { return waiting_; }
    bool unloaded() const { return unloaded_; }

private:
    Grader_View& view_;
    Execute execute_;
    std::unique_ptr<platform::local_channel::Server> server_;
    std::string caption_ = "Lab Grader", missing_text_, html_hidden_;
    std::vector<std::string> rows_;
    int selected_ = -1;
    bool waiting_ = false, unloaded_ = false;
    Dump_Snapshot before_;
};

}  // namespace drillbook
