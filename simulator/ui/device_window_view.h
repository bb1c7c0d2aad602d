#pragma once
// The Qt face of a device window: a read-only monospace screen over a
// one-line input. It renders the console model (frmDocument) and hands every
// key to it; it never edits the input line itself. The window has no close
// command: a device window lives as long as its topology, and when the
// console is unloaded its view (and MDI child) goes with it.

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstdint>
#include <string_view>

#include "simulator/console/device_window.h"

class QMdiArea;

namespace strovan_ui {

// How one key of the input line reaches the console: as a character code
// (KeyPress), or as a key code of KeyDown / KeyUp.
struct Console_Key {
    enum class Kind { None, Press, Down, Up };
    Kind kind = Kind::None;
    int16_t code = 0;
};

// Ctrl-letters give 1..26 and Ctrl-^ 30; Enter 13, Backspace 8, TAB 9, Esc 27;
// the arrows go to KeyUp (37..40, which the console turns into 2, 16, 6, 14);
// Delete (46) and F1..F12 (112..123) to KeyDown. Printable text is handled
// by the caller (one KeyPress per byte of its code page).
Console_Key map_console_key(int qt_key, Qt::KeyboardModifiers modifiers);

// The input line: takes every key before Qt's own editing and focus
// handling (TAB included) and forwards it to the console.
class Console_Input_Line : public QLineEdit {
    Q_OBJECT
public:
    Console_Input_Line(frmDocument& window, QWidget* parent = nullptr);
    // The console is gone: keys go nowhere from now on.
    void detach() { window_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool forward(QKeyEvent* event);
    void press(int16_t code);

    frmDocument* window_;
};

class Device_Window_View : public QWidget, private Console_Listener {
    Q_OBJECT
public:
    explicit Device_Window_View(frmDocument& window, QWidget* parent = nullptr);
    ~Device_Window_View() override;

    // The console shown; nullptr once it has been unloaded.
    frmDocument* window() { return window_; }
    QPlainTextEdit* screen() const { return screen_; }
    Console_Input_Line* input() const { return input_; }

    // What the view shows, line ends as "\n".
    QString screen_text() const { return screen_->toPlainText(); }
    QString input_text() const { return input_->text(); }

    // Puts a device window into the main window's MDI area.
    static QMdiSubWindow* add_to_mdi(QMdiArea& area, frmDocument& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void screen_appended(std::string_view added) override;
    void screen_replaced() override;
    void input_changed() override;
    void focus_requested(bool maximise) override;
    void appearance_changed() override;
    void window_unloaded() override;
    void apply_appearance();

    frmDocument* window_;
    QPlainTextEdit* screen_ = nullptr;
    Console_Input_Line* input_ = nullptr;
    bool keep_end_ = false;
};

// The MDI child of a device window: it ignores every close request.
class Device_Sub_Window : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit Device_Sub_Window(QWidget* parent = nullptr);
    // A title with minimise and maximise but no close button: a console closes only
    // with its device.
    static constexpr Qt::WindowFlags Frame_Flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowMinMaxButtonsHint;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Console bytes (CR LF line ends, code page 1252) as the screen shows them.
QString console_text_for_screen(std::string_view bytes);

}  // namespace strovan_ui
