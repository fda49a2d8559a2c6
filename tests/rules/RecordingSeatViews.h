/*
 * Stands in for the seat views during a rules test. Requests become text in one shared list, which
 * keeps their order across faces and trick counters, while flyout positions come from a map the
 * test fills beforehand.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/BasePlayer.h"
#include "platform/core/Vector3.h"
#include "rules/IPlayerSeatViews.h"
#include "rules/PlayerScoreTracking.h"

// Seats that remember what they were asked to show, registered while alive.
class RecordingSeatViews : public IPlayerSeatViews {
public:
    RecordingSeatViews() { SetCurrent(this); }
    ~RecordingSeatViews() override { SetCurrent(nullptr); }
    // A copy would not register itself, yet its destructor would clear the registration under the
    // original.
    RecordingSeatViews(const RecordingSeatViews&) = delete;
    RecordingSeatViews& operator=(const RecordingSeatViews&) = delete;

    std::optional<platform::Vector3> ScoreFlyoutSource(const BasePlayer& player) const override {
        // Found by address, not by name; a player the test left out has no position.
        const auto found = sources.find(&player);
        if (found == sources.end())
            return std::nullopt;
        return found->second;
    }
    void ShowSadExpression(const BasePlayer& player) override {
        requests.push_back("sad " + player.Name());
    }
    void ShowHappyExpression(const BasePlayer& player) override {
        requests.push_back("happy " + player.Name());
    }
    void RefreshTrickCounter(const BasePlayer& player) override {
        requests.push_back("refresh " + player.Name() + " " +
                           std::to_string(player.PlayerScoreTracking().HeartsInCurrentHand()));
    }

    std::map<const BasePlayer*, platform::Vector3> sources;
    std::vector<std::string> requests;
};
