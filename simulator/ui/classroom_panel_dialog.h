#pragma once
// frmcorpsplash with its Classroom Control Panel: the instructor's modal
// window over Classroom_Panel. It has no close box; Exit is the only way
// out. Timers and telnet sessions go on while it is open.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Classroom_Panel;

namespace ui {

class Classroom_Panel_Dialog : public QDialog {
    Q_OBJECT
public:
    // The model is filled (Form_Load) when the dialog is made.
    explicit Classroom_Panel_Dialog(Classroom_Panel& panel, QWidget* parent = nullptr);

    // The controls, for tests.
    QLineEdit* txt_port_num() const { return txt_port_num_; }
    QCheckBox* checkone_student() const { return checkone_student_; }
    QCheckBox* check_Save_configs() const { return check_Save_configs_; }
    QLineEdit* txt_timer_configs() const { return txt_timer_configs_; }
    QCheckBox* check_Choose_Topo() const { return check_Choose_Topo_; }
    QCheckBox* check_listen_all() const { return check_listen_all_; }
    QListWidget* ListBox1() const { return ListBox1_; }
    QPushButton* CommandButton1() const { return CommandButton1_; }
    QPushButton* Command5() const { return Command5_; }

    // Escape and the window manager's close do not leave the panel.
    void reject() override {}

private:
    void show_model();
    void show_sessions();
    void take_controls();
    void CommandButton1_Click();
    void Command5_Click();

    Classroom_Panel& panel_;
    QLineEdit* txt_port_num_ = nullptr;
    QCheckBox* checkone_student_ = nullptr;
    QCheckBox* check_Save_configs_ = nullptr;
    QLineEdit* txt_timer_configs_ = nullptr;
    QCheckBox* check_Choose_Topo_ = nullptr;
    QCheckBox* check_listen_all_ = nullptr;
    QListWidget* ListBox1_ = nullptr;
    QPushButton* CommandButton1_ = nullptr;
    QPushButton* Command5_ = nullptr;
};

// frmMain.mnu_classroom_panel_Click: opens the panel modally over parent.
void Show_Classroom_Panel(Classroom_Panel& panel, QWidget* parent);

}  // namespace ui
