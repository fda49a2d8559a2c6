// Arbitrary bytes as the pre-qualified deck store, with the two draws, the difficulty
// and the dynamic difficulty taken from the front of the input. The selection must
// never read past the store, and must hand back either nothing (a store of fewer than
// 13 entries) or one whole entry whose card indices stay card indices.
//
// Input: 4 bytes first draw (float), 4 bytes second draw (float), 1 byte difficulty,
// 1 byte dynamic difficulty (signed), then the store.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cards/PrequalifiedShuffleManager.h"
#include "cards/ShuffleDifficulty.h"
#include "platform/core/Log.h"

namespace {

constexpr std::size_t kHeader = 10;

float FloatAt(const std::uint8_t* data) {
    float value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader)
        return 0;
    // Keeps the unusable-store lines off stderr, which would slow the fuzzer down.
    platform::LogCapture quiet;
    const float firstValue = FloatAt(data);
    const float secondValue = FloatAt(data + 4);
    const auto difficulty = static_cast<ShuffleDifficulty>(data[8]);
    const int dynamicDifficulty = static_cast<std::int8_t>(data[9]);
    const std::string_view store(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    const int segment =
        PrequalifiedShuffleManager::Segment(difficulty, dynamicDifficulty, secondValue);
    if (segment < 0 || segment >= PrequalifiedShuffleManager::numberOfSegments)
        __builtin_trap();

    const PrequalifiedDeck deck =
        PrequalifiedShuffleManager::SelectDeck(store, segment, firstValue);
    const std::size_t entries = store.size() / PrequalifiedShuffleManager::kBytesPerEntry;
    const bool usable =
        entries >= static_cast<std::size_t>(PrequalifiedShuffleManager::numberOfSegments);
    if (deck.IsEmpty() == usable)
        __builtin_trap();
    if (usable && deck.prequalifiedDeckOrder.size() !=
                      static_cast<std::size_t>(PrequalifiedShuffleManager::kBytesPerEntry))
        __builtin_trap();

    // The deck is some entry of the store, varied: card indices map to card indices.
    bool fromSomeEntry = !usable;
    for (std::size_t e = 0; usable && e < entries && !fromSomeEntry; ++e) {
        const std::string_view entry = store.substr(e * PrequalifiedShuffleManager::kBytesPerEntry,
                                                    PrequalifiedShuffleManager::kBytesPerEntry);
        bool matches = true;
        for (std::size_t i = 0; i < entry.size() && matches; ++i) {
            const auto in = static_cast<std::uint8_t>(entry[i]);
            const std::uint8_t out = deck.prequalifiedDeckOrder[i];
            // A byte outside the scheme reads as the two of spades, so it may become the
            // two of another suit, or stay as it was.
            matches = in < 52 ? (out < 52 && out % 13 == in % 13) : (out == in || out % 13 == 0);
        }
        fromSomeEntry = matches;
    }
    if (!fromSomeEntry)
        __builtin_trap();
    return 0;
}
