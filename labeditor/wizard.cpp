/*
 * Walks an author through seven pages that gather one lab, then hands that lab to the editor.
 * Typed text and file labels sit in public fields; Next checks them and copies the text into lab_,
 * while the browse handlers put accepted paths there directly. Form_Load disables the editor, and
 * both ways out, finishing and a confirmed cancel, go through Form_Unload, which enables it again.
 * Only finishing passes the lab on.
 */
#include "labeditor/wizard.h"

#include <array>

#include "package/package_writer.h"
#include "labeditor/set_check.h"
#include "labeditor/startup.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace kitwright {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

// Indexed by page number, 0 to 6, in step with kPageCaptions. Adding or moving a page means
// changing both tables, the bounds in the two lookup functions and the cases in cmdNext_Click.
const std::array<std::string, 7> kPageTexts{
    "Welcome to the Kitwright Getting Started Wizard.  "
    "The next few screens will guide you through adding your first lab and provide you with "
    "descriptions of each of the required files.  Click the Next button to get started.",
    "The Tab Menu is located on the left side of the Drillbook and allows you to switch between lab packages.  "
    "Each tab describes the lab package (ex. CCNA Labs, CCNP Labs, etc...).  You may enter the tab title below, up "
    "to 16 characters in length.",
    "You may now add the name of your first Section and Lab for this lab package.  You may have multiple labs per "
    "section and you will be able to create additional Sections and Labs once you have completed this wizard.  ",
    "You may now select the files listed below.  These files are required in for every lab and  "
    "include the lab document and network topology.  Click on the \"?\" button next to each file to view a "
    "complete description.",
    "On this screen you may selected optional files that will be included with "
    "your lab.  These files are used to customize features such as grading and images.  Click on the \"?\" "
    "button next to each file to view a complete description",
    "In the space below, you may enter a description of the lab or "
    "any extra information that may be necessary to users.",
    "You have successfully completed the Kitwright Wizard.  By clicking "
    "the Finished button you will exit this wizard and return to the Kitwright main menu.  You may "
    "then continue to add additional labs to your lab package."};

const char* const kPageCaptions[7] = {"", "Tab Information", "Section and Lab Title", "Required Lab Files",
                                      "Optional Lab Files", "Lab Description", "Finished"};

// Each test gives 0 or 1, so the sum is the number of files chosen. With a loading set and a
// picture but no grading set it is 1 + 0 + 1 = 2.
int16_t count_optional(const Wizard_Lab& lab) {
    return static_cast<int16_t>(!lab.LoadNWCFile.empty() + !lab.NWCFile.empty() + !lab.Picture.empty());
}

}  // namespace

const std::string& wizard_page_text(int page) {
    // Static because the function returns a reference, which must stay valid after the call. Page
    // 7, reached after finishing, gets this text.
    static const std::string none;
    return page >= 0 && page < 7 ? kPageTexts[static_cast<size_t>(page)] : none;
}

const char* wizard_page_caption(int page) { return page >= 0 && page < 7 ? kPageCaptions[page] : ""; }

