/*
 * Turns a device record into finished display text by joining literal lines with the few values
 * the record holds. The three NTP builders first reduce the NTP record to one state and choose
 * their text by it, and two of them take the simulated time from Return_Clock_Time. The list
 * displays clamp a stored count to the array before they walk it from slot 1. Nothing is kept
 * between calls, so the builders can run in any order; the one outside object that moves on is the
 * random source handed to Return_Random_Number.
 */
#include "simulator/show/show_displays.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"

namespace {

// A std::string and not a char array, because kCrLf + "text" compiles only when one side is a
// std::string. Many expressions below start with it for that reason.
const std::string kCrLf = "\r\n";

// Pads values below ten and leaves longer ones whole: 5 gives "05", 42 gives "42". The value must
// not be negative, since -5 would become "0-5"; both callers clamp at 0 before they split the
// seconds.
std::string two_digits(long long value) {
    const std::string digits = std::to_string(value);
    return value < 10 ? "0" + digits : digits;
}

// Lines each followed by CR LF.
std::string lines_of(std::initializer_list<std::string> lines) {
    // An empty string in the list still yields its CR LF, which is how the builders write a blank
    // line. A string that already ends in CR LF gets a second one.
    std::string out;
    for (const std::string& line : lines) out += line + kCrLf;
    return out;
}

// A value in a column: the value followed by blanks, cut to the width.
std::string column(const std::string& value, std::size_t width) {
    // The blanks are added before the cut, so the text is at least width long and the result is
    // exactly width. "R1" at width 25 becomes R1 and 23 blanks; a name of 25 characters or more
    // fills the column and touches the next one.
    return (value + std::string(width, ' ')).substr(0, width);
}

// The four cases the NTP displays tell apart. None means no NTP text at all: those builders then
// return a single CR LF.
enum class Ntp_State { None, Master, Synchronised, Unsynchronised };

// The order of the tests is the rule. A device flagged as master counts as master even when a
// server is also set, and Time_Text is looked at only once a server is known.
Ntp_State ntp_state(const Ntp_Record& ntp) {
    if (is_true(ntp.Master)) return Ntp_State::Master;
    if (ntp.Server.empty()) return Ntp_State::None;
    return ntp.Time_Text.empty() ? Ntp_State::Unsynchronised : Ntp_State::Synchronised;
}

// The time text for a clock that was never set: an NTP timestamp of zero stands for the start of
// 1900. The unsynchronised displays use it where the others show the simulated clock.
const std::string kNullTime = "00000000.00000000 (00:00:00.000 UTC Mon Jan 1 1900)";

}  // namespace

namespace Various_Functions {

// Splits the seconds by remainders. 93784 gives 1 day, then 7384 left over for 2 hours, 184 for 3
// minutes and 4 seconds; style 1 shows "1 day, 2 hours, 3 minutes" and style 2 shows "1d2h".
std::string Return_Uptime_Text(int32_t seconds, int16_t style) {
    // Clamped before the divisions, because the remainder of a negative number is negative in C++
    // and would reach two_digits. A caller that subtracts a later stamp from an earlier one gets
    // zero time.
    const int32_t s = std::max<int32_t>(seconds, 0);
    const int32_t days = s / 86400;
    const int32_t hours = (s % 86400) / 3600;
    const int32_t minutes = (s % 3600) / 60;
    const int32_t rest = s % 60;
    if (style == 1) {
        // Only a count of exactly 1 is singular, so zero reads "0 days". Style 1 writes all three
        // parts even when they are zero and leaves the seconds out.
        const auto part = [](int32_t count, const char* unit) {
            return count == 1 ? std::string("1 ") + unit : std::to_string(count) + " " + unit + "s";
        };
        return part(days, "day") + ", " + part(hours, "hour") + ", " + part(minutes, "minute");
    }
    if (style == 2) {
        // From one day on, minutes and seconds are dropped and the hours are not padded. Below a
        // day the text has a fixed width of eight characters.
        if (days > 0) return std::to_string(days) + "d" + std::to_string(hours) + "h";
        return two_digits(hours) + ":" + two_digits(minutes) + ":" + two_digits(rest);
    }
    return {};
}

}  // namespace Various_Functions

