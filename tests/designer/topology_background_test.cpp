// A topology's background picture on the drawn canvas: it lies behind the
// link lines and device pictures, the canvas colour shows around it, and a
// save writes its path back.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <string>

#include "designer/canvas/canvas_controller.h"
#include "designer/document/topology_document.h"
#include "designer/links/links.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/main_window.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/timer_service.h"
#include "tests/designer/line_pixels.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;

namespace {

// Builds a whole designer around scripted boxes, dialogs and timers. Members are constructed in
// declaration order and each one takes references to those above it: main, then links, controller
// and document. Moving one above something it uses would bind it to an object that is not built
// yet.
class TopologyBackground : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        // Qt needs its application object before a widget such as the Canvas_View below can be
        // created.
        widgets_app();
        main.Load_Canvas_Controls();
        // The document was built with a reference to main, so main learns of the document only
        // afterwards, through this pointer.
        main.set_routines({.Topology = &document});
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    designer::Steady_Handoff_Clock wait_clock;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = program_folder(),
                                     .Data_Folder = folders.home()}};
    designer::Links links{*design, boxes};
    designer::Canvas_Controller controller{main, links, {boxes, program_folder(), folders.home()}};
    designer::Topology_Document document{
        main, controller, links,
        designer::Document_Services{.Boxes = boxes,
                                    .Dialogs = dialogs,
                                    .Processes = processes,
                                    .Clock = clock,
                                    .Wait_Clock = wait_clock,
                                    .Program_Folder = program_folder(),
                                    .Data_Folder = folders.home(),
                                    .Picture_Size = [](const std::string& path)
                                        -> std::optional<std::pair<float, float>> {
                                        // Asks the file for its size in pixels and turns it into
                                        // canvas units at 15 per pixel, so 500 by 300 pixels gives
                                        // 7500 by 4500. A file that Qt cannot size gives no value
                                        // instead of a zero size.
                                        const QSize size = QImageReader(QString::fromStdString(path)).size();
                                        if (!size.isValid()) return std::nullopt;
                                        return std::pair{size.width() * 15.0f, size.height() * 15.0f};
                                    }}};
};

}  // namespace

TEST_F(TopologyBackground, ThePictureLiesBehindLinesAndDevices) {
    // A green picture over the top left of the canvas, under both routers and their serial line.
    const fs::path picture = folders.home() / "green.png";
    QImage green(500, 300, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(QString::fromStdString(picture.string())));
    std::string sample = read_file(fs::path(TESSELT_SOURCE_DIR) / "data/topologies/sample.top");
    // The colour number keeps red in its lowest byte, so 255 is pure red, the colour expected at
    // pixel (990, 690) further down.
    sample += "[Colors]\r\nBG Image=" + picture.string() + "\r\nBG Color=255\r\n";
    const fs::path file = folders.home() / "background.top";
    write_file(file, sample);
    std::string path = file.string();
    document.Open_Top(path);
    ASSERT_TRUE(boxes.shown().empty());
    const designer::Canvas_Control& background = design->Canvas.imgBGimage;
    ASSERT_TRUE(background.Visible);
    // The picture starts 10 units right of the line sLine2, not at the canvas edge.
    EXPECT_EQ(background.Left, main.sLine2.X1 + 10);
    EXPECT_EQ(background.Width, 500 * 15);

    designer::Canvas_View view(main, nullptr);
    // At 15 units per pixel this view shows 15000 by 10500 units, more than the picture's 7500 by
    // 4500, so some bare canvas remains in the lower right corner.
    view.resize(1000, 700);
    const QImage shown = view.grab().toImage();
    // The serial line between the routers shows in black over the picture.
    const designer::Canvas_Line* serial = nullptr;
    for (int i = 0; i <= 600; ++i) {
        // The search keeps the last match; the sample has to supply at least one visible line in
        // the serial colour.
        const designer::Canvas_Line& line = design->Canvas.LineArray[i];
        if (line.Visible && line.Color == designer::serial_line_color) serial = &line;
    }
    ASSERT_NE(serial, nullptr);
    EXPECT_GE(Line_Colour_Share(shown, *serial, Qt::black), 0.9);
    // Router 1's picture is drawn over it; free parts show it; the canvas is red around it.
    const designer::Canvas_Control& router = design->Canvas.imgRouter1[0];
    EXPECT_EQ(router.Width, 480);
    EXPECT_EQ(design->Canvas.imgRouter1[1].Height, 480);
    // Canvas units become pixels by dividing by 15: a router 480 units wide has its centre 240
    // units, or 16 pixels, inside its left edge.
    const QPoint router_centre(static_cast<int>((router.Left + router.Width / 2) / 15),
                               static_cast<int>((router.Top + router.Height / 2) / 15));
    EXPECT_NE(shown.pixelColor(router_centre).rgb(), QColor(0, 200, 0).rgb());
    // Five pixels in from the picture's corner, a spot that no device or line of the sample may
    // cover.
    const QPoint free_part(static_cast<int>(background.Left / 15) + 5, static_cast<int>(background.Top / 15) + 5);
    EXPECT_EQ(shown.pixelColor(free_part).rgb(), QColor(0, 200, 0).rgb());
    EXPECT_EQ(shown.pixelColor(990, 690).rgb(), QColor(255, 0, 0).rgb());

    // Saving writes the picture's path back.
    std::string copy = (folders.home() / "copy.top").string();
    ASSERT_TRUE(document.Save_Topology(0, copy, -1));
    EXPECT_NE(read_file(copy).find("[Colors]\r\nBG Image=" + picture.string() + "\r\nBG Color=255\r\n"),
              std::string::npos);
}
