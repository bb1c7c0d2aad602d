/*
 * Runs two page-driven wizards and decides where links in their pages lead. The current page is
 * not stored as a number but read back from the end of Current_Address, so buttons and links both
 * move a wizard by changing that address. Both wizards tell their own telnet sessions from those
 * of other users by taking the set of open slots before they start a client and looking for slots
 * outside it later. The tutorial's demonstration types into two routers key by key and serves
 * events between keys, so window, sessions and devices are looked up again each time.
 */
#include "simulator/shell/telnet_wizards.h"

#include <system_error>

#include "platform/settings.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/companion_menus.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/strovan_shell.h"
#include "simulator/shell/telnet_program.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// Both the timer's period and the time wait() hands to the event loop in each round.
constexpr int Tick_Ms = 100;
// The counter runs from 0 to 14999, which at 100 ms a tick is 25 minutes a round.
constexpr int32_t Tick_Wrap = 15000;
// Put in Pending_Device to mark a test connection still expected; Form_Unload compares with it so
// that it withdraws just this wizard's own mark.
constexpr int16_t Test_Session_Pending = 9999;

// Setup wizard texts.
constexpr int Setup_Heading_Text = 493;
constexpr int Setup_Close_Text = 495;
constexpr int Setup_No_Next_Text = 500;
constexpr int Setup_Handover_Text = 501;
constexpr int Setup_No_Answer_Text = 533;
constexpr int Setup_No_Answer_Title = 534;
constexpr int Setup_Try_Again_Text = 535;
constexpr int Setup_Continue_Text = 325;
// Tutorial texts.
constexpr int Tutorial_Heading_Text = 503;
constexpr int Tutorial_Busy_Text = 505;
constexpr int Connection_Closed_Text = 560;
constexpr int Connection_Closed_Title = 561;

const std::string kCr = "\r";

// With the error_code overload an unreadable path counts as missing instead of throwing.
bool exists_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool ends_with(const std::string& text, const std::string& tail) {
    // The size test must come first: with a tail longer than the text the unsigned subtraction
    // would wrap.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The page number of an address by its last letters: prefix + n + ".htm".
int page_number(const std::string& address, const std::string& prefix, int pages) {
    // With prefix "wiz" an address ending in "wiz3.htm" gives 3. The letters before the prefix are
    // not looked at, so "hollintutorial1.htm" counts as tutorial page 1.
    for (int n = 1; n <= pages; ++n)
        if (ends_with(address, prefix + std::to_string(n) + ".htm")) return n;
    return 0;
}

std::string local_path(const std::string& address) {
    if (address.starts_with("file://")) return address.substr(7);
    return address;
}

bool ticked_setting(const std::string& key) {
    const std::string value = platform::GetSetting(Telnet_Home_App, Telnet_Home_Section, key);
    // A setting not yet written counts as ticked; any value other than "YES" is unticked.
    return value == "YES" || value.empty();
}

void save_ticked(const std::string& key, bool ticked) {
    platform::SaveSetting(Telnet_Home_App, Telnet_Home_Section, key, ticked ? "YES" : "NO");
}

}  // namespace

// ---- Pages ----------------------------------------------------------------------------------------

std::string Lab_Page(const fs::path& program_folder, const std::string& name) {
    return (program_folder / "labs" / name).string();
}

Page_Link classify_page_link(const fs::path& program_folder, const std::string& address, std::string* page) {
    if (platform::is_web_address(address)) return Page_Link::Web;
    // A plain path has no "://" and goes on; any other scheme, such as ftp, stops here.
    if (address.find("://") != std::string::npos && !address.starts_with("file://")) return Page_Link::Ignored;
    // Dots are resolved before the folders are compared: with the program in /opt/sim,
    // "/opt/sim/labs/../a.htm" becomes "/opt/sim/a.htm", whose parent is not labs.
    const fs::path path = fs::path(local_path(address)).lexically_normal();
    const fs::path labs = (program_folder / "labs").lexically_normal();
    // The parent must equal labs itself, so pages in its subfolders are ignored too.
    if (path.parent_path() != labs || !exists_file(path)) return Page_Link::Ignored;
    const std::string extension = path.extension().string();
    // The comparison is case-sensitive: ".HTM" is ignored.
    if (extension != ".htm" && extension != ".html") return Page_Link::Ignored;
    // Written for a lab page alone; for the other results the caller's string is unchanged.
    if (page) *page = path.string();
    return Page_Link::Lab_Page;
}

