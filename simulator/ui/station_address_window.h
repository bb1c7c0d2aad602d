#pragma once
// frmpcaddress, "Configure your PC Address": the thin window over
// execute_cmd::Station_Address_Dialog. The full-stop keys move to the next
// box; OK closes only when the model accepts.

#include <QDialog>

#include <array>

#include "simulator/commands/station_address_dialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class Strovan_State;

namespace ui {

class Station_Address_Window : public QDialog {
    Q_OBJECT
public:
    explicit Station_Address_Window(Strovan_State& state, QWidget* parent = nullptr);

    // The controls, for tests: address 0..3, mask 4..7, gateway 8..11.
    QLineEdit* octet(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
    QRadioButton* optiondhcp() const { return optiondhcp_; }
    QRadioButton* option_ip() const { return option_ip_; }
    QPushButton* cmd_ok() const { return cmd_ok_; }
    QPushButton* cmd_Cancel() const { return cmd_Cancel_; }

    // The "winipcfg" opener: the dialog, modal, over the active window.
    static void Show_Modal(Strovan_State& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_boxes();
    void set_values(bool enabled);

    execute_cmd::Station_Address_Dialog model_;
    std::array<QLineEdit*, execute_cmd::Station_Address_Dialog::kBoxes> boxes_{};
    QRadioButton* optiondhcp_ = nullptr;
    QRadioButton* option_ip_ = nullptr;
    QPushButton* cmd_ok_ = nullptr;
    QPushButton* cmd_Cancel_ = nullptr;
};

}  // namespace ui
