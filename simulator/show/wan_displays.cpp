/*
 * Builds the text of the WAN displays: serial, BRI and Ethernet controllers, Frame Relay (traffic,
 * route, LMI, map, PVC) and ISDN status. Much of it is fixed text, into which names, types and
 * states from the Device_Record are set. The builders take the device as const and return their
 * text; Show_ISDN alone stores its result, in the current device's Output_Text. The PVC display
 * has the longest path: it takes the DLCIs the cloud reports on a port, and carrier_blocks
 * searches the interfaces for the one that uses each. Interface, map and DLCI arrays are all
 * walked from index 1.
 */
#include "simulator/show/wan_displays.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/text.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/show/show_displays.h"

namespace {

// A std::string and not a view, so that literals can be joined to it with +. The string_view dumps
// below have to be wrapped in std::string before they can join such a chain.
const std::string kCrLf = "\r\n";

// The receive and transmit rings of a serial controller.
constexpr std::string_view kSerialRings =
    "00 bd_ptr=0x5800 pak=0x1B5E24 ds=0x4079108 status=80 pak_size=13\r\n"
    "01 bd_ptr=0x5814 pak=0x1B4A94 ds=0x4078A4C status=80 pak_size=13\r\n"
    "02 bd_ptr=0x5828 pak=0x1B5230 ds=0x4078EA8 status=80 pak_size=69\r\n"
    "03 bd_ptr=0x583C pak=0x1B4D64 ds=0x4078C70 status=80 pak_size=13\r\n"
    "04 bd_ptr=0x5850 pak=0x1B55CC ds=0x407A2C0 status=80 pak_size=13\r\n"
    "05 bd_ptr=0x5864 pak=0x1B4EB0 ds=0x4078F5C status=80 pak_size=13\r\n"
    "06 bd_ptr=0x5878 pak=0x1B5A60 ds=0x4079B48 status=80 pak_size=13\r\n"
    "07 bd_ptr=0x588C pak=0x1B3F9C ds=0x407784C status=80 pak_size=13\r\n"
    "08 bd_ptr=0x58A0 pak=0x1B4B38 ds=0x4078A0C status=80 pak_size=69\r\n"
    "09 bd_ptr=0x58B4 pak=0x1B5788 ds=0x4079D8C status=80 pak_size=13\r\n"
    "10 bd_ptr=0x58C8 pak=0x1B44C4 ds=0x4077F34 status=80 pak_size=13\r\n"
    "11 bd_ptr=0x58DC pak=0x1B5E88 ds=0x40793C8 status=80 pak_size=13\r\n"
    "12 bd_ptr=0x58F0 pak=0x1B4F54 ds=0x4079010 status=80 pak_size=13\r\n"
    "13 bd_ptr=0x5904 pak=0x1B4158 ds=0x40775A4 status=80 pak_size=69\r\n"
    "14 bd_ptr=0x5918 pak=0x1B5100 ds=0x4078CF4 status=80 pak_size=13\r\n"
    "15 bd_ptr=0x592C pak=0x1B4DE8 ds=0x4078D28 status=80 pak_size=13\r\n"
    "16 bd_ptr=0x5940 pak=0x1B5694 ds=0x4079EF8 status=80 pak_size=13\r\n"
    "cpb = 0x7, eda = 0x6014, cda = 0x6014\r\n"
    "TX ring with 1 entries at 0x4076000\r\n"
    "00 bd_ptr=0x6000 pak=0x000000 ds=0x4084574 status=80 pak_size=13\r\n"
    "01 bd_ptr=0x6014 pak=0x000000 ds=0x4084574 status=80 pak_size=13\r\n"
    "0 missed datagrams, 0 overruns\r\n"
    "0 bad datagram encapsulations, 0 memory errors\r\n"
    "0 transmitter underruns\r\n"
    "0 residual bit errors\r\n";

// The ISDN controller of a BRI interface.
constexpr std::string_view kBriDump =
    "General [GSMR]=0x2:0x00000000, Protocol-specific [PSMR]=0x0\r\n"
    "Events [SCCE]=0x0000, Mask [SCCM]=0x0000, Status [SCCS]=0x00\r\n"
    "Transmit on Demand [TODR]=0x0, Data Sync [DSR]=0x7E7E\r\n"
    "Interrupt registers:\r\n"
    "Config [CICR]=0x00367F80, Pending [CIPR]=0x0000C000\r\n"
    "Mask   [CIMR]=0x00200000, In-srv  [CISR]=0x00000000\r\n"
    "Command register [CR]=0x580\r\n"
    "Port A [PADIR]=0x1030, [PAPAR]=0xFFFF\r\n"
    "       [PAODR]=0x0010, [PADAT]=0xCBFF\r\n"
    "Port B [PBDIR]=0x09C0F, [PBPAR]=0x0800E\r\n"
    "       [PBODR]=0x00000, [PBDAT]=0x3FFFD\r\n"
    "Port C [PCDIR]=0x00C, [PCPAR]=0x200\r\n"
    "       [PCSO]=0xC20,  [PCDAT]=0xDF2, [PCINT]=0x00F\r\n"
    "Receive ring\r\n"
    "        rmd(FF002430): status 9000 length 60C address 3D3AD84\r\n"
    "        rmd(FF002438): status B000 length 60C address 3D3A6C4\r\n"
    "        rmd(FF002440): status 9000 length 60C address 3D3A004\r\n"
    "        rmd(FF002448): status 9000 length 60C address 3D39944\r\n"
    "        rmd(FF002450): status 9000 length 60C address 3D39284\r\n"
    "        rmd(FF002458): status 9000 length 60C address 3D38BC4\r\n"
    "        rmd(FF002460): status 9000 length 60C address 3D38504\r\n"
    "        rmd(FF002468): status 9000 length 60C address 3D37E44\r\n"
    "        rmd(FF002470): status 9000 length 60C address 3D37784\r\n"
    "        rmd(FF002478): status 9000 length 60C address 3D370C4\r\n"
    "        rmd(FF002480): status 9000 length 60C address 3D36A04\r\n"
    "        rmd(FF002488): status 9000 length 60C address 3D36344\r\n"
    "        rmd(FF002490): status 9000 length 60C address 3D35C84\r\n"
    "        rmd(FF002498): status 9000 length 60C address 3D355C4\r\n"
    "        rmd(FF0024A0): status 9000 length 60C address 3D34F04\r\n"
    "        rmd(FF0024A8): status B000 length 60C address 3D34844\r\n"
    "Transmit ring\r\n"
    "        tmd(FF0024B0): status 0 length 0 address 0\r\n"
    "        tmd(FF0024B8): status 0 length 0 address 0\r\n"
    "        tmd(FF0024C0): status 0 length 0 address 0\r\n"
    "        tmd(FF0024C8): status 0 length 0 address 0\r\n"
    "        tmd(FF0024D0): status 0 length 0 address 0\r\n"
    "        tmd(FF0024D8): status 0 length 0 address 0\r\n"
    "        tmd(FF0024E0): status 0 length 0 address 0\r\n"
    "        tmd(FF0024E8): status 0 length 0 address 0\r\n"
    "        tmd(FF0024F0): status 0 length 0 address 0\r\n"
    "        tmd(FF0024F8): status 0 length 0 address 0\r\n"
    "        tmd(FF002500): status 0 length 0 address 0\r\n"
    "        tmd(FF002508): status 0 length 0 address 0\r\n"
    "        tmd(FF002510): status 0 length 0 address 0\r\n"
    "        tmd(FF002518): status 0 length 0 address 0\r\n"
    "        tmd(FF002520): status 0 length 0 address 0\r\n"
    "        tmd(FF002528): status 2000 length 0 address 0\r\n"
    "SCC GENERAL PARAMETER RAM (at 0xFF003E00)\r\n"
    "Rx BD Base [RBASE]=0x2430, Fn Code [RFCR]=0x18\r\n"
    "Tx BD Base [TBASE]=0x24B0, Fn Code [TFCR]=0x18\r\n"
    "Max Rx Buff Len [MRBLR]=1548\r\n"
    "Rx State [RSTATE]=0x18008440, BD Ptr [RBPTR]=0x2430\r\n"
    "Tx State [TSTATE]=0x18000548, BD Ptr [TBPTR]=0x24B0\r\n"
    "SCC HDLC PARAMETER RAM (at 0xFF003E38)\r\n"
    "CRC Preset [C_PRES]=0xFFFF, Mask [C_MASK]=0xF0B8\r\n"
    "Errors: CRC [CRCEC]=0, Aborts [ABTSC]=0, Discards [DISFC]=0\r\n"
    "Nonmatch Addr Cntr [NMARC]=0\r\n"
    "Retry Count [RETRC]=0\r\n"
    "Max Frame Length [MFLR]=1608\r\n"
    "Rx Int Threshold [RFTHR]=0, Frame Cnt [RFCNT]=65454\r\n"
    "User-defined Address 0000/0000/0000/0000\r\n"
    "User-defined Address Mask 0x0000\r\n"
    "  0 missed datagrams, 0 overruns\r\n"
    "  0 bad datagram encapsulations, 0 memory errors\r\n"
    "  0 transmitter underruns  0 d channel collisions\r\n";

// The controller of an Ethernet interface.
constexpr std::string_view kEthernetDump =
    "Hardware is PQUICC MPC860T ADDR: 815A3338, FASTSEND: 80011698\r\n"
    "DIST ROUTE ENABLED: 0\r\n"
    "Route Cache Flag: 1\r\n"
    " ADDR_LOW =0x0001422C, ADDR_HIGH =0x0000756F, HASH_HIGH =0x00000100, HASH_LOW\r\n"
    "x00000000 R_CNTRL  =0x000005F4, R_HASH   =0x00000000, X_CNTRL  =0x00000000, IEVENT\r\n"
    "x00000000 IMASK    =0x0A000000, IVEC     =0x00000040, R_DES_ACTIVE  =0x0100000, X_DES_ACTIVE\r\n"
    "x00000000 ECNTRL   =0x00000006, MII_DATA =0x6002640D, MII_SPEED =0x00000034, R_BOUND\r\n"
    "x00000600 R_FSTART =0x00000500, X_WMRK   =0x00000000, X_FSTART =0x00000440, FUN_CODE\r\n"
    "x00000006\r\n"
    " R_HASH   =0x6F000000\r\n"
    " X_CNTRL  =0x00000000\r\n"
    " HW filtering information:\r\n"
    "  Promiscuous Mode Disabled\r\n"
    " Software MAC address filter(hash:length/addr/mask/hits):\r\n"
    " pquicc_fec_instance=0x815A5090\r\n"
    " rx ring entries=64, tx ring entries=32\r\n"
    " rxring=0x3D1EE00, rxr shadow=0x815A5218, rx_head=32, rx_tail=0\r\n"
    " txring=0x3D1F100, txr shadow=0x815A5344, tx_head=6, tx_tail=6, tx_count=0\r\n"
    "RX_RING_ENTRIES\r\n"
    "  rx[00]: status=0x00009000 length=0x060A data=0x03D2E3C4\r\n"
    "  rx[01]: status=0x00009000 length=0x060A data=0x03D2EA04\r\n"
    "  rx[02]: status=0x00009000 length=0x060A data=0x03D2F044\r\n"
    "  rx[03]: status=0x00009000 length=0x060A data=0x03D2F684\r\n"
    "  rx[04]: status=0x00009000 length=0x060A data=0x03D2FCC4\r\n"
    "  rx[05]: status=0x00009000 length=0x060A data=0x03D30304\r\n"
    "  rx[06]: status=0x00009000 length=0x060A data=0x03D30944\r\n"
    "  rx[07]: status=0x0000B000 length=0x060A data=0x03D30F84\r\n"
    "TX_RING_ENTRIES\r\n"
    "  tx[00]: status=0x00001C00 length=0x003C data=0x03D45116\r\n"
    "  tx[01]: status=0x00001C00 length=0x0040 data=0x03D457D6\r\n"
    "  tx[02]: status=0x00001C00 length=0x0156 data=0x03D45E96\r\n"
    "  tx[03]: status=0x00001C00 length=0x003C data=0x03D46556\r\n"
    "  tx[04]: status=0x00001C00 length=0x0040 data=0x03D46C16\r\n"
    "  tx[05]: status=0x00001C00 length=0x0156 data=0x03D472D6\r\n"
    "  tx[06]: status=0x00003C00 length=0x003C data=0x03D47996\r\n"
    " throttled=0, enabled=0, disabled=0\r\n"
    " rx_framing_err=0, rx_overflow_err=0, rx_buffer_err=0\r\n"
    " rx_bpe_err=0, rx_soft_overflow_err=0, rx_no_enp=0\r\n"
    " rx_discard=0, rx_miss_err=0\r\n"
    " tx_one_col_err=0, tx_more_col_err=0, tx_no_enp=0\r\n"
    " tx_deferred_err=0, tx_underrun_err=0, tx_late_collision_err=0\r\n"
    " tx_loss_carrier_err=0, tx_exc_collision_err=0, tx_buff_err=0, fatal_tx_err=0\r\n"
    " PHY registers:\r\n"
    " Register 00 1000\r\n"
    " Register 01 782D\r\n"
    " Register 02 2000\r\n"
    " Register 03 5C90\r\n"
    " Register 04 01E1\r\n"
    " Register 05 45E1\r\n"
    " Register 06 0001\r\n"
    " Register 16 0000\r\n"
    " Register 17 4000\r\n"
    " Register 18 3800\r\n"
    " Register 19 0000\r\n"
    " Register 20 2089\r\n";

// The counters of a circuit that is not active; active_counters takes their place on an active
// one. The text closes its last line but adds no blank line after it, so that is left to the
// caller.
constexpr std::string_view kZeroPvcLines =
    "  input pkts 0             output pkts 0            in bytes 0\r\n"
    "  out bytes 0              dropped pkts 0           in FECN pkts 0\r\n"
    "  in BECN pkts 0           out FECN pkts 0          out BECN pkts 0\r\n"
    "  in DE pkts 0             out DE pkts 0\r\n"
    "  out bcast pkts 0          out bcast bytes 0\r\n"
    "  pvc create time 00:25:37, last time pvc status changed 00:25:37\r\n";

// The last slot of the device's own ports. The clamp keeps a count that is negative or larger than
// the array from leading a loop outside Interfaces; with 0 the loops from 1 do not run at all.
int topology_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }
// The limit for walks that must also reach the slots after Interface_Count, where Show_ISDN_Status
// looks for dialer interfaces. The Frame Relay searches use it to find sub-interfaces.
int all_count(const Device_Record& device) { return Various_Functions::interface_slot_limit(device); }

