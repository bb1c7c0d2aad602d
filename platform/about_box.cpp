/*
 * Works out the texts and the height of the About box, leaving the drawing to each program.
 */
#include "platform/about_box.h"

#include "platform/text.h"

namespace platform {

std::string Pad_Left(const std::string& text, int width, const std::string& fill) {
    std::string trimmed = text::trim_blanks(text);
    const int length = static_cast<int>(trimmed.size());
    if (length >= width) return trimmed;
    std::string padded;
    // The whole fill text is added for each missing place, so only a one-character fill gives
    // exactly the width: "112" at width 4 becomes "0112".
    for (int i = 0; i < width - length; ++i) padded += fill;
    return padded + trimmed;
}

std::string About_Version_Text(About_Version version) {
    return "v." + std::to_string(version.major) + "." + Pad_Left(std::to_string(version.minor), 2, "0") + "." +
           Pad_Left(std::to_string(version.revision), 4, "0");
}

About_Box Load_About_Box(const std::string& owner_caption, About_Version version, bool neutral) {
    About_Box box;
    box.Caption = "About " + owner_caption;
    box.lblVersion = About_Version_Text(version);
    // Only the notice changes here; the caption is built from owner_caption as given, so the
    // caller must pass a neutral one.
    if (neutral) box.lblEula = About_Neutral_Eula_Notice;
    return box;
}

int About_Fitted_Height(int outer_height, int frame_height) {
    // The inner height wanted is 4200 + 405 + 135 = 4740, so a frame of 400 makes an outer 4740
    // grow to 5140. An outer 6000 is already enough and still becomes 6001.
    const int wanted = about_ok_top + about_ok_height + 135;
    int height = outer_height;
    do {
        ++height;
    } while (height - frame_height < wanted);
    return height;
}

}  // namespace platform
