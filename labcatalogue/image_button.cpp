/*
 * Holds the button's properties and turns mouse and pointer input into faces and events. Input
 * passes through show_face, which records the face before it raises the matching event, and a
 * disabled button lets no input that far. The setters here announce what they store through
 * PropertyChanged, while ReadProperties fills the fields silently.
 */
#include "labcatalogue/image_button.h"

#include "platform/text.h"

namespace drillbook {

namespace {

std::string bool_text(bool value) { return value ? "True" : "False"; }

// Takes the two words in any case or a number, where non-zero means true: "-1" gives true, "0"
// false, and "maybe" the fallback.
bool read_bool(const Property_Bag& bag, const char* key, bool fallback) {
    const auto at = bag.find(key);
    if (at == bag.end()) return fallback;
    const std::string word = text::lcase(text::trim_blanks(at->second));
    if (word == "true") return true;
    if (word == "false") return false;
    return text::is_numeric(word) ? text::val(word) != 0 : fallback;
}

double read_number(const Property_Bag& bag, const char* key, double fallback) {
    const auto at = bag.find(key);
    return at != bag.end() && text::is_numeric(at->second) ? text::val(at->second) : fallback;
}

}  // namespace

// name_ is declared before caption_, so it is already built when the caption copies it; the field
// order matters here.
CMDButton::CMDButton(std::string name) : name_(std::move(name)), caption_(name_) {}

void CMDButton::changed(const char* property) {
    if (PropertyChanged) PropertyChanged(property);
}

void CMDButton::Caption(const std::string& value) {
    caption_ = value;
    changed("Caption");
}
void CMDButton::FontName(const std::string& value) {
    font_name_ = value;
    changed("FontName");
}
void CMDButton::FontSize(double value) {
    // Halves go to the even neighbour: 8.5 gives 8 and 9.5 gives 10. A size of zero, below it or
    // beyond 16 bits keeps the old one and announces nothing.
    const auto size = text::to_i16(text::round_half_even(value));
    if (!size || *size <= 0) return;
    font_size_ = *size;
    changed("FontSize");
}
void CMDButton::Bold(bool value) {
    bold_ = value;
    changed("Bold");
}
void CMDButton::Italic(bool value) {
    italic_ = value;
    changed("Italic");
}
void CMDButton::Underline(bool value) {
    underline_ = value;
    changed("Underline");
}
void CMDButton::ForeColor(uint32_t value) {
    fore_color_ = value;
    changed("ForeColor");
}

void CMDButton::WriteProperties(Property_Bag& bag) const {
    auto put = [&bag](const char* key, const std::string& value, const std::string& fallback) {
        // A default value is erased rather than stored, which also clears an older entry. The
        // defaults must therefore match those in ReadProperties.
        if (value == fallback) bag.erase(key);
        else bag[key] = value;
    };
    put("Caption", caption_, name_);
    put("FontName", font_name_, "Tahoma");
    put("FontSize", std::to_string(font_size_), "8");
    put("Bold", bool_text(bold_), "False");
    put("Italic", bool_text(italic_), "False");
    put("Underline", bool_text(underline_), "False");
    put("ForeColor", std::to_string(fore_color_), "0");
    put("Enabled", bool_text(enabled_), "True");
}

void CMDButton::ReadProperties(const Property_Bag& bag) {
    const auto caption = bag.find("Caption");
    caption_ = caption == bag.end() ? name_ : caption->second;
    bold_ = read_bool(bag, "Bold", false);
    italic_ = read_bool(bag, "Italic", false);
    underline_ = read_bool(bag, "Underline", false);
    const auto font = bag.find("FontName");
    font_name_ = font == bag.end() ? "Tahoma" : font->second;
    const auto size = text::to_i16(text::round_half_even(read_number(bag, "FontSize", 8)));
    font_size_ = size && *size > 0 ? *size : 8;
    const double color = read_number(bag, "ForeColor", 0);
    // The range is tested before the cast, because converting a double outside the target's range
    // is undefined.
    fore_color_ = color >= 0 && color <= 0xFFFFFFFF ? static_cast<uint32_t>(color) : 0;
    enabled_ = read_bool(bag, "Enabled", true);
}

void CMDButton::show_face(Button_Face face) {
    face_ = face;
    const auto& event = face == Button_Face::Up ? ButtonUp : face == Button_Face::Down ? ButtonDown : MouseOver;
    if (event) event();
}

void CMDButton::lblCaption_MouseDown(Mouse_Button button) {
    if (enabled_ && button == Mouse_Button::Left) show_face(Button_Face::Down);
}

void CMDButton::lblCaption_MouseUp(Mouse_Button button, bool over_caption) {
    if (!enabled_ || button != Mouse_Button::Left) return;
    show_face(Button_Face::Up);
    if (over_caption && Click) Click();
}

void CMDButton::pointer_inside(bool inside) {
    // The position is noted even while disabled, so the first hover test after enabling catches
    // up.
    inside_ = inside;
    tmrChkStatus_Timer();
}

void CMDButton::tmrChkStatus_Timer() {
    if (!enabled_) return;
    // Only a change of side raises an event; repeated timer calls with the pointer at rest do
    // nothing.
    if (hover_ && !inside_) {
        hover_ = false;
        show_face(Button_Face::Up);
    } else if (!hover_ && inside_) {
        hover_ = true;
        show_face(Button_Face::Over);
    }
}

CMDButton::Caption_Place CMDButton::caption_place(int width, int height, int label_height) {
    // Centred, then 20 twips lower: height 495 with a label of 195 gives 150 + 20 = 170.
    return {0, (height - label_height) / 2 + 20, width};
}

}  // namespace drillbook
