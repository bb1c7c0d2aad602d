#pragma once
// The spanning tree as one switch sees it from what its ports heard, shared
// by the protocol (which blocks and sends by it) and the displays (which
// show it). A switch runs one tree per VLAN: an access port takes part in
// its VLAN's tree, a trunk in the tree of every VLAN it carries (VLAN 1's
// and each other VLAN the switch holds and the trunk allows), with a part
// of its own in each, so that a trunk blocked in one VLAN may forward in
// another.

#include <string>
#include <vector>

#include "simulator/devices/device_record.h"
#include "simulator/devices/stp_stage.h"

// A port that trunks now, by its trunk mode and, for the modes that
// negotiate, by what the far end of its link offers (Trunk_Peer_Mode): "on"
// and "nonegotiate" trunk whatever the far end does; "desirable" trunks
// with a far end in "on", "desirable" or "auto"; "auto" with one in "on" or
// "desirable"; "off" never. A 2950's or 3550's "switchport mode trunk" is
// "on", its access mode "Off". Forwarding, flooding, tagging, spanning tree,
// VTP and the displays all ask this.
bool Stp_Port_Is_Trunk(const Interface_Record& port);

// What the port offers the far end of its link in trunk negotiation: its
// mode when that is "on", "desirable" or "auto"; empty for a port that does
// not negotiate a trunk.
std::string Trunk_Offer(const Interface_Record& port);

// The switch holds the VLAN (decimal text): VLAN 1 and 1002-1005 always,
// any other when its VLAN table has it. A 2950, 3550 or 5002 passes no
// frame of a VLAN it does not hold; a 1912 keeps no database its ports
// depend on and holds every VLAN.
bool Switch_Holds_Vlan(const Device_Record& device, const std::string& vlan);

// A port takes part in a tree while it is cabled, not shut down by the user
// and its link is not down.
bool Stp_In_Tree(const Interface_Record& port);

// The VLAN (as decimal text) of the tree an access port takes part in;
// VLAN 1 for a trunk, the first of its trees.
std::string Stp_Instance_Of(const Interface_Record& port);

// The trunk's allowed list lets the VLAN through: the 2950 and 3550 keep
// no list (their trunks carry every VLAN), an empty list allows all.
bool Trunk_Allows_Vlan(const Device_Record& device, const Interface_Record& port, long vlan);

// Whether a trunk carries a VLAN: VLAN 1 always, any other VLAN when the
// switch holds it (Switch_Holds_Vlan) and the trunk's allowed list lets it
// through. False for a port that does not trunk now.
bool Trunk_Carries_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan);

// The one rule, for every switch model, for whether frames of a VLAN may
// cross the port, which forwarding, flooding, spanning tree and the displays
// all follow: a port that trunks now passes the VLANs it carries
// (Trunk_Carries_Vlan); any other port is an access port and passes its own
// VLAN only, while the switch holds it. Whether the port's part in that
// VLAN's tree forwards is Stp_Forwards.
bool Port_Passes_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan);

// The VLANs (decimal text) of the trees the port takes part in, VLAN 1's
// first for a trunk: every VLAN of the switch's table the trunk carries.
std::vector<std::string> Stp_Vlans_Of(const Device_Record& device, const Interface_Record& port);
bool Stp_Port_In_Vlan(const Device_Record& device, const Interface_Record& port, const std::string& vlan);

// The trees with ports in them: VLAN 1's always, first, then the others by
// VLAN number.
std::vector<std::string> Stp_Instances(const Device_Record& device);

// The port's part in one VLAN's tree, the one state of that port in that
// VLAN which the protocol, forwarding and the displays all read: the port's
// own fields for an access port and for a trunk's VLAN 1, the trunk's entry
// for another VLAN. A missing entry is a tree that has not started on the
// port yet: made here, it starts blocked, heard nothing, and goes through
// listening and learning once the tree places it.
struct Stp_Part {
    Stp_Port_Record* stp = nullptr;
    int16_t* heard = nullptr;    // a BPDU was accepted
    int16_t* blocked = nullptr;  // the tree blocks the port
};
Stp_Part Stp_Part_Of(Interface_Record& port, const std::string& vlan);
// The same to read; a trunk's VLAN without an entry yet reads as that part
// would start: heard nothing, blocked.
struct Stp_Part_View {
    const Stp_Port_Record* stp = nullptr;
    int16_t heard = 0;
    int16_t blocked = 0;
};
Stp_Part_View Stp_Part_Of(const Interface_Record& port, const std::string& vlan);

// Frames of the VLAN may cross the port: the user did not shut it and its
// part in that VLAN's tree forwards. On a trunk of an older model, a VLAN it
// carries outside its table (so without a tree of its own) follows VLAN 1's.
bool Stp_Forwards(const Device_Record& device, const Interface_Record& port, const std::string& vlan);

// What a bridge offers on a segment, compared field by field, the lower
// winning: the root (its priority, then its address), the cost to reach it,
// the sending bridge and the sending port.
struct Stp_Offer {
    double root_priority = 0;
    std::string root;
    int cost = 0;
    std::string bridge;
    int port = 0;
};
bool Stp_Better(const Stp_Offer& a, const Stp_Offer& b);
// What the port heard from its segment's designated bridge.
Stp_Offer Stp_Heard_Offer(const Stp_Port_Record& stp);

enum class Stp_Role { Out, Root, Designated, Alternate };

// One tree of the bridge: the root port (the best path to the best root:
// root, then the path's cost, then the sender's bridge and port, then the
// own port), what the bridge offers, and each port's role: a port on which
// the bridge offers better than what it heard is the segment's designated
// port; any other port but the root port would close a loop and blocks.
// Ports of other trees are Out.
struct Stp_Tree_View {
    int root_index = 0;
    std::string root_port = "1/0";
    Stp_Offer own;  // bridge and port left to each port
    std::string priority = "32768";
    std::vector<Stp_Role> roles;  // by port, slot 0 unused
};
Stp_Tree_View Stp_View_Of(const Device_Record& device, const std::string& vlan);

// The stage of a port's part in a VLAN's tree as every display shows it: a
// part the tree blocks while it places the port as its root or a designated
// port is listening from that moment (a link that came up, a port the tree
// releases), before the first tick counts; an alternate port blocks.
Stp_Stage Stp_Stage_Shown(const Stp_Part_View& part, Stp_Role role);
// The same for the port's own part (its access VLAN's, a trunk's VLAN 1's),
// for the displays that show one tree per port.
Stp_Stage Stp_Stage_Shown(const Device_Record& device, int index);
