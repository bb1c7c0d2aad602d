/*
 * Packs byte buffers with a Huffman code into "HE3" streams and unpacks them; empty input and
 * input of one repeated value are stored unchanged behind a 4-byte "HE0" mark. An HE3 stream holds
 * the mark, an XOR check byte, the decoded length, a table of values and code lengths, the code
 * bits and the data bits. The string and file methods wrap EncodeByte and DecodeByte, which
 * replace the caller's buffer. The last reported percentage is kept in the object, and start_call
 * resets it for each coding call.
 */
#include "updater/codec/he3_codec.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/safe_path.h"

namespace codec {
namespace {

constexpr uint8_t kCR = 0x0D;
constexpr int kMaxNodes = 512;
// 256 leaves joined one at a time give a depth of at most 255, which also fits the single length
// byte in the stream's table.
constexpr int kMaxCodeLength = 255;
// Data areas from this length on are decoded through a table of byte walks.
constexpr size_t kTableFrom = 4096;

[[noreturn]] void fail(int32_t number, const char* source, const char* description) {
    throw Codec_Error(number, source, description);
}
[[noreturn]] void out_of_range(const char* source) {
    fail(kSubscriptOutOfRange, source, "Subscript out of range");
}

// Nearest whole percentage, halves to the even neighbour (the default rounding mode).
int16_t percent(double value) { return static_cast<int16_t>(std::nearbyint(value)); }

struct Code {
    // Stays 0 for a value that does not occur, and also when the input holds one value only, since
    // its leaf is then the root.
    int length = 0;
    std::array<uint8_t, kMaxCodeLength> bits{};  // 0 or 1, the first being the step from the root
};

// Bits fill each byte from its lowest bit upwards; unused high bits stay clear.
class Bit_Writer {
public:
    // The target must be zero-filled and large enough: put only sets bits, never clears them, and
    // checks no bounds.
    Bit_Writer(uint8_t* out) : out_(out) {}
    void put(uint8_t bit) {
        if (bit) out_[pos_] |= static_cast<uint8_t>(1u << nbits_);
        if (++nbits_ == 8) ++pos_, nbits_ = 0;
    }
    // Bytes begun so far, a partly filled one included.
    size_t bytes() const { return pos_ + (nbits_ ? 1 : 0); }

private:
    uint8_t* out_;
    size_t pos_ = 0;
    int nbits_ = 0;
};

}  // namespace

void clsHuffman::raise_progress(int16_t value) {
    // Callers report once per block, often with an unchanged percentage, so repeats are dropped
    // here. After start_call the last value is 0, hence a first report of 0 is dropped too.
    if (value == last_progress_) return;
    last_progress_ = value;
    if (Progress) Progress(value);
}

size_t clsHuffman::start_call(const Byte_Buffer& ByteArray, int32_t ByteLen, const char* source) {
    last_progress_ = 0;
    // The buffer may be longer than ByteLen, and the bytes beyond it are ignored. The sign is
    // tested first because a negative length would turn into a huge size_t.
    if (ByteLen < 0 || static_cast<size_t>(ByteLen) > ByteArray.size()) out_of_range(source);
    return static_cast<size_t>(ByteLen);
}

void clsHuffman::EncodeByte(Byte_Buffer& ByteArray, int32_t ByteLen) {
    static const char* const kSource = "clsHuffman.EncodeByte()";
    const size_t len = start_call(ByteArray, ByteLen, kSource);
    const uint8_t* in = ByteArray.data();
    // Builds a separate buffer before assigning, because in points into ByteArray. Only the first
    // len bytes are kept.
    auto stored_form = [&] {
        Byte_Buffer stored;
        stored.reserve(len + 4);
        stored.insert(stored.end(), {'H', 'E', '0', kCR});
        stored.insert(stored.end(), in, in + len);
        ByteArray = std::move(stored);
    };
    if (len == 0) return stored_form();

    // Counting pass.
    std::array<int64_t, 256> counts{};
    for (size_t block = 0; block < len; block += 1000) {
        const size_t end = std::min(len, block + 1000);
        for (size_t i = block; i < end; ++i) ++counts[in[i]];
        // Counting covers 0 to 7 percent. At byte 1000 of 2000 the value is 3.5, which rounds to
        // 4.
        raise_progress(percent(static_cast<double>(block) / ByteLen * 7));
    }

    // Leaves in ascending order of their values, then the merges.
    std::array<int64_t, kMaxNodes> weight{};
    std::array<int16_t, kMaxNodes> parent, left, right, symbol;
    // -1 stands for "none" in all four arrays. A node without a parent is still open for merging,
    // and a node with a symbol is a leaf.
    parent.fill(-1), left.fill(-1), right.fill(-1), symbol.fill(-1);
    int nodes = 0;
    for (int value = 0; value < 256; ++value) {
        if (counts[value] > 0) weight[nodes] = counts[value], symbol[nodes] = static_cast<int16_t>(value), ++nodes;
    }
    const int leaves = nodes;
    // Each merge joins the two lightest open nodes, so n leaves take n - 1 merges and at most 511
    // nodes are used. For "AAAAABC" the leaves are A=5, B=1 and C=1: C and B join first with
    // weight 2, then A joins them, which gives A=0, C=10 and B=11.
    for (int merge = 0; merge < leaves - 1; ++merge) {
        int a = -1, b = -1;
        for (int n = 0; n < nodes; ++n) {
            if (parent[n] != -1) continue;
            if (a == -1) { a = n; continue; }
            if (b == -1) { b = n; continue; }
            // Only a strictly lighter node displaces the heavier candidate, and on equal weights a
            // is the one replaced. These ties decide the shape of the tree, so changing either
            // comparison changes the bytes written.
            int& heavier = weight[a] >= weight[b] ? a : b;
            if (weight[n] < weight[heavier]) heavier = n;
        }
        weight[nodes] = weight[a] + weight[b];
        left[nodes] = static_cast<int16_t>(a), right[nodes] = static_cast<int16_t>(b);
        parent[a] = parent[b] = static_cast<int16_t>(nodes);
        ++nodes;
    }

    // Create_Bit_Sequences: left is 0, right is 1, the root made last.
    std::array<Code, 256> codes{};
    {
        struct Visit { int node; int depth; };
        // A stack replaces recursion. The root is the last node made, and right is pushed before
        // left so that the left subtree is finished first.
        std::vector<Visit> stack{{nodes - 1, 0}};
        std::array<uint8_t, kMaxNodes> path{};
        while (!stack.empty()) {
            const Visit v = stack.back();
            stack.pop_back();
            // Depth-first order lets one path array serve the whole tree: when a node is popped,
            // the entries before its own step still belong to its ancestors.
            if (v.depth > 0) path[v.depth - 1] = (right[parent[v.node]] == v.node) ? 1 : 0;
            if (symbol[v.node] >= 0) {
                if (v.depth > kMaxCodeLength) fail(kOverflow, kSource, "Overflow");
                Code& code = codes[symbol[v.node]];
                code.length = v.depth;
                std::copy(path.begin(), path.begin() + v.depth, code.bits.begin());
                continue;
            }
            stack.push_back({right[v.node], v.depth + 1});
            stack.push_back({left[v.node], v.depth + 1});
        }
    }

    int64_t total_bits = 0, code_bits = 0, symbols = 0, max_length = 0;
    for (int value = 0; value < 256; ++value) {
        total_bits += counts[value] * codes[value].length;
        if (codes[value].length > 0) {
            code_bits += codes[value].length, ++symbols;
            max_length = std::max<int64_t>(max_length, codes[value].length);
        }
    }
    // The data bits must fit a signed 32-bit number. The code area together with 16 bits per table
    // entry must fit a signed 16-bit one.
    if (total_bits > 0x7FFFFFFF || code_bits + 16 * symbols > 0x7FFF) fail(kOverflow, kSource, "Overflow");
    const int64_t data_bytes = (total_bits + 7) / 8;
    // Only the data area is weighed against the input.
    if (data_bytes == 0 || data_bytes > ByteLen) return stored_form();

    uint8_t check = 0;
    for (size_t block = 0; block < len; block += 10000) {
        const size_t end = std::min(len, block + 10000);
        for (size_t i = block; i < end; ++i) check ^= in[i];
        raise_progress(percent(static_cast<double>(block) / ByteLen * 5 + 7));
    }

    const size_t code_bytes = static_cast<size_t>((code_bits + 7) / 8);
    // Eleven fixed bytes, then a value and a length byte per symbol. For "AAAAABC" that is 17,
    // followed by one byte for its 5 code bits.
    const size_t header = 11 + 2 * static_cast<size_t>(symbols);
    Byte_Buffer out(header + code_bytes + static_cast<size_t>(data_bytes), 0);
    out[0] = 'H', out[1] = 'E', out[2] = '3', out[3] = kCR, out[4] = check;
    // The decoded length goes out lowest byte first, so 7 becomes 07 00 00 00.
    for (int k = 0; k < 4; ++k) out[5 + k] = static_cast<uint8_t>(static_cast<uint32_t>(ByteLen) >> (8 * k));
    // Two bytes are needed because all 256 values can occur.
    out[9] = static_cast<uint8_t>(symbols), out[10] = static_cast<uint8_t>(symbols >> 8);
    size_t pos = 11;
    Bit_Writer code_area(out.data() + header);
    // Table and code area are both written in ascending order of value. The decoder depends on
    // this order to know which code bits belong to which value.
    for (int value = 0; value < 256; ++value) {
        const Code& code = codes[value];
        if (code.length == 0) continue;
        out[pos++] = static_cast<uint8_t>(value), out[pos++] = static_cast<uint8_t>(code.length);
        for (int k = 0; k < code.length; ++k) code_area.put(code.bits[k]);
    }

    uint8_t* data = out.data() + header + code_bytes;
    auto data_progress = [&](size_t i) { raise_progress(percent(static_cast<double>(i) / ByteLen * 88 + 5 + 7)); };
    // Up to 7 bits wait in the accumulator between symbols, so a code of 56 bits brings it to 63
    // and still fits 64. Longer codes take the bit-by-bit branch, which gives the same bytes.
    if (max_length <= 56) {
        // Codes as little-endian bit patterns, written through a 64-bit accumulator.
        std::array<uint64_t, 256> pattern{};
        std::array<int, 256> length{};
        for (int value = 0; value < 256; ++value) {
            length[value] = codes[value].length;
            for (int k = 0; k < codes[value].length; ++k) pattern[value] |= uint64_t{codes[value].bits[k]} << k;
        }
        uint64_t acc = 0;
        int nbits = 0;
        size_t o = 0;
        for (size_t block = 0; block < len; block += 10000) {
            const size_t end = std::min(len, block + 10000);
            for (size_t i = block; i < end; ++i) {
                // New bits go above the waiting ones, and full bytes leave from the bottom. With
                // A=0, B=11 and C=10, "AAAAABC" gives the bits 00000 11 1 and then 0, that is E0
                // 00.
                acc |= pattern[in[i]] << nbits;
                nbits += length[in[i]];
                while (nbits >= 8) data[o++] = static_cast<uint8_t>(acc), acc >>= 8, nbits -= 8;
            }
            data_progress(block);
        }
        // The last partial byte needs no masking, since the accumulator holds zeros above the
        // waiting bits.
        if (nbits > 0) data[o] = static_cast<uint8_t>(acc);
    } else {
        Bit_Writer data_area(data);
        for (size_t block = 0; block < len; block += 10000) {
            const size_t end = std::min(len, block + 10000);
            for (size_t i = block; i < end; ++i) {
                const Code& code = codes[in[i]];
                for (int k = 0; k < code.length; ++k) data_area.put(code.bits[k]);
            }
            data_progress(block);
        }
    }
    ByteArray = std::move(out);
    if (last_progress_ != 100) raise_progress(100);
}

void clsHuffman::DecodeByte(Byte_Buffer& ByteArray, int32_t ByteLen) {
    // Specific lets the detailed error through. Any other flavour turns every Codec_Error into one
    // general error, so number, source and text of the cause are lost there.
    if (flavour_ == Decode_Flavour::Specific) return decode_specific(ByteArray, ByteLen);
    try {
        decode_specific(ByteArray, ByteLen);
    } catch (const Codec_Error&) {
        throw Codec_Error(kObjectError, "clsHuffman.DecodeByte()", "Error Decoding File");
    }
}

void clsHuffman::decode_specific(Byte_Buffer& ByteArray, int32_t ByteLen) {
    static const char* const kSource = "clsHuffman.DecodeByte()";
    const size_t len = start_call(ByteArray, ByteLen, kSource);
    const uint8_t* in = ByteArray.data();
    if (len < 4) out_of_range(kSource);
    if (in[0] != 'H' || in[1] != 'E' || in[3] != kCR || (in[2] != '0' && in[2] != '3')) {
        fail(kObjectError, "HuffmanDecode()",
             "The data either was not compressed with HE3 or is corrupt (identification string not found)");
    }
    if (in[2] == '0') {
        // An empty stored stream is what Drillbook takes as an empty package.
        if (len == 4) out_of_range(kSource);
        // The tail goes first because len counts from the start of the whole stream; after
        // removing the mark the offset would be 4 too large.
        ByteArray.erase(ByteArray.begin() + static_cast<std::ptrdiff_t>(len), ByteArray.end());
        ByteArray.erase(ByteArray.begin(), ByteArray.begin() + 4);
        return;
    }

    if (len < 9) out_of_range(kSource);
    const uint8_t check = in[4];
    const int32_t decoded_length =
        static_cast<int32_t>(uint32_t{in[5]} | uint32_t{in[6]} << 8 | uint32_t{in[7]} << 16 | uint32_t{in[8]} << 24);
    if (decoded_length == 0) return;
    // A length with its top bit set arrives here as a negative number and is refused before it is
    // used as a size.
    if (decoded_length < 0 || len < 11) out_of_range(kSource);
    const int16_t symbols = static_cast<int16_t>(in[9] | in[10] << 8);
    // The signed 16-bit cast makes counts from 32768 up negative, so the lower limit catches them.
    if (symbols < 1 || symbols > 256 || len < 11 + 2 * static_cast<size_t>(symbols)) out_of_range(kSource);

    std::array<int, 256> lengths{};
    size_t code_bits = 0;
    int min_length = kMaxCodeLength;
    for (int k = 0; k < symbols; ++k) {
        const uint8_t value = in[11 + 2 * k], length = in[12 + 2 * k];
        // A zero length would put a symbol on the root, where both decoding loops must be able to
        // start, and a second entry for a value would spoil the bit count of the code area.
        if (length == 0 || lengths[value] != 0) out_of_range(kSource);
        lengths[value] = length;
        code_bits += length;
        min_length = std::min<int>(min_length, length);
    }
    const size_t code_start = 11 + 2 * static_cast<size_t>(symbols);
    const size_t data_start = code_start + (code_bits + 7) / 8;
    if (data_start > len) out_of_range(kSource);

    // Add_Code_To_Tree, reading each code from the code area as it goes.
    std::array<int16_t, kMaxNodes> left, right, symbol;
    left.fill(-1), right.fill(-1), symbol.fill(-1);
    int nodes = 1;
    size_t bit = 0;
    // Goes by ascending value, not by table order, because that is how EncodeByte lays out the
    // code area. The bit position runs on from one code to the next without alignment.
    for (int value = 0; value < 256; ++value) {
        int node = 0;
        for (int k = 0; k < lengths[value]; ++k, ++bit) {
            const bool one = (in[code_start + bit / 8] >> (bit % 8)) & 1;
            int16_t& child = one ? right[node] : left[node];
            if (child == -1) {
                // A damaged code area can ask for more nodes than the arrays hold, so the limit is
                // tested before each new one.
                if (nodes >= kMaxNodes) out_of_range(kSource);
                child = static_cast<int16_t>(nodes++);
            }
            node = child;
        }
        if (lengths[value] > 0) symbol[node] = static_cast<int16_t>(value);
    }

    // The output grows with what the stream really holds, never from the claimed length.
    Byte_Buffer out;
    // Each symbol takes at least min_length bits, so this bounds what the data can yield: 2 bytes
    // with a shortest code of 1 bit give at most 16 symbols. The divisor is at least 1 because
    // zero lengths were refused.
    const size_t most_symbols = (len - data_start) * 8 / static_cast<size_t>(min_length);
    out.reserve(std::min(static_cast<size_t>(decoded_length), most_symbols));
    const size_t wanted = static_cast<size_t>(decoded_length);
    auto byte_progress = [&](size_t p) {
        if ((p + 1) % 10000 == 0) raise_progress(percent(static_cast<double>(p + 1) / ByteLen * 89));
    };
    // The position in the tree carries over from byte to byte, as a code may cross a byte
    // boundary.
    int node = 0;
    if (len - data_start < kTableFrom) {
        for (size_t p = data_start; p < len && out.size() < wanted; ++p) {
            const uint8_t byte = in[p];
            for (int k = 0; k < 8; ++k) {
                node = ((byte >> k) & 1) ? right[node] : left[node];
                if (node == -1) out_of_range(kSource);
                if (symbol[node] >= 0) {
                    out.push_back(static_cast<uint8_t>(symbol[node]));
                    node = 0;
                    // Stops at the wanted length so that padding is not decoded. In the data E0 00
                    // of "AAAAABC" the seventh symbol ends at the first bit of the second byte,
                    // and the 7 bits left would otherwise read as seven more A.
                    if (out.size() == wanted) break;
                }
            }
            if (out.size() == wanted) break;
            byte_progress(p);
        }
    } else {
        // Long data areas walk the tree a byte at a time: for every node a walk can
        // rest on and every byte, the symbols met, the node reached, and whether a
        // bit led to a missing child after those symbols.
        struct Byte_Walk {
            // Eight places are enough, because every code has at least one bit and a byte can
            // finish no more than eight.
            uint8_t symbols[8];
            uint8_t count = 0;
            bool fails = false;
            int16_t end = 0;
        };
        std::vector<Byte_Walk> walks(static_cast<size_t>(nodes) * 256);
        for (int from = 0; from < nodes; ++from) {
            // A walk never rests on a symbol, since reaching one returns to the root. The rows of
            // such nodes stay unfilled and are never looked up.
            if (symbol[from] >= 0) continue;
            for (int byte = 0; byte < 256; ++byte) {
                Byte_Walk& walk = walks[static_cast<size_t>(from) * 256 + static_cast<size_t>(byte)];
                int at = from;
                for (int k = 0; k < 8 && !walk.fails; ++k) {
                    at = ((byte >> k) & 1) ? right[at] : left[at];
                    if (at == -1) {
                        walk.fails = true;
                    } else if (symbol[at] >= 0) {
                        walk.symbols[walk.count++] = static_cast<uint8_t>(symbol[at]);
                        at = 0;
                    }
                }
                walk.end = static_cast<int16_t>(walk.fails ? 0 : at);
            }
        }
        for (size_t p = data_start; p < len; ++p) {
            const Byte_Walk& walk = walks[static_cast<size_t>(node) * 256 + in[p]];
            const size_t remaining = wanted - out.size();
            // Tested before fails: once the wanted symbols are there, a missing child further on
            // lies in the padding and does not matter. The bitwise loop behaves the same, as it
            // stops before reading those bits. The remaining count is at least 1 here, because
            // reaching 0 ends the loop.
            if (walk.count >= remaining) {
                out.insert(out.end(), walk.symbols, walk.symbols + remaining);
                break;
            }
            if (walk.fails) out_of_range(kSource);
            out.insert(out.end(), walk.symbols, walk.symbols + walk.count);
            node = walk.end;
            byte_progress(p);
        }
    }

    uint8_t sum = 0;
    const size_t produced = out.size();
    for (size_t block = 0; block < produced; block += 10000) {
        const size_t end = std::min(produced, block + 10000);
        for (size_t i = block; i < end; ++i) sum ^= out[i];
        // Covers the last 11 percent. With no output the loop body does not run, so there is no
        // division by zero.
        raise_progress(percent(static_cast<double>(block) / static_cast<double>(produced) * 11 + 89));
    }
    if (sum != check) {
        fail(kObjectError, "clsHuffman.Decode()", "The data might be corrupted (checksum did not match expected value)");
    }
    // The caller's buffer is replaced only after the check byte has matched, so on an error it
    // still holds the stream.
    ByteArray = std::move(out);
    if (last_progress_ != 100) raise_progress(100);
}

std::string clsHuffman::EncodeString(const std::string& Text) {
    // The size is tested before the cast to int32_t, which could otherwise change the number.
    if (Text.size() > static_cast<size_t>(kMaxCodedLength)) fail(kOverflow, "clsHuffman.EncodeString()", "Overflow");
    Byte_Buffer bytes(Text.begin(), Text.end());
    EncodeByte(bytes, static_cast<int32_t>(bytes.size()));
    return std::string(bytes.begin(), bytes.end());
}

std::string clsHuffman::DecodeString(const std::string& Text) {
    if (Text.size() > static_cast<size_t>(kMaxCodedLength)) fail(kOverflow, "clsHuffman.DecodeString()", "Overflow");
    Byte_Buffer bytes(Text.begin(), Text.end());
    DecodeByte(bytes, static_cast<int32_t>(bytes.size()));
    return std::string(bytes.begin(), bytes.end());
}

void clsHuffman::EncodeFile(const std::string& SourceFile, const std::string& DestFile) {
    code_file(SourceFile, DestFile, true);
}

void clsHuffman::DecodeFile(const std::string& SourceFile, const std::string& DestFile) {
    code_file(SourceFile, DestFile, false);
}

void clsHuffman::code_file(const std::string& SourceFile, const std::string& DestFile, bool encode) {
    const char* source = encode ? "clsHuffman.EncodeFile()" : "clsHuffman.DecodeFile()";
    namespace fs = std::filesystem;
    std::error_code error;
    // File_Exists: the file's length can be read.
    const uintmax_t size = fs::is_directory(SourceFile, error) ? static_cast<uintmax_t>(-1)
                                                                 : fs::file_size(SourceFile, error);
    if (error || size == static_cast<uintmax_t>(-1)) fail(kObjectError, source, "Source file does not exist");
    if (size == 0) out_of_range(source);
    if (size > static_cast<uintmax_t>(kMaxCodedLength)) fail(kOverflow, source, "Overflow");

    Byte_Buffer bytes(static_cast<size_t>(size));
    {
        // The inner block closes the source before the destination is written, which matters when
        // both paths name the same file.
        std::ifstream in(SourceFile, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
            fail(75, source, "Path/File access error");
        }
    }
    if (encode) EncodeByte(bytes, static_cast<int32_t>(size));
    else DecodeByte(bytes, static_cast<int32_t>(size));
    // Reached only after coding has succeeded, so a damaged stream throws before the destination
    // is touched.
    if (!platform::write_file_replacing(
            DestFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        fail(75, source, "Path/File access error");
    }
}

}  // namespace codec