namespace global {

// Collects the interface counts into one block first, then places that block as a single entry in
// the fixed list of lines. The tick count is used as seconds of uptime.
std::string Build_Show_Version(const Device_Record& device, int16_t tick_count) {
    strovan_log::Procedure procedure("build show version");
    std::string interfaces;
    if (device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550") {
        // The ports the switch was given, by kind.
        int fast = 0, gigabit = 0;
        // Interface slots are numbered from 1. The lower of the stored count and the last slot
        // bounds the loop, so a count larger than the array cannot index past it; a count of 0
        // leaves both totals at 0.
        const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
        for (int i = 1; i <= last; ++i) {
            const std::string& name = device.Interfaces[i].Interface_Name;
            // rfind with position 0 can match only at the start of the name, so this is a prefix
            // test. A name with neither prefix is left out of both totals.
            if (name.rfind("FastEthernet", 0) == 0) ++fast;
            if (name.rfind("GigabitEthernet", 0) == 0) ++gigabit;
        }
        if (fast > 0) interfaces += std::to_string(fast) + " FastEthernet/IEEE 802.3 interface(s)" + kCrLf;
        if (gigabit > 0) interfaces += std::to_string(gigabit) + " Gigabit/IEEE 802.3 interface(s)" + kCrLf;
    } else {
        // Routers are counted by Media, not by name. A port whose Media is none of the three
        // tested texts adds to no total, and a kind with total 0 gets no line.
        int ethernet = 0, fast = 0, serial = 0, isdn = 0;
        const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
        for (int i = 1; i <= last; ++i) {
            const Interface_Record& port = device.Interfaces[i];
            if (port.Media == "SERIAL") {
                ++serial;
            } else if (port.Media == "ETHERNET") {
                // The conditional selects the counter itself, not its value, and the increment
                // then acts on it. Both kinds share the ETHERNET medium, so the name decides:
                // "FastEthernet0/0" raises fast, "Ethernet0" raises ethernet.
                ++(port.Interface_Name.find("Fast") != std::string::npos ? fast : ethernet);
            } else if (port.Media == "BRI") {
                ++isdn;
            }
        }
        if (ethernet > 0) interfaces += std::to_string(ethernet) + " Ethernet/IEEE 802.3 interface(s)" + kCrLf;
        if (fast > 0) interfaces += std::to_string(fast) + " Fast Ethernet/IEEE 802.3 interface(s)" + kCrLf;
        if (serial > 0) interfaces += std::to_string(serial) + " Serial network interface(s)" + kCrLf;
        // Has no CR LF of its own because lines_of ends the whole block with one. When an earlier
        // kind is the last line of the block, its own line end and that one together leave a blank
        // line.
        if (isdn > 0) interfaces += std::to_string(isdn) + " ISDN Basic Rate interface(s)";
    }

    const std::string& series = device.Series;
    std::string out = kCrLf + kCrLf;
    // The series is repeated in the software, image and processor lines straight from the record,
    // so these agree with one another for any device.
    out += lines_of({"Tesselt Operating Simulation Software",
                     "TOSS (tm) C" + series + " Software (C" + series + "-Enterprise), Version 12.1, RELEASE SOFTWARE",
                     "", "TOSS ROM: System Bootstrap, Version 12.2, RELEASE SOFTWARE",
                     device.Hostname + " Uptime Is " + Various_Functions::Return_Uptime_Text(tick_count, 1),
                     "System restarted by power-on",
                     "System image file is \"\"flash:c" + series + "-enterprise.12.1.toss\"\", booted via flash",
                     "Tesselt " + series + " (TOSS) processor (revision 5.0)", interfaces,
                     "32K bytes of simulated non-volatile configuration memory.",
                     "8192K bytes of simulated System flash (Read/Write)"});
    // The primary rate lines depend on the controller flag alone and are not part of the interface
    // totals above.
    if (is_true(device.Controller_T1)) {
        out += kCrLf + "Primary Rate ISDN software, Version 1.1." + kCrLf + "1 Channelized T1/PRI port(s)" + kCrLf;
    }
    // The numeric test comes first, so text that fails it is never compared with 2900 and takes
    // the configuration register line.
    const bool series_2900 = text::is_numeric(series) && text::val(series) == 2900;
    if (!series_2900) {
        out += kCrLf + kCrLf + "Configuration register is " + device.Config_Register + kCrLf;
    } else if (!device.Reload_Reason.empty()) {
        // For series 2900 the reload reason takes the place of the configuration register. With no
        // reason stored the text simply ends after the lines before it.
        out += kCrLf + kCrLf + device.Reload_Reason + kCrLf;
    }
    return out;
}

}  // namespace global

