/*
 * Opens documents through the installed process starter and reads or writes single INI values,
 * with message boxes for failures. Shell_Open_File returns numeric codes that
 * Return_Shell_Error_Text can turn into messages. Both INI readers go through read_into_buffer and
 * differ in buffer size and in the backslash rule. Language_Text depends on a lookup shared by the
 * whole process, which has to be set before the warning of Write_INI_Value can carry any text.
 */
#include "platform/shell_ini.h"

#include <filesystem>
#include <system_error>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/text.h"

namespace global {
namespace {

Language_Text_Lookup& language_lookup() {
    static Language_Text_Lookup lookup;
    return lookup;
}

// What the desktop's private-profile reader copies into a buffer of that size.
std::string read_into_buffer(const std::string& section, const std::string& key,
                             const std::string& ini_file, std::size_t buffer_size) {
    auto value = platform::ini::read_value(platform::native_path(ini_file), section, key);
    if (!value || value->empty()) return {};
    // One place is kept for the closing NUL, so a size of 50 gives 49 bytes. The cut comes before
    // the trimming: three leading blanks use up part of the 49 and leave at most 46. The limit
    // counts bytes, so it may split a UTF-8 letter.
    std::string result = text::ltrim(value->substr(0, buffer_size - 1));
    if (std::size_t nul = result.find('\0'); nul != std::string::npos) result.erase(nul);
    return result;
}

bool is_web_address(const std::string& s) {
    return s.find("://") != std::string::npos || text::lcase(text::left(s, 7)) == "mailto:" ||
           text::lcase(text::left(s, 4)) == "www.";
}

}  // namespace

void Set_Language_Text_Lookup(Language_Text_Lookup lookup) { language_lookup() = std::move(lookup); }

std::string Language_Text(int number) {
    // Calling an empty std::function throws, so the lookup is tested first.
    return language_lookup() ? language_lookup()(number) : std::string();
}

std::string Return_Shell_Error_Text(int32_t code, bool show) {
    // Codes above 32 mean success, so no box appears for them even when show is set.
    if (code > 32) return {};
    std::string message;
    switch (code) {
        case 2: message = "File not found"; break;
        case 3: message = "Path not found"; break;
        case 5: message = "Access denied"; break;
        case 8: message = "Out of memory"; break;
        case 11: message = "Invalid EXE file or error in EXE image"; break;
        case 26: message = "A sharing violation occurred"; break;
        case 27: message = "Incomplete or invalid file association"; break;
        case 28: message = "DDE Time out"; break;
        case 29: message = "DDE transaction failed"; break;
        case 30: message = "DDE busy"; break;
        case 31:
            message = "Please install the Adobe Acrobat Reader to view PDF files.  "
                      "You can download this program from https://get.adobe.com/reader/";
            break;
        case 32: message = "DLL not found"; break;
        default: message = "Unknown error"; break;
    }
    if (show)
        platform::message_boxes().show(message, "Error:", platform::MessageIcon::Error,
                                       platform::MessageButtons::Ok);
    return message;
}

int32_t Shell_Open_File(const std::string& file, const std::string& working_folder,
                        const std::string&) {
    // A web address is passed on unchanged, while a file name is converted and must exist.
    std::string target = is_web_address(file) ? file : platform::native_path(file);
    if (!is_web_address(file)) {
        std::error_code error;
        // The error_code overload keeps exists() from throwing; a path that cannot be examined
        // gives false and so also returns 2, "File not found" in Return_Shell_Error_Text.
        if (target.empty() || !std::filesystem::exists(target, error)) return 2;
    }
    bool started = platform::process_starter().start("xdg-open", {target},
                                                     platform::native_path(working_folder));
    // The value 42 matters only in being above 32. It says that the opener was started, not that
    // the document was shown, since the starter does not wait for it.
    return started ? 42 : 31;
}

void Shell_Open_Document(const std::string& file, int32_t) { Shell_Open_File(file, {}); }

std::string Read_INI_Value(const std::string& section, const std::string& key,
                           const std::string& ini_file) {
    std::string value = read_into_buffer(section, key, ini_file, 50);
    // The test sees the value as already cut, so a backslash beyond the first 49 bytes does not
    // empty it.
    return value.find('\\') == std::string::npos ? value : std::string();
}

std::string Read_INI_Long_Value(const std::string& section, const std::string& key,
                                const std::string& ini_file) {
    // A size of 200 leaves room for 199 bytes; a longer path comes back cut, without notice.
    return read_into_buffer(section, key, ini_file, 200);
}

void Write_INI_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& ini_file) {
    // The value is written just as given, without the quoting that SaveSetting adds.
    if (platform::ini::write_value(platform::native_path(ini_file), section, key, value)) return;
    platform::message_boxes().show(Language_Text(562), Language_Text(563),
                                   platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

}  // namespace global
