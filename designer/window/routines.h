#pragma once
// Routines of the main window that other parts of the designer build. Each part
// installs one interface; until it is installed the menu entries that need it
// stay disabled and the start-up skips it. The window hooks are the main
// window's own services unless a test installs others.

#include <functional>
#include <string>

namespace designer {

class frmMain;

// Topology files: open, save, print, the hand-off to the simulator and the
// start-up read of a topology named on the command line.
class Topology_Routines {
public:
    virtual ~Topology_Routines() = default;
    virtual void Open_Top(std::string& path) = 0;
    // True when the design was written; false after a cancel or a failed write.
    virtual bool Save_Topology(int ask_name, std::string& file_name, int write_new) = 0;
    // 3 when there is nothing to print.
    virtual int Print_Topology() = 0;
    virtual void Load_Into_Strovan() = 0;
    // False when the user declined to convert an old-form file.
    virtual bool Convert_Old_Design() = 0;
    // The readers in their order: colours, routers, switches, PCs, links, background.
    virtual void Read_Startup_Topology() = 0;
};

// The device wizard, the legend and the About box.
class Dialog_Routines {
public:
    virtual ~Dialog_Routines() = default;
    virtual void Show_Device_Wizard() = 0;
    virtual void Show_Legend() = 0;
    virtual void Show_About() = 0;
};

// The connection wizard and the cloud's DLCI dialog.
class Connection_Routines {
public:
    virtual ~Connection_Routines() = default;
    virtual void Show_Connection_Wizard() = 0;
    virtual void Show_FrameRelay_Params() = 0;
    // The frame-relay connection dialog for a new cloud, modal; it takes over
    // Preselected_Interface when one is set.
    virtual void Show_Frame_Relay_Connect() {}
};

// Main-window services; each does nothing here. Every main window has its own
// (main_services.h) unless others are installed.
class Window_Hooks {
public:
    virtual ~Window_Hooks() = default;
    virtual void Apply_Program_Mode(const std::string& /*word*/) {}
    virtual void Update_MRU_List(std::string& /*path*/) {}
    virtual void Reset_Background() {}
    // Opens a document with the desktop's program for its type, maximised.
    virtual void Shell_Open_Document(const std::string& /*path*/) {}
    // Empties the lists of the device information dialog.
    virtual void Clear_Device_Stats_Lists() {}
};

// The dialog and connection routines likewise come from separate parts; an
// entry whose part is missing does nothing.
class Dialog_Routine_Parts : public Dialog_Routines {
public:
    Dialog_Routines* Wizard = nullptr;  // Show_Device_Wizard
    Dialog_Routines* Help = nullptr;    // Show_Legend, Show_About
    void Show_Device_Wizard() override {
        if (Wizard) Wizard->Show_Device_Wizard();
    }
    void Show_Legend() override {
        if (Help) Help->Show_Legend();
    }
    void Show_About() override {
        if (Help) Help->Show_About();
    }
};

class Connection_Routine_Parts : public Connection_Routines {
public:
    Connection_Routines* Wizard = nullptr;       // Show_Connection_Wizard
    Connection_Routines* Frame_Relay = nullptr;  // Show_FrameRelay_Params, Show_Frame_Relay_Connect
    void Show_Connection_Wizard() override {
        if (Wizard) Wizard->Show_Connection_Wizard();
    }
    void Show_FrameRelay_Params() override {
        if (Frame_Relay) Frame_Relay->Show_FrameRelay_Params();
    }
    void Show_Frame_Relay_Connect() override {
        if (Frame_Relay) Frame_Relay->Show_Frame_Relay_Connect();
    }
};

// The windows of the hidden Tools > Options and Help > Preferences entries.
class Settings_Routines {
public:
    virtual ~Settings_Routines() = default;
    virtual void Show_Options() = 0;
    virtual void Show_File_Association() = 0;
};

struct Installed_Routines {
    Topology_Routines* Topology = nullptr;
    Dialog_Routines* Dialogs = nullptr;
    Connection_Routines* Connections = nullptr;
    Window_Hooks* Hooks = nullptr;  // none: the window's own services
    Settings_Routines* Settings = nullptr;
};

// One designer of each kind: a normal designer brings an earlier normal one of the
// same caption forward and ends; a viewer replaces an earlier viewer. The two kinds
// never meet, and normal designers of different captions (editions) run side by side.
class Designer_Instance {
public:
    virtual ~Designer_Instance() = default;
    // A normal designer with this window caption. False when another of that caption
    // runs; it has been asked to come forward.
    virtual bool claim_editor(const std::string& caption) = 0;
    // A viewer: an earlier viewer is told "qexit" and its place taken. True when
    // there was one. Every command word that reaches this viewer goes to on_command.
    virtual bool claim_viewer(std::function<void(const std::string&)> on_command) = 0;
};

}  // namespace designer
