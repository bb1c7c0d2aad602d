#pragma once
// The designer's side of the topology file: key-at-a-time INI access with the
// cuts the readers rely on, the DCE list codec of a router, renaming devices in
// memory, and the snapshot of a design in the records the topology writer takes.

#include <map>
#include <string>

#include "designer/core/design.h"
#include "topology/topology_file.h"

namespace designer {

class Links;

// A key's value, trimmed, at most 254 characters; empty when missing.
std::string Read_Ini_Value(const std::string& section, const std::string& key, const std::string& path);
// Replaces the key in place (every other line stays as it was); false when the file cannot be written.
bool Write_Ini_Value(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& path);

// The router's DCE ends as "slot/port" items: fixed ports first, then each slot's.
std::string Make_DCE_List(const Design& design, int router);
// Marks every port the list names as a DCE end; stops at the first empty item.
// False for an item that is no slot 0..4 / port 0..16 (nothing after it is marked).
bool Read_DCE_List(Design& design, int router, const std::string& list);

// Renames devices everywhere in memory in one pass, each text at most once: link
// ends and cloud members, every peer text, the canvas device table and lines, and
// the records' own host names. Keys are the old host names, compared exactly.
void Rename_Devices(Design& design, Links& links, const std::map<std::string, std::string>& renames);
void Rename_Device_In_Connectors(Design& design, Links& links, std::string& host_name_field,
                                 const std::string& new_name);

// The design as a topology file: devices whose canvas image is shown, numbered
// from 1 per kind (the records are renamed to match first), then every link.
topology::TopologyFile Design_Snapshot(Design& design, Links& links);

// True when the path names a file ending in ".top" in any letter case somewhere.
bool has_top_extension(const std::string& path);

}  // namespace designer
