# Router routing protocol configuration modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.
#
# A saved process's " route-map NAME" line replays inside the process: the
# word is declared here as well as in global configuration mode.

# router rip
[router ripmode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF
? version = Set routing protocol version
? <1-2> = version

default-information originate
default-metric <0-4294967295>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
network A.B.C.D:ip
no network A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word
version <1-2>:word

# router igrp
[router igrpmode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? default-metric <0-4294967295> <0-4294967295> = Delay metric, in 10 microsecond units
? default-metric <0-4294967295> <0-4294967295> <0-255> = Reliability metric where 255 is 100% reliable
? default-metric <0-4294967295> <0-4294967295> <0-255> <1-255> = Effective bandwidth metric (Loading) where 255 is 100% loaded
? default-metric <0-4294967295> <0-4294967295> <0-255> <1-255> <1-65535> = MTU of the path
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF

default-information originate
default-metric <0-4294967295>:word
default-metric <0-4294967295>:word <0-4294967295>:word <0-255>:word <1-255>:word <1-65535>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
network A.B.C.D:ip
no network A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word

# router eigrp
[router eigrpmode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? default-metric <0-4294967295> <0-4294967295> = Delay metric, in 10 microsecond units
? default-metric <0-4294967295> <0-4294967295> <0-255> = Reliability metric where 255 is 100% reliable
? default-metric <0-4294967295> <0-4294967295> <0-255> <1-255> = Effective bandwidth metric (Loading) where 255 is 100% loaded
? default-metric <0-4294967295> <0-4294967295> <0-255> <1-255> <1-65535> = MTU of the path
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF

default-information originate
default-metric <0-4294967295>:word
default-metric <0-4294967295>:word <0-4294967295>:word <0-255>:word <1-255>:word <1-65535>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
network A.B.C.D:ip
no network A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word

# router ospf
[router ospfmode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? network A.B.C.D A.B.C.D = OSPF wild card bits
? A.B.C.D A.B.C.D area = Set the OSPF area ID
? area = OSPF area parameters
? nssa = Specify a NSSA area
? nssa no-summary = Do not send summary LSA into NSSA
? range = Summarize routes matching address/mask (border routers only)
? range A.B.C.D = IP address to match
? range A.B.C.D A.B.C.D = IP mask for address
? stub = Specify a stub area
? stub no-summary = Do not send summary LSA into stub area
? area WORD = OSPF area ID as a decimal value or in IP address format
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF

area WORD:word nssa
area WORD:word nssa no-summary
area WORD:word range A.B.C.D:ip A.B.C.D:ip
area WORD:word stub
area WORD:word stub no-summary
default-information originate
default-metric <0-4294967295>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
network A.B.C.D:ip A.B.C.D:ip area WORD:word
network A.B.C.D:ip A.B.C.D:ip
no area WORD:word nssa
no area WORD:word nssa no-summary
no area WORD:word range A.B.C.D:ip A.B.C.D:ip
no area WORD:word stub
no area WORD:word stub no-summary
no network A.B.C.D:ip A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word

# router bgp
[router bgpmode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? neighbor = Specify a neighbor router
? neighbor A.B.C.D = Neighbor address
? remote-as = Specify a BGP neighbor
? remote-as <1-65535> = AS of remote neighbor
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? mask = Network mask
? mask A.B.C.D = Network mask
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF
? synchronization = Perform IGP synchronization

default-information originate
default-metric <0-4294967295>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
neighbor A.B.C.D:ip remote-as <1-65535>:word
neighbor A.B.C.D:ip remote-as
neighbor A.B.C.D:ip
network A.B.C.D:ip mask A.B.C.D:mask
network A.B.C.D:ip
no synchronization
no neighbor A.B.C.D:ip remote-as <1-65535>:word
no neighbor A.B.C.D:ip remote-as
no neighbor A.B.C.D:ip
no network A.B.C.D:ip mask A.B.C.D:mask
no network A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word
synchronization

# router isis
[router isismode]
? default-information = Control distribution of default information
? originate = Distribute a default route
? default-metric = Set metric of redistributed routes
? default-metric <0-4294967295> = Default metric
? distance = Define an administrative distance
? distance <1-255> = Administrative distance
? distance <1-255> A.B.C.D = IP Source address
? distance <1-255> A.B.C.D A.B.C.D = Wildcard bits
? <1-99> = IP Standard access list number
? distribute-list = Filter networks in routing updates
? <1-199> = IP access list number
? in = Filter incoming routing updates
? out = Filter outgoing routing updates
? WORD = Interface type
? WORD WORD = Interface number
? exit = Exit from routing protocol configuration mode
? is-type = IS Level for this routing process (OSI only)
? is-type level-1 = Act as a station router only
? is-type level-1-2 = Act as both a station router and an area router
? is-type level-2-only = Act as an area router only
? net = A Network Entity Title for this process (OSI only)
? net XX.XXXX.XXXX.XXXX.XXXX.XX = Network entity title (NET)
? network = Enable routing on an IP network
? network A.B.C.D = Network number
? no = Negate a command or set its defaults
? redistribute = Redistribute information from another routing protocol
? redistribute bgp = Border Gateway Protocol (BGP)
? redistribute bgp <1-65535> = Autonomous system number
? redistribute eigrp = Enhanced Interior Gateway Routing Protocol (EIGRP)
? redistribute eigrp <1-65535> = Autonomous system number
? redistribute igrp = Interior Gateway Routing Protocol (IGRP)
? redistribute igrp <1-65535> = Autonomous system number
? redistribute ospf = Open Shortest Path First (OSPF)
? redistribute ospf <1-65535> = Process ID
? redistribute connected = Connected
? redistribute isis = ISO IS-IS
? redistribute isis WORD = ISO routing area tag
? redistribute rip = Routing Information Protocol (RIP)
? redistribute static = Static routes
? metric = Metric for redistributed routes
? metric <0-4294967295> = Default metric
? route-map = Route map reference
? route-map WORD = Pointer to route-map entries
? subnets = Consider subnets for redistribution into OSPF

default-information originate
default-metric <0-4294967295>:word
distance <1-255>:word
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard
distance <1-255>:word A.B.C.D:ip A.B.C.D:wcard <1-99>:word
distribute-list <1-199>:word in WORD:word
distribute-list <1-199>:word in WORD:word WORD:word
distribute-list <1-199>:word out WORD:word
distribute-list <1-199>:word out WORD:word WORD:word
exit
is-type level-1
is-type level-1-2
is-type level-2-only
net XX.XXXX.XXXX.XXXX.XXXX.XX:word
network A.B.C.D:ip
no is-type
no is-type level-1
no is-type level-1-2
no is-type level-2-only
no net XX.XXXX.XXXX.XXXX.XXXX.XX:word
no network A.B.C.D:ip
no redistribute ...
no default-metric
no distance ...
no distribute-list ...
no route-map WORD:word
redistribute bgp <1-65535>:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word
redistribute bgp <1-65535>:word subnets
redistribute bgp <1-65535>:word route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets
redistribute bgp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute bgp <1-65535>:word subnets route-map WORD:word
redistribute bgp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute connected
redistribute connected metric <0-4294967295>:word
redistribute connected subnets
redistribute connected route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets
redistribute connected metric <0-4294967295>:word route-map WORD:word
redistribute connected subnets route-map WORD:word
redistribute connected metric <0-4294967295>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word
redistribute eigrp <1-65535>:word subnets
redistribute eigrp <1-65535>:word route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute eigrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute eigrp <1-65535>:word subnets route-map WORD:word
redistribute eigrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word
redistribute igrp <1-65535>:word subnets
redistribute igrp <1-65535>:word route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets
redistribute igrp <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute igrp <1-65535>:word subnets route-map WORD:word
redistribute igrp <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis
redistribute isis metric <0-4294967295>:word
redistribute isis subnets
redistribute isis route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets
redistribute isis metric <0-4294967295>:word route-map WORD:word
redistribute isis subnets route-map WORD:word
redistribute isis metric <0-4294967295>:word subnets route-map WORD:word
redistribute isis WORD:word
redistribute isis WORD:word metric <0-4294967295>:word
redistribute isis WORD:word subnets
redistribute isis WORD:word route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets
redistribute isis WORD:word metric <0-4294967295>:word route-map WORD:word
redistribute isis WORD:word subnets route-map WORD:word
redistribute isis WORD:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word
redistribute ospf <1-65535>:word subnets
redistribute ospf <1-65535>:word route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets
redistribute ospf <1-65535>:word metric <0-4294967295>:word route-map WORD:word
redistribute ospf <1-65535>:word subnets route-map WORD:word
redistribute ospf <1-65535>:word metric <0-4294967295>:word subnets route-map WORD:word
redistribute rip
redistribute rip metric <0-4294967295>:word
redistribute rip subnets
redistribute rip route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets
redistribute rip metric <0-4294967295>:word route-map WORD:word
redistribute rip subnets route-map WORD:word
redistribute rip metric <0-4294967295>:word subnets route-map WORD:word
redistribute static
redistribute static metric <0-4294967295>:word
redistribute static subnets
redistribute static route-map WORD:word
redistribute static metric <0-4294967295>:word subnets
redistribute static metric <0-4294967295>:word route-map WORD:word
redistribute static subnets route-map WORD:word
redistribute static metric <0-4294967295>:word subnets route-map WORD:word
route-map WORD:word
