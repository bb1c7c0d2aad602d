#include "simulator/commands/config_sets.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/shell/cable_table.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/console/device_window.h"
#include "simulator/console/prepare_to_parse.h"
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

}  // namespace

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

std::vector<std::string> Retired_Device_Files(const std::string& set_path, int devices) {
    std::vector<std::string> retired;
    const std::optional<std::string> text = platform::read_whole_file(set_path);
    if (!text) return retired;
    // Only the device count line: the older set's files were named by it.
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find_first_of("\r\n", start);
        if (end == std::string::npos) end = text->size();
        const std::string line = text->substr(start, end - start);
        if (line.rfind("Number of Devices", 0) == 0) {
            const std::optional<int16_t> older = count_after(line, 19);
            // A damaged count names no more files than a lab can have devices.
            const int last = older ? std::min<int>(*older, shell::Max_Device_Windows) : 0;
            for (int n = devices + 1; n <= last; ++n)
                retired.push_back(std::filesystem::path(Device_File_Path(set_path, n)).filename().string());
            break;
        }
        start = end + 1;
    }
    return retired;
}

namespace {

constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";

// The control characters a text may hold: blanks and line ends of every
// kind, ^C (a banner's delimiter as a real device shows it) and ^Z (the end
// mark of older editors). Any other one, like a NUL, is in no text.
bool text_control(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x03 || c == 0x1A;
}

bool line_end(char c) { return c == '\n' || c == '\r'; }

// True when the text's last line is empty: the line end the suite writes
// after a text that itself ends with one.
bool ends_in_empty_line(std::string_view text) {
    if (text.empty() || !line_end(text.back())) return false;
    // One line end: CR LF, LF or CR.
    text.remove_suffix(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n" ? 2 : 1);
    return !text.empty() && line_end(text.back());
}

// The last line that holds more than blanks, trimmed; empty when none does.
std::string last_line(std::string_view text) {
    const std::vector<std::string> lines = text::split_lines(text);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (std::string trimmed = console::Normalize_Command_Line(*line); !trimmed.empty()) return trimmed;
    return {};
}

// True when the text holds blanks and line ends only, one blank at least:
// the saved configuration of blanks that each device of the setup lab is
// built with, as earlier versions kept it. It is an empty one, whole. A
// text cut at its first line end holds no blank, and is not taken for it.
bool blanks_only(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos && text.find_first_of(" \t") != std::string_view::npos;
}

// True when a set file holds its four count lines and the device count is
// the sum of the other three: every line of it is there, whatever an editor
// did to the empty line and the line end after them (a count cut short
// would no longer add up).
bool set_counts_whole(std::string_view text) {
    std::optional<int16_t> devices, routers, switches, stations;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        if (line.rfind("Number of Devices", 0) == 0) devices = count_after(line, 19);
        else if (line.rfind("Number of Routers", 0) == 0) routers = count_after(line, 19);
        else if (line.rfind("Number of Switches", 0) == 0) switches = count_after(line, 19);
        else if (line.rfind("Number of PCs", 0) == 0) stations = count_after(line, 14);
        start = end + 1;
    }
    return devices && routers && switches && stations && *devices == *routers + *switches + *stations;
}

// The path as the file system finds it, as far as it exists.
std::filesystem::path plain_path(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path plain = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : plain;
}

}  // namespace

std::string Device_File_Damage(const std::string& bytes) {
    std::string_view text = bytes;
    if (text.substr(0, Byte_Order_Mark.size()) == Byte_Order_Mark) text.remove_prefix(Byte_Order_Mark.size());
    if (text.empty()) return "is empty: it holds not one line";
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos) return "is damaged: it holds NUL bytes (the first at byte " + std::to_string(nul + 1) + ")";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && !text_control(c))
            return "is damaged: it is no text (it holds the control character " + std::to_string(c) + " at byte " +
                   std::to_string(i + 1) + ")";
    }
    return {};
}

std::string Written_File_Damage(const std::string& bytes, std::string_view device_type) {
    if (std::string damage = Device_File_Damage(bytes); !damage.empty()) return damage;
    if (device_type.empty() || blanks_only(bytes)) return {};
    // A router's, a 2950's, a 3550's (its topology's series "3500") and a
    // 1900's text is whole when its closing word is its last line that holds
    // text: an editor that trims the empty line after it, or the final line
    // end, or writes other line ends, has left every line there.
    if (device_type != "Switch5000" && device_type != "pc") {
        const char* closing = device_type == "Switch1900" ? "End" : "end";
        if (!text::equals_ignore_case(last_line(bytes), "end"))
            return std::string("is cut off: it ends before its closing \"") + closing + "\" line";
        return {};
    }
    // A 5000's and a station's text has no closing word: only the empty line
    // the suite writes after it shows that nothing after it was lost.
    return ends_in_empty_line(bytes) ? std::string() : "is cut off: it ends before the empty line that closes it";
}

