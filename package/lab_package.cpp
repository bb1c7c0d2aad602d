/*
 * Converts a Lab_Package to and from its record bytes, stores those bytes Huffman-coded in a file,
 * and unpacks entries into a folder. Writing builds the whole record in memory, encodes it and
 * then replaces the target. Reading decodes into a side file and parses that with Record_Reader,
 * where a malformed field ends in a thrown Package_Error. Entry kinds come from name suffixes
 * alone and decide which entries are counted and which empty ones borrow content.
 */
#include "package/lab_package.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/safe_path.h"

namespace labpackage {
namespace {

constexpr uint32_t kLongForm = 0xFFFF;

[[noreturn]] void invalid(const std::string& reason) {
    throw Package_Error(kInvalidPackage, "Read_Lab_Package()", "The package is invalid: " + reason + ".");
}

// Low byte first, whatever the host's byte order: 0x1234 goes out as 34 12.
void put_u16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put_u32(std::string& out, uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

// The length 65535 itself needs the long form, because FF FF is the marker: 65534 is written FE
// FF, 65535 as FF FF FF FF 00 00.
void put_counted(std::string& out, const std::string& bytes) {
    // Checked here because the casts below would cut a larger size to 32 bits.
    if (bytes.size() > 0xFFFFFFFFu) {
        throw Package_Error(codec::kOverflow, "Write_Lab_Package()", "Overflow");
    }
    if (bytes.size() < kLongForm) {
        put_u16(out, static_cast<uint32_t>(bytes.size()));
    } else {
        put_u16(out, kLongForm);
        put_u32(out, static_cast<uint32_t>(bytes.size()));
    }
    out += bytes;
}

// A cursor over bytes it does not own, so they must outlive it. Each step checks left() before
// moving, which keeps pos_ within the size and left() from wrapping.
class Record_Reader {
public:
    explicit Record_Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t left() const { return bytes_.size() - pos_; }
    uint32_t u16() { return static_cast<uint32_t>(take(2, "the file ends inside a field")); }
    uint32_t u32() { return static_cast<uint32_t>(take(4, "the file ends inside a field")); }
    std::string counted() {
        uint32_t length = u16();
        // The long form is accepted for short lengths too, though put_counted does not write them
        // so.
        if (length == kLongForm) length = u32();
        // Tested before the copy, since substr would silently shorten a length that is too large.
        if (length > left()) invalid("a length runs past the end");
        std::string result(bytes_.substr(pos_, length));
        pos_ += length;
        return result;
    }

private:
    uint64_t take(size_t width, const char* reason) {
        if (left() < width) invalid(reason);
        uint64_t value = 0;
        // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the
        // higher bits.
        for (size_t k = 0; k < width; ++k) value |= uint64_t{static_cast<uint8_t>(bytes_[pos_ + k])} << (8 * k);
        pos_ += width;
        return value;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
};

struct Array_Bounds {
    uint32_t count = 0, lower = 0;
};

// Reads a list's header and limits its count before the caller reserves memory for it: with 10
// bytes left, a count of 6 is refused.
Array_Bounds read_bounds(Record_Reader& in, const char* what) {
    if (in.u16() != 1) invalid(std::string("the ") + what + " are not one list");
    Array_Bounds bounds;
    bounds.count = in.u32();
    bounds.lower = in.u32();
    // Every slot takes at least its two length bytes.
    if (bounds.count > in.left() / 2) invalid("a count does not fit the bytes left");
    return bounds;
}

// Folds ASCII capitals of the name but not of the suffix, so the suffix must be given in lower
// case.
bool ends_with_ignore_case(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                      });
}

// Control characters of a refused name as \xNN, so a message shows them.
std::string printable(std::string_view name) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // A tab comes out as \x09; bytes from 0x80 up pass unchanged.
        if (byte >= 0x20 && byte != 0x7F) out += c;
        else out += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    }
    return out;
}

}  // namespace

