/*
 * Turns a request into one modal Qt file dialog, for saving or opening, and returns the chosen
 * path as UTF-8.
 */
#include "platform/ui/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace platform::qt {

std::string Qt_File_Dialogs::choose(const FileDialogRequest& request) {
    const QString title = QString::fromStdString(request.title);
    const QString folder = QString::fromStdString(request.start_folder.string());
    // Qt reads the patterns from the parentheses: a name "Text" with pattern "*.txt" becomes "Text
    // (*.txt)", and ";;" separates further filters.
    QString filter =
        QString::fromStdString(request.filter_name) + QStringLiteral(" (") + QString::fromStdString(request.pattern) + ")";
    if (request.all_files) filter += QStringLiteral(";;All Files (*.*)");
    // Null when none of the program's windows is active; the dialog then has no parent.
    QWidget* parent = QApplication::activeWindow();
    // The caller asks its own question before an existing file is replaced.
    const QString chosen = request.save
                               ? QFileDialog::getSaveFileName(parent, title, folder, filter, nullptr,
                                                              QFileDialog::DontConfirmOverwrite)
                               : QFileDialog::getOpenFileName(parent, title, folder, filter);
    // Empty when the user cancels.
    return chosen.toStdString();
}

}  // namespace platform::qt
