// Controls placed by hand whose captions or entries are wider than the layout made them: the
// window check names what a user would see cut, and the fitting of captions lets the
// closed box grow into free room beside it (keeping its left edge) and opens the
// drop-down list wide enough for every entry, also when the entries come later.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/ui/caption_fit.h"
#include "tests/platform/window_fit.h"
#include "tests/ui/widgets_app.h"

namespace {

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
    ui_test::widgets_app();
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
    ui_test::widgets_app();
    Window w(300, nullptr);
    w.box->addItems({"1912", "2950", "3550"});
    w.box->setCurrentIndex(0);
    w.window.show();
    QApplication::processEvents();
    EXPECT_TRUE(failures_of(w.window, "cboModel").isEmpty());
    EXPECT_EQ(w.box->geometry(), QRect(60, 8, 80, 24));
}

// Labels and buttons: the control grows into the free room beside it keeping its
// anchored edge, a label without room wraps downwards, a hemmed-in button draws its
// caption smaller (never below three quarters) and gets its size back when a
// shorter caption comes.

const QString long_caption = QStringLiteral("A caption much longer than its place");

struct Fit_Case {
    const char* name;
    // Builds the controls of the window; returns the one under test.
    std::function<QWidget*(QWidget&)> build;
    // Checks the control after its window was shown and laid out.
    std::function<void(QWidget&, QWidget&)> check;
};

QLabel* label_at(QWidget& window, QRect place, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(long_caption, &window);
    label->setAlignment(align);
    label->setGeometry(place);
    return label;
}

QPushButton* button_at(QWidget& window, QRect place, const QString& caption) {
    auto* button = new QPushButton(caption, &window);
    button->setGeometry(place);
    return button;
}

void settle() {
    for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
}

double full_size() { return QApplication::font().pointSizeF(); }

const Fit_Case cases[] = {
    {"a left label grows to the right",
     [](QWidget& window) { return label_at(window, {10, 10, 40, 20}); },
     [](QWidget& w, QWidget&) {
         EXPECT_EQ(w.x(), 10);
         EXPECT_GT(w.width(), 40);
     }},
    {"a right-aligned label grows to the left",
     [](QWidget& window) { return label_at(window, {300, 10, 40, 20}, Qt::AlignRight | Qt::AlignVCenter); },
     [](QWidget& w, QWidget&) {
         EXPECT_EQ(w.geometry().right(), 339);
         EXPECT_LT(w.x(), 300);
     }},
    {"a label hemmed in on its row wraps downwards",
     [](QWidget& window) {
         button_at(window, {52, 10, 60, 20}, QStringLiteral("OK"));
         return label_at(window, {10, 10, 40, 20});
     },
     [](QWidget& w, QWidget&) {
         EXPECT_TRUE(static_cast<QLabel&>(w).wordWrap());
         EXPECT_GT(w.height(), 20);
         EXPECT_LE(w.geometry().right(), 51);
     }},
    {"a hemmed-in button draws its caption smaller, not below three quarters",
     [](QWidget& window) {
         button_at(window, {0, 10, 50, 24}, QStringLiteral("Left"));
         button_at(window, {111, 10, 50, 24}, QStringLiteral("Right"));
         return button_at(window, {55, 10, 50, 24}, long_caption);
     },
     [](QWidget& w, QWidget&) {
         EXPECT_LT(w.font().pointSizeF(), full_size());
         EXPECT_GE(w.font().pointSizeF(), full_size() * 0.75);
     }},
    {"a button gets its size back for a caption that fits",
     [](QWidget& window) {
         button_at(window, {0, 10, 50, 24}, QStringLiteral("Left"));
         button_at(window, {111, 10, 50, 24}, QStringLiteral("Right"));
         return button_at(window, {55, 10, 50, 24}, long_caption);
     },
     [](QWidget& w, QWidget& window) {
         static_cast<QPushButton&>(w).setText(QStringLiteral("Go >"));
         settle();
         EXPECT_EQ(w.font().pointSizeF(), full_size());
         EXPECT_TRUE(window_fit::failures(&window, "window", "English").isEmpty());
     }},
};

TEST(CaptionFit, CaptionsThatNeedMoreRoomGetItAndKeepTheirPlace) {
    ui_test::widgets_app();
    for (const Fit_Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        window->resize(400, 200);
        QWidget* control = c.build(*window);
        window->show();
        settle();
        c.check(*control, *window);
    }
}

}  // namespace
