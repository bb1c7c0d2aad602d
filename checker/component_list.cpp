/*
 * Scans the text of a component list into a table and looks up names, folders and version numbers
 * for it. Read_File_Specs loads the file and hands its text to read_component_list, which cuts it
 * into tags; act_on_tag fills one working component from them, and store copies it into the table
 * at the closing product tag. Callers pass a fresh table, because store adds to what is there.
 */
#include "checker/component_list.h"

#include <QLibraryInfo>
#include <QString>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/folders.h"
#include "platform/text.h"

namespace checker {

const char* const Error_110_Text = "The system cannot open the device or file specified.";

namespace {

struct Named_Value {
    const char* name;
    int32_t value;
};

constexpr Named_Value root_table[] = {
    {"HKEY_CLASSES_ROOT", Root_Classes_Root},   {"HKEY_CURRENT_USER", Root_Current_User},
    {"HKEY_LOCAL_MACHINE", Root_Local_Machine}, {"HKEY_USERS", Root_Users},
    {"HKEY_CURRENT_CONFIG", Root_Current_Config},
};
constexpr Named_Value type_table[] = {
    {"REG_SZ", 1}, {"REG_EXPAND_SZ", 2}, {"REG_BINARY", 3}, {"REG_DWORD", 4}, {"REG_MULTI_SZ", 7},
};

// Indexed by Attribute_Kind, so the order must be that of the enum: Attr_Dir is 6 and finds "dir".
constexpr const char* attribute_names[] = {"name", "root", "key",     "value",  "type",
                                           "data", "dir",  "version", "source", "location"};

// Exact, case-sensitive match; the pointer leads into the static table, or is null when no name
// fits.
template <std::size_t N>
const Named_Value* find_named(const Named_Value (&table)[N], const std::string& text) {
    for (const Named_Value& entry : table)
        if (text == entry.name) return &entry;
    return nullptr;
}

// Lowers only the keyword, so the caller must pass a tag already in lower case.
bool holds(const std::string& lower_tag, const char* keyword) {
    return lower_tag.find(text::lcase(keyword)) != std::string::npos;
}

// The first of the three placeholders that occurs, once.
std::string expand_placeholder(std::string value, const Placeholder_Folders& folders) {
    // Tried in this order, whatever their order in the text: with both %windir% and %systemdir% in
    // a value, only %systemdir% is replaced.
    const std::pair<const char*, const std::string*> placeholders[] = {
        {"%tesseltdir%", &folders.Tesseltdir}, {"%systemdir%", &folders.Systemdir}, {"%windir%", &folders.Windir}};
    const std::string lower = text::lcase(value);
    for (const auto& [placeholder, folder] : placeholders) {
        const std::size_t at = lower.find(placeholder);
        if (at == std::string::npos) continue;
        value.replace(at, std::char_traits<char>::length(placeholder), *folder);
        break;
    }
    return platform::native_path(value);
}

std::string without_final_separator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The value between the quotes after "<name>=", unmapped; "" when any part is missing.
std::string attribute_text(const std::string& tag, int kind) {
    // With product name="Qt" after the "<", the attribute starts at 9 and the quotes are at 14 and
    // 17, so two characters from 15 on are returned.
    const std::size_t at = text::lcase(tag).find(std::string(attribute_names[kind]) + "=");
    if (at == std::string::npos) return {};
    const std::size_t open = tag.find('"', at);
    if (open == std::string::npos) return {};
    const std::size_t close = tag.find('"', open + 1);
    if (close == std::string::npos) return {};
    return tag.substr(open + 1, close - open - 1);
}

// The component being built: the one stored before it, with what its own tags set.
void store(Component_Table& table, const Component_Spec& component) {
    if (table.size() < 2) table = new_component_table();
    const std::size_t upper = table.size() - 1;
    // In a fresh table of 2 slots the first component goes to slot 0; the second finds slot 0
    // named, grows the table to 3 and takes slot 1. The last slot thus stays empty. A component
    // stored without a name is overwritten by the next one.
    if (!table[upper - 1].Display_Name.empty()) {
        table.resize(table.size() + 1);
        table[upper] = component;
    } else {
        table[upper - 1] = component;
    }
}

void act_on_tag(const std::string& tag, const Placeholder_Folders& folders, Component_Spec& current,
                Component_Table& table) {
    const std::string lower = text::lcase(tag);
    auto attribute = [&](int kind) { return Get_Attribute(tag, kind, folders); };
    // Root and type are taken unmapped: Get_Attribute would turn HKEY_CURRENT_USER into
    // "-2147483647", which root_value does not know and would make 0.
    auto raw = [&](int kind) { return attribute_text(tag, kind); };
    if (holds(lower, "systemSearch")) return;
    // The opening tags are tested before "/product", so a remedy whose location contains
    // "/product" is still read as a remedy.
    if (holds(lower, "<product")) {
        current.Display_Name = attribute(Attr_Name);
    } else if (holds(lower, "<registryEntry")) {
        current.Root = root_value(raw(Attr_Root));
        current.Key = attribute(Attr_Key);
        current.Value_Name = attribute(Attr_Value);
        current.Value_Type = type_value(raw(Attr_Type));
        current.Data = attribute(Attr_Data);
    } else if (holds(lower, "<fileEntry")) {
        current.File_Name = attribute(Attr_Name);
        current.Folder = attribute(Attr_Dir);
        current.Version = attribute(Attr_Version);
    } else if (holds(lower, "<remedy")) {
        current.Source = attribute(Attr_Source);
        current.Location = attribute(Attr_Location);
    } else if (holds(lower, "/product")) {
        store(table, current);
    }
}

}  // namespace

Component_Table new_component_table() { return Component_Table(2); }

int32_t root_value(const std::string& text) {
    const Named_Value* entry = find_named(root_table, text);
    return entry ? entry->value : 0;
}

int32_t type_value(const std::string& text) {
    const Named_Value* entry = find_named(type_table, text);
    return entry ? entry->value : 0;
}

Placeholder_Folders placeholder_folders(const std::filesystem::path& program_folder) {
    return {without_final_separator(program_folder.string()),
            without_final_separator(QLibraryInfo::path(QLibraryInfo::LibrariesPath).toStdString()), "/usr"};
}

std::string Get_Attribute(const std::string& tag, int kind, const Placeholder_Folders& folders) {
    // Guards attribute_names, which attribute_text indexes unchecked.
    if (kind < Attr_Name || kind > Attr_Location) return {};
    std::string value = attribute_text(tag, kind);
    switch (kind) {
        case Attr_Root:
            if (const Named_Value* entry = find_named(root_table, value)) return std::to_string(entry->value);
            return value;
        case Attr_Type:
            if (const Named_Value* entry = find_named(type_table, value)) return std::to_string(entry->value);
            return value;
        case Attr_Dir:
        case Attr_Location: return expand_placeholder(std::move(value), folders);
        default: return value;
    }
}

int32_t Version_Part(int n, const std::string& version) {
    const std::size_t first = version.find('.');
    const std::size_t last = version.rfind('.');
    std::string part;
    switch (n) {
        case 0: part = version.substr(0, first); break;
        case 1:
            if (first != std::string::npos) {
                const std::size_t second = version.find('.', first + 1);
                part = version.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            }
            break;
        case 2:
            // Two different dots put last at 1 or more, so last - 1 cannot wrap.
            if (last != std::string::npos && last != first) {
                const std::size_t before = version.rfind('.', last - 1);
                part = version.substr(before + 1, last - before - 1);
            }
            break;
        case 3:
            if (last != std::string::npos) part = version.substr(last + 1);
            break;
        default: return 0;
    }
    // The inner cast drops any fraction, and a number to_i32 gives no result for counts as 0.
    return text::to_i32(static_cast<double>(static_cast<long long>(text::val(part)))).value_or(0);
}

bool read_component_list(const std::string& list, const Placeholder_Folders& folders, Component_Table& table,
                         Bar_Progress& bar) {
    Component_Spec current;
    bool closed = false;  // the last tag read closes the list
    std::size_t pos = 0;
    while (pos < list.size()) {
        bar.Advance_Bar(1);
        std::string tag;
        while (pos < list.size()) {
            // A ">" inside an attribute value ends the tag too. Text after the last ">" comes
            // through as a final tag without one.
            tag += list[pos++];
            if (tag.back() == '>') break;
        }
        // Text between tags goes with the part before the "<".
        const std::size_t open = tag.find('<');
        if (open != std::string::npos && open > 0) tag.erase(0, open);
        act_on_tag(tag, folders, current, table);
        // Blank text, such as the line end after the last tag, must not overwrite closed.
        if (tag.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        // Set anew for each tag that is not blank, so other text after the closing tag makes the
        // list count as cut short.
        closed = tag.back() == '>' && holds(text::lcase(tag), "</systemSearch");
    }
    return closed;
}

int32_t Read_File_Specs(const std::filesystem::path& program_folder, const Placeholder_Folders& folders,
                        Component_Table& table, Bar_Progress& bar, platform::MessageBoxService& boxes) {
    const std::filesystem::path path = program_folder / List_File;
    bar.Advance_Bar(1);
    std::error_code error;
    std::ifstream file;
    // Opening a directory for reading can succeed on some systems, so that is ruled out first; the
    // error_code form keeps a failed test from throwing.
    if (!std::filesystem::is_directory(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        boxes.show(Error_110_Text, "Error", platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return Specs_Not_Opened;
    }
    bar.Advance_Bar(2);
    bar.Advance_Bar(5);
    const std::string list{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Components read before a cut stay in the table; only the result tells the caller not to use
    // them.
    const bool whole = read_component_list(list, folders, table, bar);
    bar.Advance_Bar(1);
    return whole ? Specs_Read : Specs_Cut_Short;
}

}  // namespace checker
