// A message box that names no title of its own carries the program's title; one
// that names its title keeps it.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <string>

#include "platform/ui/qt_message_boxes.h"
#include "tests/ui/widgets_app.h"

namespace {

// Shows one box and closes it as soon as it is up; returns the title it showed.
QString shown_title(platform::qt::Qt_Message_Boxes& boxes, const std::string& title) {
    QString seen = "(no box)";
    QTimer::singleShot(0, [&seen] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            seen = box->windowTitle();
            box->done(QMessageBox::Ok);
        }
    });
    boxes.show("Text", title, platform::MessageIcon::None, platform::MessageButtons::Ok);
    return seen;
}

TEST(QtMessageBoxes, ABoxWithoutATitleShowsTheProgramsTitle) {
    ui_test::widgets_app();
    struct Case {
        const char* program_title;
        std::string title;
        QString shown;
    };
    const Case cases[] = {
        {"Tesselt Strovan Drillbook", "", "Tesselt Strovan Drillbook"},
        {"Tesselt Strovan Drillbook", "Error", "Error"},
        {"", "", ""},
        {"", "Error", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program_title) + " / " + c.title);
        platform::qt::Qt_Message_Boxes boxes;
        boxes.set_program_title(c.program_title);
        EXPECT_EQ(shown_title(boxes, c.title), c.shown);
    }
}

}  // namespace
