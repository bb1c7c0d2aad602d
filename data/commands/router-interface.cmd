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
? router isis     = IS-IS Routing for IP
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
? isis          = IS-IS commands
? circuit-type  = Configure circuit type for interface
? level-1       = Level-1 only adjacencies are formed
? level-1-2     = Level-1-2 adjacencies are formed
? level-2-only  = Level-2 only adjacencies are formed
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? help = Description of the interactive help system

bandwidth <1-10000000>:word
cdp enable
description LINE:line
encapsulation dot1q <1-4094>:word
encapsulation isl <1-1000>:word
exit
help
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed broadcast
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost <1-65535>:word
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
isis circuit-type level-1
isis circuit-type level-1-2
isis circuit-type level-2-only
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
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no isis circuit-type
no isis circuit-type level-1
no isis circuit-type level-1-2
no isis circuit-type level-2-only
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
? router isis     = IS-IS Routing for IP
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
? isis          = IS-IS commands
? circuit-type  = Configure circuit type for interface
? level-1       = Level-1 only adjacencies are formed
? level-1-2     = Level-1-2 adjacencies are formed
? level-2-only  = Level-2 only adjacencies are formed
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? frame-relay     = Set frame relay parameters
? encapsulation frame-relay = Frame Relay networks
? interface-dlci  = Define a DLCI as part of the current subinterface
? <16-1007>       = DLCI
? inverse-arp     = Enable/disable inverse ARP on a DLCI
? map             = Map a protocol address to a DLCI address
? map ip          = IP
? ip A.B.C.D      = Protocol specific address
? broadcast       = Broadcasts should be forwarded to this address
? cisco           = Use CISCO Encapsulation
? lmi-type        = Use CISCO-ANSI-CCITT type LMI
? ansi            = ANSI Annex D
? lmi-type cisco  = Cisco LMI
? q933a           = ITU-T Q.933 Annex A
? ppp             = Point-to-Point Protocol
? authentication  = Set PPP link authentication method
? chap            = Challenge Handshake Authentication Protocol (CHAP)
? pap             = Password Authentication Protocol (PAP)
? help = Description of the interactive help system

bandwidth <1-10000000>:word
cdp enable
clock rate <300-8000000>:word
description LINE:line
encapsulation frame-relay
encapsulation frame-relay ietf
encapsulation hdlc
encapsulation ppp
exit
frame-relay interface-dlci <16-1007>:word
frame-relay interface-dlci <16-1007>:word ietf
frame-relay inverse-arp
frame-relay lmi-type ansi
frame-relay lmi-type cisco
frame-relay lmi-type q933a
frame-relay map ip A.B.C.D:ip <16-1007>:word
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast cisco
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast ietf
frame-relay map ip A.B.C.D:ip <16-1007>:word cisco
frame-relay map ip A.B.C.D:ip <16-1007>:word cisco broadcast
frame-relay map ip A.B.C.D:ip <16-1007>:word ietf
frame-relay map ip A.B.C.D:ip <16-1007>:word ietf broadcast
help
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost <1-65535>:word
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
isis circuit-type level-1
isis circuit-type level-1-2
isis circuit-type level-2-only
no bandwidth
no cdp enable
no clock rate
no description
no frame-relay interface-dlci <16-1007>:word
no frame-relay inverse-arp
no frame-relay map ip A.B.C.D:ip <16-1007>:word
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
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no isis circuit-type
no isis circuit-type level-1
no isis circuit-type level-1-2
no isis circuit-type level-2-only
no ppp authentication chap
no ppp authentication pap
no shutdown
ppp authentication chap
ppp authentication pap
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
? router isis     = IS-IS Routing for IP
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
? isis          = IS-IS commands
? circuit-type  = Configure circuit type for interface
? level-1       = Level-1 only adjacencies are formed
? level-1-2     = Level-1-2 adjacencies are formed
? level-2-only  = Level-2 only adjacencies are formed
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? dialer          = Dial-on-demand routing (DDR) commands
? fast-idle       = Set idle time before disconnecting line with an unusually high level of contention
? fast-idle <1-2147483> = Fast idle in seconds
? idle-timeout    = Specify idle timeout before disconnecting line
? idle-timeout <1-2147483> = Idle timeout before disconnecting a call
? dialer map      = Define multiple dial-on-demand numbers
? dialer map ip   = IP
? map ip A.B.C.D  = Protocol specific address
? name            = Map to a host
? name WORD       = Host name
? WORD WORD       = Dialer string
? A.B.C.D WORD    = Dialer string
? broadcast WORD  = Dialer string
? remote-name     = Configure a remote name
? remote-name WORD = Remote name
? string          = Specify telephone number to be passed to DCE device
? string WORD     = Telephone number to be passed to DCE device
? dialer-group    = Assign interface to dialer-list
? <1-9>           = Dialer list number
? pool-member     = Specify dialer pool membership
? <1-255>         = Dialer pool number
? broadcast       = Broadcasts should be forwarded to this address
? isdn            = ISDN Interface configuration commands
? spid1           = Specify interface SPID for B1 channel
? spid1 WORD      = spid1 string
? spid2           = Specify interface SPID for B2 channel
? spid2 WORD      = spid2 string
? switch-type     = Select the Interface ISDN switch type
? basic-1tr6      = 1TR6 switch type for Germany
? basic-5ess      = AT&T 5ESS switch type for the U.S.
? basic-dms100    = Northern DMS-100 switch type
? basic-net3      = NET3 switch type for UK and Europe
? basic-ni        = National ISDN switch type
? basic-ts013     = TS013 switch type for Australia
? ntt             = NTT switch type for Japan
? vn3             = VN3 and VN4 switch types for France
? ppp             = Point-to-Point Protocol
? authentication  = Set PPP link authentication method
? chap            = Challenge Handshake Authentication Protocol (CHAP)
? pap             = Password Authentication Protocol (PAP)
? help = Description of the interactive help system

