#pragma once
// The Available Commands window (frmCommands) without a window: the list file
// strovancmd.bdb of the program folder and the window's filters and list.
//
// The file is a plain run of records, four texts each (a 16-bit little-endian
// byte count, then the ANSI bytes): the source mode name, the command text,
// the mode word ("usermode", "privmode", "globmode" or "interface") and the
// device word ("router", "1900", "2900" or "5002"). The build writes it from
// the command table sources (tools/cmdtable).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr char Command_List_File_Name[] = "strovancmd.bdb";
// The window counts its entries in a signed 16-bit number.
inline constexpr std::size_t Max_Command_List_Entries = 32767;
// No list we write comes near this; a larger file is not a command list.
inline constexpr std::uintmax_t Max_Command_List_Bytes = 16u * 1024u * 1024u;

struct Command_List_Entry {
    std::string Leading_Text;  // the source mode name; the window does not read it
    std::string Command_Text;
    std::string Mode_Word;
    std::string Device_Word;

    friend bool operator==(const Command_List_Entry&, const Command_List_Entry&) = default;
};

// The file's bytes for the entries. False (nothing appended) when a text is
// longer than a 16-bit count allows.
bool append_command_list_entry(std::string& out, const Command_List_Entry& entry);
std::string encode_command_list(const std::vector<Command_List_Entry>& entries);
// The entries of the bytes in file order; reading stops at a record cut short
// and after Max_Command_List_Entries.
std::vector<Command_List_Entry> read_command_list_bytes(std::string_view bytes);
// A missing, unreadable or oversized file gives an empty list.
std::vector<Command_List_Entry> read_command_list_file(const std::filesystem::path& file);

// Language texts of the window.
inline constexpr int Commands_Close_Text = 264;
inline constexpr int Commands_Show_Text = 296;
inline constexpr int Commands_Clear_Text = 297;
inline constexpr int Commands_Instruction_Text = 298;
inline constexpr int Commands_Heading_Text = 299;
inline constexpr int Commands_Caption_Text = 300;
inline constexpr int Commands_Device_Frame_Text = 306;
inline constexpr int Commands_Mode_Frame_Text = 307;

class frmCommands {
public:
    enum class Device { Router, Switch1912, Switch2950, Switch5002 };
    enum class Mode { User, Privileged, Configuration, Interface, All };

    struct Captions {
        std::string Window, Heading, Instruction, Show, Clear, Close, Commands_Frame, Device_Frame, Mode_Frame;
    };

    // Form_Initialize: Router and User selected, the list empty.
    frmCommands();

    // Form_Load: the captions of the run's language (brand forms when both
    // brand texts are set) and the list file of the program folder.
    void Form_Load(const std::filesystem::path& program_folder, const std::string& current_language,
                   const std::string& brand_code, const std::string& brand_caption);
    // The entries as if read from the file (tests).
    void Set_Command_List(std::vector<Command_List_Entry> entries) { Command_List = std::move(entries); }

    void Device_Click(Device device);
    void Mode_Click(Mode mode);
    void cmdSubmit_Click();
    void cmdClear_Click() { List_Items.clear(); }

    Device Selected_Device = Device::Router;
    Mode Selected_Mode = Mode::User;
    std::string Device_Filter;
    std::string Mode_Filter;
    bool Mode_Frame_Visible = true;
    std::vector<Command_List_Entry> Command_List;
    std::vector<std::string> List_Items;
    Captions Caption;
};

}  // namespace shell
