#include "simulator/shell/handoff_files.h"

#include <algorithm>
#include <system_error>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/shell_ini.h"
#include "platform/text.h"

namespace shell {

std::filesystem::path connect_file_path() { return platform::suite_data_folder() / Connect_File_Name; }
std::filesystem::path load_file_path() { return platform::suite_data_folder() / Load_File_Name; }
std::filesystem::path resume_file_path() { return platform::suite_data_folder() / "kept" / Resume_File_Name; }

std::optional<Connect_Request> read_connect_file(const std::filesystem::path& path) {
    // One line is all the file carries; a file larger than any device word and
    // number is not read.
    constexpr std::size_t Max_Line = 1024;
    platform::File_Read read = platform::read_regular_file(path, 64 * 1024);
    if (!read) return std::nullopt;
    Connect_Request request;
    request.line = read.bytes.substr(0, std::min(read.bytes.find_first_of("\r\n"), Max_Line));
    const int blank = text::instr(request.line, " ");
    request.number = text::to_i16(text::trim_blanks(text::mid(request.line, blank + 1)));
    return request;
}

std::optional<int> connect_device_number(const Connect_Request& request, int routers, int switches) {
    if (!request.number) return std::nullopt;
    int n = *request.number;
    const char kind = request.line.empty() ? '\0' : request.line[0];
    if (kind == 'S') n += routers;
    else if (kind == 'P') n += routers + switches;
    return n;
}

namespace {

// A name relative to the note is taken from the note's own folder (a kept
// lab's resume.ini names its files so); a full path, Unix or Windows, as it is.
std::string beside_note(const std::filesystem::path& note, const std::string& value) {
    const bool full = value.empty() || value[0] == '/' || value[0] == '\\' || (value.size() > 1 && value[1] == ':');
    return full ? value : (note.parent_path() / value).string();
}

// "1,3" as numbers; nothing when a part is no device number.
std::optional<std::vector<int>> device_numbers(const std::string& list) {
    std::vector<int> numbers;
    std::size_t start = 0;
    const std::string trimmed = text::trim_blanks(list);
    if (trimmed.empty()) return numbers;
    while (start <= trimmed.size()) {
        std::size_t end = trimmed.find(',', start);
        if (end == std::string::npos) end = trimmed.size();
        const std::string part = text::trim_blanks(std::string_view(trimmed).substr(start, end - start));
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int n = std::stoi(part);
        if (n < 1 || n > 200) return std::nullopt;
        numbers.push_back(n);
        start = end + 1;
    }
    return numbers;
}

}  // namespace

std::string saved_list_text(const std::vector<int>& devices) {
    std::string list;
    for (int n : devices) list += (list.empty() ? "" : ",") + std::to_string(n);
    return list;
}

Load_Request read_load_file(const std::filesystem::path& path) {
    Load_Request request;
    request.Top = beside_note(path, global::Read_INI_Long_Value("General", "Top", path.string()));
    request.LoadNWC = beside_note(path, global::Read_INI_Long_Value("General", "LoadNWC", path.string()));
    request.Startup = beside_note(path, global::Read_INI_Long_Value("General", "Startup", path.string()));
    // Read whole: a list cut at a buffer's length would pass a device's
    // saved configuration over without a word.
    if (const std::optional<std::string> saved = platform::ini::read_value(path.string(), "General", "Saved")) {
        request.Saved = device_numbers(*saved);
        request.Saved_Unreadable = !request.Saved;
    }
    return request;
}

bool delete_handoff_file(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !std::filesystem::exists(path, error);
}

}  // namespace shell
