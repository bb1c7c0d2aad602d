#pragma once
// One QApplication for the whole ui_tests binary, whichever test makes it
// first (tests may run in any order).

#include <QApplication>
#include <QByteArray>

namespace ui_test {

inline QApplication& widgets_app() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace ui_test
