/*
 * Carries out the router's DHCP pool lines on the device record. Ip_Dhcp_Command finds or appends
 * a pool by name, keeps its slot in Current_Dhcp_Pool and switches to pool mode; the option and
 * network handlers then reach that pool through current_pool and change nothing when no slot is
 * selected. The options share one joined string, which set_option splits, changes in one field and
 * joins again.
 */
#include "simulator/commands/dhcp_commands.h"

#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/devices/dhcp_options.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace {

// The pool being configured; nullptr when the slot names no pool.
Dhcp_Pool_Record* current_pool(Device_Record& device) {
    // Slots count from 1. With two pools, slots 1 and 2 pass, while 0 and 3 give nullptr before
    // the table is touched.
    if (device.Current_Dhcp_Pool < 1 || device.Current_Dhcp_Pool > device.Dhcp_Pool_Count) return nullptr;
    return device.Dhcp_Pools.find(device.Current_Dhcp_Pool);
}

}  // namespace

namespace execute_cmd {

namespace {

bool is_address(const std::string& word) { return ip_routines::Is_IP_Valid(std::string_view(word)); }

void set_option(Dhcp_Pool_Record& pool, int field, const std::string& value) {
    dhcp_options::Fields fields = dhcp_options::split(pool.Pool_Options);
    fields[static_cast<std::size_t>(field)] = value;
    pool.Pool_Options = dhcp_options::join(fields);
}

// default-router and dns-server: an address, also on the negated line.
void address_option(Command_Run& run, int field) {
    Dhcp_Pool_Record* pool = current_pool(run.device);
    if (pool == nullptr) return;
    const std::string& address = run.context.Command_Words[2];
    // The address is checked before the negate flag is looked at, so a negated line with a bad
    // address gets the marker and clears nothing.
    if (!is_address(address)) {
        Invalid_Input_Marker(run);
        return;
    }
    // The negated line clears the field whatever valid address it names; the address is not
    // compared with the one kept.
    set_option(*pool, field, is_true(run.context.Negate_Flag) ? std::string() : address);
}

}  // namespace

void Ip_Dhcp_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const std::string& name = run.context.Command_Words[4];
    // Removal returns here, before the mode change, so the negated line leaves the console in its
    // present mode.
    if (is_true(run.context.Negate_Flag)) {
        IP_Functions::Remove_Dhcp_Pool(device, name);
        return;
    }
    int16_t found = 0;
    const int count = std::min<int>(device.Dhcp_Pool_Count, Device_Record::kMaxDhcpPools);
    for (int k = 1; k <= count; ++k) {
        if (device.Dhcp_Pools[k].Pool_Name == name) found = static_cast<int16_t>(k);
    }
    if (found == 0) {
        Dhcp_Pool_Record pool;
        pool.Pool_Name = name;
        // Three separators stand for four empty options.
        pool.Pool_Options = ":::";
        if (!add_table_entry(device.Dhcp_Pools, device.Dhcp_Pool_Count, std::move(pool))) {
            reply(device, kCrLf + "% No more than 5 DHCP pools can be configured");
            return;
        }
        // The new pool is the last one, so the raised count is its slot.
        found = device.Dhcp_Pool_Count;
    }
    device.Current_Dhcp_Pool = found;
    Set_Mode(device, global::Mode_Dhcp);
}

void Default_Router_Command(Command_Run& run) { address_option(run, dhcp_options::kDefaultRouter); }

void Dns_Server_Command(Command_Run& run) { address_option(run, dhcp_options::kDnsServer); }

void Domain_Name_Command(Command_Run& run) {
    Dhcp_Pool_Record* pool = current_pool(run.device);
    if (pool == nullptr) return;
    set_option(*pool, dhcp_options::kDomainName, is_true(run.context.Negate_Flag) ? std::string() : run.context.Command_Words[2]);
}

// The negated line stores its address like the plain one.
void Netbios_Name_Server_Command(Command_Run& run) {
    Dhcp_Pool_Record* pool = current_pool(run.device);
    if (pool == nullptr) return;
    set_option(*pool, dhcp_options::kNetbiosNameServer, run.context.Command_Words[2]);
}

}  // namespace execute_cmd

namespace IP_Functions {

void Set_Dhcp_Pool_Network(execute_cmd::Command_Run& run) {
    const std::string& network = run.context.Command_Words[2];
    const std::string& mask = run.context.Command_Words[3];
    // Both words are checked before either is stored, so a bad mask cannot leave a pool with a new
    // network and its old mask.
    if (!ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask)) ||
        !ip_routines::Is_IP_Valid(std::string_view(network))) {
        execute_cmd::Invalid_Input_Marker(run);
        return;
    }
    Dhcp_Pool_Record* pool = current_pool(run.device);
    if (pool == nullptr) return;
    pool->Pool_Network = network;
    pool->Pool_Mask = mask;
}

void Remove_Dhcp_Pool(Device_Record& device, const std::string& name) {
    const int count = std::min<int>(device.Dhcp_Pool_Count, Device_Record::kMaxDhcpPools);
    for (int k = 1; k <= count; ++k) {
        if (device.Dhcp_Pools[k].Pool_Name == name) {
            // The table and its count have changed after this call, so the loop must not go on
            // with its old count.
            remove_table_entry(device.Dhcp_Pools, device.Dhcp_Pool_Count, k);
            return;
        }
    }
}

}  // namespace IP_Functions
