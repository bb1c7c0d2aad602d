// Making and removing links and clouds, and the lines that show them.

#include "designer/links/links.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace designer {

namespace {

// The numbers log_removal writes to the error log; it picks the message text by comparing with
// subscript_error.
constexpr int subscript_error = 9;
constexpr int type_mismatch = 13;
// Canvas lines are numbered 0 to 600, which makes 601 of them. Line_Count is thus also the index
// of the next free line, and no line can be added once it exceeds last_line.
constexpr int last_line = 600;
constexpr int line_capacity = 601;

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Removes each " *" in the text, not just one at the end. The search goes on from the place of the
// last cut, so "Serial 0 * *" becomes "Serial 0".
std::string without_marks(std::string s) {
    std::size_t pos = 0;
    while ((pos = s.find(" *", pos)) != std::string::npos) s.erase(pos, 2);
    return s;
}

// Failures during a removal are logged and the removal goes on where it can, so this returns
// normally.
void log_removal(const char* category, int number) {
    ErrorMaintenance::Log_Error(category, "ConnectionRoutines", number,
                                number == subscript_error ? "Subscript out of range" : "Type mismatch");
}

// Two points of a line end: image centre moved by the offset on both axes.
// One port's cell of a (slot, port) table; nullptr outside it.
template <class Table>
auto* cell(Table& table, int slot, int port) {
    // table may be const or not, and auto* makes the result follow it, so the same helper serves
    // for reading and for writing a port.
    auto* row = table.find(slot);
    return row ? row->find(port) : nullptr;
}

// With Left 1000, Width 600 and offset -110, x is 1000 + 300 - 110 = 1190. The offset differs by
// link kind, so lines of different kinds between the same two devices do not cover each other.
void end_point(const Canvas_Control& image, float offset, float& x, float& y) {
    x = image.Left + image.Width / 2 + offset;
    y = image.Top + image.Height / 2 + offset;
}

}  // namespace

Links::Links(Design& design, platform::MessageBoxService& boxes, Dce_Chooser* chooser)
    : design_(design), boxes_(boxes), chooser_(chooser) {}

// Forgets the links, the pending one and the lines. The peer texts in the devices' ports are not
// touched here.
void Links::clear() {
    Connections.clear();
    Current_Connection = 0;
    Pending_Link = {};
    design_.Connection_Count = 0;
    design_.Line_Count = 0;
    design_.Canvas_Lines.clear();
    // The line controls stay in place and are hidden, since later lines reuse them by index.
    for (int i = 0; i <= last_line; ++i) design_.Canvas.LineArray[i].Visible = false;
}

// Records are numbered from 1, which leaves 0 free to mean not found; callers test for it before
// they index. The loop is held by both the count and the table size, so a count that is too large
// cannot run past the table.
int Links::router_index(const std::string& host_name) const {
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i)
        if (design_.Routers[i].Hostname == host_name) return i;
    return 0;
}
int Links::switch_index(const std::string& host_name) const {
    for (int i = 1; i <= design_.Switch_Count && i <= design_.Switches.last; ++i)
        if (design_.Switches[i].Hostname == host_name) return i;
    return 0;
}
int Links::station_index(const std::string& name) const {
    for (int i = 1; i <= design_.Station_Count && i <= design_.Stations.last; ++i)
        if (design_.Stations[i].Name == name) return i;
    return 0;
}

// The index must be tested before the series is read, because 0 is not a router's record.
bool Links::Is_Slot_Router(const std::string& host_name) const {
    const int r = router_index(host_name);
    return r != 0 && (design_.Routers[r].Series == "4500" || design_.Routers[r].Series == "3600");
}

// Display names and host names are separate fields: lists show the first, links are stored under
// the second. The first match wins, in the order routers, switches, stations, and an unknown name
// gives an empty string.
std::string Links::Host_Name_Of_Device(const std::string& display_name) const {
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i)
        if (design_.Routers[i].Devicename == display_name) return design_.Routers[i].Hostname;
    for (int i = 1; i <= design_.Switch_Count && i <= design_.Switches.last; ++i)
        if (design_.Switches[i].Devicename == display_name) return design_.Switches[i].Hostname;
    for (int i = 1; i <= design_.Station_Count && i <= design_.Stations.last; ++i)
        if (design_.Stations[i].Devicename == display_name) return design_.Stations[i].Name;
    return "";
}

// ---------------------------------------------------------------------------
// Lines

bool Links::make_lines(Line_Kind kind, const std::string& to_name, const std::string& from_name) {
    // n is both the old count and the index of the new line. Nothing is changed until both checks
    // have passed.
    const int n = design_.Line_Count;
    if (n < 0 || n > last_line) return false;
    // Last_Line is remembered by address, so routers, switches and stations can share the code
    // that writes it back once the line exists.
    struct End {
        int16_t* last_line;
        const Canvas_Control* image;
    };
    std::vector<End> from, to;
    // Sorts a device under the start of the line, its end, or neither. A device without an image
    // is left out, since there is no position to draw to. Images count from 0 and records from 1,
    // hence the i - 1 in the calls.
    auto visit = [&](const std::string& name, int16_t& last, const Canvas_Control* image) {
        if (!image) return;
        if (name == from_name) from.push_back({&last, image});
        if (name == to_name) to.push_back({&last, image});
    };
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i)
        visit(design_.Routers[i].Hostname, design_.Routers[i].Last_Line, design_.Canvas.imgRouter1.find(i - 1));
    // Serial and BRI lines run between routers, so a switch or station is not searched for them.
    if (kind == Line_Kind::Ethernet) {
        for (int i = 1; i <= design_.Switch_Count && i <= design_.Switches.last; ++i)
            visit(design_.Switches[i].Hostname, design_.Switches[i].Last_Line, design_.Canvas.imgSwitch1.find(i - 1));
        for (int i = 1; i <= design_.Station_Count && i <= design_.Stations.last; ++i)
            visit(design_.Stations[i].Name, design_.Stations[i].Last_Line, design_.Canvas.imgPC1.find(i - 1));
    }
    // A line that reaches no device would be hidden and end the printed lines early.
    if (from.empty() && to.empty()) return false;
    const float offset = kind == Line_Kind::Ethernet ? -110.0f : kind == Line_Kind::Serial ? 110.0f : -55.0f;
    // The colour is more than looks: Reposition_Lines and Remove_Connection tell the kind of a
    // line by it. The four line colours must therefore stay different from one another.
    const int32_t color = kind == Line_Kind::Ethernet ? ethernet_line_color
                          : kind == Line_Kind::Serial ? serial_line_color
                                                      : bri_line_color;
    ++design_.Line_Count;
    // The names are stored start first, although the parameters come in the other order. X1 and Y1
    // belong to From_Device and X2 and Y2 to To_Device, and moving a device relies on that.
    design_.Canvas_Lines[n] = {from_name, to_name};
    Canvas_Line& line = design_.Canvas.LineArray[n];
    line.Color = color;
    line.BorderWidth = 2;
    line.Visible = true;
    for (const End& end : from) {
        end_point(*end.image, offset, line.X1, line.Y1);
        *end.last_line = static_cast<int16_t>(n);
    }
    for (const End& end : to) {
        end_point(*end.image, offset, line.X2, line.Y2);
        *end.last_line = static_cast<int16_t>(n);
    }
    return true;
}

