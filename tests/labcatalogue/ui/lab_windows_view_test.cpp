// The lab windows' Qt views offscreen: the PDF viewer on a real PDF, the browser
// window, the image button under mouse events, the grader's list.

#include <QApplication>
#include <QPdfView>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "labcatalogue/ui/drillbook_viewers.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "platform/settings.h"
#include "tests/labcatalogue/drillbook_fixture.h"
#include "tests/labcatalogue/ui/sample_pdf.h"
#include "tests/ui/widgets_app.h"

namespace drillbook_test {
namespace {

// Common base of the suites below: it puts the widgets application in place before the package
// fixture, since the tests build widgets straight away.
class LabWindowsView : public DrillbookTest {
protected:
    void SetUp() override {
        ui_test::widgets_app();
        DrillbookTest::SetUp();
    }
};

// GoogleTest names a suite after its fixture class, so these empty classes give each window its
// own suite name while sharing one set-up.
class PdfViewer : public LabWindowsView {};
class BrowserWindow : public LabWindowsView {};
class ImageButton : public LabWindowsView {};
class LabGrader : public LabWindowsView {};
class LabWindow : public LabWindowsView {};

TEST_F(LabWindow, DoubleClickOpensItAndALaterClickClosesIt) {
    write_package(home() / "Demo.lab", demo_entries());
    drillbook_ui::Form1 form;
    form.logic().Form_Load(TESSELT_PROGRAM_DIR);
    form.show();
    auto* tree = form.findChild<QTreeWidget*>();
    // Same path as in the main window's tests: tab, second section, first lab.
    QTreeWidgetItem* lab = tree->topLevelItem(0)->child(1)->child(0);
    // Opens the lab window. The click that follows at once belongs to this double-click and must
    // not close it again; the next separate click does.
    emit tree->itemDoubleClicked(lab, 0);
    // The release of the double-click arrives as a click too.
    emit tree->itemClicked(lab, 0);
    // The cast gives null both when no window is open and when it is of another type, so the
    // assertion below covers the two cases.
    auto* window = dynamic_cast<drillbook_ui::frmBookLabs*>(form.lab_window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tesselt Strovan Drillbook - Demo Labs");
    EXPECT_NE(window->findChild<QPushButton*>("Command3"), nullptr);
    emit tree->itemClicked(lab, 0);
    // Objects released with deleteLater() go only when their deferred delete event is delivered,
    // so it is forced here. After this the window pointer must not be used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form.lab_window(), nullptr);
}

TEST_F(PdfViewer, ShowsThePageAndKeepsTheToolbarOption) {
    const fs::path guide = home() / "Docs" / "Guide.PDF";
    fs::create_directories(guide.parent_path());
    // Nine pages, so that page 7 asked for below exists.
    ASSERT_TRUE(write_sample_pdf(QString::fromStdString(guide.string()), 9));
    {
        drillbook_ui::frmDocPreview& viewer = drillbook_ui::pdf_viewer();
        // One viewer is shared: a second call while it is open gives the same window.
        EXPECT_EQ(&viewer, &drillbook_ui::pdf_viewer());
        viewer.show();
        EXPECT_FALSE(viewer.chkShowToolbar()->isChecked());
        viewer.logic().set_LabName(" Lab 1/2 ");
        viewer.logic().set_LoadDocument(guide.string());
        // The title shows the file name in lower case, though the file is Guide.PDF.
        EXPECT_EQ(viewer.windowTitle(), "PDF Viewer: guide.pdf");
        EXPECT_EQ(viewer.document()->pageCount(), 9);
        EXPECT_FALSE(viewer.toolbar_shown());
        // Page numbers arrive as text, and blanks around them are ignored.
        viewer.logic().set_SetPageNumber(" 7 ");
        EXPECT_EQ(viewer.current_page(), 7);
        // A file that does not exist leaves the loaded document in place, still with its nine
        // pages.
        viewer.logic().set_LoadDocument((home() / "absent.pdf").string());
        EXPECT_EQ(viewer.document()->pageCount(), 9);
        // The page's place without the toolbar, kept as the measure for the checks that follow.
        const QRect page_alone = viewer.findChild<QPdfView*>()->geometry();
        viewer.chkShowToolbar()->setChecked(true);
        EXPECT_TRUE(viewer.toolbar_shown());
        // The toolbar is a strip above the page, covering none of it.
        QWidget* strip = nullptr;
        // Only direct children are looked at, and the strip is known by the tool buttons inside
        // it, since it has no name to search for here.
        for (auto* part : viewer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->findChildren<QToolButton*>().isEmpty()) strip = part;
        }
        ASSERT_NE(strip, nullptr);
        const QRect page = viewer.findChild<QPdfView*>()->geometry();
        EXPECT_FALSE(strip->geometry().intersects(page));
        // The strip starts where the page used to start and the page gives way from the top, so
        // its bottom edge stays put.
        EXPECT_EQ(strip->geometry().top(), page_alone.top());
        EXPECT_EQ(page.bottom(), page_alone.bottom());
        viewer.chkShowToolbar()->setChecked(false);
        EXPECT_EQ(viewer.findChild<QPdfView*>()->geometry(), page_alone);
        // Ticked again before closing, because this is the state that must be found in the
        // settings afterwards.
        viewer.chkShowToolbar()->setChecked(true);
        // Narrower than the 640 pixels at which the layout stops shrinking.
        viewer.resize(300, 200);
        QApplication::processEvents();
        auto* back = viewer.findChild<QPushButton*>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), "Return");
        // Cut off at the layout of a window 640 pixels wide, frame included.
        const int frame = viewer.frameGeometry().width() - viewer.width();
        // With no frame this is (9600 - 1215 - 55) / 15 = 555, beyond the 300 pixels of the
        // window, so the button lies out of view.
        EXPECT_EQ(back->x(), (640 * 15 - frame * 15 - 1215 - 55) / 15);
        // Closed while minimized, and the option must still be stored.
        viewer.showMinimized();
        QApplication::processEvents();
        viewer.close();
    }
    // The viewer is gone only once its deferred delete has run; the references from the block
    // above end with it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(drillbook_ui::pdf_viewer_loaded());
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "drillbookpdftool"), "True");
    // A new viewer starts from the stored option, so its box is ticked without anyone touching it.
    drillbook_ui::frmDocPreview& again = drillbook_ui::pdf_viewer();
    EXPECT_TRUE(again.chkShowToolbar()->isChecked());
    // The shared viewer outlives the test unless it is unloaded and its deferred delete delivered.
    drillbook_ui::unload_pdf_viewer();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same kind of viewer set up for Kitwright has another caption on its button.
    pdfviewer_ui::frmPDF kit(pdfviewer::kitwright_pdf_viewer());
    EXPECT_EQ(kit.findChild<QPushButton*>()->text(), "Ok");
}

