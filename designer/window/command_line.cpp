/*
 * Splits a command line by cutting off what it recognises: first the language switches, then
 * everything up to a file extension, and what is left becomes the program word. The searches run
 * on a lower-cased copy, and each cut is made in both copies so that their positions still agree.
 * The rest checks the arguments for unknown options and builds window captions and the numbered
 * menu entries of recent files.
 */
#include "designer/window/command_line.h"

#include <filesystem>
#include <system_error>

#include "platform/settings.h"
#include "platform/text.h"

namespace designer {

namespace {

// Removes count characters at the 1-based position from both copies, then trims both.
void cut(std::string& line, std::string& lower, int position, int count) {
    // Both strings must have the same length on entry, since a position found in lower is applied
    // to line.
    line.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
    lower.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
    line = text::trim_blanks(line);
    lower = text::trim_blanks(lower);
}

std::string without(std::string text, char c) {
    std::string kept;
    for (char ch : text)
        if (ch != c) kept += ch;
    return text::trim_blanks(kept);
}

}  // namespace

Command_Line parse_command_line(const std::string& command_line) {
    Command_Line result;
    result.Tutorial = command_line.find("tutorial.ini") != std::string::npos;
    std::string line = text::trim_blanks(command_line);
    // A line of at most one character has no room for a switch or a file, so Parsed stays false
    // and the other fields keep their defaults.
    if (line.size() <= 1) return result;
    result.Parsed = true;
    std::string lower = text::lcase(line);

    struct Switch {
        char letter;
        const char* language;
    };
    // The switches are tried in this order and a later accepted one overwrites the language: "/j
    // /e x" ends as English with "x" left over.
    for (const Switch& s : {Switch{'j', "Japanese"}, Switch{'k', "Korean"}, Switch{'e', "English"}}) {
        int position = text::instr(lower, std::string("\\") + s.letter);
        if (position == 0) position = text::instr(lower, std::string("/") + s.letter);
        if (position == 0) continue;
        // position counts from 1 and the switch takes two characters: in "/k a.top" position is 1
        // and index 2 is the blank.
        const std::size_t after = static_cast<std::size_t>(position + 1);  // 0-based index after the switch
        // A switch counts when a blank follows it or when it is the whole line, so the start of
        // "/jobs/a.top" is not taken for /j.
        const bool accepted = lower.size() == 2 || (after < lower.size() && lower[after] == ' ');
        if (!accepted) continue;
        result.Language_Name = s.language;
        cut(line, lower, position, 2);
    }

    if (!lower.empty()) {
        // ".ini" is looked for only when the line holds no ".top"; the first match ends the path,
        // which starts at the beginning of the line.
        int position = text::instr(lower, ".top");
        if (position == 0) position = text::instr(lower, ".ini");
        if (position > 0) {
            result.Notices.push_back("Top File");
            // The dot is at position and three letters follow, so the path is position + 3
            // characters long: "a.top default" gives position 2, the path "a.top" and the rest
            // "default".
            result.Topology_File_Name = line.substr(0, static_cast<std::size_t>(position + 3));
            cut(line, lower, 1, position + 3);
            result.File_Mode = true;
        }
    }
    if (!line.empty()) {
        result.Notices.push_back("Program Mode");
        // Slashes of both kinds are dropped wherever they stand, so "/default" gives "default".
        result.Program_Word = without(without(text::trim_blanks(line), '\\'), '/');
    }
    // "tutorial.ini" also matches the ".ini" search above, so File_Mode is taken back here while
    // the file name and its notice stay.
    if (result.Tutorial) result.File_Mode = false;
    return result;
}

const platform::Program_Usage& designer_usage() {
    static const platform::Program_Usage usage{
        "topocraft",
        "[/J | /K | /E] [<file.top> | <tutorial.ini>] [default]",
        {"(nothing)   a new design in the designer's window",
         "/J, /K, /E  Japanese, Korean or English, kept for the next starts (\\J, \\K and \\E too)",
         "<file.top>  the topology to view (Strovan hands its running topology so; tutorial.ini its tutorial)",
         "default     the neutral edition: its captions name no maker"}};
    return usage;
}

std::string command_line_refusal(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // A lone "-" is let through, as are words that do not begin with "-".
        if (argument.size() < 2 || argument[0] != '-') continue;
        std::error_code error;
        // The error_code overload does not throw; a check that fails counts as no such file, and
        // the word is refused.
        if (std::filesystem::exists(argument, error)) continue;
        return "it takes no option '" + argument + "'";
    }
    return {};
}

std::string file_name_part(const std::string& path) {
    const auto last = path.find_last_of("/\\");
    if (last == std::string::npos) return {};
    return path.substr(last + 1);
}

std::string caption_with_file(const std::string& caption, const std::string& path) {
    if (path.find_last_of("/\\") == std::string::npos) return caption;
    return caption + "      [" + file_name_part(path) + "]";
}

std::vector<Recent_File> recent_files_of(const std::vector<std::string>& paths) {
    std::vector<Recent_File> files;
    for (const std::string& path : paths) {
        // The limit counts accepted entries, so skipped paths do not use up a place.
        if (files.size() == 5) break;
        if (path.find_last_of("/\\") == std::string::npos) continue;
        const std::string name = file_name_part(path);
        const std::string lower = text::lcase(name);
        if (lower.find(".top") == std::string::npos && lower.find(".ini") == std::string::npos) continue;
        // The number follows the accepted entries too: when the first path is skipped, the second
        // gets "1: ".
        files.push_back({std::to_string(files.size() + 1) + ": " + name, path});
    }
    return files;
}

std::vector<Recent_File> read_recent_files() {
    std::vector<std::string> paths;
    for (int i = 0; i <= 4; ++i) {
        const std::string value =
            text::trim_blanks(platform::GetSetting("tesselt", "qdesigner", "mru" + std::to_string(i)));
        if (value.empty()) break;
        paths.push_back(value);
    }
    return recent_files_of(paths);
}

}  // namespace designer
