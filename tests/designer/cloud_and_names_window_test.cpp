// A design of three routers in a frame-relay cloud, a switch and a PC on the
// designer's real Qt windows (offscreen), from the built program folder: the
// cloud placed by hand, read in the designer and read in the viewer. Every
// member line meets its cloud and its router, each name lies below its picture
// on the canvas and on the printed page. Pictures of the canvases and of the
// printed pages go to designer-samples/clouds/ beside the program folder, with
// index.txt (picture, TAB, what it shows).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRectF>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "designer/document/print_page.h"
#include "designer/document/topology_document.h"
#include "designer/links/links.h"
#include "designer/ui/frame_relay_dialogs.h"
#include "designer/ui/main_window_view.h"
#include "designer/ui/qt_printer.h"
#include "designer/window/startup.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/designer_part_services.h"
#include "tests/designer/line_pixels.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Control;

namespace {

const fs::path built_folder = TESSELT_PROGRAM_DIR;
constexpr float twips_per_pixel = 15;
constexpr float slack = 3 * twips_per_pixel;  // a few pixels

std::string fixture_text() {
    std::ifstream in(std::string(TESSELT_SOURCE_DIR) + "/data/topologies/fixtures/cloud.top", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture without its cloud, the last connector: the cloud is then made by hand.
std::string without_cloud(const std::string& text) {
    std::string kept = text.substr(0, text.find("[Connector3]"));
    const std::string count = "NumberOfConnectors= 3";
    kept.replace(kept.find(count), count.size(), "NumberOfConnectors= 2");
    return kept;
}

QRectF rect_of(const Canvas_Control& c) { return QRectF(c.Left, c.Top, c.Width, c.Height); }

bool within(const QRectF& r, double x, double y) {
    return r.adjusted(-slack, -slack, slack, slack).contains(QPointF(x, y));
}

class TopocraftCloudsAndNames : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
        platform::SaveSetting("tesselt", "Settings", "language", "English");
        out = built_folder.parent_path() / "designer-samples" / "clouds";
        fs::create_directories(out);
        // One index for every test of the run.
        static bool first = true;
        index.open(out / "index.txt", std::ios::binary | (first ? std::ios::trunc : std::ios::app));
        first = false;
    }

    // The designer started on a command line with the parts the program builds over its window.
    void start(const std::string& command_line) {
        designer::Startup_Services s{.Boxes = boxes,
                                     .Processes = processes,
                                     .Timers = timers,
                                     .Program_Folder = built_folder,
                                     .Data_Folder = folders.home()};
        s.Before_Load = [this](designer::Designer_Run& started) { parts.build(started, windows); };
        designer::Main(command_line, s, windows, run);
        ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
        ASSERT_NE(windows.main_window(), nullptr);
        ASSERT_NE(run.Main->routines().Topology, nullptr);
        QApplication::processEvents();
    }

    void open(const fs::path& path) {
        std::string p = path.string();
        run.Main->routines().Topology->Open_Top(p);
        QApplication::processEvents();
    }

    // The frame-relay dialog answered as a person does: every router's Serial 0, Connect, default DLCIs.
    void make_cloud_by_hand(designer::Point16 at) {
        d().Drop_Point = at;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* view = qobject_cast<designer::frmFrameRelayConnect_View*>(QApplication::activeModalWidget());
            ASSERT_NE(view, nullptr);
            while (view->lstAvailableDevices()->count() > 0) {
                view->lstAvailableDevices()->setCurrentRow(0);
                view->lstPorts()->setCurrentRow(0);
                view->cmdAdd()->click();
            }
            QTimer::singleShot(0, [&] {
                auto* editor = qobject_cast<designer::frm_FrameRelay_Params_View*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                answered = true;
                editor->cmdUseDefaults()->click();
            });
            view->cmdConnect()->click();
        });
        run.Main->routines().Connections->Show_Frame_Relay_Connect();
        ASSERT_TRUE(answered);
        windows.main_window()->refresh();
        QApplication::processEvents();
    }

    designer::Design& d() { return *run.Design_Data; }

    QImage canvas_picture(const std::string& name, const std::string& what) {
        const QImage picture = windows.main_window()->canvas()->grab().toImage();
        EXPECT_TRUE(picture.save(QString::fromStdString((out / name).string()))) << name;
        index << name << "\t" << what << "\n";
        return picture;
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
    Designer_Test_Clocks clocks;
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    designer::Designer_Parts parts{designer_part_services(boxes, dialogs, processes, clocks, folders.home())};
    fs::path out;
    std::ofstream index;
};

