#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardContainerSelectionInfo.h"
#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/CardSwapInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"
#include "table/TableAnimationLayer.h"
#include "table/TableTimings.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/FanCardsLayoutInputManager.h"
#include "table/cards/UICard.h"
#include "table/cards/UICardFanLayoutHitbox.h"
#include "table/cards/UICardGenerator.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardDropArea.h"
#include "table/drag/UICardSelectionArea.h"
#include "table/drag/UIDragController.h"

namespace tablecards {

constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected,
                       float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// "QS" for a view of the queen of spades, "none" for no view.
inline std::string Name(const UICard* view) {
    return view == nullptr || view->card() == nullptr ? "none" : Notation({view->card()});
}

inline std::string Name(const UICardDropArea* area) {
    return area == nullptr ? "none" : area->gameObject().name();
}

// The table's card events, one line each: "tap QS", "drop QS in Slot 1", "confirm QS",
// "confirm QS for Slot 1", "drag QS", "drag over", "swap QS for 2C", "tap on Slot 1".
class CardEvents {
public:
    CardEvents() { Subscribe(true); }
    ~CardEvents() { Subscribe(false); }
    CardEvents(const CardEvents&) = delete;
    CardEvents& operator=(const CardEvents&) = delete;

    std::vector<std::string> lines;

private:
    void Subscribe(bool subscribe) {
        EventSystemHandler::Instance().SetSubscribed(
            subscribe,
            {{EventsIDs::ON_CARD_TAP, EventCallback::Bind<&CardEvents::OnTap>(this)},
             {EventsIDs::CARD_DROPPED_IN_CONTAINER, EventCallback::Bind<&CardEvents::OnDrop>(this)},
             {EventsIDs::ON_CARD_PRESELECTION_CONFIRMED,
              EventCallback::Bind<&CardEvents::OnConfirm>(this)},
             {EventsIDs::ON_DRAG_UPDATED, EventCallback::Bind<&CardEvents::OnDrag>(this)},
             {EventsIDs::ON_CARD_SWAP_CONFIRMED, EventCallback::Bind<&CardEvents::OnSwap>(this)},
             {EventsIDs::ON_CARD_CONTAINER_TAP,
              EventCallback::Bind<&CardEvents::OnContainerTap>(this)}});
    }
    void OnTap(const void*, const IEventInfo* info) {
        lines.push_back("tap " + Name(dynamic_cast<const CardSelectionInfo&>(*info).SelectedCard));
    }
    void OnDrop(const void*, const IEventInfo* info) {
        const auto& drop = dynamic_cast<const CardDroppedInContainerEvent&>(*info);
        lines.push_back("drop " + Name(drop.uiCard) + " in " + Name(drop.CardContainer));
    }
    void OnConfirm(const void*, const IEventInfo* info) {
        const auto& selection = dynamic_cast<const CardSelectionInfo&>(*info);
        lines.push_back("confirm " + Name(selection.SelectedCard) +
                        (selection.TargetDropArea != nullptr
                             ? " for " + Name(selection.TargetDropArea)
                             : std::string()));
    }
    void OnDrag(const void*, const IEventInfo* info) {
        const auto* selection = dynamic_cast<const CardSelectionInfo*>(info);
        lines.push_back(selection != nullptr ? "drag " + Name(selection->SelectedCard)
                                             : "drag over");
    }
    void OnSwap(const void*, const IEventInfo* info) {
        const auto& swap = dynamic_cast<const CardSwapInfo&>(*info);
        lines.push_back("swap " + Name(swap.CardA) + " for " + Name(swap.CardB));
    }
    void OnContainerTap(const void*, const IEventInfo* info) {
        lines.push_back("tap on " +
                        Name(dynamic_cast<const CardContainerSelectionInfo&>(*info).containerArea));
    }
};

// A canvas shown on a half-size screen (one pixel is two canvas units) with the table's
// one-instance parts: the animation layer, the card generator knowing every face, and
// the drag controller.
class TableCardsTest : public testsupport::SceneTest {
protected:
    TableCardsTest() {
        platform::Screen::SetSize(540, 960);
        canvasObject.AddComponent<platform::Canvas>();
        platform::CreateUiObject(canvasObject, "Table").AddComponent<TableAnimationLayer>();
        generator = &canvasObject.AddComponent<UICardGenerator>();
        std::vector<std::string> faces;
        for (const Card* card : Cards(store, kEveryCard))
            faces.push_back(UICardGenerator::GetCardSpriteName(*card));
        generator->SetCardSprites(std::move(faces));
        generator->SetCardBack("Deck - 1");
        drag = &platform::CreateUiObject(canvasObject, "Drag").AddComponent<UIDragController>();
    }
    ~TableCardsTest() override {
        EventSystemHandler::Instance().CleanAllEvents();
        platform::Screen::Reset();
    }

    static constexpr std::string_view kEveryCard =
        "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD "
        "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH";