bool Written_By_Suite(const std::string& set_path) {
    const std::filesystem::path folder = std::filesystem::path(platform::native_path(set_path)).parent_path();
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / shell::Resume_File_Name, error)) return true;
    const std::filesystem::path autosave = plain_path(platform::suite_data_folder() / "autosave");
    const std::filesystem::path inner = plain_path(folder);
    return std::mismatch(autosave.begin(), autosave.end(), inner.begin(), inner.end()).first == autosave.end();
}

bool Configuration_Set_Files::Write_Set(const std::string& path) {
    Strovan_State& state = shell_.State();
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    const std::filesystem::path set_path(path);
    // Every text from a copy of each window's record, before anything is written.
    std::vector<platform::Swap_File> files;
    files.push_back({set_path.filename().string(),
                     Set_Header(shell_.Number_Of_Routers, shell_.Number_Of_Switches, shell_.Number_Of_PCs)});
    for (int n = 1; n <= count; ++n) {
        frmDocument* window = state.Device_Form(n, "Save Entire Config");
        files.push_back({std::filesystem::path(Device_File_Path(path, n)).filename().string(),
                         window ? config_files::Save_Form_Text(window->Record) + kCrLf : std::string()});
    }
    const std::filesystem::path folder = set_path.has_parent_path() ? set_path.parent_path() : ".";
    const platform::Swap_Result result = platform::Swap_File_Set(folder, files, Retired_Device_Files(path, count),
                                                                 platform::Set_Swap_Journal(), gate_);
    last_failure_.clear();
    if (result == platform::Swap_Result::Failed || result == platform::Swap_Result::Pending) {
        const int error = errno;
        last_failure_ = path + ": " + std::strerror(error);
        // Pending: neither the old set nor the new one is whole until the
        // next start puts the new one in place.
        const std::string what = result == platform::Swap_Result::Pending
                                     ? "; the set is incomplete until the next start puts the new one in place"
                                     : "";
        const auto report = [&] {
            strovan_log::log_failure("Save Entire Config", "frmMain", 75,
                                     "Path/File access error (" + path + ": " + std::strerror(error) + ")" + what);
        };
        if (platform::Descriptor_Shortage::is_shortage(error)) {
            shortage_.began(report);
            shortage_.ended([] {});
        } else {
            report();
        }
    }
    return result == platform::Swap_Result::Done;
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

bool Configuration_Set_Files::Save_Startup_Configs(const std::string& folder) {
    Strovan_State& state = shell_.State();
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    const std::string named = (std::filesystem::path(folder) / "r.nwc").string();
    std::vector<platform::Swap_File> files;
    for (int n = 1; n <= count; ++n) {
        frmDocument* window = state.Device_Form(n, "Save Entire Config");
        // A saved configuration of blanks alone (what each device of the
        // setup lab holds when built) keeps no line: the device gets it again
        // from its lab when it is loaded, and a kept file holds only what
        // ends with its closing line.
        if (window == nullptr || text::trim_blanks(window->Record.Startup_Config).empty()) continue;
        files.push_back({std::filesystem::path(Device_File_Path(named, n)).filename().string(),
                         window->Record.Startup_Config + kCrLf});
    }
    std::error_code error;
    // Nothing saved anywhere: no folder, so that no older file is taken for one.
    if (files.empty()) {
        std::filesystem::remove_all(folder, error);
        return !std::filesystem::exists(folder, error);
    }
    std::filesystem::create_directories(folder, error);
    std::vector<std::string> retired;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error)) continue;
        const bool kept = std::any_of(files.begin(), files.end(), [&](const platform::Swap_File& f) { return f.name == name; });
        if (!kept) retired.push_back(name);
    }
    last_failure_.clear();
    if (platform::Swap_File_Set(folder, files, retired, platform::Set_Swap_Journal(), gate_) ==
        platform::Swap_Result::Done)
        return true;
    last_failure_ = folder + ": " + std::strerror(errno);
    return false;
}

std::string Configuration_Set_Files::Lab_Texts() {
    Strovan_State& state = shell_.State();
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    std::string texts;
    for (int n = 1; n <= count; ++n) {
        frmDocument* window = state.Device_Form(n, "Save Entire Config");
        if (window == nullptr) continue;
        texts += std::to_string(n) + '\0' + config_files::Save_Form_Text(window->Record) + '\0' +
                 window->Record.Startup_Config + '\0';
    }
    return texts;
}

