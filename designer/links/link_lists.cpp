/*
 * Builds the text lists a user picks devices and ports from when making a link, and the link
 * entries of the device popup. Link_Lists works in two steps: a device list sets Device_List_Kind,
 * and the port list of a router without slots then reads it, so the device list must be filled
 * first for the same link kind. The port lists also leave the chosen router in
 * Links::Listed_Router. The free functions further down read the Design directly and keep no state
 * between calls. Throughout, a port is in use when its stored peer text is not empty.
 */
#include "designer/links/link_lists.h"

#include "designer/links/links.h"
#include "platform/text.h"

namespace designer {

namespace {

// A port's peer text; nullptr outside the table.
template <class Table>
const std::string* peer_of(const Table& table, int slot, int port) {
    // The row is the slot number, and ports fixed to the router itself sit in row 0. The row is
    // looked up before the port, because a missing row has no ports to search.
    const auto* row = table.find(slot);
    return row ? row->find(port) : nullptr;
}

// A port outside the table reads as not in use, the same as one with an empty peer text, so the
// listing loops need no range check of their own.
template <class Table>
bool used(const Table& table, int slot, int port) {
    const std::string* peer = peer_of(table, slot, port);
    return peer && !peer->empty();
}

// The form for switches, whose ports are a plain list indexed by port number. The callers count
// from 1, so element 0 is not asked for. The range tests must stay ahead of the element access.
bool used(const std::vector<std::string>& list, int port) {
    return port >= 0 && port < static_cast<int>(list.size()) && !list[static_cast<std::size_t>(port)].empty();
}

// The mark becomes part of the line's text. Links strips " *" before it parses a port and takes a
// trailing '*' as an order to free that port first, so both sides must keep this spelling.
std::string mark(bool in_use) { return in_use ? " *" : ""; }

// Gives nullptr when the router has no such row. The loops over Slot_Count stop there, so a count
// larger than the table does no harm.
const Designer_Slot* slot_of(const Designer_Router& r, int s) { return r.Slots.find(s); }

// One sum over the three speeds, so callers can test for Ethernet ports of some speed with a
// single comparison against 0.
int ethernet_class(const Designer_Slot& s) { return s.Ethernet_Count + s.FastEthernet_Count + s.GigabitEthernet_Count; }
int ethernet_class(const Designer_Router& r) { return r.Ethernet_Count + r.FastEthernet_Count + r.GigabitEthernet_Count; }

// True when the fixed count or one of the router's slots qualifies.
template <class Fixed, class InSlot>
bool router_has(const Designer_Router& r, Fixed fixed, InSlot in_slot) {
    // The fixed ports are tested first, and the slots are walked only when they fail. Two separate
    // tests are passed in because the counts are fields of two different types, Designer_Router
    // and Designer_Slot.
    if (fixed(r)) return true;
    for (int s = 0; s < r.Slot_Count; ++s) {
        const Designer_Slot* slot = slot_of(r, s);
        if (!slot) break;
        if (in_slot(*slot)) return true;
    }
    return false;
}

// Turns a port number counted from 1 into the label for the model. On a 5002, port 2 is "Fa 1/2"
// and port 3 is "Fa 2/1". On a 1912, port 1 is "Fast Ethernet 0/26". Other models use the number
// as it is.
std::string switch_fast_name(const std::string& model, int p) {
    if (model == "5002") return p <= 2 ? "Fa 1/" + std::to_string(p) : "Fa 2/" + std::to_string(p - 2);
    if (model == "1912") return "Fast Ethernet 0/" + std::to_string(p + 25);
    return "Fast Ethernet 0/" + std::to_string(p);
}

}  // namespace

// The design is taken from links, so both objects work on the same data. Both are held by
// reference, so the Links object must outlive this one.
Link_Lists::Link_Lists(Links& links) : links_(links), design_(links.design()) {}

// The first end of the link is known by host name, so Hostname is what gets compared, while the
// list receives Devicename, the display name. The port lists later search by that display name.
std::vector<std::string> Link_Lists::List_Ethernet_Devices() {
    std::vector<std::string> list;
    const std::string& first = links_.Pending_Link.From_Device;
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i) {
        const Designer_Router& r = design_.Routers[i];
        if (r.Hostname == first) continue;
        if (router_has(r, [](const Designer_Router& x) { return ethernet_class(x) != 0; },
                       [](const Designer_Slot& s) { return ethernet_class(s) != 0; }))
            list.push_back(r.Devicename);
    }
    for (int i = 1; i <= design_.Switch_Count && i <= design_.Switches.last; ++i) {
        const Designer_Switch& s = design_.Switches[i];
        if (s.Hostname == first) continue;
        if (s.Ethernet_Count != 0 || s.FastEthernet_Count != 0 || s.GigabitEthernet_Count != 0)
            list.push_back(s.Devicename);
    }
    // Stations are listed without a count test, since their record holds one Ethernet port and no
    // port counts.
    for (int i = 1; i <= design_.Station_Count && i <= design_.Stations.last; ++i)
        if (design_.Stations[i].Name != first) list.push_back(design_.Stations[i].Devicename);
    // Set even when the list comes out empty. List_Fixed_Interfaces reads it to decide which ports
    // of a router to show.
    Device_List_Kind = "ETHERNET";
    return list;
}

