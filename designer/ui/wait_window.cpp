/*
 * Mirrors a progress model in a small fixed-size window with a status text, a bar and a
 * percentage. The constructor places the widgets, registers a handler that calls refresh() on each
 * model change, then refreshes once so that the first state is seen. refresh() reads the model
 * anew each time and also shows or hides the window. The model is held by reference and must
 * outlive the window, whose destructor still uses it.
 */
#include "designer/ui/wait_window.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "designer/services/language_table.h"
#include "designer/services/wait_progress.h"

namespace designer {

namespace {
// The window's design: 6030 x 1800 twips; 15 twips to a pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }
}  // namespace

frmWait::frmWait(Wait_Progress& model, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(model),
      status_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      percent_(new QLabel(this)) {
    setObjectName("frmWait");
    setWindowTitle(Wait_Progress::caption);
    status_->setObjectName("lblStatus");
    status_->setGeometry(px(120), px(240), px(5775), px(615));
    status_->setWordWrap(true);
    bar_->setObjectName("pbStatus");
    bar_->setGeometry(px(120), px(960), px(5775), px(375));
    bar_->setTextVisible(false);
    percent_->setObjectName("lblPercent");
    percent_->setGeometry(px(2280), px(1440), px(1455), px(255));
    percent_->setAlignment(Qt::AlignCenter);
    // Tall enough for the percentage label and a margin below it.
    setFixedSize(px(6030), std::max(px(1800), percent_->geometry().bottom() + 1 + px(15)));
    setModal(false);
    model_.set_changed_handler([this] { refresh(); });
    refresh();
    centre_on_screen();
}

// The handler captures this, so it is cleared here; a later model change would otherwise call into
// a destroyed window.
frmWait::~frmWait() { model_.set_changed_handler(nullptr); }

void frmWait::refresh() {
    status_->setText(QString::fromStdString(codepage::to_utf8(model_.StatusText(), language_codepage(Language_Name))));
    const bool on = model_.SetDisplayOn();
    // The maximum goes first because QProgressBar ignores a value outside its range: with 100
    // still set, a value of 250 out of 300 would be lost.
    bar_->setMaximum(on ? model_.MaxValue() : 100);
    bar_->setValue(on ? std::min(model_.BarValue(), bar_->maximum()) : 0);
    percent_->setText(QString::fromStdString(model_.Percent_Text()));
    if (model_.shown() && !isVisible()) show();
    if (!model_.shown() && isVisible()) hide();
}

void frmWait::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange comes for gaining and for losing the focus; only a loss while visible asks
    // for it back, so hiding the window does not.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) activateWindow();
}

void frmWait::centre_on_screen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 x 1080 screen at the origin the centre is (959, 539); the window is 402 pixels
        // wide, so its left edge is at 959 - 201 = 758.
        move(area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
}

}  // namespace designer
