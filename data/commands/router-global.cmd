# Router global configuration mode. Format: see router-exec.cmd and README.md.
#
# Access-list numbers never reach the parser: in this mode the console puts
# "<1-99>" or "<100-199>" in place of the number, so those tokens are plain
# keywords here.

[router globmode]
? access-list = Add an access list entry
? <1-99>      = IP standard access list
? <100-199>   = IP extended access list
? deny        = Specify packets to reject
? permit      = Specify packets to forward

# Standard lists: a source address with or without wildcard bits, any, or a host.
# The address with wildcard bits comes first, so "?" after the address lists
# the wildcard before "<cr>".
? deny A.B.C.D               = Address to match
? permit A.B.C.D             = Address to match
? deny A.B.C.D A.B.C.D       = Wildcard bits
? permit A.B.C.D A.B.C.D     = Wildcard bits
? deny any                   = Any source host
? permit any                 = Any source host
? deny host                  = A single host address
? permit host                = A single host address
? deny host A.B.C.D          = Host address
? permit host A.B.C.D        = Host address
? deny host WORD             = Host name
? permit host WORD           = Host name
? deny WORD                  = Host name
? permit WORD                = Host name
? WORD log                   = Log matches against this entry

access-list <1-99> deny A.B.C.D:ip A.B.C.D:wcard log
access-list <1-99> deny A.B.C.D:ip A.B.C.D:wcard
access-list <1-99> deny A.B.C.D:ip log
access-list <1-99> deny A.B.C.D:ip
access-list <1-99> deny any log
access-list <1-99> deny any
access-list <1-99> deny host A.B.C.D:ip log
access-list <1-99> deny host A.B.C.D:ip
access-list <1-99> deny host WORD:word log
access-list <1-99> deny host WORD:word
access-list <1-99> deny WORD:word log
access-list <1-99> deny WORD:word
access-list <1-99> permit A.B.C.D:ip A.B.C.D:wcard log
access-list <1-99> permit A.B.C.D:ip A.B.C.D:wcard
access-list <1-99> permit A.B.C.D:ip log
access-list <1-99> permit A.B.C.D:ip
access-list <1-99> permit any log
access-list <1-99> permit any
access-list <1-99> permit host A.B.C.D:ip log
access-list <1-99> permit host A.B.C.D:ip
access-list <1-99> permit host WORD:word log
access-list <1-99> permit host WORD:word
access-list <1-99> permit WORD:word log
access-list <1-99> permit WORD:word

# Extended lists, protocol ip: source then destination, each an address with
# wildcard bits, any, or a host.
? deny ip                                = Any Internet Protocol
? permit ip                              = Any Internet Protocol
? ip A.B.C.D                             = Source address
? ip A.B.C.D A.B.C.D                     = Source wildcard bits
? ip any                                 = Any source host
? deny ip host                           = A single source host
? permit ip host                         = A single source host
? ip host A.B.C.D                        = Source address
? A.B.C.D                                = Destination address
? any A.B.C.D A.B.C.D                    = Destination wildcard bits
? host A.B.C.D A.B.C.D A.B.C.D           = Destination wildcard bits
? ip A.B.C.D A.B.C.D A.B.C.D A.B.C.D     = Destination wildcard bits
? any                                    = Any destination host
? host                                   = A single destination host
? host A.B.C.D                           = Destination address

# Every protocol: source, an optional source port (tcp, udp), destination,
# an optional port or ICMP message, and "log". Protocol numbers come last so
# that a typed protocol word is never taken for a number.
? deny eigrp = Cisco's EIGRP routing protocol
? deny icmp = Internet Control Message Protocol
? deny igrp = Cisco's IGRP routing protocol
? deny ospf = OSPF routing protocol
? deny tcp = Transmission Control Protocol
? deny udp = User Datagram Protocol
? deny <0-255> = An IP protocol number
? permit eigrp = Cisco's EIGRP routing protocol
? permit icmp = Internet Control Message Protocol
? permit igrp = Cisco's IGRP routing protocol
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
? A.B.C.D A.B.C.D A.B.C.D A.B.C.D = Destination wildcard bits
? <0-65535> A.B.C.D A.B.C.D = Destination wildcard bits
? eq = Match only packets on a given port number
? eq <0-65535> = Port number, or domain ftp ntp rip smtp telnet tftp www
? echo = Echo (ping)
? echo-reply = Echo reply
? any log = Log matches against this entry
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
? A.B.C.D log = Log matches against this entry
? <0-65535> log = Log matches against this entry
? echo log = Log matches against this entry
? echo-reply log = Log matches against this entry

