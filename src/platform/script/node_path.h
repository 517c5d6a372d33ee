#pragma once
#include <string>
#include <string_view>

namespace engine {

class Node;

struct NodeSearch {
    Node* node = nullptr;
    std::string error;  // set when nothing or more than one node matched
};

// Finds a node by name or by path "A/B/C": the one node named A below `root` (at any depth), then
// the one named B below A (among A's children if any is named B, else at any depth), then C below
// B likewise. A part that matches no node or several is an error.
// With activeOnly, nodes hidden by themselves or a parent do not count; nodes waiting for their
// removal never count.
NodeSearch findNodeByPath(Node& root, std::string_view path, bool activeOnly);

// The shortest path that finds `node` again among the active nodes below `root`: its name alone,
// else its parent's name and its own, and so on; its whole path when even that is ambiguous.
std::string shortestPathTo(Node& root, const Node& node);

}  // namespace engine
