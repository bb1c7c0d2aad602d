#pragma once
// The printed topology: an off-screen page filled from the canvas (pictures and
// names moved to the page's origin, lines in their colours), then turned into
// drawing operations in twips that a printer renders one page per copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/core/design.h"

namespace designer {

inline constexpr int Print_Printed = 6;
inline constexpr int Print_Nothing = 3;
inline constexpr int Print_Cancelled = 7;

// One picture or name of the page, in twips. A picture has the size its canvas
// picture has, so the name laid out below the canvas picture stays below it on
// paper and the lines meet it where they meet it on the canvas.
struct Page_Item {
    std::string Picture;  // "router", "switch", "pc", "cloud"; empty for a name
    std::string Caption;
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct Page_Line {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Color = 0;
};

struct Printer_Page {
    // Width and height of the page form (landscape 15000 x 11500, else 11500 x 15000).
    double Width = 11500, Height = 15000;
    std::vector<Page_Item> Routers, Router_Names, Switches, Switch_Names, PCs, PC_Names, Clouds, Cloud_Names;
    std::vector<Page_Line> Lines;
    Page_Item Title;
};

// A drawing operation in twips, already rounded (halves to even).
struct Print_Op {
    enum class Kind { Text, Line, Picture, New_Page } What = Kind::Text;
    int16_t X = 0, Y = 0, X2 = 0, Y2 = 0;
    int16_t Width = 0, Height = 0;  // a picture's size
    int32_t Color = 0;
    int16_t Line_Width = 1;
    std::string Text;  // text, or the picture's name
    std::string Font;
    double Size = 0;
    bool Underline = false;
    bool operator==(const Print_Op&) const = default;
};

struct Print_Choice {
    int Orientation = 1;  // 1 portrait, 2 landscape
    int Copies = 1;
};

// The printer behind the print dialog.
class Printer_Service {
public:
    virtual ~Printer_Service() = default;
    // The print dialog; nothing when cancelled.
    virtual std::optional<Print_Choice> choose(const std::string& title) = 0;
    // Twips a text needs in a font (the page's name labels and title size themselves).
    virtual double text_width(const std::string& text, const std::string& font, double size, bool bold) = 0;
    // Renders the operations on the printer chosen in the dialog; false on a printer failure.
    virtual bool print(int orientation, const std::vector<Print_Op>& ops) = 0;
};

// Fills the page from the canvas; false when nothing was copied. Shift: 0 in a viewer, else 3300.
bool PreparePrinterPage(const Canvas_Model& canvas, double shift, Printer_Service& printer, Printer_Page& page);

// The operations of every copy; nothing when a position leaves 16 bits.
std::optional<std::vector<Print_Op>> Page_Operations(const Printer_Page& page, const std::string& title, int copies);

// "name - date" with the file name after the last "/" or "\", or "Topocraft Top".
std::string Print_Title(const std::string& topology_file_name, const std::string& short_date);

}  // namespace designer
