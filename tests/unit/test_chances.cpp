// The stated chances of the game, measured: people, murders, the night's stock and every skill,
// at several upgrade factors and difficulties. Each case runs the real rules with the seeded
// random source often enough that the stated figure and a plausible misreading of the rule lie
// many standard errors apart; a measured share must lie within five standard errors of the
// stated one. The order of the draws is pinned by the scripted tests beside these.
#include <cmath>
#include <cstdio>
#include <map>

#include "unit/game_fixture.h"

namespace {
constexpr double z = 5.0;  // standard errors allowed

// `hits` of `n` trials against the chance `p`.
void Expect_share(long hits, long n, double p, const std::string& what) {
    const double seen = double(hits) / double(n);
    const double se = std::sqrt(p * (1 - p) / double(n));
    std::printf("  chance %-58s %.4f (stated %.4f, +-%.4f)\n", what.c_str(), seen, p, z * se);
    if (p == 0 || p == 1)
        EXPECT_EQ(seen, p) << what;
    else
        EXPECT_NEAR(seen, p, z * se) << what << ": " << hits << " of " << n;
}

// A mean of per-trial counts against the expected mean; the spread is measured from the sample.
void Expect_mean(double sum, double sum_sq, long n, double mean, const std::string& what) {
    const double m = sum / double(n);
    const double var = std::max(sum_sq / double(n) - m * m, 1e-12);
    const double se = std::sqrt(var / double(n));
    std::printf("  mean   %-58s %.4f (stated %.4f, +-%.4f)\n", what.c_str(), m, mean, z * se);
    EXPECT_NEAR(m, mean, z * se) << what;
}

class Chances : public Game_test {
protected:
    // Windows of the last steps, by their text, gone again so the next trial starts clean.
    std::vector<std::pair<std::string, std::string>> Take_windows() {
        std::vector<std::pair<std::string, std::string>> out;
        for (Node* w : Windows()) {
            const Node* who = w->find("charact_sus_name");
            out.emplace_back(w->find("info")->text(), who ? who->text() : "");
            h.engine.scene()->destroy(*w);
        }
        h.engine.scene()->collect_garbage();
        h.engine.discard_changes();
        return out;
    }
    void Reset_day() {
        D().actions_last = 3;
        D().skill_quan = {3, 3, 3, 3, 2};
        h.sounds.clear();
    }
    void Efficiency(int line, float factor, float difficulty) {
        D().save.skill_eff[std::size_t(line)] = factor;
        Data::diff = difficulty;
    }
};

// ---------------------------------------------------------------- people

TEST_F(Chances, PeopleGenderFlawAndEmotion) {
    Start_own(8, 1, 1.0f, false);
    Suspect& s = P(2);
    const auto men = I().avatars_man, women = I().avatars_woman;
    const long n = 120000;
    long man = 0, woman = 0;
    std::map<int, long> sin_man, sin_woman, emo_killer, emo_innocent;
    for (long t = 0; t < n; ++t) {
        s.crim = t % 2 == 0;
        I().avatars_man = men;
        I().avatars_woman = women;
        s.Ini();
        (s.man ? man : woman) += 1;
        (s.man ? sin_man : sin_woman)[s.sin] += 1;
        (s.crim ? emo_killer : emo_innocent)[s.emo] += 1;
    }
    Expect_share(man, n, 0.60, "a person is a man");
    // A single roll read for both flaw tests would give 30 / 30 / 40.
    Expect_share(sin_man[0], man, 0.30, "a man is greedy");
    Expect_share(sin_man[1], man, 0.42, "a man is vindictive");
    Expect_share(sin_man[3], man, 0.28, "a man is mad");
    Expect_share(sin_man[2], man, 0.0, "a man is jealous");
    Expect_share(sin_woman[2], woman, 0.30, "a woman is jealous");
    Expect_share(sin_woman[1], woman, 0.42, "a woman is vindictive");
    Expect_share(sin_woman[3], woman, 0.28, "a woman is mad");
    Expect_share(sin_woman[0], woman, 0.0, "a woman is greedy");
    Expect_share(sin_man[0] + sin_woman[2], n, 0.30, "greed or jealousy, overall");
    const long killers = n / 2, innocents = n - killers;
    Expect_share(emo_killer[3], killers, 0.45, "a killer starts in panic");
    Expect_share(emo_killer[2], killers, 0.275, "a killer starts in fear");
    Expect_share(emo_killer[1], killers, 0.1375, "a killer starts annoyed");
    Expect_share(emo_killer[0], killers, 0.1375, "a killer starts calm");
    for (int e = 0; e < 4; ++e) Expect_share(emo_innocent[e], innocents, 0.25, "an innocent starts in emotion " + std::to_string(e));
}

TEST_F(Chances, PeopleKnownFactsFollowLuckAndDifficulty) {
    struct Case {
        float luck, difficulty;
        double emo, sin;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.30, 0.25},
        {1.0f, 0.45f, 30.0 / 0.45 / 100, 25.0 / 0.45 / 100},  // 66.7 and 55.6
        {2.0f, 1.0f, 0.60, 0.50},
        {1.5f, 0.45f, 1.0, 25 * 1.5 / 0.45 / 100},  // from L = 10/3 the emotion is always known
        {1.0f, 1.3f, 30.0 / 1.3 / 100, 25.0 / 1.3 / 100},
    };
    Start_own(8, 1, 1.0f, false);
    Suspect& s = P(2);
    const auto men = I().avatars_man, women = I().avatars_woman;
    for (const Case& c : cases) {
        Efficiency(4, c.luck, c.difficulty);
        const long n = 40000;
        long emo = 0, sin = 0, both = 0;
        for (long t = 0; t < n; ++t) {
            I().avatars_man = men;
            I().avatars_woman = women;
            s.Ini();
            emo += s.emo_see;
            sin += s.sin_see;
            both += s.emo_see && s.sin_see;
        }
        char what[80];
        std::snprintf(what, sizeof what, "luck %.2f, difficulty %.2f:", double(c.luck), double(c.difficulty));
        Expect_share(emo, n, c.emo, std::string(what) + " emotion known");
        Expect_share(sin, n, c.sin, std::string(what) + " flaw known");
        Expect_share(both, n, c.emo * c.sin, std::string(what) + " both known (two rolls)");
    }
}

