#include "designer/ui/main_window_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QTreeWidget>
#include <optional>

#include "designer/services/language_table.h"
#include "designer/services/wait_progress.h"
#include "designer/ui/wait_window.h"
#include "designer/canvas/canvas_controller.h"
#include "platform/codepage.h"

namespace designer {

namespace {

constexpr double twips_per_pixel = 15.0;
int px(float twips) { return static_cast<int>(twips / twips_per_pixel + (twips >= 0 ? 0.5 : -0.5)); }
float twips(int pixels) { return static_cast<float>(pixels * twips_per_pixel); }

QColor vb_color(int32_t value) {
    // System colours (high bit set) take the desktop's: the application workspace and window text.
    if (value == static_cast<int32_t>(0x8000000C)) return QColor(171, 171, 171);
    if (value == static_cast<int32_t>(0x80000008)) return QColor(Qt::black);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void draw_router(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(40, 110, 190));
    p.setPen(QPen(QColor(20, 50, 100), 1.5));
    const QRectF body = r.adjusted(r.width() * 0.05, r.height() * 0.25, -r.width() * 0.05, -r.height() * 0.25);
    p.drawEllipse(body);
    p.setPen(QPen(Qt::white, std::max(1.5, r.width() / 16)));
    const QPointF c = body.center();
    const double w = body.width() * 0.3, h = body.height() * 0.25;
    p.drawLine(c - QPointF(w, h), c + QPointF(w, h));
    p.drawLine(c - QPointF(w, -h), c + QPointF(w, -h));
}

void draw_switch(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(30, 140, 120));
    p.setPen(QPen(QColor(15, 70, 60), 1.5));
    const QRectF body = r.adjusted(r.width() * 0.02, r.height() * 0.3, -r.width() * 0.02, -r.height() * 0.3);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(Qt::white, std::max(1.5, r.width() / 18)));
    const double y1 = body.top() + body.height() * 0.35, y2 = body.top() + body.height() * 0.65;
    p.drawLine(QPointF(body.left() + body.width() * 0.2, y1), QPointF(body.right() - body.width() * 0.2, y1));
    p.drawLine(QPointF(body.left() + body.width() * 0.2, y2), QPointF(body.right() - body.width() * 0.2, y2));
}

void draw_pc(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(220, 220, 220));
    const QRectF screen = r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.12, -r.height() * 0.35);
    p.drawRect(screen);
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(screen.adjusted(screen.width() * 0.1, screen.height() * 0.12, -screen.width() * 0.1,
                               -screen.height() * 0.12));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.28, r.width() * 0.5,
                      r.height() * 0.16));
}

void draw_connector(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(200, 0, 0), std::max(2.0, r.width() / 10)));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.2),
               QPointF(r.right() - r.width() * 0.15, r.top() + r.height() * 0.2));
    p.setBrush(QColor(120, 120, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.2), r.width() / 8, r.width() / 8);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.15, r.top() + r.height() * 0.2), r.width() / 8, r.width() / 8);
}

void draw_cloud(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(245, 245, 250));
    // The puffs overlap: filled by winding, their union is one solid outline.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(r.adjusted(0, r.height() * 0.3, -r.width() * 0.5, 0));
    path.addEllipse(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, -r.height() * 0.2));
    path.addEllipse(r.adjusted(r.width() * 0.5, r.height() * 0.3, 0, 0));
    p.drawPath(path.simplified());
}

void draw_image(QPainter& p, const std::string& image, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (image == "router") draw_router(p, r);
    else if (image == "switch") draw_switch(p, r);
    else if (image == "pc") draw_pc(p, r);
    else if (image == "connector") draw_connector(p, r);
    else draw_cloud(p, r);
    p.restore();
}

const char* image_of(Canvas_Array array) {
    switch (array) {
        case Canvas_Array::imgRouter1: return "router";
        case Canvas_Array::imgSwitch1: return "switch";
        case Canvas_Array::imgPC1: return "pc";
        case Canvas_Array::imgFrame: return "cloud";
        default: return nullptr;
    }
}

// Menu and popup captions keep "&" for the accelerator, as Qt does.
QString ansi_text(const std::string& bytes) {
    return QString::fromStdString(codepage::to_utf8(bytes, language_codepage(Language_Name)));
}

}  // namespace

