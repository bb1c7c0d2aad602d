#pragma once
// Scripted message boxes and file dialogs that draw the Qt dialog a user
// would see before they answer: the next one is saved as a picture when a
// name waits; answers come from the scripted queues.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QTest>

#include <filesystem>
#include <string>

#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "tests/designer/qt_widgets_app.h"

inline QString picture_text(const std::string& ansi) { return QString::fromStdString(codepage::to_utf8(ansi)); }

// Saves the shown dialog as the picture; its caption, or empty when nothing was written.
inline std::string save_dialog_picture(QWidget& dialog, const std::filesystem::path& picture) {
    dialog.show();
    QTest::qWait(300);  // a file dialog fills its list in the background
    const bool saved = dialog.grab().save(QString::fromStdString(picture.string()));
    dialog.hide();
    return saved ? dialog.windowTitle().toStdString() : std::string();
}

class Picturing_Boxes : public platform::ScriptedMessageBoxes {
public:
    platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        if (!next_picture.empty()) {
            QMessageBox::StandardButtons shown = QMessageBox::Ok;
            if (buttons == platform::MessageButtons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
            if (buttons == platform::MessageButtons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
            if (buttons == platform::MessageButtons::YesNoCancel)
                shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            QMessageBox box(icon == platform::MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                            picture_text(title), picture_text(text), shown);
            caption = save_dialog_picture(box, next_picture);
            saved = !caption.empty();
            next_picture.clear();
        }
        return ScriptedMessageBoxes::show(text, title, icon, buttons);
    }
    std::filesystem::path next_picture;
    std::string caption;
    bool saved = false;
};

class Picturing_File_Dialogs : public platform::ScriptedFileDialogs {
public:
    std::string choose(const platform::FileDialogRequest& request) override {
        if (!next_picture.empty()) {
            QFileDialog dialog(nullptr, picture_text(request.title),
                               QString::fromStdString(request.start_folder.string()),
                               picture_text(request.filter_name + " (" + request.pattern + ")"));
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            caption = save_dialog_picture(dialog, next_picture);
            next_picture.clear();
        }
        return ScriptedFileDialogs::choose(request);
    }
    std::filesystem::path next_picture;
    std::string caption;
};
