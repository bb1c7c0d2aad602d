// The canvas on the designer's real Qt windows (offscreen), from the built
// program folder, in English: palette picks and drops, the name dialog, a move,
// the device popup and the Delete Device question, then Configure in a viewer.
// Pictures, index.txt (picture, TAB, caption), the information page and the
// console request file go to designer-samples/canvas/ beside the program folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "designer/canvas/canvas_controller.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/ui/canvas_window.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/palette.h"
#include "designer/window/startup.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/platform/window_fit_gtest.h"
#include "tests/designer/picturing_services.h"
#include "tests/designer/qt_pictures.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "tests/designer/picture_index.h"

namespace fs = std::filesystem;
using designer::Canvas_Kind;
using designer::Drag_Source;
using platform::MessageResult;

namespace {

// The real name dialog, shown without a nested loop so the test can draw and answer it.
class Test_Canvas_Window : public designer::Qt_Canvas_Window {
public:
    using Qt_Canvas_Window::Qt_Canvas_Window;
    void show_name_dialog(designer::frmGet_HostName& dialog) override {
        designer::frmGet_HostName_View view(dialog, owner);
        view.show();
        QApplication::processEvents();
        if (!picture.empty()) {
            saved = view.grab().save(QString::fromStdString(picture.string()));
            caption = view.windowTitle().toStdString();
            expect_window_fits(view, picture.filename().string(), "English");
            picture.clear();
        }
        view.optDefault()->click();
        view.cmdApply()->click();
        QApplication::processEvents();
    }
    void show_popup(const std::string& popup) override {
        popups.push_back(popup);
        Qt_Canvas_Window::show_popup(popup);
    }
    QWidget* owner = nullptr;
    fs::path picture;
    std::string caption;
    bool saved = false;
    std::vector<std::string> popups;
};

// Opens the palette down to the node and marks it, as a press does.
void select_in_palette(designer::frmMain_View& view, const std::string& key) {
    QTreeWidget* tree = view.TreeView1();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString().toStdString() != key) continue;
        for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
        tree->setCurrentItem(*it);
        return;
    }
    ADD_FAILURE() << key;
}

class TopocraftCanvas : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
        platform::SaveSetting("tesselt", "Settings", "language", "English");
        out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "canvas";
        fs::create_directories(out);
    }
    // Each test replaces the captions of its own pictures only: the other
    // tests' lines stay in index.txt.
    void TearDown() override {
        if (!captions.empty()) merge_picture_index(out, captions);
        TopocraftServices::TearDown();
    }

    designer::Startup_Services services() {
        return {.Boxes = boxes,
                .Processes = processes,
                .Timers = timers,
                .Program_Folder = TESSELT_PROGRAM_DIR,
                .Data_Folder = folders.home()};
    }
    void note(const std::string& picture, const std::string& caption) { captions[picture] = caption; }
    void save(QWidget& window, const std::string& picture) {
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QString::fromStdString((out / picture).string()))) << picture;
        note(picture, window.windowTitle().toStdString());
        expect_window_fits(window, picture, "English");
    }

    fs::path out;
    std::map<std::string, std::string> captions;
    Picturing_Boxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
};

}  // namespace