// current changes for a lab page only. For a web address the result is the opener's own, so false
// can also mean that opening failed.
bool follow_page_link(const fs::path& program_folder, const std::string& address, std::string& current,
                      platform::DesktopOpener& opener) {
    std::string page;
    switch (classify_page_link(program_folder, address, &page)) {
        case Page_Link::Lab_Page: current = page; return true;
        case Page_Link::Web: return opener.open_web(address);
        case Page_Link::Ignored: return false;
    }
    return false;
}

std::set<int16_t> open_session_slots(const Strovan_State& state) {
    std::set<int16_t> open;
    // Slots count from 1, which leaves 0 free to mean no session. The second bound keeps the index
    // inside the table whatever the count says, and a slot counts as open while it has a remote
    // address.
    for (int slot = 1; slot <= state.Telnet_Slot_Count && slot <= Strovan_State::kLastTelnetSlot; ++slot)
        if (!state.Telnet_Sessions[slot].Remote_Address.empty()) open.insert(static_cast<int16_t>(slot));
    return open;
}

std::string Demonstration_Text(int phase) {
    if (phase == 1 || phase == 2) {
        const std::string n = std::to_string(phase);
        return "en" + kCr + "config t" + kCr + "hostname Router" + n + kCr + "interface Ethernet 0" + kCr + "no shut" +
               kCr + "ip address 1.1.1." + n + " 255.255.255.0" + kCr + kCr + " ";
    }
    // After "exit" the console waits for Return before the ping.
    const std::string far_end = phase == 3 ? "1.1.1.2" : "1.1.1.1";
    // Phases 1 and 2 stop inside the interface configuration, so "end" has to come before "exit".
    return "end" + kCr + "exit" + kCr + kCr + "ping " + far_end + kCr;
}

// ---- Telnet setup wizard ---------------------------------------------------------------------------

frmsetupwiz::frmsetupwiz(Services services, fs::path program_folder)
    : services_(std::move(services)), program_folder_(std::move(program_folder)) {}

// Withdraws a waiting test mark even when the window was never closed; after an earlier close it
// does nothing.
frmsetupwiz::~frmsetupwiz() { Form_Unload(); }

void frmsetupwiz::Form_Load() {
    show_page(1);
    Next_Caption = Language_Text[Wizard_Next_Text];
    Close_Caption = Language_Text[Setup_Close_Text];
    CheckBox1 = ticked_setting(Setup_Wizard_Key);
}

int frmsetupwiz::Page() const { return page_number(Current_Address, "wiz", 4); }

void frmsetupwiz::show_page(int n) { Current_Address = Lab_Page(program_folder_, "wiz" + std::to_string(n) + ".htm"); }

void frmsetupwiz::start_test() {
    // The snapshot is taken at the first test only. A retry keeps it, so clients of earlier
    // attempts still count as tests and are closed with the rest.
    if (!testing_) before_test_ = open_session_slots(services_.state);
    testing_ = true;
    std::string label = "SETUP1";
    services_.telnet.Open_Telnet_Session(label);
    services_.state.Pending_Device = Test_Session_Pending;
}

// With slots 1 and 3 open before the test and 1, 3, 4 and 5 open now, slot 4 is a test if its
// Active is 0, and slot 5 is not if it is bound to a device.
std::vector<int16_t> frmsetupwiz::Test_Sessions() const {
    std::vector<int16_t> tests;
    if (!testing_) return tests;
    const Strovan_State& state = services_.state;
    for (int16_t slot : open_session_slots(state)) {
        const Telnet_Session& session = state.Telnet_Sessions[slot];
        // A test client is bound to no device.
        if (!before_test_.contains(slot) && session.Active == 0) tests.push_back(slot);
    }
    return tests;
}

