// The rules a whole game must keep, checked after every press and frame of a simulated game.
// A broken rule is counted and its first occurrence described.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Person.h"

class Data;
class Inter;

// What the rules may change, copied at one moment.
struct Snapshot {
    // What the checks after a step read of one person. They are taken after every step and
    // compared as bytes, which a whole person's texts would make several times slower; the
    // comparison of a decided game holds every fact (`facts`). The four flags lie in this order in
    // the game's person too: read and stored as one word.
    struct Step_facts {
        bool prison, dead, sin_see, emo_see;
        bool crim;
        std::array<bool, 3> unused{};  // never written: a person is compared as its bytes
        int emo, suspected;
        std::array<int, 5> skill_use;
        friend bool operator==(const Step_facts&, const Step_facts&) = default;
    };
    // Fixed sizes, so a copy after every step costs no allocation.
    static constexpr std::size_t places = 20;  // the most people a house holds, so the most murders
    std::array<Step_facts, places> people{};  // the first `people_quan` are the house's
    int people_quan;
    int murders;
    std::array<int, 5> skill_quan;
    int day, actions_last, medal;
    bool over, night;
    // Read only by the comparison of a decided game: `Take` fills them, `Take_step` leaves them.
    std::array<std::int8_t, places> kill_sus;
    std::array<bool, places> kill_motiv_see;
    int actions_buy, medal_spend, rez_medals, rez_keys;
    // Every fact of each person, which a decided game must keep: `Of` fills them.
    std::array<Person, places> facts{};
    bool Same_facts(const Data& data) const;  // the game's people still hold these facts
    friend bool operator==(const Snapshot& a, const Snapshot& b);

    static Snapshot Of(const Data& data, const Inter& inter);
    void Take(const Data& data, const Inter& inter);       // as Of, into this one
    // What the checks after a step read: the people, the murders, the stocks and the counters.
    void Take_step(const Data& data, const Inter& inter);
    static int Murders(const Data& data);  // entries of the murder log
};

class Checks {
public:
    // One line per rule: what it says, and how often it held and broke.
    struct Rule {
        const char* name;
        std::uint64_t checked = 0;
        std::uint64_t broken = 0;
    };
    enum Id { victim, one_murder, dead_unknown, day_limit, use_cost, decided, rule_count };

    Checks();

    void Begin(const Data& data, const Inter& inter, std::uint64_t seed);
    // After any step: victims, murders, the dead, the day limit.
    void After_step(const Data& data, const Inter& inter);
    // After the taps of one use of skill k (on a target person, or -1) since the last check:
    // a use, a purchase or a refusal.
    void After_use(const Data& data, const Inter& inter, int skill, int target);
    // After every poke at a decided game.
    void After_decided(const Data& data, const Inter& inter, const Snapshot& at_end);

    const std::array<Rule, rule_count>& rules() const { return rules_; }
    bool ok() const;
    const std::string& first_fault() const { return first_fault_; }

private:
    // `what` describes a break; it is only called for one, so a check that holds costs no text.
    template <class What>
    void Check(Id id, bool held, What&& what) {
        Rule& r = rules_[std::size_t(id)];
        ++r.checked;
        if (!held) Broke(r, what());
    }
    void Broke(Rule& r, const std::string& what);
    std::array<Rule, rule_count> rules_;
    // The snapshot after the last step and the one before it, taken in turn: no step copies one.
    std::array<Snapshot, 2> snaps_{};
    std::size_t last_i_ = 0;
    Snapshot& last() { return snaps_[last_i_]; }
    Snapshot& other() { return snaps_[1 - last_i_]; }
    void advance() { last_i_ = 1 - last_i_; }
    // The dead, and the dead or arrested, of the last snapshot: the checks about an unchanged
    // person hold, and are counted without a walk.
    int dead_quan_ = 0, gone_quan_ = 0;
    void count_gone();
    std::uint64_t seed_ = 0;
    std::string first_fault_;
};