TEST_F(TopocraftCanvas, PlacingMovingPopupsAndConfigure) {
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    auto s = services();
    designer::Main("", s, windows, run);
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    designer::frmMain_View* view = windows.main_window();
    ASSERT_NE(view, nullptr);
    designer::Design& design = *run.Design_Data;
    designer::Links links(design, boxes);
    designer::Canvas_Controller canvas(*run.Main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
    Test_Canvas_Window window(*view);
    window.owner = view;
    canvas.set_window(&window);
    view->set_canvas_controller(&canvas);
    QApplication::processEvents();

    // "PC", pressed and double-clicked.
    canvas.TreeView1_MouseDown(1, "pc");
    canvas.TreeView1_DblClick();
    ASSERT_EQ(design.Station_Count, 1);
    EXPECT_EQ(design.Canvas.imgPC1[0].Left, run.Main->sLine2.X1 + 150);

    // "Ethernet" with one device: the question, Cancel.
    boxes.next_picture = out / "link-question.png";
    boxes.queue_answer(MessageResult::Cancel);
    canvas.TreeView1_MouseDown(1, "cethernet");
    canvas.Form_DragDrop(Drag_Source::Palette, 6000, 1500);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, designer::Language_Texts[103]);
    EXPECT_TRUE(boxes.saved);
    note("link-question.png", boxes.shown()[0].title);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // "2950" at (5000, 5000).
    canvas.TreeView1_MouseDown(1, "s2950");
    canvas.Form_DragDrop(Drag_Source::Palette, 5000, 5000);
    ASSERT_EQ(design.Switch_Count, 1);

    // "2501": the panel, then at (5000, 3000) with Default in the name dialog.
    select_in_palette(*view, "r2501");
    canvas.TreeView1_MouseDown(1, "r2501");
    EXPECT_EQ(run.Main->lblInfo.Caption, designer::Language_Texts[237]);
    EXPECT_EQ(design.Link_Kind, "r2501");
    save(*view, "info-2501.png");
    const fs::path page = folders.home() / "device.htm";
    // The page is written by the main window's page service; without it only the blank page lies there.
    if (read_file(page).find("2501") != std::string::npos)
        fs::copy_file(page, out / "device.htm", fs::copy_options::overwrite_existing);
    else
        fs::remove(out / "device.htm");
    window.picture = out / "name-dialog.png";
    canvas.Form_DragDrop(Drag_Source::Palette, 5000, 3000);
    EXPECT_TRUE(window.saved);
    EXPECT_EQ(window.caption, designer::Language_Texts[188]);
    note("name-dialog.png", window.caption);
    ASSERT_EQ(design.Router_Count, 1);
    EXPECT_EQ(design.Routers[1].Hostname, "Router 1");
    EXPECT_EQ(design.Canvas.lblHostName[0].Caption, "Router 1");
    save(*view, "placed.png");

    // The router dragged by a point 100/80 inside it to (5000, 3000).
    canvas.Image_MouseMove(Canvas_Kind::Router, 0);
    canvas.Image_MouseDown(Canvas_Kind::Router, 0, 1, 100, 80);
    canvas.Form_DragDrop(Drag_Source::Device, 5000, 3000);
    EXPECT_EQ(design.Canvas.imgRouter1[0].Left, 4900);
    EXPECT_EQ(design.Canvas.imgRouter1[0].Top, 2920);
    EXPECT_EQ(design.Routers[1].xpos, 4900);

    // Right click: the device popup at the pointer.
    QCursor::setPos(view->canvas()->mapToGlobal(QPoint(4900 / 15 + 16, 2920 / 15 + 16)));
    canvas.Image_MouseUp(Canvas_Kind::Router, 0, 2);
    ASSERT_EQ(window.popups, std::vector<std::string>{"popup"});
    QMenu* popup = view->menu("popup");
    ASSERT_NE(popup, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(with_menu(*view, *popup).save(QString::fromStdString((out / "popup.png").string())));
    note("popup.png", view->windowTitle().toStdString());
    popup->hide();

    // Delete Device, Cancel.
    boxes.next_picture = out / "delete-question.png";
    boxes.queue_answer(MessageResult::Cancel);
    EXPECT_TRUE(canvas.run_popup_command("PopupDelete"));
    EXPECT_EQ(boxes.shown().back().title, designer::Language_Texts[113]);
    EXPECT_TRUE(boxes.saved);
    note("delete-question.png", boxes.shown().back().title);
    EXPECT_EQ(design.Router_Count, 1);

    // A viewer of three routers built in code: Configure on the third.
    auto viewed = designer::make_design();
    viewed->File_Mode = -1;
    designer::frmMain viewer(*viewed, {.Boxes = boxes, .Timers = timers, .Program_Folder = TESSELT_PROGRAM_DIR,
                                       .Data_Folder = folders.home()});
    viewer.Load_Canvas_Controls();
    designer::Populate_TreeView(viewer.TreeView);
    designer::Links viewed_links(*viewed, boxes);
    designer::Canvas_Controller viewer_canvas(viewer, viewed_links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
    viewer_canvas.set_window(&window);
    for (float x : {1000.0f, 3000.0f, 5000.0f}) {
        viewer_canvas.TreeView1_MouseDown(1, "r2501");
        viewer_canvas.Form_DragDrop(Drag_Source::Palette, x, 1000);
    }
    ASSERT_EQ(viewed->Router_Count, 3);
    write_file(folders.home() / "connect.txt", "PC 1\r\n");
    viewer_canvas.Image_MouseUp(Canvas_Kind::Router, 2, 2);
    EXPECT_EQ(window.popups.back(), "popup2");
    view->menu("popup2")->hide();
    EXPECT_TRUE(viewer_canvas.run_popup_command("popup2_config"));
    EXPECT_EQ(read_file(folders.home() / "connect.txt"), "Router 3\r\n");
    fs::copy_file(folders.home() / "connect.txt", out / "connect.txt", fs::copy_options::overwrite_existing);

    view->set_canvas_controller(nullptr);
}

// The canvas widget's own events reach the handlers: hovering marks a device,
// drops land on the canvas or on switch and PC images, a router image takes none.
TEST_F(TopocraftCanvas, CanvasEventsReachTheHandlers) {
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    auto s = services();
    designer::Main("", s, windows, run);
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    designer::frmMain_View* view = windows.main_window();
    ASSERT_NE(view, nullptr);
    designer::Design& design = *run.Design_Data;
    designer::Links links(design, boxes);
    designer::Canvas_Controller canvas(*run.Main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()});
    Test_Canvas_Window window(*view);
    window.owner = view;
    canvas.set_window(&window);
    view->set_canvas_controller(&canvas);
    QApplication::processEvents();
    QWidget* widget = view->canvas();

    auto drop_at = [&](const char* mime, QPoint at) {
        QMimeData data;
        data.setData(mime, QByteArray());
        // A drop goes to the widget the drag entered last.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    };
    // A palette node dropped on the free canvas at pixel (400, 200): twips (6000, 3000).
    canvas.TreeView1_MouseDown(1, "r2501");
    drop_at("application/x-topocraft-palette", QPoint(400, 200));
    ASSERT_EQ(design.Router_Count, 1);
    EXPECT_EQ(design.Canvas.imgRouter1[0].Left, 6000);
    canvas.TreeView1_MouseDown(1, "s2950");
    drop_at("application/x-topocraft-palette", QPoint(100, 300));
    ASSERT_EQ(design.Switch_Count, 1);

    // Hovering the switch's label marks the switch.
    const auto& label = design.Canvas.lblSwitchName[0];
    const QPointF over((label.Left + label.Width / 2) / 15, (label.Top + 60) / 15);
    QMouseEvent hover(QEvent::MouseMove, over, widget->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &hover);
    EXPECT_TRUE(links.Moving_Kind.Switch);
    EXPECT_EQ(links.Moving_Index, 0);
    // Dropped on the router's image: nothing moves.
    canvas.Image_MouseDown(Canvas_Kind::Switch, 0, 1, 0, 0);
    drop_at("application/x-topocraft-device", QPoint(405, 205));
    EXPECT_EQ(design.Canvas.imgSwitch1[0].Left, 1500);
    // Dropped beside it: the switch moves there.
    drop_at("application/x-topocraft-device", QPoint(200, 100));
    EXPECT_EQ(design.Canvas.imgSwitch1[0].Left, 3000);
    EXPECT_EQ(design.Canvas.imgSwitch1[0].Top, 1500);
    // A right click on the router opens the device popup.
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(410, 210));
    EXPECT_EQ(window.popups, std::vector<std::string>{"popup"});
    EXPECT_EQ(design.Popup_Device_Kind, "Router");
    view->menu("popup")->hide();
    view->set_canvas_controller(nullptr);
}
