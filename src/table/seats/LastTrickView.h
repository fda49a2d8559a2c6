#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerHandlers.h"

class IEventInfo;
class UIPlayer;

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

// The last trick, for a player who wants to look again: a tap on the human's pile during
// play shows the cards of the trick collected last, small and face up, each on the side
// of the seat that played it and the winner's glowing, until the next tap anywhere.
// - Only tricks of the hand being played: before its first trick the pile takes no tap,
//   and the hand's end forgets the trick.
// - It decides nothing and holds nothing the engine waits for: the game and its clock go
//   on while it shows, and a trick collected meanwhile takes the place of the one shown.
class LastTrickView : public platform::Component, public platform::IPointerDownHandler {
public:
    // One seat's place in the panel.
    struct Spot {
        UIPlayer* seat = nullptr;
        platform::Image* card = nullptr;
        // Over the card, shown when its player won the trick.
        platform::Image* highlight = nullptr;
    };
    // The scene objects, children of the view's object; all are required.
    struct Parts {
        // Over the human's pile; shown once a trick has been collected.
        platform::Button* pileButton = nullptr;
        // Over the whole table while the trick shows: it takes the tap that closes it.
        platform::GameObject* dismissArea = nullptr;
        platform::GameObject* panel = nullptr;
        std::vector<Spot> spots;
    };

    // Set by the table scene before the view wakes.
    void SetParts(const Parts& parts);

    bool IsShowing() const;
    // A trick of this hand has been collected: the pile takes a tap.
    bool HasTrick() const { return !_trick.empty(); }
    // Shows the last trick; nothing before the hand's first.
    void Show();
    void Hide();

    // Every press while the trick shows lands on the dismiss area and reaches here.
    void OnPointerDown(const platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A collected trick's card as the panel shows it.
    struct Shown {
        std::size_t spot;
        std::string sprite;
        bool won;
    };

    void Subscribe(bool subscribe);
    // The panel's cards from the trick.
    void Fill();
    void OnTrickCollected(const void* sender, const IEventInfo* info);
    void OnHandOver(const void* sender, const IEventInfo* info);

    platform::ObjectRef<platform::Button> _pileButton;
    platform::ObjectRef<platform::GameObject> _dismissArea;
    platform::ObjectRef<platform::GameObject> _panel;
    std::vector<Spot> _spots;
    std::vector<Shown> _trick;
};
