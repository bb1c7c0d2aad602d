#pragma once
// The GUI-free part of the simulator's main window (frmMain): it turns a
// topology file into device windows and a cable table, keeps the one-second
// clock Tick_Count, reads the hand-off files of the companion programs, and
// decides what closing the main window means. The Qt main window owns one
// Strovan_Shell, forwards its events to the methods below and implements
// Shell_View for what has to be drawn.
//
// Device windows (frmDocument) live in Strovan_State; the shell numbers them
// 1..200, routers first, then switches, then stations.
//
// Re-entrancy: a message box or a wait inside a command lets Timer1 run. A
// topology reload (load.ini) and the autosave, which would destroy the windows
// or borrow the working copy under the running command, wait for the next tick
// on which nothing is busy (Busy(): a console key being handled, or a
// Busy_Guard alive).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/cable_table.h"
#include "simulator/shell/topology_plan.h"
#include "topology/topology_file.h"

namespace shell {

class Strovan_Shell;

// The main window's size and place in twips, as the window reports them.
struct Main_Window_Geometry {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Minimised = false;
};

// What the shell asks of the windows. Every default does nothing, except the
// reload, which reloads without a window (Strovan_Shell::Headless_Reload).
class Shell_View {
public:
    virtual ~Shell_View() = default;
    // Window n was created and set up (caption, record, number): make its
    // view, show it (hidden in telnet mode), give window 1 the normal window
    // state, and arrange the device windows side by side (tile vertically).
    virtual void Device_Window_Created(int16_t n, frmDocument& window) {}
    // Every device window is about to be destroyed (a new topology load).
    virtual void Device_Windows_Unloading() {}
    // connect.txt: give device window n the focus and maximise it (nothing to
    // see in telnet mode, where the device windows are hidden).
    virtual void Bring_Device_Forward(int16_t n) {}
    // Various_Functions.Set_Window_On_Top / Set_Window_Not_On_Top of the main
    // window, without moving or resizing it.
    virtual void Set_Main_Window_On_Top(bool on_top) {}
    // frmMain.Open_Telnet_Session: starts the user's telnet program.
    virtual void Open_Telnet_Session(std::string& label) {}
    // Unloads the main window and shows it again, so that its load builds the
    // topology now in Topology_File (the load calls Load_Simulation or its
    // steps). The default does that without a window.
    virtual void Reload_Main_Window(Strovan_Shell& shell);
    // A topology handed in could not be read and the running lab stays:
    // text says which file and why (already in the log). The window shows it
    // under title and tells the telnet clients.
    virtual void Topology_Refused(const std::string& text, const std::string& title) {}
    // An autosave failed (a full disk): text says why. Said where the user
    // looks, once until an autosave succeeds again. The default writes it to
    // the terminal (stderr), as a run without a window has nothing else.
    virtual void Autosave_Failed(const std::string& text);
    // The main window's size and place; nothing when there is no window.
    virtual std::optional<Main_Window_Geometry> Current_Geometry() { return std::nullopt; }
    // Quitting: unload every window of the simulator.
    virtual void Unload_All_Windows() {}
    // A line for the user where the window shows such lines (its status bar);
    // without a window, on the terminal (stderr).
    virtual void Show_Status(const std::string& text);
};

// A file of a configuration set handed in that cannot be loaded as it is.
struct Set_Problem {
    int device = 0;     // the device whose file it is; 0 for the set file or a folder
    std::string path;   // the file or folder
    std::string reason; // "is missing", "is cut off: ..."
};

// The reasons a set is refused, one line each: a device's file named by its
// place in the folder of the set (set), with the device's name (names, in
// device order). At most twelve, then how many more.
std::string Set_Problems_Text(const std::vector<Set_Problem>& problems, const std::vector<std::string>& names,
                              const std::string& set);

// Configuration sets (.nwc with their device files). Filled in by the
// configuration-set code; the defaults do nothing.
class Configuration_Sets {
public:
    virtual ~Configuration_Sets() = default;
    // frmMain.Save_Entire_Config: writes the set of every device to path;
    // false when it could not be written whole.
    virtual bool Save_Entire_Config(const std::string& path) { return true; }
    // frmMain.Load_Multi_Device_Configs: checks, confirms and loads a set.
    virtual void Load_Multi_Device_Configs(const std::string& path) {}
    // The grading dump: every device's save form into folder as temp<n>.rtr.
    virtual void Write_Grading_Dump(const std::string& folder) {}
    // The saved configuration of every device that has one, as folder/r<n>.rtr,
    // the folder's older files replaced whole; a folder with nothing saved is
    // removed. False when it could not be written.
    virtual bool Save_Startup_Configs(const std::string& folder) { return true; }
    // Each device with a file in folder gets its text as its saved
    // configuration; the others keep theirs.
    virtual void Load_Startup_Configs(const std::string& folder) {}
    // Every device's configuration as a set holds it and its saved
    // configuration, one after the other: the same text later means the lab
    // holds no work beyond what its load gave it.
    virtual std::string Lab_Texts() { return {}; }
    // Why the last save that returned false failed; empty when not known.
    virtual std::string Last_Failure() const { return {}; }
    // What keeps a set (and the saved configurations' folder, when named) from
    // being loaded whole: a missing or unreadable set, a device file missing,
    // holding NUL bytes or cut off (its last line has no line end, or the line
    // every file of its device's type holds is not there). device_types: the
    // Device_Type of each device of the topology it is for, in device order;
    // their count is checked when the set names none. saved: the devices that
    // had a saved configuration when the set was kept, each of whose file in
    // the folder must be there; without it, every file the folder holds is a
    // device's saved configuration. Empty when all is sound.
    virtual std::vector<Set_Problem> Check_Set(const std::string& set, const std::string& startup_folder,
                                               const std::vector<std::string>& device_types,
                                               const std::optional<std::vector<int>>& saved) {
        return {};
    }
};

// Command words to the companion programs. The default sends them over the
// local channel (platform::local_channel::execute); an absent peer is skipped.
class Companion_Link {
public:
    virtual ~Companion_Link() = default;
    virtual bool Execute(const std::string& app, const std::string& topic, const std::string& command);
};

// The patch panel's reader of frame-relay clouds; the default does nothing.
class Patch_Panel_Link {
public:
    virtual ~Patch_Panel_Link() = default;
    // frmPatchPanel.load_frame_switch_config: connector k's cloud section.
    virtual void load_frame_switch_config(int16_t connector, const topology::ConnectorSection& section) {}
};

// Language texts the shell shows.
inline constexpr int Limit_Message_Text = 125;  // more than 200 devices
inline constexpr int Limit_Title_Text = 336;
inline constexpr int Quit_Question_Text = 151;
inline constexpr int Quit_Title_Text = 312;
inline constexpr int Topology_Refused_Text = 595;
inline constexpr int Topology_Refused_Title = 596;
inline constexpr int Set_Refused_Text = 620;   // a set handed in that cannot be loaded whole
inline constexpr int Set_Refused_Title = 621;

// Where the main window's place is saved (per-user settings).
inline constexpr char Settings_App[] = "Tesselt Strovan";
inline constexpr char Settings_Section[] = "Settings";

class Strovan_Shell {
public:
    explicit Strovan_Shell(Strovan_State& state);
    ~Strovan_Shell();
    Strovan_Shell(const Strovan_Shell&) = delete;
    Strovan_Shell& operator=(const Strovan_Shell&) = delete;

