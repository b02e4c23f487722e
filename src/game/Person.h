// A person's facts: the hidden truth about one person of the house and what the player has
// learned of it. The person in play, the stored game, the card's drawn state and the
// simulator's snapshot all hold this one struct, so a new fact is added here and to its pair of
// JSON operations below, and nowhere else.
#pragma once

#include <array>
#include <string>

#include "platform/Json.h"

// The common mark for no person and no motive: an empty conflict slot, a free entry of the
// murder log, a window of nobody. No person has this number: at most 20 take part.
inline constexpr int nobody = 30;
inline constexpr int no_motive = nobody;

struct Person {
    int sin = 0;           // flaw: 0 greed, 1 vindictiveness, 2 jealousy, 3 madness
    int emo = 0;           // emotion: 0 calm, 1 annoyance, 2 fear, 3 panic
    int suspected = 0;     // evidence: 0 none found, 1 innocence, 2 indirect, 3 direct
    int suspected_pl = 0;  // player's note: 0 none, 1 innocent, 2 suspicious, 3 murderer
    bool crim = false;     // a killer
    bool man = false;      // false for a woman
    bool prison = false;   // arrested (killers only)
    bool dead = false;     // murdered
    bool sin_see = false;  // the player knows the flaw
    bool emo_see = false;  // the player knows the emotion
    std::array<int, 3> conflict_sus{nobody, nobody, nobody};  // grudge against this person, or an empty slot
    std::array<int, 3> conflict_type{0, 0, 0};                // motive of the grudge, 0..2
    std::array<bool, 3> conflict_see{false, false, false};    // the player knows the grudge
    std::array<int, 5> skill_use{0, 0, 0, 0, 0};              // uses of each skill on this person
    std::string avatar;       // the portrait
    std::string name_string;  // the full name

    friend bool operator==(const Person&, const Person&) = default;

    // Saving and loading, a pair. To_json writes every fact; From_json reads them back from one
    // person of a stored game of `people` people and at most `most_uses` uses of a skill on
    // anyone, and says the first fault (after `where`) in `reason` when they do not hold.
    void To_json(json::Writer& out) const;
    bool From_json(json::Value j, const std::string& where, int people, int most_uses, std::string& reason);
};
