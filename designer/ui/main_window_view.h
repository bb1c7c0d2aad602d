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

#include "designer/canvas/canvas_controller.h"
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
    // The handlers of placing, moving and the popups; none: the devices take no pointer events.
    void set_controller(Canvas_Controller* controller) { controller_ = controller; }

    // What lies under a point of the canvas: the topmost device image or name label.
    struct Hit {
        Canvas_Kind Kind = Canvas_Kind::Router;
        int Index = -1;
        bool Label = false;
        float X = 0, Y = 0;  // inside the element, in twips
    };
    bool hit(const QPoint& at, Hit& found, bool images_only = false) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    frmMain& model_;
    Canvas_Controller* controller_ = nullptr;
    bool pressed_on_device_ = false;
    QPoint press_at_;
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
    Canvas_View* canvas() const { return canvas_; }
    void set_canvas_controller(Canvas_Controller* controller);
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
    void fill_menu(QMenu* menu, const std::string& parent);
    void rebuild_menu(const std::string& name);
    void build_palette();
    // The palette's press, drag and double click for the canvas; true when the event was taken.
    bool palette_event(QEvent* event);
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
    Canvas_Controller* canvas_controller_ = nullptr;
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
