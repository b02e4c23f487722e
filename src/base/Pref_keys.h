// Every key of the preference store, in one place.
#pragma once

namespace pref_keys {
inline constexpr const char* save = "Save";                // the save record as JSON text
inline constexpr const char* save_backup = "Save_backup";  // the last good record text before the newest store
inline constexpr const char* save_broken = "Save_broken";  // a record text that could not be read, kept for the player
inline constexpr const char* game = "Game";                // the running game, to go on with after a restart
inline constexpr const char* land_code = "Land";           // the interface language code
inline constexpr const char* review_done = "Review_done";  // 1 once the menu's review link was followed
inline constexpr const char* land_share = "land";          // read by one share button to pick its message
inline constexpr const char* music_on = "Music";           // 0 when the player turned the music off
inline constexpr const char* effects_on = "Sound";         // 0 when the player turned the sound effects off
inline constexpr const char* guide_done = "Guide";         // 1 once the first day's pointers were shown
inline constexpr const char* skill_hints = "Skill_hint";   // bit n set once skill n explained itself
}  // namespace pref_keys
