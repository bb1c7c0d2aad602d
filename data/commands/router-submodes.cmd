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
? match ip address WORD = IP access-list number or name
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

# ip access-list extended: the lines of a named extended list, written as
# after "access-list N" in global configuration mode. "no" and a line removes
# that line.
[router aclmode]
? exit = Exit from access-list configuration mode
? no   = Negate a command or set its defaults
? no deny LINE   = The line to remove
? no permit LINE = The line to remove
? deny eigrp = Cisco's EIGRP routing protocol
? deny icmp = Internet Control Message Protocol
? deny igrp = Cisco's IGRP routing protocol
? deny ip = Any Internet Protocol
? deny ospf = OSPF routing protocol
? deny tcp = Transmission Control Protocol
? deny udp = User Datagram Protocol
? deny <0-255> = An IP protocol number
? permit eigrp = Cisco's EIGRP routing protocol
? permit icmp = Internet Control Message Protocol
? permit igrp = Cisco's IGRP routing protocol
? permit ip = Any Internet Protocol
? permit ospf = OSPF routing protocol
? permit tcp = Transmission Control Protocol
? permit udp = User Datagram Protocol
? permit <0-255> = An IP protocol number
? eigrp A.B.C.D = Source address
? eigrp A.B.C.D A.B.C.D = Source wildcard bits
? eigrp any = Any source host
? deny eigrp host = A single source host
? permit eigrp host = A single source host
? eigrp host A.B.C.D = Source address
? icmp A.B.C.D = Source address
? icmp A.B.C.D A.B.C.D = Source wildcard bits
? icmp any = Any source host
? deny icmp host = A single source host
? permit icmp host = A single source host
? icmp host A.B.C.D = Source address
? igrp A.B.C.D = Source address
? igrp A.B.C.D A.B.C.D = Source wildcard bits
? igrp any = Any source host
? deny igrp host = A single source host
? permit igrp host = A single source host
? igrp host A.B.C.D = Source address
? ip A.B.C.D = Source address
? ip A.B.C.D A.B.C.D = Source wildcard bits
? ip any = Any source host
? deny ip host = A single source host
? permit ip host = A single source host
? ip host A.B.C.D = Source address
? ospf A.B.C.D = Source address
? ospf A.B.C.D A.B.C.D = Source wildcard bits
? ospf any = Any source host
? deny ospf host = A single source host
? permit ospf host = A single source host
? ospf host A.B.C.D = Source address
? tcp A.B.C.D = Source address
? tcp A.B.C.D A.B.C.D = Source wildcard bits
? tcp any = Any source host
? deny tcp host = A single source host
? permit tcp host = A single source host
? tcp host A.B.C.D = Source address
? udp A.B.C.D = Source address
? udp A.B.C.D A.B.C.D = Source wildcard bits
? udp any = Any source host
? deny udp host = A single source host
? permit udp host = A single source host
? udp host A.B.C.D = Source address
? <0-255> A.B.C.D = Source address
? <0-255> A.B.C.D A.B.C.D = Source wildcard bits
? <0-255> any = Any source host
? deny <0-255> host = A single source host
? permit <0-255> host = A single source host
? <0-255> host A.B.C.D = Source address
? A.B.C.D = Destination address
? any = Any destination host
? deny ip host WORD = Source host name
? deny ip host WORD A.B.C.D = Destination address
? deny eigrp host WORD = Source host name
? deny eigrp host WORD A.B.C.D = Destination address
? deny icmp host WORD = Source host name
? deny icmp host WORD A.B.C.D = Destination address
? deny igrp host WORD = Source host name
? deny igrp host WORD A.B.C.D = Destination address
? deny ospf host WORD = Source host name
? deny ospf host WORD A.B.C.D = Destination address
? deny tcp host WORD = Source host name
? deny tcp host WORD A.B.C.D = Destination address
? deny udp host WORD = Source host name
? deny udp host WORD A.B.C.D = Destination address
? deny <0-255> host WORD = Source host name
? deny <0-255> host WORD A.B.C.D = Destination address
? permit ip host WORD = Source host name
? permit ip host WORD A.B.C.D = Destination address
? permit eigrp host WORD = Source host name
? permit eigrp host WORD A.B.C.D = Destination address
? permit icmp host WORD = Source host name
? permit icmp host WORD A.B.C.D = Destination address
? permit igrp host WORD = Source host name
? permit igrp host WORD A.B.C.D = Destination address
? permit ospf host WORD = Source host name
? permit ospf host WORD A.B.C.D = Destination address
? permit tcp host WORD = Source host name
? permit tcp host WORD A.B.C.D = Destination address
? permit udp host WORD = Source host name
? permit udp host WORD A.B.C.D = Destination address
? permit <0-255> host WORD = Source host name
? permit <0-255> host WORD A.B.C.D = Destination address
? any host WORD = Destination host name
? A.B.C.D host WORD = Destination host name
? <0-65535> host WORD = Destination host name
? WORD host WORD = Destination host name
? WORD A.B.C.D A.B.C.D = Destination wildcard bits
? host = A single destination host
? host A.B.C.D = Destination address
? any A.B.C.D A.B.C.D = Destination wildcard bits
? host A.B.C.D A.B.C.D A.B.C.D = Destination wildcard bits
? deny = Specify packets to reject
? permit = Specify packets to forward
? A.B.C.D A.B.C.D A.B.C.D A.B.C.D = Destination wildcard bits
? <0-65535> A.B.C.D A.B.C.D = Destination wildcard bits
? eq = Match only packets on a given port number
? eq <0-65535> = Port number, or domain ftp ntp rip smtp telnet tftp www
? echo = Echo (ping)
? echo-reply = Echo reply
? any log = Log matches against this entry
? A.B.C.D log = Log matches against this entry
? <0-65535> log = Log matches against this entry
? echo log = Log matches against this entry
? echo-reply log = Log matches against this entry
? WORD log = Log matches against this entry

