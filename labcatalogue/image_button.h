#pragma once
// The image button CMDButton without a window: three faces (up, over, down), a
// caption, the four events, hover tracking and the eight properties with their
// persistence. The widget (labcatalogue/ui/) feeds it mouse and pointer events.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace drillbook {

enum class Button_Face { Up, Over, Down };
enum class Mouse_Button { Left = 1, Right = 2, Middle = 4 };

// Where the property bag keeps the values: key to text.
using Property_Bag = std::map<std::string, std::string>;

class CMDButton {
public:
    explicit CMDButton(std::string name);

    // Events.
    std::function<void()> Click, ButtonDown, ButtonUp, MouseOver;
    // Told the name of a property written (all but Enabled).
    std::function<void(const std::string&)> PropertyChanged;

    std::string Caption() const { return caption_; }
    void Caption(const std::string& value);
    std::string FontName() const { return font_name_; }
    void FontName(const std::string& value);
    int16_t FontSize() const { return font_size_; }
    void FontSize(double value);
    bool Bold() const { return bold_; }
    void Bold(bool value);
    bool Italic() const { return italic_; }
    void Italic(bool value);
    bool Underline() const { return underline_; }
    void Underline(bool value);
    uint32_t ForeColor() const { return fore_color_; }
    void ForeColor(uint32_t value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value) { enabled_ = value; }

    void WriteProperties(Property_Bag& bag) const;
    void ReadProperties(const Property_Bag& bag);

    // The caption's mouse events; over_caption tells where the release happened.
    void lblCaption_MouseDown(Mouse_Button button);
    void lblCaption_MouseUp(Mouse_Button button, bool over_caption = true);
    // The pointer entered or left the control; the hover test runs at once.
    void pointer_inside(bool inside);
    void tmrChkStatus_Timer();

    Button_Face face() const { return face_; }
    bool hover() const { return hover_; }
    const std::string& name() const { return name_; }

    // The caption label's place (twips) for a control size and the label's height.
    struct Caption_Place {
        int left = 0, top = 0, width = 0;
    };
    static Caption_Place caption_place(int width, int height, int label_height);

private:
    void show_face(Button_Face face);
    void changed(const char* property);

    std::string name_, caption_, font_name_ = "Tahoma";
    int16_t font_size_ = 8;
    bool bold_ = false, italic_ = false, underline_ = false, enabled_ = true;
    uint32_t fore_color_ = 0;
    Button_Face face_ = Button_Face::Up;
    bool hover_ = false, inside_ = false;
};

}  // namespace drillbook
