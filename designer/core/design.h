#pragma once
// The design held in memory: one record per router, switch and PC, the table of
// placed canvas objects, the drawn lines, the counters and "current" indexes that
// the main window's handlers and the dialogs pass between each other, and the
// router template the catalogue fills. Beside them, the canvas model: for every
// control array of the main window each element's state, which the topology
// readers and writer, the printer, the scroll rule and the Qt views share.
//
// Records are numbered from 1 (element 0 of each table stays empty); record n
// of a kind is drawn by element n - 1 of its image and label arrays. Positions
// and sizes are in twips. Every index goes through a checked table: a bad index
// is a logged failure that touches no record.
//
// A Design is large (some megabytes of peer texts): keep it on the heap.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/fixed_table.h"

namespace designer {

inline constexpr char Program_Title[] = "Tesselt Topocraft";

template <class T, int Last>
using Table0 = platform::FixedTable<T, Last, 0>;

// Peer texts of one port kind: (slot 0..4, port 0..Ports-1).
template <int Ports>
using Peer_Table = Table0<Table0<std::string, Ports - 1>, 4>;

struct Designer_Port_Table {
    Peer_Table<13> Ethernet_Peers;
    Peer_Table<17> Serial_Peers;
    Peer_Table<9> Bri_Peers;
    Peer_Table<3> FastEthernet_Peers;
    Peer_Table<3> GigabitEthernet_Peers;
    Table0<Table0<std::string, 16>, 8> FrameRelay_Peers;  // (membership, member)
    Table0<Table0<int16_t, 16>, 4> Dce_Ends;               // -1 where this end is DCE
};

// Peer texts by port number, element 0 empty; a list whose count is 0 stays empty.
struct Designer_Port_Lists {
    std::vector<std::string> Ethernet, Serial, Bri, Token, FastEthernet, GigabitEthernet;
};

struct Designer_Slot {
    Designer_Port_Lists Ports;
    int16_t Ethernet_Count = 0, Serial_Count = 0, FastEthernet_Count = 0, GigabitEthernet_Count = 0,
            Bri_Count = 0, Token_Count = 0;
};

struct Designer_Router {
    Designer_Port_Table Ports;
    std::string Hostname, Devicename;
    int16_t xpos = 0, ypos = 0;
    std::string Model, Series;
    int16_t Slot_Count = 0;
    Table0<Designer_Slot, 3> Slots;
    int16_t Ethernet_Count = 0, Serial_Count = 0, FastEthernet_Count = 0, GigabitEthernet_Count = 0,
            Bri_Count = 0, Token_Count = 0;
    int16_t Cloud_Count = 0;
    Table0<std::string, 11> Cloud_Images;
    int16_t Last_Line = 0;
};

struct Designer_Switch {
    std::string Hostname, Devicename, Model, Series;
    Designer_Port_Lists Ports;
    int16_t xpos = 0, ypos = 0;
    int16_t Ethernet_Count = 0, Serial_Count = 0, FastEthernet_Count = 0, GigabitEthernet_Count = 0,
            Bri_Count = 0, Token_Count = 0;
    int16_t Last_Line = 0;
};

struct Designer_Station {
    std::string Name, Devicename, Ethernet_Peer;
    int16_t xpos = 0, ypos = 0;
    int16_t Last_Line = 0;
};

struct Canvas_Device_Entry {
    std::string Hostname;
    float Left = 0, Top = 0;  // where the object was placed or loaded; moving does not update them
};

struct Canvas_Line_Entry {
    std::string From_Device, To_Device;
};

// The model about to be shown or placed. Its count order differs from the
// device records' order: copy by name.
struct Router_Template_Record {
    std::string Model;
    int16_t Ethernet_Count = 0, Serial_Count = 0, GigabitEthernet_Count = 0, FastEthernet_Count = 0,
            Bri_Count = 0, Token_Count = 0;
    std::string Kind = "none";  // "wan", "slot" or "none"
    int16_t Wan_Slot_Count = 0, Slot_Count = 0;
    std::string Wan_Options, Slot_Options;
    std::string Series;
};

// The port limits of the tables above, per slot.
inline constexpr int max_ethernet_ports = 13;
inline constexpr int max_serial_ports = 17;
inline constexpr int max_bri_ports = 9;
inline constexpr int max_fast_ethernet_ports = 3;
inline constexpr int max_gigabit_ethernet_ports = 3;
inline constexpr int max_slots = 4;

inline constexpr int max_devices_of_a_kind = 201;   // records 1..201, images 0..200
inline constexpr int max_canvas_devices = 205;
inline constexpr int max_lines = 600;
inline constexpr int max_clouds = 10;

// ---------------------------------------------------------------------------
// Canvas model: the state of each element of the main window's control arrays.

struct Canvas_Control {  // an image or a label
    bool Visible = false;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption;  // labels
    std::string Picture;  // images: the picture's name or path
    std::string Tag;
    int32_t Color = 0;    // a label's fore colour
};

struct Canvas_Line {
    bool Visible = false;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Color = 0;
    std::string Tag;
    int16_t BorderWidth = 3;  // every drawn link line is 2
};

inline constexpr int32_t default_canvas_color = static_cast<int32_t>(0x8000000C);

struct Canvas_Model {
    Table0<Canvas_Control, 200> imgRouter1, lblHostName, imgSwitch1, lblSwitchName, imgPC1, lblPC;
    Table0<Canvas_Control, 10> imgFrame, lblframe;
    Table0<Canvas_Line, 600> LineArray;
    std::vector<Canvas_Control> lblLine;  // loaded on demand: 2n and 2n + 1 label line n
    Canvas_Control imgBGimage;
    int32_t Canvas_Color = default_canvas_color;
};

// ---------------------------------------------------------------------------

enum class Device_Kind { Router, Switch, Station };

struct Point16 {
    int16_t x = 0, y = 0;
};

class Design {
public:
    Table0<Designer_Router, 201> Routers;
    Table0<Designer_Switch, 201> Switches;
    Table0<Designer_Station, 201> Stations;
    Table0<Canvas_Device_Entry, 205> Device_Table;
    Table0<Canvas_Line_Entry, 601> Canvas_Lines;

