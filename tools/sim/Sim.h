// Many whole games of one setting, and what they came to.
#pragma once

#include <cstdint>

#include "sim/Checks.h"
#include "sim/Table.h"

struct Tally {
    std::uint64_t games = 0, won = 0, runaway = 0;
    std::uint64_t days = 0, medals = 0, keys = 0, stars = 0, murders = 0;
    std::uint64_t stars_count[4] = {0, 0, 0, 0};  // won games by stars; [0] unused
    double seconds = 0;      // processor time of this thread: games per second per core
    double wall_seconds = 0;
};

class Sim {
public:
    // Game i of a run is played with seed `seed + i`, so any one game can be played again.
    Tally Run(const Setting& setting, std::uint64_t seed, std::uint64_t games);
    const Checks& checks() const { return checks_; }

private:
    Table table_;
    Checks checks_;
};
