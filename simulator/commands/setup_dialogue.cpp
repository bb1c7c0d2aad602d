/*
 * Runs the question-and-answer dialogue that configures a router from its console or from an
 * attached telnet client. Keys collect in an answer buffer until Enter; the answer is then checked
 * against the default shown in the prompt, kept by index, and for configuration questions also
 * appended to a temporary answers file. A step number in the window's setup state picks the next
 * text and prompt, with a block of steps for each interface. After the last interface the answers
 * file is read back by line position and turned into a command script. A closing menu then drops
 * that script, starts over, or merges it into the device and saves the result as its startup
 * configuration.
 */
#include "simulator/commands/setup_dialogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/folders.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/device_window.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/show/running_config.h"
#include "simulator/show/show_ip_displays.h"

namespace setup_dialogue {

namespace {

namespace fs = std::filesystem;

const std::string kCrLf = "\r\n";
const std::string kEsc = "\x1b";
constexpr int16_t kCtrlC = 3, kBackspace = 8, kEnter = 13;
// Interface i owns the six steps from 80 + 6 * (i - 1): whether to configure it, IP, unnumbered,
// address, mask and the class summary. Steps below 80 are the global questions, the menu and the
// closing prompt.
constexpr int kFirstInterfaceStep = 80;
constexpr int kStepsPerInterface = 6;
constexpr int kMenuStep = 21;
constexpr int kStartedStep = 22;

using Setup_State = frmDocument::Setup_Dialogue_State;

// Takes the smaller of the device's count and the table's last index, and never less than zero, so
// loops from 1 to this value stay inside the table.
int interface_count(const frmDocument& window) {
    return std::max(0, std::min<int>(window.Record.Interface_Count, window.Record.Interfaces.last()));
}

// One past the last interface's steps, so it is an end mark with no question of its own. With two
// interfaces the steps are 80 to 85 and 86 to 91, and this returns 92.
int last_interface_step(const frmDocument& window) {
    return kFirstInterfaceStep + kStepsPerInterface * interface_count(window);
}

// Grows the list on demand, so a reference returned here must not be kept across a call with a
// larger step, which may move the strings. A negative step is read as 0.
std::string& entry(frmDocument& window, int step) {
    std::vector<std::string>& texts = window.Setup.Step_Texts;
    if (step < 0) step = 0;
    if (static_cast<std::size_t>(step) >= texts.size()) texts.resize(static_cast<std::size_t>(step) + 1);
    return texts[static_cast<std::size_t>(step)];
}

// Works like entry(), and is also used for looking back from the current index, where a negative
// result of the subtraction is read as 0.
std::string& answer_at(frmDocument& window, int index) {
    std::vector<std::string>& answers = window.Setup.Answers;
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) >= answers.size()) answers.resize(static_cast<std::size_t>(index) + 1);
    return answers[static_cast<std::size_t>(index)];
}

// ---- The telnet client's view --------------------------------------------------
// A client's keys never enter the window's input line, so the dialogue echoes
// them itself and puts each prompt on the client's screen.

bool client_attached(frmDocument& window) {
    return window.State().Current_Telnet_Slot > 0 && window.Record.Telnet_Originator == 0;
}

void to_client(frmDocument& window, const std::string& text) {
    if (client_attached(window)) window.Update_Telnet_Individual_Line(text);
}

// Prints a text of the dialogue. One that starts with the echo of the input
// line first takes the client's typed line back, so the echo replaces it.
void print(frmDocument& window, const std::string& text) {
    // Erases the client's current line; when the text opens with a line end, the cursor also moves
    // up one row, so that line end brings it back to the erased row instead of leaving a gap.
    if (client_attached(window)) {
        const bool starts_on_new_line = text.rfind(kCrLf, 0) == 0;
        window.Update_Telnet_Individual_Line("\r" + kEsc + "[2K" + (starts_on_new_line ? kEsc + "[1A" : std::string()));
    }
    window.Last_Key = 0;
    window.output_text(text);
    // The client's next prompt starts below the text, as the window's input
    // line stands below its screen.
    to_client(window, kCrLf);
}

