/*
 * Grades a lab by searching the simulator's device dumps for the command lines the lab expects,
 * and turns the outcome into a result text and an HTML report. Cmd_Grade_Me_Click records the age
 * of the existing dumps and then asks for new ones. The answer "qtmpdone" arrives through the
 * topic that serve opens and makes Form_LinkExecute run Grade_My_Lab against that record. Only a
 * completed run replaces the stored text and report, and cmd_View_As_Html_Click writes out that
 * stored report.
 */
#include "labcatalogue/lab_grader.h"

#include <algorithm>

#include "labcatalogue/catalogue_lists.h"
#include "platform/local_channel.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace drillbook {

namespace fs = std::filesystem;

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kSimulator[] = "Tesselt Strovan";
constexpr char kSimulatorTopic[] = "frmmain";
// A large topology takes a while to dump every device.
constexpr int kDumpWaitMs = 30000;

std::string grader_folder() { return program_path() + "Completed_labs/"; }

void message(const std::string& text) {
    platform::message_boxes().show(text, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

std::string joined(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + kCrLf;
    return text;
}

// Runs over the finished report, so quotes inside a device's expected lines disappear along with
// those around attribute values.
std::string without_quotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

// A package's expected lines must not bring markup into the report.
std::string escaped(const std::string& line) {
    // Building a new string character by character keeps the ampersand of an entity just added
    // from being escaped a second time.
    std::string out;
    for (const char c : line) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// A dump counts when its time differs from the snapshot at all, not only when it is later, so a
// clock set back does no harm. A file absent from the snapshot counts as new.
bool fresh_dump(const fs::path& dump, const Dump_Snapshot& before) {
    std::error_code error;
    if (!fs::is_regular_file(dump, error)) return false;
    const auto written = fs::last_write_time(dump, error);
    if (error) return false;
    const auto old = before.find(dump.filename().string());
    return old == before.end() || old->second != written;
}

}  // namespace

// Each line adds one row, so a row number is also the index of its entry up to the 1001st line;
// later rows are listed but have no entry. The line "Lab 1, labs/one" gives the row "Lab 1" and
// the entry "labs/one". A line without a comma gives an empty row and becomes the entry untrimmed.
Grade_List read_grade_list(const std::string& file) {
    Grade_List list;
    for (const auto& line : read_grademe_lines(file)) {
        const auto comma = line.find(',');
        list.rows.push_back(comma == std::string::npos ? std::string() : text::trim_blanks(line.substr(0, comma)));
        if (static_cast<int>(list.entries.size()) < Grading_Entries) {
            list.entries.push_back(comma == std::string::npos ? line : text::trim_blanks(line.substr(comma + 1)));
        }
    }
    return list;
}

// Titles repeat between tabs, so the tab's header has to be met first. With the rows "*** A ***",
// "Lab 1", "*** B ***", "Lab 1", tab B and "Lab 1" give 3. The comparison is exact, case included.
int grade_row_for(const std::vector<std::string>& rows, const std::string& tab_title, const std::string& lab_title) {
    const std::string header = "*** " + tab_title + " ***";
    bool inside = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].rfind("***", 0) == 0) {
            // The next header ends the block, so a second block with the same title is not
            // searched.
            if (inside) break;
            inside = rows[r] == header;
            continue;
        }
        if (inside && rows[r] == lab_title) return static_cast<int>(r);
    }
    return -1;
}

// Keys are bare file names, the form in which fresh_dump looks them up. A folder that cannot be
// opened gives an empty snapshot, and every dump found later then counts as new.
Dump_Snapshot take_dump_snapshot(const fs::path& folder) {
    Dump_Snapshot snapshot;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("temp", 0) != 0) continue;
        std::error_code time_error;
        const auto written = fs::last_write_time(entry.path(), time_error);
        if (!time_error) snapshot[name] = written;
    }
    return snapshot;
}

std::string html_head() {
    return joined({"<html>", "<head>", "<title>Lab Results</title>", "</head>",
                   "<body><center><font size=\"4\">Tesselt Strovan Lab Results",
                   "<br><br>It appears the following commands were missing:<br><br></font></p>",
                   "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
                   "bordercolor=\"#111111\" width=\"50%\" id=\"AutoNumber1\">"});
}

