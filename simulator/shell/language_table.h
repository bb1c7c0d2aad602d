#pragma once
// The language table: every caption and message that is not fixed English is
// taken by number from Language_Text, filled once at start-up from
// strovanlang.bdb in the column of the run's language.
//
// Texts are kept as the file's ANSI bytes (CP1252 for the English, Spanish and
// Portuguese columns, CP949 for Korean, CP932 for Japanese); the window layer
// converts them with codepage::to_utf8(text, language_codepage(language)).

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/folders.h"

namespace shell {

inline constexpr std::string_view language_table_file_name = "strovanlang.bdb";

// The five columns, by the lower-case language word that chooses them.
struct LanguageColumn {
    std::string_view word;        // compared with the language in lower case
    int field;                    // 3..7 within a record
    codepage::Codepage codepage;  // the column's ANSI code page
};
inline constexpr std::array<LanguageColumn, 5> language_columns{{
    {"english", 3, codepage::Codepage::Cp1252},
    {"spanish", 4, codepage::Codepage::Cp1252},
    {"portuguese", 5, codepage::Codepage::Cp1252},
    {"korean", 6, codepage::Codepage::Cp949},
    {"japanese", 7, codepage::Codepage::Cp932},
}};

// The column for a language: empty means English, and any word that is not one
// of the five takes the English column too.
const LanguageColumn& language_column(std::string_view current_language);
inline codepage::Codepage language_codepage(std::string_view current_language) {
    return language_column(current_language).codepage;
}

// Font names for the labels and buttons of several windows. The start-up routine
// gives Korean and Japanese the gothic font; from the splash on only Japanese
// keeps it, so that is the choice that holds for the rest of the run.
inline constexpr std::string_view gothic_message_font = "MS UI Gothic";
inline constexpr std::string_view default_message_font = "Times New Roman";
std::string_view startup_message_font(std::string_view current_language);
std::string_view splash_message_font(std::string_view current_language);

// Language_Text: entry n is language text n.
//
// A table read from a file of N whole records has the entries 0 to N + 1; an
// entry no record gives is empty. Reading a number outside them is a logged
// failure (through platform::report_table_fault) that gives the empty text;
// callers that must stop at such a number (the main window's caption pass)
// ask find() first.
//
// A table without a file (missing or unreadable) has no bounds: every number
// reads as the empty text and nothing is logged.
class LanguageTable {
public:
    LanguageTable() = default;

    // Fills the table from the bytes of a table file in the column of the language.
    static LanguageTable from_bytes(std::string_view bytes, std::string_view current_language);

    const std::string& operator[](int number) const;
    // Nullptr for a number outside the table's entries.
    const std::string* find(int number) const;
    bool in_bounds(int number) const;

    bool has_bounds() const { return bounded_; }
    // The highest entry (N + 1), or -1 for a table without bounds.
    int upper_bound() const { return bounded_ ? static_cast<int>(slots_.size()) - 1 : -1; }
    std::size_t records_read() const { return records_read_; }

    bool operator==(const LanguageTable&) const = default;

private:
    std::vector<std::string> slots_;
    std::size_t records_read_ = 0;
    bool bounded_ = false;
};

// Reads <program_folder>/strovanlang.bdb. A missing or unreadable file is logged
// with the label "Get Lang for ID()" and gives a table without bounds. A file with
// more records than the loader can count is logged the same way and the records
// before the limit are used.
LanguageTable load_language_table(const std::filesystem::path& program_folder,
                                  std::string_view current_language);

// The main window's caption pass (frmMain.Display_Local_Language): these
// controls, in this order, take the language text of the given number. Menus and
// buttons not listed keep their design-time English captions in every language.
struct CaptionEntry {
    std::string_view control;         // control name in the main window's form
    std::string_view design_caption;  // the English caption before the pass
    int text_number;
};
inline constexpr std::array<CaptionEntry, 38> main_window_captions{{
    {"mnuFile", "&File", 1},
    {"mnu_load_router_config", "Load Single Device Config (&overwrite)", 68},
    {"mnu_load_config_merge", "Load Single Device Config (&merge)", 390},
    {"mnu_save_router_config", "&Save Single Device Config", 69},
    {"mnu_load_network_config", "Load Multi &Devices Configs", 70},
    {"mnu_save_entire_config", "S&ave Multi Devices Configs", 71},
    {"mnuPrint", "&Print", 9},
    {"mnuFileExit", "E&xit", 5},
    {"mnu_view", "&View", 548},
    {"mnu_standard_interface", "&Window-in-Window (Beginner)", 549},
    {"mnu_telnet_Interface", "&Telnet (Advanced)", 550},
    {"mnuToolbars", "Toolbars", 551},
    {"mnu_Control_Panel", "&Remote Control", 552},
    {"mnu_Devices", "&Devices", 508},
    {"mnu_Tools", "&Tools", 89},
    {"mnu_check_updates", "&Check For Updates", 91},
    {"mnu_Available_commands", "Available Commands", 509},
    {"mnu_Change_Telnet", "Change Default Telnet App", 512},
    {"mnu_Load_Network", "&Load Gridplan (Topocraft File)", 573},
    {"mnuWindow", "&Window", 83},
    {"mnuWindowCascade", "&Cascade", 85},
    {"mnuWindowTileHorizontal", "Tile &Horizontal", 86},
    {"mnuWindowTileVertical", "Tile &Vertical", 87},
    {"mnu_remote_control", "Remote Control Toolbar", 516},
    {"mnuDrillbook", "&Drillbook", 517},
    {"mnu_Create_Topology", "&New Gridplan (Open Topocraft)", 90},
    {"mnu_setup_wizard", "Telnet Setup Wizard", 514},
    {"mnuhelp", "&Help", 6},
    {"mnuHelpAbout", "&About ", 96},
    {"mnu_Manual", "User Manual", 553},
    {"mnuHelpContents", "&Open Help File", 97},
    {"mnu_tech_support", "&Tech Support", 98},
    {"mnu_tesselt_home_page", "Product &Home Page", 99},
    {"mnu_Tutorial_Wizard", "Telnet Tutorial Wizard", 518},
    {"mnu_readme", "Readme", 519},
    {"tbToolBar.Buttons(17)", "Drillbook", 520},
    {"tbToolBar.Buttons(18)", "Gridplan", 521},
    {"tbToolBar.Buttons(19)", "Remote Control", 522},
}};

// Runs the caption pass over the table: set_caption(control, text) for each
// entry in order. A number outside the table is a logged failure that ends the
// pass there (the controls after it keep their captions) and gives false; the
// caller then does not write the language setting. A table without a file sets
// every caption to the empty text and gives true.
bool apply_main_window_captions(
    const LanguageTable& table,
    const std::function<void(std::string_view control, const std::string& caption)>& set_caption);

// The process-wide table, read by every window of the shell and the console.
// Only Various_Functions::Load_Language_Table fills it.
extern LanguageTable Language_Text;

}  // namespace shell

namespace Various_Functions {

// Rebuilds shell::Language_Text from the table file in the program folder, in the
// column of current_language. Called once by the start-up sequence, after the
// language is settled; a later change of the language does not change the texts.
void Load_Language_Table(std::string_view current_language,
                         const std::filesystem::path& program_folder = platform::program_folder());

}  // namespace Various_Functions
