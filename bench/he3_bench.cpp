// Coding a 30 MB lab package of mixed content (documents, pictures, topologies,
// configuration files), as Kitwright and Drillbook do while their window waits:
// the record file encoded to a package file and decoded back. Targets: each under
// 2 s, peak memory under 4 times the package size.
//
// The peak is measured in a fresh process per coding (this program started again
// with --peak), from the kernel's high-water mark of its resident memory.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "package/lab_package.h"
#include "platform/safe_path.h"
#include "updater/codec/he3_codec.h"

namespace {

namespace fs = std::filesystem;

// This is a threshold rather than an exact size: mixed_package() tests it only between labs, so
// the record ends somewhat above it.
constexpr size_t kPackageSize = 30u << 20;

// Builds text from a small vocabulary, with a line break after about one word in five and a number
// from 0 to 299 after about one in seven. The loop may overshoot, so the result is cut to the
// exact size.
std::string text_like(std::mt19937& random, size_t size) {
    static const char* const words[] = {"interface", "FastEthernet0/", "ip address", "10.1.", "255.255.255.0",
                                        "router ospf 1", "network", "area 0", "!", "hostname R", "no shutdown",
                                        "The lab asks you to configure", "switchport mode access", "vlan"};
    std::string out;
    while (out.size() < size) {
        out += words[random() % std::size(words)];
        out += random() % 5 ? " " : "\r\n";
        if (random() % 7 == 0) out += std::to_string(random() % 300);
    }
    out.resize(size);
    return out;
}

// Keeps the low byte of each draw, which leaves no pattern for a coder to exploit.
std::string random_bytes(std::mt19937& random, size_t size) {
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}

// Holds a shade for about 64 bytes on average and adds noise of 0 to 2, giving a skewed but not
// constant byte distribution. The sum wraps at a byte: 255 + 2 is stored as 1.
std::string picture_like(std::mt19937& random, size_t size) {
    std::string out(size, '\0');
    uint8_t shade = 200;
    for (size_t k = 0; k < size; ++k) {
        if (random() % 64 == 0) shade = static_cast<uint8_t>(random());
        out[k] = static_cast<char>(shade + (random() % 3));
    }
    return out;
}

labpackage::Lab_Package mixed_package() {
    // The fixed seed gives the same content on every run, so timings and ratios can be compared
    // between runs.
    std::mt19937 random(30);
    labpackage::Lab_Package record;
    auto add = [&](std::string name, std::string content) {
        record.File_Names.push_back(std::move(name));
        record.File_Contents.push_back(std::move(content));
    };
    add("Kitwright.ini", text_like(random, 4000));
    for (int lab = 0; text_like(random, 0), lab < 1000; ++lab) {
        const std::string n = std::to_string(lab);
        size_t used = 0;
        // Recounts the contents before each lab. Labs add about 340,000 bytes each, plus 2 MB when
        // the number is a multiple of 8 and 1 MB when it leaves 4, so the limit is passed with lab
        // 40 and the loop stops well short of 1,000.
        for (const std::string& content : record.File_Contents) used += content.size();
        if (used >= kPackageSize) break;
        if (lab % 8 == 0) add("guide" + n + ".pdf", random_bytes(random, 2u << 20));  // compressed streams
        if (lab % 8 == 4) add("figure" + n + ".bmp", picture_like(random, 1u << 20));
        add("lab" + n + ".txt", text_like(random, 200000));
        add("lab" + n + ".top", text_like(random, 60000));
        add("lab" + n + ".nwc", "Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\n"
                                 "Number of PCs=0\r\n\r\n");
        for (int device = 1; device <= 2; ++device) add("lab" + n + std::to_string(device) + ".rtr", text_like(random, 40000));
    }
    return record;
}

struct Files {
    fs::path folder, record, package, decoded;
};

const Files& files() {
    // Built once, on the first call, which both benchmarks make before their timed loops. Encoding
    // the package here gives the decode benchmark its input even when the encode benchmark is
    // filtered out. The process id keeps concurrent runs in separate folders.
    static const Files made = [] {
        Files f;
        f.folder = fs::temp_directory_path() / ("he3-bench-" + std::to_string(::getpid()));
        fs::create_directories(f.folder);
        f.record = f.folder / "tab.pck", f.package = f.folder / "tab.lab", f.decoded = f.folder / "back.pck";
        platform::write_file_replacing(f.record, labpackage::write_record(mixed_package()));
        codec::clsHuffman().EncodeFile(f.record.string(), f.package.string());
        return f;
    }();
    return made;
}

void BM_EncodePackageFile(benchmark::State& state) {
    const Files& f = files();
    codec::clsHuffman coder;
    int16_t last = 0;
    coder.Progress = [&last](int16_t p) { last = p; };
    // Writes to a separate file, leaving the package that the decode benchmark reads untouched.
    for (auto _ : state) coder.EncodeFile(f.record.string(), (f.folder / "out.lab").string());
    state.counters["MB"] = static_cast<double>(fs::file_size(f.record)) / (1 << 20);
    state.counters["ratio"] = static_cast<double>(fs::file_size(f.package)) / static_cast<double>(fs::file_size(f.record));
}
BENCHMARK(BM_EncodePackageFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecodePackageFile(benchmark::State& state) {
    const Files& f = files();
    codec::clsHuffman coder;
    for (auto _ : state) coder.DecodeFile(f.package.string(), f.decoded.string());
    state.counters["MB"] = static_cast<double>(fs::file_size(f.decoded)) / (1 << 20);
}
BENCHMARK(BM_DecodePackageFile)->Unit(benchmark::kMillisecond)->Iterations(3);

long high_water_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value follows the six characters of the label; stol skips the blanks before the
        // number and stops at the unit, which is kB.
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Runs this program again to code one file and returns its peak in kB.
long peak_of(const char* mode, const fs::path& from, const fs::path& to) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return -1;
    const pid_t child = ::fork();
    // Replacing the process image matters: a merely forked child would start with the parent's
    // memory and count it in its peak. If the exec fails, _exit leaves without flushing the stdio
    // buffers copied from the parent.
    if (child == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::execl("/proc/self/exe", "he3_bench", "--peak", mode, from.c_str(), to.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    char buffer[64] = {};
    // Blocks until the child prints or exits. The parent has already closed its own write end,
    // since otherwise a child that ended silently would never bring end of file. Reading one byte
    // less than the buffer keeps the text null-terminated for atol.
    const ssize_t n = ::read(pipe_ends[0], buffer, sizeof buffer - 1);
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return n > 0 ? std::atol(buffer) : -1;
}

void report_peaks() {
    const Files& f = files();
    const double mb = static_cast<double>(fs::file_size(f.record)) / (1 << 20);
    // The mode "none" matches neither coding branch in main, so this is the peak of the bare
    // program; subtracting it leaves what the coding itself used. Both ratios are taken against
    // the record's size, not the encoded package's.
    const long base = peak_of("none", f.record, f.folder / "x");
    const long encode = peak_of("encode", f.record, f.folder / "peak.lab");
    const long decode = peak_of("decode", f.package, f.folder / "peak.pck");
    std::printf("package %.1f MB; peak memory above a %.1f MB idle process: encode %.1f MB (%.2f x), "
                "decode %.1f MB (%.2f x)\n",
                mb, base / 1024.0, (encode - base) / 1024.0, (encode - base) / 1024.0 / mb, (decode - base) / 1024.0,
                (decode - base) / 1024.0 / mb);
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before the benchmark library starts, so a child only codes the one file it was given
    // and does not build the test files, which would swamp its peak. Its output must be the number
    // alone, as peak_of() parses it.
    if (argc == 5 && std::string(argv[1]) == "--peak") {
        const std::string mode = argv[2];
        codec::clsHuffman coder;
        if (mode == "encode") coder.EncodeFile(argv[3], argv[4]);
        if (mode == "decode") coder.DecodeFile(argv[3], argv[4]);
        std::printf("%ld\n", high_water_kb());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    report_peaks();
    std::error_code ignored;
    // Comes after report_peaks(), which still reads the record and the package. The error code
    // overload keeps a failed removal from throwing.
    fs::remove_all(files().folder, ignored);
    benchmark::Shutdown();
    return 0;
}
