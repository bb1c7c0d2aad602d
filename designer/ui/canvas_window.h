#pragma once
// The Qt side of the canvas's handlers: the "Set Device Name" dialog over its
// model, and the window services the handlers ask for (repaint, popups at the
// pointer, the name dialog, label widths from the canvas font).

#include <QDialog>
#include <string>

#include "designer/canvas/canvas_controller.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace designer {

class frmMain_View;

class frmGet_HostName_View : public QDialog {
    Q_OBJECT
public:
    frmGet_HostName_View(frmGet_HostName& model, QWidget* owner = nullptr);

    QLabel* Label1() const { return label_; }
    QRadioButton* optDefault() const { return default_; }
    QRadioButton* optSetName() const { return set_name_; }
    QLineEdit* txtHostName() const { return name_; }
    QPushButton* cmdApply() const { return apply_; }
    // The dialog has no close button: only Apply closes it.
    void reject() override {}

private:
    void apply();

    frmGet_HostName& model_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QLabel* label_;
    QRadioButton* default_;
    QRadioButton* set_name_;
    QLineEdit* name_;
    QPushButton* apply_;
};

class Qt_Canvas_Window : public Canvas_Window {
public:
    explicit Qt_Canvas_Window(frmMain_View& view) : view_(view) {}
    void refresh() override;
    void show_popup(const std::string& popup) override;
    void show_name_dialog(frmGet_HostName& dialog) override;
    float label_width(const std::string& caption) override;

private:
    frmMain_View& view_;
};

}  // namespace designer
