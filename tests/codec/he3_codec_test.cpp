/*
 * Checks the HE3 Huffman codec on buffers, strings and files, comparing exact stream bytes,
 * progress values and errors. The helpers encode() and decode() copy their input, let a fresh
 * coder rewrite the copy in place and collect the progress it reports; decode_error() turns a
 * thrown error into a value. Many tests patch single bytes of kAbcStream, so its byte positions
 * matter throughout. The file tests work in a scoped home folder and count its entries to detect
 * leftovers.
 */
#include "updater/codec/he3_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/safe_path.h"
#include "platform/test_support.h"

namespace {

using codec::Byte_Buffer;
using codec::clsHuffman;
using codec::Codec_Error;

Byte_Buffer bytes_of(const std::string& text) { return Byte_Buffer(text.begin(), text.end()); }

// Reads hex numbers separated by white space until the text ends or a token does not parse; an
// empty text gives an empty buffer.
Byte_Buffer hex(const std::string& text) {
    Byte_Buffer out;
    std::istringstream in(text);
    for (unsigned value; in >> std::hex >> value;) out.push_back(static_cast<uint8_t>(value));
    return out;
}

struct Coded {
    Byte_Buffer bytes;
    std::vector<int16_t> progress;
};

// The coder works in place, so result.bytes starts as a copy of the input and ends as the stream.
// The callback holds a reference to result, which outlives the coder because it is declared first.
Coded encode(const Byte_Buffer& input) {
    Coded result{input, {}};
    clsHuffman coder;
    coder.Progress = [&](int16_t p) { result.progress.push_back(p); };
    coder.EncodeByte(result.bytes, static_cast<int32_t>(input.size()));
    return result;
}

Coded decode(const Byte_Buffer& stream, codec::Decode_Flavour flavour = codec::Decode_Flavour::Specific) {
    Coded result{stream, {}};
    clsHuffman coder(flavour);
    coder.Progress = [&](int16_t p) { result.progress.push_back(p); };
    coder.DecodeByte(result.bytes, static_cast<int32_t>(stream.size()));
    return result;
}

// If nothing is thrown, the test is marked as failed and an error numbered 0 is returned, which
// also differs from the numbers the callers expect.
Codec_Error decode_error(const Byte_Buffer& stream, codec::Decode_Flavour flavour = codec::Decode_Flavour::Specific) {
    try {
        decode(stream, flavour);
    } catch (const Codec_Error& error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return Codec_Error(0, "", "");
}

// Equal counts for the 256 values leave the coder nothing to gain: the codes come out at 8 bits
// each.
Byte_Buffer all_values_ten_times() {
    Byte_Buffer out;
    for (int round = 0; round < 10; ++round)
        for (int value = 0; value < 256; ++value) out.push_back(static_cast<uint8_t>(value));
    return out;
}

class He3Codec : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    std::string path(const char* name) { return (folders.home() / name).string(); }
    // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the
    // statement, so the content is on disk before the coder opens the file.
    static void write(const std::string& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string read(const std::string& file) { return platform::read_whole_file(file).value_or(""); }
    size_t files() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folders.home()),
                                                 std::filesystem::directory_iterator()));
    }
};

// Layout by index: 0-3 identification "HE3\r", 4 the XOR of the decoded bytes, 5-8 the length,
// 9-10 the number of symbols, both low byte first, then a symbol and code length pair per symbol,
// the code area and the data area. Here 0x61 ^ 0x62 ^ 0x63 = 0x60. Bits are read from the lowest
// up: 0x0D gives 1 0 1 1 0, so a is 10, b is 11 and c is 0.
const Byte_Buffer kAbcStream = hex("48 45 33 0D 60 03 00 00 00 03 00 61 02 62 02 63 01 0D 0D");

TEST_F(He3Codec, EncodesTheKnownStreamsWithTheirProgress) {
    struct Case {
        Byte_Buffer input, stream;
        std::vector<int16_t> progress;
    };
    // In the second case the code lengths 1, 3, 3, 3, 3 add up to 13 bits, hence two code bytes,
    // and the data takes 5 * 1 + 6 * 3 = 23 bits, hence three. Empty input becomes the stored
    // form, a bare "HE0\r" header, and reports no progress.
    const Case cases[] = {
        {bytes_of("abc"), kAbcStream, {7, 12, 100}},
        {bytes_of("abracadabra"),
         hex("48 45 33 0D 66 0B 00 00 00 05 00 61 01 62 03 63 03 64 03 72 03 BA 07 1A 73 0D"),
         {7, 12, 100}},
        {bytes_of(""), hex("48 45 30 0D"), {}},
    };
    for (const Case& c : cases) {
        const Coded coded = encode(c.input);
        EXPECT_EQ(coded.bytes, c.stream);
        EXPECT_EQ(coded.progress, c.progress);
    }
}

