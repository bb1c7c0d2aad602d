#pragma once
// The Qt forms behind the main window's companion items: the printed picture of
// the window, the manual's PDF window, the About box and the Internet check.

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <filesystem>
#include <string>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "simulator/shell/about_box.h"
#include "simulator/shell/companion_menus.h"

class QPdfDocument;
class QPdfView;
class QWidget;

namespace ui {

// The window on a landscape page of the default printer; with no printer, in
// an owner-only PDF file of the data folder (the consoles may show passwords).
class Qt_Snapshot_Printer : public shell::Snapshot_Printer {
public:
    Qt_Snapshot_Printer(QWidget& window, std::filesystem::path data_folder);
    shell::Snapshot_Result Print_Main_Window() override;

private:
    QWidget& window_;
    std::filesystem::path data_folder_;
};

// One PDF window per run, captioned with the file name.
class Pdf_Manual_Viewer : public shell::Manual_Viewer {
public:
    ~Pdf_Manual_Viewer() override;
    Result Open(const std::string& path, int& error_code) override;
    QWidget* window() const { return window_.data(); }

private:
    QPointer<QWidget> window_;
    QPointer<QPdfDocument> document_;
    QPdfView* view_ = nullptr;
};

// The simulator's logo (a router under the suite's blue), drawn at any size: the
// About box, the main window's icon.
QPixmap program_logo(QSize size);

// The maker's side picture of the wizards and the telnet program chooser: the
// logo over a blue band with the program's name running up it.
QPixmap side_picture(QSize size);

// Qt's network information; unknown counts as connected.
bool Is_Internet_Connected();

// frmAbout: modal over its owner.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const shell::About_Box_Content& content, codepage::Codepage codepage, platform::ProcessStarter& processes,
             platform::MessageBoxService& message_boxes, QWidget* owner = nullptr);

private:
    platform::ProcessStarter& processes_;
    platform::MessageBoxService& message_boxes_;
};

}  // namespace ui
