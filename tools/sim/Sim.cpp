/*
 * Plays a run of games one after another on a single table and sums what they came to. Each game
 * is set up on the table before the checks begin on it, and the bot plays last. The results are
 * read before the decided game is poked, so the poking cannot change them.
 */
#include "sim/Sim.h"

#include <chrono>
#include <ctime>

#include "game/Data.h"
#include "investigation/Inter.h"
#include "sim/Bot.h"

namespace {
// The processor time of this thread: on a busy machine wall time also counts the waits.
double thread_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
}  // namespace

Tally Sim::Run(const Setting& setting, std::uint64_t seed, std::uint64_t games) {
    Tally t;
    const auto begin = std::chrono::steady_clock::now();
    const double cpu_begin = thread_seconds();
    for (std::uint64_t i = 0; i < games; ++i) {
        table_.start(setting, seed + i);
        Data& data = table_.data();
        checks_.Begin(data, table_.inter(), seed + i);
        Bot bot(table_, checks_);
        // A game that does not end is counted apart: it adds nothing to the sums and is not poked.
        if (!bot.Play()) {
            ++t.runaway;
            continue;
        }
        ++t.games;
        t.days += std::uint64_t(data.day);
        t.murders += std::uint64_t(Snapshot::Murders(data));
        t.medals += std::uint64_t(data.rez_medals);
        t.keys += std::uint64_t(data.rez_keys);
        if (data.Last_crim() == 0) {
            ++t.won;
            const int stars = data.Mission_rez_star();
            t.stars += std::uint64_t(stars);
            if (stars >= 1 && stars <= 3) ++t.stars_count[stars];
        }
        // Games 0, 8, 16 and so on, so a run of one game includes it.
        bot.Poke_decided(i % 8 == 0);  // the dossier costs a window built for the poke alone
    }
    t.seconds = thread_seconds() - cpu_begin;
    t.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return t;
}
