/*
 * Turns a failure into one line of text and appends it to the log, opening the file anew for each
 * line. log_failure supplies the time and the command, format_line joins the parts, and secrets
 * are masked before the whole line is escaped. The command source and the stack of open Procedure
 * scopes are process-wide statics without a lock, so users must stay on one thread or take turns.
 */
#include "platform/strovan_log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/fixed_table.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace strovan_log {
namespace {

constexpr std::string_view mask = "*****";

// Words whose next word is a secret.
constexpr std::array<std::string_view, 10> secret_keywords = {
    "password",   "passwd", "secret", "key",  "key-string", "authentication-key",
    "enable-password", "enablepass", "md5", "community"};

// Compares exactly, so the caller lowers the word first.
bool is_secret_keyword(const std::string& word) {
    for (std::string_view keyword : secret_keywords)
        if (word == keyword) return true;
    return false;
}

bool is_type_number(const std::string& word) { return word.size() == 1 && word[0] >= '0' && word[0] <= '9'; }

std::function<std::string()>& command_source() {
    static std::function<std::string()> source;
    return source;
}

std::vector<std::pair<std::string, std::string>>& procedures() {
    static std::vector<std::pair<std::string, std::string>> stack;
    return stack;
}

}  // namespace

std::filesystem::path log_path() { return platform::suite_data_folder() / "Strovan.log"; }

void delete_log() {
    std::error_code ignored;
    // With an error_code a missing or locked file does not throw.
    std::filesystem::remove(log_path(), ignored);
}

std::vector<std::string> mask_secrets(std::vector<std::string> words) {
    std::size_t i = 0;
    while (i + 1 < words.size()) {
        if (!is_secret_keyword(text::lcase(words[i]))) {
            ++i;
            continue;
        }
        std::size_t secret = i + 1;
        // "secret 5 abc" masks abc and keeps the 5; in "secret 5" nothing follows the digit, so
        // the 5 itself is masked.
        if (is_type_number(words[secret]) && secret + 1 < words.size()) ++secret;
        words[secret] = std::string(mask);
        i = secret + 1;
    }
    return words;
}

std::string command_words(const std::string& command_line) {
    // Masking must see the whole line before the cut: "username bob password 7 abc" keeps the 7
    // and drops abc, whereas cutting first would mask the 7.
    std::vector<std::string> words = mask_secrets(text::split_words(text::lcase(command_line)));
    // Pads short commands with empty words, so the four indexes below always exist.
    words.resize(4);
    return words[0] + " " + words[1] + " " + words[2] + " " + words[3];
}

std::string format_time(const platform::DateTime& t) {
    // Hours 0 and 12 both show as 12; 14 shows as 2.
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, hour12,
                  t.minute, t.second, t.hour < 12 ? "AM" : "PM");
    return buffer;
}

std::string format_line(const platform::DateTime& time, const std::string& command_line,
                        const std::string& procedure, const std::string& form, int error_number,
                        const std::string& error_text) {
    std::string label = procedure;
    // The size test comes first because size() - 2 would wrap around for a shorter label.
    if (label.size() < 2 || label.compare(label.size() - 2, 2, "()") != 0) label += "()";
    std::string line = format_time(time) + " - cmd: " + command_words(command_line) + " -- " + label;
    if (!form.empty()) line += " - " + form;
    // Command words, names and error texts may come from files and clients: they never
    // bring raw bytes or line ends into the log.
    return text::escape_for_log(line + " - " + std::to_string(error_number) + " - " + error_text);
}

bool log_failure(const std::string& command_line, const std::string& procedure, const std::string& form,
                 int error_number, const std::string& error_text) {
    // Binary mode keeps the line end a single "\n" on every platform.
    std::ofstream out(log_path(), std::ios::binary | std::ios::app);
    if (!out) return false;
    out << format_line(platform::wall_clock().now(), command_line, procedure, form, error_number,
                       error_text)
        << '\n';
    // Pushes the buffered text out now, so that a write error shows in the result.
    out.flush();
    return static_cast<bool>(out);
}

bool log_failure(const std::string& procedure, const std::string& form, int error_number,
                 const std::string& error_text) {
    return log_failure(current_command(), procedure, form, error_number, error_text);
}

void set_command_source(std::function<std::string()> source) { command_source() = std::move(source); }

// Calling an empty std::function would throw, hence the test.
std::string current_command() { return command_source() ? command_source()() : std::string(); }

Procedure::Procedure(std::string label, std::string form) {
    procedures().emplace_back(std::move(label), std::move(form));
}

// Pops whatever is on top, so scopes must close in reverse order of opening, as local objects do.
Procedure::~Procedure() { procedures().pop_back(); }

void install_table_fault_hook() {
    platform::table_fault_hook() = [](int, int, int) {
        if (procedures().empty()) {
            log_failure("table access", "", 9, "Subscript out of range");
        } else {
            const auto& [label, form] = procedures().back();
            log_failure(label, form, 9, "Subscript out of range");
        }
    };
}

}  // namespace strovan_log
