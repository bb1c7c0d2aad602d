# Router global configuration mode. Format: see router-exec.cmd and README.md.
#
# Access-list numbers never reach the parser: in this mode the console puts
# "<1-99>" or "<100-199>" in place of the number, so those tokens are plain
# keywords here.

[router globmode]
? access-list = Add an access list entry
? <1-99>      = IP standard access list
? <100-199>   = IP extended access list
? deny        = Specify packets to reject
? permit      = Specify packets to forward

# Standard lists: a source address with or without wildcard bits, any, or a host.
# The address with wildcard bits comes first, so "?" after the address lists
# the wildcard before "<cr>".
? deny A.B.C.D               = Address to match
? permit A.B.C.D             = Address to match
? deny A.B.C.D A.B.C.D       = Wildcard bits
? permit A.B.C.D A.B.C.D     = Wildcard bits
? deny any                   = Any source host
? permit any                 = Any source host
? deny host                  = A single host address
? permit host                = A single host address
? deny host A.B.C.D          = Host address
? permit host A.B.C.D        = Host address

access-list <1-99> deny A.B.C.D:ip A.B.C.D:wcard
access-list <1-99> deny A.B.C.D:ip
access-list <1-99> deny any
access-list <1-99> deny host A.B.C.D:ip
access-list <1-99> permit A.B.C.D:ip A.B.C.D:wcard
access-list <1-99> permit A.B.C.D:ip
access-list <1-99> permit any
access-list <1-99> permit host A.B.C.D:ip

# Extended lists, protocol ip: source then destination, each an address with
# wildcard bits, any, or a host.
? deny ip                                = Any Internet Protocol
? permit ip                              = Any Internet Protocol
? ip A.B.C.D                             = Source address
? ip A.B.C.D A.B.C.D                     = Source wildcard bits
? ip any                                 = Any source host
? deny ip host                           = A single source host
? permit ip host                         = A single source host
? ip host A.B.C.D                        = Source address
? A.B.C.D                                = Destination address
? any A.B.C.D A.B.C.D                    = Destination wildcard bits
? host A.B.C.D A.B.C.D A.B.C.D           = Destination wildcard bits
? ip A.B.C.D A.B.C.D A.B.C.D A.B.C.D     = Destination wildcard bits
? any                                    = Any destination host
? host                                   = A single destination host
? host A.B.C.D                           = Destination address

access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny ip any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip any any
access-list <100-199> deny ip any host A.B.C.D:ip
access-list <100-199> deny ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip host A.B.C.D:ip any
access-list <100-199> deny ip host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit ip any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip any any
access-list <100-199> permit ip any host A.B.C.D:ip
access-list <100-199> permit ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip host A.B.C.D:ip any
access-list <100-199> permit ip host A.B.C.D:ip host A.B.C.D:ip

? banner      = Define a login banner
? motd        = Set Message of the Day banner
? motd LINE   = c banner-text c, where 'c' is a delimiting character

# The first character after "motd" ends the banner typed on the following lines.
banner motd LINE:line

? boot        = Modify system boot parameters
? boot system = System image file
? system LINE = File name and options of the system image

boot system LINE:line

? cdp               = Global CDP configuration subcommands
? advertise-v2      = CDP sends version-2 advertisements
? holdtime          = Specify the holdtime (in sec) to be sent in packets
? holdtime <10-255> = Length of time (in sec) that receiver must keep this packet
? cdp run           = Enable CDP
? timer             = Specify the rate at which CDP packets are sent (in sec)
? timer <5-254>     = Rate at which CDP packets are sent (in  sec)

# The number is checked by the command itself, which answers a value out of
# range with the invalid-input text.
cdp advertise-v2
cdp holdtime <10-255>:word
cdp run
cdp timer <5-254>:word

? config-register            = Define the configuration register
? config-register 0x0-0xFFFF = Config register number

config-register 0x0-0xFFFF:word

? controller = Configure a specific controller
? t1         = T1 controller
? 0/0        = Controller unit number

controller t1 0/0

