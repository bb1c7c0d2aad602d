/*
 * Subtracts fixed margins from the outer size and centres the button across it.
 */
#include "labcatalogue/browser_window.h"

namespace drillbook {

Browser_Layout browser_layout(int outer_width, int outer_height, int button_width) {
    return {(outer_width - button_width) / 2, outer_height - 875, outer_width - 150, outer_height - 1000};
}

}  // namespace drillbook
