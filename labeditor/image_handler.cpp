/*
 * Recognises a picture by its leading signature bytes and takes its width and height from the same
 * 256-byte buffer, without decoding the image. The signatures are tried in turn; a match sets the
 * kind and returns true even when the sizes stay 0. JPEG and PNG sizes are read high byte first,
 * GIF and BMP sizes low byte first.
 */
#include "labeditor/image_handler.h"

#include <array>
#include <fstream>

#include "platform/folders.h"

namespace kitwright {

bool Get_Image_Info(const std::string& path, Image_Info& info) {
    info = Image_Info();
    std::ifstream in(platform::native_path(path), std::ios::binary);
    if (!in) return false;
    // Bytes past the end of a short file read as 0.
    std::array<unsigned char, 256> b{};
    in.read(reinterpret_cast<char*>(b.data()), b.size());
    if (in.bad()) return false;

    auto be16 = [&b](size_t at) { return static_cast<int32_t>(b[at] * 256 + b[at + 1]); };
    auto le16 = [&b](size_t at) { return static_cast<int32_t>(b[at] + b[at + 1] * 256); };
    auto le32 = [&b](size_t at) {
        return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                    static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
    };

    if (b[0] == 0xFF && b[1] == 0xD8) {
        info.kind = "jpg";
        // Stops at the first FF followed by C0 to CF; height lies 5 bytes after that FF and width
        // 7. FF C0 00 11 08 01 E0 02 80 gives height 1*256+224 = 480 and width 2*256+128 = 640.
        for (size_t i = 0; i + 1 < b.size(); ++i) {
            if (b[i] == 0xFF && b[i + 1] >= 0xC0 && b[i + 1] <= 0xCF) {
                // A frame header cut by the end of the buffer leaves the sizes unread.
                if (i + 6 < b.size()) info.height = be16(i + 5);
                if (i + 8 < b.size()) info.width = be16(i + 7);
                break;
            }
        }
        return true;
    }
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') {
        info.kind = "gif";
        info.width = le16(6);
        info.height = le16(8);
        return true;
    }
    if (b[0] == 'B' && b[1] == 'M') {
        info.kind = "bmp";
        const int32_t header_size = le32(14);
        if (header_size == 40) {
            info.width = le32(18);
            // Can come out negative, which is how BMP marks rows stored top down.
            info.height = le32(22);
        } else if (header_size == 12) {
            info.width = le16(18);
            info.height = le16(20);
        }
        return true;
    }
    if (b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        info.kind = "png";
        info.width = be16(18);
        info.height = be16(22);
        return true;
    }
    return false;
}

}  // namespace kitwright