size_t Lab_Package::entry_count() const {
    // One past the last slot, added in 64 bits so a high bound cannot wrap. Four elements from
    // bound 0 are slots 0 to 3 and give 3; three elements from bound 1 also give 3; an empty list
    // at bound 0 gives 0.
    const uint64_t upper = uint64_t{Lower_Bound} + std::min(File_Names.size(), File_Contents.size());
    return upper == 0 ? 0 : static_cast<size_t>(upper - 1);
}

std::string write_record(const Lab_Package& record) {
    // Slots are paired by index, so lists of different lengths have no valid record.
    if (record.File_Names.size() != record.File_Contents.size()) {
        throw Package_Error(kInvalidPackage, "Write_Lab_Package()", "The package is invalid: a content slot is missing.");
    }
    std::string out;
    size_t total = 32;
    for (size_t k = 0; k < record.File_Names.size(); ++k) {
        // The 12 is room for two length fields in their six-byte long form; the sum is just a
        // reservation, and the string grows if it falls short.
        total += record.File_Names[k].size() + record.File_Contents[k].size() + 12;
    }
    out.reserve(total);
    put_counted(out, record.Reserved_Text);
    // Both lists take the one Lower_Bound, which read_record demands when it compares them.
    auto put_list = [&](const std::vector<std::string>& list) {
        put_u16(out, 1);
        put_u32(out, static_cast<uint32_t>(list.size()));
        put_u32(out, record.Lower_Bound);
        for (const std::string& slot : list) put_counted(out, slot);
    };
    put_list(record.File_Names);
    put_u16(out, 0);  // Reserved_List, never dimensioned
    put_list(record.File_Contents);
    return out;
}

// Takes the fields strictly in file order, as each one's position depends on the lengths before
// it. A record is returned when the last field ends exactly at the last byte.
Lab_Package read_record(std::string_view bytes) {
    Record_Reader in(bytes);
    Lab_Package record;
    record.Reserved_Text = in.counted();
    const Array_Bounds names = read_bounds(in, "names");
    // Readers use slots 1 upward; a list starting above 1 lacks some of them.
    if (names.lower > 1) invalid("an entry slot is missing");
    record.Lower_Bound = names.lower;
    // A new Lab_Package already holds one empty slot; left in, it would shift every entry by one.
    // The contents are cleared below for the same reason.
    record.File_Names.clear();
    record.File_Names.reserve(names.count);
    for (uint32_t k = 0; k < names.count; ++k) record.File_Names.push_back(in.counted());
    if (in.u16() != 0) invalid("the reserved list is dimensioned");
    const Array_Bounds contents = read_bounds(in, "contents");
    // Equal counts and bounds let name(slot) and content(slot) be used with the same slot numbers.
    if (contents.count != names.count || contents.lower != names.lower) invalid("a content slot is missing");
    record.File_Contents.clear();
    record.File_Contents.reserve(contents.count);
    for (uint32_t k = 0; k < contents.count; ++k) record.File_Contents.push_back(in.counted());
    if (in.left() != 0) invalid("bytes follow the end of the record");
    return record;
}

void write_package_file(const Lab_Package& record, const std::string& target, const Progress_Handler& progress) {
    const std::string bytes = write_record(record);
    // The length is checked before it is narrowed to the int32_t that EncodeByte takes.
    if (bytes.size() > static_cast<size_t>(codec::kMaxCodedLength)) {
        throw Package_Error(codec::kOverflow, "Write_Lab_Package()", "Overflow");
    }
    codec::Byte_Buffer buffer(bytes.begin(), bytes.end());
    codec::clsHuffman coder;
    coder.Progress = progress;
    // Encodes in place: the buffer goes in as the record and is written out below as the coder
    // leaves it. An error thrown here comes before the target is touched.
    coder.EncodeByte(buffer, static_cast<int32_t>(buffer.size()));
    if (!platform::write_file_replacing(
            target, std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()))) {
        throw codec::Codec_Error(75, "Write_Lab_Package()", "Path/File access error");
    }
}

