# 1900-style switch (device type "switch1900"): user and privileged exec,
# global configuration, the Ethernet and FastEthernet port modes and line
# console. Format: see router-exec.cmd and README.md. Lines not valid in a
# port or line mode are tried again in global configuration mode.

[switch1900 usermode]
? disconnect  = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? enable      = Turn on privileged commands
? exit        = Exit from the EXEC
? help        = Description of the interactive help system
? ping        = Send echo messages
? ping WORD   = Ping destination address or hostname
? show                = Show running system information
? cdp                 = CDP information
? entry               = Information for specific neighbor entry
? entry WORD          = Name of CDP neighbor entry
? cdp interface       = CDP interface status and configuration
? neighbors           = CDP neighbor entries
? detail              = Show detailed information
? interfaces          = Interface status and configuration
? interfaces ethernet = Ethernet 10Mbps
? fastethernet        = Fast Ethernet 100Mbps
? ethernet WORD       = Port number (0/1 to 0/25)
? fastethernet WORD   = Port number (0/26 to 0/27)
? interfaces WORD     = Port name (e0/3, fa0/26)
? show ip             = IP information
? mac-address-table   = MAC forwarding table
? spantree            = Spanning tree subsystem
? trunk               = Trunk information
? a                   = Trunk A
? b                   = Trunk B
? trunk WORD          = Trunk name
? version             = System hardware and software status
? show vlan           = VLAN information
? show vlan <1-1005>  = VLAN number
? vlan-membership     = VLAN membership information
? show vtp            = VTP information
? statistics          = VTP statistics
? resume      = Resume an active network connection
? resume WORD = The number or name of an active network connection
? sessions            = Information about Telnet connections
? telnet      = Open a telnet connection
? telnet WORD = IP address or hostname of a remote system

disconnect
disconnect WORD:word
enable
exit
help
ping WORD:word
resume
resume WORD:word
show cdp
show cdp entry WORD:word
show cdp interface
show cdp neighbors
show cdp neighbors detail
show interfaces
show interfaces ethernet WORD:word
show interfaces fastethernet WORD:word
show interfaces WORD:word
show ip
show mac-address-table
show sessions
show spantree
show trunk a
show trunk b
show trunk WORD:word
show version
show vlan
show vlan <1-1005>:word
show vlan-membership
show vtp
show vtp statistics
telnet WORD:word

[switch1900 privmode]
? clear                   = Reset functions
? clear mac-address-table = MAC forwarding table
? configure               = Enter configuration mode
? terminal                = Configure from the terminal
? copy                    = Copy configuration or image data
? copy nvram              = Copy from NVRAM
? tftp                    = Copy to a TFTP server
? tftp A.B.C.D            = IP address of TFTP server
? tftp A.B.C.D WORD       = Destination file name
? delete                  = Reset configuration
? delete nvram            = NVRAM configuration
? disable                 = Turn off privileged commands
? disconnect              = Disconnect an existing network connection
? disconnect WORD         = The number or name of an active network connection
? enable                  = Turn on privileged commands
? exit                    = Exit from the EXEC
? help                    = Description of the interactive help system
? ping                    = Send echo messages
? ping WORD               = Ping destination address or hostname
? reload                  = Reset the switch
? resume                  = Resume an active network connection
? resume WORD             = The number or name of an active network connection
? show                = Show running system information
? cdp                 = CDP information
? entry               = Information for specific neighbor entry
? entry WORD          = Name of CDP neighbor entry
? cdp interface       = CDP interface status and configuration
? neighbors           = CDP neighbor entries
? detail              = Show detailed information
? interfaces          = Interface status and configuration
? interfaces ethernet = Ethernet 10Mbps
? fastethernet        = Fast Ethernet 100Mbps
? ethernet WORD       = Port number (0/1 to 0/25)
? fastethernet WORD   = Port number (0/26 to 0/27)
? interfaces WORD     = Port name (e0/3, fa0/26)
? show ip             = IP information
? mac-address-table   = MAC forwarding table
? running-config      = Current operating configuration
? sessions            = Information about Telnet connections
? spantree            = Spanning tree subsystem
? trunk               = Trunk information
? a                   = Trunk A
? b                   = Trunk B
? trunk WORD          = Trunk name
? version             = System hardware and software status
? show vlan           = VLAN information
? show vlan <1-1005>  = VLAN number
? vlan-membership     = VLAN membership information
? show vtp            = VTP information
? statistics          = VTP statistics
? telnet                  = Open a telnet connection
? telnet WORD             = IP address or hostname of a remote system

