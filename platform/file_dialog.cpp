/*
 * Holds the pointer to the dialog service in use, which is never null: it starts at an object that
 * cancels every dialog, and set_file_dialogs(nullptr) points it there again.
 */
#include "platform/file_dialog.h"

namespace platform {

namespace {

class Cancelling_Dialogs : public FileDialogService {
public:
    std::string choose(const FileDialogRequest&) override { return {}; }
};

Cancelling_Dialogs cancelling;
FileDialogService* installed = &cancelling;

}  // namespace

std::string ScriptedFileDialogs::choose(const FileDialogRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

FileDialogService& file_dialogs() { return *installed; }

void set_file_dialogs(FileDialogService* service) { installed = service ? service : &cancelling; }

}  // namespace platform
