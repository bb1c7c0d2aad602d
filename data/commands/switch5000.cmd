# The 5000-style switch's command line: the user level (">") and the
# privileged level ("> (enable) "), in the device's alphabetical order.
# "set" and "clear" are privileged. "ping", "telnet" and "help" go on to the
# router executor.

[switch5000 susermode]
? disable                               = Disable privileged mode
? enable                                = Enable privileged mode
? exit                                  = Exit from the Admin session
? help                                  = Show this message
? ping                                  = Send echo packets to hosts
? ping <host>                           = IP address or hostname
? quit                                  = Exit from the Admin session
? show                                  = Show, use 'show help' for more info
? show config                           = Show system configuration
? show flash                            = Show system flash information
? show interface                        = Show sc0 and sl0 interface
? show port                             = Show port information
? show port <mod/port>                  = Module number and Port number
? show spantree                         = Show spantree information
? backbonefast                          = Show spanning tree backbone fast
? blockedports                          = Show ports that are blocked
? portstate                             = Show spanning tree port state
? show spantree portvlancost            = Show spanning tree port vlan cost
? show spantree portvlancost <mod/port> = Module number and Port number
? statistics                            = Show spanning tree statistic info
? summary                               = Show spanning tree summary
? uplinkfast                            = Show spanning tree uplink fast
? show spantree <mod/port>              = Module number and Port number
? show trunk                            = Show trunk ports
? show trunk <mod/port>                 = Module number and Port number
? show version                          = Show version information
? show vlan                             = Show Virtual LAN information
? show vtp                              = Show VTP Information
? show vtp domain                       = Show VTP domain information
? show vtp help                         = Show this message
? show vtp statistics                   = Show VTP statistics
? telnet                                = Telnet to a remote host
? telnet <host>                         = IP address or hostname

disable
enable
exit
help
ping <host>:word
quit
show config
show flash
show interface
show port
show port <mod/port>:word
show spantree
show spantree backbonefast
show spantree blockedports
show spantree portstate
show spantree portvlancost <mod/port>:word
show spantree statistics
show spantree summary
show spantree uplinkfast
show spantree <mod/port>:word
show trunk
show trunk <mod/port>:word
show version
show vlan
show vtp
show vtp domain
show vtp help
show vtp statistics
telnet <host>:word

[switch5000 switchmode]
? clear                                        = Clear, use 'clear help' for more info
? clear config                                 = Clear configuration and reset system
? clear config all                             = Clear all configurations
? clear trunk                                  = Clear trunk ports
? clear trunk <mod/port>                       = Module number and Port number
? clear trunk <mod/port> <vlans>               = VLAN numbers to remove from the allowed list
? disable                                      = Disable privileged mode
? enable                                       = Enable privileged mode
? exit                                         = Exit from the Admin session
? help                                         = Show this message
? ping                                         = Send echo packets to hosts
? ping <host>                                  = IP address or hostname
? quit                                         = Exit from the Admin session
? reload                                       = Reset the system
? set                                          = Set commands, use 'set help' for more info
? set banner                                   = Set message of the day banner
? set banner motd                              = Set message of the day banner
? set banner motd <text>                       = c text c, where 'c' is a delimiting character
? set enablepass                               = Set privilege mode password
? set interface                                = Set network interface configuration
? sc0                                          = Set sc0 interface
? set interface sc0 <address>                  = IP address, VLAN number, up or down
? set interface sc0 <address> <netmask>        = IP netmask
? sl0                                          = Set sl0 interface
? set interface sl0 <address>                  = Slip address
? set interface sl0 <address> <dest>           = Slip destination address
? set password                                 = Set console password
? set port                                     = Set port features
? set port disable                             = Disable a port
? set port duplex                              = Set port transmission type (full/half/auto)
? set port enable                              = Enable a port
? flowcontrol                                  = Set port flow control
? level                                        = Set port priority level
? membership                                   = Set port membership
? set port name                                = Set port name
? negotiation                                  = Set port negotiation
? protocol                                     = Set protocol membership of port
? security                                     = Set port security
? speed                                        = Set port speed (10, 100, auto)
? trap                                         = Set port trap (enable/disable)
? <mod/port>                                   = Module number and Port number
? <mod/port> <value>                           = Setting for the port
? set port name <mod/port> <value> <name>      = Further words of the name
? set prompt                                   = Set prompt
? set prompt <prompt>                          = Prompt string
? set spantree                                 = Set spantree parameters
? set spantree priority                        = Set spantree bridge priority
? set spantree priority <priority>             = Bridge priority (0..65535)
? portcost                                     = Set spantree port cost
? portpri                                      = Set spantree port priority
? portvlancost                                 = Set spantree port cost per vlan
? portvlanpri                                  = Set spantree port vlan priority
? set spantree portcost <mod/port>             = Module number and Port number
? set spantree portpri <mod/port>              = Module number and Port number
? set spantree portvlancost <mod/port>         = Module number and Port number
? set spantree portvlanpri <mod/port>          = Module number and Port number
? set spantree portcost <mod/port> <value>     = Port cost (1..65535)
? set spantree portpri <mod/port> <value>      = Port priority (0..63)
? set spantree portvlancost <mod/port> <value> = Port vlan cost (1..65535)
? set spantree portvlanpri <mod/port> <value>  = Port vlan priority (0..63)
? set system                                   = Set system information
? set system name                              = Set system name
? set system name <name>                       = Name for the system
? set trunk                                    = Set trunk ports
? set trunk <mod/port>                         = Module number and Port number
? set trunk <mod/port> <value>                 = Trunk mode (on/off/desirable/auto/nonegotiate), type (isl/dot1q/dot10/lane/negotiate) or VLAN numbers
? <value> <value>                              = Further trunk mode, type or VLAN numbers
? set vlan                                     = Set virtual LAN information
? <vlan>                                       = VLAN number
? <vlan> <mod/port>                            = Module number and Port number
? set vlan <vlan> name                         = Set VLAN name
? <name>                                       = Name of the VLAN (1..32 characters)
? type                                         = Set VLAN type
? ethernet                                     = Set VLAN type to ethernet
? mtu                                          = Set VLAN MTU
? <mtu>                                        = MTU (576..18190)
? <said-and-state>                             = said <said> state active
? set vtp                                      = Set VLAN Trunk information
? set vtp domain                               = Set VTP domain name
? set vtp domain <domain>                      = VTP domain name
? set vtp domain <domain> mode                 = Set VTP mode
? set vtp domain <domain> mode <mode>          = VTP mode (client/server/transparent)
? set vtp mode                                 = Set VTP mode
? client                                       = Set VTP mode to client
? server                                       = Set VTP mode to server
? transparent                                  = Set VTP mode to transparent
? passwd                                       = Set VTP password
? <password>                                   = VTP password
? pruning                                      = Set VTP pruning
? v2                                           = Set VTP version 2
? set vtp pruning enable                       = Enable VTP pruning
? set vtp pruning disable                      = Disable VTP pruning
? set vtp v2 enable                            = Enable VTP version 2
? set vtp v2 disable                           = Disable VTP version 2
? show                                         = Show, use 'show help' for more info
? show config                                  = Show system configuration
? show flash                                   = Show system flash information
? show interface                               = Show sc0 and sl0 interface
? show port                                    = Show port information
? show port <mod/port>                         = Module number and Port number
? show spantree                                = Show spantree information
? backbonefast                                 = Show spanning tree backbone fast
? blockedports                                 = Show ports that are blocked
? portstate                                    = Show spanning tree port state
? show spantree portvlancost                   = Show spanning tree port vlan cost
? show spantree portvlancost <mod/port>        = Module number and Port number
? statistics                                   = Show spanning tree statistic info
? summary                                      = Show spanning tree summary
? uplinkfast                                   = Show spanning tree uplink fast
? show spantree <mod/port>                     = Module number and Port number
? show trunk                                   = Show trunk ports
? show trunk <mod/port>                        = Module number and Port number
? show version                                 = Show version information
? show vlan                                    = Show Virtual LAN information
? show vtp                                     = Show VTP Information
? show vtp domain                              = Show VTP domain information
? show vtp help                                = Show this message
? show vtp statistics                          = Show VTP statistics
? telnet                                       = Telnet to a remote host
? telnet <host>                                = IP address or hostname

