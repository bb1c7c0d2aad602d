#pragma once
// Does every text of a window fit its control, and every control its window?
// For the window tests and picture programs of every program: each label, button,
// check box, option, group title, tab and column header is measured in the font it
// is drawn with; a word-wrapped label by its wrapped height; the texts of a grid's
// cells in view. A picture a layout names must be drawn (more than one colour). Each failure is one line:
// "<window> / <control> / <language>: <what>".
// A combo box shows its current text whole when closed, and every entry whole in
// its drop-down list.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFrame>
#include <QLayout>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QtMath>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace window_fit {

namespace detail {

inline QString plain(QString text) {
    // "&&" is an ampersand, a single "&" marks the access key and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What a closed combo box shows: its current entry or typed text, else its placeholder.
inline QString combo_text(const QComboBox* box) {
    return box->currentIndex() >= 0 || box->isEditable() ? box->currentText() : box->placeholderText();
}

inline QString name_of(const QWidget* w) {
    const QString text = [&] {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
        if (auto* c = qobject_cast<const QComboBox*>(w)) return combo_text(c);
        return QString();
    }();
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!text.isEmpty()) {
        QString shown = plain(text).simplified();
        if (shown.size() > 40) shown = shown.left(40) + QStringLiteral("...");
        name += QStringLiteral(" \"") + shown + QStringLiteral("\"");
    }
    return name;
}

// Inside a scrolled area (a list, a table, a page) a control may lie beyond what is
// shown: the user scrolls to it.
inline bool scrolled(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// Korean and Japanese lines break between any two characters: only runs of other
// scripts are words that must not be broken. A path has no blank to wrap at.
inline bool breaks_anywhere(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

inline int longest_word(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (token.contains(QLatin1Char('/')) || token.contains(QLatin1Char('\\'))) continue;
        QString word;
        for (const QChar c : token + QChar(0x3000)) {
            if (!breaks_anywhere(c)) {
                word += c;
                continue;
            }
            widest = std::max(widest, fm.horizontalAdvance(word));
            word.clear();
        }
    }
    return widest;
}

inline bool rich(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The room the label's text needs at the label's width.
inline QSize label_needs(const QLabel* l) {
    const QRect room = l->contentsRect();
    const int margin = 2 * l->margin();
    if (rich(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(room.width() - margin);
        return QSize(static_cast<int>(doc.idealWidth()) + margin, static_cast<int>(doc.size().height()) + margin);
    }
    const QFontMetrics fm(l->font());
    const QString text = l->text();
    const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
    const QRect bound = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() - margin : 100000, 100000),
                                        flags, plain(text));
    return QSize(bound.width() + margin, bound.height() + margin);
}

inline QStyleOptionComboBox combo_option(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return option;
}

// The width a closed combo box needs to show a text whole: the text, its icon, and the
// style's frame, margins and arrow around them.
inline int combo_needs(const QComboBox* box, const QString& text, bool icon) {
    const QStyleOptionComboBox option = combo_option(box);
    const int content = box->fontMetrics().horizontalAdvance(text) + (icon ? box->iconSize().width() + 4 : 0);
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(content, box->fontMetrics().height()), box)
        .width();
}

// The width the entries get in the open drop-down list, as the box opens it: at the
// box's width, wider when the style sizes the list to its entries or the list asks for
// a minimum width; less its frames and a scroll bar when not every entry is shown.
inline int combo_list_room(const QComboBox* box) {
    const QStyleOptionComboBox option = combo_option(box);
    QStyle* style = box->style();
    int width = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, box).width();
    const bool sized_to_entries = style->styleHint(QStyle::SH_ComboBox_Popup, &option, box);
    if (sized_to_entries)
        for (int i = 0; i < box->count(); ++i)
            width = std::max(width, combo_needs(box, box->itemText(i), !box->itemIcon(i).isNull()));
    const QAbstractItemView* view = box->view();
    int frames = 2 * view->frameWidth();
    if (auto* container = qobject_cast<const QFrame*>(view->parentWidget())) {
        frames += 2 * container->frameWidth();
        if (const QLayout* layout = container->layout()) {
            const QMargins margins = layout->contentsMargins();
            frames += margins.left() + margins.right();
            width = std::max(width, layout->totalMinimumSize().width() + 2 * container->frameWidth());
        }
    }
    width = std::max(width, view->minimumWidth() + frames);
    const int scroll_bar = !sized_to_entries && box->count() > box->maxVisibleItems()
                               ? style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, box)
                               : 0;
    return width - frames - scroll_bar;
}

}  // namespace detail

