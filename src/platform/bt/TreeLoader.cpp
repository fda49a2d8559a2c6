/*
 * Turns XML text into trees in two stages: TreeBuilder walks the parsed elements recursively,
 * checking them against the registry, and describes them in a TreeTemplate, which then makes the
 * tasks and nodes. A problem throws TreeLoadError at once, so a load reports its first mistake and
 * returns nothing. Files and resources differ only in how their text is read. A tree loaded
 * directly is built from a temporary description, while a template is prepared for repeated use.
 */
#include "platform/bt/TreeLoader.h"

#include <tinyxml2.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/bt/TreeLoadError.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"

namespace platform::bt {
namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

std::string Element(const XMLElement& element) {
    return "<" + std::string(element.Name()) + ">";
}

// Describes the nodes of one file, reporting every problem at its line.
class TreeBuilder {
public:
    using NodeTemplate = TreeTemplate::NodeTemplate;

    // Keeps references to both arguments, so the builder must not outlive them.
    TreeBuilder(const TaskRegistry& registry, const std::string& fileName)
        : _registry(registry), _fileName(fileName) {}

    TreeTemplate Build(const XMLElement& root) const {
        if (std::string_view(root.Name()) != "Tree")
            Fail(root, "the root element is " + Element(root) + ", not <Tree>");
        for (const XMLAttribute* attribute = root.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            if (std::string_view(attribute->Name()) != "name")
                Fail(root, "<Tree> has no attribute '" + std::string(attribute->Name()) + "'");
        }
        const char* name = root.Attribute("name");
        // Exactly one child is asked for, so front() below has an element to take.
        auto children = ChildNodes(root, 1, 1);
        return TreeTemplate(name != nullptr ? name : _fileName, _fileName,
                            std::move(children.front()));
    }

private:
    NodeTemplate BuildNode(const XMLElement& element) const {
        const std::string_view name = element.Name();
        if (name == "Action")
            return BuildTask(element, TaskKind::Action);
        if (name == "Condition")
            return BuildTask(element, TaskKind::Condition);
        if (name != "Sequence" && name != "Selector" && name != "Inverter" &&
            name != "AlwaysSucceed")
            Fail(element, "unknown node " + Element(element) +
                              " (nodes are Sequence, Selector, Inverter, AlwaysSucceed, "
                              "Action and Condition)");
        // Tasks have already returned, and no other node takes attributes, so finding a first one
        // is enough to fail.
        if (const XMLAttribute* attribute = element.FirstAttribute())
            Fail(element,
                 Element(element) + " has no attribute '" + std::string(attribute->Name()) + "'");
        NodeTemplate node;
        node.line = element.GetLineNum();
        if (name == "Sequence" || name == "Selector") {
            node.kind =
                name == "Sequence" ? NodeTemplate::Kind::Sequence : NodeTemplate::Kind::Selector;
            node.children = ChildNodes(element, 1, 0);
            return node;
        }
        node.kind =
            name == "Inverter" ? NodeTemplate::Kind::Inverter : NodeTemplate::Kind::AlwaysSucceed;
        node.children = ChildNodes(element, 1, 1);
        return node;
    }

    // The element's child nodes; `most` of 0 allows any number.
    std::vector<NodeTemplate> ChildNodes(const XMLElement& element, std::size_t least,
                                         std::size_t most) const {
        std::vector<NodeTemplate> children;
        for (const XMLElement* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            // Checked before the child is built: with `most` at 1, the second child finds one
            // already stored, and the error carries that second child's line.
            if (most != 0 && children.size() == most)
                Fail(*child, Element(element) + " takes only one child node");
            children.push_back(BuildNode(*child));
        }
        if (children.size() < least)
            Fail(element, Element(element) + " needs a child node");
        return children;
    }

