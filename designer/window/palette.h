#pragma once
// The device palette: a fixed tree of router series and models, switch series
// and models, link kinds and the PC. Everything else in the designer knows a node
// only by its key, compared with letter case ("R4500" is the series, "r4500" the
// model).

#include <string>
#include <vector>

namespace designer {

struct Palette_Node {
    std::string Key, Text, Image, Parent;  // Parent "" for a heading
    bool Expanded = false;
};

class Palette {
public:
    // Adds one node; false (nothing added) when the key is already used, the
    // parent is missing or the image is not one of the palette's pictures. The
    // error number and description are what the failure is logged with.
    bool add(const std::string& key, const std::string& text, const std::string& image,
             const std::string& parent, int& error, std::string& description);

    const std::vector<Palette_Node>& nodes() const { return nodes_; }
    std::vector<Palette_Node>& nodes() { return nodes_; }
    const Palette_Node* find(const std::string& key) const;
    void clear() { nodes_.clear(); }

private:
    std::vector<Palette_Node> nodes_;
};

// The four pictures of the palette's image list.
inline constexpr const char* palette_images[] = {"router", "switch", "connector", "pc"};

// Fills the palette with its 64 nodes in order; the headings take language texts
// 245 to 248. A node that cannot be added is logged ("Loading", "PopTree") and
// the next one is tried.
void Populate_TreeView(Palette& palette);

}  // namespace designer