namespace main_bas {

// Writes the global routing lines and then one group of lines for each interface slot in number
// order. The IP routing line is fixed text; the IPX and CLNS lines depend on flags in the record.
std::string Build_Show_Protocols(const Device_Record& device) {
    strovan_log::Procedure procedure("build show protocols");
    std::string out = kCrLf + lines_of({"Global values:", "  Internet Protocol routing is enabled"});
    if (is_true(device.Ipx_Routing)) out += "  IPX routing is enabled" + kCrLf;
    if (is_true(device.Routing.Isis_Enabled)) {
        // Slot 1 is the first network title, as in the other arrays of the record; further ones
        // are not shown.
        out += " CLNS Routing is enabled (address " + device.Routing.Isis_Nets[1] + ")" + kCrLf;
    }
    const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
    for (int i = 1; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Media == "ETHERNET" || port.Media == "SERIAL" || port.Media == "BRI") out += port.Interface_Name;
        // A shut port reads as down on both counts whatever Status and Line_Protocol still hold,
        // so the flag has to be tested before those texts are used.
        if (is_true(port.Shutdown)) {
            out += " is administratively down, line protocol is down" + kCrLf;
        } else {
            out += " is " + port.Status + ", line protocol is " + port.Line_Protocol + kCrLf;
        }
        // An empty address means none is configured. The prefix length is printed only together
        // with an address.
        if (!port.Ip_Address.empty()) {
            out += "  Internet address is " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + kCrLf;
        }
        if (is_true(port.Ip_Router_Isis)) out += "  CLNS enabled" + kCrLf;
    }
    return out;
}

std::string Build_Show_History(const Device_Record& device) {
    const History_Record& history = device.History;
    constexpr int slots = History_Record::kHistorySlots;
    // Oldest first. A full list starts again at slot 1, so after the wrap the
    // oldest lines are those after the newest slot.
    std::vector<const std::string*> typed;
    // The clamp keeps every index below between 1 and slots, even if the stored count is negative
    // or too large.
    const int count = std::clamp<int>(history.Exec_History_Count, 0, slots);
    if (is_true(history.Exec_History_Wrapped)) {
        // Pointers are enough here, because the record is not changed while they are in use. With
        // 5 slots, a count of 2 and a wrapped list, this adds 3, 4 and 5 and the next loop adds 1
        // and 2. A wrapped list whose count equals slots adds nothing here, as slot 1 is then the
        // oldest.
        for (int k = count + 1; k <= slots; ++k) typed.push_back(&history.Exec_History[k]);
    }
    for (int k = 1; k <= count; ++k) typed.push_back(&history.Exec_History[k]);

    const int stored = static_cast<int>(typed.size());
    // A negative size is read as 0, which makes first equal to stored below, so no lines are
    // listed.
    const int size = std::max<int>(history.History_Size, 0);
    std::string out;
    int first = 0;
    // Once enough lines are stored to fill the size, the surplus is skipped from the old end: 12
    // stored and a size of 10 give first = 2. The extra CR LF also appears only then. With fewer
    // lines first stays 0 and all of them are shown.
    if (stored >= size) {
        out += kCrLf;
        first = stored - size;
    }
    // The line end goes before each line and not after it, so the text stops right behind the last
    // command.
    for (int k = first; k < stored; ++k) out += kCrLf + "  " + *typed[static_cast<std::size_t>(k)];
    return out;
}

}  // namespace main_bas

