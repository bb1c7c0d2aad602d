#pragma once
// frmlegend, the connectors legend, without a window: what each line colour of
// the canvas means. It opens near the main window's top right corner and keeps
// the size it loaded with. Positions and sizes are in twips.

#include <cstdint>
#include <string>
#include <vector>

namespace designer {

struct Legend_Row {
    const char* Label;      // the fixed English name of the link kind
    float Label_Top;
    float Line_Y;           // the sample line runs from x 2280 to x 4440
    int32_t Line_Color;     // 0x00BBGGRR, or a system colour (0x80000008 the window text)
};

class frmlegend {
public:
    std::string Caption = "Connectors Legend";
    std::string Label2 = "Connnection Type";  // left header
    std::string Label1 = "Color of Lines";    // right header
    std::string CommandButton1 = "OK";
    float Left = 0, Top = 0;
    float Width = 4680, Height = 2985;
    // The size as it was at the end of loading; resizing returns to it.
    float Loaded_Width = 0, Loaded_Height = 0;

    static const std::vector<Legend_Row>& Rows();
    static constexpr float line_left = 2280, line_right = 4440, label_left = 240;

    // The main window's inner width and its vertical scroll bar's width place the legend.
    void Form_Load(float main_inner_width, float vscroll_width);
    void Form_Resize() {
        Width = Loaded_Width;
        Height = Loaded_Height;
    }
};

}  // namespace designer
