#pragma once
// The Classroom Control Panel (frmcorpsplash's panel) without its window: the
// instructor's options of the telnet access server, the autosave interval,
// the list of bound telnet sessions and closing one of them. The dialog in
// simulator/ui shows these fields as its controls and calls the handlers.
//
// Nothing is kept between openings: Form_Load reads the settings and the
// session table anew, and Exit writes the settings back.

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/console/strovan_state.h"

class Telnet_Access_Server;

class Classroom_Panel {
public:
    // The shell's autosave interval in seconds (0 = off) is read at opening
    // and set by Exit.
    Classroom_Panel(Strovan_State& state, Telnet_Access_Server& server, int16_t& Autosave_Seconds);

    // ---- Controls -------------------------------------------------------------------
    std::string txt_port_num = "23";
    bool checkone_student = false;
    bool check_Save_configs = false;
    std::string txt_timer_configs = "30";
    bool check_Choose_Topo = false;
    bool check_Choose_Topo_Enabled = false;
    // Listen on every network interface (classroom use) instead of this
    // machine only: the setting ListenAll.
    bool check_listen_all = false;
    // The rows of ListBox1 and the selected row (-1 = none).
    std::vector<std::string> ListBox1;
    int ListIndex = -1;

    // ---- Events ---------------------------------------------------------------------
    // Fills the controls from the settings and the session table.
    void Form_Load();
    // Kill Session: asks, then closes the session of the selected row.
    void CommandButton1_Click();
    // Exit: writes the settings. False when the minutes box holds no number
    // of minutes from 0 to 546 (after a message): nothing is written and the
    // panel stays open. True: the panel closes.
    bool Command5_Click();
    // frmcorpsplash.Setup_Telnet: the local keyboard's slot and the listener.
    void Setup_Telnet();

    // One row of the session list for slot i.
    static std::string Session_Row(int i, const Telnet_Session& session);
    // Rows for the bound sessions, in slot order.
    void Fill_Session_List();

private:
    Strovan_State& state_;
    Telnet_Access_Server& server_;
    int16_t& autosave_seconds_;
};

// Texts of the panel's messages.
inline constexpr char Kill_No_Selection_Text[] = "Please select a session number to close";
inline constexpr char Kill_Confirm_Text[] = "Ok to close Session #";
inline constexpr char Kill_Confirm_Title[] = "Close Student Session";
inline constexpr char Minutes_Refused_Text[] = "Please enter the minutes between saves as a number from 0 to 546.";
inline constexpr char Minutes_Refused_Title[] = "Classroom Control Panel";
