// The main window's services without a window: scrolling both bars, the
// recently used files, the information panel's page, the neutral edition's
// texts, the background reset and opening documents.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/services/catalogue.h"
#include "designer/services/language_table.h"
#include "designer/window/device_page.h"
#include "designer/window/main_services.h"
#include "designer/window/main_window.h"
#include "platform/about_box.h"
#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Array;

namespace {

// Set by the build. Tests that compare picture paths or read the real catalogue and language table
// depend on this folder, the others point the window at a scratch folder instead.
const fs::path built_folder = TESSELT_PROGRAM_DIR;
constexpr char crlf[] = "\r\n";

// The window is built on demand, so a test first prepares the settings, the design and the program
// folder and then asks for it. Pages the window writes land in the scratch home folder, where
// page_text() reads them back.
class TopocraftWindowServices : public TopocraftServices {
protected:
    // The first call builds the window with the value `program` has at that moment. A test that
    // needs another program folder must assign it before anything reaches main(), services()
    // included.
    designer::frmMain& main() {
        if (!main_)
            main_ = std::make_unique<designer::frmMain>(
                *design, designer::Main_Services{.Boxes = boxes, .Timers = timers, .Program_Folder = program,
                                                 .Data_Folder = folders.home()});
        return *main_;
    }
    designer::Main_Window_Services& services() { return main().window_services(); }
    std::string page_text() const { return read_file(folders.home() / "device.htm"); }
    designer::Canvas_Model& d_canvas() { return design->Canvas; }
    // Slot 0 holds the newest file. An unused slot is expected to read as an empty string.
    std::string setting(int k) const { return platform::GetSetting("tesselt", "qdesigner", "mru" + std::to_string(k)); }
    // Collects the visible entries among mnu_MRU0 to mnu_MRU4 as "caption | tag". The caption
    // carries the number and the short name, the tag the full path. Hidden entries are skipped, so
    // a position in the result need not match the menu index.
    std::vector<std::string> shown_recent_files() {
        std::vector<std::string> shown;
        for (int i = 0; i <= 4; ++i) {
            const designer::Menu_Item* item = main().menu("mnu_MRU" + std::to_string(i));
            if (item->Visible) shown.push_back(item->Caption + " | " + item->Tag);
        }
        return shown;
    }

    fs::path program = built_folder;
    platform::ScriptedMessageBoxes boxes;
    platform::ManualTimerService timers;
    // Declared last so that it is destroyed first, while the message boxes and timers handed to
    // the window still exist.
    std::unique_ptr<designer::frmMain> main_;
};

// Expected page text down to the opening table tag, without a line end after it; the tests join
// the parts with crlf themselves. The title goes in as given, so a test with special characters
// passes it already escaped.
std::string head(const std::string& title) {
    return std::string("<html>\r\n  <head>\r\n    <title>Stats</title>\r\n  </head>\r\n  <body>\r\n") +
           "    <p align=\"center\">Model: " + title + "</p>\r\n" +
           "    <table border=\"1\" width=\"100%\" bordercolorlight=\"#C0C0C0\" bordercolordark=\"#808080\" "
           "bordercolor=\"#C0C0C0\" style=\"border-collapse: collapse\" id=\"table1\">";
}

// One table row exactly as the page lays it out, indentation included, again without a closing
// line end. The cells are not escaped here.
std::string row(const std::string& first, const std::string& second) {
    return "<tr>\r\n            <td>" + first + "</td>\r\n            <td>" + second + "</td>\r\n        </tr>";
}

// An empty picture name leaves out the whole picture paragraph. Otherwise the path is built from
// built_folder, so the text matches only pages made with that same program folder.
std::string tail(const std::string& picture) {
    std::string html = std::string("</table>") + crlf;
    if (!picture.empty())
        html += "    <p align=\"center\"><img border=\"0\" src=file://" + (built_folder / "images" / picture).string() +
                "></p>" + crlf;
    return html + "  </body>" + crlf + "</html>";
}

}  // namespace

// ---------------------------------------------------------------------------
// Scrolling

