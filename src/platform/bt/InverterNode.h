#pragma once

#include <memory>

#include "platform/bt/DecoratorNode.h"

namespace platform::bt {

// "Not":
// - If the child returns SUCCESS, return FAILURE.
// - If the child returns FAILURE, return SUCCESS.
// - If the child returns RUNNING, return RUNNING.
class InverterNode final : public DecoratorNode {
public:
    explicit InverterNode(std::unique_ptr<Node> child)
        : DecoratorNode("Inverter", std::move(child)) {}

private:
    Status Rewrite(Status status) const override {
        return status == Status::Success ? Status::Failure : Status::Success;
    }
};

}  // namespace platform::bt
