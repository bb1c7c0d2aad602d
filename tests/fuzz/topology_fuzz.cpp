// A topology file as both readers see it, then as the simulator plans its devices.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator/shell/topology_plan.h"
#include "tests/fuzz/fuzz_support.h"
#include "topology/topology_file.h"

// Parses the input under the default options and again under the simulator's, and plans devices
// from each result. A plan of more than 603 devices traps. Connectors are numbered from 1, so the
// last loop runs up to and including their count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::private_folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const topology::ReadOptions& options : {topology::ReadOptions{}, topology::ReadOptions::simulator()}) {
        const topology::TopologyFile file = topology::read_topology_text(bytes, options);
        const shell::Topology_Plan plan = shell::plan_topology(file);
        if (plan.device_count() > 3 * 201) __builtin_trap();
        for (int i = 1; i <= static_cast<int>(file.Connectors.size()); ++i) (void)file.connector(i)->member_count();
    }
    return 0;
}
