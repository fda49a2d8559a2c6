/*
 * Keeps a registry from deck name to deck define, holding references rather than owning the
 * defines. Awake claims the single instance slot that Instance reads, and OnDestroy gives it up.
 */
#include "cards/DeckManager.h"

#include "cards/SolitaireDeckDefine.h"
#include "services/ManagerInstance.h"

DeckManager* DeckManager::Instance() {
    return ManagerInstance<DeckManager>::Get();
}

void DeckManager::Awake() {
    ManagerInstance<DeckManager>::Claim(
        *this, {"DeckManager recreation attempt - Destroying new instance"});
}

void DeckManager::OnDestroy() {
    ManagerInstance<DeckManager>::Release(*this);
}

void DeckManager::RegisterDeck(const std::string& deckName, SolitaireDeckDefine& define) {
    Utility::ConditionalDebugLog(DEBUG_DECK_MANAGER, "RegisterDeck " + deckName);
    registeredDecks[deckName] = &define;
}

void DeckManager::UnregisterDeck(const std::string& deckName) {
    Utility::ConditionalDebugLog(DEBUG_DECK_MANAGER, "UnregisterDeck " + deckName);
    registeredDecks.erase(deckName);
}

// Looks up with find, since operator[] would insert an entry for an unknown name and cannot be
// used in a const method.
SolitaireDeckDefine* DeckManager::RequestDeck(const std::string& deckName) const {
    const auto entry = registeredDecks.find(deckName);
    return entry == registeredDecks.end() ? nullptr : entry->second.Get();
}