? dialer-list  = Create a dialer list entry
? dialer-list <1-10> = Dialer group number
? protocol     = Permit or Deny based on protocols
? protocol WORD = Protocol name, such as ip
? WORD deny    = Deny specified protocol
? list         = Add access list to dialer list
? list <1-199> = IP access list number
? WORD permit  = Permit specified protocol

dialer-list <1-10>:word protocol WORD:word deny
dialer-list <1-10>:word protocol WORD:word list <1-199>:word
dialer-list <1-10>:word protocol WORD:word permit

? enable          = Modify enable password parameters
? password        = Assign the privileged level password
? secret          = Assign the privileged level secret
? password LINE   = The UNENCRYPTED (cleartext) 'enable' password
? secret LINE     = The UNENCRYPTED (cleartext) 'enable' secret
? end             = Exit from configure mode
? exit            = Exit from configure mode
? hostname        = Set system's network name
? hostname WORD   = This system's network name

enable password LINE:line
enable secret LINE:line
end
exit
hostname WORD:word
hostname

# Any line whose first word expands to "interface" is executable; the
# interface executor reads the kind and number itself (so "int e0" works).
# These records give "?" and TAB their answers.
? interface                     = Select an interface to configure
? bri                           = ISDN Basic Rate Interface
? dialer                        = Dialer interface
? ethernet                      = IEEE 802.3
? fastethernet                  = FastEthernet IEEE 802.3
? gigabitethernet               = GigabitEthernet IEEE 802.3z
? loopback                      = Loopback interface
? serial                        = Serial
? bri <0-6>                     = BRI interface number
? dialer <0-255>                = Dialer interface number
? ethernet <0-6>                = Ethernet interface number
? fastethernet <0-6>            = FastEthernet interface number
? gigabitethernet <0-6>         = GigabitEthernet interface number
? loopback <0-2147483647>       = Loopback interface number
? serial <0-6>                  = Serial interface number

interface bri <0-6>:word
interface dialer <0-255>:word
interface ethernet <0-6>:word
interface fastethernet <0-6>:word
interface gigabitethernet <0-6>:word
interface loopback <0-2147483647>:word
interface serial <0-6>:word

? ip                = Global IP configuration subcommands
? ip host           = Add an entry to the ip hostname table
? host WORD         = Name of host
? host WORD A.B.C.D = Host IP address
? subnet-zero       = Allow 'subnet zero' subnets
? classless         = Follow classless routing forwarding rules
? http              = HTTP server configuration
? http server       = Enable HTTP server
? route             = Establish static routes
? route A.B.C.D     = Destination prefix
? route A.B.C.D A.B.C.D = Destination prefix mask
? route A.B.C.D A.B.C.D A.B.C.D = Forwarding router's address
? <1-255>           = Distance metric for this route
? ipx               = Novell/IPX global configuration commands
? routing           = Enable IPX routing
? H.H.H             = IPX address of this router

ip classless
ip host WORD:word A.B.C.D:ip
ip host WORD:word
ip http server
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip <1-255>:word
ip route A.B.C.D:ip A.B.C.D:mask bri <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask dialer <0-255>:word
ip route A.B.C.D:ip A.B.C.D:mask ethernet <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask fastethernet <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask loopback <0-2147483647>:word
ip route A.B.C.D:ip A.B.C.D:mask serial <0-6>:word
ip subnet-zero
ipx routing
ipx routing H.H.H:word

? isdn         = ISDN configuration commands
? switch-type  = Select the ISDN switch type
? basic-1tr6   = 1TR6 switch type for Germany
? basic-5ess   = AT&T 5ESS switch type for the U.S.
? basic-dms100 = Northern DMS-100 switch type
? basic-net3   = NET3 switch type for UK and Europe
? basic-ni     = National ISDN switch type
? basic-ts013  = TS013 switch type for Australia
? ntt          = NTT switch type for Japan
? primary-4ess = AT&T 4ESS switch type for the U.S.
? primary-5ess = AT&T 5ESS switch type for the U.S.
? primary-dms100 = Northern Telecom DMS-100 switch type for the U.S.
? primary-net5 = NET5 switch type for UK, Europe, Asia and Australia
? primary-ni   = National ISDN switch type for the U.S.
? vn3          = VN3 and VN4 switch types for France