    Strovan_State& State() { return state_; }

    // The parts the shell calls; the caller keeps ownership, nullptr goes back
    // to the default.
    void set_view(Shell_View* view);
    void set_configuration_sets(Configuration_Sets* sets);
    void set_companions(Companion_Link* link);
    void set_patch_panel(Patch_Panel_Link* panel);
    Shell_View& view() { return *view_; }
    Configuration_Sets& configuration_sets() { return *configuration_sets_; }

    // ---- Shell globals ---------------------------------------------------------
    // (Topology_File, Devices_Loaded, Tick_Count, Telnet_Mode and Pending_Device
    // live in Strovan_State, which the consoles share.)
    int16_t Number_Of_Routers = 0;
    int16_t Number_Of_Switches = 0;
    int16_t Number_Of_PCs = 0;
    int16_t Number_Of_Devices = 0;
    int32_t Device_Windows_Created = 0;  // never above 200
    Device_Names_Table Device_Names;
    Cable_Table_Type Cable_Table;
    int16_t Cable_Count = 0;
    int16_t Autosave_Seconds = 0;  // 0: no autosave
    std::string Lab_Config_Set;    // set loaded by every main window load while not empty
    // Saved configurations handed in with the set (a resumed stop): after the
    // set, each device with a file here gets it as its saved configuration.
    std::string Lab_Startup_Folder;
    std::string Last_Chosen_File;
    int16_t Reloading_Topology = 0;  // flag
    int16_t Quit_Confirmed = 0;      // flag
    std::string Message_Text;
    std::string Message_Title;

    // ---- Topology loading ------------------------------------------------------
    // The simulation part of the main window load, in its order: Tick_Count := 0,
    // load_topology, read_connector_ini_info and Normalize_Cable_Ends on
    // Topology_File, Reloading_Topology := 0, Load_Lab_Configuration_Set. The
    // window's own steps (captions, toolbar, per-device network set-up, telnet
    // listener) go around these; a main window that needs them in between calls
    // the steps one by one instead.
    void Load_Simulation();

