#pragma once
// The Qt face of the designer's main window: the menu bar, the palette, the
// information panel, the scroll bars and the canvas, all mirrored from the
// frmMain model (positions in twips, 15 to a pixel) and forwarding every event
// to it. The splash and the start-up windows live here too.

#include <QMainWindow>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "designer/window/main_window.h"
#include "designer/window/startup.h"

class QLabel;
class QMenu;
class QAction;
class QScrollBar;
class QTextBrowser;
class QTreeWidget;

namespace designer {

class frmWait;

// The canvas: lines, devices, clouds and labels in the model's stacking order,
// the separator lines, and the clicks on the free area.
class Canvas_View : public QWidget {
    Q_OBJECT
public:
    Canvas_View(frmMain& model, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    frmMain& model_;
};

class frmMain_View : public QMainWindow, public Main_View {
    Q_OBJECT
public:
    explicit frmMain_View(frmMain& model);
    ~frmMain_View() override;

    void refresh() override;
    void show_popup(const std::string& popup) override;
    void show_window() override;
    void end_program() override;
    void show_progress(Wait_Progress& progress) override;
    void hide_progress() override;

    QTreeWidget* TreeView1() const { return tree_; }
    // The menu of the bar (or popup) with that model name.
    QMenu* menu(const std::string& name) const;
    QString text(const std::string& ansi) const;

signals:
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void build_palette();
    void place(QWidget* widget, const Form_Box& box);
    void report_size();

    frmMain& model_;
    QWidget* form_;
    Canvas_View* canvas_;
    QLabel* label1_;
    QTreeWidget* tree_;
    QLabel* info_;
    QTextBrowser* browser_;
    QScrollBar* hscroll_;
    QScrollBar* vscroll_;
    QWidget* picture1_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QAction*> actions_;
    std::unique_ptr<frmWait> wait_;
    bool palette_built_ = false;
    bool ending_ = false;
    bool shown_once_ = false;
    int shown_pages_ = 0;
};

// The splash: the artwork with one notice line.
class frmSplash_View : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash_View(Splash& model);
    QLabel* lblNotice() const { return notice_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Splash& model_;
    QLabel* notice_;
};

// The start-up's windows on Qt.
class Qt_Startup_Windows : public Startup_Windows {
public:
    Qt_Startup_Windows();
    ~Qt_Startup_Windows() override;
    void show_splash(Splash& splash) override;
    bool splash_visible() const override;
    void unload_splash() override;
    Main_View* make_main_view(frmMain& model) override;
    void show_main_window() override;
    frmMain_View* main_window() const { return main_.get(); }

private:
    std::unique_ptr<frmSplash_View> splash_;
    std::unique_ptr<frmMain_View> main_;
};

// The palette's four pictures, drawn.
QIcon palette_icon(const std::string& image);
// One of those pictures ("router", "switch", "pc", "connector", "cloud") on white.
QImage device_picture(const std::string& image, QSize size);

// Installs the Qt message boxes for a run with a user; offscreen runs keep the
// stderr boxes that take the first button.
Screen_Size primary_screen_size();

}  // namespace designer
