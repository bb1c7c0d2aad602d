// Captions that need more room than the layout gave them: the control grows into
// the free room beside it keeping its anchored edge, a label without room wraps
// downwards, a hemmed-in button draws its caption smaller (never below three
// quarters) and gets its size back when a shorter caption comes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/ui/caption_fit.h"
#include "tests/platform/window_fit.h"
#include "tests/ui/widgets_app.h"

namespace {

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