namespace parsecmd {

// Works out the time afresh on each call from the stored base and the ticks since its stamp, so
// the result depends only on the arguments.
std::string Return_Clock_Time(const Clock_Record& clock, int16_t tick_count) {
    const long long elapsed = platform::elapsed_ticks(clock.Set_Stamp, tick_count);
    // The LL factors make the sum 64 bits wide. A base of 23:59:50 is 86390; 15 seconds later the
    // total is 86405, which splits into 1 day and 5 seconds and shows as 00:00:05.
    const long long total = clock.Hour * 3600LL + clock.Minute * 60LL + clock.Second + elapsed;
    // A negative total would give negative parts, so it is shown as 00:00:00 on the stored day.
    const long long days_on = total >= 0 ? total / 86400 : 0;
    const long long of_day = total >= 0 ? total % 86400 : 0;
    std::string day = clock.Day;
    if (days_on > 0) {
        // Day is text in the record. It is replaced only if it parses as a number; otherwise, and
        // whenever no midnight has passed, the stored text is shown as it is.
        if (const std::optional<int32_t> number = text::to_i32(text::trim_blanks(clock.Day))) {
            day = std::to_string(*number + days_on);
        }
    }
    return "*" + two_digits(of_day / 3600) + ":" + two_digits(of_day % 3600 / 60) + ":" + two_digits(of_day % 60) +
           " UTC " + clock.Month + " " + day + " " + clock.Year;
}

// The sizes are literals that belong together: 5880980 used and 2507628 available add up to
// 8388608, which is the 8192K of the last line. Change one and the others must follow.
std::string Build_Show_Flash(const Device_Record& device) {
    return kCrLf + lines_of({"System flash directory:", "File  Length   Name/status",
                             "  1   5880916  c" + device.Series + "-js-mz.121-9.T.bin",
                             "[5880980 bytes used, 2507628 available, 8388608 total]",
                             "8192K bytes of processor board System flash (Read/Write)"});
}

std::string Build_Show_NTP_Status(const Device_Record& device, int16_t tick_count) {
    // Taken once before the switch and shown in two of the cases. The hexadecimal stamps beside it
    // are fixed text and do not follow the clock in the brackets.
    const std::string clock = Return_Clock_Time(device.Clock, tick_count);
    // The same line for all three active states, kept in one place so that they cannot drift
    // apart.
    const std::string freq = "nominal freq is 250.0000 Hz, actual freq is 250.0000 Hz, precision is 2**16";
    switch (ntp_state(device.Ntp)) {
        case Ntp_State::Master:
            return kCrLf + lines_of({"Clock is synchronized, stratum 1, reference is .LOCL.", freq,
                                     "reference time is BF6BF684.B859A771 (" + clock + ")",
                                     "clock offset is 0.0000 msec, root delay is 0.00 msec",
                                     "root dispersion is 0.02 msec, peer dispersion is 0.02 msec"});
        case Ntp_State::Synchronised:
            return kCrLf + lines_of({"Clock is synchronized, stratum 2, reference is " + device.Ntp.Server, freq,
                                     "reference time is BF6BF651.8FE73277 (" + clock + ")",
                                     "clock offset is -0.0794 msec, root delay is 1.85 msec",
                                     "root dispersion is 0.15 msec, peer dispersion is 0.03 msec"});
        case Ntp_State::Unsynchronised:
            return kCrLf + lines_of({"Clock is unsynchronized, stratum 16, no reference clock", freq,
                                     "reference time is " + kNullTime,
                                     "clock offset is 0.0000 msec, root delay is 0.00 msec",
                                     "root dispersion is 0.00 msec, peer dispersion is 0.00 msec"});
        // Listed so that the switch covers the whole enum; it falls to the single CR LF below.
        case Ntp_State::None:
            break;
    }
    return kCrLf;
}

}  // namespace parsecmd

