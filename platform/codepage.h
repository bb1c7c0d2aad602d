#pragma once
// Texts keep the bytes of their code page inside the programs (files, language
// tables, device output); they are converted only where they meet a window or a
// Qt string. Bytes that do not convert become a replacement character (U+FFFD
// towards UTF-8, "?" towards a code page); conversion never fails.

#include <string>
#include <string_view>

namespace codepage {

enum class Codepage { Cp1252, Cp949, Cp932 };  // western, Korean, Japanese

std::string to_utf8(std::string_view bytes, Codepage from = Codepage::Cp1252);
std::string from_utf8(std::string_view utf8, Codepage to = Codepage::Cp1252);

}  // namespace codepage
