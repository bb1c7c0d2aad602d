#include "platform/ui/caption_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace platform::qt {

namespace {

// Placed by hand in a parent without a layout (a layout sizes its own widgets),
// and not a part of a composite control.
bool placed_by_hand(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (!parent || w.isWindow() || parent->layout()) return false;
    for (const QWidget* p = parent; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return false;
    return true;
}

QString shown_text(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the caption needs on one line; 0 when the control has no caption to fit.
int needed_width(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull() || l->wordWrap()) return 0;
        return l->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))
        return static_cast<const QAbstractButton&>(w).text().isEmpty() ? 0 : w.sizeHint().width();
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
        if (b->text().isEmpty()) return 0;
        int widest = 0;
        for (const QString& line : shown_text(b->text()).split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetrics(b->font()).horizontalAdvance(line));
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return widest + icon + 8;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title().isEmpty() ? 0 : QFontMetrics(g->font()).horizontalAdvance(shown_text(g->title())) + 16;
    if (auto* c = qobject_cast<const QComboBox*>(&w)) {
        // Closed, the box shows one entry (or its placeholder) at a time: as wide as the
        // widest of them needs, with the style's frame and arrow around it.
        int widest = c->currentIndex() < 0 ? c->fontMetrics().horizontalAdvance(c->placeholderText()) : 0;
        for (int i = 0; i < c->count(); ++i)
            widest = std::max(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)) +
                                          (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4));
        if (widest == 0) return 0;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.frame = c->hasFrame();
        return c->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, c->fontMetrics().height()), c)
            .width();
    }
    return 0;
}

// A combo box's drop-down list opens as wide as the box; where an entry needs more,
// it opens as wide as its widest entry, whatever room the box itself found.
void widen_list(QComboBox& box) {
    QAbstractItemView* view = box.view();
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, view->sizeHintForIndex(box.model()->index(i, box.modelColumn(), box.rootModelIndex()))
                                      .width());
    if (box.count() > box.maxVisibleItems()) widest += box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    if (widest > view->minimumWidth()) view->setMinimumWidth(widest);
}

int needed_height(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return 0;
        return l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
    }
    if (auto* t = qobject_cast<const QTabBar*>(&w)) return t->count() ? t->sizeHint().height() : 0;
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().isEmpty()) return 0;
        const int lines = static_cast<int>(b->text().count(QLatin1Char('\n'))) + 1;
        return QFontMetrics(b->font()).height() * lines + (qobject_cast<const QPushButton*>(b) ? 4 : 0);
    }
    return 0;
}

// The free room around the control in its parent: up to the nearest shown sibling
// on each side that shares its rows (for left and right) or its columns (below).
struct Room {
    int left = 0, right = 0, bottom = 0;
};

Room free_room(const QWidget& w) {
    const QWidget& parent = *w.parentWidget();
    const QRect me = w.geometry();
    Room room{0, parent.width(), parent.height()};
    if (qobject_cast<const QGroupBox*>(&parent)) {
        room.left = 2;
        room.right = parent.width() - 2;
        room.bottom = parent.height() - 2;
    }
    for (const QObject* object : parent.children()) {
        auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == &w || other->isWindow() || other->isHidden()) continue;
        const QRect it = other->geometry();
        // A sibling under or over this one (a frame, a picture) is no neighbour.
        if (it.intersects(me)) continue;
        const bool same_rows = it.top() < me.bottom() && it.bottom() > me.top();
        const bool same_columns = it.left() < me.right() && it.right() > me.left();
        if (same_rows && it.left() > me.right()) room.right = std::min(room.right, it.left() - 1);
        if (same_rows && it.right() < me.left()) room.left = std::max(room.left, it.right() + 1);
        if (same_columns && it.top() > me.bottom()) room.bottom = std::min(room.bottom, it.top() - 1);
    }
    return room;
}