void Links::Make_Lines_Ethernet(const std::string& to_name, const std::string& from_name) {
    make_lines(Line_Kind::Ethernet, to_name, from_name);
}
void Links::Make_Lines_Serial(const std::string& to_name, const std::string& from_name) {
    make_lines(Line_Kind::Serial, to_name, from_name);
}
void Links::Make_Lines_Bri(const std::string& to_name, const std::string& from_name) {
    make_lines(Line_Kind::Bri, to_name, from_name);
}

// Draws one member's line to its cloud. The router is found by host name and the cloud by the
// caption of its label, so the caption must match exactly. The label and the image of a cloud
// share the index j.
bool Links::Make_Lines_FR(const std::string& cloud_caption, const std::string& router_name) {
    const int n = design_.Line_Count;
    if (n < 0 || n > last_line) return false;
    const int r = router_index(router_name);
    const Canvas_Control* router_image = r ? design_.Canvas.imgRouter1.find(r - 1) : nullptr;
    const Canvas_Control* cloud_image = nullptr;
    for (int j = 0; j < design_.Canvas.imgFrame.last; ++j) {
        if (design_.Canvas.lblframe[j].Caption != cloud_caption) continue;
        cloud_image = &design_.Canvas.imgFrame[j];
        break;
    }
    // One end is enough to draw the line; with neither, the count stays as it was.
    if (!router_image && !cloud_image) return false;
    ++design_.Line_Count;
    design_.Canvas_Lines[n] = {router_name, cloud_caption};
    Canvas_Line& line = design_.Canvas.LineArray[n];
    line.Color = frame_relay_line_color;
    line.BorderWidth = 2;
    line.Visible = true;
    if (router_image) {
        end_point(*router_image, 55, line.X1, line.Y1);
        design_.Routers[r].Last_Line = static_cast<int16_t>(n);
    }
    if (cloud_image) end_point(*cloud_image, 55, line.X2, line.Y2);
    return true;
}

// Called for a device that has moved; index is its image index, counted from 0. For a cloud, name
// is the caption, as Make_Lines_FR stores it. An empty name is turned away because cleared line
// entries hold empty names and would match it.
void Links::Reposition_Lines(const std::string& name, int index) {
    if (name.empty()) return;
    struct Examined {
        int32_t color;
        float offset;
    };
    auto move = [&](const Canvas_Control* image, std::initializer_list<Examined> colors) {
        if (!image) return;
        for (int i = 0; i <= last_line; ++i) {
            Canvas_Line& line = design_.Canvas.LineArray[i];
            const Canvas_Line_Entry& entry = design_.Canvas_Lines[i];
            // The line's colour picks the offset, and the names pick which of its two ends moves.
            // The other end keeps its place.
            for (const Examined& examined : colors) {
                if (line.Color != examined.color) continue;
                if (entry.From_Device == name) end_point(*image, examined.offset, line.X1, line.Y1);
                else if (entry.To_Device == name) end_point(*image, examined.offset, line.X2, line.Y2);
            }
        }
    };
    // These offsets must equal the ones used when the lines were made. Otherwise a line would jump
    // sideways the first time its device is moved.
    const Examined blue{ethernet_line_color, -110};
    if (Moving_Kind.Router)
        move(design_.Canvas.imgRouter1.find(index),
             {{bri_line_color, -55}, {serial_line_color, 110}, blue, {frame_relay_line_color, 55}});
    if (Moving_Kind.PC) move(design_.Canvas.imgPC1.find(index), {blue});
    if (Moving_Kind.Switch) move(design_.Canvas.imgSwitch1.find(index), {blue});
    if (Moving_Kind.Cloud) move(design_.Canvas.imgFrame.find(index), {{frame_relay_line_color, 55}});
}

// Removes a line by moving the later ones down one place, so the lines in use stay 0 to Line_Count
// - 1 without a gap. A number equal to Line_Count does nothing; Remove_Connection depends on this
// when it has found no line.
void Links::Reposition_Line_Array(int line_number) {
    const int count = design_.Line_Count;
    if (line_number < 0 || line_number >= count || count > line_capacity) return;
    for (int i = line_number; i < count; ++i) {
        design_.Canvas_Lines[i] = design_.Canvas_Lines[i + 1];
        Canvas_Line& line = design_.Canvas.LineArray[i];
        if (const Canvas_Line* next = design_.Canvas.LineArray.find(i + 1)) {
            line.Visible = next->Visible;
            line.X1 = next->X1;
            line.Y1 = next->Y1;
            line.X2 = next->X2;
            line.Y2 = next->Y2;
            line.Color = next->Color;
        }
    }
    // After the shift the last place still holds a copy of the line before it, so its names are
    // cleared and its control is hidden.
    design_.Canvas_Lines[count - 1] = {};
    design_.Canvas.LineArray[count - 1].Visible = false;
    design_.Line_Count = static_cast<int16_t>(count - 1);
}

// ---------------------------------------------------------------------------
// Removal

