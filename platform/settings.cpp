/*
 * Maps settings named by application, section and key onto the INI functions, all on the one file
 * that settings_path() names. No state is kept here: each call works out the file and the joined
 * section name and hands over to platform::ini. Only saving changes the value on its way, through
 * stored_form.
 */
#include "platform/settings.h"

#include <filesystem>
#include <system_error>

#include "platform/folders.h"
#include "platform/ini.h"

namespace platform {
namespace {

std::string section_name(const std::string& app, const std::string& section) {
    return app + "/" + section;
}

std::string settings_file() { return settings_path().string(); }

// The reader trims blanks and strips one pair of quotes; quoting keeps such values intact.
std::string stored_form(const std::string& value) {
    // A value "x" with its quotes is stored as ""x"", and the reader's stripping of one pair gives
    // it back. A single quote character alone is no pair and stays as it is.
    bool needs_quotes = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                           value.back() == ' ' || value.back() == '\t' ||
                                           (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
    return needs_quotes ? "\"" + value + "\"" : value;
}

}  // namespace

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& default_value) {
    return ini::read_value(settings_file(), section_name(app, section), key).value_or(default_value);
}

bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
    std::error_code error;
    // The error is not looked at, since the result of the write below is what the caller gets.
    std::filesystem::create_directories(settings_path().parent_path(), error);
    return ini::write_value(settings_file(), section_name(app, section), key, stored_form(value));
}

bool DeleteSetting(const std::string& app, const std::string& section, const std::string& key) {
    // An empty key widens the call to the whole section, so callers that compute the key must make
    // sure that it is not empty.
    if (key.empty()) return ini::delete_section(settings_file(), section_name(app, section));
    return ini::delete_key(settings_file(), section_name(app, section), key);
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& app,
                                                                const std::string& section) {
    return ini::read_section(settings_file(), section_name(app, section));
}

}  // namespace platform
