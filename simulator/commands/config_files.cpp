#include "simulator/commands/config_files.h"

#include <algorithm>
#include <optional>

#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/setup_dialogue.h"
#include "simulator/commands/switch_defaults.h"
#include "simulator/console/device_window.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/show/cat_displays.h"
#include "simulator/show/running_config.h"
#include "simulator/show/switch1900_displays.h"

namespace config_files {
namespace {

const std::string kCrLf = "\r\n";
constexpr int16_t kEnter = 13;

std::string repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

using text::split_lines;

// The saved forms mark a banner's start and end with "^C"; the console is
// given a delimiter character in its place.
const std::string kEndMark = "^C";

std::string replace_end_marks(std::string line, char delimiter) {
    for (std::size_t at = line.find(kEndMark); at != std::string::npos; at = line.find(kEndMark, at + 1)) {
        line.replace(at, 2, 1, delimiter);
    }
    return line;
}

// One banner line typed at the console in its banner state: the console
// collects the text and ends the banner at the delimiter.
void type_banner_line(frmDocument& window, const std::string& line) {
    window.State().Current_Command_Context.Saved_Input_Lines[0] = line;
    window.Banner_Line = line;
    window.Typed_Text += line;
    int16_t key = kEnter;
    window.txtin_KeyPress(key);
}

// The delimiter the console is given for the text between the "^C" marks
// that begin on the line: ";" unless that text holds one.
char banner_delimiter_for(const std::vector<std::string>& lines, std::size_t index) {
    std::string text;
    for (std::size_t at = index; at < lines.size(); ++at) {
        text += lines[at];
        text += '\n';
        const std::size_t open = text.find(kEndMark);
        if (open != std::string::npos && text.find(kEndMark, open + 2) != std::string::npos) break;
    }
    const std::size_t open = text.find(kEndMark);
    const std::size_t close = text.find(kEndMark, open + 2);
    const std::string inside = text.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
    for (const char candidate : std::string_view(";#%&|~$@*+=")) {
        if (inside.find(candidate) == std::string::npos) return candidate;
    }
    return ';';
}

bool is_dotted_quad(std::string_view text) {
    int octets = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t dot = std::min(text.find('.', at), text.size());
        const std::string_view part = text.substr(at, dot - at);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        if (std::stoi(std::string(part)) > 255) return false;
        ++octets;
        at = dot + 1;
    }
    return octets == 4;
}

// Files saved by earlier versions joined some words of two routing-process
// lines: "distance 9510.0.0.0 0.255.255.255 5" and "distribute-list
// 10inSerial0". They are read in the spaced form the builder writes now.
std::string spaced_legacy_form(const std::string& line) {
    const std::vector<std::string> words = text::split_words(line);
    if (words.size() >= 2 && words[0] == "distance" && words[1].find('.') != std::string::npos) {
        const std::string& joined = words[1];
        // The longest weight (1..255) that leaves an address behind.
        for (std::size_t digits = std::min<std::size_t>(3, joined.size() - 1); digits >= 1; --digits) {
            const std::string weight = joined.substr(0, digits);
            if (weight.find_first_not_of("0123456789") != std::string::npos) continue;
            const int value = std::stoi(weight);
            if (value < 1 || value > 255 || !is_dotted_quad(joined.substr(digits))) continue;
            std::string spaced = "distance " + weight + " " + joined.substr(digits);
            for (std::size_t w = 2; w < words.size(); ++w) spaced += " " + words[w];
            return spaced;
        }
    }
    if (words.size() == 2 && words[0] == "distribute-list") {
        const std::string& joined = words[1];
        const std::size_t digits = joined.find_first_not_of("0123456789");
        if (digits != 0 && digits != std::string::npos) {
            for (const std::string direction : {"in", "out"}) {
                if (joined.compare(digits, direction.size(), direction) != 0) continue;
                const std::string name = joined.substr(digits + direction.size());
                if (name.empty()) break;
                return "distribute-list " + joined.substr(0, digits) + " " + direction + " " + name;
            }
        }
    }
    return line;
}

// A report of a file that was not loaded: a message box at the local
// keyboard, the console's output for a telnet client.
void report(frmDocument& window, const std::string& text, const std::string& title) {
    Strovan_State& state = window.State();
    if (state.Current_Telnet_Slot == 0) {
        state.Message_Boxes.show(text, title, platform::MessageIcon::None, platform::MessageButtons::Ok);
    } else {
        window.output_text(kCrLf + text + kCrLf + title + kCrLf);
    }
}

// No to a reload: the defaults, then the saved configuration as "copy
// startup-config running-config" replays it. The console takes no Enter while
// a reload is busy, so the replay runs after it.
void restart_from_saved(frmDocument& window) {
    Device_Record& record = window.Record;
    const std::string saved = record.Startup_Config;
    Initialize_Router_to_Defaults(window, Sets_Enable_Secret(saved));
    if (text::trim_blanks(saved).empty()) return;
    // Each replayed line ends with the console's follow-up: the reload's own
    // must not run again.
    record.Console_State.clear();
    const int16_t busy = window.Reload_Busy;
    window.Reload_Busy = kFalse;
    LoadRouterConfigFromText(window, saved, Presentation::Quiet, Start::Boot);
    window.Reload_Busy = busy;
}

// A station keeps its address, mask and gateway in lines its own shell takes
// at its prompt: a router's configuration text would be refused there and
// rebuild nothing of it.
std::string station_save_form(const Device_Record& record) {
    const std::string factory_gateway = "172.16.1.1";
    std::string text = kCrLf;
    const Interface_Record* port = record.Interfaces.find(1);
    if (port != nullptr && !port->Ip_Address.empty()) {
        text += "ipconfig /ip " + port->Ip_Address + " " + port->Subnet_Mask + kCrLf;
    }
    const std::string& gateway = record.Pc_Ip_Config.Default_Gateway;
    bool default_route = false;
    const int routes = std::min<int>(record.Static_Route_Count, Device_Record::kMaxStaticRoutes);
    for (int k = 1; k <= routes; ++k) {
        const Static_Route_Entry& route = record.Static_Routes[k];
        if (route.Network == "0.0.0.0" && route.Mask == "0.0.0.0" && route.Next_Hop == gateway) {
            default_route = true;
            continue;
        }
        text += "ip route " + route.Network + " " + route.Mask + " " + route.Next_Hop + kCrLf;
    }
    // The gateway line last: a route line names the gateway too.
    if (!gateway.empty() && (default_route || gateway != factory_gateway)) {
        text += "ipconfig /dg " + gateway + kCrLf;
    }
    return text;
}

// Where a device stands after a replay, whatever the text's last line left:
// a station at its own prompt, a 5000-style switch in its enable mode, any
// other device in privileged mode, as "end" leaves it.
void return_to_exec_prompt(Device_Record& record) {
    int16_t mode = record.Cli_Mode;
    if (record.Device_Type == "pc") {
        mode = global::Mode_User;
    } else if (record.Device_Type == "Switch5000") {
        if (mode != global::Mode_Switch_User && mode != global::Mode_Switch_Enable) mode = global::Mode_Switch_Enable;
    } else if (mode != global::Mode_User && mode != global::Mode_Privileged) {
        mode = global::Mode_Privileged;
    }
    record.Cli_Mode = mode;
    record.Prompt_Suffix = global::prompt_suffix_for(mode);
}

// Where a replayed line found the console: its mode and the interface it
// was configuring.
struct Interface_Place {
    int16_t mode = 0;
    int16_t slot = 0;
};

// A boot's rule for the line just replayed: when it entered an interface
// the text had not named before, that interface comes up, as a device
// coming up from its saved configuration brings up every interface its
// text names; the lines of its block that follow may shut it again. An
// interface the text never names keeps its default (a router's start shut).
// A BRI's B channels come up with it, as "no shutdown" brings them; an
// "interface range" line names every port of its range.
void open_when_first_named(Device_Record& record, const Command_Context& context, const std::string& line,
                           const Interface_Place& before, std::vector<int16_t>& named) {
    if (context.Expanded_Words[1] != "interface" || line.rfind("no ", 0) == 0) return;
    // A selection that failed leaves the mode and the interface as they were.
    if (record.Cli_Mode == before.mode && record.Current_Interface == before.slot) return;
    const int16_t first = record.Current_Interface;
    if (record.Interfaces.find(first) == nullptr || first < 1) return;
    int16_t last = first;
    if (context.Expanded_Words[2] == "range") {
        last = static_cast<int16_t>(std::min<int>(first + std::max<int>(record.Interface_Range_Count, 0),
                                                  std::min<int>(record.Interface_Count, record.Interfaces.last())));
    }
    for (int16_t slot = first; slot <= last; ++slot) {
        if (std::find(named.begin(), named.end(), slot) != named.end()) continue;
        named.push_back(slot);
        Interface_Record& port = record.Interfaces[slot];
        port.Shutdown = kFalse;
        if (port.Media != "BRI" || port.Interface_Name.find(':') != std::string::npos) continue;
        for (int channel = slot + 1; channel <= slot + 2; ++channel) {
            Interface_Record* b = record.Interfaces.find(channel);
            if (b != nullptr && b->Interface_Name.rfind(port.Interface_Name + ":", 0) == 0) b->Shutdown = kFalse;
        }
    }
}

}  // namespace

