/*
 * Builds the how-to-play canvas and registers the two scenes that open it, one of them with a
 * close button. Build makes the canvas; BuildPages then lays a dim layer and a box on it, adds the
 * root component and has AddPage stack the pages in the box at the same place. The root gets the
 * whole list through SetPages, and the pages' buttons call back into it, so it has to exist before
 * the first page is made. The words come from constant tables, while the scoring page's numbers
 * are left to FTUEVariableText.
 */
#include "app/scenes/HowToPlayScene.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "rules/TutorialMoments.h"
#include "services/ServiceOverlays.h"
#include "table/tutorials/FTUEVariableText.h"
#include "table/tutorials/HowToPlayManager.h"
#include "table/tutorials/HowToPlayVNHRoot.h"
#include "table/tutorials/HowToPlayVantorHearts.h"
#include "table/tutorials/TutorialSprites.h"

using platform::GameObject;
using platform::Vector2;
using SceneUi::kCentre;
using SceneUi::Place;

namespace {

namespace HowToPlayLayout {
constexpr int kSortingOrder = ServiceOverlayLayout::kSortingOrder + 1;
constexpr Vector2 kBoxSize{960.0f, 1560.0f};
constexpr Vector2 kTitlePosition{0.0f, 640.0f};
constexpr Vector2 kTitleSize{860.0f, 120.0f};
constexpr float kTitleFontSize = 76.0f;
constexpr Vector2 kPicturePosition{0.0f, 250.0f};
constexpr Vector2 kPictureSize{760.0f, 570.0f};
constexpr Vector2 kTextPosition{0.0f, -170.0f};
constexpr Vector2 kTextSize{840.0f, 230.0f};
constexpr float kTextFontSize = 46.0f;
// The scoring page's four values, one under another.
constexpr float kFirstValueY = -340.0f;
// The four rows sit at -340, -402, -464 and -526. The last box ends at -558, which leaves about 50
// units above the "NEXT" button, whose top is at -610.
constexpr float kValueStep = 62.0f;
constexpr Vector2 kValueSize{840.0f, 64.0f};
constexpr float kValueFontSize = 36.0f;
constexpr Vector2 kNextPosition{0.0f, -670.0f};
constexpr Vector2 kNextSize{460.0f, 120.0f};
constexpr Vector2 kCounterPosition{-380.0f, -670.0f};
constexpr Vector2 kCounterSize{140.0f, 80.0f};
// Measured from the box's top right corner, unlike the positions above, which are from its centre.
constexpr Vector2 kClosePosition{-70.0f, -70.0f};
constexpr Vector2 kCloseSize{100.0f, 100.0f};
constexpr platform::Color kDim{0.0f, 0.0f, 0.0f, 0.78f};
}  // namespace HowToPlayLayout

using namespace HowToPlayLayout;

struct Page {
    const char* title;
    const char* text;
};

// The order here is the order of the pages. The index also picks the picture from
// TutorialSprites::kPages and decides which page gets the score lines, so a page added, removed or
// moved needs the same change there and in kScoringPage.
constexpr std::array kPages{
    Page{"PASSING", "At the start of each hand, pick three cards and pass them to an opponent."},
    Page{"TRICKS",
         "Play a card of the suit led if you can. The highest card of that suit takes the "
         "trick."},
    Page{"SCORING",
         "Give the hearts and the queen of spades to your opponents and keep them away from "
         "yourself."},
    Page{"BONUSES",
         "Take every heart and the queen to shoot the moon. Your place in each hand and the "
         "time left are bonuses: beat the clock!"},
};
// Counted from zero: the third page, "SCORING", which shows as 3/4.
constexpr std::size_t kScoringPage = 2;

// The format keeps {0} where the moment's value goes, so no score is written into the words here.
struct ScoreLine {
    TutorialMoments moment;
    const char* format;
};

constexpr std::array kScoreLines{
    ScoreLine{TutorialMoments::FirstTimeOpponentReceivesHeart, "Heart to an opponent: {0}"},
    ScoreLine{TutorialMoments::FirstTimeOpponentReceivesQueen,
              "Queen of spades to an opponent: {0}"},
    ScoreLine{TutorialMoments::FirstTimeHeartTaken, "Heart you take: {0}"},
    ScoreLine{TutorialMoments::FirstTimeQueenTaken, "Queen of spades you take: {0}"},
};

void AddScoreLines(GameObject& page) {
    float y = kFirstValueY;
    for (const ScoreLine& line : kScoreLines) {
        platform::Text& text = SceneUi::AddValueText(
            page, "Score Line",
            {kValueFontSize, SceneUi::kInk, platform::TextAnchor::MiddleCenter, true});
        Place(text.gameObject(), kCentre, {0.0f, y}, kValueSize);
        auto& variable = text.gameObject().AddComponent<FTUEVariableText>();
        // Format and moment are in place before the text is handed over, so the component knows
        // what to write once it has somewhere to write it.
        variable.format = line.format;
        variable.tutorialMoment = line.moment;
        variable.SetText(text);
        y -= kValueStep;
    }
}

// Makes one page as a child that fills the box. The index must be below kPages.size(), since the
// table lookups don't check it. Nothing here hides the page: the pages lie over one another, and
// which one shows is left to the root.
GameObject& AddPage(GameObject& box, HowToPlayRoot& root, std::size_t index) {
    const Page& content = kPages[index];
    GameObject& page = platform::CreateUiObject(box, "Page " + std::to_string(index + 1));
    SceneUi::Stretch(page);
    platform::Text& title = SceneUi::AddLabel(
        page, "Title", content.title,
        {kTitleFontSize, SceneUi::kButton, platform::TextAnchor::MiddleCenter, true});
    Place(title.gameObject(), kCentre, kTitlePosition, kTitleSize);
    platform::Image& picture = SceneUi::AddPanel(page, "Picture", {1.0f, 1.0f, 1.0f, 1.0f});
    picture.SetSprite(std::string(TutorialSprites::kPages[index]));
    Place(picture.gameObject(), kCentre, kPicturePosition, kPictureSize);
    platform::Text& text =
        SceneUi::AddLabel(page, "Text", content.text,
                          {kTextFontSize, SceneUi::kInk, platform::TextAnchor::MiddleCenter});
    Place(text.gameObject(), kCentre, kTextPosition, kTextSize);
    if (index == kScoringPage)
        AddScoreLines(page);
    platform::Text& counter = SceneUi::AddValueText(
        page, "Page Number",
        {kTextFontSize, SceneUi::kSoftInk, platform::TextAnchor::MiddleCenter});
    counter.SetText(std::to_string(index + 1) + "/" + std::to_string(kPages.size()));
    Place(counter.gameObject(), kCentre, kCounterPosition, kCounterSize);
    // With four pages this holds at index 3. It changes just the wording: the last button calls
    // UserRequestsNext like the others, so it is the root that has to know when the pages are
    // over.
    const bool last = index + 1 == kPages.size();
    platform::Button& next =
        SceneUi::AddButton(page, "Next", last ? "LET'S PLAY" : "NEXT", SceneUi::kButton,
                           [&root] { root.UserRequestsNext(); });
    Place(next.gameObject(), kCentre, kNextPosition, kNextSize);
    return page;
}

// Builds the same screen for either root class. Root has to be HowToPlayRoot or derive from it,
// because AddPage takes it as such. The dim layer is made before the box so that the box is drawn
// over it.
template <class Root>
Root& BuildPages(GameObject& canvas) {
    GameObject& dim = SceneUi::AddPanel(canvas, "Dim", kDim, true).gameObject();
    // The negative inset stretches the layer past the canvas's edges by kBleed, so the rim outside
    // them is dimmed too.
    SceneUi::Stretch(dim, -ServiceOverlayLayout::kBleed);
    GameObject& box = SceneUi::AddPanel(canvas, "Box", SceneUi::kCream).gameObject();
    Place(box, kCentre, Vector2::Zero(), kBoxSize);
    auto& root = canvas.AddComponent<Root>();
    std::vector<GameObject*> pages;
    for (std::size_t index = 0; index < kPages.size(); ++index)
        pages.push_back(&AddPage(box, root, index));
    root.SetPages(std::move(pages));
    canvas.AddComponent<HowToPlayVantorHearts>().SetScrollContent(box);
    // Decided at compile time, so HowToPlayRoot needs no SetCloseButton. The test is for the exact
    // type: a class derived from HowToPlayVNHRoot would get no cross. The cross is added after the
    // pages so that it lies in front of them and can be touched on whichever page shows.
    if constexpr (std::is_same_v<Root, HowToPlayVNHRoot>) {
        // A cross, not a word: nothing to translate.
        GameObject& close =
            SceneUi::AddPanel(box, "Close", SceneUi::kQuietButton, true).gameObject();
        Place(close, {1.0f, 1.0f}, kClosePosition, kCloseSize);
        platform::Text& cross = SceneUi::AddValueText(
            close, "Cross",
            {kTextFontSize, SceneUi::kCream, platform::TextAnchor::MiddleCenter, true});
        cross.SetText("\u2715");
        SceneUi::Stretch(cross.gameObject());
        root.SetCloseButton(close.AddComponent<platform::Button>());
    }
    return root;
}

}  // namespace

namespace HowToPlayScene {

// Has to run before either scene is loaded by name. The flag passed to Build is the whole
// difference between the two.
void Register() {
    platform::SceneManager::Register(HowToPlayManager::kHowToPlayScene,
                                     [](platform::Scene& scene) { Build(scene, false); });
    platform::SceneManager::Register(HowToPlayManager::kHowToPlayVNHScene,
                                     [](platform::Scene& scene) { Build(scene, true); });
}

void Build(platform::Scene& scene, bool withCloseButton) {
    GameObject& canvas = platform::CreateUiRoot(scene, "How To Play");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kSortingOrder);
    if (withCloseButton)
        BuildPages<HowToPlayVNHRoot>(canvas);
    else
        BuildPages<HowToPlayRoot>(canvas);
}

}  // namespace HowToPlayScene