// The comparison is on the exact text: an empty slot, "0" and "0," count as unused, while "00" or
// a zero with a blank would pass as a DLCI.
bool unused_cloud_slot(const std::string& slot) { return slot.empty() || slot == "0" || slot == "0,"; }

// DLCIs are kept from index 1, so this is the first one. The result refers into the port's record
// and lives no longer than that record.
const std::string& first_dlci(const Interface_Record& port) { return port.Dlcis[1]; }

// Ends with a blank line. It is written again before every circuit's block, not once for each
// interface.
std::string pvc_header(const Interface_Record& port) {
    return "PVC Statistics for interface " + port.Interface_Name + " (Frame Relay DTE)" + kCrLf + kCrLf;
}

// A counter: its digits and three blanks, cut to five characters.
std::string counter(platform::RandomSource& random, int16_t lower, int16_t upper) {
    // The bounds are handed on with the upper one first, the reverse of this function's own order.
    // The width is not constant: 122 becomes "122  " and 15000 stays whole, both five characters,
    // but 7 gives only "7   ", four characters.
    return text::left(cmds_show::Return_Random_Number(random, upper, lower) + "   ", 5);
}

// The counters of an active circuit, thirteen fresh draws: ten packet counts between the bounds 5
// and 122 and three byte counts between 150 and 15000. Each statement makes one draw, so the
// random source is used in the order the values are printed. Joining the statements into one
// expression would lose that, since C++ does not fix the order in which the operands of + are
// evaluated.
std::string active_counters(platform::RandomSource& random) {
    const auto packets = [&] { return counter(random, 5, 122); };
    const auto bytes = [&] { return counter(random, 150, 15000); };
    std::string out = "input pkts " + packets();
    out += "             output pkts " + packets();
    out += "            in bytes " + bytes() + kCrLf;
    out += "out bytes " + bytes();
    out += "              dropped pkts " + packets();
    out += "           in FECN pkts " + packets() + kCrLf;
    out += "in BECN pkts " + packets();
    out += "           out FECN pkts " + packets();
    out += "          out BECN pkts " + packets() + kCrLf;
    out += "in DE pkts " + packets();
    out += "             out DE pkts " + packets() + kCrLf;
    out += "out bcast pkts " + packets();
    out += "         out bcast bytes " + bytes() + kCrLf;
    return out;
}

