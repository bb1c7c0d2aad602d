#pragma once
// The main window's items that lead out of the simulator: the companion
// programs (Topocraft, Drillbook, the updater), the documents of the program
// folder, the maker's web pages, the tool windows and the printed picture of the
// window. Free of any GUI: the window, printer and viewers come in as services,
// so every item runs the same under tests as in the program.

#include <functional>
#include <string>

#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace shell {

// The tool windows of the simulator; the items that need one stay disabled
// until the part that builds them installs this.
class Tool_Windows {
public:
    virtual ~Tool_Windows() = default;
    virtual void Show_Available_Commands() = 0;  // modal
    virtual void Show_Telnet_Chooser() = 0;
    // The lab page browser showing page, normal state, width_twips wide when
    // above 0, else at its layout width; an empty page is the lab catalogue's
    // page (labs/ccna.htm), whatever an earlier opening showed.
    virtual void Show_Lab_Browser(const std::string& page, int width_twips) = 0;
    virtual void Show_Remote_Toolbar() = 0;
    virtual void Unload_Remote_Toolbar() = 0;
    virtual void Show_Setup_Wizard() = 0;
    virtual void Show_Tutorial_Wizard(const std::string& mode_text) = 0;
};

// What became of a printed picture.
struct Snapshot_Result {
    enum class Kind { Printed, Saved_Pdf, Invalid_Picture, Printer_Error };
    Kind kind = Kind::Printed;
    std::string pdf_path;  // Saved_Pdf: where the picture went
};

class Snapshot_Printer {
public:
    virtual ~Snapshot_Printer() = default;
    // The main window on a landscape page of the default printer, or, with no
    // printer, in a PDF file of the suite data folder.
    virtual Snapshot_Result Print_Main_Window() = 0;
};

// The user manual in a viewer of our own.
class Manual_Viewer {
public:
    virtual ~Manual_Viewer() = default;
    enum class Result { Opened, Unsupported, Failed };
    // Unsupported: a file the viewer cannot show (secured or of a kind it does
    // not read). Failed: any other load error; error_code then holds a code of
    // the open service (32 or below).
    virtual Result Open(const std::string& path, int& error_code) = 0;
};

// The maker's pages: settings [Tesselt Strovan/Web] under these keys.
inline constexpr const char* Home_Page_Key = "HomePage";
inline constexpr const char* Feedback_Page_Key = "FeedbackPage";
inline constexpr const char* Updates_Page_Key = "UpdatesPage";
inline constexpr const char* Pdf_Reader_Page_Key = "PdfReaderPage";
// The default address of each key.
std::string Default_Web_Page(const std::string& key);

struct Companion_Menu_Services {
    platform::ProcessStarter& processes;
    platform::DesktopOpener& opener;
    platform::MessageBoxService& message_boxes;
    Snapshot_Printer* printer = nullptr;
    Manual_Viewer* manual = nullptr;
    // Unknown counts as connected.
    std::function<bool()> internet_connected = nullptr;
    // One setting of [Tesselt Strovan/Web]; empty when not set.
    std::function<std::string(const std::string& key)> web_setting = nullptr;
    // The check mark of mnu_remote_control.
    std::function<bool()> remote_mark = nullptr;
    std::function<void(bool)> set_remote_mark = nullptr;
    Tool_Windows* tools = nullptr;
};

struct Companion_Menu_Context {
    std::string Program_Folder;  // with or without its final "/"
    std::string Current_Language;
    std::string Designer_Command;
    std::string Drillbook_Command;
    // The loaded topology's path, asked at the click.
    std::function<std::string()> topology_file = nullptr;
};

class Companion_Menus {
public:
    Companion_Menus(Companion_Menu_Context context, Companion_Menu_Services services);
    // The caller keeps ownership; nullptr leaves the tool window items doing nothing.
    void set_tool_windows(Tool_Windows* tools) { services_.tools = tools; }

    void mnu_Create_Topology_Click();
    void mnuPrint_Click();
    void Remote_Control_Toggle();  // both remote control items
    void mnu_check_updates_Click();
    void mnu_web_update_Click();
    void mnu_Available_commands_Click();
    void mnu_Change_Telnet_Click();
    void mnuDrillbook_Click();
    void mnu_Manual_Click();
    void AdobeError();
    void mnu_tech_support_Click();
    void mnu_tesselt_home_page_Click();
    void mnu_submit_feedback_Click();
    void mnu_setup_wizard_Click();
    void mnu_Tutorial_Wizard_Click();
    void mnu_readme_Click();
    void mnuHelpContents_Click();
    // Button 19: the remote control toolbar, shown only.
    void Show_Remote_Toolbar();

    // The address a web item opens: the setting when it is an http or https
    // address, else the default.
    std::string Web_Page(const std::string& key) const;
    std::string Program_File(const std::string& name) const;

private:
    bool japanese() const { return context_.Current_Language == "Japanese"; }
    // Starts a companion; a failure or an empty command says so with the path.
    void start_reported(const std::string& program);
    // The document's path in the program folder; empty, after saying so, when it is missing.
    std::string document_path(const std::string& name);
    // The web page question under language text title_text; true on OK.
    bool web_question(int title_text);

    Companion_Menu_Context context_;
    Companion_Menu_Services services_;
};

// The messages of the items (for tests and the screenshots).
std::string New_Gridplan_Hint();
inline constexpr const char* Tutorial_Mode_Text = "Telnet Tutorial Wizard";
inline constexpr const char* Stand_Alone_Labs_Text =
    "This tutorial is only available when the Stand Alone Labs are loaded.";
inline constexpr const char* Updater_Missing_Text = "The update application could not be found.";
inline constexpr const char* Updates_Title = "Check for Updates";

}  // namespace shell