TEST_F(TopocraftWindowServices, BothBarsMoveTheVisibleCanvasInRealStepsAndBack) {
    designer::frmMain& m = main();
    m.Load_Canvas_Controls();
    // The bars run from 0 to 100, so one step is a hundredth of the canvas: 11760 / 100 = 117.6
    // across and 7600 / 100 = 76 down.
    m.Canvas_Scroll_Width = 11760;
    m.Canvas_Scroll_Height = 7600;
    auto* router = m.control(Canvas_Array::imgRouter1, 0);
    *router = {true, 3000, 2000, 480, 480, "", "", "", 0};
    auto* name = m.control(Canvas_Array::lblHostName, 0);
    *name = {true, 2900, 2500, 1215, 255, "Router 1", "", "", 0};
    auto* cloud = m.control(Canvas_Array::imgFrame, 2);
    *cloud = {true, 6000, 4000, 1215, 735, "", "", "", 0};
    auto* line = m.line(0);
    *line = {true, 3240, 2240, 7000, 5000, 0xFF0000, "", 2};
    // Two equal labels, so that one is checked sideways and the other vertically, and a scroll
    // that moved just the first would be noticed.
    d_canvas().lblLine.assign(2, {true, 4000, 3000, 600, 200, "Fa0/0", "", "", 0});
    d_canvas().imgBGimage = {true, 3300, 0, 5000, 5000, "", "bg.png", "", 0};
    // This control is never made visible. Scrolling has to pass over such controls, so its
    // position must still be 100, 100 at the end.
    auto* hidden = m.control(Canvas_Array::imgSwitch1, 7);
    hidden->Left = hidden->Top = 100;
    auto* hidden_line = m.line(5);
    *hidden_line = {false, 10, 20, 30, 40, 0, "", 2};
    const designer::frmMain& fixed = m;
    const auto label1 = fixed.Label1, tree = fixed.TreeView1, info = fixed.lblInfo, panel = fixed.wbDeviceInfo,
               vbar = fixed.Vscroll, hbar = fixed.Hscroll, corner = fixed.Picture1;
    // Copies of the window's own frame lines, taken before any scrolling. They and the controls
    // above belong to the window, not to the canvas, and must stay put.
    const auto frame = std::vector{fixed.sline1, fixed.sLine2, fixed.sLine3, fixed.sline5, fixed.sline6};

    // Positions are floats and 117.6 has no exact binary form, so repeated moves leave small
    // rounding differences that an exact comparison would reject.
    auto near = [](float a, double b) { return std::fabs(a - b) < 0.01; };
    // One small step, then a large one, on the horizontal bar (Change events).
    m.Hscroll_Value = 1;
    // From 0 to 1 is one step: 3000 - 117.6 = 2882.4. Both ends of the line shift by the same
    // amount, and its Y1 stays as it was.
    m.Hscroll_Change();
    EXPECT_TRUE(near(router->Left, 2882.4)) << router->Left;
    EXPECT_TRUE(near(line->X1, 3240 - 117.6) && near(line->X2, 7000 - 117.6));
    EXPECT_EQ(line->Y1, 2240);
    m.Hscroll_Value = 11;
    // From 1 to 11 is ten more steps, 1176, on top of the 117.6 already applied, so the router
    // ends at 1706.4. The move depends on the change since the last value, not on the value alone.
    m.Hscroll_Change();
    EXPECT_TRUE(near(router->Left, 3000 - 117.6 - 1176)) << router->Left;
    // The thumb dragged to the end, then its Change at the same value.
    m.Hscroll_Value = 100;
    // Scroll already brings the canvas to the full width, 3000 - 11760 = -8760. The Change that
    // follows finds the same value and must add nothing, or the canvas would move twice.
    m.Hscroll_Scroll();
    m.Hscroll_Change();
    EXPECT_TRUE(near(router->Left, 3000 - 11760)) << router->Left;
    EXPECT_TRUE(near(line->X2, 7000 - 11760));
    EXPECT_TRUE(near(d_canvas().imgBGimage.Left, 3300 - 11760));
    EXPECT_TRUE(near(d_canvas().lblLine[1].Left, 4000 - 11760));
    EXPECT_TRUE(near(cloud->Left, 6000 - 11760));
    // The vertical bar: Top, Y1 and Y2 by the canvas height.
    m.Vscroll_Value = 10;
    // Ten steps of 76 make 760, so the router's Top goes from 2000 to 1240. Here too the second
    // event at the same value has no effect.
    m.Vscroll_Scroll();
    m.Vscroll_Change();
    EXPECT_TRUE(near(router->Top, 2000 - 760)) << router->Top;
    EXPECT_TRUE(near(name->Top, 2500 - 760));
    EXPECT_TRUE(near(line->Y1, 2240 - 760) && near(line->Y2, 5000 - 760));
    // The vertical bar leaves the sideways offset of the earlier scroll in place.
    EXPECT_TRUE(near(line->X1, 3240 - 11760));

    // Returning both bars to 0 must cancel the sum of all earlier moves, so each checked item is
    // back where it started, within the tolerance.
    m.Hscroll_Value = 0;
    m.Hscroll_Change();
    m.Vscroll_Value = 0;
    m.Vscroll_Change();
    EXPECT_TRUE(near(router->Left, 3000) && near(router->Top, 2000));
    EXPECT_TRUE(near(name->Left, 2900) && near(cloud->Top, 4000));
    EXPECT_TRUE(near(line->X1, 3240) && near(line->X2, 7000) && near(line->Y1, 2240) && near(line->Y2, 5000));
    EXPECT_TRUE(near(d_canvas().imgBGimage.Left, 3300) && near(d_canvas().lblLine[0].Top, 3000));
    // Never moved.
    EXPECT_EQ(hidden->Left, 100);
    EXPECT_EQ(hidden->Top, 100);
    EXPECT_EQ(hidden_line->X1, 10);
    // Each pair holds a control as it is now and the copy taken before the first scroll.
    for (const auto& [now, before] : {std::pair{fixed.Label1, label1}, std::pair{fixed.TreeView1, tree},
                                      std::pair{fixed.lblInfo, info}, std::pair{fixed.wbDeviceInfo, panel},
                                      std::pair{fixed.Vscroll, vbar}, std::pair{fixed.Hscroll, hbar},
                                      std::pair{fixed.Picture1, corner}}) {
        EXPECT_EQ(now.Left, before.Left);
        EXPECT_EQ(now.Top, before.Top);
    }
    const auto frame_now = std::vector{fixed.sline1, fixed.sLine2, fixed.sLine3, fixed.sline5, fixed.sline6};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        EXPECT_EQ(frame_now[i].X1, frame[i].X1);
        EXPECT_EQ(frame_now[i].Y2, frame[i].Y2);
    }
}

