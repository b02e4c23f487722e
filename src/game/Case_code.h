// A case code: which house a game is (the mission, the own-game settings or the date of a case
// of the day, and the seed), short enough to read aloud: "M12-7K3Q9", "D20250317-4XW2M". The
// last symbol is a check against typing slips.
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
    int daily = -1;             // a case of the day: its date (days since 1970-01-01), else -1

    static constexpr int seed_bits = 20;  // seeds drawn for new games: four symbols

    // The difficulty the own-game panel reaches by `steps` presses from 1.0 (negative: easier).
    static float Panel_diff(int steps);

    std::string Text() const;
    // Nothing for a code that is not one: unknown symbols, a mission outside the campaign,
    // own-game settings the panel cannot make, or a wrong check symbol.
    static std::optional<Case_code> Read(std::string_view text);

    // The address that opens this house: the page the game runs in (`page`, the page's own
    // address when it is a plain web address) or the game's page, with "?case=CODE".
    std::string Link(std::string_view page) const;

    // The same house: a mission's size comes with the mission, so only an own game's settings count.
    friend bool operator==(const Case_code& a, const Case_code& b) {
        if (a.type != b.type || a.seed != b.seed || a.daily != b.daily) return false;
        if (a.type == 0) return a.mission == b.mission;
        return a.sus_quan == b.sus_quan && a.crim_quan == b.crim_quan && a.diff == b.diff && a.no_day_limit == b.no_day_limit;
    }
};