std::vector<shell::Set_Problem> Configuration_Set_Files::Check_Set(const std::string& set,
                                                                  const std::string& startup_folder,
                                                                  const std::vector<std::string>& device_types,
                                                                  const std::optional<std::vector<int>>& saved) {
    const int devices = static_cast<int>(device_types.size());
    const auto type_of = [&](int n) -> std::string_view {
        return n >= 1 && n <= devices ? std::string_view(device_types[n - 1]) : std::string_view();
    };
    // Larger than any device's configuration can be.
    constexpr std::uintmax_t Max_File = 16u * 1024 * 1024;
    std::vector<shell::Set_Problem> problems;
    checked_set_.clear();
    checked_startup_.clear();
    checked_startup_folder_.clear();
    std::map<std::string, std::string> set_files, startup_files;
    const auto reason_of = [](const platform::File_Read& read) -> std::string {
        switch (read.status) {
            case platform::File_Read_Status::Missing: return "is missing";
            case platform::File_Read_Status::Not_A_File: return "is no regular file";
            case platform::File_Read_Status::Too_Large: return "is too large for a configuration";
            default: return "cannot be read" + (read.error.empty() ? std::string() : " (" + read.error + ")");
        }
    };
    if (!set.empty()) {
        const std::string path = platform::native_path(set);
        const platform::File_Read header = platform::read_regular_file(path, Max_File);
        if (!header) {
            problems.push_back({0, set, "(the configuration set) " + reason_of(header)});
            return problems;
        }
        // A set the suite wrote is whole only as it wrote it; a teacher's
        // start set is whatever the console would take typed.
        const bool own = Written_By_Suite(path);
        std::string damage = Device_File_Damage(header.bytes);
        if (damage.empty() && own && !ends_in_empty_line(header.bytes) && !set_counts_whole(header.bytes))
            damage = "is cut off: it ends before the empty line that closes it";
        if (!damage.empty()) {
            problems.push_back({0, set, "(the configuration set) " + damage});
            return problems;
        }
        // The set names its own device count; one without it is loaded by the topology's.
        int count = devices;
        std::size_t start = 0;
        while (start < header.bytes.size()) {
            std::size_t end = header.bytes.find_first_of("\r\n", start);
            if (end == std::string::npos) end = header.bytes.size();
            const std::string line = header.bytes.substr(start, end - start);
            if (line.rfind("Number of Devices", 0) == 0) {
                const std::optional<int16_t> named = count_after(line, 19);
                if (!named || *named < 0) {
                    problems.push_back({0, set, "(the configuration set) is damaged: its device count is no number"});
                    return problems;
                }
                count = *named;
                break;
            }
            start = end + 1;
        }
        count = std::clamp(count, 0, shell::Max_Device_Windows);
        set_files[path] = header.bytes;
        for (int n = 1; n <= count; ++n) {
            const std::string file = Device_File_Path(path, n);
            platform::File_Read read = platform::read_regular_file(file, Max_File);
            if (!read) problems.push_back({n, file, reason_of(read)});
            else if (std::string damage = own ? Written_File_Damage(read.bytes, type_of(n)) : Device_File_Damage(read.bytes);
                     !damage.empty())
                problems.push_back({n, file, damage});
            else set_files[file] = std::move(read.bytes);
        }
    }
    if (!startup_folder.empty()) {
        const std::filesystem::path folder = platform::native_path(startup_folder);
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            problems.push_back({0, startup_folder, "(the saved configurations' folder) is missing"});
            return problems;
        }
        const std::string named = (folder / "r.nwc").string();
        for (int n = 1; n <= shell::Max_Device_Windows; ++n) {
            const std::string file = Device_File_Path(named, n);
            // A device the note does not name had nothing saved; without a
            // note that says, a device without a file there had nothing saved.
            // A file the note names that is gone is the device's saved
            // configuration lost: the device would come back with none.
            if (saved) {
                if (std::find(saved->begin(), saved->end(), n) == saved->end()) continue;
            } else if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
                continue;
            }
            platform::File_Read read = platform::read_regular_file(file, Max_File);
            if (!read) problems.push_back({n, file, reason_of(read) + " (its saved configuration)"});
            // Only a kept lab has saved configurations: the suite wrote them.
            else if (std::string damage = Written_File_Damage(read.bytes, type_of(n)); !damage.empty())
                problems.push_back({n, file, damage + " (its saved configuration)"});
            else startup_files[file] = std::move(read.bytes);
        }
    }
    if (problems.empty()) {
        checked_set_ = std::move(set_files);
        checked_startup_ = std::move(startup_files);
        checked_startup_folder_ = startup_folder.empty() ? std::string() : platform::native_path(startup_folder);
    }
    return problems;
}

