/*
 * Declares the Qt side of the lab editor. The editor, wizard and page chooser windows each hold by
 * value a class from the kitwright namespace with their own name and expose it through logic().
 * Control also runs the other way: the editor window implements Editor_View, through which
 * progress windows, the page chooser, help and redrawing are requested. Kitwright_Start owns the
 * editor and the wizard, and the wizard takes the editor by reference, so the editor has to exist
 * first.
 */
#pragma once
// Kitwright's windows: each draws its logic's state and forwards the author's
// clicks and typing to it.
#include <QDialog>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "labeditor/frm_add_labs.h"
#include "labeditor/page_chooser.h"
#include "labeditor/startup.h"
#include "labeditor/wizard.h"
#include "package/ui/progress_window.h"

class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTextEdit;
class QTreeWidget;
class QFrame;
class QCheckBox;

namespace pdfviewer_ui {
// Three classes share this name. Inside kitwright_ui the plain name means the page chooser window,
// and kitwright::frmDocPreview is the logic it holds. A declaration is enough here because only a
// pointer is returned; code that uses the window needs its full definition.
class frmDocPreview;
}

namespace kitwright_ui {

class Qt_File_Dialogs : public kitwright::File_Dialogs {
public:
    std::string open_file(const std::string& title, const std::string& filter, const std::string& folder) override;
    std::string save_file(const std::string& title, const std::string& filter, const std::string& folder) override;
};

class frmSaveStatus : public QDialog {
public:
    frmSaveStatus();
    void set_percent(int percent);

private:
    QProgressBar* ProgressBar1_;
};

class frmDocPreview : public QWidget {
public:
    explicit frmDocPreview(kitwright::frmAddLabs& editor);
    void set_LoadDocument(const std::string& path);
    kitwright::frmDocPreview& logic() { return logic_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    kitwright::frmDocPreview logic_;
    kitwright::frmDocPreview::Layout layout_;
    QLineEdit* txtPage_;
    QPushButton *cmdSetPage_, *cmdReturn_, *cmdCancel_;
    QFrame* theLine_;
    QPdfDocument* document_;
    QPdfView* pdfViewer_;
};

// Follows a package's decoding while it is loaded for editing.
using frmProgress = package_ui::frmProgress;

class frmWizard;

class frmAddLabs : public QWidget, public kitwright::Editor_View {
public:
    explicit frmAddLabs(kitwright::File_Dialogs& dialogs);
    ~frmAddLabs() override;
    kitwright::frmAddLabs& logic() { return logic_; }
    frmSaveStatus& save_status() { return save_status_; }
    frmDocPreview* page_chooser() { return chooser_.get(); }
    // The help document's window (the shared PDF viewer, frmPDF); nullptr when not open.
    pdfviewer_ui::frmDocPreview* help_window();

    // kitwright::Editor_View
    void show_save_status() override;
    void save_progress(int16_t percent) override;
    void hide_save_status() override;
    void show_load_progress() override;
    void load_progress(int16_t percent) override;
    void hide_load_progress() override;
    void open_page_chooser(const std::string& path) override;
    void open_help(const std::string& path, const std::string& name) override;
    void refresh() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* in(QWidget* parent, QWidget* child, int left, int top, int width, int height);
    // The command is a method of the logic class, not of this window, and takes no arguments, so a
    // handler that needs a value does not fit here.
    QPushButton* button(QWidget* parent, const char* name, int left, int top, int width, int height,
                        void (kitwright::frmAddLabs::*command)());
    QLabel* boxed_label(QWidget* parent, const char* name, int left, int top);

    kitwright::frmAddLabs logic_;
    frmSaveStatus save_status_;
    std::unique_ptr<frmProgress> progress_;
    // Empty while there is no chooser, in which case page_chooser() returns null. Members are
    // destroyed in reverse order, so the chooser goes before logic_.
    std::unique_ptr<frmDocPreview> chooser_;
    std::map<std::string, QWidget*> widgets_;
    QTreeWidget* tvLabs_;
    QTabBar* TabStrip1_;
    QTextEdit* txtLabDescription_;
    QLabel* title_;
    bool refreshing_ = false;
};

class frmWizard : public QDialog {
public:
    frmWizard(frmAddLabs& editor, kitwright::File_Dialogs& dialogs);
    kitwright::frmWizard& logic() { return logic_; }
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The editor window must outlive this one: besides this reference, logic_ keeps its own
    // reference to a kitwright::frmAddLabs.
    frmAddLabs& editor_;
    kitwright::frmWizard logic_;
    QStackedWidget* pages_;
    QCheckBox* chkShowMe_;
    QLineEdit *txtTabTitle_, *txtSection_, *txtLabTitle_;
    QTextEdit* txtDescription_;
    QLabel *lblLabFile_, *lblTopFile_, *lblLoadNwcFile_, *lblGradeNwcFile_, *lblPicFile_;
    QPushButton* cmdNext_;
};

// The start's windows over the start-up logic.
class Kitwright_Start : public kitwright::Startup_View {
public:
    explicit Kitwright_Start(kitwright::File_Dialogs& dialogs) : dialogs_(dialogs) {}
    void load_editor() override;
    void load_wizard() override;
    void show_editor() override;
    void show_wizard() override;
    // Null as long as editor_ is empty; wizard() behaves the same way.
    frmAddLabs* editor() { return editor_.get(); }
    frmWizard* wizard() { return wizard_.get(); }

private:
    kitwright::File_Dialogs& dialogs_;
    // Keep this above wizard_. Reverse destruction then removes the wizard first, while the editor
    // it refers to is still alive.
    std::unique_ptr<frmAddLabs> editor_;
    std::unique_ptr<frmWizard> wizard_;
};

}  // namespace kitwright_ui