clear mac-address-table
configure terminal
copy nvram tftp
copy nvram tftp A.B.C.D:ip WORD:word
delete nvram
disable
disconnect
disconnect WORD:word
enable
exit
help
ping WORD:word
reload
resume
resume WORD:word
show cdp
show cdp entry WORD:word
show cdp interface
show cdp neighbors
show cdp neighbors detail
show interfaces
show interfaces ethernet WORD:word
show interfaces fastethernet WORD:word
show interfaces WORD:word
show ip
show mac-address-table
show running-config
show sessions
show spantree
show trunk a
show trunk b
show trunk WORD:word
show version
show vlan
show vlan <1-1005>:word
show vlan-membership
show vtp
show vtp statistics
telnet WORD:word

[switch1900 globmode]
? banner                   = Define a login banner
? motd                     = Set Message of the Day banner
? motd LINE                = c banner-text c, where 'c' is a delimiting character
? enable                   = Modify enable password parameters
? password                 = Assign the privileged level password
? level                    = Set exec level password
? <1-15>                   = Level number
? password level <1-15> WORD = The UNENCRYPTED (cleartext) 'enable' password
? secret                   = Assign the privileged level secret
? 5                        = Specifies an ENCRYPTED secret will follow
? 5 WORD                   = The ENCRYPTED 'enable' secret string
? secret level <1-15> WORD = The UNENCRYPTED (cleartext) 'enable' secret
? end                      = Exit from configure mode
? exit                     = Exit from configure mode
? hostname                 = Set system's network name
? hostname WORD            = This system's network name
? interface                = Select an interface to configure
? ethernet                 = Ethernet IEEE 802.3
? fastethernet             = FastEthernet IEEE 802.3
? ethernet WORD            = Port number (0/1 to 0/25)
? fastethernet WORD        = Port number (0/26 to 0/27)
? interface WORD           = Port name (e0/3, fa0/26)
? ip                       = Global IP configuration subcommands
? address                  = Set IP address and subnet mask
? address A.B.C.D          = IP address
? address A.B.C.D A.B.C.D  = IP subnet mask
? default-gateway          = Specify default gateway
? default-gateway A.B.C.D  = IP address of default gateway
? domain-name              = Define the default domain name
? domain-name WORD         = Default domain name
? name-server              = Specify address of name server to use
? name-server A.B.C.D      = Domain server IP address
? line                     = Configure a terminal line
? console                  = Primary terminal line
? mac-address-table        = Configure the MAC address table
? permanent                = Configure a permanent address
? permanent WORD           = 48 bit hardware address
? permanent WORD WORD      = Port (e0/3 or ethernet)
? permanent WORD WORD WORD = Port number (0/3)
? restricted               = Configure a restricted address
? static                   = Restricted static address
? static WORD              = 48 bit hardware address
? static WORD WORD         = Port (e0/3 or ethernet)
? static WORD WORD WORD    = Port number (0/3)
? no                       = Negate a command or set its defaults
? vlan                     = Configure VLAN parameters
? vlan <1-1005>            = ISL VLAN index
? name                     = ASCII name of the VLAN
? name WORD                = The ASCII name for the VLAN
? vtp                      = Configure global VTP state
? client                   = Set the device to client mode
? domain                   = Set the name of the VTP administrative domain
? domain WORD              = The ASCII name for the VTP administrative domain
? domain WORD client       = Set the device to client mode
? domain WORD server       = Set the device to server mode
? domain WORD transparent  = Set the device to transparent mode
? vtp password             = Set the password for the VTP administrative domain
? vtp password WORD        = The ASCII password for the VTP administrative domain
? pruning                  = Set the administrative domain to permit pruning
? trap                     = Enable or disable VTP traps
? pruning enable           = Enable this option
? pruning disable          = Disable this option
? trap enable              = Enable this option
? trap disable             = Disable this option
? server                   = Set the device to server mode
? transparent              = Set the device to transparent mode
? help = Description of the interactive help system