TEST_F(He3Codec, EveryValueTenTimesCodesEightBitsEach) {
    const Byte_Buffer input = all_values_ten_times();
    const Coded coded = encode(input);
    // 11 header bytes, 256 pairs of 2, 256 one-byte codes and 2560 data bytes: 11 + 512 + 256 +
    // 2560 = 3339. The result is longer than the input and is still written as HE3.
    EXPECT_EQ(coded.bytes.size(), 3339u);
    EXPECT_EQ(coded.progress, (std::vector<int16_t>{3, 5, 7, 12, 100}));
    EXPECT_EQ(decode(coded.bytes).bytes, input);
}

// Input with a single distinct value is not Huffman coded: the bytes follow the "HE0\r" header
// unchanged, and decoding them calls no progress callback.
TEST_F(He3Codec, OneDistinctValueIsStored) {
    const Byte_Buffer input(1000, 'a');
    const Coded coded = encode(input);
    Byte_Buffer expected = hex("48 45 30 0D");
    expected.insert(expected.end(), input.begin(), input.end());
    EXPECT_EQ(coded.bytes, expected);
    const Coded back = decode(coded.bytes);
    EXPECT_EQ(back.bytes, input);
    EXPECT_TRUE(back.progress.empty());
}

TEST_F(He3Codec, DecodesWithProgressAndRoundTripsMixedData) {
    const Coded abc = decode(kAbcStream);
    EXPECT_EQ(abc.bytes, bytes_of("abc"));
    EXPECT_EQ(abc.progress, (std::vector<int16_t>{89, 100}));

    Byte_Buffer mixed;
    // The last modulus is at most 64, so the values stay below 64 and 6 bits per byte would
    // already do; that guarantees a shorter stream. The largest product, 199999 * 7919, still fits
    // a 32-bit int.
    for (int k = 0; k < 200000; ++k) mixed.push_back(static_cast<uint8_t>((k * 7919) % 251 % (1 + k % 64)));
    const Coded coded = encode(mixed);
    EXPECT_LT(coded.bytes.size(), mixed.size());
    const Coded back = decode(coded.bytes);
    EXPECT_EQ(back.bytes, mixed);
    EXPECT_EQ(back.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(back.progress.begin(), back.progress.end()));
}

TEST_F(He3Codec, RefusesStreamsItDidNotWrite) {
    const std::string ident =
        "The data either was not compressed with HE3 or is corrupt (identification string not found)";
    Byte_Buffer one = kAbcStream;
    one[2] = '1';
    Byte_Buffer not_he = kAbcStream;
    not_he[0] = 'X', not_he[1] = 'Y';
    Byte_Buffer checksum = kAbcStream;
    // Flips one bit of the stored XOR, 0x60 to 0x61. The data still decodes to "abc", so the
    // mismatch is found by the final comparison.
    checksum[4] ^= 0x01;
    struct Case {
        Byte_Buffer stream;
        int32_t number;
        std::string source, description;
    };
    const Case cases[] = {
        {one, codec::kObjectError, "HuffmanDecode()", ident},
        {not_he, codec::kObjectError, "HuffmanDecode()", ident},
        {checksum, codec::kObjectError, "clsHuffman.Decode()",
         "The data might be corrupted (checksum did not match expected value)"},
    };
    for (const Case& c : cases) {
        const Codec_Error error = decode_error(c.stream);
        EXPECT_EQ(error.number, c.number);
        // Pins the number itself, 0x80040000 as a signed 32-bit value; the line above would follow
        // a changed constant.
        EXPECT_EQ(error.number, -2147221504);
        EXPECT_EQ(error.source, c.source);
        EXPECT_EQ(error.description, c.description);
        // The Updater flavour keeps the error number but replaces the description with one fixed
        // text.
        const Codec_Error updater = decode_error(c.stream, codec::Decode_Flavour::Updater);
        EXPECT_EQ(updater.number, codec::kObjectError);
        EXPECT_EQ(updater.description, "Error Decoding File");
    }
}

