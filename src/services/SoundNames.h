/*
 * Holds the texts by which the game and the audio package agree on a sound, as compile-time
 * constants with no changing state. A caller passes one to SoundManager, either directly or picked
 * by number from one of the small index tables. The two ALL_ tables at the end are what
 * RegisterWithAudioPackage loops over, so a name declared here but left out of them is not
 * registered by it. That call has to come before the names are used for playing.
 */
#pragma once

#include <array>
#include <string_view>

// The sound groups, music playlists and playlist controller the game asks the audio
// package for. The app registers them all at start-up (RegisterWithAudioPackage); tests
// that listen for sounds do the same.
struct SoundNames {
    // Each view points at a string literal, which lives as long as the program, so the constants
    // can be copied and kept freely. The quoted text is what reaches the audio package; renaming a
    // constant changes nothing there, while editing its text does.
    static constexpr std::string_view UI_BUTTON_TONE = "UI Button Tone";
    static constexpr std::string_view UI_BUTTON_BACK = "UI Button Back";
    static constexpr std::string_view UI_DIALOG_FLY_UP = "UI Dialog Fly Up";
    static constexpr std::string_view UI_START_GAME = "UI Start Game";
    // Written without spaces, unlike its neighbours. The text is handed on exactly as it stands,
    // so this spelling has to be kept.
    static constexpr std::string_view PRE_SKILLZ_ENTRY_STINGER = "PreSkillzEntryStinger";
    static constexpr std::string_view INITIAL_DEAL = "Initial Deal";
    static constexpr std::string_view DEAL_END = "Deal End";
    static constexpr std::string_view PLAYER_PLACE_CARD = "Player Place Card";
    static constexpr std::string_view SINGLE_CARD_RETURNS_TO_HAND = "Single Card Returns To Hand";
    static constexpr std::string_view PASS_BUTTON = "Pass Button";
    static constexpr std::string_view CARD_FLIP = "Card Flip";
    static constexpr std::string_view OPPONENT_FLIP_CARD_AND_PLACE = "Opponent Flip Card and Place";
    static constexpr std::string_view CARDS_TO_WINNER = "Cards To Winner";
    // One name per number of hearts, in ascending order. OPPONENT_HEARTS_COLLECTED refers to these
    // constants and not to copies of their text, so a changed text carries through to it.
    static constexpr std::string_view OPPONENT_ONE_HEART_COLLECTED = "Opponent One Heart Collected";
    static constexpr std::string_view OPPONENT_TWO_HEARTS_COLLECTED =
        "Opponent Two Hearts Collected";
    static constexpr std::string_view OPPONENT_THREE_HEARTS_COLLECTED =
        "Opponent Three Hearts Collected";
    static constexpr std::string_view OPPONENT_FOUR_HEARTS_COLLECTED =
        "Opponent Four Hearts Collected";
    // Mirrors the opponent's four names count for count, so the same index works in either side's
    // table.
    static constexpr std::string_view PLAYER_ONE_HEART_COLLECTED = "Player One Heart Collected";
    static constexpr std::string_view PLAYER_TWO_HEARTS_COLLECTED = "Player Two Hearts Collected";
    static constexpr std::string_view PLAYER_THREE_HEARTS_COLLECTED =
        "Player Three Hearts Collected";
    static constexpr std::string_view PLAYER_FOUR_HEARTS_COLLECTED = "Player Four Hearts Collected";
    // Used directly and not through an index table, as there is no count to choose by.
    static constexpr std::string_view QUEEN_OF_SPADES_COLLECTED = "Queen of Spades Collected";
    static constexpr std::string_view HEART_SHATTERING = "Heart Shattering";
    static constexpr std::string_view SHOOTING_THE_MOON = "Shooting The Moon";
    static constexpr std::string_view ROUND_COMPLETE_TEXT = "Round Complete Text";
    static constexpr std::string_view NUMBER_FLASH = "Number Flash";
    static constexpr std::string_view BONUS_RANK_APPEAR = "Bonus Rank Appear";
    // The digit in the text is one more than the index in MEDAL_APPEARS: "Medal Appear 3" is
    // element 2.
    static constexpr std::string_view MEDAL_APPEAR_1 = "Medal Appear 1";
    static constexpr std::string_view MEDAL_APPEAR_2 = "Medal Appear 2";
    static constexpr std::string_view MEDAL_APPEAR_3 = "Medal Appear 3";
    static constexpr std::string_view MEDAL_APPEAR_4 = "Medal Appear 4";
    static constexpr std::string_view MEDAL_SWAP_1 = "Medal Swap 1";
    static constexpr std::string_view MEDAL_SWAP_2 = "Medal Swap 2";
    static constexpr std::string_view MEDAL_SWAP_3 = "Medal Swap 3";
    static constexpr std::string_view MEDAL_SWAP_4 = "Medal Swap 4";
    static constexpr std::string_view SUBMIT_SCORE = "Submit Score";
    static constexpr std::string_view DEAL_BUTTON = "Deal Button";
    // A C++ identifier cannot begin with a digit, hence the number spelled out in the constant;
    // the text itself begins with "30s".
    static constexpr std::string_view THIRTY_SECONDS_LEFT_TRANSITION = "30s Left Transition";
    static constexpr std::string_view TEN_SECONDS_LEFT_TRANSITION = "10s Left Transition";
    static constexpr std::string_view SCORE_DIALOG_STINGER = "ScoreDialogStinger";
    static constexpr std::string_view NUMBER_ROLL_UP = "Number Roll Up";
    static constexpr std::string_view NUMBER_LAND = "Number Land";
    // The texts carry a leading zero, unlike the medal names, so the fourth step is "Points
    // Multiplier 04". Taking the name from POINTS_MULTIPLIERS by index spares callers from
    // building it.
    static constexpr std::string_view POINTS_MULTIPLIER_01 = "Points Multiplier 01";
    static constexpr std::string_view POINTS_MULTIPLIER_02 = "Points Multiplier 02";
    static constexpr std::string_view POINTS_MULTIPLIER_03 = "Points Multiplier 03";
    static constexpr std::string_view POINTS_MULTIPLIER_04 = "Points Multiplier 04";
    static constexpr std::string_view POINTS_MULTIPLIER_05 = "Points Multiplier 05";
    static constexpr std::string_view POINTS_MULTIPLIER_06 = "Points Multiplier 06";
    static constexpr std::string_view TALLY_SHORT = "Tally Short";
    static constexpr std::string_view TALLY_LOOSE = "Tally Loose";

