# Other router configuration sub-modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.

# route-map
[router rmapmode]
? exit = Exit from route-map configuration mode
? match = Match values from routing table
? match interface = Match first hop interface of route
? match interface WORD = Interface type
? match interface WORD WORD = Interface number
? match ip = IP specific information
? match ip address = Match address of route or match packet
? match ip address WORD = IP address
? match ip next-hop = Match next-hop address of route
? match ip next-hop WORD = IP address
? match ip route-source = Match advertising source address of route
? match ip route-source WORD = IP standard access list number
? match metric = Match metric of route
? match metric <0-4294967295> = Metric value
? match route-type = Match route-type of route
? match route-type WORD = Route type
? no = Negate a command or set its defaults
? set = Set values in destination routing protocol
? set ip = IP specific information
? set ip next-hop = Next hop address
? set ip next-hop WORD = IP address of next hop
? set ip precedence = Set precedence field
? set ip precedence WORD = Precedence value
? set metric = Metric value for destination routing protocol
? set metric WORD = Metric value or Bandwidth in Kbits per second
? set metric-type = Type of metric for destination routing protocol
? set metric-type WORD = Metric type

exit
match interface WORD:word
match interface WORD:word WORD:word
match ip address WORD:word
match ip next-hop WORD:word
match ip route-source WORD:word
match metric <0-4294967295>:word
match route-type WORD:word
no match ...
no set ...
set ip next-hop WORD:word
set ip precedence WORD:word
set metric WORD:word
set metric-type WORD:word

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

exit
framing esf
framing sf
linecode ami
linecode b8zs
pri-group timeslots <1-24>:word

# ip access-list extended
[router aclmode]
? exit = Exit from access-list configuration mode

exit

# ip dhcp pool
[router dhcpmode]
? exit = Exit from DHCP pool configuration mode

exit
