/*
 * Builds the designer's working parts once the main window's model and view exist, and connects
 * them. The cable links come first, then the canvas, the document and the dialogs that work on
 * them. Parts reach each other through routine tables held here: each part is entered as it is
 * made, and the main window receives its set of routines as the last step. Both the owned objects
 * and the tables are referred to by raw pointers, so they have to stay in place while the main
 * window or canvas can still call them.
 */
#include "designer/ui/designer_parts.h"

#include <QApplication>
#include <QDate>
#include <QImageReader>
#include <QLocale>

#include <optional>
#include <string>
#include <utility>

#include "designer/adding/adding_part.h"
#include "designer/canvas/canvas_controller.h"
#include "designer/canvas/link_commands.h"
#include "designer/document/topology_document.h"
#include "designer/links/link_dialogs.h"
#include "designer/links/links.h"
#include "designer/ui/adding_views.h"
#include "designer/ui/canvas_window.h"
#include "designer/ui/dce_dialog.h"
#include "designer/ui/frame_relay_dialogs.h"
#include "designer/ui/info_windows.h"
#include "designer/ui/link_dialogs_view.h"
#include "designer/ui/main_window_view.h"
#include "designer/ui/qt_printer.h"
#include "designer/window/routines.h"
#include "designer/window/startup.h"

