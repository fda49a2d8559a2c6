#pragma once

#include <map>
#include <string>

#include "platform/core/ObjectRef.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

class SolitaireDeckDefine;

// Where each location scene leaves its card art for the table, keyed by scene name.
// One instance for the whole run, under the managers' root.
class DeckManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_DECK_MANAGER{false, "DeckManager"};

    // The registered instance, or null.
    static DeckManager* Instance();

    // Adds or replaces the entry.
    void RegisterDeck(const std::string& deckName, SolitaireDeckDefine& define);
    void UnregisterDeck(const std::string& deckName);
    // Null for an unknown name, and for a define whose scene has gone since.
    SolitaireDeckDefine* RequestDeck(const std::string& deckName) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, platform::ObjectRef<SolitaireDeckDefine>> registeredDecks;
};
