#pragma once
// Runs without a display: the suite's programs start on Qt's offscreen platform
// then, and nobody is there to answer a dialog.

namespace platform::qt {

// Before the QApplication exists: with no display to talk to (and no platform
// asked for), run on Qt's offscreen platform.
void use_offscreen_platform_without_display();
// After it exists: true when no user can answer a dialog (offscreen runs).
bool runs_without_user();

}  // namespace platform::qt
