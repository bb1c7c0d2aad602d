#pragma once
// The links of a design: the link table, the peer texts that both ends' ports
// keep, the canvas lines and the frame-relay clouds. The routines here are the
// ones the connection dialogs, the device popup, device removal, moving devices
// and the topology reader all go through, so that every link lives in its two
// ports, in its record and as one line at once.
//
// Port, slot, member and row numbers reach these routines from topology files,
// which travel in lab packages: every one is checked before it touches a table.
// A routine whose steps are logged and skipped logs a failed step and goes on;
// a make routine that cannot place its link leaves what it did so far and says
// so to its caller (false), which takes its own failure path.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/core/design.h"

namespace platform {
class MessageBoxService;
}

namespace designer {

struct Connection_Record {
    Table0<std::string, 10> DevName, DevInterface;
    Table0<int16_t, 10> DevSlot;
    std::string ConnectorType;  // "Ethernet", "Serial", "BRI" or "FrameRelay"
    int16_t NumOfDevices = 0;   // members of a cloud; 0 in a point-to-point link
    std::string CloudImage;
    int16_t ReservedNum1 = 0, ReservedNum2 = 0;
    std::string Caption, ToolTip;
    int32_t ReservedLong = 0;
    std::string ReservedText1, ReservedText2;
    std::string IsdnSwitchType, Dev1Dial1, Dev2Dial1, Dev1Spid1, Dev1Spid2, Dev2Spid1, Dev2Spid2;
    Table0<Table0<int16_t, 8>, 8> DLCI;
};

inline constexpr int max_connections = 601;  // records 1..601

struct Pending_Link_Record {
    std::string From_Device, From_Interface, From_Slot, To_Device, To_Interface, To_Slot;
};

// Line colours (0x00BBGGRR); a line's link type is its colour.
inline constexpr int32_t ethernet_line_color = 0xFF0000;
inline constexpr int32_t serial_line_color = 0x000000;
inline constexpr int32_t bri_line_color = 0x0000FF;
inline constexpr int32_t frame_relay_line_color = 0xFFFFFF;

// The tail of the message shown when a port that should be in a cloud is in none.
inline constexpr char Support_Contact_Tail[] = " please contact the Tesselt support team.";
std::string No_Cloud_Message();

// Asks which end of a new back-to-back serial cable is the DCE end. The two
// entries are "display name, interface" of the first and second end; the
// answer is 1 for the first end, anything else for the second.
class Dce_Chooser {
public:
    virtual ~Dce_Chooser() = default;
    virtual int16_t choose(const std::string& first, const std::string& second) = 0;
};

// ---- text rules of interface names and peer texts (no state)

// Decimal digits only, at least one; outside 16 bits is no number.
std::optional<int16_t> digits_number(const std::string& text);
std::string Make_Connection_Caption(const std::string& first_device, const std::string& second_device,
                                    const std::string& first_interface, const std::string& second_interface);
// peer text in: device part out; interface: the part after the first comma.
void Split_Device_Interface(std::string& peer_text, std::string& interface);
// nullopt where the character before the first "/" is no digit.
std::optional<int16_t> Get_Slot_Number(const std::string& name);
// The element of a switch port list a name addresses; nullopt when no number can be read.
// The caller's name is left as the port digits on the "Fa " form.
std::optional<std::string> Switch_Port_Index(std::string& name);
std::string Insert_Name_Space(const std::string& name);

class Links {
public:
    Links(Design& design, platform::MessageBoxService& boxes, Dce_Chooser* chooser = nullptr);

    Design& design() { return design_; }

    Table0<Connection_Record, max_connections> Connections;
    int16_t Current_Connection = 0;
    Pending_Link_Record Pending_Link;
    bool Port_Is_FastEthernet = false, Port_Is_GigabitEthernet = false;
    std::string Loading_Topology;  // "LOADING" while a topology file is read
    // Why the last make routine placed no link, in words for the user ("Serial 0 of
    // Router 1 is already linked"); empty when it gave no reason.
    std::string Refusal;
    int16_t DCE_Choice = 0;
    // The kind of the device being dragged (at most one set) and its image.
    struct Moving_Flags {
        bool Router = false, Switch = false, PC = false, Cloud = false;
    } Moving_Kind;
    int16_t Moving_Index = 0;

    // File New: no record, no line.
    void clear();

    // ---- peer texts and names
    // nullopt where the rules read a number from a text that holds none.
    std::optional<std::string> Make_Peer_Entry(const std::string& device, std::string& interface, int16_t& slot);
    // The port number as text, or the record index of the device the name is.
    std::optional<std::string> Parse_Port_Number(std::string& name) const;
    bool Is_Slot_Router(const std::string& host_name) const;
    std::string Host_Name_Of_Device(const std::string& display_name) const;

    // ---- lines
    void Make_Lines_Ethernet(const std::string& to_name, const std::string& from_name);
    void Make_Lines_Serial(const std::string& to_name, const std::string& from_name);
    void Make_Lines_Bri(const std::string& to_name, const std::string& from_name);
    // False when no line was made (table full, or neither end placed).
    bool Make_Lines_FR(const std::string& cloud_caption, const std::string& router_name);
    void Reposition_Lines(const std::string& name, int index);
    void Reposition_Line_Array(int line_number);

    // ---- removal
    void Remove_Connection(const std::string& device, std::string& interface, const std::string& link_type);
    void Remove_Line(const std::string& device, const std::string& cloud_name);
    void Remove_FrameRelay_Member(const std::string& router, std::string& interface);

    // ---- making; false when the link could not be placed (the caller's failure path)
    bool Make_Ethernet_Connection();
    bool Make_Serial_Connection();
    bool Make_Bri_Connection();
    bool Make_Frame_Relay_Connection(int count, std::vector<std::string>& names, std::vector<std::string>& interfaces,
                                     std::vector<std::string>& slots, int cloud_index);

    // ---- the frame-relay dialog's lists
    std::vector<std::string> List_Routers_With_Serial() const;
    int16_t Listed_Router = 0;
    std::vector<std::string> Show_Router_Serial_Ports(const std::string& display_name);
    std::vector<std::string> List_Serial_Ports(int router) const;

private:
    enum class Line_Kind { Ethernet, Serial, Bri };
    bool make_lines(Line_Kind kind, const std::string& to_name, const std::string& from_name);
    int router_index(const std::string& host_name) const;
    int switch_index(const std::string& host_name) const;
    int station_index(const std::string& name) const;
    // The peer text of a port: none for a device or port kind that has none;
    // error 9 or 13 when the port lies outside the tables or has no number.
    struct Port_Lookup {
        std::string* peer = nullptr;
        int error = 0;
    };
    Port_Lookup port_peer(const std::string& device, const std::string& interface, int slot);
    bool delete_record(int r);
    bool make_point_to_point(Line_Kind kind);

    Design& design_;
    platform::MessageBoxService& boxes_;
    Dce_Chooser* chooser_;
};

}  // namespace designer
