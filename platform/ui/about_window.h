#pragma once
// frmAboutNew, the About window of Topocraft and Drillbook: the program's own
// artwork with the version and the licence notice on it, and an Ok button. It
// takes the owner's icon; the texts come from platform::About_Box, already in
// the window's characters.

#include <QDialog>
#include <QPixmap>

#include "platform/about_box.h"

class QLabel;
class QPushButton;

namespace platform::qt {

class frmAboutNew : public QDialog {
    Q_OBJECT
public:
    // Texts are UTF-8. The artwork fills the 6000 x 4065 twip picture.
    frmAboutNew(const About_Box& box, const QPixmap& artwork, QWidget* owner);

    QLabel* picBackGround() const { return picture_; }
    QLabel* lblVersion() const { return version_; }
    QLabel* lblEula() const { return eula_; }
    QPushButton* cmdOk() const { return ok_; }

private:
    QLabel* picture_;
    QLabel* version_;
    QLabel* eula_;
    QPushButton* ok_;
};

// Plain artwork for a program that has no picture of its own: the product name
// over a soft band in the given colour.
QPixmap about_artwork(const QString& product, const QColor& band);

}  // namespace platform::qt
