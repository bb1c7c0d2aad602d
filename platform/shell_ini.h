#pragma once
// The simulator's shell and INI helpers of the module `global`, over the platform
// stand-ins: documents open through the desktop's opener (xdg-open, started with
// an argument list), INI keys through platform/ini.h.

#include <cstdint>
#include <functional>
#include <string>

namespace global {

// Texts of the language table by number; the shell installs the lookup once the
// table is loaded. Until then every text reads empty.
using Language_Text_Lookup = std::function<std::string(int number)>;
void Set_Language_Text_Lookup(Language_Text_Lookup lookup);
std::string Language_Text(int number);

// The message for a failure code of the open service (codes 32 and below), empty
// for success codes (33 and above). With show, the message appears in an error
// box titled "Error:".
std::string Return_Shell_Error_Text(int32_t code, bool show);

// Opens a file or web page with the desktop's opener. Above 32 is success; 2 when
// the file does not exist; 31 when no opener could be started.
int32_t Shell_Open_File(const std::string& file, const std::string& working_folder,
                        const std::string& unused = {});
// The same without a working folder; the result is dropped, as its callers do.
void Shell_Open_Document(const std::string& file, int32_t show_command = 1);

// Topology files: at most 49 characters, leading blanks removed, cut at a NUL;
// a value holding "\" reads empty. A missing key or file reads empty.
std::string Read_INI_Value(const std::string& section, const std::string& key,
                           const std::string& ini_file);
// The hand-off file load.ini, whose values are paths: at most 199 characters, no
// backslash rule. A missing key or file reads empty.
std::string Read_INI_Long_Value(const std::string& section, const std::string& key,
                                const std::string& ini_file);
// On failure a warning box shows language texts 562 (message) and 563 (title);
// the caller is not told.
void Write_INI_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& ini_file);

}  // namespace global