TEST_F(Chances, PeopleConflicts) {
    // A house of 8: a partner draw hits the person itself once in eight.
    Start_own(8, 1, 1.0f, false);
    Suspect& s = P(2);
    const auto men = I().avatars_man, women = I().avatars_woman;
    const long n = 60000;
    std::array<long, 3> filled_killer{}, filled_innocent{};
    long filled = 0, seen = 0, mad_slots = 0, vindictive_slots = 0;
    std::array<long, 3> mad_types{}, vindictive_types{};
    for (long t = 0; t < n; ++t) {
        s.crim = t % 2 == 0;
        s.conflict_sus = {nobody, nobody, nobody};
        s.conflict_type = {0, 0, 0};
        s.conflict_see = {false, false, false};
        I().avatars_man = men;
        I().avatars_woman = women;
        s.Ini();
        for (std::size_t i = 0; i < 3; ++i) {
            if (s.conflict_sus[i] == nobody) continue;
            (s.crim ? filled_killer : filled_innocent)[i] += 1;
            ++filled;
            seen += s.conflict_see[i];
            if (s.sin == 3) {
                ++mad_slots;
                mad_types[std::size_t(s.conflict_type[i])] += 1;
            } else if (s.sin == 1) {
                ++vindictive_slots;
                vindictive_types[std::size_t(s.conflict_type[i])] += 1;
            }
        }
    }
    const long half = n / 2;
    for (std::size_t i = 0; i < 3; ++i)
        Expect_share(filled_killer[i], half, 7.0 / 8, "a killer's slot " + std::to_string(i) + " is filled");
    Expect_share(filled_innocent[0], half, 7.0 / 8, "an innocent's first slot is filled");
    Expect_share(filled_innocent[1], half, 7.0 / 8 * 0.6, "an innocent's second slot is filled");
    Expect_share(filled_innocent[2], half, 7.0 / 8 * 0.6, "an innocent's third slot is filled");
    Expect_share(seen, filled, 0.25, "a conflict is known from the start");
    for (std::size_t k = 0; k < 3; ++k) Expect_share(mad_types[k], mad_slots, 1.0 / 3, "a mad person's grudge has type " + std::to_string(k));
    // Own flaw at 25 %, else one of three: 0.25 + 0.75 / 3.
    Expect_share(vindictive_types[1], vindictive_slots, 0.5, "a vindictive person's grudge is vindictive");
    Expect_share(vindictive_types[0], vindictive_slots, 0.25, "a vindictive person's grudge is greed");
}