access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny eigrp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny eigrp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny eigrp any any log
access-list <100-199> deny eigrp any any
access-list <100-199> deny eigrp any host A.B.C.D:ip log
access-list <100-199> deny eigrp any host WORD:word log
access-list <100-199> deny eigrp any host A.B.C.D:ip
access-list <100-199> deny eigrp any host WORD:word
access-list <100-199> deny eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny eigrp host A.B.C.D:ip any log
access-list <100-199> deny eigrp host WORD:word any log
access-list <100-199> deny eigrp host A.B.C.D:ip any
access-list <100-199> deny eigrp host WORD:word any
access-list <100-199> deny eigrp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny eigrp host A.B.C.D:ip host WORD:word log
access-list <100-199> deny eigrp host WORD:word host A.B.C.D:ip log
access-list <100-199> deny eigrp host WORD:word host WORD:word log
access-list <100-199> deny eigrp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny eigrp host A.B.C.D:ip host WORD:word
access-list <100-199> deny eigrp host WORD:word host A.B.C.D:ip
access-list <100-199> deny eigrp host WORD:word host WORD:word
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any echo log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any echo
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny icmp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny icmp any any echo log
access-list <100-199> deny icmp any any echo
access-list <100-199> deny icmp any any echo-reply log
access-list <100-199> deny icmp any any echo-reply
access-list <100-199> deny icmp any any log
access-list <100-199> deny icmp any any
access-list <100-199> deny icmp any host A.B.C.D:ip echo log
access-list <100-199> deny icmp any host WORD:word echo log
access-list <100-199> deny icmp any host A.B.C.D:ip echo
access-list <100-199> deny icmp any host WORD:word echo
access-list <100-199> deny icmp any host A.B.C.D:ip echo-reply log
access-list <100-199> deny icmp any host WORD:word echo-reply log
access-list <100-199> deny icmp any host A.B.C.D:ip echo-reply
access-list <100-199> deny icmp any host WORD:word echo-reply
access-list <100-199> deny icmp any host A.B.C.D:ip log
access-list <100-199> deny icmp any host WORD:word log
access-list <100-199> deny icmp any host A.B.C.D:ip
access-list <100-199> deny icmp any host WORD:word
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny icmp host A.B.C.D:ip any echo log
access-list <100-199> deny icmp host WORD:word any echo log
access-list <100-199> deny icmp host A.B.C.D:ip any echo
access-list <100-199> deny icmp host WORD:word any echo
access-list <100-199> deny icmp host A.B.C.D:ip any echo-reply log
access-list <100-199> deny icmp host WORD:word any echo-reply log
access-list <100-199> deny icmp host A.B.C.D:ip any echo-reply
access-list <100-199> deny icmp host WORD:word any echo-reply
access-list <100-199> deny icmp host A.B.C.D:ip any log
access-list <100-199> deny icmp host WORD:word any log
access-list <100-199> deny icmp host A.B.C.D:ip any
access-list <100-199> deny icmp host WORD:word any
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip echo log
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word echo log
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip echo log
access-list <100-199> deny icmp host WORD:word host WORD:word echo log
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip echo
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word echo
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip echo
access-list <100-199> deny icmp host WORD:word host WORD:word echo
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply log
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word echo-reply log
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip echo-reply log
access-list <100-199> deny icmp host WORD:word host WORD:word echo-reply log
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word echo-reply
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip echo-reply
access-list <100-199> deny icmp host WORD:word host WORD:word echo-reply
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word log
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip log
access-list <100-199> deny icmp host WORD:word host WORD:word log
access-list <100-199> deny icmp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny icmp host A.B.C.D:ip host WORD:word
access-list <100-199> deny icmp host WORD:word host A.B.C.D:ip
access-list <100-199> deny icmp host WORD:word host WORD:word
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny igrp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny igrp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny igrp any any log
access-list <100-199> deny igrp any any
access-list <100-199> deny igrp any host A.B.C.D:ip log
access-list <100-199> deny igrp any host WORD:word log
access-list <100-199> deny igrp any host A.B.C.D:ip
access-list <100-199> deny igrp any host WORD:word
access-list <100-199> deny igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny igrp host A.B.C.D:ip any log
access-list <100-199> deny igrp host WORD:word any log
access-list <100-199> deny igrp host A.B.C.D:ip any
access-list <100-199> deny igrp host WORD:word any
access-list <100-199> deny igrp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny igrp host A.B.C.D:ip host WORD:word log
access-list <100-199> deny igrp host WORD:word host A.B.C.D:ip log
access-list <100-199> deny igrp host WORD:word host WORD:word log
access-list <100-199> deny igrp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny igrp host A.B.C.D:ip host WORD:word
access-list <100-199> deny igrp host WORD:word host A.B.C.D:ip
access-list <100-199> deny igrp host WORD:word host WORD:word
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny ip A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny ip any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ip any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip any any log
access-list <100-199> deny ip any any
access-list <100-199> deny ip any host A.B.C.D:ip log
access-list <100-199> deny ip any host WORD:word log
access-list <100-199> deny ip any host A.B.C.D:ip
access-list <100-199> deny ip any host WORD:word
access-list <100-199> deny ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ip host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ip host A.B.C.D:ip any log
access-list <100-199> deny ip host WORD:word any log
access-list <100-199> deny ip host A.B.C.D:ip any
access-list <100-199> deny ip host WORD:word any
access-list <100-199> deny ip host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny ip host A.B.C.D:ip host WORD:word log
access-list <100-199> deny ip host WORD:word host A.B.C.D:ip log
access-list <100-199> deny ip host WORD:word host WORD:word log
access-list <100-199> deny ip host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny ip host A.B.C.D:ip host WORD:word
access-list <100-199> deny ip host WORD:word host A.B.C.D:ip
access-list <100-199> deny ip host WORD:word host WORD:word
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny ospf any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ospf any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ospf any any log
access-list <100-199> deny ospf any any
access-list <100-199> deny ospf any host A.B.C.D:ip log
access-list <100-199> deny ospf any host WORD:word log
access-list <100-199> deny ospf any host A.B.C.D:ip
access-list <100-199> deny ospf any host WORD:word
access-list <100-199> deny ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny ospf host A.B.C.D:ip any log
access-list <100-199> deny ospf host WORD:word any log
access-list <100-199> deny ospf host A.B.C.D:ip any
access-list <100-199> deny ospf host WORD:word any
access-list <100-199> deny ospf host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny ospf host A.B.C.D:ip host WORD:word log
access-list <100-199> deny ospf host WORD:word host A.B.C.D:ip log
access-list <100-199> deny ospf host WORD:word host WORD:word log
access-list <100-199> deny ospf host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny ospf host A.B.C.D:ip host WORD:word
access-list <100-199> deny ospf host WORD:word host A.B.C.D:ip
access-list <100-199> deny ospf host WORD:word host WORD:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp any any eq <0-65535>:word log
access-list <100-199> deny tcp any any eq <0-65535>:word
access-list <100-199> deny tcp any any log
access-list <100-199> deny tcp any any
access-list <100-199> deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp any eq <0-65535>:word any log
access-list <100-199> deny tcp any eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny tcp any eq <0-65535>:word any
access-list <100-199> deny tcp any eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny tcp any eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny tcp any eq <0-65535>:word host WORD:word log
access-list <100-199> deny tcp any eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny tcp any eq <0-65535>:word host WORD:word
access-list <100-199> deny tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp any host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp any host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp any host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp any host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp any host A.B.C.D:ip log
access-list <100-199> deny tcp any host WORD:word log
access-list <100-199> deny tcp any host A.B.C.D:ip
access-list <100-199> deny tcp any host WORD:word
access-list <100-199> deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp host A.B.C.D:ip any eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word any eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip any eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word any eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip any log
access-list <100-199> deny tcp host WORD:word any log
access-list <100-199> deny tcp host A.B.C.D:ip any
access-list <100-199> deny tcp host WORD:word any
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word any log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word any log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word any
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word any
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host WORD:word log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host WORD:word
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny tcp host WORD:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny tcp host WORD:word host WORD:word eq <0-65535>:word
access-list <100-199> deny tcp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny tcp host A.B.C.D:ip host WORD:word log
access-list <100-199> deny tcp host WORD:word host A.B.C.D:ip log
access-list <100-199> deny tcp host WORD:word host WORD:word log
access-list <100-199> deny tcp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny tcp host A.B.C.D:ip host WORD:word
access-list <100-199> deny tcp host WORD:word host A.B.C.D:ip
access-list <100-199> deny tcp host WORD:word host WORD:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny udp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp any any eq <0-65535>:word log
access-list <100-199> deny udp any any eq <0-65535>:word
access-list <100-199> deny udp any any log
access-list <100-199> deny udp any any
access-list <100-199> deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp any eq <0-65535>:word any log
access-list <100-199> deny udp any eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny udp any eq <0-65535>:word any
access-list <100-199> deny udp any eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny udp any eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny udp any eq <0-65535>:word host WORD:word log
access-list <100-199> deny udp any eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny udp any eq <0-65535>:word host WORD:word
access-list <100-199> deny udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp any eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny udp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp any host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp any host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp any host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp any host WORD:word eq <0-65535>:word
access-list <100-199> deny udp any host A.B.C.D:ip log
access-list <100-199> deny udp any host WORD:word log
access-list <100-199> deny udp any host A.B.C.D:ip
access-list <100-199> deny udp any host WORD:word
access-list <100-199> deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp host A.B.C.D:ip any eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word any eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip any eq <0-65535>:word
access-list <100-199> deny udp host WORD:word any eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip any log
access-list <100-199> deny udp host WORD:word any log
access-list <100-199> deny udp host A.B.C.D:ip any
access-list <100-199> deny udp host WORD:word any
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> deny udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word any log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word any log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word any
access-list <100-199> deny udp host WORD:word eq <0-65535>:word any
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> deny udp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host WORD:word log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host WORD:word
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> deny udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> deny udp host WORD:word host WORD:word eq <0-65535>:word log
access-list <100-199> deny udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip host WORD:word eq <0-65535>:word
access-list <100-199> deny udp host WORD:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> deny udp host WORD:word host WORD:word eq <0-65535>:word
access-list <100-199> deny udp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny udp host A.B.C.D:ip host WORD:word log
access-list <100-199> deny udp host WORD:word host A.B.C.D:ip log
access-list <100-199> deny udp host WORD:word host WORD:word log
access-list <100-199> deny udp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny udp host A.B.C.D:ip host WORD:word
access-list <100-199> deny udp host WORD:word host A.B.C.D:ip
access-list <100-199> deny udp host WORD:word host WORD:word
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> deny <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> deny <0-255>:word any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny <0-255>:word any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny <0-255>:word any any log
access-list <100-199> deny <0-255>:word any any
access-list <100-199> deny <0-255>:word any host A.B.C.D:ip log
access-list <100-199> deny <0-255>:word any host WORD:word log
access-list <100-199> deny <0-255>:word any host A.B.C.D:ip
access-list <100-199> deny <0-255>:word any host WORD:word
access-list <100-199> deny <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> deny <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> deny <0-255>:word host A.B.C.D:ip any log
access-list <100-199> deny <0-255>:word host WORD:word any log
access-list <100-199> deny <0-255>:word host A.B.C.D:ip any
access-list <100-199> deny <0-255>:word host WORD:word any
access-list <100-199> deny <0-255>:word host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> deny <0-255>:word host A.B.C.D:ip host WORD:word log
access-list <100-199> deny <0-255>:word host WORD:word host A.B.C.D:ip log
access-list <100-199> deny <0-255>:word host WORD:word host WORD:word log
access-list <100-199> deny <0-255>:word host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> deny <0-255>:word host A.B.C.D:ip host WORD:word
access-list <100-199> deny <0-255>:word host WORD:word host A.B.C.D:ip
access-list <100-199> deny <0-255>:word host WORD:word host WORD:word
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit eigrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit eigrp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit eigrp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit eigrp any any log
access-list <100-199> permit eigrp any any
access-list <100-199> permit eigrp any host A.B.C.D:ip log
access-list <100-199> permit eigrp any host WORD:word log
access-list <100-199> permit eigrp any host A.B.C.D:ip
access-list <100-199> permit eigrp any host WORD:word
access-list <100-199> permit eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit eigrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit eigrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit eigrp host A.B.C.D:ip any log
access-list <100-199> permit eigrp host WORD:word any log
access-list <100-199> permit eigrp host A.B.C.D:ip any
access-list <100-199> permit eigrp host WORD:word any
access-list <100-199> permit eigrp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit eigrp host A.B.C.D:ip host WORD:word log
access-list <100-199> permit eigrp host WORD:word host A.B.C.D:ip log
access-list <100-199> permit eigrp host WORD:word host WORD:word log
access-list <100-199> permit eigrp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit eigrp host A.B.C.D:ip host WORD:word
access-list <100-199> permit eigrp host WORD:word host A.B.C.D:ip
access-list <100-199> permit eigrp host WORD:word host WORD:word
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any echo log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any echo
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any echo-reply
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip echo-reply
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word echo-reply
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit icmp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit icmp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit icmp any any echo log
access-list <100-199> permit icmp any any echo
access-list <100-199> permit icmp any any echo-reply log
access-list <100-199> permit icmp any any echo-reply
access-list <100-199> permit icmp any any log
access-list <100-199> permit icmp any any
access-list <100-199> permit icmp any host A.B.C.D:ip echo log
access-list <100-199> permit icmp any host WORD:word echo log
access-list <100-199> permit icmp any host A.B.C.D:ip echo
access-list <100-199> permit icmp any host WORD:word echo
access-list <100-199> permit icmp any host A.B.C.D:ip echo-reply log
access-list <100-199> permit icmp any host WORD:word echo-reply log
access-list <100-199> permit icmp any host A.B.C.D:ip echo-reply
access-list <100-199> permit icmp any host WORD:word echo-reply
access-list <100-199> permit icmp any host A.B.C.D:ip log
access-list <100-199> permit icmp any host WORD:word log
access-list <100-199> permit icmp any host A.B.C.D:ip
access-list <100-199> permit icmp any host WORD:word
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo log
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply log
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard echo-reply
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit icmp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit icmp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit icmp host A.B.C.D:ip any echo log
access-list <100-199> permit icmp host WORD:word any echo log
access-list <100-199> permit icmp host A.B.C.D:ip any echo
access-list <100-199> permit icmp host WORD:word any echo
access-list <100-199> permit icmp host A.B.C.D:ip any echo-reply log
access-list <100-199> permit icmp host WORD:word any echo-reply log
access-list <100-199> permit icmp host A.B.C.D:ip any echo-reply
access-list <100-199> permit icmp host WORD:word any echo-reply
access-list <100-199> permit icmp host A.B.C.D:ip any log
access-list <100-199> permit icmp host WORD:word any log
access-list <100-199> permit icmp host A.B.C.D:ip any
access-list <100-199> permit icmp host WORD:word any
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip echo log
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word echo log
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip echo log
access-list <100-199> permit icmp host WORD:word host WORD:word echo log
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip echo
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word echo
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip echo
access-list <100-199> permit icmp host WORD:word host WORD:word echo
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply log
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word echo-reply log
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip echo-reply log
access-list <100-199> permit icmp host WORD:word host WORD:word echo-reply log
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip echo-reply
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word echo-reply
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip echo-reply
access-list <100-199> permit icmp host WORD:word host WORD:word echo-reply
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word log
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip log
access-list <100-199> permit icmp host WORD:word host WORD:word log
access-list <100-199> permit icmp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit icmp host A.B.C.D:ip host WORD:word
access-list <100-199> permit icmp host WORD:word host A.B.C.D:ip
access-list <100-199> permit icmp host WORD:word host WORD:word
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit igrp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit igrp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit igrp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit igrp any any log
access-list <100-199> permit igrp any any
access-list <100-199> permit igrp any host A.B.C.D:ip log
access-list <100-199> permit igrp any host WORD:word log
access-list <100-199> permit igrp any host A.B.C.D:ip
access-list <100-199> permit igrp any host WORD:word
access-list <100-199> permit igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit igrp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit igrp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit igrp host A.B.C.D:ip any log
access-list <100-199> permit igrp host WORD:word any log
access-list <100-199> permit igrp host A.B.C.D:ip any
access-list <100-199> permit igrp host WORD:word any
access-list <100-199> permit igrp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit igrp host A.B.C.D:ip host WORD:word log
access-list <100-199> permit igrp host WORD:word host A.B.C.D:ip log
access-list <100-199> permit igrp host WORD:word host WORD:word log
access-list <100-199> permit igrp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit igrp host A.B.C.D:ip host WORD:word
access-list <100-199> permit igrp host WORD:word host A.B.C.D:ip
access-list <100-199> permit igrp host WORD:word host WORD:word
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit ip A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit ip any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ip any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip any any log
access-list <100-199> permit ip any any
access-list <100-199> permit ip any host A.B.C.D:ip log
access-list <100-199> permit ip any host WORD:word log
access-list <100-199> permit ip any host A.B.C.D:ip
access-list <100-199> permit ip any host WORD:word
access-list <100-199> permit ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ip host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ip host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ip host A.B.C.D:ip any log
access-list <100-199> permit ip host WORD:word any log
access-list <100-199> permit ip host A.B.C.D:ip any
access-list <100-199> permit ip host WORD:word any
access-list <100-199> permit ip host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit ip host A.B.C.D:ip host WORD:word log
access-list <100-199> permit ip host WORD:word host A.B.C.D:ip log
access-list <100-199> permit ip host WORD:word host WORD:word log
access-list <100-199> permit ip host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit ip host A.B.C.D:ip host WORD:word
access-list <100-199> permit ip host WORD:word host A.B.C.D:ip
access-list <100-199> permit ip host WORD:word host WORD:word
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit ospf A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit ospf any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ospf any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ospf any any log
access-list <100-199> permit ospf any any
access-list <100-199> permit ospf any host A.B.C.D:ip log
access-list <100-199> permit ospf any host WORD:word log
access-list <100-199> permit ospf any host A.B.C.D:ip
access-list <100-199> permit ospf any host WORD:word
access-list <100-199> permit ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit ospf host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ospf host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit ospf host A.B.C.D:ip any log
access-list <100-199> permit ospf host WORD:word any log
access-list <100-199> permit ospf host A.B.C.D:ip any
access-list <100-199> permit ospf host WORD:word any
access-list <100-199> permit ospf host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit ospf host A.B.C.D:ip host WORD:word log
access-list <100-199> permit ospf host WORD:word host A.B.C.D:ip log
access-list <100-199> permit ospf host WORD:word host WORD:word log
access-list <100-199> permit ospf host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit ospf host A.B.C.D:ip host WORD:word
access-list <100-199> permit ospf host WORD:word host A.B.C.D:ip
access-list <100-199> permit ospf host WORD:word host WORD:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit tcp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp any any eq <0-65535>:word log
access-list <100-199> permit tcp any any eq <0-65535>:word
access-list <100-199> permit tcp any any log
access-list <100-199> permit tcp any any
access-list <100-199> permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp any eq <0-65535>:word any log
access-list <100-199> permit tcp any eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit tcp any eq <0-65535>:word any
access-list <100-199> permit tcp any eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit tcp any eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit tcp any eq <0-65535>:word host WORD:word log
access-list <100-199> permit tcp any eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit tcp any eq <0-65535>:word host WORD:word
access-list <100-199> permit tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp any host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp any host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp any host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp any host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp any host A.B.C.D:ip log
access-list <100-199> permit tcp any host WORD:word log
access-list <100-199> permit tcp any host A.B.C.D:ip
access-list <100-199> permit tcp any host WORD:word
access-list <100-199> permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp host A.B.C.D:ip any eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word any eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip any eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word any eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip any log
access-list <100-199> permit tcp host WORD:word any log
access-list <100-199> permit tcp host A.B.C.D:ip any
access-list <100-199> permit tcp host WORD:word any
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word any log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word any log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word any
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word any
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host WORD:word log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host WORD:word
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit tcp host WORD:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit tcp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit tcp host WORD:word host WORD:word eq <0-65535>:word
access-list <100-199> permit tcp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit tcp host A.B.C.D:ip host WORD:word log
access-list <100-199> permit tcp host WORD:word host A.B.C.D:ip log
access-list <100-199> permit tcp host WORD:word host WORD:word log
access-list <100-199> permit tcp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit tcp host A.B.C.D:ip host WORD:word
access-list <100-199> permit tcp host WORD:word host A.B.C.D:ip
access-list <100-199> permit tcp host WORD:word host WORD:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard any eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word eq <0-65535>:word
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit udp A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp any A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp any any eq <0-65535>:word log
access-list <100-199> permit udp any any eq <0-65535>:word
access-list <100-199> permit udp any any log
access-list <100-199> permit udp any any
access-list <100-199> permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp any eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp any eq <0-65535>:word any log
access-list <100-199> permit udp any eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit udp any eq <0-65535>:word any
access-list <100-199> permit udp any eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit udp any eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit udp any eq <0-65535>:word host WORD:word log
access-list <100-199> permit udp any eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit udp any eq <0-65535>:word host WORD:word
access-list <100-199> permit udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp any eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp any eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit udp any eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp any host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp any host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp any host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp any host WORD:word eq <0-65535>:word
access-list <100-199> permit udp any host A.B.C.D:ip log
access-list <100-199> permit udp any host WORD:word log
access-list <100-199> permit udp any host A.B.C.D:ip
access-list <100-199> permit udp any host WORD:word
access-list <100-199> permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp host A.B.C.D:ip any eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word any eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip any eq <0-65535>:word
access-list <100-199> permit udp host WORD:word any eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip any log
access-list <100-199> permit udp host WORD:word any log
access-list <100-199> permit udp host A.B.C.D:ip any
access-list <100-199> permit udp host WORD:word any
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word
access-list <100-199> permit udp host WORD:word eq <0-65535>:word A.B.C.D:ip A.B.C.D:wcard eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word any log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word any log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word any
access-list <100-199> permit udp host WORD:word eq <0-65535>:word any
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word any eq <0-65535>:word
access-list <100-199> permit udp host WORD:word eq <0-65535>:word any eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host WORD:word log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host WORD:word
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word
access-list <100-199> permit udp host WORD:word eq <0-65535>:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word host A.B.C.D:ip eq <0-65535>:word log
access-list <100-199> permit udp host WORD:word host WORD:word eq <0-65535>:word log
access-list <100-199> permit udp host A.B.C.D:ip host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip host WORD:word eq <0-65535>:word
access-list <100-199> permit udp host WORD:word host A.B.C.D:ip eq <0-65535>:word
access-list <100-199> permit udp host WORD:word host WORD:word eq <0-65535>:word
access-list <100-199> permit udp host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit udp host A.B.C.D:ip host WORD:word log
access-list <100-199> permit udp host WORD:word host A.B.C.D:ip log
access-list <100-199> permit udp host WORD:word host WORD:word log
access-list <100-199> permit udp host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit udp host A.B.C.D:ip host WORD:word
access-list <100-199> permit udp host WORD:word host A.B.C.D:ip
access-list <100-199> permit udp host WORD:word host WORD:word
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard any log
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard any
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip log
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word log
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host A.B.C.D:ip
access-list <100-199> permit <0-255>:word A.B.C.D:ip A.B.C.D:wcard host WORD:word
access-list <100-199> permit <0-255>:word any A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit <0-255>:word any A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit <0-255>:word any any log
access-list <100-199> permit <0-255>:word any any
access-list <100-199> permit <0-255>:word any host A.B.C.D:ip log
access-list <100-199> permit <0-255>:word any host WORD:word log
access-list <100-199> permit <0-255>:word any host A.B.C.D:ip
access-list <100-199> permit <0-255>:word any host WORD:word
access-list <100-199> permit <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard log
access-list <100-199> permit <0-255>:word host A.B.C.D:ip A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit <0-255>:word host WORD:word A.B.C.D:ip A.B.C.D:wcard
access-list <100-199> permit <0-255>:word host A.B.C.D:ip any log
access-list <100-199> permit <0-255>:word host WORD:word any log
access-list <100-199> permit <0-255>:word host A.B.C.D:ip any
access-list <100-199> permit <0-255>:word host WORD:word any
access-list <100-199> permit <0-255>:word host A.B.C.D:ip host A.B.C.D:ip log
access-list <100-199> permit <0-255>:word host A.B.C.D:ip host WORD:word log
access-list <100-199> permit <0-255>:word host WORD:word host A.B.C.D:ip log
access-list <100-199> permit <0-255>:word host WORD:word host WORD:word log
access-list <100-199> permit <0-255>:word host A.B.C.D:ip host A.B.C.D:ip
access-list <100-199> permit <0-255>:word host A.B.C.D:ip host WORD:word
access-list <100-199> permit <0-255>:word host WORD:word host A.B.C.D:ip
access-list <100-199> permit <0-255>:word host WORD:word host WORD:word

