#include "sim/Checks.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"

Snapshot Snapshot::Of(const Data& data, const Inter& inter) {
    Snapshot s;
    s.Take(data, inter);
    for (std::size_t i = 0; i < std::size_t(s.people_quan); ++i) s.facts[i] = data.suspect[i]->facts();
    return s;
}

bool Snapshot::Same_facts(const Data& data) const {
    for (std::size_t i = 0; i < std::size_t(people_quan); ++i)
        if (!(facts[i] == data.suspect[i]->facts())) return false;
    return true;
}

namespace {
// Field by field into place: a person built aside and then copied costs twice the stores.
void copy_person(const Suspect& p, Snapshot::Step_facts& q) {
    q.prison = p.prison;
    q.dead = p.dead;
    q.sin_see = p.sin_see;
    q.emo_see = p.emo_see;
    q.crim = p.crim;
    q.emo = p.emo;
    q.suspected = p.suspected;
    q.skill_use = p.skill_use;
}

bool same_bytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }
bool same_person(const Snapshot::Step_facts& a, const Snapshot::Step_facts& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void Snapshot::Take_step(const Data& data, const Inter& inter) {
    people_quan = int(std::min<std::size_t>(data.suspect.size(), people.size()));
    // The sources read once: a store into this snapshot could otherwise be the game's state.
    const Suspect* const* const cast = data.suspect.data();
    for (std::size_t i = 0, quan = std::size_t(people_quan); i < quan; ++i) copy_person(*cast[i], people[i]);
    murders = Murders(data);
    const std::size_t stocks = data.skill_quan.size();
    for (std::size_t k = 0; k < skill_quan.size(); ++k) skill_quan[k] = k < stocks ? data.skill_quan[k] : 0;
    day = data.day;
    actions_last = data.actions_last;
    medal = data.save.medal;
    over = inter.Over();
    night = inter.Night_running();
}

void Snapshot::Take(const Data& data, const Inter& inter) {
    Take_step(data, inter);
    const std::size_t logged = std::min(data.kill_sus.size(), kill_sus.size());
    const std::size_t seen = std::min(logged, data.kill_motiv_see.size());
    std::transform(data.kill_sus.begin(), data.kill_sus.begin() + std::ptrdiff_t(logged), kill_sus.begin(),
                   [](int v) { return std::int8_t(v); });
    std::fill(kill_sus.begin() + std::ptrdiff_t(logged), kill_sus.end(), std::int8_t(nobody));
    std::copy_n(data.kill_motiv_see.begin(), seen, kill_motiv_see.begin());
    std::fill(kill_motiv_see.begin() + std::ptrdiff_t(seen), kill_motiv_see.end(), false);
    actions_buy = data.actions_buy;
    medal_spend = data.medal_spend;
    rez_medals = data.rez_medals;
    rez_keys = data.rez_keys;
}

bool operator==(const Snapshot& a, const Snapshot& b) {
    // Field by field, with the arrays as bytes: one comparison after every poke at a decided game.
    // The places past the house hold no one, so only the people in it are compared.
    static_assert(std::has_unique_object_representations_v<Snapshot::Step_facts>);
    const auto same = [](const auto& x, const auto& y) { return same_bytes(x.data(), y.data(), sizeof x); };
    return a.people_quan == b.people_quan &&
           same_bytes(a.people.data(), b.people.data(), std::size_t(a.people_quan) * sizeof(Snapshot::Step_facts)) && same(a.kill_sus, b.kill_sus) &&
           same(a.kill_motiv_see, b.kill_motiv_see) && same(a.skill_quan, b.skill_quan) && a.day == b.day &&
           a.actions_last == b.actions_last && a.actions_buy == b.actions_buy && a.medal == b.medal &&
           a.medal_spend == b.medal_spend && a.rez_medals == b.rez_medals && a.rez_keys == b.rez_keys &&
           a.over == b.over && a.night == b.night;
}

int Snapshot::Murders(const Data& data) {
    const int* const log = data.kill_sus.data();
    const auto count = [log](std::size_t logged) {
        int murders = 0;
        for (std::size_t j = 0; j < logged; ++j) murders += log[j] != nobody;
        return murders;
    };
    // A full log, as every house keeps it, is counted in a fixed number of steps.
    return data.kill_sus.size() >= places ? count(places) : count(data.kill_sus.size());
}

Checks::Checks() {
    rules_[victim].name = "no killer, arrested or dead person is ever a victim";
    rules_[one_murder].name = "one murder on day 1 and one each night";
    rules_[dead_unknown].name = "nothing is learned about the dead or the arrested";
    rules_[day_limit].name = "a game is lost at the first verdict after the day limit, and only then";
    rules_[use_cost].name = "every use costs one action and one unit, a purchase one unit's price";
    rules_[decided].name = "no state changes after the game is decided";
}

bool Checks::ok() const {
    return std::all_of(rules_.begin(), rules_.end(), [](const Rule& r) { return r.broken == 0; });
}

void Checks::Broke(Rule& r, const std::string& what) {
    ++r.broken;
    if (first_fault_.empty())
        first_fault_ = std::string(r.name) + ": " + what + " (house " + std::to_string(seed_) + ")";
}

void Checks::count_gone() {
    const Snapshot& s = last();
    dead_quan_ = gone_quan_ = 0;
    for (std::size_t i = 0; i < std::size_t(s.people_quan); ++i) {
        dead_quan_ += s.people[i].dead;
        gone_quan_ += s.people[i].dead || s.people[i].prison;
    }
}

void Checks::Begin(const Data& data, const Inter& inter, std::uint64_t seed) {
    seed_ = seed;
    Snapshot& last_ = last();
    last_.Take_step(data, inter);
    count_gone();
    // The opening routine has run: exactly day 1's murder, of an innocent.
    Check(one_murder, last_.murders == 1 && last_.day == 1, [&] { return "the opening made " + std::to_string(last_.murders) + " murders"; });
    bool innocent = true;
    for (int i = 0; i < last_.people_quan; ++i) {
        const auto& p = last_.people[std::size_t(i)];
        if (p.dead && (p.crim || p.prison)) innocent = false;
    }
    Check(victim, innocent, [&] { return "the opening murder took a killer"; });
}

void Checks::After_step(const Data& data, const Inter& inter) {
    Snapshot& now = other();
    now.Take_step(data, inter);
    const Snapshot& was = last();
    const int murders = now.murders;
    const int new_murders = murders - was.murders;

    // Only the people who changed in this step are walked. Everyone else keeps every rule about
    // them (the dead stay dead, the gone unchanged) and their checks are counted as held.
    const std::size_t quan = std::size_t(now.people_quan);
    std::array<std::uint8_t, Snapshot::places> walk;
    std::size_t walk_quan = 0;
    int held_dead = 0, held_gone = 0;
    const auto add_walk = [&](std::size_t i) { walk[walk_quan++] = std::uint8_t(i); };
    if (was.people_quan == now.people_quan) {
        held_dead = dead_quan_;
        held_gone = gone_quan_;
        if (!same_bytes(was.people.data(), now.people.data(), quan * sizeof(Snapshot::Step_facts)))
            for (std::size_t i = 0; i < quan; ++i)
                if (!same_person(was.people[i], now.people[i])) {
                    add_walk(i);
                    held_dead -= was.people[i].dead;
                    held_gone -= was.people[i].dead || was.people[i].prison;
                }
    } else {
        for (std::size_t i = 0; i < quan; ++i) add_walk(i);
    }

    // Victims: whoever died in this step was alive, free and innocent just before.
    rules_[victim].checked += std::uint64_t(held_dead);
    int died = 0;
    for (std::size_t w = 0; w < walk_quan; ++w) {
        const std::size_t i = walk[w];
        const auto& a = was.people[i];
        const auto& b = now.people[i];
        if (b.dead && !a.dead) {
            ++died;
            Check(victim, !a.crim && !a.prison, [&] { return "person " + std::to_string(i) + " was murdered though a killer"; });
        }
        if (a.dead) Check(victim, b.dead, [&] { return "person " + std::to_string(i) + " came back to life"; });
    }
    Check(victim, died == new_murders, [&] { return "the murder log and the dead disagree"; });

    // Murders: never two in one step; between nights the day's count equals the day.
    Check(one_murder, new_murders == 0 || new_murders == 1, [&] { return std::to_string(new_murders) + " murders in one step"; });
    if (!now.over) {
        const int expected_low = now.night ? now.day - 1 : now.day;
        Check(one_murder, murders >= expected_low && murders <= now.day, [&] { return "day " + std::to_string(now.day) + " after " + std::to_string(murders) + " murders"; });
    }

    // The dead and the arrested: their emotion, flaw and evidence stay as they were.
    rules_[dead_unknown].checked += std::uint64_t(held_gone);
    for (std::size_t w = 0; w < walk_quan; ++w) {
        const std::size_t i = walk[w];
        const auto& a = was.people[i];
        const auto& b = now.people[i];
        if (!a.dead && !a.prison) continue;
        Check(dead_unknown, a.emo_see == b.emo_see && a.sin_see == b.sin_see && a.emo == b.emo && a.suspected == b.suspected, [&] { return "person " + std::to_string(i) + " changed after leaving the game"; });
    }
    // The counts for the snapshot that becomes the last.
    for (std::size_t w = 0; w < walk_quan; ++w) {
        const auto& b = now.people[walk[w]];
        held_dead += b.dead;
        held_gone += b.dead || b.prison;
    }
    dead_quan_ = held_dead;
    gone_quan_ = held_gone;

    // The day limit: lost at the first verdict after the last day, never before, never later.
    // A small own game can begin past its limit: day 1 is played all the same, and its first
    // verdict (an arrest or the first night) ends it.
    const bool lost = now.over && !was.over && data.Last_crim() > 0;
    if (lost) {
        const int left = data.Last_days();
        const bool by_limit = !Data::no_day_limit && left < 0 && (left == -1 || now.day <= 2);
        bool victim_left = false;
        for (const Suspect* s : data.suspect) victim_left |= data.Can_kill(s->num);
        Check(day_limit, by_limit || (Data::no_day_limit && !victim_left), [&] {
            return "lost on day " + std::to_string(now.day) + " with " + std::to_string(left) + " days left";
        });
    }
    if (!now.over && !now.night && now.day > 1)
        Check(day_limit, Data::no_day_limit || data.Last_days() >= 0, [&] {
            return "day " + std::to_string(now.day) + " is past the limit and the game goes on";
        });
    advance();
}

void Checks::After_use(const Data& data, const Inter& inter, int skill, int target) {
    After_step(data, inter);
    const Snapshot& now = last();
    const Snapshot& before = other();  // the one the step was checked against
    const std::size_t k = std::size_t(skill);
    const int price = Data::skill_price[k];
    std::array<int, 5> quan_delta{};
    for (std::size_t i = 0; i < 5; ++i) quan_delta[i] = now.skill_quan[i] - before.skill_quan[i];
    const int actions_delta = now.actions_last - before.actions_last;
    // The use that decides the game also pays its reward into the record, with the verdict.
    const int reward = !before.over && now.over ? data.rez_medals : 0;
    const int medal_delta = now.medal - before.medal - reward;
    bool others_same = true;
    for (std::size_t i = 0; i < 5; ++i)
        if (i != k && quan_delta[i] != 0) others_same = false;

    const auto what = [&] {
        return "skill " + std::to_string(skill) + ": actions " + std::to_string(actions_delta) + ", stock " +
               std::to_string(quan_delta[k]) + ", medals " + std::to_string(medal_delta);
    };
    if (actions_delta == 0 && quan_delta[k] == 1) {
        // A purchase: only with an empty stock, for exactly the price.
        Check(use_cost, before.skill_quan[k] <= 0 && medal_delta == -price && others_same, what);
    } else if (actions_delta == 0 && quan_delta[k] == 0) {
        // A refusal (no medals, no action, or a skill waiting for its target) changes nothing.
        Check(use_cost, medal_delta == 0 && others_same, what);
    } else {
        bool counted = true;
        if (target >= 0 && target < now.people_quan)
            counted = now.people[std::size_t(target)].skill_use[k] == before.people[std::size_t(target)].skill_use[k] + 1;
        Check(use_cost, actions_delta == -1 && quan_delta[k] == -1 && medal_delta == 0 && others_same && counted, what);
    }
}

void Checks::After_decided(const Data& data, const Inter& inter, const Snapshot& at_end) {
    Snapshot& now = other();
    now.Take(data, inter);
    Check(decided, now == at_end && at_end.Same_facts(data), [&] { return "day " + std::to_string(at_end.day) + ": a tap or a frame changed a decided game"; });
    advance();
    count_gone();
}
