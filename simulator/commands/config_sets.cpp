#include "simulator/commands/config_sets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"

namespace config_sets {
namespace {

const std::string kCrLf = "\r\n";

// The value after a label, trimmed; nothing when it is no 16-bit number.
std::optional<int16_t> count_after(const std::string& line, std::size_t label_length) {
    if (line.size() < label_length) return std::nullopt;
    const std::string value = text::trim_blanks(line.substr(label_length));
    if (!text::is_numeric(value)) return std::nullopt;
    return text::to_i16(value);
}

// A folder of its own beside the set, hidden from the file dialogs.
std::optional<std::filesystem::path> make_side_folder(const std::filesystem::path& set_path, const std::string& kind) {
    const std::filesystem::path folder = set_path.has_parent_path() ? set_path.parent_path() : ".";
    std::string pattern = (folder / ("." + set_path.filename().string() + "." + kind + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

bool rename_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool Replace_Set_Files(const std::vector<Set_File>& files) {
    if (files.empty()) return true;
    const std::filesystem::path& set_path = files.front().path;
    std::error_code error;
    // 1. The whole new set beside the old one; a failure leaves the old one as it was.
    const std::optional<std::filesystem::path> staged = make_side_folder(set_path, "new");
    if (!staged) return false;
    for (const Set_File& file : files) {
        if (!platform::write_file_replacing(*staged / file.path.filename(), file.text)) {
            std::filesystem::remove_all(*staged, error);
            return false;
        }
    }
    // 2. Renames only, which need no room on the disk: the old files go aside
    // and the new ones take their names, the set file first out and last in.
    const std::optional<std::filesystem::path> aside = make_side_folder(set_path, "old");
    if (!aside) {
        std::filesystem::remove_all(*staged, error);
        return false;
    }
    std::vector<const Set_File*> moved_aside, placed;
    bool done = true;
    for (const Set_File& file : files) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(file.path, error))) continue;
        if (!rename_file(file.path, *aside / file.path.filename())) {
            done = false;
            break;
        }
        moved_aside.push_back(&file);
    }
    for (std::size_t i = files.size(); done && i-- > 0;) {
        const Set_File& file = files[i];
        if (!rename_file(*staged / file.path.filename(), file.path)) {
            done = false;
            break;
        }
        placed.push_back(&file);
    }
    if (!done) {
        // Back as it was: the new files out, the old ones in again.
        for (const Set_File* file : placed) rename_file(file->path, *staged / file->path.filename());
        for (const Set_File* file : moved_aside) rename_file(*aside / file->path.filename(), file->path);
    }
    std::filesystem::remove_all(*staged, error);
    std::filesystem::remove_all(*aside, error);
    return done;
}

std::string Set_Header(int routers, int switches, int stations) {
    return "Number of Devices =" + std::to_string(routers + switches + stations) + kCrLf + "Number of Routers =" +
           std::to_string(routers) + kCrLf + "Number of Switches=" + std::to_string(switches) + kCrLf +
           "Number of PCs=" + std::to_string(stations) + kCrLf + kCrLf;
}

std::string Device_File_Path(std::string_view set_path, int n) {
    const std::string path(set_path);
    const std::size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    name = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    return folder + name + std::to_string(n) + ".rtr";
}

bool Configuration_Set_Files::Write_Set(const std::string& path) {
    Strovan_State& state = shell_.State();
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    // Every text from a copy of each window's record, before anything is written.
    std::vector<Set_File> files;
    files.push_back({std::filesystem::path(path),
                     Set_Header(shell_.Number_Of_Routers, shell_.Number_Of_Switches, shell_.Number_Of_PCs)});
    for (int n = 1; n <= count; ++n) {
        frmDocument* window = state.Device_Form(n, "Save Entire Config");
        files.push_back({std::filesystem::path(Device_File_Path(path, n)),
                         window ? config_files::Save_Form_Text(window->Record) + kCrLf : std::string()});
    }
    const bool written = Replace_Set_Files(files);
    if (!written) strovan_log::log_failure("Save Entire Config", "frmMain", 75, "Path/File access error");
    return written;
}

void Configuration_Set_Files::Write_Grading_Dump(const std::string& folder) {
    Strovan_State& state = shell_.State();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    for (int n = 1; n <= count; ++n) {
        frmDocument* window = state.Device_Form(n, "MDIForm_LinkExecute");
        if (window == nullptr) continue;
        const std::filesystem::path path = std::filesystem::path(folder) / ("temp" + std::to_string(n) + ".rtr");
        if (!platform::write_file_replacing(path, config_files::Grading_Dump_Text(window->Record) + kCrLf)) {
            std::filesystem::remove(path, error);
            strovan_log::log_failure("MDIForm_LinkExecute", "frmMain", 75, "Path/File access error");
        }
    }
}

bool Configuration_Set_Files::Read_Set(const std::string& path) {
    Strovan_State& state = shell_.State();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;
    const std::optional<std::string> text = platform::read_whole_file(path);
    if (!text) {
        strovan_log::log_failure("load network multi-device config()", "frmMain", 75, "Path/File access error");
        state.Message_Boxes.show(path + config_files::Language_Text_Or_Empty(state, 577), config_files::Language_Text_Or_Empty(state, 578),
                                 platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    const int routers = shell_.Number_Of_Routers, switches = shell_.Number_Of_Switches, stations = shell_.Number_Of_PCs;
    const int expected = routers + switches + stations;
    bool mismatch = false;
    const auto check = [&](const std::string& line, std::size_t label_length, int wanted) {
        const std::optional<int16_t> value = count_after(line, label_length);
        if (!value) strovan_log::log_failure("load network multi-device config()", "frmMain", 13, "Type mismatch");
        if (!value || *value != wanted) mismatch = true;
    };
    std::string line;
    for (std::size_t i = 0; i <= text->size(); ++i) {
        if (i < text->size() && (*text)[i] != '\r' && (*text)[i] != '\n') {
            line += (*text)[i];
            continue;
        }
        if (line.rfind("Number of Devices", 0) == 0) check(line, 19, expected);
        else if (line.rfind("Number of Routers", 0) == 0) check(line, 19, routers);
        else if (line.rfind("Number of Switches", 0) == 0) check(line, 19, switches);
        else if (line.rfind("Number of PCs", 0) == 0) check(line, 14, stations);
        line.clear();
    }
    const std::string question =
        mismatch ? config_files::Language_Text_Or_Empty(state, 132) + kCrLf + std::string(7, ' ') + config_files::Language_Text_Or_Empty(state, 133) + kCrLf +
                       std::string(30, ' ') + config_files::Language_Text_Or_Empty(state, 134)
                 : config_files::Language_Text_Or_Empty(state, 136) + kCrLf + config_files::Language_Text_Or_Empty(state, 137) + kCrLf + std::string(17, ' ') +
                       config_files::Language_Text_Or_Empty(state, 134);
    if (state.Message_Boxes.show(question, config_files::Language_Text_Or_Empty(state, 135), platform::MessageIcon::None,
                                 platform::MessageButtons::OkCancel) != platform::MessageResult::Ok) {
        return false;
    }
    for (int n = 1; n <= expected; ++n) {
        frmDocument* window = state.Device_Form(n, "load network multi-device config");
        if (window == nullptr) continue;
        config_files::LoadRouterConfigFromFile(*window, Device_File_Path(path, n), false);
    }
    state.Message_Boxes.show(config_files::Language_Text_Or_Empty(state, 138), config_files::Language_Text_Or_Empty(state, 342), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
    state.Copy_To_Running = kFalse;
    return true;
}

}  // namespace config_sets
