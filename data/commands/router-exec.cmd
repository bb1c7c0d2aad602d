# ===========================================================================
# Strovan command table source. The build compiles every file listed in
# data/commands/CMakeLists.txt, in that order, into mscon43.dll (see
# README.md in this folder for the full description).
#
# Format, one statement per line:
#
#   # text                  a comment (whole lines only)
#   [router privmode]       section: device-type word and mode name, both in
#                           lower case, as the simulator builds the parse line;
#                           every file starts with one
#   ? show = Show running system information
#                           help of a word in this section's mode, declared once
#   ? ip address = Set the IP address of an interface
#                           help of "address" when it follows "ip": the words
#                           before the last one say after which words the text
#                           applies; of all declarations for a word, the one
#                           with the most matching preceding words wins
#   show version            a command path: one record, words from level 3 on;
#                           "<cr>" is added as its last level
#   interface serial ...    a path ending in "..." gets no "<cr>": the command
#                           is not complete there
#   hostname WORD:word      an argument: placeholder ":" kind, where kind is
#                           word, line, ip, mask or wcard
#   ~                       an empty level (rarely useful)
#
# Order is behaviour: the first command that matches a word names its
# expanded keyword, and "?" lists words in the order they first appear.
# Keep each mode's commands in the order "?" should show them.
# ===========================================================================

[router usermode]
? disable    = Turn off privileged commands
? disconnect = Disconnect an existing network connection
? WORD       = The number or name of an active network connection
? enable     = Turn on privileged commands
? exit       = Exit from the EXEC
? logout     = Exit from the EXEC
? ping       = Send echo messages
? ping WORD  = Ping destination address or hostname
? ping ipx   = IPX echo
? ping ipx WORD = Ping destination IPX address
? resume     = Resume an active network connection
? show       = Show running system information
? telnet     = Open a telnet connection
? telnet WORD = IP address or hostname of a remote system
? telnet WORD WORD = Port number
? traceroute = Trace route to destination
? traceroute WORD = Trace route to destination address or hostname
? traceroute ip = IP Trace
? traceroute ip WORD = Trace route to destination address or hostname
? version    = System hardware and software status
? terminal   = Set terminal line parameters
? history    = Enable and control the command history function
? size       = Set history buffer size
? <0-256>    = Size of history buffer
? help = Description of the interactive help system

disable
disconnect
disconnect WORD:word
enable
exit
help
logout
ping ipx WORD:word
ping WORD:word
resume
resume WORD:word
show access-lists
telnet WORD:word
telnet WORD:word WORD:word
terminal history
terminal history size <0-256>:word
traceroute ip WORD:word
traceroute WORD:word

