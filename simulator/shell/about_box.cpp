/*
 * Builds the texts of the About box, and finds and starts a system-information program for its
 * button. Load_About_Box fills one plain struct from the language, version, command word and font
 * it is given. Start_Sys_Info asks Find_Sys_Info_Program for a path and falls back to a message
 * box. Both read Language_Text at the time of the call, so that table has to hold the run's
 * language by then.
 */
#include "simulator/shell/about_box.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "simulator/shell/language_table.h"

namespace shell {
namespace {

// These are indexes into Language_Text and must stay in step with its entries.
constexpr int Japanese_Caption_Text = 375;
constexpr int Sys_Info_Button_Text = 367;
constexpr int Sys_Info_Missing_Text = 284;
constexpr int Sys_Info_Title_Text = 332;

// The system-information programs of the common Linux desktops, in order of preference.
constexpr std::array<std::string_view, 3> sys_info_programs{"hardinfo", "kinfocenter", "gnome-system-monitor"};

// Directories usually carry the execute bit as well, so access() alone would accept a folder of
// that name. The error_code form makes a missing or unreadable path count as false instead of
// throwing.
bool executable_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string About_Version_Text(Program_Version version) {
    // Minor and revision are joined without a dot or padding: 6, 1, 2 gives " v. 6.12".
    return " v. " + std::to_string(version.major) + "." + std::to_string(version.minor) +
           std::to_string(version.revision);
}

About_Box_Content Load_About_Box(const std::string& current_language, Program_Version version,
                                 const std::string& command_word_2, const std::string& message_font) {
    About_Box_Content box;
    box.Caption_From_Table = current_language == "Japanese";
    box.Caption = box.Caption_From_Table ? Language_Text[Japanese_Caption_Text]
                                         : std::string("About Tesselt Strovan\x99");
    // A hex escape takes in every hex digit that follows it, so the character after \xAE must not
    // be one; here it is a space or the closing quote.
    box.Title = "Tesselt\xAE Proudly Presents:         The Tesselt Strovan\xAE";
    box.Version = About_Version_Text(version);
    box.Description =
        "A training simulator of routers, switches and stations. Its consoles answer like the real devices.";
    box.Chief_Architect = "Design: the Tesselt training team";
    box.Lead_Programmer = "Programming: the Tesselt simulator team";
    box.Credit_Line = "Labs and manuals: the Tesselt course writers";
    box.Credits_Shown = command_word_2 == About_Hidden_Word;
    box.Disclosure =
        box.Credits_Shown
            ? std::string("Strovan was built by a small team who thank every learner who typed a command into it.")
            : std::string("This program is licensed to you under the terms of the end-user license agreement "
                          "that came with it. Tesselt\xAE and Strovan\xAE are trademarks of Tesselt. "
                          "Copyright \xA9 Tesselt. All rights reserved.");
    box.Sys_Info_Caption = Language_Text[Sys_Info_Button_Text];
    box.Button_Font = message_font;
    return box;
}

std::string Find_Sys_Info_Program(const std::string& search_path) {
    // The program loop is the outer one, so preference beats path order: with kinfocenter in /a
    // and hardinfo in /b, the path "/a:/b" gives /b/hardinfo.
    for (std::string_view program : sys_info_programs) {
        std::string_view rest = search_path;
        while (true) {
            const std::size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            // An empty entry is the current folder; a program from there is never chosen.
            if (!folder.empty()) {
                const std::filesystem::path candidate = std::filesystem::path(folder) / program;
                if (executable_file(candidate)) return candidate.string();
            }
            // This must come before the step past the colon: npos + 1 wraps to 0, so the last
            // folder would be searched again without end.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

void Start_Sys_Info(const std::string& search_path, platform::ProcessStarter& processes,
                    platform::MessageBoxService& message_boxes) {
    const std::string program = Find_Sys_Info_Program(search_path);
    // A program that is found but fails to start ends in the same message as one that is not
    // found.
    if (!program.empty() && processes.start(program, {})) return;
    message_boxes.show(Language_Text[Sys_Info_Missing_Text], Language_Text[Sys_Info_Title_Text],
                       platform::MessageIcon::None, platform::MessageButtons::Ok);
}

}  // namespace shell
