#include "app/hearts/StandInSeats.h"

#include "app/headless/HeadlessTable.h"
#include "match/MatchController.h"

StandInSeats::StandInSeats(const BaseMatchScene::Parts& parts)
    : _parts(parts), _policy(MakeFirstCardPolicy()) {
    parts.table->SetHumanPolicy(*_policy);
    parts.match->SetSeatBrains(*this);
}