QIcon palette_icon(const std::string& image) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw_image(painter, image, QRectF(1, 1, 30, 30));
    return QIcon(pixmap);
}

QImage device_picture(const std::string& image, QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    draw_image(painter, image, QRectF(2, 2, size.width() - 4, size.height() - 4));
    return picture;
}

Screen_Size primary_screen_size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->size().width(), screen->size().height()};
}

// ---------------------------------------------------------------------------

Canvas_View::Canvas_View(frmMain& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("Canvas");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void Canvas_View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), vb_color(model_.BackColor));
    const Canvas_Model& canvas = model_.design().Canvas;
    if (canvas.imgBGimage.Visible && !canvas.imgBGimage.Picture.empty()) {
        QPixmap picture(QString::fromStdString(canvas.imgBGimage.Picture));
        if (!picture.isNull())
            p.drawPixmap(QRect(px(canvas.imgBGimage.Left), px(canvas.imgBGimage.Top), px(canvas.imgBGimage.Width),
                               px(canvas.imgBGimage.Height)),
                         picture);
    }
    for (const Canvas_Element& element : model_.z_order()) {
        if (element.Array == Canvas_Array::LineArray) {
            const Canvas_Line* l = model_.line(element.Index);
            if (!l || !l->Visible) continue;
            p.setRenderHint(QPainter::Antialiasing, false);  // link lines are drawn hard, 2 pixels
            p.setPen(QPen(vb_color(l->Color), 2));
            p.drawLine(QPointF(px(l->X1), px(l->Y1)), QPointF(px(l->X2), px(l->Y2)));
            continue;
        }
        const Canvas_Control* c = model_.control(element.Array, element.Index);
        if (!c || !c->Visible) continue;
        const QRectF r(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
        if (const char* image = image_of(element.Array)) {
            draw_image(p, image, r);
        } else {
            p.setPen(vb_color(c->Color));
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, ansi_text(c->Caption));
        }
    }
    for (const Canvas_Control& label : canvas.lblLine) {
        if (!label.Visible) continue;
        p.setPen(vb_color(label.Color));
        p.drawText(QRectF(px(label.Left), px(label.Top), px(label.Width), px(label.Height)), ansi_text(label.Caption));
    }
    const QColor separator(0xC0, 0xC0, 0xC0);
    for (const Form_Line* line : {&model_.sline1, &model_.sLine2, &model_.sLine3, &model_.sline5, &model_.sline6}) {
        if (!line->Visible) continue;
        p.setPen(QPen(separator, std::max(1, line->BorderWidth)));
        p.drawLine(QPointF(px(line->X1), px(line->Y1)), QPointF(px(line->X2), px(line->Y2)));
    }
}

bool Canvas_View::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // Every device picture and router name carries the same hint.
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    for (Canvas_Array array : {Canvas_Array::imgRouter1, Canvas_Array::imgSwitch1, Canvas_Array::imgPC1,
                               Canvas_Array::lblHostName}) {
        for (int i = 0; i <= model_.upper_bound(array); ++i) {
            const Canvas_Control* c = model_.control(array, i);
            if (!c || !c->Visible) continue;
            if (QRect(px(c->Left), px(c->Top), px(c->Width), px(c->Height)).contains(at)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ansi_text(model_.Device_Tooltip), this);
                return true;
            }
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

// What a drag carries: a palette node or a device of the canvas.
constexpr char palette_mime[] = "application/x-topocraft-palette";
constexpr char device_mime[] = "application/x-topocraft-device";

namespace {

int button_number(Qt::MouseButton button) { return button == Qt::RightButton ? 2 : 1; }

int buttons_held(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0);
}

struct Hit_Array {
    Canvas_Array Array;
    Canvas_Kind Kind;
    bool Label;
};

std::optional<Hit_Array> hit_array(Canvas_Array array) {
    switch (array) {
        case Canvas_Array::imgRouter1: return Hit_Array{array, Canvas_Kind::Router, false};
        case Canvas_Array::imgSwitch1: return Hit_Array{array, Canvas_Kind::Switch, false};
        case Canvas_Array::imgPC1: return Hit_Array{array, Canvas_Kind::PC, false};
        case Canvas_Array::imgFrame: return Hit_Array{array, Canvas_Kind::Cloud, false};
        case Canvas_Array::lblHostName: return Hit_Array{array, Canvas_Kind::Router, true};
        case Canvas_Array::lblSwitchName: return Hit_Array{array, Canvas_Kind::Switch, true};
        case Canvas_Array::lblPC: return Hit_Array{array, Canvas_Kind::PC, true};
        case Canvas_Array::lblframe: return Hit_Array{array, Canvas_Kind::Cloud, true};
        case Canvas_Array::LineArray: break;
    }
    return std::nullopt;
}

}  // namespace

