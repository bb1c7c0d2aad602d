#pragma once
// The hand-off files through which the companion programs drive a running
// simulator. Both lie in the suite data folder; the main timer reads each one
// and deletes it.
//
//   connect.txt  one line, a device kind word and its number within the kind:
//                "Switch 2" (written by the designer): bring that device forward.
//   load.ini     [General] Top=<topology path>, LoadNWC=<configuration set path>
//                (written by the designer and the lab catalogue): reload.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

inline constexpr char Connect_File_Name[] = "connect.txt";
inline constexpr char Load_File_Name[] = "load.ini";

std::filesystem::path connect_file_path();  // <suite data folder>/connect.txt
std::filesystem::path load_file_path();     // <suite data folder>/load.ini

// What a stop from outside leaves for starting again: a load.ini naming the
// kept copy of the topology that ran and the set of its devices, saved at the
// stop, and (key "Startup", which older readers pass over) the folder of the
// devices' saved configurations with (key "Saved") the devices whose files it
// holds. Copied to load_file_path(), it hands them to
// the next start. Each kept lab's folder holds its own note, which names the
// files relative to the folder, so that the folder renamed or copied still
// names its own.
inline constexpr char Resume_File_Name[] = "resume.ini";
std::filesystem::path resume_file_path();   // <suite data folder>/kept/resume.ini

// The first line of connect.txt as the timer reads it.
struct Connect_Request {
    std::string line;                // the first line, without its line end
    std::optional<int16_t> number;   // the text after the first blank (the whole line
                                     // when it has none), trimmed, as a 16-bit number
};

// Nothing when the file cannot be opened. An empty file gives an empty line.
std::optional<Connect_Request> read_connect_file(const std::filesystem::path& path);

// The device number the line names: "R..." the number itself, "S..." the number
// after the routers, "P..." after the routers and the switches (the first
// character compared with case); any other first character leaves the number as
// it is. Nothing when the line holds no number.
std::optional<int> connect_device_number(const Connect_Request& request, int routers, int switches);

struct Load_Request {
    std::string Top;      // topology path; empty when missing
    std::string LoadNWC;  // configuration set path; empty when missing
    std::string Startup;  // folder of saved configurations; empty when missing
    // Key "Saved" (a kept lab's note): the devices that had a saved
    // configuration, by number ("1,3"), each of which has its file in Startup.
    // Nothing when the note does not say (a lab's hand-off, an older note).
    std::optional<std::vector<int>> Saved;
    bool Saved_Unreadable = false;  // a Saved line that is no list of device numbers
};

// The text of a Saved line: the numbers, comma-separated.
std::string saved_list_text(const std::vector<int>& devices);

// A name that is not a full path is taken relative to the file's own folder.
Load_Request read_load_file(const std::filesystem::path& path);

// True when no file is left at the path afterwards.
bool delete_handoff_file(const std::filesystem::path& path);

}  // namespace shell