TEST(Killers, EveryPersonOfTheCastIsAsLikelyToBeAKiller) {
    // Three killers among ten: each person at 3/10. A draw that never reached the last person
    // (an upper bound read as included or excluded the wrong way) would show here.
    Harness h(21);
    Data::type = 1;
    Data::sus_quan = 10;
    Data::crim_quan = 3;
    Data::diff = 1.0f;
    const long games = 4000;
    std::array<long, 10> killer{};
    for (long g = 0; g < games; ++g) {
        h.load("Game");
        for (const Suspect* s : Data::S->suspect) killer[std::size_t(s->num)] += s->crim;
        ASSERT_EQ(Data::S->crim_massiv.size(), 3u);
    }
    for (std::size_t i = 0; i < killer.size(); ++i)
        Expect_share(killer[i], games, 0.3, "person " + std::to_string(i) + " of 10 is one of 3 killers");
    Harness::Reset_statics();
}

// ---------------------------------------------------------------- murders

class Murders : public Chances {
protected:
    // Runs `n` murders from the same state; the victim comes back to life after each.
    void Run(long n, const std::function<void(int victim, int motive, bool known)>& seen) {
        for (long t = 0; t < n; ++t) {
            D().kill_sus.assign(20, nobody);
            D().kill_motiv.assign(20, no_motive);
            D().kill_motiv_see.assign(20, false);
            I().Kill();
            const int v = D().kill_sus[0];
            seen(v, D().kill_motiv[0], D().kill_motiv_see[0]);
            P(v).dead = false;
            Take_windows();
        }
    }
};

TEST_F(Murders, TheGrudgeBranchAndItsSecondSlotDraw) {
    // One grudge against person 5 (not of the killer's flaw), two empty slots, seven innocents
    // alive. Grudge branch (75): slot 0 at once (1/3), or after one more slot draw (2/3 x 1/3);
    // otherwise a random innocent (1/7). So 0.75 x 39/63 + 0.25 / 7 = 1/2 exactly. Without the
    // second slot draw it would be 0.36; a grudge every night, 0.62.
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({2});
    P(2).sin = 1;
    P(2).conflict_sus = {5, nobody, nobody};
    P(2).conflict_type = {2, 0, 0};
    const long n = 60000;
    std::map<int, long> victims;
    Run(n, [&](int v, int, bool) { victims[v] += 1; });
    Expect_share(victims[5], n, 0.5, "the grudge's target is murdered");
    for (int other : {0, 1, 3, 4, 6, 7}) Expect_share(victims[other], n, 0.5 / 6, "another innocent is murdered");
    Expect_share(victims[2], n, 0.0, "the killer");
}

TEST_F(Murders, MotiveWhenTheGrudgesLeadNowhere) {
    // A vindictive woman whose three grudges (all of type greed) name the dead: the victim is
    // random; the slot's type stands at 70 in the grudge branch, else the motive follows her
    // flaw (50), then her sex (40: jealousy), then one of four.
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({2});
    P(2).sin = 1;
    P(2).man = false;
    P(2).conflict_sus = {0, 1, 3};
    P(2).conflict_type = {0, 0, 0};
    for (int d : {0, 1, 3}) P(d).dead = true;
    const long n = 60000;
    std::map<int, long> motive, victims;
    Run(n, [&](int v, int m, bool) {
        motive[m] += 1;
        victims[v] += 1;
    });
    const double open = 0.25 + 0.75 * 0.3;  // the motive still open after the grudge steps
    Expect_share(motive[0], n, 0.75 * 0.7 + open * 0.5 * 0.6 / 4, "motive greed (the slot's type)");
    Expect_share(motive[1], n, open * (0.5 + 0.5 * 0.6 / 4), "motive vindictiveness (her flaw)");
    Expect_share(motive[2], n, open * (0.5 * 0.4 + 0.5 * 0.6 / 4), "motive jealousy (her sex)");
    Expect_share(motive[3], n, open * 0.5 * 0.6 / 4, "motive madness (one of four)");
    for (int v : {4, 5, 6, 7}) Expect_share(victims[v], n, 0.25, "a living innocent, uniformly");
}

