#pragma once
// The Qt faces of the link dialogs: frmAddConnector, frm_ISDN_Parameters,
// frmconnectionwiz and frmserialchoose. Each mirrors its model after every
// event it forwards and closes when the model has unloaded.

#include <QDialog>
#include <functional>

#include "designer/links/link_dialogs.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace designer {

// A modal dialog over its model: sync() mirrors it, act() runs a handler and
// closes the window once the model has unloaded.
class Link_Dialog_Window : public QDialog {
    Q_OBJECT
public:
    explicit Link_Dialog_Window(QWidget* owner);

protected:
    void act(const std::function<void()>& handler);
    virtual void sync() = 0;
    virtual bool unloaded() const = 0;
};

class frmAddConnector_View : public Link_Dialog_Window {
    Q_OBJECT
public:
    frmAddConnector_View(frmAddConnector& model, QWidget* owner = nullptr);

    QListWidget* lstAvailableDevices() const { return devices_; }
    QListWidget* lstInterfaces() const { return interfaces_; }
    QLabel* lblHost() const { return host_; }
    QLabel* lblInstructions() const { return instructions_; }
    QLabel* lblInterface() const { return heading_; }
    QPushButton* cmdBack() const { return back_; }
    QPushButton* cmdCancel() const { return cancel_; }
    QPushButton* cmdNext() const { return next_; }

protected:
    void sync() override;
    bool unloaded() const override { return model_.Unloaded; }
    void reject() override;

private:
    frmAddConnector& model_;
    QLabel *instructions_, *label2_, *heading_, *label3_, *host_;
    QListWidget *devices_, *interfaces_;
    QPushButton *back_, *cancel_, *next_;
};

class frm_ISDN_Parameters_View : public Link_Dialog_Window {
    Q_OBJECT
public:
    frm_ISDN_Parameters_View(frm_ISDN_Parameters& model, QWidget* owner = nullptr);

    QComboBox* comboSwitchTypes() const { return combo_; }
    // 0..5: Dev1Dial1, Dev1Spid1, Dev1Spid2, Dev2Dial1, Dev2Spid1, Dev2Spid2.
    QLineEdit* box(int i) const { return boxes_[i]; }
    QPushButton* cmd_Use_Defaults() const { return ok_; }
    QPushButton* cmdApply() const { return apply_; }
    QPushButton* cmdClose() const { return close_; }

protected:
    void sync() override;
    bool unloaded() const override { return model_.Unloaded; }
    // No control box: Escape does nothing.
    void reject() override {}
    // Focus in a box selects its whole text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_texts();
    frm_ISDN_Parameters& model_;
    QLabel *title_, *label7_;
    QGroupBox *frame1_, *frame2_;
    QLabel* labels_[6];
    QComboBox* combo_;
    QLineEdit* boxes_[6];
    QPushButton *ok_, *apply_, *close_;
};

class frmconnectionwiz_View : public Link_Dialog_Window {
    Q_OBJECT
public:
    frmconnectionwiz_View(frmconnectionwiz& model, QWidget* owner = nullptr);

    QRadioButton* OptionButton(int i) const { return options_[i - 1]; }
    QPushButton* CommandButton1() const { return go_; }
    QPushButton* CommandButton2() const { return cancel_; }

protected:
    void sync() override;
    bool unloaded() const override { return model_.Unloaded; }
    void reject() override;

private:
    frmconnectionwiz& model_;
    QLabel *label1_, *label2_;
    QRadioButton* options_[4];
    QButtonGroup* group_;
    QPushButton *go_, *cancel_;
};

class frmserialchoose_View : public Link_Dialog_Window {
    Q_OBJECT
public:
    frmserialchoose_View(frmserialchoose& model, QWidget* owner = nullptr);

    QRadioButton* OptionButton1() const { return option1_; }
    QRadioButton* OptionButton2() const { return option2_; }
    QPushButton* CommandButton1() const { return cancel_; }
    QPushButton* CommandButton2() const { return go_; }

protected:
    void sync() override;
    bool unloaded() const override { return model_.Unloaded; }
    void reject() override;

private:
    frmserialchoose& model_;
    QLabel *label1_, *label2_, *label3_;
    QRadioButton *option1_, *option2_;
    QButtonGroup* group_;
    QPushButton *go_, *cancel_;
};

// Shows each dialog modally over the window that is active (the main window
// when none is).
class Qt_Link_Dialog_Views : public Link_Dialog_Views {
public:
    explicit Qt_Link_Dialog_Views(QWidget* main_window) : main_(main_window) {}
    void show(frmAddConnector& dialog) override;
    void show(frm_ISDN_Parameters& dialog) override;
    void show(frmconnectionwiz& dialog) override;
    void show(frmserialchoose& dialog) override;

private:
    QWidget* owner() const;
    QWidget* main_;
};

}  // namespace designer
