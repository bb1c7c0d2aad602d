/*
 * Turns command records into bytes and back, and filters the loaded records into the lines the
 * window lists. Form_Load sets the captions and reads the list file into Command_List.
 * Device_Click and Mode_Click only change the filters, and the shown List_Items stay as they were
 * until cmdSubmit_Click rebuilds them. The order of the four texts is fixed in both the writer and
 * the reader, so a change to one needs the same change in the other.
 */
#include "simulator/shell/available_commands.h"

#include <array>

#include "platform/file_read.h"
#include "platform/text.h"
#include "simulator/shell/language_table.h"

namespace shell {

namespace {

constexpr std::size_t Entry_Texts = 4;

}  // namespace

bool append_command_list_entry(std::string& out, const Command_List_Entry& entry) {
    const std::array<const std::string*, Entry_Texts> texts{&entry.Leading_Text, &entry.Command_Text,
                                                            &entry.Mode_Word, &entry.Device_Word};
    // All four sizes are checked before the first byte is written; failing halfway would leave
    // part of a record in out and shift everything read after it.
    for (const std::string* text : texts)
        if (text->size() > 0xFFFF) return false;
    for (const std::string* text : texts) {
        // The low byte goes first: a text of 258 bytes is preceded by 02 01.
        out.push_back(static_cast<char>(text->size() & 0xFF));
        out.push_back(static_cast<char>((text->size() >> 8) & 0xFF));
        out.append(*text);
    }
    return true;
}

std::string encode_command_list(const std::vector<Command_List_Entry>& entries) {
    std::string bytes;
    // An entry that is too long adds no bytes, so it is left out whole and the entries after it
    // still decode.
    for (const Command_List_Entry& entry : entries) append_command_list_entry(bytes, entry);
    return bytes;
}

std::vector<Command_List_Entry> read_command_list_bytes(std::string_view bytes) {
    std::vector<Command_List_Entry> entries;
    std::size_t pos = 0;
    while (pos < bytes.size() && entries.size() < Max_Command_List_Entries) {
        Command_List_Entry entry;
        const std::array<std::string*, Entry_Texts> texts{&entry.Leading_Text, &entry.Command_Text, &entry.Mode_Word,
                                                          &entry.Device_Word};
        // at runs ahead through the record while pos moves only once all four texts are read, so a
        // record cut short is never added in part.
        std::size_t at = pos;
        for (std::string* text : texts) {
            // at never passes the end of bytes, so this unsigned subtraction cannot wrap.
            if (bytes.size() - at < 2) return entries;
            // The casts to unsigned char matter where char is signed: a byte of 0x80 or more would
            // otherwise widen to a huge count.
            const std::size_t count = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                                      static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
            at += 2;
            if (bytes.size() - at < count) return entries;
            text->assign(bytes.substr(at, count));
            at += count;
        }
        entries.push_back(std::move(entry));
        pos = at;
    }
    return entries;
}

std::vector<Command_List_Entry> read_command_list_file(const std::filesystem::path& file) {
    const platform::File_Read read = platform::read_regular_file(file, Max_Command_List_Bytes);
    if (!read) return {};
    return read_command_list_bytes(read.bytes);
}

frmCommands::frmCommands() {
    Device_Click(Device::Router);
    Mode_Click(Mode::User);
}

void frmCommands::Form_Load(const std::filesystem::path& program_folder, const std::string& current_language,
                            const std::string& brand_code, const std::string& brand_caption) {
    Caption.Instruction = Language_Text[Commands_Instruction_Text];
    Caption.Heading = Language_Text[Commands_Heading_Text];
    Caption.Show = current_language == "English" ? "Show Commands" : Language_Text[Commands_Show_Text];
    Caption.Clear = Language_Text[Commands_Clear_Text];
    Caption.Close = Language_Text[Commands_Close_Text];
    Caption.Commands_Frame = Language_Text[Commands_Caption_Text];
    Caption.Device_Frame = Language_Text[Commands_Device_Frame_Text];
    Caption.Mode_Frame = Language_Text[Commands_Mode_Frame_Text];
    Caption.Window = Language_Text[Commands_Caption_Text];
    // The brand texts overwrite captions set above, so this has to come after them; with just one
    // of the two set, the table's texts stay.
    if (!brand_code.empty() && !brand_caption.empty()) {
        Caption.Window = brand_caption;
        Caption.Heading = brand_caption + " Available Commands";
    }
    Command_List = read_command_list_file(program_folder / Command_List_File_Name);
}

void frmCommands::Device_Click(Device device) {
    Selected_Device = device;
    // The 5002 has no choice of mode: its empty Mode_Filter lets every mode through in
    // cmdSubmit_Click.
    if (device == Device::Switch5002) {
        Mode_Frame_Visible = false;
        Device_Filter = "5002";
        Mode_Filter.clear();
        return;
    }
    Mode_Frame_Visible = true;
    // The filter is the list's device word, not the model: 1912 looks for "1900" and 2950 for
    // "2900".
    Device_Filter = device == Device::Router ? "router" : device == Device::Switch1912 ? "1900" : "2900";
    // The filter is empty at construction and after the 5002; between the other devices the chosen
    // mode is kept.
    if (Mode_Filter.empty()) Mode_Filter = "usermode";
}

void frmCommands::Mode_Click(Mode mode) {
    Selected_Mode = mode;
    switch (mode) {
        case Mode::User: Mode_Filter = "usermode"; break;
        case Mode::Privileged: Mode_Filter = "privmode"; break;
        case Mode::Configuration: Mode_Filter = "globmode"; break;
        case Mode::Interface: Mode_Filter = "interface"; break;
        case Mode::All: Mode_Filter = "all"; break;
    }
}

void frmCommands::cmdSubmit_Click() {
    List_Items.clear();
    for (const Command_List_Entry& entry : Command_List) {
        // Blanks around the device word are ignored, while the mode word below has to match
        // exactly as stored.
        if (text::trim_blanks(entry.Device_Word) != Device_Filter) continue;
        if (Mode_Filter != "all" && Mode_Filter != entry.Mode_Word && !Mode_Filter.empty()) continue;
        std::string shown = text::trim_blanks(entry.Command_Text);
        if (!shown.empty()) List_Items.push_back(std::move(shown));
    }
}

}  // namespace shell