void set_prompt(frmDocument& window, const std::string& prompt) {
    window.Set_Input_Line(prompt);
    // The length is measured after the input line is set, and is capped at 32767 because the field
    // is 16 bits wide.
    window.Setup.Prompt_Length = static_cast<int16_t>(std::min<std::size_t>(window.txtin().Text.size(), 32767));
    to_client(window, prompt);
}

void empty_input(frmDocument& window) { window.Set_Input_Line(""); }

// The input line holds the prompt and what was typed after it. Callers print this first and then
// empty or replace the line; otherwise the same answer would show twice.
std::string echo(frmDocument& window) { return kCrLf + window.txtin().Text; }

// ---- Files -----------------------------------------------------------------------

void make_owner_only(const fs::path& path) {
    // The answers file holds the passwords as typed, and the script holds the enable and terminal
    // passwords in plain text, so only the owner may read or write them. A failure to change the
    // permissions is ignored.
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
}

void remove_file(const std::string& path) {
    if (path.empty()) return;
    std::error_code error;
    fs::remove(path, error);
}

std::string two_digits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// The host name is the user's text: only letters, digits, "_" and "-" reach
// the file name.
std::string file_safe(std::string_view name) {
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        out += plain ? c : '_';
    }
    return out;
}

// The name is made of host name, device number, then year, day, month, hour and minute. Two runs
// on one device within the same minute therefore get the same name, and the second empties the
// file. The path is returned even when the file could not be created, which is only logged.
std::string new_answers_file(frmDocument& window) {
    const platform::DateTime now = window.State().Clock.now();
    const std::string name = file_safe(window.Record.Hostname) + std::to_string(window.Record.Device_Number) + "-" +
                             std::to_string(now.year) + two_digits(now.day) + two_digits(now.month) +
                             two_digits(now.hour) + two_digits(now.minute) + ".tmp";
    const fs::path path = platform::suite_data_folder() / name;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) strovan_log::log_failure("PArse Setup KeySTroke", "frmDocument", 75, "Path/File access error");
    file.close();
    make_owner_only(path);
    return path.string();
}

// Opens and closes the file for each call, so nothing stays open between keystrokes. The order of
// the calls fixes the line numbers by which Setup_Output_Conf_Script finds each answer.
void append_lines(frmDocument& window, const std::vector<std::string>& lines) {
    if (window.Setup.Answers_File.empty()) return;
    std::ofstream file(window.Setup.Answers_File, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) file << line << kCrLf;
    if (!file) strovan_log::log_failure("PArse Setup KeySTroke", "frmDocument", 75, "Path/File access error");
}

// There is one script file per device number, so each run replaces the one before. It exists from
// the end of the questions until the menu choice is carried out or the dialogue is left.
fs::path script_file(frmDocument& window) {
    return platform::suite_data_folder() / ("Router" + std::to_string(window.Record.Device_Number) + "conf.tmp");
}

// ---- Steps -----------------------------------------------------------------------

void Initialize_Setup_Dialog(frmDocument& window);
void Adjust_Line_PArameter(frmDocument& window, int step);

