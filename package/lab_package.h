#pragma once
// Lab_Package: the container record every package of the suite holds, its record
// file layout (a ".pck"; HE3-coded it is a ".lab" or ".cmp"), and the reading rule
// by which readers tell the kinds of entries apart.
//
// Record file, all integers little-endian and unsigned, nothing between or after:
//   Reserved_Text   length, bytes (always written empty)
//   File_Names      u16 dimension count 1, u32 element count, u32 lower bound,
//                   then per slot: length, bytes
//   Reserved_List   u16 dimension count 0
//   File_Contents   as File_Names, with the same count and bound
// A length below 65535 is one u16; 65535 or more is FF FF followed by a u32.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "updater/codec/he3_codec.h"

namespace labpackage {

// Refusals of the record reader and writer; number kInvalidPackage.
inline constexpr int32_t kInvalidPackage = codec::kObjectError + 513;
struct Package_Error : codec::Codec_Error {
    using Codec_Error::Codec_Error;
};

struct Lab_Package {
    std::string Reserved_Text;
    // Slot Lower_Bound + i is element i. Written with the lower bound 0 and slot 0
    // empty; read as stored (a record made elsewhere may start at slot 1).
    std::vector<std::string> File_Names{""};
    // Never dimensioned by any program: written as a dimension count of 0.
    struct Never_Dimensioned {} Reserved_List;
    // Same bounds as File_Names; an empty slot is a name-only or an empty entry.
    std::vector<std::string> File_Contents{""};
    uint32_t Lower_Bound = 0;

    // Entries are slots 1 to entry_count().
    size_t entry_count() const;
    const std::string& name(size_t slot) const { return File_Names[slot - Lower_Bound]; }
    const std::string& content(size_t slot) const { return File_Contents[slot - Lower_Bound]; }
};

// The record file's bytes. Package_Error when the arrays' bounds differ.
std::string write_record(const Lab_Package& record);
// Package_Error (kInvalidPackage) for anything but exactly one well-formed record:
// dimension counts other than 1 (0 for Reserved_List), a lower bound above 1, a
// count that cannot fit the bytes left, a length past the end, bytes after the end,
// contents bounded differently from names.
Lab_Package read_record(std::string_view bytes);

using Progress_Handler = std::function<void(int16_t)>;

// The record written to a temporary file beside target, HE3-encoded, renamed over
// target: a failure leaves an existing target as it was. Codec_Error on failure.
void write_package_file(const Lab_Package& record, const std::string& target, const Progress_Handler& progress);

// Decodes path into path + ".pck", reads the record from it and deletes it. On a
// failure the error is thrown and a ".pck" already written stays for inspection.
Lab_Package read_package_file(const std::string& path, const Progress_Handler& progress,
                              codec::Decode_Flavour flavour);

// The reading rule.
enum class Entry_Kind { Document, Picture, Topology, Grading_Set, Loading_Set, Other };
// By the name's extension, in any case: ".doc" ".pdf" ".txt" documents, ".bmp"
// ".jpg" ".gif" ".wmf" pictures, ".top", ".nwc", ".nwcl"; everything else (the
// ".rtr" files) is Other.
Entry_Kind entry_kind(std::string_view name);
// Counted entries are all but Other; they tell where a lab's entries end.
bool is_counted_entry(std::string_view name);
// The content a reader writes out for entry slot: a document or picture with an
// empty content whose name (exact, case included) an earlier entry carries is a
// name-only entry and stands for that earlier entry's content.
const std::string& entry_content(const Lab_Package& record, size_t slot);

// The update unpacker's rule: entries 1 to the last in order, each written under
// folder by its relative name ("\" separates sub-folders, which are created); empty
// names are passed over; "updates.exe" at the top is written as "updates.exe.new".
// A name that join_under refuses stops the run before anything is written for it;
// entries before it stay.
struct Unpack_Result {
    bool ok = true;
    std::string refused_name;  // set when a name was refused
    int32_t number = 0;        // what stopped the run, as an error
    std::string error;
    size_t written = 0;
    bool updater_replaced = false;
};
Unpack_Result unpack_package(const Lab_Package& record, const std::string& folder);

}  // namespace labpackage
