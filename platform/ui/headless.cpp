/*
 * Picks the Qt platform through the environment before startup, and afterwards asks Qt which
 * platform it really loaded.
 */
#include "platform/ui/headless.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace platform::qt {

void use_offscreen_platform_without_display() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    // Either variable is enough to keep Qt's own choice; an empty one counts as unset.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool runs_without_user() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace platform::qt
