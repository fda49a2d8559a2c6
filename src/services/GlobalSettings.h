#pragma once

#include <string>

// Build switches. The values here are the shipping ones; the debug menu and
// tests change them at run time.
struct GlobalSettings {
    static inline bool SUBMISSION_IS_DEFINED = true;
    static inline bool ALLOW_NON_SHIPPING = false;
    static inline bool ALLOW_DEBUG_OPTIONS = false;
    static inline bool ALLOW_DEBUG_LOGS = false;
    static inline bool FORCE_FPS_DISPLAY = false;
    static inline bool ENCRYPT_SAVE_DATA = true;
    static inline bool ALLOW_QUALITY_SHIFT = true;
    static inline bool USE_THE_SKILLZ_BYPASS_LOBBY = false;
    static inline bool DEBUG_PARSING = false;
    static inline bool QuickFullTableau = false;
    static inline bool EasyDeal = false;
    // A location scene forced for every match; empty picks one at random.
    static inline std::string FixedLevelSelection;
    static inline bool ShowOpponentsCards = false;
    static inline bool MixedDeal = false;
    static inline bool ResetAllFTUEs = false;
    static inline bool GET_ALL_HEARTS_AND_QUEEN = false;

    // The tournament service is embedded in this build (the local service stands in for
    // the phones' SDK), so every platform has it.
    static constexpr bool SKILLZ_SUPPORTED_ON_PLATFORM = true;

    // Puts every switch back to its shipping value.
    static void RestoreShippingValues();
};