// ---------------------------------------------------------------------------
// Recently used files

TEST_F(TopocraftWindowServices, RecentFilesKeepPathsAsGivenWithTheNewestFirst) {
    // The surrounding blanks are deliberate: the routine trims the caller's string in place, so
    // the variable can be used again below as the clean path.
    std::string path = "  /home/u/Labs/Lab1.top ";
    services().Update_MRU_List(path);
    EXPECT_EQ(path, "/home/u/Labs/Lab1.top");
    EXPECT_EQ(setting(0), "/home/u/Labs/Lab1.top");
    EXPECT_EQ(shown_recent_files(), std::vector<std::string>{"1: Lab1.top | /home/u/Labs/Lab1.top"});
    EXPECT_TRUE(main().menu("mnu_Line_postmru")->Visible);

    // Saved again under the same path: one copy, at the head. Another letter case is another file.
    std::string other = "/home/u/labs/lab1.top";
    services().Update_MRU_List(other);
    // The path was pushed to slot 1 by the other spelling and now moves back to slot 0. An empty
    // slot 2 shows that the old copy was removed and not kept as a duplicate.
    services().Update_MRU_List(path);
    EXPECT_EQ(setting(0), "/home/u/Labs/Lab1.top");
    EXPECT_EQ(setting(1), "/home/u/labs/lab1.top");
    EXPECT_EQ(setting(2), "");

    // A sixth file drops the oldest.
    for (const char* name : {"/l/b.TOP", "/l/c.top", "/l/d.top", "/l/e.top"}) {
        std::string p = name;
        // Two files are stored already, so the fourth of these makes six. The list holds five, and
        // /home/u/labs/lab1.top, by then the oldest, falls out.
        services().Update_MRU_List(p);
    }
    // The names keep their own letter case, and "b.TOP" is shown although its extension is in
    // capitals.
    EXPECT_EQ(shown_recent_files(),
              (std::vector<std::string>{"1: e.top | /l/e.top", "2: d.top | /l/d.top", "3: c.top | /l/c.top",
                                        "4: b.TOP | /l/b.TOP", "5: Lab1.top | /home/u/Labs/Lab1.top"}));

    // A blank name changes nothing, not even the menu.
    main().menu("mnu_MRU0")->Caption = "marker";
    std::string blank = "   ";
    // The caption was overwritten by hand before this call. Had the menu been refreshed, "1:
    // e.top" would have replaced the marker.
    services().Update_MRU_List(blank);
    EXPECT_EQ(main().menu("mnu_MRU0")->Caption, "marker");
    EXPECT_EQ(setting(0), "/l/e.top");
}

