#pragma once
// Strovan's message boxes are the suite's Qt ones.

#include "platform/ui/qt_message_boxes.h"

namespace ui {

class Qt_Message_Boxes : public platform::qt::Qt_Message_Boxes {};
using platform::qt::window_text;

}  // namespace ui
