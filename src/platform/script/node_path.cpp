/*
 * Resolves slash-separated node names to one node, and works back from a node to a path that
 * resolves to it. The forward search moves a cursor from the root to the single match of each
 * part; an empty part, no match or several end it with an error text. The reverse search grows a
 * path upwards and tests it with the forward one, so both share the same matching rules.
 */
#include "platform/script/node_path.h"

#include <vector>

#include "platform/core/node.h"

namespace engine {

namespace {
constexpr std::size_t kPathsNamed = 3;

// Tests the node's own flag only; a hidden parent still hides its subtree because collect() does
// not descend past a node that fails here.
bool counts(const Node& n, bool activeOnly) {
    return !n.destroyed() && (!activeOnly || n.activeSelf());
}

void collect(Node& under, std::string_view name, bool activeOnly, std::vector<Node*>& out) {
    for (auto& child : under.children()) {
        if (!counts(*child, activeOnly)) continue;
        if (child->name() == name) out.push_back(child.get());
        // A matching node is searched too, so an A inside another A makes the name ambiguous.
        collect(*child, name, activeOnly, out);
    }
}

// Below a named node, its own children of that name come first: a panel's "txt" is found
// although its button's caption is called "txt" too.
void collectBelow(Node& under, std::string_view name, bool activeOnly, std::vector<Node*>& out) {
    for (auto& child : under.children())
        if (counts(*child, activeOnly) && child->name() == name) out.push_back(child.get());
    if (out.empty()) collect(under, name, activeOnly, out);
}

std::string ambiguity(std::string_view name, const std::vector<Node*>& found) {
    std::string text =
        "\"" + std::string(name) + "\" matches " + std::to_string(found.size()) + " nodes:";
    for (std::size_t i = 0; i < found.size() && i < kPathsNamed; ++i)
        text += " " + found[i]->path();
    if (found.size() > kPathsNamed) text += " ...";
    return text;
}

std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // For the last part slash is npos, and substr() clamps the huge count to the end. "A//B"
        // gives "A", "", "B", and an empty path gives one empty part, which findNodeByPath()
        // refuses.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}
}  // namespace

NodeSearch findNodeByPath(Node& root, std::string_view path, bool activeOnly) {
    Node* at = &root;
    for (std::string_view part : splitPath(path)) {
        if (part.empty()) return {nullptr, "bad node path \"" + std::string(path) + "\""};
        std::vector<Node*> found;
        if (at == &root)
            collect(root, part, activeOnly, found);
        else
            collectBelow(*at, part, activeOnly, found);
        if (found.size() > 1) return {nullptr, ambiguity(part, found)};
        if (found.empty()) {
            std::string where = at == &root ? "" : " below " + at->path();
            return {nullptr, std::string(activeOnly ? "no active node" : "no node") + " named \"" +
                                 std::string(part) + "\"" + where};
        }
        at = found.front();
    }
    return {at, {}};
}

std::string shortestPathTo(Node& root, const Node& node) {
    std::string path = node.name();
    for (const Node* above = node.parent(); above && above != &root; above = above->parent()) {
        // A hidden node never matches here, so it gets its whole path, without the root's name.
        // The last path built is returned untested.
        if (findNodeByPath(root, path, true).node == &node) return path;
        path = above->name() + "/" + path;
    }
    return path;
}

}  // namespace engine