# Numbers of other kinds of list are answered by the command itself.
? access-list <200-2699> = Access list of another kind (not supported)
? <200-2699> LINE = Access list entry

access-list <200-2699>:word LINE:line

? banner      = Define a login banner
? motd        = Set Message of the Day banner
? motd LINE   = c banner-text c, where 'c' is a delimiting character

# The first character after "motd" ends the banner typed on the following lines.
banner motd LINE:line

? boot        = Modify system boot parameters
? boot system = System image file
? system LINE = File name and options of the system image

boot system LINE:line

? cdp               = Global CDP configuration subcommands
? advertise-v2      = CDP sends version-2 advertisements
? holdtime          = Specify the holdtime (in sec) to be sent in packets
? holdtime <10-255> = Length of time (in sec) that receiver must keep this packet
? cdp run           = Enable CDP
? timer             = Specify the rate at which CDP packets are sent (in sec)
? timer <5-254>     = Rate at which CDP packets are sent (in  sec)

# The number is checked by the command itself, which answers a value out of
# range with the invalid-input text.
cdp advertise-v2
cdp holdtime <10-255>:word
cdp run
cdp timer <5-254>:word

? config-register            = Define the configuration register
? config-register 0x0-0xFFFF = Config register number

config-register 0x0-0xFFFF:word

