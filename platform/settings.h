#pragma once
// Per-user settings, kept where the desktop kept its registry values: one INI file
// (platform::settings_path()), one section per application and section joined by
// "/" ("[tesselttest/Strovan]", key "portnum"). Names compare without regard to
// case. The file is read afresh on every call and written through at once, so a
// user or a script may edit it between runs.

#include <string>
#include <utility>
#include <vector>

namespace platform {

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& default_value = {});
// False when the file cannot be written (the folder is created when missing).
// A value with surrounding blanks or quotes is stored quoted so it reads back
// exactly; a value holding a line break cannot be stored.
bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);
// Without a key the whole section goes.
bool DeleteSetting(const std::string& app, const std::string& section, const std::string& key = {});
// Keys and values of one section in file order.
std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& app,
                                                                const std::string& section);

}  // namespace platform
