#pragma once
// Configuration sets: a small ".nwc" file with the device counts of the
// topology and, beside it, one device file per device ("lab.nwc" with
// "lab1.rtr", "lab2.rtr", ...), numbered in device window order.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "platform/descriptor_shortage.h"
#include "platform/file_set_swap.h"
#include "simulator/shell/strovan_shell.h"

namespace config_sets {

// The ".nwc" text for these counts.
std::string Set_Header(int routers, int switches, int stations);

// The path of device file n of a set: beside the set, its name without the
// extension, n and ".rtr".
std::string Device_File_Path(std::string_view set_path, int n);

// The device files of an older set at this path that a set of `devices`
// devices no longer has (its header names more devices): bare file names.
std::vector<std::string> Retired_Device_Files(const std::string& set_path, int devices);

// Why a file handed in as a device's configuration cannot be one at all: it
// is empty, or holds NUL bytes or control characters no text holds (a binary
// file). Empty when it can be replayed. A start set is the teacher's text:
// whatever the console takes typed line by line loads, a hostname line or
// not, abbreviated, after a UTF-8 byte-order mark, its last line without a
// line end.
std::string Device_File_Damage(const std::string& bytes);

// The same for a file this suite wrote itself (a kept lab's or an autosave's
// device file, a kept lab's saved configuration), of a device of this type
// (its Device_Type): it is whole only with the lines the suite writes last.
// The text of a router, a 2950 or a 3550 closes with "end", a 1900's with
// "End" (a router's saved configuration taken from a 1900 by tftp too; the
// check takes either), a 5000's and a station's with no line of their own;
// every text ends with a line end, and the suite writes one more after it,
// so that every such file ends in an empty line. A file cut at any line end
// before that lost what came after. Nothing more is asked of a file of a
// device the topology does not have (empty type).
std::string Written_File_Damage(const std::string& bytes, std::string_view device_type);

// True when the set at this path is one the suite wrote: a kept lab's (its
// folder holds the kept lab's own note, wherever the folder now is) or an
// autosave's (under the suite data folder's autosave/).
bool Written_By_Suite(const std::string& set_path);

class Configuration_Set_Files : public shell::Configuration_Sets {
public:
    explicit Configuration_Set_Files(shell::Strovan_Shell& shell) : shell_(shell) {}
    // Builds every device's text first and then writes the set file and its
    // device files as a whole (platform::Swap_File_Set; device files of the
    // older set that the new one has no device for go with it); false (with
    // one log line) when any file failed, and then the set that was there is
    // untouched and nothing of the attempt is left, except when an old file
    // could not be put back: the log line then says that the new set waits
    // for the next start.
    bool Write_Set(const std::string& path);
    // Reads and checks the set, asks for confirmation and merges each device
    // file into its device. False when it was not loaded (missing or
    // unreadable set, Cancel).
    bool Read_Set(const std::string& path);

    bool Save_Entire_Config(const std::string& path) override { return Write_Set(path); }
    void Load_Multi_Device_Configs(const std::string& path) override { Read_Set(path); }
    // Each device's save form and one CR LF as folder/temp<n>.rtr (the folder
    // made when missing). A file that fails is removed, so that no stale text
    // is graded, and logged; the others are still written.
    void Write_Grading_Dump(const std::string& folder) override;
    // Device n's saved configuration and one CR LF as folder/r<n>.rtr, the
    // group swapped in whole as a set is (files of devices that no longer
    // have one go with the old group).
    bool Save_Startup_Configs(const std::string& folder) override;
    void Load_Startup_Configs(const std::string& folder) override;
    std::string Lab_Texts() override;
    std::string Last_Failure() const override { return last_failure_; }
    std::vector<shell::Set_Problem> Check_Set(const std::string& set, const std::string& startup_folder,
                                              const std::vector<std::string>& device_types,
                                              const std::optional<std::vector<int>>& saved) override;

    // The files Check_Set last found sound are loaded as it read them, once:
    // a hand-off loads what was checked, whatever became of the files since.

    // Tests stop a save at each step in turn; empty: every step runs.
    void set_step_gate(platform::Swap_Step_Gate gate) { gate_ = std::move(gate); }

private:
    shell::Strovan_Shell& shell_;
    platform::Swap_Step_Gate gate_;
    std::string last_failure_;
    // What the last sound Check_Set read, by path (platform::native_path):
    // the set file and its device files, and the saved configurations' files.
    std::map<std::string, std::string> checked_set_;
    std::map<std::string, std::string> checked_startup_;
    std::string checked_startup_folder_;
    // Kept aside so that a save failing for want of descriptors can still log.
    platform::Descriptor_Shortage shortage_;
};

}  // namespace config_sets