// Whether the interface names the DLCI among its own (a multipoint
// sub-interface names several).
bool names_dlci(const Interface_Record& port, const std::string& dlci) {
    // The stored count is capped at the array's size, so a count that is too large cannot read
    // past Dlcis. Empty entries are passed over, which also means that an empty DLCI never
    // matches.
    for (int d = 1; d <= std::min<int>(port.Dlci_Count, Interface_Record::kMaxDlcis); ++d)
        if (!port.Dlcis[d].empty() && port.Dlcis[d] == dlci) return true;
    return false;
}

// The interfaces that carry a cloud DLCI, each with its block; false when none does.
bool carrier_blocks(const Device_Record& device, const std::string& dlci, bool heard, platform::RandomSource& random,
                    std::string& out) {
    // Walks all slots and works out for each port k which interface, if any, is to be reported for
    // the DLCI. The first port that is up, or is a sub-interface, gets the final block and ends
    // the search. A port that is neither gets an UNUSED block and the walk goes on, so several
    // blocks may be added to out for one DLCI.
    bool carried = false;
    for (int k = 1; k <= all_count(device); ++k) {
        const Interface_Record& port = device.Interfaces[k];
        // A port is mapped when one of its Frame Relay maps names the DLCI. Empty map entries are
        // not filtered here; the caller has already dropped empty DLCIs with unused_cloud_slot, so
        // an empty text does not get this far.
        bool mapped = false;
        for (int m = 1; m <= std::min<int>(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); ++m)
            if (port.Frame_Relay_Maps[m].Map_Dlci == dlci) mapped = true;
        std::string reported_dlci;
        int reported = 0;
        // A mapped port without sub-interfaces answers for the circuit itself.
        if (mapped && port.Has_Subinterfaces == kFalse) {
            reported_dlci = dlci;
            reported = k;
        } else if (mapped) {
            // With sub-interfaces the circuit belongs to the one that names the DLCI, so Serial0
            // may hold the map while Serial0.1 is reported. The loop does not stop at a match: if
            // two sub-interfaces name the DLCI, the one in the higher slot is kept. The n != k
            // test keeps a port from being taken as its own sub-interface.
            for (int n = 1; n <= all_count(device); ++n) {
                const Interface_Record& sub = device.Interfaces[n];
                if (sub.Parent_Interface == k && n != k && names_dlci(sub, dlci)) {
                    reported_dlci = dlci;
                    reported = n;
                }
            }
        }
        // The second way to carry a circuit: no map led to an interface, but the port lists the
        // DLCI among its own. This is how a sub-interface is found when its parent has no map for
        // the DLCI.
        if (reported == 0 && names_dlci(port, dlci)) {
            reported_dlci = dlci;
            reported = k;
        }
        if (reported == 0) continue;
        carried = true;
        // A sub-interface passes whatever its own Line_Protocol says; other ports must be "up".
        // The heading names port k, while the INTERFACE field names the reported carrier, and the
        // two differ when a parent's map led to a sub-interface.
        if (port.Line_Protocol == "up" || is_true(port.Is_Subinterface)) {
            const Interface_Record& carrier = device.Interfaces[reported];
            if (heard) {
                out += pvc_header(port) + "DLCI = " + reported_dlci +
                       ", DLCI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE = " + carrier.Interface_Name + kCrLf +
                       kCrLf + active_counters(random) +
                       "pvc create time 00:32:04, last time pvc status changed 00:32:05" + kCrLf + kCrLf;
                // Ending here keeps the circuit to one active block. Otherwise the walk would
                // later come to the sub-interface's own slot, find the DLCI there through
                // names_dlci and print the circuit a second time.
                return true;
            }
            // A circuit whose far end has gone silent is not active, though
            // the line stays up for the others; it is still this
            // interface's.
            out += pvc_header(port) + "DLCI = " + reported_dlci + ", DLCI USAGE = LOCAL, PVC STATUS = " +
                   (is_true(carrier.Shutdown) ? "DELETED" : "INACTIVE") + ", INTERFACE = " + carrier.Interface_Name +
                   kCrLf + kCrLf + std::string(kZeroPvcLines) + kCrLf;
            return true;
        }
        // The port's line is not up, so the circuit is shown as UNUSED under the port itself, and
        // DELETED or INACTIVE follows from the port's own Shutdown. There is no return here: a
        // later slot may still carry the DLCI.
        out += pvc_header(port) + "DLCI = " + reported_dlci + ", DLCI USAGE = UNUSED, PVC STATUS = " +
               (is_true(port.Shutdown) ? "DELETED" : "INACTIVE") + ", INTERFACE = " + port.Interface_Name + kCrLf +
               kCrLf + std::string(kZeroPvcLines) + kCrLf;
    }
    // True here means that at least one UNUSED block was written, which is enough for the caller
    // to leave out its own.
    return carried;
}

}  // namespace

