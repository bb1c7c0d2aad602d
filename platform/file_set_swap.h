#pragma once
// Replacing a group of files in one folder as a whole (a configuration set and
// its device files), so that a failure or the end of the program at any moment
// leaves the folder holding exactly the old group or exactly the new one.
//
// A swap, step by step:
//   1. a note in the journal folder names the folder, the group's main file and
//      the swap's own two hidden folders (after the note's own name), so that
//      the next start can find what this swap, and only this swap, leaves behind;
//   2. the hidden folder ".<main>.new-XXXXXX" beside the group receives the list
//      of the swap's names, then every new file, the main file last: a main file
//      in there means the new group is complete;
//   3. the hidden folder ".<main>.old-XXXXXX" receives the files that will be
//      replaced or retired (names of the old group the new one does not have);
//   4. the new files take their places, the main file last;
//   5. the hidden folders and the note go, and so does whatever an earlier swap
//      of the same group left waiting: the group just saved is newer.
// Only renames touch the visible folder (they need no room on the disk). A
// failure before the main file is in place puts everything back; the end of
// the program at any step is mended by Finish_Interrupted_Swaps at the next
// start: a complete new group is put in place when its main file is newer than
// the one standing in the folder, an incomplete or older one is dropped.
// Removing what a swap made needs no file descriptor, so neither does a
// failure caused by their shortage leave a hidden folder behind.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Swap_File {
    std::string name;  // a bare file name inside the folder
    std::string text;  // its whole new content
};

// Called before every step that changes the disk; false ends the swap there
// as the end of the program would (tests stop a swap at each step in turn).
using Swap_Step_Gate = std::function<bool()>;

enum class Swap_Result {
    Done,     // the new group is in place
    Failed,   // nothing changed (the old group is whole); errno tells why
    Stopped,  // the gate ended it: what was done stays for the next start
    Pending,  // an old file could not be put back after a failure: the folder
              // holds neither group whole; the new group waits with its note,
              // and the next start puts it in place unless a group saved later
              // stands by then. errno tells why the swap failed.
};

// files: the new group, its main file first. retired: names of the old group
// that the new group does not have; they go with the old files.
Swap_Result Swap_File_Set(const std::filesystem::path& folder, const std::vector<Swap_File>& files,
                          const std::vector<std::string>& retired, const std::filesystem::path& journal_folder,
                          const Swap_Step_Gate& gate = {});

// Every swap the journal names that a failure or the end of the program left
// half done is finished or undone, its hidden folders and its note removed.
// Returns how many swaps were mended.
int Finish_Interrupted_Swaps(const std::filesystem::path& journal_folder);

// The journal of the suite's configuration sets: "set-swaps" in the suite data folder.
std::filesystem::path Set_Swap_Journal();

}  // namespace platform
