#pragma once
// UTF-8 <-> ANSI code page conversion for the table compiler and dumper.

#include <optional>
#include <string>
#include <string_view>

namespace langtable {

// Nothing when the text holds a character the code page lacks (or bytes that are
// not valid in the source encoding). Only exact conversions are accepted: a text
// must come back unchanged from the code page.
std::optional<std::string> utf8_to_code_page(std::string_view utf8, std::string_view code_page);
std::optional<std::string> code_page_to_utf8(std::string_view bytes, std::string_view code_page);

}  // namespace langtable
