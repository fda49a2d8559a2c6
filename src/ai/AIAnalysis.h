#pragma once

// The stateless card reasoning the behaviour-tree tasks share. It reads the bot's
// state through HeartsAIBlackBoard and changes nothing. The two parts live in
// CardProcessing.h and HeartsAndQueenOfSpades.h.
class AIAnalysis {
public:
    AIAnalysis() = delete;

    class CardProcessing;
    class HeartsAndQueenOfSpades;
};
