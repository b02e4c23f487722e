#include "sim/Bot.h"

#include <cmath>
#include <limits>

#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Skill.h"
#include "investigation/Suspect.h"
#include "platform/Node.h"

namespace {
constexpr int poll = 0, search = 1, observation = 2, experts = 3, arrest = 4;
constexpr int day_guard = 100;  // no game lasts this long

// The first five skill buttons are the main bar's, in skill order.
Node* main_skill(const Inter& inter, int k) { return &inter.skills[std::size_t(k)]->node(); }
}  // namespace

bool Bot::Step(Node* node) {
    const bool pressed = table_.press(node);
    checks_.After_step(table_.data(), table_.inter());
    return pressed;
}

void Bot::Close_windows() {
    // Newest first, as a player closes a stack; a window's close changes nothing the checks
    // watch, so they look once all are closed.
    Node* canvas = table_.data().canvas;
    for (bool closed = false;; closed = true) {
        Node* top = nullptr;
        const auto& children = canvas->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->name() == "detect_win" || (*it)->name() == "info_win") {
                top = *it;
                break;
            }
        if (!top || !table_.press(Close_of(top))) {
            if (closed) checks_.After_step(table_.data(), table_.inter());
            return;
        }
    }
}

Node* Bot::Close_of(Node* window) {
    // A game keeps its few windows and serves them again: each close control is looked up once.
    for (const auto& [w, close] : closes_)
        if (w == window) return close;
    Node* close = window->find("close");
    closes_.push_back({window, close});
    return close;
}

Bot::Log Bot::Read_log() const {
    const Data& data = table_.data();
    Log log;
    for (std::size_t j = 0; j < data.kill_sus.size() && j < log.murders.size(); ++j) {
        const int victim = data.kill_sus[j];
        if (victim == nobody) break;  // the log fills in order
        log.murders[log.size++] = {victim, data.kill_motiv[j], bool(data.kill_motiv_see[j])};
    }
    return log;
}

double Bot::Score(const Suspect& s, const Log& log) const {
    if (s.suspected_pl == 1) return -std::numeric_limits<double>::infinity();  // released after an arrest
    // Rough log-odds from the stated chances. Evidence: the last search (or the experts) sets
    // the badge; a killer shows direct evidence five times as often as an innocent person.
    double score = 0;
    switch (s.suspected) {
        case 3: score += 1.6; break;
        case 2: score += 0.6; break;
        case 1: score -= 1.9; break;
        default: break;
    }
    // Killers are more often in fear or panic; a search upsets anyone, so only an untouched mood counts.
    if (s.emo_see && s.skill_use[search] == 0) {
        static constexpr double mood[4] = {-0.6, -0.6, 0.1, 0.59};
        score += mood[std::size_t(s.emo)];
    }
    // Grudges against the murdered, and flaws that match the motives found.
    for (std::size_t j = 0; j < log.size; ++j) {
        const Murder& m = log.murders[j];
        for (std::size_t i = 0; i < 3; ++i)
            if (s.conflict_see[i] && s.conflict_sus[i] == m.victim) score += 1.5;
        if (s.sin_see && m.motive_seen) {
            if (m.motive != s.sin)
                score -= 0.3;  // another motive
            else
                score += s.sin == 3 ? 1.5 : 0.7;
        }
    }
    return score;
}

Suspect* Bot::Top() const {
    Suspect* best = nullptr;
    double best_score = -std::numeric_limits<double>::infinity();
    const Log log = Read_log();  // the same murder log for every person
    for (Suspect* s : table_.data().suspect) {
        if (s->dead || s->prison || s->suspected_pl == 1) continue;
        const double sc = Score(*s, log);
        if (!best || sc > best_score) {
            best = s;
            best_score = sc;
        }
    }
    return best;
}