TEST_F(He3Codec, MalformedStreamsGiveErrorNine) {
    // Builds a variant of kAbcStream: sets the bytes at the given positions, then drops cut bytes
    // from the end. For example {9, 0x01}, {10, 0x01} makes the symbol count 0x0101 = 257.
    auto with = [](std::initializer_list<std::pair<size_t, uint8_t>> changes, size_t cut = 0) {
        Byte_Buffer stream = kAbcStream;
        for (auto [at, value] : changes) stream[at] = value;
        stream.resize(stream.size() - cut);
        return stream;
    };
    const Byte_Buffer cases[] = {
        hex(""), hex("48 45 33"), hex("48 45 30 0D"),              // empty, short, empty stored
        hex("48 45 33 0D 60 03 00 00"),                             // no length
        with({{9, 0}}), with({{9, 0x01}, {10, 0x01}}),              // N of 0 and of 257
        with({{10, 0x80}}),                                         // N negative
        with({{8, 0x80}}),                                          // L negative
        with({{12, 0}}),                                            // a code length of 0
        with({{13, 0x61}}),                                         // a symbol paired twice
        with({{12, 200}}),                                          // a code past the stream
        with({}, 2),                                                // code area cut
        hex("48 45 33 0D 61 01 00 00 00 01 00 61 01 00 01"),       // a data bit to a missing child
    };
    for (const Byte_Buffer& stream : cases) {
        const Codec_Error error = decode_error(stream);
        EXPECT_EQ(error.number, 9) << ::testing::PrintToString(stream);
        EXPECT_EQ(decode_error(stream, codec::Decode_Flavour::Updater).description, "Error Decoding File");
    }
    // Codes longer than the 511-node table can hold.
    Byte_Buffer deep = hex("48 45 33 0D 00 01 00 00 00 03 00 01 FF 02 FF 03 FF");
    // Three codes of 255 bits need 765 bits, or 96 bytes. The first is all zeros, the second one 0
    // and then ones, the third all ones. They share just the root and one node, so the tree would
    // need 1 + 255 + 254 + 255 = 765 nodes.
    deep.resize(deep.size() + 32, 0x00);
    deep.resize(deep.size() + 3 * 32 + 4, 0xFF);
    EXPECT_EQ(decode_error(deep).number, 9);
}

TEST_F(He3Codec, LengthZeroPaddingAndTruncationAreNoErrors) {
    Byte_Buffer zero = kAbcStream;
    zero[5] = 0;
    // With a length of 0 the buffer comes back untouched, header included, rather than empty.
    EXPECT_EQ(decode(zero).bytes, zero);

    Byte_Buffer padded = kAbcStream;
    // The three high bits of each area lie behind the last bit used, so setting them must not
    // change the result.
    padded[17] |= 0xE0;  // code area: 5 bits used
    padded[18] |= 0xE0;  // data area: 5 bits used
    EXPECT_EQ(decode(padded).bytes, bytes_of("abc"));

    // A stream claiming 2 GB decodes what it holds and then fails its check byte.
    Byte_Buffer huge = kAbcStream;
    huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0xFF, huge[8] = 0x7F;
    // The data 0D FF reads as "abcccc" and "bbbb". Their XOR is 0x03 while byte 4 still says 0x60,
    // which is the error expected here.
    huge.push_back(0xFF);
    EXPECT_EQ(decode_error(huge).description, "The data might be corrupted (checksum did not match expected value)");
    // A data area that ends early gives what it holds ("abc" and padding read as
    // "ccc"), an error only when the check byte does not match.
    Byte_Buffer cut = kAbcStream;
    // Ten symbols are claimed but six are held. With the XOR of those six in byte 4, decoding
    // succeeds and returns them.
    cut[5] = 10, cut[4] = 'a' ^ 'b' ^ 'c' ^ 'c' ^ 'c' ^ 'c';
    EXPECT_EQ(decode(cut).bytes, bytes_of("abcccc"));
}

