#pragma once
// clsHuffman: the HE3 stream codec every package file of the suite is written in.
// A block is coded with a static Huffman code built for that block alone; a block
// that would not shrink is kept in the stored form ("HE0" CR and the bytes).
//
// Failures are thrown as Codec_Error. Object errors carry kObjectError (the
// desktop's object-error base, negative as a 32-bit number); a stream that is
// empty, short, or leads outside itself or the code tables gives 9 (subscript out
// of range), sizes that pass the format's 32-bit fields give 6 (overflow).
//
// Progress is raised synchronously from inside the coding loops, only when the
// percentage changes; a handler may run pending window events.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace codec {

inline constexpr int32_t kObjectError = static_cast<int32_t>(0x80040000u);
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kOverflow = 6;

struct Codec_Error : std::runtime_error {
    Codec_Error(int32_t number_, std::string source_, std::string description_)
        : std::runtime_error(description_), number(number_), source(std::move(source_)),
          description(std::move(description_)) {}
    int32_t number;
    std::string source;
    std::string description;
};

// Drillbook and Kitwright see the decoder's specific errors; the updater sees every
// decode failure as one "Error Decoding File".
enum class Decode_Flavour { Specific, Updater };

using Byte_Buffer = std::vector<uint8_t>;

class clsHuffman {
public:
    explicit clsHuffman(Decode_Flavour flavour = Decode_Flavour::Specific) : flavour_(flavour) {}

    // DestFile is written only after coding succeeded: a temporary file beside it is
    // renamed over it, so a failure (also with SourceFile equal to DestFile) leaves
    // the old file as it was.
    void EncodeFile(const std::string& SourceFile, const std::string& DestFile);
    void DecodeFile(const std::string& SourceFile, const std::string& DestFile);
    // The buffer becomes the stream of its first ByteLen bytes, exactly sized.
    void EncodeByte(Byte_Buffer& ByteArray, int32_t ByteLen);
    // The bytes of the text as they are (code-page texts pass through untouched).
    std::string DecodeString(const std::string& Text);
    std::string EncodeString(const std::string& Text);
    // The buffer becomes the restored data; on failure it keeps the stream.
    void DecodeByte(Byte_Buffer& ByteArray, int32_t ByteLen);

    // Procent 0..100.
    std::function<void(int16_t Procent)> Progress;

private:
    void decode_specific(Byte_Buffer& ByteArray, int32_t ByteLen);
    void code_file(const std::string& SourceFile, const std::string& DestFile, bool encode);
    void raise_progress(int16_t value);
    // Resets the progress of a new call; the length checked against the buffer.
    size_t start_call(const Byte_Buffer& ByteArray, int32_t ByteLen, const char* source);

    Decode_Flavour flavour_;
    int16_t last_progress_ = 0;
};

// The longest file the format's signed 32-bit length can describe.
inline constexpr int64_t kMaxCodedLength = 0x7FFFFFFF;

}  // namespace codec