namespace designer {

// Members are destroyed in reverse order of declaration, so the order here matters. links must
// stay above the canvas, document and dialogs, which are constructed with a reference to it, and
// dce_chooser above links, which is given its pointer.
struct Designer_Parts::Parts {
    std::unique_ptr<Dce_Dialog_Chooser> dce_chooser;
    std::unique_ptr<Links> links;
    std::unique_ptr<Canvas_Controller> canvas;
    std::unique_ptr<Qt_Canvas_Window> canvas_window;
    std::unique_ptr<Qt_Printer_Service> printer;
    std::unique_ptr<Topology_Document> document;
    std::unique_ptr<Link_Dialogs> link_dialogs;
    std::unique_ptr<Qt_Link_Dialog_Views> link_views;
    std::unique_ptr<Link_Commands> link_commands;
    std::unique_ptr<Qt_Frame_Relay_Routines> frame_relay;
    std::unique_ptr<Device_Adding_Part> adding;
    std::unique_ptr<Qt_Adding_Window> adding_window;
    std::unique_ptr<Info_Windows> info_windows;
    // Each dialog part installs its own entries here (see the routine parts).
    Canvas_Routine_Parts canvas_routines;
    Dialog_Routine_Parts dialog_routines;
    Connection_Routine_Parts connection_routines;
};

// Only the empty holder is made here; the parts themselves wait for build().
Designer_Parts::Designer_Parts(Designer_Part_Services services)
    : services_(std::move(services)), parts_(std::make_unique<Parts>()) {}

// Defined here because destroying the owned Parts needs its complete type, which only this source
// has.
Designer_Parts::~Designer_Parts() = default;

// Null until build() has created the canvas.
Canvas_Controller* Designer_Parts::canvas() const { return parts_->canvas.get(); }

// Needs started.Main and started.Design_Data to be set, since both are dereferenced unchecked. The
// main view may be null: the dialogs then have no owner and the canvas no window.
void Designer_Parts::build(Designer_Run& started, Qt_Startup_Windows& windows) {
    Parts& p = *parts_;
    const Designer_Part_Services& s = services_;
    frmMain_View* main_view = windows.main_window();
    p.dce_chooser = std::make_unique<Dce_Dialog_Chooser>(main_view);
    p.links = std::make_unique<Links>(*started.Design_Data, s.Boxes, p.dce_chooser.get());
    p.canvas = std::make_unique<Canvas_Controller>(*started.Main, *p.links,
                                                   Canvas_Services{s.Boxes, s.Program_Folder, s.Data_Folder});
    // Window and controller are linked both ways: the canvas asks the window for repaints and
    // dialogs, and the view is given the controller.
    if (main_view) {
        p.canvas_window = std::make_unique<Qt_Canvas_Window>(*main_view);
        p.canvas->set_window(p.canvas_window.get());
        main_view->set_canvas_controller(p.canvas.get());
    }
    // Made before the document, whose services take its pointer.
    p.printer = std::make_unique<Qt_Printer_Service>(main_view, s.Pdf_Fallback);
    p.document = std::make_unique<Topology_Document>(
        *started.Main, *p.canvas, *p.links,
        Document_Services{.Boxes = s.Boxes,
                          .Dialogs = s.Dialogs,
                          .Processes = s.Processes,
                          .Clock = s.Clock,
                          .Wait_Clock = s.Wait_Clock,
                          .Program_Folder = s.Program_Folder,
                          .Data_Folder = s.Data_Folder,
                          .Printer = p.printer.get(),
                          .Beep = [] { QApplication::beep(); },
                          .Short_Date =
                              [] { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); },
                          .Picture_Size = [](const std::string& path) -> std::optional<std::pair<float, float>> {
                              const QSize size = QImageReader(QString::fromStdString(path)).size();
                              // An unreadable or unknown picture yields no size rather than a zero
                              // one. A picture of 200 by 100 pixels yields 3000 by 1500 twips.
                              if (!size.isValid()) return std::nullopt;
                              // 15 twips a pixel at the desktop's 96 dpi.
                              return std::pair{size.width() * 15.0f, size.height() * 15.0f};
                          }});
    // Both routine tables are passed by address before any of their entries is set. The
    // assignments further down fill these same objects, so the tables must not be copied or moved.
    p.info_windows = std::make_unique<Info_Windows>(
        *started.Main, *p.links, main_view,
        Info_Window_Services{.Boxes = s.Boxes,
                             .Processes = s.Processes,
                             .Program_File = s.Program_File,
                             .Data_Home = User_Data_Home(),
                             .Link_Dialogs = &p.canvas_routines,
                             .Wizard = &p.dialog_routines});
    p.canvas_routines.Device_Stats = p.info_windows.get();
    p.dialog_routines.Help = p.info_windows.get();
    p.canvas->set_routines(&p.canvas_routines);
    // The router dialogs and the device wizard; the wizard places by the screen's size in twips.
    p.adding = std::make_unique<Device_Adding_Part>(
        *p.canvas, Adding_Services{s.Program_Folder, {s.Screen.Width * 15, s.Screen.Height * 15}});
    p.adding_window = std::make_unique<Qt_Adding_Window>(main_view);
    p.adding->set_window(p.adding_window.get());
    p.canvas_routines.Router_Modules = p.adding.get();
    p.dialog_routines.Wizard = p.adding.get();
    // The callbacks below capture this plain pointer, so they must not run after the main window's
    // model is gone. They look the routines up when called, because Dialogs and Connections are
    // installed only at the end of build(); an entry that is still null makes the call do nothing.
    frmMain* main_window = started.Main.get();
    p.link_dialogs = std::make_unique<Link_Dialogs>(
        *p.links, Link_Dialog_Services{.Boxes = s.Boxes,
                                       .Show_Device_Wizard =
                                           [main_window] {
                                               if (main_window->routines().Dialogs)
                                                   main_window->routines().Dialogs->Show_Device_Wizard();
                                           },
                                       .Show_Frame_Relay_Connect =
                                           [main_window] {
                                               if (main_window->routines().Connections)
                                                   main_window->routines().Connections->Show_Frame_Relay_Connect();
                                           }});
    p.link_views = std::make_unique<Qt_Link_Dialog_Views>(main_view);
    p.link_dialogs->set_views(p.link_views.get());
    // After a command, the repaint request is dropped if there is no main view.
    p.link_commands = std::make_unique<Link_Commands>(*main_window, *p.link_dialogs, [main_view] {
        if (main_view) main_view->refresh();
    });
    // One object serves both tables: two entries for the canvas and one for the connections.
    p.canvas_routines.Popup_Menus = p.link_commands.get();
    p.canvas_routines.Link_Dialogs = p.link_commands.get();
    p.connection_routines.Wizard = p.link_commands.get();
    // Copies the pointer into the callback, as the local reference p ends with build(). The
    // command's result is returned to the canvas.
    p.canvas->Popup_Commands = [commands = p.link_commands.get()](const std::string& name) {
        return commands->run_popup_command(name);
    };
    // Starts from a copy of the installed routines, so entries not assigned here keep their
    // present values when the set is put back.
    Installed_Routines routines = started.Main->routines();
    routines.Topology = p.document.get();
    routines.Settings = p.info_windows.get();
    routines.Dialogs = &p.dialog_routines;
    // The canvas window pointer is null here when there is no main view.
    p.frame_relay = std::make_unique<Qt_Frame_Relay_Routines>(*p.links, s.Boxes, s.Data_Folder, main_view,
                                                              p.canvas_window.get());
    p.connection_routines.Frame_Relay = p.frame_relay.get();
    routines.Connections = &p.connection_routines;
    // Installed last, when the tables it points to have been filled, so a routine called through
    // the main window finds its part.
    started.Main->set_routines(routines);
}

}  // namespace designer
