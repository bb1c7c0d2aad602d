#pragma once
// The file dialogs of the lab editor and its wizard: a Qt form in ui/, a scripted
// one for tests and the screenshot run. Filters are in Qt's form
// ("Lab Package (*.lab);;All Files (*.*)").
#include <deque>
#include <string>
#include <vector>

namespace kitwright {

class File_Dialogs {
public:
    virtual ~File_Dialogs() = default;
    // The chosen path; empty when cancelled. Save asks before overwriting.
    virtual std::string open_file(const std::string& title, const std::string& filter, const std::string& folder) = 0;
    virtual std::string save_file(const std::string& title, const std::string& filter, const std::string& folder) = 0;
};

// Answers from a queue (empty, a cancel, when it runs dry) and records each call.
class Scripted_File_Dialogs : public File_Dialogs {
public:
    struct Call {
        std::string title, filter, folder;
        bool save = false;
    };
    std::string open_file(const std::string& title, const std::string& filter, const std::string& folder) override;
    std::string save_file(const std::string& title, const std::string& filter, const std::string& folder) override;
    void queue(const std::string& path) { answers_.push_back(path); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::string next();
    std::deque<std::string> answers_;
    std::vector<Call> calls_;
};

}  // namespace kitwright