TEST_F(He3Codec, LongDataAreasStopAndFailAsShortOnes) {
    Byte_Buffer input;
    for (int k = 0; k < 100000; ++k) input.push_back(static_cast<uint8_t>("network area 0\r\n"[k % 16] + k % 5));
    const Byte_Buffer coded = encode(input).bytes;
    // The data area stays whole while the length and the XOR are rewritten for a prefix, so the
    // decoder has to stop at the length and not at the end of the data. The code table still comes
    // from the full input.
    for (uint32_t length : {1u, 7u, 5000u, 99999u, 100000u}) {
        Byte_Buffer stream = coded;
        uint8_t check = 0;
        for (uint32_t k = 0; k < length; ++k) check ^= input[k];
        stream[4] = check;
        for (int k = 0; k < 4; ++k) stream[5 + k] = static_cast<uint8_t>(length >> (8 * k));
        EXPECT_EQ(decode(stream).bytes, Byte_Buffer(input.begin(), input.begin() + length)) << length;
    }
    // One symbol coded "0": 40000 of them, then a bit that leads nowhere.
    for (size_t data_bytes : {100u, 5000u}) {
        Byte_Buffer stream = hex("48 45 33 0D 00 00 00 00 00 01 00 61 01 00");
        stream.resize(stream.size() + data_bytes, 0x00);
        // Bit 0 of 0x02 is one more "a", which makes 8 * data_bytes + 1 symbols; bit 1 has no
        // child in the tree. Asking for exactly that many succeeds, and one more reaches the bad
        // bit and gives error 9. The count is odd, so the XOR of the symbols is 'a' itself.
        stream.push_back(0x02);
        const uint32_t symbols = static_cast<uint32_t>(data_bytes) * 8 + 1;
        for (int k = 0; k < 4; ++k) stream[5 + k] = static_cast<uint8_t>(symbols >> (8 * k));
        stream[4] = 'a';
        EXPECT_EQ(decode(stream).bytes, Byte_Buffer(symbols, 'a'));
        for (int k = 0; k < 4; ++k) stream[5 + k] = static_cast<uint8_t>((symbols + 1) >> (8 * k));
        EXPECT_EQ(decode_error(stream).number, 9);
    }
}

TEST_F(He3Codec, EncodeRefusesALengthOutsideTheBuffer) {
    clsHuffman coder;
    // One below and one above the valid range for a 3-byte buffer. A refusal must leave the buffer
    // as it was.
    for (int32_t length : {-1, 4}) {
        Byte_Buffer buffer = bytes_of("abc");
        try {
            coder.EncodeByte(buffer, length);
            ADD_FAILURE();
        } catch (const Codec_Error& error) {
            EXPECT_EQ(error.number, 9);
            EXPECT_EQ(buffer, bytes_of("abc"));
        }
    }
}

TEST_F(He3Codec, TextFormsKeepEveryByte) {
    clsHuffman coder;
    // The explicit size of 8 keeps the bytes after the embedded zero; without it the string would
    // end at "a".
    std::string text("a\0b\xff\xfe\x80zz", 8);
    EXPECT_EQ(coder.DecodeString(coder.EncodeString(text)), text);
    EXPECT_EQ(coder.EncodeString("abc"), std::string(kAbcStream.begin(), kAbcStream.end()));
}

TEST_F(He3Codec, CodingInPlaceRestoresTheFile) {
    const std::string file = path("net.lab");
    std::string content;
    for (int k = 0; k < 50000; ++k) content += static_cast<char>("packages\r\n"[k % 10] + k % 3);
    write(file, content);
    clsHuffman coder;
    // Source and target are the same path, so the content has to be read completely before it is
    // replaced.
    coder.EncodeFile(file, file);
    EXPECT_NE(read(file), content);
    coder.DecodeFile(file, file);
    EXPECT_EQ(read(file), content);
    EXPECT_EQ(files(), 1u);  // no temporary file left
}

TEST_F(He3Codec, AFailedCodingKeepsTheOldFile) {
    clsHuffman coder;
    const std::string file = path("old.lab"), other = path("other.lab");
    write(file, "not a stream");
    write(other, "keep me");
    struct Case {
        std::string source;
        int32_t number;
        std::string where, description;
        bool encode;
    };
    const Case cases[] = {
        {file, codec::kObjectError, "HuffmanDecode()", "", false},               // decode in place
        {file, codec::kObjectError, "HuffmanDecode()", "", false},
        {path("missing"), codec::kObjectError, "clsHuffman.EncodeFile()", "Source file does not exist", true},
        {path("missing"), codec::kObjectError, "clsHuffman.DecodeFile()", "Source file does not exist", false},
    };
    for (const Case& c : cases) {
        try {
            if (c.encode) coder.EncodeFile(c.source, other);
            else coder.DecodeFile(c.source, c.source == file ? file : other);
            ADD_FAILURE();
        } catch (const Codec_Error& error) {
            EXPECT_EQ(error.number, c.number);
            EXPECT_EQ(error.source, c.where);
            // An empty description in the table means the text is not compared.
            if (!c.description.empty()) {
                EXPECT_EQ(error.description, c.description);
            }
        }
    }
    EXPECT_EQ(read(file), "not a stream");
    EXPECT_EQ(read(other), "keep me");
    write(path("empty"), "");
    EXPECT_THROW(coder.EncodeFile(path("empty"), other), Codec_Error);
    EXPECT_EQ(read(other), "keep me");
    // The three are old.lab, other.lab and empty: failed calls leave no temporary file behind and
    // create nothing at the missing path.
    EXPECT_EQ(files(), 3u);
}

}  // namespace