// The three ways a cloud comes onto the canvas.
enum class Cloud_Way { By_Hand, Read, Read_In_Viewer };

struct Way_Case {
    Cloud_Way way;
    const char* name;
};
// Named in test listings by its way, not by its bytes.
void PrintTo(const Way_Case& c, std::ostream* os) { *os << c.name; }
const Way_Case way_cases[] = {
    {Cloud_Way::By_Hand, "by-hand"}, {Cloud_Way::Read, "read"}, {Cloud_Way::Read_In_Viewer, "read-in-viewer"}};

}  // namespace

class TopocraftCloudWays : public TopocraftCloudsAndNames, public ::testing::WithParamInterface<Way_Case> {};

// Every member line runs from its router's picture to the cloud's picture, on the
// model and in the picture of the canvas; the cloud's name lies below the cloud,
// and every device's name below its picture.
TEST_P(TopocraftCloudWays, MemberLinesMeetTheCloudAndNamesLieBelowPictures) {
    const Way_Case c = GetParam();
    const fs::path with_cloud = put("cloud.top", fixture_text());
    const fs::path without = put("routers.top", without_cloud(fixture_text()));
    if (c.way == Cloud_Way::Read_In_Viewer) {
        start(with_cloud.string());
        ASSERT_NE(d().File_Mode, 0);
    } else {
        start("");
        if (c.way == Cloud_Way::Read) {
            open(with_cloud);
        } else {
            open(without);
            make_cloud_by_hand({5400, 2100});
        }
    }
    ASSERT_EQ(d().Router_Count, 3);
    const designer::Canvas_Model& canvas = d().Canvas;
    const Canvas_Control& cloud = canvas.imgFrame[0];
    const Canvas_Control& cloud_name = canvas.lblframe[0];
    ASSERT_TRUE(cloud.Visible);
    ASSERT_GT(cloud.Width, 0);
    ASSERT_GT(cloud.Height, 0);
    EXPECT_EQ(cloud_name.Caption, "Frame 1");
    const QImage picture = canvas_picture(std::string("canvas-") + c.name + ".png", c.name);

    int members = 0;
    for (int i = 0; i <= 600 && canvas.LineArray[i].Visible; ++i) {
        const designer::Canvas_Line& line = canvas.LineArray[i];
        if (line.Color != designer::frame_relay_line_color) continue;
        ++members;
        const designer::Canvas_Line_Entry& ends = d().Canvas_Lines[i];
        EXPECT_EQ(ends.To_Device, "Frame 1");
        EXPECT_TRUE(within(rect_of(cloud), line.X2, line.Y2))
            << c.name << " line " << i << " ends at " << line.X2 << "," << line.Y2 << ", the cloud spans "
            << cloud.Left << "," << cloud.Top << " " << cloud.Width << "x" << cloud.Height;
        int router = 0;
        for (int r = 1; r <= d().Router_Count; ++r)
            if (d().Routers[r].Hostname == ends.From_Device) router = r;
        ASSERT_NE(router, 0) << ends.From_Device;
        const Canvas_Control& router_image = canvas.imgRouter1[router - 1];
        EXPECT_TRUE(within(rect_of(router_image), line.X1, line.Y1)) << c.name << " line " << i;

        // On screen: the line shows in its colour, up to a few pixels before the cloud's edge.
        const QColor colour = Screen_Colour(line.Color);
        EXPECT_GE(Line_Colour_Share(picture, line, colour), 0.6) << c.name << " line " << i;
        const QRectF box = rect_of(cloud);
        double t = -1;  // where the line from the router enters the cloud's rectangle
        for (int k = 0; k <= 400 && t < 0; ++k) {
            const double s = k / 400.0;
            if (box.contains(QPointF(line.X1 + s * (line.X2 - line.X1), line.Y1 + s * (line.Y2 - line.Y1)))) t = s;
        }
        ASSERT_GE(t, 0) << c.name << " line " << i << " never reaches the cloud";
        const double length = std::hypot(line.X2 - line.X1, line.Y2 - line.Y1);
        const double before = t - 4 * twips_per_pixel / length;
        designer::Canvas_Line stub = line;
        stub.X1 = stub.X2 = static_cast<float>(line.X1 + before * (line.X2 - line.X1));
        stub.Y1 = stub.Y2 = static_cast<float>(line.Y1 + before * (line.Y2 - line.Y1));
        EXPECT_EQ(Line_Colour_Share(picture, stub, colour), 1.0)
            << c.name << " line " << i << " does not reach the cloud near " << stub.X1 << "," << stub.Y1;
    }
    EXPECT_EQ(members, 3) << c.name;

    // Names below their pictures, the cloud's too, centred under them.
    struct Kind {
        const char* name;
        const designer::Table0<Canvas_Control, 200>* images;
        const designer::Table0<Canvas_Control, 200>* labels;
    };
    const Kind kinds[] = {{"router", &canvas.imgRouter1, &canvas.lblHostName},
                          {"switch", &canvas.imgSwitch1, &canvas.lblSwitchName},
                          {"pc", &canvas.imgPC1, &canvas.lblPC}};
    auto below = [&](const char* kind, const Canvas_Control& image, const Canvas_Control& label) {
        EXPECT_FALSE(rect_of(image).intersects(rect_of(label))) << c.name << " " << kind << " " << label.Caption;
        EXPECT_GE(label.Top, image.Top + image.Height) << c.name << " " << kind << " " << label.Caption;
        EXPECT_NEAR(label.Left + label.Width / 2, image.Left + image.Width / 2, twips_per_pixel)
            << c.name << " " << kind << " " << label.Caption;
    };
    int seen = 0;
    for (const Kind& kind : kinds)
        for (int i = 0; i <= 200 && (*kind.images)[i].Visible; ++i, ++seen)
            below(kind.name, (*kind.images)[i], (*kind.labels)[i]);
    EXPECT_EQ(seen, 5);
    below("cloud", cloud, cloud_name);
}

