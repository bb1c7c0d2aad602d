/*
 * Makes a program the opener of one file extension by writing a MIME package and a desktop entry
 * under the user's data folder. Create_File_Association checks its input first, then builds the
 * Exec command, creates the two folders, writes the two files and starts the desktop's cache
 * tools. A failed folder or write turns the result false while the later steps still run.
 * frmAppAssociate runs the whole chain for ".top" and closes when it succeeds.
 */
#include "designer/info/file_association.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "designer/core/design.h"
#include "designer/window/device_page.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace designer {

namespace {

// A line break in a value would start a new line in the desktop entry, so such text is refused.
// Reading the bytes as unsigned lets UTF-8 letters pass.
bool has_control_character(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// The text becomes part of a file name, so empty text, dots, slashes and blanks fail: "TOP"
// passes, "a.b" does not.
bool plain_name(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

// A desktop entry's string value: backslashes doubled.
std::string entry_value(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

}  // namespace

fs::path User_Data_Home() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && fs::path(data).is_absolute()) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return {};
}

std::string Find_Program_On_Path(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return {};
    const std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        // The last folder has no colon after it: find gives npos, min turns that into the text's
        // length, and start then passes the end and stops the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        // Empty and relative entries are skipped, so the result does not depend on the current
        // folder.
        if (!folder.empty() && fs::path(folder).is_absolute()) {
            const fs::path candidate = fs::path(folder) / name;
            // With an error code, a folder that cannot be read counts as no match instead of
            // throwing.
            std::error_code ignored;
            if (fs::is_regular_file(candidate, ignored) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Escapes in two layers, first for the Exec quoting and then for the string value, where each
// backslash doubles again. a$b becomes "a\$b" and leaves as "a\\$b"; 50% leaves as "50%%".
std::string Desktop_Exec_Argument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return entry_value(quoted + "\"");
}

std::string Association_Mime_Type(const std::string& file_type) {
    return "application/x-tesselt-" + text::lcase(file_type);
}

std::string Mime_Package_Text(const std::string& mime_type, const std::string& description,
                              const std::string& extension) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + html_escape(mime_type) + "\">\n"
           "    <comment>" + html_escape(description) + "</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <glob pattern=\"*" + html_escape(extension) + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string Desktop_Entry_Text(const std::string& mime_type, const std::string& exec_line, const std::string& icon) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + std::string(Program_Title) + "\n"
                       "Comment=Design network topologies for the Tesselt simulator\n"
                       "Exec=" + exec_line + "\n";
    // exec_line goes in as it is because Desktop_Exec_Argument has already doubled its
    // backslashes. The icon has not been through that, so it is escaped here.
    if (!icon.empty()) text += "Icon=" + entry_value(icon) + "\n";
    text += "Terminal=false\n"
            "MimeType=" + mime_type + ";\n"
            "Categories=Education;Network;\n";
    return text;
}

RegistryFunctions::RegistryFunctions(Association_Services services) : services_(std::move(services)) {}

// Silent unless Show_Registry_Errors is set, which Create_File_Association overwrites on each
// call.
void RegistryFunctions::error(const std::string& text) {
    if (Show_Registry_Errors)
        services_.Boxes.show(text, Registry_Message_Title, platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

bool RegistryFunctions::Create_Registry_Key(const fs::path& folder) {
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed || !fs::is_directory(folder)) {
        error("An error occured while attempting to to create a registery key.");
        return false;
    }
    return true;
}

bool RegistryFunctions::Set_Registry_Default_Value(const fs::path& file, const std::string& text) {
    std::error_code ignored;
    if (!fs::is_directory(file.parent_path(), ignored)) {
        error("An error occured while attempting to access the registery.");
        return false;
    }
    if (!platform::write_file_replacing(file, text)) {
        error("An error occured while attempting to set key default value.");
        return false;
    }
    return true;
}

// A tool that is not found is passed over, since the files already written do not depend on it.
void RegistryFunctions::refresh_cache(const char* program, const fs::path& folder) {
    const std::string found = services_.Find_Program ? services_.Find_Program(program) : std::string();
    if (!found.empty()) services_.Processes.start(found, {folder.string()});
}

bool RegistryFunctions::Create_File_Association(std::string extension, const std::string& file_type,
                                                const std::string& description, const std::string& verb,
                                                const std::string& program, std::string arguments, bool set_icon,
                                                const std::string& icon, bool show_errors) {
    Show_Registry_Errors = show_errors;
    // An empty extension becomes "." here and is caught by the length test below.
    if (extension.empty() || extension[0] != '.') extension = "." + extension;
    for (char c : extension) {
        if (std::string("\\/:*?<>|\"").find(c) != std::string::npos) {
            error("The file extension '" + extension + "' contains an illegal char (\\/:*?<>|\").");
            return false;
        }
    }
    // What cannot become a file name, a glob or a command stops here, before anything is written.
    const fs::path data = services_.Data_Home;
    // The desktop file is named after the program, so a program whose file name holds a dot or a
    // blank is refused.
    const std::string program_name = fs::path(program).filename().string();
    if (extension.size() < 2 || !plain_name(program_name) || has_control_character(extension) || !plain_name(file_type) || program.empty() ||
        has_control_character(program) || has_control_character(arguments) || has_control_character(description) ||
        text::trim_blanks(verb).empty() || data.empty() || !data.is_absolute()) {
        error("An error occured while attempting to create the file extension '" + extension + "'.");
        return false;
    }
    std::string command = Desktop_Exec_Argument(program);
    // Splits at runs of blanks and quotes each piece alone: -a  -b gives "-a" "-b". Quotes inside
    // arguments do not group words.
    for (std::size_t at = 0; (at = arguments.find_first_not_of(' ', at)) != std::string::npos;) {
        const std::size_t end = std::min(arguments.find(' ', at), arguments.size());
        command += " " + Desktop_Exec_Argument(arguments.substr(at, end - at));
        at = end;
    }
    // Added unquoted, because Desktop_Exec_Argument would double the percent sign and the opened
    // file would not be put in.
    command += " %f";

    const fs::path packages = data / "mime" / "packages";
    const fs::path applications = data / "applications";
    bool written = Create_Registry_Key(packages);
    // The call stands before written so that it runs even when the first folder failed.
    written = Create_Registry_Key(applications) && written;
    const std::string icon_file = set_icon ? text::trim_blanks(icon) : std::string();
    // A bad icon name fails the result, but the entry is still written, without its Icon line.
    if (has_control_character(icon_file)) {
        error("An error occured while attempting to set key default value.");
        written = false;
    }
    const std::string mime_type = Association_Mime_Type(file_type);
    written = Set_Registry_Default_Value(packages / ("tesselt-" + text::lcase(file_type) + ".xml"),
                                         Mime_Package_Text(mime_type, description, extension)) &&
              written;
    const std::string entry_name = program_name + ".desktop";
    written = Set_Registry_Default_Value(applications / entry_name,
                                         Desktop_Entry_Text(mime_type, command, has_control_character(icon_file)
                                                                                    ? std::string()
                                                                                    : icon_file)) &&
              written;
    refresh_cache("update-mime-database", data / "mime");
    refresh_cache("update-desktop-database", applications);
    return written;
}

void frmAppAssociate::OKButton_Click(RegistryFunctions& registry, const std::string& program,
                                     platform::MessageBoxService& boxes) {
    // The empty icon with set_icon on leaves the Icon line out. Errors are on, so a failed step's
    // own message comes before "failure", and Unloaded stays false for another try.
    if (registry.Create_File_Association(".top", "TOP", "Tesselt Topology File", "Open", program, "", true, "", true)) {
        Unloaded = true;
        return;
    }
    boxes.show("failure", Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
}

}  // namespace designer
