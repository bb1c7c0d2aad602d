/*
 * Shows a blocking message box and translates between the platform's enums and Qt's. One table of
 * button pairs serves both directions: show() builds the box from it, then searches it for the
 * clicked button to find the result. Texts are decoded from the current code page on the way in.
 */
#include "platform/ui/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

using platform::MessageButtons;
using platform::MessageResult;

QMessageBox::Icon qt_icon(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Error: return QMessageBox::Critical;
        case platform::MessageIcon::Question: return QMessageBox::Question;
        case platform::MessageIcon::Warning: return QMessageBox::Warning;
        case platform::MessageIcon::Information: return QMessageBox::Information;
        case platform::MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box in the desktop's order; the first is the default.
std::vector<std::pair<QMessageBox::StandardButton, MessageResult>> qt_buttons(MessageButtons buttons) {
    // The pair order matters, because show() makes the front entry the default button; no list may
    // be empty.
    switch (buttons) {
        case MessageButtons::Ok: return {{QMessageBox::Ok, MessageResult::Ok}};
        case MessageButtons::OkCancel:
            return {{QMessageBox::Ok, MessageResult::Ok}, {QMessageBox::Cancel, MessageResult::Cancel}};
        case MessageButtons::AbortRetryIgnore:
            return {{QMessageBox::Abort, MessageResult::Abort},
                    {QMessageBox::Retry, MessageResult::Retry},
                    {QMessageBox::Ignore, MessageResult::Ignore}};
        case MessageButtons::YesNoCancel:
            return {{QMessageBox::Yes, MessageResult::Yes},
                    {QMessageBox::No, MessageResult::No},
                    {QMessageBox::Cancel, MessageResult::Cancel}};
        case MessageButtons::YesNo: return {{QMessageBox::Yes, MessageResult::Yes}, {QMessageBox::No, MessageResult::No}};
        case MessageButtons::RetryCancel:
            return {{QMessageBox::Retry, MessageResult::Retry}, {QMessageBox::Cancel, MessageResult::Cancel}};
    }
    // Reached only by a value that no case handles; it still gives the box a button.
    return {{QMessageBox::Ok, MessageResult::Ok}};
}

// What closing the box without a button means: its Cancel, else its only answer.
MessageResult escape_result(MessageButtons buttons) {
    // The sets with a Cancel button answer Cancel; the others take what first_button gives.
    switch (buttons) {
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
        case MessageButtons::RetryCancel: return MessageResult::Cancel;
        default: return platform::first_button(buttons);
    }
}

}  // namespace

QString window_text(const std::string& bytes, codepage::Codepage codepage) {
    QString text = QString::fromStdString(codepage::to_utf8(bytes, codepage));
    // Replaced after decoding, on whole characters; a lone CR or LF stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

platform::MessageResult Qt_Message_Boxes::show(const std::string& text, const std::string& title,
                                               platform::MessageIcon icon, platform::MessageButtons buttons) {
    // The fallback title is chosen before decoding, so program_title_ must be in the same code
    // page as the texts.
    QMessageBox box(qt_icon(icon), window_text(title.empty() ? program_title_ : title, codepage_),
                    window_text(text, codepage_));
    const auto choices = qt_buttons(buttons);
    QMessageBox::StandardButtons standard;
    // Joined as flags, the buttons lose their order in the table; Qt's style decides where each
    // one stands.
    for (const auto& [button, result] : choices) standard |= button;
    box.setStandardButtons(standard);
    box.setDefaultButton(choices.front().first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // clickedButton() can be null, so it is tested before the lookup; without a match the loop
    // ends and escape_result decides.
    for (const auto& [button, result] : choices)
        if (clicked && box.standardButton(clicked) == button) return result;
    return escape_result(buttons);
}

}  // namespace platform::qt