std::string html_finished_head() {
    return joined({"<html>", "<head>", "<title>Lab Results</title>", "</head>",
                   "<body><center><font size=\"4\">Tesselt Strovan Lab Results",
                   std::string("<br><br>") + Congratulations_Text + "<br><br></font></p>",
                   "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
                   "bordercolor=\"#111111\" width=\"50%\" id=\"AutoNumber1\">"});
}

// Returns table rows only, so the text belongs between a head, which opens the table, and
// html_end, which closes it.
std::string html_device(int device, const std::vector<std::string>& missing_lines) {
    std::string html = joined({"<tr> <td width=\"42%\"><b><font color=\"#800080\">Device " + std::to_string(device) +
                                   ":</b></font></td>",
                               "</tr>"});
    for (const auto& line : missing_lines) {
        html += joined({"    <tr>", "<td width=\"42%\"><ul type=\"circle\"><li>" + escaped(line) + "</li>", "</ul>",
                        "</td>", "</tr>"});
    }
    return html;
}

std::string html_end() { return joined({"</table>", "</center></body>", "</html>"}); }

Grading_Result Grade_My_Lab(int row, const Dump_Snapshot& before) {
    Grading_Result out;
    // Set at the start and cleared only at the very end, so that every early return reports a
    // stopped run.
    out.stopped = true;
    const Grade_List list = read_grade_list(grademe_file());
    // A row outside the entries, -1 included, gives an empty entry and ends in the request to
    // select a lab.
    const std::string entry =
        row >= 0 && row < static_cast<int>(list.entries.size()) ? list.entries[static_cast<size_t>(row)] : "";
    const fs::path base = program_path();
    std::string first;
    if (!entry.empty()) {
        const auto lines = read_grademe_lines(resolve_ci(base, entry + ".nwc").string());
        if (!lines.empty()) first = lines.front().substr(0, lines.front().find(','));
    }
    if (first.rfind("Num", 0) != 0) {
        message(Select_Lab_Text);
        return out;
    }
    const auto equals = first.find('=');
    // The position from find counts from 0 and mid counts from 1, so adding 2 lands just behind
    // the equals sign. For "Num=12" the sign is at 3 and reading starts at character 5, giving 12.
    // Three characters at most are read, which fits the upper limit of 999.
    const double count = equals == std::string::npos ? 0 : text::val(text::mid(first, static_cast<int>(equals) + 2, 3));
    const int devices = static_cast<int>(std::clamp(count, 0.0, 999.0));

    std::string html = html_head();
    bool any_missing = false;
    for (int i = 1; i <= devices; ++i) {
        const std::string n = std::to_string(i);
        const fs::path dump_file = fs::path(grader_folder()) / ("temp" + n + ".rtr");
        // One absent or unchanged dump ends the whole run. The partial report is returned, but
        // Form_LinkExecute drops it because the run still counts as stopped.
        if (!fresh_dump(dump_file, before)) {
            message(grader_folder() + "temp" + n + ".rtr not found");
            out.html = without_quotes(html + html_end());
            return out;
        }
        std::string dump;
        // The lines are joined with nothing between them, so the search positions below run
        // through the whole dump as one text. Lower case on both sides makes the comparison ignore
        // case.
        for (const auto& line : read_grademe_lines(dump_file.string())) dump += text::lcase(line);
        // For the entry "labs/one", device 2 compares temp2.rtr with labs/one2.rtr.
        const fs::path expected_file = resolve_ci(base, entry + n + ".rtr");
        std::error_code error;
        if (!fs::is_regular_file(expected_file, error)) {
            message(expected_file.string() + "File not found.");
            out.result.clear();
            return out;
        }
        // Expected lines must appear in order, because each search starts where the last match
        // began. In the dump "abcd", "c" is found at 3, then "a" counts as missing because it
        // stands before that, and the search returns to 1, where "b" is found at 2. Starting at
        // the match and not behind it lets a repeated line match the same place again.
        int position = 1;
        std::vector<std::string> missing;
        for (const auto& raw : read_grademe_lines(expected_file.string())) {
            const std::string line = text::lcase(raw);
            const int found = text::instr(position, dump, line);
            if (found > 0) {
                position = found;
                continue;
            }
            out.result += " Device" + n + ":  " + line + kCrLf;
            missing.push_back(line);
            position = 1;
        }
        if (!missing.empty()) html += html_device(i, missing);
        any_missing = any_missing || !missing.empty();
        // Added for every device, even one with nothing missing, so an empty result cannot be used
        // as the sign of success; Form_LinkExecute strips these line ends first.
        out.result += kCrLf;
    }
    // The report says what the grade said: no list of missing commands over nothing.
    out.html = without_quotes((any_missing ? html : html_finished_head()) + html_end());
    out.stopped = false;
    return out;
}

