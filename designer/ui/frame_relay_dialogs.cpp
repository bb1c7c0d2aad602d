/*
 * Puts Qt widgets over the presenters of the two frame-relay dialogs and opens those dialogs for
 * the main window. A widget signal stores its value in the presenter and mostly goes through
 * run(), which calls the presenter's handler and then sync() to copy the presenter's state back to
 * the widgets. The presenter therefore decides what is shown, and syncing_ keeps the signals
 * caused by sync() from being taken for user input. Once the presenter sets Unloaded, run() closes
 * the dialog. Text crosses between Qt and the presenters through shown() and typed().
 */
#include "designer/ui/frame_relay_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QtMath>
#include <algorithm>
#include <exception>

#include "designer/canvas/canvas_controller.h"
#include "designer/services/language_table.h"
#include "platform/codepage.h"
#include "designer/window/main_window.h"
#include "platform/error_maintenance.h"

namespace designer {

namespace {

// The result is cut, not rounded, so twips are added up before the call: px(1040 + 5055 + 40) is
// 409, while the three parts converted one by one give 69 + 337 + 2 = 408.
constexpr int px(double twips) { return static_cast<int>(twips / 15); }  // 15 twips to a pixel at 96 dpi

// Presenter strings are bytes in the code page of the current language, so they go through UTF-8
// to become a QString; used raw, non-ASCII captions would come out garbled.
QString shown(const std::string& text) {
    return QString::fromStdString(codepage::to_utf8(text, language_codepage(Language_Name)));
}
// The way back from shown(). sync() also uses it to compare a field with the presenter's text as
// bytes in the same code page.
std::string typed(const QString& text) {
    return codepage::from_utf8(text.toStdString(), language_codepage(Language_Name));
}

// A failure inside a handler is logged and the dialog goes on.
void guarded(const char* location, const std::function<void()>& handler) {
    // What the handler changed before it threw stays changed. The callers named run() go on to
    // sync(), so the widgets then show the state the presenter was left in.
    try {
        handler();
    } catch (const std::exception& failure) {
        ErrorMaintenance::Log_Error("Action", location, 51, failure.what());
    } catch (...) {
        ErrorMaintenance::Log_Error("Action", location, 51, "Unknown failure");
    }
}

// Falls back to Times New Roman while the language sets no face. No size is given, so Qt uses its
// default.
QFont dialog_font() {
    QFont font(QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name));
    font.setBold(false);
    return font;
}

// Rebuilds the list from the presenter's box. Signals are blocked because clear() and
// setCurrentRow() would otherwise report row changes the user never made. The row is set after the
// items exist, and a ListIndex of -1 leaves no row current.
void fill(QListWidget* list, const List_Box& box) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : box.items) list->addItem(shown(item));
    list->setCurrentRow(box.ListIndex);
    list->setEnabled(box.Enabled);
}

}  // namespace

// ---------------------------------------------------------------------------
// frmFrameRelayConnect

