// bh_sim: plays whole games through the real scenes with a bot player and prints what they came
// to, checking the rules of every game on the way. Exits 1 when a rule broke, 2 on bad usage.
//
//   bh_sim --mission 30 --games 100000 --seed 1 --json
//   bh_sim --people 12 --killers 2 --diff 1.0 [--no-day-limit] --games 1000
//   bh_sim --daily 2025-03-17 [--days 364]   (the case of each date from that one on)
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "game/Daily.h"
#include "game/Data.h"
#include "sim/Sim.h"

namespace {
// The ranges in this text repeat the ones main checks while reading the options, so the two must
// change together.
void usage() {
    std::fputs(
        "usage: bh_sim [--mission 1..30 | --people 6..20 --killers 1..4 --diff D [--no-day-limit]\n"
        "               | --daily YYYY-MM-DD [--days N]]\n"
        "              [--games N] [--seed S] [--medals N] [--skill F] [--json]\n",
        stderr);
}

// Reads a whole decimal number within lo..hi, and leaves `out` alone when it fails. The copy gives
// strtoll the terminating zero a string_view may lack. Empty text is tested apart because the end
// pointer would then stand on that zero, just as after a good number; "12x" fails because reading
// stops at the x.
bool to_long(std::string_view s, long long lo, long long hi, long long& out) {
    const std::string text(s);
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise refuse a
    // good number.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool to_float(std::string_view s, float lo, float hi, float& out) {
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof accepts "nan" and "inf" as well. A NaN would pass both range comparisons, since each
    // is false for it, so isfinite has to refuse it.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

// An empty count gives 0 instead of a division by zero, as with stars per win when no game was
// won; a NaN would also make the JSON invalid.
double per(std::uint64_t sum, std::uint64_t n) { return n ? double(sum) / double(n) : 0.0; }

// Tallies add up field by field, the averages being worked out only when printing. A new field of
// Tally has to be added here too, or the runs by date lose it.
void add(Tally& to, const Tally& t) {
    to.games += t.games;
    to.won += t.won;
    to.runaway += t.runaway;
    to.days += t.days;
    to.medals += t.medals;
    to.keys += t.keys;
    to.stars += t.stars;
    to.murders += t.murders;
    for (int i = 0; i < 4; ++i) to.stars_count[i] += t.stars_count[i];
    to.seconds += t.seconds;
    to.wall_seconds += t.wall_seconds;
}

std::string rule_lines(const Checks& checks) {
    std::string out;
    // Only a break marks a rule as FAIL: one that was never checked shows ok with a count of 0.
    for (const auto& r : checks.rules())
        out += fmt::format("  {} {}: checked {}, broken {}\n", r.broken ? "FAIL" : "ok  ", r.name, r.checked, r.broken);
    return out;
}

// Prints the run and says how it ended: 1 when a rule broke or a game did not end.
int finish(const std::string& out, const Checks& checks, std::uint64_t runaway) {
    // The results go to stdout and the complaints to stderr, so a program reading the JSON gets
    // nothing else mixed in.
    std::fputs(out.c_str(), stdout);
    if (runaway) std::fprintf(stderr, "bh_sim: %llu games did not end\n", static_cast<unsigned long long>(runaway));
    if (!checks.ok()) std::fprintf(stderr, "bh_sim: %s\n", checks.first_fault().c_str());
    return checks.ok() && runaway == 0 ? 0 : 1;
}

// Indexed by the number daily::Weekday returns, so the order matters.
const char* const weekday_names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}  // namespace

// Reads the options one by one, then checks how they combine, and only then builds the simulator.
// A run over dates and a run of one setting take separate branches, and both end in `finish`,
// which gives the exit code.
int main(int argc, char** argv) {
    Setting setting;
    long long games = 1000, seed = 1, days = 1;
    // `own` is set by any option that describes an own game. `games_given` is needed because
    // `games` has a default, which alone cannot tell whether the option was typed.
    bool json = false, own = false, games_given = false;
    int first_daily = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool has_value = i + 1 < argc;
        const std::string_view v = has_value ? argv[i + 1] : "";
        long long n = 0;
        bool ok = true;
        if (a == "--json") {
            json = true;
            // Options without a value skip the step at the loop's end, which would swallow the
            // next option.
            continue;
        } else if (a == "--no-day-limit") {
            // This alone is enough for an own game: the people, killers and difficulty keep the
            // defaults of Setting.
            setting.no_day_limit = own = true;
            continue;
        } else if (!has_value) {
            // Every option tested below needs a value, so one standing last is refused here before
            // its empty `v` is read.
            ok = false;
        } else if (a == "--mission") {
            ok = to_long(v, 1, 30, n);
            setting.mission = int(n);
        } else if (a == "--people") {
            ok = to_long(v, 6, 20, n);
            setting.people = int(n);
            own = true;
        } else if (a == "--killers") {
            ok = to_long(v, 1, 4, n);
            setting.killers = int(n);
            own = true;
        } else if (a == "--diff") {
            ok = to_float(v, 0.1f, 10.0f, setting.diff);
            own = true;
        } else if (a == "--daily") {
            const auto day = daily::Day_of_iso(v);
            ok = day.has_value();
            // -1 stands for no date, which is also how the code after the loop tells that no case
            // of the day was asked for.
            first_daily = day.value_or(-1);
        } else if (a == "--days") {
            ok = to_long(v, 1, 100'000, days);
        } else if (a == "--games") {
            ok = to_long(v, 1, 1'000'000'000, games);
            games_given = true;
        } else if (a == "--seed") {
            ok = to_long(v, 0, 1'000'000'000'000'000, seed);
        } else if (a == "--medals") {
            ok = to_long(v, 0, 1'000'000'000, n);
            setting.medals = int(n);
        } else if (a == "--skill") {
            ok = to_float(v, 0.1f, 100.0f, setting.skill);
        } else {
            ok = false;
        }
        if (!ok) {
            // `i` still stands on the option, so the message names the option and not its value.
            std::fprintf(stderr, "bh_sim: bad argument %s\n", argv[i]);
            usage();
            return 2;
        }
        // Steps over the value just read; the loop's own step then reaches the next option.
        ++i;
    }
    if (first_daily >= 0) {
        if (own || games_given) {
            std::fputs("bh_sim: a case of the day is one house a date: --daily takes --days, not own settings or --games\n", stderr);
            return 2;
        }
        // Cuts the range at the last date there is. If the first date is two days before it and 10
        // days are asked for, first + 9 lies beyond it and `days` becomes 3.
        if (first_daily + days - 1 > daily::last_day) days = daily::last_day - first_daily + 1;
    } else if (days != 1) {
        std::fputs("bh_sim: --days goes with --daily\n", stderr);
        return 2;
    }
    if (own) {
        // Checked after the loop, since the options come in any order and either number may be a
        // default. With 4 killers, 6 people are refused (8 > 6) and 8 are accepted.
        if (setting.killers * 2 > setting.people) {
            std::fputs("bh_sim: an own game needs at least twice as many people as killers\n", stderr);
            return 2;
        }
        // 0 makes Table::start take the own settings, so they win over a --mission given beside
        // them, in whichever order.
        setting.mission = 0;
    }

    // One Sim serves the whole command: the table is built once, and the same Checks follows every
    // game.
    Sim sim;
    if (first_daily >= 0) {
        // Each date's house once, as its first game; the figures by weekday.
        Tally all, by_weekday[7];
        // The low starts at 9 and the high at 0, so a weekday's first house with 1 to 9 killers
        // sets both.
        int killers_low[7] = {9, 9, 9, 9, 9, 9, 9}, killers_high[7] = {};
        for (long long i = 0; i < days; ++i) {
            // The copy keeps the medals and the skill from the command line; only the date
            // changes.
            Setting s = setting;
            s.daily = first_daily + int(i);
            const int w = daily::Weekday(s.daily), k = daily::House(s.daily).crim_quan;
            killers_low[w] = std::min(killers_low[w], k);
            killers_high[w] = std::max(killers_high[w], k);
            // The house comes from the date, so the seed reaches only the table's random source
            // and the checks. With seed 1, three dates get seeds 1, 2 and 3.
            const Tally t = sim.Run(s, std::uint64_t(seed + i), 1);
            add(all, t);
            add(by_weekday[daily::Weekday(s.daily)], t);
        }
        const Checks& checks = sim.checks();
        const Case_code first = daily::House(first_daily);
        std::string out;
        if (json) {
            // Doubled braces are how fmt writes a single one. The object opened here is closed
            // after the weekday list, and the commas between are placed by hand.
            out += fmt::format("{{\"daily\":\"{}\",\"days\":{},\"case\":\"{}\",\"games\":{},\"win_rate\":{:.4f},", daily::Iso(first_daily),
                               days, first.Text(), all.games, per(all.won, all.games));
            out += "\"weekdays\":[";
            // All seven weekdays are written, those without a game as zeros, so the list keeps its
            // length for a short range.
            for (int w = 0; w < 7; ++w) {
                const Tally& t = by_weekday[w];
                out += fmt::format("{}{{\"weekday\":\"{}\",\"games\":{},\"won\":{},\"win_rate\":{:.4f},\"days_used\":{:.3f},\"medals\":{:.3f}}}",
                                   w ? "," : "", weekday_names[w], t.games, t.won, per(t.won, t.games), per(t.days, t.games),
                                   per(t.medals, t.games));
            }
            // The same condition as the exit code in `finish`; fmt writes a bool as true or false,
            // which is valid JSON.
            out += fmt::format("],\"ok\":{}}}\n", checks.ok() && all.runaway == 0);
        } else {
            if (days == 1) {
                out += fmt::format("case of the day {} ({}): {} people, {} killers, difficulty {:.0f} %, case {}\n",
                                   daily::Iso(first_daily), weekday_names[daily::Weekday(first_daily)], first.sus_quan,
                                   first.crim_quan, double(first.diff) * 100.0, first.Text());
                // With a single game the sums are that game's own figures: `won` is 0 or 1, and
                // `days` is the day it ended on.
                if (all.won)
                    out += fmt::format("solved on day {} of {}", all.days, daily::Day_limit(first_daily));
                else
                    out += fmt::format("not solved in its {} days", daily::Day_limit(first_daily));
                out += fmt::format("  medals {}  keys {}  murders {}\n", all.medals, all.keys, all.murders);
            } else {
                out += fmt::format("cases of the day: {} dates from {} to {} (seed {})  won {:.1f} %\n", days, daily::Iso(first_daily),
                                   daily::Iso(first_daily + int(days) - 1), seed, 100.0 * per(all.won, all.games));
                for (int w = 0; w < 7; ++w) {
                    const Tally& t = by_weekday[w];
                    if (t.games == 0) continue;
                    // The first date of the range that falls on weekday w. The remainder can be
                    // negative in C++, hence the + 7: from a Thursday (3) to Monday (0), -3 % 7 is
                    // -3, plus 7 is 4, so four days on. Weekdays without a game were skipped
                    // above, so the date lies inside the range.
                    const Case_code h = daily::House(first_daily + ((w - daily::Weekday(first_daily)) % 7 + 7) % 7);
                    // One number when all the weekday's houses had as many killers, otherwise a
                    // span such as 1-3. The people and the difficulty beside it are those of the
                    // first date alone.
                    const std::string killers = killers_low[w] == killers_high[w]
                                                    ? std::to_string(killers_low[w])
                                                    : fmt::format("{}-{}", killers_low[w], killers_high[w]);
                    out += fmt::format("  {:<9}  {:>2} people, {:>3} killers, {:>3.0f} %   won {:>4} of {:>4}  {:5.1f} %   days used {:.2f}\n",
                                       weekday_names[w], h.sus_quan, killers, double(h.diff) * 100.0, t.won, t.games,
                                       100.0 * per(t.won, t.games), per(t.days, t.games));
                }
            }
            out += rule_lines(checks);
        }
        return finish(out, checks, all.runaway);
    }
    const Tally t = sim.Run(setting, std::uint64_t(seed), std::uint64_t(games));
    const Checks& checks = sim.checks();
    // Mission 1 is entry 0 of the tables. An own game has mission 0, whose index would wrap round
    // to a huge number, so `own` is asked first. The Sim must already exist, because its Table
    // calls Build_mission_tables.
    const int people = own ? setting.people : Data::miss_sus_quan[std::size_t(setting.mission - 1)];
    const int killers = own ? setting.killers : Data::miss_crim_quan[std::size_t(setting.mission - 1)];
    const float diff = own ? setting.diff : Data::miss_diff[std::size_t(setting.mission - 1)];
    // Games that did not end took processor time too, so they count towards the speed.
    const double gps = t.seconds > 0 ? double(t.games + t.runaway) / t.seconds : 0.0;

    std::string out;
    if (json) {
        out += fmt::format("{{\"mission\":{},\"people\":{},\"killers\":{},\"diff\":{},\"no_day_limit\":{},", setting.mission,
                           people, killers, diff, setting.no_day_limit);
        out += fmt::format("\"games\":{},\"seed\":{},\"medals_at_start\":{},\"skill\":{},", t.games, seed, setting.medals,
                           setting.skill);
        out += fmt::format("\"win_rate\":{:.4f},\"days_used\":{:.3f},\"medals\":{:.3f},\"keys\":{:.3f},", per(t.won, t.games),
                           per(t.days, t.games), per(t.medals, t.games), per(t.keys, t.games));
        // Stars are shared among the won games only: 200 games with 50 won and 100 stars give 2.0,
        // not 0.5.
        out += fmt::format("\"stars_per_win\":{:.3f},\"stars\":{{\"1\":{},\"2\":{},\"3\":{}}},", per(t.stars, t.won),
                           t.stars_count[1], t.stars_count[2], t.stars_count[3]);
        // The speed rests on processor time while "seconds" is wall time, so dividing the games by
        // it need not give the same speed.
        out += fmt::format("\"murders_per_game\":{:.3f},\"runaway_games\":{},\"games_per_second\":{:.0f},\"seconds\":{:.3f},",
                           per(t.murders, t.games), t.runaway, gps, t.wall_seconds);
        out += "\"invariants\":[";
        bool first = true;
        for (const auto& r : checks.rules()) {
            out += fmt::format("{}{{\"rule\":\"{}\",\"checked\":{},\"broken\":{}}}", first ? "" : ",", r.name, r.checked,
                               r.broken);
            first = false;
        }
        out += fmt::format("],\"ok\":{}}}\n", checks.ok() && t.runaway == 0);
    } else {
        if (own)
            out += fmt::format("own game: {} people, {} killers, difficulty {}{}\n", people, killers, diff,
                               setting.no_day_limit ? ", no day limit" : "");
        else
            out += fmt::format("mission {}: {} people, {} killers, difficulty {}\n", setting.mission, people, killers, diff);
        out += fmt::format("games {} (seed {})  won {:.1f} %  days used {:.2f}  murders {:.2f}\n", t.games, seed,
                           100.0 * per(t.won, t.games), per(t.days, t.games), per(t.murders, t.games));
        out += fmt::format("per game: medals {:.2f}  keys {:.2f}  stars per won game {:.2f} (1: {}, 2: {}, 3: {})\n",
                           per(t.medals, t.games), per(t.keys, t.games), per(t.stars, t.won), t.stars_count[1],
                           t.stars_count[2], t.stars_count[3]);
        out += fmt::format("{:.0f} games per second on one core ({:.2f} s)\n", gps, t.wall_seconds);
        out += rule_lines(checks);
    }
    return finish(out, checks, t.runaway);
}