? controller = Configure a specific controller
? t1         = T1 controller
? 0/0        = Controller unit number

controller t1 0/0

? dialer-list  = Create a dialer list entry
? dialer-list <1-9> = Dialer group number
? protocol     = Permit or Deny based on protocols
? protocol WORD = Protocol name, such as ip
? WORD deny    = Deny specified protocol
? WORD list   = Add access list to dialer list
? WORD list <1-199> = IP access list number
? WORD permit  = Permit specified protocol

dialer-list <1-9>:word protocol WORD:word deny
dialer-list <1-9>:word protocol WORD:word list <1-199>:word
dialer-list <1-9>:word protocol WORD:word permit

? enable          = Modify enable password parameters
? password        = Assign the privileged level password
? secret          = Assign the privileged level secret
? password LINE   = The UNENCRYPTED (cleartext) 'enable' password
? secret LINE     = The UNENCRYPTED (cleartext) 'enable' secret
? end             = Exit from configure mode
? exit            = Exit from configure mode
? hostname        = Set system's network name
? hostname WORD   = This system's network name
? help = Description of the interactive help system

enable password LINE:line
enable secret LINE:line
end
exit
help
hostname WORD:word

# Any line whose first word expands to "interface" and has a word after it is
# executable; the interface executor reads the kind and number itself (so
# "int e0" works).
# These records give "?" and TAB their answers.
? interface                     = Select an interface to configure
? bri                           = ISDN Basic Rate Interface
? dialer                        = Dialer interface
? ethernet                      = IEEE 802.3
? fastethernet                  = FastEthernet IEEE 802.3
? gigabitethernet               = GigabitEthernet IEEE 802.3z
? loopback                      = Loopback interface
? serial                        = Serial
? bri <0-6>                     = BRI interface number
? dialer <0-255>                = Dialer interface number
? ethernet <0-6>                = Ethernet interface number
? fastethernet <0-6>            = FastEthernet interface number
? gigabitethernet <0-6>         = GigabitEthernet interface number
? loopback <0-2147483647>       = Loopback interface number
? serial <0-6>                  = Serial interface number