bool Canvas_View::hit(const QPoint& at, Hit& found, bool images_only) const {
    const auto& order = model_.z_order();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const auto array = hit_array(it->Array);
        if (!array || (images_only && array->Label)) continue;
        const Canvas_Control* c = const_cast<frmMain&>(model_).control(it->Array, it->Index);
        if (!c || !c->Visible) continue;
        if (!QRect(px(c->Left), px(c->Top), px(c->Width), px(c->Height)).contains(at)) continue;
        found = {array->Kind, it->Index, array->Label, twips(at.x()) - c->Left, twips(at.y()) - c->Top};
        return true;
    }
    return false;
}

void Canvas_View::mousePressEvent(QMouseEvent* event) {
    Hit h;
    if (controller_ && hit(event->position().toPoint(), h)) {
        pressed_on_device_ = event->button() == Qt::LeftButton;
        press_at_ = event->position().toPoint();
        controller_->Image_MouseDown(h.Kind, h.Index, button_number(event->button()), h.X, h.Y);
        return;
    }
    model_.Form_MouseDown(button_number(event->button()));
}

void Canvas_View::mouseReleaseEvent(QMouseEvent* event) {
    pressed_on_device_ = false;
    Hit h;
    if (controller_ && hit(event->position().toPoint(), h)) {
        controller_->Image_MouseUp(h.Kind, h.Index, button_number(event->button()));
        return;
    }
    model_.Form_MouseUp(button_number(event->button()));
}

void Canvas_View::mouseMoveEvent(QMouseEvent* event) {
    if (!controller_) return;
    const QPoint at = event->position().toPoint();
    if (pressed_on_device_ && (event->buttons() & Qt::LeftButton)) {
        if ((at - press_at_).manhattanLength() < QApplication::startDragDistance()) return;
        pressed_on_device_ = false;
        // The device travels as a drag; its drop lands on the canvas or on another image.
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(device_mime, QByteArray());
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
        return;
    }
    Hit h;
    // A name label passes pointer movement to its image, as it does presses.
    if (event->buttons() == Qt::NoButton && hit(at, h)) controller_->Image_MouseMove(h.Kind, h.Index);
}

void Canvas_View::mouseDoubleClickEvent(QMouseEvent* event) {
    Hit h;
    if (controller_ && event->button() == Qt::LeftButton && hit(event->position().toPoint(), h))
        controller_->Image_DblClick(h.Kind, h.Index);
}

void Canvas_View::dragEnterEvent(QDragEnterEvent* event) {
    if (controller_ && (event->mimeData()->hasFormat(palette_mime) || event->mimeData()->hasFormat(device_mime)))
        event->acceptProposedAction();
}

void Canvas_View::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void Canvas_View::dropEvent(QDropEvent* event) {
    if (!controller_) return;
    const Drag_Source source = event->mimeData()->hasFormat(palette_mime) ? Drag_Source::Palette : Drag_Source::Device;
    event->acceptProposedAction();
    const QPoint at = event->position().toPoint();
    Hit h;
    // Drops go to the image under the pointer; labels and the background take them as the canvas.
    if (hit(at, h, true)) controller_->Image_DragDrop(h.Kind, h.Index, source, h.X, h.Y);
    else controller_->Form_DragDrop(source, twips(at.x()), twips(at.y()));
}

// ---------------------------------------------------------------------------

