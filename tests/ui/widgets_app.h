#pragma once
// One QApplication for the whole ui_tests binary, whichever test makes it
// first (tests may run in any order).

#include <QApplication>
#include <QByteArray>

#include "platform/ui/fonts.h"

namespace ui_test {

inline QApplication& widgets_app() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        // The programs' fonts, so the windows are measured as a user sees them.
        platform::qt::install_font_substitutions();
    }
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace ui_test