void frmsetupwiz::close_tests() {
    // The list is complete before the first close, so closing sessions cannot disturb the loop.
    for (int16_t slot : Test_Sessions()) services_.telnet.Close_Session(slot);
}

void frmsetupwiz::save_setting() { save_ticked(Setup_Wizard_Key, CheckBox1); }

// Cases that break save the check box at the end; those that return have saved what they need or
// must leave the setting alone.
void frmsetupwiz::CommandButton1_Click() {
    switch (Page()) {
        case 1: show_page(2); break;
        case 2:
            show_page(3);
            // The pane is shorter while the answers are shown; page 4 gives it its full height
            // back.
            Browser_Height_Twips = 2500;
            Answers_Visible = true;
            start_test();
            break;
        case 3:
            if (Chosen == Answer::None) {
                services_.message_boxes.show(Language_Text[Setup_No_Answer_Text], Language_Text[Setup_No_Answer_Title],
                                             platform::MessageIcon::Warning, platform::MessageButtons::Ok);
                // The test sessions stay open, so the user can still look at them and answer.
                return;
            }
            // Either answer ends the test, so this comes before the two ways part.
            close_tests();
            if (Chosen == Answer::Yes) {
                // A working setup turns the wizard off whatever the check box says. The return
                // below matters: save_setting at the end would write the box over it.
                platform::SaveSetting(Telnet_Home_App, Telnet_Home_Section, Setup_Wizard_Key, "NO");
                Form_Unload();
                return;
            }
            show_page(4);
            Browser_Height_Twips = 4935;
            Answers_Visible = false;
            Next_Caption = Language_Text[Setup_Continue_Text];
            break;
        case 4:
            save_setting();
            // The wizard is closed before the message and the tutorial, so a waiting test mark is
            // gone before other windows take over.
            Form_Unload();
            services_.message_boxes.show(Language_Text[Setup_Handover_Text], Language_Text[Setup_Caption_Text],
                                         platform::MessageIcon::None, platform::MessageButtons::Ok);
            if (services_.show_tutorial) services_.show_tutorial();
            return;
        default: break;
    }
    save_setting();
}

void frmsetupwiz::CommandButton2_Click() {
    // The caption is the button's state: it closes while it reads as close, and otherwise repeats
    // the test. The two texts must therefore differ in every language.
    if (Close_Caption == Language_Text[Setup_Close_Text]) {
        save_setting();
        Form_Unload();
        return;
    }
    start_test();
    Close_Caption = Language_Text[Setup_Close_Text];
    Next_Caption = Language_Text[Wizard_Next_Text];
    // The old answer belonged to the earlier attempt; without this, Next would accept it for the
    // new one.
    Chosen = Answer::None;
}

void frmsetupwiz::OptionButton1_Click() {
    Chosen = Answer::Yes;
    Next_Caption = Language_Text[Wizard_Finish_Text];
}

void frmsetupwiz::OptionButton2_Click() {
    Chosen = Answer::No;
    Next_Caption = Language_Text[Setup_No_Next_Text];
    // Turns the close button into the one that repeats the test, see CommandButton2_Click.
    Close_Caption = Language_Text[Setup_Try_Again_Text];
}

// Every way out ends here, some of them twice, so Closed makes the later calls do nothing.
void frmsetupwiz::Form_Unload() {
    if (Closed) return;
    Closed = true;
    // A test connection nobody took must not catch the next client.
    if (services_.state.Pending_Device == Test_Session_Pending) services_.state.Pending_Device = 0;
}

void frmsetupwiz::Navigate(const std::string& address) {
    // The word is a command hidden in a link, not a page, so it is tested before the link rules,
    // which would ignore or misread it.
    if (address.find("CLASSICVIEW") != std::string::npos) {
        services_.telnet.Standard_Interface();
        show_page(4);
        return;
    }
    // The result is not needed: an ignored link leaves Current_Address as it is.
    follow_page_link(program_folder_, address, Current_Address, services_.opener);
}

