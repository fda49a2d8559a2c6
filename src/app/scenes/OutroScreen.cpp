/*
 * Builds the end-of-match panel and connects its texts to the OutroRoot. BuildOutroScreen walks
 * the kLines table: AddLine makes a row's texts and component, and the row's address goes into
 * OutroRoot::Lines, through the member pointer in the table or, for the medal row, through a cast.
 * AddTotal fills two more fields before the set is handed to the root. The scores and counts get
 * no value here, while the seed is read once, as the panel is built.
 */
#include "app/scenes/OutroScreen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenes/MedalSprites.h"
#include "app/scenes/SceneUi.h"
#include "match/OutroRoot.h"
#include "match/OutroScoreLine.h"
#include "match/OutroScoreRankLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/ScreenTexts.h"
#include "table/flyouts/TextValueCountUpAnim.h"

using platform::GameObject;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

using SceneUi::kCentre;

namespace {

// From the panel's centre.
namespace OutroLayout {
constexpr Vector2 kPanelSize{960.0f, 1500.0f};
constexpr float kFirstLineY = 640.0f;
// Seven lines from 640 end at -140, above the rule at -230. An eighth would land at -270, across
// the rule and into the total, so a new line needs the lower part moved as well.
constexpr float kLineStep = 130.0f;
constexpr float kLineFontSize = 50.0f;
// Wide enough for "Shooting the moon" on one line.
constexpr float kLabelX = -190.0f;
constexpr Vector2 kLabelSize{520.0f, 110.0f};
// The columns don't overlap: labels end at 70, counts run from 80 to 220 and scores from 220 to
// 440.
constexpr float kCountX = 150.0f;
constexpr Vector2 kCountSize{140.0f, 110.0f};
constexpr float kScoreX = 330.0f;
constexpr Vector2 kScoreSize{220.0f, 110.0f};
// The medals start at the count column's left edge, one per hand.
constexpr float kMedalsLeft = 80.0f;
constexpr float kMedalSize = MedalSprites::kShownSize;
// 56 for the medal and 8 for the gap: 64 from centre to centre.
constexpr float kMedalStep = kMedalSize + 8.0f;
constexpr float kRuleY = -230.0f;
constexpr Vector2 kRuleSize{860.0f, 4.0f};
constexpr float kTotalY = -330.0f;
constexpr float kTotalLabelFontSize = 72.0f;
constexpr float kTotalFontSize = 88.0f;
constexpr Vector2 kTotalScoreSize{420.0f, 130.0f};
// 230 plus half of 420 gives a right edge at 440, the same as the score column's 330 + 110, so the
// total lines up under the scores.
constexpr float kTotalScoreX = 230.0f;
// Small, under the total: for a player who replays or reports the match.
constexpr float kSeedY = -445.0f;
constexpr Vector2 kSeedSize{860.0f, 70.0f};
constexpr float kSeedFontSize = 40.0f;
constexpr Vector2 kDonePosition{0.0f, -590.0f};
constexpr Vector2 kDoneSize{460.0f, 150.0f};
// The location's character, beside "done", waving the player off.
constexpr Vector2 kCharacterPosition{-345.0f, -580.0f};
}  // namespace OutroLayout

// Loss changes just the ink of the score. Place puts medals where the count would be and makes an
// OutroScoreRankLine.
enum class LineKind { Gain = 0, Loss = 1, Place = 2 };

// The field names the member of OutroRoot::Lines that receives the row. It is null for the place
// row, whose member, rankScore, has another type. BuildOutroScreen takes null to mean that row, so
// no other kind may leave it empty.
struct LineEntry {
    std::string_view label;
    LineKind kind;
    OutroScoreLine* OutroRoot::Lines::*field;
};

// Top to bottom.
constexpr std::array<LineEntry, 7> kLines{{
    {"Opponents' hearts", LineKind::Gain, &OutroRoot::Lines::opponentsHeartsLine},
    {"Opponents' queen", LineKind::Gain, &OutroRoot::Lines::opponentsQueenLine},
    {"Shooting the moon", LineKind::Gain, &OutroRoot::Lines::shootingToTheMoonLine},
    {"Time bonus", LineKind::Gain, &OutroRoot::Lines::timeLine},
    {"Place bonus", LineKind::Place, nullptr},
    {"Hearts taken", LineKind::Loss, &OutroRoot::Lines::penaltyHeartsLine},
    {"Queen taken", LineKind::Loss, &OutroRoot::Lines::penaltyQueenLine},
}};

void PlaceAt(Text& text, float x, float y, Vector2 size) {
    SceneUi::Place(text.gameObject(), kCentre, {x, y}, size);
}

// Each medal finds its place from how many came before it in the row.
GameObject& BuildMedal(GameObject& row) {
    using namespace OutroLayout;
    // Read before the new medal is added; afterwards the medal would count itself and the row
    // would start one step too far right.
    const float index = static_cast<float>(row.transform().childCount());
    platform::Image& medal = SceneUi::AddPanel(row, "Medal", {1.0f, 1.0f, 1.0f, 1.0f});
    medal.SetSprite(std::string(MedalSprites::kNoPlace));
    // The third medal has index 2, so its centre is 28 + 64 * 2 = 156 units right of the row's
    // start.
    SceneUi::Place(medal.gameObject(), {0.0f, 0.5f}, {kMedalSize / 2.0f + kMedalStep * index, 0.0f},
                   {kMedalSize, kMedalSize});
    return medal.gameObject();
}

// The row has no size, so its left edge is the point (kMedalsLeft, y) itself and the medals run
// right from there. The line is given BuildMedal to make the medals with; none is made here.
void AddMedals(OutroScoreRankLine& line, GameObject& object, float y) {
    using namespace OutroLayout;
    GameObject& row = platform::CreateUiObject(object, "Medals");
    SceneUi::Place(row, kCentre, {kMedalsLeft, y}, Vector2::Zero());
    std::array<std::string, OutroScoreRankLine::kMedalCount> sprites;
    // kPlaces holds four names and the index isn't checked, so kMedalCount must not be more than
    // four.
    for (std::size_t place = 0; place < sprites.size(); ++place)
        sprites[place] = std::string(MedalSprites::kPlaces[place]);
    line.SetMedals(row, BuildMedal, std::move(sprites));
}

// Makes the row at the given index, counted from zero, and returns its component, which belongs to
// the row's object. The place row's OutroScoreRankLine is returned as its base class.
OutroScoreLine& AddLine(GameObject& panel, const LineEntry& entry, int index) {
    using namespace OutroLayout;
    const float y = kFirstLineY - kLineStep * static_cast<float>(index);
    GameObject& object = platform::CreateUiObject(panel, std::string(entry.label));
    // The row's object covers the whole panel, so its texts can be placed from the panel's centre.
    SceneUi::Stretch(object);
    PlaceAt(SceneUi::AddLabel(object, "Label", entry.label,
                              {kLineFontSize, SceneUi::kInk, TextAnchor::MiddleLeft}),
            kLabelX, y, kLabelSize);
    const platform::Color scoreInk =
        entry.kind == LineKind::Loss ? SceneUi::kLossInk : SceneUi::kInk;
    Text& score = SceneUi::AddValueText(object, "Score",
                                        {kLineFontSize, scoreInk, TextAnchor::MiddleRight, true});
    PlaceAt(score, kScoreX, y, kScoreSize);
    if (entry.kind == LineKind::Place) {
        auto& line = object.AddComponent<OutroScoreRankLine>();
        // No count text: the medals take that column.
        line.SetTexts(&score, nullptr);
        AddMedals(line, object, y);
        return line;
    }
    Text& count = SceneUi::AddValueText(
        object, "Count", {kLineFontSize, SceneUi::kSoftInk, TextAnchor::MiddleCenter});
    PlaceAt(count, kCountX, y, kCountSize);
    auto& line = object.AddComponent<OutroScoreLine>();
    line.SetTexts(&score, &count);
    return line;
}

// The total's own text is the one that counts up.
OutroScoreLine& AddTotal(GameObject& panel, TextValueCountUpAnim*& countUp) {
    using namespace OutroLayout;
    SceneUi::Place(SceneUi::AddPanel(panel, "Rule", SceneUi::kSoftInk).gameObject(), kCentre,
                   {0.0f, kRuleY}, kRuleSize);
    GameObject& object = platform::CreateUiObject(panel, "Total");
    SceneUi::Stretch(object);
    PlaceAt(SceneUi::AddLabel(object, "Label", "Total",
                              {kTotalLabelFontSize, SceneUi::kInk, TextAnchor::MiddleLeft, true}),
            kLabelX, kTotalY, kLabelSize);
    Text& score = SceneUi::AddValueText(
        object, "Score", {kTotalFontSize, SceneUi::kInk, TextAnchor::MiddleRight, true});
    PlaceAt(score, kTotalScoreX, kTotalY, kTotalScoreSize);
    // Handed back through the reference, beside the returned line. Both the counter and the line
    // hold the same score text.
    countUp = &object.AddComponent<TextValueCountUpAnim>();
    countUp->textField = &score;
    auto& line = object.AddComponent<OutroScoreLine>();
    line.SetTexts(&score, nullptr);
    return line;
}

// "Seed 123456", when the tournament service tells the match's seed.
void AddSeed(GameObject& panel) {
    using namespace OutroLayout;
    // Without a current service the seed is empty, and Current() is not called.
    const std::optional<std::uint32_t> seed = TournamentService::HasCurrent()
                                                  ? TournamentService::Current().GetMatchSeed()
                                                  : std::nullopt;
    // Tests whether there is a seed, not its value: a seed of 0 is shown.
    if (!seed)
        return;
    Text& text = SceneUi::AddValueText(
        panel, "Seed", {kSeedFontSize, SceneUi::kSoftInk, TextAnchor::MiddleCenter});
    // A word and a number share this text, so the word is looked up by itself and joined to the
    // number. It happens once, so a seed told after the panel is built doesn't appear.
    text.SetText(ScreenTexts::Get("Seed") + " " + std::to_string(*seed));
    PlaceAt(text, 0.0f, kSeedY, kSeedSize);
}

}  // namespace