TEST_F(TopocraftWindowServices, RecentFilesWithoutAFolderOrTopologyNameStayStoredButUnshown) {
    // Four kinds of stored entry: a folder with another extension, an empty slot, a topology name
    // without a folder, and a Windows path with an extension in capitals.
    platform::SaveSetting("tesselt", "qdesigner", "mru0", "/home/u/notes.txt");
    platform::SaveSetting("tesselt", "qdesigner", "mru1", "");
    platform::SaveSetting("tesselt", "qdesigner", "mru2", "plain.top");
    platform::SaveSetting("tesselt", "qdesigner", "mru3", "C:\\Labs\\Old.INI");
    std::string path = "/home/u/Labs/New.top";
    services().Update_MRU_List(path);
    // The new file takes slot 0 and the old entries follow in order. The empty slot is closed up,
    // so plain.top stays in slot 2 instead of moving to 3.
    EXPECT_EQ(setting(0), "/home/u/Labs/New.top");
    EXPECT_EQ(setting(1), "/home/u/notes.txt");
    EXPECT_EQ(setting(2), "plain.top");
    EXPECT_EQ(setting(3), "C:\\Labs\\Old.INI");
    // The numbers count the shown entries, not the slots: Old.INI is stored in slot 3 but appears
    // as "2:". A backslash counts as a folder separator as well.
    EXPECT_EQ(shown_recent_files(), (std::vector<std::string>{"1: New.top | /home/u/Labs/New.top",
                                                              "2: Old.INI | C:\\Labs\\Old.INI"}));
}

// Stands in for the topology opener: "opens" by taking the path as the design's file.
class Opening_Documents : public designer::Topology_Routines {
public:
    // Keeps a reference, so the design must outlive this object.
    explicit Opening_Documents(designer::Design& design) : design_(design) {}
    // No file is read, so the paths in the test need not exist. The remaining overrides return
    // fixed values just to complete the interface.
    void Open_Top(std::string& path) override { design_.Topology_File_Name = path; }
    bool Save_Topology(int, std::string&, int) override { return false; }
    int Print_Topology() override { return 0; }
    void Load_Into_Strovan() override {}
    bool Convert_Old_Design() override { return true; }
    void Read_Startup_Topology() override {}

private:
    designer::Design& design_;
};

TEST_F(TopocraftWindowServices, ARecentFileEntryReopensItsFileAndNamesItInTheCaption) {
    // The language is chosen before the table is loaded, because the expected caption is built
    // from entry 35 of that table.
    designer::Language_Name = "English";
    designer::Load_Language_Table(built_folder);
    Opening_Documents documents(*design);
    main().set_routines({.Topology = &documents});
    for (const char* name : {"/home/u/Labs/Lab1.top", "/home/u/Labs/Lab2.top"}) {
        std::string p = name;
        // Lab2 is added last, so it is entry 0 and Lab1 is entry 1, the one run below.
        services().Update_MRU_List(p);
    }
    EXPECT_TRUE(main().run_menu("mnu_MRU1"));
    // The caption is the program's text, six spaces and the file name without its folder, in
    // brackets.
    EXPECT_EQ(main().Caption, designer::Language_Texts[35] + "      [Lab1.top]");
    EXPECT_EQ(setting(0), "/home/u/Labs/Lab1.top");
    // Reopening counts as a fresh use: Lab1 goes to the head and Lab2 slides down to second place.
    EXPECT_EQ(main().menu("mnu_MRU1")->Caption, "2: Lab2.top");
}

// ---------------------------------------------------------------------------
// The information panel

