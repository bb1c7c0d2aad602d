/*
 * Plays the file dialogs from prepared answers. Each call is recorded before the queue is asked,
 * so calls() also lists those that got no answer; open and save share one queue, first in, first
 * out.
 */
#include "labeditor/file_dialogs.h"

namespace kitwright {

std::string Scripted_File_Dialogs::next() {
    if (answers_.empty()) return "";
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::string Scripted_File_Dialogs::open_file(const std::string& title, const std::string& filter,
                                             const std::string& folder) {
    calls_.push_back({title, filter, folder, false});
    return next();
}

std::string Scripted_File_Dialogs::save_file(const std::string& title, const std::string& filter,
                                             const std::string& folder) {
    calls_.push_back({title, filter, folder, true});
    return next();
}

}  // namespace kitwright