frmFrameRelayConnect_View::frmFrameRelayConnect_View(frmFrameRelayConnect& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      label1_(new QLabel(this)),
      devices_(new QListWidget(this)),
      ports_(new QListWidget(this)),
      selected_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      add_(new QPushButton(this)),
      remove_(new QPushButton(this)),
      connect_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
    setObjectName("frmFrameRelayConnect");
    if (owner) setWindowIcon(owner->windowIcon());
    setModal(true);
    setWindowTitle(shown(model_.Caption));
    setFont(dialog_font());
    // Tops of the controls below the band are counted from here: the lists start at 1040 + 480 =
    // 1520 twips, which is pixel 101.
    constexpr double frame_top = 1040;
    label1_->setObjectName("Label1");
    label1_->setText(shown(model_.Label1));
    label1_->setWordWrap(true);
    label1_->setGeometry(px(120), px(120), px(8850), px(735));
    auto heading = [&](const char* name, const std::string& caption, double left) {
        auto* label = new QLabel(shown(caption), this);
        label->setObjectName(name);
        label->setGeometry(px(left), px(frame_top + 240), px(2055), px(255));
    };
    heading("lblAvailable", model_.lblAvailable, 120);
    heading("Label3", model_.Label3, 2400);
    heading("Label2", model_.Label2, 6360);
    devices_->setObjectName("lstAvailableDevices");
    devices_->setGeometry(px(120), px(frame_top + 480), px(2055), px(2595));
    ports_->setObjectName("lstPorts");
    ports_->setGeometry(px(2400), px(frame_top + 480), px(2175), px(2595));
    selected_->setObjectName("lstSelected");
    selected_->setGeometry(px(6240), px(frame_top + 480), px(2655), px(2595));
    auto button = [&](QPushButton* b, const char* name, const std::string& caption, double left, double top,
                      double width, double height) {
        b->setObjectName(name);
        b->setText(shown(caption));
        b->setGeometry(px(left), px(frame_top + top), px(width), px(height));
    };
    button(add_, "cmdAdd", model_.cmdAdd_Caption, 4800, 600, 1215, 375);
    button(remove_, "cmdRemove", model_.cmdRemove_Caption, 4800, 2400, 1215, 375);
    button(cancel_, "cmdCancel", model_.cmdCancel_Caption, 120, 4440, 1335, 495);
    button(connect_, "cmdConnect", model_.cmdConnect_Caption, 7440, 4440, 1575, 495);
    auto* name_label = new QLabel(shown(model_.Label4), this);
    name_label->setObjectName("Label4");
    name_label->setGeometry(px(3000), px(frame_top + 3240), px(3375), px(375));
    name_->setObjectName("TxtName");
    name_->setGeometry(px(6360), px(frame_top + 3240), px(2535), px(375));
    // Comes after the last control is created, since findChildren() returns only the children that
    // exist by now.
    for (QWidget* control : findChildren<QWidget*>()) control->setFont(dialog_font());
    setFixedSize(px(9075), px(frame_top + 5055 + 40));

    // The new row is stored before the click handler runs, because the handler takes no argument
    // and has to find the choice in ListIndex.
    connect(devices_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_) return;
        run([&] {
            model_.lstAvailableDevices.ListIndex = row;
            model_.lstAvailableDevices_Click();
        });
    });
    connect(ports_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_) return;
        run([&] {
            model_.lstPorts.ListIndex = row;
            model_.lstPorts_Click();
        });
    });
    // Picking a chosen port only records the row. No handler is called, so there is nothing to
    // sync.
    connect(selected_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_) model_.lstSelected.ListIndex = row;
    });
    // textEdited fires for typing but not for setText(), so sync() cannot set it off. guarded() is
    // used without run(), so the lists are not rebuilt at each keystroke.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { guarded("FRAMECONNECT", [&] { model_.TxtName = typed(text); }); });
    connect(add_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdAdd_Click(); }); });
    connect(remove_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdRemove_Click(); }); });
    connect(connect_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdConnect_Click(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdCancel_Click(); }); });
    sync();
}

// Closes with accept() whichever button ended the dialog, so the result of exec() does not tell
// Connect from Cancel; the caller looks at the presenter's Cloud_Index instead.
void frmFrameRelayConnect_View::run(const std::function<void()>& handler) {
    guarded("FRAMECONNECT", handler);
    sync();
    if (model_.Unloaded) accept();
}

// Copies the whole presenter state to the widgets, so it can be called after any handler without
// knowing what changed.
void frmFrameRelayConnect_View::sync() {
    syncing_ = true;
    fill(devices_, model_.lstAvailableDevices);
    fill(ports_, model_.lstPorts);
    fill(selected_, model_.lstSelected);
    // Written only when it differs, because setText() moves the cursor to the end of the field.
    if (typed(name_->text()) != model_.TxtName) name_->setText(shown(model_.TxtName));
    connect_->setEnabled(model_.cmdConnect_Enabled);
    remove_->setEnabled(model_.cmdRemove_Enabled);
    // Focus_Name is a request for one time. It is cleared here, or each later sync() would pull
    // the focus back to the name field.
    if (model_.Focus_Name) {
        model_.Focus_Name = false;
        name_->setFocus();
    }
    syncing_ = false;
}

// Paints the grey band behind Label1. The band is 689 pixels wide and the form 605, so the rest is
// clipped.
void frmFrameRelayConnect_View::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, px(10335), px(855)), QColor(0xE0, 0xE0, 0xE0));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.drawLine(0, px(845), width(), px(845));
    painter.setPen(Qt::white);
    painter.drawLine(0, px(850), width(), px(850));
}

// ---------------------------------------------------------------------------
// frm_FrameRelay_Params

namespace {
// In pixels a cell is 48 by 19, and the nine columns the layout allows for take 6480 twips, or 432
// pixels.
constexpr int grid_cell_width = 720, grid_cell_height = 285;  // twips
}

