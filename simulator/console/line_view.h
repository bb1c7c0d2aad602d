#pragma once
// An input line as a terminal of a given width shows it: a line that would
// not fit on one row is scrolled sideways around the caret, with "$" where
// text is cut off, as the devices' own consoles do; the prompt stays.

#include <cstddef>
#include <string>
#include <string_view>

struct Line_View {
    std::string text;    // what goes on the row
    int caret_left = 0;  // columns from the row's end back to the caret
};

// shown: the prompt and the line; prompt_length: how much of it is prompt;
// caret_from_end: characters between the caret and the line's end. The row
// never reaches the last column, so the terminal never wraps it.
Line_View scrolled_line(std::string_view shown, std::size_t prompt_length, int caret_from_end, int width);
