#pragma once
// The Qt faces of the two frame-relay dialogs over their presenters, and the
// main window's entries that open them: the new-cloud dialog (from the
// connection wizard and the serial link choice) and the DLCI editor of a cloud
// picked on the canvas. Every handler runs inside a guard, so no exception
// leaves a Qt slot.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "designer/links/frame_relay_dialogs.h"
#include "designer/window/routines.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace platform {
class MessageBoxService;
}

namespace designer {

class Canvas_Window;

class frmFrameRelayConnect_View : public QDialog {
    Q_OBJECT
public:
    frmFrameRelayConnect_View(frmFrameRelayConnect& model, QWidget* owner = nullptr);

    QListWidget* lstAvailableDevices() const { return devices_; }
    QListWidget* lstPorts() const { return ports_; }
    QListWidget* lstSelected() const { return selected_; }
    QLineEdit* TxtName() const { return name_; }
    QPushButton* cmdAdd() const { return add_; }
    QPushButton* cmdRemove() const { return remove_; }
    QPushButton* cmdConnect() const { return connect_; }
    QPushButton* cmdCancel() const { return cancel_; }
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void run(const std::function<void()>& handler);

    frmFrameRelayConnect& model_;
    QLabel* label1_;
    QListWidget* devices_;
    QListWidget* ports_;
    QListWidget* selected_;
    QLineEdit* name_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* connect_;
    QPushButton* cancel_;
    bool syncing_ = false;
};

class frm_FrameRelay_Params_View : public QDialog {
    Q_OBJECT
public:
    frm_FrameRelay_Params_View(frm_FrameRelay_Params& model, QWidget* owner = nullptr);

    QTableWidget* FlexGrid() const { return grid_; }
    QLineEdit* txtEdit() const { return edit_; }
    QPushButton* cmdUseDefaults() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }
    void sync();
    // A new cloud has no cancel: Escape and the title bar's close do nothing.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void run(const std::function<void()>& handler);
    void fit_columns();

    frm_FrameRelay_Params& model_;
    QLabel* columns_heading_ = nullptr;
    QTableWidget* grid_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* help_;
    bool syncing_ = false;
};

// The frame-relay entries of the main window's connection routines.
class Qt_Frame_Relay_Routines : public Connection_Routines, public Frame_Relay_Views {
public:
    Qt_Frame_Relay_Routines(Links& links, platform::MessageBoxService& boxes, std::filesystem::path data_folder,
                            QWidget* owner = nullptr, Canvas_Window* canvas = nullptr);

    void Show_Connection_Wizard() override {}
    void Show_FrameRelay_Params() override;
    void Show_Frame_Relay_Connect() override;

    void beep() override;
    bool cloud_name_unique(const std::string& name) override;
    float label_width(const std::string& caption) override;
    void show_dlci_editor(frm_FrameRelay_Params& editor) override;

private:
    QWidget* dialog_owner() const;

    Links& links_;
    platform::MessageBoxService& boxes_;
    std::filesystem::path data_folder_;
    QWidget* owner_;
    Canvas_Window* canvas_;
};

}  // namespace designer
