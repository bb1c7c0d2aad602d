#pragma once
// The pages shown inside the simulator (the lab page browser and the two
// telnet wizards) and the two wizards without their windows: the telnet setup
// wizard frmsetupwiz and the tutorial wizard frmtutorialwizard.
//
// A page pane never runs what a page names: every navigation first passes the
// window's own link test; then a page of the program folder's labs/ opens in
// the pane, an http or https address goes to the desktop opener, and anything
// else is ignored.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/timer_service.h"

class Strovan_State;

namespace shell {

class Strovan_Shell;
class Manual_Viewer;

// ---- Pages -------------------------------------------------------------------------------

enum class Page_Link { Lab_Page, Web, Ignored };
// What a navigation to address leads to; a lab page's path goes to *page.
Page_Link classify_page_link(const std::filesystem::path& program_folder, const std::string& address,
                             std::string* page = nullptr);
// The program folder's labs/<name>.
std::string Lab_Page(const std::filesystem::path& program_folder, const std::string& name);
// Opens what a link leads to: a lab page becomes *current; a web address goes
// to the opener. False when it was ignored.
bool follow_page_link(const std::filesystem::path& program_folder, const std::string& address, std::string& current,
                      platform::DesktopOpener& opener);

// Language texts of the wizards.
inline constexpr int Document_Missing_Text = 130;
inline constexpr int File_Missing_Title = 340;
inline constexpr int Wizard_Next_Text = 494;
inline constexpr int Wizard_Finish_Text = 499;
inline constexpr int Setup_Caption_Text = 492;
inline constexpr int Tutorial_Caption_Text = 502;
inline constexpr int Program_Not_Started_Text = 590;
inline constexpr int Program_Not_Started_Title = 591;

// Settings of the wizards, [tesselt/Settings].
inline constexpr char Setup_Wizard_Key[] = "setupwiz";
inline constexpr char Tutorial_Wizard_Key[] = "tutorialwiz";

// ---- Sessions of the telnet access server -----------------------------------------------------

// What the wizards do with telnet sessions; the main window's telnet part
// implements it over its server.
class Wizard_Telnet {
public:
    virtual ~Wizard_Telnet() = default;
    // Starts the user's telnet program against the simulator.
    virtual void Open_Telnet_Session(std::string& label) = 0;
    // Closes the session of one slot.
    virtual void Close_Session(int16_t slot) = 0;
    // Switches to the window-in-window interface (nothing when it is active).
    virtual void Standard_Interface() = 0;
};

// The open sessions of the state at one moment, to tell the sessions that
// come later from those of other users.
std::set<int16_t> open_session_slots(const Strovan_State& state);

// ---- Telnet setup wizard --------------------------------------------------------------------

class frmsetupwiz {
public:
    struct Services {
        Strovan_State& state;
        Wizard_Telnet& telnet;
        platform::MessageBoxService& message_boxes;
        platform::DesktopOpener& opener;
        // The tutorial wizard, shown without a mode text.
        std::function<void()> show_tutorial = nullptr;
    };
    enum class Answer { None, Yes, No };

    frmsetupwiz(Services services, std::filesystem::path program_folder);
    ~frmsetupwiz();

    // Page 1, captions, the check box from setupwiz.
    void Form_Load();
    void CommandButton1_Click();  // next
    void CommandButton2_Click();  // close, or try again
    void OptionButton1_Click();
    void OptionButton2_Click();
    // The close box; also called by every other way the wizard ends.
    void Form_Unload();
    // A navigation of the pane: the CLASSICVIEW test, then the page link.
    void Navigate(const std::string& address);

    int Page() const;  // 1..4 by the current address, 0 for another page

    std::string Current_Address;
    std::string Next_Caption, Close_Caption;
    bool CheckBox1 = true;
    Answer Chosen = Answer::None;
    bool Answers_Visible = false;
    int Browser_Height_Twips = 4935;
    bool Closed = false;
    // Sessions opened by the test connections (closed again by the answer).
    std::vector<int16_t> Test_Sessions() const;

private:
    void show_page(int n);
    void start_test();
    void close_tests();
    void save_setting();

    Services services_;
    std::filesystem::path program_folder_;
    std::set<int16_t> before_test_;
    bool testing_ = false;
};

// ---- Tutorial wizard ----------------------------------------------------------------------------

// The window of the tutorial wizard, as the model drives it.
class Tutorial_View {
public:
    virtual ~Tutorial_View() = default;
    virtual void Refresh() = 0;  // page, captions and buttons as the model has them
    virtual void Set_On_Top(bool on_top) = 0;
    virtual void Take_Focus() = 0;
};

// One per run: the mode text, the tick counter and the demonstration flag
// outlive the window.
class frmtutorialwizard {
public:
    struct Services {
        Strovan_Shell& shell;
        Wizard_Telnet& telnet;
        platform::MessageBoxService& message_boxes;
        platform::ProcessStarter& processes;
        platform::DesktopOpener& opener;
        platform::TimerService& timers;
        Manual_Viewer* manual = nullptr;
    };

    frmtutorialwizard(Services services, std::filesystem::path program_folder, std::string designer_command,
                      std::string drillbook_command);
    ~frmtutorialwizard();

    void set_menu_mode(const std::string& mode) { Mode_Text = mode; }

    // The window opens (view may be null: the model alone) and closes.
    void Form_Load(Tutorial_View* view, const std::string& brand_code = {}, const std::string& brand_caption = {});
    void Form_Unload();  // the close box, and every other end of the window
    bool Window_Open() const { return window_open_; }

    void CommandButton1_Click();  // next / finish
    void CommandButton2_Click();  // close
    void checkontop_Click(bool ticked);
    void Navigate(const std::string& address);

    // Returns once the tick counter has moved on, letting other events run;
    // at once when the window has closed.
    void wait();
    void Timer1_Timer();

    int Page() const;  // 1..7 by the current address, 0 for another page

    // State of the run.
    std::string Mode_Text;
    int32_t Tick_Counter = 0;
    bool Demonstration_Running = false;

    // State of the window.
    std::string Current_Address;
    std::string Caption, Heading, Next_Caption;
    bool Next_Enabled = true;
    bool CheckBox1 = true;
    // The sessions the demonstration's clients got, by device (1, 2); 0 none.
    int16_t Demo_Session[3] = {0, 0, 0};

private:
    void show_page(int n);
    void run_demonstration();
    // False when the demonstration ended (connection closed or window gone).
    bool type_phase(int device, const std::string& text);
    int16_t demo_session(int device);
    void end_demonstration();
    void save_setting();
    void refresh();
    void open_document(const std::string& name, bool report_missing, bool& opened);

    Services services_;
    std::filesystem::path program_folder_;
    std::string designer_command_;
    std::string drillbook_command_;
    Tutorial_View* view_ = nullptr;
    bool window_open_ = false;
    int timer_ = 0;
    std::set<int16_t> before_demo_;
};

// The demonstration's typing, by phase (1..4).
std::string Demonstration_Text(int phase);

}  // namespace shell
