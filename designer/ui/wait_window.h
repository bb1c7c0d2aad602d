#pragma once
// frmWait, the "Please Wait..." window: a thin view of a Wait_Progress. It
// mirrors the model on every change, centres itself on the screen and takes the
// focus back when it loses it.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace designer {

class Wait_Progress;

class frmWait : public QDialog {
    Q_OBJECT
public:
    explicit frmWait(Wait_Progress& model, QWidget* owner = nullptr);
    ~frmWait() override;

    QLabel* lblStatus() const { return status_; }
    QProgressBar* pbStatus() const { return bar_; }
    QLabel* lblPercent() const { return percent_; }

    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void centre_on_screen();

    Wait_Progress& model_;
    QLabel* status_;
    QProgressBar* bar_;
    QLabel* percent_;
};

}  // namespace designer