// Sizes both lists for the whole run and writes the texts. The interface summary in entry 6 is
// taken here, so it shows the device as it was when the dialogue started. Entry numbers are not
// step numbers below 80; Adjust_Line_PArameter maps one to the other.
void fill_step_texts(frmDocument& window) {
    Setup_State& setup = window.Setup;
    setup.Step_Texts.assign(static_cast<std::size_t>(last_interface_step(window)) + 1, std::string());
    setup.Answers.assign(setup.Step_Texts.size(), std::string());
    entry(window, 1) = "Would you like to enter the initial configuration dialog? [yes/no]: ";
    entry(window, 2) = "At any point you may enter a question mark '?' for help." + kCrLf +
                       "Use ctrl-c to abort configuration dialog at any prompt." + kCrLf +
                       "Default settings are in square brackets '[]'." + kCrLf + kCrLf + kCrLf +
                       "Basic management setup configures only enough connectivity" + kCrLf +
                       "for management of the system, extended setup will ask you" + kCrLf +
                       "to configure each interface on the system";
    entry(window, 3) = "Would you like to enter basic management setup? [yes/no]: ";
    entry(window, 4) = "First, would you like to see the current interface summary? [yes]: ";
    entry(window, 5) = "Any interface listed with OK? value \"NO\" does not have a valid configuration";
    entry(window, 6) = kCrLf + show_ip_module::Build_Show_IP_Int_Brief(window.Record);
    entry(window, 7) = "Configuring global parameters: ";
    entry(window, 8) = "  Enter host name [Router]: ";
    entry(window, 9) = "  The enable secret is a password used to protect access to" + kCrLf +
                       "  privileged EXEC and configuration modes. This password, after" + kCrLf +
                       "  entered, becomes encrypted in the configuration.";
    entry(window, 10) = "  Enter enable secret: ";
    entry(window, 11) = "  The enable password is used when you do not specify an" + kCrLf +
                        "  enable secret password, with some older software versions, and" + kCrLf +
                        "  some boot images.";
    entry(window, 12) = "  Enter enable password: ";
    entry(window, 13) = "  The virtual terminal password is used to protect" + kCrLf +
                        "  access to the router over a network interface.";
    entry(window, 14) = "  Enter virtual terminal password: ";
    entry(window, 15) = "  Configure SNMP Network Management? [yes]: ";
    entry(window, 16) = "  Configure bridging? [no]: ";
    entry(window, 17) = "  Configure DECnet? [no]: ";
    entry(window, 18) = "  Configure AppleTalk? [no]: ";
    entry(window, 19) = "  Configure IPX? [no]: ";
    entry(window, 20) = "  Configure IP? [yes]: ";
    entry(window, 21) = "    Configure IGRP routing? [yes]: ";
    entry(window, 22) = "Configuring interface parameters:";
    entry(window, 58) = "[0] Go to the TOSS command prompt without saving this config." + kCrLf +
                        "[1] Return back to the setup without saving this config." + kCrLf +
                        "[2] Save this configuration to nvram and exit." + kCrLf;
    entry(window, 59) = "Enter your selection [2]: ";
    entry(window, 60) = "Building configuration...";
    entry(window, 61) = "[OK]" + kCrLf + "Use the enabled mode 'configure' command to modify this configuration.";
    entry(window, 62) = "Press Return to get started!";
    // Every interface is asked: the table grows with the device.
    const int count = interface_count(window);
    for (int i = 1; i <= count; ++i) {
        const int base = kFirstInterfaceStep + kStepsPerInterface * (i - 1);
        entry(window, base) = "Do you want to configure " + window.Record.Interfaces[i].Interface_Name + "  interface? [yes]: ";
        entry(window, base + 1) = "  Configure IP on this interface? [yes]: ";
        entry(window, base + 2) = "  Configure IP unnumbered on this interface? [no]: ";
        entry(window, base + 3) = "    IP address for this interface: ";
        // This text and the next are templates: process_interface_steps overwrites both with real
        // values before they are shown.
        entry(window, base + 4) = "    Subnet mask for this interface [MASK for IP CLASS] : ";
        entry(window, base + 5) = "    Class LETTER network is CLASS MASK, #OF subnet bits; mask is /#OF";
    }
}

void Initialize_Setup_Dialog(frmDocument& window) {
    fill_step_texts(window);
    Adjust_Line_PArameter(window, 0);
}

