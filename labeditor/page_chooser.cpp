#include "labeditor/page_chooser.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "labeditor/frm_add_labs.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace kitwright {

bool frmDocPreview::set_LoadDocument(const std::string& path) {
    // Names on disk are case-sensitive here, so the path keeps its letters.
    const std::string trimmed = text::trim_blanks(path);
    std::error_code error;
    if (trimmed.empty() || !std::filesystem::is_regular_file(platform::native_path(trimmed), error)) return false;
    caption_ = "PDF View";
    document_ = trimmed;
    page_ = "1";
    return true;
}

bool frmDocPreview::txtPage_Change(const std::string& text) {
    if (text::is_numeric(text)) {
        const double value = text::val(text);
        if (value >= 1 && value <= 32000) {
            page_ = text;
            return true;
        }
    }
    page_ = "1";
    return false;
}

std::optional<int> frmDocPreview::cmdSetPage_Click() const {
    if (!text::is_numeric(page_)) return std::nullopt;
    return static_cast<int>(text::round_half_even(text::val(page_)));
}

void frmDocPreview::cmdReturn_Click() { editor_.SetPageNumber(page_); }

frmDocPreview::Layout frmDocPreview::resize(const Layout& previous, int outer_width, int outer_height,
                                            int client_width, int client_height) {
    // In pixels: the viewer starts 80 below the top, the buttons are 81 wide, the
    // cancel button keeps 8 to the right edge and the return button 7 before it,
    // the line starts at 8.
    Layout layout = previous;
    if (outer_width >= 640) {
        layout.viewer_width = client_width;
        layout.cancel_left = client_width - 81 - 8;
        layout.return_left = layout.cancel_left - 7 - 81;
        layout.line_end = client_width - 2 * 8;
    }
    if (outer_height >= 480) layout.viewer_height = client_height - 80;
    return layout;
}

}  // namespace kitwright