namespace cmds_show {

// Only the cable wording depends on the device: V.35 DCE when the port's Is_Dce is set, V.35 DTE
// otherwise. A slot for which find returns null is also shown as DTE instead of failing.
std::string Build_Show_Controllers_Serial(const Device_Record& device, int16_t interface_slot) {
    const Interface_Record* port = device.Interfaces.find(interface_slot);
    const bool dce = port != nullptr && is_true(port->Is_Dce);
    return kCrLf + "HD unit 0, idb = 0x1AE828, driver structure at 0x1B4BA0" + kCrLf +
           "buffer size 1524  HD unit 0," + (dce ? "V.35 DCE cable" : "V.35 DTE cable") + kCrLf +
           "cpb = 0x7, eda = 0x58DC, cda = 0x58F0" + kCrLf + "RX ring with 16 entries at 0x4075800" + kCrLf +
           std::string(kSerialRings);
}

// Picks the dump by the port's Media, compared as exact upper-case text; ports with other media
// add nothing, so the result can be empty. The serial text begins with a line end of its own,
// which together with the one added here leaves a blank line before it. The BRI and Ethernet dumps
// get a line with the interface name instead.
std::string Build_Show_Controllers(const Device_Record& device) {
    std::string out;
    for (int i = 1; i <= topology_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Media == "SERIAL") {
            out += kCrLf + Build_Show_Controllers_Serial(device, static_cast<int16_t>(i));
        } else if (port.Media == "BRI") {
            out += kCrLf + "interface " + port.Interface_Name + kCrLf + std::string(kBriDump);
        } else if (port.Media == "ETHERNET") {
            out += kCrLf + "interface " + port.Interface_Name + kCrLf + std::string(kEthernetDump);
        }
    }
    return out;
}

