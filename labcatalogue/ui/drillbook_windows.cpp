/*
 * Holds the splash, the main window and the object that drives both during the start. Form1 turns
 * clicks, keys, drags and resizes into calls on logic_, then redraws from the logic's state
 * through refresh() and apply_layout(). Two flags keep this loop in order: refreshing_ silences
 * the tab bar while it is rebuilt, and buttons_only_ keeps a refresh away from the tree while the
 * tree is handling an event. Drillbook_Start must load the main window before showing it, and it
 * drops the splash at the end.
 */
#include "labcatalogue/ui/drillbook_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include <utility>

#include "labcatalogue/ui/drillbook_pictures.h"
#include "labcatalogue/ui/drillbook_viewers.h"
#include "platform/ui/about_window.h"
#include "platform/ui/headless.h"

namespace drillbook_ui {

namespace {

constexpr int kTwipsPerPixel = 15;
// A part of a pixel is dropped: 1520 twips give 101 pixels.
int px(int twips) { return twips / kTwipsPerPixel; }
QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

frmSplash::frmSplash() {
    // A fixed frame without buttons or a taskbar entry, filled by the picture.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint | Qt::Tool);
    const QPixmap picture = splash_picture();
    auto* image = new QLabel(this);
    image->setPixmap(picture);
    image->setGeometry(0, 0, picture.width(), picture.height());
    setFixedSize(picture.size());
    lblNotice_ = new QLabel("Loading...", this);
    lblNotice_->setAttribute(Qt::WA_TranslucentBackground);
    lblNotice_->setStyleSheet("color: white; background: transparent;");
    // With the 400 by 271 splash the notice starts 8 pixels in and 230 down and is 384 wide.
    lblNotice_->setGeometry(px(120), static_cast<int>(height() * 0.85), width() - px(240), 20);
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

// The prefix is added here, so the text must come without it.
void frmSplash::set_LoadNotice(const std::string& text) { lblNotice_->setText(q(drillbook::load_notice_text(text))); }
QString frmSplash::LoadNotice() const { return lblNotice_->text(); }

Form1::Form1() {
    resize(px(11025), px(6930));
    setWindowIcon(QIcon(builtin_icon()));
    Image2_ = new QLabel(this);
    Image2_->setGeometry(0, 0, px(1650), px(1095));
    Image2_->setScaledContents(true);
    tabMenu_ = new QTabBar(this);
    tabMenu_->setShape(QTabBar::RoundedWest);
    QFont small = tabMenu_->font();
    small.setPointSize(7);
    tabMenu_->setFont(small);
    tabMenu_->setContextMenuPolicy(Qt::CustomContextMenu);
    fraTesselt_ = new QFrame(this);
    fraTesselt_->resize(px(1520), px(685));
    auto* maker = new QLabel(fraTesselt_);
    maker->setGeometry(px(120), px(210), px(360), px(360));
    maker->setFrameShape(QFrame::Box);
    maker->setScaledContents(true);
    maker->setPixmap(maker_logo());
    auto* powered = new QLabel("Powered By", fraTesselt_);
    powered->move(px(525), px(190));
    auto* tesselt = new QLabel(QString::fromUtf8("Tesselt\xC2\xAE"), fraTesselt_);
    tesselt->move(px(525), px(390));
    for (QLabel* label : {powered, tesselt}) label->setStyleSheet("color: #000080; font: 8pt 'Times New Roman';");
    for (QLabel* label : {maker, powered, tesselt}) {
        // The three maker labels share one mark, which eventFilter reads to recognise a
        // double-click on any of them.
        label->installEventFilter(this);
        label->setProperty("maker_link", true);
    }
    picBack_ = new QWidget(this);
    picBack_->setAutoFillBackground(true);
    picBack_->setStyleSheet("background: #004040;");
    lblTitle_ = new QLabel(picBack_);
    lblTitle_->move(px(120), px(120));
    lblTitle_->setStyleSheet("color: white; font: 14pt 'Times New Roman';");
    // The position is the button's identity: the connections below, refresh() and apply_layout()
    // all address buttons by index, so a change of order must be made in each of them.
    const char* captions[6] = {"Delete Tab", "Add Tab", "Load Lab", "Grade Lab", "About", "Exit"};
    for (int b = 0; b < 6; ++b) {
        buttons_[b] = new QPushButton(captions[b], picBack_);
        buttons_[b]->resize(px(1095), px(255) + 4);
        // A button that cannot act now looks so: red text on every button would invite clicks that do nothing.
        buttons_[b]->setStyleSheet(b < 4 ? "QPushButton { color: red; background: #d4d0c8; } QPushButton:disabled { color: #808080; }"
                                         : "QPushButton { color: red; background: #c0c0ff; } QPushButton:disabled { color: #808080; }");
    }
    TreeView1_ = new QTreeWidget(this);
    TreeView1_->header()->hide();
    TreeView1_->setIndentation(9);
    TreeView1_->setRootIsDecorated(true);
    // The tree's keys and the slider's mouse events have no signals used here; both are caught in
    // eventFilter.
    TreeView1_->installEventFilter(this);
    picSlider_ = new QWidget(this);
    picSlider_->setCursor(Qt::SizeHorCursor);
    picSlider_->installEventFilter(this);
    WebBrowser1_ = new QTextBrowser(this);
    WebBrowser1_->setOpenLinks(false);
    WebBrowser1_->setWordWrapMode(QTextOption::WordWrap);  // at blanks, never inside a word

    connect(tabMenu_, &QTabBar::currentChanged, this, [this](int index) {
        // refresh() removes and adds tabs, which moves the current index. Without the flag each of
        // these moves would select a tab in the logic.
        if (!refreshing_) logic_.select_tab(index);
    });
    connect(tabMenu_, &QTabBar::customContextMenuRequested, this, [this](const QPoint& at) {
        // The entry acts on the selected tab, wherever on the bar the pointer is, and so carries
        // that tab's caption. Without a selected tab there is no menu.
        if (logic_.tabs().empty() || logic_.selected_tab() < 0) return;
        QMenu menu(this);
        const auto& tab = logic_.tabs()[static_cast<size_t>(logic_.selected_tab())];
        menu.addAction(q(" Delete Tab (" + tab.caption + ")"), this, [this] { logic_.cmdDeleteTab_Click(); });
        menu.exec(tabMenu_->mapToGlobal(at));
    });
    // The clicked item must outlive its own signal: a click only sets the buttons.
    connect(TreeView1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The release that ends a double-click reaches the tree as one more click; the
        // lab window it opened stays.
        if (std::exchange(double_clicked_, false)) return;
        buttons_only_ = true;
        // Each item stores the index of its node in logic_.nodes(), written by refresh().
        logic_.tree_click(item->data(0, Qt::UserRole).toInt());
        buttons_only_ = false;
    });
    connect(buttons_[0], &QPushButton::clicked, this, [this] { logic_.cmdDeleteTab_Click(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Pending events are served once, so the wait cursor can appear before the logic takes
        // over the thread.
        QCoreApplication::processEvents();
        logic_.cmdAddTab_Click();
        QApplication::restoreOverrideCursor();
    });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { logic_.cmdLoadLab_Click(); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { logic_.cmdGradeLab_Click(); });
    connect(TreeView1_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // As with a click, the tree must not be rebuilt while the signal for one of its items is
        // being delivered.
        buttons_only_ = true;
        logic_.tree_double_click(item->data(0, Qt::UserRole).toInt());
        buttons_only_ = false;
        // Set for the release still to come; the click handler clears it again when it skips that
        // one click.
        double_clicked_ = true;
    });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { show_about(); });
    connect(buttons_[5], &QPushButton::clicked, this, [this] { logic_.cmdQuit_Click(); });
    // Last in the constructor, because refresh() touches the buttons, tabs, title and tree, which
    // must all exist by then.
    set_caption(logic_.caption());
    refresh();
}

bool Form1::set_logo(const std::string& file) {
    QPixmap picture;
    // A file that cannot be loaded leaves the present logo in place and returns false; set_icon
    // keeps the same rule.
    if (!picture.load(q(file))) return false;
    Image2_->setPixmap(picture);
    return true;
}

bool Form1::set_icon(const std::string& file) {
    QPixmap picture;
    if (!picture.load(q(file))) return false;
    setWindowIcon(QIcon(picture));
    return true;
}

void Form1::set_caption(const std::string& caption) { setWindowTitle(q(caption)); }

void Form1::navigate(const std::string& url) { WebBrowser1_->setSource(QUrl(q(url))); }

void Form1::refresh() {
    buttons_[2]->setEnabled(logic_.load_enabled());
    buttons_[3]->setEnabled(logic_.grade_enabled());
    // Why they wait: shown when the pointer rests on either.
    buttons_[2]->setToolTip(logic_.load_enabled() ? QString() : q(drillbook::Choose_Lab_Text));
    buttons_[3]->setToolTip(logic_.grade_enabled() ? QString() : q(drillbook::Choose_Lab_Text));
    // The two lab buttons are already up to date here. A refresh caused by the tree stops at this
    // point and leaves its items alive.
    if (buttons_only_) return;
    // Raised for the whole rebuild, until the tabs and the tree match the logic again.
    refreshing_ = true;
    while (tabMenu_->count() > 0) tabMenu_->removeTab(0);
    for (const auto& tab : logic_.tabs()) tabMenu_->addTab(q(tab.caption));
    if (logic_.selected_tab() >= 0) tabMenu_->setCurrentIndex(logic_.selected_tab());
    lblTitle_->setText(q(logic_.title_label()));
    lblTitle_->adjustSize();
    TreeView1_->clear();
    // Leads from a node's key to its item, so that children can find their parent.
    std::map<std::string, QTreeWidgetItem*> by_key;
    const auto& nodes = logic_.nodes();
    for (size_t n = 0; n < nodes.size(); ++n) {
        // A node goes under its parent only if the parent came earlier in the list; with an empty
        // or not yet seen parent key it becomes a top-level item. The list must therefore name
        // parents before their children.
        QTreeWidgetItem* item = nodes[n].parent.empty() || !by_key.count(nodes[n].parent)
                                    ? new QTreeWidgetItem(TreeView1_)
                                    : new QTreeWidgetItem(by_key[nodes[n].parent]);
        item->setText(0, q(nodes[n].text));
        item->setData(0, Qt::UserRole, static_cast<int>(n));
        // If a key occurs twice, the later item takes it over, and children that follow go under
        // that one.
        by_key[nodes[n].key] = item;
        if (static_cast<int>(n) == logic_.selected_node()) TreeView1_->setCurrentItem(item);
    }
    // Opened in a second pass, when all children are already in the tree.
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].expanded) by_key[nodes[n].key]->setExpanded(true);
    }
    refreshing_ = false;
}

