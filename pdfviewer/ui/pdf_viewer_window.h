#pragma once
// The PDF viewer window shared by Drillbook (frmDocPreview, "Return") and Kitwright
// (frmPDF, "Ok"): QtPdf's QPdfView under the lab name, our own small toolbar that
// the "Show toolbar" box shows, and the closing button. It draws its GUI-free logic
// pdfviewer::Pdf_Viewer and forwards the user's clicks to it.

#include <QWidget>
#include <string>

#include "pdfviewer/pdf_viewer.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QSpinBox;

namespace pdfviewer_ui {

class frmDocPreview : public QWidget, public pdfviewer::Pdf_Viewer_View {
public:
    explicit frmDocPreview(pdfviewer::Pdf_Viewer_Kind kind);
    ~frmDocPreview() override;
    pdfviewer::Pdf_Viewer& logic() { return logic_; }
    int current_page() const;  // 1-based
    bool toolbar_shown() const;
    QCheckBox* chkShowToolbar() const { return chkShowToolbar_; }
    QPdfDocument* document() const { return document_; }

    // pdfviewer::Pdf_Viewer_View
    void LoadFile(const std::string& path) override;
    void setShowToolbar(bool show) override;
    void setCurrentPage(int page) override;
    void set_caption(const std::string& caption) override;
    void set_lab_name(const std::string& name) override;
    void set_check(bool ticked) override;
    void process_events() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The lines, the page, the toolbar strip above it and the buttons below, by
    // the layout rules for the window's size now.
    void place_parts();
    void changeEvent(QEvent* event) override;

private:
    pdfviewer::Pdf_Viewer logic_;
    QLabel* lblLabName_;
    QFrame *theHeader_, *theFooter_;
    QWidget* toolbar_;
    QSpinBox* page_box_;
    QPdfView* pdfViewer_;
    QPdfDocument* document_;
    QCheckBox* chkShowToolbar_;
    QPushButton* cmdReturn_;
    bool setting_check_ = false;
};
// Kitwright's name for the same window.
using frmPDF = frmDocPreview;
// The program's one PDF viewer, loaded on first use with this program's kind;
// unload_pdf_viewer closes it.
frmDocPreview& pdf_viewer(const pdfviewer::Pdf_Viewer_Kind& kind);
bool pdf_viewer_loaded();
void unload_pdf_viewer();

}  // namespace pdfviewer_ui
