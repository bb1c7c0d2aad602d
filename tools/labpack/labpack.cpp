/*
 * Runs one packer command: chooses it by the first argument and the number of arguments after it,
 * and turns the outcome into an exit code. Encode and decode go straight from file to file through
 * the coder, while pack builds a Lab_Package in memory and writes it, and list and unpack read one
 * back. Failures arrive as a thrown Codec_Error or as an Unpack_Result, and both end in report, so
 * they print alike.
 */
#include "tools/labpack/labpack.h"

#include <optional>
#include <ostream>

#include "package/lab_package.h"
#include "platform/safe_path.h"
#include "updater/codec/he3_codec.h"

namespace labpack {
namespace {

constexpr const char* kUsage =
    "usage: labpack encode [--progress] IN OUT\n"
    "       labpack decode [--progress] IN OUT\n"
    "       labpack pack OUT [NAME=]FILE...\n"
    "       labpack list PKG\n"
    "       labpack unpack PKG FOLDER\n";

int report(std::ostream& err, const codec::Codec_Error& error) {
    err << "error " << error.number << ": " << error.description << " (" << error.source << ")\n";
    return 1;
}

int usage(std::ostream& err) {
    err << kUsage;
    return 2;
}

// Takes args by value because the leading flag is erased here; after that IN is always at 0 and
// OUT at 1.
int code(std::vector<std::string> args, bool encode, std::ostream& out) {
    const bool progress = !args.empty() && args.front() == "--progress";
    if (progress) args.erase(args.begin());
    codec::clsHuffman coder;
    if (progress) coder.Progress = [&out](int16_t value) { out << value << '\n'; };
    if (encode) coder.EncodeFile(args.at(0), args.at(1));
    else coder.DecodeFile(args.at(0), args.at(1));
    return 0;
}

int pack(const std::vector<std::string>& args) {
    labpackage::Lab_Package record;
    for (size_t k = 1; k < args.size(); ++k) {
        // NAME=FILE stores FILE under NAME; a bare FILE is stored under its own file name.
        const std::string& argument = args[k];
        // The first "=" splits the argument, so a bare path that itself holds "=" is read as
        // NAME=FILE.
        const size_t equals = argument.find('=');
        const std::string file = equals == std::string::npos ? argument : argument.substr(equals + 1);
        std::string name = equals == std::string::npos ? argument : argument.substr(0, equals);
        // "dir/a.txt" is stored as "a.txt"; without a slash npos + 1 wraps to 0 and the whole
        // argument stays.
        if (equals == std::string::npos) name = name.substr(name.find_last_of('/') + 1);
        std::optional<std::string> content = platform::read_whole_file(file);
        if (!content) throw codec::Codec_Error(53, "labpack pack", "File not found: " + file);
        // Names and contents are parallel lists, so both must grow together.
        record.File_Names.push_back(name);
        record.File_Contents.push_back(std::move(*content));
    }
    // Written after the loop, so an unreadable input throws before the package is touched.
    labpackage::write_package_file(record, args.at(0), nullptr);
    return 0;
}

labpackage::Lab_Package read(const std::string& path) {
    return labpackage::read_package_file(path, nullptr, codec::Decode_Flavour::Specific);
}

int list(const std::string& path, std::ostream& out) {
    const labpackage::Lab_Package record = read(path);
    // Slots count from 1; those below the record's Lower_Bound hold no entry to list.
    for (size_t slot = 1; slot <= record.entry_count(); ++slot) {
        if (slot < record.Lower_Bound) continue;
        out << record.name(slot) << '\t' << record.content(slot).size() << '\n';
    }
    return 0;
}

int unpack(const std::string& path, const std::string& folder, std::ostream& out, std::ostream& err) {
    const labpackage::Unpack_Result result = labpackage::unpack_package(read(path), folder);
    if (result.ok) return 0;
    return report(err, codec::Codec_Error(result.number, "Unpack_Files()", result.error));
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return usage(err);
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // The flag counts only in first place: "--progress a b" has three arguments but two files.
    const size_t files = rest.size() - (!rest.empty() && rest.front() == "--progress" ? 1 : 0);
    try {
        if ((command == "encode" || command == "decode") && files == 2) return code(rest, command == "encode", out);
        if (command == "pack" && rest.size() >= 1) return pack(rest);
        if (command == "list" && rest.size() == 1) return list(rest[0], out);
        if (command == "unpack" && rest.size() == 2) return unpack(rest[0], rest[1], out, err);
    } catch (const codec::Codec_Error& error) {
        return report(err, error);
    }
    // Reached by an unknown command or a wrong number of arguments.
    return usage(err);
}

}  // namespace labpack