frmMain_View::frmMain_View(frmMain& model) : model_(model) {
    setObjectName("frmMain");
    form_ = new QWidget(this);
    setCentralWidget(form_);
    canvas_ = new Canvas_View(model_, form_);
    label1_ = new QLabel(form_);
    label1_->setObjectName("Label1");
    tree_ = new QTreeWidget(form_);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIconSize(QSize(20, 20));
    info_ = new QLabel(form_);
    info_->setObjectName("lblInfo");
    browser_ = new QTextBrowser(form_);
    browser_->setObjectName("wbDeviceInfo");
    hscroll_ = new QScrollBar(Qt::Horizontal, form_);
    hscroll_->setObjectName("Hscroll");
    vscroll_ = new QScrollBar(Qt::Vertical, form_);
    vscroll_->setObjectName("Vscroll");
    picture1_ = new QWidget(form_);
    picture1_->setObjectName("Picture1");
    picture1_->setAutoFillBackground(true);
    for (QScrollBar* bar : {hscroll_, vscroll_}) {
        bar->setRange(0, 100);
        bar->setSingleStep(1);
        bar->setPageStep(10);
    }
    // A dragged thumb gives Scroll events, its release and every click a Change event.
    connect(hscroll_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.Hscroll_Value = static_cast<int16_t>(value);
        if (hscroll_->isSliderDown()) model_.Hscroll_Scroll();
        else model_.Hscroll_Change();
    });
    connect(hscroll_, &QScrollBar::sliderReleased, this, [this] { model_.Hscroll_Change(); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.Vscroll_Value = static_cast<int16_t>(value);
        if (vscroll_->isSliderDown()) model_.Vscroll_Scroll();
        else model_.Vscroll_Change();
    });
    connect(vscroll_, &QScrollBar::sliderReleased, this, [this] { model_.Vscroll_Change(); });
    build_menus();
    form_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!canvas_controller_ || !item) return;
        canvas_controller_->Selected_Key = item->data(0, Qt::UserRole).toString().toStdString();
        canvas_controller_->TreeView1_Click();
    });
    resize(px(model_.Outer_Width), px(model_.Outer_Height));
}

void frmMain_View::set_canvas_controller(Canvas_Controller* controller) {
    canvas_controller_ = controller;
    canvas_->set_controller(controller);
}

bool frmMain_View::palette_event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* item = tree_->itemAt(mouse->position().toPoint());
            const std::string key = item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
            if (item) tree_->setCurrentItem(item);
            canvas_controller_->TreeView1_MouseDown(button_number(mouse->button()), key);
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!canvas_controller_->TreeView1_MouseMove(buttons_held(mouse->buttons()))) return false;
            // The palette node travels to the canvas with the picture of its kind.
            auto* drag = new QDrag(tree_);
            auto* data = new QMimeData;
            data->setData(palette_mime, QByteArray::fromStdString(canvas_controller_->Selected_Key));
            drag->setMimeData(data);
            drag->setPixmap(palette_icon(canvas_controller_->Drag_Icon).pixmap(32, 32));
            drag->exec(Qt::CopyAction);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            canvas_controller_->TreeView1_DblClick();
            return false;
        default: return false;
    }
}