// The device is not read: the ARP counters are fixed at 0, and the command's own words are part of
// the text.
std::string Build_Show_Frame_Relay_Traffic(const Device_Record&) {
    return kCrLf + "show frame-relay traffic" + kCrLf + "Frame Relay statistics:" + kCrLf +
           "        ARP requests sent 0, ARP replies sent 0" + kCrLf + "        ARP request recvd 0, ARP replies recvd 0" +
           kCrLf + kCrLf;
}

// The column headings with no rows under them, the same for every device.
std::string Build_Show_Frame_Relay_Route(const Device_Record&) {
    return kCrLf + "Input Intf      Input Dlci      Output Intf     Output Dlci     Status" + kCrLf + kCrLf;
}

// Empty when no port has the encapsulation FRAME-RELAY. The block is assigned to out and not
// appended, so with several such ports the one in the highest slot is returned. Apart from the
// interface name and LMI type, the figures are fixed.
std::string Build_Show_Frame_Relay_LMI(const Device_Record& device) {
    std::string out;
    for (int i = 1; i <= topology_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Encapsulation != "FRAME-RELAY") continue;
        out = kCrLf + "show frame-relay lmi" + kCrLf + kCrLf + "LMI Statistics for interface " + port.Interface_Name +
              " (Frame Relay DTE) LMI TYPE = " + port.Lmi_Type + kCrLf +
              "Invalid Unnumbered info 0             Invalid Prot Disc 0" + kCrLf +
              "Invalid dummy Call Ref 0              Invalid Msg Type 0" + kCrLf +
              "Invalid Status Message 0              Invalid Lock Shift 0" + kCrLf +
              "Invalid Information ID 0              Invalid Report IE Len 0" + kCrLf +
              "Invalid Report Request 0              Invalid Keep IE Len 0" + kCrLf +
              "Num Status Enq. Sent 160              Num Status msgs Rcvd 137" + kCrLf +
              "Num Update Status Rcvd 0              Num Status Timeouts 13" + kCrLf + kCrLf;
    }
    return out;
}

