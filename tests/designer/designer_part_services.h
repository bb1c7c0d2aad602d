#pragma once
// What the window tests hand the designer's parts (designer/ui/designer_parts.h):
// the built program folder, the test's own suite data folder, the desktop's real
// clocks and a screen of 1280 x 1024, so the designer is assembled as the program
// assembles it.

#include <QString>

#include <filesystem>

#include "designer/document/topology_document.h"
#include "designer/ui/designer_parts.h"
#include "platform/clock.h"

struct Designer_Test_Clocks {
    platform::SystemWallClock wall_clock;
    designer::Steady_Handoff_Clock handoff_clock;
};

inline designer::Designer_Part_Services designer_part_services(platform::MessageBoxService& boxes,
                                                               platform::FileDialogService& dialogs,
                                                               platform::ProcessStarter& processes,
                                                               Designer_Test_Clocks& clocks,
                                                               const std::filesystem::path& data_folder) {
    const std::filesystem::path program_folder = TESSELT_PROGRAM_DIR;
    return {.Boxes = boxes,
            .Dialogs = dialogs,
            .Processes = processes,
            .Clock = clocks.wall_clock,
            .Wait_Clock = clocks.handoff_clock,
            .Program_Folder = program_folder,
            .Data_Folder = data_folder,
            .Program_File = program_folder / "topocraft",
            .Screen = {1280, 1024},
            .Pdf_Fallback = QString::fromStdString((data_folder / "Topology.pdf").string())};
}
