/*
 * Picks a stored deck order from two tournament draws. The second draw and the difficulties choose
 * a segment; the first draw chooses both the entry inside it and which suit exchanges vary it.
 * GetPrequalifiedDeck takes the draws and loads the store on first use, then hands over to the
 * static Segment and SelectDeck, which keep no state of their own.
 */
#include "cards/PrequalifiedShuffleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Resources.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/ManagerInstance.h"

namespace {

constexpr const char* kSystemName = "PrequalifiedShuffleManager";
constexpr int kLastSegment = PrequalifiedShuffleManager::numberOfSegments - 1;
// Turns the first draw into a whole number below 1,000,000,000, which fits even a 32-bit long.
constexpr float kFirstValueScale = 1000000000.0f;

// The service promises [0, 1); anything else (NaN included) is pulled into it, so the
// arithmetic below stays defined.
float UnitValue(float value) {
    // Written as a negated comparison because NaN fails every comparison and so lands here too.
    if (!(value >= 0.0f))
        return 0.0f;
    return std::min(value, std::nextafter(1.0f, 0.0f));
}

// Both ends are inclusive and come before the dynamic shift. A value outside the enumeration gets
// the same full band as All.
std::pair<int, int> DifficultyBand(ShuffleDifficulty difficulty) {
    switch (difficulty) {
        case ShuffleDifficulty::Easy:
            return {0, 2};
        case ShuffleDifficulty::Medium:
            return {3, 6};
        case ShuffleDifficulty::Hard:
            return {7, 9};
        case ShuffleDifficulty::All:
            break;
    }
    return {0, 9};
}

void Warn(const std::string& message) {
    Utility::DebugWarning(kSystemName, message);
}

}  // namespace

PrequalifiedShuffleManager* PrequalifiedShuffleManager::Instance() {
    return ManagerInstance<PrequalifiedShuffleManager>::Get();
}

void PrequalifiedShuffleManager::Awake() {
    ManagerInstance<PrequalifiedShuffleManager>::Claim(
        *this, {"PrequalifiedShuffleManager recreation attempt - Destroying new instance"});
}

void PrequalifiedShuffleManager::OnDestroy() {
    ManagerInstance<PrequalifiedShuffleManager>::Release(*this);
}

PrequalifiedDeck PrequalifiedShuffleManager::GetPrequalifiedDeck(
    ShuffleDifficulty tournamentDifficulty, int dynamicDifficulty) {
    ITournamentService& service = TournamentService::Current();
    // Both draws come before any early return, so a missing store uses up as many tournament draws
    // as a good one.
    const float firstValue = service.RandomValue();
    const float secondValue = service.RandomValue();
    const int segment = Segment(tournamentDifficulty, dynamicDifficulty, secondValue);

    // After a failed load _store stays empty, so the next call tries again.
    if (!_store)
        _store = platform::Resources::LoadBytes(deckfilename);
    if (!_store) {
        Warn("the deck store '" + std::string(deckfilename) +
             "' is missing or unreadable; no prequalified deck");
        return {};
    }
    return SelectDeck(*_store, segment, firstValue);
}

long PrequalifiedShuffleManager::AvailableDeckCount() const {
    return _store ? static_cast<long>(_store->size() / kBytesPerEntry) : 0;
}

// Medium with dynamic difficulty 8 shifts 3-6 to 4-7, a width of 4; a second draw of 0.5 then
// gives 4 + 2 = segment 6. Clamping can narrow a band: Easy shifted down becomes 0-1, not -1 to 1.
int PrequalifiedShuffleManager::Segment(ShuffleDifficulty tournamentDifficulty,
                                        int dynamicDifficulty, float secondValue) {
    auto [lo, hi] = DifficultyBand(tournamentDifficulty);
    const int shift = dynamicDifficulty < 4 ? -1 : (dynamicDifficulty >= 7 ? 1 : 0);
    lo = std::clamp(lo + shift, 0, kLastSegment);
    hi = std::clamp(hi + shift, 0, kLastSegment);
    const float width = static_cast<float>(hi - lo + 1);
    return std::clamp(lo + static_cast<int>(UnitValue(secondValue) * width), 0, kLastSegment);
}

PrequalifiedDeck PrequalifiedShuffleManager::SelectDeck(std::string_view store, int segment,
                                                        float firstValue) {
    const long count = static_cast<long>(store.size() / kBytesPerEntry);
    const long perSegment = count / numberOfSegments;
    // Also guards the divisions below: past this point both perSegment and count are above zero.
    if (perSegment == 0) {
        Warn("the deck store holds " + std::to_string(count) + " entries, fewer than its " +
             std::to_string(numberOfSegments) + " segments; no prequalified deck");
        return {};
    }

    // With 1300 entries, segment 6 and a first draw of 0.5, a is 500000000, perSegment is 100 and
    // the entry is 600 + 0.
    const long a = static_cast<long>(UnitValue(firstValue) * kFirstValueScale);
    // With the segment at most 12 and the offset below perSegment, the entry is at most
    // 13 * perSegment - 1 <= count - 1: always a complete entry.
    const long entry = std::clamp<long>(segment, 0, kLastSegment) * perSegment + a % perSegment;

    const auto* begin = reinterpret_cast<const std::uint8_t*>(store.data()) +
                        static_cast<std::size_t>(entry) * kBytesPerEntry;
    // Copies the entry, so the exchanges below leave the store's bytes untouched.
    PrequalifiedDeck deck(std::vector<std::uint8_t>(begin, begin + kBytesPerEntry));

    // The lowest three bits each switch one exchange, giving eight variations; in the example
    // above, 500000000 / 1300 = 384615, which is 7 modulo 8, so all three run. Their order
    // matters: red-black then red sends Clubs to Diamonds, while the reverse sends them to Hearts.
    const long variation = a / count;
    if (variation % 8 >= 4)
        deck.SuitExchange_RedBlack();
    if (variation % 4 >= 2)
        deck.SuitExchange_Red();
    if (variation % 2 == 1)
        deck.SuitExchange_Black();
    Utility::ConditionalDebugLog(DEBUG_SHUFFLE_MANAGER,
                                 "Segment " + std::to_string(segment) + ", entry " +
                                     std::to_string(entry) + " of " + std::to_string(count) +
                                     ", variation " + std::to_string(variation));
    return deck;
}