namespace {

// The DLCI in hex and its place in the two-byte frame-relay address: the
// upper six bits go to the first byte's top, the lower four to the second
// byte's top (102 gives 0x66,0x1860; 122 gives 0x7A,0x1CA0).
std::string dlci_pair(const std::string& dlci) {
    // A DLCI has ten bits, hence the range 0 to 1023; text that is not a number counts as 0 and
    // gives (0x0,0x0).
    const long value = text::is_numeric(dlci) ? std::clamp<long>(static_cast<long>(text::val(dlci)), 0, 1023) : 0;
    // For 102: 102 >> 4 is 6, moved up ten bits 0x1800; the lower four bits are 6 too, moved up
    // four bits 0x60; together 0x1860. The largest DLCI, 1023, gives 0xFCF0, so the finished pair
    // has at most 14 characters and fits the buffer.
    const long address = ((value >> 4) << 10) | ((value & 0xF) << 4);
    char out[32];
    std::snprintf(out, sizeof out, "(0x%lX,0x%lX)", value, address);
    return out;
}

}  // namespace

// Goes through each map of each Frame Relay port, sub-interface slots included, and prints two
// lines for it. The form depends on whether the port has sub-interfaces: without them the map's
// address and kind are shown, with them the names of the sub-interfaces that carry the DLCI.
std::string Build_Show_Frame_Relay_Map(const Device_Record& device) {
    std::string out = kCrLf;
    for (int i = 1; i <= all_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Encapsulation != "FRAME-RELAY") continue;
        for (int m = 1; m <= std::min<int>(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); ++m) {
            const Frame_Map_Record& map = port.Frame_Relay_Maps[m];
            // The two branches do not cover everything: a Has_Subinterfaces value that is neither
            // kFalse nor true prints nothing for the map.
            if (port.Has_Subinterfaces == kFalse) {
                out += port.Interface_Name + " (up): ip " + map.Map_Address + " dlci " + map.Map_Dlci +
                       dlci_pair(map.Map_Dlci) + ", " + map.Map_Kind + "," + kCrLf;
                out += is_true(map.Broadcast) ? "               broadcast,CISCO, status defined, active"
                                              : "                CISCO, status defined, active";
                out += kCrLf;
            } else if (is_true(port.Has_Subinterfaces)) {
                // The sub-interfaces that carry the map's DLCI name the line;
                // the first of them decides the IETF mark.
                std::string names;
                // Stays null when no sub-interface carries the map's DLCI, which is why it is
                // tested before its encapsulation is read below.
                const Interface_Record* matched = nullptr;
                for (int n = 1; n <= all_count(device); ++n) {
                    const Interface_Record& sub = device.Interfaces[n];
                    // Only a sub-interface's first DLCI is compared here, unlike in names_dlci,
                    // which looks through all of them. A multipoint sub-interface is therefore not
                    // matched by its second or later DLCI.
                    if (n == i || sub.Parent_Interface != i || first_dlci(sub) != map.Map_Dlci) continue;
                    names += sub.Interface_Name;
                    if (matched == nullptr) matched = &sub;
                }
                out += names + " (up): point-to-point dlci, dlci " + map.Map_Dlci + dlci_pair(map.Map_Dlci) + ", ";
                if (is_true(map.Broadcast)) {
                    out += "broadcast";
                    if (matched != nullptr && matched->Dlci_Encapsulation[1] == "IETF") out += "IETF,";
                    out += kCrLf + "        status defined, active" + kCrLf;
                } else {
                    out += "        status defined, active" + kCrLf;
                }
            }
        }
    }
    return out;
}