// The serial and BRI lists differ only in the count field they test, so the field comes in as a
// pair of member pointers: one for the slots, one for the fixed ports. kind is what
// Device_List_Kind holds afterwards.
std::vector<std::string> Link_Lists::routers_with(int16_t Designer_Slot::*count, int16_t Designer_Router::*fixed,
                                                  const char* kind) {
    std::vector<std::string> list;
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i) {
        const Designer_Router& r = design_.Routers[i];
        if (r.Hostname == links_.Pending_Link.From_Device) continue;
        if (router_has(r, [&](const Designer_Router& x) { return x.*fixed != 0; },
                       [&](const Designer_Slot& s) { return s.*count != 0; }))
            list.push_back(r.Devicename);
    }
    Device_List_Kind = kind;
    return list;
}

std::vector<std::string> Link_Lists::List_Serial_Devices() {
    return routers_with(&Designer_Slot::Serial_Count, &Designer_Router::Serial_Count, "SERIAL");
}

std::vector<std::string> Link_Lists::List_Bri_Devices() {
    return routers_with(&Designer_Slot::Bri_Count, &Designer_Router::Bri_Count, "BRI");
}

// Both selections are cleared first, so a name that belongs to a station or to no device leaves
// them at 0. The searches run routers, switches, stations, and found stops the later ones after a
// match.
std::vector<std::string> Link_Lists::List_Ethernet_Interfaces(const std::string& name) {
    std::vector<std::string> list;
    links_.Listed_Router = 0;
    Listed_Switch = 0;
    bool found = false;
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last && !found; ++i)
        if (design_.Routers[i].Devicename == name) links_.Listed_Router = static_cast<int16_t>(i), found = true;
    for (int i = 1; i <= design_.Switch_Count && i <= design_.Switches.last && !found; ++i)
        if (design_.Switches[i].Devicename == name) Listed_Switch = static_cast<int16_t>(i), found = true;
    for (int i = 1; i <= design_.Station_Count && i <= design_.Stations.last && !found; ++i) {
        if (design_.Stations[i].Devicename != name) continue;
        list.push_back("Ethernet 0" + mark(!design_.Stations[i].Ethernet_Peer.empty()));
        found = true;
    }
    const Designer_Switch* sw = Listed_Switch > 0 ? design_.Switches.find(Listed_Switch) : nullptr;
    const Designer_Router* r = links_.Listed_Router > 0 ? design_.Routers.find(links_.Listed_Router) : nullptr;
    if (sw && sw->Devicename == name) List_Fixed_Interfaces(Listed_Switch, "switch", list);
    else if (r && r->Devicename == name) {
        // A router with slots is listed by the port kind passed here. One without slots goes by
        // Device_List_Kind, so it shows its Ethernet ports only if the last device list was the
        // Ethernet one.
        if (r->Slot_Count != 0) return List_Slot_Interfaces(links_.Listed_Router, "Ethernet");
        List_Fixed_Interfaces(links_.Listed_Router, "router", list);
    }
    return list;
}

