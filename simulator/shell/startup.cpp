#include "simulator/shell/startup.h"

#include <chrono>
#include <system_error>

#include "platform/clock.h"
#include "platform/file_set_swap.h"
#include "platform/settings.h"
#include "platform/shell_ini.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/splash.h"

namespace shell {

const char* const First_Run_Message =
    "Welcome to the Tesselt Strovan.  Since this is the first time you are running the program we would "
    "like to run a system runtime checker. This program will verify you have all the important runtimes "
    "required to execute this program.\r\n\r\n"
    "The Tesselt Strovan will exit while this program runs.  Click OK to continue.";
const char* const First_Run_Headless_Message =
    "Welcome to the Tesselt Strovan.  Since this is the first time you are running the program, the system "
    "runtime checker Rigcheck now verifies you have all the important runtimes required to execute this "
    "program.  The Tesselt Strovan starts once the check is complete.";
const char* const Components_Missing_Message =
    "Rigcheck found runtime components missing that the Tesselt Strovan needs (see its results above), so the "
    "Tesselt Strovan ends.  Install them and start it again: it checks again until the check is complete.";
const char* const Unsupported_Language_Title = "Unsupported Language";
const char* const Unsupported_Language_Message =
    "Only US-English, Japanese, and Spanish are supported in this version.\r\n\r\n"
    "Language setting will be reset to US-English.";
const char* const Drillbook_Missing_Message =
    "The Drillbook could not be found. Make sure you are running the program from the correct "
    "Installation Directory.";
const char* const Topocraft_Missing_Message =
    "The Topocraft could not be found. Make sure you are running the program from the correct "
    "Installation Directory.";

namespace {

constexpr char settings_app[] = "tesselt";
constexpr char settings_section[] = "Settings";
constexpr char main_window_suffix[] = " -- Control Panel --- BETA 2";
constexpr int product_caption_text = 175;
constexpr int japanese_version_text = 389;

bool file_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

std::string folder_text(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

// A companion program: its full path, or "" with the message when it is missing.
std::string locate_companion(const std::string& program_folder, const char* file, const char* missing,
                             platform::MessageBoxService& boxes) {
    std::string command = program_folder + file;
    if (file_exists(command)) return command;
    boxes.show(missing, Program_Title, platform::MessageIcon::None, platform::MessageButtons::Ok);
    return {};
}

std::unique_ptr<platform::SeededRandom>& process_random() {
    static std::unique_ptr<platform::SeededRandom> random;
    return random;
}

}  // namespace

std::string command_line_text(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        line += arguments[i];
    }
    return line;
}

Brand choose_brand(const std::string& command_line, Program_Version version) {
    if (command_line != "DEFAULT") return {};
    return {"DEFAULT", "Company Name Here v" + std::to_string(version.major) + "." +
                           std::to_string(version.minor) + std::to_string(version.revision)};
}

std::string language_switch(const std::string& command_line) {
    const std::string line = text::trim_blanks(command_line);
    if (line == "/J" || line == "\\J" || line == "/j" || line == "\\j") return "Japanese";
    if (line == "/K" || line == "\\K" || line == "/k" || line == "\\k") return "Korean";
    return {};
}

const platform::Program_Usage& strovan_usage() {
    static const platform::Program_Usage usage{
        "strovan",
        "[DEFAULT | /J | /K]",
        {"(nothing)   the window interface or the telnet interface as last chosen, on the topology handed in",
         "            (./run.sh hands in the sample topology; ./run.sh --resume [<kept folder>] the lab a stop kept)",
         "DEFAULT     the neutral edition: its captions name no maker (the one word, in capitals)",
         "/J or /K    Japanese or Korean, kept for the next starts (\\J, /j, \\j, \\K, /k and \\k too)"}};
    return usage;
}

std::string command_line_refusal(const std::vector<std::string>& arguments) {
    const std::string line = command_line_text(arguments);
    if (line.empty() || !choose_brand(line).Brand_Code.empty() || !language_switch(line).empty()) return {};
    return "it does not take '" + line + "'";
}

std::string version_text(Program_Version version) {
    const double value = version.major + version.minor / 10.0 + version.revision / 100.0;
    return text::trim_blanks(text::str_number(value));
}

bool is_supported_language(const std::string& language) {
    return language == "Spanish" || language == "English" || language == "Korean" || language == "Japanese";
}

std::string frmMain_Caption(const Startup_Result& startup) {
    std::string caption = Language_Text[product_caption_text] + " " + startup.Version_Text;
    if (startup.Current_Language != "Japanese") caption += main_window_suffix;
    if (!startup.Brand_Code.empty() && !startup.Brand_Caption.empty()) caption = startup.Brand_Caption;
    return caption;
}

int64_t steady_clock_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void seed_process_random(uint32_t seed) {
    auto& random = process_random();
    auto fresh = std::make_unique<platform::SeededRandom>(seed);
    platform::set_random_source(fresh.get());
    random = std::move(fresh);
}

}  // namespace shell

