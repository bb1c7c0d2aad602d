/*
 * Shows the twelve address boxes and the two address choices over a dialog model that holds the
 * values and decides whether OK is accepted. Text is copied from the boxes to the model when a box
 * gains focus and when OK is pressed. An event filter on the boxes does the focus handling and the
 * full-stop key.
 */
#include "simulator/ui/station_address_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

Station_Address_Window::Station_Address_Window(Strovan_State& state, QWidget* parent)
    : QDialog(parent), model_(state) {
    setWindowTitle(QStringLiteral("Configure your PC Address"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QGridLayout(this);
    optiondhcp_ = new QRadioButton(QStringLiteral("Obtain an IP address automatically"), this);
    option_ip_ = new QRadioButton(QStringLiteral("Specify an IP Address:"), this);
    optiondhcp_->setAutoExclusive(true);
    option_ip_->setAutoExclusive(true);
    layout->addWidget(optiondhcp_, 0, 0, 1, 5);
    layout->addWidget(option_ip_, 1, 0, 1, 5);
    const char* labels[] = {"IP ADDRESS", "SUBNET MASK", "DEFAULT GATEWAY"};
    for (int row = 0; row < 3; ++row) {
        layout->addWidget(new QLabel(QString::fromLatin1(labels[row]), this), row + 2, 0);
        for (int k = 0; k < 4; ++k) {
            auto* box = new QLineEdit(this);
            // Boxes are numbered row by row: the third box of the mask row (row 1, k 2) is index 6
            // and sits in grid row 3, column 3.
            const int index = row * 4 + k;
            box->setText(QString::fromStdString(model_.Boxes[static_cast<std::size_t>(index)]));
            box->installEventFilter(this);
            boxes_[static_cast<std::size_t>(index)] = box;
            layout->addWidget(box, row + 2, k + 1);
        }
    }
    cmd_ok_ = new QPushButton(QStringLiteral("OK"), this);
    cmd_Cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    layout->addWidget(cmd_ok_, 5, 3);
    layout->addWidget(cmd_Cancel_, 5, 4);
    connect(optiondhcp_, &QRadioButton::clicked, this, [this] {
        model_.Selected = execute_cmd::Station_Address_Dialog::Option::Dhcp;
        set_values(false);
    });
    connect(option_ip_, &QRadioButton::clicked, this, [this] {
        model_.Selected = execute_cmd::Station_Address_Dialog::Option::Static;
        set_values(true);
    });
    connect(cmd_ok_, &QPushButton::clicked, this, [this] {
        // The model does not see typing as it happens, so the boxes are copied before it judges
        // them. When it refuses, the dialog stays open with the text as entered.
        take_boxes();
        if (model_.Ok()) accept();
    });
    connect(cmd_Cancel_, &QPushButton::clicked, this, [this] {
        model_.Cancel();
        reject();
    });
}

void Station_Address_Window::take_boxes() {
    for (std::size_t k = 0; k < boxes_.size(); ++k) model_.Boxes[k] = boxes_[k]->text().toStdString();
}

void Station_Address_Window::set_values(bool enabled) {
    for (QLineEdit* box : boxes_) box->setEnabled(enabled);
}

bool Station_Address_Window::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        if (watched != boxes_[k]) continue;
        if (event->type() == QEvent::FocusIn) {
            // All boxes make the round trip through the model, not just the focused one, so a
            // change made by Replace_period shows wherever it falls. Selecting comes last because
            // setText drops a selection.
            take_boxes();
            model_.Replace_period();
            for (std::size_t j = 0; j < boxes_.size(); ++j)
                boxes_[j]->setText(QString::fromStdString(model_.Boxes[j]));
            boxes_[k]->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Period) {
                const int next = execute_cmd::Station_Address_Dialog::Next_Focus(static_cast<int>(k));
                // An index below kBoxes is a box to move to: 4 would be the first mask box.
                // Anything higher means the boxes are used up, and focus goes to OK. Moving to a
                // box brings its own FocusIn back through this filter.
                if (next < execute_cmd::Station_Address_Dialog::kBoxes) {
                    boxes_[static_cast<std::size_t>(next)]->setFocus();
                } else {
                    cmd_ok_->setFocus();
                }
                // Swallows the key, so the full stop is never typed into the box.
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Blocks until the dialog is closed. With no active window the dialog simply has no parent.
void Station_Address_Window::Show_Modal(Strovan_State& state) {
    Station_Address_Window window(state, QApplication::activeWindow());
    window.exec();
}

}  // namespace ui
