/*
 * Turns a topology file into a running lab: it plans the devices, makes a numbered window for
 * each, fills the cable table and then loads the lab's configuration set. A reload enters through
 * Reload_Topology, which has the file checked while the old lab still runs, resets the counters
 * and asks the view to reload; the default view ends in Load_Simulation. The steps share
 * topology_, the file as read, so the connector step need not read it again, and Device_Names,
 * which cable naming needs filled first. Busy_Guard marks the shell busy during the load, because
 * a message box can let the timer run in the middle of it.
 */
#include "simulator/shell/strovan_shell.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/shell_ini.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/shell/shell_routines.h"

namespace shell {
namespace {

// These do-nothing or minimal parts stand in until the caller installs its own. They live as long
// as the program and are shared by every shell, so they must hold no state of one lab.
Shell_View default_view;
Configuration_Sets default_configuration_sets;
Companion_Link default_companions;
Patch_Panel_Link default_patch_panel;

constexpr char Form_Name[] = "frmMain";

void log_problems(const std::string& label, const std::vector<std::string>& problems) {
    for (const std::string& p : problems) strovan_log::log_failure(label, Form_Name, 0, p);
}

std::string caption(int text_number, int number) {
    return global::Language_Text(text_number) + " " + std::to_string(number);
}

}  // namespace

void Shell_View::Reload_Main_Window(Strovan_Shell& shell) { shell.Headless_Reload(); }

void Shell_View::Autosave_Failed(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool Companion_Link::Execute(const std::string& app, const std::string& topic, const std::string& command) {
    return platform::local_channel::execute(app, topic, command);
}

Strovan_Shell::Strovan_Shell(Strovan_State& state)
    : state_(state),
      view_(&default_view),
      configuration_sets_(&default_configuration_sets),
      companions_(&default_companions),
      patch_panel_(&default_patch_panel) {}

Strovan_Shell::~Strovan_Shell() { Stop_Timer1(); }

// A null pointer selects the default, here and in the three setters below, so the shell can use
// these pointers without testing them.
void Strovan_Shell::set_view(Shell_View* view) { view_ = view ? view : &default_view; }
void Strovan_Shell::set_configuration_sets(Configuration_Sets* sets) {
    configuration_sets_ = sets ? sets : &default_configuration_sets;
}
void Strovan_Shell::set_companions(Companion_Link* link) { companions_ = link ? link : &default_companions; }
void Strovan_Shell::set_patch_panel(Patch_Panel_Link* panel) {
    patch_panel_ = panel ? panel : &default_patch_panel;
}

// Busy_Guard counts depth rather than setting a flag, so an inner guard that ends does not release
// an outer one.
bool Strovan_Shell::Busy() const { return busy_depth_ > 0 || state_.console_busy(); }

frmDocument* Strovan_Shell::Device_Window(int n) {
    if (n < 1 || n > Max_Device_Windows) return nullptr;
    return state_.Device_Form(n, "Device Window");
}

// ---- The main window load's simulation steps ------------------------------------------

void Strovan_Shell::Load_Simulation() {
    // A message box of the load lets Timer1 run; it must not reload under us.
    Busy_Guard busy(*this);
    // The order matters from here on: the connector step reuses the file load_topology read, and
    // the naming step needs the device counts and names as well as the filled cable table. The
    // configuration set comes last, when the device windows exist.
    state_.Tick_Count = 0;
    state_.Seconds_Count = 0;
    load_topology(state_.Topology_File);
    read_connector_ini_info(state_.Topology_File);
    Normalize_Cable_Ends();
    // Cleared only now, since the unload that comes before this load has to see the flag still
    // set.
    Reloading_Topology = 0;
    Various_Functions::Load_Lab_Configuration_Set(*this);
}

void Strovan_Shell::drop_device_windows() {
    // The view was handed a reference to each window when it was created, so it is told while
    // those windows still exist.
    view_->Device_Windows_Unloading();
    // The windows go, the counters stay: the reload zeroes them itself.
    const int16_t loaded = state_.Devices_Loaded;
    state_.Unload_Device_Windows();
    state_.Devices_Loaded = loaded;
    Device_Names.clear();
}

void Strovan_Shell::load_topology(const std::string& path) {
    // Inside Load_Simulation this raises the depth to 2; it is needed for a main window that calls
    // the load steps one by one.
    Busy_Guard busy(*this);
    topology_path_ = path;
    if (path.empty()) {
        // No topology named: an empty simulation, and nothing to report.
        topology_ = topology::TopologyFile{};
    } else if (accepted_ && accepted_->first == path) {
        // Accept_Topology has already parsed this very path, so its result is taken over instead
        // of reading the file again.
        topology_ = std::move(accepted_->second);
    } else {
        topology_ = topology::read_topology_file(platform::native_path(path), topology::ReadOptions::simulator());
    }
    // An accepted file serves one load. One kept for another path is dropped here too, so it
    // cannot turn up in a later load.
    accepted_.reset();
    topology_bytes_.reset();
    // The raw bytes are kept beside the parsed form; Accept_Topology compares them to recognise
    // the design already running. They stay unset if this read fails.
    if (topology_.file_read) {
        platform::File_Read bytes = platform::read_regular_file(platform::native_path(path), topology::Max_Topology_Bytes);
        if (bytes) topology_bytes_ = std::move(bytes.bytes);
    }
    // Another lab: its autosave keeps the set of the lab before aside.
    autosave_day_written_.clear();
    plan_ = plan_topology(topology_);
    log_problems("load topology", plan_.problems);

    Number_Of_Routers = plan_.Number_Of_Routers;
    Number_Of_Switches = plan_.Number_Of_Switches;
    Number_Of_PCs = plan_.Number_Of_PCs;
    // Added as int so that the sum cannot wrap. Counts of 20000, 10000 and 5000 give 35000, which
    // is above 32767: the overflow is logged and Number_Of_Devices keeps the value it had.
    const int sum = int{Number_Of_Routers} + Number_Of_Switches + Number_Of_PCs;
    if (sum <= 32767) Number_Of_Devices = static_cast<int16_t>(sum);
    else strovan_log::log_failure("load topology", Form_Name, 6, "Overflow");
    state_.Total_Devices = Number_Of_Devices;

    drop_device_windows();

    // Routers, then switches, then stations: window numbers are handed out in order of creation,
    // so this sequence decides which device gets which number.
    for (const Device_Plan& router : plan_.routers) {
        ++state_.Devices_Loaded;
        create_new_router(router);
    }
    if (!plan_.switches.empty()) Create_New_Switch(plan_.switches);
    if (!plan_.pcs.empty()) create_new_pc(plan_.pcs);
}

// Hands out the next window number, or nothing once the limit is reached. With 200 windows made, n
// becomes 201, the counter goes back to 200 and the limit message is shown. The counter is put
// right before the box opens, so whatever runs during the box finds a valid value.
std::optional<int16_t> Strovan_Shell::next_window_number() {
    const int32_t n = Device_Windows_Created + 1;
    Device_Windows_Created = n;
    Message_Text = global::Language_Text(Limit_Message_Text);
    if (n > Max_Device_Windows) {
        Device_Windows_Created = Max_Device_Windows;
        state_.Message_Boxes.show(Message_Text, global::Language_Text(Limit_Title_Text), platform::MessageIcon::None,
                                  platform::MessageButtons::Ok);
        return std::nullopt;
    }
    return static_cast<int16_t>(n);
}

void Strovan_Shell::create_new_router(const Device_Plan& plan) {
    strovan_log::Procedure procedure("create new router", Form_Name);
    log_problems("create new router", plan.problems);
    std::optional<int16_t> n = next_window_number();
    if (!n) return;
    frmDocument* window = state_.Load_Device_Window(*n);
    if (!window) return;
    window->Caption = caption(Router_Caption_Text, *n);
    window->MyrouterNum = *n;
    // Stored under the window number; Normalize_Cable_Ends passes this table on to resolve the
    // names at the cable ends.
    Device_Names[*n] = plan.name;
    window->Add_Router_Series_Model(plan.series, plan.model);
    // The DCE list holds for this router's serial interfaces and no other's.
    state_.Pending_Action_Text = plan.dce_list;
    for (const Interface_Call& call : plan.interfaces) window->createinterface(call.kind, call.count);
    // Emptied so that the next window's interfaces do not pick up this router's list.
    state_.Pending_Action_Text.clear();
    int16_t number = *n;  // the window uses its argument as a loop counter
    window->set_the_router_number(number);
    std::string type = plan.device_type;
    window->set_device_type(type);
    // Called last, because the view expects a window whose caption, record and number are already
    // set.
    view_->Device_Window_Created(*n, *window);
}

// Differs from the router case in two ways: the caption carries the plan's own index while the
// record carries the window number, and the device type is set before the interfaces are made.
// Reaching the window limit ends the loop, so the message comes once for the switches, not once
// for each one left over.
void Strovan_Shell::Create_New_Switch(const std::vector<Device_Plan>& plans) {
    strovan_log::Procedure procedure("create new Switch", Form_Name);
    for (const Device_Plan& plan : plans) {
        log_problems("create new Switch", plan.problems);
        ++state_.Devices_Loaded;
        std::optional<int16_t> n = next_window_number();
        if (!n) return;  // no later switch either
        frmDocument* window = state_.Load_Device_Window(*n);
        if (!window) return;
        window->Caption = caption(Switch_Caption_Text, plan.index);
        window->MyrouterNum = *n;
        Device_Names[*n] = plan.name;
        // Before the ports: createinterface names switch ports by the type.
        std::string type = plan.device_type;
        window->set_device_type(type);
        window->Add_Router_Series_Model(plan.series, plan.model);
        for (const Interface_Call& call : plan.interfaces) window->createinterface(call.kind, call.count);
        int16_t number = *n;
        window->set_the_router_number(number);
        view_->Device_Window_Created(*n, *window);
    }
}

// Here the device type is set last, the reverse of the switch order, because interface names
// depend on the type at the moment they are made. Stations are given no series or model.
void Strovan_Shell::create_new_pc(const std::vector<Device_Plan>& plans) {
    strovan_log::Procedure procedure("create new pc", Form_Name);
    for (const Device_Plan& plan : plans) {
        log_problems("create new pc", plan.problems);
        ++state_.Devices_Loaded;
        std::optional<int16_t> n = next_window_number();
        if (!n) return;
        frmDocument* window = state_.Load_Device_Window(*n);
        if (!window) return;
        window->Caption = caption(PC_Caption_Text, plan.index);
        window->MyrouterNum = *n;
        Device_Names[*n] = plan.name;
        // The station's one interface is made while it is still a router, so it
        // is named Ethernet0.
        for (const Interface_Call& call : plan.interfaces) window->createinterface(call.kind, call.count);
        int16_t number = *n;
        window->set_the_router_number(number);
        std::string type = plan.device_type;
        window->set_device_type(type);
        view_->Device_Window_Created(*n, *window);
    }
}

// Decides whether a file may replace the running lab, without touching that lab. A file must pass
// topology_refusal; if devices are loaded it must also be undamaged, unless it is the running
// design, and must plan at least one device. The first test that fails gives the reason reported.
bool Strovan_Shell::Accept_Topology(const std::string& path) {
    accepted_.reset();
    if (path.empty()) return true;
    topology::TopologyFile file =
        topology::read_topology_file(platform::native_path(path), topology::ReadOptions::simulator());
    std::optional<std::string> refusal = topology_refusal(file);
    // A lab runs: a file the reader finds damaged would replace it with
    // something else than its design. The very file it runs from, handed in
    // again (a resume after a start that opened it), is its design.
    const auto running_design = [&] {
        // Without recorded bytes nothing can be compared, so the file counts as a different design
        // and the damage test applies.
        if (!topology_bytes_) return false;
        const platform::File_Read bytes = platform::read_regular_file(platform::native_path(path), topology::Max_Topology_Bytes);
        // Content decides, not the path: an identical copy elsewhere passes as the running design,
        // while the same path with edited content does not.
        return bytes && bytes.bytes == *topology_bytes_;
    };
    if (!refusal && state_.Devices_Loaded > 0 && !running_design()) {
        const std::vector<std::string> damage = topology_damage(file);
        // Keeps the message box readable: 15 findings give 12 lines and then "(and 3 more)".
        constexpr std::size_t Shown = 12;
        if (!damage.empty()) {
            std::string named = "the file is damaged:";
            for (std::size_t i = 0; i < damage.size() && i < Shown; ++i) named += "\r\n" + damage[i];
            if (damage.size() > Shown) named += "\r\n(and " + std::to_string(damage.size() - Shown) + " more)";
            refusal = named;
        }
    }
    // A lab runs: a file that makes no device would replace it with nothing.
    if (!refusal && state_.Devices_Loaded > 0 && plan_topology(file).device_count() == 0)
        refusal = std::string("the file names no device: the lab would be replaced by an empty one");
    if (!refusal) {
        // Stored with its path, since load_topology takes the parsed file only when it is asked
        // for exactly the same path string.
        accepted_.emplace(path, std::move(file));
        return true;
    }
    refuse_handoff(path, *refusal, Topology_Refused_Text, Topology_Refused_Title, "load topology");
    return false;
}

void Strovan_Shell::read_connector_ini_info(const std::string& path) {
    // The file was read once by load_topology; another path is read on its own.
    topology::TopologyFile other;
    const topology::TopologyFile* file = &topology_;
    // A path that differs from the loaded one is read into a local file and leaves topology_
    // alone; an empty one yields no connectors, as the local file stays empty.
    if (path != topology_path_) {
        if (!path.empty())
            other = topology::read_topology_file(platform::native_path(path), topology::ReadOptions::simulator());
        file = &other;
    }
    Cable_Reader_Links links;
    // Gives the cable reader the model held in a device's window, so the windows must exist before
    // this step. A number out of range or without a window gives no model.
    links.device_model = [this](int r) -> std::optional<std::string> {
        frmDocument* window = (r >= 1 && r <= Max_Device_Windows) ? state_.Device_Form(r) : nullptr;
        if (!window) return std::nullopt;
        return window->Record.Model;
    };
    links.frame_relay_cloud = [this](int16_t k, const topology::ConnectorSection& section) {
        patch_panel_->load_frame_switch_config(k, section);
    };
    // The qualifier is needed: inside this method the plain name would find the member itself, not
    // the free function that does the reading.
    shell::read_connector_ini_info(*file, Cable_Table, Cable_Count, links);
}

void Strovan_Shell::Normalize_Cable_Ends() {
    Various_Functions::Device_Naming naming{Number_Of_Routers, Number_Of_Switches, Number_Of_PCs,
                                            state_.Devices_Loaded, &Device_Names};
    // Entries are numbered from 1, and the clamp keeps the loop inside the table whatever
    // Cable_Count holds.
    const int count = std::clamp<int>(Cable_Count, 0, Max_Cables);
    for (int k = 1; k <= count; ++k) {
        Cable_Record& cable = Cable_Table[k];
        for (std::string* end : {&cable.dev1name, &cable.dev2name}) {
            // Reset for each end, so one bad name is logged once and the other end and later
            // cables are still handled.
            bool unreadable = false;
            Various_Functions::Normalize_Device_Name(*end, naming, &unreadable);
            if (unreadable)
                strovan_log::log_failure("load frmMain", Form_Name, 13,
                                         "Type mismatch (connector " + std::to_string(k) + ", \"" + *end + "\")");
        }
    }
}

void Strovan_Shell::routergotfocus(int16_t& routernum) { state_.Current_Device_Record().Device_Number = routernum; }

// Takes its number from the same counter as the topology's devices, so it uses up one of the 200
// places, but it gets no entry in Device_Names.
frmDocument* Strovan_Shell::Add_Blank_Router_Window() {
    std::optional<int16_t> n = next_window_number();
    if (!n) return nullptr;
    // A blank window is no topology device: it is not counted as loaded.
    const int16_t loaded = state_.Devices_Loaded;
    frmDocument* window = state_.Load_Device_Window(*n);
    state_.Devices_Loaded = loaded;
    if (!window) return nullptr;
    window->Caption = "Router " + std::to_string(*n);
    view_->Device_Window_Created(*n, *window);
    return window;
}

void Strovan_Shell::Read_Autosave_Setting() {
    const std::string value = platform::GetSetting("tesselttest", "Strovan", "savetimer");
    if (value.empty()) {
        Autosave_Seconds = 0;
        return;
    }
    // A setting of "30" gives 30 seconds; "40000" does not fit 16 bits, so it is logged and the
    // earlier value stays.
    if (std::optional<int16_t> seconds = text::to_i16(value)) Autosave_Seconds = *seconds;
    else strovan_log::log_failure("load frmMain", Form_Name, 13, "Type mismatch (savetimer)");
}

void Strovan_Shell::Headless_Reload() {
    // Required by the call but not looked at afterwards: the load follows whatever the unload puts
    // in it.
    int16_t cancel = 0;
    MDIForm_QueryUnload(cancel);
    Load_Simulation();
}

}  // namespace shell

namespace Various_Functions {

// On refusal nothing has been changed yet, so the old lab runs on; the counters are reset only
// after the file is accepted.
bool Reload_Topology(shell::Strovan_Shell& shell, const std::string& path) {
    if (!shell.Accept_Topology(path)) return false;
    Reload_Accepted_Topology(shell, path);
    return true;
}

void Reload_Accepted_Topology(shell::Strovan_Shell& shell, const std::string& path) {
    Strovan_State& state = shell.State();
    state.Topology_File = path;
    shell.Last_Chosen_File = path;
    // Window numbering restarts from here. Dropping the old windows does not reset this counter,
    // so after a lab of five devices the first new router would otherwise become window 6.
    shell.Device_Windows_Created = 0;
    shell.Number_Of_Routers = 0;
    shell.Number_Of_Switches = 0;
    shell.Number_Of_PCs = 0;
    state.Devices_Loaded = 0;
    // Must be set before the view is called, as the unload uses it to tell a reload from quitting;
    // Load_Simulation clears it again.
    shell.Reloading_Topology = -1;
    shell.view().Reload_Main_Window(shell);
}

void Load_Lab_Configuration_Set(shell::Strovan_Shell& shell) {
    if (!shell.Lab_Config_Set.empty()) shell.configuration_sets().Load_Multi_Device_Configs(shell.Lab_Config_Set);
    // After the set: its replay may not touch what a reload brings back.
    if (!shell.Lab_Startup_Folder.empty()) shell.configuration_sets().Load_Startup_Configs(shell.Lab_Startup_Folder);
    // Comes after both loads, so that what they put into the devices counts as given with the lab
    // and not as the user's own work.
    shell.Mark_Lab_Loaded();
}

}  // namespace Various_Functions
