#pragma once
// The setup dialogue a router runs on its console after a reload in the lab
// that asks for it: host name, passwords, a few protocol questions and the
// addresses of every interface, then the configuration script the answers
// make, which the last menu applies and saves.
//
// The answers and the script live in owner-only files of the suite data
// folder for as long as the dialogue needs them, never in the program folder.

#include <cstdint>
#include <string>
#include <string_view>

class frmDocument;

namespace setup_dialogue {

// One key of the console while it is in the dialogue. A key the dialogue
// leaves non-zero is edited into the input line as usual.
void PArse_Setup_KeySTroke(frmDocument& window, int16_t& key);

// Leaves the dialogue unanswered, as Ctrl-C does but without a word: its
// files go and nothing it asked is applied.
void Break_Off(frmDocument& window);

// Puts the console into the dialogue and shows its first question, as the
// reload of the lab's first device does.
void Start_Setup_Dialogue(frmDocument& window);

// The class letter ("A", "B", "C") or the classful mask of a classful
// network; the class follows the zero parts of the network, not its first
// octet.
std::string Return_Class_Mask(std::string_view network, bool letter);

}  // namespace setup_dialogue
