// A headless table for whole games: the real scenes and the real random source, driven natively
// as the page would drive them (presses by node id, frames), with nothing drawn.
#pragma once

#include <cstdint>
#include <string>

#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"

class Data;
class Inter;
class Node;

// Which game to play: a campaign mission (1..30) or an own game.
struct Setting {
    int mission = 1;          // 1-based, as the map numbers them; 0 for an own game
    int people = 10;          // own game only
    int killers = 1;
    float diff = 1.0f;
    bool no_day_limit = false;
    int daily = -1;           // a case of the day: its date (days since 1970); the house is the date's
    int medals = 0;           // the player's medals when each game starts
    float skill = 1.0f;       // every upgrade line's factor
};

class Table {
public:
    Table();

    // Loads a new game scene for this setting, house `seed` (a case of the day: its date's house,
    // as the date's first game), past its opening routine.
    void start(const Setting& setting, std::uint64_t seed);

    bool press(Node* node);   // false when the node could not be pressed
    void frame(float seconds = Engine::max_frame_seconds);

    Data& data() const;
    Inter& inter() const;

private:
    Memory_backend* backend_ = nullptr;
    Prefs prefs_;
    Seeded_rng rng_{1};
    Fixed_app app_;
    Engine engine_;
    std::string record_;      // the stored record each game starts from
    Setting record_for_{};
};
