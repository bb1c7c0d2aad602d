/*
 * Keeps the nodes in one growing vector and refers to them by 1-based index, with 0 for no node.
 * Removal just marks a node dead in alive_, which runs parallel to nodes_, so the indexes of other
 * nodes hold until clear() restarts the numbering.
 */
#include "labeditor/lab_tree.h"

#include <algorithm>

namespace kitwright {

void Lab_Tree::clear() {
    nodes_.clear();
    alive_.clear();
    selected_ = 0;
}

int Lab_Tree::add(int parent, const std::string& key, const std::string& text, const std::string& tag) {
    if (find(key) != 0) return 0;
    if (parent != 0 && !exists(parent)) return 0;
    nodes_.push_back(Tree_Node{key, text, tag, parent, {}, false});
    alive_.push_back(true);
    const int index = static_cast<int>(nodes_.size());
    // The parent is looked up after the push_back, which may move the nodes and would leave an
    // earlier reference dangling.
    if (parent != 0) node(parent).children.push_back(index);
    return index;
}

void Lab_Tree::remove(int index) {
    if (!exists(index)) return;
    // Walks a copy, because the nested call erases the child from this node's own list.
    for (int child : std::vector<int>(node(index).children)) remove(child);
    const int parent = node(index).parent;
    if (exists(parent)) {
        auto& siblings = node(parent).children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), index), siblings.end());
    }
    alive_[index - 1] = false;
    // Children go first, so a selection deep in the branch climbs parent by parent. The node is
    // already marked dead here, so root() cannot return it and gives 0 when the tree is empty.
    if (selected_ == index) selected_ = exists(parent) ? parent : root();
}

bool Lab_Tree::rekey(int index, const std::string& key) {
    const int other = find(key);
    if (other != 0 && other != index) return false;
    node(index).key = key;
    return true;
}

int Lab_Tree::find(const std::string& key) const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (alive_[i] && nodes_[i].key == key) return static_cast<int>(i + 1);
    }
    return 0;
}

bool Lab_Tree::exists(int index) const {
    return index >= 1 && index <= static_cast<int>(nodes_.size()) && alive_[index - 1];
}

size_t Lab_Tree::count() const { return static_cast<size_t>(std::count(alive_.begin(), alive_.end(), true)); }

int Lab_Tree::root() const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (alive_[i] && nodes_[i].parent == 0) return static_cast<int>(i + 1);
    }
    return 0;
}

std::vector<int> Lab_Tree::in_order() const {
    std::vector<int> out;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (alive_[i] && nodes_[i].parent == 0) collect(static_cast<int>(i + 1), out);
    }
    return out;
}

void Lab_Tree::collect(int index, std::vector<int>& out) const {
    out.push_back(index);
    for (int child : node(index).children) collect(child, out);
}

}  // namespace kitwright