interface bri <0-6>:word
interface dialer <0-255>:word
interface ethernet <0-6>:word
interface fastethernet <0-6>:word
interface gigabitethernet <0-6>:word
interface loopback <0-2147483647>:word
interface serial <0-6>:word

? ip                = Global IP configuration subcommands
? ip host           = Add an entry to the ip hostname table
? host WORD         = Name of host
? host WORD A.B.C.D = Host IP address
? subnet-zero       = Allow 'subnet zero' subnets
? classless         = Follow classless routing forwarding rules
? http              = HTTP server configuration
? http server       = Enable HTTP server
? route             = Establish static routes
? route A.B.C.D     = Destination prefix
? route A.B.C.D A.B.C.D = Destination prefix mask
? route A.B.C.D A.B.C.D A.B.C.D = Forwarding router's address
? route A.B.C.D A.B.C.D WORD = Interface name with its number, such as s0 or fa0/0
? default-gateway   = Specify default gateway (if not routing IP)
? default-gateway A.B.C.D = IP address of default gateway
? domain-lookup     = Enable IP Domain Name System hostname translation
? domain-name       = Define the default domain name
? domain-name WORD  = Default domain name
? name-server       = Specify address of name server to use
? name-server A.B.C.D = Domain server IP address (maximum of 6)
? ip routing        = Enable IP routing
? <1-255>           = Distance metric for this route
? ip access-list    = Named access list
? ip access-list extended = Extended Access List
? ip access-list standard = Standard Access List
? extended WORD     = Access-list name
? standard WORD     = Access-list name
? ip dhcp           = Configure DHCP server and relay parameters
? dhcp pool         = Configure DHCP address pools
? dhcp pool WORD    = Pool name
? ip nat            = NAT configuration commands
? nat inside        = Inside address translation
? nat outside       = Outside address translation
? nat pool          = Define pool of addresses
? nat pool WORD     = Pool name
? pool WORD A.B.C.D = Start IP address
? pool WORD A.B.C.D A.B.C.D = End IP address
? netmask           = Specify the network mask
? netmask A.B.C.D   = Network mask
? source            = Source address translation
? source list       = Specify access list describing local addresses
? source list <1-199> = Access list number for local addresses
? <1-199> interface = Specify interface for global address
? <1-199> interface WORD = Interface name, such as Serial0/0
? <1-199> pool      = Name pool of global addresses
? <1-199> pool WORD = Pool name for global addresses
? overload          = Overload an address translation
? static            = Specify static local->global mapping
? static A.B.C.D    = Inside local IP address
? static A.B.C.D A.B.C.D = Inside global IP address
? ipx               = Novell/IPX global configuration commands
? routing           = Enable IPX routing
? H.H.H             = IPX address of this router

