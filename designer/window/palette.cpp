/*
 * Builds the device palette as a flat vector of nodes, each naming its parent by key, so the tree
 * exists only through those links. Populate_TreeView turns the router table and literal entries
 * into calls to Palette::add, which checks each node against the image list and the nodes already
 * stored. A parent must therefore be added before its children, and a rejected parent makes its
 * whole branch fail and be logged too.
 */
#include "designer/window/palette.h"

#include <algorithm>
#include <iterator>

#include "designer/services/language_table.h"
#include "platform/error_maintenance.h"

namespace designer {

namespace {

constexpr int element_not_found = 35601;
constexpr int key_not_unique = 35602;

// The series string is the node key and the parent key of its models, so it must match exactly in
// both passes of Populate_TreeView.
struct Series_Models {
    const char* series;
    std::vector<const char*> models;
};

const std::vector<Series_Models>& router_models() {
    static const std::vector<Series_Models> models{
        {"R800", {"801", "802", "803", "804", "805", "806"}},
        {"R1000", {"1003", "1004", "1005"}},
        {"R1600", {"1601", "1602", "1603", "1604", "1605"}},
        {"R1700", {"1710", "1720", "1721", "1750", "1751", "1760"}},
        {"R2500", {"2501", "2502", "2503", "2504", "2505", "2507", "2509", "2513", "2514", "2515", "2516", "2520",
                   "2521", "2522", "2523"}},
        {"R2600", {"2610", "2611", "2620", "2621"}},
        {"R3600", {"3620", "3640"}},
        {"R4500", {"4500"}},
    };
    return models;
}

// A number missing from the table gives a heading without text; its node is still added, so its
// children keep their parent.
std::string text_or_empty(int number) {
    const std::string* text = Language_Texts.find(number);
    return text ? *text : std::string();
}

}  // namespace

bool Palette::add(const std::string& key, const std::string& text, const std::string& image,
                  const std::string& parent, int& error, std::string& description) {
    // Compares contents, not pointers. The checks run image, parent, key, and the first failure
    // alone sets the error; on success both outputs stay untouched.
    if (std::none_of(std::begin(palette_images), std::end(palette_images),
                     [&](const char* known) { return image == known; })) {
        error = element_not_found;
        description = "Element not found";
        return false;
    }
    if (!parent.empty() && !find(parent)) {
        error = element_not_found;
        description = "Element not found";
        return false;
    }
    if (find(key)) {
        error = key_not_unique;
        description = "Key is not unique in collection";
        return false;
    }
    nodes_.push_back({key, text, image, parent, false});
    return true;
}

// Linear and case-sensitive. The pointer goes into the vector, so a later add or clear can
// invalidate it.
const Palette_Node* Palette::find(const std::string& key) const {
    for (const Palette_Node& node : nodes_)
        if (node.Key == key) return &node;
    return nullptr;
}

void Populate_TreeView(Palette& palette) {
    auto add = [&](const std::string& key, const std::string& text, const std::string& image,
                   const std::string& parent) {
        int error = 0;
        std::string description;
        if (!palette.add(key, text, image, parent, error, description))
            ErrorMaintenance::Log_Error("Loading", "PopTree", error, description);
    };
    add("Routers", text_or_empty(245), "router", "");
    for (const Series_Models& series : router_models())
        add(series.series, std::string(series.series + 1) + " Series", "router", "Routers");
    add("Switches", text_or_empty(246), "switch", "");
    add("S1900", "1900 Series", "switch", "Switches");
    add("s1912", "1912", "switch", "S1900");
    add("S2900", "2900 Series", "switch", "Switches");
    add("s2950", "2950", "switch", "S2900");
    add("S3500", "3500 Series", "switch", "Switches");
    add("s3550", "3550", "switch", "S3500");
    add("Connectors", text_or_empty(247), "connector", "");
    add("cethernet", "Ethernet", "connector", "Connectors");
    add("cserial", "Serial", "connector", "Connectors");
    add("cisdn", "ISDN", "connector", "Connectors");
    add("Other", text_or_empty(248), "pc", "");
    add("pc", "PC", "pc", "Other");
    // Models come after all other nodes, so vector order is not tree order. The "r" prefix keeps
    // model "4500" as "r4500", distinct from its series "R4500".
    for (const Series_Models& series : router_models())
        for (const char* model : series.models) add(std::string("r") + model, model, "router", series.series);
}

}  // namespace designer
