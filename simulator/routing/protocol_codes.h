#pragma once
// Routing-protocol names and the one-letter route codes the routing side keys
// everything by: "R" RIP, "I" IGRP, "D" EIGRP, "O" OSPF, "i" IS-IS, "B" BGP.

#include <string>

namespace IP_Functions {

// The name in capitals (written back into the argument) with every protocol
// name inside it replaced by its code, RIP first and IGRP after EIGRP, so
// "eigrp" gives "D" and any other word comes back in capitals.
std::string Return_Protocol_Code(std::string& name);

// The name of a code ("i" ISIS, "I" IGRP, ...); any other text unchanged.
std::string Return_Protocol_Name(const std::string& code);

}  // namespace IP_Functions