bandwidth <1-10000000>:word
cdp enable
description LINE:line
dialer fast-idle <1-2147483>:word
dialer idle-timeout <1-2147483>:word
dialer map ip A.B.C.D:ip
dialer map ip A.B.C.D:ip broadcast
dialer map ip A.B.C.D:ip broadcast name WORD:word
dialer map ip A.B.C.D:ip broadcast name WORD:word WORD:word
dialer map ip A.B.C.D:ip broadcast WORD:word
dialer map ip A.B.C.D:ip name WORD:word
dialer map ip A.B.C.D:ip name WORD:word broadcast
dialer map ip A.B.C.D:ip name WORD:word broadcast WORD:word
dialer map ip A.B.C.D:ip name WORD:word WORD:word
dialer map ip A.B.C.D:ip WORD:word
dialer pool-member <1-255>:word
dialer remote-name WORD:word
dialer string WORD:word
dialer-group <1-9>:word
encapsulation hdlc
encapsulation ppp
exit
help
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost <1-65535>:word
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
isdn spid1 WORD:word
isdn spid2 WORD:word
isdn switch-type basic-1tr6
isdn switch-type basic-5ess
isdn switch-type basic-dms100
isdn switch-type basic-net3
isdn switch-type basic-ni
isdn switch-type basic-ts013
isdn switch-type ntt
isdn switch-type vn3
isis circuit-type level-1
isis circuit-type level-1-2
isis circuit-type level-2-only
no bandwidth
no cdp enable
no description
no dialer fast-idle
no dialer idle-timeout
no dialer map ip A.B.C.D:ip
no dialer pool-member
no dialer remote-name
no dialer string WORD:word
no dialer-group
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
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no isis circuit-type
no isis circuit-type level-1
no isis circuit-type level-1-2
no isis circuit-type level-2-only
no isdn spid1 WORD:word
no isdn spid2 WORD:word
no ppp authentication chap
no ppp authentication pap
no shutdown
ppp authentication chap
ppp authentication pap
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
? router isis     = IS-IS Routing for IP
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
? isis          = IS-IS commands
? circuit-type  = Configure circuit type for interface
? level-1       = Level-1 only adjacencies are formed
? level-1-2     = Level-1-2 adjacencies are formed
? level-2-only  = Level-2 only adjacencies are formed
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? dialer          = Dial-on-demand routing (DDR) commands
? fast-idle       = Set idle time before disconnecting line with an unusually high level of contention
? fast-idle <1-2147483> = Fast idle in seconds
? idle-timeout    = Specify idle timeout before disconnecting line
? idle-timeout <1-2147483> = Idle timeout before disconnecting a call
? dialer map      = Define multiple dial-on-demand numbers
? dialer map ip   = IP
? map ip A.B.C.D  = Protocol specific address
? name            = Map to a host
? name WORD       = Host name
? WORD WORD       = Dialer string
? A.B.C.D WORD    = Dialer string
? broadcast WORD  = Dialer string
? remote-name     = Configure a remote name
? remote-name WORD = Remote name
? string          = Specify telephone number to be passed to DCE device
? string WORD     = Telephone number to be passed to DCE device
? dialer-group    = Assign interface to dialer-list
? <1-9>           = Dialer list number
? pool            = Specify dialer pool to be used
? <1-255>         = Dialer pool number
? broadcast       = Broadcasts should be forwarded to this address
? ppp             = Point-to-Point Protocol
? authentication  = Set PPP link authentication method
? chap            = Challenge Handshake Authentication Protocol (CHAP)
? pap             = Password Authentication Protocol (PAP)
? help = Description of the interactive help system