// ---- Tutorial wizard ----------------------------------------------------------------------------------

frmtutorialwizard::frmtutorialwizard(Services services, fs::path program_folder, std::string designer_command,
                                     std::string drillbook_command)
    : services_(std::move(services)),
      program_folder_(std::move(program_folder)),
      designer_command_(std::move(designer_command)),
      drillbook_command_(std::move(drillbook_command)) {
    // The timer belongs to the object and not to the window, so ticks go on while no window is
    // open.
    timer_ = services_.timers.start(Tick_Ms, [this] { Timer1_Timer(); });
}

frmtutorialwizard::~frmtutorialwizard() {
    window_open_ = false;
    view_ = nullptr;
    // The callback holds this object's address, so the timer must stop before the object is gone.
    services_.timers.stop(timer_);
}

void frmtutorialwizard::Timer1_Timer() {
    ++Tick_Counter;
    if (Tick_Counter >= Tick_Wrap) Tick_Counter = 0;
}

// Serves events while it waits, so the window may be closed, a session lost or a button clicked
// before it returns. Callers must check again whatever they rely on.
void frmtutorialwizard::wait() {
    // The loop tests for a changed value, not a larger one: from 14999 the next tick gives 0, and
    // the wait still ends.
    const int32_t start = Tick_Counter;
    while (window_open_ && Tick_Counter == start) services_.timers.wait_serving_events(Tick_Ms);
}

int frmtutorialwizard::Page() const { return page_number(Current_Address, "tutorial", 7); }

void frmtutorialwizard::show_page(int n) {
    Current_Address = Lab_Page(program_folder_, "tutorial" + std::to_string(n) + ".htm");
}

void frmtutorialwizard::refresh() {
    if (view_) view_->Refresh();
}

void frmtutorialwizard::Form_Load(Tutorial_View* view, const std::string& brand_code, const std::string& brand_caption) {
    view_ = view;
    window_open_ = true;
    show_page(1);
    CheckBox1 = ticked_setting(Tutorial_Wizard_Key);
    Caption = Language_Text[Tutorial_Caption_Text];
    Heading = Language_Text[Tutorial_Heading_Text];
    Next_Caption = Language_Text[Wizard_Next_Text];
    // A demonstration may still be running from a window closed and opened again; Next then stays
    // off until it ends.
    Next_Enabled = !Demonstration_Running;
    // The code itself is not shown; it just switches the heading, and the caption if there is one.
    if (!brand_code.empty()) {
        if (!brand_caption.empty()) Caption = brand_caption;
        Heading = "Setup Tutorial";
    }
    // Comes last because a mode text wins over both the language texts and the brand.
    if (!Mode_Text.empty()) {
        Caption = Mode_Text;
        Heading = Mode_Text;
    }
}

// A running demonstration is not stopped here directly: wait() returns at once and type_phase
// gives up before its next key.
void frmtutorialwizard::Form_Unload() {
    window_open_ = false;
    view_ = nullptr;
}

void frmtutorialwizard::save_setting() { save_ticked(Tutorial_Wizard_Key, CheckBox1); }

void frmtutorialwizard::CommandButton2_Click() {
    save_setting();
    // Form_Unload alone keeps the mode text; this button drops it, so the next opening has the
    // normal captions.
    Mode_Text.clear();
    Form_Unload();
}

void frmtutorialwizard::checkontop_Click(bool ticked) {
    if (view_) view_->Set_On_Top(ticked);
}

