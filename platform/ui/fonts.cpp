#include "platform/ui/fonts.h"

#include "platform/ui/caption_fit.h"

#include <QApplication>
#include <QStringList>

namespace platform::qt {

QFont form_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

void install_font_substitutions() {
    // The CJK faces come last in every list: the Korean and Japanese texts fall back
    // to them glyph by glyph whatever face a control names.
    const QStringList cjk{"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"};
    // A Japanese desktop draws the Japanese characters of a Western face in its
    // linked Gothic, whose line is one em high: IPA P Gothic has those metrics, where
    // Noto CJK's taller line would push a name of the user's (a lab, a file) out of
    // the control the layout made for one line.
    // The fixed-pitch face links to the fixed-pitch Gothic.
    const QStringList linked = QStringList{"IPAPGothic"} + cjk;
    const QStringList linked_fixed = QStringList{"IPAGothic"} + cjk;
    // IPA P Gothic has the proportional Gothic's metrics (its line is one em high, as
    // the layouts expect; Noto CJK's is nearly half as high again); Noto CJK covers
    // the Korean column and whatever IPA lacks.
    QFont::insertSubstitutions("MS UI Gothic", QStringList{"IPAPGothic", "IPAexGothic"} + cjk);
    // Metric-compatible faces (fonts-liberation2): Liberation Sans has the advance
    // widths of the sans-serif face the later desktops drew "MS Sans Serif" with, and
    // comes within a few per cent of "Tahoma"; without them DejaVu Sans would be a
    // fifth wider than the layouts allow.
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"} + linked);
    QFont::insertSubstitutions("Tahoma", QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"} + linked);
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "Tinos", "DejaVu Serif"} + linked);
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "Cousine", "DejaVu Sans Mono"} + linked_fixed);
    // Controls that name no face take the forms' default, not the desktop's.
    QApplication::setFont(form_font());
    // What still needs more room (a translation) gets it.
    install_caption_fitting();
}

}  // namespace platform::qt
