#pragma once
// The About box's content and its System Info button, free of any GUI; the
// dialog in simulator/ui shows what Load_About_Box gives.

#include <string>

#include "platform/message_box.h"
#include "platform/process.h"
#include "simulator/shell/startup.h"

namespace shell {

// The word that, as the second word of the last console command, turns the
// legal notice into the credits line.
inline constexpr const char* About_Hidden_Word = "glimvexor";

// The fixed texts are English in CP1252 in every run; the caption (when it comes
// from the language table) and the button's caption are in the run's code page.
struct About_Box_Content {
    std::string Caption;
    bool Caption_From_Table = false;
    std::string Title;
    std::string Version;
    std::string Description;
    std::string Chief_Architect, Lead_Programmer, Credit_Line;
    std::string Disclosure;  // the legal notice, or the credits line
    bool Credits_Shown = false;
    std::string Sys_Info_Caption;
    std::string Button_Font;
    std::string Ok_Caption = "OK";
};

// command_word_2: word 2 (lower case) of the last command line entered in any console.
About_Box_Content Load_About_Box(const std::string& current_language, Program_Version version,
                                 const std::string& command_word_2, const std::string& message_font);

// " v. 6.00" for version 6.0.0.
std::string About_Version_Text(Program_Version version);

// The first of the desktop's system-information programs found on the search
// path (a PATH value); empty when none is.
std::string Find_Sys_Info_Program(const std::string& search_path);

// Starts the system-information program, or says it is not available.
void Start_Sys_Info(const std::string& search_path, platform::ProcessStarter& processes,
                    platform::MessageBoxService& message_boxes);

}  // namespace shell