void frmtutorialwizard::CommandButton1_Click() {
    switch (Page()) {
        case 1:
        case 2:
        case 3: show_page(Page() + 1); break;
        case 4: {
            show_page(5);
            const std::vector<std::string> arguments{(program_folder_ / "tutorial.ini").string()};
            // Without a designer command nothing is started, but the wizard still moves to page 5.
            if (!designer_command_.empty()) services_.processes.start(designer_command_, arguments);
            break;
        }
        case 5:
            show_page(6);
            if (view_) view_->Take_Focus();
            break;
        case 6:
            // wait() serves clicks while run_demonstration is still on the stack, so a second run
            // could otherwise start inside the first.
            if (Demonstration_Running) {
                services_.message_boxes.show(Language_Text[Tutorial_Busy_Text], Caption, platform::MessageIcon::None,
                                             platform::MessageButtons::Ok);
                return;
            }
            run_demonstration();
            // No refresh is needed here, as end_demonstration refreshes a window that is still
            // open.
            return;
        case 7: {
            Strovan_State& state = services_.shell.State();
            for (int device = 1; device <= 2; ++device) {
                // Only the demonstration's own clients; other users stay.
                const int16_t slot = Demo_Session[device];
                // Forgotten before the close, so a later client given the same slot is not taken
                // for the demonstration's.
                Demo_Session[device] = 0;
                if (slot > 0 && open_session_slots(state).contains(slot)) services_.telnet.Close_Session(slot);
            }
            // type_phase leaves this at the slot it typed into last.
            state.Current_Telnet_Slot = 0;
            save_setting();
            Form_Unload();
            return;
        }
        default: break;
    }
    refresh();
}

// Finds the client's slot once and then holds on to it. If that session is closed or bound
// elsewhere the result is 0, even when another client sits on the same device, so the typing never
// moves to another user's session.
int16_t frmtutorialwizard::demo_session(int device) {
    const Strovan_State& state = services_.shell.State();
    const std::string bound = std::to_string(device);
    const std::set<int16_t> open = open_session_slots(state);
    // A reference, so the slot found below is remembered for the next key.
    int16_t& slot = Demo_Session[device];
    if (slot > 0) {
        const Telnet_Session& session = state.Telnet_Sessions[slot];
        if (open.contains(slot) && session.Active != 0 && session.Bound_Device == bound) return slot;
        return 0;
    }
    for (int16_t candidate : open) {
        const Telnet_Session& session = state.Telnet_Sessions[candidate];
        // A slot qualifies when it was not open before the demonstration and is active on this
        // device. With slot 1 open before, slot 2 on device 1 and slot 3 on device 2, device 2
        // gets slot 3.
        if (!before_demo_.contains(candidate) && session.Active != 0 && session.Bound_Device == bound) {
            slot = candidate;
            return slot;
        }
    }
    return 0;
}

bool frmtutorialwizard::type_phase(int device, const std::string& text) {
    Strovan_State& state = services_.shell.State();
    state.Pending_Device = static_cast<int16_t>(device);
    for (char c : text) {
        // Tested before each key, because the wait after the last one may have let the user close
        // the window.
        if (!window_open_) return false;
        const int16_t slot = demo_session(device);
        if (slot == 0) {
            // Raised first, so that the wizard is in view when the message about the lost
            // connection appears.
            if (view_) view_->Set_On_Top(true);
            services_.message_boxes.show(Language_Text[Connection_Closed_Text], Language_Text[Connection_Closed_Title],
                                         platform::MessageIcon::None, platform::MessageButtons::Ok);
            return false;
        }
        // Set again for every key, since events served in the wait may have changed it.
        state.Current_Telnet_Slot = slot;
        // The window is looked up for every key: a wait may have replaced it.
        if (frmDocument* window = state.Device_Form(device, "Type Phase")) {
            // Through unsigned char, so that a character above 127 does not turn negative.
            int16_t code = static_cast<unsigned char>(c);
            window->PArse_KeySTroke(code);
        }
        // One key a tick: the 93 characters of phase 1 take about 9 seconds.
        wait();
    }
    return true;
}

