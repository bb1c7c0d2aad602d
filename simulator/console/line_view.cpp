/*
 * Cuts a long input line down to a window that holds the caret, with four outcomes: the whole
 * line, its left end, its right end or a middle part. The caret comes back as a distance from the
 * row's end.
 */
#include "simulator/console/line_view.h"

#include <algorithm>

namespace {

// The fewest columns kept for the line however long the prompt.
constexpr int kMinLineColumns = 10;

}  // namespace

Line_View scrolled_line(std::string_view shown, std::size_t prompt_length, int caret_from_end, int width) {
    prompt_length = std::min(prompt_length, shown.size());
    const std::string_view prompt = shown.substr(0, prompt_length);
    const std::string_view line = shown.substr(prompt_length);
    const int length = static_cast<int>(line.size());
    const int caret = length - std::clamp(caret_from_end, 0, length);
    const int room = std::max(width - 1 - static_cast<int>(prompt.size()), kMinLineColumns);

    Line_View view;
    if (length <= room) {
        view.text = std::string(shown);
        view.caret_left = length - caret;
        return view;
    }
    // The caret stays inside the row, one column short of a "$" on the right.
    int start = 0;
    // With room 20, 50 characters and the caret at 30, start is 30 - 17 = 13: the row is "$",
    // characters 13 to 30 and "$", with the caret in column 18. The upper bound keeps the window
    // full at the line's end.
    if (caret > room - 2) start = std::clamp(caret - (room - 3), 1, length - (room - 1));
    std::string visible;
    if (start == 0) {
        visible = std::string(line.substr(0, static_cast<std::size_t>(room - 1))) + "$";
    } else if (length - start <= room - 1) {
        visible = "$" + std::string(line.substr(static_cast<std::size_t>(start)));
    } else {
        visible = "$" + std::string(line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(room - 2))) + "$";
    }
    const int caret_column = start == 0 ? caret : 1 + caret - start;
    view.text = std::string(prompt) + visible;
    view.caret_left = static_cast<int>(visible.size()) - caret_column;
    return view;
}
