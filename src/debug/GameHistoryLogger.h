#pragma once

#include <string>
#include <vector>

#include "engine/events/IEventInfo.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

struct ScoreModificationInfo;
class GameHistoryLogLine;

// A developer's list of every change of the skill score, with its reason, as it happens:
// two lines per change (the change and its reason, then the new total). The toggle button
// shows or hides the list. Lines stay for the whole match; the list shows the latest
// ones that fit.
class GameHistoryLogger : public platform::Component {
public:
    // Whether matches show the list (the debug menu's switch).
    static inline bool DisplayGameHistory = false;
    static void SetGameHistoryLogging(bool display) { DisplayGameHistory = display; }

    // " (+100) : reason", with the plus sign for a change of 0 or more.
    static std::string ChangeLine(const ScoreModificationInfo& info);
    // " Score: 1234".
    static std::string TotalLine(const ScoreModificationInfo& info);

    // The panel's parts, set by its template before it wakes. The line template makes a
    // line anchored at the top of LogsContainer.
    platform::ObjectTemplate LineTemplate;
    platform::ObjectRef<platform::GameObject> HistoryPanel;
    platform::ObjectRef<platform::GameObject> LogsContainer;
    platform::ObjectRef<platform::Button> ToggleButton;
    // How many lines the container shows, and the height of each.
    int visibleLines = 1;
    float lineHeight = 1.0f;

    // Shows the list when hidden, hides it when shown.
    void Toggle();
    // The lines added so far, oldest first.
    const std::vector<GameHistoryLogLine*>& lines() const { return _lines; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerScoreModified(const void* sender, const IEventInfo* info);
    void AddLine(std::string text);
    void Subscribe(bool subscribe);

    std::vector<GameHistoryLogLine*> _lines;
};
