#pragma once

#include <string>

#include "match/MatchTimeController.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"
#include "services/UtilityLogging.h"

// The match clock at the top of the table, as minutes and seconds ("2:05"); the grace
// second below zero shows as 0:00.
class TimeDisplayController : public platform::Component {
public:
    Utility::ConditionalDebug DEBUG_TIME{true, "TimeDisplayController"};

    void Set(MatchTimeController& matchTimeController, platform::Text& textMinTimeDisplay) {
        _matchTimeController = &matchTimeController;
        _textMinTimeDisplay = &textMinTimeDisplay;
    }

    // "{0:0}:{1:00}" of the whole minutes and seconds left.
    static std::string Format(float secondsLeft);

protected:
    void Update() override;

private:
    platform::ObjectRef<MatchTimeController> _matchTimeController;
    platform::ObjectRef<platform::Text> _textMinTimeDisplay;
};
