// The main window's services on the real Qt main window (offscreen) that the
// designer's start-up shows, from the built program folder, in English. The
// pages, the settings file and pictures of the canvas before and after
// scrolling go to designer-samples/services/ beside the program folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/links/links.h"
#include "designer/services/catalogue.h"
#include "designer/services/language_table.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/device_page.h"
#include "designer/window/main_services.h"
#include "designer/window/startup.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/qt_widgets_app.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Array;

namespace {

// The build passes this path in as a macro, so the images and model files read below are those of
// the built program.
const fs::path built_folder = TESSELT_PROGRAM_DIR;

class TopocraftMainWindowServices : public TopocraftServices {
protected:
    // The order matters. The base fixture comes first, Qt needs its application object before any
    // widget is built, and the language is stored before Main so that the start-up finds it. A
    // fatal assertion here makes GoogleTest skip the test body, so the tests can use run.Main and
    // view without a null check.
    void SetUp() override {
        TopocraftServices::SetUp();
        widgets_app();
        platform::SaveSetting("tesselt", "Settings", "language", "English");
        out = built_folder.parent_path() / "designer-samples" / "services";
        fs::create_directories(out);
        auto s = services();
        designer::Main("", s, windows, run);
        ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
        view = windows.main_window();
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
    }

    designer::Startup_Services services() {
        return {.Boxes = boxes,
                .Processes = processes,
                .Timers = timers,
                .Program_Folder = built_folder,
                .Data_Folder = folders.home()};
    }
    // Dereferences what Main left in run, so it can be called only after a start that made a main
    // form.
    designer::frmMain& main() { return *run.Main; }
    designer::Design& d() { return *run.Design_Data; }
    fs::path page_file() const { return folders.home() / "device.htm"; }
    void keep(const fs::path& file, const std::string& name) {
        fs::copy_file(file, out / name, fs::copy_options::overwrite_existing);
    }
    // The widget is looked up by type and Qt object name, so the view has to keep the name
    // wbDeviceInfo; an unknown name gives null.
    QTextBrowser* panel() const { return view->findChild<QTextBrowser*>("wbDeviceInfo"); }

    // Members are destroyed in reverse order: the windows go first, then the run, and only then
    // the timers and boxes that were handed to the start-up. Keep that order when adding a member.
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::QtTimerService timers;
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    designer::frmMain_View* view = nullptr;
    fs::path out;
};

}  // namespace

TEST_F(TopocraftMainWindowServices, ThePanelShowsTheEthernetAndTheRouterPages) {
    std::string key = "Ethernet";
    designer::LoadDeviceWeb(key, designer::Page_Ethernet);
    const int pages = main().wbDeviceInfo_Pages;
    // Asking for the page already on show must not load it again, so the counter taken after the
    // first call has to stay as it was.
    designer::LoadDeviceWeb(key, designer::Page_Ethernet);
    EXPECT_EQ(main().wbDeviceInfo_Pages, pages);
    QApplication::processEvents();
    keep(page_file(), "device-ethernet.htm");
    EXPECT_EQ(panel()->source(), QUrl::fromLocalFile(QString::fromStdString(page_file().string())));
    EXPECT_TRUE(panel()->toPlainText().contains("Model: Ethernet"));
    EXPECT_TRUE(panel()->toPlainText().contains("1000 Mbps"));
    // The picture keeps its old name and is read by its content.
    const QUrl picture = QUrl::fromLocalFile(QString::fromStdString((built_folder / "images" / "ethernet.bmp").string()));
    // loadResource hands back the raw bytes in a QVariant. Bytes that are absent or in no format
    // Qt knows decode to a null image, so this checks the lookup and the picture format together.
    EXPECT_FALSE(QImage::fromData(panel()->loadResource(QTextDocument::ImageResource, picture).toByteArray()).isNull());

    std::string model_key = "r2503";
    designer::Open_Csv_File(d(), model_key, built_folder);
    d().Router_Template.Slot_Count = d().Router_Template.Wan_Slot_Count = 0;
    std::string model = d().Router_Template.Model;
    designer::LoadDeviceWeb(model, designer::Page_Router);
    QApplication::processEvents();
    keep(page_file(), "device-2503.htm");
    EXPECT_TRUE(panel()->toPlainText().contains("Model: 2503"));
    EXPECT_TRUE(panel()->toPlainText().contains("Bri"));
    // The match runs past the file name to the closing tag, so it also fixes that no quotation
    // mark follows the picture's path.
    EXPECT_NE(read_file(page_file()).find("images/router_wmf.wmf></p>"), std::string::npos);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftMainWindowServices, TheFileMenuListsTheLastFiveFiles) {
    const fs::path labs = folders.home() / "Labs";
    auto update = [&](int n) {
        std::string path = (labs / ("Lab" + std::to_string(n) + ".top")).string();
        main().window_services().Update_MRU_List(path);
    };
    // Six files go into a list of five, which leaves 6, 5, 4, 3, 2 and drops Lab1. Using Lab3
    // again moves it to the front without a second entry, giving 3, 6, 5, 4, 2.
    for (int n = 1; n <= 6; ++n) update(n);
    update(3);
    keep(platform::settings_path(), "settings.ini");
    const char* endings[] = {"/Labs/Lab3.top", "/Labs/Lab6.top", "/Labs/Lab5.top", "/Labs/Lab4.top", "/Labs/Lab2.top"};
    for (int k = 0; k <= 4; ++k) {
        const std::string value = platform::GetSetting("tesselt", "qdesigner", "mru" + std::to_string(k));
        // Only the end of the path is compared, because the part before Labs is the fixture's own
        // home folder.
        EXPECT_TRUE(value.ends_with(endings[k])) << k << " " << value;
    }
    QApplication::processEvents();
    QStringList shown;
    // The File menu holds other commands too, so only visible actions whose text names a .top file
    // are collected, in menu order.
    for (QAction* action : view->menu("mnuFile")->actions())
        if (action->isVisible() && action->text().contains(".top")) shown << action->text();
    EXPECT_EQ(shown, (QStringList{"1: Lab3.top", "2: Lab6.top", "3: Lab5.top", "4: Lab4.top", "5: Lab2.top"}));
}

