#pragma once
// Extracting a lab package into one folder by the writer's entry order: entry 1 is
// the tab's INI, then section by section and lab by lab the document, topology,
// picture, grading set with its ".rtr" files and loading set (".nwcl") with its
// ".rtr" files. Readers know where a lab or a section ends only from that order
// and the INI's counts, so the catalogue's installer and the editor's loader share
// this one walk.
//
// Nothing is written outside the root: every entry name must be a bare name before
// anything is written, section names and lab titles each become one folder
// component, and every target is joined under the root.

#include <cstdint>
#include <string>

#include "package/lab_package.h"

namespace labpackage {

struct Walk_Result {
    enum class Outcome { Done, Empty, Not_Ini, Bad_Name, Write_Failed };
    Outcome outcome = Outcome::Done;
    std::string name;          // the entry that stopped the walk
    int16_t sections = 0;      // NumOfSections written into the INI
    size_t written = 0;
};

// Writes record's entries under root, the INI entry as root/ini_name. The INI then
// gets every lab's file keys (TopFile, NWCFile, LoadNWCFile, Picture, Link) as
// absolute paths with "/" and NumOfSections. The root folder is created.
Walk_Result walk_lab_package(const Lab_Package& record, const std::string& root, const std::string& ini_name);

}  // namespace labpackage