    // frmMain.load_topology: reads the counts, drops the windows of an earlier
    // load and creates every device window (routers, switches, stations; at most
    // 200, with the limit message). Values the simulator cannot use are written
    // to Strovan.log; what can be opened is opened.
    void load_topology(const std::string& path);
    // Before a reload replaces the running lab: reads the file once (the load
    // then uses what was read) and, when it holds no topology
    // (topology_refusal), keeps the lab, writes the reason to the log and tells
    // the view (language texts 595 and 596). An empty path names no file and
    // is taken. True when the reload may go on.
    bool Accept_Topology(const std::string& path);
    // frmMain.read_connector_ini_info: fills Cable_Table and Cable_Count (at most
    // 400) from the topology's connectors; emptied first.
    void read_connector_ini_info(const std::string& path);
    // Main window load, step 18: both ends of every cable to "Router" + number.
    void Normalize_Cable_Ends();
    // frmMain.routergotfocus: the working copy's device number := routernum.
    void routergotfocus(int16_t& routernum);
    // frmMain.Add_Blank_Router_Window: one more window captioned "Router " + n,
    // with a fresh record and nothing else set; nullptr past the limit of 200
    // (after the limit message).
    frmDocument* Add_Blank_Router_Window();
    // Main window load, step 24.1: Autosave_Seconds from the setting savetimer
    // (tesselttest / Strovan); empty gives 0, a value that is no 16-bit number
    // leaves it as it was.
    void Read_Autosave_Setting();

    // The window of device n, nullptr when n is outside 1..200 or has none.
    frmDocument* Device_Window(int n);
    // The plan of the topology last loaded.
    const Topology_Plan& Loaded_Plan() const { return plan_; }

    // ---- Main timer ------------------------------------------------------------------
    // Timer1, 1000 ms, runs Timer1_Timer; started once by the main window.
    void Start_Timer1();
    void Stop_Timer1();
    // One tick: Tick_Count advances (32767 is followed by 2); the autosave when
    // due; connect.txt brings a device forward; load.ini reloads. Each file is
    // deleted once acted on. A reload waits while Busy().
    void Timer1_Timer();

    // ---- The kept lab -----------------------------------------------------------------
    // What a stop, or a hand-off that replaces the running lab, keeps: a
    // folder of its own under kept_folder() holding a copy of the topology,
    // the set of every device, the devices' saved configurations ("startup")
    // and the note that hands them in again (resume.ini, as load.ini is
    // written). The folder is filled under another name and renamed once
    // whole; only then does resume_file_path() name it, replaced by rename.
    // Nothing else writes there, and an earlier kept lab stays beside it.
    enum class Keep_Outcome {
        Kept,          // folder holds the lab, and resume_file_path() names it
        Unchanged,     // nothing typed since the load: the kept lab (folder) stays
        Nothing_Runs,  // no device
        Failed,        // failure says why; the kept lab before stays
    };
    struct Kept_Lab {
        Keep_Outcome outcome = Keep_Outcome::Nothing_Runs;
        std::filesystem::path folder;
        std::string failure;
        bool logged = false;  // the failure is in Strovan.log
    };
    // even_unchanged: keep the lab even when nothing changed since its load,
    // as long as no kept lab exists yet (a stop); a hand-off keeps only work.
    // The oldest kept labs beyond ten then go, but never one that resume.ini,
    // the running lab or a path in handed_in (a hand-off about to be loaded)
    // names.
    Kept_Lab Keep_Running_Lab(bool even_unchanged, const std::vector<std::string>& handed_in = {});
    // A stop from outside (Ctrl-C, SIGTERM): Keep_Running_Lab(true).
    Kept_Lab Save_At_Stop() { return Keep_Running_Lab(true); }
    // The end of a load: what the devices hold now is what the lab was given.
    void Mark_Lab_Loaded();
    // A topology chosen by hand (File > Load Gridplan, the remote toolbar) in
    // place of the running lab: the file is read first; the running lab is then
    // kept as a stop keeps it, and the view's status line says where once the
    // new lab runs. A file that holds no topology, or a lab whose work cannot be
    // kept, leaves the running lab, and the view shows why. True when loaded.
    bool Load_Topology_By_Hand(const std::string& path);
    // Once a new lab runs in place of one kept (or left unchanged) by
    // Keep_Running_Lab: the view's status line says where that lab is.
    void Tell_Where_Kept(const Kept_Lab& kept);

