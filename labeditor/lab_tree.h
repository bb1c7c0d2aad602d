#pragma once
// The editor's tree of one tab: the root (key "ADD"), its sections ("O" + the
// title in capitals, tag "Section") and their labs ("K" + a number, tag "Lab").
// Node keys are unique. A node's index stays what it was when the node was added.
#include <string>
#include <vector>

namespace kitwright {

struct Tree_Node {
    std::string key, text, tag;
    int parent = 0;  // 0 for the root
    std::vector<int> children;
    bool expanded = false;
};

class Lab_Tree {
public:
    void clear();
    // The new node's index; 0 when the key is already used or the parent is missing.
    int add(int parent, const std::string& key, const std::string& text, const std::string& tag);
    // Removes the node with everything below it.
    void remove(int index);
    // False when another node has that key.
    bool rekey(int index, const std::string& key);
    int find(const std::string& key) const;
    bool exists(int index) const;
    Tree_Node& node(int index) { return nodes_.at(index - 1); }
    const Tree_Node& node(int index) const { return nodes_.at(index - 1); }
    size_t count() const;
    int root() const;
    // Every node in display order: each node before its children.
    std::vector<int> in_order() const;
    int selected() const { return selected_; }
    void select(int index) { selected_ = index; }

private:
    void collect(int index, std::vector<int>& out) const;
    std::vector<Tree_Node> nodes_;
    std::vector<bool> alive_;
    int selected_ = 0;
};

}  // namespace kitwright
