#pragma once
// The simulator's error log, Strovan.log in the suite data folder (the programs'
// current folder). A procedure that meets a failure writes one line and carries on:
//
//   3/7/2024 2:05:09 PM - cmd: enable secret *****  -- exec cmd() - frmDocument - 9 - Subscript out of range
//
// date and time (month/day/year without leading zeros, 12-hour clock with
// seconds and AM/PM, as the desktop's default date display), " - cmd: ", words
// 1 to 4 of the command (lower case, joined by single blanks; missing words stay
// empty but keep their blank), " -- ", the procedure's label with "()", for form
// procedures " - " and the form's name, " - ", the error number, " - ", the error
// text. Lines end with "\n".
//
// The log never carries a secret: the word after "password", "secret", "key" and
// the like is written as "*****"; after a type number ("secret 5 ...",
// "password 7 ...") the word after the number is.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace strovan_log {

std::filesystem::path log_path();
// At start, before anything is logged.
void delete_log();

// Words 1 to 4 of a command line as the log shows them.
std::string command_words(const std::string& command_line);
// Every word of a command line (split at blanks) with secrets masked.
std::vector<std::string> mask_secrets(std::vector<std::string> words);

std::string format_time(const platform::DateTime& time);
std::string format_line(const platform::DateTime& time, const std::string& command_line,
                        const std::string& procedure, const std::string& form, int error_number,
                        const std::string& error_text);

// Appends one line stamped with platform::wall_clock(); never fails its caller.
// False when the line could not be written (a full disk): a message that would
// send the user to the log then says so.
bool log_failure(const std::string& command_line, const std::string& procedure,
                 const std::string& form, int error_number, const std::string& error_text);
// The same with the current command from the installed command source.
bool log_failure(const std::string& procedure, const std::string& form, int error_number,
                 const std::string& error_text);

// Where the current command comes from (the console installs it); none gives "".
void set_command_source(std::function<std::string()> source);
std::string current_command();

// Names the procedure that is running, for failures found below it (a table
// index out of range): the innermost scope labels the log line.
class Procedure {
public:
    explicit Procedure(std::string label, std::string form = {});
    ~Procedure();
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;
};

// Makes every out-of-range FixedTable index write a line with error 9
// "Subscript out of range" under the innermost Procedure ("table access()" when
// none is open).
void install_table_fault_hook();

}  // namespace strovan_log
