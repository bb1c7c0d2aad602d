/*
 * Lets tests run the editor form with no user present. SetUp installs the scripted message boxes,
 * copies the sample files and creates the editor with the recording view and the scripted dialogs.
 * A test then queues answers, calls handlers, and reads the outcome from the controls, the view or
 * texts(). The helpers rely on the mode the editor is in, so they have to be called in the order a
 * user would follow.
 */
#pragma once
// What the lab editor tests share: fresh suite folders, scripted boxes and file
// dialogs, the fixture files copied into a source folder, and the editor itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "labeditor/frm_add_labs.h"
#include "package/lab_package.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace kitwright_test {

namespace fs = std::filesystem;

using drillbook_test::read_file;
using drillbook_test::write_file;

// Keeps what the editor asks its window to do, so tests can check it afterwards.
class Recording_View : public kitwright::Editor_View {
public:
    void show_save_status() override { ++save_status_shown; }
    void save_progress(int16_t percent) override {
        // Simulates an encoder failure in the middle of a save. It throws before last_percent is
        // set, so the last good value remains.
        if (fail_encode) throw codec::Codec_Error(7, "EncodeByte", "Out of memory");
        last_percent = percent;
    }
    void open_page_chooser(const std::string& path) override { choosers.push_back(path); }
    void open_help(const std::string& path, const std::string& name) override { help = path + "|" + name; }
    int save_status_shown = 0;
    int16_t last_percent = -1;
    bool fail_encode = false;
    std::vector<std::string> choosers;
    std::string help;
};

class KitwrightTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_message_boxes(&boxes);
        ErrorMaintenance::Init_Error_Log(ErrorMaintenance::kitwright_names);
        // Copies the files directly inside the fixture folder, not its subfolders, and throws if
        // the copy fails. Tests can add or overwrite files in src() without touching the source
        // tree.
        fs::copy(fs::path(TESSELT_SOURCE_DIR) / "tests/labeditor/fixtures", src());
        editor = std::make_unique<kitwright::frmAddLabs>(view, dialogs);
    }
    // The boxes are a member of this fixture, so the pointer to them must be withdrawn before they
    // are destroyed.
    void TearDown() override { platform::set_message_boxes(nullptr); }

    fs::path home() const { return folders.home(); }
    fs::path src() const { return folders.root() / "src"; }
    std::string at(const std::string& name) const { return (src() / name).string(); }
    fs::path ini() const { return home() / "Kitwright.ini"; }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& box : boxes.shown()) out.push_back(box.text);
        boxes.clear();
        return out;
    }

    // Types a lab as a user would, from the editor in add-lab mode.
    void enter_lab(const std::string& title, const std::string& document, const std::string& topology,
                   const std::string& picture = "", const std::string& grading = "", const std::string& loading = "") {
        editor->control("txtLabname").text = title;
        dialogs.queue(at(document));
        // Choosing a PDF raises the question about a particular page. No keeps the page chooser
        // closed; without a queued answer the question would have none.
        if (document.find(".pdf") != std::string::npos) boxes.queue_answer(platform::MessageResult::No);
        editor->cmdBrowse_Click();
        dialogs.queue(at(topology));
        editor->cmdBrowseTop_Click();
        // The comma keeps both calls under the if: a file is queued only when the matching button
        // is clicked, so no path is left over for a later dialog.
        if (!picture.empty()) dialogs.queue(at(picture)), editor->cmdBrowsePicture_Click();
        if (!grading.empty()) dialogs.queue(at(grading)), editor->cmdBrowsenwc_Click();
        if (!loading.empty()) dialogs.queue(at(loading)), editor->cmdBrowseLoadNwc_Click();
        editor->control("txtLabDescription").text = title + " description";
        editor->cmdAddLab_Click();
    }

    // The tab of the acceptance: "Routing" with "Lab 1" (all files) and "Lab 2".
    void build_demo_tab() {
        // Needs a home folder whose INI gives no tab title, so that the title is open for editing
        // and the first click saves it. That leads into adding a section, and saving the first
        // section leads into adding a lab.
        editor->Form_Load();
        editor->control("txtTab").text = "Demo Tab";
        editor->cmdEditTab_Click();
        editor->control("txtSection").text = "Routing";
        editor->cmdAddSection_Click();
        enter_lab("Lab 1", "guide.pdf", "net.top", "pic.gif", "lab1.nwc", "start.nwc");
        // Saving Lab 1 left add-lab mode, so it is opened again for Lab 2. The labs get the keys
        // K1 and K2, and the changes stay pending.
        editor->cmdAddLab_Click();
        enter_lab("Lab 2", "guide.pdf", "net.top");
    }

    std::vector<std::string> entry_names(const fs::path& package) const {
        const auto record = labpackage::read_package_file(package.string(), nullptr, codec::Decode_Flavour::Specific);
        std::vector<std::string> names;
        // Package entries are numbered from 1 up to and including entry_count().
        for (size_t n = 1; n <= record.entry_count(); ++n) names.push_back(record.name(n));
        return names;
    }

    // Members are destroyed in reverse order, so the editor goes before the view and the dialogs
    // it works with, and the folders go last.
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    kitwright::Scripted_File_Dialogs dialogs;
    Recording_View view;
    std::unique_ptr<kitwright::frmAddLabs> editor;
};

}  // namespace kitwright_test
