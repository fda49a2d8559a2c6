#pragma once

class HeartsAIBrain;

// Where the game finds the behaviour brains of the seats. The table's seat views own
// them; a match without a table provides its own. Bot seats are numbered from 0 in
// seat order after the human: 0, 1 and 2 with four players, 0 and 2 with three.
class ISeatBrains {
public:
    virtual ~ISeatBrains() = default;

    // The brain of bot seat `botSeat`; it must outlive the game.
    virtual HeartsAIBrain& BotSeatBrain(int botSeat) = 0;

protected:
    ISeatBrains() = default;
    ISeatBrains(const ISeatBrains&) = default;
    ISeatBrains& operator=(const ISeatBrains&) = default;
};
