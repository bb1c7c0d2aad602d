/*
 * Sets the options window's caption from the program title.
 */
#include "designer/info/options.h"

#include "designer/core/design.h"

namespace designer {

void frmOptions::Form_Load() { Caption = std::string(Program_Title) + " Options"; }

}  // namespace designer
