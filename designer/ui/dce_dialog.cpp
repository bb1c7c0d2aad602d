/*
 * Asks which of two named ends is the DCE end and returns 1 or 2. The chooser fills the combo box
 * with both names, runs the dialog modally and reads the choice that the button's handler stored.
 * Until that handler has run, the choice stays 0 and close requests are ignored.
 */
#include "designer/ui/dce_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "platform/codepage.h"

namespace designer {

namespace {
// Integer division drops any remainder; the coordinates used below are multiples of 15, so none is
// lost.
constexpr int px(int twips) { return twips / 15; }  // 15 twips to a pixel at 96 dpi

// A number missing from the language table gives an empty text instead of a null dereference.
QString language(int number) {
    const std::string* text = Language_Texts.find(number);
    return QString::fromStdString(codepage::to_utf8(text ? *text : std::string(), language_codepage(Language_Name)));
}
}  // namespace

frmdcedte::frmdcedte(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      label_(new QLabel(this)),
      combo_(new QComboBox(this)),
      button_(new QPushButton(this)) {
    setObjectName("frmdcedte");
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(language(126));
    label_->setObjectName("Label2");
    label_->setText(language(127));
    label_->setWordWrap(true);
    label_->setGeometry(px(240), px(240), px(4200), px(495));
    combo_->setObjectName("ComboBox1");
    combo_->setEditable(true);
    combo_->setGeometry(px(240), px(840), px(4200), px(315));
    button_->setObjectName("CommandButton1");
    button_->setText(language(128));
    button_->setGeometry(px(1680), px(1380), px(1335), px(375));
    QFont font(QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name));
    font.setBold(false);
    setFont(font);
    for (QWidget* control : {static_cast<QWidget*>(label_), static_cast<QWidget*>(combo_), static_cast<QWidget*>(button_)})
        control->setFont(font);
    setFixedSize(px(4680), px(2040));
    setModal(true);
    connect(button_, &QPushButton::clicked, this, [this] {
        // A typed text that is no entry also makes the second end the DCE end.
        const bool first = combo_->currentIndex() == 0 && combo_->currentText() == combo_->itemText(0);
        // Both tests count: the index can stay 0 while other text is typed, and equal names can
        // differ only by index. With entries R1 and R2, typing R3 gives 2. The choice is stored
        // before accept() so that closeEvent() no longer ignores a close.
        choice_ = first ? 1 : 2;
        accept();
    });
}

void frmdcedte::closeEvent(QCloseEvent* event) {
    if (choice_ == 0) event->ignore();
    else QDialog::closeEvent(event);
}

// The first entry is preselected, so pressing the button at once returns 1. Should exec() end
// without a press, the 0 is mapped to 2.
int16_t Dce_Dialog_Chooser::choose(const std::string& first, const std::string& second) {
    frmdcedte dialog(owner_);
    dialog.ComboBox1()->addItem(QString::fromStdString(first));
    dialog.ComboBox1()->addItem(QString::fromStdString(second));
    dialog.ComboBox1()->setCurrentIndex(0);
    dialog.exec();
    return dialog.choice() == 1 ? 1 : 2;
}

}  // namespace designer
