// Asset ids the game names, and the length of each music track (written by tools/assets/asset_list.mjs).
#pragma once

// Tables of string ids for portraits, music, sounds and pictures, which the scene builders read
// when they fill a scene. The arrays take their size from their entries, and build_game copies the
// portraits with std::begin and std::end, so a longer list needs no count changed there. A
// position in a table serves as the index of the picture or sound, so the order of entries
// matters.
inline constexpr const char* portraits_man[] = {
    "portrait/man_00", "portrait/man_01", "portrait/man_02", "portrait/man_03", "portrait/man_04", "portrait/man_05",
    "portrait/man_06", "portrait/man_07", "portrait/man_08", "portrait/man_09", "portrait/man_10", "portrait/man_11",
    "portrait/man_12", "portrait/man_13", "portrait/man_14", "portrait/man_15", "portrait/man_16", "portrait/man_17",
    "portrait/man_18", "portrait/man_19", "portrait/man_20", "portrait/man_21", "portrait/man_22", "portrait/man_23",
};

// Kept apart from the men's list because Inter holds the two in separate vectors, avatars_man and
// avatars_woman. Both run from 00 to 23, which is 24 portraits each.
inline constexpr const char* portraits_woman[] = {
    "portrait/woman_00", "portrait/woman_01", "portrait/woman_02", "portrait/woman_03", "portrait/woman_04", "portrait/woman_05",
    "portrait/woman_06", "portrait/woman_07", "portrait/woman_08", "portrait/woman_09", "portrait/woman_10", "portrait/woman_11",
    "portrait/woman_12", "portrait/woman_13", "portrait/woman_14", "portrait/woman_15", "portrait/woman_16", "portrait/woman_17",
    "portrait/woman_18", "portrait/woman_19", "portrait/woman_20", "portrait/woman_21", "portrait/woman_22", "portrait/woman_23",
};

// Pairs a track's id with its length in seconds, so 72.00f stands for 1 minute 12 seconds.
struct Track_info { const char* id; float seconds; };
// add_data copies these entries into Data::tracks in this order.
inline constexpr Track_info music_tracks[] = {
    {"music/track_0", 72.00f},
    {"music/track_1", 66.00f},
    {"music/track_2", 63.00f},
};

// build_game makes one Sound_player on the effect channel for each id.
inline constexpr const char* kill_sound_ids[] = {
    "sfx/kill_0", "sfx/kill_1", "sfx/kill_2",
};

inline constexpr const char* background_ids[] = {
    "bg/fon_0", "bg/fon_1", "bg/fon_2", "bg/fon_3", "bg/fon_4",
};
inline constexpr const char* menu_background_id = "bg/menu";

// One picture a campaign mission, in campaign order.
inline constexpr const char* mission_picture_ids[] = {
    "mission/m_00", "mission/m_01", "mission/m_02", "mission/m_03", "mission/m_04", "mission/m_05",
    "mission/m_06", "mission/m_07", "mission/m_08", "mission/m_09", "mission/m_10", "mission/m_11",
    "mission/m_12", "mission/m_13", "mission/m_14", "mission/m_15", "mission/m_16", "mission/m_17",
    "mission/m_18", "mission/m_19", "mission/m_20", "mission/m_21", "mission/m_22", "mission/m_23",
    "mission/m_24", "mission/m_25", "mission/m_26", "mission/m_27", "mission/m_28", "mission/m_29",
};

// Easy, medium, hard.
inline constexpr const char* difficulty_badge_ids[] = {
    "badge/diff_0", "badge/diff_1", "badge/diff_2",
};