frm_FrameRelay_Params_View::frm_FrameRelay_Params_View(frm_FrameRelay_Params& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      grid_(new QTableWidget(Dlci_Grid::last + 1, Dlci_Grid::last + 1, this)),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)),
      help_(new QPushButton(this)) {
    setObjectName("frm_FrameRelay_Params");
    if (owner) setWindowIcon(owner->windowIcon());
    setModal(true);
    setWindowTitle(shown(model_.Caption));
    auto* label1 = new QLabel(shown(model_.Label1), this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    label1->setGeometry(px(240), px(120), px(7200), px(495));
    auto* label3 = columns_heading_ = new QLabel(shown(model_.Label3), this);
    label3->setObjectName("Label3");
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(px(720), px(720), px(9 * grid_cell_width), px(255));
    auto* label2 = new QLabel(this);
    label2->setObjectName("Label2");
    // The narrow heading reads downwards, one letter a line; a wide gap parts its words.
    QString heading = shown(model_.Label2);
    // The gap must become a line break before the single spaces go, or the word boundary would be
    // lost. "T o   G o" turns into "To" and "Go", then into T, o, an empty line, G, o; trimmed()
    // drops the break left after the last word.
    heading.replace(QStringLiteral("   "), QStringLiteral("\n"));
    heading.remove(' ');
    QStringList letters;
    for (const QString& word : heading.split('\n', Qt::SkipEmptyParts)) letters << word.split(QString(), Qt::SkipEmptyParts) << QString();
    label2->setText(letters.join('\n').trimmed());
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(px(240), px(1020), px(360), px(9 * grid_cell_height));
    grid_->setObjectName("FlexGrid");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no scroll bars, a grid narrower than its columns would hide cells, which is why
    // fit_columns() resizes the grid along with them.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i <= Dlci_Grid::last; ++i) {
        grid_->setColumnWidth(i, px(grid_cell_width));
        grid_->setRowHeight(i, px(grid_cell_height));
    }
    grid_->setGeometry(px(720), px(1020), px(9 * grid_cell_width) + 4, px(9 * grid_cell_height) + 4);
    // The filter sees the keys before the grid does, so typing can reach the presenter instead of
    // starting the table's own search for a matching cell.
    grid_->installEventFilter(this);
    edit_->setObjectName("TxtEdit");
    // One line edit serves the whole grid; sync() lays it over the current cell while the
    // presenter has an edit open.
    edit_->hide();
    edit_->installEventFilter(this);
    const double buttons_top = 1020 + 9 * grid_cell_height + 240;
    ok_->setObjectName("cmdUseDefaults");
    ok_->setText(shown(model_.cmdUseDefaults_Caption));
    ok_->setGeometry(px(5760), px(buttons_top), px(1335), px(375));
    cancel_->setObjectName("cmdCancel");
    cancel_->setText(shown(model_.cmdCancel_Caption));
    cancel_->setGeometry(px(4200), px(buttons_top), px(1335), px(375));
    help_->setObjectName("cmdhelp");
    help_->setText(shown(model_.cmdhelp_Caption));
    help_->setGeometry(px(240), px(buttons_top), px(1335), px(375));
    for (QWidget* control : findChildren<QWidget*>()) control->setFont(dialog_font());
    setFont(dialog_font());
    QFont narrow = dialog_font();
    // Done after the loop that gives every control the dialog font, since that loop would undo the
    // smaller size.
    narrow.setPointSizeF(narrow.pointSizeF() * 0.8);
    label2->setFont(narrow);
    setFixedSize(px(7800), px(buttons_top + 375 + 40));

    // The signal also carries the previous cell, which the slot leaves out. sync() afterwards
    // moves the grid to the presenter's Row and Col, so the presenter has the last word on which
    // cell is current.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (syncing_) return;
        run([&] { model_.Set_Current(row, column); });
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { run([&] { model_.FlexGrid_DblClick(); }); });
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { guarded("FRAMEGRIDCHANGE", [&] { model_.TxtEdit = typed(text); }); });
    connect(ok_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdUseDefaults_Click(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { run([&] { model_.cmdCancel_Click(); }); });
    sync();
}

void frm_FrameRelay_Params_View::run(const std::function<void()>& handler) {
    guarded("FRAMEGRIDCHANGE", handler);
    sync();
    if (model_.Unloaded) accept();
}

