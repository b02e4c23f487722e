// A case code: which house a game is (the mission or the own-game settings, and the seed),
// short enough to read aloud: "M12-7K3Q9". The last symbol is a check against typing slips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Case_code {
    int type = 0;               // 0 campaign mission, 1 own game
    int mission = 0;            // index 0..29 of a campaign mission
    int sus_quan = 10;          // own game: people, killers, difficulty, day limit
    int crim_quan = 1;
    float diff = 1.0f;
    bool no_day_limit = false;
    std::uint64_t seed = 0;     // the game's own random seed

    static constexpr int seed_bits = 20;  // seeds drawn for new games: four symbols

    std::string Text() const;
    // Nothing for a code that is not one: unknown symbols, a mission outside the campaign,
    // own-game settings the panel cannot make, or a wrong check symbol.
    static std::optional<Case_code> Read(std::string_view text);

    friend bool operator==(const Case_code&, const Case_code&) = default;
};