// A picture of 300 by 200 and a frame of 400 by 250 give frame_left 310, width 710 and height 201,
// the larger of 201 and 170. Without a picture the frame starts at 0.
Grader_Size grader_size(int picture_width, int picture_height, int frame_width, int frame_height) {
    Grader_Size size;
    size.frame_left = picture_width > 0 ? picture_width + 10 : 0;
    size.width = size.frame_left + frame_width;
    size.height = std::max(picture_height + 1, frame_height - 80);
    return size;
}

Lab_Grader::Lab_Grader(Grader_View& view, Execute execute) : view_(view), execute_(std::move(execute)) {
    if (!execute_) {
        execute_ = [](const std::string& command) {
            return platform::local_channel::execute(kSimulator, kSimulatorTopic, command, kDumpWaitMs);
        };
    }
}

// Defined here because the header only declares Server, and destroying the unique_ptr needs the
// complete type.
Lab_Grader::~Lab_Grader() = default;

void Lab_Grader::Form_Load(const std::string& main_caption) {
    caption_ = main_caption + " - Grade My Lab";
    rows_ = read_grade_list(grademe_file()).rows;
    // Resets the choice to the first row, so a preselection through select_row has to follow this
    // call.
    selected_ = 0;
    view_.refresh();
}

bool Lab_Grader::serve() {
    server_ = std::make_unique<platform::local_channel::Server>("Tesselt Drillbook", Grader_Topic);
    // Every command is accepted; only "qtmpdone" does anything.
    server_->on_other([this](const std::string& word) { Form_LinkExecute(word); });
    return server_->listen();
}

void Lab_Grader::Cmd_Grade_Me_Click() {
    if (unloaded_) return;
    // The snapshot must precede the command; taken afterwards, it could hold the new dumps' times
    // and make them look unchanged.
    before_ = take_dump_snapshot(grader_folder());
    waiting_ = true;
    execute_("qdump");
    waiting_ = false;
}

bool Lab_Grader::Form_LinkExecute(const std::string& command) {
    if (text::lcase(command) != "qtmpdone") return true;
    const Grading_Result graded = Grade_My_Lab(selected_, before_);
    // A run a message stopped graded nothing: the report, like the text, stays
    // what the last grade said.
    if (!graded.stopped) html_hidden_ = graded.html;
    if (!graded.stopped) {
        missing_text_ = Missing_Prefix + graded.result;
        std::string bare = graded.result;
        // Two devices with nothing missing leave just two line ends here; once they are removed
        // the text is empty and the congratulations replace the prefix.
        for (size_t at; (at = bare.find(kCrLf)) != std::string::npos;) bare.erase(at, 2);
        if (text::trim_blanks(bare).empty()) missing_text_ = Congratulations_Text;
    }
    view_.refresh();
    return true;
}

void Lab_Grader::cmd_View_As_Html_Click() {
    if (html_hidden_.empty()) {
        platform::message_boxes().show(Grade_First_Text, "View as HTML", platform::MessageIcon::Information,
                                       platform::MessageButtons::Ok);
        return;
    }
    const fs::path report = fs::path(grader_folder()) / "lab_result.htm";
    // When the write fails the browser is not opened, so it cannot show an older report as the
    // current one.
    if (!platform::write_file_replacing(report, html_hidden_ + kCrLf)) return;
    view_.show_report(report.string());
}

void Lab_Grader::cmd_Close_Click() {
    // Marks the window unloaded before the view closes, so a deactivation caused by the closing
    // returns at once in Form_Deactivate.
    Form_Unload();
    view_.unload();
}

void Lab_Grader::Form_Unload() {
    unloaded_ = true;
    server_.reset();
}

void Lab_Grader::Form_Deactivate() {
    // The simulator brings its device windows forward while it dumps them; the
    // answer must still find this window loaded.
    if (waiting_ || unloaded_) return;
    cmd_Close_Click();
}

}  // namespace drillbook
