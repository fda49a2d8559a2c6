/*
 * Pairs the drawn portraits with the seats' creators by index and has each creator build its
 * portrait. Start reads the list just once, so SetDrawnPortraits has to come before it.
 */
#include "table/characters/BotCharacterPortraitRandomizer.h"

#include <algorithm>
#include <string>

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "table/characters/BotCharacterPortraitCreator.h"

namespace {

// A creator without a parent gets an empty name and so sorts first.
std::string ParentName(const BotCharacterPortraitCreator& creator) {
    const platform::Transform* parent = creator.transform().parent();
    return parent != nullptr ? parent->gameObject().name() : std::string();
}

}  // namespace

std::vector<BotCharacterPortraitCreator*> BotCharacterPortraitRandomizer::CreatorsInOrder() {
    std::vector<BotCharacterPortraitCreator*> creators =
        platform::FindObjectsOfType<BotCharacterPortraitCreator>(true);
    // Names compare as text, so "Seat10" would come before "Seat2". Equal names keep the order in
    // which they were found.
    std::stable_sort(creators.begin(), creators.end(), [](const auto* left, const auto* right) {
        return ParentName(*left) < ParentName(*right);
    });
    return creators;
}

void BotCharacterPortraitRandomizer::Start() {
    const std::vector<BotCharacterPortraitCreator*> creators = CreatorsInOrder();
    if (creators.size() != _portraits.size())
        platform::Log::Warning(
            "BotCharacterPortraitRandomizer: " + std::to_string(_portraits.size()) +
            " portraits drawn for " + std::to_string(creators.size()) + " seats");
    // A mismatch is not fatal: with three seats and two portraits, the first two seats are filled
    // and the third is left alone.
    const std::size_t count = std::min(creators.size(), _portraits.size());
    for (std::size_t index = 0; index < count; ++index)
        creators[index]->CreateOpponentPortrait(_portraits[index]);
}