// The caller owns the box, but the box is also a Qt child of owner. It must be released before
// owner is destroyed, or both would delete it.
std::unique_ptr<QDialog> make_about_box(Form1& owner) {
    const platform::About_Box box = platform::Load_About_Box(owner.logic().caption(), drillbook::Drillbook_Version);
    // The About box's own artwork: a dark band only where the version stands, light
    // under the notice text (the splash picture is dark all over).
    return std::make_unique<platform::qt::frmAboutNew>(
        box, platform::qt::about_artwork(QString::fromLatin1(drillbook::Dde_Application), QColor(0x1f, 0x6f, 0x6f)),
        &owner);
}

void Form1::show_about() {
    // exec() blocks until somebody closes the box, so without a user it would not return.
    if (platform::qt::runs_without_user()) return;
    // The temporary owner lives until exec() returns, and the box is deleted right after.
    make_about_box(*this)->exec();
}

void Form1::show_progress() {
    // Title and icon are copied at each showing, since set_caption and set_icon can change them at
    // any time.
    progress_.setWindowTitle(windowTitle());
    progress_.setWindowIcon(windowIcon());
    // Set back before showing, so the value of an earlier run does not appear.
    progress_.set_percent(0);
    progress_.show();
}

void Form1::progress(int16_t percent) { progress_.set_percent(percent); }

