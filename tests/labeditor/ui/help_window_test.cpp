// Kitwright's help as the author meets it offscreen: the built help.pdf opens in
// the PDF viewer window Drillbook shows its documents in, with Kitwright's own
// toolbar setting and "Ok" button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPdfDocument>
#include <QPushButton>

#include <filesystem>

#include "labeditor/ui/kitwright_windows.h"
#include "pdfviewer/ui/pdf_viewer_window.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/ui/widgets_app.h"

namespace {

namespace fs = std::filesystem;

// The message boxes, dialogs and folders belong to the fixture and so outlive the editors, which
// the test creates as locals.
class KitwrightHelp : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::widgets_app();
        platform::set_message_boxes(&boxes);
        platform::set_program_folder(TESSELT_PROGRAM_DIR);
    }
    // The viewer is unloaded first and its deferred deletes are delivered by hand, as no event
    // loop runs here. The global message box pointer is cleared last, before the boxes member it
    // points to is destroyed.
    void TearDown() override {
        pdfviewer_ui::unload_pdf_viewer();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::set_message_boxes(nullptr);
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    kitwright::Scripted_File_Dialogs dialogs;
};

TEST_F(KitwrightHelp, OpensInTheSharedPdfViewerAndKeepsItsToolbarSetting) {
    ASSERT_TRUE(fs::is_regular_file(fs::path(TESSELT_PROGRAM_DIR) / "help.pdf"));
    {
        // The inner block ends this editor's life, so the second editor further down can only
        // learn the ticked box from the stored setting.
        kitwright_ui::frmAddLabs editor(dialogs);
        EXPECT_EQ(editor.help_window(), nullptr);
        editor.logic().lblHelp_Click();
        pdfviewer_ui::frmDocPreview* help = editor.help_window();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "PDF Viewer: help.pdf");
        EXPECT_EQ(help->logic().LabName(), "Kitwright Help");
        // This is the key under which the tick is saved.
        EXPECT_EQ(help->logic().kind().setting, "kitwrightpdftool");
        EXPECT_GT(help->document()->pageCount(), 0);
        // The viewer's own parts: the "Show toolbar" box, unticked at first, and "Ok".
        ASSERT_NE(help->chkShowToolbar(), nullptr);
        EXPECT_EQ(help->chkShowToolbar()->text(), "Show toolbar");
        EXPECT_FALSE(help->chkShowToolbar()->isChecked());
        EXPECT_FALSE(help->toolbar_shown());
        auto* ok = help->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "Ok");
        EXPECT_FALSE(ok->font().bold());
        help->chkShowToolbar()->setChecked(true);
        EXPECT_TRUE(help->toolbar_shown());
        // A second click shows the same window again.
        editor.logic().lblHelp_Click();
        EXPECT_EQ(editor.help_window(), help);
        ok->click();
        // Closing only posts the deletion. Until it is delivered here help_window() may still
        // return the old window, and afterwards the help pointer must not be used.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(editor.help_window(), nullptr);
    }
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "kitwrightpdftool"), "True");
    // Drillbook's key stays empty: the two programs share the window but not the setting.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "drillbookpdftool"), "");
    kitwright_ui::frmAddLabs again(dialogs);
    // The new window must come up with the box ticked and the toolbar already shown, without a
    // click.
    again.logic().lblHelp_Click();
    ASSERT_NE(again.help_window(), nullptr);
    EXPECT_TRUE(again.help_window()->chkShowToolbar()->isChecked());
    EXPECT_TRUE(again.help_window()->toolbar_shown());
}

}  // namespace