Lab_Package read_package_file(const std::string& path, const Progress_Handler& progress,
                              codec::Decode_Flavour flavour) {
    const std::string decoded = path + ".pck";
    codec::clsHuffman coder(flavour);
    coder.Progress = progress;
    coder.DecodeFile(path, decoded);
    const std::optional<std::string> bytes = platform::read_whole_file(decoded);
    if (!bytes) throw codec::Codec_Error(75, "Read_Lab_Package()", "Path/File access error");
    Lab_Package record = read_record(*bytes);
    // The record is already in memory, so a side file that cannot be removed does not fail the
    // read.
    std::error_code ignored;
    std::filesystem::remove(decoded, ignored);
    return record;
}

Entry_Kind entry_kind(std::string_view name) {
    // The order of the rows does not matter, since the end of the name is compared: "x.nwcl" ends
    // in "nwcl", not in ".nwc".
    static const std::array<std::pair<std::string_view, Entry_Kind>, 10> kinds{{
        {".doc", Entry_Kind::Document},    {".pdf", Entry_Kind::Document},     {".txt", Entry_Kind::Document},
        {".bmp", Entry_Kind::Picture},     {".jpg", Entry_Kind::Picture},      {".gif", Entry_Kind::Picture},
        {".wmf", Entry_Kind::Picture},     {".top", Entry_Kind::Topology},     {".nwc", Entry_Kind::Grading_Set},
        {".nwcl", Entry_Kind::Loading_Set},
    }};
    for (const auto& [suffix, kind] : kinds) {
        if (ends_with_ignore_case(name, suffix)) return kind;
    }
    return Entry_Kind::Other;
}

bool is_counted_entry(std::string_view name) { return entry_kind(name) != Entry_Kind::Other; }

// Returns a reference into the record, which must outlive its use.
const std::string& entry_content(const Lab_Package& record, size_t slot) {
    const std::string& own = record.content(slot);
    const Entry_Kind kind = entry_kind(record.name(slot));
    if (!own.empty() || (kind != Entry_Kind::Document && kind != Entry_Kind::Picture)) return own;
    // The first earlier entry of that name wins, even if it is empty itself. With "map.bmp" filled
    // in slot 2 and empty in slots 5 and 8, both later slots give the content of slot 2.
    for (size_t earlier = std::max<size_t>(1, record.Lower_Bound); earlier < slot; ++earlier) {
        if (record.name(earlier) == record.name(slot)) return record.content(earlier);
    }
    return own;
}

Unpack_Result unpack_package(const Lab_Package& record, const std::string& folder) {
    Unpack_Result result;
    const size_t last = record.entry_count();
    // Slot 0 is skipped when the record has one; entries begin at 1.
    for (size_t slot = std::max<size_t>(1, record.Lower_Bound); slot <= last; ++slot) {
        std::string name = record.name(slot);
        if (name.empty()) continue;
        // The length 11 is that of "updates.exe" alone, so a name with a folder in front does not
        // match.
        const bool updater_file = name.size() == 11 && ends_with_ignore_case(name, "updates.exe");
        if (updater_file) name += ".new";
        const auto target = platform::join_under(folder, name);
        if (!target) {
            result.ok = false, result.number = kInvalidPackage;
            // The raw name is kept here, while the message gets the printable form.
            result.refused_name = record.name(slot);
            result.error = "The package names a file that may not be written: " + printable(record.name(slot));
            return result;
        }
        std::error_code error;
        std::filesystem::create_directories(target->parent_path(), error);
        if (error) {
            result.ok = false, result.number = 75;
            result.error = "Could not create directory" + target->parent_path().string() + "/";
            return result;
        }
        // Writes the slot's own content, not entry_content, so a name-only entry becomes an empty
        // file.
        if (!platform::write_file_replacing(*target, record.content(slot))) {
            result.ok = false, result.number = 75;
            result.error = "Could not write " + target->string();
            return result;
        }
        result.updater_replaced = result.updater_replaced || updater_file;
        ++result.written;
    }
    return result;
}

}  // namespace labpackage