// Shows the screen for a step: the echo of the line just finished, any explanatory text, then the
// prompt. It does not change the step, so refuse() can call it again to repeat a question.
void Adjust_Line_PArameter(frmDocument& window, int step) {
    std::string text = echo(window);
    std::string prompt;
    if (step == 0) {
        text += kCrLf;
        prompt = entry(window, 1);
    } else if (step == 1) {
        text += kCrLf + kCrLf + entry(window, 2) + kCrLf;
        prompt = entry(window, 3);
    } else if (step == 2) {
        text += kCrLf;
        prompt = entry(window, 4);
    } else if (step == 3) {
        text += kCrLf + kCrLf + entry(window, 5) + kCrLf + entry(window, 6) + kCrLf + kCrLf + entry(window, 7);
        prompt = entry(window, 8);
    } else if (step >= 4 && step <= 6) {
        // Each of the three password questions is an explanation followed by its prompt: step 4
        // uses entries 9 and 10, step 5 uses 11 and 12, and step 6 uses 13 and 14.
        text += kCrLf + kCrLf + entry(window, 2 * step + 1);
        prompt = entry(window, 2 * step + 2);
    } else if (step >= 7 && step <= 12) {
        prompt = entry(window, step + 8);
    } else if (step == kMenuStep) {
        text += entry(window, 58) + kCrLf + kCrLf;
        prompt = entry(window, 59);
    } else if (step == kStartedStep) {
        text += kCrLf + entry(window, 60) + kCrLf + entry(window, 61) + kCrLf + kCrLf + kCrLf + kCrLf;
        prompt = entry(window, 62);
    } else if (step >= kFirstInterfaceStep) {
        prompt = entry(window, step);
    }
    print(window, text);
    set_prompt(window, prompt);
}

// The common way out for Ctrl-C, "no" to the first question, menu choice 0, the final Return and
// Break_Off. It deletes the answers file before forgetting its path, since that path is the only
// record of it, and ends by showing the device's normal prompt.
void leave(frmDocument& window) {
    Setup_State& setup = window.Setup;
    window.Record.Console_State.clear();
    remove_file(setup.Answers_File);
    setup.Answers_File.clear();
    setup.Step = 0;
    setup.Answer_Index = 0;
    setup.Started = false;
    setup.Answer_Buffer.clear();
    // A script that was not applied is not left behind.
    remove_file(script_file(window).string());
    set_prompt(window, window.Prompt());
}

// Returns the answers with an unused element 0, so that index n is line n of the file. At most 72
// answers are read, and a missing file gives just the placeholder.
std::vector<std::string> read_answers(const std::string& path) {
    std::vector<std::string> lines(1);  // lines count from 1
    const std::optional<std::string> text = platform::read_whole_file(path);
    if (!text) return lines;
    std::size_t at = 0;
    while (at < text->size() && lines.size() <= 72) {
        std::size_t end = text->find_first_of("\r\n", at);
        if (end == std::string::npos) end = text->size();
        const std::string line = text::trim_blanks(std::string_view(*text).substr(at, end - at));
        // A blank line ends the list. Accepted configuration answers are non-empty, so one does
        // not occur between them.
        if (line.empty()) break;
        lines.push_back(line);
        at = end;
        if (at < text->size() && (*text)[at] == '\r') ++at;
        if (at < text->size() && (*text)[at] == '\n') ++at;
    }
    return lines;
}

bool contains_serial(std::string_view name) { return text::lcase(name).find("serial") != std::string::npos; }