// Unlike the lists of the other dialog, the grid's signals are not blocked here; setCurrentCell()
// does emit, and only syncing_ keeps that from re-entering run().
void frm_FrameRelay_Params_View::sync() {
    syncing_ = true;
    for (int r = 0; r <= Dlci_Grid::last; ++r) {
        for (int c = 0; c <= Dlci_Grid::last; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            // Items are made on the first pass and reused later. Row 0 and column 0 are headings:
            // button-coloured and enabled, but not selectable.
            if (!item) {
                item = new QTableWidgetItem;
                if (r == 0 || c == 0) {
                    item->setBackground(palette().color(QPalette::Button));
                    item->setFlags(Qt::ItemIsEnabled);
                }
                grid_->setItem(r, c, item);
            }
            item->setText(shown(model_.Grid[r][c]));
        }
    }
    // The widths must be settled before the edit box is placed, because visualRect() below depends
    // on them.
    fit_columns();
    grid_->setCurrentCell(model_.Row, model_.Col);
    cancel_->setEnabled(model_.cmdCancel_Enabled);
    help_->setVisible(model_.cmdhelp_Visible);
    if (model_.TxtEdit_Visible) {
        // The cell's rectangle is relative to the grid's viewport while the edit box is a child of
        // the dialog, so the corner is mapped across. One pixel less each way leaves the grid line
        // visible.
        const QRect cell = grid_->visualRect(grid_->model()->index(model_.Row, model_.Col));
        const QPoint at = grid_->viewport()->mapTo(this, cell.topLeft());
        edit_->setGeometry(at.x(), at.y(), cell.width() - 1, cell.height() - 1);
        if (typed(edit_->text()) != model_.TxtEdit) edit_->setText(shown(model_.TxtEdit));
        // A start beyond the text is cut to its length: 10 in "102" puts the cursor at 3.
        edit_->setCursorPosition(std::min(model_.TxtEdit_SelStart, static_cast<int>(edit_->text().size())));
        edit_->show();
        edit_->raise();
        edit_->setFocus();
    } else if (edit_->isVisible()) {
        // The focus goes back to the grid only when an edit has just ended; doing it on each
        // sync() would take the focus away from the buttons.
        edit_->hide();
        grid_->setFocus();
    }
    syncing_ = false;
}

void frm_FrameRelay_Params_View::fit_columns() {
    // A column is as wide as the layout made it, or as its widest cell needs: the
    // member names ("Router 1", "Router 3") must be read whole to tell the rows and
    // columns apart, and the dialog's face may draw them wider than the one the
    // layout was made for. The grid, the heading above it and the form grow to the
    // right; every control keeps its place.
    const QFontMetricsF metrics(grid_->font());
    // The item view's text margins, and the grid line each cell gives up.
    const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) +
                       (grid_->showGrid() ? 1 : 0);
    int columns = 0;
    for (int c = 0; c <= Dlci_Grid::last; ++c) {
        // With a style margin of 2 and grid lines shown, margin is 2 * (2 + 1) + 1 = 7. A text
        // 60.2 pixels wide then needs 61 + 7 = 68, more than the layout's 48, so the column
        // becomes 68.
        int width = px(grid_cell_width);
        for (int r = 0; r <= Dlci_Grid::last; ++r)
            if (const QTableWidgetItem* item = grid_->item(r, c))
                // Drawn at fractions of a pixel: the room is rounded up.
                width = std::max(width, qCeil(metrics.horizontalAdvance(item->text())) + margin);
        if (grid_->columnWidth(c) != width) grid_->setColumnWidth(c, width);
        columns += width;
    }
    constexpr int frame = 4;
    grid_->resize(columns + frame, grid_->height());
    columns_heading_->resize(columns, columns_heading_->height());
    // The space the layout leaves right of the grid: 520 - (48 + 432 + 4) = 36 pixels. Columns 20
    // pixels wider in all make the form 540. right() is the last pixel inside the grid, hence the
    // + 1. All is worked out anew each time, so the form shrinks back when the names get shorter.
    const int layout_margin = px(7800) - (px(720) + px(9 * grid_cell_width) + frame);
    const int form_width = std::max(px(7800), grid_->geometry().right() + 1 + layout_margin);
    if (form_width != width()) setFixedSize(form_width, height());
}