void Configuration_Set_Files::Load_Startup_Configs(const std::string& folder) {
    Strovan_State& state = shell_.State();
    const int count = shell_.Number_Of_Routers + shell_.Number_Of_Switches + shell_.Number_Of_PCs;
    const std::map<std::string, std::string> checked = std::exchange(checked_startup_, {});
    const std::string named = (std::filesystem::path(platform::native_path(folder)) / "r.nwc").string();
    const std::string checked_folder = std::exchange(checked_startup_folder_, {});
    const bool was_checked = !checked_folder.empty() && checked_folder == platform::native_path(folder);
    for (int n = 1; n <= count; ++n) {
        const std::filesystem::path path = Device_File_Path(named, n);
        std::optional<std::string> text;
        if (const auto found = checked.find(path.string()); found != checked.end()) text = found->second;
        // The checked folder had no file for this device: it had nothing saved.
        else if (was_checked) continue;
        std::error_code error;
        if (!text && !std::filesystem::is_regular_file(path, error)) continue;
        frmDocument* window = state.Device_Form(n, "load network multi-device config");
        if (window == nullptr) continue;
        if (!text) text = platform::read_whole_file(path);
        if (!text) {
            strovan_log::log_failure("load network multi-device config()", "frmMain", 75,
                                     "Path/File access error (" + path.string() + ")");
            continue;
        }
        // A saved configuration of blanks is none: the device keeps the one
        // it was built with.
        if (blanks_only(*text)) continue;
        // The line end the save added ends the file, not the saved text; a
        // file an editor trimmed after its closing line keeps the line end
        // that ends the text.
        if (ends_in_empty_line(*text)) {
            const bool crlf = text->compare(text->size() - 2, 2, kCrLf) == 0;
            text->resize(text->size() - (crlf ? 2 : 1));
        } else if (!text->empty() && !line_end(text->back())) {
            *text += kCrLf;
        }
        window->Record.Startup_Config = std::move(*text);
    }
}

bool Configuration_Set_Files::Read_Set(const std::string& path) {
    Strovan_State& state = shell_.State();
    std::map<std::string, std::string> checked = std::exchange(checked_set_, {});
    const std::string native = platform::native_path(path);
    // A set the suite wrote (a kept lab's, an autosave's) chosen in the menu
    // is checked as a hand-off checks it: one cut anywhere is named, and
    // nothing of it is loaded.
    if (checked.find(native) == checked.end() && Written_By_Suite(path)) {
        std::vector<std::string> names, types;
        for (int n = 1; n <= state.Devices_Loaded; ++n) {
            frmDocument* window = state.Device_Form(n, "load network multi-device config");
            names.push_back(shell::Device_Names_Table::in_range(n) ? shell_.Device_Names[n] : std::string());
            types.push_back(window ? window->Record.Device_Type : std::string());
        }
        const std::vector<shell::Set_Problem> problems = Check_Set(path, "", types, std::nullopt);
        if (!problems.empty()) {
            const std::string why = shell::Set_Problems_Text(problems, names, path);
            strovan_log::log_failure("load network multi-device config()", "frmMain", 0, "\"" + path + "\" not loaded: " + why);
            state.Message_Boxes.show(config_files::Language_Text_Or_Empty(state, shell::Set_Refused_Text) + kCrLf + kCrLf +
                                         path + kCrLf + why,
                                     config_files::Language_Text_Or_Empty(state, shell::Set_Refused_Title),
                                     platform::MessageIcon::None, platform::MessageButtons::Ok);
            return false;
        }
        checked = std::exchange(checked_set_, {});
    }
    std::optional<std::string> text;
    if (const auto found = checked.find(native); found != checked.end()) {
        text = found->second;
    } else {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return false;
        text = platform::read_whole_file(path);
    }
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
        // The lab comes back as its devices come up: each console at its
        // login, not in the mode the replay's last line left.
        // Each device comes up with its file as from its saved
        // configuration: the interfaces the file names come up unless it
        // shuts them, the others keep their state.
        bool loaded = true;
        if (const auto found = checked.find(Device_File_Path(native, n)); found != checked.end())
            config_files::LoadRouterConfigFromText(*window, found->second, config_files::Presentation::File,
                                                   config_files::Start::Boot);
        else loaded = config_files::LoadRouterConfigFromFile(*window, Device_File_Path(path, n), false,
                                                             config_files::Start::Boot);
        if (loaded) config_files::Stand_At_Console_Login(*window);
    }
    state.Message_Boxes.show(config_files::Language_Text_Or_Empty(state, 138), config_files::Language_Text_Or_Empty(state, 342), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
    state.Copy_To_Running = kFalse;
    return true;
}

}  // namespace config_sets
