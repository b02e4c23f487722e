// The rules a whole game must keep, checked after every press and frame of a simulated game.
// A broken rule is counted and its first occurrence described.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Data;
class Inter;

// What the rules may change, copied at one moment.
struct Snapshot {
    struct Person {
        bool dead, prison, crim, emo_see, sin_see;
        std::int8_t emo, suspected;
        std::int8_t unused;  // always 0: a person is compared as its bytes
        std::array<std::int16_t, 5> skill_use;
        friend bool operator==(const Person&, const Person&) = default;
    };
    // Fixed sizes, so a copy after every step costs no allocation; `Of` fills every field.
    std::array<Person, 20> people;
    int people_quan;
    std::array<std::int8_t, 20> kill_sus;
    std::array<bool, 20> kill_motiv_see;
    std::array<int, 5> skill_quan;
    int day, actions_last, actions_buy, medal, medal_spend, rez_medals, rez_keys;
    bool over, night;
    friend bool operator==(const Snapshot& a, const Snapshot& b);

    static Snapshot Of(const Data& data, const Inter& inter);
    void Take(const Data& data, const Inter& inter);  // as Of, into this one
    int Murders() const;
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
    std::uint64_t seed_ = 0;
    std::string first_fault_;
};
