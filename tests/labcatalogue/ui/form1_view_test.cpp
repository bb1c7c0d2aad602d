/*
 * Drives the real main window, splash and progress forms as Qt widgets and checks what a user
 * would see. The window tests write or skip a lab package, load the form through its logic object
 * or through the start-up object, then emit tree signals or resize and read the widgets back.
 * Sizes are written as twips divided by 15, the number of twips in a pixel here, and the integer
 * division drops the rest. The package has to lie in the home folder before the form loads,
 * because the tree is filled from it.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "labcatalogue/ui/drillbook_pictures.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "tests/labcatalogue/drillbook_fixture.h"
#include "tests/ui/widgets_app.h"

namespace drillbook_test {
namespace {

class DrillbookMainWindowView : public DrillbookTest {
protected:
    // Qt widgets need a QApplication, so the widgets application comes before the base set-up and
    // before a test builds a form.
    void SetUp() override {
        ui_test::widgets_app();
        DrillbookTest::SetUp();
    }
    // Whether the button shows red text as it is drawn now.
    static bool shows_red(QPushButton* button) {
        // Grabbing renders the button as it is at this moment, so enabled and disabled looks can
        // be compared. One pixel is enough: pure red (255, 0, 0) passes, while white fails on
        // green and a grey such as (120, 120, 120) fails on red.
        const QImage look = button->grab().toImage();
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                const QColor c = look.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
            }
        }
        return false;
    }
    // The caption must match exactly, and the first match in the form wins. Without a match the
    // result is null.
    QPushButton* button(QWidget& form, const char* caption) {
        for (auto* b : form.findChildren<QPushButton*>()) {
            if (b->text() == caption) return b;
        }
        return nullptr;
    }
};

TEST_F(DrillbookMainWindowView, TreeClicksSetLoadLabAndTheWindowKeepsItsMinimum) {
    write_package(home() / "Demo.lab", demo_entries());
    drillbook_ui::Form1 form;
    form.logic().Form_Load(TESSELT_PROGRAM_DIR);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Tesselt Strovan Drillbook");
    // No icon in the branding: the built-in one; the powered-by box shows the maker's logo.
    EXPECT_FALSE(form.windowIcon().isNull());
    // One label with a picture is enough, whichever it is, so the test does not depend on the
    // label's name.
    bool maker_logo = false;
    for (auto* label : form.findChildren<QLabel*>()) maker_logo = maker_logo || !label->pixmap().isNull();
    EXPECT_TRUE(maker_logo);
    auto* tree = form.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // Second node under the package's tab, with the lab as its first child. Each step is asserted
    // because the next one dereferences it.
    QTreeWidgetItem* routing = tree->topLevelItem(0)->child(1);
    ASSERT_NE(routing, nullptr);
    QTreeWidgetItem* lab = routing->child(0);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->text(0), "Lab 1/2");
    QPushButton* load = button(form, "Load Lab");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isEnabled());
    // Emitting the signal runs the form's handler without needing the item's place on screen.
    emit tree->itemClicked(lab, 0);
    EXPECT_TRUE(load->isEnabled());
    EXPECT_TRUE(button(form, "Grade Lab")->isEnabled());
    EXPECT_TRUE(load->toolTip().isEmpty());
    EXPECT_TRUE(shows_red(load));
    // A section is not a lab, so choosing it takes the earlier lab choice away again.
    emit tree->itemClicked(routing, 0);
    EXPECT_FALSE(load->isEnabled());
    EXPECT_EQ(form.findChild<QTabBar*>()->count(), 1);
    // Waiting buttons look it and say why; the handlers say it too, should one be reached.
    for (QPushButton* waiting : {load, button(form, "Grade Lab")}) {
        EXPECT_FALSE(waiting->isEnabled());
        EXPECT_EQ(waiting->toolTip().toStdString(), drillbook::Choose_Lab_Text);
        EXPECT_FALSE(shows_red(waiting)) << waiting->text().toStdString();
    }
    // Called directly, past the disabled button: the handler refuses with -1 and shows the same
    // text as the tooltip.
    EXPECT_EQ(form.logic().cmdGradeLab_Click(), -1);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, drillbook::Choose_Lab_Text);
    // 200 by 200 is below the minimum, which works out at 12740 / 15 = 849 by 8580 / 15 = 572
    // pixels.
    form.resize(200, 200);
    QApplication::processEvents();
    EXPECT_GE(form.width(), (12980 - 240) / 15);
    EXPECT_GE(form.height(), (9100 - 520) / 15);
}

TEST_F(DrillbookMainWindowView, MainWindowShowsCentredAtItsLoadSize) {
    drillbook_ui::Drillbook_Start start(TESSELT_PROGRAM_DIR);
    // Loading comes before showing, and the main window is fetched after both.
    start.load_main();
    start.show_main();
    drillbook_ui::Form1* form = start.main_window();
    ASSERT_NE(form, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize((12980 - 240) / 15, (9100 - 520) / 15));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is centred, not just the client area; two pixels of slack allow for rounding in
    // halved sizes.
    const QPoint off = form->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 2) << off.x();
    EXPECT_LE(std::abs(off.y()), 2) << off.y();
}

TEST_F(DrillbookMainWindowView, SplashNoticeAndProgressLabel) {
    drillbook_ui::frmSplash splash;
    // The blanks around the notice are trimmed and the prefix is put before it.
    splash.set_LoadNotice("  Lab settings ");
    EXPECT_EQ(splash.LoadNotice(), "Loading... Lab settings");
    // The picture fills the window; the notice sits at 0.85 of its height, 120 twips in.
    const QPixmap picture = drillbook_ui::splash_picture();
    // 6000 / 15 = 400 by 4065 / 15 = 271 pixels.
    EXPECT_EQ(picture.size(), QSize(6000 / 15, 4065 / 15));
    EXPECT_EQ(splash.size(), picture.size());
    QLabel* notice = nullptr;
    for (auto* label : splash.findChildren<QLabel*>()) {
        if (label->text().startsWith("Loading")) notice = label;
    }
    ASSERT_NE(notice, nullptr);
    // 120 / 15 = 8 pixels in, and 271 * 0.85 = 230.35, cut to 230 pixels down.
    EXPECT_EQ(notice->pos(), QPoint(120 / 15, static_cast<int>(picture.height() * 0.85)));
    drillbook_ui::frmProgress progress;
    // The label is found by its object name, so this spelling has to match the form's.
    auto* label = progress.findChild<QLabel*>("lable1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Extracting Lab Package...");
}

}  // namespace
}  // namespace drillbook_test
