#pragma once
// The lab package installer: decodes a ".lab", extracts it into
// MyLabs/<package name>/ of the suite data folder, rewrites the paths in its
// LabSettings.ini, registers the tab and lists its gradable labs. At start every
// package lying in the suite data folder is installed and moved into LabPacks/.

#include <cstdint>
#include <string>

namespace drillbook {

// What the installer asks of the windows; the defaults do nothing.
class Installer_View {
public:
    virtual ~Installer_View() = default;
    virtual void show_progress() {}
    virtual void progress(int16_t /*percent*/) {}
    virtual void hide_progress() {}
    // The main window rebuilds its tree from the new package folder.
    virtual void create_new_tree(const std::string& /*folder*/) {}
};

// Reports and logs its own failures. True when the package was installed.
bool Install_Lab_Package(const std::string& path, Installer_View& view);
// Installs every "*.lab" of the suite data folder and moves it into LabPacks/.
// False after an error it has reported.
bool Search_Lab_Packages(Installer_View& view);
// Lets the user pick one package through the file dialogs and installs it where
// it lies; true when a file was chosen.
bool Add_New_Lab_Pack(Installer_View& view);

// The package's folder name: the file name with every ".lab" removed; empty when
// that is not one safe folder name.
std::string package_folder_name(const std::string& file_name);

}  // namespace drillbook