isdn switch-type basic-1tr6
isdn switch-type basic-5ess
isdn switch-type basic-dms100
isdn switch-type basic-net3
isdn switch-type basic-ni
isdn switch-type basic-ts013
isdn switch-type ntt
isdn switch-type primary-4ess
isdn switch-type primary-5ess
isdn switch-type primary-dms100
isdn switch-type primary-net5
isdn switch-type primary-ni
isdn switch-type vn3

? line             = Configure a terminal line
? aux              = Auxiliary line
? console          = Primary terminal line
? vty              = Virtual terminal
? <0-0>            = First Line number
? vty <0-15>       = First Line number
? vty <0-15> <1-15> = Last Line number
? logging          = Modify message logging facilities
? logging A.B.C.D  = IP address of the logging host
? facility         = Facility parameter for syslog messages
? facility WORD    = Facility type
? history          = Configure syslog history table
? history WORD     = Logging severity level

line aux <0-0>:word
line console <0-0>:word
line vty <0-15>:word
line vty <0-15>:word <1-15>:word
logging A.B.C.D:ip
logging facility WORD:word
logging history WORD:word

? no = Negate a command or set its defaults

no boot system LINE:line
no cdp advertise-v2
no cdp holdtime <10-255>:word
no cdp run
no cdp timer <5-254>:word
no dialer-list <1-10>:word protocol WORD:word deny
no dialer-list <1-10>:word protocol WORD:word list <1-199>:word
no dialer-list <1-10>:word protocol WORD:word permit
no enable password LINE:line
no enable secret LINE:line
no hostname
no ip host WORD:word
no ip http server
no ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
no ipx routing
no ip subnet-zero
no isdn switch-type basic-1tr6
no isdn switch-type basic-5ess
no isdn switch-type basic-dms100
no isdn switch-type basic-net3
no isdn switch-type basic-ni
no isdn switch-type basic-ts013
no isdn switch-type ntt
no isdn switch-type primary-4ess
no isdn switch-type primary-5ess
no isdn switch-type primary-dms100
no isdn switch-type primary-net5
no isdn switch-type primary-ni
no isdn switch-type vn3
no scheduler allocate
no service password-encryption
no username WORD:word

? ntp                          = Configure NTP
? authenticate                 = Authenticate time sources
? authentication-key           = Authentication key for trusted time sources
? authentication-key <1-4294967295> = Key number
? md5                          = MD5 authentication
? md5 WORD                     = Authentication key
? clock-period                 = Length of hardware clock tick
? clock-period <0-4294967295>  = Unscaled clock period
? master                       = Act as NTP master clock
? master <1-15>                = Stratum number
? ntp server                   = Configure NTP server
? ntp server A.B.C.D           = IP address of peer
? trusted-key                  = Key numbers for trusted time sources
? trusted-key <1-4294967295>   = Key number

ntp authenticate
ntp authentication-key <1-4294967295>:word md5 WORD:word
ntp clock-period <0-4294967295>:word
ntp master
ntp master <1-15>:word
ntp server A.B.C.D:ip
ntp trusted-key <1-4294967295>:word

? scheduler          = Scheduler parameters
? scheduler allocate = Guarantee CPU time for processes

scheduler allocate

? service             = Modify use of network based services
? password-encryption = Encrypt system passwords
? timestamps          = Timestamp debug/log messages
? debug               = Timestamp debug messages
? log                 = Timestamp log messages
? uptime              = Timestamp with system uptime
? username            = Establish User Name Authentication
? username WORD       = User name
? username WORD password      = Specify the password for the user
? username WORD password LINE = The UNENCRYPTED (cleartext) user password
? version             = Version
? version WORD        = Version number

service password-encryption
service timestamps debug uptime
service timestamps log uptime
username WORD:word password LINE:line
username WORD:word
version WORD:word
