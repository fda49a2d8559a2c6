#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Node.h"

namespace platform::bt {

class Blackboard;

// One loaded tree with its own node state; each user of a tree file loads its own.
class BehaviourTree {
public:
    // Where a tree's nodes go when the tree is destroyed, to be renewed for a later tree.
    using SpareRoots = std::vector<std::unique_ptr<Node>>;

    // With `spares`, the root goes there on destruction, unless they are gone by then.
    BehaviourTree(std::string name, std::string fileName, std::unique_ptr<Node> root,
                  std::weak_ptr<SpareRoots> spares = {});
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    const std::string& name() const { return _name; }
    // The file it was loaded from, as the loader named it.
    const std::string& fileName() const { return _fileName; }

    Status Tick(Blackboard& blackboard) { return _root->Tick(blackboard); }

    // The tree as designers read it, one node a line, indented two spaces a level:
    //   Tree Guard
    //     Selector
    //       Condition SeesIntruder: I see someone
    std::string Print() const;

private:
    std::string _name;
    std::string _fileName;
    std::unique_ptr<Node> _root;
    std::weak_ptr<SpareRoots> _spares;
};

}  // namespace platform::bt
