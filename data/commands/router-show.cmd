# ===========================================================================
# The "show" command of router user and privileged exec, every display the
# show dispatcher answers, in the order "?" lists them. The first "show"
# record of each mode stands in router-exec.cmd ("show access-lists"), so
# "show" keeps its place in the mode's own list. Words after "show isdn"
# come with its displays.
# ===========================================================================

[router usermode]
? cdp                 = CDP information
? entry               = Information for specific neighbor entry
? entry *             = all CDP neighbor entries
? entry WORD          = Name of CDP neighbor entry
? cdp interface       = CDP interface status and configuration
? cdp neighbors       = CDP neighbor entries
? cdp traffic         = CDP statistics
? access-lists        = List access lists
? <1-199>             = Access list number or name
? arp                 = ARP table
? clns                = CLNS network information
? neighbors           = CLNS neighbor adjacencies
? detail              = Show detailed information
? clns interface      = CLNS interface status and configuration
? show clock          = Display the system clock
? controllers         = Interface controller status
? controllers WORD    = Interface name with its number, such as s0 or fa0/0
? flash               = display information about flash: file system
? frame-relay         = Frame-Relay information
? lmi                 = show frame relay lmi statistics
? map                 = Frame-Relay map table
? pvc                 = show frame relay pvc statistics
? frame-relay route   = show frame relay route
? svc                 = show frame relay SVC stuff
? frame-relay traffic = Frame-Relay protocol statistics
? show history        = Display the session command history
? hosts               = IP domain-name, lookup style, nameservers, and host table
? hosts WORD          = Hostname for specific information
? interfaces          = Interface status and configuration
? bri                 = ISDN Basic Rate Interface
? dialer              = Dialer interface
? ethernet            = IEEE 802.3
? fastethernet        = FastEthernet IEEE 802.3
? loopback            = Loopback interface
? serial              = Serial
? bri <0-6>           = BRI interface number
? dialer <0-255>      = Dialer interface number
? ethernet <0-6>      = Ethernet interface number
? fastethernet <0-6>  = FastEthernet interface number
? loopback <0-2147483647> = Loopback interface number
? serial <0-6>        = Serial interface number
? interfaces WORD     = Interface name with its number, such as s0 or fa0/0
? 1                   = First B channel
? 2                   = Second B channel
? show ip             = IP information
? ip arp              = IP ARP table
? bgp                 = BGP information
? bgp neighbors       = Detailed information on TCP and BGP neighbor connections
? bgp summary         = Summary of BGP neighbor status
? eigrp               = IP-EIGRP show commands
? eigrp interfaces    = IP-EIGRP interfaces
? eigrp neighbors     = IP-EIGRP neighbors
? eigrp neighbors details = Show detailed peer information
? eigrp topology      = IP-EIGRP Topology Table
? eigrp traffic       = IP-EIGRP Traffic Statistics
? ip interface        = IP interface status and configuration
? ip interface brief  = Brief summary of IP status and configuration
? ip interface WORD   = Interface name with its number, such as s0 or fa0/0
? nat                 = IP NAT information
? nat statistics      = Translation statistics
? nat translations    = Translation entries
? ospf                = OSPF information
? ospf database       = Database summary
? ospf interface      = Interface information
? ospf neighbor       = Neighbor list
? ospf interface WORD = Interface name with its number, such as s0 or fa0/0
? request-list        = Link state request list
? retransmission-list = Link state retransmission list
? summary-address     = Summary-address redistribution Information
? virtual-links       = Virtual link information
? ip protocols        = IP routing protocol process parameters and statistics
? ip route            = IP routing table
? ip route A.B.C.D    = Network to display information about
? ipx                 = Novell IPX information
? ipx interface       = IPX interface status and configuration
? ipx interface WORD  = Interface name
? brief               = Brief summary of IPX interface status and configuration
? ipx route           = IPX routing table
? ipx traffic         = IPX protocol statistics
? isdn                = ISDN information
? isdn status         = ISDN Line Status
? isis                = IS-IS routing information
? database            = IS-IS link state database
? ntp                 = Network time protocol
? associations        = NTP associations
? status              = Status of NTP
? protocols           = Active network routing protocols
? sessions            = Information about Telnet connections
? show terminal       = Display terminal configuration parameters
? users               = Display information about terminal lines
? configuration       = Contents of Non-Volatile memory
? running-config      = Current operating configuration
? startup-config      = Contents of startup configuration