Qt::Alignment alignment_of(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->alignment();
    // A button's caption is centred: it grows to both sides.
    if (qobject_cast<const QPushButton*>(&w)) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A label asks its parent for a layout when its text changes; a combo box does not
// when its entries do: it is made to, once the change is complete.
void refit_on_change(QComboBox& box) {
    if (box.property("caption_fit_watched").toBool()) return;
    box.setProperty("caption_fit_watched", true);
    auto ask = [&box] {
        if (QWidget* parent = box.parentWidget()) QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
    };
    QAbstractItemModel* model = box.model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &box, ask);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &box, ask);
    QObject::connect(model, &QAbstractItemModel::modelReset, &box, ask);
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, ask);
}

void fit(QWidget& w) {
    // Growing a control or changing its font sends it events of its own: one fit at a time.
    static bool fitting = false;
    if (fitting) return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(fitting);
    auto* box = qobject_cast<QComboBox*>(&w);
    // A list opens over the window wherever its box lies, in a layout or not.
    if (box) widen_list(*box);
    if (!placed_by_hand(w)) return;
    if (box) refit_on_change(*box);
    // A button drawn smaller for an earlier caption gets its size back first: its
    // new caption may fit whole.
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        const QVariant full = button->property("caption_fit_size");
        if (full.isValid() && button->font().pointSizeF() != full.toDouble()) {
            QFont font = button->font();
            font.setPointSizeF(full.toDouble());
            button->setFont(font);
        }
    }
    const int wide = needed_width(w);
    const int high = needed_height(w);
    if (wide <= w.width() && high <= w.height()) return;
    const Room room = free_room(w);
    QRect place = w.geometry();
    if (wide > place.width()) {
        const Qt::Alignment align = alignment_of(w);
        const int more = wide - place.width();
        // Never narrower than the layout made it, whatever the room.
        auto grow_left = [&](int by) { place.setLeft(std::min(place.left(), std::max(room.left, place.left() - by))); };
        auto grow_right = [&](int by) {
            place.setRight(std::max(place.right(), std::min(room.right, place.right() + by)));
        };
        if (align & Qt::AlignRight) {
            grow_left(more);
        } else if (align & Qt::AlignHCenter) {
            grow_left((more + 1) / 2);
            grow_right((more + 1) / 2);
        } else {
            grow_right(more);
        }
    }
    // A label still too narrow for one line wraps, and grows downwards.
    auto* label = qobject_cast<QLabel*>(&w);
    if (label && !label->wordWrap() && needed_width(w) > place.width() && !label->text().contains(QLatin1Char('\n')))
        label->setWordWrap(true);
    w.setGeometry(place);
    // A button hemmed in by its neighbours draws its caption a little smaller, down
    // to three quarters of its size, rather than cut it.
    if (auto* button = qobject_cast<QPushButton*>(&w); button && needed_width(w) > place.width()) {
        QFont font = button->font();
        // The size the layout gave, kept across fits so they never shrink it further.
        if (!button->property("caption_fit_size").isValid()) button->setProperty("caption_fit_size", font.pointSizeF());
        const double full = button->property("caption_fit_size").toDouble();
        while (needed_width(w) > place.width() && font.pointSizeF() - 0.5 >= full * 0.75) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            button->setFont(font);
        }
    }
    const int tall = needed_height(w);
    if (tall > place.height()) {
        place.setBottom(std::min(std::max(room.bottom, place.bottom()), place.top() + tall - 1));
        w.setGeometry(place);
    }
}

bool text_control(const QWidget& w) {
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabBar*>(&w) || qobject_cast<const QComboBox*>(&w);
}

void fit_children(QWidget& parent) {
    for (QObject* object : parent.children())
        if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && text_control(*w)) fit(*w);
}

class Caption_Fitting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::LayoutRequest && type != QEvent::FontChange) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        if (type == QEvent::Show && w->isWindow()) {
            fit_captions(*w);
        } else if (type == QEvent::LayoutRequest) {
            // A control's text changed: its parent is asked to lay it out again.
            fit_children(*w);
        } else if (text_control(*w)) {
            fit(*w);
        }
        return false;
    }
};

}  // namespace

void fit_captions(QWidget& window) {
    fit_children(window);
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->isWindow()) fit_children(*w);
}

void install_caption_fitting() {
    static Caption_Fitting* fitting = nullptr;
    if (fitting || !qApp) return;
    fitting = new Caption_Fitting(qApp);
    qApp->installEventFilter(fitting);
}

}  // namespace platform::qt