[router privmode]
? configure          = Enter configuration mode
? configure memory   = Configure from NV memory
? configure terminal = Configure from the terminal
? disable            = Turn off privileged commands
? disconnect         = Disconnect an existing network connection
? WORD               = The number or name of an active network connection
? enable             = Turn on privileged commands
? erase              = Erase a filesystem
? erase startup-config = Erase contents of configuration memory
? exit               = Exit from the EXEC
? logout             = Exit from the EXEC
? ping               = Send echo messages
? ping WORD          = Ping destination address or hostname
? ping ipx           = IPX echo
? ping ipx WORD      = Ping destination IPX address
? telnet             = Open a telnet connection
? telnet WORD        = IP address or hostname of a remote system
? telnet WORD WORD   = Port number
? traceroute         = Trace route to destination
? traceroute WORD    = Trace route to destination address or hostname
? traceroute ip      = IP Trace
? traceroute ip WORD = Trace route to destination address or hostname
? resume             = Resume an active network connection
? show               = Show running system information
? running-config     = Current operating configuration
? version            = System hardware and software status
? terminal           = Set terminal line parameters
? history            = Enable and control the command history function
? size               = Set history buffer size
? <0-256>            = Size of history buffer
? clear              = Reset functions
? clear arp          = Clear the entire ARP cache
? arp-cache          = Clear the entire ARP cache
? counters           = Clear counters on one or all interfaces
? clear frame-relay  = Clear frame relay
? clear interface    = Clear the hardware logic on an interface
? inarp              = Clear inverse ARP entries from the map table
? clear ip           = IP
? clear ip bgp       = Clear BGP connections
? bgp *              = Clear all peers
? clear ip nat       = Clear NAT
? translation        = Clear dynamic translation
? translation *      = Delete all dynamic translations
? clear ip route     = Delete route table entries
? route *            = Delete all routes
? clock              = Manage the system clock
? set                = Set the time and date
? hh:mm:ss           = Current Time
? <1-31>             = Day of the month
? MONTH              = Month of the year
? <1993-2035>        = Year
? copy               = Copy from one file to another
? copy running-config = Copy from current system configuration
? copy startup-config = Copy from startup configuration
? copy tftp          = Copy from tftp: file system
? running-config startup-config = Copy to startup configuration
? tftp startup-config = Copy to startup configuration
? running-config tftp = Copy to tftp: file system
? startup-config tftp = Copy to tftp: file system
? startup-config running-config = Update (merge with) current system configuration
? tftp running-config = Update (merge with) current system configuration
? tftp WORD          = Address or name of remote host
? running-config WORD = Address or name of remote host
? startup-config WORD = Address or name of remote host
? WORD WORD          = File name
? debug              = Debugging functions (see also 'undebug')
? all                = Enable all debugging
? debug dialer       = Dial on Demand
? events             = Dial on demand events
? packets            = Dial on demand packets
? debug ip           = IP information
? igrp               = IGRP information
? igrp events        = IGRP protocol events
? transactions       = IGRP protocol transactions
? rip                = RIP protocol transactions
? isdn               = ISDN information
? q931               = ISDN Q931 packets
? ppp                = PPP (Point to Point Protocol) information
? negotiation        = Protocol parameter negotiation
? nvram:             = Erase nvram: filesystem
? no                 = Disable debugging functions
? reload             = Halt and perform a cold restart
? in                 = Reload after a time interval
? mmm                = Delay before reload (mmm or hhh:mm)
? LINE               = Reason for reload
? undebug            = Disable debugging functions (see also 'debug')
? undebug all        = Disable all debugging
? write              = Write running config to memory, network, or terminal
? write erase        = Erase NV memory
? memory             = Write to NV memory
? write terminal     = Write to terminal
? help = Description of the interactive help system

clear arp
clear arp-cache
clear counters
clear frame-relay inarp
clear interface bri <0-6>:word
clear interface dialer <0-255>:word
clear interface ethernet <0-6>:word
clear interface fastethernet <0-6>:word
clear interface serial <0-6>:word
clear ip bgp *
clear ip nat translation *
clear ip route *
clock set hh:mm:ss:word <1-31>:word MONTH:word <1993-2035>:word
# "configure" alone asks where the configuration comes from.
configure
configure memory
configure terminal
copy running-config startup-config
copy running-config tftp
copy running-config tftp WORD:word WORD:word
copy startup-config running-config
copy startup-config tftp
copy startup-config tftp WORD:word WORD:word
copy tftp running-config
copy tftp running-config WORD:word WORD:word
copy tftp startup-config
copy tftp startup-config WORD:word WORD:word
debug all
debug dialer events
debug dialer packets
debug ip igrp events
debug ip igrp transactions
debug ip rip
debug isdn q931
debug ppp negotiation
disable
disconnect
disconnect WORD:word
enable
# Asks "[confirm]" before the saved configuration goes.
erase startup-config
erase nvram:
exit
help
logout
no debug all
no debug dialer events
no debug dialer packets
no debug ip igrp events
no debug ip igrp transactions
no debug ip rip
no debug isdn q931
no debug ppp negotiation
# "ping" alone asks the extended ping's questions.
ping
ping ipx WORD:word
ping WORD:word
reload
reload in mmm:word
reload in mmm:word LINE:line
resume
resume WORD:word
show access-lists
telnet WORD:word
telnet WORD:word WORD:word
terminal history
terminal history size <0-256>:word
traceroute ip WORD:word
traceroute WORD:word
undebug all
write
write erase
write memory
write terminal
