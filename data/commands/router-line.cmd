# Router line configuration modes. Format: see router-exec.cmd and README.md.
# Lines not valid here are tried again in global configuration mode.

# line console
[router consmode]
? exit = Exit from line configuration mode

exit

# line vty
[router vtymode]
? exit = Exit from line configuration mode

exit

# line aux
[router auxmode]
? exit = Exit from line configuration mode

exit
