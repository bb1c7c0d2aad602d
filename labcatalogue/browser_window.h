#pragma once
// The browser window frmBrowser1's layout rule, without a window.

namespace drillbook {

inline constexpr int Twips_Per_Pixel = 15;

// The browser window's places (twips) from its outer size.
struct Browser_Layout {
    int button_left = 0, button_top = 0, browser_width = 0, browser_height = 0;
};
Browser_Layout browser_layout(int outer_width, int outer_height, int button_width = 1215);

}  // namespace drillbook
