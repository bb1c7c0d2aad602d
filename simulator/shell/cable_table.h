#pragma once
// The cable table: which interface of which device is cabled to which interface
// of which other device, and with what kind of cable. Filled from the connector
// sections of the loaded topology once per main window load; the patch panel
// finds the far end of every packet in it, the main window load marks cabled
// ports from it.
//
// After a load each end's device name reads "Router" followed by the device
// number whenever the name could be resolved, and interface names hold no
// blanks. Frame-relay clouds are no cables: their sections go to the patch
// panel's cloud reader and leave their record empty.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/fixed_table.h"
#include "simulator/devices/device_record.h"
#include "topology/topology_file.h"

namespace shell {

// One cable; the field names are the topology keys they are read from.
struct Cable_Record {
    std::string dev1name;
    std::string dev1interface;
    std::string connectortype;  // "Ethernet", "Serial", "ISDN" (a "BRI" connector too), "FrameRelay"
    std::string dev2name;
    std::string dev2interface;
    // Written for ISDN cables only.
    std::string IsdnSwitchType;
    std::string Dev1Spid1;
    std::string Dev1Spid2;
    std::string Dev2Spid1;
    std::string Dev2Spid2;
    std::string Dev1Dial1;
    std::string Dev2Dial1;

    bool operator==(const Cable_Record&) const = default;
};

inline constexpr int Max_Cables = 400;
// Record k holds connector k; record 0 is never used.
using Cable_Table_Type = platform::FixedTable<Cable_Record, Max_Cables>;

// Device names by device number (slot 0 unused).
inline constexpr int Max_Device_Windows = 200;
using Device_Names_Table = platform::FixedTable<std::string, Max_Device_Windows, 0>;

// What the cable reader asks of the rest of the simulator.
struct Cable_Reader_Links {
    // The model of device window r (its record's model, trimmed); nothing when
    // no window r exists.
    std::function<std::optional<std::string>(int device_number)> device_model;
    // The patch panel's frame-relay cloud reader (load_frame_switch_config),
    // given the connector number and its section as read.
    std::function<void(int16_t connector, const topology::ConnectorSection& section)> frame_relay_cloud;
};

// frmMain.read_connector_ini_info: empties the table, then fills records
// 1..Cable_Count from the topology's connector sections (at most 400; a
// topology naming more has the rest left out and one log line). A connector
// whose end names a router that has no window keeps its interface text as read
// and is logged; the reading goes on with it and the connectors after it.
void read_connector_ini_info(const topology::TopologyFile& topology, Cable_Table_Type& Cable_Table,
                             int16_t& Cable_Count, const Cable_Reader_Links& links);

// The interface text of one end after the short-form rules (before the 2620
// rule and the blank removal). end is 1 or 2: the two ends test different
// spellings of "Fast Ethernet 0".
std::string expand_interface_short_forms(std::string interface_text, int end);

// Step one of Find_Ports_That_Are_Connected: Cable_Connected of each
// topology interface (1..Interface_Count) of the record is -1 when a cable of
// the table ends at "Router" + its Device_Number and that interface, else 0.
void Mark_Cabled_Ports(const Cable_Table_Type& Cable_Table, int16_t Cable_Count, Device_Record& record);

}  // namespace shell
