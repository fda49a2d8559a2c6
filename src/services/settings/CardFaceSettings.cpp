/*
 * Keeps two on/off options as integers in PlayerPrefs and tells listeners when one changes. Both
 * setters go through Set, which compares, writes, saves and only then notifies, so a listener that
 * calls Current already sees the new value.
 */
#include "services/settings/CardFaceSettings.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/PlayerPrefs.h"

namespace {

struct Listeners {
    // Ordered by id, and ids only grow, so listeners are called in the order they were added.
    std::map<int, CardFaceSettings::Listener> byId;
    int nextId = 1;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

bool IsOn(const char* key) {
    return platform::PlayerPrefs::GetInt(key, 0) == 1;
}

void Set(const char* key, bool on) {
    // A key that was never stored reads as off, so switching such an option off writes nothing.
    if (IsOn(key) == on)
        return;
    platform::PlayerPrefs::SetInt(key, on ? 1 : 0);
    platform::PlayerPrefs::Save();
    // The ids first: a listener may add or remove listeners, and one removed by an
    // earlier listener is not called.
    std::vector<int> ids;
    for (const auto& entry : TheListeners().byId)
        ids.push_back(entry.first);
    for (const int id : ids) {
        // Looked up afresh for each id, as an earlier listener may have erased it; one added
        // meanwhile is not in ids and waits for the next change.
        const auto found = TheListeners().byId.find(id);
        if (found == TheListeners().byId.end())
            continue;
        // A copy: the listener may remove itself while it runs.
        const CardFaceSettings::Listener listener = found->second;
        listener();
    }
}

}  // namespace

bool CardFaceSettings::IsFourColourDeck() {
    return IsOn(kFourColourDeckKey);
}

void CardFaceSettings::SetFourColourDeck(bool on) {
    Set(kFourColourDeckKey, on);
}

bool CardFaceSettings::IsLargeIndex() {
    return IsOn(kLargeIndexKey);
}

void CardFaceSettings::SetLargeIndex(bool on) {
    Set(kLargeIndexKey, on);
}

CardFaceOptions CardFaceSettings::Current() {
    return {.fourColourDeck = IsFourColourDeck(), .largeIndex = IsLargeIndex()};
}

int CardFaceSettings::AddListener(Listener listener) {
    Listeners& listeners = TheListeners();
    const int id = listeners.nextId++;
    listeners.byId.emplace(id, std::move(listener));
    return id;
}

// An unknown id erases nothing, so a second removal has no effect.
void CardFaceSettings::RemoveListener(int id) {
    TheListeners().byId.erase(id);
}