TEST_F(TopocraftWindowServices, TheEthernetPageIsWrittenOnceForTheSameItem) {
    std::vector<std::string> shown;
    // The callback stands in for the panel's browser. It records each address the page asks to
    // have shown, so the test can count the displays.
    designer::Device_Page page(*design, built_folder, folders.home(),
                               [&](const std::string& address) { shown.push_back(address); });
    std::string key = " Ethernet ";
    // The key is trimmed in place and then remembered as Shown_Page_Key, which is what later
    // requests are compared with.
    page.LoadDeviceWeb(key, designer::Page_Ethernet);
    EXPECT_EQ(key, "Ethernet");
    EXPECT_EQ(page.Shown_Page_Key, "Ethernet");
    const std::string expected = head("Ethernet") + crlf + row("Class", "Speed") + crlf + row("Ethernet", "10 Mbps") +
                                 crlf + row("Fast Ethernet", "100 Mbps") + crlf +
                                 row("Gigabit Ethernet", "1000 Mbps") + crlf + tail("ethernet.bmp") + crlf;
    EXPECT_EQ(page_text(), expected);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "file://" + (folders.home() / "device.htm").string());

    // With the file gone, a second write would bring it back, so its absence proves that the
    // repeated request stopped before writing.
    fs::remove(folders.home() / "device.htm");
    page.LoadDeviceWeb(key, designer::Page_Ethernet);
    EXPECT_FALSE(fs::exists(folders.home() / "device.htm"));
    EXPECT_EQ(shown.size(), 1u);

    // Kind 0 empties the panel once.
    std::string none;
    // The empty page has an empty key. Asking for it again is a repeat like any other, which the
    // second removal of the file checks.
    page.LoadDeviceWeb(none, designer::Page_None);
    EXPECT_EQ(page_text(), std::string("<html></html>") + crlf);
    EXPECT_EQ(page.Shown_Page_Key, "");
    fs::remove(folders.home() / "device.htm");
    page.LoadDeviceWeb(none, designer::Page_None);
    EXPECT_FALSE(fs::exists(folders.home() / "device.htm"));
    // Unused kinds show nothing new.
    for (int16_t kind : {4, 5, 9, 13, 14, 16, -1}) {
        // The key differs from the empty one now remembered, so it is the kind that stops these
        // requests and not the check for a repeat.
        std::string k = "Serial";
        page.LoadDeviceWeb(k, kind);
        EXPECT_FALSE(fs::exists(folders.home() / "device.htm")) << kind;
    }
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftWindowServices, ARouterFromTheCatalogueGetsItsCountsAndPicture) {
    std::string key = "r2503";
    // Fills Router_Template from the built catalogue. The model it stores is "2503", without the
    // "r" of the catalogue key.
    designer::Open_Csv_File(*design, key, built_folder);
    // With both slot counts at zero the page has no option rows, and just the three interface
    // counts remain to compare.
    design->Router_Template.Slot_Count = design->Router_Template.Wan_Slot_Count = 0;
    // No callback is given; the page must still be written.
    designer::Device_Page page(*design, built_folder, folders.home(), nullptr);
    std::string model = design->Router_Template.Model;
    page.LoadDeviceWeb(model, designer::Page_Router);
    EXPECT_EQ(page_text(), head("2503") + crlf + row("Ethernet", "1") + crlf + row("Serial", "2") + crlf + row("Bri", "1") +
                          crlf + tail("router_wmf.wmf") + crlf);
    // Shown already: changed counts leave the page as it is.
    design->Router_Template.Ethernet_Count = 4;
    // The model is the one already shown, so the count of 4 is not picked up. A new count reaches
    // the page only when another page has been shown in between or a new Device_Page is used.
    page.LoadDeviceWeb(model, designer::Page_Router);
    EXPECT_NE(page_text().find(row("Ethernet", "1")), std::string::npos);
}

// One expected page. `rows` includes the line end after its last row, and `picture` is a file name
// in the images folder.
struct Page_Case {
    int16_t kind;
    const char* key;
    std::string rows;
    const char* picture;
};

