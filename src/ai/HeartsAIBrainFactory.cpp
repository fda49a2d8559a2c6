#include "ai/HeartsAIBrainFactory.h"

#include <map>
#include <memory>
#include <string>

#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAITasks.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/TreeLoadError.h"
#include "platform/bt/TreeLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace {

constexpr std::string_view kBotTree = "ai/HeartsBot.xml";

// The text of each tree file, read and checked once; every brain builds its own nodes
// from it, since a tree's nodes keep their state.
const std::string& TreeText(std::string_view treeName) {
    static std::map<std::string, std::string, std::less<>> texts;
    const auto cached = texts.find(treeName);
    if (cached != texts.end())
        return cached->second;
    const std::string name(treeName);
    auto text = platform::Resources::LoadText(name);
    if (!text)
        throw platform::bt::TreeLoadError(name, 0, "no such file in the assets");
    // Checked before it is kept, so a broken file fails every time it is asked for.
    platform::bt::TreeLoader(HeartsAITaskRegistry()).FromText(*text, name);
    return texts.emplace(name, std::move(*text)).first->second;
}

}  // namespace

HeartsAIBrain& CreateHeartsAIBrain(platform::GameObject& seat, std::string_view treeName) {
    const std::string& text = TreeText(treeName);
    platform::GameObject& brainObject = seat.CreateChild("Brain");
    auto& owner =
        brainObject.CreateChild("BehaviourTree").AddComponent<platform::bt::BehaviourTreeOwner>();
    owner.SetTree(
        platform::bt::TreeLoader(HeartsAITaskRegistry()).FromText(text, std::string(treeName)));
    // Added last: on waking the brain binds its values to the tree found below it.
    return brainObject.AddComponent<HeartsAIBrain>();
}

std::string_view BotTreeForSeat(int) {
    return kBotTree;
}