// Reports on the first port with the encapsulation FRAME-RELAY and returns from inside the loop,
// so later ports are not listed under their own cloud DLCIs. The random source is drawn on only
// for circuits shown as ACTIVE.
std::string Build_Show_Frame_Relay_PVC(const Device_Record& device, platform::RandomSource& random) {
    std::string out = kCrLf;
    for (int p = 1; p <= topology_count(device); ++p) {
        const Interface_Record& port = device.Interfaces[p];
        if (port.Encapsulation != "FRAME-RELAY") continue;
        // A line that is down ends the display with the bare heading; the DLCIs the cloud reports
        // are not looked at.
        if (port.Line_Protocol == "down") return out + pvc_header(port) + kCrLf;
        for (int s = 1; s <= Interface_Record::kMaxLmiDlcis; ++s) {
            const std::string& dlci = port.Lmi_Dlcis[s];
            // Unused slots are skipped and do not end the loop, since used ones may follow them.
            if (unused_cloud_slot(dlci)) continue;
            // The slot number s, not the DLCI, tells Frame_Relay_Circuit_Heard which circuit is
            // meant. carrier_blocks adds its blocks straight to out, so on true nothing is left to
            // write for this DLCI.
            if (carrier_blocks(device, dlci, Frame_Relay_Circuit_Heard(port, s), random, out)) continue;
            // The cloud reports this DLCI but no interface maps or names it, so it is shown as
            // UNUSED under the port that leads to the cloud.
            out += pvc_header(port) + "DLCI = " + dlci + ", DLCI USAGE = UNUSED, PVC STATUS = " +
                   (is_true(port.Shutdown) ? "DELETED" : "INACTIVE") + ", INTERFACE = " + port.Interface_Name +
                   kCrLf + kCrLf + std::string(kZeroPvcLines);
        }
        return out + kCrLf;
    }
    // Reached only when no port uses Frame Relay; the text is then just two line ends.
    return out + kCrLf;
}

}  // namespace cmds_show

