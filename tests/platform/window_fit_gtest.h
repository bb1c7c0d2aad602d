#pragma once
// A GoogleTest failure for each control of the window whose text does not fit
// (window_fit.h), named by window, control and language.

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/window_fit.h"

inline void expect_window_fits(QWidget& window, const std::string& name, const std::string& language,
                               const QStringList& pictures = {}) {
    for (const QString& failure : window_fit::failures(&window, QString::fromStdString(name),
                                                       QString::fromStdString(language), pictures))
        ADD_FAILURE() << failure.toStdString();
}
