#include "platform/bt/CompositeNode.h"

#include <utility>

namespace platform::bt {

CompositeNode::CompositeNode(std::string label, Status stopOn, ChildList children)
    : _label(std::move(label)), _stopOn(stopOn), _children(std::move(children)) {}

Status CompositeNode::Tick(Blackboard& blackboard) {
    _ticked = true;
    // Locals, not members, across the children's ticks: the compiler must otherwise
    // reload them after every call, and a decision walks a few hundred children.
    const Status stopOn = _stopOn;
    const std::size_t count = _children.size();
    for (std::size_t index = _current; index < count; ++index) {
        const Status status = _children[index]->Tick(blackboard);
        if (status == Status::Running) {
            _current = index;
            return Status::Running;
        }
        if (status == stopOn) {
            _current = 0;
            return status;
        }
    }
    _current = 0;
    return stopOn == Status::Failure ? Status::Success : Status::Failure;
}

void CompositeNode::Renew() {
    if (!_ticked)
        return;
    _ticked = false;
    _current = 0;
    for (const auto& child : _children)
        child->Renew();
}

std::vector<const Node*> CompositeNode::Children() const {
    std::vector<const Node*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

}  // namespace platform::bt
