/*
 * Keeps a registry in memory, with typed reads and writes over it, and uses them to switch off a
 * PDF reader's update dialog. The free functions reach the store through registry(), which is the
 * one given to set_registry or else a shared default. Keys and value names are compared without
 * regard to case. Registry_Write_Value changes values only under a key that already exists, so
 * keys have to be set up through add_key or set_value.
 */
#include "labcatalogue/registry_tools.h"

#include "platform/error_maintenance.h"
#include "platform/text.h"

namespace drillbook {

namespace {

Registry_Stand_In empty_registry;
// Not owned: the store must outlive its use here or be replaced through set_registry first. A null
// pointer brings the default back.
Registry_Stand_In* installed = nullptr;

// The system's message texts for the codes a store can fail with.
std::string system_message(int32_t code) {
    switch (code) {
        case 5: return "Access is denied.";
        case 6: return "The handle is invalid.";
        case 87: return "The parameter is incorrect.";
        case 1018: return "Illegal operation attempted on a registry key that has been marked for deletion.";
        default: return "Unknown error " + std::to_string(code) + ".";
    }
}

}  // namespace

// Joins root and path into one map key: root 7 with "\Software\Demo" gives "7|software\demo".
// Leading backslashes are dropped but trailing ones count, so "Demo" and "Demo\" are different
// keys.
std::string Registry_Stand_In::key_of(int32_t root, const std::string& key) {
    std::string path = key;
    while (!path.empty() && path.front() == '\\') path.erase(0, 1);
    return std::to_string(root) + "|" + text::lcase(path);
}

// Indexing creates the key when it is absent and leaves the values of an existing one untouched.
void Registry_Stand_In::add_key(int32_t root, const std::string& key) { keys_[key_of(root, key)]; }

// Creates a missing key on the way, unlike store, which refuses one.
void Registry_Stand_In::set_value(int32_t root, const std::string& key, const std::string& name, Registry_Value value) {
    keys_[key_of(root, key)][text::lcase(name)] = std::move(value);
}

bool Registry_Stand_In::has_key(int32_t root, const std::string& key) const { return keys_.count(key_of(root, key)) > 0; }

// Null stands for a missing key as well as a missing value. The pointer leads into the store
// itself, so a later write to the same value shows through it.
const Registry_Value* Registry_Stand_In::value(int32_t root, const std::string& key, const std::string& name) const {
    const auto found = keys_.find(key_of(root, key));
    if (found == keys_.end()) return nullptr;
    const auto value = found->second.find(text::lcase(name));
    return value == found->second.end() ? nullptr : &value->second;
}

int32_t Registry_Stand_In::store(int32_t root, const std::string& key, const std::string& name, Registry_Value value) {
    // A set error code wins over everything else, even a missing key, and nothing is stored.
    if (write_error_ != 0) return write_error_;
    const auto found = keys_.find(key_of(root, key));
    if (found == keys_.end()) return 2;
    found->second[text::lcase(name)] = std::move(value);
    return 0;
}

Registry_Stand_In& registry() { return installed ? *installed : empty_registry; }
void set_registry(Registry_Stand_In* stand_in) { installed = stand_in; }

// Without a NUL, find returns npos and substr keeps the whole text.
std::string Cut_At_Nul(const std::string& text) { return text.substr(0, text.find('\0')); }

bool Registry_Key_Exists(const std::string& key, int32_t root) { return registry().has_key(root, key); }

// Returns every kind of value as trimmed text. On false, text and type keep what the caller had in
// them.
bool Registry_Read_Value(const std::string& key, const std::string& name, std::string& text, int32_t& type,
                         int32_t root) {
    if (!registry().has_key(root, key)) return false;
    const Registry_Value* value = registry().value(root, key, name);
    if (!value) return false;
    const std::string& data = value->data;
    switch (value->type) {
        case REG_SZ:
            text = Cut_At_Nul(data);
            type = REG_SZ;
            break;
        case REG_BINARY:
            // Only the first byte is given, as a decimal number: the byte 0x1F reads as "31".
            text = data.empty() ? std::string() : std::to_string(static_cast<unsigned char>(data[0]));
            type = REG_BINARY;
            break;
        case REG_DWORD: {
            uint32_t number = 0;
            // The lowest byte comes first: 01 02 00 00 gives 1 + 512 = 513. Missing bytes count as
            // zero, and the signed conversion below turns four FF bytes into "-1".
            for (size_t n = 0; n < 4 && n < data.size(); ++n) number |= uint32_t(static_cast<unsigned char>(data[n])) << (8 * n);
            text = std::to_string(static_cast<int32_t>(number));
            type = REG_DWORD;
            break;
        }
        // Other types still count as read, with empty text and the caller's type unchanged.
        default: text.clear(); break;
    }
    text = text::trim_blanks(text);
    return true;
}

bool Registry_Write_Value(const std::string& key, const std::string& name, const std::string& value, int32_t type,
                          int32_t root) {
    Registry_Value stored{type, {}};
    if (type == REG_SZ) {
        stored.data = text::trim_blanks(value);
    } else if (type == REG_DWORD) {
        const std::string number = text::trim_blanks(value);
        if (!text::is_numeric(number)) return false;
        const double amount = text::val(number);
        // Checked before the cast, since converting a double outside the int32_t range is
        // undefined. A fraction is cut off, so "2.9" stores 2, and the bytes are laid out as
        // Registry_Read_Value expects them.
        if (amount < -2147483648.0 || amount > 2147483647.0) return false;
        const auto bits = static_cast<uint32_t>(static_cast<int32_t>(amount));
        for (int n = 0; n < 4; ++n) stored.data += static_cast<char>((bits >> (8 * n)) & 0xff);
    } else {
        return false;
    }
    // A missing key is an ordinary false without a log entry; only an error from store is logged.
    if (!registry().has_key(root, key)) return false;
    const int32_t code = registry().store(root, key, name, std::move(stored));
    if (code == 0) return true;
    std::string message = system_message(code);
    if (message.size() > 255) message.resize(255);
    ErrorMaintenance::Log_Error("Reg Write", "Reg Tools", code, Cut_At_Nul(text::trim_blanks(message)));
    return false;
}

void Adobe_Maintenance() {
    constexpr char kLocation[] = "MAIN";
    constexpr int32_t kNumber = 99999;
    constexpr int32_t root = HKEY_CURRENT_USER;
    if (Registry_Key_Exists("Software\\Adobe\\Adobe Acrobat\\6.0", root)) {
        std::string updater;
        // The first existing key wins, and only that one is read and changed.
        for (const char* key : {"Software\\Adobe\\Acrobat Reader\\6.0\\Updater", "Software\\Adobe\\Adobe Acrobat\\6.0\\Updater"}) {
            if (Registry_Key_Exists(key, root)) {
                updater = key;
                break;
            }
        }
        if (updater.empty()) {
            ErrorMaintenance::Log_Error("Adobe Maintenance", kLocation, kNumber, "Unable to inspect Adobe Reader information");
            return;
        }
        std::string text;
        int32_t type = 0;
        if (!Registry_Read_Value(updater, "bShowAutoUpdateConfDialog", text, type, root)) return;
        // Only a value of exactly 1 is changed, so a second run finds 0 and writes nothing. A
        // missing value is left missing.
        if (!text::is_numeric(text) || text::val(text) != 1) return;
        if (!Registry_Write_Value(updater, "bShowAutoUpdateConfDialog", "0", REG_DWORD, root)) {
            ErrorMaintenance::Log_Error("Adobe Maintenance", kLocation, kNumber, "Unable to make changes");
        }
        return;
    }
    // Reached only when the 6.0 key is absent. Either 5.0 key is enough to finish without a
    // change, and the log entry is made when neither exists.
    if (Registry_Key_Exists("Software\\Adobe\\Acrobat\\5.0", root) ||
        Registry_Key_Exists("Software\\Adobe\\Acrobat Reader\\5.0", root))
        return;
    ErrorMaintenance::Log_Error("Program Search", kLocation, kNumber, "Unable to find a compatible version of Adobe");
}

}  // namespace drillbook
