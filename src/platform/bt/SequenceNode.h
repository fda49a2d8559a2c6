#pragma once

#include <memory>
#include <vector>

#include "platform/bt/CompositeNode.h"

namespace platform::bt {

// "Do all of these, in order":
// - Ticks its children in order, from the first.
// - If a child returns FAILURE, stop and return FAILURE.
// - If a child returns RUNNING, return RUNNING; the next tick resumes that child.
// - If every child returns SUCCESS, return SUCCESS.
class SequenceNode final : public CompositeNode {
public:
    explicit SequenceNode(ChildList children)
        : CompositeNode("Sequence", Status::Failure, std::move(children)) {}
};

}  // namespace platform::bt
