/*
 * Makes trees from a checked description. PrepareTasks runs each factory once and keeps the
 * copyable tasks as prototypes; Instantiate then reuses a spare root if there is one, or builds
 * nodes recursively. The spare list is shared with the trees and exists only when all tasks have
 * prototypes.
 */
#include "platform/bt/TreeTemplate.h"

#include <stdexcept>
#include <utility>

#include "platform/bt/AlwaysSucceedNode.h"
#include "platform/bt/InverterNode.h"
#include "platform/bt/SelectorNode.h"
#include "platform/bt/SequenceNode.h"
#include "platform/bt/TaskNode.h"
#include "platform/bt/TaskType.h"
#include "platform/bt/TreeLoadError.h"

namespace platform::bt {

TreeTemplate::TreeTemplate(std::string name, std::string fileName, NodeTemplate root)
    : _name(std::move(name)), _fileName(std::move(fileName)), _root(std::move(root)) {}

void TreeTemplate::PrepareTasks() {
    if (Prepare(_root))
        _spares = std::make_shared<BehaviourTree::SpareRoots>();
}

bool TreeTemplate::Prepare(NodeTemplate& node) {
    bool renewable = true;
    if (node.kind == NodeTemplate::Kind::Task) {
        std::unique_ptr<Task> task = MakeTask(node);
        // A task that cannot be copied is dropped here; making it still showed that its factory
        // accepts the values.
        if (node.type->copyNode)
            node.prototype = std::move(task);
        renewable = node.prototype != nullptr;
    }
    // Prepare comes first in the condition so that it runs for each child. With the operands
    // swapped, one uncopyable task would leave its later siblings without prototypes.
    for (NodeTemplate& child : node.children)
        renewable = Prepare(child) && renewable;
    return renewable;
}

std::unique_ptr<BehaviourTree> TreeTemplate::Instantiate() const {
    return std::make_unique<BehaviourTree>(_name, _fileName, Root(), _spares);
}

std::unique_ptr<Node> TreeTemplate::Root() const {
    if (_spares == nullptr || _spares->empty())
        return Build(_root);
    std::unique_ptr<Node> root = std::move(_spares->back());
    // Taken off the list before renewal, so no empty pointer is left behind if Renew throws.
    _spares->pop_back();
    root->Renew();
    return root;
}

std::unique_ptr<Task> TreeTemplate::MakeTask(const NodeTemplate& node) const {
    try {
        return node.type->factory(node.values);
    } catch (const std::invalid_argument& refused) {
        throw TreeLoadError(_fileName, node.line,
                            "task '" + node.type->name + "': " + refused.what());
    }
}

std::unique_ptr<Node> TreeTemplate::Build(const NodeTemplate& node) const {
    using Kind = NodeTemplate::Kind;
    if (node.kind == Kind::Task) {
        // Nodes from the registry's own copier keep a pointer to the prototype for renewal, so it
        // stays owned by the template.
        if (node.prototype)
            return node.type->copyNode(*node.type, *node.prototype);
        return std::make_unique<TaskNode>(*node.type, MakeTask(node));
    }
    if (node.kind == Kind::Inverter)
        return std::make_unique<InverterNode>(Build(node.children.front()));
    if (node.kind == Kind::AlwaysSucceed)
        return std::make_unique<AlwaysSucceedNode>(Build(node.children.front()));
    CompositeNode::ChildList children;
    children.reserve(node.children.size());
    for (const NodeTemplate& child : node.children)
        children.push_back(Build(child));
    if (node.kind == Kind::Selector)
        return std::make_unique<SelectorNode>(std::move(children));
    return std::make_unique<SequenceNode>(std::move(children));
}

}  // namespace platform::bt
