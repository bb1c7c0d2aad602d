/*
 * Shows a caption over a percentage bar that the running work moves forward through set_percent.
 */
#include "package/ui/progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace package_ui {

namespace {
// Fifteen twips make a pixel, so the 4620 by 1965 used below give 308 by 131.
constexpr int px(int twips) { return twips / 15; }
}  // namespace

frmProgress::frmProgress() {
    resize(px(4620), px(1965));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Extracting Lab Package...", this);
    label->setObjectName("lable1");
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    layout->addWidget(label);
    layout->addWidget(ProgressBar1_);
}

void frmProgress::set_percent(int percent) {
    // A percent outside 0 to 100 leaves the bar as it was. The processEvents call also delivers
    // waiting input, so other handlers can run before this method returns.
    ProgressBar1_->setValue(percent);
    // The bar repaints while the codec runs on this thread.
    QCoreApplication::processEvents();
}

}  // namespace package_ui