    // New views of the cards in `notation` under `parent`.
    std::vector<UICard*> Views(std::string_view notation, platform::GameObject& parent) {
        std::vector<UICard*> views;
        for (const Card* card : Cards(store, notation))
            views.push_back(&generator->GetCard(*card, parent));
        return views;
    }

    // A box of `size` centred on a world point, under the canvas.
    platform::GameObject& Box(std::string name, platform::Vector2 centre, platform::Vector2 size) {
        platform::GameObject& object = platform::CreateUiObject(canvasObject, std::move(name));
        platform::RectTransform& area = platform::RectTransform::Of(object);
        area.SetSizeDelta(size);
        area.SetPosition({centre.x, centre.y, 0.0f});
        return object;
    }

    // The human's hand as the table scene builds it: a seat scaled by kSeatScale holding
    // the fan (with its input manager) and, drawn above it at the same place, the hitbox
    // layer; a deselection area for the hand. The cards in `selectable` can be chosen.
    void BuildHumanFan(std::string_view notation, std::string_view selectable) {
        platform::GameObject& seat = platform::CreateUiObject(canvasObject, "Seat");
        platform::RectTransform::Of(seat).SetPosition({kSeatCentre.x, kSeatCentre.y, 0.0f});
        seat.transform().SetLocalScale({kSeatScale, kSeatScale, 1.0f});
        platform::GameObject& hand = platform::CreateUiObject(seat, "Fan");
        platform::RectTransform::Of(hand).SetSizeDelta({600.0f, 300.0f});
        fan = &hand.AddComponent<FanCardsLayout>();
        input = &hand.AddComponent<FanCardsLayoutInputManager>();
        hitboxLayer = &platform::CreateUiObject(seat, "Hitboxes");
        input->SetHitboxes(UICardFanLayoutHitbox::Template(generator->cardSize(), kCancelHeight),
                           *hitboxLayer);
        handArea = &Box("Hand", kSeatCentre, {1000.0f, 600.0f}).AddComponent<UICardDeselectArea>();
        handArea->SetFan(*fan);
        views = Views(notation, hand);
        const CardList chosen = Cards(store, selectable);
        for (UICard* view : views) {
            const bool canSelect = std::any_of(chosen.begin(), chosen.end(), [&](const Card* card) {
                return card->Compare(*view->card());
            });
            view->Interactable(canSelect, true);
        }
        fan->Populate();
    }

    // The pass slots, side by side high above the hand.
    void BuildSlots() {
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& slot =
                Box("Slot " + std::to_string(i + 1),
                    {340.0f + 200.0f * static_cast<float>(i), 1400.0f}, {100.0f, 140.0f});
            slots.push_back(&slot.AddComponent<UICardSelectionArea>());
        }
    }

    UICardFanLayoutHitbox& Hitbox(std::size_t index) const {
        return *input->Hitboxes().at(index).Get();
    }
    // A world point inside hitbox `index` near its left edge, which the next card leaves
    // uncovered.
    platform::Vector3 OverCard(std::size_t index) const {
        const platform::Vector2 size = generator->cardSize();
        return Hitbox(index).transform().TransformPoint({-size.x / 2.0f + 8.0f, 0.0f, 0.0f});
    }
    // A world point in the middle of hitbox `index`'s cancel area.
    platform::Vector3 BelowCard(std::size_t index) const {
        const platform::Vector2 size = generator->cardSize();
        return Hitbox(index).transform().TransformPoint(
            {0.0f, -size.y / 2.0f - kCancelHeight / 2.0f, 0.0f});
    }

    static constexpr platform::Vector2 kSeatCentre{540.0f, 500.0f};
    static constexpr float kSeatScale = 2.0f;
    static constexpr float kCancelHeight = 140.0f;

    // One frame with the pointer over a world point, pressed or not.
    void Pointer(platform::Vector3 world, bool pressed) {
        platform::PointerInput& input = platform::EventSystem::Current().input();
        const platform::Vector3 screen =
            platform::CameraView::ForScreen().WorldToScreenPoint(world);
        input.pressBegan = input.pressBegan || (pressed && !input.pressed);
        input.position = {screen.x, screen.y};
        input.pressed = pressed;
        app.Tick(kFrame);
    }

    // Frames until `seconds` have passed.
    void Wait(float seconds) {
        for (float waited = 0.0f; waited < seconds; waited += kFrame)
            app.Tick(kFrame);
    }

    platform::GameObject& canvasObject = platform::CreateUiRoot(scene, "Canvas");
    CardStore store;
    UICardGenerator* generator = nullptr;
    UIDragController* drag = nullptr;
    // Made by BuildHumanFan and BuildSlots.
    FanCardsLayout* fan = nullptr;
    FanCardsLayoutInputManager* input = nullptr;
    platform::GameObject* hitboxLayer = nullptr;
    UICardDeselectArea* handArea = nullptr;
    std::vector<UICard*> views;
    std::vector<UICardSelectionArea*> slots;
};

}  // namespace tablecards
