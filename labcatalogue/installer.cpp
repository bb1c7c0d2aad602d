/*
 * Unpacks .lab packages into folders under MyLabs and enters them in the tab list. The search of
 * the program folder and the file dialog both lead to Install_Lab_Package, which reads the
 * package, sets an installed version aside, writes the new files and then registers the tab. Until
 * that last step succeeds the old version can still be put back. Whether a package is a new tab, a
 * reinstall or a clash is decided from the tab list while the package is being unpacked. Refusals
 * are both shown and logged.
 */
#include "labcatalogue/installer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "labcatalogue/catalogue_lists.h"
#include "package/lab_ini.h"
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

void log_refusal(int32_t number, const std::string& file_name, const std::string& why) {
    ErrorMaintenance::Log_Error("Extracting Lab", kLocation, number, file_name + ": " + why);
}

// A package that cannot be read: named with what is wrong with it.
void refuse(const std::string& file_name, const std::string& why) {
    platform::message_boxes().show(file_name + " is invalid or corrupt\r\n\r\n" + why, "", platform::MessageIcon::Error,
                                   platform::MessageButtons::Ok);
    log_refusal(labpackage::kInvalidPackage, file_name, why);
}

// A readable package that is not installed.
void not_installed(const std::string& file_name, int32_t number, const std::string& why) {
    platform::message_boxes().show(file_name + " was not installed:\r\n" + why, "", platform::MessageIcon::Error,
                                   platform::MessageButtons::Ok);
    log_refusal(number, file_name, why);
}

// Reached from two sides: error 9 while reading the package, and a walk that finds it empty. Both
// give the same message and log entry.
void say_empty(const std::string& file_name) {
    platform::message_boxes().show(file_name + ": .lab file is empty", "", platform::MessageIcon::None,
                                   platform::MessageButtons::Ok);
    log_refusal(9, file_name, "Subscript out of range");
}

bool is_lab_file(const std::string& name) {
    // Without this test the subtraction below would wrap around for a short name and substr would
    // throw.
    if (name.size() < 4) return false;
    return text::lcase(name.substr(name.size() - 4)) == ".lab";
}

// Brings paths to one spelling for comparison: "MyLabs\Basics" and "mylabs/basics/" both become
// "mylabs/basics/". An empty path stays empty, so a tab without a path matches no package folder.
std::string folder_key(std::string folder) {
    std::replace(folder.begin(), folder.end(), '\\', '/');
    folder = text::lcase(text::trim_blanks(folder));
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// What the tab list says about a package of this title going into MyLabs/<folder>.
struct Tab_Place {
    bool reinstall = false;  // the same tab again: its files are replaced, no second tab
    std::string refusal;     // why it may not be installed
    std::string tab_name;    // the reinstalled tab's section in the tab list
};

// Title and folder must both match for a reinstall; only one of them matching is a clash and
// refuses the package. Titles are compared exactly, folders without regard to case. A count of 0
// skips the loop and gives a new tab, but an unreadable count refuses, since clashes could not be
// ruled out.
Tab_Place place_among_tabs(const std::string& title, const std::string& folder_name) {
    labpackage::classINI list;
    list.Filename(tab_list_file());
    const auto count = text::to_i16(text::trim_blanks(list.Read_INI("General", "NumOfTabs")));
    if (!count) return {false, "the tab list LabSettings.ini has no number of tabs", {}};
    const std::string own = folder_key("MyLabs/" + folder_name);
    Tab_Place place;
    for (int k = 1; k <= *count; ++k) {
        const std::string section = "Tab" + std::to_string(k);
        const std::string other_title = list.Read_INI(section, "Title");
        const bool same_folder = folder_key(list.Read_INI(section, "IniPath")) == own;
        if (other_title == title && same_folder) {
            // The loop goes on after a match, so a later tab that clashes by title or folder still
            // refuses the package.
            place.reinstall = true;
            place.tab_name = section;
        } else if (other_title == title) {
            return {false, "a tab titled \"" + title + "\" is already installed.\r\n\r\nError:  Duplicate Tab names not allowed", {}};
        } else if (same_folder) {
            return {false, "its folder MyLabs/" + folder_name + " holds the tab \"" + other_title + "\"", {}};
        }
    }
    return place;
}

}  // namespace