// Every failure of the window's controls; "pictures" are object names of controls
// that must show a picture.
inline QStringList failures(QWidget* window, const QString& window_name, const QString& language,
                            const QStringList& pictures = {}) {
    using namespace detail;
    QStringList out;
    auto fail = [&](const QWidget* w, const QString& what) {
        out << QStringLiteral("%1 / %2 / %3: %4").arg(window_name, name_of(w), language, what);
    };
    const QRect window_rect = window->rect();
    // A pixel of slack for rounding of twips to pixels.
    constexpr int slack = 1;

    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w) ||
                             qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w);
        if (!control || scrolled(w, window)) continue;
        // Parts of composite controls (the arrows of a tab bar, a spin box's line) belong to them.
        if (w->parentWidget() && (qobject_cast<QTabBar*>(w->parentWidget()) ||
                                  qobject_cast<QComboBox*>(w->parentWidget())))
            continue;

        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window_rect.adjusted(-slack, -slack, slack, slack).contains(place))
            fail(w, QStringLiteral("lies outside its window (%1,%2 %3x%4 in %5x%6)")
                        .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                        .arg(window_rect.width()).arg(window_rect.height()));

        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            if (!l->pixmap().isNull()) continue;
            const QSize needs = label_needs(l);
            const QRect room = l->contentsRect();
            if (l->wordWrap() && !rich(l)) {
                const int word = longest_word(QFontMetrics(l->font()), plain(l->text()));
                if (word > room.width() - 2 * l->margin() + slack)
                    fail(w, QStringLiteral("a word is %1 px wide, the label %2 px: it breaks mid-word")
                                .arg(word).arg(room.width()));
            }
            if (needs.width() > room.width() + slack && !l->wordWrap())
                fail(w, QStringLiteral("text needs %1 px wide, has %2").arg(needs.width()).arg(room.width()));
            if (needs.height() > room.height() + slack)
                fail(w, QStringLiteral("text needs %1 px high, has %2").arg(needs.height()).arg(room.height()));
            // Where the text is drawn, no control drawn over the label may cover it.
            const Qt::Alignment align = l->alignment();
            const int text_width = std::min(needs.width(), l->width());
            const int text_height = std::min(needs.height(), l->height());
            const int dx = align & Qt::AlignRight     ? l->width() - text_width
                           : align & Qt::AlignHCenter ? (l->width() - text_width) / 2
                                                      : 0;
            const int dy = align & Qt::AlignBottom    ? l->height() - text_height
                           : align & Qt::AlignVCenter ? (l->height() - text_height) / 2
                                                      : 0;
            const QRect text(l->x() + dx, l->y() + dy, text_width, text_height);
            if (QWidget* parent = l->parentWidget()) {
                const QObjectList& siblings = parent->children();
                for (qsizetype i = siblings.indexOf(l) + 1; i < siblings.size(); ++i) {
                    auto* over = qobject_cast<QWidget*>(siblings[i]);
                    if (!over || over->isWindow() || !over->isVisibleTo(window)) continue;
                    if (auto* empty = qobject_cast<QLabel*>(over); empty && empty->text().isEmpty() &&
                                                                   empty->pixmap().isNull())
                        continue;
                    if (over->geometry().adjusted(slack, slack, -slack, -slack).intersects(text))
                        fail(w, QStringLiteral("its text lies under %1").arg(name_of(over)));
                }
            }
            continue;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const QFontMetrics fm(b->font());
            const QStringList lines = plain(b->text()).split(QLatin1Char('\n'));
            int text_width = 0;
            for (const QString& line : lines) text_width = std::max(text_width, fm.horizontalAdvance(line));
            const int text_height = fm.height() * static_cast<int>(lines.size());
            int frame = 8;  // a push button's bevel and padding, both sides
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                QStyleOptionButton option;
                option.initFrom(b);
                const QStyle::PixelMetric indicator =
                    qobject_cast<QCheckBox*>(b) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
                const QStyle::PixelMetric spacing = qobject_cast<QCheckBox*>(b) ? QStyle::PM_CheckBoxLabelSpacing
                                                                                : QStyle::PM_RadioButtonLabelSpacing;
                frame = b->style()->pixelMetric(indicator, &option, b) + b->style()->pixelMetric(spacing, &option, b);
            } else if (!b->icon().isNull()) {
                frame += b->iconSize().width() + 4;
            }
            auto* tool = qobject_cast<QToolButton*>(b);
            const bool beside = !tool || tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon;
            if (beside && text_width + frame > b->width() + slack)
                fail(w, QStringLiteral("text needs %1 px wide, has %2").arg(text_width + frame).arg(b->width()));
            if (!beside && text_width + 4 > b->width() + slack)
                fail(w, QStringLiteral("text needs %1 px wide, has %2").arg(text_width + 4).arg(b->width()));
            const int height_needed = beside ? text_height : text_height + b->iconSize().height();
            if (height_needed > b->height() + slack)
                fail(w, QStringLiteral("text needs %1 px high, has %2").arg(height_needed).arg(b->height()));
            continue;
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const int needs = QFontMetrics(g->font()).horizontalAdvance(plain(g->title())) + 16;
            if (needs > g->width() + slack)
                fail(w, QStringLiteral("title needs %1 px wide, has %2").arg(needs).arg(g->width()));
            continue;
        }
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            const QFontMetrics fm(t->font());
            const bool upright = t->shape() == QTabBar::RoundedWest || t->shape() == QTabBar::RoundedEast ||
                                 t->shape() == QTabBar::TriangularWest || t->shape() == QTabBar::TriangularEast;
            for (int i = 0; i < t->count(); ++i) {
                // A tab of a bar down the side runs its caption along its height.
                const QRect drawn = t->tabRect(i);
                const QRect tab = upright ? QRect(drawn.y(), drawn.x(), drawn.height(), drawn.width()) : drawn;
                const int bar_length = upright ? t->height() : t->width();
                const int bar_depth = upright ? t->width() : t->height();
                const int needs = fm.horizontalAdvance(plain(t->tabText(i))) + 8;
                const QString which = QStringLiteral("tab \"%1\": ").arg(plain(t->tabText(i)));
                if (needs > tab.width() + slack)
                    fail(w, which + QStringLiteral("text needs %1 px wide, has %2").arg(needs).arg(tab.width()));
                if (fm.height() + 4 > std::min(tab.height(), bar_depth) + slack)
                    fail(w, which + QStringLiteral("text needs %1 px high, has %2")
                                        .arg(fm.height() + 4).arg(std::min(tab.height(), bar_depth)));
                if (tab.right() > bar_length + slack)
                    fail(w, which + QStringLiteral("lies beyond the tab bar"));
            }
            continue;
        }
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            const QString shown = combo_text(box);
            const bool icon = box->currentIndex() >= 0 && !box->itemIcon(box->currentIndex()).isNull();
            const int needs = shown.isEmpty() ? 0 : combo_needs(box, shown, icon);
            if (needs > box->width() + slack)
                fail(w, QStringLiteral("text needs %1 px wide, has %2").arg(needs).arg(box->width()));
            const int room = combo_list_room(box);
            for (int i = 0; i < box->count(); ++i) {
                const QModelIndex entry = box->model()->index(i, box->modelColumn(), box->rootModelIndex());
                const int entry_needs = box->view()->sizeHintForIndex(entry).width();
                if (entry_needs > room + slack)
                    fail(w, QStringLiteral("list entry \"%1\": needs %2 px wide, the list gives %3")
                                .arg(box->itemText(i)).arg(entry_needs).arg(room));
            }
            continue;
        }
        if (auto* view = qobject_cast<QAbstractScrollArea*>(w)) {
            // The cells of a grid that are in view: their texts are drawn inside the
            // cell's margins at fractions of a pixel, and what is wider is cut
            // ("Route..."), so names that differ only at their end look alike.
            if (auto* grid = qobject_cast<QTableWidget*>(view)) {
                // The item view's text margins, and the grid line that each cell gives up.
                const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
                                   (grid->showGrid() ? 1 : 0);
                for (int r = 0; r < grid->rowCount(); ++r) {
                    for (int c = 0; c < grid->columnCount(); ++c) {
                        const QTableWidgetItem* item = grid->item(r, c);
                        if (!item || item->text().isEmpty() || grid->isColumnHidden(c) || grid->isRowHidden(r)) continue;
                        if (!grid->viewport()->rect().intersects(grid->visualItemRect(item))) continue;
                        const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
                        const int needs = qCeil(QFontMetricsF(font).horizontalAdvance(item->text())) + margin;
                        if (needs > grid->columnWidth(c))
                            fail(w, QStringLiteral("cell (%1, %2) \"%3\": text needs %4 px wide, has %5")
                                        .arg(r).arg(c).arg(item->text()).arg(needs).arg(grid->columnWidth(c)));
                    }
                }
            }
            for (QHeaderView* header : view->findChildren<QHeaderView*>()) {
                if (!header->isVisibleTo(window) || !header->model()) continue;
                const QFontMetrics fm(header->font());
                const bool across = header->orientation() == Qt::Horizontal;
                const int sections = across ? header->model()->columnCount(header->rootIndex())
                                            : header->model()->rowCount(header->rootIndex());
                for (int i = 0; i < sections; ++i) {
                    if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
                    const QString text =
                        header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
                    if (text.isEmpty()) continue;
                    const QString which = QStringLiteral("column \"%1\": ").arg(text);
                    int needs = 0;
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        needs = std::max(needs, fm.horizontalAdvance(line));
                    needs += 8;
                    if (across && needs > header->sectionSize(i) + slack)
                        fail(w, which + QStringLiteral("text needs %1 px wide, has %2")
                                            .arg(needs).arg(header->sectionSize(i)));
                    if (across && header->sectionViewportPosition(i) + header->sectionSize(i) >
                                      header->width() + slack &&
                        header->sectionViewportPosition(i) >= 0)
                        fail(w, which + QStringLiteral("lies beyond the visible width of the list"));
                }
            }
        }
    }

    for (const QString& picture : pictures) {
        auto* w = window->findChild<QWidget*>(picture);
        if (!w || !w->isVisibleTo(window) || w->width() <= 1 || w->height() <= 1) {
            out << QStringLiteral("%1 / %2 / %3: the picture is missing").arg(window_name, picture, language);
            continue;
        }
        const QImage image = w->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 3; y += 2)
            for (int x = 0; x < image.width() && colours.size() < 3; x += 2) colours.insert(image.pixel(x, y));
        if (colours.size() < 3)
            out << QStringLiteral("%1 / %2 / %3: the picture is blank").arg(window_name, picture, language);
    }
    return out;
}

}  // namespace window_fit