show access-lists <1-199>:word
show arp
show cdp
show cdp entry *
show cdp entry WORD:word
show cdp interface
show cdp neighbors
show cdp neighbors detail
show cdp traffic
show clns interface
show clns neighbors
show clns neighbors detail
show clock
show configuration
show controllers
show controllers bri <0-6>:word
show controllers ethernet <0-6>:word
show controllers fastethernet <0-6>:word
show controllers serial <0-6>:word
show controllers WORD:word
show flash
show frame-relay lmi
show frame-relay map
show frame-relay pvc
show frame-relay route
show frame-relay svc
show frame-relay traffic
show history
show hosts
show hosts WORD:word
show interfaces
show interfaces bri <0-6>:word
show interfaces bri <0-6>:word 1 2
show interfaces dialer <0-255>:word
show interfaces ethernet <0-6>:word
show interfaces fastethernet <0-6>:word
show interfaces loopback <0-2147483647>:word
show interfaces serial <0-6>:word
show interfaces WORD:word
show interfaces WORD:word 1 2
show ip arp
show ip bgp
show ip bgp neighbors
show ip bgp summary
show ip eigrp interfaces
show ip eigrp neighbors
show ip eigrp neighbors details
show ip eigrp topology
show ip eigrp traffic
show ip interface
show ip interface brief
show ip interface ethernet <0-6>:word
show ip interface fastethernet <0-6>:word
show ip interface loopback <0-2147483647>:word
show ip interface serial <0-6>:word
show ip interface WORD:word
show ip nat statistics
show ip nat translations
show ip ospf
show ip ospf database
show ip ospf interface
show ip ospf interface ethernet <0-6>:word
show ip ospf interface fastethernet <0-6>:word
show ip ospf interface loopback <0-2147483647>:word
show ip ospf interface serial <0-6>:word
show ip ospf interface WORD:word
show ip ospf neighbor
show ip ospf neighbor detail
show ip ospf request-list
show ip ospf retransmission-list
show ip ospf summary-address
show ip ospf virtual-links
show ip protocols
show ip route
show ip route A.B.C.D:word
show ipx interface
show ipx interface brief
show ipx interface WORD:word
show ipx route
show ipx traffic
show isdn status
show isis database
show ntp associations
show ntp associations detail
show ntp status
show protocols
show running-config
show sessions
show startup-config
show terminal
show users
show version