std::string package_folder_name(const std::string& file_name) {
    std::string name = file_name;
    // Searching from the start each time also removes a ".lab" that an earlier removal has joined
    // together: "x.l.labab" becomes "x.lab" and then "x".
    for (size_t at; (at = name.find(".lab")) != std::string::npos;) name.erase(at, 4);
    // A name that safe_component would alter is refused, not altered, so the folder name is what
    // remains of the package's own name. Empty means refusal to the caller.
    if (name.empty() || platform::safe_component(name) != name || !platform::is_bare_name(name)) return "";
    return name;
}

bool Install_Lab_Package(const std::string& path, Installer_View& view) {
    std::string file_name = File_Name_From_Path(path);
    if (file_name.empty()) file_name = path;
    const std::string folder_name = package_folder_name(file_name);
    if (folder_name.empty()) {
        refuse(file_name, "Its name gives no folder name.");
        return false;
    }
    labpackage::Lab_Package record;
    view.show_progress();
    try {
        // The whole package is read before MyLabs is touched, so one that fails here leaves the
        // installed version and the tab list alone.
        record = labpackage::read_package_file(path, [&view](int16_t percent) { view.progress(percent); },
                                               codec::Decode_Flavour::Specific);
    } catch (const codec::Codec_Error& error) {
        view.hide_progress();
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of this handler.
        fs::remove(path + ".pck", ignored);
        if (error.number == 9) say_empty(file_name);
        else refuse(file_name, error.description);
        return false;
    }
    view.hide_progress();

    const fs::path mylabs = fs::path(program_path()) / "MyLabs";
    std::error_code error;
    fs::create_directories(mylabs, error);
    const fs::path root = mylabs / folder_name;
    // The installed version waits beside the new one until the new one is
    // whole: a reinstall leaves no file the new version does not have, and one
    // that fails part-way leaves the tab as it was.
    const fs::path kept = mylabs / ("." + folder_name + ".installed");
    if (fs::exists(kept, error)) {
        // A reinstall cut short by the end of a run: the version it set aside is the tab's.
        if (!fs::exists(root, error)) fs::rename(kept, root, error);
        else platform::remove_tree_inside(mylabs, kept);
    }
    const bool root_was_there = fs::exists(root, error);
    if (root_was_there) {
        // Both names lie in MyLabs, so setting the version aside is a rename and not a copy. If it
        // fails, root still stands under its own name and nothing has to be put back.
        fs::rename(root, kept, error);
        if (error) {
            not_installed(file_name, 75, "the installed version in MyLabs/" + folder_name + " cannot be replaced: " +
                                             error.message());
            return false;
        }
    }
    bool reinstall = false;
    std::string tab_name;
    const auto check = [&](const labpackage::classINI& lab_list) {
        // Runs during the walk, once the package's own list can be read for its title. The answer
        // is needed again after the walk, so it is carried out in reinstall and tab_name; the
        // returned text is empty when nothing stands against the package.
        const Tab_Place place = place_among_tabs(lab_list.Read_INI("General", "TabTitle"), folder_name);
        reinstall = place.reinstall;
        tab_name = place.tab_name;
        return place.refusal;
    };
    const auto walked = labpackage::walk_lab_package(record, root.string(), "LabSettings.ini", check);
    // What a failed install wrote goes again, and the installed version comes back.
    const auto remove_written = [&] {
        // The new folder must go first, because a folder cannot be renamed onto one that still has
        // files in it.
        platform::remove_tree_inside(mylabs, root);
        if (root_was_there) fs::rename(kept, root, error);
    };
    using Outcome = labpackage::Walk_Result::Outcome;
    // Each outcome but Done cleans up and returns, so the code below the switch sees only a
    // completely written folder. Cleaning up comes before the message, so the old version is back
    // by the time the user reads it.
    switch (walked.outcome) {
        case Outcome::Done: break;
        case Outcome::Empty: remove_written(); say_empty(file_name); return false;
        case Outcome::Not_Ini:
        case Outcome::Bad_Name:
        case Outcome::Bad_Counts:
            remove_written();
            refuse(file_name, labpackage::damage_reason(walked));
            return false;
        case Outcome::Refused: remove_written(); not_installed(file_name, 58, walked.name); return false;
        case Outcome::Write_Failed:
            remove_written();
            not_installed(file_name, 75, "Path/File access error: " + walked.name);
            return false;
    }
    // A reinstall already has its entry, and registering it again would make a second tab. A new
    // tab is entered only after its files are written, so a failed unpacking leaves no entry
    // behind.
    if (!reinstall && !Register_Lab_Tab(root.string())) {
        remove_written();
        not_installed(file_name, 13, "the tab list LabSettings.ini cannot be written");
        return false;
    }
    // The set-aside version may go only now: the registration above was the last step that could
    // still call for it.
    if (root_was_there) platform::remove_tree_inside(mylabs, kept);
    // The version before may have graded by other sets or had other labs.
    if (reinstall) Replace_GradeMe_Tab(tab_name);
    view.create_new_tree(root.string() + "/");
    return true;
}

