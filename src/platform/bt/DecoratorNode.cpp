/*
 * Ticks the child and passes only its finished results to Rewrite, so a subclass never has to
 * handle Running.
 */
#include "platform/bt/DecoratorNode.h"

#include <utility>

namespace platform::bt {

DecoratorNode::DecoratorNode(std::string label, std::unique_ptr<Node> child)
    : _label(std::move(label)), _child(std::move(child)) {}

Status DecoratorNode::Tick(Blackboard& blackboard) {
    const Status status = _child->Tick(blackboard);
    return status == Status::Running ? status : Rewrite(status);
}

}  // namespace platform::bt