Links::Port_Lookup Links::port_peer(const std::string& device, const std::string& interface, int slot) {
    // Finds the stored peer text of one port. There are three outcomes: peer is set; error is set
    // because the port number cannot be read or lies outside the table; or neither is set because
    // the device or the kind of port is unknown. Remove_Connection logs only the second.
    Port_Lookup found;
    const std::string lower = text::lcase(interface);
    // The order of the tests matters, since "Fast Ethernet 0" and "Gigabit Ethernet 0" also
    // contain "ethernet". Each test rules out the earlier ones, so at most one flag is true.
    const bool fast = has(lower, "fa");
    const bool giga = !fast && has(lower, "giga");
    const bool ethernet = !fast && !giga && has(lower, "ethernet");
    const bool serial = !fast && !giga && !ethernet && has(lower, "serial");
    const bool bri = !fast && !giga && !ethernet && !serial && has(lower, "bri");
    if (has(device, "Router")) {
        const int r = router_index(device);
        if (!r || !(fast || giga || ethernet || serial || bri)) return found;
        // Parsing works on a copy, so the caller's interface text stays as it was.
        std::string name = interface;
        const auto text_port = Parse_Port_Number(name);
        const auto port = text_port ? digits_number(*text_port) : std::nullopt;
        if (!port) {
            found.error = type_mismatch;
            return found;
        }
        Designer_Port_Table& ports = design_.Routers[r].Ports;
        auto in = [&](auto& table) -> std::string* { return cell(table, slot, *port); };
        // The last branch needs no test of its own: one of the five flags is known to be true
        // here, so BRI is what remains.
        found.peer = fast ? in(ports.FastEthernet_Peers)
                     : giga ? in(ports.GigabitEthernet_Peers)
                     : ethernet ? in(ports.Ethernet_Peers)
                     : serial ? in(ports.Serial_Peers)
                              : in(ports.Bri_Peers);
        if (!found.peer) found.error = subscript_error;
        return found;
    }
    if (has(device, "Switch")) {
        const int s = switch_index(device);
        if (!s || !(fast || giga || ethernet)) return found;
        // A switch port goes through its own parser and a list without slots, so the slot argument
        // plays no part here.
        std::string name = interface;
        const auto text_index = Switch_Port_Index(name);
        const auto index = text_index ? digits_number(*text_index) : std::nullopt;
        if (!index) {
            found.error = type_mismatch;
            return found;
        }
        Designer_Port_Lists& lists = design_.Switches[s].Ports;
        auto& list = fast ? lists.FastEthernet : giga ? lists.GigabitEthernet : lists.Ethernet;
        if (*index < static_cast<int>(list.size())) found.peer = &list[static_cast<std::size_t>(*index)];
        else found.error = subscript_error;
        return found;
    }
    if (has(device, "PC")) {
        const int p = station_index(device);
        // A station has a single Ethernet port, so no number is parsed.
        if (p && ethernet) found.peer = &design_.Stations[p].Ethernet_Peer;
    }
    return found;
}

// Records are kept without gaps from 1 to Connection_Count, so later ones move down and their
// numbers change. A reference or index held across this call may mean another record afterwards.
bool Links::delete_record(int r) {
    const int count = design_.Connection_Count;
    if (r < 1 || r > count || count > max_connections) return false;
    // When the table is full, the shift below does not reach its last place. Clearing the record
    // here is then what removes it, with the four kept fields left in place.
    if (r == count) {
        Connection_Record& last = Connections[r];
        const Connection_Record kept = last;
        last = Connection_Record{};
        last.CloudImage = kept.CloudImage;
        last.IsdnSwitchType = kept.IsdnSwitchType;
        last.DLCI = kept.DLCI;
        last.ReservedLong = kept.ReservedLong;
    }
    // Stops short of max_connections because it reads k + 1, so the highest record read is
    // max_connections itself.
    for (int k = r; k <= count && k < max_connections; ++k) Connections[k] = Connections[k + 1];
    design_.Connection_Count = static_cast<int16_t>(count - 1);
    // The current record becomes the last one. With 5 records and the new link in record 5,
    // deleting record 2 moves the new link to 4, and Current_Connection follows to 4.
    Current_Connection = design_.Connection_Count;
    return true;
}

// Takes out a link given by either of its ends: finds the record, frees both ports, then removes
// the line and the record. interface is rewritten in the caller's variable without marks and outer
// blanks, so callers that still need their text pass a copy.
void Links::Remove_Connection(const std::string& device, std::string& interface, const std::string& link_type) {
    constexpr const char* category = "Remove Connection";
    interface = text::trim_blanks(without_marks(interface));
    int slot = 0;
    // The slot is part of what identifies an end. On other routers it stays 0, even if the port
    // text has a slash.
    if (Is_Slot_Router(device)) {
        if (has(interface, "/")) {
            const auto number = Get_Slot_Number(interface);
            if (number) slot = *number;
            else log_removal(category, type_mismatch);
        }
    } else if (has(text::lcase(device), "switch") && has(interface, "/")) {
        // Takes the number between the last blank before the slash and the slash itself: "Fast
        // Ethernet 0/3" gives "0".
        const auto slash = interface.find('/');
        const auto blank = interface.rfind(' ', slash);
        const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
        const auto number = digits_number(interface.substr(from, slash - from));
        if (number) slot = *number;
        else log_removal(category, type_mismatch);
    }

    // Name, port text and slot must all match one end exactly. The link type is compared without
    // regard to case, because the popup says "Bri" where the record says "BRI". No match means
    // there is nothing to remove, and the function returns quietly.
    int r = 0, near = 0;
    for (int i = 1; i <= design_.Connection_Count && i <= max_connections && !r; ++i) {
        const Connection_Record& record = Connections[i];
        if (!text::equals_ignore_case(record.ConnectorType, link_type)) continue;
        for (int end = 1; end <= 2; ++end) {
            if (record.DevName[end] == device && record.DevInterface[end] == interface &&
                record.DevSlot[end] == slot) {
                r = i;
                near = end;
                break;
            }
        }
    }
    if (!r) return;
    const Connection_Record& record = Connections[r];
    // The ends are numbered 1 and 2, so 3 minus one gives the other.
    const int far = 3 - near;
    const std::string far_name = record.DevName[far];
    // Both ends are freed here, each by its own name, port and slot. The tuples hold copies, so
    // the texts do not depend on the record. A port that cannot be found is logged and does not
    // keep the other from being freed.
    for (const auto& [name, port, port_slot] :
         {std::tuple{device, interface, slot},
          std::tuple{far_name, record.DevInterface[far], static_cast<int>(record.DevSlot[far])}}) {
        const Port_Lookup lookup = port_peer(name, port, port_slot);
        if (lookup.peer) lookup.peer->clear();
        else if (lookup.error) log_removal(category, lookup.error);
    }

    const std::string type = text::lcase(link_type);
    const int32_t color = type == "ethernet" ? ethernet_line_color
                          : type == "serial" ? serial_line_color
                          : type == "bri"    ? bri_line_color
                                             : frame_relay_line_color;
    // Line_Count stands for no line found, a value Reposition_Line_Array ignores. The two devices
    // may have been stored in either order, so both are tried, and the colour keeps a serial link
    // from removing an Ethernet line between the same pair.
    int j = design_.Line_Count;
    for (int i = 0; i < design_.Line_Count && i <= last_line; ++i) {
        const Canvas_Line_Entry& entry = design_.Canvas_Lines[i];
        const bool joins = (entry.From_Device == device && entry.To_Device == far_name) ||
                           (entry.To_Device == device && entry.From_Device == far_name);
        if (joins && design_.Canvas.LineArray[i].Color == color) {
            j = i;
            break;
        }
    }
    // A cloud has one line per member and none between the members, so two lines go. The record
    // stays: Remove_FrameRelay_Member, which calls this for a cloud of two, still works on it and
    // deletes it at the end.
    if (link_type == "FrameRelay") {
        const auto image = digits_number(record.CloudImage);
        const Canvas_Control* label = image ? design_.Canvas.lblframe.find(*image) : nullptr;
        if (!label) {
            log_removal(category, subscript_error);
            return;
        }
        const std::string cloud_name = label->Caption;
        Remove_Line(device, cloud_name);
        Remove_Line(far_name, cloud_name);
        return;
    }
    delete_record(r);
    Reposition_Line_Array(j);
}