TEST_F(TopocraftWindowServices, PagesOfEveryKindAndTheirPictures) {
    // A reference, so later changes to the counts reach the design that the pages are built from.
    designer::Router_Template_Record& t = design->Router_Template;
    t.Model = "3640";
    // An interface count of zero leaves out its row, which is why the expected router and switch
    // pages hold nothing but the slot options.
    t.Ethernet_Count = 0;
    t.Serial_Count = 0;
    t.Slot_Count = 4;
    // Both slot counts are set, yet just the slot options are expected: they take precedence over
    // the WAN options.
    t.Wan_Slot_Count = 2;
    // Blanks, capitals and a trailing comma are there to be cleaned up. " NM-1E,nm-4t, " becomes
    // "nm-1e,<br>nm-4t" on the page.
    t.Slot_Options = " NM-1E,nm-4t, ";
    t.Wan_Options = "wic-1t,";
    // Shared by the serial and the frame relay cases, which differ only in title and picture.
    const std::string serial_rows = row("Class", "Speed") + crlf + row("T1", "1.544 Mbps") + crlf +
                                    row("E1", "2.048 Mbps") + crlf + row("DS3", "44.736 Mbps") + crlf;
    const Page_Case cases[] = {
        {designer::Page_Router, "3640", row("Slot Options", "nm-1e,<br>nm-4t") + crlf, "router_wmf.wmf"},
        {designer::Page_Switch, "3640", row("Slot Options", "nm-1e,<br>nm-4t") + crlf, "switch_wmf.wmf"},
        {designer::Page_PC, "PC", row("Ethernet", "1") + crlf, "pc_wmf.wmf"},
        {designer::Page_Serial, "Serial", serial_rows, "ethernet.bmp"},
        {designer::Page_Isdn, "ISDN - BRI",
         row("Class", "Speed") + crlf + row("ISDN B", "64 Kbps") + crlf + row("ISDN 2B + D", "144 Kbps") + crlf,
         "ethernet.bmp"},
        {designer::Page_FrameRelay, "Frame Relay", serial_rows, "framerelay.bmp"},
    };
    for (const Page_Case& c : cases) {
        // A new object for each case. The router and switch cases both use the key "3640", and one
        // shared object could take the second for a page already shown.
        designer::Device_Page page(*design, built_folder, folders.home(), nullptr);
        std::string key = c.key;
        page.LoadDeviceWeb(key, c.kind);
        EXPECT_EQ(page_text(), head(c.key) + crlf + c.rows + tail(c.picture) + crlf) << c.kind;
    }
    // Without a slot count the WAN options show.
    t.Slot_Count = 0;
    // Again a new object, since "3640" would otherwise risk being treated as the page on display.
    designer::Device_Page page(*design, built_folder, folders.home(), nullptr);
    std::string key = "3640";
    page.LoadDeviceWeb(key, designer::Page_Router);
    EXPECT_NE(page_text().find(row("Wan Options", "wic-1t")), std::string::npos);
}

TEST_F(TopocraftWindowServices, CatalogueTextsAreEscapedAndAMissingPictureIsLeftOutQuietly) {
    // The text is trimmed, put in lower case and escaped, and the last comma is dropped. The break
    // tags must come through unescaped while "<" and "&" from the catalogue do not.
    EXPECT_EQ(designer::Html_Break_Commas(" A<B,c&d, "), "a&lt;b,<br>c&amp;d");
    EXPECT_EQ(designer::Html_Break_Commas("nm-1e,nm-4t,"), "nm-1e,<br>nm-4t");
    // A lone comma is a list with no entries and gives no text at all.
    EXPECT_EQ(designer::Html_Break_Commas(","), "");

    design->Router_Template.Model = "<b>2501";
    design->Router_Template.Ethernet_Count = 1;
    // A program folder with a final "/" and no pictures.
    designer::Device_Page page(*design, program_folder().string() + "/", folders.home(), nullptr);
    // For a router the key passed in does not matter: the title and the remembered key both come
    // from the template's model.
    std::string key = "x";
    page.LoadDeviceWeb(key, designer::Page_Router);
    // The title is escaped on the page, while the remembered key below keeps the raw model text.
    // The missing picture removes its paragraph and writes nothing to the log.
    EXPECT_EQ(page_text(), head("&lt;b&gt;2501") + crlf + row("Ethernet", "1") + crlf + tail("") + crlf);
    EXPECT_EQ(page.Shown_Page_Key, "<b>2501");
    EXPECT_TRUE(log_lines().empty());

    std::string first = "  rr ", second = " x ";
    // Kind 9 has no page, so the result is empty, but both arguments are trimmed in place all the
    // same.
    EXPECT_EQ(page.Build_Device_Html(9, first, second), "");
    EXPECT_EQ(first, "rr");
    EXPECT_EQ(second, "x");
}

TEST_F(TopocraftWindowServices, APageThatCannotBeWrittenIsLoggedAndTriedAgain) {
    const fs::path blocked = folders.root() / "blocked";
    fs::create_directories(blocked / "device.htm");  // a folder where the page should go
    int shown = 0;
    designer::Device_Page page(*design, built_folder, blocked, [&](const std::string&) { ++shown; });
    std::string key = "PC";
    page.LoadDeviceWeb(key, designer::Page_PC);
    // A failed write must not send the panel to a page that was not made. The key stays empty too,
    // so the next request for "PC" is not mistaken for a repeat.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(page.Shown_Page_Key, "");
    // Exactly one entry is expected; the size is asserted first because the next line reads
    // element 0.
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_NE(log_lines()[0].find("[TreeClick][DEVICESHOWWEB] - 75 - Path/File access error"), std::string::npos) << log_lines()[0];
}

