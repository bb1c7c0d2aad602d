/*
 * Maps registry-style reads and writes onto the settings store. settings_place splits a key into
 * app and section, or gives nothing for a place the store does not cover. Registry_Read and
 * Registry_Write both start from it, so they accept exactly the same keys.
 */
#include "checker/registry.h"

#include <optional>
#include <utility>

#include "checker/component_list.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace checker {
namespace {

struct Settings_Place {
    std::string app, section;
};

std::optional<Settings_Place> settings_place(int32_t root, std::string key, const std::string& value_name) {
    if (root != Root_Current_User) return std::nullopt;
    if (value_name.empty() || text::equals_ignore_case(value_name, "default")) return std::nullopt;
    // Takes the key with or without one leading backslash.
    if (!key.empty() && key.front() == '\\') key.erase(0, 1);
    const std::string prefix = "Software\\VB and VBA Program Settings\\";
    if (key.size() <= prefix.size() || !text::equals_ignore_case(key.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string rest = key.substr(prefix.size());
    const std::size_t separator = rest.find('\\');
    // After the prefix, "tesselt\Settings" gives app "tesselt" and section "Settings"; a missing
    // or empty half is refused.
    if (separator == std::string::npos || separator == 0 || separator + 1 == rest.size()) return std::nullopt;
    Settings_Place place{rest.substr(0, separator), rest.substr(separator + 1)};
    // A deeper key is refused, since a place has two levels only.
    if (place.section.find('\\') != std::string::npos) return std::nullopt;
    return place;
}

}  // namespace

int32_t Registry_Read(int32_t root, const std::string& key, const std::string& value_name, std::string& text) {
    // Cleared first, so the caller's old text does not survive a failed read.
    text.clear();
    const std::optional<Settings_Place> place = settings_place(root, key, value_name);
    if (!place) return Registry_Not_Found;
    for (const auto& [name, value] : platform::GetAllSettings(place->app, place->section)) {
        if (!text::equals_ignore_case(name, value_name)) continue;
        text = text::trim_blanks(value);
        return Registry_Found;
    }
    return Registry_Not_Found;
}

void Registry_Write(int32_t root, const std::string& key, const std::string& value_name, const std::string& data,
                    int32_t type) {
    const std::optional<Settings_Place> place = settings_place(root, key, value_name);
    if (!place) return;
    platform::SaveSetting(place->app, place->section, value_name, data);
}

}  // namespace checker
