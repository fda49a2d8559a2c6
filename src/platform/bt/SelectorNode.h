#pragma once

#include <memory>
#include <vector>

#include "platform/bt/CompositeNode.h"

namespace platform::bt {

// "Do the first of these that works":
// - Ticks its children in order, from the first.
// - If a child returns SUCCESS, stop and return SUCCESS.
// - If a child returns RUNNING, return RUNNING; the next tick resumes that child.
// - If every child returns FAILURE, return FAILURE.
class SelectorNode final : public CompositeNode {
public:
    explicit SelectorNode(ChildList children)
        : CompositeNode("Selector", Status::Success, std::move(children)) {}
};

}  // namespace platform::bt
