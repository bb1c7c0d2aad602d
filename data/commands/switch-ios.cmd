# 2950/3550-style switches (device types switch2900 and switch3550): user
# and privileged exec, global configuration, port and VLAN interface
# configuration (fastethermode), VLAN database (vlanmode) and the line modes.
# Format: see router-exec.cmd and README.md. Both switch types carry the same
# commands in the same order; the 3550 adds its routing lines ("ip routing",
# "ip route", "no switchport"). Lines not valid in a configuration sub-mode
# are tried again in global configuration mode.

[switch2900 usermode]
? disconnect = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? resume     = Resume an active network connection
? resume WORD = The number or name of an active network connection
? sessions   = Information about Telnet connections
? enable     = Turn on privileged commands
? exit       = Exit from the EXEC
? help       = Description of the interactive help system
? logout     = Exit from the EXEC
? ping       = Send echo messages
? ping WORD  = Ping destination address or hostname
? telnet     = Open a telnet connection
? telnet WORD = IP address or hostname of a remote system
? traceroute = Trace route to destination
? traceroute WORD = Trace route to destination address or hostname
? show                 = Show running system information
? cdp                  = CDP information
? cdp interface        = CDP interface status and configuration
? cdp neighbors        = CDP neighbor entries
? cdp traffic          = CDP statistics
? show clock           = Display the system clock
? flash                = display information about flash: file system
? history              = Display the session command history
? interfaces           = Interface status and configuration
? fastethernet         = FastEthernet IEEE 802.3
? fastethernet <0-2>   = FastEthernet interface number
? <0-2> switchport     = Show interface switchport information
? <0-2> trunk          = Show interface trunk information
? interfaces status    = Show interface line status
? interfaces switchport = Show interface switchport information
? interfaces trunk     = Show interface trunk information
? interfaces vlan      = Catalyst Vlans
? vlan <1-4094>        = Vlan interface number
? interfaces WORD      = Interface name with its number, such as fa0/1
? WORD switchport      = Show interface switchport information
? WORD trunk           = Show interface trunk information
? ip                   = IP information
? ip interface         = IP interface status and configuration
? ip interface brief   = Brief summary of IP status and configuration
? mac-address-table    = MAC forwarding table
? mac-address-table dynamic = dynamic entry type
? mac-address-table static  = static entry type
? spanning-tree        = Spanning tree topology
? spanning-tree vlan   = VLAN Switch Spanning Trees
? spanning-tree vlan <1-4094> = vlan number
? version              = System hardware and software status
? show vlan            = VTP VLAN status
? brief                = VTP all VLAN status in brief
? id                   = VTP VLAN status by VLAN id
? id <1-4094>          = VTP VLAN status by VLAN id
? show vlan <1-4094>   = VLAN number
? vtp                  = VTP information
? vtp status           = VTP domain status

disconnect
disconnect WORD:word
enable
exit
help
logout
ping WORD:word
resume
resume WORD:word
show cdp
show cdp interface
show cdp neighbors
show cdp traffic
show clock
show flash
show history
show interfaces
show interfaces fastethernet <0-2>:word
show interfaces fastethernet <0-2>:word switchport
show interfaces fastethernet <0-2>:word trunk
show interfaces status
show interfaces switchport
show interfaces trunk
show interfaces vlan <1-4094>:word
show interfaces WORD:word
show interfaces WORD:word switchport
show interfaces WORD:word trunk
show ip interface
show ip interface brief
show mac-address-table
show mac-address-table dynamic
show mac-address-table static
show sessions
show spanning-tree
show spanning-tree vlan <1-4094>:word
show version
show vlan
show vlan brief
show vlan id <1-4094>:word
show vlan <1-4094>:word
show vtp status
telnet WORD:word
traceroute WORD:word