void Form1::hide_progress() {
    progress_.set_percent(0);
    progress_.hide();
}

void Form1::show_lab_window() {
    // At most one lab window is open. It deletes itself on closing, so nothing is freed here.
    if (lab_window_) lab_window_->close();
    auto* window = new frmBookLabs(logic_, windowIcon(), this);
    lab_window_ = window;
    window->show();
}

void Form1::close_lab_window() {
    if (lab_window_) lab_window_->close();
}

void Form1::show_grader(int row) {
    if (grader_) grader_->close();
    const std::string graphic = logic_.branding().GradeMeGraphic;
    // An empty name is passed on as it is, which makes the grader draw its own picture; any other
    // name is first turned into a file by the branding.
    auto* window = new frmGrademe(logic_.caption(), windowIcon(), graphic.empty() ? graphic : logic_.branding_file(graphic));
    // The row is chosen first, so the refresh already shows it when the window appears.
    window->logic().select_row(row);
    window->refresh();
    grader_ = window;
    window->show();
}

void Form1::closeEvent(QCloseEvent* event) {
    logic_.Form_QueryUnload();
    // The progress window is shown separately from this one, so it has to be closed as well.
    progress_.close();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width() * kTwipsPerPixel, height = event->size().height() * kTwipsPerPixel;
    // The logic reckons with the outer size, so 240 and 520 twips are added for the frame. A
    // client area of 735 by 462 pixels is 11025 by 6930 twips and goes in as 11265 by 7450.
    logic_.Form_Resize(width + 240, height + 520);
    const auto& l = logic_.layout();
    // The logic may settle on another size than the one asked for. The window then takes that
    // size, and the resize event this causes does the layout, so this pass ends early. The same
    // 240 and 520 must come off here and in show_main().
    if (l.width != width + 240 || l.height != height + 520) {
        resize(px(l.width - 240), px(l.height - 520));
        return;
    }
    apply_layout();
}

