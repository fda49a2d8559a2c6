#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Node.h"

namespace platform::bt {

// A node with one child whose finished result it rewrites; RUNNING passes through.
class DecoratorNode : public Node {
public:
    Status Tick(Blackboard& blackboard) override;
    std::string Label() const override { return _label; }
    std::vector<const Node*> Children() const override { return {_child.get()}; }
    void Renew() override { _child->Renew(); }

protected:
    DecoratorNode(std::string label, std::unique_ptr<Node> child);
    // The decorator's answer for a child that finished with `status`.
    virtual Status Rewrite(Status status) const = 0;

private:
    std::string _label;
    std::unique_ptr<Node> _child;
};

}  // namespace platform::bt
