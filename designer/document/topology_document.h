#pragma once
// The designer's topology files as the main window's Topology_Routines: Save and
// Save As with their name loop, Open with the progress window, the old-form
// upgrade, the readers (routers, switches, PCs, links, background) with their
// repairs written back into the opened file, printing, and handing the design
// to a running simulator through load.ini in the suite data folder.
//
// The file is read once per open; a repair rewrites only the keys it repairs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "designer/document/print_page.h"
#include "designer/window/routines.h"
#include "topology/ini_document.h"
#include "topology/value_forms.h"

namespace platform {
class MessageBoxService;
class FileDialogService;
class ProcessStarter;
class WallClock;
}  // namespace platform

namespace designer {

class frmMain;
class Canvas_Controller;
class Links;
class Wait_Progress;

// The hand-off's wait for the simulator: a clock that never runs backwards.
class Handoff_Clock {
public:
    virtual ~Handoff_Clock() = default;
    virtual int64_t now_ms() = 0;
    virtual void sleep_ms(int ms) = 0;
};
class Steady_Handoff_Clock : public Handoff_Clock {
public:
    int64_t now_ms() override;
    void sleep_ms(int ms) override;
};

struct Document_Services {
    platform::MessageBoxService& Boxes;
    platform::FileDialogService& Dialogs;
    platform::ProcessStarter& Processes;
    const platform::WallClock& Clock;
    Handoff_Clock& Wait_Clock;
    std::filesystem::path Program_Folder;  // the shipped topologies and the simulator
    std::filesystem::path Data_Folder;     // saved designs, the hand-off
    Printer_Service* Printer = nullptr;    // none: every print is cancelled
    std::function<void()> Beep = nullptr;
    std::function<std::string()> Short_Date = nullptr;  // the print title's date
    // A picture's width and height in twips; nothing when it cannot be loaded. None: size unknown.
    std::function<std::optional<std::pair<float, float>>(const std::string&)> Picture_Size = nullptr;
};

// A reader's failure as the error log records it: each number goes with its own description.
struct Load_Error {
    int number;
    const char* description;
};
namespace load_errors {
inline constexpr Load_Error invalid_argument{5, "Invalid procedure call or argument"};
inline constexpr Load_Error overflow{6, "Overflow"};
inline constexpr Load_Error subscript_out_of_range{9, "Subscript out of range"};
inline constexpr Load_Error type_mismatch{13, "Type mismatch"};
inline constexpr Load_Error invalid_file_format{321, "Invalid file format"};
}  // namespace load_errors

// Why a file cannot be opened as a topology (empty, binary, no [General] section),
// in words for the user; empty when it can.
std::string Unreadable_Topology_Reason(const std::string& path);

// Opening another file over a design: save it first? (question and title).
inline constexpr int Open_Save_Question_Text = 281;
inline constexpr int Open_Save_Title_Text = 282;

inline constexpr char Simulator_Program[] = "strovan";
inline constexpr char Load_Ini_Name[] = "load.ini";
// A background picture larger than this is not loaded.
inline constexpr std::uintmax_t Max_Background_Bytes = 32u * 1024u * 1024u;

class Topology_Document : public Topology_Routines {
public:
    Topology_Document(frmMain& main, Canvas_Controller& canvas, Links& links, Document_Services services);
    ~Topology_Document() override;

    // ---- Topology_Routines
    void Open_Top(std::string& path) override;
    bool Save_Topology(int ask_name, std::string& file_name, int write_new) override;
    int Print_Topology() override;
    void Load_Into_Strovan() override;
    bool Convert_Old_Design() override;
    void Read_Startup_Topology() override;

    // ---- dialogs and hand-off parts
    void Open_Topology_Dialog();
    std::string Make_Temp_Topology_Name() const;
    // Top= path into [General] of load.ini; other keys stay. False when it cannot be written.
    bool Write_Load_Ini(const std::string& topology_path);
    bool Load_Ini_Pending() const;
    std::filesystem::path load_ini_path() const;

    // ---- the readers over the file named by Topology_File_Name (read once by Open_Top)
    void Obtain_Color_Scheme_From_Top();
    bool Obtain_Router_Info();
    bool Obtain_Switch_Info();
    bool Obtain_PC_Info();
    bool Obtain_Connector_Info();
    void Obtain_Background_Info();

    // The progress window of the last open, for tests.
    int Last_Bar_Value = 0, Last_Bar_Maximum = 0;
    std::vector<std::string> Last_Status_Texts;
    // The last page printed, for tests.
    Printer_Page Last_Page;
    std::vector<Print_Op> Last_Operations;

private:
    // Writes the design as a topology file; says so when it cannot. The current
    // file name is left to the caller.
    bool write_design_file(const std::string& path);
    void read_file();
    std::string value(const std::string& section, const std::string& key) const;
    bool fail(const char* location, const std::string& message, Load_Error error, const std::string& detail = "");
    // Where in the file: "[Router2] xpos (line 14)", the section's line without a key.
    std::string where(const std::string& section, const std::string& key) const;
    // Something of the file that was read otherwise than written, or not at all,
    // while the rest loads: logged, and named in one message after the readers.
    void note_problem(const char* location, Load_Error error, const std::string& section, const std::string& key,
                      const std::string& why);
    void show_load_notes();
    // A device section the file lacks although its count names it: the simulator
    // builds that device with its defaults, and so does the designer, at a free
    // place of its own.
    bool stand_in(const char* location, const std::string& section, const char* count_key, int count);
    std::pair<int16_t, int16_t> stand_in_position() const;
    // Which of a device's two position keys could not be read, and why.
    std::string position_problem(const std::string& section, const topology::Parsed<int16_t>& x,
                                 const topology::Parsed<int16_t>& y) const;
    // Says that a file cannot be opened as a topology; false when it can.
    bool refuse_unreadable(const std::string& path);
    void note_position(int16_t left, int16_t top);
    // A count of [General], or the reader's failure path.
    bool read_count(const char* key, int16_t& count, const char* location, const char* message);
    // Device n of a kind takes the next canvas entry, or the reader's failure path when none is left.
    bool next_device(int n, const char* location, const char* message);
    // A repaired device: the old name and, for connector ends, how many ends to look at.
    void repair(const std::string& section, const char* name_key, const std::string& old_name,
                const std::string& new_name, std::string& display_name, int ends);
    void apply_connector_renames();
    void clear_for_open(Wait_Progress& wait);

    frmMain& main_;
    Canvas_Controller& canvas_;
    Links& links_;
    Document_Services services_;
    topology::IniDocument file_;
    // Lower-cased old name -> new host name, and how many ends of a connector it may rename.
    struct Rename {
        std::string new_name;
        int ends = 8;
    };
    std::map<std::string, Rename> renames_;
    std::vector<std::string> load_notes_;
};

}  // namespace designer
