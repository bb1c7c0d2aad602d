/*
 * Declares the catalogue's Qt windows and ties them to the logic classes of the drillbook
 * namespace. Form1 is both the widget and the view of its own logic_ member, which calls back
 * through the Form1_View overrides whenever something has to be drawn, opened or closed.
 * Drillbook_Start does the same for the start-up steps and owns the splash and the main window.
 */
#pragma once
// Drillbook's windows: Form1 draws the catalogue's state and forwards its events,
// frmSplash shows the start's notices; frmProgress (package/ui/) follows a
// package's decoding.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "labcatalogue/form1.h"
#include "labcatalogue/startup.h"
#include "package/ui/progress_window.h"

class QLabel;
class QPushButton;
class QTabBar;
class QTextBrowser;
class QTreeWidget;
class QFrame;

namespace drillbook_ui {

class frmSplash : public QDialog {
public:
    frmSplash();
    void set_LoadNotice(const std::string& text);
    QString LoadNotice() const;

private:
    QLabel* lblNotice_;
};

using frmProgress = package_ui::frmProgress;

class Form1;
// The About box of the main window: "About " + its caption, the version, OK.
std::unique_ptr<QDialog> make_about_box(Form1& owner);

// Inside this namespace a plain Form1 means the window; the logic class of the same name has to be
// written drillbook::Form1.
class Form1 : public QWidget, public drillbook::Form1_View {
public:
    Form1();
    drillbook::Form1& logic() { return logic_; }
    frmProgress& progress_window() { return progress_; }

    // drillbook::Form1_View
    bool set_logo(const std::string& file) override;
    bool set_icon(const std::string& file) override;
    void set_caption(const std::string& caption) override;
    void refresh() override;
    void close_window() override { close(); }
    void navigate(const std::string& url) override;
    void show_about() override;
    void show_progress() override;
    void progress(int16_t percent) override;
    void hide_progress() override;
    void create_new_tree(const std::string& folder) override { logic_.CreateNewTree(folder); }
    void show_lab_window() override;
    void close_lab_window() override;
    void show_grader(int row) override;
    QWidget* lab_window() const { return lab_window_; }
    QWidget* grader() const { return grader_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_layout();
    // Declared first, so it is built before the members below and destroyed after them. While its
    // constructor runs, the widget pointers are still unset.
    drillbook::Form1 logic_{*this};
    frmProgress progress_;
    QLabel* Image2_;
    QTabBar* tabMenu_;
    QTreeWidget* TreeView1_;
    QTextBrowser* WebBrowser1_;
    QWidget* picBack_;
    QWidget* picSlider_;
    QLabel* lblTitle_;
    QFrame* fraTesselt_;
    QPushButton* buttons_[6];
    bool refreshing_ = false, buttons_only_ = false;
    // QPointer turns null by itself when Qt deletes the widget, so lab_window() and grader() give
    // null, not a dangling pointer, after that.
    QPointer<QWidget> lab_window_, grader_;
    bool double_clicked_ = false;
};

// The start's windows over the start-up logic.
class Drillbook_Start : public drillbook::Startup_View {
public:
    explicit Drillbook_Start(std::string program_folder) : program_folder_(std::move(program_folder)) {}
    void show_splash() override;
    void set_notice(const std::string& notice) override;
    // Nothing to load: the progress window is a member of Form1 and exists as soon as Form1 does.
    void load_progress() override {}
    void load_main() override;
    void show_main() override;
    void unload_splash() override;
    // Null while main_ is empty. The start keeps ownership, so the pointer must not outlive it.
    Form1* main_window() { return main_.get(); }
    frmSplash* splash() { return splash_.get(); }

private:
    std::string program_folder_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<Form1> main_;
};

}  // namespace drillbook_ui