    // Marks the shell busy for its lifetime (a wait, a load): no reload and no
    // autosave run meanwhile.
    class Busy_Guard {
    public:
        explicit Busy_Guard(Strovan_Shell& shell) : shell_(shell) { ++shell_.busy_depth_; }
        ~Busy_Guard() { --shell_.busy_depth_; }
        Busy_Guard(const Busy_Guard&) = delete;
        Busy_Guard& operator=(const Busy_Guard&) = delete;

    private:
        Strovan_Shell& shell_;
    };
    bool Busy() const;

    // The reload of Shell_View's default: the unload events, then Load_Simulation.
    void Headless_Reload();

    // ---- Closing the main window ----------------------------------------------------
    // frmMain.MDIForm_QueryUnload: on a reload only MDIForm_Unload; otherwise the
    // quit question (unless Quit_Confirmed; No sets Cancel := -1), "qexit" to
    // Drillbook then Topocraft, Quit_Confirmed := -1, every window unloaded.
    // Quitting ends the lab as a stop does: once confirmed, the lab is kept
    // first and a box says where (a lab that cannot be kept asks again).
    void MDIForm_QueryUnload(int16_t& Cancel, int16_t UnloadMode = 0);
    // frmMain.MDIForm_Unload: saves MainLeft, MainTop, MainWidth, MainHeight
    // unless minimised (or without geometry); on a reload nothing more, otherwise
    // Timer1 stops and every window is unloaded.
    void MDIForm_Unload(int16_t& Cancel, const std::optional<Main_Window_Geometry>& geometry);
    void MDIForm_Unload(int16_t& Cancel) { MDIForm_Unload(Cancel, view_->Current_Geometry()); }

    // ---- Grading ----------------------------------------------------------------------
    // A command word from a companion on the main window's channel: "qdump", in
    // any letter case, writes the grading dump into Completed_labs of the suite
    // data folder and then sends "qtmpdone" to Drillbook's grader (an absent
    // grader is passed over). Any other word does nothing.
    void MDIForm_LinkExecute(const std::string& command);

private:
    std::optional<int16_t> next_window_number();
    void create_new_router(const Device_Plan& plan);
    void Create_New_Switch(const std::vector<Device_Plan>& plans);
    void create_new_pc(const std::vector<Device_Plan>& plans);
    void drop_device_windows();
    void write_autosave();
    std::optional<std::filesystem::path> write_day_set();
    void read_connect_handoff();
    void read_load_handoff();
    // A hand-off that is not loaded: one log line under label, and the view
    // shows language text `text` with the path and why, under `title`.
    void refuse_handoff(const std::string& path, const std::string& why, int text, int title,
                        const std::string& label = "Timer1");
    Kept_Lab keep_into(const std::filesystem::path& final_folder, const std::vector<std::string>& handed_in);
    // The quit's keep: false when the user, told that the lab cannot be kept,
    // chose to stay.
    bool keep_lab_before_quitting();

    Strovan_State& state_;
    Shell_View* view_;
    Configuration_Sets* configuration_sets_;
    Companion_Link* companions_;
    Patch_Panel_Link* patch_panel_;

    topology::TopologyFile topology_;  // the file last loaded, read once
    std::optional<std::pair<std::string, topology::TopologyFile>> accepted_;  // read by Accept_Topology
    std::string topology_path_;
    std::optional<std::string> topology_bytes_;  // the file as it was loaded, for the kept lab
    Topology_Plan plan_;
    std::optional<std::string> loaded_texts_;     // Lab_Texts() at the end of the last load

    int timer1_ = 0;
    bool in_timer1_ = false;
    bool autosave_due_ = false;
    std::filesystem::path autosave_day_written_;  // the day folder this run's autosave writes
    std::string autosave_failure_;                // why the last autosave failed
    bool autosave_failing_ = false;               // told, and none succeeded since
    int busy_depth_ = 0;
};

// Save_At_Stop, and what the user is told of it (for a terminal): where the
// devices are kept and the one step that starts again from them.
std::string Save_At_Stop_Report(Strovan_Shell& shell);
// What the user is told of a lab kept (or not) as a stop keeps it.
std::string Kept_Lab_Report(const Strovan_Shell::Kept_Lab& kept);

// <suite data folder>/kept: the kept labs, one folder each, and resume.ini.
std::filesystem::path kept_folder();
// The folder of the lab resume_file_path() names, when its set is there.
std::optional<std::filesystem::path> current_kept_lab();
// For a start that nothing is handed to (no load.ini): the kept lab that
// exists and the step that brings it back; empty when there is none.
std::string Kept_Lab_Notice();

// The text of a single-precision window coordinate as the settings keep it:
// "50", "8150", "1234.5".
std::string single_text(double value);

}  // namespace shell
