/*
 * Presents the lab selected in the main window's tree, and either hands its topology to the
 * simulator or opens its document. Form_Load has to run first, since it finds the lab's record,
 * whose row both buttons use; a negative row means there is none. Cancel, a load attempt the user
 * confirmed and a lost activation all end in unload, while busy_ keeps the window through the
 * loading question.
 */
#include "labcatalogue/lab_window.h"

#include <filesystem>

#include "labcatalogue/form1.h"
#include "labcatalogue/globals.h"
#include "pdfviewer/pdf_viewer.h"
#include "platform/desktop_opener.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace drillbook {

namespace fs = std::filesystem;

namespace {

bool is_file(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

std::string& remembered_lab_name() {
    static std::string name;
    return name;
}

// Checks the rounded number but returns the text as given: "2.5" rounds to 2 and comes back as
// "2.5". "0.4" rounds to 0 and "40000" exceeds 16 bits, so both give "1".
std::string lab_page(const std::string& page_text) {
    if (!text::is_numeric(page_text)) return "1";
    const auto page = text::to_i16(text::round_half_even(text::val(page_text)));
    return page && *page > 0 ? page_text : "1";
}

void Lab_Window::Form_Load() {
    const auto& tabs = main_.tabs();
    const int tab = main_.selected_tab();
    caption_ = main_.caption() + " - " +
               (tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(tab)].caption : "");
    const auto& nodes = main_.nodes();
    const int node = main_.selected_node();
    // Without a valid selection the placeholder texts from the header stay in place.
    if (node < 0 || node >= static_cast<int>(nodes.size())) {
        ErrorMaintenance::Log_Error("Loading", "Booklabs", 91, "Object variable or With block variable not set");
        return;
    }
    const Tree_Node& selected = nodes[static_cast<size_t>(node)];
    row_ = main_.labkeys().KeyArraySearch(selected.key);
    // A lab without a record is logged, yet its section and name are still filled from the tree
    // below.
    if (row_ < 0) {
        ErrorMaintenance::Log_Error("Loading", "Booklabs", 9, "Subscript out of range");
    } else {
        description_ = main_.labkeys().row(row_).description;
    }
    for (const auto& parent : nodes) {
        if (parent.key == selected.parent && !selected.parent.empty()) section_ = parent.text;
    }
    lab_name_ = selected.text;

    const std::string own = row_ >= 0 ? main_.labkeys().row(row_).picture : "";
    // The lab's own picture wins. The branding picture steps in when that file is missing or the
    // view cannot load it, and picture_ names only a file that was really loaded.
    if (is_file(own) && view_.load_picture(own)) {
        picture_ = own;
    } else if (!main_.branding().LabGraphic.empty()) {
        const std::string branded = main_.branding_file(main_.branding().LabGraphic);
        if (view_.load_picture(branded)) picture_ = branded;
    }
}

void Lab_Window::Command1_Click() {
    // Must come before hide, because hiding can take the activation away and Form_Deactivate would
    // then unload the window in the middle of the question.
    busy_ = true;
    view_.hide();
    if (!globals::simulator_window_found()) {
        globals::find_simulator_window();
        for (int n = 0; n < 3; ++n) view_.process_events();
    }
    const auto answer = platform::message_boxes().show(
        "This will load the lab information into the simulator.\r\nDo you wish to continue?", "Load Topology",
        platform::MessageIcon::None, platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) {
        // Still busy: from now on this window stays when another one is activated.
        view_.show();
        return;
    }
    busy_ = false;
    const Lab_Key_Record empty;
    const Lab_Key_Record& record = row_ >= 0 ? main_.labkeys().row(row_) : empty;
    // load.ini is written before the simulator is offered or activated. If that fails, the window
    // closes and the simulator is left alone. A lab without a record writes empty names.
    if (!write_load_ini(record.topology, record.loading_set)) {
        platform::message_boxes().show("The lab could not be handed to Strovan: " + program_path() +
                                           "load.ini cannot be written.",
                                       globals::Load_Lab_Title, platform::MessageIcon::Warning,
                                       platform::MessageButtons::Ok);
        unload();
        return;
    }
    main_.lab_loaded();
    globals::offer_simulator_start();
    globals::Wait_And_Activate_Simulator(timers_);
    unload();
}

void Lab_Window::Command3_Click() {
    // Windows of the previously viewed lab are closed before the new name overwrites the only
    // record of it. The name is remembered even when no document opens.
    if (!remembered_lab_name().empty()) globals::Close_Lab_Pdf_Windows(remembered_lab_name());
    remembered_lab_name() = lab_name_;
    if (row_ < 0) return;
    const Lab_Key_Record& record = main_.labkeys().row(row_);
    const std::string document = text::trim_blanks(record.document);
    if (document.empty()) return;
    // Anything without ".pdf" in its path goes to the desktop's opener, and a missing file of that
    // kind is passed over without a message.
    if (text::lcase(document).find(".pdf") == std::string::npos) {
        if (is_file(document)) platform::desktop_opener().open_file(document);
        return;
    }
    const std::string page = lab_page(text::trim_blanks(record.document_page));
    if (!is_file(document)) {
        // Unloads the viewer before the message, so no earlier document stays open as if it
        // belonged to this lab.
        view_.unload_pdf_viewer();
        platform::message_boxes().show("An Important PDF could not be found!", "Missing PDF",
                                       platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return;
    }
    Pdf_Viewer* viewer = view_.show_pdf_viewer();
    if (!viewer) return;
    viewer->set_LabName(lab_name_);
    viewer->set_LoadDocument(document);
    viewer->set_SetPageNumber(page);
    view_.focus_pdf_viewer();
}

void Lab_Window::Command2_Click() { unload(); }

void Lab_Window::Form_Deactivate() {
    if (!busy_) unload();
}

void Lab_Window::unload() {
    if (unloaded_) return;
    // Set before the view is told, so that a deactivation during closing does not unload twice.
    unloaded_ = true;
    view_.unload();
}

}  // namespace drillbook