    // Settles the task and its kind first, then parses the attributes given, then adds defaults
    // for parameters left out. The task itself is not made here, so its factory has not yet judged
    // the values.
    NodeTemplate BuildTask(const XMLElement& element, TaskKind kind) const {
        const char* taskName = element.Attribute("task");
        if (taskName == nullptr)
            Fail(element, Element(element) + " needs a task attribute");
        const std::string task = taskName;
        const TaskType* type = _registry.Find(task);
        if (type == nullptr)
            Fail(element, "unknown task '" + task + "'");
        // The element must match the registration: a Condition element naming WalkTo, registered
        // as an action, fails with "task 'WalkTo' is an Action, not a Condition".
        if (type->kind != kind)
            Fail(element, "task '" + task + "' is " +
                              (type->kind == TaskKind::Action ? "an Action" : "a Condition") +
                              ", not " + (kind == TaskKind::Action ? "an Action" : "a Condition"));
        if (const XMLElement* child = element.FirstChildElement())
            Fail(*child, Element(element) + " cannot have child nodes");

        NodeTemplate node;
        node.kind = NodeTemplate::Kind::Task;
        node.line = element.GetLineNum();
        node.type = type;
        for (const XMLAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            const std::string name = attribute->Name();
            if (name == "task")
                continue;
            const Parameter* parameter = type->FindParameter(name);
            if (parameter == nullptr)
                Fail(element, "task '" + task + "' has no parameter '" + name + "'");
            std::string problem;
            // Parse reports failure by returning no value, and only then is `problem` put in the
            // message.
            auto value = parameter->Parse(attribute->Value(), problem);
            if (!value)
                Fail(element, "task '" + task + "' parameter '" + name + "': " + problem);
            node.values.Set(name, std::move(*value));
        }
        // If WalkTo declares `run` with a default of false, an element giving only gate="North"
        // gets `run` stored as false here. A required parameter left out fails instead.
        for (const Parameter& parameter : type->parameters) {
            if (element.Attribute(parameter.name().c_str()) != nullptr)
                continue;
            if (parameter.IsRequired())
                Fail(element, "task '" + task + "' needs parameter '" + parameter.name() + "'");
            node.values.Set(parameter.name(), parameter.defaultValue());
        }
        return node;
    }

    // Must throw in every case: callers go on to use pointers such as `type` and `parameter`
    // straight after the check that calls this.
    [[noreturn]] void Fail(const XMLElement& element, const std::string& problem) const {
        throw TreeLoadError(_fileName, element.GetLineNum(), problem);
    }

    const TaskRegistry& _registry;
    const std::string& _fileName;
};

}  // namespace

TreeTemplate TreeLoader::Describe(std::string_view text, const std::string& fileName) const {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw TreeLoadError(fileName, document.ErrorLineNum(),
                            std::string("malformed XML (") + document.ErrorName() + ")");
    // The elements belong to `document`, so it has to stay alive until Build has returned its
    // description.
    return TreeBuilder(_registry, fileName).Build(*document.RootElement());
}

std::string TreeLoader::ReadResource(std::string_view name) {
    auto text = Resources::LoadText(name);
    if (!text)
        throw TreeLoadError(std::string(name), 0, "no such file in the assets");
    return std::move(*text);
}

TreeTemplate TreeLoader::TemplateFromText(std::string_view text,
                                          const std::string& fileName) const {
    // Preparing also makes the prototypes later trees copy and, if all tasks can be copied, the
    // list of spare nodes. FromText leaves this out because its description makes a single tree.
    TreeTemplate description = Describe(text, fileName);
    // Now, so a task refusing its parameters fails the load, not a later build.
    description.PrepareTasks();
    return description;
}

TreeTemplate TreeLoader::TemplateFromResource(std::string_view name) const {
    // The string from ReadResource lives until this whole expression ends, so the view of it stays
    // valid throughout the load.
    return TemplateFromText(ReadResource(name), std::string(name));
}

std::unique_ptr<BehaviourTree> TreeLoader::FromText(std::string_view text,
                                                    const std::string& fileName) const {
    // Instantiate calls the factories as it builds, so refused parameters still fail the load. The
    // description can then go, as the task nodes point to the registry's types, not to it.
    return Describe(text, fileName).Instantiate();
}

std::unique_ptr<BehaviourTree> TreeLoader::FromFile(const std::filesystem::path& path) const {
    const auto text = Files::ReadAll(path);
    if (!text)
        throw TreeLoadError(path.string(), 0, "cannot read the file");
    return FromText(*text, path.string());
}

std::unique_ptr<BehaviourTree> TreeLoader::FromResource(std::string_view name) const {
    return FromText(ReadResource(name), std::string(name));
}

}  // namespace platform::bt