// False means that the folder could not be searched or that an installed package could not be
// moved. A refused package alone does not make it false.
bool Search_Lab_Packages(Installer_View& view) {
    const fs::path p = program_path();
    const fs::path packs = p / "LabPacks";
    std::error_code error;
    fs::create_directories(packs, error);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(p, error)) {
        const std::string name = entry.path().filename().string();
        // Names are gathered first and installed afterwards, because moving files out of a folder
        // while iterating over it leaves open what the iterator still sees.
        if (is_lab_file(name) && entry.is_regular_file(error)) names.push_back(name);
    }
    if (error) {
        platform::message_boxes().show(error.message(), "", platform::MessageIcon::None, platform::MessageButtons::Ok);
        ErrorMaintenance::Log_Error("Search Labs", kLocation, error.value(), error.message());
        return false;
    }
    // Directory order is unspecified; sorting gives the same install order on each run. Capitals
    // sort first, so "Zeta.lab" comes before "alpha.lab".
    std::sort(names.begin(), names.end());
    bool all_moved = true;
    for (const auto& name : names) {
        // A refused package stays where it lies, named again at the next start,
        // rather than joining the installed ones in LabPacks.
        if (!Install_Lab_Package((p / name).string(), view)) continue;
        // An earlier package of the same name makes way. That there is none is no error, and the
        // rename sets the code afresh, so the test below judges the move alone.
        fs::remove(packs / name, error);
        fs::rename(p / name, packs / name, error);
        if (error) {
            // The package is installed; the others still are.
            platform::message_boxes().show(name + ": " + error.message(), "", platform::MessageIcon::None,
                                           platform::MessageButtons::Ok);
            ErrorMaintenance::Log_Error("Search Labs", kLocation, error.value(), name + ": " + error.message());
            all_moved = false;
        }
    }
    return all_moved;
}

bool Add_New_Lab_Pack(Installer_View& view) {
    const fs::path packs = fs::path(program_path()) / "LabPacks";
    std::error_code error;
    // The dialog starts in LabPacks when that folder exists, otherwise in the program folder.
    const std::string initial = fs::is_directory(packs, error) ? packs.string() : program_path();
    platform::FileDialogRequest request;
    request.title = "Open Lab Package...";
    request.filter_name = "Lab Package";
    request.pattern = "*.lab";
    request.start_folder = initial;
    const std::string chosen = Trim_Blanks(platform::file_dialogs().choose(request));
    // The result tells whether a file was chosen, not whether it was installed;
    // Install_Lab_Package reports a refusal itself. The chosen file stays where it is.
    if (chosen.empty()) return false;
    Install_Lab_Package(chosen, view);
    return true;
}

}  // namespace drillbook
