#pragma once
// What the simulator makes of a topology file before it creates any window:
// the device counts, and per device its number, name, caption, series and
// model, device-type word and the interface calls its window receives, in the
// order the windows are created (routers, then switches, then stations).
//
// The plan numbers the devices from 1 as a fresh load does; the loader
// (Strovan_Shell::load_topology) applies the limit of 200 windows to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "topology/topology_file.h"

namespace shell {

enum class Device_Kind { Router, Switch, PC };

// One call of frmDocument::createinterface.
struct Interface_Call {
    std::string kind;   // "SERIAL", "ETHERNET", "FASTETHERNET", "GIGETHERNET", "BRI", "PRI"
    std::string count;  // "2" or one slot item "1/4"
    bool operator==(const Interface_Call&) const = default;
};

// Language texts that name each kind in a window caption.
inline constexpr int Router_Caption_Text = 176;
inline constexpr int Switch_Caption_Text = 177;
inline constexpr int PC_Caption_Text = 178;

struct Device_Plan {
    Device_Kind kind = Device_Kind::Router;
    int number = 0;  // device number on a fresh load (position in creation order)
    int index = 0;   // number within its kind: the n of [Router<n>], [Switch<n>], [PC<n>]
    std::string section;      // "Router1", "Switch2", "PC1"
    std::string name;         // the Device_Names entry
    int caption_text = 0;     // language text of the caption; the caption is that text, " ", and
    int caption_number = 0;   //   this number (the device number of a router, the index otherwise)
    std::string series;       // routers and switches
    std::string model;
    std::string device_type;  // "router", "Switch" + series, "pc"
    std::string dce_list;     // routers: the serial ports that are DCE ends ("0/1,1/3")
    std::vector<Interface_Call> interfaces;  // in call order
    std::vector<std::string> problems;       // values the simulator could not use, ready for the log
};

struct Topology_Plan {
    bool file_read = false;
    // The counts of [General]: a negative count is taken as 0, one above the
    // sections the reader reads (201 of each kind) as that number.
    int16_t Number_Of_Routers = 0;
    int16_t Number_Of_Switches = 0;
    int16_t Number_Of_PCs = 0;
    std::vector<Device_Plan> routers;   // one per router section the counts name
    std::vector<Device_Plan> switches;
    std::vector<Device_Plan> pcs;
    std::vector<std::string> problems;  // the file and [General]

    int device_count() const { return static_cast<int>(routers.size() + switches.size() + pcs.size()); }
};

Topology_Plan plan_topology(const topology::TopologyFile& topology);

// Why a file cannot take the place of the lab that runs; nothing when it can. A
// file that cannot be read, an empty file and a file without a [General] section
// (random bytes, a file of another kind) hold no topology; a [General] section
// that names no device is an empty design and is taken.
std::optional<std::string> topology_refusal(const topology::TopologyFile& topology);

// What a running lab must not be replaced by: every problem the reader found
// in what the simulator reads (the designer's own rules and the colours
// aside), and every connector end that names no device of the file. Empty
// when the file loads as it was designed.
std::vector<std::string> topology_damage(const topology::TopologyFile& topology);

// The defaults that replace a series and a model read back from a missing key as
// a drive-relative path (second character ":").
bool reads_as_missing(const std::string& value);

}  // namespace shell
