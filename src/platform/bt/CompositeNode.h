#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Node.h"
#include "platform/bt/NodePoolAllocator.h"

namespace platform::bt {

// Runs its children in order until one answers `stopOn`, which it then answers; when
// every child answers the other result, it answers that. A Running child is resumed on
// the next tick, without re-running the children before it.
class CompositeNode : public Node {
public:
    // Kept in NodePool like the nodes themselves.
    using ChildList = std::vector<std::unique_ptr<Node>, NodePoolAllocator<std::unique_ptr<Node>>>;

    Status Tick(Blackboard& blackboard) override;
    std::string Label() const override { return _label; }
    std::vector<const Node*> Children() const override;
    void Renew() override;

protected:
    CompositeNode(std::string label, Status stopOn, ChildList children);

private:
    std::string _label;
    Status _stopOn;
    ChildList _children;
    // The child to tick first: the running one, or 0 between runs.
    std::size_t _current = 0;
    // Ticked since built or renewed: an untouched branch has nothing to renew, and most
    // of a bot's tree never runs in a match.
    bool _ticked = false;
};

}  // namespace platform::bt