namespace beginning {

void Initialize_Program(const std::string& command_line, shell::Startup_Services& services,
                        shell::Startup_Result& result) {
    using shell::Program_Title;
    auto& boxes = services.message_boxes;

    // 1. One instance: a later start brings the running one forward and ends.
    if (!services.instance.claim()) {
        result.Outcome = shell::Startup_Outcome::Another_Instance;
        return;
    }

    // A configuration set whose save the end of the last run cut short is
    // finished or undone before anything can read or write it again. Only the
    // one instance may: another one's save could be under way.
    platform::Finish_Interrupted_Swaps(platform::Set_Swap_Journal());

    // 2.
    if (services.seed_random) services.seed_random(shell::Random_Seed);

    // 3.
    result.Program_Folder = shell::folder_text(services.program_folder);

    // 4. First run: Rigcheck checks the runtime components and records syscheck.
    // The setting is addressed as "settings" here and "Settings" elsewhere: one section.
    if (platform::GetSetting(shell::settings_app, "settings", "syscheck").empty()) {
        const std::string rigcheck = result.Program_Folder + shell::Rigcheck_File;
        if (shell::file_exists(rigcheck) && !services.has_user) {
            // Nobody sees a window without a display: the check runs while this
            // program waits, and this program then goes on, as it does on every
            // later start, rather than leave a program it hands over to serving in
            // the background, beyond the reach of the terminal it was started from.
            boxes.show(shell::First_Run_Headless_Message, Program_Title, platform::MessageIcon::None,
                       platform::MessageButtons::Ok);
            const std::optional<int> ended =
                services.run_to_end ? services.run_to_end(rigcheck, {{shell::Rigcheck_Check_Only_Variable, "1"}})
                                    : std::nullopt;
            if (services.stop_requested && services.stop_requested()) {
                result.Outcome = shell::Startup_Outcome::Stopped;
                return;
            }
            // A Rigcheck that could not run, or did not end by itself, records
            // nothing: go on as if it were missing, as when it cannot be started.
            // A check that found components missing keeps the program from
            // running, as Rigcheck's window does with a display.
            if (ended && *ended != 0 && platform::GetSetting(shell::settings_app, "settings", "syscheck").empty()) {
                boxes.show(shell::Components_Missing_Message, Program_Title, platform::MessageIcon::None,
                           platform::MessageButtons::Ok);
                result.Outcome = shell::Startup_Outcome::Components_Missing;
                return;
            }
        } else if (shell::file_exists(rigcheck)) {
            boxes.show(shell::First_Run_Message, Program_Title, platform::MessageIcon::None,
                       platform::MessageButtons::Ok);
            // When Rigcheck cannot be started it would never record the check, and
            // every start would end here; go on as if it were missing instead.
            if (services.processes.start(rigcheck, {})) {
                result.Outcome = shell::Startup_Outcome::First_Run_Handover;
                return;
            }
        }
    }

    // 5.
    result.Version_Text = shell::version_text(services.version);

    // 6. Language: the setting, overridden by a switch; only four are accepted.
    result.Current_Language = platform::GetSetting(shell::settings_app, shell::settings_section, "language");
    if (std::string chosen = shell::language_switch(command_line); !chosen.empty()) {
        result.Current_Language = chosen;
        platform::SaveSetting(shell::settings_app, shell::settings_section, "language", chosen);
    }
    if (result.Current_Language.empty()) result.Current_Language = "English";
    if (!shell::is_supported_language(result.Current_Language)) {
        boxes.show(shell::Unsupported_Language_Message, shell::Unsupported_Language_Title,
                   platform::MessageIcon::None, platform::MessageButtons::Ok);
        result.Current_Language = "English";
        platform::SaveSetting(shell::settings_app, shell::settings_section, "language", "English");
    }

    // 7.
    Various_Functions::Load_Language_Table(result.Current_Language, services.program_folder);
    global::Set_Language_Text_Lookup([](int number) { return shell::Language_Text[number]; });

    // 8.
    result.Message_Font = std::string(shell::startup_message_font(result.Current_Language));

    // 9.
    if (result.Current_Language == "Japanese") result.Version_Text = shell::Language_Text[shell::japanese_version_text];

    // 10. Only an empty value or exactly "NO" is the window interface.
    const std::string telnet = platform::GetSetting(Program_Title, shell::settings_section, "TelnetVer");
    result.Telnet_Mode = telnet.empty() || telnet == "NO" ? 0 : -1;

    // 11. Lines the table load logged go with the old log.
    strovan_log::delete_log();

    // 12.
    result.Drillbook_Command =
        shell::locate_companion(result.Program_Folder, shell::Drillbook_File, shell::Drillbook_Missing_Message, boxes);
    result.Designer_Command =
        shell::locate_companion(result.Program_Folder, shell::Topocraft_File, shell::Topocraft_Missing_Message, boxes);
}

}  // namespace beginning

namespace frmsystemcheck {

shell::Startup_Result Form_Load(const std::string& command_line, shell::Startup_Services& services,
                                shell::Startup_Views& views) {
    shell::Startup_Result result;
    strovan_log::install_table_fault_hook();

    const shell::Brand brand = shell::choose_brand(command_line, services.version);
    result.Brand_Code = brand.Brand_Code;
    result.Brand_Caption = brand.Brand_Caption;

    beginning::Initialize_Program(command_line, services, result);
    if (result.Outcome != shell::Startup_Outcome::Run) return result;

    std::unique_ptr<shell::Splash_View> splash = views.make_splash(result);
    if (splash) frmSplash::Form_Load(result, *splash, services.timers, services.clock);
    splash.reset();
    views.show_main_window(result);
    return result;
}

}  // namespace frmsystemcheck
