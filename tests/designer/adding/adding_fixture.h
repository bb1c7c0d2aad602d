/*
 * Drives the adding code through the calls a user's drag or menu choice would make, with queued
 * scripts in place of a person at the dialogs. A test fills the queues, triggers a drop or a menu
 * entry, and then reads the design, the shown counts and the recorded message boxes. SetUp joins
 * one adding part to both the canvas controller and the main window. A derived fixture can put
 * another window in place of the scripted one once this SetUp has run.
 */
#pragma once
// A design with the main window's model, the canvas's handlers and the device
// adding part, over the built program folder in English. Dialogs are answered
// by scripts: each shown dialog runs the next script of its kind (none: Cancel
// for the router dialogs, Default for the name dialog, close for the wizard).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "designer/adding/adding_part.h"
#include "designer/canvas/canvas_controller.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "designer/window/palette.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace adding_test {

namespace fs = std::filesystem;

// The inline variable gives the test files that include this header one shared path instead of a
// copy each.
inline const fs::path built_folder = TESSELT_PROGRAM_DIR;

class Scripted_Canvas_Window : public designer::Canvas_Window {
public:
    // A queued name that Apply turns down falls back to Default and a second Apply. With no name
    // queued, the untouched dialog is applied first, and Default is chosen only if that returns
    // false.
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        if (!names.empty()) {
            dialog.txtHostName_Change(names.front());
            names.pop_front();
        }
        if (!dialog.cmdApply_Click()) {
            dialog.optDefault_Click();
            dialog.cmdApply_Click();
        }
    }
    std::deque<std::string> names;
};

class Scripted_Adding_Window : public designer::Adding_Window {
public:
    void show_wan_dialog(designer::frmAddWanRouter& dialog) override {
        // The count rises before the queue is looked at, so a dialog that ends in Cancel for want
        // of a script is counted too.
        ++wan_shown;
        if (wan.empty()) return dialog.cmdCancel_Click();
        // The script leaves the queue before it runs, so a script that leads to another dialog of
        // this kind meets the next script and not itself.
        auto step = std::move(wan.front());
        wan.pop_front();
        step(dialog);
    }
    void show_slot_dialog(designer::frmAddSlotRouter& dialog) override {
        ++slot_shown;
        if (slot.empty()) return dialog.cmdCancel_Click();
        auto step = std::move(slot.front());
        slot.pop_front();
        step(dialog);
    }
    void show_device_wizard(designer::FrmDeviceWiz& wizard) override {
        ++wizard_shown;
        if (wizard_steps.empty()) return wizard.cancel_Click();
        auto step = std::move(wizard_steps.front());
        wizard_steps.pop_front();
        step(wizard);
    }
    std::deque<std::function<void(designer::frmAddWanRouter&)>> wan;
    std::deque<std::function<void(designer::frmAddSlotRouter&)>> slot;
    std::deque<std::function<void(designer::FrmDeviceWiz&)>> wizard_steps;
    int wan_shown = 0, slot_shown = 0, wizard_shown = 0;
};

class TopocraftAdding : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        designer::Language_Name = "English";
        designer::Load_Language_Table(built_folder);
        designer::Populate_TreeView(main.TreeView);
        main.Load_Canvas_Controls();
        main.sLine2.X1 = 3280;
        controller.set_window(&canvas_window);
        // The routine structs are handed over by address, so a test can still fill in further
        // parts of them after SetUp.
        canvas_routines.Router_Modules = &part;
        controller.set_routines(&canvas_routines);
        dialog_routines.Wizard = &part;
        main.set_routines({.Dialogs = &dialog_routines});
        part.set_window(&window);
    }

    static std::string text(int n) { return designer::Language_Texts[n]; }
    // A palette drop of the model key at (x, y).
    void drop(const std::string& key, float x = 5000, float y = 3000) {
        // The press has to come first: Form_DragDrop gets just the source and the point, so the
        // model key reaches the controller through the press.
        controller.TreeView1_MouseDown(1, key);
        controller.Form_DragDrop(designer::Drag_Source::Palette, x, y);
    }
    // A router of a kind without modules, named by the name dialog ("": the default name).
    void add_named_router(const std::string& name) {
        if (!name.empty()) canvas_window.names.push_back(name);
        drop("r2501");
    }
    std::vector<std::string> shown_texts() const {
        std::vector<std::string> texts;
        // The list covers the whole test so far, so comparing all of it also shows that no extra
        // box appeared.
        for (const auto& box : boxes.shown()) texts.push_back(box.text);
        return texts;
    }

    // The order of these members matters. Each is built from ones above it: main takes boxes and
    // timers, controller takes main and links, and part takes controller. Main and links also
    // dereference design here, before SetUp runs.
    platform::ScriptedMessageBoxes boxes;
    platform::ManualTimerService timers;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                     .Data_Folder = folders.home()}};
    designer::Links links{*design, boxes};
    designer::Canvas_Controller controller{main, links, {boxes, built_folder, folders.home()}};
    designer::Device_Adding_Part part{controller, {built_folder, {19200, 15360}}};
    designer::Canvas_Routine_Parts canvas_routines;
    designer::Dialog_Routine_Parts dialog_routines;
    Scripted_Canvas_Window canvas_window;
    Scripted_Adding_Window window;
};

}  // namespace adding_test
