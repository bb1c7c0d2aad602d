#pragma once
// The interface name routines live with the device records, where the show
// displays reach them too.
#include "simulator/devices/interface_names.h"
