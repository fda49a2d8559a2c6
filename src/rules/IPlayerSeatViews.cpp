/*
 * Keeps the one registered table view and substitutes a do-nothing object while none is set, so
 * callers can use Current() without a null check.
 */
#include "rules/IPlayerSeatViews.h"

namespace {

class NoSeatViews final : public IPlayerSeatViews {
public:
    std::optional<platform::Vector3> ScoreFlyoutSource(const BasePlayer&) const override {
        return std::nullopt;
    }
    void ShowSadExpression(const BasePlayer&) override {}
    void ShowHappyExpression(const BasePlayer&) override {}
    void RefreshTrickCounter(const BasePlayer&) override {}
};

NoSeatViews noSeatViews;
IPlayerSeatViews* current = nullptr;

}  // namespace

IPlayerSeatViews& IPlayerSeatViews::Current() {
    // Chosen anew at each call, so a change of registration takes effect at once.
    return current != nullptr ? *current : noSeatViews;
}

void IPlayerSeatViews::SetCurrent(IPlayerSeatViews* seats) {
    current = seats;
}
