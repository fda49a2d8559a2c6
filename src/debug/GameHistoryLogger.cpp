/*
 * Turns each score event from the bus into two text lines and lays out the list again after each
 * one. The subscription follows enable and disable, so a change reported while the component is
 * disabled leaves no lines.
 */
#include "debug/GameHistoryLogger.h"

#include <algorithm>

#include "debug/GameHistoryLogLine.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreModificationInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

std::string GameHistoryLogger::ChangeLine(const ScoreModificationInfo& info) {
    // A negative number brings its own minus from to_string, so -50 gives " (-50) : " and only the
    // plus has to be added.
    const char* sign = info.IncreasedPoints >= 0 ? "+" : "";
    return " (" + std::string(sign) + std::to_string(info.IncreasedPoints) + ") : " + info.Reason;
}

std::string GameHistoryLogger::TotalLine(const ScoreModificationInfo& info) {
    return " Score: " + std::to_string(info.TotalScore);
}

void GameHistoryLogger::Awake() {
    // Bound once: the button's listeners cannot be taken off one by one, and a binding
    // per enable would toggle twice after the panel was hidden and shown.
    if (platform::Button* button = ToggleButton.Get())
        button->onClick.AddListener([this] { Toggle(); });
}

void GameHistoryLogger::OnEnable() {
    Subscribe(true);
}

void GameHistoryLogger::OnDisable() {
    Subscribe(false);
}

void GameHistoryLogger::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe, {{EventsIDs::ON_PLAYER_SCORE_MODIFIED,
                     EventCallback::Bind<&GameHistoryLogger::OnPlayerScoreModified>(this)}});
}

void GameHistoryLogger::Toggle() {
    if (platform::GameObject* panel = HistoryPanel.Get())
        panel->SetActive(!panel->activeSelf());
}

void GameHistoryLogger::OnPlayerScoreModified(const void* /*sender*/, const IEventInfo* info) {
    // The cast also yields null for a null info, so one test covers a missing event and one of
    // another type.
    const auto* change = dynamic_cast<const ScoreModificationInfo*>(info);
    if (change == nullptr)
        return;
    AddLine(ChangeLine(*change));
    AddLine(TotalLine(*change));
}

void GameHistoryLogger::AddLine(std::string text) {
    platform::GameObject* container = LogsContainer.Get();
    if (container == nullptr || !LineTemplate)
        return;
    platform::GameObject& object = platform::Instantiate(LineTemplate, *container);
    auto* line = object.GetComponent<GameHistoryLogLine>();
    if (line == nullptr)
        return;
    line->LogText->SetText(std::move(text));
    object.SetActive(true);
    // The list holds plain pointers and every later call goes through all of them, so a line must
    // not be destroyed while it is listed.
    _lines.push_back(line);
    // The newest lines fill the container from the top; older ones step out of view.
    const std::size_t shown = static_cast<std::size_t>(std::max(visibleLines, 1));
    const std::size_t first = _lines.size() > shown ? _lines.size() - shown : 0;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        platform::GameObject& lineObject = _lines[i]->gameObject();
        lineObject.SetActive(i >= first);
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&lineObject.transform()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x,
                                       -lineHeight * static_cast<float>(i - std::min(i, first))});
    }
}
