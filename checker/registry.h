#pragma once
// The registry values Rigcheck reads and writes, kept in the suite's settings
// file: the current user's "Software\VB and VBA Program Settings\<app>\<section>"
// is the settings section "[<app>/<section>]". Every other root or key reads as
// not found and is never written; so is a value named "default" (the key's
// unnamed value), which the settings file cannot hold.

#include <cstdint>
#include <string>

namespace checker {

inline constexpr int32_t Registry_Found = 0;
inline constexpr int32_t Registry_Not_Found = 1;

// The text read, blanks around it removed; "" and Registry_Not_Found when the
// value cannot be read.
int32_t Registry_Read(int32_t root, const std::string& key, const std::string& value_name, std::string& text);

// Creates the section when it is missing; gives up silently when it cannot write.
void Registry_Write(int32_t root, const std::string& key, const std::string& value_name, const std::string& data,
                    int32_t type);

}  // namespace checker