TEST_F(Murders, AGrudgeOfTheKillersOwnFlawWinsWithItsMotive) {
    // A greedy man with a greed grudge against person 6: murdered in the whole grudge branch and
    // by chance in the other; given that, the motive is greed at 95 or more (here 98.66).
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({2});
    P(2).sin = 0;
    P(2).man = true;
    P(2).conflict_sus = {6, nobody, nobody};
    P(2).conflict_type = {0, 0, 0};
    const long n = 60000;
    long target = 0, greed_on_target = 0;
    Run(n, [&](int v, int m, bool) {
        target += v == 6;
        greed_on_target += v == 6 && m == 0;
    });
    const double p_target = 0.75 + 0.25 / 7;
    const double not_greed = 0.05 * 0.3 * 0.5 * 0.6 * 0.75;  // every fallback but one of four gives greed
    const double p_greed = (0.75 * (1 - not_greed) + 0.25 / 7 * (0.5 + 0.5 * 0.4 + 0.5 * 0.6 / 4)) / p_target;
    Expect_share(target, n, p_target, "the grudge of the killer's flaw names the victim");
    Expect_share(greed_on_target, target, p_greed, "and then the motive is greed");
    EXPECT_GE(double(greed_on_target) / double(target), 0.95);
}

TEST_F(Murders, TheMotiveIsKnownAtThirtyTimesLuck) {
    struct Case {
        float luck, difficulty;
    };
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({2});
    for (const Case c : {Case{1.0f, 1.0f}, Case{1.0f, 0.45f}, Case{2.0f, 1.0f}, Case{1.0f, 1.3f}, Case{1.5f, 0.9f}}) {
        Efficiency(4, c.luck, c.difficulty);
        const long n = 40000;
        long known = 0;
        Run(n, [&](int, int, bool k) { known += k; });
        char what[80];
        std::snprintf(what, sizeof what, "motive known at once, luck %.2f, difficulty %.2f", double(c.luck), double(c.difficulty));
        Expect_share(known, n, std::min(1.0, 0.30 * double(c.luck / c.difficulty)), what);
    }
}

TEST_F(Chances, TheNightGivesSearchOrObservation) {
    Start_own(20, 1, 1.0f, true);
    Blank_people();
    Make_killers({0});
    const long n = 4000;
    long search = 0;
    for (long t = 0; t < n; ++t) {
        for (Suspect* s : D().suspect) s->dead = false;
        D().kill_sus.assign(20, nobody);
        D().kill_motiv.assign(20, no_motive);
        D().kill_motiv_see.assign(20, false);
        const auto before = D().skill_quan;
        D().actions_last = 0;  // straight into the night: the bed asks nothing
        I().Skip();
        h.advance(3.6f, 0.25f);
        ASSERT_FALSE(I().Night_running());
        search += D().skill_quan[1] - before[1];
        EXPECT_EQ(D().skill_quan[1] - before[1] + D().skill_quan[2] - before[2], 1);
        EXPECT_EQ(D().skill_quan[0] - before[0], 1);
        Take_windows();
    }
    Expect_share(search, n, 0.5, "a night adds a search (else an observation)");
}

// ---------------------------------------------------------------- skills

class Skill_chances : public Chances {
protected:
    void SetUp() override {
        Start_own(8, 1, 1.0f, false);
        Blank_people();
        Make_killers({3});
        for (Suspect* s : D().suspect) s->sin_see = s->emo_see = true;
    }
    static std::string Eff(float factor, float difficulty) {
        char s[48];
        std::snprintf(s, sizeof s, " (E = %.2f / %.2f)", double(factor), double(difficulty));
        return s;
    }
};

