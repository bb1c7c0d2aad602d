# ===========================================================================
# The station's command shell (see README.md in this folder for the format).
# Every station line also passes through the router dispatch, so "ping" and
# "telnet" run the router's handlers.
# ===========================================================================

[pc usermode]
? dir          = List the configuration files received by TFTP
? disconnect   = Disconnect an existing network connection
? disconnect WORD = The number or name of an active network connection
? help         = Help on the station commands
? ip           = Set the station's IP address or default gateway
? ip address   = Set the IP address and subnet mask
? ip address A.B.C.D = IP address
? ip address A.B.C.D A.B.C.D = Subnet mask
? ip route     = Set the default gateway
? ip route A.B.C.D = Destination network (0.0.0.0 for the default route)
? ip route A.B.C.D A.B.C.D = Destination mask
? ip route A.B.C.D A.B.C.D A.B.C.D = Default gateway address
? ipconfig     = Display or change the IP configuration
? /all         = Display the full configuration and the adapter
? /dg          = Set the default gateway
? /dg WORD     = Default gateway address
? /ip          = Set the IP address and subnet mask
? /ip WORD     = IP address
? /ip WORD WORD = Subnet mask
? ping         = Send echo messages
? ping WORD    = Ping destination address or hostname
? resume       = Resume an active network connection
? resume WORD  = The number or name of an active network connection
? show         = Show the configuration files received by TFTP, or the telnet sessions
? sessions     = Information about Telnet connections
? tftp-configs = List the configuration files received by TFTP
? show WORD    = Name of a configuration file
? telnet       = Open a telnet connection
? telnet WORD  = IP address or hostname of a remote system
? telnet WORD WORD = Port number
? tracert      = Trace route to destination
? tracert WORD = Destination address or hostname
? tracert ip   = IP Trace
? tracert ip WORD = Destination address or hostname
? type         = Show a configuration file received by TFTP
? type WORD    = Name of a configuration file
? ver          = Show the version of the station software
? winipcfg     = Open the IP configuration dialog

dir
disconnect
disconnect WORD:word
help
ip address A.B.C.D:ip A.B.C.D:mask
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
ipconfig
ipconfig /all
ipconfig /dg WORD:word
ipconfig /ip WORD:word WORD:word
ping WORD:word
resume
resume WORD:word
show sessions
show tftp-configs
show WORD:word
telnet WORD:word
telnet WORD:word WORD:word
tracert ip WORD:word
tracert WORD:word
type WORD:word
ver
winipcfg
