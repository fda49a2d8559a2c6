#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/Parameters.h"
#include "platform/bt/Task.h"

namespace platform::bt {

struct TaskType;

// A tree file read and checked once (TreeLoader::TemplateFromText), from which any
// number of trees are built, each with its own node state, without reading the file
// again. It refers to the task types of the registry that loaded it, which must outlive it.
// Once prepared, and when every task copies a prototype, it keeps the nodes of destroyed
// trees and renews them for the next tree instead of building one: bots get new trees
// every match. A renewed tree starts as a built one does.
class TreeTemplate {
public:
    // One node as the file describes it.
    struct NodeTemplate {
        enum class Kind { Sequence = 0, Selector = 1, Inverter = 2, AlwaysSucceed = 3, Task = 4 };

        Kind kind = Kind::Sequence;
        // Where the file declares it, for errors.
        int line = 0;
        // Task nodes: the registered type and the node's parameter values.
        const TaskType* type = nullptr;
        Parameters values;
        // Task nodes whose type can be copied, once prepared: the task every tree copies.
        std::unique_ptr<const Task> prototype;
        std::vector<NodeTemplate> children;
    };

    TreeTemplate(std::string name, std::string fileName, NodeTemplate root);

    const std::string& name() const { return _name; }
    const std::string& fileName() const { return _fileName; }

    // Makes every node's task once, keeping those that later trees copy. Throws
    // TreeLoadError, at the node's line, when a task's factory refuses its parameters.
    void PrepareTasks();

    // A new tree. Throws TreeLoadError as PrepareTasks does (never after PrepareTasks).
    std::unique_ptr<BehaviourTree> Instantiate() const;

private:
    // True when every task below `node` has a prototype.
    bool Prepare(NodeTemplate& node);
    std::unique_ptr<Node> Root() const;
    std::unique_ptr<Task> MakeTask(const NodeTemplate& node) const;
    std::unique_ptr<Node> Build(const NodeTemplate& node) const;

    std::string _name;
    std::string _fileName;
    NodeTemplate _root;
    // Null while trees cannot be renewed.
    std::shared_ptr<BehaviourTree::SpareRoots> _spares;
};

}  // namespace platform::bt
