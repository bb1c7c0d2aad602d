#pragma once
// Making the designer the program that opens topology files, the freedesktop
// way: a desktop entry in <data>/applications and a MIME package in
// <data>/mime/packages, <data> being the user's data folder ($XDG_DATA_HOME,
// else ~/.local/share). The desktop's caches are then refreshed by
// update-mime-database and update-desktop-database where they are installed.
// Programs start with argument lists, never through a shell; the opened file
// reaches the designer as one argument (%f); nothing is written outside <data>.
//
// The build's install step writes the same two files from
// data/desktop/topocraft.desktop.in and data/desktop/tesselt-top.xml.

#include <filesystem>
#include <functional>
#include <string>

namespace platform {
class MessageBoxService;
class ProcessStarter;
}  // namespace platform

namespace designer {

inline constexpr char Registry_Message_Title[] = "DLL/OCX Register";

struct Association_Services {
    platform::MessageBoxService& Boxes;
    platform::ProcessStarter& Processes;
    std::filesystem::path Data_Home;
    // The full path of an installed program, "" when there is none.
    std::function<std::string(const std::string&)> Find_Program;
};

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; "" without a home.
std::filesystem::path User_Data_Home();
// The first executable file of that name in the folders of $PATH, "" for none.
std::string Find_Program_On_Path(const std::string& name);

// One argument of a desktop entry's Exec line: quoted, with its quote, backquote,
// dollar and backslash escaped and its percent signs doubled.
std::string Desktop_Exec_Argument(const std::string& argument);
// "application/x-tesselt-" and the file type in lower case.
std::string Association_Mime_Type(const std::string& file_type);
std::string Mime_Package_Text(const std::string& mime_type, const std::string& description,
                              const std::string& extension);
// exec_line is the whole command; icon "" names none.
std::string Desktop_Entry_Text(const std::string& mime_type, const std::string& exec_line, const std::string& icon);

class RegistryFunctions {
public:
    explicit RegistryFunctions(Association_Services services);

    bool Show_Registry_Errors = false;

    // extension (a leading "." is added), file type (letters, digits, "-" and "_"),
    // its description, the verb (the desktop's open action), the program's path,
    // extra arguments before the file, whether to name an icon, the icon file,
    // whether failures show their messages. True when every file was written.
    bool Create_File_Association(std::string extension, const std::string& file_type, const std::string& description,
                                 const std::string& verb, const std::string& program, std::string arguments,
                                 bool set_icon, const std::string& icon, bool show_errors);
    // Creates the folder (and its parents) under the data folder.
    bool Create_Registry_Key(const std::filesystem::path& folder);
    // Writes the file whole (through a new file renamed into place).
    bool Set_Registry_Default_Value(const std::filesystem::path& file, const std::string& text);

private:
    void error(const std::string& text);
    void refresh_cache(const char* program, const std::filesystem::path& folder);

    Association_Services services_;
};

// frmAppAssociate, behind the hidden Help > Preferences entry: asks, then
// associates ".top" with the designer.
class frmAppAssociate {
public:
    std::string Caption = "Dialog Caption";
    std::string Label1 = "Would you like to associate Tesselt Topocraft with TOP files?";
    std::string OKButton = "OK", CancelButton = "Cancel";
    bool Unloaded = false;

    void Form_Load(const std::string& main_caption) { Caption = main_caption; }
    // program: the designer's own file. A failure shows "failure" and keeps the dialog.
    void OKButton_Click(RegistryFunctions& registry, const std::string& program, platform::MessageBoxService& boxes);
    void CancelButton_Click() { Unloaded = true; }
};

}  // namespace designer
