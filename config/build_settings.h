// Everything that a maker of a build may want to name differently.
#pragma once

#include <array>
#include <string_view>

namespace baize::build_settings {

inline constexpr std::string_view PRODUCT_NAME = "Baize";

// The 8-byte key of stored records. Installations that share cloud records must agree on it, and changing it makes
// every stored game and all progress unreadable.
inline constexpr std::string_view CIPHER_KEY = "Bz7fQ2xk";

// The app's identifier in the store, and the maker's privacy page.
inline constexpr std::string_view STORE_ID = "org.baize.Baize";
inline constexpr std::string_view PRIVACY_PAGE = "https://baize.example/privacy";

// Hidden codes: two for the reset box of the statistics, one for the filter of the game list.
inline constexpr std::string_view WIPE_CODE = "WIPE4GOOD";
inline constexpr std::string_view ADVERT_TEST_CODE = "ADTEST";
inline constexpr std::string_view FILTER_ADVERT_TEST_CODE = "adtest42";

// Trophies, games with at least one to five stars, stars collected.
inline constexpr std::array<std::string_view, 7> LEADERBOARD_IDS{
    "BaizeLeaderboardTr", "BaizeLeaderboardSa", "BaizeLeaderboardSb", "BaizeLeaderboardSc",
    "BaizeLeaderboardSd", "BaizeLeaderboardSe", "BaizeLeaderboardSt"};

// The package that installed the app. The game services are active only for their own store, which this is.
inline constexpr std::string_view INSTALLER_NAME = "com.android.vending";

// Attribution: the app's token, then those of 1, 3, 5 and 10 stars, and of 5 and 20 wins.
inline constexpr std::string_view ATTRIBUTION_APP_TOKEN = "baize0app001";
inline constexpr std::array<std::string_view, 4> ATTRIBUTION_STAR_TOKENS{"star01", "star03", "star05", "star10"};
inline constexpr std::array<std::string_view, 2> ATTRIBUTION_WIN_TOKENS{"wins05", "wins20"};

// The set of pictures that celebrates a win, 1 to 11.
inline constexpr int CELEBRATION_GROUP = 1;

inline constexpr bool SHOW_FRAME_RATE = false;

}  // namespace baize::build_settings
