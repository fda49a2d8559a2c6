#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/Parameters.h"

namespace platform::bt {

struct TaskType;

// A tree file read and checked once (TreeLoader::TemplateFromText), from which any
// number of trees are built, each with its own node state, without reading the file
// again. It refers to the task types of the registry that loaded it, which must outlive it.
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
        std::vector<NodeTemplate> children;
    };

    TreeTemplate(std::string name, std::string fileName, NodeTemplate root);

    const std::string& name() const { return _name; }
    const std::string& fileName() const { return _fileName; }

    // A new tree. Throws TreeLoadError, at the node's line, when a task's factory refuses
    // its parameters (a template from TreeLoader has been built once, so never later).
    std::unique_ptr<BehaviourTree> Instantiate() const;

private:
    std::unique_ptr<Node> Build(const NodeTemplate& node) const;

    std::string _name;
    std::string _fileName;
    NodeTemplate _root;
};

}  // namespace platform::bt
