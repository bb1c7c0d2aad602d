// The legend, the options window and the hidden menu entries without a window,
// and the file association written into a private data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designer/info/file_association.h"
#include "designer/info/legend.h"
#include "designer/info/options.h"
#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// Fixture that sends everything the association code does to places a test can inspect: files go
// below a private data folder, while message boxes and program starts are recorded instead of
// carried out.
class HelpWindows : public TopocraftServices {
protected:
    void SetUp() override {
        TopocraftServices::SetUp();
        // Only the path is set and the folder is not created, because the refusal test takes its
        // absence as proof that nothing was written.
        data = folders.root() / "xdg-data";
    }
    // The argument looks up a helper program by name and returns its path, or an empty string when
    // there is none. Objects made here share the same two recorders, so messages and started
    // programs add up across them until cleared.
    designer::RegistryFunctions registry(std::function<std::string(const std::string&)> find = nullptr) {
        return designer::RegistryFunctions({boxes, processes, data, std::move(find)});
    }
    fs::path entry() const { return data / "applications" / "topocraft.desktop"; }
    fs::path package() const { return data / "mime" / "packages" / "tesselt-top.xml"; }

    fs::path data;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
};

// The legend is loaded once for each language, and its texts, place and fixed size are checked
// each time. The row labels are compared once afterwards, as they are the same English words
// whatever the language.
TEST_F(HelpWindows, LegendTextsPlaceAndSize) {
    const char* languages[] = {"English", "Spanish", "Portuguese", "Korean", "Japanese"};
    for (const char* language : languages) {
        // The name has to be set before the load, which uses it to choose the column of the table.
        designer::Language_Name = language;
        designer::Load_Language_Table(TESSELT_PROGRAM_DIR);
        designer::frmlegend legend;
        legend.Form_Load(11760, 255);
        EXPECT_EQ(legend.Caption, designer::Language_Texts[232]) << language;
        EXPECT_EQ(legend.CommandButton1, designer::Language_Texts[233]);
        EXPECT_EQ(legend.Label1, designer::Language_Texts[234]);
        EXPECT_EQ(legend.Label2, designer::Language_Texts[235]);
        // The comparisons above would also hold if both sides were empty, so this one makes sure
        // that there is a text at all.
        EXPECT_FALSE(legend.Caption.empty());
        // The window sits at the right edge with a margin: 11760 wide, less its own 4680 and the
        // margin of 255, gives 6825.
        EXPECT_EQ(legend.Left, 11760 - 4680 - 255);
        EXPECT_EQ(legend.Top, 200);
        // A resize is undone: whatever size was set, here 9000 by 100, the handler puts back 4680
        // by 2985.
        legend.Width = 9000;
        legend.Height = 100;
        legend.Form_Resize();
        EXPECT_EQ(legend.Width, 4680);
        EXPECT_EQ(legend.Height, 2985);
    }
    Strings names;
    for (const designer::Legend_Row& row : designer::frmlegend::Rows()) names.push_back(row.Label);
    EXPECT_EQ(names, (Strings{"Serial", "Ethernet", "Frame Relay", "ISDN"}));
    EXPECT_EQ(designer::frmlegend::Rows()[1].Line_Color, 0xC00000);
    EXPECT_EQ(designer::frmlegend::Rows()[3].Line_Color, 0xFF);
}

// Despite its name, the save button only closes the window. The settings file is read before and
// after the click, and the two texts must be equal.
TEST_F(HelpWindows, OptionsCloseWithoutStoring) {
    designer::frmOptions options;
    options.Form_Load();
    EXPECT_EQ(options.Caption, "Tesselt Topocraft Options");
    EXPECT_EQ(designer::frmOptions::fitted_inner_height, 5855);
    const std::string settings = read_file(platform::settings_path());
    options.cmdSaveAndExit_Click();
    EXPECT_TRUE(options.Unloaded);
    EXPECT_EQ(read_file(platform::settings_path()), settings);
}

// The hidden entries reach the part that installs them.
class Recording_Settings : public designer::Settings_Routines {
public:
    void Show_Options() override { calls.push_back("options"); }
    void Show_File_Association() override { calls.push_back("associate"); }
    // Kept in call order, so one comparison shows which window was asked for, how often and in
    // what sequence.
    Strings calls;
};