void Setup_Output_Conf_Script(frmDocument& window, const std::string& answers_file) {
    const std::vector<std::string> lines = read_answers(answers_file);
    const auto line = [&lines](std::size_t n) { return n < lines.size() ? lines[n] : std::string(); };
    std::string script = kCrLf + kCrLf + "The following configuration command script was created:" + kCrLf + kCrLf + kCrLf;
    const auto add = [&script](const std::string& item) { script += item + kCrLf; };
    add("hostname " + line(1));
    // The secret in its kept one-way form: the screen and the script file
    // show the same line, which keeps the typed secret when replayed.
    add("enable secret 5 " + enable_secret::Kept_Text(line(2)));
    add("enable password " + line(3));
    add("line vty 0 4");
    add("login");
    add("password " + line(4));
    add(line(5) == "yes" ? "snmp - server" : "no snmp - server");
    add("!");
    add(line(11) == "yes" ? "ip routing" : "no ip routing");
    add("!");
    if (line(10) != "no") {
        // k points at the current interface's first answer and moves on by as many lines as that
        // interface was asked: 1 when it is not configured, 2 without IP, 4 with an address, and 5
        // for a serial one. A wrong step would shift the answers of all later interfaces.
        std::size_t k = 13;
        const int count = interface_count(window);
        for (int i = 1; i <= count; ++i) {
            const std::string& name = window.Record.Interfaces[i].Interface_Name;
            add("Interface " + name);
            if (line(k) != "yes") {
                add("shutdown");
                add("no ip address");
                k += 1;
            } else if (line(k + 1) == "yes" && !contains_serial(name)) {
                // An interface the student configured comes up, as on a
                // real router: the script opens it before addressing it.
                add("no shutdown");
                add("ip address " + line(k + 2) + " " + line(k + 3));
                k += 4;
            } else if (line(k + 1) == "yes") {
                // A serial interface was also asked about unnumbered, which takes line k + 2, so
                // address and mask sit one line further on.
                add("no shutdown");
                add("ip address " + line(k + 3) + " " + line(k + 4));
                k += 5;
            } else {
                add("no shutdown");
                add("no ip address");
                k += 2;
            }
            add("!");
        }
    }
    add("End");
    // Pieces short enough never to page; a telnet client gets the script
    // whole instead of a line end after every piece.
    print(window, "");
    to_client(window, script);
    for (std::size_t at = 0; at < script.size(); at += 75) {
        if (client_attached(window)) window.Mirror_Held = true;  // the window's console only
        window.output_text(std::string_view(script).substr(at, 75));
    }
    window.Last_Key = 0;
    print(window, kCrLf);

    // The script is shown first and written second. If writing fails, the failure is logged and
    // the dialogue still goes on to its menu.
    const fs::path path = script_file(window);
    if (!platform::write_file_replacing(path, text::trim_blanks(script))) {
        strovan_log::log_failure("Setup Output Conf Script", "frmDocument", 75, "Path/File access error");
        return;
    }
    make_owner_only(path);
}

// Tests whether the answer is a piece of the choices in any letter case, so "Y" and "ye" both
// match "y,yes". The check for empty is needed because an empty string is found in every text.
bool occurs_in(const std::string& answer, std::string_view choices) {
    return !answer.empty() && choices.find(text::lcase(answer)) != std::string_view::npos;
}

// The text between the input line's last "[" and the last "]" after it.
std::string default_answer(const std::string& input) {
    const std::size_t open = input.rfind('[');
    if (open == std::string::npos) return {};
    std::string rest = input.substr(open + 1);
    const std::size_t close = rest.rfind(']');
    return close == std::string::npos ? rest : rest.substr(0, close);
}

// Prints the line with the message, then repeats the same step. The input line is emptied first so
// that the repeated question does not echo the refused answer again; the step and the answers file
// stay unchanged.
void refuse(frmDocument& window, const std::string& message, bool leading_line_end) {
    print(window, (leading_line_end ? kCrLf : std::string()) + window.txtin().Text + kCrLf + message);
    empty_input(window);
    Adjust_Line_PArameter(window, window.Setup.Step);
    window.Setup.Answer_Buffer.clear();
}