TEST_F(BrowserWindow, ShowsTheReportAgainInTheSameWindow) {
    const fs::path page = home() / "report.htm";
    write_file(page, "<html><body>first</body></html>");
    drillbook_ui::frmBrowser1& browser = drillbook_ui::browser_window();
    browser.Navigate(page.string());
    browser.show();
    EXPECT_EQ(browser.windowTitle(), "Web Browser");
    EXPECT_TRUE(browser.brwWebBrowser()->toPlainText().contains("first"));
    // The report wraps at blanks: "hostname" never becomes "hostnam" and "e".
    EXPECT_EQ(browser.brwWebBrowser()->wordWrapMode(), QTextOption::WordWrap);
    write_file(page, "<html><body>second</body></html>");
    drillbook_ui::frmBrowser1& same = drillbook_ui::browser_window();
    // While the window is open, asking for it again gives the same one.
    EXPECT_EQ(&same, &browser);
    // Same path but new content: the file has to be read again, not kept as it was shown before.
    same.Navigate(page.string());
    EXPECT_TRUE(same.brwWebBrowser()->toPlainText().contains("second"));
    browser.resize(60, 400);
    QApplication::processEvents();
    auto* close = browser.findChild<QPushButton*>();
    // The button stays centred even when it does not fit: 60 pixels are 900 twips, and (900 -
    // 1215) / 2 is negative.
    EXPECT_LT(close->x(), 0);
    close->click();
    // Lets the shared window go before the next test; neither reference is used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ImageButton, ClickFollowsTheLeftReleaseOverTheCaption) {
    drillbook_ui::CMDButton button("cmdGo");
    button.logic().Caption("Go");
    // Properties set on the logic reach the widgets only through this call, so it is repeated
    // after each change.
    button.apply_properties();
    button.show();
    std::string events;
    button.logic().Click = [&] { events += "Click;"; };
    button.logic().ButtonDown = [&] { events += "Down;"; };
    button.logic().ButtonUp = [&] { events += "Up;"; };
    QLabel* caption = button.caption_label();
    EXPECT_EQ(caption->text(), "Go");
    // The events go to the caption label, which covers the button's face and passes them on.
    QTest::mousePress(caption, Qt::RightButton);
    QTest::mouseRelease(caption, Qt::RightButton);
    EXPECT_EQ(events, "");
    QTest::mousePress(caption, Qt::LeftButton);
    EXPECT_EQ(button.logic().face(), drillbook::Button_Face::Down);
    QTest::mouseRelease(caption, Qt::LeftButton);
    // The button comes up before the click is raised, so a click handler sees it already released.
    EXPECT_EQ(events, "Down;Up;Click;");
    button.logic().Enabled(false);
    button.apply_properties();
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(events, "Down;Up;Click;");
}

TEST_F(LabGrader, WindowListsTheRowsAndPreselects) {
    // The list is read from this file when the grader is built, so it must be there first. The
    // tab's heading line counts as a row: row 0 is the heading, row 1 the lab.
    write_file(home() / "Completed_labs" / "GradeMeLabs.txt", "*** Demo Labs ***,blank\r\nLab 1/2,mylabs/x/lab1\r\n");
    drillbook_ui::frmGrademe grader("Drillbook", QIcon(), "");
    EXPECT_EQ(grader.windowTitle(), "Drillbook - Grade My Lab");
    ASSERT_EQ(grader.ComboBox1()->count(), 2);
    grader.logic().select_row(1);
    // Carries the row chosen in the logic into the combo box. The next step goes the other way,
    // from the box to the logic.
    grader.refresh();
    EXPECT_EQ(grader.ComboBox1()->currentText(), "Lab 1/2");
    grader.ComboBox1()->setCurrentIndex(0);
    EXPECT_EQ(grader.logic().selected_row(), 0);
    // With the heading row chosen there is no lab to grade: the command is still accepted, but the
    // user is asked to select a lab and the list of missing commands stays empty.
    EXPECT_TRUE(grader.logic().Form_LinkExecute("qtmpdone"));
    EXPECT_EQ(boxes.shown().back().text, drillbook::Select_Lab_Text);
    EXPECT_EQ(grader.txt_missing_cmds()->toPlainText(), "");
}

}  // namespace
}  // namespace drillbook_test
