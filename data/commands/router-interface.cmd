# Router interface configuration modes. Format: see router-exec.cmd and README.md.
#
# A line that is not valid in one of these modes is tried again in global
# configuration mode ("end", "hostname", "interface" ...), so only the
# mode's own commands are listed here; "exit" must be, because the global
# one leaves configuration mode altogether.
#
# The console takes "no " off a line before it is parsed, so every negated
# command also has its positive path ending there; the "no ..." records are
# for "?".

# Ethernet, FastEthernet, GigabitEthernet and loopback interfaces.
[router ethemode]
? bandwidth       = Set bandwidth informational parameter
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? <1-10000000>    = Bandwidth in kilobits
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? encapsulation   = Set encapsulation type for an interface
? dot1q           = IEEE 802.1Q Virtual LAN
? dot1q <1-4094>  = IEEE 802.1Q VLAN ID
? isl             = Inter Switch Link - Virtual LAN encapsulation
? isl <1-1000>    = Virtual LAN Identifier.
? encapsulation ppp = Point-to-Point protocol
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? access-group    = Specify access control for packets
? access-group WORD = Access list number or name
? in              = inbound packets
? out             = outbound packets
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? directed        = Directed broadcasts
? directed broadcast = Forward directed broadcasts
? directed-broadcast = Enable forwarding of directed broadcasts
? nat             = NAT interface commands
? inside          = Inside interface for address translation
? outside         = Outside interface for address translation
? ospf            = OSPF interface commands
? cost            = Interface cost
? cost <1-65535>  = Cost
? ospf network    = Network type
? network broadcast = Specify OSPF broadcast multi-access network
? non-broadcast   = Specify OSPF NBMA network
? point-to-multipoint = Specify OSPF point-to-multipoint network
? point-to-point  = Specify OSPF point-to-point network
? priority        = Router priority
? priority <0-255> = Priority
? router          = IP router interface commands
? isis            = IS-IS Routing for IP
? isis WORD       = Routing process tag
? summary-address = Perform address summarization
? eigrp           = Enhanced Interior Gateway Routing Protocol (EIGRP)
? eigrp <1-65535> = Autonomous system number
? <1-65535> A.B.C.D = IP summary address
? rip             = Routing Information Protocol (RIP)
? rip A.B.C.D     = IP summary address
? ipx             = Novell/IPX interface subcommands
? ipx network     = Assign a Novell IPX network to the interface
? ipx network WORD = IPX network number
? WORD encapsulation = IPX encapsulation
? arpa            = IPX Ethernet_II
? WORD encapsulation hdlc = HDLC on serial links
? novell-ether    = IPX Ethernet_802.3
? sap             = IEEE 802.2 on Ethernet, FDDI, Token Ring
? snap            = IEEE 802.2 SNAP on Ethernet, Token Ring, and FDDI
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

bandwidth
bandwidth <1-10000000>:word
cdp enable
description
description LINE:line
encapsulation dot1q <1-4094>:word
encapsulation isl <1-1000>:word
encapsulation ppp
exit
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed broadcast
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost
ip ospf cost <1-65535>:word
ip ospf network
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
no bandwidth
no cdp enable
no description
no ip access-group WORD:word in
no ip access-group WORD:word out
no ip address
no ip directed broadcast
no ip directed-broadcast
no ip nat inside
no ip nat outside
no ip ospf cost
no ip ospf network
no ip ospf priority
no ip router isis
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no shutdown
shutdown

# Serial interfaces.
[router serimode]
? bandwidth       = Set bandwidth informational parameter
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? <1-10000000>    = Bandwidth in kilobits
? clock           = Configure serial interface clock
? rate            = Configure serial interface clock speed
? <300-8000000>   = Choose clockrate from list above
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? encapsulation   = Set encapsulation type for an interface
? frame-relay     = Frame Relay networks
? ietf            = Use RFC1490/RFC2427 encapsulation
? encapsulation hdlc = Serial HDLC synchronous
? encapsulation ppp = Point-to-Point protocol
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? access-group    = Specify access control for packets
? access-group WORD = Access list number or name
? in              = inbound packets
? out             = outbound packets
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? directed-broadcast = Enable forwarding of directed broadcasts
? nat             = NAT interface commands
? inside          = Inside interface for address translation
? outside         = Outside interface for address translation
? ospf            = OSPF interface commands
? cost            = Interface cost
? cost <1-65535>  = Cost
? ospf network    = Network type
? network broadcast = Specify OSPF broadcast multi-access network
? non-broadcast   = Specify OSPF NBMA network
? point-to-multipoint = Specify OSPF point-to-multipoint network
? point-to-point  = Specify OSPF point-to-point network
? priority        = Router priority
? priority <0-255> = Priority
? router          = IP router interface commands
? isis            = IS-IS Routing for IP
? isis WORD       = Routing process tag
? summary-address = Perform address summarization
? eigrp           = Enhanced Interior Gateway Routing Protocol (EIGRP)
? eigrp <1-65535> = Autonomous system number
? <1-65535> A.B.C.D = IP summary address
? rip             = Routing Information Protocol (RIP)
? rip A.B.C.D     = IP summary address
? ipx             = Novell/IPX interface subcommands
? ipx network     = Assign a Novell IPX network to the interface
? ipx network WORD = IPX network number
? WORD encapsulation = IPX encapsulation
? arpa            = IPX Ethernet_II
? WORD encapsulation hdlc = HDLC on serial links
? novell-ether    = IPX Ethernet_802.3
? sap             = IEEE 802.2 on Ethernet, FDDI, Token Ring
? snap            = IEEE 802.2 SNAP on Ethernet, Token Ring, and FDDI
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