[switch2900 privmode]
? disconnect = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? resume     = Resume an active network connection
? resume WORD = The number or name of an active network connection
? sessions   = Information about Telnet connections
? clear              = Reset functions
? clear mac-address-table = MAC forwarding table
? clear mac-address-table dynamic = dynamic entry type
? clock              = Manage the system clock
? set                = Set the time and date
? hh:mm:ss           = Current Time
? <1-31>             = Day of the month
? MONTH              = Month of the year
? <1993-2035>        = Year
? configure          = Enter configuration mode
? configure terminal = Configure from the terminal
? copy               = Copy from one file to another
? copy running-config = Copy from current system configuration
? copy startup-config = Copy from startup configuration
? copy tftp          = Copy from tftp: file system
? running-config startup-config = Copy to startup configuration
? running-config tftp = Copy to tftp: file system
? startup-config running-config = Update (merge with) current system configuration
? tftp running-config = Update (merge with) current system configuration
? disable            = Turn off privileged commands
? enable             = Turn on privileged commands
? erase              = Erase a filesystem
? erase startup-config = Erase contents of configuration memory
? exit               = Exit from the EXEC
? help               = Description of the interactive help system
? logout             = Exit from the EXEC
? ping               = Send echo messages
? ping WORD          = Ping destination address or hostname
? reload             = Halt and perform a cold restart
? show                 = Show running system information
? running-config       = Current operating configuration
? startup-config       = Contents of startup configuration
? cdp                  = CDP information
? cdp interface        = CDP interface status and configuration
? cdp neighbors        = CDP neighbor entries
? cdp traffic          = CDP statistics
? show clock           = Display the system clock
? flash                = display information about flash: file system
? history              = Display the session command history
? interfaces           = Interface status and configuration
? fastethernet         = FastEthernet IEEE 802.3
? fastethernet <0-2>   = FastEthernet interface number
? <0-2> switchport     = Show interface switchport information
? <0-2> trunk          = Show interface trunk information
? interfaces status    = Show interface line status
? interfaces switchport = Show interface switchport information
? interfaces trunk     = Show interface trunk information
? interfaces vlan      = Catalyst Vlans
? vlan <1-4094>        = Vlan interface number
? interfaces WORD      = Interface name with its number, such as fa0/1
? WORD switchport      = Show interface switchport information
? WORD trunk           = Show interface trunk information
? ip                   = IP information
? ip interface         = IP interface status and configuration
? ip interface brief   = Brief summary of IP status and configuration
? mac-address-table    = MAC forwarding table
? mac-address-table dynamic = dynamic entry type
? mac-address-table static  = static entry type
? spanning-tree        = Spanning tree topology
? spanning-tree vlan   = VLAN Switch Spanning Trees
? spanning-tree vlan <1-4094> = vlan number
? version              = System hardware and software status
? show vlan            = VTP VLAN status
? brief                = VTP all VLAN status in brief
? id                   = VTP VLAN status by VLAN id
? id <1-4094>          = VTP VLAN status by VLAN id
? show vlan <1-4094>   = VLAN number
? vtp                  = VTP information
? vtp status           = VTP domain status
? telnet             = Open a telnet connection
? telnet WORD        = IP address or hostname of a remote system
? traceroute         = Trace route to destination
? traceroute WORD    = Trace route to destination address or hostname
? vlan               = Configure VLAN database
? database           = Configure VLAN database
? write              = Write running config to memory, network, or terminal
? write erase        = Erase NV memory
? memory             = Write to NV memory
? write terminal     = Write to terminal

clear mac-address-table
clear mac-address-table dynamic
clock set hh:mm:ss:word <1-31>:word MONTH:word <1993-2035>:word
configure
configure terminal
copy running-config startup-config
copy running-config tftp
copy startup-config running-config
copy tftp running-config
disable
disconnect
disconnect WORD:word
enable
erase startup-config
exit
help
logout
ping
ping WORD:word
reload
resume
resume WORD:word
show cdp
show cdp interface
show cdp neighbors
show cdp traffic
show clock
show flash
show history
show interfaces
show interfaces fastethernet <0-2>:word
show interfaces fastethernet <0-2>:word switchport
show interfaces fastethernet <0-2>:word trunk
show interfaces status
show interfaces switchport
show interfaces trunk
show interfaces vlan <1-4094>:word
show interfaces WORD:word
show interfaces WORD:word switchport
show interfaces WORD:word trunk
show ip interface
show ip interface brief
show mac-address-table
show mac-address-table dynamic
show mac-address-table static
show sessions
show running-config
show spanning-tree
show spanning-tree vlan <1-4094>:word
show startup-config
show version
show vlan
show vlan brief
show vlan id <1-4094>:word
show vlan <1-4094>:word
show vtp status
telnet WORD:word
traceroute WORD:word
vlan database
write
write erase
write memory
write terminal

