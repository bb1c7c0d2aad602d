#include "simulator/shell/handoff_files.h"

#include <algorithm>
#include <system_error>

#include "platform/file_read.h"
#include "platform/folders.h"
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

}  // namespace

Load_Request read_load_file(const std::filesystem::path& path) {
    Load_Request request;
    request.Top = beside_note(path, global::Read_INI_Long_Value("General", "Top", path.string()));
    request.LoadNWC = beside_note(path, global::Read_INI_Long_Value("General", "LoadNWC", path.string()));
    request.Startup = beside_note(path, global::Read_INI_Long_Value("General", "Startup", path.string()));
    return request;
}

bool delete_handoff_file(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !std::filesystem::exists(path, error);
}

}  // namespace shell
