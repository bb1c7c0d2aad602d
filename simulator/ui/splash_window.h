#pragma once
// frmSplash: the white start-up window shown for two seconds while the
// simulator starts. Its load logic lives in the shell (frmSplash::Form_Load).

#include <QWidget>

#include "platform/codepage.h"
#include "simulator/shell/startup.h"

class QLabel;

namespace ui {

class Splash_Window : public QWidget, public shell::Splash_View {
    Q_OBJECT
public:
    Splash_Window(const std::string& version_text, codepage::Codepage codepage);

    void set_caption(const std::string& caption) override;
    void show_now() override;
    void unload() override;

private:
    codepage::Codepage codepage_;
    QLabel* caption_label_ = nullptr;
};

}  // namespace ui
