/*
 * Fills a task registry with the bots' tree actions and conditions, so that a tree loader can
 * build them by name. RegisterHeartsAITasks passes each class to the Register helper, which adds
 * the class's declared attributes when it has some. HeartsAITaskRegistry runs that once and shares
 * the result, which the brain factory hands to its TreeLoader. A new task needs both its include
 * here and its own Register line.
 */
#include "ai/HeartsAITasks.h"

#include "ai/actions/ClearOppponent.h"
#include "ai/actions/GetNextPassStrategy.h"
#include "ai/actions/HeartAILog.h"
#include "ai/actions/PassAtLeastOneOfSuit.h"
#include "ai/actions/PassCard.h"
#include "ai/actions/PassHighestPenaltyCards.h"
#include "ai/actions/PassLowestPenaltyCards.h"
#include "ai/actions/PassRandomCards.h"
#include "ai/actions/PassSuit.h"
#include "ai/actions/PlayCardOfSuit.h"
#include "ai/actions/PlayCardOfSuitWithLessCards.h"
#include "ai/actions/PlayPenaltyCard.h"
#include "ai/actions/PlayPenaltyCardRelativeToTrick.h"
#include "ai/actions/PlayRandomTrickCard.h"
#include "ai/actions/SaveCardOfSuitAndRankRange.h"
#include "ai/actions/SetPlayerWithHeartsAsOppponent.h"
#include "ai/conditions/APlayerStillToPlayHasShownVoidInTheLedSuit.h"
#include "ai/conditions/CheckCurrrentPassStrategy.h"
#include "ai/conditions/CheckDefaultCardPassRange.h"
#include "ai/conditions/CheckHaveRunOutOfPassStrategies.h"
#include "ai/conditions/CheckPassStrategy.h"
#include "ai/conditions/CheckTrickStrategy.h"
#include "ai/conditions/CheckTurnType.h"
#include "ai/conditions/GetTrickState.h"
#include "ai/conditions/HeartsHaveBeenBroken.h"
#include "ai/conditions/ICanShootToTheMoon.h"
#include "ai/conditions/ICanSurelyWinTheTrick.h"
#include "ai/conditions/IHaveACardOfSuitAndRankRange.h"
#include "ai/conditions/IHaveCard.h"
#include "ai/conditions/IHaveCardsOfSuit.h"
#include "ai/conditions/IHaveTheHighestCardLeftOfSuit.h"
#include "ai/conditions/INeedMoreCardsToPass.h"
#include "ai/conditions/IReceivedCard.h"
#include "ai/conditions/NobodyHasTakenPenaltyCards.h"
#include "ai/conditions/OpponentHasPlayedInTheTrick.h"
#include "ai/conditions/OpponentHasShownVoidInSuit.h"
#include "ai/conditions/OpponentHasShownVoidInTheLedSuit.h"
#include "ai/conditions/OpponentIsGoingToWinTrick.h"
#include "ai/conditions/OpponentIsHuman.h"
#include "ai/conditions/PlayerHasAllTheHeartsSoFar.h"
#include "ai/conditions/SomeoneMayShootTheMoon.h"
#include "ai/conditions/TheQueenOfSpadesIsInTheTrick.h"
#include "ai/conditions/ThereAreHeartsInTheTrick.h"
#include "ai/conditions/TrickWinnerHasTakenTricks.h"
#include "ai/conditions/TryCompletePassTurnDecision.h"
#include "platform/core/TypeName.h"

namespace {

// Under its class name, with the attributes it declares.
template <class T>
void Register(platform::bt::TaskRegistry& registry) {
    // Decided at compile time for each class. The branch not taken is never instantiated, so a
    // task without DeclaredParameters still compiles. The test needs a static function of exactly
    // this name that can be called without arguments; a class that lacks one is registered by name
    // alone, with no compile error to tell of it.
    if constexpr (requires { T::DeclaredParameters(); })
        registry.Register<T>(platform::TypeName<T>(), T::DeclaredParameters());
    else
        registry.Register<T>(platform::TypeName<T>());
}

}  // namespace

// Adds to whatever registry the caller passes, so a separate registry can be filled with the same
// tasks as the shared one.
void RegisterHeartsAITasks(platform::bt::TaskRegistry& registry) {
    // The actions come first, down to SetPlayerWithHeartsAsOppponent. The registered name follows
    // the class's spelling letter for letter, so renaming a class also changes the name a tree
    // file must use for it.
    Register<ClearOppponent>(registry);
    Register<GetNextPassStrategy>(registry);
    Register<HeartAILog>(registry);
    Register<PassAtLeastOneOfSuit>(registry);
    Register<PassCard>(registry);
    Register<PassHighestPenaltyCards>(registry);
    Register<PassLowestPenaltyCards>(registry);
    Register<PassRandomCards>(registry);
    Register<PassSuit>(registry);
    Register<PlayCardOfSuit>(registry);
    Register<PlayCardOfSuitWithLessCards>(registry);
    Register<PlayPenaltyCard>(registry);
    Register<PlayPenaltyCardRelativeToTrick>(registry);
    Register<PlayRandomTrickCard>(registry);
    Register<SaveCardOfSuitAndRankRange>(registry);
    Register<SetPlayerWithHeartsAsOppponent>(registry);
    // From here on the classes come from the conditions headers, GetTrickState and
    // TryCompletePassTurnDecision included, although their names read like actions. The helper
    // treats both kinds alike.
    Register<APlayerStillToPlayHasShownVoidInTheLedSuit>(registry);
    Register<CheckCurrrentPassStrategy>(registry);
    Register<CheckPassStrategy>(registry);
    Register<CheckDefaultCardPassRange>(registry);
    Register<CheckHaveRunOutOfPassStrategies>(registry);
    Register<CheckTrickStrategy>(registry);
    Register<CheckTurnType>(registry);
    Register<GetTrickState>(registry);
    Register<HeartsHaveBeenBroken>(registry);
    Register<ICanShootToTheMoon>(registry);
    Register<ICanSurelyWinTheTrick>(registry);
    Register<IHaveACardOfSuitAndRankRange>(registry);
    Register<IHaveCard>(registry);
    Register<IHaveCardsOfSuit>(registry);
    Register<IHaveTheHighestCardLeftOfSuit>(registry);
    Register<INeedMoreCardsToPass>(registry);
    Register<IReceivedCard>(registry);
    Register<NobodyHasTakenPenaltyCards>(registry);
    Register<OpponentHasPlayedInTheTrick>(registry);
    Register<OpponentHasShownVoidInSuit>(registry);
    Register<OpponentHasShownVoidInTheLedSuit>(registry);
    Register<OpponentIsGoingToWinTrick>(registry);
    Register<OpponentIsHuman>(registry);
    Register<PlayerHasAllTheHeartsSoFar>(registry);
    Register<SomeoneMayShootTheMoon>(registry);
    Register<TheQueenOfSpadesIsInTheTrick>(registry);
    Register<ThereAreHeartsInTheTrick>(registry);
    Register<TrickWinnerHasTakenTricks>(registry);
    Register<TryCompletePassTurnDecision>(registry);
}

const platform::bt::TaskRegistry& HeartsAITaskRegistry() {
    // A function-local static is initialised on the first call, and the language makes concurrent
    // first calls wait for it. Should the building throw, nothing is kept and the next call tries
    // again. The lambda allows the registry to be filled while the shared object itself stays
    // const.
    static const platform::bt::TaskRegistry registry = [] {
        platform::bt::TaskRegistry built;
        RegisterHeartsAITasks(built);
        return built;
    }();
    // The reference stays valid until static objects are destroyed at exit.
    return registry;
}
