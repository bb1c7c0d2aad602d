#pragma once
// The Available Commands list (strovancmd.bdb) from the command table's
// records: one entry per command line of the sources, in their order.
//
// Command text: the command's words with their placeholders, without the
// argument kinds, "<cr>" and empty levels. Mode word: usermode, privmode and
// globmode as they are (the 5000-style switch's susermode and switchmode as
// usermode and privmode), "interface" for every interface mode. Device word:
// router, "1900", "2900" (the 2950 family) and "5002". Records of other modes
// and devices are left out, and a text repeated for the same device and mode
// word is listed once.

#include <string>
#include <vector>

#include "simulator/console/command_table_file.h"
#include "simulator/shell/available_commands.h"

namespace cmdtable {

std::vector<shell::Command_List_Entry> command_list(const std::vector<Command_Path_Record>& records);

// The list as text, one entry per line: device word, mode word, source mode
// and command text, separated by tabs.
std::string dump_command_list(const std::vector<shell::Command_List_Entry>& entries);

}  // namespace cmdtable
