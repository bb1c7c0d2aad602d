// frmdcedte: captions from the language table, the answer, and no way out but
// its button.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "designer/ui/dce_dialog.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "tests/ui/widgets_app.h"

namespace {

// Runs the modal DCE/DTE dialog through its chooser while a zero-delay timer plays the user from
// inside the dialog's event loop. The fixture first creates the Qt application and loads the
// language table, which the caption checks read.
class TopocraftDceDialog : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        ui_test::widgets_app();
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
    }
};

}  // namespace

TEST_F(TopocraftDceDialog, ShowsItsTextsAndAnswersByTheChosenEntry) {
    ASSERT_EQ(designer::Language_Texts[126], "DCE/DTE Selection");
    struct Case {
        int index;
        const char* typed;
        int16_t answer;
    };
    for (const Case& c : {Case{0, nullptr, 1}, Case{1, nullptr, 2}, Case{0, "Router 9, Serial 0", 2}}) {
        designer::frmdcedte* shown = nullptr;
        // Queued before choose() is called, because that call does not return until the button has
        // been clicked.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<designer::frmdcedte*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->windowTitle().toStdString(), "DCE/DTE Selection");
            EXPECT_EQ(shown->Label2()->text().toStdString(), designer::Language_Texts[127]);
            EXPECT_EQ(shown->CommandButton1()->text().toStdString(), "OK");
            // Escape and closing leave it open.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(shown, &escape);
            shown->close();
            EXPECT_TRUE(shown->isVisible());
            shown->ComboBox1()->setCurrentIndex(c.index);
            // Comes after the index is set, so the typed text replaces the entry's: the third case
            // selects index 0, which alone answers 1, yet expects 2.
            if (c.typed) shown->ComboBox1()->setEditText(c.typed);
            shown->CommandButton1()->click();
        });
        designer::Dce_Dialog_Chooser chooser;
        EXPECT_EQ(chooser.choose("R1, Serial 1", "R2, Serial 1"), c.answer) << c.index;
        // Stays null if the callback found no such dialog, so this shows that the checks inside it
        // were reached.
        EXPECT_NE(shown, nullptr);
    }
}