// The entries are invisible but can still be run by name. Until a settings part is installed,
// running one returns false; afterwards each entry reaches its own method of that part.
TEST_F(HelpWindows, HiddenEntriesOpenTheirWindows) {
    platform::ManualTimerService timers;
    designer::frmMain main(*design, {.Boxes = boxes, .Timers = timers, .Program_Folder = TESSELT_PROGRAM_DIR,
                                     .Data_Folder = folders.home()});
    for (const char* name : {"mnuTools", "mnuHelpPref"}) {
        ASSERT_NE(main.menu(name), nullptr) << name;
        EXPECT_FALSE(main.menu(name)->Visible) << name;
    }
    EXPECT_EQ(main.menu("mnuTools_Options")->Parent, "mnuTools");
    EXPECT_FALSE(main.run_menu("mnuTools_Options"));
    // The window is given a pointer to this local object, which has to live as long as entries are
    // run.
    Recording_Settings settings;
    main.set_routines({.Settings = &settings});
    EXPECT_TRUE(main.run_menu("mnuTools_Options"));
    EXPECT_TRUE(main.run_menu("mnuHelpPref"));
    EXPECT_EQ(settings.calls, (Strings{"options", "associate"}));
}

TEST_F(HelpWindows, AssociationWritesTheEntryAndThePackage) {
    // Pretends that every program looked for is installed, so both cache updates are started.
    auto found = [](const std::string& name) { return "/usr/bin/" + name; };
    designer::RegistryFunctions r = registry(found);
    // The extension is given here without its dot and below with it; both spellings must lead to
    // the same files. The last argument turns the message boxes on.
    ASSERT_TRUE(r.Create_File_Association("top", "TOP", "Tesselt Topology File", "Open", "/opt/tesselt/bin/topocraft",
                                          "", true, "", true));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(read_file(entry()), designer::Desktop_Entry_Text("application/x-tesselt-top",
                                                               "\"/opt/tesselt/bin/topocraft\" %f", ""));
    const std::string xml = read_file(package());
    EXPECT_NE(xml.find("<glob pattern=\"*.top\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<comment>Tesselt Topology File</comment>"), std::string::npos);
    // Both caches are refreshed, the MIME database first and the desktop database second, each
    // with its own folder as the only argument.
    ASSERT_EQ(processes.started().size(), 2u);
    EXPECT_EQ(processes.started()[0].program, "/usr/bin/update-mime-database");
    EXPECT_EQ(processes.started()[0].arguments, Strings{(data / "mime").string()});
    EXPECT_EQ(processes.started()[1].program, "/usr/bin/update-desktop-database");
    EXPECT_EQ(processes.started()[1].arguments, Strings{(data / "applications").string()});

    // A second run rewrites the same files; without the cache programs none is started.
    designer::RegistryFunctions again = registry([](const std::string&) { return std::string(); });
    ASSERT_TRUE(again.Create_File_Association(".top", "TOP", "Tesselt Topology File", "Open",
                                              "/opt/tesselt/bin/topocraft", "", true, "", true));
    // The recorder is shared with the first run, so a count still at 2 means that the second run
    // started nothing.
    EXPECT_EQ(processes.started().size(), 2u);
    EXPECT_EQ(read_file(package()), xml);
    // Only the two files, all under the data folder.
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(data))
        if (item.is_regular_file()) files.push_back(item.path());
    EXPECT_EQ(files.size(), 2u);
}

// Ties the files shipped for installation to the texts the program writes itself. A change to
// either side has to be made on the other as well, or this comparison fails.
TEST_F(HelpWindows, TheInstalledFilesMatchTheWrittenOnes) {
    const fs::path source = fs::path(TESSELT_SOURCE_DIR) / "data" / "desktop";
    // The placeholder is quoted like a real path, so the line in the template reads
    // "@TOPOCRAFT_EXEC@" %f, with the quotes around the placeholder.
    EXPECT_EQ(read_file(source / "topocraft.desktop.in"),
              designer::Desktop_Entry_Text("application/x-tesselt-top",
                                           designer::Desktop_Exec_Argument("@TOPOCRAFT_EXEC@") + " %f", ""));
    EXPECT_EQ(read_file(source / "tesselt-top.xml"),
              designer::Mime_Package_Text("application/x-tesselt-top", "Tesselt Topology File", ".top"));
}

// Escaping takes place in two layers: a quote, dollar sign, backquote or backslash gets a
// backslash for the quoted argument, then each backslash is doubled for the string value of the
// desktop file. So $ ends up behind two backslashes, and a single backslash becomes four. A
// percent sign is doubled instead, as a single one would begin a field code such as %f.
TEST_F(HelpWindows, ExecArgumentsAreQuotedForTheDesktop) {
    EXPECT_EQ(designer::Desktop_Exec_Argument("/opt/my apps/topocraft"), "\"/opt/my apps/topocraft\"");
    EXPECT_EQ(designer::Desktop_Exec_Argument("/a\"b$c`d"), "\"/a\\\\\"b\\\\$c\\\\`d\"");
    EXPECT_EQ(designer::Desktop_Exec_Argument("/x\\y"), "\"/x\\\\\\\\y\"");
    EXPECT_EQ(designer::Desktop_Exec_Argument("/100%/t"), "\"/100%%/t\"");
    designer::RegistryFunctions r = registry();
    // The parameters are split at blanks and quoted one by one. The double blank and those at the
    // ends produce no empty arguments, and %f comes last.
    ASSERT_TRUE(r.Create_File_Association(".top", "TOP", "Tesselt Topology File", "Open", "/opt/my apps/topocraft",
                                          " --view  -x ", false, "", true));
    EXPECT_NE(read_file(entry()).find("Exec=\"/opt/my apps/topocraft\" \"--view\" \"-x\" %f\n"), std::string::npos);
}

