/*
 * Shows the device-name dialog and gives the canvas handlers their window services. The dialog's
 * constructor lays out its controls from the model's captions and from twip coordinates, then
 * wires clicks and typing to model calls; the view returns nothing itself, so the outcome is found
 * in the model. The window class passes repaint and popup requests on to the main window's view
 * and runs the dialog modally over it. Text is in the current language's code page on the model's
 * side and QString on the widgets' side, converted at each crossing.
 */
#include "designer/ui/canvas_window.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "designer/services/language_table.h"
#include "designer/ui/main_window_view.h"
#include "platform/codepage.h"

namespace designer {

namespace {

constexpr double twips_per_pixel = 15.0;
// Adding 0.5 before the cast rounds to the nearest pixel for values of zero or more: 2495 twips
// are 166.33 pixels and give 166.
int px(int twips) { return static_cast<int>(twips / twips_per_pixel + 0.5); }

QString shown(const std::string& ansi) {
    return QString::fromStdString(codepage::to_utf8(ansi, language_codepage(Language_Name)));
}

// Reverses shown(). Both look up the code page at each call, so they follow the language set at
// that moment.
std::string ansi(const QString& text) {
    return codepage::from_utf8(text.toStdString(), language_codepage(Language_Name));
}

}  // namespace

frmGet_HostName_View::frmGet_HostName_View(frmGet_HostName& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model) {
    setObjectName("frmGet_HostName");
    setModal(true);
    setWindowTitle(shown(model_.Caption));
    frame1_ = new QGroupBox(this);
    frame1_->setGeometry(0, 0, px(6180), px(3210));
    label_ = new QLabel(shown(model_.Label1), frame1_);
    label_->setObjectName("Label1");
    label_->setWordWrap(true);
    label_->setGeometry(px(225), px(240), px(5685), px(690));
    frame2_ = new QGroupBox(frame1_);
    frame2_->setGeometry(px(315), px(1215), px(5460), px(1680));
    default_ = new QRadioButton(shown(model_.optDefault_Caption), frame2_);
    default_->setObjectName("optDefault");
    default_->setGeometry(px(315), px(360), px(1905), px(285));
    set_name_ = new QRadioButton(shown(model_.optSetName_Caption), frame2_);
    set_name_->setObjectName("optSetName");
    set_name_->setGeometry(px(315), px(990), px(1905), px(285));
    name_ = new QLineEdit(frame2_);
    name_->setObjectName("txtHostName");
    name_->setGeometry(px(2160), px(990), px(1995), px(375));
    apply_ = new QPushButton(shown(model_.cmdApply), this);
    apply_->setObjectName("cmdApply");
    // The button belongs to the dialog, not to the frame. The frame ends at pixel 214, the button
    // spans 219 to 253, and the form is fixed at 256.
    apply_->setGeometry(px(2495), px(3290), px(1185), px(510));
    default_->setChecked(model_.optDefault);
    set_name_->setChecked(!model_.optDefault);

    QFont font(QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name));
    if (Ui_Font_Bold) font.setBold(false);
    setFont(font);
    // The form is as high as its button needs, with a small margin below it.
    setFixedSize(px(6180), px(3290 + 510 + 40));

    // Qt emits clicked for a user's action, not for setChecked(), so neither the initial state set
    // above nor the check made while typing runs optSetName_Click().
    connect(set_name_, &QRadioButton::clicked, this, [this] {
        model_.optSetName_Click();
        name_->setEnabled(true);
        name_->setFocus();
    });
    connect(default_, &QRadioButton::clicked, this, [this] { model_.optDefault_Click(); });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Ten characters at most, cut as they are typed.
        QString kept = text;
        if (kept.size() >= static_cast<int>(frmGet_HostName::max_name_length)) {
            kept.truncate(static_cast<int>(frmGet_HostName::max_name_length));
            // setText() emits textChanged but not textEdited, so the cut does not enter this
            // handler again. A pasted text of 13 characters keeps its first 10, and the model is
            // given the cut text.
            name_->setText(kept);
        }
        model_.txtHostName_Change(ansi(kept));
        set_name_->setChecked(true);
    });
    connect(apply_, &QPushButton::clicked, this, [this] { apply(); });
}

// The model decides whether the dialog may close. On a refusal the dialog stays open, and the
// focus goes back to the name box if a name was to be set.
void frmGet_HostName_View::apply() {
    if (model_.cmdApply_Click()) {
        accept();
        return;
    }
    if (model_.optSetName()) name_->setFocus();
}

void Qt_Canvas_Window::refresh() { view_.refresh(); }

void Qt_Canvas_Window::show_popup(const std::string& popup) { view_.show_popup(popup); }

// exec() blocks until Apply is accepted, so the view can live on the stack while the caller's
// model outlives it.
void Qt_Canvas_Window::show_name_dialog(frmGet_HostName& dialog) {
    frmGet_HostName_View view(dialog, &view_);
    view.exec();
}

// Measures with the view's font, adds 4 pixels and converts to twips: a caption 60 pixels wide
// gives (60 + 4) * 15 = 960.
float Qt_Canvas_Window::label_width(const std::string& caption) {
    const QFontMetrics metrics(view_.font());
    return static_cast<float>((metrics.horizontalAdvance(shown(caption)) + 4) * twips_per_pixel);
}

}  // namespace designer
