// Settings of the studio that the game's texts and links use.
#pragma once

namespace settings {
inline constexpr const char* support_email = "support@blackthornhouse.app";
// The game's page in the store: the application id is added at the end.
inline constexpr const char* store_page = "https://blackthornhouse.app/store/";
// The game in the browser, for links to a shared case where the game does not run in a page.
inline constexpr const char* play_page = "https://blackthornhouse.app/play/";
// The studio's page with all its games.
inline constexpr const char* developer_page = "https://blackthornhouse.app/games";
// The store pages of the studio's other games, in the order of their pictures and descriptions.
inline constexpr const char* other_games[] = {
    "https://blackthornhouse.app/games/lantern",
    "https://blackthornhouse.app/games/inkwell",
    "https://blackthornhouse.app/games/tidewater",
    "https://blackthornhouse.app/games/clockwork",
};

// The advertising service: the game's ids per phone system, test adverts, and the rewarded
// video units.
inline constexpr const char* ads_android_game_id = "5719201";
inline constexpr const char* ads_ios_game_id = "5719200";
inline constexpr bool ads_test_mode = true;
inline constexpr const char* ads_android_rewarded_unit = "Rewarded_Android";
inline constexpr const char* ads_ios_rewarded_unit = "Rewarded_iOS";
}  // namespace settings
