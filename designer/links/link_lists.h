#pragma once
// What the link dialogs and the device popup list: the devices that can take a
// link of a kind, the ports of one device (used ones marked " *", the ports of
// a router with slots as indented lines under "Slot n" headers), the popup's
// free ports and links of the right-clicked device, and whether a design holds
// enough ports of a kind for a link at all. Lists are plain vectors of texts,
// in the order they are shown.

#include <cstdint>
#include <string>
#include <vector>

#include "designer/core/design.h"

namespace designer {

class Links;

class Link_Lists {
public:
    explicit Link_Lists(Links& links);

    // "ETHERNET", "SERIAL" or "BRI": the kind of the device list filled last.
    std::string Device_List_Kind;
    int16_t Listed_Switch = 0;  // the router being listed is Links::Listed_Router

    // Display names of the devices with ports of the kind; the first end of
    // Pending_Link is left out.
    std::vector<std::string> List_Ethernet_Devices();
    std::vector<std::string> List_Serial_Devices();
    std::vector<std::string> List_Bri_Devices();
    // The ports of the device with that display name.
    std::vector<std::string> List_Ethernet_Interfaces(const std::string& name);
    std::vector<std::string> List_Serial_Interfaces(const std::string& name);
    std::vector<std::string> List_Bri_Interfaces(const std::string& name);
    // kind "router" (ports by Device_List_Kind) or "switch".
    void List_Fixed_Interfaces(int index, const std::string& kind, std::vector<std::string>& list) const;
    // port kind "Ethernet", "Serial" or "Bri".
    std::vector<std::string> List_Slot_Interfaces(int router, const std::string& port_kind) const;

    // By Link_Kind: "cethernet" Ethernet, "cserial" serial, anything else BRI.
    std::vector<std::string> device_list(const std::string& link_kind);
    std::vector<std::string> interface_list(const std::string& link_kind, const std::string& name);

private:
    // The routers with a port count above 0, fixed or in a slot.
    std::vector<std::string> routers_with(int16_t Designer_Slot::*count, int16_t Designer_Router::*fixed,
                                          const char* kind);
    std::vector<std::string> serial_or_bri_interfaces(const std::string& name, const char* port_kind);
    Links& links_;
    Design& design_;
};

// True when the design holds two or more port groups of the kind word
// ("ethernet", "serial", "bri"; trimmed, any letter case).
bool Count_Devices_With_Interface(const Design& design, const std::string& kind_word);

// One entry of the device popup's link submenus. The caption is what the menu
// shows; the rest is what a click acts on, whatever the caption's language.
struct Popup_Link_Entry {
    std::string Caption;
    std::string Kind;       // "Ethernet", "Serial", "Bri", "FrameRelay"; "" for "None" and separators
    std::string Device;     // removal: the host name to remove through; adding: the clicked device
    std::string Interface;  // removal: the port as the removal routines take it; adding: the caption
    bool Separator = false;
    bool Enabled = true;
};

// "Remove Connection to:": one entry per link of the device ("Router",
// "Switch" or "PC", compared exactly); index comes in as the image index and
// leaves as the record index. frame_text is the membership label (text 254).
std::vector<Popup_Link_Entry> Remove_Connection_Entries(const Design& design, const std::string& kind,
                                                        int16_t& index, const std::string& frame_text);
// "Add Connection to:": one entry per free port of record index; a lone
// disabled "None" when there is none.
std::vector<Popup_Link_Entry> Free_Interface_Entries(const Design& design, const std::string& kind, int16_t index);

}  // namespace designer
