#pragma once
// The VTP settings commands shared by the three switch families.

#include <string>

class Strovan_State;

namespace Cat_Commands {

// Sets the domain and, with a mode word ("client", "server", "transparent"
// in any case), the mode; reports in the calling family's style. Another
// mode word changes nothing and prints nothing.
void Set_VTP_Domain(Strovan_State& state, const std::string& name, const std::string& mode);
// "enable" or "disable"; any other word changes nothing.
void Set_VTP_Trap(Strovan_State& state, const std::string& word);
void Set_VTP_Pruning(Strovan_State& state, const std::string& word);

}  // namespace Cat_Commands
