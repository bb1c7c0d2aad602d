#pragma once
// The PDF viewer window that Drillbook (frmDocPreview, a lab's document) and
// Kitwright (frmPDF, its help) share, without a window: the lab name, the document,
// the page, the toolbar option kept in the settings, and the layout rules. The view
// (pdfviewer/ui/) hosts the PDF control.

#include <string>
#include <utility>

namespace pdfviewer {

inline constexpr int Twips_Per_Pixel = 15;

// What differs between the programs that carry the viewer.
struct Pdf_Viewer_Kind {
    std::string setting;        // "drillbookpdftool" / "kitwrightpdftool" in [tesselt/Settings]
    std::string return_caption; // "Return" (bold) / "Ok"
    bool return_bold = true;
    int return_left = 6200, return_top = 5320, return_width = 1215, return_height = 495;
};
Pdf_Viewer_Kind drillbook_pdf_viewer();
Pdf_Viewer_Kind kitwright_pdf_viewer();

// The PDF control and the window parts the logic sets.
class Pdf_Viewer_View {
public:
    virtual ~Pdf_Viewer_View() = default;
    // An empty path unloads the document.
    virtual void LoadFile(const std::string& /*path*/) {}
    virtual void setShowToolbar(bool /*show*/) {}
    // 1-based.
    virtual void setCurrentPage(int /*page*/) {}
    virtual void set_caption(const std::string& /*caption*/) {}
    virtual void set_lab_name(const std::string& /*name*/) {}
    virtual void set_check(bool /*ticked*/) {}
    virtual void process_events() {}
};

// Places in twips after a resize.
struct Pdf_Layout {
    int line_end = 0;           // both lines end here
    int viewer_width = 0, viewer_height = 0;
    int return_left = 0, return_top = 0, check_top = 0, footer_y = 0;
};
// Outer and client sizes in twips; below 640 x 480 pixels the layout keeps the
// minimum and the window cuts it off.
Pdf_Layout pdf_layout(int outer_width, int outer_height, int client_width, int client_height, int return_width);

class Pdf_Viewer {
public:
    Pdf_Viewer(Pdf_Viewer_View& view, Pdf_Viewer_Kind kind) : view_(view), kind_(std::move(kind)) {}

    void Form_Load();
    void Form_Unload();

    void set_LabName(const std::string& name);
    std::string LabName() const { return lab_name_; }
    // Stored lower-cased; the file is opened by the path as given.
    void set_LoadDocument(const std::string& path);
    const std::string& LoadDocument() const { return document_; }
    void set_SetPageNumber(const std::string& page);
    void set_ToolbarDisplay(bool show);
    bool ToolbarDisplay() const { return toolbar_; }
    void chkShowToolbar_Click(bool ticked);

    const std::string& caption() const { return caption_; }
    const Pdf_Viewer_Kind& kind() const { return kind_; }

private:
    Pdf_Viewer_View& view_;
    Pdf_Viewer_Kind kind_;
    std::string lab_name_, document_, caption_;
    bool toolbar_ = false;
};

}  // namespace pdfviewer
