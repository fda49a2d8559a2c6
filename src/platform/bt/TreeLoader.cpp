#include "platform/bt/TreeLoader.h"

#include <tinyxml2.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/bt/AlwaysSucceedNode.h"
#include "platform/bt/InverterNode.h"
#include "platform/bt/SelectorNode.h"
#include "platform/bt/SequenceNode.h"
#include "platform/bt/TaskNode.h"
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

// Builds the nodes of one file, reporting every problem at its line.
class TreeBuilder {
public:
    TreeBuilder(const TaskRegistry& registry, const std::string& fileName)
        : _registry(registry), _fileName(fileName) {}

    std::unique_ptr<BehaviourTree> Build(const XMLElement& root) const {
        if (std::string_view(root.Name()) != "Tree")
            Fail(root, "the root element is " + Element(root) + ", not <Tree>");
        for (const XMLAttribute* attribute = root.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            if (std::string_view(attribute->Name()) != "name")
                Fail(root, "<Tree> has no attribute '" + std::string(attribute->Name()) + "'");
        }
        const char* name = root.Attribute("name");
        auto children = ChildNodes(root, 1, 1);
        return std::make_unique<BehaviourTree>(name != nullptr ? name : _fileName, _fileName,
                                               std::move(children.front()));
    }

private:
    std::unique_ptr<Node> BuildNode(const XMLElement& element) const {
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
        if (const XMLAttribute* attribute = element.FirstAttribute())
            Fail(element,
                 Element(element) + " has no attribute '" + std::string(attribute->Name()) + "'");
        if (name == "Sequence")
            return std::make_unique<SequenceNode>(ChildNodes(element, 1, 0));
        if (name == "Selector")
            return std::make_unique<SelectorNode>(ChildNodes(element, 1, 0));
        auto child = std::move(ChildNodes(element, 1, 1).front());
        if (name == "Inverter")
            return std::make_unique<InverterNode>(std::move(child));
        return std::make_unique<AlwaysSucceedNode>(std::move(child));
    }

    // The element's child nodes; `most` of 0 allows any number.
    std::vector<std::unique_ptr<Node>> ChildNodes(const XMLElement& element, std::size_t least,
                                                  std::size_t most) const {
        std::vector<std::unique_ptr<Node>> children;
        for (const XMLElement* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            if (most != 0 && children.size() == most)
                Fail(*child, Element(element) + " takes only one child node");
            children.push_back(BuildNode(*child));
        }
        if (children.size() < least)
            Fail(element, Element(element) + " needs a child node");
        return children;
    }

    std::unique_ptr<Node> BuildTask(const XMLElement& element, TaskKind kind) const {
        const char* taskName = element.Attribute("task");
        if (taskName == nullptr)
            Fail(element, Element(element) + " needs a task attribute");
        const std::string task = taskName;
        const TaskType* type = _registry.Find(task);
        if (type == nullptr)
            Fail(element, "unknown task '" + task + "'");
        if (type->kind != kind)
            Fail(element, "task '" + task + "' is " +
                              (type->kind == TaskKind::Action ? "an Action" : "a Condition") +
                              ", not " + (kind == TaskKind::Action ? "an Action" : "a Condition"));
        if (const XMLElement* child = element.FirstChildElement())
            Fail(*child, Element(element) + " cannot have child nodes");

        Parameters values;
        for (const XMLAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            const std::string name = attribute->Name();
            if (name == "task")
                continue;
            const Parameter* parameter = type->FindParameter(name);
            if (parameter == nullptr)
                Fail(element, "task '" + task + "' has no parameter '" + name + "'");
            std::string problem;
            auto value = parameter->Parse(attribute->Value(), problem);
            if (!value)
                Fail(element, "task '" + task + "' parameter '" + name + "': " + problem);
            values.Set(name, std::move(*value));
        }
        for (const Parameter& parameter : type->parameters) {
            if (element.Attribute(parameter.name().c_str()) != nullptr)
                continue;
            if (parameter.IsRequired())
                Fail(element, "task '" + task + "' needs parameter '" + parameter.name() + "'");
            values.Set(parameter.name(), parameter.defaultValue());
        }

        std::unique_ptr<Task> instance;
        try {
            instance = type->factory(values);
        } catch (const std::invalid_argument& refused) {
            Fail(element, "task '" + task + "': " + refused.what());
        }
        return std::make_unique<TaskNode>(TaskKindName(kind), task, type->description,
                                          std::move(instance));
    }

    [[noreturn]] void Fail(const XMLElement& element, const std::string& problem) const {
        throw TreeLoadError(_fileName, element.GetLineNum(), problem);
    }

    const TaskRegistry& _registry;
    const std::string& _fileName;
};

}  // namespace

std::unique_ptr<BehaviourTree> TreeLoader::FromText(std::string_view text,
                                                    const std::string& fileName) const {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw TreeLoadError(fileName, document.ErrorLineNum(),
                            std::string("malformed XML (") + document.ErrorName() + ")");
    return TreeBuilder(_registry, fileName).Build(*document.RootElement());
}

std::unique_ptr<BehaviourTree> TreeLoader::FromFile(const std::filesystem::path& path) const {
    const auto text = Files::ReadAll(path);
    if (!text)
        throw TreeLoadError(path.string(), 0, "cannot read the file");
    return FromText(*text, path.string());
}

std::unique_ptr<BehaviourTree> TreeLoader::FromResource(std::string_view name) const {
    const auto text = Resources::LoadText(name);
    if (!text)
        throw TreeLoadError(std::string(name), 0, "no such file in the assets");
    return FromText(*text, std::string(name));
}

}  // namespace platform::bt