namespace cmds_show {

// The arguments come upper bound first. Swapping them still compiles, since both are 16-bit
// numbers, but it changes the range.
std::string Return_Random_Number(platform::RandomSource& random, int16_t upper, int16_t lower) {
    // Calculated in int, because the span of two 16-bit bounds may not fit 16 bits: 32767 down to
    // -32768 gives 65536. Such a span ends in the fixed answer on the next line, without a draw.
    const int span = int{upper} - int{lower} + 1;
    if (span < INT16_MIN || span > INT16_MAX) return "154";
    // The whole numbers below span * r + lower for 0 <= r < 1: lower up to
    // upper for an ordinary span, the numbers just below lower for a
    // negative one.
    if (span >= 1) return std::to_string(random.next_int(lower, upper));
    // Reached when upper is exactly one below lower, such as 4 and 5. The answer is then lower
    // itself, "5", and the random source does not move on.
    if (span == 0) return std::to_string(lower);
    return std::to_string(random.next_int(lower + span + 1, lower));
}

std::string Build_Show_NTP_Associations(const Device_Record& device) {
    const std::string legend = " * master (synced), # master (unsynced), + selected, - candidate, ~ configured";
    const std::string heading = "      address         ref clock     st  when  poll reach  delay  offset    disp";
    // Everything after the address in the synchronised row. These are display values, the same for
    // any server and at any time.
    const std::string peer_tail = "          .LOCL.            1    58    64  377     1.8   -0.37     0.3";
    switch (ntp_state(device.Ntp)) {
        case Ntp_State::Master:
            // The row starts with two marks that the legend explains: * for the synced master and
            // ~ for a configured peer.
            return kCrLf +
                   lines_of({" " + heading,
                             "*~127.127.7.1      .LOCL.            0    55    64  377     0.0    0.00     0.0", legend});
        case Ntp_State::Synchronised:
            return kCrLf + lines_of({heading, "*~" + device.Ntp.Server + peer_tail, legend});
        case Ntp_State::Unsynchronised:
            // Configured, never heard: no mark of a synced master, and the
            // values "show ntp associations detail" and the status give.
            return kCrLf +
                   lines_of({heading,
                             " ~" + device.Ntp.Server + "          0.0.0.0          16     -    64    0     0.0    0.00  16000.",
                             legend});
        case Ntp_State::None:
            break;
    }
    return kCrLf;
}

std::string Build_Show_NTP_Associations_Detail(const Device_Record& device, int16_t tick_count) {
    // Eight filter samples of zero. Both labels put in front of it, "filtdelay = " and "filtoffset
    // =", are 12 characters long, so the columns line up, also with the filterror rows that are
    // written out in full.
    const std::string zeros = "    0.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00";
    // Each call gives the same text, because the clock record and the tick count do not change
    // during the build. As a lambda it runs only in the cases that show the time.
    const auto clock = [&] { return parsecmd::Return_Clock_Time(device.Clock, tick_count); };
    switch (ntp_state(device.Ntp)) {
        case Ntp_State::Master:
            return kCrLf +
                   lines_of({"127.127.7.1 configured, our_master, sane, valid, stratum 0",
                             "ref ID .LOCL., time BF6C049F.55075C87 (" + clock() + ")",
                             "our mode active, peer mode passive, our poll intvl 64, peer poll intvl 64",
                             "root delay 0.00 msec, root disp 0.00, reach 377, sync dist 0.015",
                             "delay 0.00 msec, offset 0.0000 msec, dispersion 0.02", "precision 2**16, version 3",
                             "org time BF6C049F.55075C87 (" + clock() + ")",
                             "rcv time BF6C049F.55075C87 (" + clock() + ")",
                             "xmt time BF6C049F.5505F974 (" + clock() + ")", "filtdelay = " + zeros,
                             "filtoffset =" + zeros,
                             "filterror =     0.02    0.03    0.05    0.06    0.08    0.09    0.11    0.12",
                             "Reference clock status:  Running normally", "Timecode:"});
        // These fixed values describe a peer heard once: reach is 1, and the first of the eight
        // filter samples is filled while the rest carry an error of 16000.
        case Ntp_State::Synchronised:
            return kCrLf +
                   lines_of({device.Ntp.Server + " configured, our_master, sane, valid, stratum 1",
                             "ref ID .LOCL., time BF6C06E0.55040FD5 (" + clock() + ")",
                             "our mode client, peer mode server, our poll intvl 64, peer poll intvl 64",
                             "root delay 0.00 msec, root disp 0.03, reach 1, sync dist 15875.977",
                             "delay 1.88 msec, offset -0.3598 msec, dispersion 15875.02", "precision 2**16, version 3",
                             "org time BF6C06E1.0EE56FA3 (" + clock() + ")",
                             "rcv time BF6C06E1.0F3ABCA5 (" + clock() + ")",
                             "xmt time BF6C06E1.0EBC84F9 (" + clock() + ")",
                             "filtdelay =     1.88    0.00    0.00    0.00    0.00    0.00    0.00    0.00",
                             "filtoffset =   -0.36    0.00    0.00    0.00    0.00    0.00    0.00    0.00",
                             "filterror =     0.02 16000.0 16000.0 16000.0 16000.0 16000.0 16000.0 16000.0"});
        // Shows no simulated time at all: reference, origin and receive times are the null time
        // and the transmit time is a literal, so this text stays the same however long the
        // simulator runs.
        case Ntp_State::Unsynchronised:
            return kCrLf +
                   lines_of({device.Ntp.Server + " configured, insane, invalid, unsynced, stratum 16",
                             "ref ID 0.0.0.0, time " + kNullTime,
                             "our mode client, peer mode unspec, our poll intvl 64, peer poll intvl 64",
                             "root delay 0.00 msec, root disp 0.00, reach 0, sync dist 0.000",
                             "delay 0.00 msec, offset 0.0000 msec, dispersion 16000.00", "precision 2**5, version 3",
                             "org time " + kNullTime, "rcv time " + kNullTime,
                             "xmt time AF3BD13C.DA4D0FEE (00:03:08.852 UTC Mon Mar 1 1993)", "filtdelay = " + zeros,
                             "filtoffset =" + zeros,
                             "filterror =  16000.0 16000.0 16000.0 16000.0 16000.0 16000.0 16000.0 16000.0"});
        case Ntp_State::None:
            break;
    }
    return kCrLf;
}

namespace {

// The one layout for a host row, shared by the full list and the lookup by name, so that both
// print a host alike.
std::string host_line(const Ip_Host_Record& host) {
    return column(host.Host_Name, 25) + "(perm, OK)  0   IP    " + host.Address + kCrLf;
}

// Turns a stored count into a loop bound for an array numbered from 1. A negative count gives 0,
// so the loop does not run, and a count beyond the array gives its last slot. last must be 0 or
// more, as std::clamp needs ordered bounds.
int used_slots(int16_t count, int last) { return std::clamp<int>(count, 0, last); }

}  // namespace

// With no hosts stored the result is the leading CR LF alone, so it is never empty, unlike the
// lookup by name.
std::string Build_Show_Hosts(const Device_Record& device) {
    std::string out = kCrLf;
    const int count = used_slots(device.Ip_Host_Count, device.Ip_Hosts.last());
    for (int k = 1; k <= count; ++k) out += host_line(device.Ip_Hosts[k]);
    return out;
}

std::string Build_Show_Hosts_Name(const Device_Record& device, const std::string& name) {
    const int count = used_slots(device.Ip_Host_Count, device.Ip_Hosts.last());
    for (int k = 1; k <= count; ++k) {
        // Only the stored name is put into lower case, so the caller has to pass a lower-case word
        // or nothing matches. With duplicate names the lowest slot wins.
        if (text::lcase(device.Ip_Hosts[k].Host_Name) == name) return kCrLf + host_line(device.Ip_Hosts[k]);
    }
    return {};
}

// Fixed text apart from the history size, which is the same field that limits Build_Show_History.
// Idle times and the time since activation are literals and do not run.
std::string Build_Show_Terminal(const Device_Record& device) {
    return kCrLf + lines_of({"Line 0, Location: \"\", Type: \"\" ",
                             "Length: 24lines, Width: 80 columns",
                             "Status: PSI Enabled, Ready, Active, Automore On",
                             "Capabilities: none",
                             "Modem state: Ready",
                             "Group codes:    0",
                             "Special Chars:  Escape  Hold  Stop  Start  Disconnect  Activation",
                             "                 ^^x    none   -     -       none",
                             "Timeouts:       Idle EXEC    Idle Session   Modem Answer  Session   Dispatch",
                             "                00:10:00        never                        none     not set",
                             "                             Idle Session Disconnect Warning",
                             "                               never",
                             "                              Login-sequence User Response",
                             "                               00:00:30",
                             "                              Autoselect Intial Wait",
                             "                                not set",
                             "Modem type is unknown",
                             "Session limit is not set",
                             "Time since activation: 00:01:32",
                             "Editing is enabled",
                             "History size is enabled, history size is " + std::to_string(device.History.History_Size),
                             "DNS resolution in show commands is enabled",
                             "Full user help is disabled",
                             "Allowed input transports are none",
                             "Allowed output transports are lat pad v120 mop telnet rlogin nasi",
                             "Preferred transport is lat",
                             "No output characters are padded",
                             "No special data dispatching characters"});
}

std::string Build_Show_Sessions(const Device_Record& device) {
    // The heading is written before the count is looked at, so a device without sessions still
    // shows it.
    std::string out = kCrLf + "Conn Host                Address             Byte  Idle Conn Name" + kCrLf;
    const int count = used_slots(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = 1; k <= count; ++k) {
        const Telnet_Session_Entry& session = device.Open_Telnet_Sessions[k];
        const std::string& address = session.Address;
        // The entry's address fills three columns: host, address and connection name. The number
        // at the front is the one stored with the session, not its place in the list.
        out += "*  " + std::to_string(session.Session_Number) + " " + address + std::string(13, ' ') + address +
               "                0     9 " + address + kCrLf;
    }
    return out;
}

std::string Build_Show_Users(const Device_Record& device) {
    // Every session another device opened here, at the console as in a
    // session.
    if (device.Incoming_Telnet_Count < 1) return {};
    std::string out = kCrLf;
    const int count = used_slots(device.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    // The first number in the row is the place in the list, while the vty number is the one stored
    // with the session, so the two can differ. With no incoming session the method has already
    // returned an empty text, without even the leading CR LF.
    for (int k = 1; k <= count; ++k) {
        const Telnet_Session_Entry& session = device.Incoming_Telnet_Sessions[k];
        out += "*  " + std::to_string(k) + " vty " + std::to_string(session.Session_Number) +
               "                idle                 " + session.Source_Address + kCrLf;
    }
    return out;
}

}  // namespace cmds_show
