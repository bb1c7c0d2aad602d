#pragma once
// The checks on a configuration set (".nwc") before it goes into a package: its
// four header counts must add up and every device file ("<set name>k.rtr") must
// lie beside it. Shared by the compile and the editor's and wizard's pickers.
#include <string>
#include <string_view>

#include "package/lab_package.h"

namespace kitwright {

// Without NUL, BS, TAB, LF, CR and blanks at both ends.
std::string Trim_White_Space(std::string_view text);

// The device file name of device k: every ".nwc" of the set's file name becomes
// k followed by ".rtr" (lab1.nwc gives lab11.rtr; lab.nwc.nwc gives lab1.rtr1.rtr).
std::string device_file_name(std::string_view set_file_name, int k);

// mode "collect" also appends every device file to record as a full entry; any
// other mode only checks. Shows its own messages. True when the set may be used.
bool Verify_And_Collect_RTR(const std::string& path, const std::string& mode,
                            labpackage::Lab_Package* record = nullptr);

}  // namespace kitwright
