#pragma once
// One QApplication, offscreen unless told otherwise, for the tests that show widgets.

#include <QApplication>

#include "platform/ui/fonts.h"

inline QApplication& widgets_app() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        platform::qt::install_font_substitutions();
    }
    return *static_cast<QApplication*>(QCoreApplication::instance());
}