namespace isdn {

// Prints the global switch type, then a block with Layers 1 to 3 for every BRI interface. Dialer
// interfaces lie after the device's own ports, so they are looked up first, in a separate walk
// from Interface_Count + 1.
std::string Show_ISDN_Status(const Device_Record& device) {
    std::string out = kCrLf;
    out += device.Isdn_Switch_Type.empty() ? " **** No Global ISDN Switchtype currently defined ****"
                                           : "Global ISDN Switchtype = " + device.Isdn_Switch_Type;
    out += kCrLf;
    // A dialer interface's call counts for every BRI: the last one decides.
    const Interface_Record* dialer = nullptr;
    for (int i = device.Interface_Count + 1; i <= all_count(device); ++i)
        if (text::left(device.Interfaces[i].Interface_Name, 3) == "Dia") dialer = &device.Interfaces[i];
    // Numbers the headings by the order in which the BRIs are printed, not from the interface's
    // name: the first is always BRI0.
    int headers = 0;
    for (int i = 1; i <= topology_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (text::left(port.Interface_Name, 3) == "Bri") {
            // With Pri_Group set, every block carries the same fixed serial heading and the count
            // is not shown.
            out += is_true(device.Pri_Group) ? "ISDN Serial0/0:23 interface"
                                             : "ISDN BRI" + std::to_string(headers) + " interface";
            out += kCrLf;
            ++headers;
            const std::string& own_type = port.Dialer.Isdn_Switch_Type;
            // The interface's own switch type goes before the global one; "none" appears only when
            // both are empty.
            const std::string type = !own_type.empty()                  ? own_type
                                     : !device.Isdn_Switch_Type.empty() ? device.Isdn_Switch_Type
                                                                        : "none";
            out += "        dsl 0, interface ISDN Switchtype = " + type + kCrLf + "    Layer 1 Status:" + kCrLf;
            // The order of these tests matters. An active interface is shown as established even
            // without a switch type. After that a missing type, own and global, gives DEACTIVATED.
            // With a type set, Layer 1 is TESTING, and a first SPID decides whether Layer 2 shows
            // the init state or is not activated.
            if (is_true(port.Isdn_Active)) {
                out += "        ACTIVE" + kCrLf + "    Layer 2 Status:" + kCrLf +
                       "        TEI = 64, Ces = 1, SAPI = 0, State = MULTIPLE_FRAME_ESTABLISHED" + kCrLf +
                       "        TEI 64, ces = 1, state = 8(established)" + kCrLf +
                       "            spid1 configured, no LDN, spid1 sent, spid1 valid" + kCrLf;
            } else if (own_type.empty() && device.Isdn_Switch_Type.empty()) {
                out += "        DEACTIVATED" + kCrLf + "    Layer 2 Status:" + kCrLf + "        Layer 2 NOT Activated" + kCrLf;
            } else if (!port.Dialer.Spid1.empty()) {
                out += "        TESTING" + kCrLf + "    Layer 2 Status:" + kCrLf +
                       "        TEI = 64, Ces = 1, SAPI = 0, State = MULTIPLE_FRAME_ESTABLISHED" + kCrLf +
                       "        TEI 64, ces = 1, state = 5(init)" + kCrLf +
                       "            spid1 configured, no LDN, spid1 sent, spid1 valid" + kCrLf;
            } else {
                out += "        TESTING" + kCrLf + "    Layer 2 Status:" + kCrLf + "        Layer 2 NOT Activated" + kCrLf;
            }
            // The call is counted if either the BRI or the dialer interface is spoofing, and the
            // figure is 1 at most. The null test covers devices without a dialer interface.
            const bool call = is_true(port.Spoofing) || (dialer != nullptr && is_true(dialer->Spoofing));
            out += "    Layer 3 Status:" + kCrLf + "        " + (call ? "1" : "0") + " Active Layer 3 Call(s)" + kCrLf;
            out += "    Active dsl 0 CCBs = 0" + kCrLf + "    The Free Channel Mask:  0x80000003" + kCrLf +
                   "    Number of L2 Discards = 0, L2 Session ID = 100" + kCrLf + "    Total Allocated ISDN CCBs = 0" + kCrLf;
        }
        // Together with the loop's own step this moves on three slots: after a BRI in slot 3,
        // slots 4 and 5 are passed over and slot 6 is next. Without it, B channels whose names
        // also begin with "Bri" would get blocks of their own and push up the heading numbers. The
        // test is on Media, so it applies whatever the interface is called.
        if (port.Media == "BRI") i += 2;  // its B channels
    }
    return out;
}

// Acts only when the word at index 3 is "status", in any case and with blanks around it ignored.
// For other words it returns at once and leaves Output_Text as it was.
void Show_ISDN(Strovan_State& state, Command_Context& context) {
    if (text::trim_blanks(text::lcase(context.Expanded_Words[3])) != "status") return;
    state.Current_Device_Record().Output_Text = Show_ISDN_Status(state.Current_Device_Record());
}

}  // namespace isdn