ip access-list extended WORD:word
ip access-list standard WORD:word
ip classless
ip default-gateway A.B.C.D:ip
ip dhcp pool WORD:word
ip domain-lookup
ip domain-name WORD:word
ip host WORD:word A.B.C.D:ip
ip host WORD:word
ip http server
ip nat inside source list <1-199>:word interface bri <0-6>:word
ip nat inside source list <1-199>:word interface bri <0-6>:word overload
ip nat inside source list <1-199>:word interface dialer <0-255>:word
ip nat inside source list <1-199>:word interface dialer <0-255>:word overload
ip nat inside source list <1-199>:word interface ethernet <0-6>:word
ip nat inside source list <1-199>:word interface ethernet <0-6>:word overload
ip nat inside source list <1-199>:word interface fastethernet <0-6>:word
ip nat inside source list <1-199>:word interface fastethernet <0-6>:word overload
ip nat inside source list <1-199>:word interface loopback <0-2147483647>:word
ip nat inside source list <1-199>:word interface loopback <0-2147483647>:word overload
ip nat inside source list <1-199>:word interface serial <0-6>:word
ip nat inside source list <1-199>:word interface serial <0-6>:word overload
ip nat inside source list <1-199>:word interface WORD:word
ip nat inside source list <1-199>:word interface WORD:word overload
ip nat inside source list <1-199>:word pool WORD:word
ip nat inside source list <1-199>:word pool WORD:word overload
ip nat inside source static A.B.C.D:ip A.B.C.D:ip
ip nat outside source list <1-199>:word interface bri <0-6>:word
ip nat outside source list <1-199>:word interface bri <0-6>:word overload
ip nat outside source list <1-199>:word interface dialer <0-255>:word
ip nat outside source list <1-199>:word interface dialer <0-255>:word overload
ip nat outside source list <1-199>:word interface ethernet <0-6>:word
ip nat outside source list <1-199>:word interface ethernet <0-6>:word overload
ip nat outside source list <1-199>:word interface fastethernet <0-6>:word
ip nat outside source list <1-199>:word interface fastethernet <0-6>:word overload
ip nat outside source list <1-199>:word interface loopback <0-2147483647>:word
ip nat outside source list <1-199>:word interface loopback <0-2147483647>:word overload
ip nat outside source list <1-199>:word interface serial <0-6>:word
ip nat outside source list <1-199>:word interface serial <0-6>:word overload
ip nat outside source list <1-199>:word interface WORD:word
ip nat outside source list <1-199>:word interface WORD:word overload
ip nat outside source list <1-199>:word pool WORD:word
ip nat outside source list <1-199>:word pool WORD:word overload
ip nat outside source static A.B.C.D:ip A.B.C.D:ip
ip nat pool WORD:word A.B.C.D:ip A.B.C.D:ip netmask A.B.C.D:mask
# "no ip nat pool NAME" reads as the name alone.
ip nat pool WORD:word
ip name-server A.B.C.D:ip
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip <1-255>:word
ip route A.B.C.D:ip A.B.C.D:mask bri <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask dialer <0-255>:word
ip route A.B.C.D:ip A.B.C.D:mask ethernet <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask fastethernet <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask loopback <0-2147483647>:word
ip route A.B.C.D:ip A.B.C.D:mask serial <0-6>:word
ip route A.B.C.D:ip A.B.C.D:mask WORD:word
ip routing
ip subnet-zero
ipx routing
ipx routing H.H.H:word

