#pragma once
// frmWizard without a window: the getting-started wizard's seven pages, their
// Next tests, the file choices, and the hand-off of its one lab to the editor.
#include <cstdint>
#include <string>

#include "labeditor/frm_add_labs.h"

namespace kitwright {

class frmWizard {
public:
    frmWizard(frmAddLabs& editor, File_Dialogs& dialogs) : editor_(editor), dialogs_(dialogs) {}

    void Form_Load();
    void cmdNext_Click();
    // True when the wizard was closed.
    bool cmdCancel_Click();
    void cmdBrowseLab_Click();
    void cmdBrowseTop_Click();
    void cmdBrowseLoadNwc_Click();
    void cmdBrowseGradeNwc_Click();
    void cmdBrowsePicFile_Click();
    void cmdClearLoadNwc_Click();
    void cmdClearGradeNwc_Click();
    void cmdClearPicFile_Click();
    // "lab", "top", "loadnwc", "gradenwc", "pic"
    void question_Click(const std::string& which);
    void Form_Unload();

    int16_t page() const { return page_; }
    bool unloaded() const { return unloaded_; }
    const std::string& caption() const { return caption_; }
    const std::string& next_caption() const { return next_caption_; }
    const std::string& page_text(int page) const;
    const Wizard_Lab& lab() const { return lab_; }

    // What the author types and ticks.
    bool chkShowMe = true;
    std::string txtTabTitle, txtSection, txtLabTitle, txtDescription;
    // The boxed file labels.
    std::string lblLabFile, lblTopFile, lblLoadNwcFile, lblGradeNwcFile, lblPicFile;

private:
    std::string choose(const std::string& filter);
    frmAddLabs& editor_;
    File_Dialogs& dialogs_;
    int16_t page_ = 0;
    bool unloaded_ = false;
    std::string caption_, next_caption_ = "Next >>";
    Wizard_Lab lab_;
};

// The explanatory text of page 0 to 6 (empty for a page without one).
const std::string& wizard_page_text(int page);
// The frame caption of page 0 to 6.
const char* wizard_page_caption(int page);
// The "?" buttons' texts.
std::string wizard_question_text(const std::string& which);

}  // namespace kitwright