INSTANTIATE_TEST_SUITE_P(Ways, TopocraftCloudWays, ::testing::ValuesIn(way_cases),
                         [](const ::testing::TestParamInfo<Way_Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

class TopocraftPrintedNames : public TopocraftCloudsAndNames, public ::testing::WithParamInterface<bool> {};

// The printed page of the same design, in the designer and in the viewer: every
// picture at the place and size it has on the canvas, its name below it and no
// pixel of a name under a pixel of a picture, for each kind of device.
TEST_P(TopocraftPrintedNames, NamesLieBelowTheirPictures) {
    // With a printer installed the page would go to it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    const bool viewer = GetParam();
    const std::string mode = viewer ? "viewer" : "designer";
    const fs::path with_cloud = put("cloud.top", fixture_text());
    if (viewer) {
        start(with_cloud.string());
    } else {
        start("");
        open(with_cloud);
    }
    // Printed as the File menu prints: the print dialog accepted, the page into the PDF file.
    platform::ScriptedMessageBoxes told;
    platform::set_message_boxes(&told);
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    const int printed = run.Main->routines().Topology->Print_Topology();
    platform::set_message_boxes(nullptr);
    ASSERT_EQ(printed, designer::Print_Printed);
    ASSERT_EQ(told.shown().size(), 1u);  // where the file went
    const auto* document = dynamic_cast<const designer::Topology_Document*>(run.Main->routines().Topology);
    ASSERT_NE(document, nullptr);
    const std::vector<designer::Print_Op>& ops = document->Last_Operations;
    fs::copy_file(folders.home() / "Topology.pdf", out / ("print-" + mode + ".pdf"),
                  fs::copy_options::overwrite_existing);

    // The page at 144 dots an inch (10 twips a dot): pictures alone, then names alone.
    constexpr double dpi = 144;
    auto page = [&](designer::Print_Op::Kind kind) {
        QImage image(1500, 1500, QImage::Format_RGB32);
        image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        image.fill(Qt::white);
        std::vector<designer::Print_Op> only;
        for (std::size_t i = 1; i < ops.size(); ++i)  // after the title
            if (ops[i].What == kind) only.push_back(ops[i]);
        QPainter painter(&image);
        painter.scale(dpi / 1440, dpi / 1440);
        designer::Qt_Printer_Service::paint_page(painter, image, only);
        return image;
    };
    const QImage pictures = page(designer::Print_Op::Kind::Picture);
    const QImage names = page(designer::Print_Op::Kind::Text);
    {
        QImage whole(1500, 1500, QImage::Format_RGB32);
        whole.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        whole.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.scale(dpi / 1440, dpi / 1440);
        designer::Qt_Printer_Service::paint_page(painter, whole, ops);
        painter.end();
        const std::string file = "print-" + mode + ".png";
        EXPECT_TRUE(whole.save(QString::fromStdString((out / file).string())));
        index << file << "\tthe printed page, " << mode << "\n";
    }

    // Each picture with the name printed after it.
    struct Kind_Count {
        const char* kind;
        int expected;
        int seen = 0;
    } counts[] = {{"router", 3}, {"switch", 1}, {"pc", 1}, {"cloud", 1}};
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
        if (ops[i].What != designer::Print_Op::Kind::Picture) continue;
        const designer::Print_Op& picture = ops[i];
        const designer::Print_Op& name = ops[i + 1];
        ASSERT_EQ(name.What, designer::Print_Op::Kind::Text);
        for (Kind_Count& count : counts)
            if (picture.Text == count.kind) ++count.seen;
        // As large as on the canvas.
        const Canvas_Control& image = picture.Text == "router" ? d().Canvas.imgRouter1[0]
                                      : picture.Text == "switch" ? d().Canvas.imgSwitch1[0]
                                      : picture.Text == "pc"     ? d().Canvas.imgPC1[0]
                                                                 : d().Canvas.imgFrame[0];
        EXPECT_EQ(picture.Width, image.Width) << picture.Text;
        EXPECT_EQ(picture.Height, image.Height) << picture.Text;
        // The name's box in the printer's font.
        QFont font(QString::fromStdString(name.Font));
        font.setPointSizeF(name.Size);
        const QFontMetricsF metrics(font, &names);
        const double to_twips = 1440 / dpi;
        const QRectF name_box(name.X, name.Y, metrics.horizontalAdvance(QString::fromStdString(name.Text)) * to_twips,
                              metrics.height() * to_twips);
        const QRectF picture_box(picture.X, picture.Y, picture.Width, picture.Height);
        EXPECT_FALSE(name_box.intersects(picture_box)) << picture.Text << " " << name.Text;
        EXPECT_GE(name.Y, picture.Y + picture.Height) << picture.Text << " " << name.Text;
        // No dot inked by both the picture and the name.
        int both = 0;
        const QRect dots(static_cast<int>(picture.X / to_twips), static_cast<int>(picture.Y / to_twips),
                         static_cast<int>(picture.Width / to_twips) + 1,
                         static_cast<int>(picture.Height / to_twips) + 1);
        for (int y = dots.top(); y <= dots.bottom(); ++y)
            for (int x = dots.left(); x <= dots.right(); ++x)
                if (pictures.valid(x, y) && (pictures.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF &&
                    (names.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++both;
        EXPECT_EQ(both, 0) << picture.Text << " " << name.Text;
    }
    for (const Kind_Count& count : counts) EXPECT_EQ(count.seen, count.expected) << count.kind;
}

INSTANTIATE_TEST_SUITE_P(Modes, TopocraftPrintedNames, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Viewer" : "Designer");
                         });
