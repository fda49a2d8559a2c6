/*
 * Holds the event names as compile-time string views, so senders and listeners share one spelling.
 * The bus finds a listener list by the characters, not by the constant, so two constants with the
 * same text would share one list. Several texts differ from their constant's name, which matters
 * when searching logs.
 */
#pragma once

#include <string_view>

// The names that tie the bus's senders to its listeners. The text is what the
// bus matches and what appears in logs, so it never changes.
struct EventsIDs {
    static constexpr std::string_view NEW_ROUND_START = "NewRoundStart";
    static constexpr std::string_view GAME_START = "OnGameStart";
    static constexpr std::string_view GAME_ENDED = "OnGameEnded";
    static constexpr std::string_view GAME_TIME_ENDED = "OnGameTimeEnded";
    static constexpr std::string_view GAME_ABANDONED = "OnGameAbandoned";
    // CardPassingTurn sends this with a PassTurnInfo, after it has asked every player for cards.
    static constexpr std::string_view ON_CARD_PASS_TURN_START = "CardPassStart";
    static constexpr std::string_view ON_OPPONENT_RECEIVE_HEARTS = "OpponentReceiveHearts";
    static constexpr std::string_view ON_OPPONENT_RECEIVE_QUEEN_SPADES = "OpponentReceivedQueen";
    static constexpr std::string_view ON_ROUND_ENDED = "OnRoundEnded";
    static constexpr std::string_view ON_RESET_SCORE_TRACKING = "OnResetScoreTracking";
    static constexpr std::string_view ON_ROUND_RESULTS = "OnRoundResults";
    static constexpr std::string_view ON_NEXT_ROUND_REQUESTED = "OnNextRoundRequested";
    static constexpr std::string_view ON_SHOOTING_TO_THE_MOON = "OnShootingToTheMoon";
    // Sent with a PassTurnResultInfo once the cards have changed hands; passing animations
    // reported before the exchange are ignored.
    static constexpr std::string_view ON_CARD_PASS_TURN_END = "CardPassEnd";
    static constexpr std::string_view ON_TRICK_TURN_START = "TrickTurnStart";
    // The text reads "ReceiveCards", although the constant speaks of a played card.
    static constexpr std::string_view ON_TRICK_CARD_PLAYED = "ReceiveCards";
    static constexpr std::string_view ON_TRICK_TURN_END = "TrickTurnEnd";
    static constexpr std::string_view ON_CARDS_SELECTION_COMPLETED = "CardsSelectedCompleted";
    // HumanPlayer sends this with a TrickTurnInfo, both for the pass and for each trick.
    static constexpr std::string_view ON_MARK_PLAYABLE_CARDS = "MarkPlayableCards";
    static constexpr std::string_view CARD_DROPPED_IN_CONTAINER = "OnCardPutInContainer";
    static constexpr std::string_view ON_HEART_BROKEN = "OnHeartBroken";
    static constexpr std::string_view ON_PLAYER_SCORE_MODIFIED = "OnPlayerScoreModified";
    static constexpr std::string_view ON_CARD_TAP = "OnCardTap";
    static constexpr std::string_view ON_CARD_CONTAINER_TAP = "OnCardContainerTap";
    static constexpr std::string_view ON_CARD_SWAP_CONFIRMED = "OnCardSwap";
    static constexpr std::string_view ON_CARD_PRESELECTION_CONFIRMED =
        "OnCardPreSelectionConfirmed";
    static constexpr std::string_view ON_PUT_CARDS_IN_DISCARD_PILE = "OnPutCardsInDiscardPile";
    // CardPassingTurn counts one of these per player and ends on the last, so a seat must not
    // report twice.
    static constexpr std::string_view ON_CARDS_PASSING_ANIMATION_COMPLETE =
        "OnCardsPassingAnimationComplete";
    static constexpr std::string_view ON_HIGHLIGHT_TRICK_WINNER_CARD = "OnHighlightTrickWinnerCard";
    static constexpr std::string_view ON_DEALING_ANIMATION_COMPLETE = "OnDealingAnimationComplete";
    static constexpr std::string_view ON_DRAG_UPDATED = "OnDragUpdate";
    static constexpr std::string_view ON_HINT_CARDS_SELECTED = "OnHintCardsSelected";
    static constexpr std::string_view ON_FTUE_STATE_UPDATE = "OnFtueStateUpdate";

    // The struct only scopes the constants; no object of it can be made.
    EventsIDs() = delete;
};
