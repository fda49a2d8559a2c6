#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/PrequalifiedDeck.h"
#include "cards/ShuffleDifficulty.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// Deals out stored deck orders of a chosen difficulty. The store, the resource
// "qualifieddecks", is a headerless run of 28-byte entries sorted by difficulty into 13
// equal segments (entries past 13 * (count / 13) belong to none). One instance for the
// whole run, under the managers' root.
//
// The selection itself is static, over the store's bytes and the two draws, so it can be
// used and checked without a scene.
class PrequalifiedShuffleManager : public Manager {
public:
    static constexpr int kBytesPerEntry = 28;
    static constexpr std::string_view deckfilename = "qualifieddecks";
    static constexpr int numberOfSegments = 13;
    static inline Utility::ConditionalDebug DEBUG_SHUFFLE_MANAGER{true,
                                                                  "PrequalifiedShuffleManager"};

    // The registered instance, or null.
    static PrequalifiedShuffleManager* Instance();

    // Always takes two draws from the tournament service, in this order: the entry within
    // the segment (and its variation), then the segment within the difficulty band. An
    // empty deck, with a warning, when the store is missing or too small.
    PrequalifiedDeck GetPrequalifiedDeck(ShuffleDifficulty tournamentDifficulty,
                                         int dynamicDifficulty);

    // Entries in the store; 0 until it has been read.
    long AvailableDeckCount() const;

    // The segment, 0..12, that the second draw picks within the band of the difficulty:
    // Easy 0-2, Medium 3-6, Hard 7-9, anything else 0-9; shifted down one below dynamic
    // difficulty 4 and up one from 7.
    static int Segment(ShuffleDifficulty tournamentDifficulty, int dynamicDifficulty,
                       float secondValue);
    // The entry of the segment (clamped to 0..12) that the first draw picks, varied by the
    // same draw. An empty deck, with a warning, when the store holds fewer entries than
    // segments.
    static PrequalifiedDeck SelectDeck(std::string_view store, int segment, float firstValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Kept once read, so the count and the bytes always agree.
    std::optional<std::string> _store;
};