void Form1::apply_layout() {
    const auto& l = logic_.layout();
    // The tree reaches from its left edge to the slider, so moving the slider changes its width. A
    // width of at least one pixel is kept here and for the browser.
    TreeView1_->setGeometry(px(l.tree_left), px(l.tree_top), std::max(1, px(l.slider_left - l.tree_left)), px(l.tree_height));
    tabMenu_->setGeometry(px(240), px(l.tab_top), px(1440), std::max(1, px(l.tab_height)));
    picBack_->setGeometry(px(l.bar_left), 0, px(l.bar_width), px(645));
    for (int b = 0; b < 6; ++b) buttons_[b]->move(px(l.button_left[b]), px(120));
    picSlider_->setGeometry(px(l.slider_left), px(l.tree_top), px(l.slider_width), px(l.tree_height));
    WebBrowser1_->setGeometry(px(l.browser_left), px(l.tree_top), std::max(1, px(l.browser_width)), px(l.tree_height));
    fraTesselt_->move(px(l.frame_left), px(l.frame_top));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTreeWidgetItem* current = TreeView1_->currentItem();
        // These keys count as a click on the current item. The event is not swallowed, so the tree
        // still does its own work with the key, such as opening a branch on Right.
        if (current && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)) {
            buttons_only_ = true;
            logic_.tree_click(current->data(0, Qt::UserRole).toInt());
            buttons_only_ = false;
        }
    }
    if (watched == picSlider_ && event->type() == QEvent::MouseButtonPress) {
        // The place of the press within the slider, in twips like all of the logic's measures.
        logic_.slider_down(static_cast<QMouseEvent*>(event)->position().toPoint().x() * kTwipsPerPixel);
        picSlider_->setStyleSheet("background: #808080;");
    }
    if (watched == picSlider_ && event->type() == QEvent::MouseMove) {
        logic_.slider_move(static_cast<QMouseEvent*>(event)->position().toPoint().x() * kTwipsPerPixel, width() * kTwipsPerPixel);
        // While dragging only the slider itself moves; the tree and the browser follow on release,
        // when apply_layout() runs.
        picSlider_->move(px(logic_.layout().slider_left), picSlider_->y());
    }
    if (watched == picSlider_ && event->type() == QEvent::MouseButtonRelease) {
        picSlider_->setStyleSheet("");
        logic_.slider_up(width() * kTwipsPerPixel);
        apply_layout();
    }
    // A widget without the mark returns an invalid property, which reads as false.
    if (watched->property("maker_link").toBool() && event->type() == QEvent::MouseButtonDblClick) logic_.maker_link();
    return QWidget::eventFilter(watched, event);
}

void Drillbook_Start::show_splash() {
    splash_ = std::make_unique<frmSplash>();
    splash_->show();
}

void Drillbook_Start::set_notice(const std::string& notice) {
    // The notice arrives as the label shows it; the label's writer adds the prefix.
    const std::string prefix = "Loading... ";
    // The prefix is cut off because set_LoadNotice adds it: "Loading... Done" is passed on as
    // "Done" and shows as it came. A notice without the prefix goes through whole, and once the
    // splash is gone notices are dropped.
    if (splash_) splash_->set_LoadNotice(notice.rfind(prefix, 0) == 0 ? notice.substr(prefix.size()) : notice);
}

void Drillbook_Start::load_main() {
    main_ = std::make_unique<Form1>();
    // Form_Load works on a finished Form1, so its calls back to the window find every widget; the
    // refresh then shows what was loaded.
    main_->logic().Form_Load(program_folder_);
    main_->refresh();
}

void Drillbook_Start::show_main() {
    // Without an earlier load_main() there is nothing to show.
    if (!main_) return;
    // The size the load's resize rules gave, then centred on the screen before it
    // is shown, so the window never appears in one place and jumps to another.
    const auto& l = main_->logic().layout();
    main_->resize(px(l.width - 240), px(l.height - 520));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        main_->move(screen->availableGeometry().center() - main_->rect().center());
    }
    main_->show();
}

// Deletes the splash; a notice that comes later meets a null pointer and is ignored.
void Drillbook_Start::unload_splash() { splash_.reset(); }

}  // namespace drillbook_ui