std::string Language_Text_Or_Empty(Strovan_State& state, int number) {
    if (state.Language_Text) {
        if (std::optional<std::string> text = state.Language_Text(number)) return *text;
    }
    return {};
}

std::string Save_Form_Text(const Device_Record& record) {
    Device_Record copy = record;
    copy.Console_State = "SAVING";
    // The 5000 family saves its own set commands; the 1900 its own text.
    if (copy.Device_Type == "Switch5000") return Cat_Commands::Build_Cat_Config_Commands(copy);
    if (copy.Device_Type == "Switch1900") {
        std::string text = Switch_commands::Build_Switch_Running_Config(copy);
        std::erase(text, '"');
        return text;
    }
    if (copy.Device_Type == "pc") return station_save_form(copy);
    return global::Build_Running_Config(copy);
}

std::string Grading_Dump_Text(const Device_Record& record) {
    Device_Record copy = record;
    copy.Console_State = "SAVING";
    // The grader reads the 1912's own text with its quotes.
    if (copy.Model == "1912") return Switch_commands::Build_Switch_Running_Config(copy);
    std::string text = global::Build_Running_Config(copy);
    // The grader looks for each line of a lab's expected file in the dump: a
    // station's, saved in its shell's lines, finds them after the builder's.
    if (copy.Device_Type == "pc") {
        const std::string lines = station_save_form(copy).substr(kCrLf.size());
        if (!lines.empty()) text += kCrLf + lines.substr(0, lines.size() - kCrLf.size());
    }
    return text;
}

