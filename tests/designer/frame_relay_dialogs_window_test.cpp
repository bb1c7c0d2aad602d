// The frame-relay dialogs on screen (offscreen): a cloud made by clicks and keys,
// then its DLCIs opened again from the cloud's popup entry. Pictures of both
// dialogs go to designer-samples/dialogs/ beside the program folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "designer/canvas/canvas_controller.h"
#include "designer/ui/frame_relay_dialogs.h"
#include "designer/window/main_window.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;

namespace {

// Fixture for a test that drives real modal dialogs. It prepares three routers to join to a cloud,
// a folder for the pictures, and two helpers that find the open dialog and type into the DLCI
// grid.
class TopocraftFrameRelayWindows : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        // Qt needs its application object before the first widget is built, so this comes ahead of
        // any dialog.
        widgets_app();
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
        out = fs::path(TESSELT_PROGRAM_DIR).parent_path() / "designer-samples" / "dialogs";
        fs::create_directories(out);
        // The test gives cloud pictures 0 to 10 and their labels a size by hand, since no window
        // has laid them out when the first cloud is made.
        for (int j = 0; j <= 10; ++j) {
            design->Canvas.imgFrame[j].Width = 1215;
            design->Canvas.imgFrame[j].Height = 735;
            design->Canvas.lblframe[j].Width = 1215;
        }
        // Three routers with two serial ports each: two become members of the cloud and the third
        // stays in the list of available devices. The port count of 2 is what the dialog's port
        // list is checked against.
        for (const char* name : {"R1", "R2", "R3"}) {
            const int r = design->add_device(designer::Device_Kind::Router, 100, 100);
            design->Routers[r].Devicename = name;
            design->Routers[r].Series = "2500";
            design->Routers[r].Serial_Count = 2;
        }
        design->Drop_Point = {3500, 6000};
    }
    template <class View>
    static View* shown() {
        // The cast gives nullptr both when no modal dialog is open and when the open one is of
        // another type, so callers check the result before using it.
        return qobject_cast<View*>(QApplication::activeModalWidget());
    }
    // Types a DLCI into a cell as a user does: the first key opens the edit box.
    static void type_cell(designer::frm_FrameRelay_Params_View& view, int row, int column, const QString& digits) {
        // The first digit goes to the grid, which opens the edit box, and the rest go to the box
        // itself: "17" sends 1 to the grid and 7 to the box, while "5" leaves nothing for the
        // second step. The text must not be empty. A failed assertion here ends only this helper,
        // and the calling test goes on.
        view.FlexGrid()->setCurrentCell(row, column);
        QTest::keyClick(view.FlexGrid(), digits[0].toLatin1());
        ASSERT_TRUE(view.txtEdit()->isVisible());
        QTest::keyClicks(view.txtEdit(), digits.mid(1));
        QTest::keyClick(view.txtEdit(), Qt::Key_Return);
        EXPECT_FALSE(view.txtEdit()->isVisible());
    }

    // Declared ahead of links, which is constructed from it.
    platform::ScriptedMessageBoxes boxes;
    designer::Links links{*design, boxes};
    fs::path out;
};

}  // namespace

