#pragma once
// frmdcedte: which router of a new back-to-back serial cable holds its DCE end.
// It has no cancel: Escape and closing the window do nothing; only the button
// leaves it.

#include <QDialog>

#include "designer/links/links.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace designer {

class frmdcedte : public QDialog {
    Q_OBJECT
public:
    explicit frmdcedte(QWidget* owner = nullptr);

    QLabel* Label2() const { return label_; }
    QComboBox* ComboBox1() const { return combo_; }
    QPushButton* CommandButton1() const { return button_; }
    // 1 when the first entry was left chosen, else 2; 0 until the button is pressed.
    int16_t choice() const { return choice_; }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label_;
    QComboBox* combo_;
    QPushButton* button_;
    int16_t choice_ = 0;
};

// Asks through frmdcedte, modally over the owner.
class Dce_Dialog_Chooser : public Dce_Chooser {
public:
    explicit Dce_Dialog_Chooser(QWidget* owner = nullptr) : owner_(owner) {}
    int16_t choose(const std::string& first, const std::string& second) override;

private:
    QWidget* owner_;
};

}  // namespace designer