[switch2900 globmode]
? banner      = Define a login banner
? motd        = Set Message of the Day banner
? LINE        = c banner-text c, where 'c' is a delimiting character
? cdp               = Global CDP configuration subcommands
? advertise-v2      = CDP sends version-2 advertisements
? holdtime          = Specify the holdtime (in sec) to be sent in packets
? <10-255>          = Length of time (in sec) that receiver must keep this packet
? cdp run           = Enable CDP
? timer             = Specify the rate at which CDP packets are sent (in sec)
? <5-254>           = Rate at which CDP packets are sent (in sec)
? enable          = Modify enable password parameters
? password        = Assign the privileged level password
? enable password LINE = The UNENCRYPTED (cleartext) 'enable' password
? secret          = Assign the privileged level secret
? secret LINE     = The UNENCRYPTED (cleartext) 'enable' secret
? end             = Exit from configure mode
? exit            = Exit from configure mode
? help            = Description of the interactive help system
? hostname        = Set system's network name
? hostname WORD   = This system's network name
? interface       = Select an interface to configure
? fastethernet    = FastEthernet IEEE 802.3
? fastethernet <0-2> = FastEthernet interface number
? gigabitethernet = GigabitEthernet IEEE 802.3z
? gigabitethernet <0-2> = GigabitEthernet interface number
? range           = interface range command
? range fastethernet = FastEthernet IEEE 802.3
? range fastethernet <0-2> = FastEthernet interface number
? interface vlan  = Catalyst Vlans
? interface vlan <1-4094> = Vlan interface number
? ip              = Global IP configuration subcommands
? classless       = Follow classless routing forwarding rules
? default-gateway = Specify default gateway (if not routing IP)
? default-gateway A.B.C.D = IP address of default gateway
? ip host         = Add an entry to the ip hostname table
? ip host WORD    = Name of host
? ip host WORD A.B.C.D = Host IP address
? http            = HTTP server configuration
? http server     = Enable HTTP server
? name-server     = Specify address of name server to use
? name-server A.B.C.D = Domain server IP address (maximum of 6)
? subnet-zero     = Allow 'subnet zero' subnets
? line            = Configure a terminal line
? aux             = Auxiliary line
? console         = Primary terminal line
? vty             = Virtual terminal
? <0-0>           = First Line number
? <0-15>          = First Line number
? <0-15> <1-15>   = Last Line number
? mac-address-table = Configure the MAC address table
? permanent       = Configure a permanent address
? permanent H.H.H = 48 bit hardware address
? permanent H.H.H WORD = Interface type, or name and number such as fa0/1
? permanent H.H.H WORD WORD = Interface number, such as 0/1
? static          = static keyword
? static H.H.H    = 48 bit ieee address
? static H.H.H vlan = VLAN keyword
? static H.H.H vlan <1-4094> = VLAN id of mac address table
? <1-4094> interface = interface
? <1-4094> interface WORD = Interface type, or name and number such as fa0/1
? <1-4094> interface WORD WORD = Interface number, such as 0/1
? no              = Negate a command or set its defaults
? scheduler       = Scheduler parameters
? allocate        = Guarantee CPU time for processes
? service         = Modify use of network based services
? password-encryption = Encrypt system passwords
? timestamps      = Timestamp debug/log messages
? debug           = Timestamp debug messages
? log             = Timestamp log messages
? uptime          = Timestamp with system uptime
? spanning-tree   = Spanning Tree Subsystem
? extend          = Spanning Tree 802.1t extensions
? system-id       = Extend system-id into priority portion of the bridge id (PVST & Rapid PVST only)
? username        = Establish User Name Authentication
? username WORD   = User name
? username WORD password = Specify the password for the user
? username WORD password LINE = The UNENCRYPTED (cleartext) user password
? version         = Version
? version WORD    = Version number
? vlan            = Vlan commands
? vlan <1-4094>   = ISL VLAN IDs 1-1005
? name            = Ascii name of the VLAN
? name WORD       = The ascii name for the VLAN
? vtp             = Configure global VTP state
? client          = Set the device to client mode.
? domain          = Set the name of the VTP administrative domain.
? domain WORD     = The ascii name for the VTP administrative domain.
? mode            = Configure VTP device mode
? vtp password    = Set the password for the VTP administrative domain.
? vtp password WORD = The ascii password for the VTP administrative domain.
? pruning         = Set the administrative domain to permit pruning.
? server          = Set the device to server mode.
? transparent     = Set the device to transparent mode.
? trap            = Set the device to generate SNMP traps on a VTP database change.
? pruning enable  = Enable this function
? pruning disable = Disable this function
? trap enable     = Enable this function
? trap disable    = Disable this function