TEST_F(TopocraftFrameRelayWindows, ACloudMadeByClicksKeepsTheTypedDlcis) {
    designer::Qt_Frame_Relay_Routines routines(links, boxes, platform::suite_data_folder());
    bool connect_seen = false, editor_seen = false;
    // The dialog call further down blocks in its own event loop, so the clicks are queued first
    // and run once that loop turns. The two flags prove that the queued steps ran; without them a
    // dialog that never opened would go unnoticed.
    QTimer::singleShot(0, [&] {
        auto* view = shown<designer::frmFrameRelayConnect_View>();
        ASSERT_NE(view, nullptr);
        connect_seen = true;
        EXPECT_EQ(view->windowTitle().toStdString(), "Frame Relay Connections");
        EXPECT_EQ(view->TxtName()->text().toStdString(), "Frame 1");
        EXPECT_FALSE(view->cmdConnect()->isEnabled());
        // An added router leaves the available list, which therefore holds 3 entries on the first
        // pass and 2 on the second, and row 0 is then the next router.
        for (int member = 0; member < 2; ++member) {
            view->lstAvailableDevices()->setCurrentRow(0);
            ASSERT_EQ(view->lstPorts()->count(), 2);
            ASSERT_EQ(view->lstAvailableDevices()->count(), 3 - member);
            view->lstPorts()->setCurrentRow(0);
            view->cmdAdd()->click();
        }
        EXPECT_EQ(view->lstSelected()->count(), 2);
        EXPECT_TRUE(view->cmdConnect()->isEnabled());
        // The picture shows a third router's ports beside the two members.
        view->lstAvailableDevices()->setCurrentRow(0);
        view->lstPorts()->setCurrentRow(1);
        EXPECT_TRUE(view->grab().save(QString::fromStdString((out / "frame-relay.png").string())));
        // Queued before the click on Connect, because that click opens the DLCI editor and does
        // not return until the editor is closed.
        QTimer::singleShot(0, [&] {
            auto* editor = shown<designer::frm_FrameRelay_Params_View>();
            ASSERT_NE(editor, nullptr);
            editor_seen = true;
            EXPECT_FALSE(editor->cmdCancel()->isEnabled());
            EXPECT_EQ(editor->FlexGrid()->item(1, 2)->text().toStdString(), "102");
            EXPECT_EQ(editor->FlexGrid()->item(0, 1)->text().toStdString(), "R1");
            // Closing a new cloud's editor does nothing: only OK leaves it.
            editor->close();
            EXPECT_TRUE(editor->isVisible());
            // The two directions get different numbers, so a mix-up of row and column would show
            // in the record.
            type_cell(*editor, 1, 2, "17");
            type_cell(*editor, 2, 1, "71");
            EXPECT_EQ(editor->FlexGrid()->item(1, 2)->text().toStdString(), "17");
            EXPECT_TRUE(editor->grab().save(QString::fromStdString((out / "dlci.png").string())));
            // Despite its name, this button closes the editor with the typed numbers kept: the
            // record below holds 17 and 71, not the 102 that cell (1, 2) started with.
            editor->cmdUseDefaults()->click();
        });
        view->cmdConnect()->click();
    });
    routines.Show_Frame_Relay_Connect();
    ASSERT_TRUE(connect_seen);
    ASSERT_TRUE(editor_seen);
    ASSERT_EQ(design->Connection_Count, 1);
    // A reference, not a copy, so the checks at the end of the test see what the second editing
    // session did to the same record.
    const auto& record = links.Connections[1];
    EXPECT_EQ(record.ConnectorType, "FrameRelay");
    EXPECT_EQ(record.Caption, "Frame 1");
    EXPECT_EQ(record.DLCI[1][2], 17);
    EXPECT_EQ(record.DLCI[2][1], 71);
    EXPECT_TRUE(design->Canvas.imgFrame[0].Visible);
    EXPECT_TRUE(fs::exists(out / "frame-relay.png"));
    EXPECT_TRUE(fs::exists(out / "dlci.png"));

    // A right-click on the cloud picks its record; the popup's entry opens the same values.
    platform::ManualTimerService timers;
    designer::frmMain main{*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = TESSELT_PROGRAM_DIR,
                                     .Data_Folder = folders.home()}};
    designer::Canvas_Controller canvas{main, links, {boxes, TESSELT_PROGRAM_DIR, folders.home()}};
    designer::Connection_Routine_Parts parts;
    parts.Frame_Relay = &routines;
    main.set_routines({.Connections = &parts});
    // Cleared first, so that the 1 found afterwards can only come from the mouse handler. Cloud
    // picture 0 belongs to connection 1.
    design->Cloud_Connection = 0;
    canvas.Image_MouseUp(designer::Canvas_Kind::Cloud, 0, 2);
    EXPECT_EQ(design->Cloud_Connection, 1);
    bool reopened = false;
    // The same pattern as before: the menu entry blocks while the editor is open, so the steps are
    // queued ahead of it.
    QTimer::singleShot(0, [&] {
        auto* editor = shown<designer::frm_FrameRelay_Params_View>();
        ASSERT_NE(editor, nullptr);
        reopened = true;
        EXPECT_EQ(editor->FlexGrid()->item(1, 2)->text().toStdString(), "17");
        EXPECT_EQ(editor->FlexGrid()->item(2, 1)->text().toStdString(), "71");
        // Cancel works for an existing cloud, while it was disabled for the new one.
        EXPECT_TRUE(editor->cmdCancel()->isEnabled());
        type_cell(*editor, 1, 2, "5");
        editor->cmdCancel()->click();
    });
    EXPECT_TRUE(main.run_menu("mnu_frame_params"));
    EXPECT_TRUE(reopened);
    // Enter stored the entry (5 lies below 11, so 0), and Cancel gave the cloud back what it had.
    EXPECT_EQ(record.DLCI[1][2], 17);
    EXPECT_EQ(record.DLCI[2][1], 71);
}