clear config all
clear trunk <mod/port>:word <vlans>:word
disable
enable
exit
help
ping <host>:word
quit
reload
set banner motd <text>:line
set enablepass
set interface sc0
set interface sc0 <address>:word
set interface sc0 <address>:word <netmask>:word
set interface sl0
set interface sl0 <address>:word
set interface sl0 <address>:word <dest>:word
set password
set port disable <mod/port>:word
set port disable <mod/port>:word <value>:word
set port duplex <mod/port>:word
set port duplex <mod/port>:word <value>:word
set port enable <mod/port>:word
set port enable <mod/port>:word <value>:word
set port flowcontrol <mod/port>:word
set port flowcontrol <mod/port>:word <value>:word
set port level <mod/port>:word
set port level <mod/port>:word <value>:word
set port membership <mod/port>:word
set port membership <mod/port>:word <value>:word
set port name <mod/port>:word
set port name <mod/port>:word <value>:word
set port negotiation <mod/port>:word
set port negotiation <mod/port>:word <value>:word
set port protocol <mod/port>:word
set port protocol <mod/port>:word <value>:word
set port security <mod/port>:word
set port security <mod/port>:word <value>:word
set port speed <mod/port>:word
set port speed <mod/port>:word <value>:word
set port trap <mod/port>:word
set port trap <mod/port>:word <value>:word
set port name <mod/port>:word <value>:word <name>:line
set prompt <prompt>:word
set spantree priority <priority>:word
set spantree portcost <mod/port>:word <value>:word
set spantree portpri <mod/port>:word <value>:word
set spantree portvlancost <mod/port>:word <value>:word
set spantree portvlanpri <mod/port>:word <value>:word
set system name <name>:word
set trunk <mod/port>:word <value>:word
set trunk <mod/port>:word <value>:word <value>:word
set trunk <mod/port>:word <value>:word <value>:word <value>:word
set vlan <vlan>:word
set vlan <vlan>:word name <name>:word
set vlan <vlan>:word name <name>:word type ethernet mtu <mtu>:word <said-and-state>:line
set vlan <vlan>:word <mod/port>:word
set vtp domain
set vtp domain <domain>:word
set vtp domain <domain>:word mode <mode>:word
set vtp mode client
set vtp mode server
set vtp mode transparent
set vtp passwd <password>:word
set vtp pruning enable
set vtp pruning disable
set vtp v2 enable
set vtp v2 disable
show config
show flash
show interface
show port
show port <mod/port>:word
show spantree
show spantree backbonefast
show spantree blockedports
show spantree portstate
show spantree portvlancost <mod/port>:word
show spantree statistics
show spantree summary
show spantree uplinkfast
show spantree <mod/port>:word
show trunk
show trunk <mod/port>:word
show version
show vlan
show vtp
show vtp domain
show vtp help
show vtp statistics
telnet <host>:word
