/*
 * Finds a command line that starts telnet, keeps it in a setting and lets the user choose another.
 * A saved command wins; otherwise the folders of a PATH list are searched for a terminal and for
 * telnet, and the two are joined when both are there. The search at load wraps this one and adds
 * the memory of whether the user was told. The chooser writes the same setting and, through a
 * reference, the caller's live command, so save changes both together.
 */
#include "simulator/shell/telnet_program.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/settings.h"
#include "simulator/shell/language_table.h"

namespace shell {

namespace {

constexpr int Default_Telnet_Port = 23;

// The error_code overload gives false for a missing or unreadable path instead of throwing. The
// regular-file test is needed because folders can pass X_OK too.
bool is_program(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

std::string environment_path() {
    // getenv gives null when PATH is unset, and a std::string must not be built from null.
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

}  // namespace

std::string find_on_path(const std::string& name, const std::string& path_list) {
    std::size_t start = 0;
    // For "/usr/bin:/bin" (13 characters) the entries run from 0 to 8 and from 9 to 13; start then
    // becomes 14, past the size, which ends the loop although no colon follows the last entry.
    while (start <= path_list.size()) {
        std::size_t end = path_list.find(':', start);
        if (end == std::string::npos) end = path_list.size();
        const std::string folder = path_list.substr(start, end - start);
        // An empty entry would mean the current folder: never searched.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path file = std::filesystem::path(folder) / name;
            if (is_program(file)) return file.string();
        }
        start = end + 1;
    }
    return {};
}

Default_Telnet_Parts Find_Default_Telnet_Parts(const std::string& path_list) {
    const std::string paths = path_list.empty() ? environment_path() : path_list;
    Default_Telnet_Parts parts;
    // The order is a preference: x-terminal-emulator wins even when xterm stands in an earlier
    // folder.
    for (const char* candidate : {"x-terminal-emulator", "xterm"}) {
        parts.terminal = find_on_path(candidate, paths);
        if (!parts.terminal.empty()) break;
    }
    parts.telnet = find_on_path("telnet", paths);
    return parts;
}

namespace {
std::string command_of(const Default_Telnet_Parts& parts) {
    if (parts.terminal.empty() || parts.telnet.empty()) return {};
    return parts.terminal + " -e " + parts.telnet;
}
}  // namespace

std::string Default_Telnet_Command(const std::string& path_list) {
    return command_of(Find_Default_Telnet_Parts(path_list));
}

void Find_Telnet_Program(std::string& Telnet_Command, platform::MessageBoxService& message_boxes,
                         const std::string& path_list, bool tell_user) {
    const std::string home = platform::GetSetting(Telnet_Home_App, Telnet_Home_Section, Telnet_Home_Key);
    // A saved command ends the work here, and PATH is not searched.
    if (!home.empty()) {
        Telnet_Command = home;
        return;
    }
    const Default_Telnet_Parts parts = Find_Default_Telnet_Parts(path_list);
    Telnet_Command = command_of(parts);
    if (!Telnet_Command.empty()) {
        // Reached only with a command found, so a failed search saves nothing and the next call
        // searches again.
        platform::SaveSetting(Telnet_Home_App, Telnet_Home_Section, Telnet_Home_Key, Telnet_Command);
        return;
    }
    if (!tell_user) return;
    // Say what is missing: the telnet program itself, or a terminal to run it in.
    // The title names it too: a box titled for telnet while telnet is there misleads.
    const bool no_telnet = parts.telnet.empty();
    // With both parts missing, the telnet text alone is shown.
    const std::string text = no_telnet ? Language_Text[No_Telnet_At_Load_Text]
                                       : Language_Text[No_Terminal_At_Load_Text] + " " + parts.telnet;
    message_boxes.show(text, Language_Text[no_telnet ? No_Telnet_At_Load_Title : No_Terminal_At_Load_Title],
                       platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void Find_Telnet_Program_At_Load(std::string& Telnet_Command, bool& missing_told,
                                 platform::MessageBoxService& message_boxes, bool has_user,
                                 const std::string& path_list) {
    const bool tell_user = has_user && !missing_told;
    Find_Telnet_Program(Telnet_Command, message_boxes, path_list, tell_user);
    // Set only when the message was due in this call; a call without a user leaves the flag for a
    // later one that has a user.
    if (tell_user && Telnet_Command.empty()) missing_told = true;
}

// The form keeps a reference to the command, so the caller's string must outlive it.
frmChangeTelnet::frmChangeTelnet(std::string& telnet_command, Services services)
    : telnet_command_(telnet_command), services_(std::move(services)) {}

void frmChangeTelnet::Form_Load() { Label4 = telnet_command_; }

void frmChangeTelnet::CommandButton4_Click() {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter_name = "Programs";
    request.pattern = "*";
    request.start_folder = "/usr/bin";
    const std::string chosen = services_.file_dialogs.choose(request);
    // An empty choice leaves both fields as they were.
    if (chosen.empty()) return;
    Label4 = chosen;
    TextBox1 = " IP";
    // A client told no port tries 23.
    const int port = services_.listening_port ? services_.listening_port() : 0;
    if (port > 0 && port != Default_Telnet_Port) TextBox1 += " " + std::to_string(port);
}

// An empty command is accepted as well: Find_Telnet_Program reads the setting as unset and
// searches PATH again.
void frmChangeTelnet::save(const std::string& command) {
    platform::DeleteSetting(Telnet_Home_App, Telnet_Home_Section, Telnet_Home_Key);
    platform::SaveSetting(Telnet_Home_App, Telnet_Home_Section, Telnet_Home_Key, command);
    telnet_command_ = command;
    Closed = true;
}

// Label4 holds the whole current command after Form_Load, but just a program path after browsing;
// TextBox1 is appended in both cases.
void frmChangeTelnet::CommandButton2_Click() { save(Label4 + " " + TextBox1); }

void frmChangeTelnet::CommandButton3_Click() {
    const std::string command = Default_Telnet_Command(services_.path_list);
    if (command.empty())
        services_.message_boxes.show(Language_Text[No_Default_Telnet_Text], Language_Text[No_Default_Telnet_Title],
                                     platform::MessageIcon::None, platform::MessageButtons::Ok);
    save(command);
}

}  // namespace shell
