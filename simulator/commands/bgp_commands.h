#pragma once
// The BGP process's neighbour and network lists ("neighbor", "network" in
// router bgp mode) and "clear ip bgp *". The lists live in the working copy;
// the BGP sender and the running configuration read them. "neighbor" and
// "network" name the follow-up "BGP-UPDATE", so the change goes out at once.

#include "simulator/commands/execute_cmd.h"

namespace BGP_Mod {

// "neighbor A [remote-as N]": a valid address not yet listed is appended;
// its remote AS only when the third word holds "remo" and the fourth is
// numeric.
void Add_BGP_Neighbors(execute_cmd::Command_Run& run);
// "no neighbor A": the first neighbour with that address goes.
void Remove_BGP_Neighbor(execute_cmd::Command_Run& run);
// "network A [mask M]": without a mask the classful network and mask of A.
// The first network switches the process on.
void Add_BGP_Network(execute_cmd::Command_Run& run);
// "no network A [mask M]": the network keyed as "network" would store it.
void Remove_BGP_Network(execute_cmd::Command_Run& run);
// "clear ip bgp *": the BGP table empties, every "B" route is marked for
// removal, each neighbour goes back to idle (two blanks printed per
// neighbour); then one maintenance pass on the device's own window.
void Refresh_BGP_Routes(execute_cmd::Command_Run& run);

}  // namespace BGP_Mod

namespace execute_cmd {

// "neighbor" and "no neighbor", in any mode that lets the word through.
void Neighbor_Command(Command_Run& run);

}  // namespace execute_cmd
