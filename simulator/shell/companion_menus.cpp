/*
 * Carries out the menu items that lead out of the simulator, joining the paths and commands of the
 * context with the services given at construction. An item typically asks or explains through a
 * message box, then starts a program, opens a file or web page, or calls a tool window. Paths in
 * the program folder are built by Program_File, and web addresses go through Web_Page, apart from
 * the Japanese home page. Printer, manual viewer and tool windows are optional pointers, tested
 * before use; the tool windows may be set after construction.
 */
#include "simulator/shell/companion_menus.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/shell_ini.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/startup.h"

namespace shell {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

// Built during static initialisation, so the functions that use it must not be called from another
// file's static initialiser.
const std::string kCrLf = "\r\n";

// Texts of the language table used here.
enum : int {
    Web_Question_Text = 123,
    Web_Continue_Text = 124,
    Print_Sent_Text = 144,
    Invalid_Picture_Text = 282,
    Print_Failed_Text = 283,
    Japanese_Home_Page_Text = 324,
    Web_Title_Text = 327,
    No_Connection_Title_Text = 328,
    File_Not_Found_Title_Text = 340,
    Print_Done_Title_Text = 345,
    Print_Error_Title_Text = 346,
    Print_Question_Text = 385,
    Print_Question_Title_Text = 386,
    // These two halves stand before and after the file name in the message of document_path.
    Missing_Before_Text = 527,
    Missing_After_Text = 528,
    New_Gridplan_Title_Text = 543,
    Pdf_Reader_Text = 569,
    Pdf_Reader_Title_Text = 570,
    Not_Started_Text = 590,
    Not_Started_Title_Text = 591,
    Saved_As_Pdf_Text = 592,
};

// The open service's code for "no program is associated with the file".
constexpr int No_Association = 31;
// Lab browser width for the Japanese catalogue.
constexpr int Japanese_Browser_Twips = 10000;

// The error_code form keeps a failed look-up from throwing. A folder of that name counts as no
// file, just like an empty path.
bool exists_file(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// The last return serves the home page key as well as a key that matches none of the tests, so the
// result is never empty.
std::string Default_Web_Page(const std::string& key) {
    if (key == Feedback_Page_Key) return "https://www.tesselt.example/feedback/";
    if (key == Updates_Page_Key) return "https://www.tesselt.example/updates/";
    if (key == Pdf_Reader_Page_Key) return "https://www.tesselt.example/pdf-reader/";
    return "https://www.tesselt.example/";
}

std::string New_Gridplan_Hint() {
    const std::string quoted = "\"Load Gridplan into Simulator\"";
    // The hex escape ends at the blank behind it. A letter from a to f or a digit placed there
    // would be read as part of the escape.
    return "The Tesselt Topocraft\x99 will now automatically load." + kCrLf + kCrLf +
           "1. After creating and saving your Gridplan, select the " + quoted + " option under the File menu." +
           kCrLf + "2. Note: When you " + quoted +
           ", it will clear the current Gridplan and reset all Faldrics." + kCrLf;
}

// The process starter, opener and message box service are held as references, so they must outlive
// this object; so must an installed printer, viewer or tool window object.
Companion_Menus::Companion_Menus(Companion_Menu_Context context, Companion_Menu_Services services)
    : context_(std::move(context)), services_(std::move(services)) {}

// The folders "C:/Sim" and "C:/Sim/" both turn "updates" into "C:/Sim/updates". An empty folder
// gets no slash, which leaves a relative name instead of one at the root.
std::string Companion_Menus::Program_File(const std::string& name) const {
    std::string path = context_.Program_Folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + name;
}

// The setting is asked for again on each call and not kept. With no web_setting service the value
// is empty and the default address is used.
std::string Companion_Menus::Web_Page(const std::string& key) const {
    const std::string value = services_.web_setting ? services_.web_setting(key) : std::string();
    return platform::is_web_address(value) ? value : Default_Web_Page(key);
}

void Companion_Menus::start_reported(const std::string& program) {
    // An empty command is caught before the process starter is called and ends in the same message
    // as a failed start.
    if (!program.empty() && services_.processes.start(program, {})) return;
    services_.message_boxes.show(Language_Text[Not_Started_Text] + " " + program, Language_Text[Not_Started_Title_Text],
                                 MessageIcon::None, MessageButtons::Ok);
}

std::string Companion_Menus::document_path(const std::string& name) {
    std::string path = Program_File(name);
    if (exists_file(path)) return path;
    services_.message_boxes.show(Language_Text[Missing_Before_Text] + " " + name + " " +
                                     Language_Text[Missing_After_Text],
                                 Language_Text[File_Not_Found_Title_Text], MessageIcon::None, MessageButtons::Ok);
    // Empty tells the caller to stop without a message of its own. It cannot be mistaken for a
    // found document, because a found path holds at least the name.
    return {};
}

bool Companion_Menus::web_question(int title_text) {
    const std::string question = Language_Text[Web_Question_Text] + kCrLf + Language_Text[Web_Continue_Text];
    // Any answer other than Ok counts as a refusal.
    return services_.message_boxes.show(question, Language_Text[title_text], MessageIcon::None,
                                        MessageButtons::OkCancel) == MessageResult::Ok;
}

void Companion_Menus::mnu_Create_Topology_Click() {
    // The hint is fixed English text and not an entry of the language table, so other languages go
    // straight to the designer.
    if (context_.Current_Language == "English")
        services_.message_boxes.show(New_Gridplan_Hint(), Language_Text[New_Gridplan_Title_Text], MessageIcon::None,
                                     MessageButtons::Ok);
    start_reported(context_.Designer_Command);
}

void Companion_Menus::mnuPrint_Click() {
    if (services_.message_boxes.show(Language_Text[Print_Question_Text], Language_Text[Print_Question_Title_Text],
                                     MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
        return;
    Snapshot_Result result;
    if (services_.printer) {
        result = services_.printer->Print_Main_Window();
    } else {
        // A new Snapshot_Result says Printed, so without this line a missing printer service would
        // be reported as a picture sent.
        result.kind = Snapshot_Result::Kind::Printer_Error;
    }
    // There is no default case: a kind added to Snapshot_Result needs its own case here, or the
    // item ends without telling the user anything.
    switch (result.kind) {
        case Snapshot_Result::Kind::Printed:
            services_.message_boxes.show(Language_Text[Print_Sent_Text], Language_Text[Print_Done_Title_Text],
                                         MessageIcon::Information, MessageButtons::Ok);
            return;
        case Snapshot_Result::Kind::Saved_Pdf:
            services_.message_boxes.show(Language_Text[Saved_As_Pdf_Text] + " " + result.pdf_path,
                                         Language_Text[Print_Done_Title_Text], MessageIcon::Information,
                                         MessageButtons::Ok);
            return;
        case Snapshot_Result::Kind::Invalid_Picture:
            services_.message_boxes.show(Language_Text[Invalid_Picture_Text] + "481, Invalid picture",
                                         Language_Text[Print_Error_Title_Text], MessageIcon::None, MessageButtons::Ok);
            return;
        case Snapshot_Result::Kind::Printer_Error:
            services_.message_boxes.show(Language_Text[Print_Failed_Text] + "482, Printer error",
                                         Language_Text[Print_Error_Title_Text], MessageIcon::None, MessageButtons::Ok);
            return;
    }
}

void Companion_Menus::Remote_Control_Toggle() {
    // Leaves before the check mark is touched, so the mark does not change when there is no
    // toolbar to show or unload.
    if (!services_.tools) return;
    // The check mark is what decides whether the toolbar counts as open. It is read once, before
    // the toolbar call, so the value written back below is the opposite of the state found at the
    // click.
    const bool open = services_.remote_mark && services_.remote_mark();
    if (open) {
        services_.tools->Unload_Remote_Toolbar();
    } else {
        services_.tools->Show_Remote_Toolbar();
    }
    if (services_.set_remote_mark) services_.set_remote_mark(!open);
}

void Companion_Menus::Show_Remote_Toolbar() {
    if (services_.tools) services_.tools->Show_Remote_Toolbar();
}

void Companion_Menus::mnu_check_updates_Click() {
    const std::string updater = Program_File("updates");
    // Tested first so that a missing updater gets its own message; start_reported then speaks only
    // for one that is there but does not start.
    if (!exists_file(updater)) {
        services_.message_boxes.show(Updater_Missing_Text, Updates_Title, MessageIcon::None, MessageButtons::Ok);
        return;
    }
    start_reported(updater);
}

void Companion_Menus::mnu_web_update_Click() {
    // Fetched once, so the address named in the question is the same one that is opened.
    const std::string page = Web_Page(Updates_Page_Key);
    const std::string text =
        "It is recommended that you occasionally check for last minute product patches and lab updates, at the "
        "following location: " +
        page + ".  If you would like to check for updates now, please select \"OK\" and your default web browser "
               "will automatically load to that page.";
    if (services_.message_boxes.show(text, Updates_Title, MessageIcon::None, MessageButtons::OkCancel) ==
        MessageResult::Ok)
        services_.opener.open_web(page);
}

void Companion_Menus::mnu_Available_commands_Click() {
    if (services_.tools) services_.tools->Show_Available_Commands();
}

void Companion_Menus::mnu_Change_Telnet_Click() {
    if (services_.tools) services_.tools->Show_Telnet_Chooser();
}

void Companion_Menus::mnuDrillbook_Click() {
    if (japanese()) {
        // The empty page asks for the lab catalogue. The Japanese branch returns even without tool
        // windows and never falls through to the Drillbook command.
        if (services_.tools) services_.tools->Show_Lab_Browser({}, Japanese_Browser_Twips);
        return;
    }
    // A missing Drillbook was reported at start-up.
    if (!context_.Drillbook_Command.empty()) services_.processes.start(context_.Drillbook_Command, {});
}

void Companion_Menus::mnu_Manual_Click() {
    const std::string path = document_path("Strovan_Docs.pdf");
    if (path.empty()) return;
    // Without a viewer the user gets the same offer of a PDF reader as for a manual the viewer
    // cannot show.
    if (!services_.manual) {
        AdobeError();
        return;
    }
    // Only read after Failed. Starting at 0 keeps a viewer that leaves it unset away from the
    // No_Association branch.
    int code = 0;
    switch (services_.manual->Open(path, code)) {
        case Manual_Viewer::Result::Opened: return;
        case Manual_Viewer::Result::Unsupported: AdobeError(); return;
        case Manual_Viewer::Result::Failed:
            // Code 31 leads to the reader offer, while another code, such as 5, is put into words
            // and shown as an error.
            if (code == No_Association) {
                AdobeError();
            } else {
                const std::string text = global::Return_Shell_Error_Text(code, false);
                services_.message_boxes.show(text, "Error:", MessageIcon::Error, MessageButtons::Ok);
            }
            return;
    }
}

// Serves several outcomes of mnu_Manual_Click. The address is looked up only after Yes.
void Companion_Menus::AdobeError() {
    if (services_.message_boxes.show(Language_Text[Pdf_Reader_Text], Language_Text[Pdf_Reader_Title_Text],
                                     MessageIcon::None, MessageButtons::YesNo) == MessageResult::Yes)
        services_.opener.open_web(Web_Page(Pdf_Reader_Page_Key));
}

void Companion_Menus::mnu_tech_support_Click() {
    // A width of 0 leaves the browser at its layout width.
    if (services_.tools) services_.tools->Show_Lab_Browser(Program_File("labs/techsupport.htm"), 0);
}

void Companion_Menus::mnu_tesselt_home_page_Click() {
    // The Japanese address comes from the language table, so the HomePage setting has no effect in
    // that language.
    const std::string page = japanese() ? Language_Text[Japanese_Home_Page_Text] : Web_Page(Home_Page_Key);
    const bool connected = !services_.internet_connected || services_.internet_connected();
    // Without a connection the question is asked under its own caption first; Cancel ends here.
    if (!connected && !web_question(No_Connection_Title_Text)) return;
    // Also reached after Ok to the question above, so a user without a connection confirms twice
    // before the page opens.
    if (web_question(Web_Title_Text)) services_.opener.open_web(page);
}

void Companion_Menus::mnu_submit_feedback_Click() {
    // Asks once, without looking at the connection as the home page item does.
    if (web_question(Web_Title_Text)) services_.opener.open_web(Web_Page(Feedback_Page_Key));
}

void Companion_Menus::mnu_setup_wizard_Click() {
    if (services_.tools) services_.tools->Show_Setup_Wizard();
}

void Companion_Menus::mnu_Tutorial_Wizard_Click() {
    const std::string topology = context_.topology_file ? context_.topology_file() : std::string();
    // The name is searched for anywhere in the path and with exact case: "labs/default.ini"
    // passes, "labs/other.ini" does not. With no topology_file function the path is empty and the
    // message is shown.
    if (topology.find("default.ini") == std::string::npos) {
        services_.message_boxes.show(Stand_Alone_Labs_Text, Program_Title, MessageIcon::None, MessageButtons::Ok);
        return;
    }
    if (services_.tools) services_.tools->Show_Tutorial_Wizard(Tutorial_Mode_Text);
}

void Companion_Menus::mnu_readme_Click() {
    const std::string path = document_path("Strovan_Readme.txt");
    // Nothing is said here for an empty path, as document_path has already told the user.
    if (!path.empty()) services_.opener.open_file(path);
}

void Companion_Menus::mnuHelpContents_Click() {
    // A missing help page says nothing, as the help file never did.
    services_.opener.open_file(Program_File("Help.htm"));
}

}  // namespace shell