// Turns key presses in the grid and the edit box into the codes the presenter expects. Returning
// true swallows the key, and false leaves it to the widget.
bool frm_FrameRelay_Params_View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == grid_) {
        int code = -1;
        // Arrows and Escape have no printable text, so code stays -1 and the grid handles them
        // itself.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) code = 13;
        else if (!key->text().isEmpty() && key->text()[0].isPrint()) {
            const char16_t ch = key->text()[0].unicode();
            // Codes above 255 are passed as a question mark: é (233) goes through as it is, €
            // (0x20AC) does not.
            code = ch < 256 ? ch : '?';
        }
        if (code < 0) return false;
        run([&] { model_.FlexGrid_KeyPress(code); });
        return true;
    }
    if (watched == edit_) {
        int code = 0;
        // These keys are swallowed after the presenter has seen them. Left to the dialog, Escape
        // would close all of it and not just the edit, and Enter could press a default button.
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: code = 13; break;
            case Qt::Key_Escape: code = 27; break;
            case Qt::Key_Up: code = 38; break;
            case Qt::Key_Down: code = 40; break;
            default: break;
        }
        if (code) {
            run([&] { model_.txtEdit_KeyDown(code); });
            return true;
        }
        // Any other key edits the text; the DLCIs are pending from now on.
        guarded("FRAMEGRIDCHANGE", [&] { model_.txtEdit_KeyDown(0); });
        // The line edit now inserts the key, and textEdited brings the new text to the presenter,
        // so the call above runs before the text has changed.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_FrameRelay_Params_View::reject() {
    // Once Unloaded is set the presenter is finished, so the refusal no longer applies and the
    // cancel below is not run a second time.
    if (model_.New_Cloud() && !model_.Unloaded) return;
    // The title bar and Escape close like Cancel: the cloud keeps what it had.
    if (!model_.Unloaded) model_.cmdCancel_Click();
    QDialog::reject();
}

void frm_FrameRelay_Params_View::closeEvent(QCloseEvent* event) {
    // An ignored event keeps the window open. Otherwise QDialog::closeEvent() calls reject(),
    // which does the cancelling.
    if (model_.New_Cloud() && !model_.Unloaded) event->ignore();
    else QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------
// The main window's entries

Qt_Frame_Relay_Routines::Qt_Frame_Relay_Routines(Links& links, platform::MessageBoxService& boxes,
                                                 std::filesystem::path data_folder, QWidget* owner,
                                                 Canvas_Window* canvas)
    : links_(links), boxes_(boxes), data_folder_(std::move(data_folder)), owner_(owner), canvas_(canvas) {}

// A dialog opened from another modal dialog must belong to that one, or it could end up behind a
// window that blocks it. With no modal window open, the owner given at construction is used.
QWidget* Qt_Frame_Relay_Routines::dialog_owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner_;
}

void Qt_Frame_Relay_Routines::Show_FrameRelay_Params() {
    guarded("FRAMEGRIDCHANGE", [&] {
        frm_FrameRelay_Params editor(links_, boxes_, false);
        show_dlci_editor(editor);
    });
}

void Qt_Frame_Relay_Routines::Show_Frame_Relay_Connect() {
    guarded("FRAMECONNECT", [&] {
        // The presenter is declared before the view that refers to it, so it is destroyed after
        // it. It also gets this object, through which it can reach beep(), the name check, the
        // label width and the DLCI editor.
        frmFrameRelayConnect dialog(links_, boxes_, *this, data_folder_);
        frmFrameRelayConnect_View view(dialog, dialog_owner());
        view.exec();
        // A negative Cloud_Index means there is no new cloud to draw. The canvas is optional and
        // may be null.
        if (dialog.Cloud_Index >= 0 && canvas_) canvas_->refresh();
    });
}

void Qt_Frame_Relay_Routines::beep() { QApplication::beep(); }

bool Qt_Frame_Relay_Routines::cloud_name_unique(const std::string& name) {
    return Is_Device_Name_Unique(links_.design(), name, "f", boxes_);
}

// -1 tells the caller that there is no canvas to measure the caption with.
float Qt_Frame_Relay_Routines::label_width(const std::string& caption) {
    return canvas_ ? canvas_->label_width(caption) : -1;
}

// Only the view is made here. The editor belongs to the caller, who can still read its state after
// exec() returns.
void Qt_Frame_Relay_Routines::show_dlci_editor(frm_FrameRelay_Params& editor) {
    frm_FrameRelay_Params_View view(editor, dialog_owner());
    view.exec();
}

}  // namespace designer
