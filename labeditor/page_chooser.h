#pragma once
// frmDocPreview without a window: the page chooser shown beside the editor for a
// PDF lab document. The view hosts the PDF control and asks this logic what to do.
#include <optional>
#include <string>

namespace kitwright {

class frmAddLabs;

class frmDocPreview {
public:
    explicit frmDocPreview(frmAddLabs& editor) : editor_(editor) {}

    // True when the document exists and the viewer is to load it (first page).
    bool set_LoadDocument(const std::string& path);
    const std::string& LoadDocument() const { return document_; }
    // The text as typed; false when it was put back to "1" (show the first page).
    bool txtPage_Change(const std::string& text);
    const std::string& txtPage() const { return page_; }
    // The page to turn to, the typed number rounded half to even; none when not numeric.
    std::optional<int> cmdSetPage_Click() const;
    // Hands the typed page to the editor; the window then closes.
    void cmdReturn_Click();
    const std::string& caption() const { return caption_; }

    // Where the controls go for a resize (pixels). A direction below its minimum
    // (640 wide, 480 high) keeps its previous values.
    struct Layout {
        int viewer_width = 497, viewer_height = 265, cancel_left = 408, return_left = 320, line_end = 488;
    };
    static Layout resize(const Layout& previous, int outer_width, int outer_height, int client_width,
                         int client_height);

private:
    frmAddLabs& editor_;
    std::string document_, page_, caption_ = "frmDocPreview";
};

}  // namespace kitwright