bool SaveRouterConfig(frmDocument& window, const std::filesystem::path& path) {
    const bool written = platform::write_file_replacing(path, Save_Form_Text(window.Record) + kCrLf);
    if (!written) strovan_log::log_failure("Save Router Config()", "frmDocument", 75, "Path/File access error");
    return written;
}

bool Sets_Enable_Secret(std::string_view text) {
    for (const std::string& raw : split_lines(text)) {
        const std::string line = console::Normalize_Command_Line(raw);
        // A saved display line "enable secret 5 ..." of an older kind
        // restores nothing, so the stored secret is kept for it too.
        if (line.rfind("enable secret ", 0) == 0) return true;
    }
    return false;
}

void Initialize_Router_to_Defaults(frmDocument& window, bool keep_secret) {
    Device_Record& record = window.Record;
    Device_Record fresh = window.Factory_Record();

    // What a real device keeps across a reload: the saved configuration and,
    // when the text about to be replayed sets it, the enable secret.
    fresh.Startup_Config = record.Startup_Config;
    if (keep_secret) {
        fresh.Enable_Secret = record.Enable_Secret;
        fresh.Enable_Secret_Level = record.Enable_Secret_Level;
    }
    // Its identity.
    fresh.Device_Type = record.Device_Type;
    fresh.Device_Summary = record.Device_Summary;
    fresh.Device_Number = record.Device_Number;
    fresh.Model = record.Model;
    fresh.Series = record.Series;
    // A switch's bridge is its hardware's: the address and priority its
    // spanning tree starts from (its ports' parts start afresh).
    fresh.Base_Mac_Address = record.Base_Mac_Address;
    fresh.Stp_Bridge_Priority = record.Stp_Bridge_Priority;
    if (!record.Stp_Bridge_Priority.empty()) fresh.Stp_Root_Priority = "32768";
    // The console session the reset runs in: the caller leads it on.
    fresh.Cli_Mode = record.Cli_Mode;
    fresh.Prompt_Suffix = record.Prompt_Suffix;
    fresh.Console_State = record.Console_State;
    fresh.Password_State = record.Password_State;
    fresh.Password_Attempts = record.Password_Attempts;
    fresh.Paused = record.Paused;
    fresh.Pending_Output = record.Pending_Output;
    fresh.Output_Text = record.Output_Text;
    fresh.Output_Ready = record.Output_Ready;
    fresh.Help_Marker = record.Help_Marker;
    // The clock starts again from its power-on value now.
    fresh.Clock.Set_Stamp = window.State().Tick_Count;
    // The cabling of each physical interface.
    const int last = std::min<int>({record.Interface_Count, fresh.Interface_Count, record.Interfaces.last(),
                                    fresh.Interfaces.last()});
    for (int slot = 1; slot <= last; ++slot) {
        const Interface_Record& was = record.Interfaces[slot];
        Interface_Record& port = fresh.Interfaces[slot];
        port.Cable_Connected = was.Cable_Connected;
        port.Frame_Relay_Connected = was.Frame_Relay_Connected;
        port.Lmi_Dlcis = was.Lmi_Dlcis;
        port.Is_Dce = was.Is_Dce;
        port.Mac_Address = was.Mac_Address;
        port.Stp.STP_Priority = was.Stp.STP_Priority;
    }
    record = std::move(fresh);

    // A switch's VLANs, VTP, management and port settings, and the
    // 2950/3550's built-in VLAN 1 interface, as each family is made.
    switch_defaults::Reset_Switch_To_Factory(record);
}