// port_kind matters for a router with slots. A router without slots is listed by Device_List_Kind
// instead, so List_Serial_Devices or List_Bri_Devices has to run before the matching port list.
std::vector<std::string> Link_Lists::serial_or_bri_interfaces(const std::string& name, const char* port_kind) {
    std::vector<std::string> list;
    for (int i = 1; i <= design_.Router_Count && i <= design_.Routers.last; ++i)
        if (design_.Routers[i].Devicename == name) links_.Listed_Router = static_cast<int16_t>(i);
    const Designer_Router* r = links_.Listed_Router > 0 ? design_.Routers.find(links_.Listed_Router) : nullptr;
    if (!r) return list;
    if (r->Slot_Count != 0) return List_Slot_Interfaces(links_.Listed_Router, port_kind);
    if (r->Devicename == name) List_Fixed_Interfaces(links_.Listed_Router, "router", list);
    return list;
}

std::vector<std::string> Link_Lists::List_Serial_Interfaces(const std::string& name) {
    return serial_or_bri_interfaces(name, "Serial");
}
std::vector<std::string> Link_Lists::List_Bri_Interfaces(const std::string& name) {
    return serial_or_bri_interfaces(name, "Bri");
}

// Appends to list and leaves what is already there. Switch ports are numbered from 1 and router
// ports from 0, and each loop uses its number both in the label and to look up the peer text. An
// unknown kind or index adds nothing.
void Link_Lists::List_Fixed_Interfaces(int index, const std::string& kind, std::vector<std::string>& list) const {
    if (kind == "switch") {
        const Designer_Switch* s = design_.Switches.find(index);
        if (!s) return;
        for (int p = 1; p <= s->Ethernet_Count; ++p)
            list.push_back("Ethernet 0/" + std::to_string(p) + mark(used(s->Ports.Ethernet, p)));
        for (int p = 1; p <= s->FastEthernet_Count; ++p)
            list.push_back(switch_fast_name(s->Model, p) + mark(used(s->Ports.FastEthernet, p)));
        for (int p = 1; p <= s->GigabitEthernet_Count; ++p)
            list.push_back("Gigabit Ethernet 0/" + std::to_string(p) + mark(used(s->Ports.GigabitEthernet, p)));
        return;
    }
    if (kind != "router") return;
    const Designer_Router* r = design_.Routers.find(index);
    if (!r) return;
    const Designer_Port_Table& ports = r->Ports;
    if (Device_List_Kind == "ETHERNET") {
        for (int p = 0; p < r->Ethernet_Count; ++p)
            list.push_back("Ethernet " + std::to_string(p) + mark(used(ports.Ethernet_Peers, 0, p)));
        // Port 1 is shown as "FastEthernet0/1" on the 2600 series and as "Fast Ethernet 1" on
        // other routers.
        const std::string fast = r->Series == "2600" ? "FastEthernet0/" : "Fast Ethernet ";
        for (int p = 0; p < r->FastEthernet_Count; ++p)
            list.push_back(fast + std::to_string(p) + mark(used(ports.FastEthernet_Peers, 0, p)));
        for (int p = 0; p < r->GigabitEthernet_Count; ++p)
            list.push_back("Gigabit Ethernet " + std::to_string(p) + mark(used(ports.GigabitEthernet_Peers, 0, p)));
    } else if (Device_List_Kind == "SERIAL") {
        for (int p = 0; p < r->Serial_Count; ++p)
            list.push_back("Serial " + std::to_string(p) + mark(used(ports.Serial_Peers, 0, p)));
    } else if (Device_List_Kind == "BRI") {
        for (int p = 0; p < r->Bri_Count; ++p)
            list.push_back("Bri " + std::to_string(p) + mark(used(ports.Bri_Peers, 0, p)));
    }
}

// The port lines do not name their slot; they belong to the nearest "Slot n" header above them.
// Whoever reads a chosen line must therefore take the slot from that header.
std::vector<std::string> Link_Lists::List_Slot_Interfaces(int router, const std::string& port_kind) const {
    std::vector<std::string> list;
    const Designer_Router* r = design_.Routers.find(router);
    if (!r) return list;
    const Designer_Port_Table& ports = r->Ports;
    auto lines = [&](const char* word, int count, const auto& table, int s) {
        for (int p = 0; p < count; ++p)
            list.push_back(std::string("    ") + word + std::to_string(p) + mark(used(table, s, p)));
    };
    for (int s = 0; s <= r->Slots.last; ++s) {
        const Designer_Slot& slot = r->Slots[s];
        const std::string header = "Slot " + std::to_string(s);
        if (port_kind == "Ethernet") {
            // A slot without ports of the kind is skipped before its header is added, so no header
            // stands alone.
            if (ethernet_class(slot) == 0) continue;
            list.push_back(header);
            lines("Ethernet ", slot.Ethernet_Count, ports.Ethernet_Peers, s);
            lines("Fast Ethernet ", slot.FastEthernet_Count, ports.FastEthernet_Peers, s);
            lines("Gigabit Ethernet ", slot.GigabitEthernet_Count, ports.GigabitEthernet_Peers, s);
        } else if (port_kind == "Serial") {
            if (slot.Serial_Count == 0) continue;
            list.push_back(header);
            lines("Serial ", slot.Serial_Count, ports.Serial_Peers, s);
        } else if (port_kind == "Bri") {
            if (slot.Bri_Count == 0) continue;
            list.push_back(header);
            lines("Bri ", slot.Bri_Count, ports.Bri_Peers, s);
        }
    }
    return list;
}

