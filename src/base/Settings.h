// Settings of the studio that the game's texts and links use.
#pragma once

namespace settings {
inline constexpr const char* support_email = "support@blackthornhouse.app";
// The game's page in the store: the application id is added at the end.
inline constexpr const char* store_page = "https://blackthornhouse.app/store/";
// The studio's page with all its games.
inline constexpr const char* developer_page = "https://blackthornhouse.app/games";
}  // namespace settings
