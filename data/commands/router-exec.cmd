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
? resume     = Resume an active network connection
? show       = Show running system information
? version    = System hardware and software status
? terminal   = Set terminal line parameters
? history    = Enable and control the command history function
? size       = Set history buffer size
? <0-256>    = Size of history buffer

disable
disconnect
disconnect WORD:word
enable
exit
logout
resume
resume WORD:word
show access-lists
terminal history
terminal history size <0-256>:word

[router privmode]
? clear              = Reset functions
? clear arp          = Clear the entire ARP cache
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
? resume             = Resume an active network connection
? show               = Show running system information
? running-config     = Current operating configuration
? version            = System hardware and software status
? terminal           = Set terminal line parameters
? history            = Enable and control the command history function
? size               = Set history buffer size
? <0-256>            = Size of history buffer

clear arp
# "configure" alone asks where the configuration comes from.
configure
configure memory
configure terminal
disable
disconnect
disconnect WORD:word
enable
# Asks "[confirm]" before the saved configuration goes.
erase startup-config
exit
logout
# "ping" alone asks the extended ping's questions.
ping
ping WORD:word
resume
resume WORD:word
show access-lists
terminal history
terminal history size <0-256>:word
