# Router interface configuration modes. Format: see router-exec.cmd and README.md.
#
# A line that is not valid in one of these modes is tried again in global
# configuration mode ("end", "hostname", "interface" ...), so only the
# mode's own commands are listed here; "exit" must be, because the global
# one leaves configuration mode altogether.

# Ethernet, FastEthernet, GigabitEthernet and loopback interfaces.
[router ethemode]
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

description LINE:line
exit
ip address A.B.C.D:ip A.B.C.D:mask
no description
no ip address
no shutdown
shutdown

# Serial interfaces.
[router serimode]
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

description LINE:line
exit
ip address A.B.C.D:ip A.B.C.D:mask
no description
no ip address
no shutdown
shutdown

# BRI interfaces.
[router brimode]
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

description LINE:line
exit
ip address A.B.C.D:ip A.B.C.D:mask
no description
no ip address
no shutdown
shutdown

# Dialer interfaces.
[router dialermode]
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

description LINE:line
exit
ip address A.B.C.D:ip A.B.C.D:mask
no description
no ip address
no shutdown
shutdown

# Sub-interfaces.
[router subintmode]
? description     = Interface specific description
? LINE            = Up to 80 characters describing this interface
? exit            = Exit from interface configuration mode
? ip              = Interface Internet Protocol config commands
? address         = Set the IP address of an interface
? address A.B.C.D = IP address
? A.B.C.D A.B.C.D = IP subnet mask
? no              = Negate a command or set its defaults
? shutdown        = Shutdown the selected interface

description LINE:line
exit
ip address A.B.C.D:ip A.B.C.D:mask
no description
no ip address
no shutdown
shutdown