TEST_F(Skill_chances, SearchEvidence) {
    struct Case {
        bool killer;
        float factor, difficulty;
        double direct, indirect, none;
    };
    // A killer: direct at 50 E, else a second roll, indirect at 80 E. An innocent: 10, else 25.
    // One roll for both would give a killer 50 / 30 / 20 and an innocent 10 / 15 / 75 at E = 1.
    const auto killer = [](float f, float d) {
        const double e = double(f / d);
        const double direct = std::min(1.0, 0.5 * e), indirect = (1 - direct) * std::min(1.0, 0.8 * e);
        return Case{true, f, d, direct, indirect, 1 - direct - indirect};
    };
    const Case cases[] = {
        {true, 1.0f, 1.0f, 0.50, 0.40, 0.10},
        {false, 1.0f, 1.0f, 0.10, 0.225, 0.675},
        killer(1.2f, 1.25f),
        killer(1.0f, 1.3f),
        killer(1.5f, 1.0f),  // 75 / 25 / 0: the second threshold is past 100
        killer(1.0f, 0.45f),
        {false, 1.5f, 0.45f, 0.10, 0.225, 0.675},  // the innocent's chances ignore efficiency
    };
    for (const Case& c : cases) {
        Blank_people();
        Make_killers({c.killer ? 2 : 3});
        Efficiency(1, c.factor, c.difficulty);
        const long n = 40000;
        std::array<long, 4> found{};
        for (long t = 0; t < n; ++t) {
            Reset_day();
            I().Use_skill(1, &P(2));
            found[std::size_t(P(2).suspected)] += 1;
            Take_windows();
        }
        const std::string who = std::string(c.killer ? "search of a killer" : "search of an innocent") + Eff(c.factor, c.difficulty);
        Expect_share(found[3], n, c.direct, who + ": direct");
        Expect_share(found[2], n, c.indirect, who + ": indirect");
        Expect_share(found[1], n, c.none, who + ": none");
    }
}

TEST_F(Skill_chances, SearchMood) {
    struct Case {
        int before;
        std::array<double, 4> after;
    };
    // Annoyance at 65; else a second roll raises the emotion by one at 30 (0.35 x 0.3).
    const Case cases[] = {
        {0, {0.245, 0.755, 0, 0}},
        {1, {0, 0.895, 0.105, 0}},
        {2, {0, 0.65, 0.245, 0.105}},
        {3, {0, 0.65, 0, 0.35}},
    };
    for (const Case& c : cases) {
        const long n = 30000;
        std::array<long, 4> after{};
        for (long t = 0; t < n; ++t) {
            Reset_day();
            P(2).emo = c.before;
            I().Use_skill(1, &P(2));
            after[std::size_t(P(2).emo)] += 1;
            Take_windows();
        }
        for (int e = 0; e < 4; ++e)
            Expect_share(after[std::size_t(e)], n, c.after[std::size_t(e)],
                         "search mood " + std::to_string(c.before) + " -> " + std::to_string(e));
    }
}

TEST_F(Skill_chances, PollAboutThePersonAsked) {
    // Step 1: a hidden grudge at 50 E(0); else, with the flaw hidden, the flaw at 50 E(0).
    struct Case {
        float factor, difficulty;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{1.2f, 1.0f}, Case{1.0f, 1.3f}, Case{1.4f, 0.45f}}) {
        Efficiency(0, c.factor, c.difficulty);
        const double s = std::min(1.0, 0.5 * double(c.factor / c.difficulty));
        const long n = 30000;
        long grudge = 0, flaw = 0;
        for (long t = 0; t < n; ++t) {
            Reset_day();
            P(2).conflict_sus = {5, nobody, nobody};
            P(2).conflict_see = {false, false, false};
            P(2).sin_see = false;
            P(2).skill_use[0] = 50;  // the 51st poll: c = 0, no witness, no motive
            I().Use_skill(0, &P(2));
            for (const auto& [text, who] : Take_windows()) {
                grudge += text == Txt::wrd[wrd_rows::polled_conflict];
                flaw += text == Txt::wrd[wrd_rows::polled_flaw];
            }
        }
        Expect_share(grudge, n, s, "poll step one: a grudge" + Eff(c.factor, c.difficulty));
        Expect_share(flaw, n, (1 - s) * s, "poll step one: else the flaw" + Eff(c.factor, c.difficulty));
    }
}

