/*
 * Routes every box through one process-wide pointer, looked up again at each message_boxes() call;
 * first_button supplies the answer wherever no user or script gives one.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace platform {
namespace {

class StderrMessageBoxes : public MessageBoxService {
public:
    MessageResult show(const std::string& text, const std::string& title, MessageIcon,
                       MessageButtons buttons) override {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
        return first_button(buttons);
    }
};

// Returns a reference to the pointer itself, so set_message_boxes can assign through it.
MessageBoxService*& installed() {
    static MessageBoxService* service = nullptr;
    return service;
}

}  // namespace

MessageResult first_button(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel: return MessageResult::Ok;
        case MessageButtons::AbortRetryIgnore: return MessageResult::Abort;
        case MessageButtons::YesNoCancel:
        case MessageButtons::YesNo: return MessageResult::Yes;
        case MessageButtons::RetryCancel: return MessageResult::Retry;
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 9.
    return MessageResult::Ok;
}

MessageResult ScriptedMessageBoxes::show(const std::string& text, const std::string& title,
                                         MessageIcon icon, MessageButtons buttons) {
    shown_.push_back({text, title, icon, buttons});
    // With only No queued, a first YesNo box returns No and a second Yes. Queued answers are not
    // checked against the buttons.
    if (answers_.empty()) return first_button(buttons);
    MessageResult answer = answers_.front();
    answers_.pop_front();
    return answer;
}

MessageBoxService& message_boxes() {
    static StderrMessageBoxes fallback;
    return installed() ? *installed() : fallback;
}

// A service must be replaced here before it is destroyed.
void set_message_boxes(MessageBoxService* service) { installed() = service; }

}  // namespace platform
