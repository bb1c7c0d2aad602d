#pragma once
// The user's telnet program: Various_Functions.Find_Telnet_Program and the
// telnet program chooser frmChangeTelnet without a window.
//
// Telnet_Command is a program and its arguments as one line, the letters
// "IP" standing for the simulator's address; the setting telnethome
// ([tesselt/Settings]) keeps it between runs.

#include <functional>
#include <string>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace shell {

inline constexpr char Telnet_Home_App[] = "tesselt";
inline constexpr char Telnet_Home_Section[] = "Settings";
inline constexpr char Telnet_Home_Key[] = "telnethome";

// Language texts.
inline constexpr int No_Telnet_At_Load_Text = 567;
inline constexpr int No_Telnet_At_Load_Title = 568;
inline constexpr int No_Terminal_At_Load_Text = 597;
inline constexpr int No_Terminal_At_Load_Title = 598;
inline constexpr int No_Default_Telnet_Text = 564;
inline constexpr int No_Default_Telnet_Title = 565;
inline constexpr int Chooser_Caption_Text = 472;

// The program found in a PATH list (":"-separated), empty when none: an
// executable regular file of that name in the first folder that has one.
std::string find_on_path(const std::string& name, const std::string& path_list);

// What the system's own telnet program needs, each empty when missing: the
// first of x-terminal-emulator and xterm on the PATH, and telnet on the PATH.
// path_list empty: the environment's PATH.
struct Default_Telnet_Parts {
    std::string terminal;
    std::string telnet;
};
Default_Telnet_Parts Find_Default_Telnet_Parts(const std::string& path_list = {});

// The system's own telnet program, "<terminal> -e <telnet>"; empty when
// either part is missing.
std::string Default_Telnet_Command(const std::string& path_list = {});

// Various_Functions.Find_Telnet_Program: telnethome when not empty; else the
// default command, then also saved as telnethome; none: empty and, when the
// user can be told (not in a run without a display), a message that says what
// is missing: text 567 titled 568 (no telnet program), or text 597 and the
// telnet program's path titled 598 (no terminal to run it in).
void Find_Telnet_Program(std::string& Telnet_Command, platform::MessageBoxService& message_boxes,
                         const std::string& path_list = {}, bool tell_user = true);

// The search of every main window load in the telnet interface, a topology
// reload's too (the window interface needs no telnet program and searches
// none): it runs each time, so a program installed meanwhile is found, but what
// is missing is said only once a run (missing_told remembers it), not again at
// every lab loaded. Choosing the telnet interface searches again and says it anew.
void Find_Telnet_Program_At_Load(std::string& Telnet_Command, bool& missing_told,
                                 platform::MessageBoxService& message_boxes, bool has_user,
                                 const std::string& path_list = {});

// frmChangeTelnet without its window.
class frmChangeTelnet {
public:
    struct Services {
        platform::MessageBoxService& message_boxes;
        platform::FileDialogService& file_dialogs;
        // The port the telnet access server listens on (0 when it does not).
        std::function<int()> listening_port = nullptr;
        std::string path_list = {};  // empty: the environment's PATH
    };

    frmChangeTelnet(std::string& telnet_command, Services services);

    // Label4 := Telnet_Command.
    void Form_Load();
    void CheckBox1_Click() { TextBox1_Enabled = true; }
    void CommandButton1_Click() { Closed = true; }  // cancel
    void CommandButton2_Click();                     // apply
    void CommandButton3_Click();                     // use default
    void CommandButton4_Click();                     // browse

    std::string Label4;
    std::string TextBox1;
    bool TextBox1_Enabled = false;
    bool CheckBox1 = false;
    bool Closed = false;

private:
    void save(const std::string& command);

    std::string& telnet_command_;
    Services services_;
};

}  // namespace shell
