// Combo boxes placed by hand whose entries are wider than the layout made them: the
// window check names what a user would see cut, and the fitting of captions lets the
// closed box grow into free room beside it (keeping its left edge) and opens the
// drop-down list wide enough for every entry, also when the entries come later.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QWidget>

#include "platform/ui/caption_fit.h"
#include "platform/ui/fonts.h"
#include "tests/platform/window_fit.h"

namespace {

QApplication& widgets_app() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        platform::qt::install_font_substitutions();
    }
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

QStringList failures_of(QWidget& window, const QString& control) {
    QStringList mine;
    for (const QString& failure : window_fit::failures(&window, "window", "English"))
        if (failure.contains(" / " + control)) mine << failure;
    return mine;
}

const QStringList long_entries{"2610 1E, 2 Wan Slots*", "2611 1E, 2 Wan Slots*", "2620 1Fe, 2 Wan Slots*",
                               "2621 2Fe, 2 Wan Slots*"};

// Some styles open a combo box's list at the box's own width, whatever its entries.
class List_At_Box_Width : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

struct Window {
    QWidget window;
    QComboBox* box = nullptr;
    QLabel* beside = nullptr;
    // A label, the box at x 60 (80 px wide), and a label beside the box at "beside_x".
    explicit Window(int beside_x, QStyle* style) {
        window.resize(400, 120);
        (new QLabel("Model:", &window))->setGeometry(4, 10, 50, 20);
        box = new QComboBox(&window);
        box->setObjectName("cboModel");
        if (style) box->setStyle(style);
        box->setGeometry(60, 8, 80, 24);
        beside = new QLabel("Cards:", &window);
        beside->setObjectName("lblslots");
        beside->setGeometry(beside_x, 8, 380 - beside_x, 60);
    }
};

TEST(CaptionFit, ComboBoxGrowsIntoFreeRoomAndItsListShowsEveryEntry) {
    widgets_app();
    List_At_Box_Width narrow_lists;
    struct Case {
        const char* what;
        int beside_x;
        bool entries_after_show;
        QStyle* style;
        bool closed_text_whole;
    };
    const Case cases[] = {
        {"room beside the box", 300, false, nullptr, true},
        {"entries come after the window is shown", 300, true, nullptr, true},
        {"a neighbour right beside the box", 142, false, nullptr, false},
        {"lists at the box's width, room beside", 300, false, &narrow_lists, true},
        {"lists at the box's width, a neighbour beside", 142, false, &narrow_lists, false},
        {"lists at the box's width, entries after showing", 142, true, &narrow_lists, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(c.beside_x, c.style);
        auto fill = [&] {
            w.box->addItems(long_entries);
            w.box->setCurrentIndex(3);
        };
        if (!c.entries_after_show) {
            fill();
            // Before the window is fitted, the check sees the cut text, and in a list that
            // opens at the box's width every entry cut.
            const QStringList cut = failures_of(w.window, "cboModel");
            ASSERT_EQ(cut.size(), c.style ? 5 : 1) << cut.join('\n').toStdString();
            EXPECT_TRUE(cut[0].startsWith("window / cboModel \"2621 2Fe, 2 Wan Slots*\" / English: text needs"))
                << cut[0].toStdString();
            if (c.style) {
                EXPECT_TRUE(cut[1].contains("list entry \"2610 1E, 2 Wan Slots*\": needs")) << cut[1].toStdString();
            }
        }
        w.window.show();
        QApplication::processEvents();
        if (c.entries_after_show) {
            fill();
            QApplication::processEvents();
        }
        EXPECT_EQ(w.box->x(), 60);
        EXPECT_LT(w.box->geometry().right(), w.beside->x());
        const QStringList left = failures_of(w.window, "cboModel");
        // Where the box found no room, its text is still cut (and the check says so)...
        EXPECT_EQ(left.isEmpty(), c.closed_text_whole) << left.join('\n').toStdString();
        // ...but its list shows every entry whole.
        for (const QString& failure : left) EXPECT_FALSE(failure.contains("list entry")) << failure.toStdString();
        EXPECT_TRUE(failures_of(w.window, "lblslots").isEmpty());
    }
}

TEST(CaptionFit, ComboBoxWhoseEntriesFitKeepsItsWidth) {
    widgets_app();
    Window w(300, nullptr);
    w.box->addItems({"1912", "2950", "3550"});
    w.box->setCurrentIndex(0);
    w.window.show();
    QApplication::processEvents();
    EXPECT_TRUE(failures_of(w.window, "cboModel").isEmpty());
    EXPECT_EQ(w.box->geometry(), QRect(60, 8, 80, 24));
}

}  // namespace