// Returns right after the first match. Reposition_Line_Array has by then moved the later lines
// down, so entry would already show a different line.
void Links::Remove_Line(const std::string& device, const std::string& cloud_name) {
    for (int j = 0; j < design_.Line_Count && j <= last_line; ++j) {
        const Canvas_Line_Entry& entry = design_.Canvas_Lines[j];
        const bool joins = (entry.From_Device == device && entry.To_Device == cloud_name) ||
                           (entry.To_Device == device && entry.From_Device == cloud_name);
        if (joins && design_.Canvas.LineArray[j].Color == frame_relay_line_color) {
            Reposition_Line_Array(j);
            return;
        }
    }
}

// Takes one router port out of its cloud and dissolves the cloud if one member would be left. The
// order matters: lines and ports first, while the record still lists the members, then the member
// list and the DLCI matrix, and last the record itself.
void Links::Remove_FrameRelay_Member(const std::string& router, std::string& interface) {
    constexpr const char* category = "Remove FrameRelay";
    interface = without_marks(interface);
    // The text under which the other members know this port, such as "Router1, Serial 1/0". It is
    // built before anything is cleared.
    const std::string leaving_peer = router + ", " + interface;
    int slot = 0;
    {
        // "Serial 1/0" is cut to "1/0" and gives slot 1. A port without a slash stays in slot 0.
        std::string s = interface;
        const auto pos = s.find("Serial ");
        if (pos != std::string::npos) s.erase(pos, 7);
        s = text::trim_blanks(s);
        if (has(s, "/")) {
            const auto number = digits_number(s.substr(0, s.find('/')));
            if (number) slot = *number;
            else log_removal(category, type_mismatch);
        }
    }
    auto is_member = [&](const Connection_Record& record, int m) {
        return record.DevName[m] == router && record.DevInterface[m] == interface && record.DevSlot[m] == slot;
    };
    int c = 0;
    for (int k = 1; k <= design_.Connection_Count && k <= max_connections && !c; ++k) {
        const Connection_Record& record = Connections[k];
        if (record.ConnectorType != "FrameRelay") continue;
        for (int m = 1; m <= record.DevName.last; ++m)
            if (is_member(record, m)) c = k;
    }
    if (!c) {
        boxes_.show(No_Cloud_Message(), Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    Connection_Record& cloud = Connections[c];
    // The routers' Cloud_Images hold this same text, so it is compared as text below; image is the
    // number used to index the canvas.
    const std::string image_text = cloud.CloudImage;
    const auto image = digits_number(image_text);
    // Read before NumOfDevices is lowered further down, so 2 means that this member and one other
    // are left.
    const bool dissolving = cloud.NumOfDevices == 2;
    if (!image || !design_.Canvas.lblframe.find(*image)) {
        log_removal(category, subscript_error);
    } else if (dissolving) {
        // Remove_Connection looks at members 1 and 2, which is enough for a cloud of two because
        // the list is kept without gaps. It frees both ports and removes both lines. It gets a
        // copy of the port text, since it rewrites its argument.
        std::string port = interface;
        Remove_Connection(router, port, "FrameRelay");
        design_.Canvas.imgFrame[*image].Visible = false;
        design_.Canvas.lblframe[*image].Visible = false;
    } else {
        // With three or more members the cloud stays, and just this router's line to it goes.
        Remove_Line(router, design_.Canvas.lblframe[*image].Caption);
    }

    const int leaving = router_index(router);
    if (leaving) {
        Designer_Router& r = design_.Routers[leaving];
        std::string name = interface;
        const auto text_port = Parse_Port_Number(name);
        const auto port = text_port ? digits_number(*text_port) : std::nullopt;
        std::string* peer = port ? cell(r.Ports.Serial_Peers, slot, *port) : nullptr;
        if (peer) peer->clear();
        else log_removal(category, port ? subscript_error : type_mismatch);
        // Entry e of Cloud_Images belongs to row e + 1 of FrameRelay_Peers, so the two are cleared
        // together. find guards the row, as the loop may go further than that table does.
        for (int e = 0; e <= 10; ++e) {
            if (r.Cloud_Images[e] != image_text) continue;
            r.Cloud_Images[e].clear();
            if (auto* peers = r.Ports.FrameRelay_Peers.find(e + 1)) peers->clear();
            break;
        }
        --r.Cloud_Count;
    }

    // Taken before the count is lowered, and held to the size of the member list.
    const int members = std::min<int>(cloud.NumOfDevices, cloud.DevName.last);
    int remaining = 0;
    for (int m = 1; m <= members; ++m) {
        const int other = router_index(cloud.DevName[m]);
        if (!other || other == leaving) continue;
        // Ends as the last other router of the cloud. It is used below when the cloud dissolves,
        // where it is the one router left behind.
        remaining = other;
        // The other router may be in several clouds, so its rows are searched for the leaving
        // port's whole text. The place is emptied, not closed up.
        for (int row = 1; row <= design_.Routers[other].Ports.FrameRelay_Peers.last; ++row) {
            auto& peers = design_.Routers[other].Ports.FrameRelay_Peers[row];
            for (int k = 0; k <= 8; ++k) {
                if (peers[k] != leaving_peer) continue;
                peers[k].clear();
                break;
            }
        }
    }

    // Close the gap in the member list and in the DLCI matrix, so the others keep their own DLCIs.
    int gap = 0;
    for (int m = 1; m <= members && !gap; ++m)
        if (is_member(cloud, m)) gap = m;
    if (gap) {
        // Later members move down one place in the three lists together, so name, port and slot of
        // a member keep the same number. The last place has no successor and is emptied.
        for (int m = gap; m <= cloud.DevName.last; ++m) {
            const bool next = m + 1 <= cloud.DevName.last;
            cloud.DevName[m] = next ? cloud.DevName[m + 1] : std::string();
            cloud.DevInterface[m] = next ? cloud.DevInterface[m + 1] : std::string();
            cloud.DevSlot[m] = next ? cloud.DevSlot[m + 1] : int16_t{0};
        }
        for (int m = std::max(members, 1); m <= 8; ++m) {
            cloud.DevName[m].clear();
            cloud.DevInterface[m].clear();
            cloud.DevSlot[m] = 0;
        }
        // Rows and columns both stand for members, so both must shift. With 4 members and gap 2,
        // the value at [3][4] first moves to [2][4] and then to [2][3], the new numbers of the
        // same two members. Row n and column n become 0.
        const int n = std::min(members, 8);
        for (int row = gap; row <= n; ++row)
            for (int col = 0; col <= 8; ++col)
                cloud.DLCI[row][col] = row < n ? cloud.DLCI[row + 1][col] : int16_t{0};
        for (int row = 0; row <= 8; ++row)
            for (int col = gap; col <= n; ++col)
                cloud.DLCI[row][col] = col < n ? cloud.DLCI[row][col + 1] : int16_t{0};
    }
    --cloud.NumOfDevices;

    // A cloud needs two members. The router left behind loses its membership too, or its
    // Cloud_Images would go on naming a cloud that is gone.
    if (cloud.NumOfDevices == 1) {
        cloud.NumOfDevices = 0;
        if (remaining) {
            Designer_Router& other = design_.Routers[remaining];
            --other.Cloud_Count;
            for (int e = 0; e <= 10; ++e) {
                if (other.Cloud_Images[e] != image_text) continue;
                other.Cloud_Images[e].clear();
                break;
            }
        }
        // The cloud gives back its canvas entry, so repeated clouds do not use up the table.
        if (image && !design_.remove_table_entry("Frame " + std::to_string(*image + 1)) &&
            design_.Canvas.lblframe.find(*image))
            design_.remove_table_entry(design_.Canvas.lblframe[*image].Caption);
        // Comes last, because cloud is a reference into the table and would mean another record
        // after the shift.
        delete_record(c);
    }
}

// ---------------------------------------------------------------------------
// Making

bool Links::make_point_to_point(Line_Kind kind) {
    // Fills the record Current_Connection points to, from the texts in Pending_Link. The steps
    // are: read both ends, free ports that were marked as used, find both ports, write the peer
    // texts, then the record and the line. A caller must have set Current_Connection and
    // Pending_Link first.
    const int current = Current_Connection;
    if (current < 1 || current > max_connections || design_.Line_Count > last_line) return false;

    struct End {
        std::string host, normal;
        int16_t slot = 0;
        int router = 0, sw = 0, pc = 0;
        bool fast = false, giga = false;
        std::string peer;  // the far end's text, stored in this end's port
    };
    End ends[2];
    std::string* fields[2] = {&Pending_Link.From_Interface, &Pending_Link.To_Interface};
    const std::string* hosts[2] = {&Pending_Link.From_Device, &Pending_Link.To_Device};
    const std::string* slots[2] = {&Pending_Link.From_Slot, &Pending_Link.To_Slot};
    for (int e = 0; e < 2; ++e) {
        End& end = ends[e];
        end.host = *hosts[e];
        std::string t = text::trim_blanks(without_marks(*fields[e]));
        // Turns the popup's wording into the stored form. "Slot 1 Fast Ethernet 0" loses "Slot ",
        // gives slot "1", leaves "Fast Ethernet 0", gives port "0", and ends as "Fast Ethernet
        // 1/0" with slot 1. A slot or port that is not a number stops the link.
        if (has(text::lcase(t), "slot")) {
            const auto pos = t.find("Slot ");
            if (pos != std::string::npos) t.erase(pos, 5);
            const std::string s = t.substr(0, t.find(' '));
            const auto slot = digits_number(s);
            if (!slot) return false;
            t = text::trim_blanks(t.substr(0, t.find(s)) + t.substr(t.find(s) + s.size()));
            const auto blank = t.rfind(' ');
            const std::string p = blank == std::string::npos ? t : t.substr(blank + 1);
            if (!digits_number(p)) return false;
            const auto at = t.find(p);
            const std::string kind_word = text::trim_blanks(t.substr(0, at) + t.substr(at + p.size()));
            t = kind_word + " " + s + "/" + p;
            end.slot = *slot;
        }
        end.normal = t;
        end.router = router_index(end.host);
        // Switches and stations are looked up for Ethernet alone. For serial and BRI both ends are
        // therefore routers, and the code below can index Routers without a further test.
        if (kind == Line_Kind::Ethernet && !end.router) {
            end.sw = switch_index(end.host);
            if (!end.sw) end.pc = station_index(end.host);
        }
        // A link must name two placed devices; otherwise nothing is made.
        if (!end.router && !end.sw && !end.pc) {
            Refusal = "names \"" + end.host + "\", which is not in the design";
            return false;
        }
    }

    const char* type = kind == Line_Kind::Ethernet ? "Ethernet" : kind == Line_Kind::Serial ? "Serial" : "BRI";
    for (int e = 0; e < 2; ++e) {
        End& end = ends[e];
        // The trailing star means the user chose a port that is in use, so its old link goes
        // first. The test needs the raw field, which is why the marks are stripped only after this
        // loop.
        if (fields[e]->empty() || fields[e]->back() != '*') continue;
        std::string port = end.normal;
        if (kind != Line_Kind::Serial) {
            Remove_Connection(end.host, port, type);
            continue;
        }
        // A serial port may hold a back-to-back link or a cloud membership. A membership is stored
        // as the port's own name, so that name is rebuilt, for example "Serial 1/0", and compared
        // with the peer text; the result decides which removal runs.
        const auto slash = end.normal.find('/');
        std::string p = slash != std::string::npos ? end.normal.substr(slash + 1)
                                                   : text::trim_blanks(end.normal.substr(std::min(
                                                         end.normal.size(), end.normal.find("Serial") + 6)));
        std::string cloud_text = slots[e]->empty() ? "Serial " + p : "Serial " + std::to_string(end.slot) + "/" + p;
        const auto port_number = digits_number(p);
        const std::string* peer =
            port_number ? cell(design_.Routers[end.router].Ports.Serial_Peers, end.slot, *port_number) : nullptr;
        if (peer && *peer == cloud_text) Remove_FrameRelay_Member(end.host, cloud_text);
        else Remove_Connection(end.host, port, "Serial");
    }
    for (std::string* field : fields) *field = without_marks(*field);

    // The two Port_Is flags are members of Links, so they are copied right after the call for
    // their end, before the call for the other end can change them.
    const auto second = Make_Peer_Entry(ends[1].host, Pending_Link.To_Interface, ends[1].slot);
    ends[1].fast = Port_Is_FastEthernet;
    ends[1].giga = Port_Is_GigabitEthernet;
    const auto first = Make_Peer_Entry(ends[0].host, Pending_Link.From_Interface, ends[0].slot);
    ends[0].fast = Port_Is_FastEthernet;
    ends[0].giga = Port_Is_GigabitEthernet;
    if (!first || !second) return false;
    // The texts are crossed: a port stores the name of the far end.
    ends[0].peer = *second;
    ends[1].peer = *first;

    // Both ports are found before either is written, so a bad port changes neither.
    std::string* targets[2] = {nullptr, nullptr};
    for (int e = 0; e < 2; ++e) {
        End& end = ends[e];
        std::string& field = *fields[e];
        // Serial and BRI fields are cut down to the port number: "Serial 1/0" gives "0" and
        // "Serial 1" gives "1". An Ethernet field must already be a plain number here, or the link
        // is refused below.
        if (kind != Line_Kind::Ethernet && !digits_number(field)) {
            const auto slash = field.find('/');
            const auto cut = slash != std::string::npos ? slash : field.find(' ');
            field = cut == std::string::npos ? field : field.substr(cut + 1);
        }
        const auto port = digits_number(field);
        if (!port) return false;
        std::string* target = nullptr;
        if (end.router) {
            Designer_Port_Table& ports = design_.Routers[end.router].Ports;
            auto in = [&](auto& table) -> std::string* { return cell(table, end.slot, *port); };
            target = kind == Line_Kind::Serial ? in(ports.Serial_Peers)
                     : kind == Line_Kind::Bri  ? in(ports.Bri_Peers)
                     : end.fast                ? in(ports.FastEthernet_Peers)
                     : end.giga                ? in(ports.GigabitEthernet_Peers)
                                               : in(ports.Ethernet_Peers);
        } else if (end.sw) {
            Designer_Port_Lists& lists = design_.Switches[end.sw].Ports;
            auto& list = end.fast ? lists.FastEthernet : end.giga ? lists.GigabitEthernet : lists.Ethernet;
            if (*port < static_cast<int>(list.size())) target = &list[static_cast<std::size_t>(*port)];
        } else if (!end.fast && !end.giga) {
            // The one port a station has; a Fast or Gigabit Ethernet text finds no target and the
            // link is refused.
            target = &design_.Stations[end.pc].Ethernet_Peer;
        }
        if (!target) return false;
        // A port carries one link: a second one would share its line and its peer text.
        // A port the user chose again was freed above (its mark); one still linked here
        // comes from a file that names it twice.
        if (!target->empty() || (e == 1 && target == targets[0])) {
            Refusal = "uses " + end.normal + " of " + end.host + ", which is already linked";
            return false;
        }
        targets[e] = target;
    }
    for (int e = 0; e < 2; ++e) *targets[e] = ends[e].peer;

    if (kind == Line_Kind::Serial) {
        // The DCE end is asked for when no topology is being loaded and either File_Mode is 0 or
        // the file name contains "tutorial". In other cases the Dce_Ends flags are left as they
        // are.
        const bool ask = Loading_Topology != "LOADING" &&
                         !(design_.File_Mode != 0 && !has(design_.Topology_File_Name, "tutorial"));
        if (ask) {
            if (chooser_)
                DCE_Choice = chooser_->choose(design_.Routers[ends[0].router].Devicename + ", " + ends[0].normal,
                                              design_.Routers[ends[1].router].Devicename + ", " + ends[1].normal);
            // Choice 1 makes the first end the DCE, and other values make it the second. Without a
            // chooser, DCE_Choice keeps the value it already has. The DCE port is marked -1 and
            // its peer 0.
            const int dce = DCE_Choice == 1 ? 0 : 1;
            for (int e = 0; e < 2; ++e) {
                // The number can be taken without a test because the same field was parsed
                // successfully in the loop above.
                int16_t* flag =
                    cell(design_.Routers[ends[e].router].Ports.Dce_Ends, ends[e].slot, *digits_number(*fields[e]));
                if (!flag) return false;
                *flag = static_cast<int16_t>(e == dce ? -1 : 0);
            }
        }
    }

    // Looked up by Current_Connection again and not by current, because freeing a marked port may
    // have deleted a record and moved this one down.
    Connection_Record& record = Connections[Current_Connection];
    Connection_Record fresh;
    // Dial strings, SPIDs and the switch type have to be in the record before this call; they are
    // carried over, while the fields not copied here start blank.
    if (kind == Line_Kind::Bri) {
        fresh.IsdnSwitchType = record.IsdnSwitchType;
        fresh.Dev1Dial1 = record.Dev1Dial1;
        fresh.Dev2Dial1 = record.Dev2Dial1;
        fresh.Dev1Spid1 = record.Dev1Spid1;
        fresh.Dev1Spid2 = record.Dev1Spid2;
        fresh.Dev2Spid1 = record.Dev2Spid1;
        fresh.Dev2Spid2 = record.Dev2Spid2;
    }
    fresh.ReservedLong = record.ReservedLong;
    record = fresh;
    // Ends are stored from 1 in the same order as Pending_Link. Remove_Connection compares these
    // very texts, so the port must be stored in its normal form, without a mark.
    for (int e = 0; e < 2; ++e) {
        record.DevName[e + 1] = text::trim_blanks(ends[e].host);
        record.DevSlot[e + 1] = ends[e].slot;
        record.DevInterface[e + 1] = ends[e].normal;
    }
    record.ConnectorType = type;
    record.Caption = Make_Connection_Caption(ends[0].host, ends[1].host, ends[0].normal, ends[1].normal);
    record.ToolTip = record.Caption;
    make_lines(kind, ends[1].host, ends[0].host);
    return true;
}

bool Links::Make_Ethernet_Connection() { return make_point_to_point(Line_Kind::Ethernet); }
bool Links::Make_Serial_Connection() { return make_point_to_point(Line_Kind::Serial); }
bool Links::Make_Bri_Connection() { return make_point_to_point(Line_Kind::Bri); }

bool Links::Make_Frame_Relay_Connection(int count, std::vector<std::string>& names,
                                        std::vector<std::string>& interfaces, std::vector<std::string>& slots,
                                        int cloud_index) {
    // Everything is checked before anything changes: a cloud is made whole or not at all.
    if (count < 2 || count > 8 || static_cast<int>(names.size()) < count ||
        static_cast<int>(interfaces.size()) < count || static_cast<int>(slots.size()) < count)
        return false;
    if (Current_Connection < 1 || Current_Connection > max_connections) return false;
    // The last index is refused too, in step with Make_Lines_FR, which searches the clouds below
    // it.
    if (cloud_index < 0 || cloud_index >= design_.Canvas.imgFrame.last) return false;
    // Each member needs a line of its own, so room for count lines is checked at once: with 598
    // lines, three more fit and four do not.
    if (design_.Line_Count + count > line_capacity) return false;
    struct Member {
        int router = 0;
        std::string record_interface;
        int16_t slot = 0, port = 0;
        std::string peer;
        bool used = false;
    };
    std::vector<Member> members(static_cast<std::size_t>(count));
    // Counts how many members of the new cloud fall on each router. A router may join with two
    // ports and then needs two free rows, which a check of one member at a time would miss.
    std::vector<int> joins(static_cast<std::size_t>(design_.Routers.last + 1), 0);
    for (int m = 0; m < count; ++m) {
        Member& member = members[static_cast<std::size_t>(m)];
        member.router = router_index(names[static_cast<std::size_t>(m)]);
        if (!member.router) {
            Refusal = "names \"" + names[static_cast<std::size_t>(m)] + "\", which is not a router of the design";
            return false;
        }
        const std::string& given = interfaces[static_cast<std::size_t>(m)];
        member.used = !given.empty() && given.back() == '*';
        const std::string slot_text = slots[static_cast<std::size_t>(m)];
        // An empty slot text means a fixed port and reads as slot 0; a text that is not a number
        // stops the cloud.
        const auto slot = slot_text.empty() ? std::optional<int16_t>(0) : digits_number(slot_text);
        if (!slot) return false;
        member.slot = *slot;
        const std::string t = text::trim_blanks(without_marks(given));
        // Two leading blanks mark a port listed under a slot header by List_Serial_Ports. "
        // Serial 1" with slot text "2" becomes "Serial 2/1", while " Serial 0", with one blank, is
        // a fixed port and stays "Serial 0".
        if (given.rfind("  ", 0) == 0) {
            const auto blank = t.find(' ');
            if (blank == std::string::npos) return false;
            member.record_interface = t.substr(0, blank) + " " + slot_text + "/" + t.substr(blank + 1);
        } else {
            member.record_interface = t;
        }
        // Walks back over the digits at the end, so "Serial 2/1" gives port 1. This works because
        // the mark was stripped before.
        std::size_t digits = member.record_interface.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(member.record_interface[digits - 1]))) --digits;
        const auto port = digits_number(member.record_interface.substr(digits));
        if (!port) return false;
        member.port = *port;
        const std::string* port_peer = cell(design_.Routers[member.router].Ports.Serial_Peers, member.slot, member.port);
        if (!port_peer) return false;
        // One link per port: an unmarked port already in use, or one port named for two members, is refused.
        bool named_twice = false;
        for (int k = 0; k < m; ++k) {
            const Member& other = members[static_cast<std::size_t>(k)];
            named_twice = named_twice || (other.router == member.router && other.slot == member.slot &&
                                          other.port == member.port);
        }
        if ((!member.used && !port_peer->empty()) || named_twice) {
            Refusal = "uses " + member.record_interface + " of " + names[static_cast<std::size_t>(m)] +
                      ", which is already linked";
            return false;
        }
        // A router has eight membership rows; a ninth cloud is refused.
        int free_rows = 0;
        for (int e = 0; e < 8; ++e)
            if (design_.Routers[member.router].Cloud_Images[e].empty()) ++free_rows;
        if (++joins[static_cast<std::size_t>(member.router)] > free_rows) return false;
    }

    const std::string caption = design_.Canvas.lblframe[cloud_index].Caption;
    for (int m = 0; m < count; ++m) {
        Member& member = members[static_cast<std::size_t>(m)];
        const std::string& host = names[static_cast<std::size_t>(m)];
        if (member.used) {
            // The port leaves its cloud or its back-to-back link, whichever it holds.
            std::string port = member.record_interface;
            // Read afresh for each member, because an earlier removal may have freed this port as
            // well. If both ports of an old cloud of two are reused, the first removal dissolves
            // it, and the second finds an empty text and no record to remove.
            const std::string& own = design_.Routers[member.router].Ports.Serial_Peers[member.slot][member.port];
            if (own == port) Remove_FrameRelay_Member(host, port);
            else Remove_Connection(host, port, "Serial");
        }
    }
    // Taken only now: a removal above may have moved the new record down.
    Connection_Record& record = Connections[Current_Connection];
    {
        Connection_Record fresh;
        // The DLCI matrix already in the record is kept, so it must be filled in before this call.
        // The fields not copied here start blank.
        fresh.DLCI = record.DLCI;
        fresh.ReservedLong = record.ReservedLong;
        record = fresh;
    }
    for (int m = 0; m < count; ++m) {
        Member& member = members[static_cast<std::size_t>(m)];
        // Make_Peer_Entry gets copies of the port and slot, so the member's own values stay intact
        // for the steps below.
        std::string interface = without_marks(interfaces[static_cast<std::size_t>(m)]);
        int16_t slot = member.slot;
        const auto peer = Make_Peer_Entry(names[static_cast<std::size_t>(m)], interface, slot);
        member.peer = peer ? *peer : names[static_cast<std::size_t>(m)] + ", " + member.record_interface;
    }
    for (int m = 0; m < count; ++m) {
        // Steps through the pairs of members, and Pending_Link ends up holding the last two. No
        // line is drawn for a pair; the call after this loop draws one from the member to the
        // cloud.
        for (int k = m + 1; k < count; ++k) {
            Pending_Link = {names[static_cast<std::size_t>(m)], interfaces[static_cast<std::size_t>(m)],
                            slots[static_cast<std::size_t>(m)], names[static_cast<std::size_t>(k)],
                            interfaces[static_cast<std::size_t>(k)], slots[static_cast<std::size_t>(k)]};
        }
        Make_Lines_FR(caption, names[static_cast<std::size_t>(m)]);
    }
    for (std::string& slot : slots)
        if (slot.empty()) slot = "0";

    const std::string image_text = std::to_string(cloud_index);
    for (int m = 0; m < count; ++m) {
        const Member& member = members[static_cast<std::size_t>(m)];
        Designer_Router& r = design_.Routers[member.router];
        if (r.Cloud_Count < 0) r.Cloud_Count = 0;
        ++r.Cloud_Count;
        // The first free membership row, so a new cloud never overwrites a live one.
        int e = 0;
        while (e < 8 && !r.Cloud_Images[e].empty()) ++e;
        // The earlier count of free rows ensures that e stays below 8 here; the removals in
        // between can only have freed more.
        r.Cloud_Images[e] = image_text;
        auto& peers = r.Ports.FrameRelay_Peers[e + 1];
        peers.clear();
        // Place k holds member k's text, and the router's own place stays empty. In a cloud of
        // three, the second member gets texts in places 0 and 2.
        for (int k = 0; k < count; ++k)
            if (k != m) peers[k] = members[static_cast<std::size_t>(k)].peer;
        // Storing the port's own name, without a comma, is what marks a membership. The removal
        // code and the popup list both tell a cloud from a back-to-back link by it.
        r.Ports.Serial_Peers[member.slot][member.port] = member.record_interface;
    }
    for (int m = 0; m < count; ++m) {
        if (names[static_cast<std::size_t>(m)].empty()) break;
        record.DevName[m + 1] = names[static_cast<std::size_t>(m)];
        record.DevInterface[m + 1] = members[static_cast<std::size_t>(m)].record_interface;
        record.DevSlot[m + 1] = members[static_cast<std::size_t>(m)].slot;
    }
    record.ConnectorType = "FrameRelay";
    // The image number as text, the same text the routers got in Cloud_Images, so a removal can
    // find its way from the record to the routers.
    record.CloudImage = image_text;
    record.Caption = caption;
    record.NumOfDevices = static_cast<int16_t>(count);
    // The caller's slot texts come back empty after a successful call; on a refusal they are left
    // as they were.
    for (std::string& slot : slots) slot.clear();
    return true;
}

