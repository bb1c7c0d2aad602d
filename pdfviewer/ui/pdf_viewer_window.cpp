/*
 * Draws the viewer window and is at the same time the view its own logic_ calls back. User clicks
 * go to logic_, which answers through the overridden view methods; page and zoom buttons act on
 * the PDF widget directly. Sizes are pixels here and twips in the layout rules, so place_parts
 * converts both ways. One window exists per program, held by a QPointer that turns null once the
 * closed window is deleted.
 */
#include "pdfviewer/ui/pdf_viewer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace pdfviewer_ui {

namespace {

constexpr int kTwips = pdfviewer::Twips_Per_Pixel;
// Whole pixels, rounded towards zero: 6646 twips give 443.
int px(int twips) { return twips / kTwips; }
QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace


frmDocPreview::frmDocPreview(pdfviewer::Pdf_Viewer_Kind kind) : logic_(*this, std::move(kind)) {
    lblLabName_ = new QLabel(this);
    lblLabName_->setGeometry(px(120), px(120), px(6615), px(255));
    lblLabName_->setFont(QFont("Times New Roman", 10));
    theHeader_ = new QFrame(this);
    theHeader_->setFrameShape(QFrame::HLine);
    theFooter_ = new QFrame(this);
    theFooter_->setFrameShape(QFrame::HLine);
    document_ = new QPdfDocument(this);
    pdfViewer_ = new QPdfView(this);
    pdfViewer_->setDocument(document_);
    pdfViewer_->setPageMode(QPdfView::PageMode::MultiPage);

    // Our stand-in for the reader control's own toolbar: a strip above the page,
    // which moves down while it shows, so no button covers a corner of the page.
    toolbar_ = new QWidget(this);
    toolbar_->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(4, 2, 4, 2);
    auto* previous = new QToolButton(toolbar_);
    previous->setText("<");
    page_box_ = new QSpinBox(toolbar_);
    page_box_->setMinimum(1);
    auto* next = new QToolButton(toolbar_);
    next->setText(">");
    auto* zoom_out = new QToolButton(toolbar_);
    zoom_out->setText("-");
    auto* zoom_in = new QToolButton(toolbar_);
    zoom_in->setText("+");
    for (QWidget* part : std::initializer_list<QWidget*>{previous, page_box_, next, zoom_out, zoom_in}) bar->addWidget(part);
    bar->addStretch();
    // An explicit hide keeps the strip from appearing with the other children when the window is
    // shown.
    toolbar_->hide();
    // Stepping past either end needs no check here, because setCurrentPage ignores pages outside
    // the document.
    connect(previous, &QToolButton::clicked, this, [this] { setCurrentPage(current_page() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { setCurrentPage(current_page() + 1); });
    connect(page_box_, &QSpinBox::editingFinished, this, [this] { setCurrentPage(page_box_->value()); });
    connect(zoom_in, &QToolButton::clicked, this, [this] {
        // The view uses the zoom factor only in Custom mode; in the fitting modes it would be
        // ignored. Two steps in from 1.0 give 1.5625, and two steps out return to 1.0.
        pdfViewer_->setZoomMode(QPdfView::ZoomMode::Custom);
        pdfViewer_->setZoomFactor(pdfViewer_->zoomFactor() * 1.25);
    });
    connect(zoom_out, &QToolButton::clicked, this, [this] {
        pdfViewer_->setZoomMode(QPdfView::ZoomMode::Custom);
        pdfViewer_->setZoomFactor(pdfViewer_->zoomFactor() / 1.25);
    });
    // The navigator counts pages from 0 and the box from 1. Setting the value does not emit
    // editingFinished, so this does not start another jump.
    connect(pdfViewer_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this](int page) { page_box_->setValue(page + 1); });

    chkShowToolbar_ = new QCheckBox("Show toolbar", this);
    chkShowToolbar_->resize(px(1575), px(255) + 4);
    // The signal also comes when set_check changes the box, so the flag lets only the user's own
    // clicks through to logic_.
    connect(chkShowToolbar_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!setting_check_) logic_.chkShowToolbar_Click(ticked);
    });
    cmdReturn_ = new QPushButton(q(logic_.kind().return_caption), this);
    cmdReturn_->resize(px(logic_.kind().return_width), px(logic_.kind().return_height));
    QFont font = cmdReturn_->font();
    font.setBold(logic_.kind().return_bold);
    cmdReturn_->setFont(font);
    connect(cmdReturn_, &QPushButton::clicked, this, &QWidget::close);