// The keys must match exactly; an unknown one yields an empty text, which question_Click would
// still show in a message box.
std::string wizard_question_text(const std::string& which) {
    if (which == "lab") {
        return "This document contains the details and instructions for the lab.  It can be formatted as a Word "
               "Document, PDF, or TXT file.";
    }
    if (which == "top") {
        return "The topology file contains the details of the network topology that will be used in the lab.  "
               "You can use the Tesselt Topocraft to create and edit topology files.";
    }
    // Shared by both NWC texts. It starts in mid-sentence because each of them ends its own part
    // with "contains the number ".
    const std::string rtr =
        "of routers, switches, and PC's in your topology.  The individual configurations for each "
        "device are stored in RTR files.  There must be one RTR file for each device and these RTR files must be "
        "located in the same folder as the NWC file.  ";
    if (which == "loadnwc") {
        return "The Loading NWC file contains the network configurations for each device in your topology.  "
               "This is the configuration that will be loaded when you begin the lab.  The file itself contains the "
               "number " + rtr +
               "If you choose not to include a Loading NWC file, all devices in your topology will be "
               "loaded with blank configurations.";
    }
    if (which == "gradenwc") {
        return "The Grading NWC file contains the final network configuration for each device in your topology.  "
               "This is the final configuration that your devices will be graded against once the lab is complete.  "
               "The file itself contains the number " + rtr +
               "If you choose not to include a Grading NWC file, you will not have the option to grade this lab.";
    }
    if (which == "pic") {
        return "This file lets you customize the display for each of your labs.  When you double click a lab from the "
               "tree menu, this graphic will be displayed on the left side of the form for this lab.";
    }
    return "";
}

const std::string& frmWizard::page_text(int page) const { return wizard_page_text(page); }

// Starts at page 0 with an empty lab and locks the editor until Form_Unload. Typed fields, file
// labels, next_caption_ and unloaded_ are not reset here, so a fresh run needs a new object.
void frmWizard::Form_Load() {
    caption_ = editor_.caption() + " - Getting Started Wizard";
    page_ = 0;
    editor_.set_enabled(false);
    lab_ = Wizard_Lab();
}

void frmWizard::cmdNext_Click() {
    // The page advances first, so each case below checks the page just left. Leaving page 1 with
    // no tab title enters case 2, fails, and the decrement at the end brings page_ back to 1.
    ++page_;
    bool passed = true;
    switch (page_) {
        case 1: Save_Wizard_Setting(chkShowMe ? 1 : 0); break;
        case 2:
            passed = !txtTabTitle.empty();
            // The stored title is limited to 16 characters, as the page text announces, while the
            // typed field keeps its full text.
            if (passed) lab_.TabTitle = text::left_characters(txtTabTitle, 16);
            break;
        case 3:
            passed = !txtSection.empty() && !txtLabTitle.empty();
            if (passed) {
                lab_.Lab = text::left_characters(txtLabTitle, 16);
                lab_.SectionName = text::left_characters(txtSection, 16);
            }
            break;
        // The labels stand in for the paths: a browse handler sets both together, and only once
        // the file has been accepted.
        case 4: passed = !lblLabFile.empty() && !lblTopFile.empty(); break;
        // Counted once, on leaving the optional files page. There is no step back to that page, so
        // the count stays in line with the choices.
        case 5: lab_.OptFiles = count_optional(lab_); break;
        case 6:
            lab_.Description = text::trim_blanks(txtDescription);
            next_caption_ = "Finish";
            break;
        case 7:
            editor_.set_enabled(true);
            // The lab must be handed over before the wizard unloads. The early return leaves page_
            // at 7, past the last page.
            editor_.LoadWizardLab(lab_);
            Form_Unload();
            return;
        // A further click after finishing makes page_ 8 and lands here, which sets it back to 7
        // without loading the lab a second time.
        default: page_ = 7; return;
    }
    if (!passed) {
        platform::message_boxes().show("Please fill out all of the information on this screen", "Kitwright",
                                       MessageIcon::Warning, MessageButtons::Ok);
        --page_;
    }
}

bool frmWizard::cmdCancel_Click() {
    if (platform::message_boxes().show("Are you sure you want to exit the wizard?", "Kitwright", MessageIcon::Question,
                                       MessageButtons::YesNo) != MessageResult::Yes) {
        return false;
    }
    // Saved here as well because Next stores the choice only when leaving page 0; cancelling on
    // that page would otherwise lose it.
    Save_Wizard_Setting(chkShowMe ? 1 : 0);
    Form_Unload();
    return true;
}

