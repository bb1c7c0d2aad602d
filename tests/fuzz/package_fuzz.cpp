// Fuzz target for every reader of package files: any input is decoded with both
// decoder flavours, read as a record (decoded and raw), and every record read is
// unpacked into a fresh target folder inside a sandbox whose target holds planted
// links to a folder beside it. Afterwards nothing may exist in the sandbox outside
// the target. Built as a libFuzzer target with clang, and with the standalone
// driver (package_fuzz_driver.cpp) everywhere else.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "package/lab_package.h"
#include "package/package_walk.h"
#include "platform/safe_path.h"
#include "updater/codec/he3_codec.h"
#include "updater/update_run.h"

namespace {

namespace fs = std::filesystem;

struct Sandbox {
    fs::path root;
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "package-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::create_directory(outside());
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path target() const { return root / "target"; }
    fs::path outside() const { return root / "outside"; }

    void fresh_target() const {
        std::error_code ignored;
        fs::remove_all(target(), ignored);
        fs::create_directory(target());
        fs::create_directory_symlink(outside(), target() / "link");
        fs::create_symlink(outside() / "file", target() / "filelink");
        fs::create_directory_symlink("../outside", target() / "up");
    }

    void check_nothing_outside() const {
        for (const auto& entry : fs::directory_iterator(root)) {
            if (entry.path() != target() && entry.path() != outside()) leak(entry.path());
        }
        for (const auto& entry : fs::directory_iterator(outside())) leak(entry.path());
    }

    [[noreturn]] static void leak(const fs::path& path) {
        std::fprintf(stderr, "package_fuzz: written outside the target: %s\n", path.c_str());
        std::abort();
    }
};

Sandbox& sandbox() {
    static Sandbox box;
    return box;
}

void walk(const labpackage::Lab_Package& record) {
    size_t total = 0;
    for (size_t slot = 1; slot <= record.entry_count(); ++slot) {
        if (slot < record.Lower_Bound) continue;
        total += labpackage::entry_content(record, slot).size();
        total += labpackage::is_counted_entry(record.name(slot)) ? 1 : 0;
    }
    if (total == static_cast<size_t>(-1)) std::abort();  // keeps the walk from being optimised away

    const Sandbox& box = sandbox();
    box.fresh_target();
    labpackage::unpack_package(record, box.target().string());
    box.check_nothing_outside();

    // The updater's unpacking, from the record file it decoded.
    box.fresh_target();
    const fs::path record_file = box.target() / "update.pck";
    if (platform::write_file_replacing(record_file, labpackage::write_record(record))) {
        updater::Run_View view;
        try {
            updater::unpack_files(box.target().string() + "/", record_file.string(), view);
        } catch (const updater::Update_Failure&) {
        }
    }
    box.check_nothing_outside();

    // The installer's walk, with the lab INI the package brings: the suite data
    // folder (where a default INI would go) is the target itself.
    box.fresh_target();
    ::setenv("TESSELT_HOME", box.target().c_str(), 1);
    labpackage::walk_lab_package(record, (box.target() / "package").string(), "LabSettings.ini");
    box.check_nothing_outside();

    // The lab editor's load walks the same entries into its working folder.
    box.fresh_target();
    labpackage::walk_lab_package(record, (box.target() / "KitwrightLabs" / "package").string(), "Kitwright.ini");
    box.check_nothing_outside();
}

void read_and_walk(const std::string& bytes) {
    try {
        walk(labpackage::read_record(bytes));
    } catch (const codec::Codec_Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const codec::Byte_Buffer input(data, data + size);
    for (auto flavour : {codec::Decode_Flavour::Specific, codec::Decode_Flavour::Updater}) {
        codec::Byte_Buffer buffer = input;
        codec::clsHuffman coder(flavour);
        int16_t last = 0;
        coder.Progress = [&last](int16_t value) {
            if (value < 0 || value > 100 || value == last) std::abort();
            last = value;
        };
        try {
            coder.DecodeByte(buffer, static_cast<int32_t>(size));
            if (flavour == codec::Decode_Flavour::Specific) {
                read_and_walk(std::string(buffer.begin(), buffer.end()));
            }
        } catch (const codec::Codec_Error& error) {
            if (flavour == codec::Decode_Flavour::Updater && error.description != "Error Decoding File") std::abort();
            if (buffer != input) std::abort();  // a failed decode keeps the stream
        }
    }
    read_and_walk(std::string(input.begin(), input.end()));
    return 0;
}
