#include "ai/HeartsAIBrainFactory.h"

#include <map>
#include <memory>
#include <string>

#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAITasks.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/TreeLoader.h"
#include "platform/bt/TreeTemplate.h"
#include "platform/core/GameObject.h"

namespace {

constexpr std::string_view kBotTree = "ai/HeartsBot.xml";

// Each tree file is read and checked once; every brain builds its own nodes from it,
// since a tree's nodes keep their state (and its conditions their brain's values).
const platform::bt::TreeTemplate& TreeTemplate(std::string_view treeName) {
    static std::map<std::string, platform::bt::TreeTemplate, std::less<>> templates;
    const auto cached = templates.find(treeName);
    if (cached != templates.end())
        return cached->second;
    // Not kept when it fails, so a broken file fails every time it is asked for.
    auto loaded = platform::bt::TreeLoader(HeartsAITaskRegistry()).TemplateFromResource(treeName);
    return templates.emplace(std::string(treeName), std::move(loaded)).first->second;
}

}  // namespace

HeartsAIBrain& CreateHeartsAIBrain(platform::GameObject& seat, std::string_view treeName) {
    const platform::bt::TreeTemplate& tree = TreeTemplate(treeName);
    platform::GameObject& brainObject = seat.CreateChild("Brain");
    brainObject.CreateChild("BehaviourTree")
        .AddComponent<platform::bt::BehaviourTreeOwner>()
        .SetTree(tree.Instantiate());
    // Added last: on waking the brain binds its values to the tree found below it.
    return brainObject.AddComponent<HeartsAIBrain>();
}

std::string_view BotTreeForSeat(int) {
    return kBotTree;
}
