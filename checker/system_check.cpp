/*
 * Drives a check from reading the list to showing the results, and acts on the main window's
 * buttons. Start_Rigcheck leads through Form_Load to cmdPerform_Click, which calls run_check; that
 * reads the table, has the components checked and calls Show_Results. The caption in layout_ is
 * the state the button goes by: once Show_Results makes it "Continue", the next click offers the
 * simulator instead of a check. Changes to layout_ reach the screen through the view's lay_out.
 */
#include "checker/system_check.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "checker/component_check.h"
#include "checker/registry.h"
#include "platform/text.h"

namespace checker {

const char* const Header_Text =
    "When you have completed all the necessary updates, you will be given the option to continue.  This "
    "continue button, once clicked, will launch the Strovan.";
const char* const First_Note_Text = "Look below for the search results!";
const char* const Found_Legend_Text = "- file found";
const char* const Missing_Legend_Text = "- file missing";
const char* const Acquire_Caption = "Acquire";
const char* const Perform_Test_Caption = "Perform Test";
const char* const Perform_Retest_Caption = "Perform Retest";
// cmdPerform_Click compares this caption with "continue"; with other wording the button would run
// the check again.
const char* const Continue_Caption = "Continue";
const char* const Everything_Found_Note = "Look below for the search results!  You have everything we need.";
const char* const Missing_List_Message =
    "The source file is missing or corrupt, which leaves this software inoperable.  Please redownload the "
    "package or email support at support@tesselt.example for assitance on the matter.";
const char* const Inspection_Failed_Message =
    "Problems occured whilst inspecting the system for the necessary required components, you may not have a "
    "high enough access level on this account to run this program.  Please switch to an administrative "
    "account, by either you logging in as one, or by requesting an administrator for assistance.  Email "
    "support at support@tesselt.example for further assitance on the matter.";
const char* const Continue_Question =
    "The Tesselt Rigcheck is about to quit, would you like to have it launch the Tesselt Strovan for you?";
const char* const Web_Acquire_Question =
    "We need to go out to the internet to complete your request.  Your default web browser will open and be "
    "directed to the Vendor's address so that you can acquire the necessary files that you need.\r\n"
    "Is this ok?";
const char* const Packaged_Acquire_Question =
    "The file necessary has already been packaged with your installation.\r\nWould you like to run it?";
const char* const Dialog_Caption = "Search in progress...";
const char* const Dialog_Text = "Please wait while the Rigcheck is searching...";

namespace {

// Must keep the form of prefix, app and section that Registry_Write accepts; any other key is
// dropped without a sign.
constexpr char syscheck_key[] = "Software\\VB and VBA Program Settings\\tesselt\\Settings";
constexpr char syscheck_value[] = "syscheck";
constexpr int row_spacing = 360;

int first_row_top() { return Line2_Top + row_spacing; }

// The rules and the button under the rows, the next row being at top y.
void place_under_rows(Main_Layout& layout, int y) {
    // For the first y, 2280, the rules are at 1995 and 2010, and the button is at 2060 from the
    // top and (6015 - 975) / 2 = 2520 from the left.
    layout.Line3_Top = y - 285;
    layout.Line4_Top = layout.Line3_Top + 15;
    layout.Perform_Top = layout.Line4_Top + 50;
    layout.Perform_Left = (layout.inner_width() - Perform_Width) / 2;
}

}  // namespace

std::string missing_note(int missing) {
    return "Look below for the search results!  You are missing " + std::to_string(missing) +
           " required components.";
}

Main_Layout first_layout() {
    Main_Layout layout;
    layout.Rows.resize(1);
    layout.Perform_Caption = Perform_Test_Caption;
    place_under_rows(layout, first_row_top());
    return layout;
}

// The bar's draw function holds this object's address, so the object must stay where it was built,
// and the view must outlive it.
System_Check::System_Check(Rigcheck_Services services, Rigcheck_View& view)
    : services_(std::move(services)),
      view_(view),
      bar_([this](const Bar_Layout& bar) { view_.draw_bar(bar); }),
      table_(new_component_table()),
      layout_(first_layout()) {}

void System_Check::Start_Rigcheck() {
    view_.draw_bar(bar_.layout());
    Form_Load();
}

void System_Check::Form_Load() {
    layout_.Perform_Caption = Perform_Test_Caption;
    view_.lay_out(layout_);
    cmdPerform_Click();
}

void System_Check::cmdPerform_Click() {
    auto& boxes = services_.message_boxes;
    if (text::lcase(layout_.Perform_Caption) == "continue") {
        const platform::MessageResult answer = boxes.show(Continue_Question, Program_Title,
                                                          platform::MessageIcon::Question,
                                                          platform::MessageButtons::YesNo);
        if (answer == platform::MessageResult::Yes) Shell_Open(Find_Simulator_Exe());
        Form_Unload();
        return;
    }
    run_check();
    if (!checked_once_) {
        // Set before the call, so a handler that clicks again is not run twice.
        checked_once_ = true;
        if (first_check_ended_) first_check_ended_();
    }
}

void System_Check::run_check() {
    auto& boxes = services_.message_boxes;
    // A new table, as reading adds to the old one and would list each component twice on a retest.
    table_ = new_component_table();
    view_.hide_main();
    view_.show_dialog();
    bar_.set_TheBar(1);

    // A file that cannot be opened shows two boxes, the error 110 one from Read_File_Specs and
    // this one; a list cut short shows only this. The layout stays as it was, so the button still
    // offers a test.
    if (Read_File_Specs(services_.program_folder, services_.folders, table_, bar_, boxes) != Specs_Read) {
        boxes.show(Missing_List_Message, "Error", platform::MessageIcon::Error, platform::MessageButtons::Ok);
    } else {
        // A fixed value, because the steps taken while reading depend on the number of tags.
        bar_.set_TheBar(33);
        if (Check_Components(table_, bar_) != Check_Done) {
            // A file we may not read: what the check found cannot be trusted.
            boxes.show(Inspection_Failed_Message, "Error", platform::MessageIcon::Error,
                       platform::MessageButtons::Ok);
        } else {
            bar_.set_TheBar(66);
            Show_Results();
            bar_.set_TheBar(100);
            view_.center_main();
            view_.pump_events();
        }
    }
    // Reached after failures too, since the main window was hidden above and must come back.
    view_.unload_dialog();
    view_.lay_out(layout_);
    view_.show_main();
}

void System_Check::Show_Results() {
    const std::size_t count = table_.size() - 1;
    if (layout_.Rows.size() < count) layout_.Rows.resize(count);
    int y = first_row_top();
    int found = 0;
    for (std::size_t i = 0; i < layout_.Rows.size(); ++i) {
        Row_Layout& row = layout_.Rows[i];
        // Rows of an earlier, longer list stay made but hidden.
        row.Visible = i < count;
        if (!row.Visible) continue;
        const Component_Spec& component = table_[i];
        row.Display_Name = component.Display_Name;
        row.Found = component.Found != 0;
        row.Top = y;
        row.Check_Top = y - 75;
        row.Acquire_Visible = !row.Found;
        // Undoes the disabling by cmdAcquire_Click, so a component still missing can be acquired
        // again.
        row.Acquire_Enabled = true;
        // Rows are 495 + 360 = 855 apart: 2280, 3135, 3990.
        y += Row_Label_Height + row_spacing;
        place_under_rows(layout_, y);
        if (row.Found) ++found;
    }
    // Starts from the base height, so a shorter list shrinks the window. Two rows put the button
    // at 3770; with its 615 and a margin of 25 that needs 4410 inside, so the height grows to
    // 4815.
    layout_.Height = Main_Results_Height;
    while (layout_.Perform_Top + Perform_Height + 25 > layout_.inner_height()) ++layout_.Height;

    if (static_cast<std::size_t>(found) == count) {
        layout_.Note = Everything_Found_Note;
        layout_.Perform_Caption = Continue_Caption;
        // Only a complete check records the day; otherwise the earlier entry is left as it is.
        Registry_Write(Root_Current_User, syscheck_key, syscheck_value, today(), Type_String);
    } else {
        layout_.Note = missing_note(static_cast<int>(count) - found);
        layout_.Perform_Caption = Perform_Retest_Caption;
    }
    view_.lay_out(layout_);
}

void System_Check::cmdAcquire_Click(int index) {
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= table_.size()) return;
    // After a failed check the table can hold more components than there are rows.
    if (static_cast<std::size_t>(index) >= layout_.Rows.size()) return;
    const Component_Spec& component = table_[index];
    const bool web = component.Source == "web";
    const platform::MessageResult answer =
        services_.message_boxes.show(web ? Web_Acquire_Question : Packaged_Acquire_Question, Program_Title,
                                     platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) return;
    // The result is not examined; the user presses Perform Retest.
    if (web) services_.opener.open_web(component.Location);
    else Shell_Open(component.Location);
    layout_.Rows[index].Acquire_Enabled = false;
    view_.lay_out(layout_);
}

void System_Check::Form_Unload() { view_.unload_all(); }

std::string System_Check::Find_Simulator_Exe() const {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> names;
    for (fs::directory_iterator it(services_.program_folder, error), end; !error && it != end; it.increment(error)) {
        // A separate code, so an entry whose type cannot be read is skipped; an error in the
        // loop's own code ends the search.
        std::error_code type_error;
        if (!it->is_regular_file(type_error)) continue;
        const std::string name = it->path().filename().string();
        if (name.ends_with(Simulator_File)) names.push_back(name);
    }
    // The smallest name wins, so the choice does not depend on directory order: of "a-strovan" and
    // "strovan" it is "a-strovan". With no match the plain name is used, without a test that it
    // exists.
    const std::string chosen = names.empty() ? Simulator_File : *std::min_element(names.begin(), names.end());
    return (services_.program_folder / chosen).string();
}

void System_Check::Shell_Open(const std::string& file) {
    services_.processes.start(file, {}, services_.program_folder.string());
}

std::string System_Check::today() const {
    const platform::DateTime now = services_.clock.now();
    char text[16];
    // Month 3 and day 5 begin the text with "03/05/"; a four-digit year makes it ten characters.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.month, now.day, now.year);
    return text;
}

}  // namespace checker