TEST_F(Skill_chances, PollStatementChance) {
    // The motive step succeeds at c = E(0) x (50 / n) x mood x (1/2 for a killer).
    struct Case {
        bool killer;
        int emo, poll;
        float factor, difficulty;
        double c;
    };
    const Case cases[] = {
        {false, 0, 1, 1.0f, 1.0f, 0.50},     // a calm innocent, first poll
        {false, 0, 11, 1.0f, 1.0f, 0.04},    // the eleventh poll: 50 / 11 = 4
        {true, 3, 1, 1.0f, 1.0f, 0.1625},    // a killer in panic: 50 x 0.65 x 0.5
        {false, 1, 2, 1.2f, 1.0f, 0.15},     // annoyed, second poll: 1.2 x 25 x 0.5
        {true, 2, 3, 1.0f, 1.0f, 0.064},     // a killer in fear, third poll: 16 x 0.8 x 0.5
        {false, 0, 1, 1.0f, 1.3f, 0.5 / 1.3},
        {false, 0, 51, 1.0f, 1.0f, 0.0},     // from the 51st poll nothing
    };
    for (const Case& c : cases) {
        Blank_people();
        Make_killers({c.killer ? 2 : 3});
        for (Suspect* s : D().suspect) s->sin_see = true;
        P(7).dead = true;
        Efficiency(0, c.factor, c.difficulty);
        const long n = 30000;
        long motive = 0;
        for (long t = 0; t < n; ++t) {
            Reset_day();
            D().kill_sus[0] = 7;
            D().kill_motiv[0] = 1;
            D().kill_motiv_see[0] = false;
            P(2).emo = c.emo;
            P(2).skill_use[0] = c.poll - 1;
            I().Use_skill(0, &P(2));
            motive += D().kill_motiv_see[0];
            Take_windows();
        }
        char what[96];
        std::snprintf(what, sizeof what, "poll motive: %s, emotion %d, poll %d%s", c.killer ? "killer" : "innocent", c.emo,
                      c.poll, Eff(c.factor, c.difficulty).c_str());
        Expect_share(motive, n, c.c, what);
    }
}

TEST_F(Skill_chances, PollWitnessStatements) {
    // Two attempts at c, each picking anybody of the 8. Only person 5 has anything hidden: a
    // flaw and one grudge. Worked through both attempts, the expected number of windows per poll
    // is a - a^2/4 for the flaw and a for the grudge, with a = c / 8.
    struct Case {
        int emo;
        double c;
    };
    for (const Case k : {Case{0, 0.5}, Case{2, 0.4}}) {
        const long n = 60000;
        double flaw = 0, flaw_sq = 0, grudge = 0, grudge_sq = 0;
        for (long t = 0; t < n; ++t) {
            Reset_day();
            for (Suspect* s : D().suspect) s->sin_see = true;
            P(5).sin_see = false;
            P(5).conflict_sus = {1, nobody, nobody};
            P(5).conflict_see = {false, false, false};
            P(2).emo = k.emo;
            P(2).skill_use[0] = 0;
            I().Use_skill(0, &P(2));
            int f = 0, g = 0;
            for (const auto& [text, who] : Take_windows()) {
                f += text == Txt::wrd[wrd_rows::witness_flaw];
                g += text == Txt::wrd[wrd_rows::witness_conflict];
            }
            flaw += f;
            flaw_sq += f * f;
            grudge += g;
            grudge_sq += g * g;
        }
        const double a = k.c / 8;
        const std::string at = ", c = " + std::to_string(int(k.c * 100));
        Expect_mean(flaw, flaw_sq, n, a - a * a / 4, "poll witness: flaws learned" + at);
        Expect_mean(grudge, grudge_sq, n, a, "poll witness: grudges learned" + at);
    }
}