namespace {

// The replay's typing, on the replay's own line.
void replay_lines(frmDocument& window, std::string_view text, Presentation presentation, Start start) {
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;
    const bool tftp = presentation == Presentation::Tftp;

    // A merge changes only what its lines say: an interface the student shut
    // stays shut unless a line opens it. A boot opens each interface the text
    // names, as it enters it (see open_when_first_named).
    std::vector<int16_t> named;
    // A station's lines are its shell's, typed at its own prompt.
    const int16_t mode = record.Device_Type == "Switch5000" ? global::Mode_Switch_Enable
                         : record.Device_Type == "pc"       ? global::Mode_User
                                                            : global::Mode_Global_Config;
    record.Cli_Mode = mode;
    record.Prompt_Suffix = global::prompt_suffix_for(mode);
    // The lines are configuration, never the answer to a login's password
    // prompt (a 5000 built or reset waits at one): a teacher's file that
    // begins with its first command loads it, as the empty first line of
    // the suite's own 5000 files did.
    record.Password_State = 0;

    const std::vector<std::string> lines = split_lines(text);
    char delimiter = ';';
    int count = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& raw = lines[index];
        ++count;
        // A banner's text lines are typed as written: their blanks and a
        // line that is only "!" belong to the banner.
        const bool banner_text = record.Console_State == "BANNER";
        // Any other line is prepared as the console prepares a typed one:
        // tabs and other white space are blanks between its words.
        std::string line = banner_text ? raw : console::Normalize_Command_Line(raw);
        if (tftp) {
            window.Set_Screen(repeat(kCrLf, 34) + "Loading from TFTP Server" + kCrLf + "!" + repeat("!", count / 5));
        } else if (presentation == Presentation::File) {
            if (record.Device_Type == "pc") {
                window.Set_Screen(repeat(kCrLf, 8) + "Loading PC Config.....");
            } else {
                window.Set_Screen(repeat(kCrLf, 8) + "Loading ....." + line);
            }
        }
        if (banner_text) {
            type_banner_line(window, replace_end_marks(line, delimiter));
            continue;
        }
        if (console::Is_Comment_Line(line)) continue;
        line = spaced_legacy_form(line);
        // Files saved by earlier versions of the 1900 have the banner text
        // right after the opening mark: the rest of that line is the
        // banner's first line, not the command's.
        std::optional<std::string> first_banner_line;
        if (line.find(kEndMark) != std::string::npos) {
            delimiter = banner_delimiter_for(lines, index);
            if (record.Device_Type == "Switch1900" && line.rfind("banner", 0) == 0 &&
                line.size() > line.find(kEndMark) + 2) {
                first_banner_line = raw.substr(raw.find(kEndMark) + 2);
                line.resize(line.find(kEndMark) + 2);
            }
        }
        line = replace_end_marks(line, delimiter);
        state.Current_Command_Context.Saved_Input_Lines[0] = line;
        const Interface_Place before{record.Cli_Mode, record.Current_Interface};
        int16_t key = kEnter;
        window.txtin_KeyPress(key);
        if (start == Start::Boot) open_when_first_named(record, state.Current_Command_Context, line, before, named);
        if (record.Console_State != "BANNER") continue;
        window.Typed_Text.clear();
        if (first_banner_line) type_banner_line(window, replace_end_marks(*first_banner_line, delimiter));
    }
    // A text that ends inside a banner stores none of it, and the
    // console does not go on taking the next typed lines as banner text.
    if (record.Console_State == "BANNER") {
        record.Console_State.clear();
        record.Prompt_Suffix = global::prompt_suffix_for(record.Cli_Mode);
        window.Banner_Line.clear();
        window.Typed_Text.clear();
        window.Command_Line.clear();
        state.Current_Command_Context.Saved_Input_Lines[0].clear();
    }
    return_to_exec_prompt(record);
}

}  // namespace

