/*
 * Builds a fixed-size modal dialog from pixel positions converted out of twips, and paints a
 * stand-by picture for callers without one. The constructor stretches the artwork over a
 * background label, lays the version and notice labels on top as its children, then sizes the
 * window and centres it on a screen. about_artwork draws at the same picture dimensions, so its
 * result passes through that stretch without distortion.
 */
#include "platform/ui/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace platform::qt {

namespace {
// Fifteen twips make a pixel at 96 dots per inch (1440 / 96). The division truncates: 405 twips
// give 27 pixels, 1050 give 70, and 29 give 1.
constexpr int px(int twips) { return twips / 15; }
QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

frmAboutNew::frmAboutNew(const About_Box& box, const QPixmap& artwork, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      picture_(new QLabel(this)),
      version_(new QLabel(picture_)),
      eula_(new QLabel(picture_)),
      ok_(new QPushButton(this)) {
    setObjectName("frmAboutNew");
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(utf8(box.Caption));
    picture_->setObjectName("picBackGround");
    picture_->setGeometry(0, 0, px(about_picture_width), px(about_picture_height));
    // The aspect ratio is ignored so that artwork of other proportions still covers the whole
    // label; it is stretched rather than letterboxed.
    picture_->setPixmap(artwork.scaled(picture_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    version_->setObjectName("lblVersion");
    version_->setText(utf8(box.lblVersion));
    // Measured from the picture's corner, not the dialog's, since the label is a child of
    // picture_; the same holds for the notice below.
    version_->setGeometry(px(about_version_left), px(about_version_top), px(about_version_width),
                          px(about_version_height));
    eula_->setObjectName("lblEula");
    eula_->setText(utf8(box.lblEula));
    eula_->setWordWrap(true);
    eula_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    eula_->setGeometry(px(about_eula_left), px(about_eula_top), px(about_eula_width), px(about_eula_height));
    for (QLabel* label : {version_, eula_}) label->setAttribute(Qt::WA_TranslucentBackground);
    // The version stands on the artwork's dark band.
    version_->setStyleSheet("color: white; background: transparent;");
    ok_->setObjectName("cmdOk");
    ok_->setText(utf8(box.cmdOk));
    ok_->setGeometry(px(about_ok_left), px(about_ok_top), px(about_ok_width), px(about_ok_height));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The design height counts the title bar (405 twips); Qt sizes the inside.
    constexpr int title_bar = 405;
    // Has to come before the move below, which centres by width() and height().
    setFixedSize(px(about_width), px(About_Fitted_Height(about_design_height, title_bar) - title_bar));
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
    setModal(true);
}

QPixmap about_artwork(const QString& product, const QColor& band) {
    QPixmap picture(px(about_picture_width), px(about_picture_height));
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, picture.width(), picture.height());
    gradient.setColorAt(0, band.lighter(185));
    gradient.setColorAt(1, Qt::white);
    // A new QPixmap holds undefined pixels, so this fill must cover all of it before anything else
    // is drawn.
    painter.fillRect(picture.rect(), gradient);
    painter.fillRect(QRect(0, 0, picture.width(), px(1050)), band);
    QFont title("Times New Roman", 17, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(px(120), px(120), px(4400), px(800)), Qt::AlignLeft | Qt::AlignVCenter, product);
    // A small mark of linked nodes at the foot.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(band, 2));
    const QPoint nodes[] = {{px(4300), px(2400)}, {px(5300), px(2000)}, {px(5000), px(3200)}, {px(4200), px(3500)}};
    // The modulo closes the outline: for i = 3 the line runs from node 3 back to node 0.
    for (int i = 0; i < 4; ++i) painter.drawLine(nodes[i], nodes[(i + 1) % 4]);
    painter.drawLine(nodes[0], nodes[2]);
    painter.setBrush(band);
    // Drawn after the lines so that the filled dots cover their ends.
    for (const QPoint& node : nodes) painter.drawEllipse(node, 6, 6);
    return picture;
}

}  // namespace platform::qt
