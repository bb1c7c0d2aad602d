#pragma once
// The parts of the designer built over its main window before the window's load
// (which may read a topology): links, canvas, document with its printer, the
// information windows, the device-adding part, the link dialogs and the
// frame-relay routines, each installed where the main window calls it. The
// program and the window tests assemble the designer with this one routine.

#include <QString>

#include <filesystem>
#include <memory>

#include "designer/window/main_window.h"

namespace platform {
class FileDialogService;
class MessageBoxService;
class ProcessStarter;
class WallClock;
}  // namespace platform

namespace designer {

struct Designer_Run;
class Qt_Startup_Windows;
class Handoff_Clock;
class Canvas_Controller;

struct Designer_Part_Services {
    platform::MessageBoxService& Boxes;
    platform::FileDialogService& Dialogs;
    platform::ProcessStarter& Processes;
    const platform::WallClock& Clock;
    Handoff_Clock& Wait_Clock;
    std::filesystem::path Program_Folder;
    std::filesystem::path Data_Folder;
    // The designer itself, for the file association.
    std::filesystem::path Program_File;
    Screen_Size Screen = {};
    // Where a print goes when there is no printer.
    QString Pdf_Fallback;
};

class Designer_Parts {
public:
    explicit Designer_Parts(Designer_Part_Services services);
    ~Designer_Parts();
    Designer_Parts(const Designer_Parts&) = delete;
    Designer_Parts& operator=(const Designer_Parts&) = delete;

    // Builds the parts over the started run's main window and installs them: the
    // start-up services' Before_Load.
    void build(Designer_Run& started, Qt_Startup_Windows& windows);
    // The canvas the parts drive, once built: where a test drops and moves devices.
    Canvas_Controller* canvas() const;

private:
    struct Parts;
    Designer_Part_Services services_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace designer