TEST_F(TopocraftMainWindowServices, OneLargeStepOfEachBarMovesTheDesign) {
    std::string shown = "Ethernet";
    designer::LoadDeviceWeb(shown, designer::Page_Ethernet);
    designer::Links links(d(), boxes);
    struct Placed {
        designer::Device_Kind kind;
        Canvas_Array image, label;
        float left, top;
    };
    const Placed placed[] = {
        {designer::Device_Kind::Router, Canvas_Array::imgRouter1, Canvas_Array::lblHostName, 4500, 1500},
        {designer::Device_Kind::Router, Canvas_Array::imgRouter1, Canvas_Array::lblHostName, 8500, 1500},
        {designer::Device_Kind::Switch, Canvas_Array::imgSwitch1, Canvas_Array::lblSwitchName, 6500, 4500},
        {designer::Device_Kind::Station, Canvas_Array::imgPC1, Canvas_Array::lblPC, 9500, 5200},
    };
    for (const Placed& p : placed) {
        const int number = d().add_device(p.kind, p.left, p.top);
        ASSERT_GT(number, 0);
        // Device numbers start at 1 and control arrays at 0, hence number - 1. Device_Table is
        // also counted from 1, so Device_Count below is the row just added.
        designer::Canvas_Control* image = main().control(p.image, number - 1);
        image->Visible = true;
        image->Left = p.left;
        image->Top = p.top;
        designer::Canvas_Control* label = main().control(p.label, number - 1);
        label->Visible = true;
        label->Left = p.left - 360;
        label->Top = p.top + 480;
        label->Caption = d().Device_Table[d().Device_Count].Hostname;
    }
    links.Make_Lines_Serial("Router 2", "Router 1");
    links.Make_Lines_Ethernet("Switch 1", "Router 1");
    links.Make_Lines_Ethernet("PC 1", "Switch 1");
    ASSERT_EQ(d().Line_Count, 3);
    view->refresh();
    QApplication::processEvents();
    EXPECT_TRUE(view->grab().save(QString::fromStdString((out / "unscrolled.png").string())));
    // A copy, not a pointer: scrolling changes the line in place, and the old coordinates are
    // needed for the comparison.
    const designer::Canvas_Line before = *main().line(1);

    for (const char* name : {"Hscroll", "Vscroll"}) {
        QScrollBar* bar = view->findChild<QScrollBar*>(name);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible()) << name;
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    QApplication::processEvents();
    EXPECT_TRUE(view->grab().save(QString::fromStdString((out / "scrolled.png").string())));
    // One page step takes a bar from 0 to 10, and a value of 10 shifts the canvas by ten
    // hundredths of the scroll size, hence the division by 10.
    const double dx = main().Canvas_Scroll_Width / 10.0, dy = main().Canvas_Scroll_Height / 10.0;
    // With a zero shift the horizontal checks below would pass even if nothing had moved.
    EXPECT_GT(dx, 0);
    const designer::Canvas_Control* router = main().control(Canvas_Array::imgRouter1, 0);
    EXPECT_NEAR(router->Left, 4500 - dx, 0.01);
    EXPECT_NEAR(router->Top, 1500 - dy, 0.01);
    const designer::Canvas_Line* line = main().line(1);
    EXPECT_NEAR(line->X1, before.X1 - dx, 0.01);
    EXPECT_NEAR(line->Y2, before.Y2 - dy, 0.01);
    EXPECT_EQ(main().Hscroll_Value, 10);
    EXPECT_EQ(main().Last_Vscroll_Value, 10);
}
