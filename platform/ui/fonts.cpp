#include "platform/ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform::qt {

void install_font_substitutions() {
    // Noto CJK covers both the Korean and the Japanese columns of the language table.
    QFont::insertSubstitutions("MS UI Gothic",
                               {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

}  // namespace platform::qt
