#pragma once
// The percentage bar of the search window: a dark blue label that grows from the
// left and shows the percentage, and a white one filling the rest.

#include <cstdint>
#include <functional>
#include <string>

#include "checker/component_list.h"

namespace checker {

// Places in twips, as the window is laid out.
struct Bar_Layout {
    int Blue_Left = 120;
    int Blue_Width = 0;
    std::string Blue_Text = "0";
    bool White_Visible = true;
    int White_Left = 105;
    int White_Width = 5790;
};

inline constexpr int Bar_Full_Width = 5790;

// TheBar of the search window: writing clamps to 0..100 and draws the bar.
class Search_Bar : public Bar_Progress {
public:
    explicit Search_Bar(std::function<void(const Bar_Layout&)> draw = {}) : draw_(std::move(draw)) {}

    int16_t TheBar() const { return value_; }
    void set_TheBar(int value);
    void Advance_Bar(int n) override { set_TheBar(value_ + n); }
    const Bar_Layout& layout() const { return layout_; }

    // The bar's places for a percentage of 0 to 100.
    static Bar_Layout Set_Bar(int value);

private:
    std::function<void(const Bar_Layout&)> draw_;
    int16_t value_ = 0;
    Bar_Layout layout_;
};

}  // namespace checker
