// A player the simulator can be: reads only what the screen shows (the cards, the counters, the
// murder log's known motives), closes every window, uses all five skills, follows the evidence,
// arrests, and goes to bed when the day's actions are spent.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "sim/Checks.h"
#include "sim/Table.h"

class Node;
class Suspect;

class Bot {
public:
    Bot(Table& table, Checks& checks) : table_(table), checks_(checks) {}

    // Plays the started game until it is decided; false if it ran away (a guard, never expected).
    bool Play();
    // Taps at what a player could still reach on a decided game, and waits; with `dossier`
    // also a living person's card and the skills of the dossier it opens (built for this only).
    void Poke_decided(bool dossier);

private:
    void Play_day();
    bool Act();                        // one use or purchase; false when nothing is left to do
    void Use(int skill, Suspect* target);
    void Close_windows();
    void Sleep();
    // The murder log as the screen shows it: each victim, and the motive where it was found.
    struct Murder {
        int victim, motive;
        bool motive_seen;
    };
    struct Log {
        std::array<Murder, 20> murders;
        std::size_t size = 0;
    };
    Log Read_log() const;
    double Score(const Suspect& s, const Log& log) const;  // how much the known facts point at a killer
    Suspect* Top() const;                // the most suspicious living, free person not cleared
    bool Step(Node* node);             // a press, then the checks
    Node* Bed();                       // the bed control of the skill bar
    Node* Close_of(Node* window);      // a clue or message window's close control

    Table& table_;
    Checks& checks_;
    Node* bed_ = nullptr;
    std::vector<std::pair<Node*, Node*>> closes_;  // window, its close control
};