void Bot::Use(int skill, Suspect* target) {
    Data& data = table_.data();
    Inter& inter = table_.inter();
    table_.press(main_skill(inter, skill));
    // A person skill waits for its target: the list is open, the card takes the tap.
    if (data.skill_use_bool && target) table_.press(target->avatar_im);
    checks_.After_use(data, inter, skill, target ? target->num : -1);
    if (data.skill_use_bool) Step(inter.all_sus_pan->find("all_sus_pan_close"));  // nobody to take it
    Close_windows();
}

bool Bot::Act() {
    Data& data = table_.data();
    Inter& inter = table_.inter();
    if (inter.Over() || data.actions_last < 1) return false;
    Suspect* top = Top();
    if (!top) return false;
    const auto stock = [&](int k) { return data.skill_quan[std::size_t(k)]; };
    const auto can_buy = [&](int k) { return data.save.medal >= Data::skill_price[std::size_t(k)]; };
    const bool last_day = !Data::no_day_limit && data.Last_days() <= 0;

    // Arrest on direct evidence, or on the last day whoever the facts point at.
    if (top->suspected == 3 || last_day) {
        if (stock(arrest) > 0 || can_buy(arrest)) {
            if (stock(arrest) <= 0) Use(arrest, nullptr);  // the tap buys a unit
            Use(arrest, top);
            return true;
        }
    }
    // Otherwise search the likeliest, then let the house-wide skills and the witnesses find
    // more, and with medals buy another search.
    if (stock(search) > 0) {
        Use(search, top);
    } else if (stock(experts) > 0) {
        Use(experts, nullptr);
    } else if (stock(observation) > 0) {
        Use(observation, nullptr);
    } else if (stock(poll) > 0) {
        Use(poll, top);
    } else if (can_buy(search)) {
        Use(search, nullptr);  // the tap buys a unit
        Use(search, top);
    } else {
        return false;
    }
    return true;
}

void Bot::Play_day() {
    for (int guard = 0; guard < 40 && Act(); ++guard) {
    }
    // On the last day a player with medals to spare buys one more chance.
    Data& data = table_.data();
    Inter& inter = table_.inter();
    if (!inter.Over() && !Data::no_day_limit && data.Last_days() <= 0 && data.actions_last < 1 &&
        data.save.medal >= data.Action_plus_price() + Data::skill_price[arrest]) {
        Step(inter.main_action_plus_price_obj->find("main_action_buy"));
        Act();
    }
}

Node* Bot::Bed() {
    // The same control all game long: looked up once.
    if (!bed_) bed_ = table_.inter().skills_pan->find("main_bed");
    return bed_;
}

void Bot::Sleep() {
    Inter& inter = table_.inter();
    // The whole night is one step for the checks: it must bring exactly one murder.
    table_.press(Bed());
    while (inter.Night_running()) table_.frame();
    checks_.After_step(table_.data(), inter);
    Close_windows();
}

bool Bot::Play() {
    Close_windows();
    for (int day = 0; day < day_guard; ++day) {
        if (table_.inter().Over()) return true;
        Play_day();
        if (table_.inter().Over()) return true;
        Sleep();
    }
    return false;
}

void Bot::Poke_decided(bool dossier) {
    Data& data = table_.data();
    Inter& inter = table_.inter();
    const Snapshot at_end = Snapshot::Of(data, inter);
    const auto poke = [&](Node* n) {
        table_.press(n);
        checks_.After_decided(data, inter, at_end);
    };
    for (int k = 0; k < 5; ++k) poke(main_skill(inter, k));
    poke(Bed());
    poke(inter.main_action_plus_price_obj->find("main_action_buy"));
    // The list, one living person's card and the skills of the window it opens.
    poke(inter.skills_pan->parent()->find("main_sus_btn"));
    for (Suspect* s : data.suspect) {
        if (!dossier) break;
        if (s->dead || s->prison) continue;
        poke(s->avatar_im);
        if (inter.sus_win->shown())
            for (int k : {poll, search, arrest}) poke(inter.sus_win->find("sus_win_skill[" + std::to_string(k) + "]"));
        break;
    }
    for (int i = 0; i < 16; ++i) table_.frame();  // four seconds: longer than a night
    checks_.After_decided(data, inter, at_end);
}
