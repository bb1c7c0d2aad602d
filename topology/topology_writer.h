#pragma once
// The writing half of the topology codec: a whole .top file built in memory from
// the same records the reader gives, in the one section and key order every
// program of the suite expects. The designer fills the records from its design;
// reading a written file and writing it again gives the same bytes.
//
// Sections: General, Router1.., Switch1.., PC1.., Connector1.., then Colors when
// it has a key. The counts of General are the numbers of sections written. Lines
// end in CR LF; no blank stands around "=".

#include <string>

#include "topology/topology_file.h"

namespace topology {

std::string write_topology_text(const TopologyFile& file);

}  // namespace topology