std::string frmWizard::choose(const std::string& filter) {
    const std::string chosen = dialogs_.open_file("Browse", filter, platform::suite_data_folder().string() + "/");
    // Keeps the text before the first NUL. Without one, find returns npos and substr keeps the
    // whole string. The browse handlers take an empty result as no choice made.
    return text::trim_blanks(chosen.substr(0, chosen.find('\0')));
}

namespace {

// Returns true when the file is refused, after telling the author why; an empty refusal text means
// it is acceptable.
bool refuse_unless(File_Role role, const std::string& path) {
    const std::string refusal = role_refusal(role, path);
    if (refusal.empty()) return false;
    platform::message_boxes().show(refusal, "Kitwright", MessageIcon::Warning, MessageButtons::Ok);
    return true;
}

}  // namespace

void frmWizard::cmdBrowseLab_Click() {
    const std::string path =
        choose(kLabDocumentFilter);
    // The empty test comes first so that a cancelled dialog shows no message. On either return the
    // earlier choice and its label stay as they were.
    if (path.empty() || refuse_unless(File_Role::Document, path)) return;
    // The full path goes into the lab, and only the file name is shown.
    lab_.Link = path, lblLabFile = labpackage::File_Name_From_Path(path);
}

void frmWizard::cmdBrowseTop_Click() {
    const std::string path = choose("Topology File (*.top)");
    if (path.empty() || refuse_unless(File_Role::Topology, path)) return;
    lab_.TopFile = path, lblTopFile = labpackage::File_Name_From_Path(path);
}

void frmWizard::cmdBrowseLoadNwc_Click() {
    const std::string path = choose("Network Config Files (*.nwc)");
    // The tests run left to right and stop at the first failure, so the RTR check sees only a path
    // that has passed the role check. A failure there also keeps the previous choice.
    if (path.empty() || refuse_unless(File_Role::Set, path) || !Verify_And_Collect_RTR(path, "")) return;
    lab_.LoadNWCFile = path, lblLoadNwcFile = labpackage::File_Name_From_Path(path);
}

void frmWizard::cmdBrowseGradeNwc_Click() {
    const std::string path = choose("Network Config Files (*.nwc)");
    if (path.empty() || refuse_unless(File_Role::Set, path) || !Verify_And_Collect_RTR(path, "")) return;
    lab_.NWCFile = path, lblGradeNwcFile = labpackage::File_Name_From_Path(path);
}

void frmWizard::cmdBrowsePicFile_Click() {
    // No metafile: the header check refuses every one.
    const std::string path = choose("Bitmap (*.bmp);;JPEG (*.jpg);;GIF (*.gif)");
    if (path.empty() || refuse_unless(File_Role::Picture, path)) return;
    lab_.Picture = path, lblPicFile = labpackage::File_Name_From_Path(path);
}

// Path and label are cleared together so that the screen and count_optional agree. Only the
// optional files can be cleared; the lab document and topology can only be replaced.
void frmWizard::cmdClearLoadNwc_Click() { lab_.LoadNWCFile.clear(), lblLoadNwcFile.clear(); }
void frmWizard::cmdClearGradeNwc_Click() { lab_.NWCFile.clear(), lblGradeNwcFile.clear(); }
void frmWizard::cmdClearPicFile_Click() { lab_.Picture.clear(), lblPicFile.clear(); }

void frmWizard::question_Click(const std::string& which) {
    platform::message_boxes().show(wizard_question_text(which), "Kitwright", MessageIcon::Information,
                                   MessageButtons::Ok);
}

void frmWizard::Form_Unload() {
    // Makes a repeated call harmless, for instance when the window closes after Finish or Cancel
    // has already unloaded the wizard.
    if (unloaded_) return;
    unloaded_ = true;
    editor_.set_enabled(true);
    // Copies the tick to the editor's own box so both show the same choice. This does not save the
    // setting; Next on page 0 and Cancel do that.
    editor_.control("chkWizStartup").text = chkShowMe ? "1" : "0";
}

}  // namespace kitwright
