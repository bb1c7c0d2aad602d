/*
 * Shows a console model (frmDocument) in Qt and carries the user's keys to it. A key goes from
 * Console_Input_Line through map_console_key to one of the model's txtin handlers; the model
 * changes its own text and calls back through Console_Listener, and only then does the view change
 * what is shown. The view and its input line both hold a plain pointer to the model, which
 * window_unloaded clears before the view is deleted. Device_Sub_Window is the MDI frame around the
 * view and refuses to close.
 */
#include "simulator/ui/device_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

#include "platform/codepage.h"

namespace strovan_ui {

namespace {

QFont console_font() {
    QFont font(QStringLiteral("Courier New"));
    // If Courier New is missing, the hint makes Qt choose another monospace face, so console
    // columns still line up.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QString to_qstring(std::string_view bytes) {
    // QString reads UTF-8 here, so the CP1252 bytes are converted first; passed on directly, bytes
    // above 127 would come out wrong.
    return QString::fromStdString(codepage::to_utf8(bytes, codepage::Codepage::Cp1252));
}

}  // namespace

// Every CR is dropped and LF alone breaks the line, so "a\r\nb" shows as two lines. A CR LF pair
// split over two appended pieces still gives one line break.
QString console_text_for_screen(std::string_view bytes) {
    std::string plain;
    plain.reserve(bytes.size());
    for (char c : bytes) {
        if (c != '\r') plain += c;
    }
    return to_qstring(plain);
}

// Ctrl combinations are tested first, so they win over the plain meaning of a key. A result of
// kind None tells the caller to send the key's text instead.
Console_Key map_console_key(int qt_key, Qt::KeyboardModifiers modifiers) {
    using Kind = Console_Key::Kind;
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (control && qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
        // Qt's letter keys run in order from A, so Ctrl-C gives 67 - 65 + 1 = 3.
        return {Kind::Press, static_cast<int16_t>(qt_key - Qt::Key_A + 1)};
    }
    // Ctrl-6 counts as Ctrl-^ too, for keyboards that have the caret on the shifted 6.
    if (control && (qt_key == Qt::Key_AsciiCircum || qt_key == Qt::Key_6)) return {Kind::Press, 30};
    switch (qt_key) {
        case Qt::Key_Left: return {Kind::Up, 37};
        case Qt::Key_Up: return {Kind::Up, 38};
        case Qt::Key_Right: return {Kind::Up, 39};
        case Qt::Key_Down: return {Kind::Up, 40};
        case Qt::Key_Delete: return {Kind::Down, 46};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {Kind::Press, 13};
        case Qt::Key_Backspace: return {Kind::Press, 8};
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return {Kind::Press, 9};
        case Qt::Key_Escape: return {Kind::Press, 27};
        default: break;
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) {
        // The function keys are numbered in a row: F5 gives 112 + 4 = 116.
        return {Kind::Down, static_cast<int16_t>(112 + (qt_key - Qt::Key_F1))};
    }
    return {};
}

// ---- Input line -------------------------------------------------------------------

Console_Input_Line::Console_Input_Line(frmDocument& window, QWidget* parent) : QLineEdit(parent), window_(&window) {
    setFrame(false);
    setFont(console_font());
    // Qt's own menu offers cut, paste and undo, which would change the line without the console
    // knowing.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Console_Input_Line::press(int16_t code) {
    // Checked for every character: if one key unloads the console, detach() clears the pointer and
    // the rest of the typed text goes nowhere.
    if (!window_) return;
    int16_t key = code;
    window_->txtin_KeyPress(key);
}

// Sends a mapped key as its code and any other key as its text, byte by byte. It returns true on
// every path: the input line never leaves a key to Qt's own editing.
bool Console_Input_Line::forward(QKeyEvent* event) {
    if (!window_) return true;
    const Console_Key key = map_console_key(event->key(), event->modifiers());
    switch (key.kind) {
        case Console_Key::Kind::Press: press(key.code); return true;
        case Console_Key::Kind::Down: window_->txtin_KeyDown(key.code, 0); return true;
        case Console_Key::Kind::Up: window_->txtin_KeyUp(key.code, 0); return true;
        case Console_Key::Kind::None: break;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) return true;  // a lone modifier: nothing to type
    const std::string bytes = codepage::from_utf8(typed.toStdString(), codepage::Codepage::Cp1252);
    // The unsigned type keeps bytes above 127 positive: an e acute, 0xE9, reaches the console as
    // 233, not -23.
    for (unsigned char c : bytes) {
        if (c < 32 || c == 127) continue;  // control characters come through the table above
        press(static_cast<int16_t>(c));
    }
    return true;
}

bool Console_Input_Line::event(QEvent* event) {
    // TAB and Backtab would move the focus before keyPressEvent sees them,
    // and shortcuts would take Ctrl-letters: the console gets them first.
    if (event->type() == QEvent::KeyPress) {
        // Handled here and not passed to QLineEdit::event, so the key is sent once and does not
        // reach keyPressEvent as well.
        forward(static_cast<QKeyEvent*>(event));
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a letter (and no Ctrl) opens a main menu by its mnemonic, as
        // from any other window of the program; one that opens nothing comes
        // back as a key press and is typed.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift and the keypad flag are ignored, so Alt-Shift with a letter still counts as Alt
        // alone. Ctrl with Alt does not, and stays with the console.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (modifiers == Qt::AltModifier) return QLineEdit::event(event);
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // running a shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void Console_Input_Line::keyPressEvent(QKeyEvent* event) {
    forward(event);
    event->accept();
}

// The console's KeyUp codes were already sent on the press, so a release has nothing left to send;
// accepting it keeps it from going on to the parent.
void Console_Input_Line::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

// Only committed text is sent. The event is not passed to QLineEdit, so text still being composed
// never appears in the line.
void Console_Input_Line::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        const std::string bytes = codepage::from_utf8(committed.toStdString(), codepage::Codepage::Cp1252);
        for (unsigned char c : bytes) press(static_cast<int16_t>(c));
    }
    event->accept();
}

