#pragma once

#include <string_view>

class HeartsAIBrain;

namespace platform {
class GameObject;
}

// Builds a seat's brain under `seat`: a child object with HeartsAIBrain, under it a child
// with a platform::bt::BehaviourTreeOwner holding the tree named `treeName` (a file of
// assets/ai, e.g. "ai/HeartsBot.xml") and "Values" bound. A BotsConfig must exist in the
// scene first. Each tree file is read and checked once per process; throws
// platform::bt::TreeLoadError when it cannot be loaded.
HeartsAIBrain& CreateHeartsAIBrain(platform::GameObject& seat, std::string_view treeName);

// The tree file of a bot seat (0, 1, 2); the human seat's bot policy uses BotTreeForSeat(0).
std::string_view BotTreeForSeat(int botSeat);