// ---------------------------------------------------------------------------
// The frame-relay dialog's lists

std::vector<std::string> Links::List_Routers_With_Serial() const {
    // Fixed ports are tested first, and the slot loop ends at the first slot with a serial port,
    // so a router is listed once.
    std::vector<std::string> list;
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i) {
        const Designer_Router& r = design_.Routers[i];
        bool serial = r.Serial_Count != 0;
        for (int s = 0; s < r.Slot_Count && s <= r.Slots.last && !serial; ++s) serial = r.Slots[s].Serial_Count > 0;
        if (serial) list.push_back(r.Devicename);
    }
    return list;
}

std::vector<std::string> Links::Show_Router_Serial_Ports(const std::string& display_name) {
    // Listed_Router changes only when the name is found. For an unknown name it keeps the earlier
    // router, which is why the display name is compared again before the ports are listed.
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i)
        if (design_.Routers[i].Devicename == display_name) Listed_Router = static_cast<int16_t>(i);
    const Designer_Router* r = design_.Routers.find(Listed_Router);
    if (!r || r->Devicename != display_name) return {};
    return List_Serial_Ports(Listed_Router);
}

// The blanks in front carry meaning: a fixed port gets one and a port under a "Slot1" header gets
// five. Make_Frame_Relay_Connection tells the two apart by testing for at least two, so these
// texts must change together with that test.
std::vector<std::string> Links::List_Serial_Ports(int router) const {
    std::vector<std::string> list;
    const Designer_Router* r = design_.Routers.find(router);
    if (!r) return list;
    auto used = [&](int slot, int port) {
        const std::string* peer = cell(r->Ports.Serial_Peers, slot, port);
        return peer && !peer->empty() ? " *" : "";
    };
    for (int p = 0; p < r->Serial_Count; ++p) list.push_back(" Serial " + std::to_string(p) + used(0, p));
    for (int s = 0; s < r->Slot_Count && s <= r->Slots.last; ++s) {
        // Slots without serial ports get no header.
        if (r->Slots[s].Serial_Count <= 0) continue;
        list.push_back("Slot" + std::to_string(s));
        for (int p = 0; p < r->Slots[s].Serial_Count; ++p)
            list.push_back("     Serial " + std::to_string(p) + used(s, p));
    }
    return list;
}

}  // namespace designer
