// The game chosen in the menu and carried into the game scene: class-level, so it outlives every
// scene of the run; with the campaign's mission tables it is chosen from. `Data` is the scene's
// object that holds it (`Data::sus_quan` is this `sus_quan`).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Case_code.h"
#include "game/Saved_game.h"

struct Game_choice {
    // The campaign, indexed by mission from 0: people, killers and difficulty.
    static inline std::array<int, 30> miss_sus_quan{};
    static inline std::array<int, 30> miss_crim_quan{};
    static inline std::array<float, 30> miss_diff{};
    static void Build_mission_tables();

    static inline int miss_play_num = 0;          // mission being played, 0..29
    static inline bool miss_open_rezult = false;  // a campaign game just ended: open the map
    static inline int type = 0;                   // 0 campaign, 1 own game
    static inline int sus_quan = 0;
    static inline int crim_quan = 0;
    static inline float diff = 1.0f;              // larger is harder
    static inline bool no_day_limit = false;
    // The house of the game: its own seed, so nothing drawn before the game changes it.
    static inline std::uint64_t game_seed = 0;
    static inline std::optional<std::uint64_t> next_seed;  // the seed of the next game, when chosen (a shared case)
    static inline bool challenge = false;         // a shared case played without campaign rewards or stars
    static inline int daily = -1;                 // a case of the day: its date (days since 1970), else -1
    static inline std::optional<Saved_game> resume;  // the stored game the next game scene goes on with

    static void Reset();                          // the choice as at application start
    static void Choose_house(const Case_code& h);  // the game of this house: mission or settings, case of the day
    static Case_code Chosen_house();              // the game the choice describes, with game_seed
    // The seed an address's "seed" asks for; nothing when the text is not one (the menu says so).
    static std::optional<std::uint64_t> Seed_parameter(std::string_view text);
};
