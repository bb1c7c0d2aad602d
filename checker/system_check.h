#pragma once
// Rigcheck's windows as logic: the main window frmSystemCheck runs the check when
// it loads and on each Perform Retest, lays out one row per component, records a
// complete check in the setting syscheck and offers to start the simulator; the
// search window frmDialog shows the bar meanwhile. The Qt views (checker/ui/) only
// draw what this decides; a test drives it through a recording view.
//
// Places and sizes are in twips (15 to a pixel), outer window sizes included.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "checker/component_list.h"
#include "checker/search_bar.h"
#include "platform/clock.h"
#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace checker {

// The main window's caption, and the title it is announced under.
inline constexpr char Window_Title[] = "Tesselt Rigcheck";
// The caption of Rigcheck's questions.
inline constexpr char Program_Title[] = "Rigcheck";
inline constexpr char Support_Address[] = "support@tesselt.example";
inline constexpr char Simulator_File[] = "strovan";
// Set in the environment by a simulator that waits for the check (it runs
// without a display and goes on by itself): Rigcheck checks and records only,
// starts nothing, and ends once the first check has, with exit code 0 when the
// check was complete and 1 when it was not.
inline constexpr char Check_Only_Variable[] = "TESSELT_CHECK_ONLY";

extern const char* const Header_Text;
extern const char* const First_Note_Text;
extern const char* const Found_Legend_Text;
extern const char* const Missing_Legend_Text;
extern const char* const Acquire_Caption;
extern const char* const Perform_Test_Caption;
extern const char* const Perform_Retest_Caption;
extern const char* const Continue_Caption;
extern const char* const Everything_Found_Note;
extern const char* const Missing_List_Message;
extern const char* const Inspection_Failed_Message;
extern const char* const Continue_Question;
extern const char* const Web_Acquire_Question;
extern const char* const Packaged_Acquire_Question;
extern const char* const Dialog_Caption;
extern const char* const Dialog_Text;

// "Look below for the search results!  You are missing <n> required components."
std::string missing_note(int missing);

// The windows' fixed places.
inline constexpr int Twips_Per_Pixel = 15;
inline constexpr int Main_Width = 6075;
inline constexpr int Main_First_Height = 3705;
inline constexpr int Main_Results_Height = 4500;
// What the border and caption take of the outer size.
inline constexpr int Main_Frame_Width = 60;
inline constexpr int Main_Frame_Height = 405;
inline constexpr int Line2_Top = 1920;
inline constexpr int Row_Label_Left = 220;
inline constexpr int Row_Label_Width = 3735;
// As tall as the Acquire button beside it, so the rule under the rows clears it.
inline constexpr int Row_Label_Height = 495;
inline constexpr int Row_Check_Left = 4080;
inline constexpr int Row_Acquire_Left = 4800;
inline constexpr int Acquire_Width = 1215;
inline constexpr int Acquire_Height = 495;
inline constexpr int Perform_Width = 975;
inline constexpr int Perform_Height = 615;
inline constexpr int Dialog_Width = 6030;
inline constexpr int Dialog_Height = 885;
inline constexpr int Dialog_Frame_Width = 90;
inline constexpr int Dialog_Frame_Height = 330;

struct Row_Layout {
    std::string Display_Name;
    bool Visible = false;
    int Top = 0;          // of the label and the Acquire button
    int Check_Top = 0;    // of the found or missing mark
    bool Found = false;
    bool Acquire_Visible = false;
    bool Acquire_Enabled = true;
};

struct Main_Layout {
    int Width = Main_Width;
    int Height = Main_First_Height;
    std::vector<Row_Layout> Rows;  // row 0 exists from the start; later ones are made when needed
    int Line3_Top = 0, Line4_Top = 0;
    int Perform_Left = 0, Perform_Top = 0;
    std::string Note = First_Note_Text;
    std::string Perform_Caption;

    int inner_width() const { return Width - Main_Frame_Width; }
    int inner_height() const { return Height - Main_Frame_Height; }
};

// The window operations the logic asks for.
class Rigcheck_View {
public:
    virtual ~Rigcheck_View() = default;
    virtual void show_main() = 0;
    virtual void hide_main() = 0;
    virtual void lay_out(const Main_Layout& layout) = 0;
    // Left = (screen width - window width) / 2, top likewise.
    virtual void center_main() = 0;
    virtual void show_dialog() = 0;
    virtual void unload_dialog() = 0;
    virtual void draw_bar(const Bar_Layout& bar) = 0;
    // Lets pending window events run once.
    virtual void pump_events() = 0;
    // Unloads every window; the program ends.
    virtual void unload_all() = 0;
};

struct Rigcheck_Services {
    platform::MessageBoxService& message_boxes;
    platform::ProcessStarter& processes;
    platform::DesktopOpener& opener;
    platform::WallClock& clock;
    std::filesystem::path program_folder;
    Placeholder_Folders folders;
};

class System_Check {
public:
    System_Check(Rigcheck_Services services, Rigcheck_View& view);

    // Start_Rigcheck: the search window (hidden), then the main window, whose
    // loading runs the first check.
    void Start_Rigcheck();
    void Form_Load();
    void cmdPerform_Click();
    void cmdAcquire_Click(int index);
    // The main window closed: every window goes, and the program ends.
    void Form_Unload();

    // Runs once, after the first check has ended, whatever it found.
    void on_first_check_ended(std::function<void()> handler) { first_check_ended_ = std::move(handler); }

    std::string Find_Simulator_Exe() const;

    const Main_Layout& layout() const { return layout_; }
    const Component_Table& components() const { return table_; }
    const Search_Bar& bar() const { return bar_; }

private:
    void run_check();
    void Show_Results();
    void Shell_Open(const std::string& file);
    std::string today() const;

    Rigcheck_Services services_;
    Rigcheck_View& view_;
    Search_Bar bar_;
    Component_Table table_;
    Main_Layout layout_;
    std::function<void()> first_check_ended_;
    bool checked_once_ = false;
};

// The main window's first layout: row 0 hidden, the rule and the button under it.
Main_Layout first_layout();

}  // namespace checker
