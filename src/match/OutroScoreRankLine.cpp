/*
 * Keeps a row of medals and gives each finished hand the picture of its place. SetMedals builds
 * the first medal and remembers its picture as the fallback; SetRankMedals needs that medal and
 * the row, and does nothing without them. It grows the row on demand and never shrinks it.
 */
#include "match/OutroScoreRankLine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Image.h"
#include "rules/HumanPlayerScoreTraking.h"

void OutroScoreRankLine::SetMedals(platform::GameObject& row,
                                   platform::ObjectTemplate medalTemplate,
                                   std::array<std::string, kMedalCount> sprites) {
    _row = &row;
    _medalTemplate = std::move(medalTemplate);
    rankMedalsSprites = std::move(sprites);
    rankMedalDefault = platform::Instantiate(_medalTemplate, row).GetComponent<platform::Image>();
    _defaultSprite = rankMedalDefault != nullptr ? rankMedalDefault->sprite() : std::string();
    _rankMedals.assign(1, rankMedalDefault);
}

void OutroScoreRankLine::SetRankMedals(const HumanPlayerScoreTraking& tracker, int totalRounds) {
    platform::GameObject* row = _row.Get();
    if (rankMedalDefault == nullptr || row == nullptr)
        return;
    if (_rankMedals.empty() || _rankMedals.front() != rankMedalDefault)
        _rankMedals.insert(_rankMedals.begin(), rankMedalDefault);
    while (static_cast<int>(_rankMedals.size()) < totalRounds)
        _rankMedals.push_back(
            platform::Instantiate(_medalTemplate, *row).GetComponent<platform::Image>());
    // With 3 tracked hands and 5 medals only the first three are set; the other two keep the
    // picture they have.
    const int hands = std::min(tracker.RoundTrackerCount(), static_cast<int>(_rankMedals.size()));
    for (int round = 0; round < hands; ++round) {
        const int place = tracker[round].rank;
        // Ranks count from 0, so 0 to 3 index the four sprites and -1 or 4 falls back to the
        // default.
        const bool placed = place >= 0 && place < static_cast<int>(kMedalCount);
        _rankMedals[static_cast<std::size_t>(round)]->SetSprite(
            placed ? rankMedalsSprites[static_cast<std::size_t>(place)] : _defaultSprite);
    }
}