void Console_Input_Line::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (window_) window_->txtin_GotFocus();
}

// ---- The window ---------------------------------------------------------------------

Device_Window_View::Device_Window_View(frmDocument& window, QWidget* parent) : QWidget(parent), window_(&window) {
    screen_ = new QPlainTextEdit(this);
    screen_->setReadOnly(true);
    // The screen holds what the console model holds, nothing more: no undo
    // history of every printed text.
    screen_->setUndoRedoEnabled(false);
    screen_->setFrameShape(QFrame::NoFrame);
    screen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    screen_->setFont(console_font());
    // A click can focus the screen, for selecting text, but TAB cannot.
    screen_->setFocusPolicy(Qt::ClickFocus);
    screen_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    screen_->installEventFilter(this);

    input_ = new Console_Input_Line(window, this);


    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(7);
    layout->addWidget(screen_, 1);
    layout->addWidget(input_, 0);

    setWindowTitle(QString::fromStdString(codepage::to_utf8(window.Caption)));
    // The model may already hold text, so the view is filled from it once by the same methods that
    // later serve its callbacks.
    screen_replaced();
    input_changed();
    apply_appearance();
    // Registered last, so that no callback can arrive before the screen and the input line exist.
    window_->set_listener(this);
}

Device_Window_View::~Device_Window_View() {
    // A console that outlives its view must not keep a pointer to it; one already unloaded has
    // cleared window_ and is not touched.
    if (window_) window_->set_listener(nullptr);
}

// Both pointers to the model are cleared first. The deletion is put off to the event loop because
// the unload may come from a key that the input line is still handling. Inside an MDI child, the
// child is deleted and takes the view with it.
void Device_Window_View::window_unloaded() {
    window_ = nullptr;
    input_->detach();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->deleteLater();
    } else {
        deleteLater();
    }
}

QMdiSubWindow* Device_Window_View::add_to_mdi(QMdiArea& area, frmDocument& window) {
    auto* sub = new Device_Sub_Window();
    auto* view = new Device_Window_View(window, sub);
    sub->setWidget(view);
    sub->setWindowTitle(view->windowTitle());
    area.addSubWindow(sub);
    // Adding may give the window the standard title-bar buttons again.
    sub->setWindowFlags(Device_Sub_Window::Frame_Flags);
    return sub;
}

