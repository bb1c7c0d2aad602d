# Other router configuration sub-modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.

# route-map
[router rmapmode]
? exit = Exit from route-map configuration mode

exit

# controller t1
[router controllermode]
? exit      = Exit from controller configuration mode
? framing   = Specify the type of Framing on a T1 or E1 interface
? esf       = Extended Superframe Framing format
? sf        = Superframe Framing format
? linecode  = Specify the line encoding method for a T1 or E1 interface
? ami       = AMI encoding
? b8zs      = B8ZS encoding
? pri-group = Configure the specified timeslots for PRI
? timeslots = List of timeslots in the pri-group
? <1-24>    = List of timeslots which comprise the pri-group
? no        = Negate a command or set its defaults

exit
framing esf
framing sf
linecode ami
linecode b8zs
no framing esf
no linecode b8zs
no pri-group
pri-group
pri-group timeslots <1-24>:word

# ip access-list extended
[router aclmode]
? exit = Exit from access-list configuration mode

exit

# ip dhcp pool
[router dhcpmode]
? exit = Exit from DHCP pool configuration mode

exit