bandwidth <1-10000000>:word
cdp enable
description LINE:line
dialer fast-idle <1-2147483>:word
dialer idle-timeout <1-2147483>:word
dialer map ip A.B.C.D:ip
dialer map ip A.B.C.D:ip broadcast
dialer map ip A.B.C.D:ip broadcast name WORD:word
dialer map ip A.B.C.D:ip broadcast name WORD:word WORD:word
dialer map ip A.B.C.D:ip broadcast WORD:word
dialer map ip A.B.C.D:ip name WORD:word
dialer map ip A.B.C.D:ip name WORD:word broadcast
dialer map ip A.B.C.D:ip name WORD:word broadcast WORD:word
dialer map ip A.B.C.D:ip name WORD:word WORD:word
dialer map ip A.B.C.D:ip WORD:word
dialer pool <1-255>:word
dialer remote-name WORD:word
dialer string WORD:word
dialer-group <1-9>:word
encapsulation ppp
exit
help
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost <1-65535>:word
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
isis circuit-type level-1
isis circuit-type level-1-2
isis circuit-type level-2-only
no bandwidth
no cdp enable
no description
no dialer fast-idle
no dialer idle-timeout
no dialer map ip A.B.C.D:ip
no dialer pool
no dialer remote-name
no dialer string WORD:word
no dialer-group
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
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no isis circuit-type
no isis circuit-type level-1
no isis circuit-type level-1-2
no isis circuit-type level-2-only
no ppp authentication chap
no ppp authentication pap
no shutdown
ppp authentication chap
ppp authentication pap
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
? router isis     = IS-IS Routing for IP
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
? isis          = IS-IS commands
? circuit-type  = Configure circuit type for interface
? level-1       = Level-1 only adjacencies are formed
? level-1-2     = Level-1-2 adjacencies are formed
? level-2-only  = Level-2 only adjacencies are formed
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? frame-relay     = Set frame relay parameters
? encapsulation frame-relay = Frame Relay networks
? interface-dlci  = Define a DLCI as part of the current subinterface
? <16-1007>       = DLCI
? inverse-arp     = Enable/disable inverse ARP on a DLCI
? map             = Map a protocol address to a DLCI address
? map ip          = IP
? ip A.B.C.D      = Protocol specific address
? broadcast       = Broadcasts should be forwarded to this address
? cisco           = Use CISCO Encapsulation
? ppp             = Point-to-Point Protocol
? authentication  = Set PPP link authentication method
? chap            = Challenge Handshake Authentication Protocol (CHAP)
? pap             = Password Authentication Protocol (PAP)
? help = Description of the interactive help system

bandwidth <1-10000000>:word
cdp enable
description LINE:line
encapsulation dot1q <1-4094>:word
encapsulation frame-relay
encapsulation frame-relay ietf
encapsulation hdlc
encapsulation isl <1-1000>:word
encapsulation ppp
exit
frame-relay interface-dlci <16-1007>:word
frame-relay interface-dlci <16-1007>:word ietf
frame-relay inverse-arp
frame-relay map ip A.B.C.D:ip <16-1007>:word
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast cisco
frame-relay map ip A.B.C.D:ip <16-1007>:word broadcast ietf
frame-relay map ip A.B.C.D:ip <16-1007>:word cisco
frame-relay map ip A.B.C.D:ip <16-1007>:word cisco broadcast
frame-relay map ip A.B.C.D:ip <16-1007>:word ietf
frame-relay map ip A.B.C.D:ip <16-1007>:word ietf broadcast
help
ip access-group WORD:word
ip access-group WORD:word in
ip access-group WORD:word out
ip address A.B.C.D:ip A.B.C.D:mask
# Any other words reach the command, which says what is wrong with them.
ip address A.B.C.D:word A.B.C.D:word
ip directed-broadcast
ip nat inside
ip nat outside
ip ospf cost <1-65535>:word
ip ospf network broadcast
ip ospf network non-broadcast
ip ospf network point-to-multipoint
ip ospf network point-to-point
ip ospf priority <0-255>:word
ip router isis
ip router isis WORD:word
ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
ip summary-address rip A.B.C.D:ip A.B.C.D:mask
ipx network WORD:word
ipx network WORD:word encapsulation arpa
ipx network WORD:word encapsulation hdlc
ipx network WORD:word encapsulation novell-ether
ipx network WORD:word encapsulation sap
ipx network WORD:word encapsulation snap
isis circuit-type level-1
isis circuit-type level-1-2
isis circuit-type level-2-only
no bandwidth
no cdp enable
no description
no frame-relay interface-dlci <16-1007>:word
no frame-relay inverse-arp
no frame-relay map ip A.B.C.D:ip <16-1007>:word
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
no ip summary-address eigrp <1-65535>:word A.B.C.D:ip A.B.C.D:ip
no ip summary-address rip A.B.C.D:ip A.B.C.D:mask
no ipx network
no isis circuit-type
no isis circuit-type level-1
no isis circuit-type level-1-2
no isis circuit-type level-2-only
no ppp authentication chap
no ppp authentication pap
no shutdown
ppp authentication chap
ppp authentication pap
shutdown
