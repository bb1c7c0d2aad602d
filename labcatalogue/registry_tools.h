#pragma once
// The registry routines of the PDF reader adjustment. This desktop has no
// registry: the routines read a stand-in, which holds no keys unless a test
// fills one, so the adjustment finds no reader and says so in the log.

#include <cstdint>
#include <map>
#include <string>

namespace drillbook {

inline constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t REG_SZ = 1;
inline constexpr int32_t REG_BINARY = 3;
inline constexpr int32_t REG_DWORD = 4;
inline constexpr int32_t REG_MULTI_SZ = 7;

struct Registry_Value {
    int32_t type = REG_SZ;
    std::string data;  // the stored bytes: a DWORD as 4 bytes, least significant first
};

// Keys by root and path (paths compare without regard to case), each with its
// values by name. A write may be made to fail with a system error code.
class Registry_Stand_In {
public:
    void add_key(int32_t root, const std::string& key);
    void set_value(int32_t root, const std::string& key, const std::string& name, Registry_Value value);
    bool has_key(int32_t root, const std::string& key) const;
    const Registry_Value* value(int32_t root, const std::string& key, const std::string& name) const;
    // 0 stores; any other code makes every write fail with it.
    void fail_writes_with(int32_t code) { write_error_ = code; }
    int32_t store(int32_t root, const std::string& key, const std::string& name, Registry_Value value);

private:
    static std::string key_of(int32_t root, const std::string& key);
    std::map<std::string, std::map<std::string, Registry_Value>> keys_;
    int32_t write_error_ = 0;
};

// The stand-in the routines read; an empty one until a test installs its own.
Registry_Stand_In& registry();
// The caller keeps ownership; nullptr returns to the empty stand-in.
void set_registry(Registry_Stand_In* stand_in);

// The text before its first NUL; a text without one whole.
std::string Cut_At_Nul(const std::string& text);

bool Registry_Key_Exists(const std::string& key, int32_t root);
// On success text holds the value as text (trimmed) and type its type code; another
// type than text, binary or number reads as an empty text and leaves type as it was.
bool Registry_Read_Value(const std::string& key, const std::string& name, std::string& text, int32_t& type,
                         int32_t root);
// Writes one value of an existing key (keys are never made): type 1 as trimmed text,
// type 4 as a 32-bit number; any other type is refused. A failed store is logged.
bool Registry_Write_Value(const std::string& key, const std::string& name, const std::string& value, int32_t type,
                          int32_t root);

// Turns off the PDF reader's update question where its 6.0 updater asks it.
void Adobe_Maintenance();

}  // namespace drillbook