// The menu's choice, rounded halves to even; nothing when it is no number
// from 0 to 2.
std::optional<int> menu_choice(const std::string& answer) {
    // The whole answer must be a number: "2x" is refused, while "1.5" rounds to 2 and "0.5" to 0.
    // The range is checked before rounding, so "2.4" is refused.
    if (answer.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(answer.c_str(), &end);
    if (end == answer.c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 2) return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

// Runs after enter_key has stored an answer and moved on one step, and decides which interface
// question really comes next. Answer_Index does not follow the jumps made here, so answers are
// looked up relative to it and not by step number.
void process_interface_steps(frmDocument& window) {
    Setup_State& setup = window.Setup;
    const int base = setup.Interface_Base;
    int step = setup.Step;
    const std::string previous = answer_at(window, setup.Answer_Index - 1);
    // A "no" jumps to base + 6, the first step of the next interface: 5 steps on after the first
    // question, 4 after the IP question. For base 80 both lead to 86.
    if (step == base + 1 && previous == "no") step += 5;
    if (step == base + 2 && previous == "no") step += 4;
    // Only serial interfaces are asked about unnumbered. The test reads the question text, which
    // contains the interface name, and must agree with the test on the name in
    // Setup_Output_Conf_Script, or the answer positions no longer match.
    if (step == base + 2 && !contains_serial(entry(window, base))) {
        ++step;
        ++setup.Answer_Index;
    }
    if (step == base + 4) {
        entry(window, base + 4) = "    Subnet mask for this interface [" +
                                  Return_Class_Mask(ip_routines::Get_Classful_Network(previous), false) + "] : ";
    }
    if (step == base + 5) {
        // The mask is now the previous answer and the address the one before it. Step base + 5
        // asks nothing; it prints the class summary and moves straight on to base + 6.
        const std::string network = ip_routines::Get_Classful_Network(answer_at(window, setup.Answer_Index - 2));
        const std::string prefix = std::to_string(ip_routines::Return_Subnet_Slash(previous));
        entry(window, base + 5) = "    Class " + Return_Class_Mask(network, true) + " network is " + network + ", " +
                                  prefix + " subnet bits; mask is /" + prefix;
        if (previous != "no") {
            print(window, echo(window) + kCrLf + entry(window, base + 5) + kCrLf);
            empty_input(window);
        }
        ++step;
    }
    // This must follow the skips above, since they too can end on base + 6. The new base makes the
    // next answers count for the next interface.
    if (step == base + 6) setup.Interface_Base = static_cast<int16_t>(step);
    setup.Step = static_cast<int16_t>(step);
    // Bases advance by exactly six, so the walk lands on this value and does not jump over it.
    // With no interfaces it is already reached at step 80. The script is built while the answers
    // file still exists, then the menu takes over.
    if (step == last_interface_step(window)) {
        print(window, echo(window) + kCrLf);
        empty_input(window);
        Setup_Output_Conf_Script(window, setup.Answers_File);
        setup.Step = kMenuStep;
        setup.Answer_Index = kMenuStep;
        print(window, kCrLf + kCrLf);
    }
}

// Selection 2: the script goes into the device and becomes its saved
// configuration.
void apply_script(frmDocument& window) {
    // The order matters: the script is loaded, its file removed, and only then is the startup
    // configuration built from the merged device.
    Device_Record& record = window.Record;
    record.Console_State.clear();
    const fs::path path = script_file(window);
    // A merge into the device as the reload left it: the script says of
    // every interface it names whether it is open or shut.
    config_files::LoadRouterConfigFromFile(window, path, false, config_files::Start::Merge);
    remove_file(path.string());
    record.Startup_Config = global::Build_Running_Config(record);
    // The script ends with "End", which would leave privileged mode open
    // behind the secret it has just set.
    record.Cli_Mode = global::Mode_User;
    record.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
    // The dialogue still has its closing prompt to show, so the console state is put back; leave()
    // clears it after the final Return.
    record.Console_State = "SETUP-WIZARD";
}

// Handles a finished answer in order: check it or fill in the default, carry out a menu choice,
// store it, append it to the file, choose the next step and show it. Refusals and exits return
// early, before anything is stored.
void enter_key(frmDocument& window) {
    Setup_State& setup = window.Setup;
    // A client's typed answer joins the input line, as the window's own keys do.
    if (client_attached(window)) window.Set_Input_Line(window.txtin().Text + setup.Answer_Buffer);
    std::string answer = text::trim_blanks(setup.Answer_Buffer);
    const std::string input = window.txtin().Text;
    const std::string given_default = default_answer(input);
    const std::string lowered_default = text::lcase(given_default);
    const int step = setup.Step;
    const bool yes = occurs_in(answer, "y,yes");
    const bool no = !yes && occurs_in(answer, "n,no");
    const std::string yes_no_message = "% Please answer 'yes' or 'no'.";

    // The kind of question is read from the brackets in the prompt. "[yes/no]" offers no default,
    // so an empty answer is refused, while "[yes]" or "[no]" lets Enter alone stand for the
    // bracketed word.
    if (lowered_default == "yes/no") {
        if (answer.empty()) return refuse(window, yes_no_message, false);
        if (!yes && !no) return refuse(window, yes_no_message, true);
        if (no && step == 0) {
            print(window, echo(window) + kCrLf);
            return leave(window);
        }
        if (yes && step == 1) {
            print(window, echo(window) + kCrLf + "% Basic Management has been disabled, continuing regular sequence" + kCrLf);
            empty_input(window);
        }
        answer = yes ? "yes" : "no";
    } else if (lowered_default == "yes" || lowered_default == "no") {
        if (answer.empty()) {
            answer = lowered_default;
        } else if (yes || no) {
            answer = yes ? "yes" : "no";
        } else {
            return refuse(window, yes_no_message, true);
        }
        // Step 3's normal screen begins with the interface summary. Declining it therefore moves
        // to step 3 by hand and prints only the heading and the host name prompt.
        if (answer == "no" && step == 2) {
            print(window, echo(window) + kCrLf + kCrLf + entry(window, 7));
            setup.Step = 3;
            ++setup.Answer_Index;
            set_prompt(window, entry(window, 8));
            setup.Answer_Buffer.clear();
            return;
        }
    } else if (step == kMenuStep) {
        if (answer.empty()) answer = given_default;
        if (!menu_choice(answer)) return refuse(window, "% Selection must be 0, 1, or 2.", false);
    } else if (!given_default.empty()) {
        if (answer.empty()) answer = given_default;
    } else if (step == kStartedStep) {
        // any answer
    } else if (step <= kFirstInterfaceStep) {
        if (answer.empty()) return refuse(window, "% No Defaulting allowed.", true);
    } else if (!ip_routines::Is_IP_Valid(std::string_view(answer))) {
        return refuse(window, "% The IP address or Subnet Mask is not valid.", true);
    }

    if (step == kMenuStep) {
        const int choice = *menu_choice(answer);
        if (choice == 0) {
            print(window, echo(window) + kCrLf);
            window.State().Current_Device_Record().Startup_Config.clear();
            return leave(window);
        }
        // Starting over deletes both files before a new answers file is made, because the new one
        // can have the same name within the same minute. Step texts and stored answers are kept
        // and overwritten as the questions are answered again.
        if (choice == 1) {
            print(window, kCrLf);
            empty_input(window);
            remove_file(setup.Answers_File);
            remove_file(script_file(window).string());
            setup.Step = 0;
            setup.Answer_Index = 0;
            setup.Answers_File = new_answers_file(window);
            Adjust_Line_PArameter(window, 0);
            setup.Answer_Buffer.clear();
            return;
        }
        // Choice 2 does not return here: it goes on through the common path, where step 21 becomes
        // 22 and the closing prompt appears.
        apply_script(window);
    }

    answer_at(window, setup.Answer_Index) = answer;
    // Only steps 3 to 12 and the interface steps carry configuration. The opening questions, the
    // menu and the closing prompt must stay out of the file, or the line numbers would shift.
    if ((step >= 3 && step <= 12) || step >= kFirstInterfaceStep) {
        std::vector<std::string> lines{answer};
        if (step == 12) {
            lines.push_back("no");
            lines.push_back("noBRIavailable");
            if (answer == "no") {
                for (int i = 0; i < interface_count(window); ++i) lines.push_back("no");
                // Set one short of the end because the common increment below adds one. With two
                // interfaces this gives 91, then 92, where process_interface_steps builds the
                // script without asking about any interface.
                setup.Step = setup.Answer_Index = static_cast<int16_t>(last_interface_step(window) - 1);
            } else {
                // This extra step takes 12 to 14 together with the common increment, and 14 is the
                // value that starts the interface questions below.
                ++setup.Step;
                ++setup.Answer_Index;
            }
        }
        append_lines(window, lines);
    }
    ++setup.Step;
    ++setup.Answer_Index;

    if (answer_at(window, 12) != "no" && setup.Step == 14) {
        // Step, answer index and base all start at 80, so process_interface_steps finds itself at
        // the first question and leaves it unchanged.
        setup.Step = setup.Answer_Index = setup.Interface_Base = kFirstInterfaceStep;
        print(window, echo(window) + kCrLf + kCrLf + entry(window, 22) + kCrLf);
        empty_input(window);
        print(window, kCrLf);
    }
    if (setup.Step >= kFirstInterfaceStep) process_interface_steps(window);

    // The closing prompt accepts any answer; passing it ends the dialogue.
    if (setup.Step == kStartedStep + 1) {
        print(window, echo(window) + kCrLf);
        return leave(window);
    }
    Adjust_Line_PArameter(window, setup.Step);
    setup.Answer_Buffer.clear();
}

}  // namespace

// Takes one key at a time. Accepted characters and Backspace leave the key as it is, while every
// key that is fully dealt with or rejected is set to 0. The answer buffer holds only typed text,
// never the prompt.
void PArse_Setup_KeySTroke(frmDocument& window, int16_t& key) {
    Setup_State& setup = window.Setup;
    if (key == kCtrlC) {
        if (client_attached(window)) window.Set_Input_Line(window.txtin().Text + setup.Answer_Buffer);
        print(window, echo(window) + kCrLf);
        leave(window);
        key = 0;
        return;
    }
    // The first Enter only opens the dialogue. Started tells it apart from an empty answer to the
    // first question, which also arrives at step 0 with an empty buffer.
    if (key == kEnter && setup.Step == 0 && setup.Answer_Buffer.empty() && !setup.Started) {
        setup.Answer_Index = 0;
        Initialize_Setup_Dialog(window);
        setup.Started = true;
        setup.Answers_File = new_answers_file(window);
        key = 0;
        return;
    }
    if (key == kBackspace) {
        // The prompt itself is not edited.
        if (setup.Answer_Buffer.empty()) {
            key = 0;
            return;
        }
        setup.Answer_Buffer.pop_back();
        to_client(window, "\b \b");
        return;
    }
    if (key != kEnter) {
        // Control characters, DEL and codes above 255 are dropped, as is anything typed once the
        // answer has reached the input line's limit. Codes 128 to 255 are kept as single bytes.
        if (key < 32 || key > 255 || key == 127 || setup.Answer_Buffer.size() >= frmDocument::kMaxInputLine) {
            key = 0;
            return;
        }
        setup.Answer_Buffer += static_cast<char>(static_cast<unsigned char>(key));
        to_client(window, std::string(1, static_cast<char>(key)));
        return;
    }
    enter_key(window);
    key = 0;
}

void Break_Off(frmDocument& window) { leave(window); }

void Start_Setup_Dialogue(frmDocument& window) {
    Setup_State& setup = window.Setup;
    // The old answers file goes first, because resetting the state forgets its path.
    remove_file(setup.Answers_File);
    setup = Setup_State{};
    window.Record.Console_State = "SETUP-WIZARD";
    window.output_text(kCrLf + kCrLf + "Press Enter to Start" + kCrLf + kCrLf + std::string(22, ' ') +
                       "--- System Configuration Dialog ---" + kCrLf + kCrLf + kCrLf);
    // Sends an Enter on the user's behalf, so the first question appears without a key being
    // pressed. The console state and the cleared setup state must be in place before this call.
    int16_t enter = kEnter;
    window.PArse_KeySTroke(enter);
}

std::string Return_Class_Mask(std::string_view network, bool letter) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : network) {
        if (c == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    // A missing part does not count as zero, so a text without dots falls through to class C.
    const auto is_zero = [&parts](std::size_t i) { return i < parts.size() && std::atoi(parts[i].c_str()) == 0; };
    if (is_zero(1)) return letter ? "A" : "255.0.0.0";
    if (is_zero(2)) return letter ? "B" : "255.255.0.0";
    return letter ? "C" : "255.255.255.0";
}

}  // namespace setup_dialogue