    resize(640, 480);
    if (auto* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
    // Must come last: it calls back into set_check, which needs the check box to exist.
    logic_.Form_Load();
}

frmDocPreview::~frmDocPreview() = default;

int frmDocPreview::current_page() const { return pdfViewer_->pageNavigator()->currentPage() + 1; }
// isHidden tells whether the strip itself was hidden, so the answer is right even before the
// window is on screen, when isVisible would be false.
bool frmDocPreview::toolbar_shown() const { return !toolbar_->isHidden(); }

void frmDocPreview::LoadFile(const std::string& path) {
    if (path.empty()) {
        document_->close();
        return;
    }
    document_->load(q(path));
    // A failed load gives no pages; the floor of 1 keeps the maximum from dropping below the box's
    // minimum and dragging that down with it.
    page_box_->setMaximum(std::max(1, document_->pageCount()));
}

void frmDocPreview::setShowToolbar(bool show) {
    toolbar_->setVisible(show);
    // The strip takes its height from the page area, so showing or hiding it needs a new layout.
    place_parts();
}

void frmDocPreview::setCurrentPage(int page) {
    const int count = document_->pageCount();
    if (count <= 0) return;
    // Pages outside the document stay where the reader was, as the reader control did.
    if (page < 1 || page > count) return;
    // Passing the current zoom keeps it unchanged over the jump.
    pdfViewer_->pageNavigator()->jump(page - 1, {}, pdfViewer_->pageNavigator()->currentZoom());
}

void frmDocPreview::set_caption(const std::string& caption) { setWindowTitle(q(caption)); }
void frmDocPreview::set_lab_name(const std::string& name) { lblLabName_->setText(q(name)); }

void frmDocPreview::set_check(bool ticked) {
    // The toggled signal is delivered inside setChecked, so raising the flag around this one call
    // is enough. Without it, set_ToolbarDisplay would switch the visible toolbar at once.
    setting_check_ = true;
    chkShowToolbar_->setChecked(ticked);
    setting_check_ = false;
}

void frmDocPreview::process_events() { QCoreApplication::processEvents(); }

void frmDocPreview::closeEvent(QCloseEvent* event) {
    // Saves the option and unloads the document while the widgets still exist. The deletion is
    // deferred because this handler still runs inside the object.
    logic_.Form_Unload();
    event->accept();
    deleteLater();
}

void frmDocPreview::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimizing hides the window without closing it, so the document and the state stay loaded.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) QWidget::hide();
}

void frmDocPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_parts();
}

void frmDocPreview::place_parts() {
    // The outer size is never taken smaller than the client size, which keeps the frame's share in
    // pdf_layout from going negative.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const auto l = pdfviewer::pdf_layout(outer.width() * kTwips, outer.height() * kTwips, width() * kTwips,
                                         height() * kTwips, logic_.kind().return_width);
    theHeader_->setGeometry(px(120), px(360) - 1, std::max(1, px(l.line_end - 120)), 3);
    theFooter_->setGeometry(px(120), px(l.footer_y) - 1, std::max(1, px(l.line_end - 120)), 3);
    // The strip's height moves the page's top down and shortens it equally, so its bottom stays
    // put. In a frameless 640 by 480 window the page runs from 32 to 427; a strip 30 high makes it
    // start at 62 and still end at 427.
    const int bar = toolbar_->isHidden() ? 0 : toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, px(480), px(l.viewer_width), std::max(1, bar));
    pdfViewer_->setGeometry(0, px(480) + bar, px(l.viewer_width), std::max(1, px(l.viewer_height) - bar));
    cmdReturn_->move(px(l.return_left), px(l.return_top));
    chkShowToolbar_->move(px(120), px(l.check_top));
}

namespace {
QPointer<frmDocPreview>& the_pdf_viewer() {
    static QPointer<frmDocPreview> viewer;
    return viewer;
}
}  // namespace

// The kind counts only when the window is created; a call while one exists returns that one
// unchanged.
frmDocPreview& pdf_viewer(const pdfviewer::Pdf_Viewer_Kind& kind) {
    auto& viewer = the_pdf_viewer();
    if (!viewer) viewer = new frmDocPreview(kind);
    return *viewer;
}

bool pdf_viewer_loaded() { return !the_pdf_viewer().isNull(); }

void unload_pdf_viewer() {
    // close() runs closeEvent, so the option is saved on this way out too. The pointer turns null
    // only when the deferred deletion is carried out.
    if (auto& viewer = the_pdf_viewer()) viewer->close();
}

}  // namespace pdfviewer_ui