? isdn         = ISDN configuration commands
? switch-type  = Select the ISDN switch type
? basic-1tr6   = 1TR6 switch type for Germany
? basic-5ess   = AT&T 5ESS switch type for the U.S.
? basic-dms100 = Northern DMS-100 switch type
? basic-net3   = NET3 switch type for UK and Europe
? basic-ni     = National ISDN switch type
? basic-ts013  = TS013 switch type for Australia
? ntt          = NTT switch type for Japan
? primary-4ess = AT&T 4ESS switch type for the U.S.
? primary-5ess = AT&T 5ESS switch type for the U.S.
? primary-dms100 = Northern Telecom DMS-100 switch type for the U.S.
? primary-net5 = NET5 switch type for UK, Europe, Asia and Australia
? primary-ni   = National ISDN switch type for the U.S.
? vn3          = VN3 and VN4 switch types for France

isdn switch-type basic-1tr6
isdn switch-type basic-5ess
isdn switch-type basic-dms100
isdn switch-type basic-net3
isdn switch-type basic-ni
isdn switch-type basic-ts013
isdn switch-type ntt
isdn switch-type primary-4ess
isdn switch-type primary-5ess
isdn switch-type primary-dms100
isdn switch-type primary-net5
isdn switch-type primary-ni
isdn switch-type vn3

