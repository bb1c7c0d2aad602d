#pragma once
// Drillbook's lab windows: the grader frmGrademe, the lab window frmBookLabs, the
// browser window frmBrowser1 and the image button CMDButton; the PDF viewer is the
// shared pdfviewer_ui window. Each draws its GUI-free logic and forwards events.

#include <QDialog>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>

#include "labcatalogue/image_button.h"
#include "labcatalogue/lab_grader.h"
#include "labcatalogue/lab_window.h"
#include "labcatalogue/browser_window.h"
#include "pdfviewer/ui/pdf_viewer_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace drillbook_ui {

class CMDButton : public QWidget {
public:
    explicit CMDButton(const QString& name, QWidget* parent = nullptr);
    drillbook::CMDButton& logic() { return logic_; }
    // Redraws the caption after a property changed.
    void apply_properties();
    QLabel* caption_label() const { return lblCaption_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    drillbook::CMDButton logic_;
    QLabel* lblCaption_;
};

class frmBrowser1 : public QWidget {
public:
    frmBrowser1();
    void Navigate(const std::string& path);
    QTextBrowser* brwWebBrowser() const { return brwWebBrowser_; }
    void apply_layout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* brwWebBrowser_;
    QPushButton* Command1_;
};
// The program's one browser window, loaded on first use.
frmBrowser1& browser_window();

// The PDF viewer is the shared window, with Drillbook's setting and "Return" button.
using pdfviewer_ui::frmDocPreview;
using pdfviewer_ui::frmPDF;
// The program's one PDF viewer, loaded on first use; unload_pdf_viewer closes it.
frmDocPreview& pdf_viewer();
using pdfviewer_ui::pdf_viewer_loaded;
using pdfviewer_ui::unload_pdf_viewer;

class frmGrademe : public QDialog, public drillbook::Grader_View {
public:
    // graphic: the branding picture's file, or empty for the window's own picture.
    frmGrademe(const std::string& main_caption, const QIcon& icon, const std::string& graphic);
    drillbook::Lab_Grader& logic() { return logic_; }
    QComboBox* ComboBox1() const { return ComboBox1_; }
    QPlainTextEdit* txt_missing_cmds() const { return txt_missing_cmds_; }

    // drillbook::Grader_View
    void refresh() override;
    void unload() override;
    void show_report(const std::string& file) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    drillbook::Lab_Grader logic_{*this};
    QLabel* Image3_;
    QComboBox* ComboBox1_;
    QPlainTextEdit* txt_missing_cmds_;
    bool refreshing_ = false;
};

class frmBookLabs : public QDialog, public drillbook::Lab_Window_View {
public:
    frmBookLabs(drillbook::Form1& main, const QIcon& icon, QWidget* owner);
    drillbook::Lab_Window& logic() { return logic_; }

    // drillbook::Lab_Window_View
    bool load_picture(const std::string& file) override;
    void hide() override { QDialog::hide(); }
    void show() override { QDialog::show(); }
    void unload() override;
    void process_events() override;
    drillbook::Pdf_Viewer* show_pdf_viewer() override;
    void unload_pdf_viewer() override { drillbook_ui::unload_pdf_viewer(); }
    void focus_pdf_viewer() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    drillbook::Lab_Window logic_;
    QLabel* Image1_;
};

// A picture of our own for the grader when the branding sets none.
QPixmap default_grader_picture();

}  // namespace drillbook_ui
