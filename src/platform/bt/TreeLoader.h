#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/bt/TreeTemplate.h"

namespace platform::bt {

// Reads tree files. A tree file holds one <Tree> with one node; nodes are
//   <Sequence> and <Selector>: one or more child nodes, in order;
//   <Inverter> and <AlwaysSucceed>: exactly one child node;
//   <Action task="Name" .../> and <Condition task="Name" .../>: a registered task of
//   that kind, its parameters given as attributes (see Parameter for their texts).
// For example:
//   <Tree name="Guard">
//     <Selector>
//       <Sequence>
//         <Condition task="SeesIntruder" within="10"/>
//         <Action task="WalkTo" gate="North" run="true"/>
//       </Sequence>
//       <Action task="Patrol"/>
//     </Selector>
//   </Tree>
// The name attribute of <Tree> is optional (the file name stands in). The whole tree is
// checked while loading: any mistake throws TreeLoadError naming the file, the line and
// the problem, e.g. "ai/guard.xml:12: task 'Foo' has no parameter 'bar'". A factory may
// refuse its parameters by throwing std::invalid_argument, which is reported the same way.
class TreeLoader {
public:
    explicit TreeLoader(const TaskRegistry& registry) : _registry(registry) {}

    // `fileName` names the text in error messages.
    std::unique_ptr<BehaviourTree> FromText(std::string_view text,
                                            const std::string& fileName) const;
    std::unique_ptr<BehaviourTree> FromFile(const std::filesystem::path& path) const;
    // A file of the game's assets, by its resource name ("ai/guard.xml").
    std::unique_ptr<BehaviourTree> FromResource(std::string_view name) const;

    // The same checks, once, for a file whose trees are built many times: building from
    // the template reads no text. The registry must outlive the template.
    TreeTemplate TemplateFromText(std::string_view text, const std::string& fileName) const;
    TreeTemplate TemplateFromResource(std::string_view name) const;

private:
    // Checks everything but the tasks' factories.
    TreeTemplate Describe(std::string_view text, const std::string& fileName) const;
    static std::string ReadResource(std::string_view name);

    const TaskRegistry& _registry;
};

}  // namespace platform::bt