    // Index n - 1 for a trick that gave n hearts (1 to 4).
    static constexpr std::array OPPONENT_HEARTS_COLLECTED = {
        OPPONENT_ONE_HEART_COLLECTED, OPPONENT_TWO_HEARTS_COLLECTED,
        OPPONENT_THREE_HEARTS_COLLECTED, OPPONENT_FOUR_HEARTS_COLLECTED};
    // Three hearts give index 2, "Player Three Hearts Collected". There is no entry for a trick
    // without hearts: n = 0 would lead to index -1, outside the array, and operator[] does not
    // promise a bounds check, so callers must rule that case out first.
    static constexpr std::array PLAYER_HEARTS_COLLECTED = {
        PLAYER_ONE_HEART_COLLECTED, PLAYER_TWO_HEARTS_COLLECTED, PLAYER_THREE_HEARTS_COLLECTED,
        PLAYER_FOUR_HEARTS_COLLECTED};
    // Index n - 1 for the round summary's n-th medal to appear and its n-th medal swap.
    static constexpr std::array MEDAL_APPEARS = {MEDAL_APPEAR_1, MEDAL_APPEAR_2, MEDAL_APPEAR_3,
                                                 MEDAL_APPEAR_4};
    // The element type and the size are deduced from the list, so a fifth name here would also
    // raise MEDAL_SWAPS.size() to 5. The names must be declared further up, because the
    // initializer of a static member sees only the members before it.
    static constexpr std::array MEDAL_SWAPS = {MEDAL_SWAP_1, MEDAL_SWAP_2, MEDAL_SWAP_3,
                                               MEDAL_SWAP_4};
    // Index 0 for the first step of the outro's multiplier.
    static constexpr std::array POINTS_MULTIPLIERS = {POINTS_MULTIPLIER_01, POINTS_MULTIPLIER_02,
                                                      POINTS_MULTIPLIER_03, POINTS_MULTIPLIER_04,
                                                      POINTS_MULTIPLIER_05, POINTS_MULTIPLIER_06};

