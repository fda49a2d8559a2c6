#pragma once

#include <ostream>
#include <string>

#include "cards/CardList.h"
#include "platform/core/Component.h"

class BasePlayer;
class IEventInfo;

// Prints, for whoever drives the real window (a test with a window system's pointer),
// where the table takes the human's taps and what the human's seat did; one JSON line
// each, flushed:
// - while the human is asked to choose and the choices' cards are still, the request's
//   number and kind, each choice's card and a window point where a tap lands on it
//   (cards placed out of the fan, covered or not selectable are left out) and, when
//   passing, the pass button's point once it shows:
//   {"request":1,"kind":"pass","cards":[{"card":"2C","x":120,"y":850},...],"button":{...}}
//   A new line whenever that changes (a tapped card leaves the fan and the fan closes up);
// - {"passed":["QS","AH","2C"]} once the pass is made, and {"played":"2C"} for each card
//   the human's seat puts into a trick.
class TapReport : public platform::Component {
public:
    explicit TapReport(std::ostream& out);

protected:
    void Awake() override;
    // After the frame's tweens: the places printed are the ones drawn.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnMarkPlayableCards(const void* sender, const IEventInfo* info);
    void OnCardsSelectionCompleted(const void* sender, const IEventInfo* info);
    void OnCardPassTurnEnd(const void* sender, const IEventInfo* info);
    void OnTrickCardPlayed(const void* sender, const IEventInfo* info);
    void OnGameEnded(const void* sender, const IEventInfo* info);

    // The request's line, or empty while a choice still moves.
    std::string TapsLine() const;
    void Print(const std::string& line);

    std::ostream& _out;
    const BasePlayer* _human = nullptr;
    CardList _choices;
    int _requests = 0;
    // A request is open from its marking until the human's selection is sent.
    bool _open = false;
    // Known from the first frame of the request: the pass panel opens with it.
    bool _passing = false;
    bool _kindKnown = false;
    std::string _lastLine;
};
