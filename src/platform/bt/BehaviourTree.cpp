/*
 * Builds, prints and retires a tree: the constructor takes over the root, Print walks it depth
 * first through Label and Children, and the destructor passes the root on if the spares still
 * exist.
 */
#include "platform/bt/BehaviourTree.h"

#include <utility>

namespace platform::bt {
namespace {

void PrintNode(const Node& node, int depth, std::string& text) {
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.Label() + "\n";
    for (const Node* child : node.Children())
        PrintNode(*child, depth + 1, text);
}

}  // namespace

BehaviourTree::BehaviourTree(std::string name, std::string fileName, std::unique_ptr<Node> root,
                             std::weak_ptr<SpareRoots> spares)
    : _name(std::move(name)),
      _fileName(std::move(fileName)),
      _root(std::move(root)),
      _spares(std::move(spares)) {}

BehaviourTree::~BehaviourTree() {
    // The root is handed over as it stands, without Renew, so its next user has to renew it first.
    if (const std::shared_ptr<SpareRoots> spares = _spares.lock())
        spares->push_back(std::move(_root));
}

std::string BehaviourTree::Print() const {
    std::string text = "Tree " + _name + "\n";
    PrintNode(*_root, 1, text);
    return text;
}

}  // namespace platform::bt
