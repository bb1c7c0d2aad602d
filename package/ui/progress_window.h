#pragma once
// frmProgress follows a lab package's decoding: "Extracting Lab Package..." over a
// bar of 0 to 100 per cent.

#include <QDialog>

class QProgressBar;

namespace package_ui {

class frmProgress : public QDialog {
public:
    frmProgress();
    void set_percent(int percent);

private:
    QProgressBar* ProgressBar1_;
};

}  // namespace package_ui