banner motd LINE:line
enable password level <1-15>:word WORD:word
enable secret 5 WORD:word
enable secret level <1-15>:word WORD:word
end
exit
help
hostname WORD:word
interface ethernet WORD:word
interface fastethernet WORD:word
interface WORD:word
ip address A.B.C.D:ip
ip address A.B.C.D:ip A.B.C.D:ip
ip default-gateway A.B.C.D:ip
ip domain-name WORD:word
ip name-server A.B.C.D:ip
line console
mac-address-table permanent WORD:word WORD:word
mac-address-table permanent WORD:word WORD:word WORD:word
mac-address-table restricted static WORD:word WORD:word
mac-address-table restricted static WORD:word WORD:word WORD:word
no ip address
no ip name-server A.B.C.D:ip
no vlan <1-1005>:word
vlan <1-1005>:word
vlan <1-1005>:word name WORD:word
vtp client
vtp client pruning enable
vtp client pruning disable
vtp client trap enable
vtp client trap disable
vtp domain WORD:word
vtp domain WORD:word client
vtp domain WORD:word server
vtp domain WORD:word transparent
vtp password WORD:word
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

[switch1900 ethermode]
? description            = Interface specific description
? description LINE       = Up to 80 characters describing this interface
? duplex                 = Configure duplex operation
? auto                   = Enable auto duplex configuration
? full                   = Force full duplex operation
? half                   = Force half duplex operation
? end                    = Exit from configure mode
? exit                   = Exit from interface configuration mode
? interface              = Select an interface to configure
? ethernet               = Ethernet IEEE 802.3
? fastethernet           = FastEthernet IEEE 802.3
? ethernet WORD          = Port number (0/1 to 0/25)
? fastethernet WORD      = Port number (0/26 to 0/27)
? interface WORD         = Port name (e0/3, fa0/26)
? no                     = Negate a command or set its defaults
? shutdown               = Shutdown the selected interface
? port                   = Configure port parameters
? secure                 = Configure an interface to be a secure port
? max-mac-count          = Maximum number of addresses allowed on the port
? max-mac-count <1-132>  = Maximum addresses
? vlan-membership        = Configure VLAN membership
? static                 = Configure static VLAN membership
? static <1-1005>        = ISL VLAN index
? help = Description of the interactive help system

description LINE:line
duplex auto
duplex full
duplex half
end
exit
help
interface ethernet WORD:word
interface fastethernet WORD:word
interface WORD:word
no description
no port secure
no port secure max-mac-count
no shutdown
no vlan-membership static <1-1005>:word
port secure
port secure max-mac-count <1-132>:word
shutdown
vlan-membership static <1-1005>:word

[switch1900 fastethermode]
? description            = Interface specific description
? description LINE       = Up to 80 characters describing this interface
? duplex                 = Configure duplex operation
? auto                   = Enable auto duplex configuration
? full                   = Force full duplex operation
? half                   = Force half duplex operation
? end                    = Exit from configure mode
? exit                   = Exit from interface configuration mode
? interface              = Select an interface to configure
? ethernet               = Ethernet IEEE 802.3
? fastethernet           = FastEthernet IEEE 802.3
? ethernet WORD          = Port number (0/1 to 0/25)
? fastethernet WORD      = Port number (0/26 to 0/27)
? interface WORD         = Port name (e0/3, fa0/26)
? no                     = Negate a command or set its defaults
? shutdown               = Shutdown the selected interface
? port                   = Configure port parameters
? secure                 = Configure an interface to be a secure port
? max-mac-count          = Maximum number of addresses allowed on the port
? max-mac-count <1-132>  = Maximum addresses
? trunk                  = Set DISL state
? trunk auto             = Set DISL state to AUTO
? desirable              = Set DISL state to DESIRABLE
? nonegotiate            = Set DISL state to NONEGOTIATE
? off                    = Set DISL state to OFF
? on                     = Set DISL state to ON
? vlan-membership        = Configure VLAN membership
? static                 = Configure static VLAN membership
? static <1-1005>        = ISL VLAN index
? help = Description of the interactive help system

description LINE:line
duplex auto
duplex full
duplex half
end
exit
help
interface ethernet WORD:word
interface fastethernet WORD:word
interface WORD:word
no description
no port secure
no port secure max-mac-count
no shutdown
no vlan-membership static <1-1005>:word
port secure
port secure max-mac-count <1-132>:word
shutdown
trunk auto
trunk desirable
trunk nonegotiate
trunk off
trunk on
vlan-membership static <1-1005>:word

[switch1900 consmode]
? end           = Exit from configure mode
? exit          = Exit from line configuration mode
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password

end
exit
no password
password LINE:line