banner motd LINE:line
cdp advertise-v2
cdp holdtime <10-255>:word
cdp run
cdp timer <5-254>:word
enable password LINE:line
enable secret LINE:line
end
exit
help
hostname WORD:word
interface fastethernet <0-2>:word
interface gigabitethernet <0-2>:word
interface range fastethernet <0-2>:word
interface vlan <1-4094>:word
ip classless
ip default-gateway A.B.C.D:ip
ip host WORD:word A.B.C.D:ip
ip http server
ip name-server A.B.C.D:ip
ip subnet-zero
line aux <0-0>:word
line console <0-0>:word
line vty <0-15>:word
line vty <0-15>:word <1-15>:word
mac-address-table permanent H.H.H:word WORD:word WORD:word
mac-address-table permanent H.H.H:word WORD:word
mac-address-table static H.H.H:word vlan <1-4094>:word interface WORD:word WORD:word
mac-address-table static H.H.H:word vlan <1-4094>:word interface WORD:word
no cdp advertise-v2
no cdp run
no enable password
no enable secret
no ip default-gateway A.B.C.D:ip
no ip http server
no ip name-server A.B.C.D:ip
no scheduler allocate
no service password-encryption
no vtp pruning
no vlan <1-4094>:word
scheduler allocate
service password-encryption
service timestamps
service timestamps debug
service timestamps debug uptime
service timestamps log
service timestamps log uptime
spanning-tree extend system-id
username WORD:word password LINE:line
version WORD:word
vlan <1-4094>:word
vlan <1-4094>:word name WORD:word
vtp client
vtp client pruning enable
vtp client pruning disable
vtp client trap enable
vtp client trap disable
vtp domain WORD:word
vtp mode client
vtp mode server
vtp mode transparent
vtp password WORD:word
vtp pruning
vtp pruning enable
vtp pruning disable
vtp server
vtp server pruning enable
vtp server pruning disable
vtp server trap enable
vtp server trap disable
vtp transparent
vtp transparent pruning enable
vtp transparent pruning disable
vtp transparent trap enable
vtp transparent trap disable
vtp trap enable
vtp trap disable

[switch2900 fastethermode]
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? description     = Interface specific description
? description LINE = Up to 240 characters describing this interface
? duplex          = Configure duplex operation.
? auto            = Enable AUTO duplex configuration
? full            = Force full duplex operation
? half            = Force half-duplex operation
? exit            = Exit from interface configuration mode
? help            = Description of the interactive help system
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? route-cache     = Enable fast-switching cache for outgoing packets
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? speed           = Configure speed operation.
? 10              = Force 10 Mbps operation
? 100             = Force 100 Mbps operation
? speed auto      = Enable AUTO speed configuration
? switchport      = Set switching mode characteristics
? access          = Set access mode characteristics of the interface
? access vlan     = Set VLAN when interface is in access mode
? access vlan <1-4094> = VLAN ID of the VLAN when this port is in access mode
? mode            = Set trunking mode of the interface
? mode access     = Set trunking mode to ACCESS unconditionally
? dynamic         = Set trunking mode to dynamically negotiate access or trunk mode
? dynamic auto    = Set trunking mode dynamic negotiation parameter to AUTO
? desirable       = Set trunking mode dynamic negotiation parameter to DESIRABLE
? mode trunk      = Set trunking mode to TRUNK unconditionally
? port-security   = Security related command
? maximum         = Max secure addresses
? maximum <1-132> = Maximum addresses
? switchport trunk = Set trunking characteristics of the interface
? encapsulation   = Set trunking encapsulation when interface is in trunking mode
? dot1q           = Interface uses only 802.1q trunking encapsulation when trunking

cdp enable
description LINE:line
duplex auto
duplex full
duplex half
exit
help
ip address A.B.C.D:ip A.B.C.D:mask
ip route-cache
no cdp enable
no description
no ip address
no ip route-cache
no shutdown
no speed
no switchport access vlan
no switchport mode
no switchport port-security
no switchport port-security maximum
no switchport trunk encapsulation
shutdown
speed 10
speed 100
speed auto
switchport access vlan <1-4094>:word
switchport mode access
switchport mode dynamic auto
switchport mode dynamic desirable
switchport mode trunk
switchport port-security
switchport port-security maximum <1-132>:word
switchport trunk encapsulation dot1q

[switch2900 vlanmode]
? abort       = Exit mode without applying the changes
? apply       = Apply current changes and bump revision number
? exit        = Apply changes, bump revision number, and exit mode
? no          = Negate a command or set its defaults
? vlan        = Add, delete, or modify values associated with a single VLAN
? vlan <1-1005> = ISL VLAN IDs 1-1005
? name        = Ascii name of the VLAN
? name WORD   = The ascii name for the VLAN
? vtp         = Perform VTP administrative functions.
? client      = Set the device to client mode.
? domain      = Set the name of the VTP administrative domain.
? domain WORD = The ascii name for the VTP administrative domain.
? password    = Set the password for the VTP administrative domain.
? password WORD = The ascii password for the VTP administrative domain.
? server      = Set the device to server mode.
? transparent = Set the device to transparent mode.

abort
apply
exit
no vlan <1-1005>:word
vlan <1-1005>:word
vlan <1-1005>:word name WORD:word
vtp client
vtp domain WORD:word
vtp password WORD:word
vtp server
vtp transparent