bandwidth
bandwidth <1-10000000>:word
cdp enable
clock rate
clock rate <300-8000000>:word
description
description LINE:line
encapsulation frame-relay
encapsulation frame-relay ietf
encapsulation hdlc
encapsulation ppp
exit
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost
ip ospf cost <1-65535>:word
ip ospf network
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
no bandwidth
no cdp enable
no clock rate
no description
no ip access-group WORD:word in
no ip access-group WORD:word out
no ip address
no ip directed-broadcast
no ip nat inside
no ip nat outside
no ip ospf cost
no ip ospf network
no ip ospf priority
no ip router isis
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no shutdown
shutdown

# BRI interfaces.
[router brimode]
? bandwidth       = Set bandwidth informational parameter
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? <1-10000000>    = Bandwidth in kilobits
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? encapsulation   = Set encapsulation type for an interface
? encapsulation hdlc = Serial HDLC synchronous
? encapsulation ppp = Point-to-Point protocol
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? access-group    = Specify access control for packets
? access-group WORD = Access list number or name
? in              = inbound packets
? out             = outbound packets
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? directed-broadcast = Enable forwarding of directed broadcasts
? nat             = NAT interface commands
? inside          = Inside interface for address translation
? outside         = Outside interface for address translation
? ospf            = OSPF interface commands
? cost            = Interface cost
? cost <1-65535>  = Cost
? ospf network    = Network type
? network broadcast = Specify OSPF broadcast multi-access network
? non-broadcast   = Specify OSPF NBMA network
? point-to-multipoint = Specify OSPF point-to-multipoint network
? point-to-point  = Specify OSPF point-to-point network
? priority        = Router priority
? priority <0-255> = Priority
? router          = IP router interface commands
? isis            = IS-IS Routing for IP
? isis WORD       = Routing process tag
? summary-address = Perform address summarization
? eigrp           = Enhanced Interior Gateway Routing Protocol (EIGRP)
? eigrp <1-65535> = Autonomous system number
? <1-65535> A.B.C.D = IP summary address
? rip             = Routing Information Protocol (RIP)
? rip A.B.C.D     = IP summary address
? ipx             = Novell/IPX interface subcommands
? ipx network     = Assign a Novell IPX network to the interface
? ipx network WORD = IPX network number
? WORD encapsulation = IPX encapsulation
? arpa            = IPX Ethernet_II
? WORD encapsulation hdlc = HDLC on serial links
? novell-ether    = IPX Ethernet_802.3
? sap             = IEEE 802.2 on Ethernet, FDDI, Token Ring
? snap            = IEEE 802.2 SNAP on Ethernet, Token Ring, and FDDI
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

bandwidth
bandwidth <1-10000000>:word
cdp enable
description
description LINE:line
encapsulation hdlc
encapsulation ppp
exit
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost
ip ospf cost <1-65535>:word
ip ospf network
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
no bandwidth
no cdp enable
no description
no ip access-group WORD:word in
no ip access-group WORD:word out
no ip address
no ip directed-broadcast
no ip nat inside
no ip nat outside
no ip ospf cost
no ip ospf network
no ip ospf priority
no ip router isis
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no shutdown
shutdown