? line             = Configure a terminal line
? aux              = Auxiliary line
? console          = Primary terminal line
? vty              = Virtual terminal
? <0-0>            = First Line number
? vty <0-15>       = First Line number
? vty <0-15> <1-15> = Last Line number
? logging          = Modify message logging facilities
? logging A.B.C.D  = IP address of the logging host
? facility         = Facility parameter for syslog messages
? facility WORD    = Facility type
? history          = Configure syslog history table
? history WORD     = Logging severity level

line aux <0-0>:word
line console <0-0>:word
line vty <0-15>:word
line vty <0-15>:word <1-15>:word
logging A.B.C.D:ip
logging facility WORD:word
logging history WORD:word

? no = Negate a command or set its defaults

no access-list <1-99>
no access-list <100-199>
no boot system LINE:line
no cdp advertise-v2
no cdp holdtime <10-255>:word
no cdp run
no cdp timer <5-254>:word
no dialer-list <1-9>:word
no dialer-list <1-9>:word protocol WORD:word
no dialer-list <1-9>:word protocol WORD:word deny
no dialer-list <1-9>:word protocol WORD:word list <1-199>:word
no dialer-list <1-9>:word protocol WORD:word permit
no enable password
no enable password LINE:line
no enable secret
no enable secret LINE:line
no hostname
no ip access-list extended WORD:word
no ip default-gateway
no ip dhcp pool WORD:word
no ip domain-name
no ip host WORD:word
no ip http server
no ip nat inside source list <1-199>:word interface WORD:word
no ip nat inside source list <1-199>:word pool WORD:word
no ip nat inside source static A.B.C.D:ip A.B.C.D:ip
no ip nat pool WORD:word
no ip name-server
no ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
no ipx routing
no ip subnet-zero
no isdn switch-type basic-1tr6
no isdn switch-type basic-5ess
no isdn switch-type basic-dms100
no isdn switch-type basic-net3
no isdn switch-type basic-ni
no isdn switch-type basic-ts013
no isdn switch-type ntt
no isdn switch-type primary-4ess
no isdn switch-type primary-5ess
no isdn switch-type primary-dms100
no isdn switch-type primary-net5
no isdn switch-type primary-ni
no isdn switch-type vn3
no scheduler allocate
no service password-encryption
no username WORD:word

? ntp                          = Configure NTP
? authenticate                 = Authenticate time sources
? authentication-key           = Authentication key for trusted time sources
? authentication-key <1-4294967295> = Key number
? md5                          = MD5 authentication
? md5 WORD                     = Authentication key
? clock-period                 = Length of hardware clock tick
? clock-period <0-4294967295>  = Unscaled clock period
? master                       = Act as NTP master clock
? master <1-15>                = Stratum number
? ntp server                   = Configure NTP server
? ntp server A.B.C.D           = IP address of peer
? trusted-key                  = Key numbers for trusted time sources
? trusted-key <1-4294967295>   = Key number

ntp authenticate
ntp authentication-key <1-4294967295>:word md5 WORD:word
ntp clock-period <0-4294967295>:word
ntp master
ntp master <1-15>:word
ntp server A.B.C.D:ip
ntp trusted-key <1-4294967295>:word

? route-map                  = Create route-map or access route-map
? route-map WORD             = Route map tag
? route-map WORD deny        = Route map denies set operations
? route-map WORD permit      = Route map permits set operations
? route-map WORD deny <0-65535>   = Sequence to insert to/delete from existing route-map entry
? route-map WORD permit <0-65535> = Sequence to insert to/delete from existing route-map entry
? router                     = Enable a routing process
? router bgp                 = Border Gateway Protocol (BGP)
? router bgp <1-65535>       = Autonomous system number
? router eigrp               = Enhanced Interior Gateway Routing Protocol (EIGRP)
? router eigrp <1-65535>     = Autonomous system number
? router igrp                = Interior Gateway Routing Protocol (IGRP)
? router igrp <1-65535>      = Autonomous system number
? router isis                = ISO IS-IS
? router isis <1-32767>      = ISO routing area tag
? router ospf                = Open Shortest Path First (OSPF)
? router ospf <1-65535>      = Process ID
? router rip                 = Routing Information Protocol (RIP)

route-map WORD:word
route-map WORD:word deny
route-map WORD:word deny <0-65535>:word
route-map WORD:word permit
route-map WORD:word permit <0-65535>:word
router bgp
router bgp <1-65535>:word
router eigrp
router eigrp <1-65535>:word
router igrp
router igrp <1-65535>:word
router isis
router isis <1-32767>:word
router ospf
router ospf <1-65535>:word
router rip

? scheduler          = Scheduler parameters
? scheduler allocate = Guarantee CPU time for processes

scheduler allocate

? service             = Modify use of network based services
? password-encryption = Encrypt system passwords
? timestamps          = Timestamp debug/log messages
? debug               = Timestamp debug messages
? log                 = Timestamp log messages
? uptime              = Timestamp with system uptime
? username            = Establish User Name Authentication
? username WORD       = User name
? username WORD password      = Specify the password for the user
? username WORD password LINE = The UNENCRYPTED (cleartext) user password
? version             = Version
? version WORD        = Version number

service password-encryption
service timestamps
service timestamps debug
service timestamps debug uptime
service timestamps log
service timestamps log uptime
username WORD:word password LINE:line
username WORD:word
version WORD:word
