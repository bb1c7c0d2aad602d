/*
 * Turns a percentage into the places of the bar's two labels and passes them to the draw function,
 * if there is one.
 */
#include "checker/search_bar.h"

#include <algorithm>

#include "platform/text.h"

namespace checker {

Bar_Layout Search_Bar::Set_Bar(int value) {
    Bar_Layout bar;
    // At 33 percent, 1910.7 rounds to 1911 and the white label takes the other 3879.
    bar.Blue_Width = static_cast<int>(text::round_half_even(value * Bar_Full_Width / 100.0));
    bar.Blue_Text = std::to_string(value) + " %";
    bar.White_Visible = bar.Blue_Width != Bar_Full_Width;
    bar.White_Left = bar.Blue_Width + 105;
    bar.White_Width = Bar_Full_Width - bar.Blue_Width;
    return bar;
}

void Search_Bar::set_TheBar(int value) {
    value_ = static_cast<int16_t>(std::clamp(value, 0, 100));
    layout_ = Set_Bar(value_);
    if (draw_) draw_(layout_);
}

}  // namespace checker