OutroRoot& BuildOutroScreen(GameObject& canvas) {
    using namespace OutroLayout;
    GameObject& panel = SceneUi::AddPanel(canvas, "Outro", SceneUi::kPaper, true).gameObject();
    SceneUi::Place(panel, kCentre, Vector2::Zero(), kPanelSize);
    auto& root = panel.AddComponent<OutroRoot>();
    OutroRoot::Lines lines;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        OutroScoreLine& line = AddLine(panel, kLines[i], static_cast<int>(i));
        // The cast below is valid because the row with a null field is the one AddLine made as an
        // OutroScoreRankLine. A null field on another kind would make it undefined behaviour.
        if (kLines[i].field != nullptr)
            lines.*kLines[i].field = &line;
        else
            lines.rankScore = static_cast<OutroScoreRankLine*>(&line);
    }
    // One call fills two fields: the line that is returned and the counter passed by reference.
    lines.totalScoreLine = &AddTotal(panel, lines.totalScoreValueField);
    root.SetLines(lines);
    AddSeed(panel);
    platform::Button& done =
        SceneUi::AddButton(panel, std::string(kOutroDoneButton), "Done", SceneUi::kButton,
                           [&root] { root.UserSelectsDone(); });
    SceneUi::Place(done.gameObject(), kCentre, kDonePosition, kDoneSize);
    // Hidden until the location's assets are in place.
    platform::Image& character =
        SceneUi::AddPanel(panel, "Level Character", {1.0f, 1.0f, 1.0f, 1.0f});
    // Its right edge is at -345 + 105 = -240, 10 units short of the "Done" button, which begins at
    // -230.
    SceneUi::Place(character.gameObject(), kCentre, kCharacterPosition, kOutroCharacterSize);
    character.SetRaycastTarget(false);
    character.gameObject().SetActive(false);
    root.SetLevelCharacterImage(character);
    return root;
}
