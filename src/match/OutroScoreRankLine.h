#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/OutroScoreLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"

class HumanPlayerScoreTraking;
namespace platform {
class Image;
}

// The place bonus line: instead of a count it shows one medal per hand, the picture of
// the place the human finished that hand in.
class OutroScoreRankLine : public OutroScoreLine {
public:
    // Places 1 to 4.
    static constexpr std::size_t kMedalCount = 4;

    // Builds the template medal, also the first of the row, under `row`; more medals are
    // built from the same template. `sprites` are the four place pictures.
    void SetMedals(platform::GameObject& row, platform::ObjectTemplate medalTemplate,
                   std::array<std::string, kMedalCount> sprites);
    // One medal per hand of the match; hands without a place show the template's picture.
    void SetRankMedals(const HumanPlayerScoreTraking& tracker, int totalRounds);
    const std::vector<platform::Image*>& RankMedals() const { return _rankMedals; }

private:
    platform::ObjectRef<platform::GameObject> _row;
    platform::ObjectTemplate _medalTemplate;
    std::vector<platform::Image*> _rankMedals;
    std::array<std::string, kMedalCount> rankMedalsSprites;
    platform::Image* rankMedalDefault = nullptr;
    std::string _defaultSprite;
};