// Calling this and then interface_list with the same link_kind keeps Device_List_Kind in step with
// the ports asked for.
std::vector<std::string> Link_Lists::device_list(const std::string& link_kind) {
    if (link_kind == "cethernet") return List_Ethernet_Devices();
    if (link_kind == "cserial") return List_Serial_Devices();
    return List_Bri_Devices();
}

std::vector<std::string> Link_Lists::interface_list(const std::string& link_kind, const std::string& name) {
    if (link_kind == "cethernet") return List_Ethernet_Interfaces(name);
    if (link_kind == "cserial") return List_Serial_Interfaces(name);
    return List_Bri_Interfaces(name);
}

// Counts port groups, not devices. A router with both Ethernet and Fast Ethernet ports gives 2 by
// itself. An unknown kind word returns false before anything is counted.
bool Count_Devices_With_Interface(const Design& design, const std::string& kind_word) {
    const std::string kind = text::lcase(text::trim_blanks(kind_word));
    if (kind != "ethernet" && kind != "serial" && kind != "bri") return false;
    int tally = 0;
    for (int i = 1; i <= design.Router_Count && i <= design.Routers.last; ++i) {
        const Designer_Router& r = design.Routers[i];
        auto count = [&](int e, int f, int g, int s, int b) {
            // Each comparison adds 0 or 1, so the number of ports in a group does not matter, just
            // whether it has some.
            if (kind == "ethernet") tally += (e > 0) + (f > 0) + (g > 0);
            else if (kind == "serial") tally += s > 0;
            else tally += b > 0;
        };
        count(r.Ethernet_Count, r.FastEthernet_Count, r.GigabitEthernet_Count, r.Serial_Count, r.Bri_Count);
        for (int s = 0; s < r.Slot_Count; ++s) {
            const Designer_Slot* slot = slot_of(r, s);
            if (!slot) break;
            count(slot->Ethernet_Count, slot->FastEthernet_Count, slot->GigabitEthernet_Count, slot->Serial_Count,
                  slot->Bri_Count);
        }
    }
    if (kind == "ethernet") {
        for (int i = 1; i <= design.Switch_Count && i <= design.Switches.last; ++i) {
            const Designer_Switch& s = design.Switches[i];
            // A switch with plain Ethernet ports adds 1 whatever else it has. Its faster groups
            // are counted only when it has none.
            if (s.Ethernet_Count > 0) ++tally;
            else tally += (s.FastEthernet_Count > 0) + (s.GigabitEthernet_Count > 0);
        }
        tally += design.Station_Count;
    }
    return tally >= 2;
}

// ---------------------------------------------------------------------------
// The device popup's lists

namespace {

// A link entry: the far end from a point-to-point peer text, or this router's
// own cloud port from a membership.
Popup_Link_Entry link_entry(const std::string& caption, const std::string& peer, const char* kind,
                            const std::string& own_host) {
    // The comma tells the two forms apart. "Router2, Serial 0" gives Device "Router2" and
    // Interface "Serial 0 *". "Serial 1/0" has no comma, so it is a cloud membership: the kind
    // turns from Serial to FrameRelay and the device is this router itself.
    Popup_Link_Entry entry{caption, kind, "", "", false, true};
    const auto comma = peer.find(',');
    if (comma == std::string::npos) {
        if (std::string(kind) == "Serial") entry.Kind = "FrameRelay";
        entry.Device = own_host;
        entry.Interface = peer;
    } else {
        entry.Device = peer.substr(0, comma);
        entry.Interface = text::trim_blanks(peer.substr(comma + 1) + " *");
    }
    return entry;
}

}  // namespace

