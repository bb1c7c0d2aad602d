#pragma once
// One QCoreApplication for the tests that need Qt's event loop.

#include <QCoreApplication>

inline QCoreApplication& ensure_qt_app() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}
