#pragma once
// A topology file (.top) read into plain records: the counts of [General], every
// router, switch, PC and connector section the counts name, and the background.
// The designer and the simulator both read through here; each then applies its
// own rules (name repair, device limits, interface naming) to these records.
//
// Field names are the file's keys, so that a writer can put each one back under
// its key. A missing key reads as an empty text (or a count of 0); a value that
// does not fit its form is left empty (or nullopt) and noted in `problems`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_table.h"
#include "topology/ini_document.h"
#include "topology/problem.h"
#include "topology/value_forms.h"

namespace topology {

// Sections read at most per kind: the designer's record tables end there. A count
// above is noted and only sections 1..limit are read.
inline constexpr int Max_Routers = 201;
inline constexpr int Max_Switches = 201;
inline constexpr int Max_PCs = 201;
inline constexpr int Max_Connectors = 601;
inline constexpr int Max_Cloud_Members = 8;  // a cloud has DLCI rows Line1..Line8 only

// How values are cut on the way in, as each program's reader saw them.
struct ReadOptions {
    std::size_t value_limit = 254;   // characters of a value that are kept
    bool backslash_empties = false;  // a value holding "\" reads as empty

    static ReadOptions designer() { return ReadOptions{254, false}; }
    static ReadOptions simulator() { return ReadOptions{49, true}; }
};

struct GeneralSection {
    int16_t NumberOfRouters = 0;
    int16_t NumberOfSwitches = 0;
    int16_t NumberOfPCs = 0;
    int16_t NumberOfConnectors = 0;
    bool operator==(const GeneralSection&) const = default;
};

struct RouterSection {
    int number = 0;        // n of [Router<n>]
    bool present = false;  // the file holds the section
    std::string Hostname;
    std::string Devicename;
    std::string Series;
    std::string Model;
    PortValue Ethernet;
    PortValue FastEthernet;
    PortValue GigabitEthernet;
    PortValue Token;
    PortValue Serial;
    PortValue Bri;
    std::optional<int16_t> xpos;
    std::optional<int16_t> ypos;
    std::vector<DceItem> DCE;
    int16_t PRI = 0;

    // Series "3600" or "4500" (exact) writes its port keys as slot lists.
    bool is_slot_router() const { return Series == "3600" || Series == "4500"; }
    bool operator==(const RouterSection&) const = default;
};

struct SwitchSection {
    int number = 0;
    bool present = false;
    std::string Hostname;
    std::string Devicename;
    std::string Series;
    std::string Model;
    int16_t Ethernet = 0;
    int16_t FastEthernet = 0;
    int16_t GigabitEthernet = 0;
    int16_t Token = 0;
    int16_t Serial = 0;
    int16_t Bri = 0;
    std::optional<int16_t> xpos;
    std::optional<int16_t> ypos;
    bool operator==(const SwitchSection&) const = default;
};

struct PcSection {
    int number = 0;
    bool present = false;
    std::string Name;
    std::string Devicename;
    std::optional<int16_t> xpos;
    std::optional<int16_t> ypos;
    bool operator==(const PcSection&) const = default;
};

// "Ethernet", "Serial", "BRI" and "ISDN" (one kind), "FrameRelay"; compared with case.
enum class ConnectorKind { None, Ethernet, Serial, Isdn, FrameRelay };
ConnectorKind connector_kind(std::string_view connectortype);

struct ConnectorEnd {
    std::string name;            // dev<k>name: a host name
    std::string interface_text;  // dev<k>interface
    bool operator==(const ConnectorEnd&) const = default;
};

using DlciTable = platform::FixedTable<platform::FixedTable<int16_t, 8>, 8>;  // [row][column]

struct ConnectorSection {
    int number = 0;  // i of [Connector<i>]
    bool present = false;
    std::string connectortype;  // as written ("ConnectorType" in a cloud's section)
    ConnectorKind kind = ConnectorKind::None;
    std::string caption;

    // A link: ends 1 and 2. A cloud: members 1..member_count().
    platform::FixedTable<ConnectorEnd, Max_Cloud_Members> dev;

    // An ISDN link (read from any link that has them).
    std::string ToolTip;
    std::string IsdnSwitchType;
    std::string Dev1Dial1;
    std::string Dev1Spid1;
    std::string Dev1Spid2;
    std::string Dev2Dial1;
    std::string Dev2Spid1;
    std::string Dev2Spid2;

    // A frame-relay cloud.
    std::optional<int16_t> NumOfDevices;  // as written
    std::optional<int16_t> xpos;
    std::optional<int16_t> ypos;
    DlciTable DLCI;                              // row r from key Line<r>
    platform::FixedTable<bool, 8> Line_Read{};   // row r was present and whole

    bool is_link() const {
        return kind == ConnectorKind::Ethernet || kind == ConnectorKind::Serial ||
               kind == ConnectorKind::Isdn;
    }
    // NumOfDevices held to 0..8, the members that were read.
    int member_count() const;
    bool operator==(const ConnectorSection&) const = default;
};

struct ColorsSection {
    std::string BG_Image;            // key "BG Image"
    std::optional<int32_t> BG_Color; // key "BG Color"; nothing when absent or not a number
    bool operator==(const ColorsSection&) const = default;
};

struct TopologyFile {
    bool file_read = false;  // the file could be opened and read
    GeneralSection General;
    std::vector<RouterSection> Routers;        // sections 1..n in order (Routers[0] is [Router1])
    std::vector<SwitchSection> Switches;
    std::vector<PcSection> PCs;
    std::vector<ConnectorSection> Connectors;
    ColorsSection Colors;
    std::string ColorCode_Name;        // [ColorCode] Name
    std::string BackGroundImage_Path;  // [BackGroundImage] Path
    IniDocument document;              // every section and key as read
    std::vector<Problem> problems;

    // Section n of its kind, nullptr when it was not read.
    const RouterSection* router(int n) const;
    const SwitchSection* switch_section(int n) const;
    const PcSection* pc(int n) const;
    const ConnectorSection* connector(int i) const;

    // Routers, switches and PCs that the counts name (each count taken from 0).
    int device_count() const;
};

// The largest topology file read (a sane bound for the biggest design).
inline constexpr std::uintmax_t Max_Topology_Bytes = 4u * 1024u * 1024u;

// Reads the whole file once. A file that cannot be read (missing, a folder,
// larger than Max_Topology_Bytes) gives file_read false, all counts 0 and one
// problem that says why.
TopologyFile read_topology_file(const std::string& path, const ReadOptions& options = {});

// The same from bytes already in memory.
TopologyFile read_topology_text(std::string_view bytes, const ReadOptions& options = {});

}  // namespace topology
