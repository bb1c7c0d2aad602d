#pragma once
// The paste configuration window frmpasteconfigs without its window: a
// configuration pasted as text goes to temp.rtr in the suite data folder,
// followed by a line "end", and is replayed (merged) into the device whose
// console had the focus last.

#include <filesystem>
#include <functional>
#include <string>

class frmDocument;
class Strovan_State;

namespace shell {

// Fixed texts of the window.
inline constexpr char Paste_Caption[] = "Paste Configs in Router";
inline constexpr char Paste_Instructions[] =
    "Paste your configs in the area below. Make sure there is only one command per line and then click OK.   "
    "NOTE: The Simulator will accept any command but will only execute the commands it supports. For a list of the "
    "supported commands select the Available Commands option under the Tools menu.";
inline constexpr char Paste_File_Name[] = "temp.rtr";
// Language texts: no device chosen; file not written.
inline constexpr int No_Device_Chosen_Text = 593;
inline constexpr int No_Device_Chosen_Title = 594;
inline constexpr int Not_Written_Text = 575;
inline constexpr int Not_Written_Title = 576;

class frmpasteconfigs {
public:
    // Replays the file into the window on top of its configuration.
    using Loader = std::function<void(frmDocument& window, const std::filesystem::path& file)>;

    frmpasteconfigs(Strovan_State& state, std::filesystem::path data_folder, Loader loader);

    // OK: nothing for an empty text; without a focused device the message of
    // text 593 and nothing written; a file that cannot be written is reported
    // and the text stays; otherwise the replay, and the window closes.
    void cmdok_Click();
    void cmdcancel_Click() { Closed = true; }

    std::filesystem::path File() const { return data_folder_ / Paste_File_Name; }

    std::string txtconfig;
    bool Closed = false;

private:
    Strovan_State& state_;
    std::filesystem::path data_folder_;
    Loader loader_;
};

}  // namespace shell