    int16_t Router_Count = 0, Switch_Count = 0, Station_Count = 0;
    int16_t Routers_Deleted = 0, Switches_Deleted = 0, Stations_Deleted = 0;
    int16_t Device_Count = 0, Line_Count = 0, Connection_Count = 0;

    int16_t Current_Router = 0, Current_Switch = 0, Current_Station = 0, Current_Image_Index = 0;
    int16_t Popup_Device_Index = 0;
    std::string Popup_Device_Kind;  // "Router", "Switch", "PC" or "FRAME"
    int16_t Cloud_Connection = 0;
    Point16 Drop_Point;
    std::string Link_Kind;
    std::string Preselected_Interface;
    std::string Topology_File_Name;
    int16_t File_Mode = 0;

    Router_Template_Record Router_Template;

    Canvas_Model Canvas;

    // Back to the start state (File New): every record, counter and global.
    void clear();

    // Host name of the kind's next new record: "Router n", "Switch n", "PC n"
    // with n = count after the new record + the kind's deleted counter, or the next
    // n above it whose name no device shows (free_default_name).
    std::string next_host_name(Device_Kind kind) const;
    // The first "<kind word> n" from n = number on that no device but the one whose
    // host name is own_host has as host name or label (without regard to case):
    // after Save As renumbered the host names, a label may still show a name the
    // count gives again.
    std::string free_default_name(Device_Kind kind, int number, const std::string* own_host = nullptr) const;

    // Adds a record of the kind (count + 1, Device_Count + 1, a Device_Table
    // entry holding the host name) and makes it the current one; 0 when the
    // kind or the canvas is full. The record's host name is set.
    int add_device(Device_Kind kind, float left = 0, float top = 0);
    // Removes record n of the kind: later records move down one place, the
    // last one is cleared, the count falls by one and the deleted counter rises;
    // its Device_Table entry goes too. False for a record not in use.
    bool remove_device(Device_Kind kind, int number);
    // Gives back the first Device_Table entry of that name (later entries move down).
    bool remove_table_entry(const std::string& name);

    int16_t count(Device_Kind kind) const;
};

std::unique_ptr<Design> make_design();

// The template's six counts become the current router's (or switch's) fixed counts;
// a switch's port lists of the kinds it has start empty, numbered 0..count.
void Set_Connection_Arrays(Design& design, bool router);

}  // namespace designer
