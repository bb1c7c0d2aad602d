/*
 * Draws the start-up window: a fixed-size white panel, centred on the primary screen, with the
 * program title above a caption line that can be replaced while it is up.
 */
#include "simulator/ui/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "simulator/ui/qt_message_boxes.h"

namespace ui {
namespace {
// 6735 x 6300 twips at 15 twips to the pixel.
constexpr int splash_width = 449;
constexpr int splash_height = 420;
}  // namespace

Splash_Window::Splash_Window(const std::string& version_text, codepage::Codepage codepage)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), codepage_(codepage) {
    setFixedSize(splash_width, splash_height);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QString::fromLatin1(shell::Program_Title), this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    caption_label_ = new QLabel(window_text(version_text, codepage_), this);
    caption_label_->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(product);
    layout->addWidget(caption_label_);
    layout->addStretch();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // With an available area of 1920 x 1080 at the origin, the centre is (959, 539) and the
        // window's corner lands at (735, 329).
        move(area.center() - QPoint(splash_width / 2, splash_height / 2));
    }
}

void Splash_Window::set_caption(const std::string& caption) {
    const QString text = window_text(caption, codepage_);
    setWindowTitle(text);
    caption_label_->setText(text);
}

// repaint() draws at once instead of waiting for the event loop, so the text appears even while
// start-up work keeps the loop from running.
void Splash_Window::show_now() {
    show();
    repaint();
}

// Only hides the window; the object lives until its owner destroys it.
void Splash_Window::unload() { hide(); }

}  // namespace ui
