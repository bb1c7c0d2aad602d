#pragma once
// Message boxes as Qt dialogs. Texts arrive in the language's code page and with
// CR LF line breaks, as the programs keep them; both are converted here.

#include <QString>

#include "platform/codepage.h"
#include "platform/message_box.h"

namespace platform::qt {

class Qt_Message_Boxes : public platform::MessageBoxService {
public:
    platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override;
    // The code page of the run's language, once it is settled.
    void set_codepage(codepage::Codepage codepage) { codepage_ = codepage; }
    // A box that names no title of its own shows the program's title, not the
    // executable's file name the window system would put there.
    void set_program_title(const std::string& title) { program_title_ = title; }

private:
    codepage::Codepage codepage_ = codepage::Codepage::Cp1252;
    std::string program_title_;
};

// A window text from the program's bytes: code page to Unicode, CR LF to LF.
QString window_text(const std::string& bytes, codepage::Codepage codepage);

}  // namespace platform::qt