bool Device_Window_View::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_ && event->type() == QEvent::FocusIn && window_) window_->txtout_GotFocus();
    // A console that shows its newest line keeps showing it when its window is
    // resized (Tile, Cascade, a drag): once the lines are wrapped anew, it goes to
    // the end; one the user scrolled back stays where it was.
    if (watched == screen_ && event->type() == QEvent::Resize) {
        QScrollBar* bar = screen_->verticalScrollBar();
        // The filter runs before the screen handles the resize, so the bar still shows the old
        // position. keep_end_ allows one pending timer at a time, however many resizes a drag
        // sends.
        if (!keep_end_ && bar->value() >= bar->maximum()) {
            keep_end_ = true;
            // The zero timer fires once control is back in the event loop; with this as its
            // context, it is dropped if the view is deleted first.
            QTimer::singleShot(0, this, [this] {
                keep_end_ = false;
                QScrollBar* bar = screen_->verticalScrollBar();
                bar->setValue(bar->maximum());
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Device_Window_View::screen_appended(std::string_view added) {
    QTextCursor cursor = screen_->textCursor();
    // Moving the cursor also ends any selection; without that, insertText would replace the text
    // the user had selected.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(console_text_for_screen(added));
    screen_->setTextCursor(cursor);
    screen_->verticalScrollBar()->setValue(screen_->verticalScrollBar()->maximum());
}

// Reloads the whole text from the model, for changes that are not a plain addition at the end.
void Device_Window_View::screen_replaced() {
    if (!window_) return;
    screen_->setPlainText(console_text_for_screen(window_->txtout().Text));
    screen_->moveCursor(QTextCursor::End);
    screen_->verticalScrollBar()->setValue(screen_->verticalScrollBar()->maximum());
}

void Device_Window_View::input_changed() {
    if (!window_) return;
    const Text_Box& line = window_->txtin();
    const QString text = to_qstring(line.Text);
    // Equal text is not set again, as setText would reset the line's cursor and selection for
    // nothing.
    if (input_->text() != text) input_->setText(text);
    // The model's position is limited to the text's length: SelStart 9 in a line of 5 characters
    // puts the cursor at 5.
    input_->setCursorPosition(std::min<int>(line.SelStart, text.size()));
}

void Device_Window_View::focus_requested(bool maximise) {
    if (maximise) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
    }
    // The focus arrives at focusInEvent, which tells the console through txtin_GotFocus.
    input_->setFocus(Qt::OtherFocusReason);
}

void Device_Window_View::appearance_changed() {
    if (!window_) return;
    apply_appearance();
    setWindowTitle(QString::fromStdString(codepage::to_utf8(window_->Caption)));
    // The MDI child has a title of its own and is given the new one as well.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(windowTitle());
}

void Device_Window_View::apply_appearance() {
    // Without Station_Colours the palettes are left as they are.
    if (!window_ || !window_->Station_Colours) return;
    for (QWidget* box : {static_cast<QWidget*>(screen_), static_cast<QWidget*>(input_)}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::white);
        box->setPalette(palette);
    }
}

// ---- MDI child ------------------------------------------------------------------------

Device_Sub_Window::Device_Sub_Window(QWidget* parent) : QMdiSubWindow(parent) {
    // No system menu hint: it would draw a close button that does nothing, since a
    // console closes only with its device.
    setWindowFlags(Frame_Flags);
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions()) {
            // Close is recognised by its shortcut or by its text without the mnemonic sign, so
            // "&Close" matches. actions() returns a copy of the list, so removing entries inside
            // the loop does not disturb it.
            if (action->shortcut() == QKeySequence(QKeySequence::Close) ||
                action->text().remove(QLatin1Char('&')).compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0) {
                menu->removeAction(action);
            }
        }
    }
}

// Covers close requests from any side, such as a shortcut or the MDI area closing its windows. The
// deletion in window_unloaded does not pass through here, so it still works.
void Device_Sub_Window::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace strovan_ui