bool frmMain_View::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Resize) report_size();
    if (canvas_controller_ && watched == tree_->viewport() && palette_event(event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

frmMain_View::~frmMain_View() { model_.set_view(nullptr); }

QString frmMain_View::text(const std::string& ansi) const { return ansi_text(ansi); }

QMenu* frmMain_View::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void frmMain_View::fill_menu(QMenu* menu, const std::string& parent) {
    for (const Menu_Item* entry : model_.entries(parent)) {
        if (entry->Submenu) {
            auto* submenu = new QMenu(menu);
            submenu->setObjectName(QString::fromStdString(entry->Name));
            menus_[entry->Name] = submenu;
            menu->addMenu(submenu);
            actions_[entry->Name] = submenu->menuAction();
            fill_menu(submenu, entry->Name);
            continue;
        }
        QAction* action = entry->Separator ? menu->addSeparator() : menu->addAction(QString());
        action->setObjectName(QString::fromStdString(entry->Name));
        actions_[entry->Name] = action;
        if (entry->Separator) continue;
        const std::string name = entry->Name;
        // Queued, so a command never runs inside the menu's own event handling.
        connect(action, &QAction::triggered, this, [this, name] {
            QTimer::singleShot(0, this, [this, name] {
                if (canvas_controller_ && canvas_controller_->run_popup_command(name)) return;
                model_.run_menu(name);
            });
        });
    }
}

// A popup's entries change with the device it opens for: built again each time.
void frmMain_View::rebuild_menu(const std::string& name) {
    QMenu* menu = this->menu(name);
    if (!menu) return;
    std::vector<std::string> names;
    for (const auto& [entry, action] : actions_) {
        (void)action;
        for (const Menu_Item* item = model_.menu(entry); item; item = model_.menu(item->Parent))
            if (item->Parent == name) {
                names.push_back(entry);
                break;
            }
    }
    for (const std::string& entry : names) {
        actions_.erase(entry);
        if (auto it = menus_.find(entry); it != menus_.end()) {
            it->second->deleteLater();
            menus_.erase(it);
        }
    }
    // Entries whose items are gone from the model go with their menu.
    for (auto it = actions_.begin(); it != actions_.end();)
        it = model_.menu(it->first) ? std::next(it) : actions_.erase(it);
    menu->clear();
    fill_menu(menu, name);
}

void frmMain_View::build_menus() {
    for (const Menu_Item& item : model_.Menus) {
        if (!item.Parent.empty()) continue;
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromStdString(item.Name));
        menus_[item.Name] = menu;
        const bool popup = !item.Visible;  // popups are hidden in the bar from the start
        if (!popup) {
            menuBar()->addMenu(menu);
            actions_[item.Name] = menu->menuAction();
        }
        fill_menu(menu, item.Name);
    }
}

void frmMain_View::build_palette() {
    tree_->clear();
    std::map<std::string, QTreeWidgetItem*> items;
    for (const Palette_Node& node : model_.TreeView.nodes()) {
        QTreeWidgetItem* item = nullptr;
        if (node.Parent.empty()) {
            item = new QTreeWidgetItem(tree_);
        } else {
            auto parent = items.find(node.Parent);
            if (parent == items.end()) continue;
            item = new QTreeWidgetItem(parent->second);
        }
        item->setText(0, ansi_text(node.Text));
        item->setData(0, Qt::UserRole, QString::fromStdString(node.Key));
        item->setIcon(0, palette_icon(node.Image));
        item->setExpanded(node.Expanded);
        items[node.Key] = item;
    }
    palette_built_ = true;
}

void frmMain_View::place(QWidget* widget, const Form_Box& box) {
    widget->setVisible(box.Visible);
    widget->setGeometry(px(box.Left), px(box.Top), std::max(1, px(box.Width)), std::max(1, px(box.Height)));
}

void frmMain_View::refresh() {
    setWindowTitle(ansi_text(model_.Caption));
    for (const Menu_Item& item : model_.Menus) {
        auto it = actions_.find(item.Name);
        if (it == actions_.end()) continue;
        QAction* action = it->second;
        if (!item.Separator) action->setText(ansi_text(item.Caption));
        action->setVisible(item.Visible);
        action->setEnabled(item.Enabled);
    }
    for (auto& [name, menu] : menus_) menu->setTitle(actions_.count(name) ? actions_[name]->text() : QString());
    label1_->setText(ansi_text(model_.Label1.Caption));
    info_->setText(ansi_text(model_.lblInfo.Caption));
    if (!palette_built_ && !model_.TreeView.nodes().empty()) build_palette();
    canvas_->setGeometry(0, 0, form_->width(), form_->height());
    canvas_->lower();
    place(label1_, model_.Label1);
    place(tree_, model_.TreeView1);
    place(info_, model_.lblInfo);
    place(browser_, model_.wbDeviceInfo);
    place(hscroll_, model_.Hscroll);
    place(vscroll_, model_.Vscroll);
    place(picture1_, model_.Picture1);
    for (auto [bar, value] : {std::pair{hscroll_, model_.Hscroll_Value}, std::pair{vscroll_, model_.Vscroll_Value}}) {
        const QSignalBlocker quiet(bar);
        bar->setValue(value);
    }
    // The page file keeps its address; a new page under it is loaded again.
    if (!model_.wbDeviceInfo_Address.empty() && shown_pages_ != model_.wbDeviceInfo_Pages) {
        const QUrl address(QString::fromStdString(model_.wbDeviceInfo_Address));
        if (browser_->source() == address) browser_->reload();
        else browser_->setSource(address);
        shown_pages_ = model_.wbDeviceInfo_Pages;
    }
    QFont font(QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name));
    font.setBold(false);
    if (this->font().family() != font.family()) {
        setFont(font);
        menuBar()->setFont(font);
        for (auto& [name, menu] : menus_) menu->setFont(font);
    }
    canvas_->update();
}

