#pragma once
// Telling a picture's kind and size from the first bytes of its file.
#include <cstdint>
#include <string>

namespace kitwright {

struct Image_Info {
    int32_t height = 0;
    int32_t width = 0;
    std::string kind;  // "jpg", "gif", "bmp" or "png"; empty when not recognised
};

// True when the file starts with a JPEG, GIF, BMP or PNG header; the sizes are
// read from the first 256 bytes where they lie there (0 otherwise).
bool Get_Image_Info(const std::string& path, Image_Info& info);

}  // namespace kitwright
