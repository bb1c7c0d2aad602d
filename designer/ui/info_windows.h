#pragma once
// The Qt faces of the device information dialog, the connectors legend, the
// options window and the file association dialog, and Info_Windows, the part
// that opens them (and the shared About box) for the main window and the canvas.

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "designer/canvas/canvas_controller.h"
#include "designer/info/device_stats.h"
#include "designer/info/file_association.h"
#include "designer/info/legend.h"
#include "designer/info/options.h"
#include "designer/window/routines.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace platform {
class ProcessStarter;
}

namespace designer {

class frmMain;
class Links;

class frmDeviceStats_View : public QDialog {
    Q_OBJECT
public:
    frmDeviceStats_View(frmDeviceStats& model, QWidget* owner);

    QLabel* lblDeviceName() const { return name_; }
    QListWidget* ListBox1() const { return free_; }
    QListWidget* lstFrom() const { return from_; }
    QListWidget* lstTo() const { return to_; }
    QPushButton* Command1() const { return connect_; }
    QPushButton* cmdClose() const { return close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDeviceStats& model_;
    QLabel* name_;
    QListWidget* free_;
    QListWidget* from_;
    QListWidget* to_;
    QPushButton* connect_;
    QPushButton* close_;
};

class frmlegend_View : public QDialog {
    Q_OBJECT
public:
    frmlegend_View(frmlegend& model, QWidget* icon_owner);
    QPushButton* CommandButton1() const { return ok_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    frmlegend& model_;
    QPushButton* ok_;
};

class frmOptions_View : public QDialog {
    Q_OBJECT
public:
    frmOptions_View(frmOptions& model, QWidget* owner);
    QTreeWidget* tvOptions() const { return tree_; }
    QPushButton* cmdSaveAndExit() const { return save_; }
    QPushButton* cmdCancel() const { return cancel_; }

private:
    QTreeWidget* tree_;
    QPushButton* save_;
    QPushButton* cancel_;
};

class frmAppAssociate_View : public QDialog {
    Q_OBJECT
public:
    frmAppAssociate_View(frmAppAssociate& model, std::function<void()> ok, QWidget* owner);
    QPushButton* OKButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // No close box: only the buttons end it.
    void reject() override {}

private:
    QPushButton* ok_;
    QPushButton* cancel_;
};

struct Info_Window_Services {
    platform::MessageBoxService& Boxes;
    platform::ProcessStarter& Processes;
    std::filesystem::path Program_File;   // the designer itself, for the file association
    std::filesystem::path Data_Home;      // where the association is written
    Canvas_Routines* Link_Dialogs = nullptr;
    Dialog_Routines* Wizard = nullptr;
};

// Installed as the canvas routines' Device_Stats, the dialog routines' Help and
// the main window's Settings.
class Info_Windows : public Canvas_Routines, public Dialog_Routines, public Settings_Routines {
public:
    Info_Windows(frmMain& main, Links& links, QWidget* main_view, Info_Window_Services services);
    ~Info_Windows() override;

    void Display_Device_Stats(int16_t index, const std::string& kind) override;
    void Show_Device_Wizard() override {}
    void Show_Legend() override;
    void Show_About() override;
    void Show_Options() override;
    void Show_File_Association() override;

    frmlegend_View* legend() const { return legend_; }

protected:
    // Shows a modal window and returns when it has closed; tests look at it instead.
    virtual void run_modal(QDialog& dialog) { dialog.exec(); }

private:
    frmMain& main_;
    Links& links_;
    QWidget* main_view_;
    Info_Window_Services services_;
    std::unique_ptr<frmlegend> legend_model_;
    QPointer<frmlegend_View> legend_;
};

}  // namespace designer