    // Playlists are kept apart from the groups because they are registered through a different
    // call, which also takes the list of clips.
    static constexpr std::string_view MAIN_MENU_MUSIC = "mainMenuMusic";
    static constexpr std::string_view GAMEPLAY_MUSIC = "gameplayMusic";
    // A playlist in its own right, so a request for it with eOnlyIfDifferent still starts it while
    // "gameplayMusic" is playing.
    static constexpr std::string_view GAMEPLAY_MUSIC_30S = "gameplayMusic30s";
    // Names the controller that plays the music, not a playlist, and so belongs in neither ALL_
    // table.
    static constexpr std::string_view PLAYLIST_CONTROLLER_PERSISTENT =
        "PlaylistController Persistent";

    // Has to list each group constant above. Nothing in the language ties the two together: a
    // forgotten name still compiles, and the registration loop simply passes it by. The index
    // tables are not read for registration, so a new medal sound goes into both MEDAL_APPEARS and
    // this list. The order follows the declarations, which makes a gap easy to find by reading the
    // two side by side.
    static constexpr std::array ALL_GROUPS = {UI_BUTTON_TONE,
                                              UI_BUTTON_BACK,
                                              UI_DIALOG_FLY_UP,
                                              UI_START_GAME,
                                              PRE_SKILLZ_ENTRY_STINGER,
                                              INITIAL_DEAL,
                                              DEAL_END,
                                              PLAYER_PLACE_CARD,
                                              SINGLE_CARD_RETURNS_TO_HAND,
                                              PASS_BUTTON,
                                              CARD_FLIP,
                                              OPPONENT_FLIP_CARD_AND_PLACE,
                                              CARDS_TO_WINNER,
                                              OPPONENT_ONE_HEART_COLLECTED,
                                              OPPONENT_TWO_HEARTS_COLLECTED,
                                              OPPONENT_THREE_HEARTS_COLLECTED,
                                              OPPONENT_FOUR_HEARTS_COLLECTED,
                                              PLAYER_ONE_HEART_COLLECTED,
                                              PLAYER_TWO_HEARTS_COLLECTED,
                                              PLAYER_THREE_HEARTS_COLLECTED,
                                              PLAYER_FOUR_HEARTS_COLLECTED,
                                              QUEEN_OF_SPADES_COLLECTED,
                                              HEART_SHATTERING,
                                              SHOOTING_THE_MOON,
                                              ROUND_COMPLETE_TEXT,
                                              NUMBER_FLASH,
                                              BONUS_RANK_APPEAR,
                                              MEDAL_APPEAR_1,
                                              MEDAL_APPEAR_2,
                                              MEDAL_APPEAR_3,
                                              MEDAL_APPEAR_4,
                                              MEDAL_SWAP_1,
                                              MEDAL_SWAP_2,
                                              MEDAL_SWAP_3,
                                              MEDAL_SWAP_4,
                                              SUBMIT_SCORE,
                                              DEAL_BUTTON,
                                              THIRTY_SECONDS_LEFT_TRANSITION,
                                              TEN_SECONDS_LEFT_TRANSITION,
                                              SCORE_DIALOG_STINGER,
                                              NUMBER_ROLL_UP,
                                              NUMBER_LAND,
                                              POINTS_MULTIPLIER_01,
                                              POINTS_MULTIPLIER_02,
                                              POINTS_MULTIPLIER_03,
                                              POINTS_MULTIPLIER_04,
                                              POINTS_MULTIPLIER_05,
                                              POINTS_MULTIPLIER_06,
                                              TALLY_SHORT,
                                              TALLY_LOOSE};
    // The same rule holds for music. Since registration uses an entry as both playlist name and
    // clip name, "gameplayMusic30s" becomes a playlist whose one clip is "gameplayMusic30s"; a
    // playlist of several clips would not fit this table.
    static constexpr std::array ALL_PLAYLISTS = {MAIN_MENU_MUSIC, GAMEPLAY_MUSIC,
                                                 GAMEPLAY_MUSIC_30S};

    // Registers every group, every playlist (one clip named after it) and the persistent
    // playlist controller.
    static void RegisterWithAudioPackage();
};
