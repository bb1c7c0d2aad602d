#pragma once
// The About box that Topocraft and Drillbook share, without a window: the
// caption after the owner's, the version text, our licence notice and the
// height the window grows to. Each program's view adds its own artwork.
//
// Positions and sizes are in twips (15 to a pixel at 96 dpi).

#include <string>

namespace platform {

struct About_Version {
    int major = 0, minor = 0, revision = 0;
};

// The text without blanks at either end, with the fill text put in front of it
// (width - length) times; a text already as long as the width comes back whole.
std::string Pad_Left(const std::string& text, int width, const std::string& fill);

// "v." major "." minor (two digits at least) "." revision (four at least): v.6.00.0112.
std::string About_Version_Text(About_Version version);

inline constexpr char About_Eula_Notice[] =
    "This program is part of the Tesselt training suite. It is licensed to you, not sold, "
    "under the licence agreement that came with the suite, for learning and teaching. "
    "Using it means accepting that agreement; copies may be made only as it allows.";

// A neutral edition's notice: the same terms without the maker's or the suite's name.
inline constexpr char About_Neutral_Eula_Notice[] =
    "This program is licensed to you, not sold, under the licence agreement that came with it, "
    "for learning and teaching. Using it means accepting that agreement; copies may be made only as it allows.";

struct About_Box {
    std::string Caption;     // "About " + the owner's caption when the box loads
    std::string lblVersion;
    std::string lblEula = About_Eula_Notice;
    std::string cmdOk = "Ok";
};

// The box as it loads over an owner with that caption. A neutral edition's box
// names neither the maker nor the suite: its caption follows the owner's neutral
// one and its notice is About_Neutral_Eula_Notice.
About_Box Load_About_Box(const std::string& owner_caption, About_Version version, bool neutral = false);

// Design places.
inline constexpr int about_width = 6000, about_design_height = 4740;
inline constexpr int about_picture_width = 6000, about_picture_height = 4065;
inline constexpr int about_ok_left = 4440, about_ok_top = 4200, about_ok_width = 1395, about_ok_height = 405;
inline constexpr int about_version_left = 4680, about_version_top = 550, about_version_width = 1215,
                     about_version_height = 255;
inline constexpr int about_eula_left = 120, about_eula_top = 1320, about_eula_width = 3855, about_eula_height = 2295;

// The outer height after the load's fitting: one twip at a time, at least once,
// until the inner height (outer minus the frame) reaches the button's bottom + 135.
int About_Fitted_Height(int outer_height, int frame_height);

}  // namespace platform
