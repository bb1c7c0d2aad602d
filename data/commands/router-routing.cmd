# Router routing protocol configuration modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.

# router rip
[router ripmode]
? exit    = Exit from routing protocol configuration mode
? version = Set routing protocol version
? <1-2>   = version

exit
version <1-2>:word

# router igrp
[router igrpmode]
? exit = Exit from routing protocol configuration mode

exit

# router eigrp
[router eigrpmode]
? exit = Exit from routing protocol configuration mode

exit

# router ospf
[router ospfmode]
? exit = Exit from routing protocol configuration mode

exit

# router bgp
[router bgpmode]
? exit = Exit from routing protocol configuration mode

exit

# router isis
[router isismode]
? exit = Exit from routing protocol configuration mode

exit