// Each case is refused before anything is written, with exactly one error box. The messages show
// the extension with its dot, added when missing: "t?p" is reported as '.t?p', while "../x"
// already starts with one and is refused for its slash. The later cases pass the character check
// and fail on an empty extension, a path in the file type, a line break in the program path, or a
// program path without a file name.
TEST_F(HelpWindows, AssociationRefusals) {
    struct Case {
        const char* extension;
        const char* file_type;
        const char* program;
        const char* message;
    };
    const Case cases[] = {
        {"t?p", "TOP", "/p/topocraft", "The file extension '.t?p' contains an illegal char (\\/:*?<>|\")."},
        {".t\"p", "TOP", "/p/topocraft", "The file extension '.t\"p' contains an illegal char (\\/:*?<>|\")."},
        {"../x", "TOP", "/p/topocraft", "The file extension '../x' contains an illegal char (\\/:*?<>|\")."},
        {"", "TOP", "/p/topocraft", "An error occured while attempting to create the file extension '.'."},
        {".top", "../TOP", "/p/topocraft", "An error occured while attempting to create the file extension '.top'."},
        {".top", "TOP", "/p/top\ncraft", "An error occured while attempting to create the file extension '.top'."},
        {".top", "TOP", "/p/", "An error occured while attempting to create the file extension '.top'."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the count below expects one box and the recorder would
        // otherwise keep those of earlier cases.
        boxes.clear();
        designer::RegistryFunctions r = registry();
        EXPECT_FALSE(r.Create_File_Association(c.extension, c.file_type, "d", "Open", c.program, "", true, "", true))
            << c.extension;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.extension;
        EXPECT_EQ(boxes.shown()[0].text, c.message);
        EXPECT_EQ(boxes.shown()[0].title, "DLL/OCX Register");
        EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
        // The data folder itself must not have been created, so the refusal came before the first
        // step on disk.
        EXPECT_FALSE(fs::exists(data)) << c.extension;
    }
    // Quietly when messages are off.
    boxes.clear();
    designer::RegistryFunctions quiet = registry();
    EXPECT_FALSE(quiet.Create_File_Association("t*p", "TOP", "d", "Open", "/p/topocraft", "", true, "", false));
    EXPECT_TRUE(boxes.shown().empty());
}

// One failed step does not stop the others: the MIME package is still written, yet the result is
// false. Making the folder and writing the entry fail separately, which gives two messages.
TEST_F(HelpWindows, AFailedStepMakesTheAssociationFail) {
    // The data folder's "applications" is a file: that folder cannot be made, nor the entry written.
    fs::create_directories(data);
    // A plain file in the place of the folder blocks both creating the folder and writing into it.
    write_file(data / "applications", "not a folder");
    designer::RegistryFunctions r = registry();
    EXPECT_FALSE(r.Create_File_Association(".top", "TOP", "Tesselt Topology File", "Open", "/p/topocraft", "", true,
                                           "", true));
    Strings messages;
    for (const auto& box : boxes.shown()) messages.push_back(box.text);
    EXPECT_EQ(messages, (Strings{"An error occured while attempting to to create a registery key.",
                                 "An error occured while attempting to access the registery."}));
    EXPECT_TRUE(fs::exists(package()));

    // The dialog then says "failure" and stays.
    boxes.clear();
    designer::frmAppAssociate dialog;
    dialog.Form_Load("Tesselt Topocraft");
    EXPECT_EQ(dialog.Caption, "Tesselt Topocraft");
    dialog.OKButton_Click(r, "/p/topocraft", boxes);
    EXPECT_FALSE(dialog.Unloaded);
    // Two boxes come from the failed steps, as above, and the third is the dialog's own verdict,
    // which is shown last.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown().back().text, "failure");
    EXPECT_EQ(boxes.shown().back().title, "Tesselt Topocraft");

    // With the obstacle gone, the same dialog and the same association object succeed on a second
    // click, so a failure leaves neither of them unusable.
    fs::remove(data / "applications");
    dialog.OKButton_Click(r, "/p/topocraft", boxes);
    EXPECT_TRUE(dialog.Unloaded);
    EXPECT_TRUE(fs::exists(entry()));
}

}  // namespace