deny eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny eigrp A.B.C.D:ip A.B.C.D:wcard any log
deny eigrp A.B.C.D:ip A.B.C.D:wcard any
deny eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny eigrp any A.B.C.D:ip A.B.C.D:wcard log
deny eigrp any A.B.C.D:ip A.B.C.D:wcard
deny eigrp any any log
deny eigrp any any
deny eigrp any host A.B.C.D:ip log
deny eigrp any host WORD:word log
deny eigrp any host A.B.C.D:ip
deny eigrp any host WORD:word
deny eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny eigrp host A.B.C.D:ip any log
deny eigrp host WORD:word any log
deny eigrp host A.B.C.D:ip any
deny eigrp host WORD:word any
deny eigrp host A.B.C.D:ip host A.B.C.D:ip log
deny eigrp host A.B.C.D:ip host WORD:word log
deny eigrp host WORD:word host A.B.C.D:ip log
deny eigrp host WORD:word host WORD:word log
deny eigrp host A.B.C.D:ip host A.B.C.D:ip
deny eigrp host A.B.C.D:ip host WORD:word
deny eigrp host WORD:word host A.B.C.D:ip
deny eigrp host WORD:word host WORD:word
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo log
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply log
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny icmp A.B.C.D:ip A.B.C.D:wcard any echo log
deny icmp A.B.C.D:ip A.B.C.D:wcard any echo
deny icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply log
deny icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply
deny icmp A.B.C.D:ip A.B.C.D:wcard any log
deny icmp A.B.C.D:ip A.B.C.D:wcard any
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo log
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo log
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply log
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply log
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny icmp any A.B.C.D:ip A.B.C.D:wcard echo log
deny icmp any A.B.C.D:ip A.B.C.D:wcard echo
deny icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply log
deny icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply
deny icmp any A.B.C.D:ip A.B.C.D:wcard log
deny icmp any A.B.C.D:ip A.B.C.D:wcard
deny icmp any any echo log
deny icmp any any echo
deny icmp any any echo-reply log
deny icmp any any echo-reply
deny icmp any any log
deny icmp any any
deny icmp any host A.B.C.D:ip echo log
deny icmp any host WORD:word echo log
deny icmp any host A.B.C.D:ip echo
deny icmp any host WORD:word echo
deny icmp any host A.B.C.D:ip echo-reply log
deny icmp any host WORD:word echo-reply log
deny icmp any host A.B.C.D:ip echo-reply
deny icmp any host WORD:word echo-reply
deny icmp any host A.B.C.D:ip log
deny icmp any host WORD:word log
deny icmp any host A.B.C.D:ip
deny icmp any host WORD:word
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo log
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo log
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply log
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply log
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny icmp host A.B.C.D:ip any echo log
deny icmp host WORD:word any echo log
deny icmp host A.B.C.D:ip any echo
deny icmp host WORD:word any echo
deny icmp host A.B.C.D:ip any echo-reply log
deny icmp host WORD:word any echo-reply log
deny icmp host A.B.C.D:ip any echo-reply
deny icmp host WORD:word any echo-reply
deny icmp host A.B.C.D:ip any log
deny icmp host WORD:word any log
deny icmp host A.B.C.D:ip any
deny icmp host WORD:word any
deny icmp host A.B.C.D:ip host A.B.C.D:ip echo log
deny icmp host A.B.C.D:ip host WORD:word echo log
deny icmp host WORD:word host A.B.C.D:ip echo log
deny icmp host WORD:word host WORD:word echo log
deny icmp host A.B.C.D:ip host A.B.C.D:ip echo
deny icmp host A.B.C.D:ip host WORD:word echo
deny icmp host WORD:word host A.B.C.D:ip echo
deny icmp host WORD:word host WORD:word echo
deny icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply log
deny icmp host A.B.C.D:ip host WORD:word echo-reply log
deny icmp host WORD:word host A.B.C.D:ip echo-reply log
deny icmp host WORD:word host WORD:word echo-reply log
deny icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply
deny icmp host A.B.C.D:ip host WORD:word echo-reply
deny icmp host WORD:word host A.B.C.D:ip echo-reply
deny icmp host WORD:word host WORD:word echo-reply
deny icmp host A.B.C.D:ip host A.B.C.D:ip log
deny icmp host A.B.C.D:ip host WORD:word log
deny icmp host WORD:word host A.B.C.D:ip log
deny icmp host WORD:word host WORD:word log
deny icmp host A.B.C.D:ip host A.B.C.D:ip
deny icmp host A.B.C.D:ip host WORD:word
deny icmp host WORD:word host A.B.C.D:ip
deny icmp host WORD:word host WORD:word
deny igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny igrp A.B.C.D:ip A.B.C.D:wcard any log
deny igrp A.B.C.D:ip A.B.C.D:wcard any
deny igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny igrp any A.B.C.D:ip A.B.C.D:wcard log
deny igrp any A.B.C.D:ip A.B.C.D:wcard
deny igrp any any log
deny igrp any any
deny igrp any host A.B.C.D:ip log
deny igrp any host WORD:word log
deny igrp any host A.B.C.D:ip
deny igrp any host WORD:word
deny igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny igrp host A.B.C.D:ip any log
deny igrp host WORD:word any log
deny igrp host A.B.C.D:ip any
deny igrp host WORD:word any
deny igrp host A.B.C.D:ip host A.B.C.D:ip log
deny igrp host A.B.C.D:ip host WORD:word log
deny igrp host WORD:word host A.B.C.D:ip log
deny igrp host WORD:word host WORD:word log
deny igrp host A.B.C.D:ip host A.B.C.D:ip
deny igrp host A.B.C.D:ip host WORD:word
deny igrp host WORD:word host A.B.C.D:ip
deny igrp host WORD:word host WORD:word
deny ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny ip A.B.C.D:ip A.B.C.D:wcard any log
deny ip A.B.C.D:ip A.B.C.D:wcard any
deny ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny ip A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny ip A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny ip any A.B.C.D:ip A.B.C.D:wcard log
deny ip any A.B.C.D:ip A.B.C.D:wcard
deny ip any any log
deny ip any any
deny ip any host A.B.C.D:ip log
deny ip any host WORD:word log
deny ip any host A.B.C.D:ip
deny ip any host WORD:word
deny ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny ip host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny ip host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny ip host A.B.C.D:ip any log
deny ip host WORD:word any log
deny ip host A.B.C.D:ip any
deny ip host WORD:word any
deny ip host A.B.C.D:ip host A.B.C.D:ip log
deny ip host A.B.C.D:ip host WORD:word log
deny ip host WORD:word host A.B.C.D:ip log
deny ip host WORD:word host WORD:word log
deny ip host A.B.C.D:ip host A.B.C.D:ip
deny ip host A.B.C.D:ip host WORD:word
deny ip host WORD:word host A.B.C.D:ip
deny ip host WORD:word host WORD:word
deny ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny ospf A.B.C.D:ip A.B.C.D:wcard any log
deny ospf A.B.C.D:ip A.B.C.D:wcard any
deny ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny ospf any A.B.C.D:ip A.B.C.D:wcard log
deny ospf any A.B.C.D:ip A.B.C.D:wcard
deny ospf any any log
deny ospf any any
deny ospf any host A.B.C.D:ip log
deny ospf any host WORD:word log
deny ospf any host A.B.C.D:ip
deny ospf any host WORD:word
deny ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny ospf host A.B.C.D:ip any log
deny ospf host WORD:word any log
deny ospf host A.B.C.D:ip any
deny ospf host WORD:word any
deny ospf host A.B.C.D:ip host A.B.C.D:ip log
deny ospf host A.B.C.D:ip host WORD:word log
deny ospf host WORD:word host A.B.C.D:ip log
deny ospf host WORD:word host WORD:word log
deny ospf host A.B.C.D:ip host A.B.C.D:ip
deny ospf host A.B.C.D:ip host WORD:word
deny ospf host WORD:word host A.B.C.D:ip
deny ospf host WORD:word host WORD:word
deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard any log
deny tcp A.B.C.D:ip A.B.C.D:wcard any
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp any A.B.C.D:ip A.B.C.D:wcard log
deny tcp any A.B.C.D:ip A.B.C.D:wcard
deny tcp any any eq <0-65535>:word log
deny tcp any any eq <0-65535>:word
deny tcp any any log
deny tcp any any
deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp any eq <0-65535>:word any log
deny tcp any eq <0-65535>:word any eq <0-65535>:word log
deny tcp any eq <0-65535>:word any
deny tcp any eq <0-65535>:word any eq <0-65535>:word
deny tcp any eq <0-65535>:word host A.B.C.D:ip log
deny tcp any eq <0-65535>:word host WORD:word log
deny tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny tcp any eq <0-65535>:word host A.B.C.D:ip
deny tcp any eq <0-65535>:word host WORD:word
deny tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word
deny tcp any host A.B.C.D:ip eq <0-65535>:word log
deny tcp any host WORD:word eq <0-65535>:word log
deny tcp any host A.B.C.D:ip eq <0-65535>:word
deny tcp any host WORD:word eq <0-65535>:word
deny tcp any host A.B.C.D:ip log
deny tcp any host WORD:word log
deny tcp any host A.B.C.D:ip
deny tcp any host WORD:word
deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny tcp host A.B.C.D:ip any eq <0-65535>:word log
deny tcp host WORD:word any eq <0-65535>:word log
deny tcp host A.B.C.D:ip any eq <0-65535>:word
deny tcp host WORD:word any eq <0-65535>:word
deny tcp host A.B.C.D:ip any log
deny tcp host WORD:word any log
deny tcp host A.B.C.D:ip any
deny tcp host WORD:word any
deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny tcp host A.B.C.D:ip eq <0-65535>:word any log
deny tcp host WORD:word eq <0-65535>:word any log
deny tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
deny tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
deny tcp host A.B.C.D:ip eq <0-65535>:word any
deny tcp host WORD:word eq <0-65535>:word any
deny tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
deny tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word
deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
deny tcp host WORD:word eq <0-65535>:word host WORD:word log
deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word
deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip
deny tcp host WORD:word eq <0-65535>:word host WORD:word
deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
deny tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
deny tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
deny tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
deny tcp host WORD:word host WORD:word eq <0-65535>:word log
deny tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
deny tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word
deny tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word
deny tcp host WORD:word host WORD:word eq <0-65535>:word
deny tcp host A.B.C.D:ip host A.B.C.D:ip log
deny tcp host A.B.C.D:ip host WORD:word log
deny tcp host WORD:word host A.B.C.D:ip log
deny tcp host WORD:word host WORD:word log
deny tcp host A.B.C.D:ip host A.B.C.D:ip
deny tcp host A.B.C.D:ip host WORD:word
deny tcp host WORD:word host A.B.C.D:ip
deny tcp host WORD:word host WORD:word
deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard any log
deny udp A.B.C.D:ip A.B.C.D:wcard any
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp any A.B.C.D:ip A.B.C.D:wcard log
deny udp any A.B.C.D:ip A.B.C.D:wcard
deny udp any any eq <0-65535>:word log
deny udp any any eq <0-65535>:word
deny udp any any log
deny udp any any
deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp any eq <0-65535>:word any log
deny udp any eq <0-65535>:word any eq <0-65535>:word log
deny udp any eq <0-65535>:word any
deny udp any eq <0-65535>:word any eq <0-65535>:word
deny udp any eq <0-65535>:word host A.B.C.D:ip log
deny udp any eq <0-65535>:word host WORD:word log
deny udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny udp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny udp any eq <0-65535>:word host A.B.C.D:ip
deny udp any eq <0-65535>:word host WORD:word
deny udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny udp any eq <0-65535>:word host WORD:word eq <0-65535>:word
deny udp any host A.B.C.D:ip eq <0-65535>:word log
deny udp any host WORD:word eq <0-65535>:word log
deny udp any host A.B.C.D:ip eq <0-65535>:word
deny udp any host WORD:word eq <0-65535>:word
deny udp any host A.B.C.D:ip log
deny udp any host WORD:word log
deny udp any host A.B.C.D:ip
deny udp any host WORD:word
deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny udp host A.B.C.D:ip any eq <0-65535>:word log
deny udp host WORD:word any eq <0-65535>:word log
deny udp host A.B.C.D:ip any eq <0-65535>:word
deny udp host WORD:word any eq <0-65535>:word
deny udp host A.B.C.D:ip any log
deny udp host WORD:word any log
deny udp host A.B.C.D:ip any
deny udp host WORD:word any
deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
deny udp host A.B.C.D:ip eq <0-65535>:word any log
deny udp host WORD:word eq <0-65535>:word any log
deny udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
deny udp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
deny udp host A.B.C.D:ip eq <0-65535>:word any
deny udp host WORD:word eq <0-65535>:word any
deny udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
deny udp host WORD:word eq <0-65535>:word any eq <0-65535>:word
deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
deny udp host WORD:word eq <0-65535>:word host WORD:word log
deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
deny udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word
deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip
deny udp host WORD:word eq <0-65535>:word host WORD:word
deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
deny udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
deny udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
deny udp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
deny udp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
deny udp host WORD:word host WORD:word eq <0-65535>:word log
deny udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
deny udp host A.B.C.D:ip host WORD:word eq <0-65535>:word
deny udp host WORD:word host A.B.C.D:ip eq <0-65535>:word
deny udp host WORD:word host WORD:word eq <0-65535>:word
deny udp host A.B.C.D:ip host A.B.C.D:ip log
deny udp host A.B.C.D:ip host WORD:word log
deny udp host WORD:word host A.B.C.D:ip log
deny udp host WORD:word host WORD:word log
deny udp host A.B.C.D:ip host A.B.C.D:ip
deny udp host A.B.C.D:ip host WORD:word
deny udp host WORD:word host A.B.C.D:ip
deny udp host WORD:word host WORD:word
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard any log
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard any
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word log
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word
deny <0-255>:word any A.B.C.D:ip A.B.C.D:wcard log
deny <0-255>:word any A.B.C.D:ip A.B.C.D:wcard
deny <0-255>:word any any log
deny <0-255>:word any any
deny <0-255>:word any host A.B.C.D:ip log
deny <0-255>:word any host WORD:word log
deny <0-255>:word any host A.B.C.D:ip
deny <0-255>:word any host WORD:word
deny <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
deny <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard log
deny <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
deny <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard
deny <0-255>:word host A.B.C.D:ip any log
deny <0-255>:word host WORD:word any log
deny <0-255>:word host A.B.C.D:ip any
deny <0-255>:word host WORD:word any
deny <0-255>:word host A.B.C.D:ip host A.B.C.D:ip log
deny <0-255>:word host A.B.C.D:ip host WORD:word log
deny <0-255>:word host WORD:word host A.B.C.D:ip log
deny <0-255>:word host WORD:word host WORD:word log
deny <0-255>:word host A.B.C.D:ip host A.B.C.D:ip
deny <0-255>:word host A.B.C.D:ip host WORD:word
deny <0-255>:word host WORD:word host A.B.C.D:ip
deny <0-255>:word host WORD:word host WORD:word
permit eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit eigrp A.B.C.D:ip A.B.C.D:wcard any log
permit eigrp A.B.C.D:ip A.B.C.D:wcard any
permit eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit eigrp any A.B.C.D:ip A.B.C.D:wcard log
permit eigrp any A.B.C.D:ip A.B.C.D:wcard
permit eigrp any any log
permit eigrp any any
permit eigrp any host A.B.C.D:ip log
permit eigrp any host WORD:word log
permit eigrp any host A.B.C.D:ip
permit eigrp any host WORD:word
permit eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit eigrp host A.B.C.D:ip any log
permit eigrp host WORD:word any log
permit eigrp host A.B.C.D:ip any
permit eigrp host WORD:word any
permit eigrp host A.B.C.D:ip host A.B.C.D:ip log
permit eigrp host A.B.C.D:ip host WORD:word log
permit eigrp host WORD:word host A.B.C.D:ip log
permit eigrp host WORD:word host WORD:word log
permit eigrp host A.B.C.D:ip host A.B.C.D:ip
permit eigrp host A.B.C.D:ip host WORD:word
permit eigrp host WORD:word host A.B.C.D:ip
permit eigrp host WORD:word host WORD:word
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo log
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply log
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit icmp A.B.C.D:ip A.B.C.D:wcard any echo log
permit icmp A.B.C.D:ip A.B.C.D:wcard any echo
permit icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply log
permit icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply
permit icmp A.B.C.D:ip A.B.C.D:wcard any log
permit icmp A.B.C.D:ip A.B.C.D:wcard any
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo log
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo log
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply log
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply log
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit icmp any A.B.C.D:ip A.B.C.D:wcard echo log
permit icmp any A.B.C.D:ip A.B.C.D:wcard echo
permit icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply log
permit icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply
permit icmp any A.B.C.D:ip A.B.C.D:wcard log
permit icmp any A.B.C.D:ip A.B.C.D:wcard
permit icmp any any echo log
permit icmp any any echo
permit icmp any any echo-reply log
permit icmp any any echo-reply
permit icmp any any log
permit icmp any any
permit icmp any host A.B.C.D:ip echo log
permit icmp any host WORD:word echo log
permit icmp any host A.B.C.D:ip echo
permit icmp any host WORD:word echo
permit icmp any host A.B.C.D:ip echo-reply log
permit icmp any host WORD:word echo-reply log
permit icmp any host A.B.C.D:ip echo-reply
permit icmp any host WORD:word echo-reply
permit icmp any host A.B.C.D:ip log
permit icmp any host WORD:word log
permit icmp any host A.B.C.D:ip
permit icmp any host WORD:word
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo log
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo log
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply log
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply log
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit icmp host A.B.C.D:ip any echo log
permit icmp host WORD:word any echo log
permit icmp host A.B.C.D:ip any echo
permit icmp host WORD:word any echo
permit icmp host A.B.C.D:ip any echo-reply log
permit icmp host WORD:word any echo-reply log
permit icmp host A.B.C.D:ip any echo-reply
permit icmp host WORD:word any echo-reply
permit icmp host A.B.C.D:ip any log
permit icmp host WORD:word any log
permit icmp host A.B.C.D:ip any
permit icmp host WORD:word any
permit icmp host A.B.C.D:ip host A.B.C.D:ip echo log
permit icmp host A.B.C.D:ip host WORD:word echo log
permit icmp host WORD:word host A.B.C.D:ip echo log
permit icmp host WORD:word host WORD:word echo log
permit icmp host A.B.C.D:ip host A.B.C.D:ip echo
permit icmp host A.B.C.D:ip host WORD:word echo
permit icmp host WORD:word host A.B.C.D:ip echo
permit icmp host WORD:word host WORD:word echo
permit icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply log
permit icmp host A.B.C.D:ip host WORD:word echo-reply log
permit icmp host WORD:word host A.B.C.D:ip echo-reply log
permit icmp host WORD:word host WORD:word echo-reply log
permit icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply
permit icmp host A.B.C.D:ip host WORD:word echo-reply
permit icmp host WORD:word host A.B.C.D:ip echo-reply
permit icmp host WORD:word host WORD:word echo-reply
permit icmp host A.B.C.D:ip host A.B.C.D:ip log
permit icmp host A.B.C.D:ip host WORD:word log
permit icmp host WORD:word host A.B.C.D:ip log
permit icmp host WORD:word host WORD:word log
permit icmp host A.B.C.D:ip host A.B.C.D:ip
permit icmp host A.B.C.D:ip host WORD:word
permit icmp host WORD:word host A.B.C.D:ip
permit icmp host WORD:word host WORD:word
permit igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit igrp A.B.C.D:ip A.B.C.D:wcard any log
permit igrp A.B.C.D:ip A.B.C.D:wcard any
permit igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit igrp any A.B.C.D:ip A.B.C.D:wcard log
permit igrp any A.B.C.D:ip A.B.C.D:wcard
permit igrp any any log
permit igrp any any
permit igrp any host A.B.C.D:ip log
permit igrp any host WORD:word log
permit igrp any host A.B.C.D:ip
permit igrp any host WORD:word
permit igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit igrp host A.B.C.D:ip any log
permit igrp host WORD:word any log
permit igrp host A.B.C.D:ip any
permit igrp host WORD:word any
permit igrp host A.B.C.D:ip host A.B.C.D:ip log
permit igrp host A.B.C.D:ip host WORD:word log
permit igrp host WORD:word host A.B.C.D:ip log
permit igrp host WORD:word host WORD:word log
permit igrp host A.B.C.D:ip host A.B.C.D:ip
permit igrp host A.B.C.D:ip host WORD:word
permit igrp host WORD:word host A.B.C.D:ip
permit igrp host WORD:word host WORD:word
permit ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit ip A.B.C.D:ip A.B.C.D:wcard any log
permit ip A.B.C.D:ip A.B.C.D:wcard any
permit ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit ip A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit ip A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit ip any A.B.C.D:ip A.B.C.D:wcard log
permit ip any A.B.C.D:ip A.B.C.D:wcard
permit ip any any log
permit ip any any
permit ip any host A.B.C.D:ip log
permit ip any host WORD:word log
permit ip any host A.B.C.D:ip
permit ip any host WORD:word
permit ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit ip host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit ip host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit ip host A.B.C.D:ip any log
permit ip host WORD:word any log
permit ip host A.B.C.D:ip any
permit ip host WORD:word any
permit ip host A.B.C.D:ip host A.B.C.D:ip log
permit ip host A.B.C.D:ip host WORD:word log
permit ip host WORD:word host A.B.C.D:ip log
permit ip host WORD:word host WORD:word log
permit ip host A.B.C.D:ip host A.B.C.D:ip
permit ip host A.B.C.D:ip host WORD:word
permit ip host WORD:word host A.B.C.D:ip
permit ip host WORD:word host WORD:word
permit ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit ospf A.B.C.D:ip A.B.C.D:wcard any log
permit ospf A.B.C.D:ip A.B.C.D:wcard any
permit ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit ospf any A.B.C.D:ip A.B.C.D:wcard log
permit ospf any A.B.C.D:ip A.B.C.D:wcard
permit ospf any any log
permit ospf any any
permit ospf any host A.B.C.D:ip log
permit ospf any host WORD:word log
permit ospf any host A.B.C.D:ip
permit ospf any host WORD:word
permit ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit ospf host A.B.C.D:ip any log
permit ospf host WORD:word any log
permit ospf host A.B.C.D:ip any
permit ospf host WORD:word any
permit ospf host A.B.C.D:ip host A.B.C.D:ip log
permit ospf host A.B.C.D:ip host WORD:word log
permit ospf host WORD:word host A.B.C.D:ip log
permit ospf host WORD:word host WORD:word log
permit ospf host A.B.C.D:ip host A.B.C.D:ip
permit ospf host A.B.C.D:ip host WORD:word
permit ospf host WORD:word host A.B.C.D:ip
permit ospf host WORD:word host WORD:word
permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard any log
permit tcp A.B.C.D:ip A.B.C.D:wcard any
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp any A.B.C.D:ip A.B.C.D:wcard log
permit tcp any A.B.C.D:ip A.B.C.D:wcard
permit tcp any any eq <0-65535>:word log
permit tcp any any eq <0-65535>:word
permit tcp any any log
permit tcp any any
permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp any eq <0-65535>:word any log
permit tcp any eq <0-65535>:word any eq <0-65535>:word log
permit tcp any eq <0-65535>:word any
permit tcp any eq <0-65535>:word any eq <0-65535>:word
permit tcp any eq <0-65535>:word host A.B.C.D:ip log
permit tcp any eq <0-65535>:word host WORD:word log
permit tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit tcp any eq <0-65535>:word host A.B.C.D:ip
permit tcp any eq <0-65535>:word host WORD:word
permit tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word
permit tcp any host A.B.C.D:ip eq <0-65535>:word log
permit tcp any host WORD:word eq <0-65535>:word log
permit tcp any host A.B.C.D:ip eq <0-65535>:word
permit tcp any host WORD:word eq <0-65535>:word
permit tcp any host A.B.C.D:ip log
permit tcp any host WORD:word log
permit tcp any host A.B.C.D:ip
permit tcp any host WORD:word
permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit tcp host A.B.C.D:ip any eq <0-65535>:word log
permit tcp host WORD:word any eq <0-65535>:word log
permit tcp host A.B.C.D:ip any eq <0-65535>:word
permit tcp host WORD:word any eq <0-65535>:word
permit tcp host A.B.C.D:ip any log
permit tcp host WORD:word any log
permit tcp host A.B.C.D:ip any
permit tcp host WORD:word any
permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit tcp host A.B.C.D:ip eq <0-65535>:word any log
permit tcp host WORD:word eq <0-65535>:word any log
permit tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
permit tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
permit tcp host A.B.C.D:ip eq <0-65535>:word any
permit tcp host WORD:word eq <0-65535>:word any
permit tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
permit tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word
permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
permit tcp host WORD:word eq <0-65535>:word host WORD:word log
permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word
permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip
permit tcp host WORD:word eq <0-65535>:word host WORD:word
permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
permit tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
permit tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
permit tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
permit tcp host WORD:word host WORD:word eq <0-65535>:word log
permit tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
permit tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word
permit tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word
permit tcp host WORD:word host WORD:word eq <0-65535>:word
permit tcp host A.B.C.D:ip host A.B.C.D:ip log
permit tcp host A.B.C.D:ip host WORD:word log
permit tcp host WORD:word host A.B.C.D:ip log
permit tcp host WORD:word host WORD:word log
permit tcp host A.B.C.D:ip host A.B.C.D:ip
permit tcp host A.B.C.D:ip host WORD:word
permit tcp host WORD:word host A.B.C.D:ip
permit tcp host WORD:word host WORD:word
permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard any log
permit udp A.B.C.D:ip A.B.C.D:wcard any
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp any A.B.C.D:ip A.B.C.D:wcard log
permit udp any A.B.C.D:ip A.B.C.D:wcard
permit udp any any eq <0-65535>:word log
permit udp any any eq <0-65535>:word
permit udp any any log
permit udp any any
permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp any eq <0-65535>:word any log
permit udp any eq <0-65535>:word any eq <0-65535>:word log
permit udp any eq <0-65535>:word any
permit udp any eq <0-65535>:word any eq <0-65535>:word
permit udp any eq <0-65535>:word host A.B.C.D:ip log
permit udp any eq <0-65535>:word host WORD:word log
permit udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit udp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit udp any eq <0-65535>:word host A.B.C.D:ip
permit udp any eq <0-65535>:word host WORD:word
permit udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit udp any eq <0-65535>:word host WORD:word eq <0-65535>:word
permit udp any host A.B.C.D:ip eq <0-65535>:word log
permit udp any host WORD:word eq <0-65535>:word log
permit udp any host A.B.C.D:ip eq <0-65535>:word
permit udp any host WORD:word eq <0-65535>:word
permit udp any host A.B.C.D:ip log
permit udp any host WORD:word log
permit udp any host A.B.C.D:ip
permit udp any host WORD:word
permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit udp host A.B.C.D:ip any eq <0-65535>:word log
permit udp host WORD:word any eq <0-65535>:word log
permit udp host A.B.C.D:ip any eq <0-65535>:word
permit udp host WORD:word any eq <0-65535>:word
permit udp host A.B.C.D:ip any log
permit udp host WORD:word any log
permit udp host A.B.C.D:ip any
permit udp host WORD:word any
permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
permit udp host A.B.C.D:ip eq <0-65535>:word any log
permit udp host WORD:word eq <0-65535>:word any log
permit udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
permit udp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
permit udp host A.B.C.D:ip eq <0-65535>:word any
permit udp host WORD:word eq <0-65535>:word any
permit udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
permit udp host WORD:word eq <0-65535>:word any eq <0-65535>:word
permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
permit udp host WORD:word eq <0-65535>:word host WORD:word log
permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
permit udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word
permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip
permit udp host WORD:word eq <0-65535>:word host WORD:word
permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
permit udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
permit udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
permit udp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
permit udp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
permit udp host WORD:word host WORD:word eq <0-65535>:word log
permit udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
permit udp host A.B.C.D:ip host WORD:word eq <0-65535>:word
permit udp host WORD:word host A.B.C.D:ip eq <0-65535>:word
permit udp host WORD:word host WORD:word eq <0-65535>:word
permit udp host A.B.C.D:ip host A.B.C.D:ip log
permit udp host A.B.C.D:ip host WORD:word log
permit udp host WORD:word host A.B.C.D:ip log
permit udp host WORD:word host WORD:word log
permit udp host A.B.C.D:ip host A.B.C.D:ip
permit udp host A.B.C.D:ip host WORD:word
permit udp host WORD:word host A.B.C.D:ip
permit udp host WORD:word host WORD:word
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard any log
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard any
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word log
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word
permit <0-255>:word any A.B.C.D:ip A.B.C.D:wcard log
permit <0-255>:word any A.B.C.D:ip A.B.C.D:wcard
permit <0-255>:word any any log
permit <0-255>:word any any
permit <0-255>:word any host A.B.C.D:ip log
permit <0-255>:word any host WORD:word log
permit <0-255>:word any host A.B.C.D:ip
permit <0-255>:word any host WORD:word
permit <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
permit <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard log
permit <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
permit <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard
permit <0-255>:word host A.B.C.D:ip any log
permit <0-255>:word host WORD:word any log
permit <0-255>:word host A.B.C.D:ip any
permit <0-255>:word host WORD:word any
permit <0-255>:word host A.B.C.D:ip host A.B.C.D:ip log
permit <0-255>:word host A.B.C.D:ip host WORD:word log
permit <0-255>:word host WORD:word host A.B.C.D:ip log
permit <0-255>:word host WORD:word host WORD:word log
permit <0-255>:word host A.B.C.D:ip host A.B.C.D:ip
permit <0-255>:word host A.B.C.D:ip host WORD:word
permit <0-255>:word host WORD:word host A.B.C.D:ip
permit <0-255>:word host WORD:word host WORD:word
exit
no deny LINE:line
no permit LINE:line

# ip dhcp pool
[router dhcpmode]
? default-router              = Default routers
? default-router A.B.C.D      = Router's IP address
? dns-server                  = DNS servers
? dns-server A.B.C.D          = Server's IP address
? domain-name                 = Domain name
? domain-name WORD            = Domain name
? exit                        = Exit from DHCP pool configuration mode
? netbios-name-server         = NetBIOS (WINS) name servers
? netbios-name-server A.B.C.D = Server's IP address
? network                     = Network number and mask
? network A.B.C.D             = Network number in dotted-decimal notation
? network A.B.C.D A.B.C.D     = Network mask
? no                          = Negate a command or set its defaults

# "no default-router" without an address is declared negated only, and the
# command answers it with the invalid-input marker; typed without "no" and
# without an address it is incomplete.
default-router A.B.C.D:ip
dns-server A.B.C.D:ip
domain-name WORD:word
exit
netbios-name-server A.B.C.D:ip
network A.B.C.D:ip A.B.C.D:mask
no default-router
no default-router A.B.C.D:ip
no dns-server
no dns-server A.B.C.D:ip
no domain-name
no netbios-name-server
