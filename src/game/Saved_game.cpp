/*
 * Turns a running game into JSON text and back, and refuses text that does not describe a
 * consistent game. To_json writes the fields by name; From_json reads them into a local
 * Saved_game, which is returned only after the last check. The order of reading matters: the house
 * comes first because its head count and number of killers bound the day, the stock, the people,
 * the murder log and the windows. The first half checks fields against ranges, the second checks
 * them against each other. The same `reason` string is passed to the readers of people and
 * windows, so a fault deep inside still reaches the caller.
 */
#include "game/Saved_game.h"

#include <set>

#include "game/Daily.h"
#include "game/Data.h"
#include "game/Json_fields.h"
#include "game/Save.h"

bool Saved_game::Decided() const {
    if (decided) return true;
    // An index that fits no person is skipped rather than counted as free, so an empty list of
    // killers also gives true.
    for (int k : crim_massiv)
        if (k >= 0 && std::size_t(k) < people.size() && !people[std::size_t(k)].prison) return false;
    return true;
}

std::string Saved_game::To_json() const {
    json::Writer out;
    out.start_object();
    out.key("v").integer(version);
    out.key("type").integer(house.type);
    out.key("mission").integer(house.mission);
    out.key("sus_quan").integer(house.sus_quan);
    out.key("crim_quan").integer(house.crim_quan);
    // Goes through Shortest_decimal so that the float read back is exactly the one stored.
    out.key("diff").decimal(Shortest_decimal(house.diff));
    out.key("no_day_limit").boolean(house.no_day_limit);
    out.key("seed").unsigned_integer(house.seed);
    out.key("daily").integer(house.daily);
    out.key("challenge").boolean(challenge);
    out.key("rng").start_array();
    for (std::uint32_t x : rng) out.unsigned_integer(x);
    out.end_array();
    out.key("day").integer(day);
    out.key("actions_last").integer(actions_last);
    out.key("actions_buy").integer(actions_buy);
    out.key("medal_spend").integer(medal_spend);
    out.key("skill_use_num").integer(skill_use_num);
    out.key("skill_use_bool").boolean(skill_use_bool);
    out.key("skill_quan").integers(skill_quan);
    out.key("crim_massiv").integers(crim_massiv);
    out.key("kill_sus").integers(kill_sus);
    out.key("kill_motiv").integers(kill_motiv);
    out.key("kill_motiv_see").booleans(kill_motiv_see);
    out.key("kill_crim").integers(kill_crim);
    out.key("people").start_array();
    for (const Person& p : people) p.To_json(out);
    out.end_array();
    out.key("opened").boolean(opened);
    out.key("decided").boolean(decided);
    out.key("fon").string(fon);
    out.key("night_step").integer(night_step);
    out.key("night_left").decimal(Shortest_decimal(night_left));
    out.key("night_clue").integer(night_clue);
    out.key("list_open").boolean(list_open);
    out.key("sus_win").integer(sus_win);
    out.key("dead_win").integer(dead_win);
    out.key("detect_pan").boolean(detect_pan);
    out.key("menu_confirm").boolean(menu_confirm);
    out.key("bed_asked").boolean(bed_asked);
    out.key("bed_confirm").boolean(bed_confirm);
    out.key("rules_page").integer(rules_page);
    out.key("windows").start_array();
    for (const Saved_window& w : windows) {
        out.start_object();
        out.key("kind").integer(w.kind);
        out.key("title").string(w.title);
        out.key("info").string(w.info_text);
        out.key("sus_1").integer(w.sus_1);
        out.key("sus_2").integer(w.sus_2);
        out.key("picture").string(w.picture);
        out.end_object();
    }
    out.end_array();
    out.key("num").integer(num);
    out.end_object();
    return out.take();
}

