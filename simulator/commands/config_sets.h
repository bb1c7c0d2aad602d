#pragma once
// Configuration sets: a small ".nwc" file with the device counts of the
// topology and, beside it, one device file per device ("lab.nwc" with
// "lab1.rtr", "lab2.rtr", ...), numbered in device window order.

#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

#include "simulator/shell/strovan_shell.h"

namespace config_sets {

// The ".nwc" text for these counts.
std::string Set_Header(int routers, int switches, int stations);

// The path of device file n of a set: beside the set, its name without the
// extension, n and ".rtr".
std::string Device_File_Path(std::string_view set_path, int n);

// One file of a set and its whole text.
struct Set_File {
    std::filesystem::path path;
    std::string text;
};
// Writes a set as a whole: every file is first written into a folder beside
// the set and then moved to its place, the set file (first in the list) last;
// when anything fails the files that were there stay as they were and the
// new ones are gone. True when every file is in place.
bool Replace_Set_Files(const std::vector<Set_File>& files);

class Configuration_Set_Files : public shell::Configuration_Sets {
public:
    explicit Configuration_Set_Files(shell::Strovan_Shell& shell) : shell_(shell) {}
    // Builds every device's text first and then writes the set file and its
    // device files as a whole (Replace_Set_Files); false (with a log line)
    // when any file failed, and then the set that was there is untouched.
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

private:
    shell::Strovan_Shell& shell_;
};

}  // namespace config_sets
