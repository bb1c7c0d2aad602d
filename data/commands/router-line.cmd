# Router line configuration modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.

# line console
[router consmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

# line vty
[router vtymode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none

# line aux
[router auxmode]
? exit          = Exit from line configuration mode
? login         = Enable password checking
? no            = Negate a command or set its defaults
? password      = Set a password
? password LINE = The UNENCRYPTED (cleartext) line password
? transport     = Define transport protocols for line
? input         = Define which protocols to use when connecting to the terminal server
? none          = No protocols

exit
login
no login
no password
password LINE:line
transport input none
