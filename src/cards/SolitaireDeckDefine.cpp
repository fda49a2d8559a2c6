/*
 * Registers a location's card art under the name of its scene and looks up a face by suit and
 * rank. A lookup goes through PicturesOf, which picks the suit's array, and MainImageForCard then
 * indexes it. Start tries to register once and does not retry, so the DeckManager has to exist by
 * then.
 */
#include "cards/SolitaireDeckDefine.h"

#include "cards/DeckManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "services/UtilityLogging.h"

void SolitaireDeckDefine::Start() {
    loadedSceneName = gameObject().scene().name();
    DeckManager* manager = DeckManager::Instance();
    if (manager == nullptr) {
        Utility::DebugWarning("SolitaireDeckDefine", "no DeckManager to register the deck of " +
                                                         loadedSceneName +
                                                         " with; was the managers scene opened?");
        return;
    }
    manager->RegisterDeck(loadedSceneName, *this);
}

std::optional<std::string> SolitaireDeckDefine::MainImageForCard(int rankAsInt, Suit suit) const {
    const SuitPictures* pictures = PicturesOf(suit);
    // Both bounds are tested before the cast, since -1 as std::size_t would be a huge index.
    if (pictures == nullptr || rankAsInt < 0 || rankAsInt >= static_cast<int>(kCardsPerSuit))
        return std::nullopt;
    return (*pictures)[static_cast<std::size_t>(rankAsInt)];
}

const SolitaireDeckDefine::SuitPictures* SolitaireDeckDefine::PicturesOf(Suit suit) const {
    switch (suit) {
        case Suit::Clubs:
            return &clubCards;
        case Suit::Spades:
            return &spadeCards;
        case Suit::Diamonds:
            return &diamondCards;
        case Suit::Hearts:
            return &heartCards;
    }
    // Reached only by a value cast from outside the enumeration; MainImageForCard turns the null
    // into nullopt.
    return nullptr;
}