# Dialer interfaces.
[router dialermode]
? bandwidth       = Set bandwidth informational parameter
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? <1-10000000>    = Bandwidth in kilobits
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? encapsulation   = Set encapsulation type for an interface
? encapsulation ppp = Point-to-Point protocol
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? access-group    = Specify access control for packets
? access-group WORD = Access list number or name
? in              = inbound packets
? out             = outbound packets
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? directed-broadcast = Enable forwarding of directed broadcasts
? nat             = NAT interface commands
? inside          = Inside interface for address translation
? outside         = Outside interface for address translation
? ospf            = OSPF interface commands
? cost            = Interface cost
? cost <1-65535>  = Cost
? ospf network    = Network type
? network broadcast = Specify OSPF broadcast multi-access network
? non-broadcast   = Specify OSPF NBMA network
? point-to-multipoint = Specify OSPF point-to-multipoint network
? point-to-point  = Specify OSPF point-to-point network
? priority        = Router priority
? priority <0-255> = Priority
? router          = IP router interface commands
? isis            = IS-IS Routing for IP
? isis WORD       = Routing process tag
? summary-address = Perform address summarization
? eigrp           = Enhanced Interior Gateway Routing Protocol (EIGRP)
? eigrp <1-65535> = Autonomous system number
? <1-65535> A.B.C.D = IP summary address
? rip             = Routing Information Protocol (RIP)
? rip A.B.C.D     = IP summary address
? ipx             = Novell/IPX interface subcommands
? ipx network     = Assign a Novell IPX network to the interface
? ipx network WORD = IPX network number
? WORD encapsulation = IPX encapsulation
? arpa            = IPX Ethernet_II
? WORD encapsulation hdlc = HDLC on serial links
? novell-ether    = IPX Ethernet_802.3
? sap             = IEEE 802.2 on Ethernet, FDDI, Token Ring
? snap            = IEEE 802.2 SNAP on Ethernet, Token Ring, and FDDI
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

bandwidth
bandwidth <1-10000000>:word
cdp enable
description
description LINE:line
encapsulation ppp
exit
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost
ip ospf cost <1-65535>:word
ip ospf network
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
no bandwidth
no cdp enable
no description
no ip access-group WORD:word in
no ip access-group WORD:word out
no ip address
no ip directed-broadcast
no ip nat inside
no ip nat outside
no ip ospf cost
no ip ospf network
no ip ospf priority
no ip router isis
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no shutdown
shutdown

# Sub-interfaces.
[router subintmode]
? bandwidth       = Set bandwidth informational parameter
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? <1-10000000>    = Bandwidth in kilobits
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? encapsulation   = Set encapsulation type for an interface
? dot1q           = IEEE 802.1Q Virtual LAN
? dot1q <1-4094>  = IEEE 802.1Q VLAN ID
? frame-relay     = Frame Relay networks
? ietf            = Use RFC1490/RFC2427 encapsulation
? encapsulation hdlc = Serial HDLC synchronous
? isl             = Inter Switch Link - Virtual LAN encapsulation
? isl <1-1000>    = Virtual LAN Identifier.
? encapsulation ppp = Point-to-Point protocol
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? access-group    = Specify access control for packets
? access-group WORD = Access list number or name
? in              = inbound packets
? out             = outbound packets
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? directed-broadcast = Enable forwarding of directed broadcasts
? nat             = NAT interface commands
? inside          = Inside interface for address translation
? outside         = Outside interface for address translation
? ospf            = OSPF interface commands
? cost            = Interface cost
? cost <1-65535>  = Cost
? ospf network    = Network type
? network broadcast = Specify OSPF broadcast multi-access network
? non-broadcast   = Specify OSPF NBMA network
? point-to-multipoint = Specify OSPF point-to-multipoint network
? point-to-point  = Specify OSPF point-to-point network
? priority        = Router priority
? priority <0-255> = Priority
? router          = IP router interface commands
? isis            = IS-IS Routing for IP
? isis WORD       = Routing process tag
? summary-address = Perform address summarization
? eigrp           = Enhanced Interior Gateway Routing Protocol (EIGRP)
? eigrp <1-65535> = Autonomous system number
? <1-65535> A.B.C.D = IP summary address
? rip             = Routing Information Protocol (RIP)
? rip A.B.C.D     = IP summary address
? ipx             = Novell/IPX interface subcommands
? ipx network     = Assign a Novell IPX network to the interface
? ipx network WORD = IPX network number
? WORD encapsulation = IPX encapsulation
? arpa            = IPX Ethernet_II
? WORD encapsulation hdlc = HDLC on serial links
? novell-ether    = IPX Ethernet_802.3
? sap             = IEEE 802.2 on Ethernet, FDDI, Token Ring
? snap            = IEEE 802.2 SNAP on Ethernet, Token Ring, and FDDI
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

bandwidth
bandwidth <1-10000000>:word
cdp enable
description
description LINE:line
encapsulation dot1q <1-4094>:word
encapsulation frame-relay
encapsulation frame-relay ietf
encapsulation hdlc
encapsulation isl <1-1000>:word
encapsulation ppp
exit
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost
ip ospf cost <1-65535>:word
ip ospf network
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
no bandwidth
no cdp enable
no description
no ip access-group WORD:word in
no ip access-group WORD:word out
no ip address
no ip directed-broadcast
no ip nat inside
no ip nat outside
no ip ospf cost
no ip ospf network
no ip ospf priority
no ip router isis
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:mask
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no shutdown
shutdown