std::vector<Popup_Link_Entry> Remove_Connection_Entries(const Design& design, const std::string& kind,
                                                        int16_t& index, const std::string& frame_text) {
    std::vector<Popup_Link_Entry> entries;
    // Changed in the caller's variable as well, and before the device is looked up: image 0 stands
    // for record 1.
    index = static_cast<int16_t>(index + 1);
    if (kind == "Router") {
        const Designer_Router* r = design.Routers.find(index);
        if (!r) return entries;
        const Designer_Port_Table& ports = r->Ports;
        auto add = [&](const auto& table, int slot, int count, const char* type, bool module) {
            for (int p = 0; p < count; ++p) {
                const std::string* peer = peer_of(table, slot, p);
                if (!peer || peer->empty()) continue;
                std::string caption = *peer;
                // Only serial ports can hold a membership. On a fixed port that is a text without
                // a comma on a router that has clouds; on a slot port it is a text of at most 12
                // characters, such as "Serial 1/0" with 10. The label changes the caption alone,
                // as link_entry gets the plain peer text.
                if (std::string(type) == "Serial") {
                    const bool membership = module ? peer->size() <= 12
                                                   : r->Cloud_Count != 0 && peer->find(',') == std::string::npos;
                    if (membership) caption = frame_text + " " + *peer;
                }
                entries.push_back(link_entry(caption, *peer, type, r->Hostname));
            }
        };
        add(ports.Ethernet_Peers, 0, r->Ethernet_Count, "Ethernet", false);
        add(ports.FastEthernet_Peers, 0, r->FastEthernet_Count, "Ethernet", false);
        add(ports.GigabitEthernet_Peers, 0, r->GigabitEthernet_Count, "Ethernet", false);
        add(ports.Serial_Peers, 0, r->Serial_Count, "Serial", false);
        add(ports.Bri_Peers, 0, r->Bri_Count, "Bri", false);
        if (r->Slot_Count != 0) {
            auto each_slot = [&](auto count_of, const auto& table, const char* type) {
                // The table row is the slot number here, while the fixed ports above were read
                // from row 0.
                for (int s = 0; s < r->Slot_Count; ++s) {
                    const Designer_Slot* slot = slot_of(*r, s);
                    if (!slot) break;
                    add(table, s, count_of(*slot), type, true);
                }
            };
            each_slot([](const Designer_Slot& s) { return s.Ethernet_Count; }, ports.Ethernet_Peers, "Ethernet");
            each_slot([](const Designer_Slot& s) { return s.FastEthernet_Count; }, ports.FastEthernet_Peers, "Ethernet");
            each_slot([](const Designer_Slot& s) { return s.GigabitEthernet_Count; }, ports.GigabitEthernet_Peers,
                      "Ethernet");
            each_slot([](const Designer_Slot& s) { return s.Serial_Count; }, ports.Serial_Peers, "Serial");
            each_slot([](const Designer_Slot& s) { return s.Bri_Count; }, ports.Bri_Peers, "Bri");
        }
    } else if (kind == "Switch") {
        const Designer_Switch* s = design.Switches.find(index);
        if (!s) return entries;
        auto add = [&](const std::vector<std::string>& list, int count) {
            for (int p = 1; p <= count; ++p)
                if (used(list, p)) entries.push_back(link_entry(list[static_cast<std::size_t>(p)],
                                                                list[static_cast<std::size_t>(p)], "Ethernet", ""));
        };
        add(s->Ports.Ethernet, s->Ethernet_Count);
        add(s->Ports.FastEthernet, s->FastEthernet_Count);
        add(s->Ports.GigabitEthernet, s->GigabitEthernet_Count);
    } else if (kind == "PC") {
        const Designer_Station* p = design.Stations.find(index);
        if (p && !p->Ethernet_Peer.empty())
            entries.push_back(link_entry(p->Ethernet_Peer, p->Ethernet_Peer, "Ethernet", ""));
    }
    return entries;
}

