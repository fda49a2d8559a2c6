#pragma once

#include <memory>

#include "platform/bt/DecoratorNode.h"

namespace platform::bt {

// "Try this, whatever comes of it":
// - If the child finishes, with SUCCESS or FAILURE, return SUCCESS.
// - If the child returns RUNNING, return RUNNING.
class AlwaysSucceedNode final : public DecoratorNode {
public:
    explicit AlwaysSucceedNode(std::unique_ptr<Node> child)
        : DecoratorNode("AlwaysSucceed", std::move(child)) {}

private:
    Status Rewrite(Status) const override { return Status::Success; }
};

}  // namespace platform::bt