std::optional<Saved_game> Saved_game::From_json(std::string_view text, std::string& reason) {
    reason.clear();
    const std::optional<json::Document> doc = json::Document::Parse(text);
    if (!doc || !doc->root().is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    const json::Value j = doc->root();
    Saved_game g;
    Json_fields f(j, "", reason);
    int v = 0;
    f.num("v", v, 0, 1000);
    // The version is compared only once `v` has been read, so a failure to read it is not taken
    // for an unknown version.
    if (f.ok() && v != version) f.fault("version " + std::to_string(v) + " unknown");
    Case_code& c = g.house;
    f.num("type", c.type, 0, 1);
    f.num("mission", c.mission, 0, 29);
    f.num("sus_quan", c.sus_quan, 2, 20);
    f.num("crim_quan", c.crim_quan, 1, 4);
    f.num("diff", c.diff, 0.01f, 100.0f);
    f.flag("no_day_limit", c.no_day_limit);
    f.num("seed", c.seed, std::uint64_t(0), UINT64_MAX);
    if (j.contains("daily")) f.num("daily", c.daily, -1, daily::last_day);  // later than the first stored games
    // A case of the day is its date's house, nothing else.
    if (f.ok() && c.daily >= 0 && !(c == daily::House(c.daily))) f.fault("not the house of its date");
    f.flag("challenge", g.challenge);
    std::vector<std::uint32_t> state;
    f.list("rng", state, 4, 4, std::uint32_t(0), UINT32_MAX);
    if (f.ok()) {
        for (std::size_t i = 0; i < 4; ++i) g.rng[i] = state[i];
        // Each word may be 0 by the range above; only all four together are refused.
        if ((g.rng[0] | g.rng[1] | g.rng[2] | g.rng[3]) == 0) f.fault("rng all zero");
    }
    // With 10 people and 2 killers, the day may go up to 9 and person indexes up to 9.
    const int n = c.sus_quan;
    // The ranges alone would let through 2 people with 2 killers. This leaves at least one
    // innocent.
    if (f.ok() && c.crim_quan >= n) f.fault("as many killers as people");
    // An own game of settings its panel cannot make (a case of the day is checked above).
    if (f.ok() && c.type == 1 && c.daily < 0 && !(Case_code::Read(c.Text()) == std::optional<Case_code>(c)))
        f.fault("own-game settings no panel makes");
    // The counters go no further than a game can take them: a night murders one innocent, so
    // a game is decided by the day after the last of them; the actions bought are what every
    // medal a record can hold pays for, and each of them cost what the rising price says.
    f.num("day", g.day, 1, n - c.crim_quan + 1);
    f.num("actions_buy", g.actions_buy, 0, Data::Most_actions_bought());
    f.num("actions_last", g.actions_last, 0, 3 + g.actions_buy);
    // The lowest possible spending is the sum of the prices of purchases 0 to actions_buy - 1;
    // medal_spend may be higher. The sum is a long long and is capped at INT32_MAX below, so the
    // lower bound cannot pass the upper one.
    long long bought_cost = 0;
    for (int i = 0; i < g.actions_buy; ++i) bought_cost += Data::Action_price(i);
    f.num("medal_spend", g.medal_spend, int(std::min<long long>(bought_cost, INT32_MAX)), INT32_MAX);
    f.num("skill_use_num", g.skill_use_num, 0, 4);
    f.flag("skill_use_bool", g.skill_use_bool);
    // The stock: day 1's, and one more poll and one more search or observation each morning; an
    // empty skill buys a single use.
    f.list("skill_quan", g.skill_quan, 5, 5, 0, Data::Start_stock(4)[4] + g.day);
    if (f.ok()) {
        // The range above is one rough limit for all five skills; this one is per skill. On day 3
        // a starting stock of 2 allows 4 in the first three skills and 2 in the other two, and a
        // stock of 0 in those two allows 1. Search and observation may each grow daily here,
        // though a morning adds to only one of them, so this is a ceiling and not an exact count.
        const std::vector<int> start = Data::Start_stock(c.crim_quan);
        for (std::size_t k = 0; k < 5; ++k)
            if (g.skill_quan[k] > std::max(start[k] + (k < 3 ? g.day - 1 : 0), 1)) f.fault("skill_quan past what the days give");
    }
    // Uses on one person: no more than the actions a game has had.
    const int most_uses = 3 * g.day + g.actions_buy;
    f.list("crim_massiv", g.crim_massiv, std::size_t(c.crim_quan), std::size_t(c.crim_quan), 0, n - 1);
    // The log lists have 20 slots whatever the head count. `nobody` and `no_motive` are allowed
    // here as marks of a free slot; whether a person belongs to this house is checked further
    // down, once the people are read.
    f.list("kill_sus", g.kill_sus, 20, 20, 0, nobody);
    f.list("kill_motiv", g.kill_motiv, 20, 20, 0, no_motive);
    f.flags("kill_motiv_see", g.kill_motiv_see, 20);
    f.list("kill_crim", g.kill_crim, 20, 20, 0, nobody);
    if (!f.ok()) return std::nullopt;

    const json::Value people = f.at("people");
    if (people && (!people.is_array() || int(people.size()) != n)) f.fault("people: not one per person");
    if (!f.ok()) return std::nullopt;
    for (const json::Value q : people) {
        if (!q.is_object()) {
            f.fault("people: a person that is not an object");
            break;
        }
        Person p;
        // The prefix counts from 0, as people.size() is taken before the push. The limit on uses
        // is 3 a day plus those bought: on day 4 with 2 bought, 14.
        if (!p.From_json(q, "person " + std::to_string(g.people.size()) + ": ", n, most_uses, reason)) return std::nullopt;
        g.people.push_back(std::move(p));
    }

    // The killers, the people and the murder log must tell one story.
    std::set<int> killers(g.crim_massiv.begin(), g.crim_massiv.end());
    // The set drops repeats, so killers 3 and 3 leave one entry where two are required.
    if (int(killers.size()) != c.crim_quan) f.fault("a killer listed twice");
    // Comparing the two truth values catches both errors: a listed killer not marked `crim`, and a
    // marked person missing from the list.
    for (int i = 0; f.ok() && i < n; ++i)
        if (g.people[std::size_t(i)].crim != (killers.count(i) == 1)) f.fault("the killers do not match the people");
    // The log is filled from the front. Once a free slot has been seen, a later slot with a motive
    // is a gap, as when slots 0 and 2 are used but slot 1 is not.
    bool free_entry = false;
    for (std::size_t k = 0; f.ok() && k < 20; ++k) {
        const int victim = g.kill_sus[k], motive = g.kill_motiv[k], killer = g.kill_crim[k];
        if (motive == no_motive) {
            free_entry = true;
            if (victim != nobody || killer != nobody) f.fault("murder log: a victim without a motive");
            continue;
        }
        // The order of the tests matters: `victim >= n` must come before people is indexed. A
        // murder without a recorded killer is accepted, but a recorded one must be in the set of
        // killers.
        if (free_entry) f.fault("murder log: a gap");
        else if (motive > 3 || victim >= n || !g.people[std::size_t(victim)].dead || g.people[std::size_t(victim)].crim)
            f.fault("murder log: a victim who is not a dead innocent");
        else if (killer != nobody && killers.count(killer) == 0)
            f.fault("murder log: a murderer who is no killer");
    }

    f.flag("opened", g.opened);
    f.flag("decided", g.decided);
    f.text("fon", g.fon, max_text);
    f.num("night_step", g.night_step, 0, 2);
    f.num("night_left", g.night_left, 0.0f, 3.5f);
    f.num("night_clue", g.night_clue, -1, 1000);
    f.flag("list_open", g.list_open);
    f.num("sus_win", g.sus_win, 0, nobody);
    f.num("dead_win", g.dead_win, 0, nobody);
    f.flag("detect_pan", g.detect_pan);
    f.flag("menu_confirm", g.menu_confirm);
    // A missing key leaves the field at its default, so the game still loads; a key that is
    // present must read like the others.
    if (j.contains("bed_asked")) f.flag("bed_asked", g.bed_asked);  // later than the first stored games
    if (j.contains("bed_confirm")) f.flag("bed_confirm", g.bed_confirm);
    if (j.contains("rules_page")) f.num("rules_page", g.rules_page, -1, 100);  // later than the first stored games
    // The range up to `nobody` also admits numbers between the head count and `nobody`, which
    // would index past the people.
    if (f.ok() && ((g.sus_win != nobody && g.sus_win >= n) || (g.dead_win != nobody && g.dead_win >= n)))
        f.fault("a window of nobody of the house");
    if (j.contains("num")) f.num("num", g.num, 1, INT32_MAX);  // later than the first stored games
    // One murder opens the game and one ends each night, when the day has already broken.
    int murders = 0;
    // Before the opening there must be no murder and the day must be 1. After it, day 3 needs 3
    // murders, or 2 while night_step is 2, because the day number has then gone up before that
    // night's murder is logged.
    for (int m : g.kill_motiv) murders += m != no_motive;
    const bool murders_fit = g.opened ? murders == g.day || (g.night_step == 2 && murders == g.day - 1)
                                      : murders == 0 && g.day == 1;
    if (f.ok() && !murders_fit) f.fault("murder log: not one murder a day");
    const json::Value windows = f.at("windows");
    if (windows && (!windows.is_array() || windows.size() > max_windows)) f.fault("windows: not a list");
    if (!f.ok()) return std::nullopt;
    for (const json::Value q : windows) {
        if (!q.is_object()) {
            f.fault("windows: a window that is not an object");
            break;
        }
        Saved_window w;
        // A reader of its own gives each window's faults a prefix with its index, while its fields
        // follow the same rules as the game's.
        Json_fields wf(q, "window " + std::to_string(g.windows.size()) + ": ", reason);
        wf.num("kind", w.kind, 0, 3);
        wf.text("title", w.title, max_text);
        wf.text("info", w.info_text, max_text);
        wf.num("sus_1", w.sus_1, 0, nobody);
        wf.num("sus_2", w.sus_2, 0, nobody);
        wf.text("picture", w.picture, max_text);
        // Only the people a kind needs are held to the head count: none for `info`, sus_1 for
        // `one` and `plain`, both for `pair`. In a house of 10, a `pair` with sus_2 at 12 fails,
        // while in the other kinds sus_2 is left unchecked.
        const bool one_needed = w.kind != Saved_window::info, two_needed = w.kind == Saved_window::pair;
        if (wf.ok() && ((one_needed && w.sus_1 >= n) || (two_needed && w.sus_2 >= n))) wf.fault("nobody of the house");
        if (!wf.ok()) return std::nullopt;
        g.windows.push_back(std::move(w));
    }
    // Catches a fault raised by the window loop's break, which would otherwise return a game with
    // its later windows cut off.
    if (!f.ok()) return std::nullopt;
    return g;
}