void frmtutorialwizard::run_demonstration() {
    Strovan_Shell& shell = services_.shell;
    Strovan_State& state = shell.State();
    // No topology reload while the demonstration types into the devices.
    Strovan_Shell::Busy_Guard busy(shell);
    Demonstration_Running = true;
    Next_Enabled = false;
    refresh();
    // The snapshot and the cleared slots must come before the first client is started, or
    // demo_session could not tell the new sessions from the old.
    before_demo_ = open_session_slots(state);
    Demo_Session[1] = Demo_Session[2] = 0;
    for (int device = 1; device <= 2; ++device) {
        // Set before the client is started, so that it is already there when the client connects.
        state.Pending_Device = static_cast<int16_t>(device);
        std::string label = "Router" + std::to_string(device);
        services_.telnet.Open_Telnet_Session(label);
        // Two ticks for the client to connect before the next round changes Pending_Device.
        wait();
        wait();
    }
    // A phase that fails ends the demonstration: the && skips the second router, and the pings
    // below are skipped too.
    bool going = type_phase(1, Demonstration_Text(1)) && type_phase(2, Demonstration_Text(2));
    if (going) {
        // Both routers have their addresses only now, so the connected routes are worked out here,
        // before the pings need them.
        for (int device = 1; device <= 2; ++device)
            if (frmDocument* window = state.Device_Form(device, "Routes For Connected Interfaces"))
                state.routing().Routes_For_Connected_Interfaces(*window);
        // About 0.6 seconds between the new routes and the first ping.
        for (int i = 0; i < 6; ++i) wait();
        going = type_phase(1, Demonstration_Text(3)) && type_phase(2, Demonstration_Text(4));
    }
    // Runs after success and failure alike, so the flag and the Next button are restored in both
    // cases.
    end_demonstration();
}

void frmtutorialwizard::end_demonstration() {
    Strovan_State& state = services_.shell.State();
    Next_Enabled = true;
    Demonstration_Running = false;
    // The next client of another user must not land on a demonstration router.
    if (state.Pending_Device == 1 || state.Pending_Device == 2) state.Pending_Device = 0;
    // The run's state above is reset even when the window is gone; the rest concerns the window
    // alone.
    if (!window_open_) return;
    show_page(7);
    Next_Caption = Language_Text[Wizard_Finish_Text];
    refresh();
    if (view_) {
        // On and off again at once, so the wizard is not left on top.
        view_->Set_On_Top(true);
        view_->Set_On_Top(false);
    }
}

void frmtutorialwizard::open_document(const std::string& name, bool report_missing, bool& opened) {
    // Cleared first, so each early way out reports false.
    opened = false;
    const fs::path path = program_folder_ / name;
    if (!exists_file(path)) {
        if (report_missing)
            services_.message_boxes.show(Language_Text[Document_Missing_Text], Language_Text[File_Missing_Title],
                                         platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    int code = 0;
    // Without a manual viewer nothing opens and no message is shown; opened stays false.
    if (services_.manual) opened = services_.manual->Open(path.string(), code) == Manual_Viewer::Result::Opened;
}

void frmtutorialwizard::Navigate(const std::string& address) {
    if (address.find("DRILLBOOK") != std::string::npos) {
        // An empty command is not started at all and gets the same message as a failed start. Page
        // 7 follows in either case.
        if (drillbook_command_.empty() || !services_.processes.start(drillbook_command_, {}))
            services_.message_boxes.show(Language_Text[Program_Not_Started_Text] + " " + drillbook_command_,
                                         Language_Text[Program_Not_Started_Title], platform::MessageIcon::None,
                                         platform::MessageButtons::Ok);
        show_page(7);
    } else if (address.find("USERMANUAL") != std::string::npos) {
        // Tested here as well as in open_document, because a missing manual must also keep the
        // current page.
        if (!exists_file(program_folder_ / "Strovan_Docs.pdf")) {
            services_.message_boxes.show(Language_Text[Document_Missing_Text], Language_Text[File_Missing_Title],
                                         platform::MessageIcon::None, platform::MessageButtons::Ok);
            return;
        }
        bool opened = false;
        open_document("Strovan_Docs.pdf", true, opened);
        show_page(7);
    } else if (address.find("HOLLINLAB") != std::string::npos) {
        bool opened = false;
        open_document("HollinLab.pdf", true, opened);
        // Shown even when the document is missing. Page() reads this address as page 1, so Next
        // goes on to tutorial page 2.
        Current_Address = Lab_Page(program_folder_, "hollintutorial1.htm");
    } else {
        follow_page_link(program_folder_, address, Current_Address, services_.opener);
        return;
    }
    refresh();
}

}  // namespace shell