// kind is compared in any letter case here. A device that is not found falls through to the lone
// "None" entry.
std::vector<Popup_Link_Entry> Free_Interface_Entries(const Design& design, const std::string& kind, int16_t index) {
    std::vector<Popup_Link_Entry> entries;
    std::string host;
    // host is captured by reference, so a branch must set it before it adds its first entry.
    auto add = [&](const std::string& caption, const char* type) {
        entries.push_back({caption, type, host, caption, false, true});
    };
    const std::string upper = text::ucase(kind);
    if (upper == "PC") {
        const Designer_Station* p = design.Stations.find(index);
        if (p && index > 0) {
            host = p->Name;
            if (p->Ethernet_Peer.empty()) add("Ethernet 0", "Ethernet");
        }
    } else if (upper == "ROUTER") {
        const Designer_Router* r = index > 0 ? design.Routers.find(index) : nullptr;
        if (r) {
            host = r->Hostname;
            const Designer_Port_Table& ports = r->Ports;
            if (r->Slot_Count != 0) {
                const std::string lead = r->Series == "3600" || r->Series == "4500" ? "  " : "";
                for (int s = 0; s < r->Slot_Count; ++s) {
                    const Designer_Slot* slot = slot_of(*r, s);
                    if (!slot) break;
                    const std::size_t before = entries.size();
                    // Builds captions such as "Slot 1 Serial 0". Links::make_point_to_point parses
                    // this form, slot number first and port number last, so the order of the words
                    // matters.
                    auto free_ports = [&](const auto& table, int count, const char* word, const char* type) {
                        for (int k = 0; k < count; ++k)
                            if (!used(table, s, k))
                                add(lead + "Slot " + std::to_string(s) + " " + word + " " + std::to_string(k), type);
                    };
                    free_ports(ports.Ethernet_Peers, slot->Ethernet_Count, "Ethernet", "Ethernet");
                    free_ports(ports.FastEthernet_Peers, slot->FastEthernet_Count, "Fast Ethernet", "Ethernet");
                    free_ports(ports.GigabitEthernet_Peers, slot->GigabitEthernet_Count, "Gigabit Ethernet",
                               "Ethernet");
                    free_ports(ports.Bri_Peers, slot->Bri_Count, "Bri", "Bri");
                    free_ports(ports.Serial_Peers, slot->Serial_Count, "Serial", "Serial");
                    // The separator follows a slot that added at least one entry, unless it is the
                    // last slot. Slots with nothing free therefore do not put two separators in a
                    // row.
                    if (entries.size() > before && s != r->Slot_Count - 1)
                        entries.push_back({"-", "", host, "", true, true});
                }
            } else {
                auto free_ports = [&](const auto& table, int count, const std::string& word, const char* type) {
                    for (int p = 0; p < count; ++p)
                        if (!used(table, 0, p)) add(word + std::to_string(p), type);
                };
                free_ports(ports.Ethernet_Peers, r->Ethernet_Count, "Ethernet ", "Ethernet");
                free_ports(ports.FastEthernet_Peers, r->FastEthernet_Count,
                           r->Series == "2600" ? "FastEthernet0/" : "Fast Ethernet ", "Ethernet");
                free_ports(ports.GigabitEthernet_Peers, r->GigabitEthernet_Count, "Gigabit Ethernet ", "Ethernet");
                free_ports(ports.Bri_Peers, r->Bri_Count, "Bri ", "Bri");
                free_ports(ports.Serial_Peers, r->Serial_Count, "Serial ", "Serial");
            }
        }
    } else if (upper == "SWITCH") {
        const Designer_Switch* s = index > 0 ? design.Switches.find(index) : nullptr;
        if (s) {
            host = s->Hostname;
            for (int p = 1; p <= s->Ethernet_Count; ++p)
                if (!used(s->Ports.Ethernet, p)) add("Ethernet 0/" + std::to_string(p), "Ethernet");
            for (int p = 1; p <= s->FastEthernet_Count; ++p) {
                if (used(s->Ports.FastEthernet, p)) continue;
                // The 1912's second uplink is 0/27 whatever its number.
                add(s->Model == "1912" ? (p == 1 ? "Fast Ethernet 0/26" : "Fast Ethernet 0/27")
                                       : switch_fast_name(s->Model, p),
                    "Ethernet");
            }
            for (int p = 1; p <= s->GigabitEthernet_Count; ++p)
                if (!used(s->Ports.GigabitEthernet, p)) add("Gigabit Ethernet 0/" + std::to_string(p), "Ethernet");
        }
    }
    // Keeps the submenu from being empty. Enabled is false, so the entry cannot be chosen.
    if (entries.empty()) entries.push_back({"None", "", host, "", false, false});
    return entries;
}

}  // namespace designer
