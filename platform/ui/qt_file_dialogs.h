#pragma once
// The file dialogs as Qt shows them.

#include "platform/file_dialog.h"

namespace platform::qt {

class Qt_File_Dialogs : public FileDialogService {
public:
    std::string choose(const FileDialogRequest& request) override;
};

}  // namespace platform::qt