[router privmode]
? cdp                 = CDP information
? entry               = Information for specific neighbor entry
? entry *             = all CDP neighbor entries
? entry WORD          = Name of CDP neighbor entry
? cdp interface       = CDP interface status and configuration
? cdp neighbors       = CDP neighbor entries
? cdp traffic         = CDP statistics
? access-lists        = List access lists
? <1-199>             = Access list number or name
? arp                 = ARP table
? clns                = CLNS network information
? neighbors           = CLNS neighbor adjacencies
? detail              = Show detailed information
? clns interface      = CLNS interface status and configuration
? show clock          = Display the system clock
? controllers         = Interface controller status
? controllers WORD    = Interface name with its number, such as s0 or fa0/0
? flash               = display information about flash: file system
? frame-relay         = Frame-Relay information
? lmi                 = show frame relay lmi statistics
? map                 = Frame-Relay map table
? pvc                 = show frame relay pvc statistics
? frame-relay route   = show frame relay route
? svc                 = show frame relay SVC stuff
? frame-relay traffic = Frame-Relay protocol statistics
? show history        = Display the session command history
? hosts               = IP domain-name, lookup style, nameservers, and host table
? hosts WORD          = Hostname for specific information
? interfaces          = Interface status and configuration
? bri                 = ISDN Basic Rate Interface
? dialer              = Dialer interface
? ethernet            = IEEE 802.3
? fastethernet        = FastEthernet IEEE 802.3
? loopback            = Loopback interface
? serial              = Serial
? bri <0-6>           = BRI interface number
? dialer <0-255>      = Dialer interface number
? ethernet <0-6>      = Ethernet interface number
? fastethernet <0-6>  = FastEthernet interface number
? loopback <0-2147483647> = Loopback interface number
? serial <0-6>        = Serial interface number
? interfaces WORD     = Interface name with its number, such as s0 or fa0/0
? 1                   = First B channel
? 2                   = Second B channel
? show ip             = IP information
? ip arp              = IP ARP table
? bgp                 = BGP information
? bgp neighbors       = Detailed information on TCP and BGP neighbor connections
? bgp summary         = Summary of BGP neighbor status
? eigrp               = IP-EIGRP show commands
? eigrp interfaces    = IP-EIGRP interfaces
? eigrp neighbors     = IP-EIGRP neighbors
? eigrp neighbors details = Show detailed peer information
? eigrp topology      = IP-EIGRP Topology Table
? eigrp traffic       = IP-EIGRP Traffic Statistics
? ip interface        = IP interface status and configuration
? ip interface brief  = Brief summary of IP status and configuration
? ip interface WORD   = Interface name with its number, such as s0 or fa0/0
? nat                 = IP NAT information
? nat statistics      = Translation statistics
? nat translations    = Translation entries
? ospf                = OSPF information
? ospf database       = Database summary
? ospf interface      = Interface information
? ospf neighbor       = Neighbor list
? ospf interface WORD = Interface name with its number, such as s0 or fa0/0
? request-list        = Link state request list
? retransmission-list = Link state retransmission list
? summary-address     = Summary-address redistribution Information
? virtual-links       = Virtual link information
? ip protocols        = IP routing protocol process parameters and statistics
? ip route            = IP routing table
? ip route A.B.C.D    = Network to display information about
? ipx                 = Novell IPX information
? ipx interface       = IPX interface status and configuration
? ipx interface WORD  = Interface name
? brief               = Brief summary of IPX interface status and configuration
? ipx route           = IPX routing table
? ipx traffic         = IPX protocol statistics
? isdn status         = ISDN Line Status
? isis                = IS-IS routing information
? database            = IS-IS link state database
? ntp                 = Network time protocol
? associations        = NTP associations
? status              = Status of NTP
? protocols           = Active network routing protocols
? sessions            = Information about Telnet connections
? show terminal       = Display terminal configuration parameters
? users               = Display information about terminal lines
? configuration       = Contents of Non-Volatile memory
? startup-config      = Contents of startup configuration

show access-lists <1-199>:word
show arp
show cdp
show cdp entry *
show cdp entry WORD:word
show cdp interface
show cdp neighbors
show cdp neighbors detail
show cdp traffic
show clns interface
show clns neighbors
show clns neighbors detail
show clock
show configuration
show controllers
show controllers bri <0-6>:word
show controllers ethernet <0-6>:word
show controllers fastethernet <0-6>:word
show controllers serial <0-6>:word
show controllers WORD:word
show flash
show frame-relay lmi
show frame-relay map
show frame-relay pvc
show frame-relay route
show frame-relay svc
show frame-relay traffic
show history
show hosts
show hosts WORD:word
show interfaces
show interfaces bri <0-6>:word
show interfaces bri <0-6>:word 1 2
show interfaces dialer <0-255>:word
show interfaces ethernet <0-6>:word
show interfaces fastethernet <0-6>:word
show interfaces loopback <0-2147483647>:word
show interfaces serial <0-6>:word
show interfaces WORD:word
show interfaces WORD:word 1 2
show ip arp
show ip bgp
show ip bgp neighbors
show ip bgp summary
show ip eigrp interfaces
show ip eigrp neighbors
show ip eigrp neighbors details
show ip eigrp topology
show ip eigrp traffic
show ip interface
show ip interface brief
show ip interface ethernet <0-6>:word
show ip interface fastethernet <0-6>:word
show ip interface loopback <0-2147483647>:word
show ip interface serial <0-6>:word
show ip interface WORD:word
show ip nat statistics
show ip nat translations
show ip ospf
show ip ospf database
show ip ospf interface
show ip ospf interface ethernet <0-6>:word
show ip ospf interface fastethernet <0-6>:word
show ip ospf interface loopback <0-2147483647>:word
show ip ospf interface serial <0-6>:word
show ip ospf interface WORD:word
show ip ospf neighbor
show ip ospf neighbor detail
show ip ospf request-list
show ip ospf retransmission-list
show ip ospf summary-address
show ip ospf virtual-links
show ip protocols
show ip route
show ip route A.B.C.D:word
show ipx interface
show ipx interface brief
show ipx interface WORD:word
show ipx route
show ipx traffic
show isdn status
show isis database
show ntp associations
show ntp associations detail
show ntp status
show protocols
show running-config
show sessions
show startup-config
show terminal
show users
show version
