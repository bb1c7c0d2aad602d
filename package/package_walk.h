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
#include <functional>
#include <string>

#include "package/lab_package.h"

namespace labpackage {

class classINI;

struct Walk_Result {
    // Bad_Counts: the INI's lab counts do not match the entries (name says how);
    // Refused: the caller's check refused the package (name holds its reason).
    enum class Outcome { Done, Empty, Not_Ini, Bad_Name, Bad_Counts, Refused, Write_Failed };
    Outcome outcome = Outcome::Done;
    std::string name;          // the entry that stopped the walk, or the reason
    int16_t sections = 0;      // NumOfSections written into the INI
    size_t written = 0;
};

// Writes record's entries under root, the INI entry as root/ini_name. The INI then
// gets every lab's file keys (TopFile, NWCFile, LoadNWCFile, Picture, Link) as
// absolute paths with "/" and NumOfSections. The root folder is created.
//
// Before anything is written, the INI's sections and lab counts are checked against
// the entries (each section's NumberOfEntries a 16-bit number, every counted entry
// inside a listed lab, every listed lab complete), and then the caller's check, when
// given, sees the package's INI: a reason it returns refuses the package.
using Walk_Check = std::function<std::string(const classINI& lab_list)>;

// What is wrong with a package a walk stopped at Not_Ini, Bad_Name or Bad_Counts,
// said the same way by every program that reads packages.
std::string damage_reason(const Walk_Result& walked);
Walk_Result walk_lab_package(const Lab_Package& record, const std::string& root, const std::string& ini_name,
                             const Walk_Check& check = nullptr);

}  // namespace labpackage
