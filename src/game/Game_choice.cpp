/*
 * Fills the campaign tables and moves the class-level choice to and from a Case_code. Choose_house
 * copies a house into the shared fields, and Chosen_house reads them back together with game_seed.
 * Choosing a house leaves game_seed, next_seed, challenge and resume as they were, so these have
 * to be set separately.
 */
#include "game/Game_choice.h"

// The three tables share one index: mission 0 has 8 people, 1 killer and difficulty 0.45.
void Game_choice::Build_mission_tables() {
    miss_sus_quan = {8, 9, 10, 10, 10, 11, 12, 13, 14, 18, 14, 15, 15, 15, 15,
                     18, 12, 13, 15, 15, 10, 10, 10, 19, 20, 15, 18, 15, 16, 18};
    miss_crim_quan = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 3, 3, 1, 2, 1, 2, 3, 1, 1, 2, 3, 4};
    miss_diff = {0.45f, 0.55f, 0.65f, 0.7f, 0.75f, 0.8f, 0.8f, 0.8f, 0.85f, 0.85f, 0.85f, 0.9f, 0.9f, 0.95f, 0.95f,
                 1.0f,  1.0f,  1.0f,  1.05f, 1.05f, 1.1f, 1.1f, 1.15f, 1.15f, 1.2f, 1.2f, 1.2f, 1.25f, 1.25f, 1.3f};
}

// The mission tables are not part of the choice and stay filled.
void Game_choice::Reset() {
    miss_play_num = 0;
    miss_open_rezult = false;
    type = 0;
    sus_quan = 0;
    crim_quan = 0;
    diff = 1.0f;
    no_day_limit = false;
    game_seed = 0;
    next_seed.reset();
    challenge = false;
    daily = -1;
    resume.reset();
}

void Game_choice::Choose_house(const Case_code& h) {
    type = h.type;
    miss_play_num = h.mission;
    sus_quan = h.sus_quan;
    crim_quan = h.crim_quan;
    diff = h.diff;
    no_day_limit = h.no_day_limit;
    daily = h.daily;
}

Case_code Game_choice::Chosen_house() {
    Case_code c;
    c.type = type == 0 ? 0 : 1;
    c.mission = miss_play_num;
    c.sus_quan = sus_quan;
    c.crim_quan = crim_quan;
    c.diff = diff;
    c.no_day_limit = no_day_limit;
    c.seed = game_seed;
    // A campaign game carries no date, even if one is left over in the choice.
    c.daily = type == 0 ? -1 : daily;
    return c;
}

std::optional<std::uint64_t> Game_choice::Seed_parameter(std::string_view text) {
    // Plain digits only: no sign, no spaces, and few enough that the page's numbers hold them exactly.
    if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Fifteen digits stay far below the 64-bit limit, so the sum cannot overflow. Leading zeros
    // are accepted: "007" gives 7.
    std::uint64_t v = 0;
    for (char c : text) v = v * 10 + std::uint64_t(c - '0');
    return v;
}