void LoadRouterConfigFromText(frmDocument& window, std::string_view text, Presentation presentation, Start start) {
    // Editors that save UTF-8 may begin a file with a byte-order mark: it is
    // no part of the first line, which the console would refuse with it.
    if (constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF"; text.substr(0, 3) == Byte_Order_Mark)
        text.remove_prefix(Byte_Order_Mark.size());
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;
    const bool tftp = presentation == Presentation::Tftp;
    state.Copy_To_Running = kTrue;
    window.Config_Replay_Active = kTrue;

    if (tftp) {
        window.output_text(kCrLf + kCrLf + "Loading from tftp server !!!!!!!" + kCrLf);
    } else if (presentation != Presentation::Quiet) {
        window.output_text(kCrLf + "Loading Configuration File..." + kCrLf);
    }
    window.Output_Suppressed = -1;
    // The lines are typed on a line of their own: whatever the user's line
    // stands at (another client's question, a pause, a mode) neither takes
    // them nor is changed by them.
    window.On_Replay_Line([&] { replay_lines(window, text, presentation, start); });
    window.Output_Suppressed = 0;

    // Left set, the consoles would hide their input line and telnet clients
    // would share the replay's command context.
    state.Copy_To_Running = kFalse;
    window.Config_Replay_Active = kFalse;
    if (presentation == Presentation::File) {
        window.output_text(kCrLf + "DONE!" + repeat(kCrLf, 3));
        window.Set_Screen(repeat(kCrLf, 31) + "Press Enter to Start" + repeat(kCrLf, 3));
        // The replay kept the input line empty; the line's prompt shows
        // under the screen at once, unless the line stands at a question or
        // a pause, which it still shows.
        if (!window.Question_Open() && record.Paused != kTrue) window.Set_Input_Line(window.Prompt());
    }
}

bool LoadRouterConfigFromFile(frmDocument& window, const std::filesystem::path& path, bool overwrite, Start start) {
    Strovan_State& state = window.State();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        report(window, path.string() + Language_Text_Or_Empty(state, 289), Language_Text_Or_Empty(state, 334));
        return false;
    }
    // Read before anything is reset: an unreadable file changes nothing.
    const std::optional<std::string> text = platform::read_whole_file(path);
    if (!text) {
        strovan_log::log_failure("Load Router Config()", "frmDocument", 75, "Path/File access error");
        report(window, path.string() + Language_Text_Or_Empty(state, 577), Language_Text_Or_Empty(state, 578));
        return false;
    }
    if (overwrite) Initialize_Router_to_Defaults(window, Sets_Enable_Secret(*text));
    LoadRouterConfigFromText(window, *text, Presentation::File, overwrite ? Start::Boot : start);
    return true;
}

