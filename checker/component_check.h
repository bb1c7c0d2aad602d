#pragma once
// The check of the listed components: a registry value that must hold a text, and
// a file that must be there at a version at least the listed one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "checker/component_list.h"

namespace checker {

inline constexpr int32_t Check_Done = 0;
// A listed file exists but cannot be read (permission denied and the like).
inline constexpr int32_t Check_Not_Inspected = 1;

// Sets the found flag of every component (slots 0 to size() - 2), advancing the
// bar by 2 for each. When a component has both a data text and a file name, the
// file test decides; with neither it stays missing.
int32_t Check_Components(Component_Table& table, Bar_Progress& bar);

// The version a file carries, as four numbers joined by ".": the numbers after
// ".so." in the name of the file it resolves to, missing parts 0
// ("libQt6Core.so.6.4.2" gives "6.4.2.0"). Nothing for a file without one.
std::optional<std::string> installed_version_text(const std::filesystem::path& file);

// Equal texts match; otherwise the installed version must be at least the required
// one, compared part by part from the first.
bool version_meets(const std::string& installed, const std::string& required);

}  // namespace checker
