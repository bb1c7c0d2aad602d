#pragma once
// Message boxes go through this interface: the GUI installs its Qt dialog
// implementation at start, tests install ScriptedMessageBoxes. Until something is
// installed a box is written to stderr and answered with its first button.

#include <deque>
#include <string>
#include <vector>

namespace platform {

// Values as the desktop's message box used them, so stored or compared numbers match.
enum class MessageIcon { None = 0, Error = 16, Question = 32, Warning = 48, Information = 64 };
enum class MessageButtons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                            RetryCancel = 5 };
enum class MessageResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The answer of a box whose first button is taken (Enter on a fresh box).
MessageResult first_button(MessageButtons buttons);

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Modal: returns when the user has answered.
    virtual MessageResult show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

struct ShownMessageBox {
    std::string text, title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Records every box; answers from a queue, then with the first button.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    MessageResult show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
    void queue_answer(MessageResult answer) { answers_.push_back(answer); }
    const std::vector<ShownMessageBox>& shown() const { return shown_; }
    void clear() { shown_.clear(), answers_.clear(); }

private:
    std::vector<ShownMessageBox> shown_;
    std::deque<MessageResult> answers_;
};

MessageBoxService& message_boxes();
// The caller keeps ownership; nullptr returns to the stderr fallback.
void set_message_boxes(MessageBoxService* service);

}  // namespace platform