void Config_File_Dialogues::LoadRouterConfig(frmDocument& window, std::string& myfile) {
    // The console hands over the saved configuration of "copy startup-config
    // running-config" as text.
    LoadRouterConfigFromText(window, myfile, Presentation::Startup, Start::Merge);
}

namespace {

// The running configuration as "write memory" would save it.
std::string running_text(const Device_Record& record) {
    Device_Record copy = record;
    copy.Console_State.clear();
    return global::Build_Running_Config(copy);
}

// A restart takes every link of the device down and up again: at each end
// spanning tree takes it in afresh (a link between switches listens and
// learns before it forwards).
void restart_links(frmDocument& window) {
    Device_Record& record = window.Record;
    for (int i = 1; i <= std::min<int>(record.Interface_Count, record.Interfaces.last()); ++i) {
        Interface_Record& port = record.Interfaces[i];
        if (port.Cable_Connected != kTrue) continue;
        port.Stp_Link_Seen = kFalse;
        window.State().network().Link_Came_Up(window, port.Interface_Name);
    }
}

// The restart after the answers: keep (Yes) saves the running
// configuration first; otherwise the device comes back with its saved one.
void restart_device(frmDocument& window, bool keep) {
    restart_links(window);
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;
    const std::string type = record.Device_Type;
    // Yes keeps the running configuration as "write memory" keeps it; No
    // restarts from the saved one. The 5000 family has no save command: it
    // keeps each set command in its memory as it is typed, so what it
    // restarts from is its running configuration in its saved form.
    if (type == "Switch5000") record.Startup_Config = Save_Form_Text(record);
    else if (keep) record.Startup_Config = running_text(record);

    if (type == "Switch2900") {
        record.Console_State.clear();
        if (!keep) restart_from_saved(window);
        Stand_At_Console_Login(window);
        return;
    }

    if (keep) {
        window.output_text(kCrLf + "Building simulated configuration...");
        window.output_text(kCrLf + "[OK]");
    }
    const std::string& series = record.Series;
    window.output_text(repeat(kCrLf, 4) + "Simulated Bootstrap, Version 5.0, RELEASE SOFTWARE" + kCrLf);
    window.output_text("Copyright (c) the Tesselt authors: a simulated bootstrap for training." + repeat(kCrLf, 3));
    window.output_text("C" + series + " Simulated processor with 20480 Kbytes of main memory" + repeat(kCrLf, 3));
    window.output_text("Self decompressing the image : ####");
    for (int i = 0; i < 12; ++i) window.output_text("###");
    window.output_text(" [OK]" + repeat(kCrLf, 3) + "Tesselt Operating Simulation System" + kCrLf + "TOSS (tm) " + series +
                       " Simulator (C" + series + "-enterprise), Version 5.0, RELEASE SOFTWARE" + kCrLf +
                       "Copyright (c) the Tesselt authors: a simulated system image for training." + kCrLf +
                       "Simulated Image" + repeat(kCrLf, 7));
    window.output_text("Tesselt " + series + " (TOSS) emulator (revision 5.0) with 20480K/512K simulated memory." +
                       kCrLf + kCrLf);

    if (!keep) {
        // The 5000 family's passwords are kept as they are set too; they are
        // set through a dialogue, so its saved form has no line for them.
        const std::string log_in_password = record.Enable_Password;
        const std::string enable_password = record.Enable_Secret;
        restart_from_saved(window);
        if (type == "Switch5000") {
            record.Enable_Password = log_in_password;
            record.Enable_Secret = enable_password;
        }
    }

    int ethernet = 0, serial = 0, bri = 0;
    const int last = std::min<int>(record.Interface_Count, record.Interfaces.last());
    for (int slot = 1; slot <= last; ++slot) {
        const std::string& media = record.Interfaces[slot].Media;
        if (media == "ETHERNET") ++ethernet;
        if (media == "SERIAL") ++serial;
        if (media == "BRI") ++bri;
    }
    std::string counts = "TOSS, Version 5.0" + kCrLf + kCrLf;
    if (ethernet > 0) counts += std::to_string(ethernet) + " Ethernet/IEEE 802.3 interface(s)" + kCrLf;
    if (serial > 0) counts += std::to_string(serial) + " Serial network interface(s)" + kCrLf;
    if (bri > 0) counts += std::to_string(bri) + " ISDN Basic Rate interface(s)" + kCrLf;
    counts += "7K bytes of simulated non-volatile configuration memory." + kCrLf +
              "8192K bytes of simulated processor flash (Read/Write)" + repeat(kCrLf, 5);
    window.output_text(counts);

    record.Console_State.clear();
    Stand_At_Console_Login(window);

    // The lab that starts with the setup dialogue on its first router.
    if (text::right(state.Topology_File, 8) == "lab6.top" && record.Device_Number == 1) {
        setup_dialogue::Start_Setup_Dialogue(window);
    }
}

}  // namespace

