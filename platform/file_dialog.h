#pragma once
// Open and Save As dialogs go through this interface: the GUI installs its Qt
// form at start, tests install ScriptedFileDialogs. Until something is
// installed every dialog is cancelled (nobody can answer it).

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct FileDialogRequest {
    bool save = false;           // Save As; else Open
    std::string title;           // "Open", "Save As"
    std::string filter_name;     // "Router Files"
    std::string pattern;         // "*.rtr"
    std::filesystem::path start_folder;
    bool all_files = false;      // "All Files (*.*)" offered second
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Modal: the chosen path, or empty when the user cancelled. A Save As
    // never asks about an existing file itself: its caller does.
    virtual std::string choose(const FileDialogRequest& request) = 0;
};

// Records every dialog; answers from a queue, then with a cancel.
class ScriptedFileDialogs : public FileDialogService {
public:
    std::string choose(const FileDialogRequest& request) override;
    void queue_answer(std::string path) { answers_.push_back(std::move(path)); }
    const std::vector<FileDialogRequest>& shown() const { return shown_; }

private:
    std::vector<FileDialogRequest> shown_;
    std::deque<std::string> answers_;
};

FileDialogService& file_dialogs();
// The caller keeps ownership; nullptr returns to cancelling every dialog.
void set_file_dialogs(FileDialogService* service);

}  // namespace platform
