#include "platform/bt/CompositeNode.h"

#include <utility>

namespace platform::bt {

CompositeNode::CompositeNode(std::string label, Status stopOn, ChildList children)
    : _label(std::move(label)), _stopOn(stopOn), _children(std::move(children)) {}

Status CompositeNode::Tick(Blackboard& blackboard) {
    _ticked = true;
    for (; _current < _children.size(); ++_current) {
        const Status status = _children[_current]->Tick(blackboard);
        if (status == Status::Running)
            return Status::Running;
        if (status == _stopOn) {
            _current = 0;
            return status;
        }
    }
    _current = 0;
    return _stopOn == Status::Failure ? Status::Success : Status::Failure;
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
