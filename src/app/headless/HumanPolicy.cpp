/*
 * Builds the concrete policies behind the interface, so callers need none of their headers; the
 * caller owns the result, while the bot policy only borrows its brain.
 */
#include "app/headless/HumanPolicy.h"

#include "app/headless/BotPolicy.h"
#include "app/headless/FirstCardPolicy.h"
#include "app/headless/RandomPolicy.h"

std::unique_ptr<HumanPolicy> MakeFirstCardPolicy() {
    return std::make_unique<FirstCardPolicy>();
}

std::unique_ptr<HumanPolicy> MakeRandomPolicy(std::uint32_t matchSeed) {
    return std::make_unique<RandomPolicy>(matchSeed);
}

std::unique_ptr<HumanPolicy> MakeBotPolicy(HeartsAIBrain& brain) {
    return std::make_unique<BotPolicy>(brain);
}
