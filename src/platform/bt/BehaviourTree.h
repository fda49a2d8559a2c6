#pragma once

#include <memory>
#include <string>

#include "platform/bt/Node.h"

namespace platform::bt {

class Blackboard;

// One loaded tree with its own node state; each user of a tree file loads its own.
class BehaviourTree {
public:
    BehaviourTree(std::string name, std::string fileName, std::unique_ptr<Node> root);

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
};

}  // namespace platform::bt