[switch2900 consmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

[switch2900 vtymode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

[switch2900 auxmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

[switch3550 usermode]
? disconnect = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? resume     = Resume an active network connection
? resume WORD = The number or name of an active network connection
? sessions   = Information about Telnet connections
? enable     = Turn on privileged commands
? exit       = Exit from the EXEC
? help       = Description of the interactive help system
? logout     = Exit from the EXEC
? ping       = Send echo messages
? ping WORD  = Ping destination address or hostname
? telnet     = Open a telnet connection
? telnet WORD = IP address or hostname of a remote system
? traceroute = Trace route to destination
? traceroute WORD = Trace route to destination address or hostname
? show                 = Show running system information
? cdp                  = CDP information
? cdp interface        = CDP interface status and configuration
? cdp neighbors        = CDP neighbor entries
? cdp traffic          = CDP statistics
? show clock           = Display the system clock
? flash                = display information about flash: file system
? history              = Display the session command history
? interfaces           = Interface status and configuration
? fastethernet         = FastEthernet IEEE 802.3
? fastethernet <0-2>   = FastEthernet interface number
? <0-2> switchport     = Show interface switchport information
? <0-2> trunk          = Show interface trunk information
? interfaces status    = Show interface line status
? interfaces switchport = Show interface switchport information
? interfaces trunk     = Show interface trunk information
? interfaces vlan      = Catalyst Vlans
? vlan <1-4094>        = Vlan interface number
? interfaces WORD      = Interface name with its number, such as fa0/1
? WORD switchport      = Show interface switchport information
? WORD trunk           = Show interface trunk information
? ip                   = IP information
? ip interface         = IP interface status and configuration
? ip interface brief   = Brief summary of IP status and configuration
? mac-address-table    = MAC forwarding table
? mac-address-table dynamic = dynamic entry type
? mac-address-table static  = static entry type
? spanning-tree        = Spanning tree topology
? spanning-tree vlan   = VLAN Switch Spanning Trees
? spanning-tree vlan <1-4094> = vlan number
? version              = System hardware and software status
? show vlan            = VTP VLAN status
? brief                = VTP all VLAN status in brief
? id                   = VTP VLAN status by VLAN id
? id <1-4094>          = VTP VLAN status by VLAN id
? show vlan <1-4094>   = VLAN number
? vtp                  = VTP information
? vtp status           = VTP domain status

disconnect
disconnect WORD:word
enable
exit
help
logout
ping WORD:word
resume
resume WORD:word
show cdp
show cdp interface
show cdp neighbors
show cdp traffic
show clock
show flash
show history
show interfaces
show interfaces fastethernet <0-2>:word
show interfaces fastethernet <0-2>:word switchport
show interfaces fastethernet <0-2>:word trunk
show interfaces status
show interfaces switchport
show interfaces trunk
show interfaces vlan <1-4094>:word
show interfaces WORD:word
show interfaces WORD:word switchport
show interfaces WORD:word trunk
show ip interface
show ip interface brief
show mac-address-table
show mac-address-table dynamic
show mac-address-table static
show sessions
show spanning-tree
show spanning-tree vlan <1-4094>:word
show version
show vlan
show vlan brief
show vlan id <1-4094>:word
show vlan <1-4094>:word
show vtp status
telnet WORD:word
traceroute WORD:word

[switch3550 privmode]
? disconnect = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? resume     = Resume an active network connection
? resume WORD = The number or name of an active network connection
? sessions   = Information about Telnet connections
? clear              = Reset functions
? clear mac-address-table = MAC forwarding table
? clear mac-address-table dynamic = dynamic entry type
? clock              = Manage the system clock
? set                = Set the time and date
? hh:mm:ss           = Current Time
? <1-31>             = Day of the month
? MONTH              = Month of the year
? <1993-2035>        = Year
? configure          = Enter configuration mode
? configure terminal = Configure from the terminal
? copy               = Copy from one file to another
? copy running-config = Copy from current system configuration
? copy startup-config = Copy from startup configuration
? copy tftp          = Copy from tftp: file system
? running-config startup-config = Copy to startup configuration
? running-config tftp = Copy to tftp: file system
? startup-config running-config = Update (merge with) current system configuration
? tftp running-config = Update (merge with) current system configuration
? disable            = Turn off privileged commands
? enable             = Turn on privileged commands
? erase              = Erase a filesystem
? erase startup-config = Erase contents of configuration memory
? exit               = Exit from the EXEC
? help               = Description of the interactive help system
? logout             = Exit from the EXEC
? ping               = Send echo messages
? ping WORD          = Ping destination address or hostname
? reload             = Halt and perform a cold restart
? show                 = Show running system information
? running-config       = Current operating configuration
? startup-config       = Contents of startup configuration
? cdp                  = CDP information
? cdp interface        = CDP interface status and configuration
? cdp neighbors        = CDP neighbor entries
? cdp traffic          = CDP statistics
? show clock           = Display the system clock
? flash                = display information about flash: file system
? history              = Display the session command history
? interfaces           = Interface status and configuration
? fastethernet         = FastEthernet IEEE 802.3
? fastethernet <0-2>   = FastEthernet interface number
? <0-2> switchport     = Show interface switchport information
? <0-2> trunk          = Show interface trunk information
? interfaces status    = Show interface line status
? interfaces switchport = Show interface switchport information
? interfaces trunk     = Show interface trunk information
? interfaces vlan      = Catalyst Vlans
? vlan <1-4094>        = Vlan interface number
? interfaces WORD      = Interface name with its number, such as fa0/1
? WORD switchport      = Show interface switchport information
? WORD trunk           = Show interface trunk information
? ip                   = IP information
? ip interface         = IP interface status and configuration
? ip interface brief   = Brief summary of IP status and configuration
? mac-address-table    = MAC forwarding table
? mac-address-table dynamic = dynamic entry type
? mac-address-table static  = static entry type
? spanning-tree        = Spanning tree topology
? spanning-tree vlan   = VLAN Switch Spanning Trees
? spanning-tree vlan <1-4094> = vlan number
? version              = System hardware and software status
? show vlan            = VTP VLAN status
? brief                = VTP all VLAN status in brief
? id                   = VTP VLAN status by VLAN id
? id <1-4094>          = VTP VLAN status by VLAN id
? show vlan <1-4094>   = VLAN number
? vtp                  = VTP information
? vtp status           = VTP domain status
? telnet             = Open a telnet connection
? telnet WORD        = IP address or hostname of a remote system
? traceroute         = Trace route to destination
? traceroute WORD    = Trace route to destination address or hostname
? vlan               = Configure VLAN database
? database           = Configure VLAN database
? write              = Write running config to memory, network, or terminal
? write erase        = Erase NV memory
? memory             = Write to NV memory
? write terminal     = Write to terminal

clear mac-address-table
clear mac-address-table dynamic
clock set hh:mm:ss:word <1-31>:word MONTH:word <1993-2035>:word
configure
configure terminal
copy running-config startup-config
copy running-config tftp
copy startup-config running-config
copy tftp running-config
disable
disconnect
disconnect WORD:word
enable
erase startup-config
exit
help
logout
ping
ping WORD:word
reload
resume
resume WORD:word
show cdp
show cdp interface
show cdp neighbors
show cdp traffic
show clock
show flash
show history
show interfaces
show interfaces fastethernet <0-2>:word
show interfaces fastethernet <0-2>:word switchport
show interfaces fastethernet <0-2>:word trunk
show interfaces status
show interfaces switchport
show interfaces trunk
show interfaces vlan <1-4094>:word
show interfaces WORD:word
show interfaces WORD:word switchport
show interfaces WORD:word trunk
show ip interface
show ip interface brief
show mac-address-table
show mac-address-table dynamic
show mac-address-table static
show sessions
show running-config
show spanning-tree
show spanning-tree vlan <1-4094>:word
show startup-config
show version
show vlan
show vlan brief
show vlan id <1-4094>:word
show vlan <1-4094>:word
show vtp status
telnet WORD:word
traceroute WORD:word
vlan database
write
write erase
write memory
write terminal

[switch3550 globmode]
? banner      = Define a login banner
? motd        = Set Message of the Day banner
? LINE        = c banner-text c, where 'c' is a delimiting character
? cdp               = Global CDP configuration subcommands
? advertise-v2      = CDP sends version-2 advertisements
? holdtime          = Specify the holdtime (in sec) to be sent in packets
? <10-255>          = Length of time (in sec) that receiver must keep this packet
? cdp run           = Enable CDP
? timer             = Specify the rate at which CDP packets are sent (in sec)
? <5-254>           = Rate at which CDP packets are sent (in sec)
? enable          = Modify enable password parameters
? password        = Assign the privileged level password
? enable password LINE = The UNENCRYPTED (cleartext) 'enable' password
? secret          = Assign the privileged level secret
? secret LINE     = The UNENCRYPTED (cleartext) 'enable' secret
? end             = Exit from configure mode
? exit            = Exit from configure mode
? help            = Description of the interactive help system
? hostname        = Set system's network name
? hostname WORD   = This system's network name
? interface       = Select an interface to configure
? fastethernet    = FastEthernet IEEE 802.3
? fastethernet <0-2> = FastEthernet interface number
? gigabitethernet = GigabitEthernet IEEE 802.3z
? gigabitethernet <0-2> = GigabitEthernet interface number
? range           = interface range command
? range fastethernet = FastEthernet IEEE 802.3
? range fastethernet <0-2> = FastEthernet interface number
? interface vlan  = Catalyst Vlans
? interface vlan <1-4094> = Vlan interface number
? ip              = Global IP configuration subcommands
? classless       = Follow classless routing forwarding rules
? default-gateway = Specify default gateway (if not routing IP)
? default-gateway A.B.C.D = IP address of default gateway
? ip host         = Add an entry to the ip hostname table
? ip host WORD    = Name of host
? ip host WORD A.B.C.D = Host IP address
? http            = HTTP server configuration
? http server     = Enable HTTP server
? name-server     = Specify address of name server to use
? name-server A.B.C.D = Domain server IP address (maximum of 6)
? ip route        = Establish static routes
? ip route A.B.C.D = Destination prefix
? ip route A.B.C.D A.B.C.D = Destination prefix mask
? ip route A.B.C.D A.B.C.D A.B.C.D = Forwarding router's address
? <1-255>         = Distance metric for this route
? ip routing      = Enable IP routing
? subnet-zero     = Allow 'subnet zero' subnets
? line            = Configure a terminal line
? aux             = Auxiliary line
? console         = Primary terminal line
? vty             = Virtual terminal
? <0-0>           = First Line number
? <0-15>          = First Line number
? <0-15> <1-15>   = Last Line number
? mac-address-table = Configure the MAC address table
? permanent       = Configure a permanent address
? permanent H.H.H = 48 bit hardware address
? permanent H.H.H WORD = Interface type, or name and number such as fa0/1
? permanent H.H.H WORD WORD = Interface number, such as 0/1
? static          = static keyword
? static H.H.H    = 48 bit ieee address
? static H.H.H vlan = VLAN keyword
? static H.H.H vlan <1-4094> = VLAN id of mac address table
? <1-4094> interface = interface
? <1-4094> interface WORD = Interface type, or name and number such as fa0/1
? <1-4094> interface WORD WORD = Interface number, such as 0/1
? no              = Negate a command or set its defaults
? scheduler       = Scheduler parameters
? allocate        = Guarantee CPU time for processes
? service         = Modify use of network based services
? password-encryption = Encrypt system passwords
? timestamps      = Timestamp debug/log messages
? debug           = Timestamp debug messages
? log             = Timestamp log messages
? uptime          = Timestamp with system uptime
? spanning-tree   = Spanning Tree Subsystem
? extend          = Spanning Tree 802.1t extensions
? system-id       = Extend system-id into priority portion of the bridge id (PVST & Rapid PVST only)
? username        = Establish User Name Authentication
? username WORD   = User name
? username WORD password = Specify the password for the user
? username WORD password LINE = The UNENCRYPTED (cleartext) user password
? version         = Version
? version WORD    = Version number
? vlan            = Vlan commands
? vlan <1-4094>   = ISL VLAN IDs 1-1005
? name            = Ascii name of the VLAN
? name WORD       = The ascii name for the VLAN
? vtp             = Configure global VTP state
? client          = Set the device to client mode.
? domain          = Set the name of the VTP administrative domain.
? domain WORD     = The ascii name for the VTP administrative domain.
? mode            = Configure VTP device mode
? vtp password    = Set the password for the VTP administrative domain.
? vtp password WORD = The ascii password for the VTP administrative domain.
? pruning         = Set the administrative domain to permit pruning.
? server          = Set the device to server mode.
? transparent     = Set the device to transparent mode.
? trap            = Set the device to generate SNMP traps on a VTP database change.
? pruning enable  = Enable this function
? pruning disable = Disable this function
? trap enable     = Enable this function
? trap disable    = Disable this function

banner motd LINE:line
cdp advertise-v2
cdp holdtime <10-255>:word
cdp run
cdp timer <5-254>:word
enable password LINE:line
enable secret LINE:line
end
exit
help
hostname WORD:word
interface fastethernet <0-2>:word
interface gigabitethernet <0-2>:word
interface range fastethernet <0-2>:word
interface vlan <1-4094>:word
ip classless
ip default-gateway A.B.C.D:ip
ip host WORD:word A.B.C.D:ip
ip http server
ip name-server A.B.C.D:ip
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip <1-255>:word
ip routing
ip subnet-zero
line aux <0-0>:word
line console <0-0>:word
line vty <0-15>:word
line vty <0-15>:word <1-15>:word
mac-address-table permanent H.H.H:word WORD:word WORD:word
mac-address-table permanent H.H.H:word WORD:word
mac-address-table static H.H.H:word vlan <1-4094>:word interface WORD:word WORD:word
mac-address-table static H.H.H:word vlan <1-4094>:word interface WORD:word
no cdp advertise-v2
no cdp run
no enable password
no enable secret
no ip default-gateway A.B.C.D:ip
no ip http server
no ip name-server A.B.C.D:ip
no ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
no ip routing
no scheduler allocate
no service password-encryption
no vtp pruning
no vlan <1-4094>:word
scheduler allocate
service password-encryption
service timestamps
service timestamps debug
service timestamps debug uptime
service timestamps log
service timestamps log uptime
spanning-tree extend system-id
username WORD:word password LINE:line
version WORD:word
vlan <1-4094>:word
vlan <1-4094>:word name WORD:word
vtp client
vtp client pruning enable
vtp client pruning disable
vtp client trap enable
vtp client trap disable
vtp domain WORD:word
vtp mode client
vtp mode server
vtp mode transparent
vtp password WORD:word
vtp pruning
vtp pruning enable
vtp pruning disable
vtp server
vtp server pruning enable
vtp server pruning disable
vtp server trap enable
vtp server trap disable
vtp transparent
vtp transparent pruning enable
vtp transparent pruning disable
vtp transparent trap enable
vtp transparent trap disable
vtp trap enable
vtp trap disable

[switch3550 fastethermode]
? cdp             = CDP interface subcommands
? cdp enable      = Enable CDP on interface
? description     = Interface specific description
? description LINE = Up to 240 characters describing this interface
? duplex          = Configure duplex operation.
? auto            = Enable AUTO duplex configuration
? full            = Force full duplex operation
? half            = Force half-duplex operation
? exit            = Exit from interface configuration mode
? help            = Description of the interactive help system
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? route-cache     = Enable fast-switching cache for outgoing packets
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface
? speed           = Configure speed operation.
? 10              = Force 10 Mbps operation
? 100             = Force 100 Mbps operation
? speed auto      = Enable AUTO speed configuration
? switchport      = Set switching mode characteristics
? access          = Set access mode characteristics of the interface
? access vlan     = Set VLAN when interface is in access mode
? access vlan <1-4094> = VLAN ID of the VLAN when this port is in access mode
? mode            = Set trunking mode of the interface
? mode access     = Set trunking mode to ACCESS unconditionally
? dynamic         = Set trunking mode to dynamically negotiate access or trunk mode
? dynamic auto    = Set trunking mode dynamic negotiation parameter to AUTO
? desirable       = Set trunking mode dynamic negotiation parameter to DESIRABLE
? mode trunk      = Set trunking mode to TRUNK unconditionally
? port-security   = Security related command
? maximum         = Max secure addresses
? maximum <1-132> = Maximum addresses
? switchport trunk = Set trunking characteristics of the interface
? encapsulation   = Set trunking encapsulation when interface is in trunking mode
? dot1q           = Interface uses only 802.1q trunking encapsulation when trunking

cdp enable
description LINE:line
duplex auto
duplex full
duplex half
exit
help
ip address A.B.C.D:ip A.B.C.D:mask
ip route-cache
no cdp enable
no description
no ip address
no ip route-cache
no shutdown
no speed
no switchport
no switchport access vlan
no switchport mode
no switchport port-security
no switchport port-security maximum
no switchport trunk encapsulation
shutdown
speed 10
speed 100
speed auto
switchport
switchport access vlan <1-4094>:word
switchport mode access
switchport mode dynamic auto
switchport mode dynamic desirable
switchport mode trunk
switchport port-security
switchport port-security maximum <1-132>:word
switchport trunk encapsulation dot1q

[switch3550 vlanmode]
? abort       = Exit mode without applying the changes
? apply       = Apply current changes and bump revision number
? exit        = Apply changes, bump revision number, and exit mode
? no          = Negate a command or set its defaults
? vlan        = Add, delete, or modify values associated with a single VLAN
? vlan <1-1005> = ISL VLAN IDs 1-1005
? name        = Ascii name of the VLAN
? name WORD   = The ascii name for the VLAN
? vtp         = Perform VTP administrative functions.
? client      = Set the device to client mode.
? domain      = Set the name of the VTP administrative domain.
? domain WORD = The ascii name for the VTP administrative domain.
? password    = Set the password for the VTP administrative domain.
? password WORD = The ascii password for the VTP administrative domain.
? server      = Set the device to server mode.
? transparent = Set the device to transparent mode.

abort
apply
exit
no vlan <1-1005>:word
vlan <1-1005>:word
vlan <1-1005>:word name WORD:word
vtp client
vtp domain WORD:word
vtp password WORD:word
vtp server
vtp transparent

[switch3550 consmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

[switch3550 vtymode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

[switch3550 auxmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none