void Stand_At_Console_Login(frmDocument& window) {
    Device_Record& record = window.Record;
    // A station's prompt is its shell's, which has no modes.
    if (record.Device_Type == "pc") return;
    // Both user levels show ">"; the 5000-style switch keeps its own.
    record.Cli_Mode = record.Device_Type == "Switch5000" ? global::Mode_Switch_User : global::Mode_User;
    record.Prompt_Suffix = ">";
    record.Password_State = 0;
    record.Password_Attempts = 0;
    if (record.Device_Type != "Switch5000" && is_true(record.Console_Login) && !record.Console_Password.empty()) {
        record.Console_State = "WAITING-FOR-A-RETURN";
        window.Set_Input_Line("");
        return;
    }
    window.Set_Input_Line(window.Prompt());
}

bool Configuration_Modified(const frmDocument& window) {
    const Device_Record& record = window.Record;
    const std::string running = running_text(record);
    if (!record.Startup_Config.empty()) return running != record.Startup_Config;
    // Nothing saved: only a device still as it was built has nothing to lose.
    return running != running_text(window.Factory_Record());
}

void Config_File_Dialogues::Do_Reload(frmDocument& window) {
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;
    window.Set_Input_Line("");
    if (window.Reload_Busy == kTrue) return;
    window.Reload_Busy = kTrue;
    struct Clear_Busy {
        frmDocument& window;
        ~Clear_Busy() { window.Reload_Busy = kFalse; }
    } clear_busy{window};

    using platform::MessageButtons;
    using platform::MessageResult;
    const std::string type = record.Device_Type;
    if (type == "Switch1900") {
        // A telnet client has no message box: the printed question waits for
        // its answer at the console, and the reload goes on with it. The
        // answer is taken once, whoever typed it, so none is left for a later
        // reload.
        const bool at_client =
            state.Current_Telnet_Slot != 0 || record.Telnet_Originator != 0 || window.Clients_Bound();
        const std::string notice = kCrLf + "This command resets the switch.  All configured system parameters and" +
                                   kCrLf +
                                   "static addresses will be retained.  All dynamic addresses will be removed." + kCrLf;
        MessageResult answer = MessageResult::No;
        const bool answered_at_console = window.Reload_Answer != 0;
        if (answered_at_console) {
            answer = window.Reload_Answer == 'Y' ? MessageResult::Yes : MessageResult::No;
            window.Reload_Answer = 0;
        } else if (at_client) {
            window.output_text(notice);
            record.Console_State = frmDocument::kReloadQuestionState;
            window.Set_Input_Line(frmDocument::kReloadQuestion);
            return;
        } else {
            window.output_text(notice + frmDocument::kReloadQuestion + kCrLf);
            answer = state.Message_Boxes.show(Language_Text_Or_Empty(state, 286), Language_Text_Or_Empty(state, 286),
                                              platform::MessageIcon::None, MessageButtons::YesNo);
        }
        record.Console_State.clear();
        if (answer != MessageResult::Yes) {
            // A "no" typed at the console's question leaves it at its prompt.
            if (answered_at_console) window.Set_Input_Line(window.Prompt());
            return;
        }
        // The configuration is retained, as the question says; the console
        // starts again in user mode.
        restart_links(window);
        record.Cli_Mode = global::Mode_User;
        record.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
        window.output_text(repeat(kCrLf, 18));
        window.output_text(
            "PCA Number:            73-3122-04" + kCrLf + "PCA Serial Number:     FAB033132D8" + kCrLf +
            "Sim. Model number:     WS -C1912 - EN" + kCrLf + "System Serial Number:  FAB0333T0P8" + kCrLf +
            "Power Supply S/N:      PHI032102YJ" + kCrLf + "PCB Serial Number:     FAB033132D8,73-3122-04" + kCrLf +
            std::string(49, '-') + kCrLf + kCrLf + kCrLf + "      CLI session with the switch is open." + kCrLf +
            "      To end the CLI session, enter [Exit]." + kCrLf + kCrLf);
        return;
    }

    // Where no message box can be answered (a telnet client, a session
    // from another device) the questions are asked at the line that typed
    // "reload", and the reload goes on with its answers.
    // Nor where clients sit at the console: they type into the same line,
    // and a box on the simulator's screen would keep them waiting for an
    // answer they cannot give.
    const bool in_session = record.Telnet_Originator != 0;
    const bool at_client = state.Current_Telnet_Slot != 0 || in_session || window.Clients_Bound();
    MessageResult answer = MessageResult::No;
    if (window.Reload_Answer != 0) {
        answer = window.Reload_Answer == 'Y' ? MessageResult::Yes : MessageResult::No;
        window.Reload_Answer = 0;
    } else if (at_client) {
        window.Question_Asker = state.Current_Telnet_Slot;
        // The 5000 family keeps every set command as it is typed: there is
        // nothing to save, only the confirmation.
        if (type != "Switch5000" && Configuration_Modified(window)) {
            record.Console_State = frmDocument::kReloadSaveState;
            window.Set_Input_Line(frmDocument::kReloadSaveQuestion);
        } else {
            window.Reload_Answer = 'N';
            record.Console_State = frmDocument::kReloadConfirmState;
            window.Set_Input_Line(frmDocument::kReloadConfirmQuestion);
        }
        return;
    } else if (type == "Switch2900") {
        answer = state.Message_Boxes.show(Language_Text_Or_Empty(state, 287), Language_Text_Or_Empty(state, 286),
                                          platform::MessageIcon::None, MessageButtons::YesNoCancel);
    } else {
        answer = state.Message_Boxes.show(Language_Text_Or_Empty(state, 287), Language_Text_Or_Empty(state, 288),
                                          platform::MessageIcon::None, MessageButtons::YesNoCancel);
    }
    if (answer == MessageResult::Cancel) {
        record.Console_State.clear();
        window.Set_Input_Line(window.Prompt());
        return;
    }
    record.Console_State.clear();

    // The device restarts: the sessions into it close, the ones it opened
    // end, and it comes up at its own console, whichever line typed it.
    state.telnet_links().End_Sessions_For_Reload(window);
    const bool keep = answer == MessageResult::Yes;
    if (!in_session) {
        restart_device(window, keep);
        // The other clients at the console saw the restart while it ran;
        // they get the prompt it ended at.
        window.Show_Input_Line_To_Clients();
        return;
    }
    const int16_t slot = state.Current_Telnet_Slot;
    state.Current_Telnet_Slot = 0;
    window.On_Console_Line([&] {
        record.Console_State.clear();
        restart_device(window, keep);
    });
    state.Current_Telnet_Slot = slot;
    window.On_Console_Line([&] { window.Show_Input_Line_To_Clients(); });
}

void Config_File_Dialogues::PArse_Setup_KeySTroke(frmDocument& window, int16_t& key) {
    setup_dialogue::PArse_Setup_KeySTroke(window, key);
}

void Config_File_Dialogues::Break_Off_Setup(frmDocument& window) { setup_dialogue::Break_Off(window); }

}  // namespace config_files