void frmMain_View::show_popup(const std::string& popup) {
    rebuild_menu(popup);
    refresh();
    if (QMenu* menu = this->menu(popup)) menu->popup(QCursor::pos());
}

void frmMain_View::show_window() {
    // The viewer's measure is the canvas's; a menu bar above it takes room of its own.
    const int menu_height = menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0;
    if (model_.design().File_Mode != 0)
        resize(std::max(px(model_.Outer_Width), 320), std::max(px(model_.Outer_Height) + menu_height, 240));
    else resize(px(model_.Outer_Width), px(model_.Outer_Height));
    move(px(model_.Left), px(model_.Top));
    show();
    shown_once_ = true;
    report_size();
    refresh();
}

void frmMain_View::end_program() {
    if (ending_) return;
    ending_ = true;
    emit ended();
    QTimer::singleShot(0, this, [this] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this) window->close();
        hide();
        QCoreApplication::quit();
    });
}

void frmMain_View::show_progress(Wait_Progress& progress) {
    wait_ = std::make_unique<frmWait>(progress, this);
    progress.set_changed_handler([this] {
        if (wait_) wait_->refresh();
    });
    wait_->show();
}

void frmMain_View::hide_progress() { wait_.reset(); }

void frmMain_View::closeEvent(QCloseEvent* event) {
    if (ending_ || model_.unloaded() || model_.close(Unload_Form_Control)) {
        event->accept();
        return;
    }
    event->ignore();
}

void frmMain_View::report_size() {
    if (!shown_once_) return;
    model_.Form_Resize(twips(frameGeometry().height()), twips(form_->width()), twips(form_->height()));
}


// ---------------------------------------------------------------------------

frmSplash_View::frmSplash_View(Splash& model)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), model_(model), notice_(new QLabel(this)) {
    setObjectName("frmSplash");
    setFixedSize(px(6000), px(4065));
    notice_->setObjectName("lblNotice");
    notice_->setGeometry(px(120), static_cast<int>(height() * 0.85), width() - px(240), px(375));
    notice_->setStyleSheet("color: white; background: transparent;");
    notice_->setText(QString::fromStdString(model_.LoadNotice().empty() ? "Loading..." : model_.LoadNotice()));
    model_.Changed = [this] {
        notice_->setText(QString::fromStdString(model_.LoadNotice()));
        notice_->repaint();
    };
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
}

void frmSplash_View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(20, 60, 120));
    gradient.setColorAt(1, QColor(10, 25, 55));
    p.fillRect(rect(), gradient);
    // The pictures above the title band, the title above the notice: nothing overlaps.
    const int title_top = static_cast<int>(height() * 0.62);
    const QRectF router(width() * 0.1, height() * 0.08, 80, 80);
    const QRectF pc(width() * 0.7, height() * 0.08, 70, 70);
    const QRectF sw(width() * 0.4, std::min(height() * 0.3, title_top - 88.0), 80, 80);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    p.drawLine(router.center(), sw.center());
    p.drawLine(pc.center(), sw.center());
    draw_image(p, "router", router);
    draw_image(p, "switch", sw);
    draw_image(p, "pc", pc);
    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, title_top, width(), notice_->y() - title_top), Qt::AlignCenter, Program_Title);
}

// ---------------------------------------------------------------------------

Qt_Startup_Windows::Qt_Startup_Windows() = default;
Qt_Startup_Windows::~Qt_Startup_Windows() = default;

void Qt_Startup_Windows::show_splash(Splash& splash) {
    splash_ = std::make_unique<frmSplash_View>(splash);
    splash_->show();
    splash_->repaint();
}

bool Qt_Startup_Windows::splash_visible() const { return splash_ && splash_->isVisible(); }

void Qt_Startup_Windows::unload_splash() { splash_.reset(); }

Main_View* Qt_Startup_Windows::make_main_view(frmMain& model) {
    main_ = std::make_unique<frmMain_View>(model);
    return main_.get();
}

void Qt_Startup_Windows::show_main_window() {
    if (main_) main_->show_window();
}

}  // namespace designer
