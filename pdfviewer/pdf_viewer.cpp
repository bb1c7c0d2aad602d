/*
 * Keeps the viewer's state and passes it on to a view that does the drawing. Form_Load reads the
 * toolbar option and Form_Unload writes it back, so the two must agree on its text form. In
 * between, the setters change the state and tell the view. The option and the visible toolbar are
 * separate: the toolbar follows the option when a document loads or the user clicks the box.
 */
#include "pdfviewer/pdf_viewer.h"

#include <filesystem>

#include "platform/settings.h"
#include "platform/text.h"

namespace pdfviewer {

namespace {

constexpr int kMinWidth = 640 * Twips_Per_Pixel, kMinHeight = 480 * Twips_Per_Pixel;
constexpr int kLineStart = 120, kHeaderY = 360;

// The text after the last backslash (or slash), trimmed; empty when there is none.
std::string file_name_from_path(const std::string& path) {
    const std::size_t last = path.find_last_of("\\/");
    if (last == std::string::npos) return "";
    return text::trim_blanks(path.substr(last + 1));
}

}  // namespace

Pdf_Viewer_Kind drillbook_pdf_viewer() { return {"drillbookpdftool", "Return", true, 6200, 5320, 1215, 495}; }
Pdf_Viewer_Kind kitwright_pdf_viewer() { return {"kitwrightpdftool", "Ok", false, 6120, 5400, 1215, 360}; }

Pdf_Layout pdf_layout(int outer_width, int outer_height, int client_width, int client_height, int return_width) {
    Pdf_Layout l;
    // Below the minimum the frame's share is still taken off: outer 9000 and client 8800 give 9600
    // - 200 = 9400, the same width as at outer 9600, so the layout does not jump at the limit.
    const int width = outer_width >= kMinWidth ? client_width : kMinWidth - (outer_width - client_width);
    l.line_end = width - 2 * kLineStart;
    l.viewer_width = width;
    l.return_left = width - return_width - 55;
    const int height = outer_height >= kMinHeight ? client_height : kMinHeight - (outer_height - client_height);
    l.return_top = height - 554;
    l.check_top = l.return_top;
    l.footer_y = height - 665;
    // The 240 is a gap of 120 under the header line and another above the footer line. A client
    // height of 7200 puts the footer at 6535 and leaves 5935 for the page.
    l.viewer_height = l.footer_y - kHeaderY - 240;
    return l;
}

void Pdf_Viewer::Form_Load() {
    const std::string stored = platform::GetSetting("tesselt", "Settings", kind_.setting, "0");
    // "True" reads as -1 and "False" as 0; anything unreadable leaves the toolbar hidden.
    const std::string word = text::lcase(text::trim_blanks(stored));
    // A number counts as ticked unless it is zero, so "-1" and "1" both show the toolbar.
    toolbar_ = word == "true" || (text::is_numeric(word) && text::val(word) != 0);
    view_.set_check(toolbar_);
}

void Pdf_Viewer::Form_Unload() {
    view_.LoadFile("");
    platform::SaveSetting("tesselt", "Settings", kind_.setting, toolbar_ ? "True" : "False");
    view_.process_events();
}

void Pdf_Viewer::set_LabName(const std::string& name) {
    lab_name_ = text::trim_blanks(name);
    view_.set_lab_name(lab_name_);
}

void Pdf_Viewer::set_LoadDocument(const std::string& path) {
    const std::string given = text::trim_blanks(path);
    std::error_code error;
    // With the error_code overload a failed lookup counts as no file instead of throwing. The
    // earlier document and caption then stay.
    if (given.empty() || !std::filesystem::is_regular_file(given, error)) return;
    const std::string lowered = text::lcase(given);
    caption_ = "PDF Viewer: " + file_name_from_path(lowered);
    view_.set_caption(caption_);
    document_ = lowered;
    view_.LoadFile(given);
    view_.process_events();
    // Only here does the option read by Form_Load reach the toolbar itself.
    view_.setShowToolbar(toolbar_);
}

void Pdf_Viewer::set_SetPageNumber(const std::string& page) {
    const std::string text = text::lcase(text::trim_blanks(page));
    if (!text::is_numeric(text)) return;
    const auto number = text::to_i32(text::round_half_even(text::val(text)));
    if (number) view_.setCurrentPage(*number);
}

void Pdf_Viewer::set_ToolbarDisplay(bool show) {
    toolbar_ = show;
    view_.set_check(show);
}

void Pdf_Viewer::chkShowToolbar_Click(bool ticked) {
    toolbar_ = ticked;
    view_.setShowToolbar(ticked);
}

}  // namespace pdfviewer
