#pragma once
// Small routines of the module Various_Functions that the shell uses while it
// loads a topology and hands a lab over. Normalize_Device_Name needs only the
// counts and names; the routines that restart the simulation work on the
// shell (simulator/shell/strovan_shell.h).

#include <cstdint>
#include <string>

#include "simulator/shell/cable_table.h"

namespace shell {
class Strovan_Shell;
}

namespace Various_Functions {

// What Normalize_Device_Name reads of the loaded topology.
struct Device_Naming {
    int16_t Number_Of_Routers = 0;
    int16_t Number_Of_Switches = 0;
    int16_t Number_Of_PCs = 0;
    int16_t Devices_Loaded = 0;
    const shell::Device_Names_Table* Device_Names = nullptr;
};

// Turns a cable-end or cloud-member name into "Router" + the device number:
// a name holding "router" (any case) is the router whose number is left after
// removing "Router" (capital R); "switch" and "Switch" the switch of that
// number, counted after the routers; "pc" and "PC" the station, counted after
// the switches. A number beyond its kind's count, and any other name, is looked
// up among the devices' own names (1..Devices_Loaded, exact). A name that
// matches nothing stays as it is.
//
// A kind word whose remainder is not a number is looked up by name as well; when
// that finds no device either, *number_unreadable is set (the caller logs it).
// The new name is written back and returned.
std::string Normalize_Device_Name(std::string& name, const Device_Naming& naming,
                                  bool* number_unreadable = nullptr);

// Restarts the simulation with another topology, unless the file holds none
// (Strovan_Shell::Accept_Topology: the running lab stays and the user is told;
// false). Topology_File and
// Last_Chosen_File := path, the device counts and the count of created windows
// := 0, Reloading_Topology := -1, then the main window is unloaded and loaded
// again (Shell_View::Reload_Main_Window), which builds the new topology.
bool Reload_Topology(shell::Strovan_Shell& shell, const std::string& path);
// The reload of a path Accept_Topology has just taken (its reading is used).
void Reload_Accepted_Topology(shell::Strovan_Shell& shell, const std::string& path);

// When Lab_Config_Set is not empty, hands it to the configuration-set loader
// (frmMain.Load_Multi_Device_Configs); otherwise nothing. The load ends here:
// what the devices hold now is what the lab was given (Mark_Lab_Loaded).
void Load_Lab_Configuration_Set(shell::Strovan_Shell& shell);

}  // namespace Various_Functions