TEST_F(TopocraftWindowServices, TheWindowsPanelTakesThePalettesAndTheCataloguesPages) {
    // Set before main() is first called, so the window is built with the scratch program folder.
    program = program_folder();
    std::string key = "ISDN - BRI";
    designer::LoadDeviceWeb(key, designer::Page_Isdn);  // no window yet: nothing
    EXPECT_FALSE(fs::exists(folders.home() / "device.htm"));
    designer::frmMain& m = main();
    // Taken as a starting count, so the check holds whether or not the window has already shown a
    // page while being built.
    const int pages = m.wbDeviceInfo_Pages;
    designer::LoadDeviceWeb(key, designer::Page_Isdn);
    EXPECT_NE(page_text().find("Model: ISDN - BRI"), std::string::npos);
    EXPECT_EQ(m.wbDeviceInfo_Address, "file://" + (folders.home() / "device.htm").string());
    EXPECT_EQ(m.wbDeviceInfo_Pages, pages + 1);
    design->Router_Template.Model = "2611";
    designer::show_device_page("2611", 1);
    EXPECT_NE(page_text().find("Model: 2611"), std::string::npos);
    // Once the window is gone the free function must do nothing, as before it was built. The file
    // still holds the 2611 page, so the new model must not appear in it.
    main_.reset();
    designer::show_device_page("2612", 1);
    EXPECT_EQ(page_text().find("2612"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The neutral edition

struct Mode_Case {
    // A language text as loaded and as it should read after the neutral edition has been applied.
    std::string before, after;
};

TEST_F(TopocraftWindowServices, TheDefaultWordNeutralisesTheTexts) {
    auto& texts = designer::Language_Texts.texts();
    // Sixty entries, so that numbers 35, 37, 40 and 41 used below exist.
    texts.assign(60, "x");
    // The word is removed in whatever letter case it appears, and the ends are then trimmed.
    // Blanks inside the text are not merged, so "Open the Tesselt designer" keeps two spaces in
    // the middle. The accented letters and the dash must survive byte for byte.
    const Mode_Case cases[] = {
        {"Tesselt Help Topics", "Help Topics"},
        {"Open the Tesselt designer", "Open the  designer"},
        {"TESSELT and Tesselt", "and Tesselt"},
        {"Load into tesselt Strovan ", "Load into  Strovan"},
        {"Caf\xc3\xa9 Tesselt \xe2\x80\x94 ok", "Caf\xc3\xa9  \xe2\x80\x94 ok"},
        {"No maker here", "No maker here"},
    };
    // The cases fill entries 1 to 6; entry 0 is left alone.
    for (std::size_t i = 0; i < std::size(cases); ++i) texts[i + 1] = cases[i].before;
    texts[35] = "Tesselt Topocraft";
    texts[37] = "Tesselt Strovan";
    texts[40] = "";
    texts[41] = "Tesselt after the gap";
    // With a program word other than the default, the table stays as it was.
    designer::Apply_Program_Mode("Strovan", {6, 0, 112});
    EXPECT_EQ(texts[1], "Tesselt Help Topics");
    designer::Apply_Program_Mode("Default", {6, 0, 112});
    // The version has a dot after the major number only: 6, 0 and 112 give "6.0112".
    EXPECT_EQ(texts[35], "Company Name Here v6.0112");
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i + 1], cases[i].after) << i;
    // Entry 37 is the one text exempt from the removal.
    EXPECT_EQ(texts[37], "Tesselt Strovan");
    // A gap in the table does not stop the neutralising.
    EXPECT_EQ(texts[41], "after the gap");

    // A table without its caption is left as loaded.
    texts.assign(20, "Tesselt");
    // Twenty entries do not reach number 35, where the caption belongs, so no text is changed, not
    // even those that exist.
    designer::Apply_Program_Mode("default", {6, 0, 112});
    EXPECT_EQ(texts[1], "Tesselt");
}

TEST_F(TopocraftWindowServices, DefaultAtStartUpGivesTheGenericCaptionBeforeTheMenus) {
    designer::Language_Name = "English";
    program = built_folder;
    // The word is given in lower case here and must still select the neutral edition. The captions
    // checked next show that the texts were changed before the menus took them.
    EXPECT_TRUE(main().Form_Load("default"));
    EXPECT_EQ(main().Caption, "Company Name Here v" + std::to_string(designer::Topocraft_Version.major) + "." +
                                  std::to_string(designer::Topocraft_Version.minor) +
                                  std::to_string(designer::Topocraft_Version.revision));
    EXPECT_EQ(main().menu("mnuFile")->Caption, "&File");
    // No menu and no text but the kept one names the maker, the hand-off entry included.
    for (const designer::Menu_Item& item : main().Menus)
        EXPECT_EQ(item.Caption.find("Tesselt"), std::string::npos) << item.Name;
    // The two spaces mark where the word was taken out of the loaded text.
    EXPECT_EQ(main().menu("mnuFile_LoadStrovan")->Caption, "&Load Gridplan into  Strovan");
    for (int n = 1; n <= designer::Language_Texts.upper_bound(); ++n)
        if (n != 37) EXPECT_EQ(designer::Language_Texts[n].find("Tesselt"), std::string::npos) << n;
    // These entries must still hold text after the removal instead of ending up blank.
    for (int n : {103, 105, 203, 257, 258, 259, 260, 261, 262, 269}) EXPECT_FALSE(designer::Language_Texts[n].empty()) << n;
    // Its About box names neither the maker nor the suite.
    const std::string word = main().command_line().Program_Word;
    EXPECT_TRUE(designer::Is_Neutral_Edition(word));
    EXPECT_EQ(designer::Edition_Program_Name(word), "Topocraft");
    // The final argument asks for the neutral box. Without it, as in the last check of this test,
    // the licence text does name the maker.
    const platform::About_Box about = platform::Load_About_Box(main().Caption, {6, 0, 112}, true);
    for (const std::string& about_text : {about.Caption, about.lblVersion, about.lblEula, about.cmdOk})
        EXPECT_EQ(text::lcase(about_text).find("tesselt"), std::string::npos) << about_text;
    // Any word that is not the neutral one is represented here by "Strovan", which gets the full
    // program name.
    EXPECT_EQ(designer::Edition_Program_Name("Strovan"), "Tesselt Topocraft");
    EXPECT_NE(platform::Load_About_Box("Tesselt Topocraft", {6, 0, 112}).lblEula.find("Tesselt"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Background and documents

TEST_F(TopocraftWindowServices, ResetBackgroundAndDocumentsThroughTheDesktopOpener) {
    // A scratch folder, so the two documents can be absent at first and created halfway through
    // the test.
    program = program_folder();
    designer::frmMain& m = main();
    d_canvas().imgBGimage = {true, 10, 10, 100, 100, "", "/tmp/bg.png", "", 0};
    m.BackColor = 0x00FF00;
    services().Reset_Background();
    EXPECT_FALSE(d_canvas().imgBGimage.Visible);
    EXPECT_EQ(d_canvas().imgBGimage.Picture, "");
    // The hexadecimal literal is too large for a signed 32-bit value, so it is cast to compare
    // with the signed BackColor.
    EXPECT_EQ(m.BackColor, static_cast<int32_t>(0x8000000C));

    platform::ScriptedDesktopOpener opener;
    // The opener is registered globally through a pointer to this local object, so it has to be
    // taken out again before the test ends.
    platform::set_desktop_opener(&opener);
    // Neither document is there: nothing opens, nothing is said.
    m.mnuHelpTopics_Click();
    m.mnu_Manual_Click();
    EXPECT_TRUE(opener.opened_files().empty());
    // The files are looked for on each click, so the same window finds them now without being
    // rebuilt.
    for (const char* name : {"Help.htm", "Strovan_Docs.pdf"}) write_file(program / name, "x");
    m.mnuHelpTopics_Click();
    m.mnu_Manual_Click();
    EXPECT_EQ(opener.opened_files(), (std::vector<std::string>{(program / "Help.htm").string(),
                                                               (program / "Strovan_Docs.pdf").string()}));
    // The opener now reports failure. The click must stay quiet in that case too, with no message
    // box and no log entry.
    opener.set_result(false);
    m.mnuHelpTopics_Click();
    // Clears the pointer before `opener` goes out of scope. An ASSERT that returned early above
    // this line would skip it and leave later tests with a dangling pointer.
    platform::set_desktop_opener(nullptr);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(log_lines().empty());
}
