#pragma once
// The router displays the show dispatcher picks: version, protocols,
// history, flash, NTP, hosts, terminal, sessions and users, with the
// simulated clock and the random display values they and later displays
// share. Each builder reads a device record and returns its whole text with
// CR LF line ends (most begin with one CR LF); none prints or changes the
// record.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace platform {
class RandomSource;
}

namespace Various_Functions {

// Seconds as uptime text. Style 1: "2 days, 1 hour, 30 minutes"; style 2:
// "01:02:05" below a day, "1d2h" from a day on; any other style gives "".
// A negative count reads as 0.
std::string Return_Uptime_Text(int32_t seconds, int16_t style);

}  // namespace Various_Functions

namespace global {

// "show version" of a router (and of the 2950/3550 switches). The uptime is
// the simulator's seconds counter, the same for every device.
std::string Build_Show_Version(const Device_Record& device, int16_t tick_count);

}  // namespace global

namespace main_bas {

std::string Build_Show_Protocols(const Device_Record& device);
// The newest History_Size exec lines in the order typed.
std::string Build_Show_History(const Device_Record& device);

}  // namespace main_bas

namespace parsecmd {

// The clock text "*hh:mm:ss UTC Month day year": the base of the clock record
// plus the seconds counted since its stamp (wrap-aware), with ordinary
// carries. The base itself is never changed here.
std::string Return_Clock_Time(const Clock_Record& clock, int16_t tick_count);

std::string Build_Show_Flash(const Device_Record& device);
std::string Build_Show_NTP_Status(const Device_Record& device, int16_t tick_count);

}  // namespace parsecmd

namespace cmds_show {

// A whole number from lower to upper, both included, as decimal text; a span
// that does not fit 16 bits gives "154".
std::string Return_Random_Number(platform::RandomSource& random, int16_t upper, int16_t lower);

std::string Build_Show_NTP_Associations(const Device_Record& device);
std::string Build_Show_NTP_Associations_Detail(const Device_Record& device, int16_t tick_count);

std::string Build_Show_Hosts(const Device_Record& device);
// The line of the first host whose name in lower case is name; "" when none.
std::string Build_Show_Hosts_Name(const Device_Record& device, const std::string& name);
std::string Build_Show_Terminal(const Device_Record& device);
std::string Build_Show_Sessions(const Device_Record& device);
std::string Build_Show_Users(const Device_Record& device);

}  // namespace cmds_show