TEST_F(Skill_chances, Observation) {
    // Four attempts at 50 E(2), each reaching a living, free person within three picks. The
    // first reach always finds something, so "Failure" comes exactly when no attempt reaches
    // anyone: (1 - 0.5 E (1 - q^3))^4 with q the share of the dead and arrested. The first
    // finding is an emotion at 75.
    struct Case {
        float factor, difficulty;
        int gone;  // dead or arrested, of 8
    };
    for (const Case c : {Case{1.0f, 1.0f, 0}, Case{1.2f, 1.0f, 0}, Case{1.0f, 1.0f, 6}, Case{1.0f, 1.3f, 5}}) {
        Efficiency(2, c.factor, c.difficulty);
        const long n = 30000;
        long failure = 0, first_emotion = 0, first = 0;
        for (long t = 0; t < n; ++t) {
            Reset_day();
            for (Suspect* s : D().suspect) {
                s->emo_see = s->sin_see = false;
                s->dead = s->prison = false;
            }
            for (int g = 0; g < c.gone; ++g) (g % 2 ? P(g).prison : P(g).dead) = true;
            h.press("skill[2]");
            const auto wins = Take_windows();
            if (!wins.empty() && wins[0].first == Txt::wrd[wrd_rows::observed_nothing]) ++failure;
            if (!wins.empty() && wins[0].first != Txt::wrd[wrd_rows::observed_nothing]) {
                ++first;
                first_emotion += wins[0].first == Txt::wrd[wrd_rows::observed_emotion];
            }
        }
        const double q = c.gone / 8.0;
        const double reach = std::min(1.0, 0.5 * double(c.factor / c.difficulty)) * (1 - q * q * q);
        const std::string what = Eff(c.factor, c.difficulty) + ", " + std::to_string(c.gone) + " of 8 gone";
        Expect_share(failure, n, std::pow(1 - reach, 4), "observation fails" + what);
        Expect_share(first_emotion, first, 0.75, "observation's first finding is an emotion" + what);
    }
}

TEST_F(Skill_chances, Experts) {
    // Three attempts at 50 E(3); then a motive at 50 (three hidden motives: always one to find)
    // or the evidence walk: person 1 (innocent) passes at 10, else person 3 (killer) at 30.
    struct Case {
        float factor, difficulty;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{1.2f, 1.0f}, Case{1.0f, 1.25f}}) {
        Efficiency(3, c.factor, c.difficulty);
        for (int d : {0, 2, 4, 5, 6, 7}) P(d).dead = true;
        const long n = 40000;
        double motive = 0, motive_sq = 0, innocent = 0, innocent_sq = 0, killer = 0, killer_sq = 0;
        for (long t = 0; t < n; ++t) {
            Reset_day();
            for (int j = 0; j < 3; ++j) {
                D().kill_sus[std::size_t(j)] = 2 * j;
                D().kill_motiv[std::size_t(j)] = 1;
                D().kill_motiv_see[std::size_t(j)] = false;
            }
            P(1).suspected = P(3).suspected = 0;
            h.press("skill[3]");
            int m = 0, i = 0, k = 0;
            for (const auto& [text, who] : Take_windows()) {
                m += text == Txt::wrd[wrd_rows::examined_motive];
                i += text == Txt::wrd[wrd_rows::examined_evidence] && who == P(1).name_string;
                k += text == Txt::wrd[wrd_rows::examined_evidence] && who == P(3).name_string;
            }
            motive += m;
            motive_sq += m * m;
            innocent += i;
            innocent_sq += i * i;
            killer += k;
            killer_sq += k * k;
        }
        const double s = std::min(1.0, 0.5 * double(c.factor / c.difficulty)) * 0.5;
        const std::string e = Eff(c.factor, c.difficulty);
        Expect_mean(motive, motive_sq, n, 3 * s, "experts: motives found" + e);
        Expect_mean(innocent, innocent_sq, n, 3 * s * 0.1, "experts: evidence on the innocent first in line" + e);
        Expect_mean(killer, killer_sq, n, 3 * s * 0.9 * 0.3, "experts: evidence on the killer behind" + e);
    }
}
}  // namespace
