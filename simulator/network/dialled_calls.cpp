// Dialled calls over ISDN: a call joins the BRIs at the two ends of one ISDN
// cable and is one call. It comes up at both ends when the first packet
// crosses it and goes down at both ends when either end hangs up (its idle
// time, "clear interface", "shutdown", the line lost). A BRI that serves a
// dialer interface (dialer pool) carries that interface's call: the two end
// together.

#include <algorithm>
#include <memory>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/network/network_part.h"

namespace network {

namespace {

bool is_bri(const Interface_Record& port) { return text::ucase(text::left(port.Interface_Name, 3)) == "BRI"; }
bool is_dialer(const Interface_Record& port) { return text::ucase(text::left(port.Interface_Name, 6)) == "DIALER"; }

int topology_interfaces(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

}  // namespace

int16_t Call_Bri(const Device_Record& device, int16_t interface_number) {
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr || interface_number == 0) return 0;
    if (is_bri(*port)) return interface_number;
    if (!is_dialer(*port)) return 0;
    const std::string pool = text::trim_blanks(port->Dialer.Dialer_Pool);
    if (pool.empty()) return 0;
    for (int i = 1; i <= topology_interfaces(device); ++i)
        if (device.Interfaces[i].Dialer.Dialer_Pool == pool) return static_cast<int16_t>(i);
    return 0;
}

int16_t Pool_Dialer(const Device_Record& device, int16_t bri) {
    const Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr || bri == 0) return 0;
    const std::string pool = text::trim_blanks(port->Dialer.Dialer_Pool);
    if (pool.empty()) return 0;
    for (int i = topology_interfaces(device) + 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& dialer = device.Interfaces[i];
        if (is_dialer(dialer) && dialer.Dialer.Dialer_Pool == pool) return static_cast<int16_t>(i);
    }
    return 0;
}

int Call_Idle_Limit(const Device_Record& device, int16_t interface_number) {
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr) return Call_Idle_Limit(Interface_Record{});
    // A pool member idles by its dialer interface's timer.
    if (const int16_t dialer = is_bri(*port) ? Pool_Dialer(device, interface_number) : int16_t{0}; dialer != 0)
        return Call_Idle_Limit(device.Interfaces[dialer]);
    return Call_Idle_Limit(*port);
}

namespace {

bool call_up_at(const Device_Record& device, int16_t bri) {
    const Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr || bri == 0) return false;
    if (port->Spoofing == kTrue) return true;
    const Interface_Record* dialer = device.Interfaces.find(Pool_Dialer(device, bri));
    return dialer != nullptr && dialer->Spoofing == kTrue;
}

// Ends the call at one end: the BRI with its B channels, and the dialer
// interfaces it serves.
void end_at(Device_Record& device, int16_t bri) {
    if (bri == 0) return;
    End_Call(device, bri);
    const Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr) return;
    const std::string pool = text::trim_blanks(port->Dialer.Dialer_Pool);
    if (pool.empty()) return;
    for (int i = topology_interfaces(device) + 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& dialer = device.Interfaces[i];
        if (is_dialer(dialer) && dialer.Dialer.Dialer_Pool == pool && dialer.Spoofing == kTrue)
            End_Call(device, static_cast<int16_t>(i));
    }
}

}  // namespace

Network_Part::Call_End Network_Part::far_call_end(const Device_Record& device, int16_t bri) {
    const Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr || bri == 0 || cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return {};
    const std::string device_name = "Router" + std::to_string(device.Device_Number);
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        const shell::Cable_Record& c = (*cables_.Cable_Table)[k];
        std::string far_device, far_interface;
        if (text::equals_ignore_case(device_name, c.dev1name) && text::equals_ignore_case(port->Interface_Name, c.dev1interface)) {
            far_device = c.dev2name;
            far_interface = c.dev2interface;
        } else if (text::equals_ignore_case(device_name, c.dev2name) &&
                   text::equals_ignore_case(port->Interface_Name, c.dev2interface)) {
            far_device = c.dev1name;
            far_interface = c.dev1interface;
        } else {
            continue;
        }
        Call_End end;
        end.cabled = true;
        end.window = far_window(far_device, 6);
        if (end.window == nullptr) return end;
        const Device_Record& far = end.window->Record;
        for (int i = 1; i <= topology_interfaces(far); ++i) {
            if (text::equals_ignore_case(far.Interfaces[i].Interface_Name, far_interface) && is_bri(far.Interfaces[i])) {
                end.bri = static_cast<int16_t>(i);
                break;
            }
        }
        return end;
    }
    return {};
}

void Network_Part::Connect_Call(frmDocument& window, int16_t r) {
    Device_Record& device = window.Record;
    Call_Up(device, r);
    const Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || !is_bri(*port)) return;
    // The caller's end is up the moment the call connects, whether or not
    // anything comes back.
    const Call_End far = far_call_end(device, r);
    if (far.window == nullptr || far.bri == 0 || far.window == &window) return;
    Call_Up(far.window->Record, far.bri);
}

void Network_Part::Hang_Up_Call(Device_Record& device, int16_t interface_number) {
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr || interface_number == 0) return;
    const int16_t bri = Call_Bri(device, interface_number);
    if (is_dialer(*port)) End_Call(device, interface_number);
    if (bri == 0) return;
    end_at(device, bri);
    const Call_End far = far_call_end(device, bri);
    if (far.window == nullptr || far.bri == 0) return;
    // Both ends on one device: the record in hand is that device's.
    Device_Record& far_device = far.window->Record.Device_Number == device.Device_Number ? device : far.window->Record;
    if (call_up_at(far_device, far.bri)) end_at(far_device, far.bri);
}

bool Network_Part::call_lost(const Device_Record& device, int16_t bri) {
    const Call_End far = far_call_end(device, bri);
    // No cable, or the device at its far end is gone.
    if (!far.cabled || far.window == nullptr) return true;
    // The far end is no BRI of ours to judge (a PRI's channels).
    if (far.bri == 0) return false;
    const Device_Record& far_device =
        far.window->Record.Device_Number == device.Device_Number ? device : far.window->Record;
    return !call_up_at(far_device, far.bri);
}

bool Network_Part::Dial_Out(frmDocument& window, int16_t interface_number) {
    Device_Record& device = window.Record;
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr || !is_bri(*port)) return false;
    // Kept off the stack: an update carries whole route lists.
    auto packet = std::make_unique<Packet_Record>(state_.Current_Packet());
    if (!dial_on_demand(window, *packet, interface_number, Pool_Dialer(device, interface_number), std::string(), true))
        return false;
    state_.Current_Packet() = *packet;
    return true;
}

}  // namespace network
