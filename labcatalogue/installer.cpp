#include "labcatalogue/installer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "labcatalogue/catalogue_lists.h"
#include "package/lab_package.h"
#include "package/package_walk.h"
#include "platform/error_maintenance.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace drillbook {

namespace fs = std::filesystem;

namespace {

constexpr char kLocation[] = "pckLoad";

void refuse(const std::string& file_name, const std::string& why) {
    platform::message_boxes().show(file_name + " is invalid or corrupt", "", platform::MessageIcon::Error,
                                   platform::MessageButtons::Ok);
    ErrorMaintenance::Log_Error("Extracting Lab", kLocation, labpackage::kInvalidPackage, why);
}

bool is_lab_file(const std::string& name) {
    if (name.size() < 4) return false;
    return text::lcase(name.substr(name.size() - 4)) == ".lab";
}

}  // namespace

std::string package_folder_name(const std::string& file_name) {
    std::string name = file_name;
    for (size_t at; (at = name.find(".lab")) != std::string::npos;) name.erase(at, 4);
    if (name.empty() || platform::safe_component(name) != name || !platform::is_bare_name(name)) return "";
    return name;
}

bool Install_Lab_Package(const std::string& path, Installer_View& view) {
    std::string file_name = File_Name_From_Path(path);
    if (file_name.empty()) file_name = path;
    const std::string folder_name = package_folder_name(file_name);
    if (folder_name.empty()) {
        refuse(file_name, "Package name is not a folder name");
        return false;
    }
    labpackage::Lab_Package record;
    view.show_progress();
    try {
        record = labpackage::read_package_file(path, [&view](int16_t percent) { view.progress(percent); },
                                               codec::Decode_Flavour::Specific);
    } catch (const codec::Codec_Error& error) {
        view.hide_progress();
        if (error.number == 9) {
            platform::message_boxes().show(".lab file is empty", "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        }
        ErrorMaintenance::Log_Error("Extracting Lab", kLocation, error.number, error.description);
        return false;
    }
    view.hide_progress();

    const fs::path mylabs = fs::path(program_path()) / "MyLabs";
    std::error_code ignored;
    fs::create_directories(mylabs, ignored);
    const std::string root = (mylabs / folder_name).string();
    const auto walked = labpackage::walk_lab_package(record, root, "LabSettings.ini");
    using Outcome = labpackage::Walk_Result::Outcome;
    switch (walked.outcome) {
        case Outcome::Done: break;
        case Outcome::Empty:
            platform::message_boxes().show(".lab file is empty", "", platform::MessageIcon::None, platform::MessageButtons::Ok);
            ErrorMaintenance::Log_Error("Extracting Lab", kLocation, 9, "Subscript out of range");
            return false;
        case Outcome::Not_Ini: refuse(file_name, "First entry is not the lab INI: " + walked.name); return false;
        case Outcome::Bad_Name: refuse(file_name, "Entry name is not a bare file name: " + walked.name); return false;
        case Outcome::Write_Failed:
            ErrorMaintenance::Log_Error("Extracting Lab", kLocation, 75, "Path/File access error: " + walked.name);
            return false;
    }
    if (!Register_Lab_Tab(root)) {
        ErrorMaintenance::Log_Error("Extracting Lab", kLocation, 13, "Type mismatch");
        return false;
    }
    view.create_new_tree(root + "/");
    return true;
}

bool Search_Lab_Packages(Installer_View& view) {
    const fs::path p = program_path();
    const fs::path packs = p / "LabPacks";
    std::error_code error;
    fs::create_directories(packs, error);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(p, error)) {
        const std::string name = entry.path().filename().string();
        if (is_lab_file(name) && entry.is_regular_file(error)) names.push_back(name);
    }
    if (error) {
        platform::message_boxes().show(error.message(), "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Search Labs", kLocation, error.value(), error.message());
        return false;
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        Install_Lab_Package((p / name).string(), view);
        fs::remove(packs / name, error);
        fs::rename(p / name, packs / name, error);
        if (error) {
            platform::message_boxes().show(error.message(), "", platform::MessageIcon::None, platform::MessageButtons::Ok);
            ErrorMaintenance::Log_Error("Search Labs", kLocation, error.value(), error.message());
            return false;
        }
    }
    return true;
}

bool Add_New_Lab_Pack(Installer_View& view) {
    const fs::path packs = fs::path(program_path()) / "LabPacks";
    std::error_code error;
    const std::string initial = fs::is_directory(packs, error) ? packs.string() : program_path();
    platform::FileDialogRequest request;
    request.title = "Open Lab Package...";
    request.filter_name = "Lab Package";
    request.pattern = "*.lab";
    request.start_folder = initial;
    const std::string chosen = Trim_Blanks(platform::file_dialogs().choose(request));
    if (chosen.empty()) return false;
    Install_Lab_Package(chosen, view);
    return true;
}

}  // namespace drillbook
