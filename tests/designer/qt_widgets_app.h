#pragma once
// The one QApplication of the designer's window tests, with the font substitutions.

#include <QApplication>

#include "platform/ui/fonts.h"

inline QApplication& widgets_app() {
    // QApplication keeps its argc and argv for its lifetime.
    static int argc = 1;
    static char name[] = "designer_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    static bool fonts = (platform::qt::install_font_substitutions(), true);
    (void)fonts;
    return *static_cast<QApplication*>(QCoreApplication::instance());
}
