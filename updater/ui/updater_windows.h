/*
 * Declares the updater's Qt windows: an about dialog and one wizard widget whose steps are group
 * boxes in the same window. The widget keeps the run context, the product lists, the line speed
 * and the selected size as members, so its handlers can pass them from one step to the next. Each
 * handler takes plain values rather than Qt events, so calling one needs no real click.
 */
#pragma once
// frm_available, the update wizard (Internet options, retrieving, selection,
// download status), and frmAbout.
#include <QDialog>
#include <QWidget>
#include <memory>

#include "updater/update_run.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QGroupBox;
class QTableWidget;
class QRadioButton;
class QProgressBar;
class QPushButton;

namespace updater_ui {

class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent = nullptr);
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

class frm_available : public QWidget {
public:
    // app_folder ends with "/".
    frm_available(const std::string& app_folder, updater::Http_Client& client, platform::TimerService& timers);
    // Has to be defined where View is a complete type, because destroying view_ deletes one.
    ~frm_available() override;

    // The button handlers, callable from tests and screenshots.
    void start_next();
    void available_next();
    void choose_proxy(int index);
    void choose_speed(int option);
    void grid_click(int row, int column);

    QGroupBox* fra_start;
    QComboBox* cmb_proxy;
    QLineEdit *txt_proxyip, *txt_proxyport, *txt_username, *txt_password;
    QGroupBox* fra_connecting;
    QLabel* lbl_connecting;
    QLabel* lbl_selectupdates;
    QTableWidget* MSFlexGrid1;
    QGroupBox* fra_dlspeed;
    QRadioButton *opt_56k, *opt_cable, *opt_t1;
    QLabel *lbl_totdlsizebytes, *lbl_totdltime, *lbl_SecOrMin;
    QGroupBox* fra_download;
    QProgressBar* ProgressBar1;
    QLabel *lbl_filename, *lbl_PercentValue, *lbl_dlRate, *lbl_dlRateValue;
    QPushButton *cmd_startnext, *cmd_availableNext, *cmd_finish;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    class View;
    void fail(const std::string& message);
    void show_estimate();
    void fill_grid();
    std::unique_ptr<View> view_;
    updater::Run_Context context_;
    updater::Product_Lists lists_;
    // Starts at the first entry of kSpeeds, so there is a rate before choose_speed is ever called.
    float rate_kb_ = updater::kSpeeds[0];
    // An int, although tick_all and toggle refuse totals outside the 16-bit range.
    int total_kb_ = 0;
    bool running_ = false;
};

}  // namespace updater_ui
