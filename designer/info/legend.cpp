/*
 * Supplies the fixed rows of the connectors legend, and places and captions the window when it
 * loads.
 */
#include "designer/info/legend.h"

#include "designer/window/main_window.h"

namespace designer {

const std::vector<Legend_Row>& frmlegend::Rows() {
    static const std::vector<Legend_Row> rows = {
        {"Serial", 590, 720, static_cast<int32_t>(0x80000008)},
        {"Ethernet", 1070, 1200, 0x00C00000},
        {"Frame Relay", 1550, 1680, 0x00FFFFFF},
        {"ISDN", 2040, 2160, 0x000000FF},
    };
    return rows;
}

void frmlegend::Form_Load(float main_inner_width, float vscroll_width) {
    Caption = language_text(232);
    CommandButton1 = language_text(233);
    Label1 = language_text(234);
    Label2 = language_text(235);
    // The right edge meets the scroll bar: an inner width of 12000 and a bar of 255 give Left
    // 7065.
    Left = main_inner_width - Width - vscroll_width;
    Top = 200;
    Loaded_Width = Width;
    Loaded_Height = Height;
}

}  // namespace designer
