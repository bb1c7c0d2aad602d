// Standalone driver for package_fuzz.cpp where libFuzzer is not available: replays
// the corpus, then runs seeded mutations of it for a fixed time.
//   package_fuzz [--seconds N] [--seed S] CORPUS_FOLDER...

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "updater/codec/he3_codec.h"

// Runs each corpus input once, then keeps running mutated copies of corpus picks until the time is
// up. One generator drives all the random choices, so in one build the seed and the order in which
// files were loaded fix the sequence of inputs, while the clock decides how far it gets. A finding
// aborts inside the entry point, so the closing message is reached only without one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

void run(const Input& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Mutations that keep the stream decodable reach the record reader: decode, change
// the record, encode again.
Input recoded(const Input& stream, std::mt19937& random) {
    // Works on a copy, so the catch below can hand back the stream as it came.
    codec::Byte_Buffer buffer = stream;
    try {
        codec::clsHuffman coder;
        coder.DecodeByte(buffer, static_cast<int32_t>(buffer.size()));
        // An empty record would make the modulo below divide by zero.
        if (buffer.empty()) return stream;
        for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
            // Three times in four the new byte is random, otherwise 0xFF; one to four bytes are
            // changed in all.
            buffer[random() % buffer.size()] = static_cast<uint8_t>(random() % 4 ? random() : 0xFF);
        }
        coder.EncodeByte(buffer, static_cast<int32_t>(buffer.size()));
        return buffer;
    } catch (const codec::Codec_Error&) {
        return stream;
    }
}

// The corpus must not be empty, since its size is a divisor here; main checks that before calling.
Input mutate(const std::vector<Input>& corpus, std::mt19937& random) {
    Input input = corpus[random() % corpus.size()];
    const int steps = 1 + static_cast<int>(random() % 6);
    for (int step = 0; step < steps; ++step) {
        // Taken again at each step because the step before may have changed the length.
        const size_t size = input.size();
        switch (random() % 8) {
        case 0:
            if (size) input[random() % size] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        case 1:
            if (size) input[random() % size] = static_cast<uint8_t>(random());
            break;
        case 2:  // header fields: check byte, length, symbol count
            // Hits offsets 4 to 10, which the size check keeps inside the input.
            if (size > 11) input[4 + random() % 7] = static_cast<uint8_t>(random() % 3 ? random() : 0xFF);
            break;
        case 3:
            // The cut falls at 0 to size - 1, so at least one byte goes and the input may end up
            // empty.
            if (size) input.erase(input.begin() + static_cast<std::ptrdiff_t>(random() % size), input.end());
            break;
        case 4: {
            const size_t at = size ? random() % size : 0;
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), 1 + random() % 8,
                         static_cast<uint8_t>(random()));
            break;
        }
        case 5:
            if (size > 1) {
                // Clamped to the bytes left: with size 10 and at 8, no more than 2 are erased.
                const size_t at = random() % size, length = std::min<size_t>(size - at, 1 + random() % 64);
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(at + length));
            }
            break;
        case 6: {
            const Input& other = corpus[random() % corpus.size()];
            if (!other.empty()) {
                const size_t from = random() % other.size();
                // Keeps a random prefix and joins on the tail of a corpus entry. That entry may be
                // the one this input was copied from, which is harmless as input is a separate
                // vector.
                input.resize(size ? random() % size : 0);
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            }
            break;
        }
        default:
            input = recoded(input, random);
            break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    unsigned seed = 40;
    std::vector<Input> corpus;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // An option given last with no value fails this test and is taken as a folder name.
        if (arg == "--seconds" && k + 1 < argc) {
            seconds = std::atof(argv[++k]);
        } else if (arg == "--seed" && k + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++k], nullptr, 10));
        } else {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "usage: package_fuzz [--seconds N] [--seed S] CORPUS_FOLDER...\n");
        return 2;
    }
    for (const Input& input : corpus) run(input);

    std::mt19937 random(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    // Time is checked only between runs, so a slow run finishes late, and 0 seconds gives a plain
    // corpus replay.
    while (std::chrono::steady_clock::now() < end) {
        run(mutate(corpus, random));
        ++runs;
    }
    std::printf("package_fuzz: %zu corpus inputs, %ld mutated runs in %.1f s, seed %u, no finding\n", corpus.size(),
                runs, seconds, seed);
    return 0;
}
