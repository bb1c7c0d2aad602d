#pragma once
// The Qt views of the router dialogs (frmAddWanRouter, frmAddSlotRouter) and of
// the device wizard (FrmDeviceWiz): they mirror their models in designer/adding
// and forward every event there. Qt_Adding_Window shows each modally over the
// main window.

#include <QDialog>

#include "designer/adding/adding_part.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace designer {

// The name frame, the heading band and the buttons both router dialogs share.
class Router_Dialog_View : public QDialog {
    Q_OBJECT
public:
    QRadioButton* optDefault() const { return default_; }
    QRadioButton* optSetName() const { return set_name_; }
    QLineEdit* txtHostName() const { return name_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }

protected:
    Router_Dialog_View(Router_Dialog_Base& model, QWidget* owner, int width_twips);
    // The band across the top with its two labels.
    void add_heading(int width_twips);
    // The name frame's option buttons and name box inside the frame.
    void add_name_controls(QWidget* frame, int default_x, int default_y, int set_x, int set_y, int box_x, int box_y,
                           int box_width);
    void add_buttons(int cancel_x, int ok_x, int y, int width, int height);
    // The model's state into the name controls; the focus where a refusal sent it.
    void mirror_name();
    void apply_focus();
    virtual bool ok_clicked() = 0;

    Router_Dialog_Base& base_;
    QRadioButton* default_ = nullptr;
    QRadioButton* set_name_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

class frmAddWanRouter_View : public Router_Dialog_View {
    Q_OBJECT
public:
    frmAddWanRouter_View(frmAddWanRouter& model, QWidget* owner = nullptr);
    QComboBox* cboWAN1Options() const { return boxes_[0]; }
    QComboBox* cboWAN2Options() const { return boxes_[1]; }
    // Escape and the close box act as Cancel.
    void reject() override;

private:
    bool ok_clicked() override;
    frmAddWanRouter& model_;
    QComboBox* boxes_[2] = {};
};

class frmAddSlotRouter_View : public Router_Dialog_View {
    Q_OBJECT
public:
    frmAddSlotRouter_View(frmAddSlotRouter& model, QWidget* owner = nullptr);
    QComboBox* cboSlotOptions(int i) const { return boxes_[i]; }
    // The dialog has no close box: only its buttons end it.
    void reject() override {}

private:
    bool ok_clicked() override;
    frmAddSlotRouter& model_;
    QComboBox* boxes_[frmAddSlotRouter::box_count] = {};
};

class FrmDeviceWiz_View : public QDialog {
    Q_OBJECT
public:
    FrmDeviceWiz_View(FrmDeviceWiz& model, QWidget* owner = nullptr);

    QRadioButton* optionrouter() const { return pages_[0]; }
    QRadioButton* optionswitch() const { return pages_[1]; }
    QRadioButton* optionpc() const { return pages_[2]; }
    QRadioButton* optByModel() const { return by_model_; }
    QRadioButton* OptionButton2() const { return by_features_; }
    QComboBox* cboSeries() const { return series_; }
    QComboBox* cboModel() const { return model_box_; }
    QLineEdit* TextBox2() const { return name_; }
    QCheckBox* CheckBri() const { return checks_[0]; }
    QCheckBox* CheckSerial() const { return checks_[1]; }
    QCheckBox* CheckGigabitEthernet() const { return checks_[2]; }
    QCheckBox* CheckFastEthernet() const { return checks_[3]; }
    QCheckBox* checkEthernet() const { return checks_[4]; }
    QListWidget* ListBox1() const { return list_; }
    QRadioButton* switch_option(int i) const { return switches_[i]; }
    QPushButton* cmdFinish() const { return finish_[0]; }
    QPushButton* cmdfinishswitch() const { return finish_[1]; }
    QPushButton* cmdfinishpc() const { return finish_[2]; }
    // Closing the window unloads it as Cancel does.
    void reject() override;

private:
    void mirror();
    void finished(QPushButton* button);

    FrmDeviceWiz& model_;
    QFrame* frames_[3] = {};
    QRadioButton* pages_[3] = {};
    QRadioButton* by_model_ = nullptr;
    QRadioButton* by_features_ = nullptr;
    QLabel* series_label_ = nullptr;
    QLabel* model_label_ = nullptr;
    QComboBox* series_ = nullptr;
    QComboBox* model_box_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* slots_ = nullptr;
    QCheckBox* checks_[5] = {};
    QListWidget* list_ = nullptr;
    QRadioButton* switches_[3] = {};
    QPushButton* finish_[3] = {};
};

class Qt_Adding_Window : public Adding_Window {
public:
    explicit Qt_Adding_Window(QWidget* owner) : owner_(owner) {}
    void show_wan_dialog(frmAddWanRouter& dialog) override;
    void show_slot_dialog(frmAddSlotRouter& dialog) override;
    void show_device_wizard(FrmDeviceWiz& wizard) override;

protected:
    QWidget* owner_;
};

}  // namespace designer
