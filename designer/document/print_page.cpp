/*
 * Turns the visible canvas into printing steps in two stages. PreparePrinterPage copies the shown
 * pictures, names and lines, moved left by the shift and down to make room for the title;
 * Page_Operations then lists the steps for the wanted number of copies. Coordinates stay floating
 * point until the second stage, which rounds them to 16 bits and gives up the whole job if one
 * does not fit. Picture and name lists run in parallel, so both must grow together.
 */
#include "designer/document/print_page.h"

#include <cmath>


namespace designer {

namespace {

constexpr double page_down = 300;  // room for the title
constexpr double icon_size = 720;  // a picture that has no size on the canvas
constexpr char label_font[] = "MS Sans Serif";
constexpr double label_size = 8.25;

// A picture and its name: the picture where and as large as on the canvas, the
// name at the canvas name's height and centred under the picture.
void copy_item(const Canvas_Control& image, const Canvas_Control& label, const char* picture, double shift,
               Printer_Service& printer, std::vector<Page_Item>& page_images, std::vector<Page_Item>& page_labels) {
    Page_Item item{picture, {}, image.Left - shift, image.Top + page_down, image.Width, image.Height};
    // One missing size replaces both, and the negated test makes a NaN count as missing too.
    if (!(item.Width > 0 && item.Height > 0)) item.Width = item.Height = icon_size;
    Page_Item name{{}, label.Caption, 0, label.Top + page_down, 0};
    name.Width = printer.text_width(label.Caption, label_font, label_size, true);
    // A picture at 1000 that is 720 wide and a name 500 wide put the name at 1000 + 360 - 250 =
    // 1110; a wider name sticks out equally on both sides.
    name.Left = item.Left + std::nearbyint(item.Width / 2) - name.Width / 2;
    page_images.push_back(item);
    page_labels.push_back(name);
}

// One kind's images and labels, from element 0 up to the first hidden image.
template <class Images, class Labels>
void copy_kind(const Images& images, const Labels& labels, int last, const char* picture, double shift,
               Printer_Service& printer, std::vector<Page_Item>& page_images, std::vector<Page_Item>& page_labels) {
    for (int i = 0; i <= last; ++i) {
        // Images in use are expected without gaps: a hidden element 2 ends the kind after 0 and 1,
        // even if element 3 is shown.
        if (!images[i].Visible) break;
        copy_item(images[i], labels[i], picture, shift, printer, page_images, page_labels);
    }
}

std::optional<int16_t> twips(double value) {
    const double r = std::nearbyint(value);
    // Checked before the cast, which is undefined for a value out of range: 32767.4 rounds to
    // 32767 and passes, 32768 gives no value. The negated form turns away NaN as well.
    if (!(r >= -32768 && r <= 32767)) return std::nullopt;
    return static_cast<int16_t>(r);
}

}  // namespace

bool PreparePrinterPage(const Canvas_Model& canvas, double shift, Printer_Service& printer, Printer_Page& page) {
    // The lists are appended to, so the page has to arrive without pictures or lines; leftovers
    // would make the result true even for an empty canvas.
    copy_kind(canvas.imgRouter1, canvas.lblHostName, 200, "router", shift, printer, page.Routers, page.Router_Names);
    copy_kind(canvas.imgSwitch1, canvas.lblSwitchName, 200, "switch", shift, printer, page.Switches,
              page.Switch_Names);
    copy_kind(canvas.imgPC1, canvas.lblPC, 200, "pc", shift, printer, page.PCs, page.PC_Names);
    copy_kind(canvas.imgFrame, canvas.lblframe, 10, "cloud", shift, printer, page.Clouds, page.Cloud_Names);
    for (int i = 0; i <= 600; ++i) {
        const Canvas_Line& line = canvas.LineArray[i];
        if (!line.Visible) break;
        // White member lines of a cloud would vanish on paper.
        const int32_t color = line.Color == 0xFFFFFF ? 0xFFFF : line.Color;
        page.Lines.push_back({line.X1 - shift, line.Y1 + page_down, line.X2 - shift, line.Y2 + page_down, color});
    }
    return !page.Routers.empty() || !page.Switches.empty() || !page.PCs.empty() || !page.Clouds.empty() ||
           !page.Lines.empty();
}

std::optional<std::vector<Print_Op>> Page_Operations(const Printer_Page& page, const std::string& title,
                                                     int copies) {
    std::vector<Print_Op> ops;
    auto text = [&](const Page_Item& item, const char* font, double size, bool underline) {
        const auto x = twips(item.Left), y = twips(item.Top);
        if (!x || !y) return false;
        Print_Op op;
        op.What = Print_Op::Kind::Text;
        op.X = *x;
        op.Y = *y;
        op.Text = item.Caption;
        op.Font = font;
        op.Size = size;
        op.Underline = underline;
        ops.push_back(op);
        return true;
    };
    auto pictures = [&](const std::vector<Page_Item>& images, const std::vector<Page_Item>& names) {
        // Each picture is followed at once by its name, read at the same index, so names may not
        // be shorter than images.
        for (std::size_t i = 0; i < images.size(); ++i) {
            const auto x = twips(images[i].Left), y = twips(images[i].Top);
            const auto width = twips(images[i].Width), height = twips(images[i].Height);
            if (!x || !y || !width || !height) return false;
            Print_Op op;
            op.What = Print_Op::Kind::Picture;
            op.X = *x;
            op.Y = *y;
            op.Width = *width;
            op.Height = *height;
            op.Text = images[i].Picture;
            ops.push_back(op);
            if (!text(names[i], "Times New Roman", 10, false)) return false;
        }
        return true;
    };
    // A count of 0 or less gives an empty list, which is not the failure value.
    for (int copy = 1; copy <= copies; ++copy) {
        Page_Item heading = page.Title;
        heading.Caption = title;
        if (!text(heading, "Times New Roman", 14, true)) return std::nullopt;
        // Lines come before the pictures, so a printer that draws the list in order puts the
        // pictures over the line ends.
        for (const Page_Line& line : page.Lines) {
            const auto x1 = twips(line.X1), y1 = twips(line.Y1), x2 = twips(line.X2), y2 = twips(line.Y2);
            if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
            Print_Op op;
            op.What = Print_Op::Kind::Line;
            op.X = *x1;
            op.Y = *y1;
            op.X2 = *x2;
            op.Y2 = *y2;
            op.Color = line.Color;
            op.Line_Width = 8;
            ops.push_back(op);
        }
        if (!pictures(page.Routers, page.Router_Names) || !pictures(page.Switches, page.Switch_Names) ||
            !pictures(page.PCs, page.PC_Names) || !pictures(page.Clouds, page.Cloud_Names))
            return std::nullopt;
        // Breaks go between copies: three copies get two, with none after the last.
        if (copy < copies) {
            Print_Op page_break;
            page_break.What = Print_Op::Kind::New_Page;
            ops.push_back(page_break);
        }
    }
    return ops;
}

std::string Print_Title(const std::string& topology_file_name, const std::string& short_date) {
    // Either kind of slash ends the folder part: "nets/lab.top" has its cut at 4 and gives
    // "lab.top", the extension kept.
    const std::size_t cut = topology_file_name.find_last_of("/\\");
    const std::string name = topology_file_name.empty()        ? std::string("Topocraft Top")
                             : cut == std::string::npos ? topology_file_name
                                                        : topology_file_name.substr(cut + 1);
    return name + " - " + short_date;
}

}  // namespace designer
